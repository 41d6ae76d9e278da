// The TV-wall page's monitor dialogs: the decoder's status, the output picture, the output's logo.
#include "DisplayMainFrame.h"

#include "FrameSingletons.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "ui/TvWall/CDecodeState.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CScreenPicAdjust.h"
#include "ui/TvWall/CUpdateLogo.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvWall/WallForms.h"

#include "Public/CBaseDialog.h"
#include "Public/OffGuiThread.h"

namespace Wallux
{

// Picks one of two sources for the status dialog: the channel of a single roving window, or the
// device status for the monitor's channel and window. The dialog opens only when its data could be
// loaded.
void DisplayMainFrame::ShowDecoderStatus()
{
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    // With no current monitor the decoder key stays -1, and the test below ends the method without
    // a message.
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
    // Both conditions are needed for the window's own channel status; other monitors on such a
    // decoder take the general path.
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
        // The order matters: the first call fills the four numbers that the second one shows, and
        // && skips the second when the first fails.
        bReady =
            Get<CTvwallCtrl>().GetMonitorDecodeInfo(id, hDecoder, &iChannel, &iWnd, &iIndexInKind, &iKind) &&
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

// Changes video format and resolution of a decoder's big screen. The present settings are read
// from the device first, edited in a dialog, and stored by a background job whose failure is
// reported later.
void DisplayMainFrame::ModifyScreen()
{
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    // Only type 7, the big screen of a decoder, is handled; for other types the pointer stays null
    // and the method ends.
    const auto pInfo = id.type == 7 ? Get<CMonitorInfoMgr>().GetMonitorInfo(id) : nullptr;
    const auto* pScreen = dynamic_cast<const CDecoderMainMonitorInfo*>(pInfo.get());
    int iScreenNo = -1;
    int iDecoderLsh = -1;
    int iOutputLsh = -1;
    if (pScreen == nullptr || !pScreen->GetScreenNo(&iScreenNo) || !pScreen->GetDecoderLsh(&iDecoderLsh) ||
        !pScreen->GetOutputLsh(&iOutputLsh) || iScreenNo < 0 || iDecoderLsh < 0 || iOutputLsh < 0)
        return;
    const auto pDecoder = Get<CDecoderMgr>().FindDecoderByLsh(iDecoderLsh).TryPin();
    CHandle<CDecOutput> hOutput;
    if (!pDecoder || !pDecoder->GetOutputByLsh(iOutputLsh, hOutput) || !hOutput.TryPin())
        return;
    BigScreenCtrl& screens = Get<BigScreenCtrl>();
    std::optional<tagJoinReadJob> read = screens.PrepareJoinRead(iDecoderLsh, iScreenNo);
    if (read)
    {
        WaitDialogOptions wait;
        wait.strTitle = tr("Modify Screen");
        wait.bCancelAllowed = true;
        // The worker gets its own copy of the job, because read itself is overwritten with the
        // result. An empty result here means cancelled and ends quietly, while an empty job before
        // the wait leads to the message below.
        read = RunBehindWaitDialog(this, wait,
                                   [job = *read]() mutable
                                   {
                                       BigScreenCtrl::RunJoinRead(job);
                                       return job;
                                   });
        // Cancelled: the operator stopped waiting, and the late answer is dropped.
        if (!read)
            return;
    }
    if (!read || !read->Read)
    {
        ShowInfoPopup(tr("Get screen information failed!"), this);
        return;
    }
    // Editing starts from the settings just read. Only two fields are changed, so the rest goes
    // back to the device as it came.
    QDR_JOIN_CFG cfg = read->Join;
    CBaseDialog dialog(this, true, true, true, false, true);
    UseLibraryLook(dialog);
    dialog.SetTitle(tr("Modify Screen"));
    dialog.SetOkBtnText(tr("Modify"));
    dialog.SetCloseBtnVisible(true);
    auto* pForm = new QWidget(&dialog);
    Ui::DlgTVWallDecOut form;
    form.setupUi(pForm);
    dialog.SetContentWidget(pForm);
    // The form has more fields than this dialog uses; these four are hidden and not read
    // afterwards.
    for (QWidget* pHidden : std::initializer_list<QWidget*>{form.label_1, form.m_pLineEditOutputName,
                                                            form.label_3, form.m_pcomboBoxDispFormat})
        pHidden->hide();
    // Value 2 is PAL and 1 is NTSC. On the way back, PAL checked gives 2 and anything else gives
    // 1.
    form.m_pradioButtonPAL->setChecked(cfg.videoFormat == 2);
    form.m_pradioButtonNTSC->setChecked(cfg.videoFormat == 1);
    const tagDecoderOutputData output = *hOutput->GetOutputData();
    // The code is kept as the item's data and the name is only for display. The entry equal to the
    // present resolution is selected as it is added.
    for (const int32_t iCode : hOutput->GetResolutions(1, output.OutputType))
    {
        form.m_pcomboBoxResolution->addItem(QString::fromStdString(CDecOutput::GetResolutionName(iCode)),
                                            iCode);
        if (static_cast<uint32_t>(iCode) == cfg.resolution)
            form.m_pcomboBoxResolution->setCurrentIndex(form.m_pcomboBoxResolution->count() - 1);
    }
    form.m_pcomboBoxResolution->setEnabled(form.m_pcomboBoxResolution->count() > 0);
    dialog.setFixedSize(354, 200);
    if (dialog.exec() != QDialog::Accepted)
        return;
    cfg.videoFormat = form.m_pradioButtonPAL->isChecked() ? 2 : 1;
    // With no resolutions to choose from, the box is disabled and 0 is stored.
    cfg.resolution = form.m_pcomboBoxResolution->count() > 0
                         ? form.m_pcomboBoxResolution->currentData(Qt::UserRole).toUInt()
                         : 0;
    std::optional<tagScreenModifyJob> job = screens.PrepareScreenModify(iDecoderLsh, iScreenNo, cfg);
    if (!job)
    {
        ShowInfoPopup(tr("Modify screen information failed!"), this);
        return;
    }
    // A store whose answer was lost is read back after a pause: on a worker, while the wall goes on.
    m_screenModifyStop = CJobStopOnExit(job->Stop);
    // Only the Stored flag comes back, since a message on failure is all that is left to do. Stop
    // was taken before the job is moved in here.
    m_screenModify = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            BigScreenCtrl::RunScreenModify(job);
            return job.Stored;
        },
        [this](bool bStored)
        {
            if (!bStored)
                ShowInfoPopup(tr("Modify screen information failed!"), this);
        });
}

void DisplayMainFrame::UploadLogo()
{
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    CUpdateLogo dialog(this);
    dialog.SetNativeChooser(m_bNativeChoosers);
    // A monitor that the dialog cannot take ends the method before anything is shown.
    if (!dialog.SetLogoInfo(id, *m_pLogo))
        return;
    // The settings in m_pLogo are the starting point for the next call, so they are replaced only
    // when the dialog was accepted.
    if (dialog.exec() == QDialog::Accepted)
        *m_pLogo = dialog.GetLogoInfo();
}

void DisplayMainFrame::SwitchLogo(bool bShow)
{
    // Showing and hiding are one window operation with a different command, so both go through
    // StartWindowOp.
    StartWindowOp(WndOp::Logo, bShow ? QDR_LOGO_SHOW : QDR_LOGO_HIDE);
}

} // namespace Wallux
