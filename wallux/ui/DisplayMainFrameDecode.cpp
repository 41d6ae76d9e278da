// The TV-wall page's operations on one wall window: decoding, cycling, division, sound, usage, the
// context menu and drops from the camera tree.
#include "DisplayMainFrame.h"
#include "WallCaptions.h"

#include "ui_DisplayMainFrame.h"

#include "FrameSingletons.h"
#include "Public/CSingleton.h"
#include "module/CallBack/CDeviceChannelCallBack.h"
#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/DecRc/DECRCError.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/ScreenMgr/CScreenBuilder.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "ui/CTvwallStreamModelEx.h"
#include "ui/CWallModels.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/Monitor/Monitor.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CPTZControlWnd.h"
#include "ui/TvWall/CTvwallPTZControl.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvWall/TvwallSceneReal.h"
#include "ui/TvWall/WallOperationLog.h"
#include <quadrel/Quadrel.h>

#include "Public/OffGuiThread.h"

#include <QCoreApplication>
#include <QPixmap>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace
{

// Operations that reach a decoder run in three stages: a check on the GUI side builds a job,
// RunInBackground carries it to the device, and a finish step takes the answer and refreshes the
// page. Each job member doubles as a gate: a window operation or camera drop that finds its member
// pending is ignored, while state reads and alarms keep the latest request for later.
// ShowOperateState sets the operation buttons from the monitor record, and its callers choose
// whether the decoder is asked as well. The caption helpers turn the same record, plus the
// decoder's answer when there is one, into the text and picture on each window.
constexpr int kSubSystemScene = 706;

// tr() in this class looks in the class's own translation context; the texts passed here are
// looked up under QObject instead, so switching them to tr() would lose their translations.
QString ObjectText(const char* pszText)
{
    return QCoreApplication::translate("QObject", pszText);
}

} // namespace

namespace Wallux
{

// No answer is in hand here, so the buttons first come from the recorded state. With bQueryDevice
// the window is shown twice: now from the record, and again from the callback in ReadWindowState.
bool DisplayMainFrame::UpdateOperateState(bool bQueryDevice)
{
    return ShowOperateState(nullptr, bQueryDevice);
}

// True means a read is out or queued, so the caller goes on with the recorded state.
bool DisplayMainFrame::ReadWindowState(const MONITORINFO_ID& id, int iWnd)
{
    // The latest selection is read once the read out has answered.
    if (m_stateRead.IsPending())
    {
        // A flag is enough because the follow-up asks for whatever is current by then. Select A,
        // then B and C while A is being read: the flag is set twice, and when A answers one read
        // goes out for C; B is never read.
        m_bStateReadAgain = true;
        return true;
    }
    m_bStateReadAgain = false;
    std::optional<tagWndStateJob> job = Get<CTvwallCtrl>().PrepareWndStateRead(id, iWnd, true);
    if (!job)
    {
        // Refused before the device: as a read that failed.
        tagWndStateJob refused;
        refused.Wnd.Monitor = id;
        refused.Wnd.Wnd = iWnd;
        Get<CTvwallCtrl>().FinishWndStateRead(refused);
        return false;
    }
    // The job is moved into the worker's closure, filled in there and returned as the result, so
    // the worker touches no member of the page. The closure is mutable because the Run call writes
    // the answer into the job. The other operations below pass their jobs the same way.
    m_stateRead = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            CTvwallCtrl::RunWndStateRead(job);
            return job;
        },
        [this](const tagWndStateJob& done)
        {
            // Cleared before anything else: if the follow-up read below found this job still
            // pending, it would just set the flag again and no read would start.
            m_stateRead = CBackgroundJob();
            // The answer goes to the library even when the selection has moved on; it is merely
            // not shown in that case. The second argument of ShowOperateState is false in this
            // callback because true would start another read after every answer.
            Get<CTvwallCtrl>().FinishWndStateRead(done);
            if (std::exchange(m_bStateReadAgain, false))
                UpdateOperateState(true);
            else
                ShowOperateState(&done, false);
        });
    return true;
}

// Starts with all operation buttons off and turns on what the window's state allows, so an early
// return leaves the remaining ones disabled. pRead is an answer already received, bQueryDevice
// asks for a new one; the callers in use never pass both.
bool DisplayMainFrame::ShowOperateState(const tagWndStateJob* pRead, bool bQueryDevice)
{
    for (QWidget* pButton : std::initializer_list<QWidget*>{
             m_pUi->m_pBtnStart, m_pUi->m_pBtnStop, m_pUi->m_pBtnCycle, m_pUi->m_pBtnPauseCycle,
             m_pUi->m_pBtnSplit1, m_pUi->m_pBtnSplit4, m_pUi->m_pBtnSplit9, m_pUi->m_pBtnSplit16,
             m_pUi->m_pBtnAlarm, m_pUi->m_pBtnPreview, m_pUi->m_pBtnPtz, m_pUi->m_pBtnReset})
        pButton->setEnabled(false);
    if (CTvwallStreamModelEx* pTree = StreamTreeModel())
        pTree->ResetPlayingIcons();
    if (!m_bTVWallRight || m_pScene == nullptr)
        return false;
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    if (id.id == -1)
        return false;
    RetargetPtzPanel(id);
    // Types 5 and 6 stop before any decoder lookup: Reset is the one button they get, and no
    // window state is read for them. ShowWallCaptions skips the same two types.
    if (id.type == 5 || id.type == 6)
    {
        m_pUi->m_pBtnReset->setEnabled(true);
        return true;
    }
    const auto pInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(id);
    if (!pInfo)
        return false;
    int iDecoderLsh = -1;
    int iOutputNo = -1;
    pInfo->GetDecoderLsh(&iDecoderLsh);
    pInfo->GetOutputNo(&iOutputNo);
    // Type 4 is a rove window, as FinishRoveOpen builds it, and skips the output check. Other
    // types must lead to an existing output of a known decoder, otherwise no state is shown.
    if (id.type != 4)
    {
        if (iDecoderLsh < 0 || iOutputNo < 0)
            return false;
        const auto pDecoder = Get<CDecoderMgr>().FindDecoderByLsh(iDecoderLsh).TryPin();
        CHandle<CDecOutput> hOutput;
        if (!pDecoder || !pDecoder->GetOutputByNo(iOutputNo, hOutput))
            return false;
        if (id.type == 1)
        {
            // A plain cell of a scene decoder gets no window buttons, because cameras are not
            // decoded in the cell itself: DecodeCamera opens a rove window over it.
            if (pDecoder->CopyDecoderData().SubSysType == kSubSystemScene)
                return false;
            const auto pOutput = hOutput.TryPin();
            // An output that has gone since the lookup gives an empty list, so all four split
            // buttons stay off. With modes {1, 4} the first two are enabled and 9 and 16 stay
            // disabled.
            const std::vector<int32_t> vecModes =
                pOutput ? pOutput->GetDivideModes() : std::vector<int32_t>{};
            const auto supports = [&vecModes](int iMode)
            { return std::find(vecModes.begin(), vecModes.end(), iMode) != vecModes.end(); };
            m_pUi->m_pBtnSplit1->setEnabled(supports(1));
            m_pUi->m_pBtnSplit4->setEnabled(supports(4));
            m_pUi->m_pBtnSplit9->setEnabled(supports(9));
            m_pUi->m_pBtnSplit16->setEnabled(supports(16));
            m_pUi->m_pBtnAlarm->setEnabled(true);
            m_pUi->m_pBtnPreview->setEnabled(true);
        }
    }
    // Monitors without a selectable window use window 0. For the others a missing selection ends
    // here, with the split, alarm and preview buttons of a type 1 monitor already set.
    int iWnd = 0;
    if (pInfo->UsesSelectedWnd() && !pInfo->GetCurWnd(&iWnd))
        return false;
    // A monitor is split into at most 16 windows, so 15 is the last valid index.
    if (iWnd < 0 || iWnd > 15)
        return false;
    // Shown from what the page knows until the decoder's answer comes.
    if (bQueryDevice && !ReadWindowState(id, iWnd))
        return false;
    // A read of another window, chosen before, says nothing of this one.
    if (pRead != nullptr && (pRead->Wnd.Monitor != id || pRead->Wnd.Wnd != iWnd))
        pRead = nullptr;
    // The decoder was asked about this very window and did not tell, so its state counts as
    // unknown: Start and Stop stay disabled, while the buttons set above for a type 1 monitor keep
    // their state.
    if (pRead != nullptr && !pRead->Read)
        return false;
    // State 1 is decoding and 2 is stopped; 0 stays when the record has nothing. The state comes
    // from the record even when an answer is given, and the answer itself adds the channel details
    // and the picture for the caption.
    int iState = 0;
    pInfo->GetWndShowState(iWnd, &iState);
    bool bLoop = false;
    pInfo->GetWndLoopFlag(iWnd, &bLoop);
    if (iState == 2)
        m_pUi->m_pBtnStart->setEnabled(true);
    const QDR_MATRIX_DEC_CHAN_INFO* pChan = pRead != nullptr ? &pRead->Info : nullptr;
    const QByteArray* pPicture = pRead != nullptr ? &pRead->Picture : nullptr;
    // A window that is not decoding gets its caption but marks nothing in the camera tree, which
    // is why the names are fetched directly here and not through MarkDecodedCameras.
    if (iState != 1)
    {
        CWallCaptions::ShowWindowCaption(id, iWnd, iState, bLoop,
                                         CWallCaptions::DecodedCameraNames(*pInfo, iWnd, nullptr), pChan,
                                         pPicture);
        return true;
    }
    m_pUi->m_pBtnStop->setEnabled(true);
    // MarkDecodedCameras does more than supply the names: it also sets the Cycle and Pause buttons
    // and moves the tree's current item, so the call cannot be dropped when the caption is not
    // wanted.
    CWallCaptions::ShowWindowCaption(id, iWnd, iState, bLoop, MarkDecodedCameras(*pInfo, iWnd), pChan,
                                     pPicture);
    m_pUi->m_pBtnPtz->setEnabled(true);
    return true;
}

