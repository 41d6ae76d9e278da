#include "CTvwallCtrlCenter.h"

namespace Wallux
{

bool CTvwallCtrlCenter::SetWindowDivide(const MONITORINFO_ID&, int, int*, int*)
{
    return false;
}

bool CTvwallCtrlCenter::ResetWindowDivide(const MONITORINFO_ID&, int*)
{
    return false;
}

bool CTvwallCtrlCenter::ReleaseMonitor(const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrlCenter::RemoveMonitor(const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrlCenter::ClearNormalMonitor(const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrlCenter::RemoveNormalMonitor(const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrlCenter::SetMonitorScreenType(const MONITORINFO_ID&, int)
{
    return false;
}

bool CTvwallCtrlCenter::JoinMatrixBigScreen(int, int, const tagRowColumn&, const std::vector<MONITORINFO_ID>&,
                                            int*, int*, int*)
{
    return false;
}

bool CTvwallCtrlCenter::JoinDecoderBigScreen(const MONITORINFO_ID&, int, const tagRowColumn&,
                                             const std::vector<MONITORINFO_ID>&, int*, int*, int*)
{
    return false;
}

bool CTvwallCtrlCenter::SaveBigScreenInfo(const tagBigScreenInfoData&)
{
    return false;
}

bool CTvwallCtrlCenter::OpenRoveWindow(const MONITORINFO_ID&, int, int, const QRect&)
{
    return false;
}

bool CTvwallCtrlCenter::OpenDecoderRove(int, int, int, const QRect&)
{
    return false;
}

bool CTvwallCtrlCenter::MoveRoveWindow(const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrlCenter::RaiseDecoderRove(const MONITORINFO_ID&)
{
    return false;
}

QRect CTvwallCtrlCenter::ToDecoderRect(const QRect&)
{
    return {};
}

bool CTvwallCtrlCenter::SetWindowState(const MONITORINFO_ID&, int, int)
{
    return false;
}

bool CTvwallCtrlCenter::SwapMonitors(const MONITORINFO_ID&, const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrlCenter::AddScreen(tagScreenBackGroundData&)
{
    return false;
}

bool CTvwallCtrlCenter::ModifyScreen(const tagScreenBackGroundData&)
{
    return false;
}

bool CTvwallCtrlCenter::RemoveScreen(int)
{
    return false;
}

bool CTvwallCtrlCenter::GetScreenOutputs(std::vector<tagDecoderOutputData>&, int, int)
{
    return false;
}

bool CTvwallCtrlCenter::GetScreenCtrlServers(std::vector<tagScreenCtrlData>&, int)
{
    return false;
}

bool CTvwallCtrlCenter::AddDecoderRc(const CHandle<CDecoder>&)
{
    return false;
}

bool CTvwallCtrlCenter::ResetDecoderRc(const CHandle<CDecoder>&, bool)
{
    return false;
}

bool CTvwallCtrlCenter::RemoveDecoder(int)
{
    return false;
}

bool CTvwallCtrlCenter::AddMatrixRc(const CHandle<CMatrixDev>&)
{
    return false;
}

bool CTvwallCtrlCenter::ResetMatrixRc(const CHandle<CMatrixDev>&)
{
    return false;
}

bool CTvwallCtrlCenter::RemoveMatrix(int)
{
    return false;
}

bool CTvwallCtrlCenter::ReleaseMatrixBigScreen(const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrlCenter::ReleaseDecoderBigScreen(const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrlCenter::CloseDecoderRove(const MONITORINFO_ID&)
{
    return false;
}

bool CTvwallCtrlCenter::CheckRight(bool) const
{
    return false;
}

} // namespace Wallux
