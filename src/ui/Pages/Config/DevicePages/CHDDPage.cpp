/*
 * Formats the ticked disks one after another without blocking the interface. FormatHDD collects
 * the run, StartNextFormat has a worker start one disk, OnFormatStarted starts the poll timer, and
 * each tick of FormatOnTimer sends a progress query whose answer OnFormatPolled judges. NextFormat
 * then moves nFormatAt on, until StartNextFormat finds the list used up, reports the outcome and
 * may offer a reboot. The state of the run lives in the host's HDDFormatState, and m_formatCall
 * holds the one device call under way, be it a start or a query. The page's record work is passed
 * to the host's callbacks.
 */
#include "CHDDPage.h"
#include "FactoryReset.h"
#include "PolledHandle.h"

#include "Pages/Config/Storage/StorageChannels.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CErrorCode.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CSingleton.h"
#include "Public/CWarningDlg.h"
#include "Public/OffGuiThread.h"
#include "Public/Table/CTableView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>

#include <optional>
#include <utility>

namespace HDDPage
{

// The same limit also counts timer ticks during which a single query stays unanswered.
constexpr int FORMAT_QUERIES_MAX = 30; // failed progress queries in a row that fail the disk

// These codes end the whole run, since the next disk would be refused in the same way.
bool IsPrivilegeError(int iError)
{
    return iError == 13 || iError == 2;
}

// A free function without page state, so a handle can still be closed when the page is gone.
void CloseFormat(int32_t lHandle)
{
    Vexmira::CDeviceOperationApp().CloseFormatHandle(lHandle);
}

} // namespace HDDPage

// One progress query of a format, read on a worker.
struct CHDDPage::Progress
{
    // When false, the position and the status carry no information and are not looked at.
    bool bAnswered = false;
    int32_t iPosition = 0;
    // 0 means still running and 1 finished; OnFormatPolled takes any other value as a failed
    // format.
    int32_t iStatus = 0;
};

// A run that ends in mid-format still holds an open device handle, which is handed on here; a null
// pFormat means none is open.
HDDFormatState::~HDDFormatState()
{
    if (pFormat)
        CPolledHandle::Abandon(pFormat);
}

CHDDPage::CHDDPage(const Widgets& widgets, Host host)
    : CConfigPage("HDD"), m_w(widgets), m_host(std::move(host))
{
    m_w.pProgress->setRange(0, 100);
    m_w.pProgress->setValue(0);
    // One poll for the whole run: each disk restarts it.
    m_host.pRun->pFormatTimer = new QTimer(m_host.pDialog);
    // The timer belongs to the dialog, but the page is the receiver, so Qt drops the connection
    // when the page is destroyed.
    connect(m_host.pRun->pFormatTimer, &QTimer::timeout, this, &CHDDPage::FormatOnTimer);
    connect(m_w.pStack, &QStackedWidget::currentChanged, this, &CHDDPage::OnStackChanged);
}

void CHDDPage::Describe(PageTable& table)
{
    // describe, read and save may be left unset, and calling an empty std::function would throw.
    // userID and deviceName are called without such a test, so the host must supply them.
    if (m_host.describe)
        m_host.describe(table);
}

void CHDDPage::Read()
{
    if (m_host.read)
        m_host.read();
}

void CHDDPage::Save()
{
    if (m_host.save)
        m_host.save();
}

// The texts are the dialog's: the catalogue keeps one message per dialog.
QString CHDDPage::Tr(const char* pszText) const
{
    return QCoreApplication::translate(m_host.pszContext, pszText);
}

void CHDDPage::ShowFailure(const QString& strText) const
{
    CBusinessInterfaceMgr::Instance()->ShowInformation(m_host.deviceName() + QLatin1Char(' ') + strText,
                                                       m_host.pDialog);
}

// Undoes what StartNextFormat disables for each disk. Both the normal end of a run and a refusal
// that stops it must come through here, or the dialog stays disabled.
void CHDDPage::GiveBack()
{
    m_host.pDialog->setEnabled(true);
    m_w.pFormat->setEnabled(true);
}

