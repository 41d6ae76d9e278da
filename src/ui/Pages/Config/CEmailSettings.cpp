/*
 * Edits the device's 564-byte mail record in a form and can try the settings out with a test mail.
 * ShowSettings spreads m_struEmailCfg over the widgets; OK and the Test button both run Check and
 * then WriteBlock, which puts the widgets back into the same bytes. OK then accepts, while a test
 * sends the record to the device, starts the mail and polls its state once a second. EndTest puts
 * the backup taken when the test began back into both the record and the device. Closing the
 * dialog during a test goes through EndTest as well.
 */
#include "CEmailSettings.h"

#include "ui_DlgEmailSettings.h"

#include "CEmailUserSettings.h"
#include "NetDialogForm.h"
#include "Public/CRegExpValidator.h"
#include "ServiceDialogFields.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Public/CComboBox.h"
#include "Public/CIntValidator.h"
#include "Public/CPushButton.h"
#include "Public/RecordFields.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTimer>

#include <cstring>

namespace EmailRecord
{

// Byte offsets into m_struEmailCfg. Account and password take 32 bytes each (4 + 32 = 36, 36 + 32
// = 68), the sender entry 32 + 48 bytes up to the server at 148. Three receiver entries of 80
// bytes run from 244 to 484, where four one-byte options start; the port takes two bytes.
constexpr size_t ACCOUNT = 4;
constexpr size_t PASSWORD = 36;
constexpr size_t SENDER = 68; // name, then the 48-byte address
constexpr size_t SENDER_ADDRESS = 100;
constexpr size_t SERVER = 148;
constexpr size_t RECEIVERS = 244;
constexpr size_t ATTACH = 484;
constexpr size_t MODE = 485;
constexpr size_t INTERVAL = 486;
constexpr size_t SSL = 487;
constexpr size_t PORT = 488;

// Values of m_wDeviceType that decide which options ShowSettings shows and whether the interval
// can be changed.
constexpr uint16_t ENCODE_SERVER = 200;
constexpr uint16_t CAMERA_RECORDER = 2301;

// Maps a table row to the offset of its 80-byte entry. Row 0 is the sender, which lies apart from
// the receivers; row 1 gives 244, row 2 gives 324 and row 3 gives 404. The row must be 0 to 3, as
// a larger one would land in the options behind the entries.
size_t Entry(int iRow)
{
    return iRow == 0 ? SENDER : RECEIVERS + CEmailUserSettings::ENTRY_BYTES * static_cast<size_t>(iRow - 1);
}

// A free function has no tr(), so the class name is passed as the translation context by hand.
QString FailedText()
{
    return QCoreApplication::translate("CEmailSettings",
                                       "Email test failed! Please check the settings and network status.");
}

} // namespace EmailRecord

// Texts that ChangeEnableState fills in for mode 2, where the server cannot be edited.
const char* const CEmailSettings::PRESET_SERVER = "smtp.example.com";
const char* const CEmailSettings::PRESET_SENDER = "alarm@example.com";
const char* const CEmailSettings::PRESET_RECEIVER = "operator@example.com";

