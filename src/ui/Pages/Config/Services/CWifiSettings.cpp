/*
 * Edits a device's Wi-Fi, WPS and work mode records in one dialog and uploads the certificates for
 * enterprise security. ShowSettings applies the device's capabilities, shows the records and marks
 * what is shown; OK checks the form, then writes typed or changed values back over the stored
 * bytes, so values the form cannot show survive. SetSecurityMode and SetEapMethod decide which
 * controls are live, and they reset dependent ones, so stored values are shown after them. The WPS
 * buttons talk to the device at once through config jobs. Each upload row runs its own start, poll
 * and close on background workers.
 */
#include "CWifiSettings.h"
#include "ui_DlgWifiSettings.h"

#include "CWifiSelect.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CNetworkSettingCapability.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Pages/Config/DevicePages/PolledHandle.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Public/CComboBox.h"
#include "Public/CIntValidator.h"
#include "Public/CPathComboBox.h"
#include "Public/CPushButton.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <quadrel/QuadrelBackup.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace WifiRecord
{

using Security = decltype(QDR_WIFICFG::security);
using Wep = decltype(Security::wep);
using Psk = decltype(Security::psk);
using Eap = decltype(Security::eap);

// the upload record
constexpr uint32_t UPLOAD_TYPE = 1;

} // namespace WifiRecord

namespace
{

// Index into m_aGroups. The order must match the list of button groups in InitWidgets, which is
// filled by position.
enum Group
{
    GROUP_MODE,
    GROUP_SECURITY,
    GROUP_ENCRYPTION,
    GROUP_AUTH,
    GROUP_KEY_LENGTH,
    GROUP_KEY_TYPE,
    GROUP_KEY,
    GROUP_EAP,
    GROUP_CONNECT,
    GROUP_COUNT
};

// Dynamic property names under which MarkShown leaves the shown choice on the group or combo
// itself; GroupEdited and ComboEdited read it back.
constexpr char SHOWN_ID[] = "vxShownId";
constexpr char SHOWN_INDEX[] = "vxShownIndex";

// Security modes that share the same controls and the same part of the record's security data.
enum Family
{
    FAMILY_NONE,
    FAMILY_WEP,
    FAMILY_PSK,
    FAMILY_ENTERPRISE,
    FAMILY_OTHER
};

// Codes 2 and 4 (WPA-PSK, WPA2-PSK) share a family, as do 3 and 5 (the enterprise modes). Any
// other number, including the -1 of a group with nothing checked, is FAMILY_OTHER, which the
// callers leave alone.
Family FamilyOf(int iMode)
{
    switch (iMode)
    {
    case 0:
        return FAMILY_NONE;
    case 1:
        return FAMILY_WEP;
    case 2:
    case 4:
        return FAMILY_PSK;
    case 3:
    case 5:
        return FAMILY_ENTERPRISE;
    default:
        return FAMILY_OTHER;
    }
}

// Depends on MarkShown having run: a missing property reads as 0 and would pass for a shown first
// button.
bool GroupEdited(const QButtonGroup* pGroup)
{
    return pGroup->checkedId() != pGroup->property(SHOWN_ID).toInt();
}

// A combo that was never marked counts as edited. The comparison is by index, so it holds only
// while the list is the one that was marked.
bool ComboEdited(const QComboBox* pBox)
{
    const QVariant shown = pBox->property(SHOWN_INDEX);
    return !shown.isValid() || pBox->currentIndex() != shown.toInt();
}

// An edited combo's value (its item's data, else its index), or the stored one; a combo without a
// current item keeps it.
uint8_t ComboChoice(const QComboBox* pBox, uint8_t byStored)
{
    if (!ComboEdited(pBox) || pBox->currentIndex() < 0)
        return byStored;
    // The item data matters when the device offers part of a list. With only "MSCHAPV2" offered
    // for PEAP, the item sits at index 0 but carries 2, and 2 is stored.
    const QVariant data = pBox->currentData();
    return static_cast<uint8_t>(data.isValid() ? data.toUInt() : static_cast<uint>(pBox->currentIndex()));
}

// A radio group's edited choice, or the stored value.
template <class T> T GroupChoice(const QButtonGroup* pGroup, T stored)
{
    // The button ids are the record's codes, so the id can be stored directly. A group with
    // nothing checked gives -1 and keeps the stored value.
    const int iId = pGroup->checkedId();
    return iId >= 0 && GroupEdited(pGroup) ? static_cast<T>(iId) : stored;
}

// Disables the buttons, then enables each whose number the device offers.
void LimitTo(const Vexmira::CValueList& list, std::initializer_list<std::pair<int, QRadioButton*>> buttons)
{
    // An empty list disables all the buttons given. Disabling does not uncheck, so a stored choice
    // the device no longer offers stays visible.
    for (const auto& [iValue, pButton] : buttons)
        pButton->setEnabled(std::find(list.values.begin(), list.values.end(), iValue) != list.values.end());
}

// A device maximum never beyond the field's bytes.
void ClampLength(QLineEdit* pEdit, const Vexmira::CValueRange& range, size_t nField)
{
    // A range that is not valid, or a maximum of 0, leaves the present limit. A device maximum of
    // 100 on a 32-byte field gives 32.
    if (range.valid && range.Max > 0)
        pEdit->setMaxLength(static_cast<int>(std::min<size_t>(range.Max, nField)));
}

// Fills the box in the device's order and skips values that have no text here. The value goes in
// as item data, since an item's index need not equal its code. Clearing drops the current choice,
// so the stored one has to be selected again afterwards.
void RebuildList(QComboBox* pBox, const Vexmira::CValueList& list,
                 std::initializer_list<std::pair<int, const char*>> items)
{
    pBox->clear();
    for (const int32_t iValue : list.values)
        for (const auto& [iItem, pszText] : items)
            if (iItem == iValue)
                pBox->addItem(QString::fromLatin1(pszText), iValue);
}

template <size_t N> QString RecordText(const char (&field)[N], bool bDevice)
{
    // The field size goes along because a record text that fills its field has no terminator.
    return FixedTextToQString(field, N, bDevice);
}

// Zeroes the field, then puts the text's bytes in, cut to the field.
template <size_t N> void PutField(char (&field)[N], const std::string& strBytes)
{
    std::memset(field, 0, N);
    // A text of N bytes or more fills the field and leaves no terminating zero.
    std::memcpy(field, strBytes.data(), std::min(N, strBytes.size()));
}

// A typed key is written as typed, blanks included (the field zeroed first), and the widget emptied; an
// empty one keeps the stored bytes.
template <size_t N> void StoreKey(QLineEdit* pEdit, char (&field)[N])
{
    if (pEdit->text().isEmpty())
        return;
    std::string strBytes = QStringToStdString(pEdit->text());
    PutField(field, strBytes);
    // The plain copy of the key is wiped before its memory is released.
    WipeText(strBytes);
    pEdit->clear();
}

QString FormText(const char* pszText)
{
    // These texts belong to the form's translation context, not to this class, so tr() would not
    // find their translations.
    return QCoreApplication::translate("DlgWifiSettings", pszText);
}

void Notice(QWidget* pParent, const QString& strText)
{
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strText, pParent, false);
}

void Tip(QWidget* pWidget, const QString& strText, bool bFocus = true)
{
    // CheckAddresses passes false for the IP field; elsewhere the refused field takes the focus.
    if (bFocus)
        pWidget->setFocus();
    CToolTip::ShowText(pWidget->mapToGlobal(QPoint(0, 0)), strText);
}

} // namespace

