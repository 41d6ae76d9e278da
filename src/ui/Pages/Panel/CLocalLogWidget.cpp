/*
 * Searches the local log by type, user, camera and time, shows the rows in a table and can write
 * them to a file. A search click checks the filters and starts m_searchThread behind a progress
 * dialog. Each block of rows reaches OnSetInfoToView through a queued signal, is posted to the
 * page as an event and is added to the table in customEvent, which then lets the thread go on.
 * m_iLastSearchType remembers which log type the table holds, and a backup relies on it rather
 * than on the combo box.
 */
#include "CLocalLogWidget.h"

#include "CLogSubTypeModel.h"
#include "CLogTypeModel.h"
#include "LocalLogEvent.h"
#include "ui_CLocalLogWidget.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CLogBackup.h"
#include "Public/CProgress.h"
#include "Public/HandOff.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/GroupComboModel.h"
#include "Public/Model/StreamComboModel.h"
#include "Public/Model/UserModel.h"
#include "Public/OffGuiThread.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"
#include "Shell/LogAttachment.h"

#include <QAbstractItemView>
#include <QCoreApplication>

#include <ctime>

using namespace Vexmira;

namespace
{

// Both positions count from 0 in the header labels set by the constructor, so a label added before
// them moves them too.
constexpr int kActionColumn = 6;
constexpr int kNotationColumn = 7;

QAbstractItemModel* SharedModel(int iKey)
{
    return CSingleton<CModelMgr>::GetInstance()->GetModel(iKey);
}

} // namespace

CLocalLogWidget::CLocalLogWidget(QWidget* pParent)
    : CBaseFrame(pParent), m_ui(std::make_unique<Ui::CLocalLogWidgetClass>())
{
    m_ui->setupUi(this);
    const QDate today = QDate::currentDate();
    m_ui->pStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_ui->pEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));

    m_ui->pLogTypeCbox->setModel(new CLogTypeModel(this));
    m_pSubTypeModel = new CLogSubTypeModel(this);
    m_ui->pMinorTypeCbox->setModel(m_pSubTypeModel);
    // Connected after both models are in place, so index changes made by setModel do not reach
    // these slots.
    connect(m_ui->pLogTypeCbox, &QComboBox::currentIndexChanged, this, &CLocalLogWidget::OnLogTypeChanged);
    connect(m_ui->pMinorTypeCbox, &QComboBox::currentTextChanged, this, &CLocalLogWidget::OnMinorTypeChanged);

    if (QAbstractItemModel* pUsers = SharedModel(CModelMgr::UserModelKey))
    {
        m_ui->pUserCbox->setModel(pUsers);
        m_ui->pUserCbox->setModelColumn(1);
    }
    connect(m_ui->pGroupCbox, &QComboBox::currentIndexChanged, this, &CLocalLogWidget::OnGroupIndexChanged);
    auto* pGroups = new GroupComboModel(true);
    pGroups->setParent(this);
    pGroups->SetSourceModel(qobject_cast<CGroupModel*>(SharedModel(CModelMgr::GroupModelKey)));
    m_ui->pGroupCbox->setModel(pGroups);
    // Called directly so that the camera list is there even if setModel caused no index change.
    OnGroupIndexChanged(m_ui->pGroupCbox->currentIndex());

    CTableView* pTable = m_ui->pLocalLogTreeView;
    pTable->SetHeaderLabels({tr("ID"), tr("Operation Time"), tr("Contents"), tr("User Name"),
                             tr("Server Name"), tr("Channel Name"), tr("Action"), tr("Alarm Notation")});
    const int widths[] = {50, 130, 300, 120, 120, 120, 50};
    // The loop ends before the notation column, so widths needs exactly one entry for each of the
    // columns 0 to 6.
    for (int i = 0; i < kNotationColumn; ++i)
        pTable->setColumnWidth(i, widths[i]);
    pTable->setColumnHidden(kNotationColumn, true);
    // Queued, so that the slot runs on the page's thread and not on the worker that emits the
    // signal.
    connect(&m_searchThread, &CLogSearchThread::SetInfoToView, this, &CLocalLogWidget::OnSetInfoToView,
            Qt::QueuedConnection);
    connect(pTable, &CTableView::ClickedBtn, this, &CLocalLogWidget::OnClickAction);
}

CLocalLogWidget::~CLocalLogWidget()
{
    // The worker is asked to stop before the join, and both come before the members it works with
    // are destroyed.
    m_searchThread.StopSearch();
    Vexmira::WaitJoined(&m_searchThread);
}

int CLocalLogWidget::GetPageType()
{
    return PageType::LocalLog;
}

bool CLocalLogWidget::CanClose()
{
    // Closing is never refused, but it has a side effect: the filters go back to their defaults
    // and the table is emptied.
    OnUserSwitch();
    return true;
}