CEmailSettings::CEmailSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    Ui::DlgEmailSettings ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceRows"));
    m_pcomboBox_Enable = ui.m_pcomboBox_Enable;
    m_plineEdit_UserName = ui.m_plineEdit_UserName;
    m_plineEdit_Password = ui.m_plineEdit_Password;
    m_ptreeView_Address = ui.m_ptreeView_Address;
    m_pModifyBtn = ui.m_pModifyBtn;
    m_pLabelInterval = ui.label_5;
    m_pcomboBox_Interval = ui.m_pcomboBox_Interval;
    m_pcheckBox_Attachment = ui.m_pcheckBox_Attachment;
    m_plineEdit_SMTP = ui.m_plineEdit_SMTP;
    m_pLabelPort = ui.label_7;
    m_plineEdit_Port = ui.m_plineEdit_Port;
    m_pcheckBox_SSL = ui.m_pcheckBox_SSL;
    m_pTestBtn = ui.m_pTestBtn;
    ServiceFields::MakeSecret(m_plineEdit_Password);
    SetContentWidget(pForm);
    setFixedSize(665, 502);
    SetCloseBtnVisible(true);
    // SlotSettings calls accept() itself, so a field refused by Check keeps the dialog open.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEmailSettings::SlotSettings);
    connect(m_pModifyBtn, &QPushButton::clicked, this, &CEmailSettings::ModifyAccount);
    connect(m_ptreeView_Address, &QTreeView::doubleClicked, this, &CEmailSettings::ModifyAccount);
    connect(m_pTestBtn, &QPushButton::clicked, this, &CEmailSettings::TestEmail);
    // The items carry their device codes: the mode as its index, the interval in minutes.
    for (int i = 0; i < m_pcomboBox_Enable->count(); ++i)
        m_pcomboBox_Enable->setItemData(i, i);
    // In the order of the combo box items; the loop stops at six so that a longer item list does
    // not read past this array.
    const int aiMinutes[] = {1, 3, 5, 10, 15, 30};
    for (int i = 0; i < m_pcomboBox_Interval->count() && i < 6; ++i)
        m_pcomboBox_Interval->setItemData(i, aiMinutes[i]);
    // The model has to exist before the mode box is connected and set below, because
    // ChangeEnableState walks its rows.
    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHorizontalHeaderLabels({tr("User Type"), tr("Name"), tr("Address")});
    m_ptreeView_Address->setModel(m_pModel);
    m_ptreeView_Address->setRootIsDecorated(false);
    // The name column stays filled but out of sight; only type and address are shown.
    m_ptreeView_Address->setColumnHidden(1, true);
    connect(m_pcomboBox_Enable, &QComboBox::currentIndexChanged, this, &CEmailSettings::ChangeEnableState);
    m_pcomboBox_Enable->setCurrentIndex(1);
    m_plineEdit_SMTP->setValidator(new CRegExpValidator(48, m_plineEdit_SMTP));
    m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, m_plineEdit_Port));
    m_plineEdit_Port->setToolTip(tr("SMTP port ranges from 1 to 65535."));
}

CEmailSettings::~CEmailSettings()
{
    // The child widgets still exist in the destructor's body, so EndTest may still touch the
    // button and the timer.
    if (IsTesting())
        EndTest("------- test ended with the dialog");
    // Both copies can hold the password. They are wiped only after EndTest, which sends the backup
    // to the device; wiped earlier, a blank record would go out instead.
    ServiceFields::Wipe(m_struEmailCfg);
    ServiceFields::Wipe(m_struBackup);
}

// Refills name and address of one row from the entry at nEntry, reading no more than each field's
// width. Column 0, the user type, is set by ShowSettings alone.
void CEmailSettings::SetRow(int iRow, size_t nEntry)
{
    const auto text = [this](size_t nOffset, size_t nWidth) {
        return DeviceTextToQString(reinterpret_cast<const char*>(m_struEmailCfg.data() + nOffset), nWidth,
                                   true);
    };
    m_pModel->setItem(iRow, 1,
                      new QStandardItem(text(nEntry + offsetof(QDR_EMAIL_RECEIVER, name),
                                             sizeof(QDR_EMAIL_RECEIVER::name))));
    m_pModel->setItem(iRow, 2,
                      new QStandardItem(text(nEntry + offsetof(QDR_EMAIL_RECEIVER, address),
                                             sizeof(QDR_EMAIL_RECEIVER::address))));
}