// Keeps pointers to the form's widgets, prepares them and connects the slots. The order counts:
// InitWidgets builds the groups and timers and sets defaults while no slot of this class is
// connected yet, so the defaults trigger none of them.
CWifiSettings::CWifiSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    Ui::DlgWifiSettings ui;
    ui.setupUi(pForm);
    m_ptabWifi = ui.m_ptabWifi;
    m_plineEdit_SSID = ui.lineEdit_SSID;
    m_pSelectBtn = ui.m_pSelectBtn;
    m_pradioButton_Manage = ui.radioButton_Manage;
    m_pradioButton_Adhoc = ui.radioButton_Adhoc;
    // The position in this array is the record's security mode code: index 2 is WPA-PSK, index 4
    // WPA2-PSK. The button ids, the capability check and ShowSettings build on that.
    m_aSecurity = {ui.radioButton_None,           ui.radioButton_WEP,     ui.radioButton_WPAPSK,
                   ui.radioButton_WPA_Enterprise, ui.radioButton_WPA2PSK, ui.radioButton_WPA2_Enterprise};
    m_pradioButton_AES = ui.m_pradioButton_AES;
    m_pradioButton_TKIP = ui.m_pradioButton_TKIP;
    m_pstackedWidget = ui.m_pstackedWidget;
    m_pradioButton_Open = ui.radioButton_Open;
    m_pradioButton_Shared = ui.radioButton_Shared;
    m_pradioButton_64bit = ui.radioButton_64bit;
    m_pradioButton_128bit = ui.radioButton_128bit;
    m_pradioButton_152bit = ui.radioButton_152bit;
    m_pradioButton_Hex = ui.radioButton_Hex;
    m_pradioButton_ASCII = ui.radioButton_ASCII;
    m_aKeyRadios = {ui.radioButton_Key_1, ui.radioButton_Key_2, ui.radioButton_Key_3, ui.radioButton_Key_4};
    m_aKeys = {ui.lineEdit_KEY_1, ui.lineEdit_KEY_2, ui.lineEdit_KEY_3, ui.lineEdit_KEY_4};
    m_pradioButton_TTLS = ui.m_pradioButton_TTLS;
    m_pradioButton_TLS = ui.m_pradioButton_TLS;
    m_pradioButton_PEAP = ui.m_pradioButton_PEAP;
    m_plabel_AnonyIdentity = ui.m_plabel_AnonyIdentity;
    m_plineEdit_AnonyIdentity = ui.m_plineEdit_AnonyIdentity;
    m_plabel_Identity = ui.m_plabel_Identity;
    m_plineEdit_Identity = ui.m_plineEdit_Identity;
    m_plabel_Username = ui.m_plabel_Username;
    m_plineEdit_Username = ui.m_plineEdit_Username;
    m_plabel_Password = ui.m_plabel_Password;
    m_plineEdit_Password = ui.m_plineEdit_Password;
    m_pcomboBox_EapolVersion = ui.m_pcomboBox_EapolVersion;
    m_plabel_AuthenticationType = ui.m_plabel_AuthenticationType;
    m_pcomboBox_AuthenticationType = ui.m_pcomboBox_AuthenticationType;
    m_plabel_PeapVersion = ui.m_plabel_PeapVersion;
    m_pcomboBox_PeapVersion = ui.m_pcomboBox_PeapVersion;
    m_plabel_PeapLabel = ui.m_plabel_PeapLabel;
    m_pcomboBox_PeapLabel = ui.m_pcomboBox_PeapLabel;
    // Row order is also the certificate kind sent to the device: 0 CA, 1 user, 2 private key.
    m_aUploads[0] = {ui.m_plabel_CertCA, ui.m_pCAPath, ui.m_pBtnCAUpload, ui.m_pCAProgressBar};
    m_aUploads[1] = {ui.m_plabel_CertUser, ui.m_pUserPath, ui.m_pBtnUserUpload, ui.m_pUserProgressBar};
    m_aUploads[2] = {ui.m_plabel_CertPrivateKey, ui.m_pPrivateKeyPath, ui.m_pBtnPrivateKeyUpload,
                     ui.m_pPricateKeyProgressBar};
    m_pcheckBox_WPS = ui.m_pcheckBox_WPS;
    m_aWpsLabels = {ui.m_plabel_ConnectType_4, ui.m_plabel_ConnectType, ui.m_plabel_ConnectType_2,
                    ui.m_plabel_ConnectType_3};
    m_plineEdit_DevicePing = ui.m_plineEdit_DevicePing;
    m_pBtnUpdate = ui.m_pBtnUpdate;
    m_pradioButton_PBC = ui.m_pradioButton_PBC;
    m_pradioButton_APPIN = ui.m_pradioButton_APPIN;
    m_pBtnSetWPS = ui.m_pBtnSetWPS;
    m_plineEdit_Ping = ui.m_plineEdit_Ping;
    m_plineEdit_EssID = ui.m_plineEdit_EssID;
    m_plabel_Nic = ui.label_8;
    m_pcomboBox_NIC = ui.comboBox_NIC;
    m_plineEdit_IP = ui.lineEdit_IP;
    m_plineEdit_Mask = ui.lineEdit_Mask;
    m_plineEdit_Gateway = ui.lineEdit_Gateway;
    m_plineEdit_MAC = ui.lineEdit_MAC;
    m_plineEdit_DNS_1 = ui.lineEdit_DNS_1;
    m_plineEdit_DNS_2 = ui.lineEdit_DNS_2;
    m_pcomboBox_DHCP = ui.comboBox_DHCP;
    m_pcheckBox_Obtain = ui.checkBox_Obtain;
    for (QLabel* pHeading : {ui.label, ui.label_2})
        pHeading->setProperty("cfgRole", QStringLiteral("caption"));
    // Keys and passwords are secrets.
    for (QLineEdit* pEdit : {ui.lineEdit_KEY_1, ui.lineEdit_KEY_2, ui.lineEdit_KEY_3, ui.lineEdit_KEY_4,
                             ui.m_plineEdit_Password})
        CRecordBinding::MakeSecret(pEdit);
    SetContentWidget(pForm);
    setFixedSize(550, 680);

    // OnConnectWPSClick sends a copy of this record, so the size is set once here. A caller that
    // replaces the whole record must keep it.
    Vexmira::AsBlock<QDR_WPS_CONNECT_CFG>(m_struWpsConnect)->size = WPS_CONNECT_BYTES;
    // OK must not close the dialog by itself: SlotSettings may refuse the input.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CWifiSettings::SlotSettings);
    InitWidgets();
    BindFields();
    const std::pair<QRadioButton*, void (CWifiSettings::*)()> clicks[] = {
        {m_aSecurity[0], &CWifiSettings::OnRBtnNoneClick},
        {m_aSecurity[1], &CWifiSettings::OnRBtnWEPClick},
        {m_aSecurity[2], &CWifiSettings::OnRBtnWPAPSKClick},
        {m_aSecurity[3], &CWifiSettings::OnRBtnWPAEnterpriseClick},
        {m_aSecurity[4], &CWifiSettings::OnRBtnWPA2PSKClick},
        {m_aSecurity[5], &CWifiSettings::OnRBtnWPA2EnterpriseClick},
        {m_pradioButton_TTLS, &CWifiSettings::OnRBtnTTLSClick},
        {m_pradioButton_PEAP, &CWifiSettings::OnRBtnPEAPClick},
        {m_pradioButton_TLS, &CWifiSettings::OnRBtnTLSClick},
        {m_aKeyRadios[0], &CWifiSettings::OnRBtnKeyFirstClick},
        {m_aKeyRadios[1], &CWifiSettings::OnRBtnKeySecondClick},
        {m_aKeyRadios[2], &CWifiSettings::OnRBtnKeyThirdClick},
        {m_aKeyRadios[3], &CWifiSettings::OnRBtnKeyFourthClick},
        {m_pradioButton_PBC, &CWifiSettings::OnPBCClick},
        {m_pradioButton_APPIN, &CWifiSettings::OnAPPINClick},
    };
    // Qt emits clicked for the operator's click but not for setChecked. Code that checks one of
    // these buttons must therefore call the matching SetSecurityMode, SetEapMethod or SelectKey
    // itself, as ShowSettings does.
    for (const auto& [pButton, slot] : clicks)
        connect(pButton, &QRadioButton::clicked, this, slot);
    connect(m_pSelectBtn, &QPushButton::clicked, this, &CWifiSettings::SelectWIFI);
    connect(m_pcomboBox_DHCP, &QComboBox::currentIndexChanged, this, &CWifiSettings::SetUseDhcp);
    connect(m_pcheckBox_Obtain, &QCheckBox::stateChanged, this, &CWifiSettings::OnObtainStateChanged);
    connect(m_pcheckBox_WPS, &QCheckBox::stateChanged, this, &CWifiSettings::OnWPSStateChanged);
    connect(m_pBtnUpdate, &QPushButton::clicked, this, &CWifiSettings::OnUpdatePinCode);
    connect(m_pBtnSetWPS, &QPushButton::clicked, this, &CWifiSettings::OnConnectWPSClick);
    connect(m_aUploads[0].pButton, &QPushButton::clicked, this, &CWifiSettings::OnCAUploadClick);
    connect(m_aUploads[1].pButton, &QPushButton::clicked, this, &CWifiSettings::OnUserUploadClick);
    connect(m_aUploads[2].pButton, &QPushButton::clicked, this, &CWifiSettings::OnPrivateKeyUploadClick);
    // The close button and Cancel share one slot, so that neither ends the dialog during an
    // upload.
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CWifiSettings::OnClose);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &CWifiSettings::OnClose);
}

// Stops the uploads first, while the rows, timers and buttons that EndUpload touches still exist.
// Then the typed secrets are cleared from the widgets and the records that hold keys or PINs are
// wiped.
CWifiSettings::~CWifiSettings()
{
    StopUploads();
    for (UploadRow& row : m_aUploads)
    {
        row.pTimer->stop();
        delete row.pTimer;
        // EndUpload tests for a null timer, so the pointer must not be left dangling.
        row.pTimer = nullptr;
    }
    for (QLineEdit* pEdit : m_aKeys)
        pEdit->clear();
    m_plineEdit_Password->clear();
    m_pNetCap = nullptr;
    WipeBytes(m_struWifiCfg);
    WipeBytes(m_struDevicePin);
    WipeBytes(m_struWpsConnect);
}

