/*
 * Edits a DDNS record that holds one entry per service, showing one entry at a time. Two bindings
 * share the record: m_fields covers the enable flag and the chosen service, while m_entry covers
 * the texts and port of the service on show and is rebuilt by ShowEntry at each switch. The device
 * type, the service list and the record must be in place before ShowSettings. On OK, SlotSettings
 * checks the input, saves both bindings into the record and accepts.
 */
#include "CDDNSSettings.h"

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"

#include "ui_DlgDDNSSettings.h"

#include "NetDialogForm.h"
#include "Public/CRegExpValidator.h"

#include "Public/CComboBox.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace DdnsRecord
{

// A service code is also the position of its name in TYPE_NAMES and the index of its entry in the
// record, so the three must stay in step.
constexpr int PEANUT_HULL = 2;
constexpr int NO_IP = 3;

#ifdef VX_WALLUX_BUILD
// Decoders register through an IP server where other devices use the first service.
const char* const TYPE_NAMES[] = {
    QT_TRANSLATE_NOOP("CDDNSSettings", "IP Server"), QT_TRANSLATE_NOOP("CDDNSSettings", "Dyndns"),
    QT_TRANSLATE_NOOP("CDDNSSettings", "PeanutHull"), QT_TRANSLATE_NOOP("CDDNSSettings", "No-IP")};
// The library's texts are in the client's encoding.
constexpr bool DEVICE_CODEC = false;
#else
// The macro only marks the texts for translation. The lookup happens in ShowSettings, where tr
// receives the plain string.
const char* const TYPE_NAMES[] = {
    QT_TRANSLATE_NOOP("CDDNSSettings", "TavirnDDNS"), QT_TRANSLATE_NOOP("CDDNSSettings", "Dyndns"),
    QT_TRANSLATE_NOOP("CDDNSSettings", "PeanutHull"), QT_TRANSLATE_NOOP("CDDNSSettings", "No-IP")};
constexpr bool DEVICE_CODEC = true;
#endif

} // namespace DdnsRecord

CDDNSSettings::CDDNSSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    Ui::DlgDDNSSettings ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceForm"));
    m_pcheckBox_EnableDDNS = ui.m_pcheckBox_EnableDDNS;
    m_pcomboBox_Protocol = ui.m_pcomboBox_Protocol;
    m_plineEdit_ServerName = ui.m_plineEdit_ServerName;
    m_plabelPort = ui.m_plabelPort;
    m_plineEdit_Port = ui.m_plineEdit_Port;
    m_plineEdit_UserName = ui.m_plineEdit_UserName;
    m_plineEdit_Password = ui.m_plineEdit_Password;
    m_plineEdit_Domain = ui.m_plineEdit_Domain;
    m_pLable = ui.m_pLable;
    CRecordBinding::MakeSecret(m_plineEdit_Password);
#ifdef VX_WALLUX_BUILD
    m_plineEdit_ServerName->setMaxLength(64);
    m_plineEdit_UserName->setMaxLength(32);
    m_plineEdit_Domain->setMaxLength(64);
    // The confirmation row goes under the password: the rows below it move down by one.
    if (auto* pGrid = qobject_cast<QGridLayout*>(pForm->layout()))
    {
        int iPasswordRow = 0;
        int iColumn = 0;
        int iSpan = 0;
        // The spans are not needed, so both go into the same variable.
        pGrid->getItemPosition(pGrid->indexOf(m_plineEdit_Password), &iPasswordRow, &iColumn, &iSpan, &iSpan);
        struct tagMoved
        {
            QLayoutItem* pItem;
            int iRow, iColumn, iRows, iColumns;
        };
        std::vector<tagMoved> vecMoved;
        // Runs from the last item to the first because takeAt shifts the indexes of the items
        // after the one removed. Going upwards would skip items.
        for (int i = pGrid->count() - 1; i >= 0; --i)
        {
            tagMoved moved{nullptr, 0, 0, 0, 0};
            pGrid->getItemPosition(i, &moved.iRow, &moved.iColumn, &moved.iRows, &moved.iColumns);
            if (moved.iRow <= iPasswordRow)
                continue;
            moved.pItem = pGrid->takeAt(i);
            vecMoved.push_back(moved);
        }
        // The items were taken out first, so none lands on a cell still in use. With the password
        // in row 5, the item from row 6 goes to row 7 and row 6 is free for the confirmation.
        for (const tagMoved& moved : vecMoved)
            pGrid->addItem(moved.pItem, moved.iRow + 1, moved.iColumn, moved.iRows, moved.iColumns);
        auto* pLabel = new QLabel(tr("Confirm Password:"), pForm);
        pLabel->setMinimumWidth(130);
        m_plineEdit_ConfirmPassword = new QLineEdit(pForm);
        CRecordBinding::MakeSecret(m_plineEdit_ConfirmPassword);
        m_plineEdit_ConfirmPassword->setObjectName(QStringLiteral("m_plineEdit_ConfirmPassword"));
        m_plineEdit_ConfirmPassword->setMaxLength(16);
        m_plineEdit_ConfirmPassword->setFixedWidth(160);
        pGrid->addWidget(pLabel, iPasswordRow + 1, 0);
        pGrid->addWidget(m_plineEdit_ConfirmPassword, iPasswordRow + 1, 1);
    }
    m_pLable->hide();
    SetContentWidget(pForm);
    setFixedSize(340, 340);
