// The Files page of the device dialog: the record files of the shared page (CRemoteFilePage) chosen for
// the device's own backup, and the pictures searched, shown, exported and backed up.
#include "CDeviceFilePage.h"

#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Search/SearchPageSupport.h"
#include "Pages/Config/Search/SearchTime.h"
#include "Pages/Config/Storage/CExportPicture.h"
#include "Pages/Config/Storage/CRemoteBackup.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/DeviceRecordHelpers.h"
#include "PlayWnd/CPicturePlayWnd.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CProgress.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/Table/ItemRoles.h"

#include <quadrel/Quadrel.h>

#include <QComboBox>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QMetaType>
#include <QStackedWidget>

#include <array>
#include <cstring>
#include <iterator>
#include <utility>

namespace DevcfgFilesPage
{

// Marks the cells of the View column; OnPictures loads it once for each batch and shares the icon
// among that batch's rows.
constexpr const char* VIEW_ICON = ":/images/MainView/ButtonIcon/StartViewing.png";
// Both limits must equal the sizes of the arrays in the backup requests, which static_asserts in
// the two backup methods check at compile time. The notices shown to the user spell out 20 and 50
// as text, so a changed limit needs its message changed as well.
constexpr int BACKUP_FILES_MAX = 20;
constexpr int BACKUP_PICTURES_MAX = 50;

const Vexmira::CDeviceTypeSet& Types()
{
    return *Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
}

} // namespace DevcfgFilesPage

// The page keeps references to shared and basicCap, and the login ID is read through a lambda each
// time it is needed, so a later login is seen without rebuilding the page. Both objects must
// outlive the page.
CDeviceFilePage::CDeviceFilePage(DeviceConfigShared& shared, const Vexmira::CBasicCapability& basicCap,
                                 std::function<QString()> name)
    : CRemoteFilePage(Widgets::Of(*shared.pUi),
                      Host{"CDeviceConfig",
                           shared.pDialog,
                           [&shared] { return shared.lUserID; },
                           std::move(name),
                           QT_TR_NOOP("No query file privilege."),
                           true,
                           {60, 170, 50, 130, 130, 80, 50}, // "Unlocked" whole
                           [this]
                           {
                               // This callback captures this while the base class is still being
                               // built, when m_shared is not yet set. It must therefore not run
                               // before the constructor has finished, since DeviceGone reads
                               // m_shared.
                               if (!DeviceGone())
                                   Log(Vexmira::OPLOG_REMOTE_FILE,
                                       QT_TRANSLATE_NOOP("QObject", "Remote File Query"));
                           }}),
      m_shared(shared), m_basicCap(basicCap)
{
}

// The progress window is a child of the dialog, not of this page, so it would stay open after the
// page is gone unless closed here.
CDeviceFilePage::~CDeviceFilePage()
{
    ClosePictureProgress();
}

// Looks the device up by login ID; an empty handle means the manager no longer has it. The callers
// use this to avoid logging or starting work for a device that has been removed.
bool CDeviceFilePage::DeviceGone() const
{
    return Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()
        ->GetDeviceByUserID(m_shared.lUserID)
        .IsEmpty();
}

void CDeviceFilePage::ShowFileRadios(bool bShow)
{
    m_shared.pUi->m_pRecordFileRadio->setVisible(bShow);
    m_shared.pUi->m_pSnapshotFileRadio->setVisible(bShow);
    // The record list comes to the front whatever bShow is, so a device without picture search
    // cannot be left on the picture list with no radio to leave it.
    m_shared.pUi->m_pFileStackWidget->setCurrentIndex(0);
}

void CDeviceFilePage::StopSearches()
{
    // The record search belongs to the base class and the picture search to this one, so each is
    // stopped through its own path.
    StopSearch();
    OnCancelSearchSnapshot();
}