// Builds the button groups, fills the fixed combo lists, limits the text fields to their record
// fields and sets up the three upload rows. It must run before ShowSettings, which reads the
// groups and combos.
void CWifiSettings::InitWidgets()
{
    // Each id is the value the record holds for that choice, such as 0 for AES and 1 for TKIP.
    // Changing an id changes what is written to the device.
    const std::initializer_list<std::pair<int, QRadioButton*>> groups[GROUP_COUNT] = {
        {{0, m_pradioButton_Manage}, {1, m_pradioButton_Adhoc}},
        {{0, m_aSecurity[0]},
         {1, m_aSecurity[1]},
         {2, m_aSecurity[2]},
         {3, m_aSecurity[3]},
         {4, m_aSecurity[4]},
         {5, m_aSecurity[5]}},
        {{0, m_pradioButton_AES}, {1, m_pradioButton_TKIP}},
        {{0, m_pradioButton_Open}, {1, m_pradioButton_Shared}},
        {{0, m_pradioButton_64bit}, {1, m_pradioButton_128bit}, {2, m_pradioButton_152bit}},
        {{0, m_pradioButton_Hex}, {1, m_pradioButton_ASCII}},
        {{0, m_aKeyRadios[0]}, {1, m_aKeyRadios[1]}, {2, m_aKeyRadios[2]}, {3, m_aKeyRadios[3]}},
        {{0, m_pradioButton_TTLS}, {1, m_pradioButton_PEAP}, {2, m_pradioButton_TLS}},
        {{0, m_pradioButton_PBC}, {1, m_pradioButton_APPIN}}};
    for (size_t i = 0; i < GROUP_COUNT; ++i)
    {
        m_aGroups[i] = new QButtonGroup(this);
        for (const auto& [iId, pButton] : groups[i])
            m_aGroups[i]->addButton(pButton, iId);
    }
    // These groups start with a choice, so a stored code without a button of its own leaves the
    // default checked; GroupChoice still keeps the stored code unless the operator picks another
    // button.
    for (QRadioButton* pButton : {m_pradioButton_Manage, m_pradioButton_Open, m_pradioButton_64bit,
                                  m_pradioButton_Hex, m_aKeyRadios[0]})
        pButton->setChecked(true);
    // Text and stored code differ here: version "1" is stored as 0 and "2" as 1.
    m_pcomboBox_EapolVersion->addItem(QStringLiteral("1"), 0);
    m_pcomboBox_EapolVersion->addItem(QStringLiteral("2"), 1);
    m_pcomboBox_PeapVersion->addItem(QStringLiteral("0"), 0);
    m_pcomboBox_PeapVersion->addItem(QStringLiteral("1"), 1);
    m_pcomboBox_PeapLabel->addItem(QStringLiteral("Old"), 0);
    m_pcomboBox_PeapLabel->addItem(QStringLiteral("New"), 1);
    m_pcomboBox_NIC->AddItem(tr("Automatic Switch"), tr("Automatic Switch"), 0);
    m_pcomboBox_NIC->AddItem(tr("Wired Mode"), tr("Wired Mode"), 1);
    m_pcomboBox_DHCP->AddItem(tr("No"), tr("No"), 0);
    m_pcomboBox_DHCP->AddItem(tr("Yes"), tr("Yes"), 1);
    // The MAC address is for display; StoreWifi never writes it.
    m_plineEdit_MAC->setEnabled(false);

    m_plineEdit_SSID->setValidator(
        new CRegExpValidator(static_cast<int>(sizeof(QDR_WIFICFG::ssid)), m_plineEdit_SSID));
    // Keys are printable ASCII, so that characters and bytes agree.
    static const QRegularExpression printable(QStringLiteral("[\\x20-\\x7e]*"));
    for (QLineEdit* pKey : m_aKeys)
    {
        pKey->setValidator(new QRegularExpressionValidator(printable, pKey));
        // Starting limit for WEP; SetSecurityMode sets it again for each family that takes a key.
        pKey->setMaxLength(static_cast<int>(sizeof(WifiRecord::Wep::keys[0])));
    }
    // The identity field's size serves as the limit for the user name and password too.
    constexpr int iEapText = static_cast<int>(sizeof(WifiRecord::Eap::identity));
    for (QLineEdit* pEdit : {m_plineEdit_Identity, m_plineEdit_Username, m_plineEdit_Password})
        pEdit->setValidator(new CRegExpValidator(iEapText, pEdit));
    for (QLineEdit* pEdit :
         {m_plineEdit_AnonyIdentity, m_plineEdit_Identity, m_plineEdit_Username, m_plineEdit_Password})
        pEdit->setMaxLength(iEapText);
    m_plineEdit_Ping->setValidator(new CIntValidator(0, 99999999, m_plineEdit_Ping));
    m_plineEdit_EssID->setValidator(
        new CRegExpValidator(static_cast<int>(sizeof(QDR_WPS_CONNECT_CFG::ssid)), m_plineEdit_EssID));

    const QString strFilter = tr("Certificate Files") + QStringLiteral(" (*.pem)");
    const std::array<void (CWifiSettings::*)(), 3> timers = {&CWifiSettings::OnCAUploadTimer,
                                                             &CWifiSettings::OnUserUploadTimer,
                                                             &CWifiSettings::OnPrivateKeyUploadTimer};
    // The row number ties together the widgets, the timer slot and the certificate kind, so the
    // list of slots must stay in the order CA, user, private key.
    for (size_t i = 0; i < 3; ++i)
    {
        UploadRow& row = m_aUploads[i];
        row.pPath->SetPathMode(CPathComboBox::OpenFile);
        row.pPath->SetCaption(tr("Open Certificate File"));
        row.pPath->SetFilter(strFilter);
        row.pTimer = new QTimer(this);
        // Each running upload is polled twice a second.
        row.pTimer->setInterval(500);
        connect(row.pTimer, &QTimer::timeout, this, timers[i]);
    }
    m_pstackedWidget->setCurrentIndex(0);
    m_pBtnSetWPS->setEnabled(false);
    // The button stays in its group with id 2 but is never shown, and the lists in SetSecurityMode
    // and ApplyWepCapability leave it out.
    m_pradioButton_152bit->hide();
}

// Ties widgets to record fields. They are split into several bindings because StoreWifi saves them
// under different conditions: the general fields on every save, the EAP fields by method, the work
// mode if it was read, and an address if its field is enabled.
void CWifiSettings::BindFields()
{
    using namespace WifiRecord;
    m_wifiFields.Text(m_plineEdit_SSID, &QDR_WIFICFG::ssid)
        .EditedOnly()
        .ClientCodec()
        .Choice(m_pcomboBox_DHCP, &QDR_WIFICFG::useDhcp)
        .EditedOnly()
        .Flag(m_pcheckBox_Obtain, &QDR_WIFICFG::dnsAuto)
        .EditedOnly();
    const std::pair<QLineEdit*, char(QDR_WIFICFG::*)[16]> addresses[] = {
        {m_plineEdit_IP, &QDR_WIFICFG::address},
        {m_plineEdit_Mask, &QDR_WIFICFG::mask},
        {m_plineEdit_Gateway, &QDR_WIFICFG::gateway},
        {m_plineEdit_DNS_1, &QDR_WIFICFG::dns1},
        {m_plineEdit_DNS_2, &QDR_WIFICFG::dns2}};
    // The order here (IP, mask, gateway, DNS 1, DNS 2) must match the list of widgets in
    // StoreWifi, which pairs the two by index; the assertion guards the count, not the order.
    static_assert(std::size(addresses) == std::tuple_size_v<decltype(m_aAddressFields)>);
    // One binding per address lets StoreWifi skip a single disabled field.
    for (size_t i = 0; i < m_aAddressFields.size(); ++i)
        m_aAddressFields[i].Text(addresses[i].first, addresses[i].second).EditedOnly().ClientCodec();
    m_workModeFields.Choice(m_pcomboBox_NIC, &QDR_WIFI_WORKMODE::mode).EditedOnly();
    // Serves TTLS and PEAP. The password widget is bound here and again in m_tlsFields to another
    // record field, so just one of the two may be shown or saved, by the current method.
    m_innerEapFields.Text(m_plineEdit_AnonyIdentity, &QDR_WIFICFG::security, &Security::eap, &Eap::identity)
        .EditedOnly()
        .ClientCodec()
        .Text(m_plineEdit_Username, &QDR_WIFICFG::security, &Security::eap, &Eap::userName)
        .EditedOnly()
        .ClientCodec()
        .Text(m_plineEdit_Password, &QDR_WIFICFG::security, &Security::eap, &Eap::password)
        .Secret()
        .ClientCodec();
    // TLS keeps the private key's password where the others keep the user name.
    m_tlsFields.Text(m_plineEdit_Identity, &QDR_WIFICFG::security, &Security::eap, &Eap::identity)
        .EditedOnly()
        .ClientCodec()
        .Text(m_plineEdit_Password, &QDR_WIFICFG::security, &Security::eap, &Eap::userName)
        .Secret()
        .ClientCodec();
}

// ---- capability -------------------------------------------------------------------------------------

void CWifiSettings::ApplyWorkModeCapability()
{
    // Without this capability both modes stay as the form has them.
    if (m_pNetCap != nullptr && m_pNetCap->WirelessSetting.valid &&
        m_pNetCap->WirelessSetting.NetworkMode.valid)
        LimitTo(m_pNetCap->WirelessSetting.NetworkMode,
                {{0, m_pradioButton_Manage}, {1, m_pradioButton_Adhoc}});
}

// With a capability a mode is enabled exactly when its code is listed: codes {0, 2} leave None and
// WPA-PSK. Without one, the two enterprise modes are turned off and the others are left as they
// are.
void CWifiSettings::ApplySecurityCapability()
{
    if (m_pNetCap != nullptr && m_pNetCap->WirelessSetting.SecurityMode.valid)
    {
        const std::vector<int32_t>& codes = m_pNetCap->WirelessSetting.SecurityMode.codes;
        for (size_t i = 0; i < 6; ++i)
            m_aSecurity[i]->setEnabled(std::find(codes.begin(), codes.end(), static_cast<int32_t>(i)) !=
                                       codes.end());
        return;
    }
    m_aSecurity[3]->setEnabled(false);
    m_aSecurity[5]->setEnabled(false);
}

// Narrows the WEP buttons that SetSecurityMode has just enabled, so it must run after that. Each
// list counts on its own; one that is not valid leaves its buttons enabled.
void CWifiSettings::ApplyWepCapability()
{
    if (m_pNetCap == nullptr)
        return;
    const Vexmira::CWepCapability& wep = m_pNetCap->WirelessSetting.SecurityMode.WEP;
    if (wep.AuthenticationType.valid)
        LimitTo(wep.AuthenticationType, {{0, m_pradioButton_Open}, {1, m_pradioButton_Shared}});
    if (wep.WEPKeyLength.valid)
        LimitTo(wep.WEPKeyLength, {{0, m_pradioButton_64bit}, {1, m_pradioButton_128bit}});
    if (wep.WEPKeyType.valid)
        LimitTo(wep.WEPKeyType, {{0, m_pradioButton_Hex}, {1, m_pradioButton_ASCII}});
}

// One PSK capability serves both WPA-PSK and WPA2-PSK.
void CWifiSettings::ApplyWpaPskCapability()
{
    if (m_pNetCap == nullptr || !m_pNetCap->WirelessSetting.SecurityMode.WPA_PSK1.valid)
        return;
    const Vexmira::CWpaPskCapability& psk = m_pNetCap->WirelessSetting.SecurityMode.WPA_PSK1;
    // Can only be right after SetSecurityMode has set the field's full length, since a missing
    // range keeps the limit already there.
    ClampLength(m_aKeys[0], psk.WPAKeyLength, sizeof(WifiRecord::Psk::key));
    // The capability counts 0 TKIP, 1 AES; the record the other way round.
    if (psk.WPAEncryptType.valid)
        LimitTo(psk.WPAEncryptType, {{0, m_pradioButton_TKIP}, {1, m_pradioButton_AES}});
}