#else
    m_plineEdit_ServerName->setValidator(new CRegExpValidator(64, m_plineEdit_ServerName));
    m_plineEdit_UserName->setValidator(new CRegExpValidator(32, m_plineEdit_UserName));
    m_plineEdit_Domain->setValidator(new CRegExpValidator(64, m_plineEdit_Domain));
    SetContentWidget(pForm);
    setFixedSize(360, 340);
#endif
    // SlotSettings decides whether the dialog closes, because a failed check has to keep it open.
    SetAutoAccept(false);
    m_fields.Flag(m_pcheckBox_EnableDDNS, &QDR_DDNSCFG::enable)
        .EditedOnly()
        .Choice(m_pcomboBox_Protocol, &QDR_DDNSCFG::hostType)
        .EditedOnly();
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDDNSSettings::SlotSettings);
    connect(m_pcomboBox_Protocol, &QComboBox::currentIndexChanged, this, &CDDNSSettings::GetDDNSIndex);
    connect(m_pcheckBox_EnableDDNS, &QCheckBox::stateChanged, this, &CDDNSSettings::SetAllState);
#ifndef VX_WALLUX_BUILD
    m_plabelPort->hide();
    m_plineEdit_Port->hide();
#endif
}

CDDNSSettings::~CDDNSSettings()
{
    // The record holds the passwords of the services, so its bytes are wiped before the memory is
    // released.
    WipeBytes(m_struDDNSCfg);
}

void CDDNSSettings::SetSupportedTypes(const QList<int>& lstTypes)
{
    m_lstTypes = lstTypes;
}

void CDDNSSettings::ShowSettings()
{
    using namespace DdnsRecord;
    // Filling the list changes the current index, which would run GetDDNSIndex on a half-built
    // list. The blocker lasts to the end of the method, so loading the stored service is silent
    // too and ShowEntry has to be called by hand.
    const QSignalBlocker block(m_pcomboBox_Protocol);
    m_pcomboBox_Protocol->clear();
    const auto addType = [this](int iCode) { m_pcomboBox_Protocol->addItem(tr(TYPE_NAMES[iCode]), iCode); };
    for (int i = 0; i < NO_IP; ++i)
        addType(i);
#ifdef VX_WALLUX_BUILD
    // The decoders' list is fixed: no capabilities name their services.
    if (m_wDeviceType != 200 && m_wDeviceType != 201 && m_wDeviceType != 202)
        addType(NO_IP);
#else
    // Encoders and camera recorders offer the first three services whatever their capabilities say.
    const bool bFixed = m_wDeviceType == 200 || m_wDeviceType == 201 || m_wDeviceType == 202 ||
                        Vexmira::CDeviceTypeSet::IsCameraRecorder(m_wDeviceType);
    // Other devices get all four services, unless a list of supported types was given, which then
    // replaces them. Codes outside 0 to 3 are dropped because they would index past TYPE_NAMES: a
    // list of {0, 3, 7} leaves the first service and No-IP.
    if (!bFixed)
    {
        addType(NO_IP);
        if (m_bTypeList)
        {
            m_pcomboBox_Protocol->clear();
            for (const int iCode : m_lstTypes)
                if (iCode >= 0 && iCode <= NO_IP)
                    addType(iCode);
        }
    }
    // The status text comes from entry 0 and is set only when that service is the stored one. A
    // status of 0 reads as success.
    if (Record().hostType == 0)
        m_pLable->setText(Record().entries[0].status == 0 ? tr("Succeed") : tr("Failed"));
#endif
    m_fields.Show(m_struDDNSCfg);
    // With nothing selected in the list, entry 0 is shown. SlotSettings stores type 0 in the same
    // case, so the saved type matches the entry on screen.
    m_iCurrentType = m_pcomboBox_Protocol->currentIndex() >= 0 ? Record().hostType : 0;
    ShowEntry(m_iCurrentType);
    // Has to come after ShowEntry, which enables fields by service alone. This call disables them
    // again when DDNS is off.
    SetAllState();
}

