// The operations on the device as a whole: the firmware upgrade polled once a second, the remote
// control, reboot, factory reset and the configuration file's export and import. None of them
// refreshes a page already loaded.
#include "CDeviceConfig.h"
#include "Pages/Config/Services/CRemoteControlSet.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CErrorCode.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CFileDialog.h"
#include "Public/CPathComboBox.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/OffGuiThread.h"
#include "Public/Utilities/Utilities.h"
#include "ui_DeviceWndConfig.h"

#include <quadrel/Quadrel.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace DevcfgMaintenance
{

// Both limits count encoded bytes, so a path of 511 bytes still fits the upgrade field and one of
// 512 does not.
constexpr size_t UPGRADE_PATH_FIELD = 512; // the SDK's fields, the terminating zero included
constexpr size_t CONFIG_PATH_FIELD = 256;
// 256 shifted left by 20 is 268435456 bytes (256 MiB), and the configuration limit below is
// 1048576 bytes (1 MiB). Both are 64-bit, like the parameter of CheckPath they are passed to.
constexpr int64_t UPGRADE_MAX_BYTES = int64_t{256} << 20;
constexpr int64_t CONFIG_MAX_BYTES = int64_t{1} << 20;

// UpdateOnTimer compares the polled state with these values. Only UPGRADE_RUNNING keeps the timer
// going; any other state, -1 from the query included, ends the run.
enum UpgradeState
{
    UPGRADE_SUCCESS = 1,
    UPGRADE_RUNNING = 2,
    UPGRADE_FAILED = 3,
    UPGRADE_NETWORK = 4,
    UPGRADE_LANGUAGE = 5,
};

// Picks the wording only: reboot and reset name the missing privilege for these two codes and show
// their general failure text for any other.
bool IsPrivilegeError(int iError)
{
    return iError == 13 || iError == 2;
}

// The error of the last refused device call: the write gate's refusal, else the SDK's.
int LastDeviceError()
{
    // The gate's value wins whenever it is not zero, so callers set it to 0 before the device
    // call; otherwise an earlier refusal would hide the SDK's error for this one.
    const int iGate = Vexmira::CConfigWriteGate::LastError();
    return iGate != 0 ? iGate : static_cast<int>(QDR_GetLastError());
}

// A path the SDK may take: it fits its field and names a regular file of at most nMaxBytes.
enum class PathCheck
{
    Fits,
    TooLong,
    NotAFile,
};

// The length is tested first, so an overlong path is reported as such even when no file of that
// name exists. An empty path, a folder, an empty file and one above the limit all come back as
// NotAFile.
PathCheck CheckPath(const QByteArray& baPath, size_t nField, int64_t nMaxBytes)
{
    // The comparison is "at least" because the terminating zero needs a byte: with a field of 256,
    // 255 bytes pass and 256 are refused.
    if (static_cast<size_t>(baPath.size()) >= nField)
        return PathCheck::TooLong;
    struct stat st
    {
    };
    // The order matters: st is filled only when stat succeeds, so its mode and size are read after
    // that test. stat follows links, so a link to a regular file passes.
    if (baPath.isEmpty() || ::stat(baPath.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        st.st_size > nMaxBytes)
        return PathCheck::NotAFile;
    return PathCheck::Fits;
}

// The folder of the configuration files, made when missing (private: the files hold account passwords).
QString ConfigFileFolder()
{
    // An empty result means that no folder is configured; nothing is created then, and
    // CFileDialog::LastFolder gets the empty string as its fallback.
    const Vexmira::CSystemParam* pParam =
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
    if (pParam == nullptr)
        return QString();
    const std::string strFolder = pParam->GetData().DeviceConfigFile;
    if (strFolder.empty())
        return QString();
    // Neither result is checked. The mkdir that follows fails for a folder that already exists and
    // leaves its permissions as they were; 0700 applies only to a folder that this call creates.
    Vexmira::MakeDirRecursive(strFolder.c_str());
    ::mkdir(strFolder.c_str(), 0700); // the last component, private when it is new
    return QString::fromUtf8(strFolder.c_str());
}

// Import and export open where the last of them (or any chooser) left off, else in the configured folder.
QString ConfigFileStart()
{
    return CFileDialog::LastFolder(ConfigFileFolder());
}

// One filter for both ways: the files an export writes are the ones an import lists.
QString ConfigFileFilter()
{
    return QCoreApplication::translate("CDeviceConfig", "Config Files") + QStringLiteral(" (*.bin)");
}

// Import and export ask for the same right, before their file chooser opens; only their refusal
// texts differ.
bool HasConfigFileRight()
{
    return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(Vexmira::RIGHT_CONFIG_FILE, -1);
}

} // namespace DevcfgMaintenance

// Closes the handle of an upgrade still being polled when the state goes away. UpdateOnTimer sets
// the member to -1 before it closes a handle itself, so no handle is closed twice.
DeviceConfigMaintenanceState::~DeviceConfigMaintenanceState()
{
    if (lUpgradeHandle >= 0)
        Vexmira::CDeviceOperationApp().CloseUpgradeHandle(lUpgradeHandle);
}

// Creates the timer that UpgradeDevice starts, so it has to run before the first upgrade. The
// timer is a child of the dialog and is destroyed with it.
void CDeviceConfig::InitialControls_Maintenance()
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    ui.m_pcomboBox_Updatefile->SetPathMode(CPathComboBox::OpenFile);
    ui.m_pcomboBox_Updatefile->SetCaption(tr("Open Upgrade File"));
    // Two filters under the same caption: the first lists every name with a dot, the second only
    // *.mav and *.dav.
    ui.m_pcomboBox_Updatefile->SetFilter(tr("Upgrade Files") + QStringLiteral(" (*.*)") +
                                         QStringLiteral(";;") + tr("Upgrade Files") +
                                         QStringLiteral(" (*.mav *.dav)"));
    // The range matches the device's progress, which goes to the bar unscaled; success sets the
    // bar to 100.
    ui.m_pprogressBar_Update->setRange(0, 100);
    m_maintenance.pUpgradeTimer = new QTimer(this);
    connect(m_maintenance.pUpgradeTimer, &QTimer::timeout, this, &CDeviceConfig::UpdateOnTimer);
}