void CHDDPage::FormatHDD()
{
    HDDFormatState& run = *m_host.pRun;
    CTableView* pTable = m_w.pTable;
    // Cleared before any question is asked: if the user then cancels, the empty list makes a late
    // timer tick stop the timer.
    run.vecFormatDisk.clear();
    run.vecFormatHDNo.clear();
    run.vecFormatFailed.clear();
    std::vector<int> vecChecked;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        if (pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            vecChecked.push_back(iRow);
    }
    if (vecChecked.empty())
    {
        ShowQuestionBox(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Information")),
                        Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Please select one disk at least.")),
                        m_host.pDialog);
        return;
    }
    // Only the answer 1 confirms; any other result leaves without touching a disk.
    if (ShowQuestionBox(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Format HDD")), Tr(m_host.pszFormatQuestion),
                        m_host.pDialog) != 1)
        return;
    // Without the callback the disk is addressed by its number. A row 0 that shows number 3 sends
    // 2 to the device by number, but 0 by row.
    const bool bByNumber = !m_host.formatByNumber || m_host.formatByNumber();
    for (int iRow : vecChecked)
    {
        // Text that is not a number converts to 0 and gives -1, which the check below drops when
        // disks go by number.
        const int iNumber = pTable->GetItemText(iRow, 0).toInt() - 1;
        const int iDisk = bByNumber ? iNumber : iRow;
        if (iDisk < 0)
            continue;
        // Both lists grow together, because nFormatAt indexes the two of them: one holds what the
        // device is told, the other the number named in failure messages.
        run.vecFormatDisk.push_back(iDisk);
        run.vecFormatHDNo.push_back(iNumber);
    }
    run.nFormatAt = 0;
    StartNextFormat();
}

void CHDDPage::StartNextFormat()
{
    HDDFormatState& run = *m_host.pRun;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (run.nFormatAt >= run.vecFormatDisk.size())
    {
        // Comes before the messages and questions, so the dialog is usable again whichever way
        // they are answered.
        GiveBack();
        if (!run.vecFormatFailed.empty())
        {
            // One failed disk is enough to take this branch: the table is read again, the failed
            // disks are named together, and no reboot is offered.
            RefreshAfterFormat(run.vecFormatDisk);
            QString strFailed;
            for (const QString& strDisk : run.vecFormatFailed)
                strFailed += strDisk;
            ShowFailure(strFailed + Tr(QT_TRANSLATE_NOOP("CDeviceConfig", " HDD formatting failed!")));
        }
        else
        {
            m_w.pFormatLabel->setText(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Format Completed")));
            // A host without this callback gets the reboot question; one that answers false gets a
            // fresh read and a success notice instead.
            if (!m_host.rebootAfterFormat || m_host.rebootAfterFormat())
            {
                if (ShowQuestionBox(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Information")),
                                    Tr(m_host.pszRebootQuestion), m_host.pDialog) == 1)
                {
                    const QString strFailed = Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Reboot failed!"));
                    if (!RebootBehindWaitDialog(m_host.userID(), m_host.pDialog))
                        m_host.bNVRManner
                            ? ShowFailure(strFailed)
                            : pNotices->ShowInformation(m_host.deviceName() + strFailed, m_host.pDialog);
                    else if (!m_host.bNVRManner)
                        pNotices->ShowInformationAtScreenRightBottom(
                            Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Reboot successful.")), m_host.pDialog,
                            false);
                    else
                    {
                        pNotices->ShowInformationAtScreenRightBottom(
                            QCoreApplication::translate("QObject", "Reboot successful."), m_host.pDialog,
                            false);
                        // Only in this manner are the disks read again after the reboot; the other
                        // one stops at the notice.
                        RefreshAfterFormat(run.vecFormatDisk);
                    }
                }
            }
            else
            {
                RefreshAfterFormat(run.vecFormatDisk);
                pNotices->ShowInformationAtScreenRightBottom(
                    Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "HDD formatting succeed.")), m_host.pDialog, false);
            }
        }
        // The boxes above have been closed by now, so "Format Completed" stays visible only while
        // they are open.
        m_w.pFormatLabel->clear();
        return;
    }
    // The device starts the format on a worker; the dialog is kept from use meanwhile.
    const int iDisk = run.vecFormatDisk[run.nFormatAt];
    // Copied on the interface thread so that the worker needs neither the page nor its host.
    const int32_t lUserID = m_host.userID();
    // Shared by the worker and the completion step, so the handle object lasts until the later of
    // the two lets go of it.
    auto pFormat = std::make_shared<CPolledHandle>(&HDDPage::CloseFormat);
    m_w.pFormat->setEnabled(false);
    m_host.pDialog->setEnabled(false);
    m_formatCall = RunInBackground(
        [lUserID, iDisk, pFormat]
        {
            // Clears an older error, so that the code read after a refusal belongs to this call.
            Vexmira::CConfigWriteGate::SetLastError(0);
            const int32_t lHandle = Vexmira::CDeviceOperationApp().FormatDisk(lUserID, iDisk);
            if (lHandle < 0)
            {
                const int iError = Vexmira::CDeviceOperationApp::LastError();
                // 0 tells OnFormatStarted that the format runs, so a refusal that left no error
                // code is reported as -1.
                return iError != 0 ? iError : -1;
            }
            pFormat->Adopt(lHandle);
            return 0;
        },
        [this, pFormat](int iError) { OnFormatStarted(pFormat, iError); });
}

