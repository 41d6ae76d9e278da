/*
 * Shows and stores the wireless settings held in two byte records, the Wi-Fi record and the
 * work-mode record. ShowSettings reads the fields at the fixed offsets below into the widgets, and
 * SlotSettings writes them back to the same offsets before it accepts. m_iGetRetWifiMode, where 0
 * means the work mode was read, decides in both methods whether that record takes part.
 */
#include "CWifiSettings.h"

#include "ServiceDialogFields.h"

#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include <cstring>

namespace WifiRecord
{

constexpr size_t SSID = 4;
constexpr size_t SSID_BYTES = 32;
constexpr size_t SECURITY = 40;
constexpr size_t KEY_LENGTH = 44;
// The key fills bytes 48 to 111, directly before the DHCP byte at 112.
constexpr size_t KEY = 48;
constexpr size_t KEY_BYTES = 64;
constexpr size_t DHCP = 112;
constexpr size_t WORK_MODE = 4;

} // namespace WifiRecord

CWifiSettings::CWifiSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    using namespace WifiRecord;
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setContentsMargins(20, 15, 20, 15);
    pLayout->setVerticalSpacing(8);
    m_pWorkMode = new QComboBox(pForm);
    // The item positions are the stored codes, 0 for wired and 1 for wireless, so the order must
    // not change; the same holds for security modes 0 to 3 below.
    m_pWorkMode->addItems({tr("Wired"), tr("Wireless")});
    pLayout->addRow(tr("Work Mode:"), m_pWorkMode);
    m_pSsid = new QLineEdit(pForm);
    m_pSsid->setMaxLength(static_cast<int>(SSID_BYTES));
    pLayout->addRow(tr("SSID:"), m_pSsid);
    m_pSecurity = new QComboBox(pForm);
    m_pSecurity->addItems({tr("Not-encrypted"), QStringLiteral("WEP"), QStringLiteral("WPA-personal"),
                           QStringLiteral("WPA2-personal")});
    pLayout->addRow(tr("Security Mode:"), m_pSecurity);
    m_pKey = ServiceFields::NewSecretEdit(pForm);
    m_pKey->setMaxLength(static_cast<int>(KEY_BYTES));
    pLayout->addRow(tr("Key:"), m_pKey);
    m_pDhcp = new QCheckBox(tr("DHCP"), pForm);
    pLayout->addRow(m_pDhcp);
    SetContentWidget(pForm);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CWifiSettings::SlotSettings);
    setFixedSize(450, 300);
}

CWifiSettings::~CWifiSettings()
{
    // These records are wiped with the dialog, so the opener has to take what it needs first.
    ServiceFields::Wipe(m_struWifiCfg);
    ServiceFields::Wipe(m_struDevicePin);
    ServiceFields::Wipe(m_struWpsConnect);
}

void CWifiSettings::ShowSettings()
{
    using namespace WifiRecord;
    using namespace ServiceFields;
    // A device whose work mode could not be read works on its cable.
    ShowIndex(m_pWorkMode, m_iGetRetWifiMode == 0 && m_struWifiWorkMode[WORK_MODE] <= 1
                               ? m_struWifiWorkMode[WORK_MODE]
                               : 0);
    // After a failed read the mode shown is only assumed, so it cannot be changed, and
    // SlotSettings leaves its record alone.
    m_pWorkMode->setEnabled(m_iGetRetWifiMode == 0);
    ShowText(m_pSsid, m_struWifiCfg, SSID, SSID_BYTES);
    const uint32_t nSecurity = ReadU32(m_struWifiCfg, SECURITY);
    // A code above 3 has no item; -1 shows none instead of a wrong mode.
    ShowIndex(m_pSecurity, nSecurity <= 3 ? static_cast<int>(nSecurity) : -1);
    ShowFlag(m_pDhcp, m_struWifiCfg[DHCP] != 0);
}

void CWifiSettings::SlotSettings()
{
    using namespace WifiRecord;
    using namespace ServiceFields;
    if (m_iGetRetWifiMode == 0)
        StoreIndex(m_pWorkMode, m_struWifiWorkMode, WORK_MODE, 1);
    StoreText(m_pSsid, m_struWifiCfg, SSID, SSID_BYTES);
    StoreIndex(m_pSecurity, m_struWifiCfg, SECURITY, 4);
    // ShowSettings puts nothing into the key edit, so an empty one means no new key: the stored
    // key and its length stay.
    if (!m_pKey->text().isEmpty())
    {
        StoreSecret(m_pKey, m_struWifiCfg, KEY, KEY_BYTES);
        const auto* pKey = reinterpret_cast<const char*>(m_struWifiCfg.data() + KEY);
        // The length counts the stored bytes up to the first zero. A key that fills the field has
        // no terminator, so strnlen stops at 64; a 10-byte key gives 10.
        WriteRecordField(m_struWifiCfg, KEY_LENGTH, 4, static_cast<uint32_t>(strnlen(pKey, KEY_BYTES)));
    }
    StoreFlag(m_pDhcp, m_struWifiCfg, DHCP, 1);
    accept();
}