// pChan and pPicture are null when no decoder answer is at hand; the text then rests on the record
// alone and a decoding window keeps its picture. A decoding window with camera "Gate" shows "Gate"
// on the first line and "Decoding" on the second.
void CWallCaptions::ShowWindowCaption(const MONITORINFO_ID& id, int iWnd, int iState, bool bLoop,
                                      const QStringList& lstCameras, const QDR_MATRIX_DEC_CHAN_INFO* pChan,
                                      const QByteArray* pPicture)
{
    Monitor* pMonitor = nullptr;
    if (!Get<CMonitorWidgetMgr>().FindMonitorWidget(id, pMonitor) || pMonitor == nullptr)
        return;
    // Stays empty for a state other than 1 or 2. The cycling test comes first, so a cycling window
    // never reads "No camera" or "Cannot connect", and a missing source is told before a failed
    // connection.
    QString strState;
    if (iState == 1 && bLoop)
    {
        // The larger of the two counts is shown: with 3 names and a reported loop count of 5 the
        // text says 5. Without an answer the count falls back to the names.
        const int iCount = std::max(static_cast<int>(lstCameras.size()),
                                    pChan != nullptr ? static_cast<int>(pChan->loopCount) : 0);
        strState =
            QCoreApplication::translate("Wallux::DisplayMainFrame", "Cycling %n camera(s)", nullptr, iCount);
    }
    else if (iState == 1 && pChan != nullptr && pChan->sourceKind == 0)
        strState = QCoreApplication::translate("Wallux::DisplayMainFrame", "No camera");
    else if (iState == 1 && pChan != nullptr && pChan->state == 2)
        strState = QCoreApplication::translate("Wallux::DisplayMainFrame", "Cannot connect");
    else if (iState == 1)
        strState = QCoreApplication::translate("Wallux::DisplayMainFrame", "Decoding");
    else if (iState == 2)
        strState = QCoreApplication::translate("Wallux::DisplayMainFrame", "Stopped");
    // A cycling window is captioned by its count alone, since no single camera stands for it.
    // Otherwise the first name is used.
    const QString strCamera = bLoop || lstCameras.isEmpty() ? QString() : lstCameras.front();
    pMonitor->SetWindowCaption(iWnd, strCamera.isEmpty() ? strState : strCamera + '\n' + strState);
    // The branches separate not decoding, decoding without a working channel, and decoding with a
    // snapshot. When the window decodes but pChan is null none applies, so the earlier picture
    // stays until the decoder answers.
    if (iState != 1)
        pMonitor->SetWindowPicture(iWnd, {});
    else if (pChan != nullptr && pChan->state != 1)
        pMonitor->SetWindowPicture(iWnd, QPixmap());
    else if (pChan != nullptr && pPicture != nullptr)
    {
        // Bytes that do not load as a JPEG, an empty array included, leave the pixmap null, and
        // that null pixmap is what the window is given.
        QPixmap picture;
        picture.loadFromData(*pPicture, "JPG");
        pMonitor->SetWindowPicture(iWnd, picture);
    }
}

