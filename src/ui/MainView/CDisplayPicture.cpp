/*
 * Shows a group's recorded snapshot files as pages of thumbnails and saves, deletes or mails the
 * selected ones. SetGroup and SearchFiles both query records, clear the old items and pass the
 * records to ShowFiles, which has the picture list create items and then attaches each record's
 * data to them. The item ids in m_listIds and the data in m_mapData, a map shared with the list,
 * tie a thumbnail to its file, and the actions on a selection read paths and numbers from there.
 * The list and the pager drive each other through signals.
 */
#include "CDisplayPicture.h"

#include "CFileCopier.h"
#include "ui_CPictureFilterBar.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/SnapshotEmail.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CFileDialog.h"
#include "Public/CPageInfo.h"
#include "Public/CPicLabelList.h"
#include "Public/CUserDataInterface.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/StreamComboModel.h"
#include "Public/OffGuiThread.h"
#include "Public/SnapShotDialog.h"
#include "Public/UiUtilities.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>

namespace
{
QString Generic(const char* pszText)
{
    return QCoreApplication::translate("", pszText);
}
} // namespace

// The controls are children of this frame and go with it. The texts and the required right are
// gathered in m_texts, from which the methods below take them.
CDisplayPicture::CDisplayPicture(QWidget* pParent)
    : QFrame(pParent), m_pTitle(new QLabel(this)), m_pFilterFrame(new QFrame(this)),
      m_pFilterUi(std::make_unique<Ui::CPictureFilterBar>()), m_pPicList(new CPicLabelList(172, 120, this)),
      m_pPageInfo(new CPageInfo(this)), m_pStreamModel(new StreamComboModel(true))
{
    m_pStreamModel->setParent(this);
    m_texts.strTitle = tr("Local Snapshots");
    m_texts.strChoose = Generic("Please choose a picture.");
    m_texts.strChooseForMail = tr("Please choose a picture.");
    m_texts.strNoRight = Generic("No backup capture file privilege.");
    m_texts.iRight = Vexmira::RIGHT_BACKUP_LOCAL_SNAPSHOT;
    m_texts.strMailTooBig = tr("The size of file(s) should be less than 5M.");
    m_texts.strMailSubject = tr("Snapshot");
    m_texts.strMailBody = tr("Picture");
    m_texts.strRemoveQuestion = tr("Are you sure you want to delete selected files?");
    m_texts.strRemoveFailed = tr("Remove file failed!");

    m_pTitle->setObjectName("m_pTitle");
    m_pTitle->setMinimumHeight(30);
    m_pTitle->setText(m_texts.strTitle);
    m_pFilterUi->setupUi(m_pFilterFrame);
    if (m_pFilterFrame->objectName().isEmpty())
    {
        m_pFilterFrame->setObjectName("CPictureFilterBar");
    }
    m_pFilterUi->m_pEditStartDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    // A stop in 2000 lies before the start of today, so a search with these defaults is refused
    // until SetGroup moves the stop to the end of the current day.
    m_pFilterUi->m_pEditStopDateTime->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)));
    m_pPicList->setObjectName("m_pPicList");
    // The list gets the map's address, not a copy: the methods here look up by item id the data
    // objects that belong to the list's items.
    m_pPicList->SetDataMap(&m_mapData);

    connect(m_pPicList, &CPicLabelList::SignalSetPageInfo, this, &CDisplayPicture::OnSetPageInfo);
    connect(m_pPicList, &CPicLabelList::SignalLabelDbClicked, this, &CDisplayPicture::OnLabelDbClicked);
    connect(m_pPicList, &CPicLabelList::SignalLabelClicked, this, &CDisplayPicture::OnLabelClicked);
    connect(m_pPageInfo, &CPageInfo::SignalShowPage, m_pPicList, &CPicLabelList::OnShowPage);
    connect(m_pFilterUi->m_pSearchBtn, &QPushButton::clicked, this, &CDisplayPicture::OnSearch);
}

