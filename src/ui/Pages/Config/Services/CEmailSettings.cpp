/*
 * Edits a device's e-mail settings and can try them out with a test mail before they are accepted.
 * Widgets and record are joined by m_fields; the receivers are changed in a separate dialog and go
 * straight into the record. OK runs Check, WriteBlock and accept. A test stores the edited record
 * on the device, starts the test and polls it from a timer, with the device calls on workers and
 * the results handled in the dialog. However a started test ends, the earlier settings go back to
 * the device, and EndTest returns the record to m_struBackup.
 */
#include "CEmailSettings.h"

#include "ui_DlgEmailSettings.h"

#include "CEmailUserSettings.h"
#include "NetDialogForm.h"
#include "Pages/Config/DevicePages/PolledHandle.h"
#include "Public/CRegExpValidator.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Public/CComboBox.h"
#include "Public/CIntValidator.h"
#include "Public/CPushButton.h"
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
#include <memory>
#include <optional>
#include <utility>

namespace EmailRecord
{

// For this device type ShowSettings hides the interval and shows the port, SSL and test widgets.
constexpr uint16_t ENCODE_SERVER = 200;

// Row 0 is the sender (its name and address), rows 1-3 the receivers.
bool IsEntry(int iRow)
{
    // The sender takes row 0, so the last receiver's row equals the array size and the comparison
    // is "<=". The sign is checked first because -1 would become a huge size_t.
    return iRow >= 0 && static_cast<size_t>(iRow) <= std::size(QDR_EMAILCFG{}.receivers);
}

// Returns a copy, so changing it does not touch the record. The row must have passed IsEntry, as
// the index is not checked here: row 3 reads receivers[2].
QDR_EMAIL_RECEIVER Entry(const QDR_EMAILCFG& mail, int iRow)
{
    if (iRow > 0)
        return mail.receivers[iRow - 1];
    QDR_EMAIL_RECEIVER sender;
    std::memcpy(sender.name, mail.senderName, sizeof(sender.name));
    std::memcpy(sender.address, mail.senderAddress, sizeof(sender.address));
    return sender;
}

// The reverse of Entry, with the same need for a checked row. Row 0 goes into the two separate
// sender arrays, which must be as long as those of the entry.
void PutEntry(QDR_EMAILCFG& mail, int iRow, const QDR_EMAIL_RECEIVER& entry)
{
    if (iRow > 0)
    {
        mail.receivers[iRow - 1] = entry;
        return;
    }
    std::memcpy(mail.senderName, entry.name, sizeof(entry.name));
    std::memcpy(mail.senderAddress, entry.address, sizeof(entry.address));
}

// The stored interval (minutes) as the item carrying it; no item carries it: the first shows, and the
// value stays unless one is picked.
CRecordBinding::Row Interval(QComboBox* pBox)
{
    // The row consists of three functions: show the record's value, tell whether the box differs
    // from it, and write the box into it. For a stored 7, findData gives -1 and max turns that
    // into row 0.
    const auto path = FieldPath(&QDR_EMAILCFG::interval);
    return {[pBox, path](const std::span<const uint8_t>& record)
            { pBox->setCurrentIndex(std::max(0, pBox->findData(static_cast<int>(path.Read(record))))); },
            [pBox, path](const std::span<const uint8_t>& record)
            { return pBox->currentIndex() >= 0 && pBox->currentData().toUInt() != path.Read(record); },
            [pBox, path](std::span<uint8_t>& record)
            {
                // An item with data writes its minutes, so the row carrying 10 writes 10. An item
                // without data writes its row number instead.
                const QVariant data = pBox->currentData();
                path.Write(record,
                           static_cast<uint8_t>(data.isValid() ? data.toUInt()
                                                               : static_cast<uint>(pBox->currentIndex())));
            }};
}

// On a worker: the record stored on the device; its copy is wiped.
int Store(int32_t lUserID, QDR_EMAILCFG block)
{
    // The block is passed by value, so the wipe below clears this copy only and the caller can
    // store its own again. TestEmail takes a negative result as a failure.
    const int iStored = Vexmira::CRemoteConfigApp().SetEmailCfg(
        lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::SetEmailCfg, block));
    WipeBytes(Vexmira::RecordBytes(block));
    return iStored;
}

