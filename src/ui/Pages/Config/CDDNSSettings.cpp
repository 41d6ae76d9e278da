/*
 * Edits the dynamic DNS record held in m_struDDNSCfg: a switch, a type code and one entry per
 * service type. ShowSettings fills the type list and shows the stored type's entry through
 * ShowEntry; picking another type loads that type's entry from the record. SlotSettings checks the
 * input first, writes to the record only after the checks have passed, and then accepts.
 * m_iCurrentType ties the two halves together: it names the entry on show, which is also the one
 * written.
 */
#include "CDDNSSettings.h"

#include "ui_DlgDDNSSettings.h"

#include "NetDialogForm.h"
#include "Public/CRegExpValidator.h"
#include "ServiceDialogFields.h"

#include "Public/CComboBox.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace DdnsRecord
{

constexpr size_t ENABLE = 0;
constexpr size_t TYPE = 1;
// Within an entry.
constexpr size_t USER = 0;
// The fields lie back to back: 32 bytes of user name, 16 of password from 32, 64 of domain from
// 48, 64 of server from 112 and a two-byte port at 176, which puts the status at 178.
constexpr size_t PASSWORD = 32;
constexpr size_t DOMAIN = 48;
constexpr size_t SERVER = 112;
constexpr size_t PORT = 176;
constexpr size_t STATUS = 178;

constexpr int PEANUT_HULL = 2;
constexpr int NO_IP = 3;

// Indexed by type code, so the order is tied to the codes stored in the record. The macro only
// marks the texts for translation; addType translates them when it fills the list.
const char* const TYPE_NAMES[] = {
    QT_TRANSLATE_NOOP("CDDNSSettings", "TavirnDDNS"), QT_TRANSLATE_NOOP("CDDNSSettings", "Dyndns"),
    QT_TRANSLATE_NOOP("CDDNSSettings", "PeanutHull"), QT_TRANSLATE_NOOP("CDDNSSettings", "No-IP")};

// The type code is also the entry's index: type 2 starts two entries after FIRST_ENTRY. The code
// is not checked here, so callers must pass 0 to 3.
size_t Entry(int iType)
{
    return CDDNSSettings::FIRST_ENTRY + CDDNSSettings::ENTRY_BYTES * static_cast<size_t>(iType);
}

} // namespace DdnsRecord

CDDNSSettings::CDDNSSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    // A local is enough: the widgets belong to pForm, so the pointers copied below outlive this
    // object.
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
    // The limits of these three validators equal the widths of the fields in the record.
    m_plineEdit_ServerName->setValidator(new CRegExpValidator(64, m_plineEdit_ServerName));
    m_plineEdit_UserName->setValidator(new CRegExpValidator(32, m_plineEdit_UserName));
    m_plineEdit_Domain->setValidator(new CRegExpValidator(64, m_plineEdit_Domain));
    ServiceFields::MakeSecret(m_plineEdit_Password);
#ifdef VX_WALLUX_BUILD
    // The confirmation row under the form's rows.
    if (auto* pGrid = qobject_cast<QGridLayout*>(pForm->layout()))
    {
        // Read before anything is added, so that the label and the edit share the first row after
        // the existing ones.
        const int iRow = pGrid->rowCount();
        auto* pLabel = new QLabel(tr("Confirm Password:"), pForm);
        pLabel->setMinimumWidth(130);
        m_plineEdit_Confirm = ServiceFields::NewSecretEdit(pForm);
        m_plineEdit_Confirm->setObjectName(QStringLiteral("m_plineEdit_Confirm"));
        m_plineEdit_Confirm->setFixedWidth(160);
        pGrid->addWidget(pLabel, iRow, 0);
        pGrid->addWidget(m_plineEdit_Confirm, iRow, 1);
    }
    SetContentWidget(pForm);
    setFixedSize(360, 370);
#else
    SetContentWidget(pForm);
    setFixedSize(360, 340);
#endif
    // SlotSettings calls accept itself, once its checks have passed.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDDNSSettings::SlotSettings);
    connect(m_pcomboBox_Protocol, &QComboBox::currentIndexChanged, this, &CDDNSSettings::GetDDNSIndex);
    connect(m_pcheckBox_EnableDDNS, &QCheckBox::stateChanged, this, &CDDNSSettings::SetAllState);
    m_plabelPort->hide();
    m_plineEdit_Port->hide();
}