// Reads the window's sources from the record and asks the host for each camera by address, port
// and channel. pStreams may be null; it receives just the cameras the host knows, so it can be
// shorter than the returned names and the two must not be matched by index.
QStringList CWallCaptions::DecodedCameraNames(const MonitorInfo_Base& info, int iWnd,
                                              std::vector<tagStreamData>* pStreams)
{
    const FindStreamByDevCallBack pFind = Get<CDeviceChannelCallBack>().GetFindStreamByDevCallBack();
    QStringList lstNames;
    const auto ask = [&](const QDR_DECODE_DEVICE_PART& device)
    {
        // The address field may be full to its last byte and then has no terminator. The buffer is
        // one byte longer and zeroed, so the copied text always ends.
        char szAddress[sizeof(device.deviceAddress) + 1] = {};
        std::memcpy(szAddress, device.deviceAddress, sizeof(device.deviceAddress));
        // A blank address means no source; going on would ask the host for nothing and add a name
        // made of a channel number alone.
        if (szAddress[0] == '\0')
            return;
        tagStreamData stream;
        if (pFind != nullptr && pFind(szAddress, device.devicePort, device.channel, &stream))
        {
            lstNames << CTvwallStreamModelEx::StreamText(stream);
            if (pStreams != nullptr)
                pStreams->push_back(stream);
        }
        else
        {
            // A camera the host does not list is still named by where it is.
            lstNames << QCoreApplication::translate("Wallux::DisplayMainFrame", "%1 channel %2")
                            .arg(QString::fromLatin1(szAddress))
                            .arg(device.channel);
        }
    };
    // The loop flag decides which record holds the sources: a list of entries for a cycling
    // window, one device part for any other.
    bool bLoop = false;
    info.GetWndLoopFlag(iWnd, &bLoop);
    if (bLoop)
    {
        // The size is checked before the copy so that a short record is not read past its end;
        // longer ones are cut to the structure. Copying also avoids reading the structure from a
        // byte buffer that may not be aligned for it.
        std::vector<uint8_t> vecBytes;
        QDR_MATRIX_LOOP_LIST list{};
        if (info.GetLoopSource(iWnd, vecBytes) && vecBytes.size() >= sizeof(list))
        {
            std::memcpy(&list, vecBytes.data(), sizeof(list));
            for (const QDR_MATRIX_LOOP_ENTRY& entry : list.entries)
                if (entry.inUse != 0)
                    ask(entry.device);
        }
    }
    else
    {
        // The record is written straight into the structure, with its size as the limit. When
        // there is no source the call fails and the returned list stays empty.
        QDR_DECODE_DEVICE_PART device{};
        if (info.GetDecodeSource(iWnd, reinterpret_cast<uint8_t*>(&device), sizeof(device)))
            ask(device);
    }
    return lstNames;
}

// Returns the names for the caption and, on the way, updates the cycle buttons and the tree. It
// relies on ShowOperateState having disabled those buttons and reset the playing icons first,
// since nothing is switched off here for a window that does not cycle.
QStringList DisplayMainFrame::MarkDecodedCameras(const MonitorInfo_Base& info, int iWnd)
{
    bool bLoop = false;
    info.GetWndLoopFlag(iWnd, &bLoop);
    if (bLoop)
    {
        // Loop state 2 offers Cycle and 1 offers Pause, so the two are never enabled together; a
        // state that could not be read stays 0 and enables neither.
        int iLoopState = 0;
        info.GetWndLoopState(iWnd, &iLoopState);
        m_pUi->m_pBtnCycle->setEnabled(iLoopState == 2);
        m_pUi->m_pBtnPauseCycle->setEnabled(iLoopState == 1);
    }
    std::vector<tagStreamData> vecCameras;
    const QStringList lstNames = CWallCaptions::DecodedCameraNames(info, iWnd, &vecCameras);
    CTvwallStreamModelEx* pTree = StreamTreeModel();
    // Without the tree there is nothing to mark, but the names still go back so the caption is
    // complete.
    if (pTree == nullptr)
        return lstNames;
    std::vector<int> vecGroups;
    std::vector<int> vecRows;
    for (const tagStreamData& stream : vecCameras)
        pTree->FindStreamsByChannel(stream.ChannelLSH, vecGroups, vecRows);
    QModelIndex first;
    pTree->MarkPlayingStreams(vecGroups, vecRows, first);
    // The drop and double-click handlers take their camera or group from the tree's current item,
    // so this also changes what they would act on next.
    m_pUi->m_pGroupTree->setCurrentIndex(first);
    return lstNames;
}

// Prepares one read per window, runs all of them one after another in a single worker and writes
// the captions when the last has ended, so one slow decoder delays the whole batch. The caller
// holds the returned job. With nothing to read fnShown, if given, still runs.
CBackgroundJob CWallCaptions::ShowWallCaptions(const std::vector<MONITORINFO_ID>& vecIds,
                                               std::function<void()> fnShown)
{
    CMonitorInfoMgr& infos = Get<CMonitorInfoMgr>();
    std::vector<tagWndStateJob> vecReads;
    for (const MONITORINFO_ID& id : vecIds)
    {
        const auto pInfo = id.type != 5 && id.type != 6 ? infos.GetMonitorInfo(id) : nullptr;
        int iDecoderLsh = -1;
        int iKind = 1;
        if (!pInfo || !pInfo->GetDecoderLsh(&iDecoderLsh) || iDecoderLsh < 0)
            continue;
        // The cells of a big screen show the screen's windows, not their own.
        if (pInfo->GetMonitorType(&iKind) && iKind == 3)
            continue;
        // Monitors without selectable windows count as one. The clamp keeps the loop within 1 to
        // 16 whatever the record says: 0 becomes 1 and 20 becomes 16.
        int iWindows = 1;
        if (pInfo->UsesSelectedWnd())
            pInfo->GetWndNum(&iWindows);
        for (int iWnd = 0; iWnd < std::clamp(iWindows, 1, 16); ++iWnd)
        {
            // A window whose read is refused here is left out of the batch and keeps the caption
            // it has.
            if (std::optional<tagWndStateJob> read = Get<CTvwallCtrl>().PrepareWndStateRead(id, iWnd, true))
                vecReads.push_back(std::move(*read));
        }
    }
    return RunInBackground(
        [vecReads = std::move(vecReads)]() mutable
        {
            for (tagWndStateJob& read : vecReads)
                CTvwallCtrl::RunWndStateRead(read);
            return vecReads;
        },
        [fnShown = std::move(fnShown)](const std::vector<tagWndStateJob>& vecDone)
        {
            for (const tagWndStateJob& done : vecDone)
            {
                // A window its decoder did not tell about keeps what it showed.
                const auto pInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(done.Wnd.Monitor);
                // The record is looked up again because the monitor may have left the wall while
                // the reads were out.
                if (!done.Read || !pInfo)
                    continue;
                // Must come before the lines below: the state, loop flag and names are taken from
                // the record, so the answer has to be handed in first.
                Get<CTvwallCtrl>().FinishWndStateRead(done);
                const int iWnd = done.Wnd.Wnd;
                int iState = 0;
                bool bLoop = false;
                pInfo->GetWndShowState(iWnd, &iState);
                pInfo->GetWndLoopFlag(iWnd, &bLoop);
                ShowWindowCaption(done.Wnd.Monitor, iWnd, iState, bLoop,
                                  DecodedCameraNames(*pInfo, iWnd, nullptr), &done.Info, &done.Picture);
            }
            if (fnShown)
                fnShown();
        });
}

void DisplayMainFrame::OnBtnStartClick()
{
    StartWindowOp(WndOp::Show, 1);
}

void DisplayMainFrame::OnBtnStopClick()
{
    StartWindowOp(WndOp::Show, 0);
}

// Show and Sound take 1 for on and 0 for off in iValue; Display carries its work in vecCommands.
// The gate is shared with cycling, division, raising and usage, so a click during any of those is
// ignored.
void DisplayMainFrame::StartWindowOp(WndOp op, int iValue, std::vector<int> vecCommands)
{
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    if (id.id == -1 || m_windowOp.IsPending())
        return;
    std::optional<tagWndOpJob> job = Get<CTvwallCtrl>().PrepareWndOp(id, op, iValue, vecCommands);
    if (!job)
    {
        // Refused before the device: told as a refusal of the device.
        tagWndOpJob refused;
        refused.Wnd.Monitor = id;
        refused.Op = op;
        refused.Value = iValue;
        // Counts each command as refused. Enlarge sends two commands, so a refusal here makes
        // FinishWindowOp show its failure popup twice, just as two refusals by the decoder would.
        refused.Refused = static_cast<int>(vecCommands.size());
        FinishWindowOp(refused);
        return;
    }
    m_windowOp = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            CTvwallCtrl::RunWndOp(job);
            return job;
        },
        [this](const tagWndOpJob& done) { FinishWindowOp(done); });
}