// The handle doubles as the state: 0 and above is a running upgrade, a negative value is none.
// Every path that ends an upgrade therefore has to put the member back to -1.
bool CDeviceConfig::IsUpgrading() const
{
    return m_maintenance.lUpgradeHandle >= 0;
}

// Checks the chosen file, starts the upgrade and returns at once. From then on UpdateOnTimer
// follows the handle, and the controls locked here stay locked until EndUpgrade.
void CDeviceConfig::UpgradeDevice()
{
    using namespace DevcfgMaintenance;
    // Comes before any use of m_lUserID, because after a reboot the login may have a new id, which
    // FollowRestart stores there.
    if (!FollowRestart())
        return;
    Ui::DeviceWndConfig& ui = *m_pUi;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // A second start would overwrite the handle of the first, which could then be neither polled
    // nor closed.
    if (IsUpgrading())
        return;
    const QString strPath = ui.m_pcomboBox_Updatefile->currentText().trimmed();
    if (strPath.isEmpty())
    {
        ui.m_pcomboBox_Updatefile->setFocus();
        CToolTip::ShowText(ui.m_pcomboBox_Updatefile->mapToGlobal(QPoint(0, 0)),
                           tr("Update file path cannot be empty."), ui.m_pcomboBox_Updatefile);
        return;
    }
    // The checks and the device call work on the encoded bytes, not on the characters: a name with
    // non-ASCII letters can be longer in bytes than it looks.
    const QByteArray baPath = QFile::encodeName(strPath);
    const PathCheck check = CheckPath(baPath, UPGRADE_PATH_FIELD, UPGRADE_MAX_BYTES);
    if (check == PathCheck::TooLong)
    {
        pNotices->ShowInformation(GetDeviceName() + QLatin1Char(' ') + tr("File path is too long."), this);
        return;
    }
    if (check == PathCheck::NotAFile)
    {
        pNotices->ShowInformation(GetDeviceName() + QLatin1Char(' ') + tr("Upgrade failed!"), this);
        return;
    }
    Vexmira::CConfigWriteGate::SetLastError(0);
    m_maintenance.lUpgradeHandle = Vexmira::CDeviceOperationApp().Upgrade(m_lUserID, baPath.toStdString());
    if (m_maintenance.lUpgradeHandle < 0)
    {
        // Any negative result becomes the one "no upgrade" value. The controls are still enabled
        // here, as they are locked only after a successful start.
        m_maintenance.lUpgradeHandle = -1;
        const int iError = Vexmira::CDeviceOperationApp::LastError();
        const QString strError = Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
            static_cast<uint32_t>(Vexmira::MakeErrorCode(7, 1)), iError);
        pNotices->ShowInformation(
            GetDeviceName() + QLatin1Char(' ') + tr("Upgrade failed!") + QLatin1Char(' ') + strError, this);
        return;
    }
    ui.m_pprogressBar_Update->setValue(0);
    ui.m_ppushButton_Update->setEnabled(false);
    m_maintenance.pUpgradeTimer->start(DeviceConfigMaintenanceState::s_iUpgradePollMs);
    // Keeps the user on this page and away from saving, rebooting, resetting and the configuration
    // file while the upgrade runs. EndUpgrade holds the same list and the two must stay equal: a
    // widget added only here would remain disabled afterwards.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui.m_pListWidget, ui.m_pDefaultBtn, ui.m_pRebootBtn, ui.m_pSaveBtn, ui.m_pImportCfgBtn,
             ui.m_pExportCfgBtn, ui.m_pcomboBox_bps, ui.m_pcomboBox_Databits, ui.m_pcomboBox_Stopbits,
             ui.m_pcomboBox_Parity, ui.m_pcomboBox_FlowControl, ui.m_pcomboBox_Model})
        pWidget->setEnabled(false);
}