void CHDDPage::OnFormatStarted(const std::shared_ptr<CPolledHandle>& pFormat, int iError)
{
    HDDFormatState& run = *m_host.pRun;
    const int iNumber = run.vecFormatHDNo[run.nFormatAt];
    // Both failure counts belong to one disk; carried over, they would cut short the patience
    // shown to the next one.
    run.iFailedQueries = 0;
    m_iTicksUnanswered = 0;
    if (iError != 0)
    {
        // A refusal of the device as a whole (no right, a format or upgrade already running) ends the run.
        const bool bBusy =
            !m_host.bNVRManner && (iError == QDR_ERR_FORMATTING || iError == QDR_ERR_NOT_FINISHED);
        // In the NVR manner a busy device is not treated as a refusal of the run: only this disk
        // is marked failed and the run goes on.
        if (HDDPage::IsPrivilegeError(iError) || bBusy)
        {
            ShowFailure(bBusy ? Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "HDD formatting failed!")) +
                                    QLatin1Char(' ') +
                                    Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
                                        static_cast<uint32_t>(Vexmira::MakeErrorCode(7, 1)), iError)
                              : Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "No privilege to format HDD.")));
            // The run stops here: what an earlier disk disabled is given back.
            GiveBack();
            return;
        }
        // pFormat stays null here, and the next timer tick takes that as the sign to move on. The
        // disk is not skipped at this point.
        run.vecFormatFailed.push_back(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Hard disk ")) +
                                      QString::number(iNumber + 1) + QLatin1Char(' '));
    }
    else
    {
        run.pFormat = pFormat;
        m_w.pProgress->setValue(0);
    }
    // The page may have left the front while the device started the format.
    m_bPollHeld = m_bAway;
    // While the page is away the timer stays off, and OnStackChanged starts it on return because
    // m_bPollHeld was set.
    if (!m_bAway)
        run.pFormatTimer->start(HDDFormatState::s_iFormatPollMs);
}

void CHDDPage::NextFormat()
{
    HDDFormatState& run = *m_host.pRun;
    // The timer must rest while the next disk is being started: a tick would find no handle and
    // skip that disk.
    run.pFormatTimer->stop();
    // Drops a query that is still out, so its answer is not counted for the next disk.
    m_formatCall.Cancel();
    ++run.nFormatAt;
    StartNextFormat();
}

void CHDDPage::FailCurrentDisk()
{
    HDDFormatState& run = *m_host.pRun;
    // The handle is already null when the device itself reported the failure. Otherwise the format
    // may still be open, and the exchange clears the run's pointer as it passes the handle on.
    if (run.pFormat)
        CPolledHandle::Abandon(std::exchange(run.pFormat, nullptr));
    run.vecFormatFailed.push_back(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Hard disk ")) +
                                  QString::number(run.vecFormatHDNo[run.nFormatAt] + 1) + QLatin1Char(' '));
    NextFormat();
}

void CHDDPage::FormatOnTimer()
{
    HDDFormatState& run = *m_host.pRun;
    // Covers a tick that arrives when no disk is current, since the code below indexes the lists
    // with nFormatAt.
    if (run.nFormatAt >= run.vecFormatDisk.size())
    {
        run.pFormatTimer->stop();
        return;
    }
    if (!run.pFormat)
    {
        // No handle means the start of this disk failed and OnFormatStarted has already noted it.
        NextFormat();
        return;
    }
    // One query at a time; a device that leaves one unanswered for as many ticks as failed queries would
    // fail the disk fails it too, instead of keeping the dialog disabled.
    if (m_formatCall.IsPending())
    {
        // With a query stuck, the 30th tick fails the disk; FailCurrentDisk also cancels the call
        // through NextFormat.
        if (++m_iTicksUnanswered >= HDDPage::FORMAT_QUERIES_MAX)
            FailCurrentDisk();
        return;
    }
    // The worker holds its own reference, so the handle object stays alive even if the run drops
    // it during the query.
    std::shared_ptr<CPolledHandle> pFormat = run.pFormat;
    m_formatCall = RunInBackground(
        [pFormat]
        {
            // Any end closes the handle, an unknown status too: the device keeps an open one busy.
            return pFormat->Poll(
                [](int32_t lHandle)
                {
                    Progress progress;
                    // The call also fills this value, but only position and status go into the
                    // result.
                    int32_t iCurrent = 0;
                    progress.bAnswered = Vexmira::CDeviceOperationApp().GetFormatProgress(
                        lHandle, &iCurrent, &progress.iPosition, &progress.iStatus);
                    return progress;
                },
                [](const Progress& progress) { return progress.bAnswered && progress.iStatus != 0; });
        },
        [this](const std::optional<Progress>& progress)
        {
            // A returned query ends the wait even without a reading; an empty result counts
            // neither as progress nor as a failed query.
            m_iTicksUnanswered = 0;
            if (progress)
                OnFormatPolled(*progress);
        });
}

