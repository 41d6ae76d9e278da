/*
 * Searches a device for recorded files, lists them in a table and plays the one whose view button
 * is clicked. QueryRemoteFile builds the condition from the widgets and starts m_job, whose
 * handlers report the opened search, each batch of files and the end. OnBatch appends rows and
 * counts them in m_iShown, and OnEnd uses that count to tell a failed search from an empty or a
 * finished one. The channel of the opened search is kept for playback. Cancelling and destroying
 * the page both go through StopSearch.
 */
#include "CRemoteFilePage.h"

#include "Pages/Config/Search/SearchPageSupport.h"
#include "Pages/Config/Search/SearchTime.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "PlayWnd/CRemotePlayWnd.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CProgress.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/Table/ItemRoles.h"

#include <quadrel/Quadrel.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QMetaType>

#include <string>
#include <utility>

namespace RemoteFilePage
{

constexpr const char* VIEW_ICON = ":/images/MainView/ButtonIcon/StartViewing.png";
constexpr uint32_t ALL_FILE_TYPES = 0xFF;
constexpr int STATUS_COLUMN = 5;

// The lock condition of the attribute box's data: all, unlocked only, locked only.
uint32_t LockFilter(int iData)
{
    // Box data 0 gives 0xFF, 1 gives 0 and 2 gives 1, so the data cannot be passed on as it is.
    return iData == 1 ? 0 : iData == 2 ? 1 : 0xFF;
}

bool IsPrivilegeError(int iError)
{
    // Selects which text OnEnd shows: these two errors get the host's own privilege message, the
    // others the general one.
    return iError == 13 || iError == 2;
}

} // namespace RemoteFilePage

CRemoteFilePage::CRemoteFilePage(const Widgets& widgets, Host host)
    : CConfigPage("Files"), m_w(widgets), m_host(std::move(host))
{
    // The first item becomes current, so a host that hides this box below always searches with
    // data 0, locked and unlocked files alike.
    m_w.pAttribute->clear();
    m_w.pAttribute->addItem(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "All")), 0);
    m_w.pAttribute->addItem(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Unlocked")), 1);
    m_w.pAttribute->addItem(Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Locked")), 2);
    m_w.pTable->SetHeaderLabels(
        {Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "ID")), Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "File Name")),
         Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Size")), Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Start Time")),
         Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Stop Time")),
         Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Status")), Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "View"))});
    // host was moved into m_host above, so the body must read m_host only.
    for (int i = 0; i < static_cast<int>(m_host.aiWidths.size()); ++i)
        m_w.pTable->setColumnWidth(i, m_host.aiWidths[static_cast<size_t>(i)]);
    if (m_host.bCheckable)
        m_w.pTable->SetHeaderCheckState(0, false);
    else
    {
        m_w.pAttribute->hide();
        m_w.pTable->setColumnHidden(RemoteFilePage::STATUS_COLUMN, true);
        m_w.pStart->setCalendarPopup(true);
        m_w.pStop->setCalendarPopup(true);
    }
    m_w.pTable->SetMouseTracking(true);
    SetSearchToday(m_w.pStart, m_w.pStop);
    connect(m_w.pSearch, &QAbstractButton::clicked, this, &CRemoteFilePage::QueryRemoteFile);
    connect(m_w.pTable, &CTableView::ClickedBtn, this, &CRemoteFilePage::OnRecordFileListClick);
}

CRemoteFilePage::~CRemoteFilePage()
{
    // The job's handlers capture this page, so the search is cancelled before the members they use
    // are gone.
    StopSearch();
}

// The texts are the dialog's: the catalogue keeps one message per dialog.
QString CRemoteFilePage::Tr(const char* pszText) const
{
    return QCoreApplication::translate(m_host.pszContext, pszText);
}

// Nothing to load on a visit: the table is filled only by a search.
void CRemoteFilePage::Show() {}

void CRemoteFilePage::QueryRemoteFile()
{
    using namespace RemoteFilePage;
    // A search still being read keeps the device's search: none is opened beside it.
    if (m_job.IsWorkerRunning())
        return;
    // Cleared before the times are checked, so a rejected range leaves an empty table. The count
    // restarts with it, and the next first row is numbered 1.
    m_w.pTable->Clear();
    m_iShown = 0;
    QDR_FILECOND_V30 condition{};
    // The box data counts channels from 0 and the condition from 1: data 0 searches channel 1.
    condition.channel = m_w.pChannel->currentData().toInt() + 1;
    condition.fileType = ALL_FILE_TYPES;
    condition.lockedFilter = LockFilter(m_w.pAttribute->currentData().toInt());
    const QDateTime start = m_w.pStart->dateTime();
    const QDateTime stop = m_w.pStop->dateTime();
    // Equal times pass; only a start later than the stop is refused.
    if (start > stop)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "The start time should be earlier than end time."),
            m_host.pDialog, false);
        return;
    }
    condition.start = SearchTimeOf(start);
    condition.stop = SearchTimeOf(stop);
    // Each search gets its own window, which deletes itself when closed.
    auto* pProgress = new CProgress(m_host.pDialog);
    pProgress->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &CRemoteFilePage::SetProgressChanged, pProgress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(pProgress, &CProgress::SignalCancel, this, &CRemoteFilePage::OnCancelFindFile);
    m_pProgress = pProgress;
    RecordFileJob::Handlers handlers;
    // The channel is copied at the start, because the operator may choose another one while this
    // search's files are still listed. It is kept only once the search has opened.
    handlers.opened = [this, iChannel = static_cast<int>(condition.channel)]
    {
        m_iFileChannel = iChannel;
        if (m_host.searchOpened)
            m_host.searchOpened();
    };
    handlers.batch = [this](std::vector<QDR_FINDDATA_V30> vecFiles) { OnBatch(std::move(vecFiles)); };
    handlers.end = [this](PagedSearchEnd eEnd, int iError) { OnEnd(eEnd, iError); };
    m_job.Start(RecordFileSearch::CallsFor(m_host.userID(), condition),
                {RecordFileSearch::BATCH, RecordFileSearch::BUSY_PAUSE_MS}, std::move(handlers));
    HoldSearchUntilWorkerEnds(m_job, m_w.pSearch);
    pProgress->open();
}