// Prepares the picture half of the page: the columns, the type box with its codes, the default
// time range and the banner. Channels are left to Show, as they depend on the device
// configuration.
void CDeviceFilePage::InitialControls()
{
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    CTableView* pPictures = ui.m_pSnapshotFileList;
    pPictures->SetHeaderLabels({tr("ID"), tr("File Name"), tr("Start Time"), tr("Size"), tr("View")});
    // One width for each of the five headers above, matched by position; a new column needs an
    // entry here and a higher loop bound.
    const int aiPictureWidths[] = {60, 260, 140, 80, 60};
    for (int i = 0; i < 5; ++i)
        pPictures->setColumnWidth(i, aiPictureWidths[i]);
    // Column 0 carries the check state that backup and export read back row by row.
    pPictures->SetHeaderCheckState(0, false);
    pPictures->SetMouseTracking(true);
    ui.m_pSnapshotTypeCmb->clear();
    // The number of each entry becomes its item data, and OnSnapshotSearchClick casts it to
    // uint8_t for the search condition. Codes must therefore stay within 0 to 255; All, at 255, is
    // the largest that fits.
    const std::pair<const char*, int> types[] = {
        {QT_TR_NOOP("All"), 255},
        {QT_TR_NOOP("Normal"), 0},
        {QT_TR_NOOP("Motion"), 1},
        {QT_TR_NOOP("Alarm"), 2},
        {QT_TR_NOOP("Alarm | Motion"), 3},
        {QT_TR_NOOP("Alarm & Motion"), 4},
        {QT_TR_NOOP("Continuous Capture"), 6},
        {QT_TR_NOOP("PIR Alarm"), 10},
        {QT_TR_NOOP("Wireless Alarm"), 11},
        {QT_TR_NOOP("Emergency Alarm"), 12},
        {QT_TR_NOOP("Capture"), 10},
    };
    // The captions are only marked in the table above and are translated here, as the box is
    // filled.
    for (const auto& [pszType, iType] : types)
        ui.m_pSnapshotTypeCmb->addItem(tr(pszType), iType);
    SetSearchToday(ui.m_pSnapshotStartDateTime, ui.m_pSnapshotStopDateTime);
    CDevicePage::SetHelpBanner(ui.m_pFileInfoLabel, tr("Search and view the record files of a device."),
                               QString());
}

void CDeviceFilePage::Show()
{
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    ShowFileRadios(DevcfgFilesPage::Types().IsPictureSearchType(DeviceType()));
    // Goes with the stack index that ShowFileRadios has just reset: BackupFile decides by this
    // flag which list it reads, so flag and visible list must change together.
    m_bRecordFileMode = true;
    ui.m_pBtnExportPic->hide();
    // The button goes only when the capabilities were read and deny backup. With capabilities that
    // are not valid it stays, as their value says nothing.
    if (m_basicCap.valid && !m_basicCap.SoftwareCapability.BackupSupport)
        ui.m_pFileBackupBtn->hide();
    if (DevcfgFilesPage::Types().IsCameraRecorder(DeviceType()))
    {
        ui.label_20->hide();
        ui.m_pcomboBoxAttribute->hide();
    }
    ui.m_pcomboBoxChannel->clear();
    ui.m_pSnapshotChannelCmb->clear();
    // The item data is a channel index from 0, while the caption counts from 1: "Camera 01"
    // carries 0. The picture search and the export add 1 to it again.
    const int iAnalog = m_shared.deviceCfg.working.common.analogChannels;
    for (int i = 0; i < iAnalog; ++i)
    {
        const QString strName = tr("Camera ") + QStringLiteral("%1").arg(i + 1, 2, 10, QChar('0'));
        ui.m_pcomboBoxChannel->addItem(strName, i);
        ui.m_pSnapshotChannelCmb->addItem(strName, i);
    }
    // Without an IP configuration only the analog channels are offered.
    if (m_shared.pIPParaCfg)
    {
        const QDR_IPPARA_CFG& block = m_shared.pIPParaCfg->working;
        // firstIpChannel counts from 1, hence the - 1 in the item data. If it is 33, slot 0 is
        // shown as "IP Camera 01" and carries 0 + 33 - 1 = 32, which the picture search turns back
        // into channel 33.
        const int iFirst = static_cast<int>(block.firstIpChannel);
        for (int j = 0; j < static_cast<int>(std::size(block.streams)); ++j)
        {
            // An empty slot is skipped but keeps its number: with slots 0 and 2 in use, the boxes
            // offer "IP Camera 01" and "IP Camera 03".
            if (block.streams[j].ipDevice == 0)
                continue;
            const QString strName = tr("IP Camera ") + QStringLiteral("%1").arg(j + 1, 2, 10, QChar('0'));
            ui.m_pcomboBoxChannel->addItem(strName, j + iFirst - 1);
            ui.m_pSnapshotChannelCmb->addItem(strName, j + iFirst - 1);
        }
    }
    CRemoteFilePage::Show();
    // Kept for later visits. The picture window receives this object's raw pointer only when it is
    // first made, so a search replaced here would not reach it.
    if (!m_pSnapshotSearch)
        m_pSnapshotSearch = std::make_shared<Vexmira::CRemotePictureSearch>();
}