// Used for both enterprise modes. The EAP method buttons use the record's numbering, while the
// encryption list is swapped as it is for PSK.
void CWifiSettings::ApplyWpaEnterpriseCapability()
{
    if (m_pNetCap == nullptr || !m_pNetCap->WirelessSetting.SecurityMode.WPA_enterprise1.valid)
        return;
    const Vexmira::CWpaEnterpriseCapability& eap = m_pNetCap->WirelessSetting.SecurityMode.WPA_enterprise1;
    if (eap.WPAEncryptType.valid)
        LimitTo(eap.WPAEncryptType, {{0, m_pradioButton_TKIP}, {1, m_pradioButton_AES}});
    if (eap.AuthType.valid)
        LimitTo(eap.AuthType, {{0, m_pradioButton_TTLS}, {1, m_pradioButton_PEAP}, {2, m_pradioButton_TLS}});
}

// Replaces the default lists with what the device offers for TTLS and tightens the text limits.
// SetEapMethod calls it last, after it has put in the defaults.
void CWifiSettings::ApplyTtlsCapability()
{
    if (m_pNetCap == nullptr)
        return;
    const Vexmira::CEapTtlsCapability& ttls =
        m_pNetCap->WirelessSetting.SecurityMode.WPA_enterprise1.EAP_TTLS;
    if (!ttls.valid)
        return;
    RebuildList(m_pcomboBox_EapolVersion, ttls.EapolVersion, {{0, "1"}, {1, "2"}});
    RebuildList(m_pcomboBox_AuthenticationType, ttls.InterAuthType, {{0, "PAP"}, {1, "MSCHAPV2"}});
    ClampLength(m_plineEdit_AnonyIdentity, ttls.AnonyIdentityLength, sizeof(WifiRecord::Eap::identity));
    ClampLength(m_plineEdit_Username, ttls.UserNameLength, sizeof(WifiRecord::Eap::identity));
    ClampLength(m_plineEdit_Password, ttls.PasswordLength, sizeof(WifiRecord::Eap::identity));
}

// As for TTLS, with the PEAP version and label lists added. The inner authentication codes are
// PEAP's own: 1 is MD5 here but MSCHAPV2 under TTLS.
void CWifiSettings::ApplyPeapCapability()
{
    if (m_pNetCap == nullptr)
        return;
    const Vexmira::CEapPeapCapability& peap =
        m_pNetCap->WirelessSetting.SecurityMode.WPA_enterprise1.EAP_PEAP;
    if (!peap.valid)
        return;
    RebuildList(m_pcomboBox_EapolVersion, peap.EapolVersion, {{0, "1"}, {1, "2"}});
    RebuildList(m_pcomboBox_AuthenticationType, peap.InterAuthType,
                {{0, "GTC"}, {1, "MD5"}, {2, "MSCHAPV2"}});
    RebuildList(m_pcomboBox_PeapVersion, peap.PeapVersion, {{0, "0"}, {1, "1"}});
    RebuildList(m_pcomboBox_PeapLabel, peap.PeapLabel, {{0, "Old"}, {1, "New"}});
    ClampLength(m_plineEdit_AnonyIdentity, peap.AnonyIdentityLength, sizeof(WifiRecord::Eap::identity));
    ClampLength(m_plineEdit_Username, peap.UserNameLength, sizeof(WifiRecord::Eap::identity));
}

void CWifiSettings::ApplyTlsCapability()
{
    if (m_pNetCap == nullptr)
        return;
    const Vexmira::CEapTlsCapability& tls = m_pNetCap->WirelessSetting.SecurityMode.WPA_enterprise1.EAP_TLS;
    if (!tls.valid)
        return;
    RebuildList(m_pcomboBox_EapolVersion, tls.EapolVersion, {{0, "1"}, {1, "2"}});
    ClampLength(m_plineEdit_Identity, tls.IdentityLength, sizeof(WifiRecord::Eap::identity));
    // Under TLS the shared password field takes the private key's password, so that limit applies.
    ClampLength(m_plineEdit_Password, tls.PrivateKeyPswdLength, sizeof(WifiRecord::Eap::identity));
}

void CWifiSettings::ApplyWpsCapability()
{
    if (m_pNetCap != nullptr && m_pNetCap->WPS.valid)
    {
        const Vexmira::CWpsCapability& wps = m_pNetCap->WPS;
        // A single offered value leaves nothing to choose, so the switch is set to it and locked.
        // A list {1} gives a ticked, disabled box.
        if (wps.Enabled.values.size() == 1)
        {
            m_pcheckBox_WPS->setChecked(wps.Enabled.values.front() != 0);
            m_pcheckBox_WPS->setEnabled(false);
        }
        // An empty connection list disables both buttons.
        LimitTo(wps.WPSConnect, {{0, m_pradioButton_PBC}, {1, m_pradioButton_APPIN}});
        return;
    }
    // Without a WPS capability the whole WPS part is switched off, labels included.
    m_pcheckBox_WPS->setChecked(false);
    m_pcheckBox_WPS->setEnabled(false);
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{m_pradioButton_PBC, m_pradioButton_APPIN, m_pBtnUpdate, m_pBtnSetWPS,
                                         m_plineEdit_DevicePing, m_plineEdit_Ping, m_plineEdit_EssID})
        pWidget->setEnabled(false);
    for (QLabel* pLabel : m_aWpsLabels)
        pLabel->setEnabled(false);
}

// ---- showing ----------------------------------------------------------------------------------------

QComboBox* CWifiSettings::WorkModeBox() const
{
    return m_pcomboBox_NIC;
}

// Shows the records in the form. It runs when the opener calls it and again after SelectWIFI has
// changed the record. Capabilities come first, then the stored values, and MarkShown last, so that
// everything set here counts as unedited.
void CWifiSettings::ShowSettings()
{
    const QDR_WIFICFG& wifi = *Vexmira::AsBlock<const QDR_WIFICFG>(m_struWifiCfg);
    // Taken on the first showing only: SelectWIFI can put another security mode into the record,
    // but the key bytes still belong to the mode it arrived with. StoredSecret compares against
    // these two values.
    if (!m_bShown)
    {
        m_iStoredSecurity = wifi.securityMode;
        // -1 matches no EAP method, since the method's codes start at 0.
        m_iStoredEapMethod = FamilyOf(m_iStoredSecurity) == FAMILY_ENTERPRISE ? wifi.security.eap.method : -1;
        m_bShown = true;
    }
    ApplyWorkModeCapability();
    ApplySecurityCapability();
    ApplyWpsCapability();
    m_wifiFields.Show(m_struWifiCfg);
    (wifi.workMode != 0 ? m_pradioButton_Adhoc : m_pradioButton_Manage)->setChecked(true);
    const int iMode = wifi.securityMode;
    switch (FamilyOf(iMode))
    {
    case FAMILY_NONE:
        // SetSecurityMode goes before the buttons and values in each of these cases, because it
        // resets parts of the form.
        SetSecurityMode(0);
        m_aSecurity[0]->setChecked(true);
        break;
    case FAMILY_WEP:
    {
        SetSecurityMode(1);
        m_aSecurity[1]->setChecked(true);
        const auto& wep = wifi.security.wep;
        (wep.authentication != 0 ? m_pradioButton_Shared : m_pradioButton_Open)->setChecked(true);
        // Codes above 1 have no visible button and leave the present one checked; a negative code
        // becomes a large unsigned number and is skipped as well.
        const uint32_t nLength = static_cast<uint32_t>(wep.keyLength);
        if (nLength <= 1)
            (nLength == 0 ? m_pradioButton_64bit : m_pradioButton_128bit)->setChecked(true);
        (wep.keyType != 0 ? m_pradioButton_ASCII : m_pradioButton_Hex)->setChecked(true);
        const uint32_t nActive = static_cast<uint32_t>(wep.activeKey);
        if (nActive <= 3)
        {
            m_aKeyRadios[nActive]->setChecked(true);
            // Checking the button emits no click, so the matching key field has to be enabled
            // here.
            SelectKey(static_cast<int>(nActive));
        }
        break;
    }
    case FAMILY_PSK:
    {
        SetSecurityMode(iMode);
        m_aSecurity[static_cast<size_t>(iMode)]->setChecked(true);
        // A PSK record has one key, which uses the first of the four key fields.
        SelectKey(0);
        const uint8_t byEncryption = wifi.security.psk.encryption;
        if (byEncryption <= 1)
            (byEncryption == 0 ? m_pradioButton_AES : m_pradioButton_TKIP)->setChecked(true);
        break;
    }
    case FAMILY_ENTERPRISE:
        SetSecurityMode(iMode);
        m_aSecurity[static_cast<size_t>(iMode)]->setChecked(true);
        // Must follow SetSecurityMode, which selects TTLS and clears the EAP fields.
        ShowEnterpriseSettings();
        break;
    case FAMILY_OTHER:
        break;
    }
    // WPS
    m_plineEdit_DevicePing->setText(
        DeviceTextToQString(Vexmira::AsBlock<const QDR_WPS_PIN>(m_struDevicePin)->pin, false));
    m_pcheckBox_WPS->setChecked(Vexmira::AsBlock<const QDR_WPSCFG>(m_struWpsCfg)->enable == 1);
    // Called directly because setChecked sends no signal when the box already had that state, and
    // the WPS controls would keep their old state.
    OnWPSStateChanged(m_pcheckBox_WPS->checkState());
    // NIC mode
    const bool bNic = m_iGetRetWifiMode == 0;
    // The work mode box appears only when this value is 0, and StoreWifi uses the same test before
    // it writes that record.
    m_plabel_Nic->setVisible(bNic);
    m_pcomboBox_NIC->setVisible(bNic);
    if (bNic)
        m_workModeFields.Show(m_struWifiWorkMode);
    for (const CRecordBinding& address : m_aAddressFields)
        address.Show(m_struWifiCfg);
    const uint8_t* pMac = wifi.mac;
    m_plineEdit_MAC->setText(QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", pMac[0], pMac[1], pMac[2],
                                               pMac[3], pMac[4], pMac[5]));
    // The DHCP and DNS slots are called directly for the same reason: an unchanged widget sends no
    // signal.
    SetUseDhcp(wifi.useDhcp);
    OnObtainStateChanged(m_pcheckBox_Obtain->checkState());
    // Has to stay last: a widget set after it would look edited and overwrite its stored value on
    // OK.
    MarkShown();
}

