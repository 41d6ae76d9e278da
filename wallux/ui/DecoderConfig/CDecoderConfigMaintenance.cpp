// The decoder configuration's maintenance: the Other page (serial port, automatic restart), the
// firmware upgrade polled once a second, restart, factory reset and the configuration file's export
// and import. None of them refreshes a page already loaded.
#include "CDecoderConfig.h"
#include "CDecoderPages.h"

#include "Pages/Config/DevicePages/PolledHandle.h"
#include "Public/CFileDialog.h"
#include "Public/CSingleton.h"
#include "Public/Utilities/Utilities.h"
#include "module/CallBack/CSystemParamCallBack.h"
#include "module/DecoderMgr/CDeviceTypeSet.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui_DecodeWndConfig.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Wallux
{

namespace
{

constexpr int UPGRADE_POLL_MS = 1000;
constexpr size_t UPGRADE_PATH_MAX = 511; // the SDK's 512-byte field with its terminating zero
// Counted in encoded bytes, as the path is measured after QFile::encodeName; it applies to export
// and import alike.
constexpr size_t CONFIG_PATH_MAX = 255;
constexpr int ERR_NO_RIGHT = 13;
// The device type for which ResetDevice finishes with a success message and doesn't offer a
// reboot.
constexpr int TYPE_RESETS_WITHOUT_REBOOT = 703;
// The read result that marks a decoder without automatic restart, as tested in SupportsAutoReboot.
constexpr int AUTO_REBOOT_UNSUPPORTED = -2;

// The states GetUpgradeState returns, kept as a plain int in the poll. UPGRADE_RUNNING alone keeps
// the polling going; with any other value, listed here or not, the handle is closed and the
// upgrade is over.
enum UpgradeState
{
    UPGRADE_CALL_FAILED = -1,
    UPGRADE_SUCCESS = 1,
    UPGRADE_RUNNING = 2,
    UPGRADE_FAILED = 3,
    UPGRADE_NETWORK = 4,
    UPGRADE_LANGUAGE = 5,
};

// The error of the last refused call: the library's write gate's refusal, else the device's.
int LastDeviceError()
{
    // The gate's error comes first, as a call it refused leaves no fresh device error. This works
    // only if the gate was cleared before the call, which CallBehindWait does.
    const int iGate = Vexmira::CConfigWriteGate::LastError();
    return iGate != 0 ? iGate : static_cast<int>(QDR_GetLastError());
}

// A code that the box doesn't list gives index -1, which leaves the box blank instead of showing a
// wrong choice.
void SelectByData(QComboBox* pBox, uint32_t nCode)
{
    pBox->setCurrentIndex(pBox->findData(static_cast<int>(nCode)));
}

// The counterpart of SelectByData: gives the code of the current item, or 0 for a blank box.
uint32_t CurrentCode(const QComboBox* pBox)
{
    return pBox->currentIndex() < 0 ? 0 : pBox->currentData().toUInt();
}

// Given to CPolledHandle as its closing function, so an upgrade handle is closed through the
// holder and not by the dialog itself.
void CloseUpgrade(int32_t lHandle)
{
    Vexmira::CDeviceOperationApp().CloseUpgradeHandle(lHandle);
    qDebug("---------close handle");
}

} // namespace

// One poll of the upgrade, read on a worker, with the error of a progress it could not read.
struct DecoderUpgradePoll
{
    // The defaults describe a failed poll, so a result that was never filled in can't pass for a
    // running or finished upgrade.
    int iState = UPGRADE_CALL_FAILED;
    // A value below 1 counts as no progress read, and the progress bar is then left alone.
    int iPos = -1;
    int iPosError = 0;
};

// Ties each configuration to its read and write calls; both writes report into m_iSaveRet. The
// table keeps pointers to members and lambdas that use this page, so it must not be used after the
// page is gone.
void CDecoderOtherPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    // Rows in the page's order: the serial port, then the automatic restart. A failed serial write
    // keeps its saved copy, so the next Save tries it again.
    table.Add(Record("Other", m_struRS232Cfg, &App::GetRS232Cfg, &App::SetRS232Cfg, &m_iSaveRet))
        .Reboot(RebootRule::Needed, [this] { return m_bModeChanged; });
    // Not compared on closing: changing the restart time alone asks nothing. Its read's answer says
    // whether the decoder has one; a decoder without it reads nothing and writes nothing of it.
    PageRecord& reboot = table.Add(Record("Auto Reboot", m_struAutoRebootCfg, &App::GetAutoRebootCfg,
                                          &App::SetAutoRebootCfg, &m_iSaveRet));
    // Given as a function because the answer isn't known yet: it depends on the result of a read
    // that happens after the table is built.
    reboot.When([this] { return SupportsAutoReboot(); }).NotCompared();
    // The read stores its result here, and SupportsAutoReboot judges by it. Without this line the
    // page could not tell a decoder that lacks the feature.
    reboot.pGetResult = &m_iAutoRebootRead;
}