// One poll of the running upgrade. While the state is UPGRADE_RUNNING it only moves the bar; on
// any other state it stops the timer, gives up the handle, unlocks the controls and then tells the
// user the outcome, in that order.
void CDeviceConfig::UpdateOnTimer()
{
    using namespace DevcfgMaintenance;
    Ui::DeviceWndConfig& ui = *m_pUi;
    // A tick that finds no handle has nothing to ask the device about, so it ends the polling.
    if (!IsUpgrading())
    {
        m_maintenance.pUpgradeTimer->stop();
        return;
    }
    const Vexmira::CDeviceOperationApp ops;
    const int iState = ops.GetUpgradeState(m_maintenance.lUpgradeHandle);
    // The error is taken right after the state query, because the progress query that follows is
    // another call and could replace the last error.
    const int iStateError = iState == UPGRADE_FAILED ? Vexmira::CDeviceOperationApp::LastError() : 0;
    const int iPos = ops.GetUpgradeProgress(m_maintenance.lUpgradeHandle);
    // Zero or a negative position leaves the bar where it was, so a failed progress query does not
    // throw it back. The outcome is decided by the state alone.
    if (iPos > 0)
    {
        ui.m_pprogressBar_Update->setValue(iPos);
        qDebug("-----pos = %d", iPos);
    }
    else
    {
        qDebug("-----error id = %d", Vexmira::CDeviceOperationApp::LastError());
    }
    if (iState == UPGRADE_RUNNING)
    {
        qDebug("Status: Device is upgrading, please wait......");
        return;
    }
    // Stopped before any question: its own event loop would poll again.
    m_maintenance.pUpgradeTimer->stop();
    const QString strName = GetDeviceName() + QLatin1Char(' ');
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // The handle is closed before a question waits for an answer.
    const int32_t lHandle = m_maintenance.lUpgradeHandle;
    // Cleared first, so that IsUpgrading is already false while the message boxes below run their
    // event loops and the destructor finds nothing left to close.
    m_maintenance.lUpgradeHandle = -1;
    ops.CloseUpgradeHandle(lHandle);
    qDebug("---------close handle");
    // Unlocks before the switch, so each outcome, including a declined reboot, leaves the dialog
    // usable.
    EndUpgrade();
    switch (iState)
    {
    case UPGRADE_SUCCESS:
        qDebug("Status:upgrade successfully");
        ui.m_pprogressBar_Update->setValue(100);
        if (ShowQuestionBox(
                tr("Information"),
                tr("Upgrade is successful. This will take effect after rebooting device, reboot now?"),
                this) == 1)
        {
            if (m_pRemoteConfigApp->RebootDevice(m_lUserID) > 0)
            {
                // Set only when the device accepted the reboot. The next operation then goes
                // through FollowRestart, which checks the login before using it.
                m_bRestarting = true;
                pNotices->ShowInformationAtScreenRightBottom(tr("Reboot successful."), this, false);
            }
            else
                pNotices->ShowInformation(strName + tr("Reboot failed!"), this);
        }
        break;
    // Not a state of the enum but the negative result of the query itself, so there is no error
    // text to add.
    case -1:
        qDebug("Upgrade failed");
        pNotices->ShowInformation(strName + tr("Upgrade failed!"), this);
        break;
    case UPGRADE_FAILED:
        qDebug("Status:upgrade failed");
        // The extra sentence appears only for QDR_ERR_FILE_FORMAT. iStateError was saved before
        // the handle was closed; asking for the last error here could give that of a later call.
        pNotices->ShowInformation(
            strName + tr("Upgrade failed!") +
                (iStateError == QDR_ERR_FILE_FORMAT
                     ? QLatin1Char(' ') + tr("The file is not firmware for this device; "
                                             "it keeps the firmware it runs.")
                     : QString()),
            this);
        break;
    case UPGRADE_NETWORK:
        qDebug("Status:Network disconnect, status unknown");
        pNotices->ShowInformation(
            strName + tr("Receive data from the device failure or other unknown errors."), this);
        break;
    case UPGRADE_LANGUAGE:
        qDebug("Status:Upgrade file language mismatch");
        pNotices->ShowInformation(strName + tr("Document language upgrade version does not match."), this);
        break;
    default:
        break;
    }
}