void CDeviceFilePage::OnRecordFileRadioClick()
{
    // Stack index, mode flag and export button change together; export works on pictures alone, so
    // its button hides with them.
    m_shared.pUi->m_pFileStackWidget->setCurrentIndex(0);
    m_bRecordFileMode = true;
    m_shared.pUi->m_pBtnExportPic->hide();
}

void CDeviceFilePage::OnSnapshotFileRadioClick()
{
    m_shared.pUi->m_pFileStackWidget->setCurrentIndex(1);
    m_bRecordFileMode = false;
    m_shared.pUi->m_pBtnExportPic->show();
}

// One pass over the table copies the checked records into a fixed-size request and counts them,
// then the count is judged and the modal backup dialog run. In picture mode the work goes to
// BackupSnapshotFiles.
void CDeviceFilePage::BackupFile()
{
    using namespace DevcfgFilesPage;
    if (!m_bRecordFileMode)
    {
        BackupSnapshotFiles();
        return;
    }
    CTableView* pTable = m_shared.pUi->m_pFileTableView;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    QDR_BACKUP_FILES_REQUEST request{};
    static_assert(std::size(request.files) == static_cast<size_t>(BACKUP_FILES_MAX));
    int iChecked = 0;
    uint64_t nTotalMb = 0;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        if (pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        // Keeps the write inside the array. Rows beyond the limit are still counted, so 21 checked
        // rows give iChecked = 21 and the notice below instead of a silently shortened backup.
        if (iChecked < BACKUP_FILES_MAX)
        {
            const QVariant record = pTable->GetItemData(iRow, RecordFileSearch::RECORD_COLUMN, Qt::UserRole);
            if (record.canConvert<QDR_FINDDATA_V30>())
            {
                const QDR_FINDDATA_V30 data = RecordFileSearch::RecordOf(record);
                request.files[iChecked] = data;
                // Bytes to whole megabytes: 5,242,880 >> 20 is 5.
                nTotalMb += data.fileSize >> 20;
            }
        }
        ++iChecked;
    }
    if (iChecked > BACKUP_FILES_MAX)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Only support select 20 files."), m_shared.pDialog,
                                                     false);
        return;
    }
    if (iChecked == 0)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Please select one file at least."), m_shared.pDialog,
                                                     false);
        return;
    }
    // At this point the count lies between 1 and 20, so the cast loses nothing.
    request.count = static_cast<uint32_t>(iChecked);
    CRemoteBackup dialog(m_shared.pDialog);
    dialog.SetTitle(tr("Backup"));
    // The total is summed in 64 bits and capped at INT32_MAX, because the dialog takes an int. The
    // request is a local that stays alive until exec has returned.
    dialog.SetFileBackupParam(m_shared.lUserID, static_cast<int>(std::min<uint64_t>(nTotalMb, INT32_MAX)),
                              Vexmira::RecordBytes(request).data());
    dialog.ShowSettings(true);
    // exec runs its own event loop, in which the device can be removed, so its presence is checked
    // again before the log entry is written.
    if (dialog.exec() == QDialog::Accepted && !DeviceGone())
        Log(Vexmira::OPLOG_REMOTE_FILE, QT_TRANSLATE_NOOP("QObject", "Remote File Backup"));
}

