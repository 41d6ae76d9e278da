// The Files page of the NVR configuration dialog: one channel's record files of a time range, read by
// the record-file search thread and shown a batch at a time under a progress dialog; "View" plays a
// file in the remote playback window.
#include "CNVRConfig.h"
#include "NVRRecordSchedule.h"
#include "ui_NVRWndConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Pages/Config/Search/RemoteFileEvent.h"
#include "Pages/Config/Search/SearchTime.h"
#include "PlayWnd/CRemotePlayWnd.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CProgress.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"

#include <quadrel/Quadrel.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QMetaType>

namespace NVRConfigFilesPage
{

constexpr const char* VIEW_ICON = ":/images/MainView/ButtonIcon/StartViewing.png";
constexpr uint32_t ALL_FILE_TYPES = 0xFF;
constexpr int STATUS_COLUMN = 5;

// The lock condition of the attribute box's data: all, unlocked only, locked only.
uint32_t LockFilter(int iData)
{
    return iData == 1 ? 0 : iData == 2 ? 1 : 0xFF;
}

} // namespace NVRConfigFilesPage

void CNVRConfig::InitialControls_Files()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    ui.m_pcomboBoxAttribute->clear();
    ui.m_pcomboBoxAttribute->addItem(tr("All"), 0);
    ui.m_pcomboBoxAttribute->addItem(tr("Unlocked"), 1);
    ui.m_pcomboBoxAttribute->addItem(tr("Locked"), 2);
    ui.label_20->hide();
    ui.m_pcomboBoxAttribute->hide();
    CTableView* pTable = ui.m_pFileTableView;
    pTable->SetHeaderLabels(
        {tr("ID"), tr("File Name"), tr("Size"), tr("Start Time"), tr("Stop Time"), tr("Status"), tr("View")});
    const int aiWidths[] = {50, 180, 50, 130, 130, 50, 50};
    for (int i = 0; i < 7; ++i)
        pTable->setColumnWidth(i, aiWidths[i]);
    pTable->setColumnHidden(NVRConfigFilesPage::STATUS_COLUMN, true);
    pTable->SetMouseTracking(true);
    ui.m_pFileStartDateTimeEdit->setCalendarPopup(true);
    ui.m_pFileStopDateTimeEdit->setCalendarPopup(true);
    SetSearchToday(ui.m_pFileStartDateTimeEdit, ui.m_pFileStopDateTimeEdit);
}

bool CNVRConfig::GetDeviceConfig_Files()
{
    return true;
}

void CNVRConfig::ShowDeviceInfo_File()
{
    QComboBox* pChannels = m_pUi->m_pcomboBoxChannel;
    for (const NVRRecordSchedule::tagChannelEntry& entry :
         NVRRecordSchedule::ChannelEntries(AnalogChannelCount(), IPChannelBlock()))
        pChannels->addItem(ScheduleChannelText(entry.bIP, entry.iNumber), entry.iData);
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(&m_RemoteFileSearchThread, &RemoteFileSearchThread::SetFileInfoNullToView, this,
            &CNVRConfig::OnSetFileInfoNullToView, Qt::UniqueConnection);
    connect(&m_RemoteFileSearchThread, &RemoteFileSearchThread::SetFileInfoToView, this,
            &CNVRConfig::OnSetFileInfoToView, Qt::UniqueConnection);
}