// The counterpart of the lock in UpgradeDevice, with the same list of widgets. It touches neither
// the timer nor the handle, which UpdateOnTimer has dealt with before calling it.
void CDeviceConfig::EndUpgrade()
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    ui.m_ppushButton_Update->setEnabled(true);
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui.m_pListWidget, ui.m_pDefaultBtn, ui.m_pRebootBtn, ui.m_pSaveBtn, ui.m_pImportCfgBtn,
             ui.m_pExportCfgBtn, ui.m_pcomboBox_bps, ui.m_pcomboBox_Databits, ui.m_pcomboBox_Stopbits,
             ui.m_pcomboBox_Parity, ui.m_pcomboBox_FlowControl, ui.m_pcomboBox_Model})
        pWidget->setEnabled(true);
}

// Every operation here calls this first and gives up on false. True means there is no restart to
// wait for, or that m_lUserID now holds a login that can be used. On false m_bRestarting stays
// set, so the next attempt checks again.
bool CDeviceConfig::FollowRestart()
{
    // With no restart pending the answer costs no device call. An empty device handle offers
    // nothing to log in with, so the operation goes on with the id it has.
    if (!m_bRestarting || m_hDevice.IsEmpty())
        return true;
    try
    {
        // The rebooted device's exception logs the device out; a login made since is the one to use.
        if (!m_hDevice->IsLogin())
        {
            // The worker gets its own copy of the handle and does not touch the dialog's members.
            Vexmira::CHandle<Vexmira::CDevice> hDevice = m_hDevice;
            RunBehindWaitDialog(this, WaitDialogOptions{tr("Logging in...")},
                                [hDevice]
                                {
                                    // The exception is caught inside the worker's function; the
                                    // login state read afterwards shows whether the login worked.
                                    try
                                    {
                                        hDevice->Login();
                                    }
                                    catch (const Vexmira::CHandleException&)
                                    {
                                        return; // the device went meanwhile
                                    }
                                });
        }
        // After a failed login the id is -1, which the test below rejects before it sends anything
        // to the device.
        const int iUserID = m_hDevice->IsLogin() ? m_hDevice->GetUserID() : -1;
        // The old login answers again only once the device is back.
        QDR_DEVICECFG_V40 probe{};
        // A changed id proves a new login and needs no probe: with m_lUserID 3 and a device id of
        // 5, 5 is taken at once. If the id is still 3, the login may date from before the restart,
        // so the device has to answer a read of its parameters with 0 first.
        if (iUserID >= 0 &&
            (iUserID != m_lUserID ||
             m_pRemoteConfigApp->GetDeviceCfgV40(
                 iUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetDeviceCfgV40, probe)) == 0))
        {
            // The id is replaced before the flag is cleared and true returned, so the caller's
            // next device call already uses the new login.
            m_lUserID = iUserID;
            m_bRestarting = false;
            return true;
        }
    }
    catch (const Vexmira::CHandleException&)
    {
        return false; // the device went meanwhile
    }
    // Reached when the login failed or the old login got no answer; a device handle that has
    // become invalid returns false above without this notice.
    CBusinessInterfaceMgr::Instance()->ShowInformation(
        GetDeviceName() + QLatin1Char(' ') + tr("The device is restarting. Try again once it is back."),
        this);
    return false;
}