void CDDNSSettings::GetDDNSIndex(int iIndex)
{
    // The item's data is used rather than its position, since a filtered list can put No-IP at
    // position 1 while its code is 3. An index of -1 has no valid data and falls back to 0.
    const QVariant data = m_pcomboBox_Protocol->itemData(iIndex);
    m_iCurrentType = data.isValid() ? data.toInt() : 0;
    ShowEntry(m_iCurrentType);
}

void CDDNSSettings::ShowEntry(int iType)
{
    using Entry = QDR_DDNS_ENTRY;
    using Cfg = QDR_DDNSCFG;
    // Each service keeps its own entry; the stored password never reaches the widget: empty keeps it.
    m_entry = CRecordBinding();
    // The binding was emptied just before, so no field still points into the entry of the previous
    // service. Only the entry on show at OK is saved.
    m_entry.Text(m_plineEdit_ServerName, &Cfg::entries, iType, &Entry::serverName).EditedOnly();
    // Repeated after each text binding but not after the port, which is a number and has no
    // encoding.
    if (!DdnsRecord::DEVICE_CODEC)
        m_entry.ClientCodec();
    m_entry.Number(m_plineEdit_Port, &Cfg::entries, iType, &Entry::port)
        .EditedOnly()
        .Text(m_plineEdit_UserName, &Cfg::entries, iType, &Entry::userName)
        .EditedOnly();
    if (!DdnsRecord::DEVICE_CODEC)
        m_entry.ClientCodec();
    m_entry.Text(m_plineEdit_Password, &Cfg::entries, iType, &Entry::password).Secret();
    if (!DdnsRecord::DEVICE_CODEC)
        m_entry.ClientCodec();
    m_entry.Text(m_plineEdit_Domain, &Cfg::entries, iType, &Entry::domain).EditedOnly();
    if (!DdnsRecord::DEVICE_CODEC)
        m_entry.ClientCodec();
    m_entry.Show(m_struDDNSCfg);
    EnableForType(iType);
#ifdef VX_WALLUX_BUILD
    m_plineEdit_ConfirmPassword->clear();
#else
    // The status belongs to the first service, so the label is hidden for the others.
    m_pLable->setVisible(iType == 0);
#endif
}

void CDDNSSettings::EnableForType(int iType)
{
#ifdef VX_WALLUX_BUILD
    // An IP server needs only its address; PeanutHull needs everything but the address.
    const bool bAccount = iType != 0;
    m_plineEdit_ServerName->setEnabled(iType != DdnsRecord::PEANUT_HULL);
    m_plineEdit_Domain->setEnabled(bAccount);
    m_plineEdit_UserName->setEnabled(bAccount);
    m_plineEdit_Password->setEnabled(bAccount);
    m_plineEdit_ConfirmPassword->setEnabled(bAccount);
#else
    // PeanutHull takes neither server address nor domain here, while the user name and password
    // stay open for every service.
    const bool bAddress = iType != DdnsRecord::PEANUT_HULL;
    m_plineEdit_ServerName->setEnabled(bAddress);
    m_plineEdit_Domain->setEnabled(bAddress);
    m_plineEdit_UserName->setEnabled(true);
    m_plineEdit_Password->setEnabled(true);
#endif
    // The port is shown from the record but cannot be typed for any service.
    m_plineEdit_Port->setEnabled(false);
}

void CDDNSSettings::SetAllState()
{
    const bool bOn = m_pcheckBox_EnableDDNS->isChecked();
    m_pcomboBox_Protocol->setEnabled(bOn);
    // Switching DDNS on must not enable everything, so the fields follow the current service.
    // Switching it off disables them all, whatever the service.
    if (bOn)
        return EnableForType(m_iCurrentType);
    for (QLineEdit* pEdit : {m_plineEdit_ServerName, m_plineEdit_Port, m_plineEdit_UserName,
                             m_plineEdit_Password, m_plineEdit_Domain})
        pEdit->setEnabled(false);
#ifdef VX_WALLUX_BUILD
    m_plineEdit_ConfirmPassword->setEnabled(false);
#endif
}