// The settings the device had before a test, wiped when the last holder lets go.
std::shared_ptr<const QDR_EMAILCFG> KeepSettings(
    const std::array<uint8_t, CEmailSettings::RECORD_BYTES>& record)
{
    return std::shared_ptr<const QDR_EMAILCFG>(
        new QDR_EMAILCFG(*Vexmira::AsBlock<const QDR_EMAILCFG>(record)),
        [](const QDR_EMAILCFG* pKept)
        {
            // Casting const away is allowed here because the object was created non-const; the
            // wipe has to write to it before it is freed.
            auto* pBlock = const_cast<QDR_EMAILCFG*>(pKept);
            WipeBytes(Vexmira::RecordBytes(*pBlock));
            delete pBlock;
        });
}

enum class StartOutcome
{
    Started,
    Failed,        // nothing stored: the device keeps its settings
    FailedPutBack, // stored, the test refused, the settings put back
};

// What one query brought back: bRead tells whether the query worked, and nState means something
// only if it did.
struct Progress
{
    bool bRead = false;
    uint32_t nState = 0;
};

// These are the cases in which OnProgress ends the test. The two must agree: the worker uses this
// to stop the device's side, OnProgress to clean up the dialog.
bool IsFinal(const Progress& progress)
{
    return !progress.bRead || progress.nState == 100 || progress.nState == 500 || progress.nState == 400;
}

QString FailedText()
{
    return QCoreApplication::translate("CEmailSettings",
                                       "Email test failed! Please check the settings and network status.");
}

} // namespace EmailRecord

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
    SetContentWidget(pForm);
    setFixedSize(665, 502);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEmailSettings::SlotSettings);
    connect(m_pModifyBtn, &QPushButton::clicked, this, &CEmailSettings::ModifyAccount);
    connect(m_ptreeView_Address, &QTreeView::doubleClicked, this, &CEmailSettings::ModifyAccount);
    connect(m_pTestBtn, &QPushButton::clicked, this, &CEmailSettings::TestEmail);
    // The items carry their device codes: the mode as its index, the interval in minutes.
    for (int i = 0; i < m_pcomboBox_Enable->count(); ++i)
        m_pcomboBox_Enable->setItemData(i, i);
    // The minutes belong to the form's items by position, so the fourth item stands for 10. A
    // change in the order of the items needs the same change here.
    const int aiMinutes[] = {1, 3, 5, 10, 15, 30};
    for (int i = 0; i < m_pcomboBox_Interval->count() && i < 6; ++i)
        m_pcomboBox_Interval->setItemData(i, aiMinutes[i]);
    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHorizontalHeaderLabels({tr("User Type"), tr("Name"), tr("Address")});
    m_ptreeView_Address->setModel(m_pModel);
    m_ptreeView_Address->setRootIsDecorated(false);
    // SetRow still fills the name column; it is only kept off the screen.
    m_ptreeView_Address->setColumnHidden(1, true);
    // Connected once the model exists, because the slot walks its rows. A change to row 1 on the
    // next line then runs the slot and fills in that mode's defaults.
    connect(m_pcomboBox_Enable, &QComboBox::currentIndexChanged, this, &CEmailSettings::ChangeEnableState);
    m_pcomboBox_Enable->setCurrentIndex(1);
    m_plineEdit_SMTP->setValidator(
        new CRegExpValidator(static_cast<int>(sizeof(QDR_EMAILCFG::smtpServer)), m_plineEdit_SMTP));
    m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, m_plineEdit_Port));
    m_plineEdit_Port->setToolTip(tr("SMTP port ranges from 1 to 65535."));
    // Every field is written only when edited (the mode first: it fills the others' defaults); the
    // password is a secret.
    m_fields.Choice(m_pcomboBox_Enable, &QDR_EMAILCFG::mode)
        .EditedOnly()
        .Text(m_plineEdit_UserName, &QDR_EMAILCFG::account)
        .EditedOnly()
        .Text(m_plineEdit_Password, &QDR_EMAILCFG::password)
        .Secret()
        .Flag(m_pcheckBox_Attachment, &QDR_EMAILCFG::attachPicture)
        .EditedOnly()
        .Add(EmailRecord::Interval(m_pcomboBox_Interval), m_pcomboBox_Interval)
        .EditedOnly()
        .Text(m_plineEdit_SMTP, &QDR_EMAILCFG::smtpServer)
        .EditedOnly()
        .Number(m_plineEdit_Port, &QDR_EMAILCFG::smtpPort)
        .EditedOnly()
        .Flag(m_pcheckBox_SSL, &QDR_EMAILCFG::ssl)
        .EditedOnly();
}