void CDeviceConfig::OnRemoteControlSet()
{
    if (!FollowRestart())
        return;
    CRemoteControlSet dialog(this);
    dialog.SetTitle(tr("Remote Control Config"));
    // The id is passed after FollowRestart, so the remote control works on the current login.
    dialog.SetUserID(m_lUserID);
    dialog.exec();
}

// Asks first, then sends the reboot. Only a result above 0 counts as accepted; for anything else
// LastDeviceError decides between the privilege text and the general one.
void CDeviceConfig::RebootDevice()
{
    using namespace DevcfgMaintenance;
    if (!FollowRestart())
        return;
    if (ShowQuestionBox(tr("Reboot"), tr("Are you sure you want to reboot device?"), this) != 1)
        return;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // LastDeviceError prefers the gate's value, so one left by an earlier call has to go before
    // this call is made.
    Vexmira::CConfigWriteGate::SetLastError(0);
    if (m_pRemoteConfigApp->RebootDevice(m_lUserID) > 0)
    {
        m_bRestarting = true;
        pNotices->ShowInformationAtScreenRightBottom(tr("Reboot successful."), this, false);
        return;
    }
    const QString strName = GetDeviceName() + QLatin1Char(' ');
    pNotices->ShowInformation(strName + (IsPrivilegeError(LastDeviceError())
                                             ? tr("No device reboot privilege.")
                                             : tr("Reboot failed.")),
                              this);
}