// Shows the enterprise part of the record. SetEapMethod comes first because it clears the texts
// and rebuilds the lists that are filled in below.
void CWifiSettings::ShowEnterpriseSettings()
{
    const auto& eap = Vexmira::AsBlock<const QDR_WIFICFG>(m_struWifiCfg)->security.eap;
    if (eap.encryption <= 1)
        (eap.encryption == 0 ? m_pradioButton_AES : m_pradioButton_TKIP)->setChecked(true);
    const int iMethod = eap.method;
    SetEapMethod(iMethod);
    // An unknown method has no button and no fields; SetEapMethod has ignored it too, so TTLS
    // stays selected.
    if (iMethod > 2)
        return;
    (iMethod == 0   ? m_pradioButton_TTLS
     : iMethod == 1 ? m_pradioButton_PEAP
                    : m_pradioButton_TLS)
        ->setChecked(true);
    // Looks for the stored code in the item data, so version code 1 selects the item "2". If the
    // device's list lacks the code, findData gives -1 and the box has no current item; ComboChoice
    // then keeps the stored code.
    const auto showIndex = [](QComboBox* pBox, uint8_t byValue)
    { pBox->setCurrentIndex(pBox->findData(static_cast<int>(byValue))); };
    showIndex(m_pcomboBox_EapolVersion, eap.eapolVersion);
    if (iMethod <= 1)
    {
        showIndex(m_pcomboBox_AuthenticationType, eap.innerAuthentication);
        m_innerEapFields.Show(m_struWifiCfg);
    }
    if (iMethod == 1)
    {
        showIndex(m_pcomboBox_PeapVersion, eap.peapVersion);
        showIndex(m_pcomboBox_PeapLabel, eap.peapLabel);
    }
    // TLS reads its texts from other record fields than the two methods above.
    if (iMethod == 2)
        m_tlsFields.Show(m_struWifiCfg);
}

// What the records show now is what OK compares with.
void CWifiSettings::MarkShown()
{
    // A group with nothing checked is marked with -1, so its first pick counts as an edit.
    for (QButtonGroup* pGroup : m_aGroups)
        pGroup->setProperty(SHOWN_ID, pGroup->checkedId());
    for (QComboBox* pBox : {m_pcomboBox_EapolVersion, m_pcomboBox_AuthenticationType, m_pcomboBox_PeapVersion,
                            m_pcomboBox_PeapLabel})
        pBox->setProperty(SHOWN_INDEX, pBox->currentIndex());
    // Kept under a property of its own, which StoreWps compares with the tick on OK.
    m_pcheckBox_WPS->setProperty("vxShownWps", m_pcheckBox_WPS->isChecked());
}

// Switches the form to the controls of one security family. It does not check the security button
// itself; callers do that, or the click already has. The capability of the family is applied last
// because it narrows what was just enabled. An unknown mode changes nothing.
void CWifiSettings::SetSecurityMode(int iMode)
{
    const Family family = FamilyOf(iMode);
    if (family == FAMILY_OTHER)
        return;
    const std::initializer_list<QWidget*> wep = {m_pradioButton_Open,  m_pradioButton_Shared,
                                                 m_pradioButton_64bit, m_pradioButton_128bit,
                                                 m_pradioButton_Hex,   m_pradioButton_ASCII};
    switch (family)
    {
    case FAMILY_NONE:
        m_pstackedWidget->setCurrentIndex(0);
        // The values stay in the disabled widgets, so going back to WEP finds them again.
        for (QWidget* pWidget : wep)
            pWidget->setEnabled(false);
        for (size_t i = 0; i < 4; ++i)
        {
            m_aKeyRadios[i]->setEnabled(false);
            m_aKeys[i]->setEnabled(false);
        }
        m_pradioButton_AES->setEnabled(false);
        m_pradioButton_TKIP->setEnabled(false);
        break;
    case FAMILY_WEP:
    {
        m_pstackedWidget->setCurrentIndex(0);
        for (QWidget* pWidget : wep)
            pWidget->setEnabled(true);
        for (size_t i = 0; i < 4; ++i)
        {
            m_aKeyRadios[i]->setEnabled(true);
            // PSK may have left another limit on the first field. Qt cuts a longer text when the
            // limit is lowered.
            m_aKeys[i]->setMaxLength(static_cast<int>(sizeof(WifiRecord::Wep::keys[i])));
        }
        // Keeps the key number already chosen and falls back to the first when none is checked.
        const int iChecked = m_aGroups[GROUP_KEY]->checkedId();
        SelectKey(iChecked >= 0 ? iChecked : 0);
        m_pradioButton_AES->setEnabled(false);
        m_pradioButton_TKIP->setEnabled(false);
        ApplyWepCapability();
        break;
    }
    case FAMILY_PSK:
        m_pstackedWidget->setCurrentIndex(0);
        for (QWidget* pWidget : wep)
            pWidget->setEnabled(false);
        // PSK has a single key, so the first row stands for it and the other three are closed.
        m_aKeyRadios[0]->setChecked(true);
        m_aKeyRadios[0]->setEnabled(true);
        // The full field length goes in before ApplyWpaPskCapability, which may lower it.
        m_aKeys[0]->setMaxLength(static_cast<int>(sizeof(WifiRecord::Psk::key)));
        m_aKeys[0]->setEnabled(true);
        for (size_t i = 1; i < 4; ++i)
        {
            m_aKeyRadios[i]->setEnabled(false);
            m_aKeys[i]->setEnabled(false);
        }
        m_pradioButton_AES->setEnabled(true);
        m_pradioButton_TKIP->setEnabled(true);
        ApplyWpaPskCapability();
        break;
    case FAMILY_ENTERPRISE:
        m_pstackedWidget->setCurrentIndex(1);
        m_pradioButton_AES->setEnabled(true);
        m_pradioButton_TKIP->setEnabled(true);
        // Checking the button emits no click, so SetEapMethod has to be called as well. A move
        // between the two enterprise modes also ends up here and starts again at TTLS.
        m_pradioButton_TTLS->setChecked(true);
        SetEapMethod(0);
        ApplyWpaEnterpriseCapability();
        break;
    case FAMILY_OTHER:
        break;
    }
}

// Leaves one key field open and closes the other three. Their texts are kept, and StoreWifi still
// saves a key typed before the switch. A number outside 0 to 3 is ignored.
void CWifiSettings::SelectKey(int iIndex)
{
    if (iIndex < 0 || iIndex > 3)
        return;
    for (int i = 0; i < 4; ++i)
        m_aKeys[static_cast<size_t>(i)]->setEnabled(i == iIndex);
}

// Switches the enterprise page between TTLS (0), PEAP (1) and TLS (2): visibility first, then
// cleared texts and default lists, then the device's limits. Stored values are not put back here;
// ShowEnterpriseSettings does that after the call. Other numbers are ignored.
void CWifiSettings::SetEapMethod(int iMethod)
{
    if (iMethod < 0 || iMethod > 2)
        return;
    const bool bTls = iMethod == 2;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_plabel_AnonyIdentity, m_plineEdit_AnonyIdentity, m_plabel_Username, m_plineEdit_Username,
             m_plabel_AuthenticationType, m_pcomboBox_AuthenticationType})
        pWidget->setVisible(!bTls);
    m_plabel_Identity->setVisible(bTls);
    m_plineEdit_Identity->setVisible(bTls);
    // One field serves both passwords, so its label has to follow the method.
    m_plabel_Password->setText(bTls ? FormText("Private Key Password:") : FormText("Password:"));
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_plabel_PeapVersion, m_pcomboBox_PeapVersion,
                                                            m_plabel_PeapLabel, m_pcomboBox_PeapLabel})
        pWidget->setVisible(iMethod == 1);
    // Starts at 1: the CA certificate row stays visible for all three methods, while the user
    // certificate and private key rows belong to TLS.
    for (size_t i = 1; i < 3; ++i)
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 m_aUploads[i].pLabel, m_aUploads[i].pPath, m_aUploads[i].pButton, m_aUploads[i].pProgress})
            pWidget->setVisible(bTls);
    // The same widget feeds a different record field under TLS, so a password typed for one method
    // must not be carried into another.
    m_plineEdit_Password->clear();
    if (bTls)
        m_plineEdit_Identity->clear();
    else
    {
        m_plineEdit_AnonyIdentity->clear();
        m_plineEdit_Username->clear();
        // The codes mean different things per method: 1 is MSCHAPV2 for TTLS and MD5 for PEAP. The
        // list is rebuilt so that an old item cannot be stored under the new method.
        m_pcomboBox_AuthenticationType->clear();
        if (iMethod == 0)
        {
            m_pcomboBox_AuthenticationType->addItem(QStringLiteral("PAP"), 0);
            m_pcomboBox_AuthenticationType->addItem(QStringLiteral("MSCHAPV2"), 1);
        }
        else
        {
            m_pcomboBox_AuthenticationType->addItem(QStringLiteral("GTC"), 0);
            m_pcomboBox_AuthenticationType->addItem(QStringLiteral("MD5"), 1);
            m_pcomboBox_AuthenticationType->addItem(QStringLiteral("MSCHAPV2"), 2);
        }
    }
    // Comes after the default lists, which remain in use when the device reports no capability for
    // the method.
    if (iMethod == 0)
        ApplyTtlsCapability();
    else if (iMethod == 1)
        ApplyPeapCapability();
    else
        ApplyTlsCapability();
}