// Just the one code means unsupported. A read that failed for another reason still counts as
// supported, so its fields stay visible.
bool CDecoderOtherPage::SupportsAutoReboot() const
{
    return m_iAutoRebootRead != AUTO_REBOOT_UNSUPPORTED;
}

// Fills the page from the working copies; Read is its inverse, and the two must cover the same
// fields.
void CDecoderOtherPage::Show()
{
    Ui_DecodeWndConfig& ui = Ui();
    // Just the first port is shown and edited. Read writes to the same one, so the others keep the
    // values they were fetched with.
    const QDR_RS232_PORT& serial = m_struRS232Cfg.working.ports[0];
    SelectByData(ui.m_pcomboBox_bps, serial.baudRate);
    SelectByData(ui.m_pcomboBox_Databits, serial.dataBits);
    SelectByData(ui.m_pcomboBox_Stopbits, serial.stopBits);
    SelectByData(ui.m_pcomboBox_Parity, serial.parity);
    SelectByData(ui.m_pcomboBox_FlowControl, serial.flowControl);
    SelectByData(ui.m_pcomboBox_Model, serial.workMode);
    if (!SupportsAutoReboot())
    {
        // The labels are hidden along with the fields, and the return keeps the unread restart
        // settings off the page.
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.m_pComboBoxRestartDay, ui.m_plineEditResultHour, ui.m_plineEditResultMinite, ui.label_4,
                 ui.label_3, ui.label_6, ui.label_8})
            pWidget->hide();
        return;
    }
    const QDR_AUTO_REBOOT_CFG& reboot = m_struAutoRebootCfg.working;
    const int iDay = reboot.day;
    // The device counts days from 1 and the box from 0, so day 3 selects index 2. A day outside 1
    // to 7 gives -1, a blank box.
    ui.m_pComboBoxRestartDay->setCurrentIndex(iDay >= 1 && iDay <= 7 ? iDay - 1 : -1);
    ui.m_plineEditResultHour->setText(QString::number(reboot.hour));
    ui.m_plineEditResultMinite->setText(QString::number(reboot.minute));
}

// Moves the page's values into the working copies for saving, and notes whether the work mode
// changed, which the reboot rule in Describe asks for later.
void CDecoderOtherPage::Read()
{
    Ui_DecodeWndConfig& ui = Ui();
    QDR_RS232_PORT& serial = m_struRS232Cfg.working.ports[0];
    serial.baudRate = CurrentCode(ui.m_pcomboBox_bps);
    serial.dataBits = static_cast<uint8_t>(CurrentCode(ui.m_pcomboBox_Databits));
    serial.stopBits = static_cast<uint8_t>(CurrentCode(ui.m_pcomboBox_Stopbits));
    serial.parity = static_cast<uint8_t>(CurrentCode(ui.m_pcomboBox_Parity));
    serial.flowControl = static_cast<uint8_t>(CurrentCode(ui.m_pcomboBox_FlowControl));
    serial.workMode = CurrentCode(ui.m_pcomboBox_Model);
    // Taken before the write, which makes the copies equal.
    m_bModeChanged = m_struRS232Cfg.working.ports[0].workMode != m_struRS232Cfg.fetched.ports[0].workMode;
    // The working restart settings stay untouched, since their fields are hidden and hold nothing
    // from the device.
    if (!SupportsAutoReboot())
        return;
    QDR_AUTO_REBOOT_CFG& reboot = m_struAutoRebootCfg.working;
    // The reverse of the step in Show: index 2 gives day 3, and a blank box, index -1, gives 0.
    reboot.day = static_cast<uint8_t>(ui.m_pComboBoxRestartDay->currentIndex() + 1);
    // Text that isn't a number gives 0, both here and for the minute.
    reboot.hour = static_cast<uint8_t>(ui.m_plineEditResultHour->text().toUInt());
    reboot.minute = static_cast<uint8_t>(ui.m_plineEditResultMinite->text().toUInt());
}