// The map holds plain pointers and does not delete them itself, so the data of the items still
// shown is freed here.
CDisplayPicture::~CDisplayPicture()
{
    qDeleteAll(m_mapData);
    m_mapData.clear();
}

// Null until a picture has been double-clicked for the first time.
SnapShotDialog* CDisplayPicture::Viewer() const
{
    return m_pViewer;
}

// Returns -1 for an empty handle, which leaves the previous group and its thumbnails in place, and
// also when the new group has no files in the range. Otherwise it returns 0.
int CDisplayPicture::SetGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    m_bPicture = true;
    if (hGroup.IsEmpty())
    {
        return -1;
    }
    m_hGroup = hGroup;
    ClearList();
    QDateTimeEdit* pStop = m_pFilterUi->m_pEditStopDateTime;
    // The stop is set to 23:59:59 today so that snapshots taken later on the current day fall
    // within the range.
    pStop->setTime(QTime(23, 59, 59));
    pStop->setDate(QDate::currentDate());
    const std::vector<FileRecord> vecRecords =
        QueryFiles(m_pFilterUi->m_pEditStartDateTime->dateTime().toSecsSinceEpoch(),
                   pStop->dateTime().toSecsSinceEpoch(), -1);
    m_iRecordCount = static_cast<int>(vecRecords.size());
    return ShowFiles(vecRecords);
}

// A refused range leaves the shown thumbnails and the record count as they were, because both
// checks come before the query and the clearing.
void CDisplayPicture::SearchFiles()
{
    const QDateTime start = m_pFilterUi->m_pEditStartDateTime->dateTime();
    const QDateTime stop = m_pFilterUi->m_pEditStopDateTime->dateTime();
    if (start > stop)
    {
        ShowNotice(Generic("The start time should be earlier than end time."), false);
        return;
    }
    // The limit is a calendar month, not a number of days: from 10 March 00:00 a stop of 10 April
    // 00:00 passes, one second later is refused. Equal start and stop times pass too.
    if (start.addMonths(1) < stop)
    {
        ShowNotice(Generic("Only support the snapshot query within one month period."), false);
        return;
    }
    const int iIndex = m_pFilterUi->m_pComboStream->currentIndex();
    int32_t iStreamLSH = -1;
    // Entry 0, like no entry at all (-1), stands for the whole group; a later entry carries its
    // stream's number as user data.
    if (iIndex > 0)
    {
        iStreamLSH = m_pFilterUi->m_pComboStream->itemData(iIndex, Qt::UserRole).toInt();
    }
    const std::vector<FileRecord> vecRecords =
        QueryFiles(start.toSecsSinceEpoch(), stop.toSecsSinceEpoch(), iIndex > 0 ? iStreamLSH : -1);
    m_iRecordCount = static_cast<int>(vecRecords.size());
    ClearList();
    ShowFiles(vecRecords);
}

// A negative stream number selects the search over the whole group in m_hGroup; zero and above
// search that one stream. Times are seconds since the epoch.
std::vector<CDisplayPicture::FileRecord> CDisplayPicture::QueryFiles(int64_t i64Start, int64_t i64Stop,
                                                                     int32_t iStreamLSH)
{
    std::vector<Vexmira::SnapshotFileInfo> vecRows;
    auto& files = *Vexmira::CSingleton<Vexmira::CFileMgr>::GetInstance();
    if (iStreamLSH >= 0)
    {
        files.SearchSnapshotFilesByStream(vecRows, i64Start, i64Stop, iStreamLSH);
    }
    else
    {
        files.SearchSnapshotFilesByGroup(vecRows, i64Start, i64Stop, m_hGroup);
    }
    return ToRecords(vecRows);
}

QString CDisplayPicture::ThumbnailPath(const FileRecord& record) const
{
    return record.strPath;
}

QString CDisplayPicture::SizeText(const FileRecord& record) const
{
    // Whole kilobytes, rounded down but shown as at least 1: 500 bytes give 1, 2047 give 1 and
    // 2048 give 2. A negative size counts as zero, since the cast to unsigned would turn it into a
    // huge number.
    const uint64_t uKB = static_cast<uint64_t>(std::max<int64_t>(record.i64Size, 0)) / 1024;
    return tr("Size(KB):") + QString::number(uKB == 0 ? 1 : uKB);
}