// ---- slots ------------------------------------------------------------------------------------------

void CWifiSettings::OnRBtnNoneClick()
{
    // The number passed on is the record's security mode code, as in the other five slots of this
    // kind.
    SetSecurityMode(0);
}

void CWifiSettings::OnRBtnWEPClick()
{
    SetSecurityMode(1);
}

void CWifiSettings::OnRBtnWPAPSKClick()
{
    SetSecurityMode(2);
}

void CWifiSettings::OnRBtnWPAEnterpriseClick()
{
    // Resets the EAP page to TTLS, also when the operator comes from the other enterprise mode.
    SetSecurityMode(3);
}

void CWifiSettings::OnRBtnWPA2PSKClick()
{
    // Gives the same controls as mode 2; the difference between the two reaches the record through
    // the checked button in StoreWifi.
    SetSecurityMode(4);
}

void CWifiSettings::OnRBtnWPA2EnterpriseClick()
{
    SetSecurityMode(5);
}

void CWifiSettings::OnRBtnTTLSClick()
{
    // The EAP slots pass the record's method code: 0 TTLS, 1 PEAP, 2 TLS.
    SetEapMethod(0);
}

void CWifiSettings::OnRBtnPEAPClick()
{
    SetEapMethod(1);
}

void CWifiSettings::OnRBtnTLSClick()
{
    SetEapMethod(2);
}

void CWifiSettings::OnRBtnKeyFirstClick()
{
    // The key slots pass a zero-based index, so the button for key 1 selects 0.
    SelectKey(0);
}

void CWifiSettings::OnRBtnKeySecondClick()
{
    SelectKey(1);
}

void CWifiSettings::OnRBtnKeyThirdClick()
{
    SelectKey(2);
}

void CWifiSettings::OnRBtnKeyFourthClick()
{
    SelectKey(3);
}

// Serves both the combo's index and the stored value, where 0 means a fixed address. Disabling a
// field also takes it out of CheckAddresses and StoreWifi, so the stored address stays while DHCP
// is on.
void CWifiSettings::SetUseDhcp(int iIndex)
{
    for (QLineEdit* pEdit : {m_plineEdit_IP, m_plineEdit_Mask, m_plineEdit_Gateway})
        pEdit->setEnabled(iIndex == 0);
    // Fetching DNS servers automatically is offered only together with DHCP.
    m_pcheckBox_Obtain->setEnabled(iIndex != 0);
}

// While the DNS servers are obtained automatically, both fields are closed and so are neither
// checked nor saved.
void CWifiSettings::OnObtainStateChanged(int iState)
{
    if (iState == Qt::Checked)
    {
        m_plineEdit_DNS_1->setEnabled(false);
        m_plineEdit_DNS_2->setEnabled(false);
    }
    else if (iState == Qt::Unchecked)
    {
        m_plineEdit_DNS_1->setEnabled(true);
        m_plineEdit_DNS_2->setEnabled(true);
    }
}

// Lets the operator pick an access point. The dialog works on a copy of the record, so a cancelled
// read or a rejected dialog leaves m_struWifiCfg as it was.
void CWifiSettings::SelectWIFI()
{
    CWifiSelect dialog(this);
    dialog.SetTitle(tr("Wifi Select"));
    dialog.m_lUserID = m_lUserID;
    dialog.m_struWifiCfg = m_struWifiCfg;
    if (!dialog.ShowSettings() || dialog.exec() != QDialog::Accepted)
        return;
    m_struWifiCfg = dialog.m_struWifiCfg;
    // Shows the new SSID and modes and marks them as the state OK compares with; they are already
    // in the record and need no saving.
    ShowSettings();
    // The picked network is also offered as the one to join by PIN.
    m_plineEdit_EssID->setText(RecordText(Vexmira::AsBlock<const QDR_WIFICFG>(m_struWifiCfg)->ssid, true));
}

int CWifiSettings::SecurityChecked() const
{
    // -1 when no mode is checked, which FamilyOf turns into FAMILY_OTHER.
    return m_aGroups[GROUP_SECURITY]->checkedId();
}

// A key or password field left empty keeps its bytes only while the records came with that security
// mode (and EAP method); another mode's bytes are no key.
bool CWifiSettings::StoredSecret(int iFamily, const char* pStored) const
{
    // The family is compared, not the exact mode: a record that came as WPA-PSK may go to WPA2-PSK
    // with its stored key, but one that came as WEP may not.
    if (FamilyOf(m_iStoredSecurity) != iFamily)
        return false;
    // The password lies in a different field under TLS, so the method must be the one the record
    // came with.
    if (iFamily == FAMILY_ENTERPRISE && m_aGroups[GROUP_EAP]->checkedId() != m_iStoredEapMethod)
        return false;
    // An empty stored field starts with a zero byte and does not count as a secret.
    return pStored[0] != '\0';
}

// Checks the fields of the checked security mode and points at the first bad one. It changes no
// record, so a refusal leaves nothing half written. With no security, or no mode checked, there is
// nothing to check and it returns true.
bool CWifiSettings::CheckSecurity()
{
    const auto& security = Vexmira::AsBlock<const QDR_WIFICFG>(m_struWifiCfg)->security;
    const int iMode = SecurityChecked();
    const Family family = FamilyOf(iMode);
    if (family == FAMILY_WEP)
    {
        // Only the active key is checked.
        const int iKey = m_aGroups[GROUP_KEY]->checkedId();
        if (iKey < 0)
            return true;
        QLineEdit* pKey = m_aKeys[static_cast<size_t>(iKey)];
        const QString strKey = pKey->text();
        const QString strNumber = QString::number(iKey + 1);
        if (strKey.isEmpty())
        {
            if (StoredSecret(FAMILY_WEP, security.wep.keys[iKey]))
                return true;
            Tip(pKey, tr("Key %1 cannot be empty.").arg(strNumber));
            return false;
        }
        if (strKey.contains(QLatin1Char('\'')))
        {
            Tip(pKey, tr("Key %1 cannot contain the following symbols(like '.).").arg(strNumber));
            return false;
        }
        // Two hex digits make one byte, so 10 digits are the same 5 bytes as 5 ASCII characters,
        // and 26 digits the same 13 bytes as 13 characters. The lengths must be exact.
        if (m_pradioButton_Hex->isChecked())
        {
            static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]*$"));
            if (!hex.match(strKey).hasMatch())
            {
                Tip(pKey, tr("Please input valid hex characters."));
                return false;
            }
            if (m_pradioButton_64bit->isChecked() && strKey.size() != 10)
            {
                Tip(pKey, tr("Please input 10 Hex characters."));
                return false;
            }
            if (m_pradioButton_128bit->isChecked() && strKey.size() != 26)
            {
                Tip(pKey, tr("Please input 26 Hex characters."));
                return false;
            }
        }
        else if (m_pradioButton_ASCII->isChecked())
        {
            if (m_pradioButton_64bit->isChecked() && strKey.size() != 5)
            {
                Tip(pKey, tr("Please input 5 ASCII characters."));
                return false;
            }
            if (m_pradioButton_128bit->isChecked() && strKey.size() != 13)
            {
                Tip(pKey, tr("Please input 13 ASCII characters."));
                return false;
            }
        }
        return true;
    }
    if (family == FAMILY_PSK)
    {
        QLineEdit* pKey = m_aKeys[0];
        const QString strKey = pKey->text();
        if (strKey.isEmpty())
        {
            if (StoredSecret(FAMILY_PSK, security.psk.key))
                return true;
            Tip(pKey, tr("Key 1 cannot be empty."));
            return false;
        }
        if (strKey.contains(QLatin1Char('\'')))
        {
            Tip(pKey, tr("Key 1 cannot contain the following symbols(like '.)."));
            return false;
        }
        // Compares encoded bytes with the size of the record field.
        if (strKey.toLatin1().size() > static_cast<qsizetype>(sizeof(security.psk.key)))
        {
            Tip(pKey, tr("Key length ranges from 0 to 63."));
            return false;
        }
        return true;
    }
    if (family == FAMILY_ENTERPRISE)
    {
        const int iMethod = m_aGroups[GROUP_EAP]->checkedId();
        if (iMethod == 0 || iMethod == 1)
        {
            // The user name has no stored fallback: it is shown in clear, so an empty field means
            // the operator removed it.
            if (m_plineEdit_Username->text().trimmed().isEmpty())
            {
                Tip(m_plineEdit_Username, tr("User name cannot be empty."));
                return false;
            }
        }
        else if (iMethod == 2 && m_plineEdit_Identity->text().trimmed().isEmpty())
        {
            Tip(m_plineEdit_Identity, tr("Identity cannot be empty."));
            return false;
        }
        // Must follow the bindings in BindFields, where TLS keeps its password in userName.
        const char* pPassword = iMethod == 2 ? security.eap.userName : security.eap.password;
        // A password of blanks alone counts as empty here and passes only if a stored one may
        // stand in.
        if (iMethod >= 0 && m_plineEdit_Password->text().trimmed().isEmpty() &&
            !StoredSecret(FAMILY_ENTERPRISE, pPassword))
        {
            Tip(m_plineEdit_Password, tr("Password cannot be empty."));
            return false;
        }
    }
    return true;
}