void CLocalLogWidget::OnUserSwitch()
{
    ResetConditions();
}

CLocalLogWidget::RangeCheck CLocalLogWidget::CheckRange(const QDateTime& start, const QDateTime& end)
{
    // Tested first, so that a reversed range gets its own message and the day count below only
    // sees ordered times. Equal times pass this test.
    if (start > end)
        return StartAfterEnd;
    if (!IsWithinLocalDays(start, end, 30))
        return LongerThanAMonth;
    return RangeOk;
}

// Decides whether the group and camera filters apply; when they do not, the search passes -1 for
// both. For example, type 0 with sub-type 905 gives true, type 1 with sub-type 7 gives false, and
// type 2 gives false whatever the sub-type.
bool CLocalLogWidget::IsCameraRelatedType(int iLogType, int iMinorType)
{
    switch (iLogType)
    {
    case 0:
        return iMinorType == -1 || iMinorType == 0 || iMinorType == 2 || iMinorType == 3 || iMinorType == 6 ||
               iMinorType == 9 || iMinorType == 10 || (iMinorType >= 901 && iMinorType <= 909);
    case 1:
        return iMinorType == -1 || (iMinorType >= 2 && iMinorType <= 6) || iMinorType == 8;
    default:
        return false;
    }
}

QString CLocalLogWidget::BackupPath(const QString& strPath)
{
    // "log" becomes "log.xml", while "log.xml" stays as it is.
    return strPath.contains(".xml") ? strPath : strPath + ".xml";
}

void CLocalLogWidget::OnLogTypeChanged(int iIndex)
{
    QAbstractItemView* pPopup = m_ui->pMinorTypeCbox->view();
    // This compares the row in the combo box, whereas the sub-type model below gets the number
    // stored in that row's data.
    if (iIndex == 2)
        pPopup->setFixedWidth(m_ui->pMinorTypeCbox->width());
    else
        pPopup->setFixedWidth(200);
    m_pSubTypeModel->OnLogTypeChanged(m_ui->pLogTypeCbox->itemData(iIndex, Qt::UserRole).toInt());
    // Comes after the sub-type model has changed, so that the selected row belongs to the new log
    // type.
    m_ui->pMinorTypeCbox->setCurrentIndex(0);
}

void CLocalLogWidget::OnMinorTypeChanged(const QString& strText)
{
    // Without a selected sub-type there is nothing to judge, so the filters keep their present
    // state.
    if (strText.isEmpty())
        return;
    const bool bCamera = IsCameraRelatedType(m_ui->pLogTypeCbox->currentData(Qt::UserRole).toInt(),
                                             m_ui->pMinorTypeCbox->currentData(Qt::UserRole).toInt());
    // More than looks: on_pSearchBtn_clicked reads the group box's enabled state to decide whether
    // group and camera go into the search.
    m_ui->pGroupCbox->setEnabled(bCamera);
    m_ui->pStreamCBox->setEnabled(bCamera);
    SetStyleState(m_ui->pGroupLabel, "filterApplies", bCamera);
    SetStyleState(m_ui->pStreamLabel, "filterApplies", bCamera);
}

void CLocalLogWidget::OnGroupIndexChanged(int iIndex)
{
    auto* pCameras = new StreamComboModel(true);
    // The page is made the parent as a mark of ownership: the test below uses it to tell models
    // made here from the combo box's own.
    pCameras->setParent(this);
    // The rows of the group box are one ahead of the number passed on: row 0 gives -1 and row 3
    // gives 2.
    pCameras->SetSourceModel(qobject_cast<QStandardItemModel*>(SharedModel(CModelMgr::GroupModelKey)),
                             iIndex - 1);
    // The combo box deletes only the model it made itself.
    QAbstractItemModel* pOld = m_ui->pStreamCBox->model();
    // Must be read before setModel, which may delete the combo box's own model and leave pOld
    // dangling.
    const bool bOurs = pOld && pOld->parent() == this;
    m_ui->pStreamCBox->setModel(pCameras);
    if (bOurs)
        pOld->deleteLater();
}