QString CDisplayPicture::FileTip(const FileRecord& record) const
{
    return QStringList{
        tr("Name:") + " " + record.strName, tr("Path:") + " " + record.strPath, SizeText(record),
        tr("Create Time:") + " " +
            QDateTime::fromSecsSinceEpoch(record.i64CreateTime).toString("yyyy-MM-dd hh:mm:ss")}
        .join("\n");
}

bool CDisplayPicture::DeleteRecord(int32_t iLSH)
{
    return Vexmira::CSingleton<Vexmira::CFileMgr>::GetInstance()->DelSnapshotFile(iLSH, true);
}

// Expects the old items to be gone already, as both callers see to with ClearList: the new ids
// replace m_listIds outright. Returns -1 when there is nothing to show, with just the title
// refreshed.
int CDisplayPicture::ShowFiles(const std::vector<FileRecord>& vecRecords)
{
    m_pTitle->setText(m_texts.strTitle);
    QStringList paths;
    QStringList tips;
    for (const FileRecord& record : vecRecords)
    {
        paths << ThumbnailPath(record);
        tips << FileTip(record);
    }
    if (vecRecords.empty())
    {
        return -1;
    }
    // The ids come back in the order of the paths, and FillItemData relies on that order. It has
    // to run after this call, since it needs the ids and the items' data objects.
    m_listIds = m_pPicList->SetPictures(paths);
    m_pPicList->SetToolTips(tips);
    m_pPicList->show();
    FillItemData(vecRecords);
    return 0;
}

void CDisplayPicture::FillItemData(const std::vector<FileRecord>& vecRecords)
{
    // Id and record are paired by position; the shorter of the two lists ends the loop, so neither
    // is read past its end.
    for (qsizetype i = 0; i < m_listIds.size() && i < static_cast<qsizetype>(vecRecords.size()); ++i)
    {
        // value() leaves the map unchanged for an unknown id, where operator[] would insert a null
        // entry.
        CUserDataInterface* pData = m_mapData.value(m_listIds[i], nullptr);
        if (pData == nullptr)
        {
            continue;
        }
        const FileRecord& record = vecRecords[static_cast<size_t>(i)];
        pData->SetData(record.strPath, RolePath);
        pData->SetData(record.strName, RoleName);
        // The numbers are stored as unsigned and cast back to signed by the readers, so a -1
        // survives the round trip.
        pData->SetData(static_cast<unsigned int>(record.iLSH), RoleLSH);
        pData->SetData(static_cast<unsigned int>(record.iStreamLSH), RoleStreamLSH);
    }
}

// Frees the data of the current items, then removes the items. The ids are needed for both steps
// and are therefore dropped after them.
void CDisplayPicture::ClearList()
{
    for (const unsigned int uId : std::as_const(m_listIds))
    {
        delete m_mapData.value(uId, nullptr);
    }
    m_pPicList->DeletePictures(m_listIds);
    m_listIds.clear();
    m_pPageInfo->HideAll();
}

// Fills the stream box from the group at the row of the given index. An invalid index changes
// nothing and returns false.
bool CDisplayPicture::SetComboGroup(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return false;
    }
    CComboBox* pCombo = m_pFilterUi->m_pComboStream;
    // Setting a model can change the current index, which would start a search in the middle of
    // the switch. Disconnecting first also keeps repeated calls from stacking connections, which
    // would run one search per connection.
    disconnect(pCombo, &QComboBox::currentIndexChanged, this, &CDisplayPicture::StreamComboSelected);
    auto* pSource = qobject_cast<QStandardItemModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    m_pStreamModel->SetSourceModel(pSource, index.row());
    pCombo->setModel(m_pStreamModel);
    connect(pCombo, &QComboBox::currentIndexChanged, this, &CDisplayPicture::StreamComboSelected);
    return true;
}

