/*
 * Starts a backup of record files or pictures to a disk chosen from a list and reports the
 * outcome. The caller hands over a request through SetFileBackupParam or SetPictureBackupParam and
 * then calls ShowSettings, whose flag decides which request is sent and whether m_i64Required
 * counts MB or KB. OnStartBackup completes the request with the chosen disk, sends it from a
 * worker and passes the resulting handle to BeginBackup.
 */
#include "CRemoteBackup.h"

#include "ui_RemoteBackup.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CWarningDlg.h"
#include "Public/FitRectToScreen.h"
#include "Public/OffGuiThread.h"

#include <cstring>
#include <utility>

namespace
{

// Error codes that OnStartBackup answers with a message of their own; any other code gets the
// general failure text.
constexpr int ERR_BACKUP_UNSUPPORTED = 23;
constexpr int ERR_BACKUP_NO_ROOM = 59;
constexpr int ERR_BACKUP_NO_DEVICE = 60;
constexpr int ERR_BACKUP_RUNNING = 90;

} // namespace

CRemoteBackup::CRemoteBackup(QWidget* pParent) : CBackupDialogBase(pParent), m_pUi(new Ui::RemoteBackup)
{
    Ui::RemoteBackup& ui = *m_pUi;
    ui.setupUi(GetContentFrame());
    FixSizeWidenedToContent(this, GetContentFrame(), 434, 310);
    SetBackupWidgets(ui.m_pcomboBoxDisk, ui.m_plabelFreeSpace, ui.m_pprogressBar_Backup);
    connect(ui.m_pGetInfoBtn, &QAbstractButton::clicked, this, &CRemoteBackup::OnGetDiskInfo);
    connect(ui.m_pStartBtn, &QAbstractButton::clicked, this, &CRemoteBackup::OnStartBackup);
    connect(ui.m_pStopBtn, &QAbstractButton::clicked, this, &CRemoteBackup::OnStopBackup);
}

CRemoteBackup::~CRemoteBackup() = default;

// The request is copied, so the caller's buffer may go afterwards; it must hold at least as many
// bytes as m_aFiles. Null keeps the request already held. The size is in MB.
void CRemoteBackup::SetFileBackupParam(int32_t lUserID, int iRequiredMb, const uint8_t* pParam)
{
    m_lUserID = lUserID;
    m_i64Required = iRequiredMb;
    if (pParam != nullptr)
        std::memcpy(m_aFiles.data(), pParam, m_aFiles.size());
}

// Works as for files, but fills the picture request and takes the size in KB.
void CRemoteBackup::SetPictureBackupParam(int32_t lUserID, int iRequiredKb, const uint8_t* pParam)
{
    m_lUserID = lUserID;
    m_i64Required = iRequiredKb;
    if (pParam != nullptr)
        std::memcpy(m_aPictures.data(), pParam, m_aPictures.size());
}

void CRemoteBackup::ShowSettings(bool bRecordFiles)
{
    Ui::RemoteBackup& ui = *m_pUi;
    m_bRecordFiles = bRecordFiles;
    ui.m_pcheckBoxPlayer->setVisible(bRecordFiles);
    QString strSize;
    // Picture sizes come in KB and show as MB with two decimals: 1536 becomes 1.50MB, while 5,
    // about 0.005, is raised to 0.01MB so that a small backup does not read as zero.
    if (bRecordFiles)
        strSize = QString::number(m_i64Required) + "MB";
    else
        strSize = QString::number(std::max(0.01, static_cast<double>(m_i64Required) / 1024.0), 'f', 2) + "MB";
    ui.m_plabelRequireSpace->setText(tr("Space required for backup:") + strSize);
    RefreshDiskList();
}

void CRemoteBackup::ReportListFailure()
{
    CBusinessInterfaceMgr::Instance()->ShowInformation(tr("Failed to get available backup disk information!"),
                                                       this);
}

void CRemoteBackup::ReportComplete()
{
    // The text is looked up in the QObject context, so its translation must stand there and not
    // under this class.
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        QCoreApplication::translate("QObject", "Backup is complete."), this, false);
}

void CRemoteBackup::ReportAbnormal()
{
    CBusinessInterfaceMgr::Instance()->ShowInformation(tr("File backup abnormal!"), this);
}