// setupUi connects this slot by its name, so renaming the slot or the button breaks the link
// without a compiler error.
void CLocalLogWidget::on_pSearchBtn_clicked()
{
    const QDateTime start = m_ui->pStartTime->dateTime();
    const QDateTime end = m_ui->pEndTime->dateTime();
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    switch (CheckRange(start, end))
    {
    case StartAfterEnd:
        pNotices->ShowInformationAtScreenRightBottom(tr("The start time should be earlier than end time."),
                                                     this, false);
        return;
    case LongerThanAMonth:
        pNotices->ShowInformationAtScreenRightBottom(
            tr("Only support the log query within one month period."), this, false);
        return;
    case RangeOk:
        break;
    }
    // Reset together with the table, before the filters are read, so that a return below leaves no
    // type for a backup to use. A refused time range returns earlier and keeps the old rows and
    // their type.
    m_iLastSearchType = -1;
    CTableView* pTable = m_ui->pLocalLogTreeView;
    pTable->Clear();
    // A combo box with no text has no usable choice, so the search ends here without a message.
    if (m_ui->pLogTypeCbox->currentText().isEmpty() || m_ui->pMinorTypeCbox->currentText().isEmpty() ||
        m_ui->pUserCbox->currentText().isEmpty() || m_ui->pGroupCbox->currentText().isEmpty() ||
        m_ui->pStreamCBox->currentText().isEmpty())
        return;
    const int iLogType = m_ui->pLogTypeCbox->currentData(Qt::UserRole).toInt();
    m_iLastSearchType = iLogType;
    const int iMinorType = m_ui->pMinorTypeCbox->currentData(Qt::UserRole).toInt();
    // Only type 0 shows the notation column; for the other types it stays hidden.
    pTable->setColumnHidden(kNotationColumn, iLogType != 0);
    pTable->setColumnWidth(kActionColumn, 50);
    int iUser = -1;
    if (m_ui->pUserCbox->isEnabled())
    {
        // The key is read from column 1 of the selected row, the column the box displays. A row
        // without a valid key is searched as -1, as is a disabled box.
        const QModelIndex user = m_ui->pUserCbox->model()->index(m_ui->pUserCbox->currentIndex(), 1);
        const QVariant key = user.data(UserModel::UserKeyRole);
        iUser = key.isValid() ? key.toInt() : -1;
    }
    int iGroup = -1;
    int iCamera = -1;
    if (m_ui->pGroupCbox->isEnabled())
    {
        iGroup = m_ui->pGroupCbox->currentData(Qt::UserRole).toInt();
        iCamera = m_ui->pStreamCBox->currentData(Qt::UserRole).toInt();
    }
    // The conditions below are set only while the worker is idle, so a running search keeps the
    // ones it started with.
    if (m_searchThread.isRunning())
        return;
    m_searchThread.SetSearchCondition(iLogType, iMinorType, iUser, iGroup, iCamera, start.toSecsSinceEpoch(),
                                      end.toSecsSinceEpoch());
    AddOperationLog(OPLOG_LOCAL_LOG_SEARCH, tr("Local Log Search"));
    auto* pProgress = new CProgress(this);
    pProgress->setAttribute(Qt::WA_DeleteOnClose);
    // Connected before the start, so that the dialog misses no progress. The blocks are handled
    // while exec runs its own event loop.
    connect(this, &CLocalLogWidget::SetProgressChanged, pProgress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged), Qt::QueuedConnection);
    connect(pProgress, &CProgress::SignalCancel, this, &CLocalLogWidget::OnCancelFindLog);
    if (m_searchThread.StartSearch())
        pProgress->exec();
    else
        pProgress->deleteLater();
}

void CLocalLogWidget::OnCancelFindLog()
{
    // Holds up the GUI until the worker has ended, so the next search click is not turned away by
    // the isRunning test.
    m_searchThread.StopSearch();
    Vexmira::WaitJoined(&m_searchThread);
}

void CLocalLogWidget::OnSetInfoToView(const QList<CTreeViewItem*>& lstItems, int iDone, int iTotal)
{
    m_searchThread.TakeHandOff();
    // postEvent takes ownership of the event and deletes it after delivery, so it has to be made
    // on the heap.
    QCoreApplication::postEvent(this, new LocalLogEvent(lstItems, iDone, iTotal));
}

void CLocalLogWidget::customEvent(QEvent* pEvent)
{
    // The type has to be checked before the cast, as other custom events may arrive here too.
    if (pEvent->type() != VxEvent::LocalLogRows)
    {
        CBaseFrame::customEvent(pEvent);
        return;
    }
    auto* pRows = static_cast<LocalLogEvent*>(pEvent);
    const QList<CTreeViewItem*> lstItems = pRows->TakeItems();
    // Done at this point because customEvent runs on the GUI thread, where Qt expects pixmaps to
    // be handled.
    CLogSearchThread::AttachIcons(lstItems);
    CTableView* pTable = m_ui->pLocalLogTreeView;
    if (!lstItems.isEmpty())
    {
        pTable->AppendItems(lstItems);
        pTable->scrollToBottom();
    }
    // Called for an empty block too, since the thread and the progress dialog must move on even
    // when there is nothing to add.
    m_searchThread.ContinueSearch();
    emit SetProgressChanged({pRows->GetDone(), pRows->GetTotal()});
    // Waiting for the last block makes the notice appear at the end of the search and not with
    // every block.
    if (pRows->GetDone() >= pRows->GetTotal() && m_searchThread.IsCapped())
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Only the first 100000 entries are shown. Narrow the search."), this, false);
}