// A running test is ended before the wipes, because EndTest copies m_struBackup into
// m_struEmailCfg. Both records hold the password and are cleared last.
CEmailSettings::~CEmailSettings()
{
    if (IsTesting())
        EndTest("------- test ended with the dialog");
    WipeBytes(m_struEmailCfg);
    WipeBytes(m_struBackup);
}

// Redraws the name and address of one row from the record, and ignores a row without an entry. The
// user type in column 0 is left to ShowSettings.
void CEmailSettings::SetRow(int iRow)
{
    if (!EmailRecord::IsEntry(iRow))
        return;
    const QDR_EMAIL_RECEIVER entry =
        EmailRecord::Entry(*Vexmira::AsBlock<const QDR_EMAILCFG>(m_struEmailCfg), iRow);
    m_pModel->setItem(iRow, 1, new QStandardItem(DeviceTextToQString(entry.name, true)));
    m_pModel->setItem(iRow, 2, new QStandardItem(DeviceTextToQString(entry.address, true)));
}

void CEmailSettings::ShowSettings()
{
    using namespace EmailRecord;
    const bool bEncoder = m_wDeviceType == ENCODE_SERVER;
    const bool bPort = m_bNoReboot || bEncoder || Vexmira::CDeviceTypeSet::IsCameraRecorder(m_wDeviceType);
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{m_pLabelPort, m_plineEdit_Port, m_pcheckBox_SSL, m_pTestBtn})
        pWidget->setVisible(bPort);
    m_pLabelInterval->setVisible(!bEncoder);
    m_pcomboBox_Interval->setVisible(!bEncoder);
    // Showing the mode can run ChangeEnableState, which puts defaults into other fields. The mode
    // is bound first, so the stored values shown after it replace those defaults.
    m_fields.Show(m_struEmailCfg);
    const bool bMode = Vexmira::AsBlock<const QDR_EMAILCFG>(m_struEmailCfg)->mode != 0;
    // The account and password are open for any stored mode but 0, whatever the mode list did to
    // them before.
    m_plineEdit_UserName->setEnabled(bMode);
    m_plineEdit_Password->setEnabled(bMode);
    // The rows are rebuilt after the fields are shown, since a mode change may have emptied or
    // preset the addresses on screen.
    m_pModel->removeRows(0, m_pModel->rowCount());
    const char* const aszTypes[] = {QT_TR_NOOP("Sender"), QT_TR_NOOP("Receiver01"), QT_TR_NOOP("Receiver02"),
                                    QT_TR_NOOP("Receiver03")};
    for (int iRow = 0; iRow < 4; ++iRow)
    {
        m_pModel->setItem(iRow, 0, new QStandardItem(tr(aszTypes[iRow])));
        SetRow(iRow);
    }
    // The sender's row exists so that row numbers match Entry, but it is hidden: its address
    // follows the account in WriteBlock.
    m_ptreeView_Address->setRowHidden(0, QModelIndex(), true);
    // Comes last, because a mode change while the fields are shown may have enabled the interval
    // again.
    ChangeIntervalState();
}