// Reached from the worker's answer and directly for a job refused beforehand, so the page ends up
// refreshed either way.
void DisplayMainFrame::FinishWindowOp(const tagWndOpJob& job)
{
    Get<CTvwallCtrl>().FinishWndOp(job);
    switch (job.Op)
    {
    case WndOp::Show:
        // After a stop a visible PTZ panel is emptied so that it no longer steers the camera that
        // was shown. A hidden panel is left alone, as it is bound anew when it opens.
        if (job.Value == 0 && m_pPtzPanel != nullptr && m_pPtzPanel->isVisible())
            m_pPtzPanel->SetCurrentPreview(nullptr);
        if (job.Value != 0)
            WriteWallOperationLog(1701, tr("Start Dynamic Decode"));
        else
            WriteWallOperationLog(1702, tr("Stop Dynamic Decode"));
        // Switching decoding changes what the decoder itself reports, so the state is read from it
        // again. The operations that leave the switch redraw from the record.
        UpdateOperateState(true);
        return;
    case WndOp::Sound:
        if (job.Value != 0)
            WriteWallOperationLog(1708, tr("Open Decoding Sound"));
        else
            WriteWallOperationLog(1709, tr("Stop Decoding Sound"));
        break;
    case WndOp::Display:
        for (int i = 0; i < job.Refused; ++i)
            ShowInfoPopup(tr("Display Control failed!"), this);
        break;
    case WndOp::Logo:
        break;
    }
    UpdateOperateState(false);
}

void DisplayMainFrame::OnBtnCycleClick()
{
    SwitchCycle(true);
}

void DisplayMainFrame::OnBtnPauseCycleClick()
{
    SwitchCycle(false);
}

// The prepared job does not hold the direction, so bOn travels in both closures: once for the
// command and once for the texts and log of the finish.
void DisplayMainFrame::SwitchCycle(bool bOn)
{
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    if (id.id == -1 || m_windowOp.IsPending())
        return;
    std::optional<tagWndJob> job = Get<CTvwallCtrl>().PrepareLoopSwitch(id);
    if (!job)
    {
        // Just the monitor is filled in; the refusal then takes the same route as a device answer
        // and gives the operator the same message.
        tagWndJob refused;
        refused.Monitor = id;
        FinishCycleSwitch(refused, bOn);
        return;
    }
    m_windowOp = RunInBackground(
        [job = std::move(*job), bOn]() mutable
        {
            CTvwallCtrl::RunLoopSwitch(job, bOn);
            return job;
        },
        [this, bOn](const tagWndJob& done) { FinishCycleSwitch(done, bOn); });
}

void DisplayMainFrame::FinishCycleSwitch(const tagWndJob& job, bool bOn)
{
    // On failure nothing is logged and the decoder is asked again, so the Cycle and Pause buttons
    // follow what the window really does and not what was requested.
    if (!Get<CTvwallCtrl>().FinishLoopSwitch(job, bOn))
    {
        ShowInfoPopup(bOn ? tr("The decoder did not start cycling in this window.")
                          : tr("The decoder did not pause cycling in this window."),
                      this);
        UpdateOperateState(true);
        return;
    }
    // Once cameras change by themselves the panel has no steady camera to steer, so starting a
    // cycle hides it. Pausing does not bring it back.
    if (bOn && m_pPtzPanel != nullptr && m_pPtzPanel->isVisible())
        m_pPtzPanel->hide();
    if (bOn)
        WriteWallOperationLog(1704, tr("Start Cycle Decode"));
    else
        WriteWallOperationLog(1705, tr("Stop Cycle Decode"));
    UpdateOperateState(true);
}

void DisplayMainFrame::OnBtnSplit1Click()
{
    DivideWindow(1);
}

void DisplayMainFrame::OnBtnSplit4Click()
{
    DivideWindow(4);
}

void DisplayMainFrame::OnBtnSplit9Click()
{
    DivideWindow(9);
}

void DisplayMainFrame::OnBtnSplit16Click()
{
    DivideWindow(16);
}

// A division takes up to two trips to the decoder: a read of its displays, then the division
// prepared from them in StartDivide. When PrepareDivideRead has nothing to read, the first trip is
// skipped.
void DisplayMainFrame::DivideWindow(int iCount)
{
    Monitor* pMonitor = nullptr;
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    if (m_windowOp.IsPending() || id.id == -1 || !Get<CMonitorWidgetMgr>().FindMonitorWidget(id, pMonitor) ||
        pMonitor == nullptr)
        return;
    // The split buttons wait for the decoder's answer.
    std::vector<bool> vecEnabled;
    for (QToolButton* pSplit :
         {m_pUi->m_pBtnSplit1, m_pUi->m_pBtnSplit4, m_pUi->m_pBtnSplit9, m_pUi->m_pBtnSplit16})
    {
        // Saved in the order 1, 4, 9, 16, which RestoreSplitButtons relies on. With modes 1 and 4
        // supported this gives {true, true, false, false}.
        vecEnabled.push_back(pSplit->isEnabled());
        pSplit->setEnabled(false);
    }
    // Two ids go on from here: the widget's own id is the one divided, and the selected id later
    // tells whether the same window is still current.
    const MONITORINFO_ID monitorId = pMonitor->GetMonitorId();
    std::optional<tagDivideRead> read = Get<CTvwallCtrlCenter>().PrepareDivideRead(monitorId);
    if (!read)
    {
        StartDivide(id, monitorId, iCount, vecEnabled, nullptr);
        return;
    }
    // The decoder's displays are read first: the resources are taken from what they show.
    m_windowOp = RunInBackground(
        [read = std::move(*read)]() mutable
        {
            CTvwallCtrlCenter::RunDivideRead(read);
            return read;
        },
        [this, id, monitorId, iCount, vecEnabled](const tagDivideRead& done)
        { StartDivide(id, monitorId, iCount, vecEnabled, &done); });
}