void CEmailSettings::ShowSettings()
{
    using namespace EmailRecord;
    using namespace ServiceFields;
    const bool bEncoder = m_wDeviceType == ENCODE_SERVER;
    // Port, SSL and the test button are shown or hidden together: the family flag or either of the
    // two device types is enough.
    const bool bPort = m_bNoReboot || bEncoder || m_wDeviceType == CAMERA_RECORDER;
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{m_pLabelPort, m_plineEdit_Port, m_pcheckBox_SSL, m_pTestBtn})
        pWidget->setVisible(bPort);
    m_pLabelInterval->setVisible(!bEncoder);
    m_pcomboBox_Interval->setVisible(!bEncoder);
    // The mode goes first: a change of index runs ChangeEnableState, which overwrites server,
    // port, account and receivers with defaults. The stored values shown further down then replace
    // those.
    ShowIndex(m_pcomboBox_Enable, m_pcomboBox_Enable->findData(static_cast<int>(m_struEmailCfg[MODE])));
    m_plineEdit_UserName->setEnabled(m_struEmailCfg[MODE] != 0);
    m_plineEdit_Password->setEnabled(m_struEmailCfg[MODE] != 0);
    ShowText(m_plineEdit_UserName, m_struEmailCfg, ACCOUNT, 32, true);
    // The stored password is not shown; the box starts out empty.
    m_plineEdit_Password->clear();
    // Removing the rows instead of clearing the model keeps the column headers.
    m_pModel->removeRows(0, m_pModel->rowCount());
    const char* const aszTypes[] = {QT_TR_NOOP("Sender"), QT_TR_NOOP("Receiver01"), QT_TR_NOOP("Receiver02"),
                                    QT_TR_NOOP("Receiver03")};
    for (int iRow = 0; iRow < 4; ++iRow)
    {
        m_pModel->setItem(iRow, 0, new QStandardItem(tr(aszTypes[iRow])));
        SetRow(iRow, Entry(iRow));
    }
    // The sender row stays in the model so that row numbers match Entry, but is hidden. The hiding
    // was lost with the old row, so it is set again after each refill.
    m_ptreeView_Address->setRowHidden(0, QModelIndex(), true);
    ShowFlag(m_pcheckBox_Attachment, m_struEmailCfg[ATTACH] != 0);
    // Has to follow the mode, whose slot may just have enabled the interval box.
    ChangeIntervalState();
    const int iInterval = m_pcomboBox_Interval->findData(static_cast<int>(m_struEmailCfg[INTERVAL]));
    // No item carries the stored interval: the first shows, and the value stays unless one is picked.
    m_pcomboBox_Interval->setCurrentIndex(std::max(0, iInterval));
    // Notes the index put on screen here, since the box was set directly and not through
    // ShowIndex.
    m_pcomboBox_Interval->setProperty("vxShown", m_pcomboBox_Interval->currentIndex());
    ShowText(m_plineEdit_SMTP, m_struEmailCfg, SERVER, 48, true);
    ShowNumber(m_plineEdit_Port, ReadU16(m_struEmailCfg, PORT));
    ShowFlag(m_pcheckBox_SSL, m_struEmailCfg[SSL] != 0);
}

// The receivers on screen follow the mode; the stored receivers change only through Modify.
void CEmailSettings::ChangeEnableState(int iIndex)
{
    QWidget* const apAll[] = {m_plineEdit_UserName,   m_plineEdit_Password,
                              m_ptreeView_Address,    m_pcomboBox_Interval,
                              m_pcheckBox_Attachment, m_plineEdit_SMTP,
                              m_plineEdit_Port,       m_pcheckBox_SSL,
                              m_pModifyBtn,           m_pTestBtn};
    // The index equals the mode stored in the record: 0 locks all the fields, 1 leaves the server
    // to the user, 2 uses the preset server.
    switch (iIndex)
    {
    case 0:
        for (QWidget* pWidget : apAll)
            pWidget->setEnabled(false);
        break;
    case 1:
        for (QWidget* pWidget : apAll)
            pWidget->setEnabled(true);
        // Mode 1 starts from a blank account and server with port 587. Row 0, the sender, is
        // skipped here and in mode 2.
        m_plineEdit_Port->setText(QStringLiteral("587"));
        m_plineEdit_SMTP->clear();
        m_plineEdit_UserName->clear();
        for (int iRow = 1; iRow < m_pModel->rowCount(); ++iRow)
            m_pModel->setItem(iRow, 2, new QStandardItem);
        break;
    case 2:
        for (QWidget* pWidget : apAll)
            pWidget->setEnabled(true);
        // Comes after the loop that enables everything, which would otherwise unlock the three
        // preset server fields again.
        for (QWidget* pWidget :
             std::initializer_list<QWidget*>{m_plineEdit_SMTP, m_plineEdit_Port, m_pcheckBox_SSL})
            pWidget->setEnabled(false);
        m_plineEdit_SMTP->setText(QString::fromLatin1(PRESET_SERVER));
        m_plineEdit_Port->setText(QStringLiteral("2525"));
        m_pcheckBox_SSL->setChecked(false);
        m_plineEdit_UserName->setText(QString::fromLatin1(PRESET_SENDER));
        for (int iRow = 1; iRow < m_pModel->rowCount(); ++iRow)
            m_pModel->setItem(
                iRow, 2, new QStandardItem(iRow == 1 ? QString::fromLatin1(PRESET_RECEIVER) : QString()));
        break;
    default:
        break;
    }
}

void CEmailSettings::ChangeIntervalState()
{
    if (m_wDeviceType == EmailRecord::CAMERA_RECORDER)
        m_pcomboBox_Interval->setEnabled(false);
}