// The receivers on screen follow the mode; the stored receivers change only through Modify.
void CEmailSettings::ChangeEnableState(int iIndex)
{
    QWidget* const apAll[] = {m_plineEdit_UserName,   m_plineEdit_Password,
                              m_ptreeView_Address,    m_pcomboBox_Interval,
                              m_pcheckBox_Attachment, m_plineEdit_SMTP,
                              m_plineEdit_Port,       m_pcheckBox_SSL,
                              m_pModifyBtn,           m_pTestBtn};
    switch (iIndex)
    {
    // Mode 0 only locks the widgets; their texts stay as they are.
    case 0:
        for (QWidget* pWidget : apAll)
            pWidget->setEnabled(false);
        break;
    case 1:
        for (QWidget* pWidget : apAll)
            pWidget->setEnabled(true);
        m_plineEdit_Port->setText(QStringLiteral("587"));
        m_plineEdit_SMTP->clear();
        m_plineEdit_UserName->clear();
        // Starts at row 1, so the hidden sender row keeps its address.
        for (int iRow = 1; iRow < m_pModel->rowCount(); ++iRow)
            m_pModel->setItem(iRow, 2, new QStandardItem);
        break;
    case 2:
        for (QWidget* pWidget : apAll)
            pWidget->setEnabled(true);
        // The preset fixes the server, the port and SSL, so these are locked again after
        // everything was enabled. The account and the receivers stay open to changes.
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

// Only ever disables the interval; enabling it is left to ChangeEnableState.
void CEmailSettings::ChangeIntervalState()
{
    if (Vexmira::CDeviceTypeSet::IsCameraRecorder(m_wDeviceType))
        m_pcomboBox_Interval->setEnabled(false);
}

void CEmailSettings::ModifyAccount()
{
    const QModelIndex index = m_ptreeView_Address->currentIndex();
    if (!index.isValid())
        return;
    const int iRow = index.row();
    if (!EmailRecord::IsEntry(iRow))
        return;
    QDR_EMAILCFG& mail = *Vexmira::AsBlock<QDR_EMAILCFG>(m_struEmailCfg);
    // The dialog works on a copy of the entry, so leaving it without OK changes nothing.
    CEmailUserSettings dialog(this);
    dialog.SetTitle(tr("Email Settings"));
    *Vexmira::AsBlock<QDR_EMAIL_RECEIVER>(dialog.m_struUser) = EmailRecord::Entry(mail, iRow);
    dialog.ShowSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Written to the record at once. The bindings do not cover the receivers, so WriteBlock leaves
    // this change alone.
    EmailRecord::PutEntry(mail, iRow, *Vexmira::AsBlock<const QDR_EMAIL_RECEIVER>(dialog.m_struUser));
    SetRow(iRow);
}

// Stops at the first bad field, has Refuse deal with it and returns false through the comma
// operator. A test refuses only the quote in the account and server, while OK applies
// HasNoSpecialChar to them. The password is checked for the quote in both cases.
bool CEmailSettings::Check(bool bForTest)
{
    const auto Refuse = &CRecordBinding::Refuse;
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
        // toUShort gives 0 for text that is no number or does not fit 16 bits, so the test for
        // less than 1 catches "0" and "70000" alike. Empty text also gives 0 and is sorted out
        // first for its own message.
        const uint nPort = strPort.toUShort();
        if (strPort.isEmpty())
            return Refuse(m_plineEdit_Port, tr("Range cannot be empty.")), false;
        if (nPort < 1)
            return Refuse(m_plineEdit_Port, tr("Port range is 1-65535.")), false;
    }
    return true;
}

void CEmailSettings::WriteBlock(bool bKeepSecret)
{
    // Taken before Save so that it can be put back into the box after it. EndTest returns the
    // record to its state before the test, so a later OK needs the typed password still there.
    const QString strPassword = m_plineEdit_Password->text().trimmed();
    // Asked before Save, while the box and the stored account can still differ.
    const bool bAccount = m_fields.Edited(m_plineEdit_UserName);
    std::span<uint8_t> record(m_struEmailCfg);
    m_fields.Save(record, record);
    if (bKeepSecret)
        m_plineEdit_Password->setText(strPassword);
    if (bAccount)
    {
        // The sender address is the account, cut as the account is.
        QDR_EMAILCFG& mail = *Vexmira::AsBlock<QDR_EMAILCFG>(m_struEmailCfg);
        // Cleared first so that nothing of a longer old address remains behind the account. The
        // address array must be at least as long as the account array, whose full size is copied.
        std::memset(mail.senderAddress, 0, sizeof(mail.senderAddress));
        std::memcpy(mail.senderAddress, mail.account, sizeof(mail.account));
    }
}

void CEmailSettings::SlotSettings()
{
    // A refused field leaves the dialog open and the record unchanged.
    if (!Check(false))
        return;
    WriteBlock(false);
    accept();
}

// The settings on screen are stored, the test started, polled and stopped, and the settings from before
// put back, all on workers: one call at a time, a device that stops answering holds no window. Once the
// test has started, closing the dialog stops it and puts the settings back from a worker.
void CEmailSettings::TestEmail()
{
    using namespace EmailRecord;
    if (IsTesting())
        return;
    // Must come before WriteBlock, which puts the settings on screen into the record.
    m_struBackup = m_struEmailCfg;
    if (!Check(true))
        return;
    WriteBlock(true);
    // Shared by the start worker and the stop function, so the earlier settings live as long as
    // either needs them, even after the dialog is gone.
    const std::shared_ptr<const QDR_EMAILCFG> pBefore = KeepSettings(m_struBackup);
    const int32_t lUserID = m_lUserID;
    // Stopping the test puts the settings back: after the last poll, or from a worker once no poll runs
    // when the test was given up.
    auto pTest = std::make_shared<CPolledHandle>(
        [lUserID, pBefore](int32_t lHandle)
        {
            // The test is stopped before the settings change back, so they are not swapped while
            // it runs.
            Vexmira::CDeviceOperationApp().StopEmailTest(lHandle);
            Store(lUserID, *pBefore);
        });
    m_pTest = pTest;
    m_iPolls = 0;
    m_pTestBtn->setEnabled(false);
    m_start = RunInBackground(
        [lUserID, pTest, pBefore, block = *Vexmira::AsBlock<const QDR_EMAILCFG>(m_struEmailCfg)]() mutable
        {
            const int iStored = Store(lUserID, block);
            // Store wiped only its own parameter. The lambda's copy is a second one, and the
            // lambda is mutable so that it can be cleared here.
            WipeBytes(Vexmira::RecordBytes(block));
            if (iStored < 0)
                return StartOutcome::Failed;
            const int32_t lHandle = Vexmira::CDeviceOperationApp().StartEmailTest(lUserID);
            if (lHandle < 0)
            {
                qCDebug(lcNetDlg) << "QDR_StartEmailTest Failed.";
                // Without a handle the stop function has nothing to stop, so the settings are put
                // back directly.
                Store(lUserID, *pBefore);
                return StartOutcome::FailedPutBack;
            }
            // From here on pTest owns the handle, and its stop function both ends the test and
            // restores the settings.
            pTest->Adopt(lHandle);
            return StartOutcome::Started;
        },
        [this](StartOutcome outcome)
        {
            if (outcome != StartOutcome::Started)
            {
                // The device was given its earlier settings again, so the record goes back with
                // it.
                if (outcome == StartOutcome::FailedPutBack)
                    m_struEmailCfg = m_struBackup;
                m_pTest.reset();
                m_pTestBtn->setEnabled(true);
                CBusinessInterfaceMgr::Instance()->ShowInformation(FailedText(), this);
                return;
            }
            // The timer of an earlier test is only stopped by EndTest, so it is replaced here. For
            // the first test the pointer is null and the delete does nothing.
            delete m_pTimer;
            m_pTimer = new QTimer(this);
            connect(m_pTimer, &QTimer::timeout, this, &CEmailSettings::EmailTestOnTimer);
            m_pTimer->start(1000);
        });
}

bool CEmailSettings::IsAsking() const
{
    return m_start.IsPending() || m_poll.IsPending();
}

// One query at a time: a tick while the start or a query is out sends nothing and does not count.
void CEmailSettings::EmailTestOnTimer()
{
    using namespace EmailRecord;
    if (!IsTesting() || IsAsking())
        return;
    // The last poll a silent device gets ends the test on the worker too.
    const bool bLast = m_iPolls + 1 >= TEST_LIMIT_POLLS;
    // The worker captures the shared handle and bLast but not the dialog. With a limit of 3, bLast
    // is true when m_iPolls is 2, on the third poll.
    m_poll = RunInBackground(
        [pTest = m_pTest, bLast]
        {
            return pTest->Poll(
                [](int32_t lHandle)
                {
                    Progress progress;
                    // A failed query leaves bRead false, which IsFinal counts as an end.
                    progress.bRead =
                        Vexmira::CDeviceOperationApp().GetEmailTestProgress(lHandle, &progress.nState);
                    return progress;
                },
                [bLast](const Progress& progress) { return bLast || IsFinal(progress); });
        },
        [this](const std::optional<Progress>& polled)
        {
            // An empty result carries no progress, so it neither counts as a poll nor ends the
            // test.
            if (polled)
                OnProgress(*polled);
        });
}

// Handles one query's result in the dialog. Each ending calls EndTest before it shows its message,
// so the timer is already stopped while the operator reads it.
void CEmailSettings::OnProgress(const EmailRecord::Progress& progress)
{
    using namespace EmailRecord;
    if (!progress.bRead)
    {
        EndTest("------- QDR_GetEmailTestProgress Error");
        return CBusinessInterfaceMgr::Instance()->ShowInformation(FailedText(), this);
    }
    switch (progress.nState)
    {
    case 100:
        EndTest("-------PROCESS_SUCCESS");
        return CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "Test Email successful."), this, false);
    case 500:
        EndTest("-------PROCESS_FAILED");
        return CBusinessInterfaceMgr::Instance()->ShowInformation(FailedText(), this);
    case 400:
        EndTest("-------PROCESS_EXCEPTION");
        return CBusinessInterfaceMgr::Instance()->ShowInformation(tr("Network exception."), this);
    // All other states mean that the test goes on, and each adds to the count. The count reaches
    // the limit on the poll for which EmailTestOnTimer set bLast, so the worker's side and the
    // dialog's side end together.
    default:
        if (progress.nState == 0)
            qCDebug(lcNetDlg) << "-------PROCESSING";
        // A device that never ends its test does not keep the dialog polling for ever.
        if (++m_iPolls >= TEST_LIMIT_POLLS)
        {
            EndTest("------- test timed out");
            CBusinessInterfaceMgr::Instance()->ShowInformation(FailedText(), this);
        }
        return;
    }
}