// A failed preparation must restore the split buttons itself, because DivideWindow has already
// disabled them and no worker callback will follow.
void DisplayMainFrame::StartDivide(const MONITORINFO_ID& id, const MONITORINFO_ID& monitorId, int iCount,
                                   const std::vector<bool>& vecEnabled, const tagDivideRead* pRead)
{
    int iCode = -1;
    std::optional<tagDivideJob> job =
        Get<CTvwallCtrlCenter>().PrepareDivide(monitorId, iCount, &iCode, pRead);
    if (!job)
    {
        ShowInfoPopup(DivideFailureText(iCode), this);
        RestoreSplitButtons(id, vecEnabled);
        return;
    }
    // Takes over m_windowOp within the callback that ended the read, so other window operations
    // stay shut out during both trips.
    m_windowOp = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            CTvwallCtrlCenter::RunDivide(job);
            return job;
        },
        [this, id, vecEnabled](const tagDivideJob& done)
        {
            int iDoneCode = -1;
            int iChannels = 0;
            Monitor* pDivided = nullptr;
            if (Get<CTvwallCtrlCenter>().FinishDivide(done, &iDoneCode, &iChannels))
            {
                // The widget is looked up again because it may have gone during the division. The
                // log entry does not depend on it, as the decoder has divided all the same.
                if (Get<CMonitorWidgetMgr>().FindMonitorWidget(done.Monitor, pDivided) && pDivided != nullptr)
                {
                    pDivided->SetWindowCount(done.WndCount);
                    // Windows beyond the available channels are disabled. With 16 windows and 9
                    // channels these are indexes 9 to 15; a negative count is taken as 0 and
                    // disables them all.
                    for (int i = std::max(iChannels, 0); i < done.WndCount; ++i)
                        pDivided->EnableSubArea(i, false);
                }
                WriteWallOperationLog(1710, tr("Decode Window Divide"));
            }
            else
                ShowInfoPopup(DivideFailureText(iDoneCode), this);
            RestoreSplitButtons(id, vecEnabled);
        });
}

void DisplayMainFrame::RestoreSplitButtons(const MONITORINFO_ID& id,
                                           const std::vector<bool>& vecSplitsEnabled)
{
    // Another window chosen meanwhile has set the buttons for itself.
    if (m_pScene == nullptr || m_pScene->GetCurrentMonitorID() != id)
        return;
    // Same order as the vector saved in DivideWindow. The double bound lets a shorter vector
    // restore just the buttons it covers.
    QToolButton* const aSplits[] = {m_pUi->m_pBtnSplit1, m_pUi->m_pBtnSplit4, m_pUi->m_pBtnSplit9,
                                    m_pUi->m_pBtnSplit16};
    for (size_t i = 0; i < std::size(aSplits) && i < vecSplitsEnabled.size(); ++i)
        aSplits[i]->setEnabled(vecSplitsEnabled[i]);
}

// Codes known to the decoder error table get that table's text; any other code, such as the
// initial -1 when it is not one of them, gets the general message.
QString DisplayMainFrame::DivideFailureText(int iCode)
{
    return IsRcErrorCode(iCode) ? GetRcErrorText(iCode, 1) : tr("set the decoder info failed.");
}

// Usage 1 is preview and 2 is the alarm window that MonitorAlarmShow looks for. The work goes in
// three steps: the changes are listed, the decoders concerned are logged in on a worker, and the
// usages are recorded for decoders that are then logged in.
void DisplayMainFrame::SetWindowUsage(int iUsage)
{
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    const auto pInfo = id.id == -1 ? nullptr : Get<CMonitorInfoMgr>().GetMonitorInfo(id);
    int iWnd = -1;
    if (m_windowOp.IsPending() || !pInfo || !pInfo->GetCurWnd(&iWnd) || iWnd < 0 || iWnd > 15)
        return;
    struct tagUsage
    {
        MONITORINFO_ID Monitor;
        int Wnd = 0;
        int Usage = 0;
        CHandle<CDecoder> Decoder;
    };
    // Order matters: resets come first and the requested usage last. If window B holds the alarm
    // and A is chosen, the list is B to 1, then A to 2. If A already holds it, the list is A to 1,
    // then A to 2, and it ends as the alarm window.
    std::vector<tagUsage> vecChanges;
    if (iUsage == 2)
    {
        // One alarm window on the wall: the one holding it goes back to preview.
        std::vector<std::pair<MONITORINFO_ID, int>> vecAlarm;
        Get<CMonitorInfoMgr>().FindWindowsWithValue(2, vecAlarm);
        for (const auto& [alarmId, iAlarmWnd] : vecAlarm)
            vecChanges.push_back({alarmId, iAlarmWnd, 1, {}});
    }
    vecChanges.push_back({id, iWnd, iUsage, {}});
    std::vector<CHandle<CDecoder>> vecDecoders;
    for (tagUsage& change : vecChanges)
    {
        // A monitor without a decoder leaves the handle empty, and its change is then skipped in
        // the callback. Handles are kept instead of pinned decoders, so one removed in the
        // meantime simply fails to pin.
        CHandle<CDecOutput> hOutput;
        Get<CTvwallCtrl>().GetMonitorDecOutput(change.Monitor, change.Decoder, hOutput, nullptr);
        vecDecoders.push_back(change.Decoder);
    }
    // The usage is the library's own record; only the decoders' logins go to the devices.
    m_windowOp = RunInBackground(
        [vecDecoders = std::move(vecDecoders)]
        {
            for (const CHandle<CDecoder>& hDecoder : vecDecoders)
                if (const auto pDecoder = hDecoder.TryPin())
                    pDecoder->Login();
            // The value carries no result; the callback checks each decoder's login itself.
            return true;
        },
        [this, vecChanges = std::move(vecChanges)](bool)
        {
            for (const tagUsage& change : vecChanges)
            {
                const auto pDecoder = change.Decoder.TryPin();
                if (pDecoder && pDecoder->IsLoggedIn())
                    Get<CTvwallCtrlCenter>().SetWindowState(change.Monitor, change.Wnd, change.Usage);
            }
            UpdateOperateState(false);
        });
}

void DisplayMainFrame::OnBtnPreviewClick()
{
    SetWindowUsage(1);
}

void DisplayMainFrame::OnBtnAlarmClick()
{
    SetWindowUsage(2);
}

// Opens the panel if it is hidden. While it is visible a click does nothing, because
// RetargetPtzPanel already keeps it on the selected window.
void DisplayMainFrame::OnBtnPtzClick()
{
    if (m_pPtzPanel == nullptr || m_pPtzPanel->isVisible() || m_pScene == nullptr)
        return;
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    if (id.id == -1)
        return;
    auto pControl = std::make_unique<CTvwallPTZControl>();
    // When the window cannot be bound the new control is destroyed on return and the panel stays
    // closed.
    if (!pControl->SetMonitor(id))
        return;
    // release() gives up ownership, so from here the panel holds the control and this method must
    // not use it again.
    m_pPtzPanel->SetCurrentPreview(pControl.release());
    constexpr int kWidth = 205;
    constexpr int kHeight = 390;
    m_pPtzPanel->resize(kWidth, kHeight);
    // Over the bottom of the camera tree, its left edges lined up.
    const QPoint topLeft = m_pUi->m_pGroupTree->mapToGlobal(QPoint(0, 0));
    // With the tree at global (100, 50) and 700 high, the panel goes to x 100 and y 50 + 700 - 390
    // = 360, so both bottoms are at 750. A tree lower than 390 lets the panel reach above its top.
    m_pPtzPanel->move(topLeft.x(), topLeft.y() + m_pUi->m_pGroupTree->height() - kHeight);
    m_pPtzPanel->show();
}