CDDNSSettings::~CDDNSSettings()
{
    // The record holds a password in each entry, so it is wiped before its memory is released.
    ServiceFields::Wipe(m_struDDNSCfg);
}

void CDDNSSettings::SetSupportedTypes(const QList<int>& lstTypes)
{
    m_lstTypes = lstTypes;
}

void CDDNSSettings::ShowSettings()
{
    using namespace DdnsRecord;
    // Clearing and filling the list moves its current row, which would run GetDDNSIndex on a
    // half-built list. The block lasts until the method returns, so the entry is shown by a direct
    // call below.
    const QSignalBlocker block(m_pcomboBox_Protocol);
    m_pcomboBox_Protocol->clear();
    const auto addType = [this](int iCode) { m_pcomboBox_Protocol->addItem(tr(TYPE_NAMES[iCode]), iCode); };
    for (int i = 0; i < NO_IP; ++i)
        addType(i);
    // Encoders and camera recorders offer the first three services whatever their capabilities say.
    const bool bFixed =
        m_wDeviceType == 200 || m_wDeviceType == 201 || m_wDeviceType == 202 || m_wDeviceType == 2301;
    if (!bFixed)
    {
        addType(NO_IP);
        // The device's own list replaces the default one. Codes outside 0 to 3 are dropped because
        // they would index past TYPE_NAMES: a list of 1, 3 and 7 offers Dyndns and No-IP.
        if (m_bTypeList)
        {
            m_pcomboBox_Protocol->clear();
            for (const int iCode : m_lstTypes)
                if (iCode >= 0 && iCode <= NO_IP)
                    addType(iCode);
        }
    }
    ServiceFields::ShowFlag(m_pcheckBox_EnableDDNS, m_struDDNSCfg[ENABLE] != 0);
    // The status is taken from entry 0, where zero means success; ShowEntry shows this label for
    // type 0 only.
    if (m_struDDNSCfg[TYPE] == 0)
        m_pLable->setText(m_struDDNSCfg[Entry(0) + STATUS] == 0 ? tr("Succeed") : tr("Failed"));
    // Looked up by code, because rows and codes differ once the device's list is used: with types
    // 1 and 3 on offer, code 3 is row 1. A code that is not on offer gives -1, and entry 0 is
    // shown.
    const int iIndex = m_pcomboBox_Protocol->findData(static_cast<int>(m_struDDNSCfg[TYPE]));
    ServiceFields::ShowIndex(m_pcomboBox_Protocol, iIndex);
    m_iCurrentType = iIndex >= 0 ? m_struDDNSCfg[TYPE] : 0;
    ShowEntry(m_iCurrentType);
    // Must follow ShowEntry, which enables fields by type without looking at the switch; this
    // disables them again when the service is off.
    SetAllState();
}

// With no current row the item data is invalid and type 0 is taken. The fields are reloaded from
// the record, so text typed for the previous type is not carried over.
void CDDNSSettings::GetDDNSIndex(int iIndex)
{
    const QVariant data = m_pcomboBox_Protocol->itemData(iIndex);
    m_iCurrentType = data.isValid() ? data.toInt() : 0;
    ShowEntry(m_iCurrentType);
}

void CDDNSSettings::ShowEntry(int iType)
{
    using namespace DdnsRecord;
    using namespace ServiceFields;
    const size_t nEntry = Entry(iType);
    ShowText(m_plineEdit_ServerName, m_struDDNSCfg, nEntry + SERVER, 64, true);
    ShowNumber(m_plineEdit_Port, ReadU16(m_struDDNSCfg, nEntry + PORT));
    ShowText(m_plineEdit_UserName, m_struDDNSCfg, nEntry + USER, 32, true);
    // The stored password never reaches the widget: empty keeps it.
    m_plineEdit_Password->clear();
    ShowText(m_plineEdit_Domain, m_struDDNSCfg, nEntry + DOMAIN, 64, true);
    EnableForType(iType);
    m_pLable->setVisible(iType == 0);
}

// PeanutHull takes neither a server address nor a domain. The port stays disabled for every type.
void CDDNSSettings::EnableForType(int iType)
{
    const bool bAddress = iType != DdnsRecord::PEANUT_HULL;
    m_plineEdit_ServerName->setEnabled(bAddress);
    m_plineEdit_Domain->setEnabled(bAddress);
    m_plineEdit_UserName->setEnabled(true);
    m_plineEdit_Password->setEnabled(true);
    m_plineEdit_Port->setEnabled(false);
}