// Returns the selected ids and puts their data in mapSelected. With nothing selected it has
// already shown strNone, so callers just return.
QList<unsigned int> CDisplayPicture::Selected(QMap<unsigned int, CUserDataInterface*>& mapSelected,
                                              const QString& strNone)
{
    const QList<unsigned int> listIds = m_pPicList->GetSelected(mapSelected);
    if (listIds.isEmpty())
    {
        ShowNotice(strNone, false);
    }
    return listIds;
}

void CDisplayPicture::ShowNotice(const QString& strText, bool bEventList)
{
    if (bEventList)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(strText, this);
    }
    else
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strText, this, false);
    }
}

// Returns false when nothing is selected, the right is missing or SaveAs does not get as far as
// copying.
bool CDisplayPicture::SaveFiles()
{
    QMap<unsigned int, CUserDataInterface*> mapSelected;
    const QList<unsigned int> listIds = Selected(mapSelected, m_texts.strChoose);
    if (listIds.isEmpty())
    {
        return false;
    }
    const CUserDataInterface* pFirst = mapSelected.value(listIds.front());
    const int iStream = pFirst != nullptr ? static_cast<int>(pFirst->GetData(RoleStreamLSH).toUInt()) : -1;
    if (!Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(m_texts.iRight, iStream))
    {
        ShowNotice(m_texts.strNoRight, true);
        return false;
    }
    QStringList files;
    for (const unsigned int uId : listIds)
    {
        if (const CUserDataInterface* pData = mapSelected.value(uId))
        {
            files << pData->GetData(RolePath).toString();
        }
    }
    return SaveAs(files, m_bPicture, true);
}

// True means that the copy was started, not that it succeeded: a cancelled or failed copy returns
// true as well, and failures are reported through OnSaveAsFinished.
bool CDisplayPicture::SaveAs(const QStringList& files, bool bPicture, bool bOverwrite)
{
    QStringList destinations;
    // Comes first because the space check needs the target folder. On success there is at least
    // one destination, so front() below is valid.
    if (!ChooseDestinations(files, destinations, bPicture))
    {
        return false;
    }
    uint64_t u64Needed = 0;
    for (const QString& strFile : files)
    {
        // A file that does not exist has size 0 in QFileInfo and adds nothing to the space needed.
        u64Needed += static_cast<uint64_t>(std::max<qint64>(QFileInfo(strFile).size(), 0));
    }
    const int iDisk = g_CheckDiskSpace(QFileInfo(destinations.front()).absolutePath(), u64Needed);
    if (iDisk != DISK_SPACE_ENOUGH)
    {
        ShowNotice(Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(
                       static_cast<uint32_t>(iDisk)),
                   true);
        return false;
    }
    // One question covers all existing destinations; any answer other than 1 gives up the whole
    // save, including the files that would not overwrite anything.
    const bool bAnyExists = std::any_of(destinations.cbegin(), destinations.cend(),
                                        [](const QString& strPath) { return QFileInfo::exists(strPath); });
    if (bAnyExists &&
        ShowQuestionBox(tr("Information"), tr("Some files are already exist, do you want overwrite them?"),
                        this) != 1)
    {
        return false;
    }
    // Shared with the worker's lambda, because after a cancel this method returns while the copy
    // may still be running; the copier then lives until the last holder lets go.
    auto pCopier = std::make_shared<CFileCopier>();
    pCopier->SetFiles(files, destinations, bOverwrite);
    struct Copied
    {
        bool bResult = false;
        QStringList failed;
    };
    WaitDialogOptions options{tr("Writing...")};
    options.bCancelAllowed = true;
    // The worker fills its own Copied and hands it back by value, so it never writes to variables
    // of this method, which may have returned by then. An empty optional means there is no result
    // to report.
    const std::optional<Copied> copied = RunBehindWaitDialog(this, options,
                                                             [pCopier]
                                                             {
                                                                 Copied result;
                                                                 result.bResult =
                                                                     pCopier->CopyFiles(result.failed);
                                                                 return result;
                                                             });
    if (!copied)
    {
        // The copy ends on its own after the chunk in hand and removes its part file; its report is
        // dropped.
        pCopier->Stop();
        return true;
    }
    OnSaveAsFinished(copied->bResult, copied->failed);
    return true;
}

