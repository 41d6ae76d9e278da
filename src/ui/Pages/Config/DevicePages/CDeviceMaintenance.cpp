/*
 * Runs firmware upgrade, reboot, factory reset and the import and export of a configuration file
 * for the device shown in the configuration dialog. The actions that talk to the device start with
 * FollowRestart, which puts a fresh login into the shared state once a reboot has made the old one
 * doubtful. An upgrade outlives the call that starts it: its handle stays in m_state, a timer
 * polls it on a worker, and the answer or a Cancel leads to EndUpgrade. Lengthy transfers run on
 * workers that get copies of their input and return errors as values.
 */
#include "CDeviceMaintenance.h"
#include "CDevicePage.h"
#include "FactoryReset.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Services/CRemoteControlSet.h"
#include "PolledHandle.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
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

#include <quadrel/Quadrel.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

// One poll of the upgrade, read on a worker; the errors are the worker's, read there.
struct DeviceUpgradePoll
{
    // The start value -1 differs from UPGRADE_RUNNING, so a poll that kept it would end the
    // upgrade and be reported as a plain failure.
    int iState = -1;
    // Filled only when the state is UPGRADE_FAILED and 0 otherwise; it decides whether the failure
    // message also says that the file is no firmware for this device.
    int iStateError = 0;
    // Only a value above 0 reaches the progress bar; with 0 or less the bar stays where it is and
    // iPosError goes to the debug log.
    int iPos = -1;
    int iPosError = 0;
};

