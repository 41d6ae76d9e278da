// The TV-wall page's monitor dialogs: the decoder's status, the output picture, the output's logo.
#include "DisplayMainFrame.h"

#include "FrameSingletons.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "ui/TvWall/CDecodeState.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CScreenPicAdjust.h"
#include "ui/TvWall/CUpdateLogo.h"
#include "ui/TvWall/TvwallScene.h"

namespace Wallux
{

void DisplayMainFrame::ShowDecoderStatus()
{
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    const auto pInfo = id.id == -1 ? nullptr : Get<CMonitorInfoMgr>().GetMonitorInfo(id);
    int iDecoderLsh = -1;
    if (pInfo)
        pInfo->GetDecoderLsh(&iDecoderLsh);
    const HDecoder hDecoder = Get<CDecoderMgr>().FindDecoderByLsh(iDecoderLsh);
    const auto pDecoder = hDecoder.TryPin();
    if (!pInfo || !pDecoder)
        return;
    CDecodeState dialog(this);
    bool bReady = false;
    if (pDecoder->CopyDecoderData().SubSysType == 706 && id.type == 4)
    {
        int iWndNo = -1;
        const auto pRove = Get<CMonitorInfoMgr>().GetRoveMonitorInfo(id);
        bReady = pRove && pRove->GetWndNo(&iWndNo) && dialog.ShowChannelStatus(hDecoder, iWndNo);
    }
    else
    {
        int iChannel = -1;
        int iWnd = -1;
        int iIndexInKind = 0;
        int iKind = 0;
        bReady = Get<CTvwallCtrl>().GetMonitorDecodeInfo(id, hDecoder, &iChannel, &iWnd, &iIndexInKind, &iKind) &&
                 dialog.ShowDeviceStatus(hDecoder, iChannel, iWnd, iIndexInKind, iKind);
    }
    if (!bReady)
    {
        ShowInfoPopup(tr("Get the decoder info failed"), this);
        return;
    }
    dialog.exec();
}

void DisplayMainFrame::AdjustPicture()
{
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    if (id.id == -1)
        return;
    CScreenPicAdjust dialog(this);
    dialog.SetMonitorInfoID(id);
    dialog.exec();
}

void DisplayMainFrame::UploadLogo()
{
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    CUpdateLogo dialog(this);
    dialog.SetNativeChooser(m_bNativeChoosers);
    if (!dialog.SetLogoInfo(id, *m_pLogo))
        return;
    if (dialog.exec() == QDialog::Accepted)
        *m_pLogo = dialog.GetLogoInfo();
}

void DisplayMainFrame::SwitchLogo(bool bShow)
{
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    if (id.id != -1)
        Get<CTvwallCtrl>().MonitorLogoSwitch(id, bShow ? QDR_LOGO_SHOW : QDR_LOGO_HIDE);
}

} // namespace Wallux