// The device's side ended with the last poll (or ends on a worker for a test given up).
void CEmailSettings::EndTest(const char* pszLine)
{
    qCDebug(lcNetDlg) << pszLine;
    // The pending calls are cancelled before the test is given up, as their results are of no more
    // use to the dialog.
    m_start.Cancel();
    m_poll.Cancel();
    // The exchange empties m_pTest before Abandon takes over the handle. A test whose start failed
    // has reset it already.
    if (m_pTest != nullptr)
        CPolledHandle::Abandon(std::exchange(m_pTest, nullptr));
    m_pTestBtn->setEnabled(true);
    if (m_pTimer != nullptr)
        m_pTimer->stop();
    // Only the record goes back; the widgets keep what was typed, so a later OK can still write
    // it.
    m_struEmailCfg = m_struBackup;
}

// Closing during a test ends it and puts the device's settings back.
void CEmailSettings::done(int iResult)
{
    if (IsTesting())
    {
        // Copied first because EndTest overwrites the record with the backup. On OK, SlotSettings
        // has already written the screen into it, and that is what the opener must find; on any
        // other result the backup stays.
        const auto edited = m_struEmailCfg;
        EndTest("------- test ended with the dialog");
        // OK hands the edited record to the opener even so.
        if (iResult == QDialog::Accepted)
            m_struEmailCfg = edited;
    }
    CBaseDialog::done(iResult);
}