void DisplayMainFrame::RetargetPtzPanel(const MONITORINFO_ID& id)
{
    // Only a shown panel follows the selected window; a window it cannot bind leaves the old camera.
    if (m_pPtzPanel == nullptr || !m_pPtzPanel->isVisible())
        return;
    // The control is bound before it replaces the old one, so a failed binding discards just the
    // new object.
    auto pControl = std::make_unique<CTvwallPTZControl>();
    if (pControl->SetMonitor(id))
        m_pPtzPanel->SetCurrentPreview(pControl.release());
}

void DisplayMainFrame::OnBtnResetClick() {}

// Raises the rove window on the decoder first and on the wall afterwards. A window that
// PrepareRaiseRove does not accept is passed over without a message.
void DisplayMainFrame::SetWindowTop()
{
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    if (id.id == -1 || m_windowOp.IsPending())
        return;
    std::optional<tagDecWindowJob> job = Get<CTvwallCtrlCenter>().PrepareRaiseRove(id);
    if (!job)
        return;
    m_windowOp = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            BigScreenCtrl::RunDecoderWindow(job);
            return job;
        },
        [this, id](const tagDecWindowJob& done) { FinishWindowTop(done, id); });
}

// The widget is raised only after the decoder has done so, which keeps the stacking on the wall
// the same as on the device. It is looked up by id because it may have been closed meanwhile.
void DisplayMainFrame::FinishWindowTop(const tagDecWindowJob& job, const MONITORINFO_ID& id)
{
    Monitor* pMonitor = nullptr;
    if (Get<BigScreenCtrl>().FinishDecoderWindow(job) &&
        Get<CMonitorWidgetMgr>().FindMonitorWidget(id, pMonitor) && pMonitor != nullptr)
        pMonitor->raise();
}

// The id is merely checked for -1; the operations in this file act on the scene's current monitor,
// so the clicked window must be the selected one before this slot runs.
void DisplayMainFrame::MonitorRegionRightMenuClick(Wallux::MONITORINFO_ID id,
                                                   Wallux::Monitor::RightMenuType type)
{
    if (id.id == -1)
        return;
    switch (type)
    {
    case Monitor::START_DECODE:
        OnBtnStartClick();
        break;
    case Monitor::STOP_DECODE:
        OnBtnStopClick();
        break;
    case Monitor::START_CYCLE_DECODE:
        OnBtnCycleClick();
        break;
    case Monitor::STOP_CYCLE_DECODE:
        OnBtnPauseCycleClick();
        break;
    case Monitor::OPEN_SOUND:
    case Monitor::CLOSE_SOUND:
        StartWindowOp(WndOp::Sound, type == Monitor::OPEN_SOUND ? 1 : 0);
        break;
    case Monitor::ENLARGE:
        // The two commands go in this order: the display is restored first, then enlarged, so
        // enlarging starts from the normal size.
        StartWindowOp(WndOp::Display, 0, {QDR_DISPLAY_RESTORE, QDR_DISPLAY_ENLARGE});
        break;
    case Monitor::RESTORE:
        StartWindowOp(WndOp::Display, 0, {QDR_DISPLAY_RESTORE});
        break;
    case Monitor::SET_WIND_TOP:
        SetWindowTop();
        break;
    case Monitor::DECODER_STATUS:
        ShowDecoderStatus();
        break;
    case Monitor::PICTURE_ADJUST:
        AdjustPicture();
        break;
    case Monitor::MODIFY_SCREEN:
        ModifyScreen();
        break;
    case Monitor::LOGO_UPLOAD:
        UploadLogo();
        break;
    case Monitor::LOGO_SHOW:
    case Monitor::LOGO_HIDE:
        SwitchLogo(type == Monitor::LOGO_SHOW);
        break;
    default:
        break;
    }
    // Redraws from the record at once, while a started job may still be out; the job's own finish
    // refreshes the page again.
    UpdateOperateState(false);
}

// All arguments are ignored: what was dropped is the tree's current item, and LoopDecodeGroup and
// DecodeCamera take the scene's current monitor as the target. Both must be set before the slot is
// called.
void DisplayMainFrame::OnMonitorDropSlot(int, int, Wallux::MONITORINFO_ID, int)
{
    CTvwallStreamModelEx* pTree = StreamTreeModel();
    int iKind = 0;
    if (pTree == nullptr || !pTree->GetItemKind(m_pUi->m_pGroupTree->currentIndex(), iKind))
        return;
    if (iKind == CTvwallStreamModelEx::KIND_GROUP)
        LoopDecodeGroup();
    else if (iKind == CTvwallStreamModelEx::KIND_STREAM)
        DecodeCamera();
    else if (iKind == CTvwallStreamModelEx::KIND_MATRIX_BIG_SCREEN)
        OnSetMatrixBigScreen();
}

// Acts as a drop on the current monitor, but for groups and cameras alone: a matrix big screen can
// be dropped and does not react to a double click.
void DisplayMainFrame::OnGroupTreeDbClick(QModelIndex&)
{
    CTvwallStreamModelEx* pTree = StreamTreeModel();
    int iKind = 0;
    if (pTree == nullptr || !pTree->GetItemKind(m_pUi->m_pGroupTree->currentIndex(), iKind) ||
        (iKind != CTvwallStreamModelEx::KIND_GROUP && iKind != CTvwallStreamModelEx::KIND_STREAM))
        return;
    // The -1 and 0 are fillers, since the slot reads none of its arguments.
    OnMonitorDropSlot(-1, -1, m_pScene->GetCurrentMonitorID(), 0);
}

// A newly chosen window is asked for its state, unlike in OnUnSelectMonitor, where the page is
// redrawn without a query.
void DisplayMainFrame::OperatorSceneMonitorAreaClick(Wallux::MONITORINFO_ID, int)
{
    UpdateOperateState(true);
}

void DisplayMainFrame::OnUnSelectMonitor()
{
    UpdateOperateState(false);
}

// Cycles the cameras of the tree's current group in the current window. The group is fetched from
// the host at this moment, so the cycle follows the host's list and not what the tree shows.
void DisplayMainFrame::LoopDecodeGroup()
{
    CTvwallStreamModelEx* pTree = StreamTreeModel();
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    const int iGroupLsh = pTree != nullptr ? pTree->GetGroupLsh(m_pUi->m_pGroupTree->currentIndex()) : -1;
    if (id.id == -1 || iGroupLsh == -1 || m_windowOp.IsPending())
        return;
    CGroupStreamCallBack& host = Get<CGroupStreamCallBack>();
    tagGroupData group;
    std::vector<tagStreamData> vecStreams;
    if (!host.FindGroup(iGroupLsh, group, vecStreams))
        return;
    const GetChannelByStreamCallBack pChannelOf = host.GetGetChannelByStreamCallBack();
    std::vector<tagStreamData> vecKept;
    // Without the channel callback, or when it does not know the stream, the camera is kept. A
    // group of four with one channel of type 2 leaves three to cycle.
    for (const tagStreamData& stream : vecStreams)
    {
        tagChannelData channel;
        // A zero channel has no stream of its own to decode.
        if (pChannelOf != nullptr && pChannelOf(stream.LSH, &channel) && channel.ChannelType == 2)
            continue;
        vecKept.push_back(stream);
    }
    if (vecKept.empty())
    {
        ShowInfoPopup(tr("The group has no camera to cycle."), this);
        return;
    }
    std::optional<tagLoopJob> job = Get<CTvwallCtrl>().PrepareLoopCameras(id, vecKept);
    if (!job)
    {
        UpdateOperateState(false);
        return;
    }
    m_windowOp = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            CTvwallCtrl::RunLoopCameras(job);
            return job;
        },
        [this](const tagLoopJob& done) { FinishLoopCameras(done); });
}