// The picture counterpart of the record backup, reached through BackupFile. It returns without a
// notice when the device is gone, has no picture search, or Show has not yet made the search
// object.
void CDeviceFilePage::BackupSnapshotFiles()
{
    using namespace DevcfgFilesPage;
    if (DeviceGone() || !DevcfgFilesPage::Types().IsPictureSearchType(DeviceType()) || !m_pSnapshotSearch)
        return;
    CTableView* pTable = m_shared.pUi->m_pSnapshotFileList;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    QDR_BACKUP_PICTURES_REQUEST request{};
    static_assert(std::size(request.pictures) == static_cast<size_t>(BACKUP_PICTURES_MAX));
    int iChecked = 0;
    uint64_t nTotalKb = 0;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        if (pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        if (iChecked < BACKUP_PICTURES_MAX)
        {
            QDR_BACKUP_PICTURE& entry = request.pictures[iChecked];
            // The length is cut in UTF-8 bytes, not characters, and leaves one byte free; as the
            // request starts zeroed, that byte ends the name.
            const QByteArray baName =
                pTable->GetItemText(iRow, 1).toUtf8().left(static_cast<qsizetype>(sizeof(entry.name) - 1));
            std::memcpy(entry.name, baName.constData(), static_cast<size_t>(baName.size()));
            // The time comes from the number kept under UserRole, not from the displayed text, so
            // the date format of the column does not matter.
            entry.time = Vexmira::TimeToNetTime(pTable->GetItemData(iRow, 2, Qt::UserRole).toLongLong());
            // A negative size becomes 0 before the unsigned cast; -1 would otherwise turn into
            // 4,294,967,295.
            const uint32_t nSize =
                static_cast<uint32_t>(std::max(0, pTable->GetItemData(iRow, 3, Qt::UserRole).toInt()));
            entry.size = nSize;
            // The card number of the picture, at most 40 characters of its 72 bytes.
            const QVariant picture = pTable->GetItemData(iRow, PictureSearch::PICTURE_COLUMN, Qt::UserRole);
            if (picture.canConvert<Vexmira::tagRemotePicture>())
            {
                const std::string strCard =
                    picture.value<Vexmira::tagRemotePicture>().strCardNumber.substr(0, 40);
                std::memcpy(entry.cardNumber, strCard.data(), strCard.size());
            }
            // This total is in kilobytes, whereas the record backup passes megabytes; the two
            // dialog setters are not interchangeable.
            nTotalKb += nSize >> 10;
        }
        ++iChecked;
    }
    if (iChecked > BACKUP_PICTURES_MAX)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Only support select 50 files."), m_shared.pDialog,
                                                     false);
        return;
    }
    if (iChecked == 0)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Please select one file at least."), m_shared.pDialog,
                                                     false);
        return;
    }
    request.count = static_cast<uint32_t>(iChecked);
    CRemoteBackup dialog(m_shared.pDialog);
    dialog.SetTitle(tr("Backup"));
    dialog.SetPictureBackupParam(m_shared.lUserID, static_cast<int>(std::min<uint64_t>(nTotalKb, INT32_MAX)),
                                 Vexmira::RecordBytes(request).data());
    dialog.ShowSettings(false);
    if (dialog.exec() == QDialog::Accepted)
        Log(Vexmira::OPLOG_REMOTE_FILE, QT_TRANSLATE_NOOP("QObject", "Remote SnapshotFile Backup"));
}