void CRemoteFilePage::OnBatch(std::vector<QDR_FINDDATA_V30> vecFiles)
{
    const QIcon icon(QString::fromLatin1(RemoteFilePage::VIEW_ICON));
    QList<CTreeViewItem*> lstItems;
    lstItems.reserve(static_cast<qsizetype>(vecFiles.size()));
    for (const QDR_FINDDATA_V30& data : vecFiles)
    {
        // The count runs on across batches: after a first batch of 20 files the next one starts at
        // 21.
        CTreeViewItem* pItem = RecordFileSearch::MakeRow(data, ++m_iShown, m_host.bCheckable);
        pItem->SetData(RecordFileSearch::VIEW_COLUMN, VxRole::ButtonRole, true);
        pItem->SetData(RecordFileSearch::VIEW_COLUMN, Qt::DecorationRole, icon);
        lstItems << pItem;
    }
    AppendAndShowLast(m_w.pTable, lstItems);
    // The total is known only at the end: the bar waits for it.
    emit SetProgressChanged(ProgressInfo{m_iShown, 0});
}

void CRemoteFilePage::OnEnd(PagedSearchEnd eEnd, int iError)
{
    using namespace RemoteFilePage;
    // An error after some files have arrived does not stop here: those rows stay, and the search
    // ends below like a finished one.
    if (eEnd == PagedSearchEnd::DeviceError && m_iShown == 0 && iError != 0)
    {
        // A search that could not be opened is no empty result.
        CloseProgress();
        const bool bPrivilege = IsPrivilegeError(iError);
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            m_host.deviceName() + QLatin1Char(' ') +
                (bPrivilege ? Tr(m_host.pszNoPrivilege)
                            : Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "Query remote file failed!"))),
            m_host.pDialog);
        return;
    }
    if (m_iShown == 0)
    {
        // With no rows the count would send a total of 0, which OnBatch uses for a total not yet
        // known; 1 of 1 shows a finished bar.
        emit SetProgressChanged(ProgressInfo{1, 1});
        CloseProgress();
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            Tr(QT_TRANSLATE_NOOP("CDeviceConfig", "No file found!")), m_host.pDialog, false);
        return;
    }
    emit SetProgressChanged(ProgressInfo{m_iShown, m_iShown});
    CloseProgress();
}

void CRemoteFilePage::CloseProgress()
{
    // Also reached from the destructor, so it runs even when no search was ever started.
    CloseUnheard(m_pProgress, this);
}

void CRemoteFilePage::OnCancelFindFile()
{
    // The rows listed so far stay in the table and can still be played.
    StopSearch();
}

void CRemoteFilePage::StopSearch()
{
    m_job.Cancel();
    CloseProgress();
}

void CRemoteFilePage::OnRecordFileListClick(const QModelIndex& index)
{
    if (index.column() != RecordFileSearch::VIEW_COLUMN)
        return;
    const QVariant record =
        m_w.pTable->GetItemData(index.row(), RecordFileSearch::RECORD_COLUMN, Qt::UserRole);
    // A row that carries no file record is ignored, and the player is left as it is.
    if (!record.canConvert<QDR_FINDDATA_V30>())
        return;
    // Created at the first click and reused for later files.
    if (m_pRemotePlayWnd == nullptr)
        m_pRemotePlayWnd = new CRemotePlayWnd(m_host.pDialog);
    if (m_pRemotePlayWnd->isHidden())
        m_pRemotePlayWnd->show();
    // The window may still be playing an earlier file, so it is stopped before its parameters are
    // replaced and started only after both are set.
    m_pRemotePlayWnd->OnStopPlay();
    // Uses the channel of the search that filled the table, not the one now chosen in the box.
    m_pRemotePlayWnd->SetPlayParam(m_host.userID(), std::string(), -1, -1, m_iFileChannel);
    m_pRemotePlayWnd->SetPlayFile(RecordFileSearch::RecordOf(record));
    m_pRemotePlayWnd->OnStartPlay();
}

#include "moc_CRemoteFilePage.cpp"