// Two separate steps, each with its own question: restoring the factory settings, then a reboot to
// make them take effect. Declining the second leaves the restore done and m_bRestarting unset, as
// the device keeps running.
void CDeviceConfig::ResetDevice()
{
    using namespace DevcfgMaintenance;
    if (!FollowRestart())
        return;
    if (ShowQuestionBox(tr("Reset Device"), tr("Are you sure you want to restore factory settings?"), this) !=
        1)
        return;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    const QString strName = GetDeviceName() + QLatin1Char(' ');
    Vexmira::CConfigWriteGate::SetLastError(0);
    if (m_pRemoteConfigApp->RestoreConfig(m_lUserID) <= 0)
    {
        pNotices->ShowInformation(strName + (IsPrivilegeError(LastDeviceError())
                                                 ? tr("No privilege to restore factory settings.")
                                                 : tr("Restore factory default failed!")),
                                  this);
        return;
    }
    if (ShowQuestionBox(
            tr("Information"),
            tr("Restore factory default successful, reboot to make all changes take effect, reboot now?"),
            this) != 1)
        return;
    // Cleared again because the reboot is a second device call whose error is read on its own.
    Vexmira::CConfigWriteGate::SetLastError(0);
    if (m_pRemoteConfigApp->RebootDevice(m_lUserID) > 0)
    {
        m_bRestarting = true;
        pNotices->ShowInformationAtScreenRightBottom(tr("Reboot successful."), this, false);
        return;
    }
    pNotices->ShowInformation(strName + (IsPrivilegeError(LastDeviceError())
                                             ? tr("No device reboot privilege.")
                                             : tr("Reboot failed!")),
                              this);
}

// Checks the right, the path and the file before the device is asked, then sends the file from a
// worker behind a wait dialog. Pages already loaded keep showing their old values.
void CDeviceConfig::ImportRemoteCfgFile()
{
    using namespace DevcfgMaintenance;
    if (!FollowRestart())
        return;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (!HasConfigFileRight())
    {
        pNotices->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "No Import Configuration File privilege."), this, false);
        return;
    }
    const QString strPath =
        CFileDialog::GetOpenFileName(this, tr("Import Remote Config File"), ConfigFileStart(),
                                     ConfigFileFilter(), nullptr, QFileDialog::DontUseNativeDialog);
    if (strPath.isEmpty())
        return;
    const QByteArray baPath = QFile::encodeName(strPath);
    const PathCheck check = CheckPath(baPath, CONFIG_PATH_FIELD, CONFIG_MAX_BYTES);
    if (check == PathCheck::TooLong)
    {
        pNotices->ShowInformation(tr("File path is too long."), this);
        return;
    }
    // Covers a missing file, a folder, an empty file and one above 1 MiB, all under the general
    // failure text.
    if (check != PathCheck::Fits)
    {
        pNotices->ShowInformation(tr("Import Remote config file failed!"), this);
        return;
    }
    // The device reads the file while the dialog stays responsive; its refusal comes back by value, as
    // the last error belongs to the worker's thread.
    const int32_t lUserID = m_lUserID;
    // The id and the path are copied into the worker's function, so it reads nothing of the dialog
    // while it runs.
    const std::string strFile = baPath.toStdString();
    // Success is 0 and every failure is something else: the SDK's code when it gives one, and -1
    // both for a refusal without a code and when the wait dialog returns no result.
    const int iError =
        RunBehindWaitDialog(this, {tr("Importing...")},
                            [lUserID, strFile]
                            {
                                if (Vexmira::CDeviceOperationApp().SetConfigFile(lUserID, strFile))
                                    return 0;
                                const int iLast = Vexmira::CDeviceOperationApp::LastError();
                                // A refusal whose last error is 0 must not look like success, so 0
                                // turns into -1 here, while another code passes unchanged.
                                return iLast != 0 ? iLast : -1;
                            })
            .value_or(-1);
    if (iError != 0)
    {
        // A file of another model is worth saying so: the operator picked the wrong file.
        const QString strReason =
            iError == QDR_ERR_MODEL_MISMATCH
                ? QLatin1Char(' ') + Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
                                         static_cast<uint32_t>(Vexmira::MakeErrorCode(
                                             Vexmira::ERR_MODULE_RESOURCE, Vexmira::ERR_SOURCE_SDK)),
                                         iError)
                : QString();
        pNotices->ShowInformation(tr("Import Remote config file failed!") + strReason, this);
        return;
    }
    // Only device types that reboot by themselves after an import count as restarting, so
    // FollowRestart checks their login next time. The others keep running on the old settings
    // until someone reboots them, and their login stays in use.
    m_bRestarting = Types().IsAutoRebootOnImportType(DeviceType());
    pNotices->ShowInformationAtScreenRightBottom(
        m_bRestarting ? tr("Import Remote config file successful! The device is rebooting now!")
                      : tr("Import Remote config file successful! Take effect after reboot"),
        this, false);
}