// Fills one destination per source in the same order, as the copier pairs them by position.
// Returns false for no files or a dismissed dialog.
bool CDisplayPicture::ChooseDestinations(const QStringList& files, QStringList& destinations, bool bPicture)
{
    destinations.clear();
    if (files.isEmpty())
    {
        return false;
    }
    if (files.size() == 1)
    {
        const QFileInfo source(files.front());
        const QString strFilter =
            bPicture ? tr("Image Files") + " (*.png *.jpg *.jpeg *.bmp)" : tr("Video Files") + " (*.mp4)";
        QString strName = CFileDialog::GetSaveFileName(this, tr("Save as"), source.absolutePath(), strFilter,
                                                       source.fileName());
        if (strName.isEmpty())
        {
            return false;
        }
        // A name typed without an extension gets the default one: "shot" becomes "shot.jpg" for a
        // picture. Another extension is kept, and the data is copied without conversion either
        // way.
        if (QFileInfo(strName).suffix().isEmpty())
        {
            strName += bPicture ? ".jpg" : ".mp4";
        }
        destinations << strName;
        return true;
    }
    QString strFolder = CFileDialog::GetExistingDirectory(
        this, tr("Save as"), QFileInfo(files.front()).absolutePath(), QFileDialog::ShowDirsOnly);
    if (strFolder.isEmpty())
    {
        return false;
    }
    // The names are appended directly, so "D:/out" has to become "D:/out/" to give "D:/out/a.jpg".
    if (!strFolder.endsWith('/'))
    {
        strFolder += '/';
    }
    for (const QString& strFile : files)
    {
        destinations << strFolder + QFileInfo(strFile).fileName();
    }
    return true;
}

// On failure the sources that were not copied are listed by file name, without their folders.
void CDisplayPicture::OnSaveAsFinished(bool bResult, const QStringList& failed)
{
    if (bResult)
    {
        ShowNotice(tr("Save as succeeded."), false);
        return;
    }
    QString strText = tr("Files:");
    for (const QString& strFile : failed)
    {
        strText += "\n" + QFileInfo(strFile).fileName();
    }
    ShowNotice(strText + "\n" + tr("Save as failed!"), false);
}

// Asks once, deletes the records, then takes their thumbnails away and moves the selection on.
// Declining the question counts as handled and returns true.
bool CDisplayPicture::RemoveFiles()
{
    QMap<unsigned int, CUserDataInterface*> mapSelected;
    const QList<unsigned int> listIds = Selected(mapSelected, m_texts.strChoose);
    if (listIds.isEmpty())
    {
        return false;
    }
    if (ShowQuestionBox(tr("Delete File"), m_texts.strRemoveQuestion, this) != 1)
    {
        return true;
    }
    bool bFailed = false;
    uint64_t u64Error = 0;
    for (const unsigned int uId : listIds)
    {
        const CUserDataInterface* pData = mapSelected.value(uId);
        if (pData != nullptr && !DeleteRecord(static_cast<int32_t>(pData->GetData(RoleLSH).toUInt())))
        {
            bFailed = true;
            // The error code is read right after the failed call, before the next deletion can
            // replace it. With several failures the last one's code is shown.
            u64Error = Vexmira::CSingleton<Vexmira::CFileMgr>::GetInstance()->GetErrorCode();
        }
    }
    if (bFailed)
    {
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(u64Error, QString(), m_texts.strRemoveFailed,
                                                                this);
        return false;
    }
    // The neighbour has to be looked up while the last selected item is still in the list; after
    // DeletePictures there is no position left to start from.
    int iNext = m_pPicList->GetNextLsh(listIds.back());
    for (const unsigned int uId : listIds)
    {
        delete m_mapData.value(uId, nullptr);
        m_listIds.removeAll(uId);
    }
    m_pPicList->DeletePictures(listIds);
    // Nothing follows the removed item, so the selection goes to the first one left. If that is -1
    // too, nothing is selected.
    if (iNext == -1)
    {
        iNext = m_pPicList->GetFirstLsh();
    }
    if (iNext != -1)
    {
        m_pPicList->SelectLsh(static_cast<unsigned int>(iNext));
    }
    return true;
}