void CHDDPage::OnFormatPolled(const Progress& progress)
{
    HDDFormatState& run = *m_host.pRun;
    // An answer may come after the run has let go of its handle or reached its end; it then has no
    // disk to apply to.
    if (!run.pFormat || run.nFormatAt >= run.vecFormatDisk.size())
        return;
    if (!progress.bAnswered)
    {
        // Only failures in a row count: 29 of them followed by one answer start again from 0.
        if (++run.iFailedQueries >= HDDPage::FORMAT_QUERIES_MAX)
            FailCurrentDisk();
        return;
    }
    run.iFailedQueries = 0;
    m_w.pFormatLabel->setText(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Formatting HDD ")) +
                              QString::number(run.vecFormatDisk[run.nFormatAt] + 1));
    if (progress.iStatus == 0)
    {
        m_w.pProgress->setValue(progress.iPosition);
        return;
    }
    // The worker closed the handle.
    run.pFormat.reset();
    // With pFormat already reset, FailCurrentDisk has nothing to abandon and only records the
    // disk.
    if (progress.iStatus == 1)
    {
        m_w.pProgress->setValue(100);
        NextFormat();
        return;
    }
    m_w.pProgress->setValue(progress.iPosition);
    FailCurrentDisk();
}

// Reads the disk record afresh into both copies, keeping the group chosen on the page for the
// disks named in vecDisks.
void CHDDPage::RefreshAfterFormat(const std::vector<int>& vecDisks)
{
    if (vecDisks.empty())
        return;
    CRecordPair<QDR_HDCFG>& disks = *m_host.pDisks;
    const int32_t lUserID = m_host.userID();
    const std::optional<std::optional<QDR_HDCFG>> read = RunBehindWaitDialog(
        m_host.pDialog, WaitDialogOptions{Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Processing..."))},
        [lUserID]() -> std::optional<QDR_HDCFG>
        {
            QDR_HDCFG block{};
            // Any result but 0 becomes an empty optional, so a partly filled block is never passed
            // on.
            if (Vexmira::CRemoteConfigApp().GetHDCfg(
                    lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetHDCfg, block)) != 0)
                return std::nullopt;
            return block;
        });
    // The outer optional is empty when the wait gave no result, the inner one when the device's
    // read failed. Either way both copies stay as they were.
    if (!read || !*read)
        return;
    QDR_HDCFG scratch = **read;
    // Taken before the groups are put back, so fetched holds purely what the device sent and a
    // changed group still differs from it.
    disks.fetched = scratch;
    for (int iDisk : vecDisks)
    {
        // The entry is looked up in the old working copy and its index is used in the new block,
        // so both must list the disks in the same order. A disk that is not found gives a negative
        // index.
        const int i = EntryOfDisk(disks.working, iDisk);
        if (i >= 0)
            scratch.disks[i].group = disks.working.disks[i].group;
    }
    disks.working = scratch;
    // Called last, when both copies are already consistent.
    if (m_host.refreshed)
        m_host.refreshed();
}

// A run goes on while the page is away (the dialog is disabled during it), but its poll asks the device
// only while the page shows.
void CHDDPage::OnStackChanged(int iIndex)
{
    QTimer* pTimer = m_host.pRun->pFormatTimer;
    m_bAway = iIndex != Table().iRow;
    if (m_bAway)
    {
        // Only a running poll is marked as held. If a start is still under way the timer is idle,
        // and OnFormatStarted sets the mark from m_bAway.
        if (pTimer->isActive())
        {
            pTimer->stop();
            m_bPollHeld = true;
        }
        return;
    }
    // Returning to the page without a held poll must not start the timer, as there may be no run
    // at all.
    if (m_bPollHeld)
    {
        m_bPollHeld = false;
        pTimer->start(HDDFormatState::s_iFormatPollMs);
    }
}

#include "moc_CHDDPage.cpp"