void CLocalLogWidget::on_pBackupBtn_clicked()
{
    if (m_ui->pLocalLogTreeView->GetRowCount() == 0)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("No log to backup."), this,
                                                                              false);
        return;
    }
    // The dialog lives on the stack, so OnBackUp has to be reached while exec is running; the
    // connection ends with the dialog.
    CLogBackup dialog(this);
    connect(&dialog, &CLogBackup::SignalAccepted, this, &CLocalLogWidget::OnBackUp);
    dialog.exec();
}

void CLocalLogWidget::OnBackUp(const QString& strPath)
{
    // The type of the last search is used because the combo box may have been changed since the
    // rows were found. -1 means that no search has filled the table.
    if (strPath.isEmpty() || m_iLastSearchType == -1)
        return;
    // The rows are copied here: the table may change while the file is written.
    const QList<LogFileRow> lstRows = TableRows(m_ui->pLocalLogTreeView->model());
    AddOperationLog(OPLOG_LOCAL_LOG_BACKUP, tr("Local Log Backup"));
    const std::optional<bool> written =
        RunBehindWaitDialog(this, {tr("Writing...")},
                            [strFile = BackupPath(strPath), iType = m_iLastSearchType, lstRows]
                            { return WriteLocalLogFile(strFile, iType, lstRows); });
    // An empty result, where the work gave no answer, counts as a failure and is reported like a
    // file that could not be written.
    OnWriteOver(written.value_or(false) ? 1 : 0);
}

// Copies the table into plain rows that no longer depend on the model. A null model gives an empty
// list.
QList<LogFileRow> CLocalLogWidget::TableRows(const QAbstractItemModel* pModel)
{
    QList<LogFileRow> lstRows;
    if (!pModel)
        return lstRows;
    const int iRows = pModel->rowCount();
    lstRows.reserve(iRows);
    for (int iRow = 0; iRow < iRows; ++iRow)
    {
        LogFileRow row;
        for (int iColumn = 0; iColumn < kLocalLogColumns; ++iColumn)
        {
            // The action cell gets an empty text instead of being left out, so each text keeps its
            // column number.
            row.lstTexts << (iColumn == kLocalLogActionColumn
                                 ? QString()
                                 : pModel->index(iRow, iColumn).data(Qt::DisplayRole).toString());
        }
        const QModelIndex action = pModel->index(iRow, kLocalLogActionColumn);
        row.strPixmap = action.data(VxRole::PixmapPathRole).toString();
        // A cell without a stored key gives 0, because toUInt returns 0 for a missing value.
        row.uClipLSH = action.data(VxRole::ClipKeyRole).toUInt();
        row.uCaptureLSH = action.data(VxRole::CaptureKeyRole).toUInt();
        lstRows << row;
    }
    return lstRows;
}

void CLocalLogWidget::OnWriteOver(int iResult)
{
    // OnBackUp passes 1 for success and 0 for failure; any other number leads to the unknown error
    // text.
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (iResult == 1)
        pNotices->ShowInformationAtScreenRightBottom(tr("Backup successful."), this, false);
    else if (iResult == 0)
        pNotices->ShowInformation(tr("Open file failed!"), this);
    else
        pNotices->ShowInformation(tr("Unknown error."), this);
}

void CLocalLogWidget::OnClickAction(const QModelIndex& index)
{
    OpenLogAttachment(this, index, tr(" is not exist."), true);
}

void CLocalLogWidget::AddOperationLog(Vexmira::OperationLogCode iCode, const QString& strText)
{
    USER_DATA user;
    // With no current user the entry is written under -1, so the operation is still logged.
    const int iUser = CSingleton<CUserMgr>::GetInstance()->GetCurrentUser(user) ? user.LSH : -1;
    CSingleton<CLocalLogMgr>::GetInstance()->AddOperationLog(
        -1, -1, -1, static_cast<int64_t>(::time(nullptr)), iCode, QStringToStdString(strText), iUser, false,
        -1, false, -1);
}

void CLocalLogWidget::ResetConditions()
{
    // The sub-type has no line of its own here: a change of log type sets it to its first row
    // through OnLogTypeChanged.
    m_ui->pLogTypeCbox->setCurrentIndex(0);
    m_ui->pUserCbox->setCurrentIndex(0);
    // The group goes before the camera, because a group change gives the camera box a new model
    // and would undo a choice made earlier.
    m_ui->pGroupCbox->setCurrentIndex(0);
    m_ui->pStreamCBox->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    m_ui->pStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_ui->pEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    // m_iLastSearchType keeps its value, but on_pBackupBtn_clicked turns an empty table away
    // before it matters.
    m_ui->pLocalLogTreeView->Clear();
}

#include "moc_CLocalLogWidget.cpp"