// Runs one device call as a job behind a wait dialog and returns its result with its error. A job
// without an answer gives a default DecoderAnswer, so those defaults have to read as a failure to
// every caller: below 0 for UpgradeDevice, not above 0 for the rest.
CDecoderConfig::DecoderAnswer CDecoderConfig::CallBehindWait(std::function<int()> fnCall)
{
    return RunConfigJob(this, WaitDialogOptions{},
                        [fnCall = std::move(fnCall)]
                        {
                            // A refusal left from an earlier call would otherwise win in
                            // LastDeviceError and hide this call's own error.
                            Vexmira::CConfigWriteGate::SetLastError(0);
                            DecoderAnswer answer;
                            answer.iResult = fnCall();
                            // Read right after the call and on the same thread, because the SDK
                            // keeps its error per thread. It has a meaning just when iResult shows
                            // a failure.
                            answer.iError = LastDeviceError();
                            return answer;
                        })
        .value_or(DecoderAnswer{});
}

// Asks no question and shows no message; both are up to the caller. pError may be null, and when
// given it is set after a success too.
bool CDecoderConfig::RebootBehindWait(int* pError)
{
    const DecoderAnswer answer =
        CallBehindWait([iUserID = m_lUserID] { return Vexmira::CRemoteConfigApp().RebootDevice(iUserID); });
    if (pError != nullptr)
        *pError = answer.iError;
    return answer.iResult > 0;
}

// Blocks the controls that could change or restart the decoder, or switch the page, during an
// upgrade. UpgradeDevice locks them and EndUpgrade unlocks them, so each way out of an upgrade has
// to pass through EndUpgrade.
void CDecoderConfig::LockUpgradeControls(bool bLocked)
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui.m_pListWidget, ui.m_pDefaultBtn, ui.m_pRebootBtn, ui.m_pSaveBtn, ui.m_pImportCfgBtn,
             ui.m_pExportCfgBtn, ui.m_pcomboBox_bps, ui.m_pcomboBox_Databits, ui.m_pcomboBox_Stopbits,
             ui.m_pcomboBox_Parity, ui.m_pcomboBox_FlowControl, ui.m_pcomboBox_Model})
        pWidget->setEnabled(!bLocked);
    ui.m_ppushButton_Update->setEnabled(!bLocked);
}

// Starts the upgrade and leaves the rest to the timer: UpdateOnTimer polls and OnUpgradePolled
// finishes. Until the start has succeeded, no member is changed and no control is locked.
void CDecoderConfig::UpgradeDevice()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    if (IsUpgrading())
        return;
    // The limit applies to encoded bytes, not characters: 200 characters of three bytes each make
    // 600 bytes and are refused, though 200 is below 511.
    const QByteArray baPath = QFile::encodeName(ui.m_pcomboBox_Updatefile->currentText().trimmed());
    // A path cut to the field would name another file: too long a path is not sent.
    if (static_cast<size_t>(baPath.size()) > UPGRADE_PATH_MAX)
    {
        ShowPopupInformation(tr("Decoder upgrade failed!"), this);
        return;
    }
    // Made before the call and shared with the job, so that a handle opened by the worker has an
    // owner at once, even if no answer gets back here.
    auto pUpgrade = std::make_shared<CPolledHandle>(&CloseUpgrade);
    const DecoderAnswer started = CallBehindWait(
        [iUserID = m_lUserID, strPath = baPath.toStdString(), pUpgrade]
        {
            const int32_t lHandle = Vexmira::CDeviceOperationApp().Upgrade(iUserID, strPath);
            // A negative value is a failure and no handle, so there is nothing to adopt or close.
            // 0 is a valid handle.
            if (lHandle >= 0)
                pUpgrade->Adopt(lHandle);
            return static_cast<int>(lHandle);
        });
    // Success starts at 0 here, unlike the other calls in this class, which need a result above 0.
    if (started.iResult < 0)
    {
        ShowPopupInformation(started.iError == ERR_NO_RIGHT ? tr("No privilege to upgrade decoder.")
                                                            : tr("Decoder upgrade failed!"),
                             this);
        return;
    }
    // Set before the timer starts, because a tick that finds no upgrade stops the timer again.
    m_pUpgrade = std::move(pUpgrade);
    ui.m_pprogressBar_Update->setValue(0);
    LockUpgradeControls(true);
    m_pUpgradeTimer->start(UPGRADE_POLL_MS);
}