// The WPS parts of OK, written before the address checks.
void CWifiSettings::StoreWps()
{
    const bool bOn = m_pcheckBox_WPS->isChecked();
    // The switch is written only when the tick differs from what was shown, so a stored value
    // other than 0 or 1 survives an untouched box.
    if (bOn != m_pcheckBox_WPS->property("vxShownWps").toBool())
        Vexmira::AsBlock<QDR_WPSCFG>(m_struWpsCfg)->enable = bOn ? 1 : 0;
    // With WPS off the connection record keeps its earlier type, PIN and SSID.
    if (!bOn)
        return;
    QDR_WPS_CONNECT_CFG& connect = *Vexmira::AsBlock<QDR_WPS_CONNECT_CFG>(m_struWpsConnect);
    // The push-button way needs no PIN or SSID and leaves those fields alone. If neither button is
    // checked, the whole connection record stays as it is.
    if (m_pradioButton_PBC->isChecked())
        connect.type = 0;
    else if (m_pradioButton_APPIN->isChecked())
    {
        connect.type = 1;
        PutField(connect.pin, QStringToStdString(m_plineEdit_Ping->text(), true));
        PutField(connect.ssid, QStringToStdString(m_plineEdit_EssID->text(), true));
    }
}

// Each address is checked only while the operator can edit it.
bool CWifiSettings::CheckAddresses()
{
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up when a tip is shown.
    const struct
    {
        QLineEdit* pEdit;
        bool (*fnValid)(const QString&);
        const char* pszText;
    } checks[] = {{m_plineEdit_IP, &IsValidHostIPv4, QT_TR_NOOP("IP address is not correct.")},
                  {m_plineEdit_Mask, &IsValidSubnetMask, QT_TR_NOOP("Subnet mask is not correct.")},
                  {m_plineEdit_Gateway, &IsValidHostIPv4, QT_TR_NOOP("Default gateway is not correct.")},
                  {m_plineEdit_DNS_1, &IsValidHostIPv4, QT_TR_NOOP("DNS 1 is not correct.")},
                  {m_plineEdit_DNS_2, &IsValidHostIPv4, QT_TR_NOOP("DNS 2 is not correct.")}};
    for (const auto& check : checks)
    {
        const QString strText = check.pEdit->text().trimmed();
        if (!check.pEdit->isEnabled() || strText.isEmpty() || strText == QLatin1String("0.0.0.0"))
            continue;
        if (!check.fnValid(strText))
        {
            // The tip for the IP field is shown without moving the focus to it.
            Tip(check.pEdit, tr(check.pszText), check.pEdit != m_plineEdit_IP);
            return false;
        }
    }
    return true;
}

// Writes the form into the records. SlotSettings calls it after all checks have passed, since the
// key fields are emptied as they are stored and could not be checked again.
void CWifiSettings::StoreWifi()
{
    std::span<uint8_t> bytes(m_struWifiCfg);
    // The same bytes are passed for both arguments, so the record is edited in place.
    m_wifiFields.Save(bytes, bytes);
    QDR_WIFICFG& wifi = *Vexmira::AsBlock<QDR_WIFICFG>(m_struWifiCfg);
    if (GroupEdited(m_aGroups[GROUP_MODE]))
        wifi.workMode = m_pradioButton_Manage->isChecked() ? 0 : 1;
    const int iMode = SecurityChecked();
    // Written only on a change, so a mode this form does not know stays in the record until the
    // operator picks another.
    if (iMode >= 0 && GroupEdited(m_aGroups[GROUP_SECURITY]))
        wifi.securityMode = iMode;
    auto& security = wifi.security;
    // Goes by the checked button, so just the part of the security data that belongs to the chosen
    // family is touched.
    switch (FamilyOf(iMode))
    {
    case FAMILY_WEP:
    {
        auto& wep = security.wep;
        wep.authentication = GroupChoice(m_aGroups[GROUP_AUTH], wep.authentication);
        // Example: a stored length code 2 has no visible button and the form shows another one.
        // While the operator leaves the group alone, its id equals the marked one and the 2 is
        // kept.
        wep.keyLength = GroupChoice(m_aGroups[GROUP_KEY_LENGTH], wep.keyLength);
        wep.keyType = GroupChoice(m_aGroups[GROUP_KEY_TYPE], wep.keyType);
        wep.activeKey = GroupChoice(m_aGroups[GROUP_KEY], wep.activeKey);
        // All four keys are stored, not just the active one; fields left empty keep their bytes.
        for (size_t i = 0; i < m_aKeys.size(); ++i)
            StoreKey(m_aKeys[i], wep.keys[i]);
        break;
    }
    case FAMILY_PSK:
        if (!m_aKeys[0]->text().isEmpty())
        {
            // The length has to be taken before StoreKey, which empties the field. It is cut to
            // the field size, as the key itself is, so length and bytes agree.
            const QByteArray key = m_aKeys[0]->text().toLatin1().left(sizeof(security.psk.key));
            security.psk.keyLength = static_cast<int32_t>(key.size());
            StoreKey(m_aKeys[0], security.psk.key);
        }
        security.psk.encryption = GroupChoice(m_aGroups[GROUP_ENCRYPTION], security.psk.encryption);
        break;
    case FAMILY_ENTERPRISE:
    {
        auto& eap = security.eap;
        eap.encryption = GroupChoice(m_aGroups[GROUP_ENCRYPTION], eap.encryption);
        const int iMethod = m_aGroups[GROUP_EAP]->checkedId();
        // Like the mode, the method changes only on an edit, whereas the fields below are chosen
        // by the checked button.
        eap.method = GroupChoice(m_aGroups[GROUP_EAP], eap.method);
        eap.eapolVersion = ComboChoice(m_pcomboBox_EapolVersion, eap.eapolVersion);
        if (iMethod == 0 || iMethod == 1)
        {
            eap.innerAuthentication = ComboChoice(m_pcomboBox_AuthenticationType, eap.innerAuthentication);
            // Saved for TTLS and PEAP only; under TLS the shared password field would go to the
            // wrong place.
            m_innerEapFields.Save(bytes, bytes);
        }
        if (iMethod == 1)
        {
            eap.peapVersion = ComboChoice(m_pcomboBox_PeapVersion, eap.peapVersion);
            eap.peapLabel = ComboChoice(m_pcomboBox_PeapLabel, eap.peapLabel);
        }
        if (iMethod == 2)
            m_tlsFields.Save(bytes, bytes);
        break;
    }
    case FAMILY_NONE:
    case FAMILY_OTHER:
        break;
    }
    if (m_iGetRetWifiMode == 0)
    {
        std::span<uint8_t> workMode(m_struWifiWorkMode);
        m_workModeFields.Save(workMode, workMode);
    }
    // Same order as the list in BindFields, because the index picks the binding.
    const std::array<QLineEdit*, 5> addresses = {m_plineEdit_IP, m_plineEdit_Mask, m_plineEdit_Gateway,
                                                 m_plineEdit_DNS_1, m_plineEdit_DNS_2};
    for (size_t i = 0; i < addresses.size(); ++i)
        if (addresses[i]->isEnabled())
            m_aAddressFields[i].Save(bytes, bytes);
}

// OK: checks, stores and accepts, and does nothing while an upload runs. StoreWifi comes last
// because it empties the typed keys; a refused address before it leaves them in the form for
// another try.
void CWifiSettings::SlotSettings()
{
    if (Uploading())
        return;
    const QString strSsid = m_plineEdit_SSID->text().trimmed();
    if (strSsid.isEmpty())
    {
        Tip(m_plineEdit_SSID, tr("SSID cannot be empty."));
        return;
    }
    if (strSsid.contains(QLatin1Char('\'')))
    {
        Tip(m_plineEdit_SSID, tr("SSID cannot contain the following symbols(like '.)."));
        return;
    }
    if (!CheckSecurity())
        return;
    StoreWps();
    if (!CheckAddresses())
        return;
    StoreWifi();
    accept();
}

// ---- WPS --------------------------------------------------------------------------------------------

void CWifiSettings::OnWPSStateChanged(int iState)
{
    if (iState == Qt::Checked)
    {
        m_pradioButton_PBC->setEnabled(true);
        m_pradioButton_APPIN->setEnabled(true);
        m_pBtnUpdate->setEnabled(true);
        // The push-button way needs just the connect button. The PIN way also needs the PIN and
        // SSID fields, and with neither chosen all three stay closed.
        if (m_pradioButton_PBC->isChecked())
            m_pBtnSetWPS->setEnabled(true);
        else
        {
            const bool bPin = m_pradioButton_APPIN->isChecked();
            for (QWidget* pWidget :
                 std::initializer_list<QWidget*>{m_plineEdit_Ping, m_plineEdit_EssID, m_pBtnSetWPS})
                pWidget->setEnabled(bPin);
        }
    }
    else if (iState == Qt::Unchecked)
    {
        for (QWidget* pWidget :
             std::initializer_list<QWidget*>{m_pradioButton_PBC, m_pradioButton_APPIN, m_pBtnUpdate,
                                             m_plineEdit_Ping, m_plineEdit_EssID, m_pBtnSetWPS})
            pWidget->setEnabled(false);
    }
}

void CWifiSettings::OnPBCClick()
{
    // PIN and SSID play no part in a push-button connection.
    m_pBtnSetWPS->setEnabled(true);
    m_plineEdit_Ping->setEnabled(false);
    m_plineEdit_EssID->setEnabled(false);
}

void CWifiSettings::OnAPPINClick()
{
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{m_pBtnSetWPS, m_plineEdit_Ping, m_plineEdit_EssID})
        pWidget->setEnabled(true);
}