// Gathers the picture records stored in the checked rows, with their total size, and passes them
// to the modal export dialog. A log entry follows only when that dialog is accepted.
void CDeviceFilePage::OnExportPicture()
{
    if (!DevcfgFilesPage::Types().IsPictureSearchType(DeviceType()))
        return;
    CTableView* pTable = m_shared.pUi->m_pSnapshotFileList;
    if (pTable->GetRowCount() == 0)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("No log files can be backed up."), m_shared.pDialog, false);
        return;
    }
    std::vector<Vexmira::tagRemotePicture> vecPictures;
    uint64_t nTotal = 0;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        if (pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        const QVariant value = pTable->GetItemData(iRow, PictureSearch::PICTURE_COLUMN, Qt::UserRole);
        if (!value.canConvert<Vexmira::tagRemotePicture>())
            continue;
        Vexmira::tagRemotePicture picture = value.value<Vexmira::tagRemotePicture>();
        // A negative size would wrap to a huge value in the unsigned sum below.
        picture.iSize = std::max(0, picture.iSize);
        nTotal += static_cast<uint64_t>(picture.iSize);
        vecPictures.push_back(std::move(picture));
    }
    const auto hDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_shared.lUserID);
    // The dialog needs the device's address, so a device no longer in the manager ends the export
    // here.
    if (hDevice.IsEmpty())
        return;
    CExportPicture dialog(vecPictures, static_cast<qint64>(nTotal), m_shared.lUserID,
                          QString::fromStdString(hDevice->GetAddress()),
                          m_shared.pUi->m_pSnapshotChannelCmb->currentText(),
                          m_shared.pUi->m_pSnapshotChannelCmb->currentData().toInt() + 1, m_shared.pDialog);
    if (dialog.exec() == QDialog::Accepted)
        Log(Vexmira::OPLOG_REMOTE_FILE, QT_TRANSLATE_NOOP("QObject", "Remote SnapshotFile Backup"));
}

// Clears the list, checks the time range, then starts the job with a progress window. From there
// the results come back through OnPictures and OnPicturesEnd.
void CDeviceFilePage::OnSnapshotSearchClick()
{
    using namespace DevcfgFilesPage;
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    if (!m_pSnapshotSearch || m_pictureJob.IsWorkerRunning())
        return;
    // List and counter are reset together, since OnPictures numbers its rows from
    // m_iPicturesShown. This comes before the range check, so a refused range leaves the list
    // empty.
    ui.m_pSnapshotFileList->Clear();
    m_iPicturesShown = 0;
    const QDateTime start = ui.m_pSnapshotStartDateTime->dateTime();
    const QDateTime stop = ui.m_pSnapshotStopDateTime->dateTime();
    // Equal times pass; only a start later than the stop is refused.
    if (start > stop)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "The start time should be earlier than end time."),
            m_shared.pDialog, false);
        return;
    }
    QDR_PICTURE_COND condition{};
    condition.channel = ui.m_pSnapshotChannelCmb->currentData().toInt() + 1;
    condition.pictureType = static_cast<uint8_t>(ui.m_pSnapshotTypeCmb->currentData().toInt());
    condition.start = SearchTimeOf(start);
    condition.stop = SearchTimeOf(stop);
    auto* pProgress = new CProgress(m_shared.pDialog);
    // The window deletes itself when closed, and the QPointer member then turns null instead of
    // dangling.
    pProgress->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &CDeviceFilePage::SetProgressChanged, pProgress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(pProgress, &CProgress::SignalCancel, this, &CDeviceFilePage::OnCancelSearchSnapshot);
    m_pPictureProgress = pProgress;
    PictureJob::Handlers handlers;
    handlers.batch = [this](std::vector<Vexmira::tagRemotePicture> vecPictures)
    { OnPictures(std::move(vecPictures)); };
    handlers.end = [this](PagedSearchEnd eEnd, int iError) { OnPicturesEnd(eEnd, iError); };
    m_pictureJob.Start(PictureSearch::CallsFor(m_pSnapshotSearch, m_shared.lUserID, condition),
                       {PictureSearch::BATCH, 0}, std::move(handlers));
    HoldSearchUntilWorkerEnds(m_pictureJob, ui.m_pSnapshotSearchBtn);
    if (!DeviceGone())
        Log(Vexmira::OPLOG_REMOTE_FILE, QT_TRANSLATE_NOOP("QObject", "Remote SnapshotFile Query"));
    // open shows the window modally but returns at once, unlike exec, so this method ends while
    // the search goes on.
    pProgress->open();
}

