/*
 * Starts a log backup on the device and reports how the start went. SetBackupParam supplies the
 * login and the request record, then ShowSettings fills the disk list. OnStartBackup completes the
 * record with the chosen disk's description and sends it behind a wait, and the base class calls
 * the Report and SetControlsEnabled overrides.
 */
#include "CDeviceLogBackup.h"

#include "ui_CDeviceLogBackup.h"

#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CWarningDlg.h"

#include <cstring>
#include <optional>
#include <utility>

namespace
{

// The backup type sent with the request, followed by the start errors that get a message of their
// own.
constexpr uint32_t LOG_BACKUP_TYPE = 5;
constexpr int ERR_LOG_NO_ROOM = 503;
constexpr int ERR_LOG_NO_DEVICE = 506;
constexpr int ERR_LOG_NONE = 510;

} // namespace

CDeviceLogBackup::CDeviceLogBackup(QWidget* pParent)
    : CBackupDialogBase(pParent), m_pUi(new Ui::CDeviceLogBackup)
{
    Ui::CDeviceLogBackup& ui = *m_pUi;
    ui.setupUi(GetContentFrame());
    setFixedSize(396, 271);
    SetBackupWidgets(ui.m_pcomboBoxDisk, ui.m_plabelFreeSpace, ui.m_pprogressBarBackup);
    connect(ui.m_ppushButtonStart, &QAbstractButton::clicked, this, &CDeviceLogBackup::OnStartBackup);
    connect(ui.m_ppushButtonStop, &QAbstractButton::clicked, this, &CDeviceLogBackup::OnStopBackup);
}

CDeviceLogBackup::~CDeviceLogBackup() = default;

void CDeviceLogBackup::SetBackupParam(int32_t lUserID, const uint8_t* pParam)
{
    m_lUserID = lUserID;
    // A null pointer keeps the record held so far; any other must point to at least RECORD_BYTES
    // bytes.
    if (pParam != nullptr)
        std::memcpy(m_aParam.data(), pParam, m_aParam.size());
}

bool CDeviceLogBackup::ShowSettings()
{
    return RefreshDiskList();
}

void CDeviceLogBackup::ReportListFailure()
{
    ShowInfoBox(tr("Error"), tr("Failed to get available backup disk information!"), this);
}

void CDeviceLogBackup::ReportComplete()
{
    ShowInfoBox(tr("Information"), QCoreApplication::translate("QObject", "Backup is complete."), this);
}

void CDeviceLogBackup::ReportAbnormal()
{
    ShowInfoBox(tr("Error"), tr("File backup abnormal!"), this);
}

// The stop button is left out, so it does not follow the start button and the list.
void CDeviceLogBackup::SetControlsEnabled(bool bEnabled)
{
    m_pUi->m_ppushButtonStart->setEnabled(bEnabled);
    m_pUi->m_pcomboBoxDisk->setEnabled(bEnabled);
}

void CDeviceLogBackup::OnStartBackup()
{
    if (IsRunning())
        return;
    if (ChosenEntry() < 0)
    {
        ShowInfoBox(tr("Information"), QCoreApplication::translate("QObject", "Please select backup device."),
                    this);
        return;
    }
    if (!UpdateFreeSpace())
        return;
    // The request is a view of m_aParam, so the description must be written before the lambda
    // below copies the array.
    QDR_BACKUP_LOG_REQUEST& request = *Vexmira::AsBlock<QDR_BACKUP_LOG_REQUEST>(m_aParam);
    static_assert(sizeof(request.description) == StorageBackup::DESCRIPTION_BYTES);
    std::memcpy(request.description, ChosenDescription(), sizeof(request.description));
    // The lambda holds copies of the login and the record, so the call does not read the dialog's
    // members.
    const std::optional<std::pair<int32_t, int>> started =
        StartBackupBehindWait(QCoreApplication::translate("CDeviceConfig", "Backup Log"),
                              [lUserID = m_lUserID, aParam = m_aParam] {
                                  return Vexmira::CDeviceOperationApp().Backup(lUserID, LOG_BACKUP_TYPE,
                                                                               aParam.data(), RECORD_BYTES);
                              });
    // The pair is the call's result and its error code. No pair, or a result of 0 or more, needs
    // no message here; {-1, 503} goes on to the "no room" warning.
    if (!started || started->first >= 0)
        return;
    switch (started->second)
    {
    case ERR_LOG_NO_ROOM:
        ShowInfoBox(tr("Warning"), tr("No enough space, operation cannot continue."), this);
        break;
    case ERR_LOG_NO_DEVICE:
        ShowInfoBox(tr("Warning"), tr("Backup device not exist"), this);
        break;
    case ERR_LOG_NONE:
        ShowInfoBox(tr("Information"), tr("Device do not have log"), this);
        break;
    default:
        ShowInfoBox(tr("Error"), tr("Failed to backup files!"), this);
        break;
    }
}

void CDeviceLogBackup::OnStopBackup()
{
    StopRunningBackup();
}