// Lets the device write into a temporary name beside the chosen file and renames it at the end.
// Each failure before the rename leaves an existing file untouched.
void CDeviceConfig::ExportRemoteCfgFile()
{
    using namespace DevcfgMaintenance;
    if (!FollowRestart())
        return;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (!HasConfigFileRight())
    {
        pNotices->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "No Export Configuration File privilege."), this, false);
        return;
    }
    QString strPath = CFileDialog::GetSaveFileName(this, tr("Export Remote Config File"), ConfigFileStart(),
                                                   ConfigFileFilter());
    if (strPath.isEmpty())
        return;
    // A name typed as "cam" becomes "cam.bin", which the filter of the import then lists.
    if (!strPath.contains(QStringLiteral(".bin")))
        strPath += QStringLiteral(".bin");
    const QByteArray baPath = QFile::encodeName(strPath);
    if (static_cast<size_t>(baPath.size()) >= CONFIG_PATH_FIELD)
    {
        pNotices->ShowInformation(tr("File path is too long."), this);
        return;
    }
    // The device makes a new private file under a name of its own beside the chosen one, which only a
    // complete file replaces: a failed export leaves an old file as it was. A link or anything else
    // but a file at the name is never replaced.
    struct stat st
    {
    };
    // lstat looks at the name itself and not at what a link points to, so a link is recognised as
    // one below. bExists also picks the message when no temporary name can be made.
    const bool bExists = ::lstat(baPath.constData(), &st) == 0;
    if (bExists && !S_ISREG(st.st_mode))
    {
        pNotices->ShowInformation(S_ISLNK(st.st_mode) ? tr("Export Remote config file failed!")
                                                      : tr("Remove Remote config file failed!"),
                                  this);
        return;
    }
    const QFileInfo info(strPath);
    // The temporary file is in the same folder, so the rename stays within one file system. For
    // "/cfg/a.bin" (10 bytes) the template is "/cfg/.a.bin.XXXXXX" (18 bytes); mkstemp needs the
    // six X at the end and overwrites them in place.
    QByteArray baTemporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                               QStringLiteral(".XXXXXX"));
    // A second length check, because the template is longer than the chosen path: 250 bytes pass
    // the first one, but with 8 more they exceed the field.
    if (static_cast<size_t>(baTemporary.size()) >= CONFIG_PATH_FIELD)
    {
        pNotices->ShowInformation(tr("File path is too long."), this);
        return;
    }
    // The name is taken and let go at once: the device makes only a file that does not exist yet.
    const int iReserved = ::mkstemp(baTemporary.data());
    if (iReserved < 0)
    {
        pNotices->ShowInformation(bExists ? tr("Remove Remote config file failed!")
                                          : tr("Export Remote config file failed!"),
                                  this);
        return;
    }
    ::close(iReserved);
    ::unlink(baTemporary.constData());
    // The rename runs only when the device reported a complete file, and it replaces an old file
    // in a single step. If either part fails, the temporary file is removed and the old one stays.
    if (!Vexmira::CDeviceOperationApp().GetConfigFile(m_lUserID, baTemporary.toStdString()) ||
        ::rename(baTemporary.constData(), baPath.constData()) != 0)
    {
        ::unlink(baTemporary.constData());
        pNotices->ShowInformation(tr("Export Remote config file failed!"), this);
        return;
    }
    pNotices->ShowInformationAtScreenRightBottom(tr("Export Remote config file successful!"), this, false);
}