namespace DevcfgMaintenance
{

constexpr size_t UPGRADE_PATH_FIELD = 512; // the SDK's fields, the terminating zero included
constexpr size_t CONFIG_PATH_FIELD = 256;
// 268,435,456 bytes. The shift is done in 64 bits, and a file of exactly this size still passes
// CheckPath.
constexpr int64_t UPGRADE_MAX_BYTES = int64_t{256} << 20;
constexpr int64_t CONFIG_MAX_BYTES = int64_t{1} << 20;

// Compared with what GetUpgradeState returns. Only UPGRADE_RUNNING keeps the polling going; -1 can
// come back too and has no name here, so OnUpgradePolled handles it as a case of its own.
enum UpgradeState
{
    UPGRADE_SUCCESS = 1,
    UPGRADE_RUNNING = 2,
    UPGRADE_FAILED = 3,
    UPGRADE_NETWORK = 4,
    UPGRADE_LANGUAGE = 5,
};

// Chooses between the "no privilege" wording and the general failure text after a refused reboot
// or factory reset.
bool IsPrivilegeError(int iError)
{
    return iError == 13 || iError == 2;
}

// The error of the last refused device call: the write gate's refusal, else the SDK's.
int LastDeviceError()
{
    // The gate's error wins when it is not 0; only a gate without an error lets the SDK's last
    // error through.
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

// Checks the length before touching the disk, so an overlong path is reported as too long whether
// or not the file exists. An empty path passes the length test and comes out as NotAFile.
PathCheck CheckPath(const QByteArray& baPath, size_t nField, int64_t nMaxBytes)
{
    // The test is >= because the terminating zero needs a byte as well: in the 512-byte field a
    // path of 511 bytes fits and one of 512 does not.
    if (static_cast<size_t>(baPath.size()) >= nField)
        return PathCheck::TooLong;
    struct stat st
    {
    };
    // stat follows links, so a link to a regular file is accepted here, unlike at the export's
    // target. An empty file is refused like a missing one.
    if (baPath.isEmpty() || ::stat(baPath.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        st.st_size > nMaxBytes)
        return PathCheck::NotAFile;
    return PathCheck::Fits;
}

// The folder of the configuration files, made when missing (private: the files hold account passwords).
QString ConfigFileFolder()
{
    // Without system parameters or a configured folder the result is an empty string, and no
    // folder is made.
    const Vexmira::CSystemParam* pParam =
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
    if (pParam == nullptr)
        return QString();
    const std::string strFolder = pParam->GetData().DeviceConfigFile;
    if (strFolder.empty())
        return QString();
    // The parents have to exist first, since mkdir makes a single level. When the folder is
    // already there, mkdir fails and leaves its mode as it was.
    Vexmira::MakeDirRecursive(strFolder.c_str());
    ::mkdir(strFolder.c_str(), 0700); // the last component, private when it is new
    return QString::fromUtf8(strFolder.c_str());
}

// Import and export open where the last of them (or any chooser) left off, else in the configured folder.
QString ConfigFileStart()
{
    // The argument is evaluated on every call, so the configured folder gets made even when the
    // chooser then opens in the last used one.
    return CFileDialog::LastFolder(ConfigFileFolder());
}

// One filter for both ways: the files an export writes are the ones an import lists.
QString ConfigFileFilter()
{
    // A free function has no tr() of its own, so the dialog's translation context is named
    // explicitly.
    return QCoreApplication::translate("CDeviceConfig", "Config Files") + QStringLiteral(" (*.bin)");
}

// One right covers both import and export; only the refusal text differs, and MayUseConfigFile
// gets that from its caller.
bool HasConfigFileRight()
{
    return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(Vexmira::RIGHT_CONFIG_FILE, -1);
}

// Given to CPolledHandle as its closing function. It uses nothing of the dialog, so it can run on
// a worker or after the dialog has gone.
void CloseUpgrade(int32_t lHandle)
{
    Vexmira::CDeviceOperationApp().CloseUpgradeHandle(lHandle);
    qDebug("---------close handle");
}

// On a worker: the state, then the progress; an ended upgrade has its handle closed there, before the
// dialog hears of it.
std::optional<DeviceUpgradePoll> QueryUpgrade(CPolledHandle& upgrade)
{
    // The first function asks the device, the second decides whether the upgrade is over. Every
    // state other than UPGRADE_RUNNING counts as over, -1 included, so such a state is not asked
    // for a second time.
    return upgrade.Poll(
        [](int32_t lHandle)
        {
            const Vexmira::CDeviceOperationApp ops;
            DeviceUpgradePoll poll;
            poll.iState = ops.GetUpgradeState(lHandle);
            // Read before the progress is queried, because that call could overwrite the last
            // error of the state query.
            poll.iStateError = poll.iState == UPGRADE_FAILED ? Vexmira::CDeviceOperationApp::LastError() : 0;
            poll.iPos = ops.GetUpgradeProgress(lHandle);
            // A progress of 0 is treated like a failed query as far as the error is concerned: the
            // last error is fetched for it too.
            poll.iPosError = poll.iPos > 0 ? 0 : Vexmira::CDeviceOperationApp::LastError();
            return poll;
        },
        [](const DeviceUpgradePoll& poll) { return poll.iState != UPGRADE_RUNNING; });
}

} // namespace DevcfgMaintenance

// The poll is cancelled first, as its callback points to the CDeviceMaintenance object that is
// going away. The handle is abandoned next, so an upgrade still running when the dialog closes
// does not leave it open.
DeviceConfigMaintenanceState::~DeviceConfigMaintenanceState()
{
    poll.Cancel();
    if (pUpgrade)
        CPolledHandle::Abandon(pUpgrade);
}

// Needs a finished user interface in shared.pUi, since it configures widgets and places a new
// button beside an existing one. The device name is kept as a function and asked for when a
// message is built, so a message carries the name of that moment.
CDeviceMaintenance::CDeviceMaintenance(DeviceConfigShared& shared,
                                       const Vexmira::CHandle<Vexmira::CDevice>& hDevice,
                                       std::function<QString()> deviceName)
    : m_shared(shared), m_pDialog(shared.pDialog), m_hDevice(hDevice), m_deviceName(std::move(deviceName))
{
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    ui.m_pcomboBox_Updatefile->SetPathMode(CPathComboBox::OpenFile);
    ui.m_pcomboBox_Updatefile->SetCaption(tr("Open Upgrade File"));
    // The extensions matter to the chooser only. CheckPath looks at the length, kind and size of
    // the file, so a typed path with another extension still goes to the device.
    ui.m_pcomboBox_Updatefile->SetFilter(tr("Upgrade Files") + QStringLiteral(" (*.*)") +
                                         QStringLiteral(";;") + tr("Upgrade Files") +
                                         QStringLiteral(" (*.mav *.dav)"));
    ui.m_pprogressBar_Update->setRange(0, 100);
    // Shares the Upgrade button's parent, which owns it and deletes it; the destructor here
    // therefore leaves it alone.
    m_pCancelUpgrade = new QPushButton(tr("Cancel"), ui.m_ppushButton_Update->parentWidget());
    m_pCancelUpgrade->setObjectName(QStringLiteral("m_ppushButton_CancelUpgrade"));
    m_pCancelUpgrade->setMinimumWidth(ui.m_ppushButton_Update->minimumWidth());
    m_pCancelUpgrade->setMaximumSize(ui.m_ppushButton_Update->maximumSize());
    // Stays hidden until EnableOutsideUpgrade(false) shows it at the start of an upgrade.
    m_pCancelUpgrade->hide();
    // Beside the Upgrade button, in the grid that holds it.
    for (QGridLayout* pGrid : ui.m_ppushButton_Update->parentWidget()->findChildren<QGridLayout*>())
    {
        // The parent may hold several grids, nested ones included; indexOf gives -1 for those that
        // do not contain the button.
        const int iIndex = pGrid->indexOf(ui.m_ppushButton_Update);
        if (iIndex < 0)
            continue;
        int iRow = 0;
        int iColumn = 0;
        int iRows = 0;
        int iColumns = 0;
        pGrid->getItemPosition(iIndex, &iRow, &iColumn, &iRows, &iColumns);
        // The first column after the button's span: a button in column 2 that spans 2 columns puts
        // Cancel in column 4.
        pGrid->addWidget(m_pCancelUpgrade, iRow, iColumn + iColumns);
        break;
    }
    QObject::connect(m_pCancelUpgrade, &QAbstractButton::clicked, m_pCancelUpgrade,
                     [this] { CancelUpgrade(); });
    // Owned here: it calls into this object and goes with it.
    m_state.pUpgradeTimer = new QTimer();
    QObject::connect(m_state.pUpgradeTimer, &QTimer::timeout, m_state.pUpgradeTimer,
                     [this] { UpdateOnTimer(); });
}

CDeviceMaintenance::~CDeviceMaintenance()
{
    // The timer has no parent, so it is deleted by hand. This body runs before the members are
    // destroyed, so no tick can come while m_state is being taken down.
    delete m_state.pUpgradeTimer;
}

// Taken from the configuration fetched into the shared state, not from m_hDevice. The import uses
// it to tell whether the device reboots by itself.
int CDeviceMaintenance::DeviceType() const
{
    return m_shared.deviceCfg.fetched.deviceType;
}

// Checks the chosen file, starts the transfer on a worker and, if that works, leaves the rest to
// the timer. It returns while the upgrade is still running; OnUpgradePolled reports the outcome.
void CDeviceMaintenance::UpgradeDevice()
{
    using namespace DevcfgMaintenance;
    if (!FollowRestart())
        return;
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // A second start would replace the handle that the timer is polling.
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
    // The SDK's field counts bytes, not characters, so the encoded name is measured: 300 two-byte
    // letters make 600 bytes and are too long for the field of 512.
    const QByteArray baPath = QFile::encodeName(strPath);
    const PathCheck check = CheckPath(baPath, UPGRADE_PATH_FIELD, UPGRADE_MAX_BYTES);
    if (check == PathCheck::TooLong)
    {
        pNotices->ShowInformation(m_deviceName() + QLatin1Char(' ') + tr("File path is too long."),
                                  m_pDialog);
        return;
    }
    // A missing, empty or oversized file ends here, before the device is contacted.
    if (check == PathCheck::NotAFile)
    {
        pNotices->ShowInformation(m_deviceName() + QLatin1Char(' ') + tr("Upgrade failed!"), m_pDialog);
        return;
    }
    // The transfer starts on a worker; a handle that comes after a Cancel is closed there.
    const int32_t lUserID = m_shared.lUserID;
    const std::string strFile = baPath.toStdString();
    auto pUpgrade = std::make_shared<CPolledHandle>(&CloseUpgrade);
    // Three outcomes: no value when the wait ended without a result, 0 when the handle was
    // adopted, or an error code.
    const std::optional<int> started =
        RunBehindWaitDialog(m_pDialog, WaitDialogOptions{tr("Device is upgrading, please wait."), true},
                            [lUserID, strFile, pUpgrade]
                            {
                                // Cleared on the worker before the call, so a refusal the gate
                                // recorded earlier is not taken for one of this upgrade.
                                Vexmira::CConfigWriteGate::SetLastError(0);
                                const int32_t lHandle =
                                    Vexmira::CDeviceOperationApp().Upgrade(lUserID, strFile);
                                if (lHandle < 0)
                                {
                                    // A failure must not return 0, which means success here, so -1
                                    // stands in when no error code was recorded.
                                    const int iLast = Vexmira::CDeviceOperationApp::LastError();
                                    return iLast != 0 ? iLast : -1;
                                }
                                pUpgrade->Adopt(lHandle);
                                return 0;
                            });
    if (!started)
    {
        // The worker may still be inside Upgrade and holds its own reference; abandoning the
        // handle gets a late one closed instead of polled.
        CPolledHandle::Abandon(pUpgrade);
        return;
    }
    if (*started != 0)
    {
        const QString strError = Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
            static_cast<uint32_t>(Vexmira::MakeErrorCode(7, 1)), *started);
        pNotices->ShowInformation(m_deviceName() + QLatin1Char(' ') + tr("Upgrade failed!") +
                                      QLatin1Char(' ') + strError,
                                  m_pDialog);
        return;
    }
    // The handle enters the state only after a successful start, so a refused or cancelled one
    // leaves nothing to poll and no control disabled.
    m_state.pUpgrade = std::move(pUpgrade);
    ui.m_pprogressBar_Update->setValue(0);
    m_state.pUpgradeTimer->start(DeviceConfigMaintenanceState::s_iUpgradePollMs);
    EnableOutsideUpgrade(false);
}

// Sends at most one query at a time to a worker and never waits for it, so the dialog stays
// responsive.
void CDeviceMaintenance::UpdateOnTimer()
{
    if (!IsUpgrading())
    {
        m_state.pUpgradeTimer->stop();
        return;
    }
    // One query at a time: a device slow to answer skips the ticks meanwhile.
    if (m_state.poll.IsPending())
        return;
    // The worker gets its own reference, so the handle object survives when EndUpgrade drops the
    // one in m_state during a query.
    std::shared_ptr<CPolledHandle> pUpgrade = m_state.pUpgrade;
    m_state.poll = RunInBackground([pUpgrade] { return DevcfgMaintenance::QueryUpgrade(*pUpgrade); },
                                   [this](const std::optional<DeviceUpgradePoll>& poll)
                                   {
                                       // An empty result changes nothing: the timer keeps running
                                       // and a later tick asks again.
                                       if (poll)
                                           OnUpgradePolled(*poll);
                                   });
}

// Shared by a Cancel and by an upgrade that ended by itself. After a Cancel the handle is still in
// m_state and is abandoned here; after a natural end OnUpgradePolled has already cleared it, and
// only the timer, the poll and the controls are left to settle.
void CDeviceMaintenance::EndUpgrade()
{
    m_state.pUpgradeTimer->stop();
    m_state.poll.Cancel();
    // The member is emptied before Abandon runs, so the state no longer refers to a handle that is
    // being closed.
    if (m_state.pUpgrade)
        CPolledHandle::Abandon(std::exchange(m_state.pUpgrade, nullptr));
    EnableOutsideUpgrade(true);
}

void CDeviceMaintenance::CancelUpgrade()
{
    if (!IsUpgrading())
        return;
    // The timer keeps polling while the question is open, so the upgrade may end before the user
    // answers. The second IsUpgrading keeps a late yes from announcing a cancellation of something
    // already over.
    if (ShowQuestionBox(tr("Information"), tr("Cancel the upgrade? The device keeps the firmware it runs."),
                        m_pDialog) != 1 ||
        !IsUpgrading())
        return;
    EndUpgrade();
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Upgrade cancelled."), m_pDialog,
                                                                          false);
}