void CRemoteBackup::SetControlsEnabled(bool bEnabled)
{
    // Stop is left out, so this call does not lock it together with the others.
    Ui::RemoteBackup& ui = *m_pUi;
    ui.m_pStartBtn->setEnabled(bEnabled);
    ui.m_pGetInfoBtn->setEnabled(bEnabled);
    ui.m_pcomboBoxDisk->setEnabled(bEnabled);
    ui.m_pcheckBoxPlayer->setEnabled(bEnabled);
}

void CRemoteBackup::OnGetDiskInfo()
{
    RefreshDiskList();
}

void CRemoteBackup::OnStartBackup()
{
    if (IsRunning())
        return;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // A negative entry means that no disk is chosen; it must be ruled out before the cast to
    // uint32_t below.
    if (ChosenEntry() < 0)
    {
        pNotices->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "Please select backup device."), this, false);
        return;
    }
    if (!UpdateFreeSpace())
        return;
    // Whole MB, rounded down: 1536 KB becomes 1. The >= makes up for the lost part, so the
    // question comes at 1 MB free but not at 2; an exact fit asks too.
    const int64_t i64NeededMb = m_bRecordFiles ? m_i64Required : m_i64Required / 1024;
    if (i64NeededMb >= m_list.FreeMb(static_cast<uint32_t>(ChosenEntry())) &&
        ShowQuestionBox(tr("Backup"),
                        tr("The files size is bigger than free space, are you sure you want to continue?"),
                        this) != 1)
        return;
    QDR_BACKUP_FILES_REQUEST& files = *Vexmira::AsBlock<QDR_BACKUP_FILES_REQUEST>(m_aFiles);
    QDR_BACKUP_PICTURES_REQUEST& pictures = *Vexmira::AsBlock<QDR_BACKUP_PICTURES_REQUEST>(m_aPictures);
    static_assert(sizeof(files.description) == StorageBackup::DESCRIPTION_BYTES &&
                  sizeof(pictures.description) == StorageBackup::DESCRIPTION_BYTES);
    // Both requests are filled, though only one is sent. The assertion ties both fields to the
    // length of the disk description, so the copies stay in bounds.
    std::memcpy(files.description, ChosenDescription(), sizeof(files.description));
    std::memcpy(pictures.description, ChosenDescription(), sizeof(pictures.description));
    const uint8_t byPlayer = m_pUi->m_pcheckBoxPlayer->isChecked() ? 1 : 0;
    files.withPlayer = byPlayer;
    pictures.withPlayer = byPlayer;
    // The device starts the backup on a worker; its refusal comes back by value.
    const int32_t lUserID = m_lUserID;
    const bool bRecordFiles = m_bRecordFiles;
    // The lambda holds its own copies of the user ID and the requests and does not touch the
    // dialog. The error is read on the worker directly after the failed call, before a later one
    // could replace it. If no result comes back, the pair is -1 and -1, which ends in the general
    // failure message.
    const std::pair<int32_t, int> started =
        RunBehindWaitDialog(
            this, WaitDialogOptions{tr("Backup")},
            [lUserID, bRecordFiles, aFiles = m_aFiles, aPictures = m_aPictures]
            {
                const Vexmira::CDeviceOperationApp app;
                const int32_t lHandle = bRecordFiles ? app.BackupByName(lUserID, aFiles.data())
                                                     : app.BackupPicture(lUserID, aPictures.data());
                return std::make_pair(lHandle, lHandle >= 0 ? 0 : Vexmira::CDeviceOperationApp::LastError());
            })
            .value_or(std::make_pair(-1, -1));
    // 0 is a valid handle; only a negative one means that the backup did not start.
    if (started.first >= 0)
    {
        BeginBackup(started.first);
        return;
    }
    switch (started.second)
    {
    case ERR_BACKUP_UNSUPPORTED:
        pNotices->ShowInformationAtScreenRightBottom(tr("Device doesn't support this function."), this,
                                                     false);
        break;
    case ERR_BACKUP_NO_ROOM:
        pNotices->ShowInformation(tr("No enough space, operation cannot continue."), this);
        break;
    case ERR_BACKUP_NO_DEVICE:
        pNotices->ShowInformation(tr("Cannot find the disk."), this);
        break;
    case ERR_BACKUP_RUNNING:
        pNotices->ShowInformationAtScreenRightBottom(tr("File backup in progress."), this, false);
        break;
    default:
        pNotices->ShowInformation(tr("Failed to backup files!"), this);
        break;
    }
}

void CRemoteBackup::OnStopBackup()
{
    StopRunningBackup();
}