// Edits a copy of the selected entry in a dialog of its own. The 80 bytes come back into the
// record only on OK, so a cancelled edit leaves record and table as they were. With no row
// selected nothing happens.
void CEmailSettings::ModifyAccount()
{
    const QModelIndex index = m_ptreeView_Address->currentIndex();
    if (!index.isValid())
        return;
    const int iRow = index.row();
    const size_t nEntry = EmailRecord::Entry(iRow);
    CEmailUserSettings dialog(this);
    dialog.SetTitle(tr("Email Settings"));
    std::memcpy(dialog.m_struUser.data(), m_struEmailCfg.data() + nEntry, CEmailUserSettings::ENTRY_BYTES);
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::memcpy(m_struEmailCfg.data() + nEntry, dialog.m_struUser.data(), CEmailUserSettings::ENTRY_BYTES);
    SetRow(iRow, nEntry);
}

// Returns false at the first field refused, after Refuse has been given that field and its
// message. A test turns down only the apostrophe in account and server, while OK holds them to the
// stricter HasNoSpecialChar. The password is checked for the apostrophe in both cases.
bool CEmailSettings::Check(bool bForTest)
{
    using ServiceFields::Refuse;
    const QString strSender = m_plineEdit_UserName->text().trimmed();
    const QString strSmtp = m_plineEdit_SMTP->text().trimmed();
    const auto refused = [bForTest](const QString& str)
    { return bForTest ? str.contains(QLatin1Char('\'')) : !HasNoSpecialChar(str); };
    if (refused(strSender))
        return Refuse(m_plineEdit_UserName, tr("User name cannot contain the following symbol (').")), false;
    if (m_plineEdit_Password->text().trimmed().contains(QLatin1Char('\'')))
        return Refuse(m_plineEdit_Password, tr("Password cannot contain the following symbol (').")), false;
    if (refused(strSmtp))
        return Refuse(m_plineEdit_SMTP, tr("SMTP cannot contain the following symbol (').")), false;
    if (m_bNoReboot)
    {
        const QString strPort = m_plineEdit_Port->text().trimmed();
        // toUShort gives 0 for text that is no number or does not fit 16 bits, so 70000 fails the
        // range check below just as 0 does.
        const uint nPort = strPort.toUShort();
        if (strPort.isEmpty())
            return Refuse(m_plineEdit_Port, tr("Range cannot be empty.")), false;
        if (nPort < 1)
            return Refuse(m_plineEdit_Port, tr("Port range is 1-65535.")), false;
    }
    return true;
}

// Puts the widgets into m_struEmailCfg in place; Check must have passed before. A test sets
// bKeepSecret so that the typed password is back in its box afterwards: EndTest restores the old
// record, and a later OK has to store the password again.
void CEmailSettings::WriteBlock(bool bKeepSecret)
{
    using namespace EmailRecord;
    using namespace ServiceFields;
    StoreIndex(m_pcomboBox_Enable, m_struEmailCfg, MODE, 1);
    // An untouched account leaves the sender address alone, even where the two differ in the
    // record.
    if (Edited(m_plineEdit_UserName))
    {
        StoreText(m_plineEdit_UserName, m_struEmailCfg, ACCOUNT, 32, true);
        // The sender address is the account, cut as the account is.
        std::memset(m_struEmailCfg.data() + SENDER_ADDRESS, 0, 48);
        // The account fills 32 of the 48 address bytes. The memset before it clears the other 16
        // and whatever a longer old address left behind.
        std::memcpy(m_struEmailCfg.data() + SENDER_ADDRESS, m_struEmailCfg.data() + ACCOUNT, 32);
    }
    const QString strPassword = m_plineEdit_Password->text().trimmed();
    m_plineEdit_Password->setText(strPassword);
    StoreSecret(m_plineEdit_Password, m_struEmailCfg, PASSWORD, 32, true);
    if (bKeepSecret)
        m_plineEdit_Password->setText(strPassword);
    StoreFlag(m_pcheckBox_Attachment, m_struEmailCfg, ATTACH, 1);
    StoreIndex(m_pcomboBox_Interval, m_struEmailCfg, INTERVAL, 1);
    StoreText(m_plineEdit_SMTP, m_struEmailCfg, SERVER, 48, true);
    StoreNumber(m_plineEdit_Port, m_struEmailCfg, PORT, 2);
    StoreFlag(m_pcheckBox_SSL, m_struEmailCfg, SSL, 1);
}

void CEmailSettings::SlotSettings()
{
    if (!Check(false))
        return;
    WriteBlock(false);
    accept();
}