// Brings one poll result to the dialog. State 2 with progress 45 moves the bar to 45 and returns;
// state 1 ends the polling, fills the bar and offers a reboot.
void CDeviceMaintenance::OnUpgradePolled(const DeviceUpgradePoll& poll)
{
    using namespace DevcfgMaintenance;
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    // An answer that arrives after the upgrade has ended is dropped.
    if (!IsUpgrading())
        return;
    const int iState = poll.iState;
    if (poll.iPos > 0)
    {
        ui.m_pprogressBar_Update->setValue(poll.iPos);
        qDebug("-----pos = %d", poll.iPos);
    }
    else
    {
        qDebug("-----error id = %d", poll.iPosError);
    }
    if (iState == UPGRADE_RUNNING)
    {
        qDebug("Status: Device is upgrading, please wait......");
        return;
    }
    // Over before any question: its own event loop would poll again. The worker closed the handle.
    m_state.pUpgrade.reset();
    // Finds no handle any more, so it abandons nothing; it stops the timer and gives the controls
    // back before a message appears.
    EndUpgrade();
    const QString strName = m_deviceName() + QLatin1Char(' ');
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    switch (iState)
    {
    case UPGRADE_SUCCESS:
        qDebug("Status:upgrade successfully");
        ui.m_pprogressBar_Update->setValue(100);
        if (ShowQuestionBox(
                tr("Information"),
                tr("Upgrade is successful. This will take effect after rebooting device, reboot now?"),
                m_pDialog) == 1)
        {
            if (RebootBehindWaitDialog(m_shared.lUserID, m_pDialog))
            {
                // Set only after an accepted reboot; it makes the next action check the login
                // through FollowRestart before using it.
                m_bRestarting = true;
                pNotices->ShowInformationAtScreenRightBottom(tr("Reboot successful."), m_pDialog, false);
            }
            else
                pNotices->ShowInformation(strName + tr("Reboot failed!"), m_pDialog);
        }
        break;
    case -1:
        qDebug("Upgrade failed");
        pNotices->ShowInformation(strName + tr("Upgrade failed!"), m_pDialog);
        break;
    case UPGRADE_FAILED:
        qDebug("Status:upgrade failed");
        // One error code gets an extra sentence, as it tells the user that the file was the wrong
        // one; other errors keep the short text.
        pNotices->ShowInformation(
            strName + tr("Upgrade failed!") +
                (poll.iStateError == QDR_ERR_FILE_FORMAT
                     ? QLatin1Char(' ') + tr("The file is not firmware for this device; "
                                             "it keeps the firmware it runs.")
                     : QString()),
            m_pDialog);
        break;
    case UPGRADE_NETWORK:
        qDebug("Status:Network disconnect, status unknown");
        pNotices->ShowInformation(
            strName + tr("Receive data from the device failure or other unknown errors."), m_pDialog);
        break;
    case UPGRADE_LANGUAGE:
        qDebug("Status:Upgrade file language mismatch");
        pNotices->ShowInformation(strName + tr("Document language upgrade version does not match."),
                                  m_pDialog);
        break;
    default:
        break;
    }
}