// Fields are written when edited, so that OK without edits gives the record back as it came.
void CDDNSSettings::SlotSettings()
{
    using namespace DdnsRecord;
    const auto Refuse = [](QLineEdit* pEdit, const QString& strText)
    { CRecordBinding::Refuse(pEdit, strText); };
    const bool bOn = m_pcheckBox_EnableDDNS->isChecked();
    // The checks follow the service selected now, not the one stored in the record.
    const int iType = NetDialogForm::CurrentCode(m_pcomboBox_Protocol);
#ifdef VX_WALLUX_BUILD
    if (bOn && !CheckFields(iType))
        return;
    m_plineEdit_ConfirmPassword->clear();
#else
    const QString strServer = m_plineEdit_ServerName->text().trimmed();
    // Nothing is checked while DDNS is off, so it can be switched off with incomplete fields.
    // PeanutHull is skipped because its address field is disabled.
    if (bOn && iType != PEANUT_HULL)
    {
        if (strServer.isEmpty())
            return Refuse(m_plineEdit_ServerName, tr("Server address cannot be empty."));
        if (strServer.contains(QLatin1Char('\'')))
            return Refuse(m_plineEdit_ServerName,
                          tr("Server address cannot contain the following symbol (')."));
    }
#endif
    std::span<uint8_t> bytes(m_struDDNSCfg);
    // Reached only after the checks, so a refusal leaves the record as it was. The same bytes are
    // passed as both arguments, so the edits land in the dialog's own record.
    m_fields.Save(bytes, bytes);
    // Comes after the save so that this value is the one that stays when no service is selected.
    if (m_pcomboBox_Protocol->currentIndex() < 0)
        Vexmira::AsBlock<QDR_DDNSCFG>(m_struDDNSCfg)->hostType = 0;
    m_entry.Save(bytes, bytes);
    // Only the service code and the switch are logged, never the account texts or the password.
    qCDebug(lcNetDlg) << "DDNS type" << m_iCurrentType << "enable" << bOn;
    accept();
}

#ifdef VX_WALLUX_BUILD
// Checks the fields in the order server, user name, password, domain and stops at the first bad
// one, which Refuse reports. Returns true only when the record may be saved.
bool CDDNSSettings::CheckFields(int iType)
{
    using namespace DdnsRecord;
    // Always returns false, so a caller can report the problem and fail in one return statement.
    const auto refuse = [](QLineEdit* pEdit, const QString& strText)
    {
        CRecordBinding::Refuse(pEdit, strText);
        return false;
    };
    const auto check = [&refuse](QLineEdit* pEdit, const QString& strEmpty, const QString& strQuote)
    {
        const QString strText = pEdit->text().trimmed();
        if (strText.isEmpty())
            return refuse(pEdit, strEmpty);
        // The right side runs only when a quote was found, so a good text returns true without any
        // message.
        return !strText.contains(QLatin1Char('\'')) || refuse(pEdit, strQuote);
    };
    if (iType != PEANUT_HULL && !check(m_plineEdit_ServerName, tr("Server name cannot be empty."),
                                       tr("Server name cannot contain the following symbol (').")))
        return false;
    // The IP server has no account, so its address is the only field to check.
    if (iType == 0)
        return true;
    if (!check(m_plineEdit_UserName, tr("User name cannot be empty."),
               tr("User name cannot contain the following symbol (').")))
        return false;
    // The stored password is never shown: both fields left empty keep it.
    const QString strPassword = m_plineEdit_Password->text().trimmed();
    const QString strConfirm = m_plineEdit_ConfirmPassword->text().trimmed();
    // Keeping needs a stored password, seen by its first byte not being zero. If none is stored,
    // or just one of the two fields is filled, both are checked and the empty one is refused.
    const bool bKeep =
        strPassword.isEmpty() && strConfirm.isEmpty() && Record().entries[iType].password[0] != 0;
    if (!bKeep)
    {
        for (QLineEdit* pEdit : {m_plineEdit_Password, m_plineEdit_ConfirmPassword})
            if (!check(pEdit, tr("Password cannot be empty."),
                       tr("Password cannot contain the following symbol (').")))
                return false;
        // Both texts are compared after trimming, so spaces around either one do not count as a
        // difference.
        if (strPassword != strConfirm)
            return refuse(m_plineEdit_ConfirmPassword, tr("The password you typed do not match."));
    }
    return check(m_plineEdit_Domain, tr("Domain name cannot be empty."),
                 tr("Domain name cannot contain the following symbol (')."));
}
#endif