// The log entry is written for an accepted group only; the redraw follows in both cases.
void DisplayMainFrame::FinishLoopCameras(const tagLoopJob& job)
{
    if (Get<CTvwallCtrl>().FinishLoopCameras(job))
        WriteWallOperationLog(1703, ObjectText("Set loop decoder channel info"));
    UpdateOperateState(false);
}

// A rove window of a scene decoder on its way to the decoder: where it goes on the wall and on the device.
struct tagRoveOpen
{
    MONITORINFO_ID Cell;
    // Value of the background box when the window was requested, kept because the operator may
    // choose another background while the decoder works.
    int OwnerKey = -1;
    int DecoderLsh = -1;
    // One above the decoder's highest rove layer, so from 1 to 32.
    int Layer = 0;
    int WndNo = 0;
    // In scene units, for the widget; the rectangle for the decoder is scaled separately and goes
    // into the job.
    QRect SceneRect;
    tagDecWindowJob Job;
};

void DisplayMainFrame::DecodeCamera()
{
    // A camera still on its way to a window is not followed by a second one.
    if (m_decode.IsPending())
        return;
    CTvwallStreamModelEx* pTree = StreamTreeModel();
    const QModelIndex current = m_pUi->m_pGroupTree->currentIndex();
    // The index has to belong to this very model before itemFromIndex may be asked, and the cast
    // then lets camera items through and turns groups into null.
    const auto* pItem = pTree != nullptr && current.isValid() && current.model() == pTree
                            ? dynamic_cast<const CItemStream*>(pTree->itemFromIndex(current))
                            : nullptr;
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    const int iGroupLsh = pItem != nullptr ? pTree->GetGroupLsh(current.parent()) : -1;
    if (pItem == nullptr || id.id == -1 || pItem->GetStreamLSH() == -1 || iGroupLsh == -1)
        return;
    const auto pInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(id);
    int iDecoderLsh = -1;
    // Without a record the key stays -1 for the lookup, and the check after it covers both a
    // missing record and a missing decoder.
    if (pInfo)
        pInfo->GetDecoderLsh(&iDecoderLsh);
    const auto pDecoder = Get<CDecoderMgr>().FindDecoderByLsh(iDecoderLsh).TryPin();
    if (!pInfo || !pDecoder)
        return;
    CGroupStreamCallBack& host = Get<CGroupStreamCallBack>();
    tagStreamData stream;
    tagChannelData channel;
    const FindStreamCallBack pFindStream = host.GetFindStreamCallBack();
    const GetChannelByStreamCallBack pChannelOf = host.GetGetChannelByStreamCallBack();
    // The camera's data is taken from the host again and not from the tree item, so a camera the
    // host no longer lists in the group is not sent.
    if (pFindStream == nullptr || !pFindStream(iGroupLsh, pItem->GetStreamLSH(), &stream))
        return;
    if (pChannelOf != nullptr && pChannelOf(stream.LSH, &channel) && channel.ChannelType == 2)
    {
        // Checked before any rove window is opened for the camera.
        ShowInfoPopup(tr("Start Dynamic Decode") + QLatin1Char(' ') + tr("Zero channel is not support."),
                      this);
        return;
    }
    // Just the plain cells of a scene decoder take this way. With one of its rove windows selected
    // the camera goes straight into that window.
    if (pDecoder->CopyDecoderData().SubSysType == kSubSystemScene && id.type == 1)
    {
        // The camera goes to a rove window opened for it once the decoder has opened it.
        OpenDecoderRoveWindow([this, stream](const MONITORINFO_ID& rove)
                              { StartDecodeCamera(rove, stream, true); });
        return;
    }
    StartDecodeCamera(id, stream, false);
}

// Both ways of DecodeCamera end here. bNewRove goes along to the finish, which must know whether
// the window exists for this camera alone.
void DisplayMainFrame::StartDecodeCamera(const MONITORINFO_ID& target, const tagStreamData& stream,
                                         bool bNewRove)
{
    int iErr = 0;
    std::optional<tagStartShowJob> job = Get<CTvwallCtrl>().PrepareStartShow(target, -1, stream, &iErr);
    if (!job)
    {
        // The refused job still has to pass through FinishDecodeCamera, because a rove window
        // opened just before must be closed there.
        tagStartShowJob refused;
        refused.Monitor = target;
        FinishDecodeCamera(refused, bNewRove);
        return;
    }
    // The decoder may not answer: the wall goes on meanwhile, and a page gone by then drops the answer.
    m_decode = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            CTvwallCtrl::RunStartShow(job);
            return job;
        },
        [this, bNewRove](const tagStartShowJob& done) { FinishDecodeCamera(done, bNewRove); });
}

void DisplayMainFrame::FinishDecodeCamera(const tagStartShowJob& job, bool bNewRove)
{
    int iErr = 0;
    if (Get<CTvwallCtrl>().FinishStartShow(job, &iErr))
        WriteWallOperationLog(1700, ObjectText("Set Dynamic decoder info"));
    else
    {
        // A rove window opened for this camera alone goes again when the camera cannot be shown in it.
        if (bNewRove)
        {
            m_pScene->GetCanvas()->ReleaseMonitor(job.Monitor);
            m_pScene->UpdateScene();
        }
        // After these two the page is left as it was: nothing on the wall changed.
        if (iErr == -1)
        {
            ShowInfoPopup(tr("Output no association resources, please reallocate resources."), this);
            return;
        }
        if (iErr == -2)
        {
            ShowInfoPopup(tr("Login Decoder failed."), this);
            return;
        }
    }
    UpdateOperateState(false);
}

