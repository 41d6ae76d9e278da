#include "CTvwallCtrl.h"

namespace Wallux
{

CTvwallCtrl::CTvwallCtrl() = default;

bool CTvwallCtrl::SetDecoderOutputConfig(const CHandle<CDecoder>&, int, const std::vector<tagSlotChannel>&,
                                         int)
{
    return false;
}

bool CTvwallCtrl::SetDecoderOutputConfig(const MONITORINFO_ID&, const CHandle<CDecoder>&, int, bool)
{
    return false;
}

bool CTvwallCtrl::ModifyDecoderOutput(const CHandle<CDecoder>&, int, const std::string&, int, int, int)
{
    return false;
}

bool CTvwallCtrl::GetDecOutputConfig(const CHandle<CDecoder>&, int, int*, int*, int*)
{
    return false;
}

bool CTvwallCtrl::MonitorRegionStartShow(const MONITORINFO_ID&, int, const tagStreamData&, int*)
{
    return false;
}

bool CTvwallCtrl::MonitorRegionEnableShow(const MONITORINFO_ID&, bool)
{
    return false;
}

bool CTvwallCtrl::GetMonitorRegionEnableShow(const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrl::MonitorRegionSetLoopDecChanInfo(const MONITORINFO_ID&, const std::vector<tagStreamData>&)
{
    return false;
}

bool CTvwallCtrl::GetMonitorRegionLoopDecChanInfo(const MONITORINFO_ID&, QDR_MATRIX_LOOP_LIST*)
{
    return false;
}

bool CTvwallCtrl::MonitorRegionEnableLoopSwitch(const MONITORINFO_ID&, bool)
{
    return false;
}

bool CTvwallCtrl::GetMonitorRegionEnableLoopSwitch(const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrl::GetMonitorDecChanInfo(const MONITORINFO_ID&, QDR_MATRIX_DEC_CHAN_INFO*)
{
    return false;
}

bool CTvwallCtrl::GetDecoderStatus(const CHandle<CDecoder>&, QDR_DECODER_STATUS_V41*)
{
    return false;
}

bool CTvwallCtrl::GetDecoderStatus(const CHandle<CDecoder>&, int*, QDR_DEC_CHAN_STATUS*)
{
    return false;
}

bool CTvwallCtrl::SetDecOutputSoundSwitch(const MONITORINFO_ID&, bool)
{
    return false;
}

bool CTvwallCtrl::GetDecOutputSoundSwitch(const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrl::MonitorRegionDiaplayControl(const MONITORINFO_ID&, int)
{
    return false;
}

bool CTvwallCtrl::MonitorUpdateLogo(const MONITORINFO_ID&, int, int, bool, uint32_t, const void*)
{
    return false;
}

bool CTvwallCtrl::MonitorLogoSwitch(const MONITORINFO_ID&, int)
{
    return false;
}

bool CTvwallCtrl::MonitorPicAdjust(const MONITORINFO_ID&, int, int)
{
    return false;
}

bool CTvwallCtrl::SetMonitorRegionUsage(const MONITORINFO_ID&, int, int)
{
    return false;
}

bool CTvwallCtrl::GetMonitorDecodeInfo(const MONITORINFO_ID&, const CHandle<CDecoder>&, int*, int*, int*,
                                       int*)
{
    return false;
}

bool CTvwallCtrl::GetMonitorDecOutput(const MONITORINFO_ID&, CHandle<CDecoder>&, CHandle<CDecOutput>&, int*)
{
    return false;
}

bool CTvwallCtrl::GetDecJoinChanInfo(const MONITORINFO_ID&, const CHandle<CDecoder>&,
                                     const CHandle<CDecOutput>&, int, int*, int*, int32_t*)
{
    return false;
}

bool CTvwallCtrl::GetDeviceInfoByStream(const tagStreamData&, QDR_MATRIX_DYNAMIC_SOURCE*)
{
    return false;
}

int CTvwallCtrl::ToWindowMode(int)
{
    return 0;
}

int CTvwallCtrl::GetWndDecodeResolution(int, int)
{
    return 0;
}

int32_t CTvwallCtrl::GetErrorSource() const
{
    return 0;
}

uint32_t CTvwallCtrl::GetErrorNumber() const
{
    return 0;
}

bool CTvwallCtrl::ResolveWindow(const MONITORINFO_ID&, LoginMode, const char*, tagWndTarget&)
{
    return false;
}

bool CTvwallCtrl::CheckWallRight()
{
    return false;
}

} // namespace Wallux