// Called with false when an upgrade starts and with true from EndUpgrade, so the Cancel button
// shows exactly while the other controls are locked. The path box is not in the list; editing it
// does no harm, because the worker received a copy of the path.
void CDeviceMaintenance::EnableOutsideUpgrade(bool bEnable)
{
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui.m_ppushButton_Update, ui.m_pListWidget, ui.m_pDefaultBtn, ui.m_pRebootBtn, ui.m_pSaveBtn,
             ui.m_pImportCfgBtn, ui.m_pExportCfgBtn, ui.m_pcomboBox_bps, ui.m_pcomboBox_Databits,
             ui.m_pcomboBox_Stopbits, ui.m_pcomboBox_Parity, ui.m_pcomboBox_FlowControl,
             ui.m_pcomboBox_Model})
        pWidget->setEnabled(bEnable);
    m_pCancelUpgrade->setVisible(!bEnable);
}

// Returns true when the caller may use m_shared.lUserID, false when it has to give up. Suppose the
// old login is 5: a new login 7 is taken over at once, while a 5 that is still reported must first
// answer a probe. If the probe fails, the user is told to wait and the flag stays set for the next
// try.
bool CDeviceMaintenance::FollowRestart()
{
    // Without a pending restart this costs no device call. With an empty device handle there is
    // nothing to log in again, so the present login is kept.
    if (!m_bRestarting || m_hDevice.IsEmpty())
        return true;
    // On a worker: the rebooted device's exception logs the device out, and a login made since is the one
    // to use; the old login answers again only once the device is back. -2: the device went meanwhile.
    constexpr int DEVICE_GONE = -2;
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = m_hDevice;
    const int32_t lOldUserID = m_shared.lUserID;
    const int iUserID =
        RunBehindWaitDialog(
            m_pDialog, WaitDialogOptions{tr("Logging in...")},
            [hDevice, lOldUserID]
            {
                try
                {
                    if (!hDevice->IsLogin())
                        hDevice->Login();
                    // Asked again after Login, so an attempt that did not succeed becomes -1.
                    const int iUser = hDevice->IsLogin() ? hDevice->GetUserID() : -1;
                    QDR_DEVICECFG_V40 probe{};
                    // Only an unchanged login is probed, since it may date from before the reboot.
                    // The configuration read into probe is thrown away; just the return value
                    // counts.
                    if (iUser >= 0 && iUser == lOldUserID &&
                        Vexmira::CRemoteConfigApp().GetDeviceCfgV40(
                            iUser,
                            Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetDeviceCfgV40, probe)) != 0)
                        return -1;
                    return iUser;
                }
                catch (const Vexmira::CHandleException&)
                {
                    // The device was deleted while the worker logged in: nothing to follow.
                    return DEVICE_GONE;
                }
            })
            .value_or(-1);
    // Leaves without a message, unlike a device that is merely not back yet.
    if (iUserID == DEVICE_GONE)
        return false;
    // 0 is a valid login; only negative values mean failure.
    if (iUserID >= 0)
    {
        // Written to the shared state, so whatever reads the login from there gets the new one as
        // well.
        m_shared.lUserID = iUserID;
        m_bRestarting = false;
        return true;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformation(
        m_deviceName() + QLatin1Char(' ') + tr("The device is restarting. Try again once it is back."),
        m_pDialog);
    return false;
}