// Checks everything that can fail without the device first, then sends the job. True means it was
// sent, not that the window is open; fnOpened runs when it is and is not called on failure.
bool DisplayMainFrame::OpenDecoderRoveWindow(std::function<void(const MONITORINFO_ID&)> fnOpened)
{
    // One rove window operation of the page at a time: a close still out changes the layers.
    if (m_decode.IsPending() || m_pScene->GetCanvas()->IsReleasingRoves())
        return false;
    const MONITORINFO_ID id = m_pScene->GetCurrentMonitorID();
    const auto pInfo = id.id == -1 ? nullptr : Get<CMonitorInfoMgr>().GetMonitorInfo(id);
    tagRoveOpen open;
    open.Cell = id;
    if (!pInfo || !pInfo->GetDecoderLsh(&open.DecoderLsh) ||
        Get<CDecoderMgr>().FindDecoderByLsh(open.DecoderLsh).IsEmpty())
        return false;
    CMonitorInfoMgr& infos = Get<CMonitorInfoMgr>();
    // Stays 0 when the decoder has no rove window. A highest layer of 5 gives 6 for the new one,
    // 31 gives 32, and 32 is refused.
    infos.GetMaxDecoderRoveLayer(open.DecoderLsh, &open.Layer);
    if (open.Layer >= 32)
    {
        ShowInfoPopup(tr("No empty decoder layer."), this);
        return false;
    }
    ++open.Layer;
    if (!infos.GetFreeRoveWndNo(open.DecoderLsh, &open.WndNo))
        return false;
    Monitor* pCell = nullptr;
    if (!Get<CMonitorWidgetMgr>().FindMonitorWidget(id, pCell) || pCell == nullptr)
        return false;
    // The rectangle is taken from the record of the widget that was found for the cell, so the new
    // window covers what is really shown there.
    const auto pShown = infos.GetMonitorInfo(pCell->GetMonitorId());
    if (!pShown || !pShown->GetRect(&open.SceneRect))
        return false;
    // 128 device units a cell; a place the device cannot hold is refused by the control, not wrapped.
    const auto toDevice = [](int iValue) { return iValue * 128 / 240; };
    // 240 scene units make 128 device units, so x 480 becomes 256. The product is formed before
    // the division: a width of 250 gives 32000 / 240 = 133, whereas dividing first would give 128.
    const QRect rcDevice(toDevice(open.SceneRect.x()), toDevice(open.SceneRect.y()),
                         toDevice(open.SceneRect.width()), toDevice(open.SceneRect.height()));
    std::optional<tagDecWindowJob> job =
        Get<CTvwallCtrlCenter>().PrepareOpenDecoderRove(open.DecoderLsh, open.Layer, open.WndNo, rcDevice);
    if (!job)
    {
        ShowInfoPopup(tr("Open the rove failed"), this);
        return false;
    }
    open.OwnerKey = m_pUi->comboBox->currentData(Qt::UserRole).toInt();
    open.Job = std::move(*job);
    m_decode = RunInBackground(
        [job = open.Job]() mutable
        {
            BigScreenCtrl::RunDecoderWindow(job);
            return job;
        },
        [this, open, fnOpened = std::move(fnOpened)](const tagDecWindowJob& done)
        {
            // Every failure in FinishRoveOpen comes back as a default id, which this test takes to
            // be -1, so the camera is never sent to a window that is not on the wall.
            const MONITORINFO_ID rove = FinishRoveOpen(open, done);
            if (rove.id != -1 && fnOpened)
                fnOpened(rove);
        });
    return true;
}

MONITORINFO_ID DisplayMainFrame::FinishRoveOpen(const tagRoveOpen& open, const tagDecWindowJob& done)
{
    // Cleared before the caller's fnOpened, which may start the camera's own show through the same
    // member.
    m_decode = CBackgroundJob();
    if (!Get<BigScreenCtrl>().FinishDecoderWindow(done))
    {
        ShowInfoPopup(tr("Open the rove failed"), this);
        return {};
    }
    // The general Param fields hold the layer, the window number and the decoder key for this
    // type. The values come from the request and are not computed anew, so the wall's record
    // matches what the decoder was told.
    tagMonitorBuildInfo build;
    build.OwnerKey = open.OwnerKey;
    build.MonitorType = 4;
    build.ParentId = open.Cell;
    build.Param1 = -1;
    build.Param2 = open.Layer;
    build.Param3 = open.WndNo;
    build.Param4 = open.DecoderLsh;
    build.Rect = open.SceneRect;
    build.ParentRect = open.SceneRect;
    std::snprintf(build.Name, sizeof(build.Name), "%d", open.WndNo);
    const MONITORINFO_ID rove = Get<CScreenBuilder>().BuildMonitor(build);
    Monitor* pRove = nullptr;
    // The window is announced to the scene only when it has both an id and a widget; otherwise the
    // caller gets the empty id.
    if (rove.id == -1 || !Get<CMonitorWidgetMgr>().FindMonitorWidget(rove, pRove) || pRove == nullptr)
        return {};
    // A decoder's rove window is named by its number alone.
    if (const auto pRoveInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(rove))
        pRoveInfo->SetName(build.Name);
    m_pScene->AddMonitor(rove, pRove);
    m_pScene->UpdateScene();
    WriteWallOperationLog(1713, ObjectText("Add Matrix RoveWindow"));
    return rove;
}

// Works on the window whose usage was set to 2, not on the selected one; the first is taken if
// several are found. The camera must be in the tree, which supplies its data.
bool DisplayMainFrame::MonitorAlarmShow(int32_t iStreamLSH)
{
    std::vector<std::pair<MONITORINFO_ID, int>> vecAlarm;
    if (!Get<CMonitorInfoMgr>().FindWindowsWithValue(2, vecAlarm) || vecAlarm.empty())
        return false;
    CTvwallStreamModelEx* pTree = StreamTreeModel();
    tagStreamData stream;
    if (pTree == nullptr || !pTree->GetStreamData(iStreamLSH, stream))
        return false;
    int iErr = 0;
    std::optional<tagStartShowJob> job =
        Get<CTvwallCtrl>().PrepareStartShow(vecAlarm.front().first, vecAlarm.front().second, stream, &iErr);
    if (!job)
    {
        ShowAlarmShowFailure(iErr);
        return false;
    }
    // The decoder takes one alarm at a time; the latest alarm is the one left showing, so it waits for the
    // one out and replaces any that waited before it.
    if (m_alarmShow.IsPending())
        m_pNextAlarm = std::make_unique<tagStartShowJob>(std::move(*job));
    else
        StartAlarmShow(std::move(*job));
    return true;
}

// Alarms have a job member of their own, so a camera the operator is sending does not hold them
// back.
void DisplayMainFrame::StartAlarmShow(tagStartShowJob job)
{
    // The decoder may not answer: the page goes on, and a page gone by then drops the answer.
    m_alarmShow = RunInBackground(
        [job = std::move(job)]() mutable
        {
            CTvwallCtrl::RunStartShow(job);
            return job;
        },
        [this](const tagStartShowJob& done) { FinishAlarmShow(done); });
}

void DisplayMainFrame::FinishAlarmShow(const tagStartShowJob& job)
{
    int iErr = 0;
    if (Get<CTvwallCtrl>().FinishStartShow(job, &iErr))
    {
        WriteWallOperationLog(1715, tr("Start Alarm Dynamic"));
        UpdateOperateState(false);
    }
    else
        ShowAlarmShowFailure(iErr);
    // Runs after a failure as well, so one refused alarm does not strand the next. With A out
    // while B and then C arrive, C replaces B and is the one started here.
    if (m_pNextAlarm)
    {
        // Moved out before the start, which leaves the member empty: the same alarm is not started
        // twice, and one arriving later finds the place free.
        const std::unique_ptr<tagStartShowJob> pNext = std::move(m_pNextAlarm);
        StartAlarmShow(std::move(*pNext));
    }
}

// Used for a refusal before the device and for one in the answer. The codes -1 and -2 have the
// same texts as in FinishDecodeCamera.
void DisplayMainFrame::ShowAlarmShowFailure(int iErr)
{
    if (iErr == -1)
        ShowInfoPopup(tr("Output no association resources, please reallocate resources."), this);
    else if (iErr == -2)
        ShowInfoPopup(tr("Login Decoder failed."), this);
    else
        ShowInfoPopup(tr("Start Dynamic Decode failed."), this);
}

} // namespace Wallux