// The common way out, for an upgrade given up midway and for one that has ended. In the second
// case OnUpgradePolled has already dropped m_pUpgrade, so there is nothing to abandon.
void CDecoderConfig::EndUpgrade()
{
    m_pUpgradeTimer->stop();
    m_upgradePoll.Cancel();
    // The exchange empties the member before the holder is abandoned, so nothing called from there
    // finds the upgrade still set.
    if (m_pUpgrade)
        CPolledHandle::Abandon(std::exchange(m_pUpgrade, nullptr));
    LockUpgradeControls(false);
}

// Called on each tick; it hands one query to a worker, so a slow decoder doesn't block the dialog.
void CDecoderConfig::UpdateOnTimer()
{
    if (!IsUpgrading())
    {
        m_pUpgradeTimer->stop();
        return;
    }
    // One query at a time: a decoder slow to answer skips the ticks meanwhile.
    if (m_upgradePoll.IsPending())
        return;
    // The job gets its own share of the holder, which therefore outlives an EndUpgrade that comes
    // while the query is still running.
    std::shared_ptr<CPolledHandle> pUpgrade = m_pUpgrade;
    m_upgradePoll = RunInBackground(
        [pUpgrade]
        {
            // An ended upgrade has its handle closed here, before the dialog hears of it.
            return pUpgrade->Poll(
                [](int32_t lHandle)
                {
                    const Vexmira::CDeviceOperationApp ops;
                    DecoderUpgradePoll poll;
                    poll.iState = ops.GetUpgradeState(lHandle);
                    poll.iPos = ops.GetUpgradeProgress(lHandle);
                    // Read directly after the progress call, before another SDK call on this
                    // thread can replace the error. With a progress of 1 or more it is set to 0.
                    poll.iPosError = poll.iPos >= 1 ? 0 : static_cast<int>(QDR_GetLastError());
                    return poll;
                },
                [](const DecoderUpgradePoll& poll) { return poll.iState != UPGRADE_RUNNING; });
        },
        [this](const std::optional<DecoderUpgradePoll>& poll)
        {
            // Without a result nothing changes here, and a later tick can ask again.
            if (poll)
                OnUpgradePolled(*poll);
        });
}

void CDecoderConfig::OnUpgradePolled(const DecoderUpgradePoll& poll)
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    // A result may arrive after the upgrade was ended; it must not touch the bar or show a message
    // then.
    if (!IsUpgrading())
        return;
    const int iState = poll.iState;
    // A progress of 0 or -1 leaves the bar where it was. It doesn't end the upgrade either: that
    // is decided by the state alone.
    if (poll.iPos >= 1)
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
        qDebug("Status: Decoder is upgrading, please wait......");
        return;
    }
    // Over before anything is shown: a question's own event loop would poll again. The worker closed
    // the handle.
    m_pUpgrade.reset();
    // Stops the timer and unlocks the controls before the messages below, each of which may stay
    // open for a long time.
    EndUpgrade();
    switch (iState)
    {
    case UPGRADE_SUCCESS:
        qDebug("Status:upgrade successfully");
        // The last progress read may have been lower, say 97, so the bar is filled by hand.
        ui.m_pprogressBar_Update->setValue(100);
        // The new firmware takes effect after a restart, so one is offered; any answer other than
        // 1 leaves the decoder running as it is.
        if (ShowWarnQuestionBox(
                tr("Information"),
                tr("Upgrade is successful. This will take effect after rebooting device, reboot now?"),
                this) == 1)
            ShowPopupInformation(RebootBehindWait() ? tr("Reboot successful.") : tr("Reboot failed!"), this);
        break;
    case UPGRADE_FAILED:
        qDebug("Status:upgrade failed");
        ShowPopupInformation(tr("Upgrade failed!"), this);
        break;
    // The connection was lost, so the message leaves the outcome open instead of reporting a
    // failure.
    case UPGRADE_NETWORK:
        qDebug("Status:Network disconnect, status unknown");
        ShowPopupInformation(tr("Network is broken, unknown status."), this);
        break;
    case UPGRADE_LANGUAGE:
        qDebug("Status:Upgrade file language mismatch");
        ShowPopupInformation(tr("Document language upgrade version does not match."), this);
        break;
    case UPGRADE_CALL_FAILED:
        qDebug("Upgrade failed");
        ShowPopupInformation(tr("Decoder upgrade failed!"), this);
        break;
    default:
        break;
    }
}

