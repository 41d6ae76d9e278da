#include "CSNMPSettings.h"

#include "ServiceDialogFields.h"

#include "Public/CIntValidator.h"
#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QStandardItemModel>

namespace SnmpRecord
{

constexpr size_t ENABLE = 4;
constexpr size_t VERSION = 5;
constexpr size_t PORT = 6;
constexpr size_t TRAP_PORT = 8;
constexpr size_t READ_COMMUNITY = 12;
constexpr size_t WRITE_COMMUNITY = 44;
constexpr size_t COMMUNITY_BYTES = 32;
constexpr size_t TRAP_ADDRESS = 76;
constexpr size_t TRAP_ADDRESS_BYTES = 16;

} // namespace SnmpRecord

CSNMPSettings::CSNMPSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    using namespace SnmpRecord;
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setContentsMargins(20, 15, 20, 15);
    pLayout->setVerticalSpacing(8);
    m_pEnable = new QCheckBox(tr("Enable SNMP"), pForm);
    pLayout->addRow(m_pEnable);
    m_pVersion = new QComboBox(pForm);
    m_pVersion->addItem(QStringLiteral("V1"), 1);
    m_pVersion->addItem(QStringLiteral("V2c"), 2);
    m_pVersion->addItem(QStringLiteral("V3"), 3);
    pLayout->addRow(tr("SNMP Version:"), m_pVersion);
    const auto port = [&](const QString& strLabel)
    {
        auto* pEdit = new QLineEdit(pForm);
        pEdit->setValidator(new CIntValidator(0, 65535, pEdit));
        pLayout->addRow(strLabel, pEdit);
        return pEdit;
    };
    m_pPort = port(tr("SNMP Port:"));
    m_pReadCommunity = ServiceFields::NewSecretEdit(pForm);
    m_pReadCommunity->setMaxLength(static_cast<int>(COMMUNITY_BYTES));
    pLayout->addRow(tr("Read Community:"), m_pReadCommunity);
    m_pWriteCommunity = ServiceFields::NewSecretEdit(pForm);
    m_pWriteCommunity->setMaxLength(static_cast<int>(COMMUNITY_BYTES));
    pLayout->addRow(tr("Write Community:"), m_pWriteCommunity);
    m_pTrapAddress = new QLineEdit(pForm);
    m_pTrapAddress->setMaxLength(static_cast<int>(TRAP_ADDRESS_BYTES));
    pLayout->addRow(tr("Trap Address:"), m_pTrapAddress);
    m_pTrapPort = port(tr("Trap Port:"));
    SetContentWidget(pForm);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CSNMPSettings::OnSlotSettings);
    setFixedSize(391, 335);
}

CSNMPSettings::~CSNMPSettings()
{
    ServiceFields::Wipe(m_struSnmpCfg);
}

void CSNMPSettings::InitialControls(bool bV1, bool bV2c, bool bV3)
{
    auto* pModel = qobject_cast<QStandardItemModel*>(m_pVersion->model());
    const bool abOffered[] = {bV1, bV2c, bV3};
    for (int i = 0; i < 3 && pModel != nullptr; ++i)
        pModel->item(i)->setEnabled(abOffered[i]);
}

void CSNMPSettings::ShowSettings()
{
    using namespace SnmpRecord;
    using namespace ServiceFields;
    ShowFlag(m_pEnable, m_struSnmpCfg[ENABLE] != 0);
    ShowIndex(m_pVersion, m_pVersion->findData(static_cast<int>(m_struSnmpCfg[VERSION])));
    ShowNumber(m_pPort, ReadU16(m_struSnmpCfg, PORT));
    ShowText(m_pTrapAddress, m_struSnmpCfg, TRAP_ADDRESS, TRAP_ADDRESS_BYTES);
    ShowNumber(m_pTrapPort, ReadU16(m_struSnmpCfg, TRAP_PORT));
}

void CSNMPSettings::OnSlotSettings()
{
    using namespace SnmpRecord;
    using namespace ServiceFields;
    StoreFlag(m_pEnable, m_struSnmpCfg, ENABLE, 1);
    StoreIndex(m_pVersion, m_struSnmpCfg, VERSION, 1);
    StoreNumber(m_pPort, m_struSnmpCfg, PORT, 2);
    StoreSecret(m_pReadCommunity, m_struSnmpCfg, READ_COMMUNITY, COMMUNITY_BYTES);
    StoreSecret(m_pWriteCommunity, m_struSnmpCfg, WRITE_COMMUNITY, COMMUNITY_BYTES);
    StoreText(m_pTrapAddress, m_struSnmpCfg, TRAP_ADDRESS, TRAP_ADDRESS_BYTES);
    StoreNumber(m_pTrapPort, m_struSnmpCfg, TRAP_PORT, 2);
    accept();
}