// Runs the test with the settings on screen. The device tests what it has stored, so the edited
// record is written to it first and taken back when the test ends or cannot start.
void CEmailSettings::TestEmail()
{
    if (IsTesting())
        return;
    // Has to precede WriteBlock, which changes the record in place; this copy is what gets
    // restored.
    m_struBackup = m_struEmailCfg;
    if (!Check(true))
        return;
    WriteBlock(true);
    Vexmira::tagCfgBlock<RECORD_BYTES> block;
    block.bytes = m_struEmailCfg;
    const Vexmira::CRemoteConfigApp remote;
    const int iStored = remote.SetEmailCfg(m_lUserID, &block);
    // The block is a further copy of the password, so it is wiped as soon as it has been sent.
    ServiceFields::Wipe(block.bytes);
    if (iStored < 0)
        return CBusinessInterfaceMgr::Instance()->ShowInformation(EmailRecord::FailedText(), this);
    m_iTestHandle = Vexmira::CDeviceOperationApp().StartEmailTest(m_lUserID);
    if (m_iTestHandle < 0)
    {
        qCDebug(lcNetDlg) << "QDR_StartEmailTest Failed.";
        // No test is running, so EndTest is not used; record and device are put back here by the
        // same steps.
        m_struEmailCfg = m_struBackup;
        block.bytes = m_struEmailCfg;
        remote.SetEmailCfg(m_lUserID, &block);
        ServiceFields::Wipe(block.bytes);
        return CBusinessInterfaceMgr::Instance()->ShowInformation(EmailRecord::FailedText(), this);
    }
    m_iPolls = 0;
    m_pTestBtn->setEnabled(false);
    // The timer of an earlier test was only stopped by EndTest. It is replaced here, outside its
    // own timeout signal.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CEmailSettings::EmailTestOnTimer);
    m_pTimer->start(1000);
}

// Asks for the state once a second. Each way a test can end calls EndTest before its message, so
// polling has stopped and the settings are back before anything is shown.
void CEmailSettings::EmailTestOnTimer()
{
    if (!IsTesting())
        return;
    uint32_t nState = 0;
    if (!Vexmira::CDeviceOperationApp().GetEmailTestProgress(m_iTestHandle, &nState))
    {
        EndTest("------- QDR_GetEmailTestProgress Error");
        return CBusinessInterfaceMgr::Instance()->ShowInformation(EmailRecord::FailedText(), this);
    }
    switch (nState)
    {
    case 100:
        EndTest("-------PROCESS_SUCCESS");
        return CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "Test Email successful."), this, false);
    case 500:
        EndTest("-------PROCESS_FAILED");
        return CBusinessInterfaceMgr::Instance()->ShowInformation(EmailRecord::FailedText(), this);
    case 400:
        EndTest("-------PROCESS_EXCEPTION");
        return CBusinessInterfaceMgr::Instance()->ShowInformation(tr("Network exception."), this);
    // Any other state counts as still running, and each such poll counts towards the limit.
    default:
        if (nState == 0)
            qCDebug(lcNetDlg) << "-------PROCESSING";
        // A device that never ends its test does not keep the dialog polling for ever.
        if (++m_iPolls >= TEST_LIMIT_POLLS)
        {
            EndTest("------- test timed out");
            CBusinessInterfaceMgr::Instance()->ShowInformation(EmailRecord::FailedText(), this);
        }
        return;
    }
}

// Ends the running test, whatever its outcome, and undoes what TestEmail changed. The handle is
// needed for the stop call, so it is reset only after that.
void CEmailSettings::EndTest(const char* pszLine)
{
    qCDebug(lcNetDlg) << pszLine;
    Vexmira::CDeviceOperationApp().StopEmailTest(m_iTestHandle);
    m_iTestHandle = -1;
    m_pTestBtn->setEnabled(true);
    // Stopped but not deleted, because this can run inside the timer's own timeout.
    if (m_pTimer != nullptr)
        m_pTimer->stop();
    // Both sides go back: the record for the opener, and the device, which still holds the tested
    // settings.
    m_struEmailCfg = m_struBackup;
    Vexmira::tagCfgBlock<RECORD_BYTES> block;
    block.bytes = m_struBackup;
    Vexmira::CRemoteConfigApp().SetEmailCfg(m_lUserID, &block);
    ServiceFields::Wipe(block.bytes);
}

// Closing during a test ends it and puts the device's settings back.
void CEmailSettings::done(int iResult)
{
    if (IsTesting())
    {
        // Copied first because EndTest overwrites the record with the backup.
        const auto edited = m_struEmailCfg;
        EndTest("------- test ended with the dialog");
        // OK hands the edited record to the opener even so.
        if (iResult == QDialog::Accepted)
            m_struEmailCfg = edited;
    }
    CBaseDialog::done(iResult);
}