void CDecoderConfig::RebootDevice()
{
    if (ShowWarnQuestionBox(tr("Reboot Decoder"), tr("Are you sure you want to reboot decoder?"), this) != 1)
        return;
    int iError = 0;
    if (RebootBehindWait(&iError))
        ShowPopupInformation(tr("Reboot successful."), this);
    else
        ShowPopupInformation(
            iError == ERR_NO_RIGHT ? tr("No reboot decoder privilege.") : tr("Reboot failed!"), this);
}

// Restores the settings first and then offers the reboot as a separate question. Declining the
// second one doesn't undo the restore, which then waits for a later restart.
void CDecoderConfig::ResetDevice()
{
    if (ShowWarnQuestionBox(tr("Reset Decoder"), tr("Are you sure you want to restore factory settings?"),
                            this) != 1)
        return;
    const DecoderAnswer restored =
        CallBehindWait([iUserID = m_lUserID] { return Vexmira::CRemoteConfigApp().RestoreConfig(iUserID); });
    if (restored.iResult <= 0)
    {
        ShowPopupInformation(restored.iError == ERR_NO_RIGHT ? tr("No privilege to restore factory settings.")
                                                             : tr("Restore factory default failed!"),
                             this);
        return;
    }
    // This type is done after the restore, so neither the question nor the reboot below applies to
    // it.
    if (DeviceType() == TYPE_RESETS_WITHOUT_REBOOT)
    {
        ShowPopupInformation(tr("Resume factory default successful."), this);
        return;
    }
    if (ShowWarnQuestionBox(
            tr("Information"),
            tr("Restore factory default successful, reboot to make all changes take effect, reboot now?"),
            this) != 1)
        return;
    int iError = 0;
    if (RebootBehindWait(&iError))
        ShowPopupInformation(tr("Reboot successful."), this);
    else
        ShowPopupInformation(
            iError == ERR_NO_RIGHT ? tr("No privilege to reboot decoder.") : tr("Reboot failed!"), this);
}

// Gets the configured folder through a callback and creates it if needed. On false strFolder is
// unchanged, and both callers then return without a message.
bool CDecoderConfig::ConfigFileFolder(QString& strFolder) const
{
    SYSTEM_PARAM_DATA param;
    const GetSystemParamDataCallBack pfnParam =
        Vexmira::CSingleton<CSystemParamCallBack>::GetInstance()->GetGetSystemParamDataCallBack();
    if (pfnParam == nullptr || !pfnParam(&param))
        return false;
    // Guarantees an end to the text before it is used as a C string, even if the callback filled
    // the whole field.
    param.DeviceConfigFile[sizeof(param.DeviceConfigFile) - 1] = '\0';
    Vexmira::MakeDirRecursive(param.DeviceConfigFile);
    strFolder = QString::fromUtf8(param.DeviceConfigFile);
    return true;
}

// One filter for import and export: the files an export writes are the ones an import lists. Both open
// where the last chooser left off, else in the configured folder.
QString CDecoderConfig::ConfigFileFilter() const
{
    return tr("Config Files") + QStringLiteral(" (*.bin)");
}