void CDeviceMaintenance::OnRemoteControlSet()
{
    if (!FollowRestart())
        return;
    CRemoteControlSet dialog(m_pDialog);
    dialog.SetTitle(tr("Remote Control Config"));
    // The login is read after FollowRestart, which may just have replaced it.
    dialog.SetUserID(m_shared.lUserID);
    dialog.exec();
}

void CDeviceMaintenance::RebootDevice()
{
    using namespace DevcfgMaintenance;
    if (!FollowRestart())
        return;
    if (ShowQuestionBox(tr("Reboot"), tr("Are you sure you want to reboot device?"), m_pDialog) != 1)
        return;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    // m_bRestarting changes only when the reboot was accepted; after a refusal the present login
    // goes on being used.
    if (RebootBehindWaitDialog(m_shared.lUserID, m_pDialog))
    {
        m_bRestarting = true;
        pNotices->ShowInformationAtScreenRightBottom(tr("Reboot successful."), m_pDialog, false);
        return;
    }
    const QString strName = m_deviceName() + QLatin1Char(' ');
    // The error is read before any other device call could replace it.
    pNotices->ShowInformation(strName + (IsPrivilegeError(LastDeviceError())
                                             ? tr("No device reboot privilege.")
                                             : tr("Reboot failed.")),
                              m_pDialog);
}