// Appends one batch. The counter runs on across batches: if the first holds 30 pictures, the
// second starts at number 30.
void CDeviceFilePage::OnPictures(std::vector<Vexmira::tagRemotePicture> vecPictures)
{
    using namespace DevcfgFilesPage;
    CTableView* pTable = m_shared.pUi->m_pSnapshotFileList;
    const QIcon icon(QString::fromLatin1(VIEW_ICON));
    QList<CTreeViewItem*> lstItems;
    lstItems.reserve(static_cast<qsizetype>(vecPictures.size()));
    for (const Vexmira::tagRemotePicture& picture : vecPictures)
    {
        CTreeViewItem* pItem = PictureSearch::MakeRow(picture, m_iPicturesShown++);
        pItem->SetData(PictureSearch::VIEW_COLUMN, VxRole::ButtonRole, true);
        pItem->SetData(PictureSearch::VIEW_COLUMN, Qt::DecorationRole, icon);
        lstItems << pItem;
    }
    AppendAndShowLast(pTable, lstItems);
    // The total is known only at the end: the bar waits for it.
    emit SetProgressChanged(ProgressInfo{m_iPicturesShown, 0});
}

void CDeviceFilePage::OnPicturesEnd(PagedSearchEnd eEnd, int iError)
{
    // Gives the bar a total at last, equal to the pictures shown and at least 1, so that it is
    // full even for an empty result: 30 pictures give 30 of 30, none gives 1 of 1. It must precede
    // the close, after which no window is left to receive it.
    emit SetProgressChanged(ProgressInfo{std::max(1, m_iPicturesShown), std::max(1, m_iPicturesShown)});
    ClosePictureProgress();
    QString strText;
    // The failed query is tested first, so that it is not reported as an empty result.
    if (eEnd == PagedSearchEnd::DeviceError && iError == PictureSearch::SEARCH_FAILED)
        strText = tr("Query remote snapshot file failed!");
    else if (m_iPicturesShown == 0)
        strText = tr("No file found.");
    if (!strText.isEmpty())
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strText, m_shared.pDialog,
                                                                              false);
}

// Also runs from inside the progress window's own signal: SignalCancel leads to
// OnCancelSearchSnapshot and from there to here.
void CDeviceFilePage::ClosePictureProgress()
{
    CloseUnheard(m_pPictureProgress, this);
}

// Reached from the progress window and from StopSearches, so it can be called with no search under
// way.
void CDeviceFilePage::OnCancelSearchSnapshot()
{
    m_pictureJob.Cancel();
    ClosePictureProgress();
}

void CDeviceFilePage::OnSnapshotListClick(const QModelIndex& index)
{
    if (!index.isValid() || !m_pSnapshotSearch)
        return;
    // The table row is passed on as the number of the picture, so the list has to keep the order
    // of the search results.
    m_iCurPictureRow = index.row();
    if (m_pPicturePlayWnd == nullptr)
    {
        m_pPicturePlayWnd = new CPicturePlayWnd(m_shared.pDialog);
        m_pPicturePlayWnd->SetPictureSearch(m_pSnapshotSearch.get());
    }
    m_pPicturePlayWnd->ShowPicture(m_iCurPictureRow);
    // The count bounds the next and previous steps below. It is 0 until a picture has been opened,
    // and both of them return while it is.
    m_iPictureCount = m_pPicturePlayWnd->GetPictureCount();
    if (m_pPicturePlayWnd->isHidden())
        m_pPicturePlayWnd->show();
}

void CDeviceFilePage::OnClickNextPicture()
{
    if (m_iPictureCount <= 0)
        return;
    // Wraps at the end: of 5 pictures, row 3 leads to row 4 and row 4 back to row 0.
    m_iCurPictureRow = m_iCurPictureRow + 1 >= m_iPictureCount ? 0 : m_iCurPictureRow + 1;
    CTableView* pTable = m_shared.pUi->m_pSnapshotFileList;
    // Only the table's current cell moves here; ShowPicture is not called.
    pTable->setCurrentIndex(pTable->GetIndex(m_iCurPictureRow, PictureSearch::VIEW_COLUMN));
}

void CDeviceFilePage::OnClickBeforePicture()
{
    if (m_iPictureCount <= 0)
        return;
    // Wraps at the start: of 5 pictures, row 0 leads to row 4.
    m_iCurPictureRow = m_iCurPictureRow - 1 < 0 ? m_iPictureCount - 1 : m_iCurPictureRow - 1;
    CTableView* pTable = m_shared.pUi->m_pSnapshotFileList;
    pTable->setCurrentIndex(pTable->GetIndex(m_iCurPictureRow, PictureSearch::VIEW_COLUMN));
}
