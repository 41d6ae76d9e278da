#include "CDDNSSettings.h"

#include "ServiceDialogFields.h"

#include "Public/CIntValidator.h"
#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace DdnsRecord
{

constexpr size_t ENABLE = 4;
constexpr size_t TYPE = 5;
constexpr size_t SERVER = 8;
constexpr size_t DOMAIN = 72;
constexpr size_t TEXT_BYTES = 64;
constexpr size_t PORT = 136;

// The service type codes the record holds, by name.
constexpr const char* TYPE_NAMES[] = {"TavirnDDNS", "Dyndns", "PeanutHull", "No-IP"};
constexpr int NO_IP = 3;

} // namespace DdnsRecord

CDDNSSettings::CDDNSSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setContentsMargins(20, 15, 20, 15);
    pLayout->setVerticalSpacing(8);
    m_pEnable = new QCheckBox(tr("Enable DDNS"), pForm);
    pLayout->addRow(m_pEnable);
    m_pType = new QComboBox(pForm);
    pLayout->addRow(tr("DDNS Type:"), m_pType);
    m_pServer = new QLineEdit(pForm);
    m_pServer->setMaxLength(static_cast<int>(DdnsRecord::TEXT_BYTES));
    pLayout->addRow(tr("Server Address:"), m_pServer);
    m_pDomain = new QLineEdit(pForm);
    m_pDomain->setMaxLength(static_cast<int>(DdnsRecord::TEXT_BYTES));
    pLayout->addRow(tr("Device Domain Name:"), m_pDomain);
    m_pPort = new QLineEdit(pForm);
    m_pPort->setValidator(new CIntValidator(0, 65535, m_pPort));
    pLayout->addRow(tr("Port:"), m_pPort);
    SetContentWidget(pForm);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDDNSSettings::SlotSettings);
    setFixedSize(450, 290);
}

CDDNSSettings::~CDDNSSettings()
{
    ServiceFields::Wipe(m_struDDNSCfg);
}

void CDDNSSettings::ShowSettings()
{
    using namespace DdnsRecord;
    using namespace ServiceFields;
    m_pType->clear();
    const auto addType = [this](int iCode)
    { m_pType->addItem(QString::fromLatin1(TYPE_NAMES[iCode]), iCode); };
    // Encoders and camera recorders offer the first three services whatever their list says.
    const bool bFixed =
        m_iDeviceType == 200 || m_iDeviceType == 201 || m_iDeviceType == 202 || m_iDeviceType == 2301;
    if (m_bCapability && !bFixed)
    {
        for (const int32_t iCode : m_vecHostType)
            if (iCode >= 0 && iCode <= NO_IP)
                addType(iCode);
    }
    else
    {
        for (int i = 0; i < NO_IP; ++i)
            addType(i);
        if (!bFixed)
            addType(NO_IP);
    }
    ShowFlag(m_pEnable, m_struDDNSCfg[ENABLE] != 0);
    ShowIndex(m_pType, m_pType->findData(static_cast<int>(m_struDDNSCfg[TYPE])));
    ShowText(m_pServer, m_struDDNSCfg, SERVER, TEXT_BYTES);
    ShowText(m_pDomain, m_struDDNSCfg, DOMAIN, TEXT_BYTES);
    ShowNumber(m_pPort, ReadU16(m_struDDNSCfg, PORT));
}

void CDDNSSettings::SlotSettings()
{
    using namespace DdnsRecord;
    using namespace ServiceFields;
    StoreFlag(m_pEnable, m_struDDNSCfg, ENABLE, 1);
    StoreIndex(m_pType, m_struDDNSCfg, TYPE, 1);
    StoreText(m_pServer, m_struDDNSCfg, SERVER, TEXT_BYTES);
    StoreText(m_pDomain, m_struDDNSCfg, DOMAIN, TEXT_BYTES);
    StoreNumber(m_pPort, m_struDDNSCfg, PORT, 2);
    accept();
}