bool CDisplayPicture::SendEmail()
{
    QMap<unsigned int, CUserDataInterface*> mapSelected;
    const QList<unsigned int> listIds = Selected(mapSelected, m_texts.strChooseForMail);
    if (listIds.isEmpty())
    {
        return false;
    }
    QStringList files;
    int64_t i64Total = 0;
    for (const unsigned int uId : listIds)
    {
        if (const CUserDataInterface* pData = mapSelected.value(uId))
        {
            const QString strPath = pData->GetData(RolePath).toString();
            files << strPath;
            i64Total += std::max<qint64>(QFileInfo(strPath).size(), 0);
        }
    }
    // The limit applies to the sum of all selected files, and a total exactly at it still passes.
    if (i64Total > MAIL_LIMIT_BYTES)
    {
        ShowNotice(m_texts.strMailTooBig, m_texts.bMailTooBigInEventList);
        return false;
    }
    g_SendSnapshotEmail(m_texts.strMailSubject, m_texts.strMailBody, files, this);
    return true;
}

void CDisplayPicture::OnSearch()
{
    m_pPicList->ClearSelection();
    SearchFiles();
}

// The new index is not used here; SearchFiles reads the box itself, so a change of stream and the
// search button take the same path.
void CDisplayPicture::StreamComboSelected(int)
{
    m_pPicList->ClearSelection();
    SearchFiles();
}

void CDisplayPicture::OnSetPageInfo(unsigned int uPageCount, unsigned int uPage)
{
    m_pPageInfo->SetPageCount(uPageCount);
    m_pPageInfo->ShowPage(uPage);
}

void CDisplayPicture::OnLabelClicked()
{
    // The comparison is exact: Ctrl alone keeps the earlier selection so that several pictures can
    // be picked, while Ctrl with Shift clears it like a plain click.
    if (QApplication::keyboardModifiers() != Qt::ControlModifier)
    {
        m_pPicList->ClearSelection();
    }
}

void CDisplayPicture::OnLabelDbClicked(unsigned int uId)
{
    if (!m_bPicture || !m_listIds.contains(uId))
    {
        return;
    }
    const CUserDataInterface* pData = m_mapData.value(uId, nullptr);
    if (pData == nullptr)
    {
        return;
    }
    // One viewer is created on first use and then reused, so a further double-click changes the
    // picture in it instead of opening another window.
    if (m_pViewer.isNull())
    {
        m_pViewer = new SnapShotDialog(this);
    }
    m_pViewer->SetFilePath(pData->GetData(RolePath).toString());
    m_pViewer->show();
}

// Stacks filter bar, title, list and pager, with the list taking the height that remains. With a
// bar of 40, a title and pager of 30 each and a height of 600, the title starts at 50, the list at
// 90 with height 480, and the pager at 570, right where the list ends.
void CDisplayPicture::resizeEvent(QResizeEvent* pEvent)
{
    const int iWidth = width();
    const int iHeight = height();
    const int iBar = m_pFilterFrame->height();
    const int iTitle = m_pTitle->height();
    const int iPager = m_pPageInfo->height();
    m_pFilterFrame->setGeometry(10, 10, iWidth - 20, iBar);
    m_pTitle->setGeometry(10, iBar + 10, iWidth - 20, iTitle);
    m_pPicList->setGeometry(10, iBar + iTitle + 20, iWidth - 20, iHeight - iBar - iTitle - iPager - 20);
    m_pPageInfo->setGeometry(10, iHeight - iPager, iWidth - 20, iPager);
    QFrame::resizeEvent(pEvent);
}

#include "moc_CDisplayPicture.cpp"