void CDeviceMaintenance::ResetDevice()
{
    using namespace DevcfgMaintenance;
    if (!FollowRestart())
        return;
    if (ShowQuestionBox(tr("Reset Device"), tr("Are you sure you want to restore factory settings?"),
                        m_pDialog) != 1)
        return;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    const QString strName = m_deviceName() + QLatin1Char(' ');
    // The question about rebooting is passed in as text, and the answer comes back in the result:
    // RebootNow means both that the reset worked and that the user agreed.
    const FactoryReset reset = RestoreFactorySettings(
        *m_shared.pApp, m_shared.lUserID, m_pDialog, tr("Information"),
        tr("Restore factory default successful, reboot to make all changes take effect, reboot now?"));
    if (reset == FactoryReset::Refused)
        pNotices->ShowInformation(strName + (IsPrivilegeError(LastDeviceError())
                                                 ? tr("No privilege to restore factory settings.")
                                                 : tr("Restore factory default failed!")),
                                  m_pDialog);
    // A refused reset also leaves here, after its message, and so does a reset whose reboot was
    // declined.
    if (reset != FactoryReset::RebootNow)
        return;
    if (RebootBehindWaitDialog(m_shared.lUserID, m_pDialog))
    {
        m_bRestarting = true;
        pNotices->ShowInformationAtScreenRightBottom(tr("Reboot successful."), m_pDialog, false);
        return;
    }
    pNotices->ShowInformation(strName + (IsPrivilegeError(LastDeviceError())
                                             ? tr("No device reboot privilege.")
                                             : tr("Reboot failed!")),
                              m_pDialog);
}