void CDDNSSettings::SetAllState()
{
    const bool bOn = m_pcheckBox_EnableDDNS->isChecked();
    m_pcomboBox_Protocol->setEnabled(bOn);
    if (bOn)
        return EnableForType(m_iCurrentType);
    for (QLineEdit* pEdit : {m_plineEdit_ServerName, m_plineEdit_Port, m_plineEdit_UserName,
                             m_plineEdit_Password, m_plineEdit_Domain})
        pEdit->setEnabled(false);
}

// Fields are written when edited, so that OK without edits gives the record back as it came.
void CDDNSSettings::SlotSettings()
{
    using namespace DdnsRecord;
    using namespace ServiceFields;
    const bool bOn = m_pcheckBox_EnableDDNS->isChecked();
    const int iType = NetDialogForm::CurrentCode(m_pcomboBox_Protocol);
    const QString strServer = m_plineEdit_ServerName->text().trimmed();
    // PeanutHull is exempt because its server field is disabled. The text is trimmed beforehand,
    // so an address made of spaces counts as empty.
    if (bOn && iType != PEANUT_HULL)
    {
        if (strServer.isEmpty())
            return Refuse(m_plineEdit_ServerName, tr("Server address cannot be empty."));
        if (strServer.contains(QLatin1Char('\'')))
            return Refuse(m_plineEdit_ServerName,
                          tr("Server address cannot contain the following symbol (')."));
    }
#ifdef VX_WALLUX_BUILD
    if (bOn)
    {
        // Every shown field is filled and free of the quote; a typed password is typed twice. An empty
        // password keeps the stored one.
        const std::pair<QLineEdit*, QString> fields[] = {
            {m_plineEdit_UserName, tr("User name cannot be empty.")},
            {m_plineEdit_Domain, tr("Domain cannot be empty.")}};
        for (const auto& [pEdit, strEmpty] : fields)
        {
            if (!pEdit->isVisible())
                continue;
            if (pEdit->text().trimmed().isEmpty())
                return Refuse(pEdit, strEmpty);
            if (pEdit->text().contains(QLatin1Char('\'')))
                return Refuse(pEdit, tr("The text cannot contain the following symbol (')."));
        }
        if (m_plineEdit_Password->text().contains(QLatin1Char('\'')))
            return Refuse(m_plineEdit_Password, tr("The text cannot contain the following symbol (')."));
        // Two empty fields compare equal, so leaving the password alone passes this check.
        if (m_plineEdit_Confirm != nullptr && m_plineEdit_Password->text() != m_plineEdit_Confirm->text())
            return Refuse(m_plineEdit_Confirm, tr("The password you typed do not match."));
    }
    if (m_plineEdit_Confirm != nullptr)
        m_plineEdit_Confirm->clear();
#endif
    // The record is changed from here on; each refusal above returns before this point and leaves
    // it as it was.
    StoreFlag(m_pcheckBox_EnableDDNS, m_struDDNSCfg, ENABLE, 1);
    if (m_pcomboBox_Protocol->currentIndex() < 0)
        m_struDDNSCfg[TYPE] = 0;
    else
        StoreIndex(m_pcomboBox_Protocol, m_struDDNSCfg, TYPE, 1);
    // Only the entry on show is written; the entries of the other types keep their bytes.
    const size_t nEntry = Entry(m_iCurrentType);
    StoreText(m_plineEdit_ServerName, m_struDDNSCfg, nEntry + SERVER, 64, true);
    StoreText(m_plineEdit_UserName, m_struDDNSCfg, nEntry + USER, 32, true);
    // A password made only of spaces becomes empty here, and an empty one keeps the stored
    // password.
    m_plineEdit_Password->setText(m_plineEdit_Password->text().trimmed());
    StoreSecret(m_plineEdit_Password, m_struDDNSCfg, nEntry + PASSWORD, 16, true);
    StoreText(m_plineEdit_Domain, m_struDDNSCfg, nEntry + DOMAIN, 64, true);
    StoreNumber(m_plineEdit_Port, m_struDDNSCfg, nEntry + PORT, 2);
    // Only the type and the switch are logged, never the user name or the password.
    qCDebug(lcNetDlg) << "DDNS type" << m_iCurrentType << "enable" << bOn;
    accept();
}