// Chooses a path, removes an old file of that name, and then has the device's configuration
// written there. The old file is already gone when the transfer starts, so a failed export doesn't
// bring it back.
void CDecoderConfig::ExportRemoteCfgFile()
{
    QString strFolder;
    if (!ConfigFileFolder(strFolder))
        return;
    QString strPath =
        CFileDialog::GetSaveFileName(this, tr("Export Remote Config File"),
                                     CFileDialog::LastFolder(strFolder), ConfigFileFilter(), QString());
    if (strPath.isEmpty())
        return;
    // The chooser asked before it gave a name of an existing file; a name it never saw was not asked about.
    bool bConfirmed = true;
    if (!strPath.contains(QStringLiteral(".bin")))
    {
        // For example, "backup" becomes "backup.bin". The chooser asked about "backup" at most, so
        // an existing "backup.bin" still needs its own question below.
        strPath += QStringLiteral(".bin");
        bConfirmed = false;
    }
    const QByteArray baPath = QFile::encodeName(strPath);
    // Checked after the suffix is added, since its four bytes count too, and before anything is
    // removed.
    if (static_cast<size_t>(baPath.size()) > CONFIG_PATH_MAX)
    {
        ShowPopupInformation(tr("Export Remote config file failed!"), this);
        return;
    }
    const QFileInfo info(strPath);
    const QByteArray baFolder = QFile::encodeName(info.absolutePath());
    const QByteArray baName = QFile::encodeName(info.fileName());
    // The old file goes by its name in the folder, and only when it is a file: a link there is never
    // followed nor removed, and the device then makes its new private file itself, or refuses.
    const int iFolder = ::open(baFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The folder is held open so that the check and the removal work in the same directory, even
    // if its path changes while the question is open. If it can't be opened, the removal is
    // skipped and the export call decides.
    if (iFolder >= 0)
    {
        struct stat st
        {
        };
        bool bRemoveFailed = false;
        // A failure here mostly means that there is no such file, so nothing has to be removed.
        // With AT_SYMLINK_NOFOLLOW a link is described as itself and so fails the regular file
        // test below.
        if (::fstatat(iFolder, baName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        {
            // Links, directories and other special entries are left in place, and the export stops
            // with a message.
            if (!S_ISREG(st.st_mode))
                bRemoveFailed = true;
            else if (!bConfirmed &&
                     ShowWarnQuestionBox(
                         tr("Information"),
                         tr("%1 already exists. Do you want to replace it?").arg(info.fileName()), this) != 1)
            {
                ::close(iFolder);
                // The user kept the old file, so the export ends without a message.
                return;
            }
            else
                bRemoveFailed = ::unlinkat(iFolder, baName.constData(), 0) != 0;
        }
        ::close(iFolder);
        if (bRemoveFailed)
        {
            ShowPopupInformation(tr("Remove Remote config file failed!"), this);
            return;
        }
    }
    // The call's bool becomes 1 or 0 to fit CallBehindWait's integer result, where a value above 0
    // means success.
    const bool bExported =
        CallBehindWait([iUserID = m_lUserID, strPath = baPath.toStdString()]
                       { return Vexmira::CDeviceOperationApp().GetConfigFile(iUserID, strPath) ? 1 : 0; })
            .iResult > 0;
    ShowPopupInformation(bExported ? tr("Export Remote config file successful!")
                                   : tr("Export Remote config file failed!"),
                         this);
}

// Sends a chosen file to the device. It uses the same folder, filter and path limit as the export.
void CDecoderConfig::ImportRemoteCfgFile()
{
    QString strFolder;
    if (!ConfigFileFolder(strFolder))
        return;
    const QString strPath = CFileDialog::GetOpenFileName(
        this, tr("Import Remote Config File"), CFileDialog::LastFolder(strFolder), ConfigFileFilter(),
        nullptr, QFileDialog::DontUseNativeDialog);
    if (strPath.isEmpty())
        return;
    const QByteArray baPath = QFile::encodeName(strPath);
    // The length is tested first, so a path that is too long never reaches the device; both cases
    // end in the same message.
    if (static_cast<size_t>(baPath.size()) > CONFIG_PATH_MAX ||
        CallBehindWait(
            [iUserID = m_lUserID, strPath = baPath.toStdString()] {
                return Vexmira::CDeviceOperationApp().SetConfigFile(iUserID, strPath) ? 1 : 0;
            }).iResult <= 0)
    {
        ShowPopupInformation(tr("Export Remote config file failed!"), this);
        return;
    }
    // The device type just selects the wording here: this method doesn't restart the decoder
    // itself.
    ShowPopupInformation(Vexmira::CSingleton<CDeviceTypeSet>::GetInstance()->RebootsOnConfigImport(
                             static_cast<uint16_t>(DeviceType()))
                             ? tr("Import Remote config file successful! The device is rebooting now!")
                             : tr("Import Remote config file successful! Take effect after reboot"),
                         this);
}

} // namespace Wallux