// The new PIN and its read are one job behind the wait dialog; Cancel says nothing and shows no PIN.
void CWifiSettings::OnUpdatePinCode()
{
    using App = Vexmira::CRemoteConfigApp;
    std::optional<std::tuple<bool, bool, QDR_WPS_PIN>> updated = RunConfigJob(
        this, CConfigFrame::WriteWait(),
        [lUserID = m_lUserID]
        {
            const App app;
            // The PIN is read even if the update failed, so the two results are reported
            // separately: a failed update can still refresh the PIN shown.
            const bool bUpdated = app.UpdateWpsDevicePin(lUserID) == 0;
            QDR_WPS_PIN pin{};
            const bool bRead =
                app.GetWpsDevicePin(lUserID, Vexmira::ServiceBlock(&App::GetWpsDevicePin, pin)) == 0;
            return std::make_tuple(bUpdated, bRead, pin);
        });
    if (!updated)
        return;
    auto& [bUpdated, bRead, pin] = *updated;
    Notice(this, bUpdated ? tr("Update device Pin code succeed.") : tr("Update device Pin code failed."));
    // A failed read keeps the old PIN in both the record and the field.
    if (bRead)
    {
        *Vexmira::AsBlock<QDR_WPS_PIN>(m_struDevicePin) = pin;
        m_plineEdit_DevicePing->setText(RecordText(pin.pin, false));
    }
    // The names above refer into the returned tuple, so this wipes the job's result itself, not a
    // further copy.
    WipeBytes(Vexmira::RecordBytes(pin));
}

// Sends the WPS connection request to the device at once, without waiting for OK. The same record
// is handed back to the opener if the dialog is accepted.
void CWifiSettings::OnConnectWPSClick()
{
    const uint8_t byType = m_pradioButton_PBC->isChecked() ? 0 : 1;
    const std::string strPin = QStringToStdString(m_plineEdit_Ping->text().trimmed(), true);
    QDR_WPS_CONNECT_CFG& connect = *Vexmira::AsBlock<QDR_WPS_CONNECT_CFG>(m_struWpsConnect);
    // A PIN has to fill its field exactly; for a push-button connection its length does not
    // matter.
    if (strPin.size() != sizeof(connect.pin) && byType == 1)
    {
        Tip(m_plineEdit_Ping, tr("Pin code is not correct."));
        return;
    }
    connect.type = byType;
    // A shorter PIN or SSID leaves nothing of an earlier one behind.
    PutField(connect.pin, strPin);
    PutField(connect.ssid, QStringToStdString(m_plineEdit_EssID->text(), true));
    using App = Vexmira::CRemoteConfigApp;
    // The job gets its own copy of the record, which is why the lambda is mutable: it wipes that
    // copy after the call.
    const std::optional<int> sent =
        RunConfigJob(this, CConfigFrame::WriteWait(),
                     [lUserID = m_lUserID, record = connect]() mutable
                     {
                         const int iResult = App().SetWPSConnectCfg(
                             lUserID, Vexmira::ServiceBlock(&App::SetWPSConnectCfg, record));
                         WipeBytes(Vexmira::RecordBytes(record));
                         return iResult;
                     });
    // No result means the wait was cancelled, and no message is shown.
    if (!sent)
        return;
    if (*sent == -1)
    {
        Notice(this, tr("Correct failed."));
        qDebug() << "---RM--- SetWPSConnectCfg failed.";
    }
    else
    {
        Notice(this, tr("Correct successful."));
        qDebug() << "---RM--- SetWPSConnectCfg succeed.";
    }
}

// ---- certificate uploads ----------------------------------------------------------------------------

bool CWifiSettings::Uploading() const
{
    // One running row is enough to block OK, Cancel and the close button.
    return std::any_of(m_aUploads.begin(), m_aUploads.end(),
                       [](const UploadRow& row) { return row.Running(); });
}

void CWifiSettings::OnCAUploadClick()
{
    // The number is the row in m_aUploads and also the certificate kind sent with the file.
    UploadClick(0);
}

void CWifiSettings::OnUserUploadClick()
{
    UploadClick(1);
}

void CWifiSettings::OnPrivateKeyUploadClick()
{
    UploadClick(2);
}

void CWifiSettings::OnCAUploadTimer()
{
    UploadTimer(0);
}

void CWifiSettings::OnUserUploadTimer()
{
    UploadTimer(1);
}

void CWifiSettings::OnPrivateKeyUploadTimer()
{
    UploadTimer(2);
}

// The upload is started, polled and closed on workers, one call of a row at a time: a device that stops
// answering holds no window. Stop and the dialog's end give the upload up; its handle is closed on a
// worker once no query uses it.
void CWifiSettings::UploadClick(int iKind)
{
    using namespace WifiRecord;
    UploadRow& row = m_aUploads[static_cast<size_t>(iKind)];
    // The button works as Upload or Stop, depending on the row's state.
    if (row.Running())
    {
        EndUpload(row);
        Notice(this, tr("Stopping certificate uploading completed."));
        return;
    }
    const QString strPath = row.pPath->currentText().trimmed();
    if (strPath.isEmpty())
    {
        Tip(row.pPath, tr("Certificate file path cannot be empty."));
        return;
    }
    // Only a regular file of certificate size goes; a link could name anything.
    const QByteArray path = strPath.toUtf8();
    struct stat info = {};
    // lstat looks at the link itself, so a symbolic link fails the regular file test even when its
    // target is a normal file.
    if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > CERTIFICATE_MAX_BYTES)
    {
        Notice(this, tr("Certificate uploading failed."));
        return;
    }
    // Shared between the row and the workers, so the handle's holder lives on while a call still
    // uses it, even after the row has let go.
    auto pJob = std::make_shared<CPolledHandle>(&CloseUpload);
    row.pJob = pJob;
    row.pProgress->setValue(0);
    row.pButton->setText(tr("Stop"));
    // The worker receives copies of what it needs and does not touch the dialog; the widgets are
    // used in the second function.
    row.call = RunInBackground(
        [pJob, lUserID = m_lUserID, iKind, strFile = path.toStdString()]
        {
            QDR_UPLOAD_FILE_CFG record{};
            record.size = sizeof(record);
            record.kind = static_cast<uint16_t>(iKind);
            const int32_t lHandle = Vexmira::CDeviceOperationApp().UploadFile(lUserID, UPLOAD_TYPE, &record,
                                                                              sizeof(record), strFile);
            if (lHandle == -1)
                return false;
            // From here on the job owns the device handle, and CloseUpload is what closes it.
            pJob->Adopt(lHandle);
            return true;
        },
        [this, iKind](bool bStarted)
        {
            UploadRow& started = m_aUploads[static_cast<size_t>(iKind)];
            if (bStarted)
            {
                // Polling begins only once there is a handle to ask about.
                started.pTimer->start(500);
                return;
            }
            // Nothing was adopted, so there is no handle to close; dropping the job frees the row
            // for another try.
            started.pJob.reset();
            started.pButton->setText(FormText("Upload"));
            Notice(this, tr("Certificate uploading failed."));
        });
}

// A tick while the start or a query is out sends nothing.
void CWifiSettings::UploadTimer(int iKind)
{
    UploadRow& row = m_aUploads[static_cast<size_t>(iKind)];
    if (!row.Running())
    {
        // The row has ended in the meantime, so the timer stops itself.
        row.pTimer->stop();
        return;
    }
    // At most one call per row is out: a query slower than the 500 ms interval makes the following
    // ticks pass instead of piling up.
    if (row.call.IsPending())
        return;
    // An ended upload still holds its handle on the device: it is closed after the query that saw the end.
    row.call = RunInBackground(
        [pJob = row.pJob]
        {
            // The first function asks for state and progress, the second tells the job whether
            // that state is final. State 2 means the upload is still going on.
            return pJob->Poll(
                [](int32_t lHandle)
                {
                    uint32_t nProgress = 0;
                    const int32_t iState = Vexmira::CDeviceOperationApp().GetUploadState(lHandle, &nProgress);
                    return std::make_pair(iState, nProgress);
                },
                [](const std::pair<int32_t, uint32_t>& state) { return state.first != 2; });
        },
        [this, iKind](const std::optional<std::pair<int32_t, uint32_t>>& state)
        {
            // An empty result brings no state and leaves the row unchanged.
            if (state)
                OnUploadState(iKind, state->first, state->second);
        });
}

// Shows a polled state. 2 goes on; any other state ends the row, with a message for 1 (done), 3
// (failed) and 4 (connection lost) and silence for the rest.
void CWifiSettings::OnUploadState(int iKind, int32_t iState, uint32_t nProgress)
{
    UploadRow& row = m_aUploads[static_cast<size_t>(iKind)];
    // A negative state carries no usable progress, so the bar stays. A reported 130 is shown as
    // 100.
    if (iState >= 0)
        row.pProgress->setValue(static_cast<int>(std::min<uint32_t>(nProgress, 100)));
    if (iState == 2)
        return;
    // The row is freed before the message appears, so the button already reads Upload again.
    EndUpload(row);
    if (iState == 1)
        Notice(this, tr("Certificate uploading completed."));
    else if (iState == 3)
        Notice(this, tr("Certificate uploading failed."));
    else if (iState == 4)
        Notice(this, tr("Network disconnected. Unknown status."));
}

void CWifiSettings::CloseUpload(int32_t lHandle)
{
    Vexmira::CDeviceOperationApp().UploadClose(lHandle);
}

// Ends a row from any state: timer, pending call, then the job. It may be called twice, as when
// done() and then the destructor stop the uploads; the second call finds no job and returns.
void CWifiSettings::EndUpload(UploadRow& row)
{
    if (row.pTimer != nullptr)
        row.pTimer->stop();
    row.call.Cancel();
    if (row.pJob == nullptr)
        return;
    // The row gives up its pointer in the same step, so it no longer holds the job that Abandon
    // takes over.
    CPolledHandle::Abandon(std::exchange(row.pJob, nullptr));
    row.pButton->setText(FormText("Upload"));
}

void CWifiSettings::StopUploads()
{
    for (UploadRow& row : m_aUploads)
        EndUpload(row);
}

void CWifiSettings::OnClose()
{
    // During an upload the request is ignored; the operator has to press Stop first or wait for
    // the end.
    if (!Uploading())
        close();
}

// However the dialog ends, running uploads stop first.
void CWifiSettings::done(int iResult)
{
    // QDialog's accept and reject both lead here, so the uploads are stopped before the base class
    // finishes the dialog.
    StopUploads();
    CBaseDialog::done(iResult);
}