// Common entry check of import and export. pszNoRight is untranslated source text that the callers
// mark for the "QObject" context; the lookup here has to name the same context or the translation
// is not found.
bool CDeviceMaintenance::MayUseConfigFile(const char* pszNoRight)
{
    if (!FollowRestart())
        return false;
    if (DevcfgMaintenance::HasConfigFileRight())
        return true;
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        QCoreApplication::translate("QObject", pszNoRight), m_pDialog, false);
    return false;
}

void CDeviceMaintenance::ImportRemoteCfgFile()
{
    using namespace DevcfgMaintenance;
    if (!MayUseConfigFile(QT_TRANSLATE_NOOP("QObject", "No Import Configuration File privilege.")))
        return;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    const QString strPath =
        CFileDialog::GetOpenFileName(m_pDialog, tr("Import Remote Config File"), ConfigFileStart(),
                                     ConfigFileFilter(), nullptr, QFileDialog::DontUseNativeDialog);
    // A dismissed chooser returns an empty path and ends the import without a message.
    if (strPath.isEmpty())
        return;
    const QByteArray baPath = QFile::encodeName(strPath);
    // The limits are tighter than for firmware: at most 255 bytes of path and 1 MiB of file.
    const PathCheck check = CheckPath(baPath, CONFIG_PATH_FIELD, CONFIG_MAX_BYTES);
    if (check == PathCheck::TooLong)
    {
        pNotices->ShowInformation(tr("File path is too long."), m_pDialog);
        return;
    }
    if (check != PathCheck::Fits)
    {
        pNotices->ShowInformation(tr("Import Remote config file failed!"), m_pDialog);
        return;
    }
    // The device reads the file while the dialog stays responsive; its refusal comes back by value, as
    // the last error belongs to the worker's thread.
    const int32_t lUserID = m_shared.lUserID;
    const std::string strFile = baPath.toStdString();
    // 0 is success. Both a failure without a code and a wait that brought no result become -1,
    // which shows the general failure text.
    const int iError =
        RunBehindWaitDialog(m_pDialog, {tr("Importing...")},
                            [lUserID, strFile]
                            {
                                if (Vexmira::CDeviceOperationApp().SetConfigFile(lUserID, strFile))
                                    return 0;
                                const int iLast = Vexmira::CDeviceOperationApp::LastError();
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
        pNotices->ShowInformation(tr("Import Remote config file failed!") + strReason, m_pDialog);
        return;
    }
    // Device types that reboot after an import are treated as after a reboot from here. For the
    // others the flag is false and the login stays in use until the user reboots the device.
    m_bRestarting =
        Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsAutoRebootOnImportType(DeviceType());
    pNotices->ShowInformationAtScreenRightBottom(
        m_bRestarting ? tr("Import Remote config file successful! The device is rebooting now!")
                      : tr("Import Remote config file successful! Take effect after reboot"),
        m_pDialog, false);
}

// Exports to a temporary file first and renames it over the target at the end, so the target is
// not touched until the device has delivered everything.
void CDeviceMaintenance::ExportRemoteCfgFile()
{
    using namespace DevcfgMaintenance;
    if (!MayUseConfigFile(QT_TRANSLATE_NOOP("QObject", "No Export Configuration File privilege.")))
        return;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    QString strPath = CFileDialog::GetSaveFileName(m_pDialog, tr("Export Remote Config File"),
                                                   ConfigFileStart(), ConfigFileFilter());
    if (strPath.isEmpty())
        return;
    // Done before the length checks so that the added suffix counts: "setup" becomes "setup.bin".
    if (!strPath.contains(QStringLiteral(".bin")))
        strPath += QStringLiteral(".bin");
    const QByteArray baPath = QFile::encodeName(strPath);
    if (static_cast<size_t>(baPath.size()) >= CONFIG_PATH_FIELD)
    {
        pNotices->ShowInformation(tr("File path is too long."), m_pDialog);
        return;
    }
    // The device makes a new private file under a name of its own beside the chosen one, which only a
    // complete file replaces: a failed export leaves an old file as it was. A link or anything else
    // but a file at the name is never replaced.
    struct stat st
    {
    };
    // lstat looks at the name itself; stat would follow a link and report the regular file behind
    // it.
    const bool bExists = ::lstat(baPath.constData(), &st) == 0;
    if (bExists && !S_ISREG(st.st_mode))
    {
        pNotices->ShowInformation(S_ISLNK(st.st_mode) ? tr("Export Remote config file failed!")
                                                      : tr("Remove Remote config file failed!"),
                                  m_pDialog);
        return;
    }
    const QFileInfo info(strPath);
    // The temporary file sits in the target's folder because rename cannot cross file systems. The
    // name grows by 8 bytes, from /cfg/a.bin with 10 to /cfg/.a.bin.XXXXXX with 18, hence a second
    // length check. mkstemp needs the six X at the very end and overwrites them in this buffer.
    QByteArray baTemporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                               QStringLiteral(".XXXXXX"));
    if (static_cast<size_t>(baTemporary.size()) >= CONFIG_PATH_FIELD)
    {
        pNotices->ShowInformation(tr("File path is too long."), m_pDialog);
        return;
    }
    // The name is taken and let go at once: the device makes only a file that does not exist yet.
    const int iReserved = ::mkstemp(baTemporary.data());
    // Fails, for example, when the folder does not exist or may not be written to; the device has
    // not been asked for anything by then.
    if (iReserved < 0)
    {
        pNotices->ShowInformation(bExists ? tr("Remove Remote config file failed!")
                                          : tr("Export Remote config file failed!"),
                                  m_pDialog);
        return;
    }
    ::close(iReserved);
    ::unlink(baTemporary.constData());
    // The device writes the file while the dialog stays responsive, as the import reads it.
    const int32_t lUserID = m_shared.lUserID;
    const std::string strTemporary = baTemporary.toStdString();
    const std::string strTarget = baPath.toStdString();
    const bool bExported =
        RunBehindWaitDialog(m_pDialog, {tr("Writing...")},
                            [lUserID, strTemporary, strTarget]
                            {
                                // The rename runs only after the device reported success, and it
                                // replaces an old file in one step. If either part fails, the
                                // temporary file is removed and the old target remains.
                                if (Vexmira::CDeviceOperationApp().GetConfigFile(lUserID, strTemporary) &&
                                    ::rename(strTemporary.c_str(), strTarget.c_str()) == 0)
                                    return true;
                                ::unlink(strTemporary.c_str());
                                return false;
                            })
            .value_or(false);
    // A wait without a result counts as a failed export too.
    if (!bExported)
    {
        pNotices->ShowInformation(tr("Export Remote config file failed!"), m_pDialog);
        return;
    }
    pNotices->ShowInformationAtScreenRightBottom(tr("Export Remote config file successful!"), m_pDialog,
                                                 false);
}