void CNVRConfig::QueryRemoteFile()
{
    using namespace NVRConfigFilesPage;
    Ui::NVRWndConfig& ui = *m_pUi;
    // A search still being read keeps the NVR's search: none is opened beside it.
    if (m_RemoteFileSearchThread.isRunning())
        return;
    ui.m_pFileTableView->Clear();
    QDR_FILECOND_V30 condition{};
    condition.channel = ui.m_pcomboBoxChannel->currentData().toInt() + 1;
    condition.fileType = ALL_FILE_TYPES;
    condition.lockedFilter = LockFilter(ui.m_pcomboBoxAttribute->currentData().toInt());
    const QDateTime start = ui.m_pFileStartDateTimeEdit->dateTime();
    const QDateTime stop = ui.m_pFileStopDateTimeEdit->dateTime();
    if (start > stop)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "The start time should be earlier than end time."), this,
            false);
        return;
    }
    condition.start = SearchTimeOf(start);
    condition.stop = SearchTimeOf(stop);
    const int32_t iHandle = QDR_FindFile_V30(m_lUserID, &condition);
    if (iHandle < 0)
    {
        // A search that could not be opened is no empty result.
        ShowNVRFailure(IsPrivilegeError(static_cast<int>(QDR_GetLastError()))
                           ? tr("No privilege to query files.")
                           : tr("Query remote file failed!"));
        return;
    }
    CProgress progress(this);
    connect(this, &CNVRConfig::SetProgressChanged, &progress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CNVRConfig::OnCancelFindFile);
    m_RemoteFileSearchThread.SetFindHandle(iHandle);
    m_RemoteFileSearchThread.SetCheckable(false);
    m_RemoteFileSearchThread.Start();
    progress.exec();
    FinishSearchThread(m_RemoteFileSearchThread);
    m_iFileChannel = static_cast<int>(condition.channel);
}

void CNVRConfig::OnSetFileInfoToView(QList<CTreeViewItem*> lstItems, int iDone, int iTotal)
{
    // Rows of a search already given up were dropped by the thread.
    if (!m_RemoteFileSearchThread.TakeHandOff(lstItems))
        return;
    // The view button's icon is made here, on the GUI thread.
    const QIcon icon(QString::fromLatin1(NVRConfigFilesPage::VIEW_ICON));
    for (CTreeViewItem* pItem : lstItems)
    {
        pItem->SetData(RemoteFileSearchThread::VIEW_COLUMN, VxRole::ButtonRole, true);
        pItem->SetData(RemoteFileSearchThread::VIEW_COLUMN, Qt::DecorationRole, icon);
    }
    QCoreApplication::postEvent(this, new RemoteFileEvent(lstItems, iDone, iTotal));
}

void CNVRConfig::OnSetFileInfoNullToView()
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("No file found!"), this, false);
}

ProgressInfo AppendSearchRows(QEvent* pEvent, CTableView* pTable)
{
    auto* pBatch = static_cast<CRemoteRowsEvent*>(pEvent);
    pTable->AppendItems(pBatch->TakeItems());
    pTable->scrollTo(pTable->GetIndex(pTable->GetRowCount() - 1, 0));
    int iDone = 0;
    int iTotal = 0;
    pBatch->GetCounts(iDone, iTotal);
    return ProgressInfo{iDone, iTotal};
}

bool CNVRConfig::CustomEvent_Files(QEvent* pEvent)
{
    if (pEvent->type() != RemoteFileEvent::TYPE)
        return false;
    const ProgressInfo progress = AppendSearchRows(pEvent, m_pUi->m_pFileTableView);
    m_RemoteFileSearchThread.WakeUp();
    emit SetProgressChanged(progress);
    return true;
}

void CNVRConfig::OnCancelFindFile()
{
    StopFileSearch();
    // A batch sent before the stop is taken now: its rows stay and none is left in the queue.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(this, RemoteFileEvent::TYPE);
}

void CNVRConfig::StopFileSearch()
{
    m_RemoteFileSearchThread.Stop();
    m_RemoteFileSearchThread.wait();
}

void CNVRConfig::OnRecordFileListClick(const QModelIndex& index)
{
    if (index.column() != RemoteFileSearchThread::VIEW_COLUMN)
        return;
    const QVariant record = m_pUi->m_pFileTableView->GetItemData(
        index.row(), RemoteFileSearchThread::RECORD_COLUMN, Qt::UserRole);
    if (!record.canConvert<QDR_FINDDATA_V30>())
        return;
    if (m_pRemotePlayWnd == nullptr)
        m_pRemotePlayWnd = new CRemotePlayWnd(this);
    if (m_pRemotePlayWnd->isHidden())
        m_pRemotePlayWnd->show();
    m_pRemotePlayWnd->OnStopPlay();
    m_pRemotePlayWnd->SetPlayParam(m_lUserID, std::string(), -1, -1, m_iFileChannel);
    m_pRemotePlayWnd->SetPlayFile(RemoteFileSearchThread::RecordOf(record));
    m_pRemotePlayWnd->OnStartPlay();
}
