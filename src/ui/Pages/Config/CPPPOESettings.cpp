#include "CPPPOESettings.h"

#include "ServiceDialogFields.h"

#include "Public/CRegExpValidator.h"
#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace PppoeRecord
{

constexpr size_t ENABLE = 0;
constexpr size_t USER = 4;
constexpr size_t USER_BYTES = 32;
constexpr size_t PASSWORD = 36;
constexpr size_t PASSWORD_BYTES = 16;

} // namespace PppoeRecord

CPPPOESettings::CPPPOESettings(QWidget* pParent) : CBaseDialog(pParent)
{
    using namespace PppoeRecord;
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setContentsMargins(20, 15, 20, 15);
    pLayout->setVerticalSpacing(8);
    m_pEnable = new QCheckBox(tr("Enable PPPoE"), pForm);
    pLayout->addRow(m_pEnable);
    m_pUser = new QLineEdit(pForm);
    m_pUser->setValidator(new CRegExpValidator(static_cast<int>(USER_BYTES), m_pUser));
    pLayout->addRow(tr("User Name:"), m_pUser);
    m_pPassword = ServiceFields::NewSecretEdit(pForm);
    m_pPassword->setMaxLength(static_cast<int>(PASSWORD_BYTES));
    pLayout->addRow(tr("Password:"), m_pPassword);
    m_pConfirm = ServiceFields::NewSecretEdit(pForm);
    m_pConfirm->setMaxLength(static_cast<int>(PASSWORD_BYTES));
    pLayout->addRow(tr("Confirm Password:"), m_pConfirm);
    SetContentWidget(pForm);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CPPPOESettings::SlotSettings);
    setFixedSize(450, 270);
}

CPPPOESettings::~CPPPOESettings()
{
    ServiceFields::Wipe(m_struPPPoECfg);
}

void CPPPOESettings::ShowSettings(int iDhcp)
{
    using namespace PppoeRecord;
    ServiceFields::ShowFlag(m_pEnable, ReadU32(m_struPPPoECfg, ENABLE) == 1);
    m_pEnable->setEnabled(iDhcp == 0);
    ServiceFields::ShowText(m_pUser, m_struPPPoECfg, USER, USER_BYTES);
}

// An empty password pair keeps the stored password, so only a dial-up without one must get one.
void CPPPOESettings::SlotSettings()
{
    using namespace PppoeRecord;
    using ServiceFields::Refuse;
    if (m_pEnable->isChecked())
    {
        const QString strUser = m_pUser->text().trimmed();
        if (strUser.isEmpty())
            return Refuse(m_pUser, tr("User name cannot be empty."));
        if (strUser.contains(QLatin1Char('\'')))
            return Refuse(m_pUser, tr("User name cannot contain the following symbol (')."));
        if (m_pPassword->text().isEmpty() && m_pConfirm->text().isEmpty() &&
            !ServiceFields::HasSecret(m_struPPPoECfg, PASSWORD))
            return Refuse(m_pPassword, tr("Password cannot be empty."));
        if (m_pPassword->text().contains(QLatin1Char('\'')))
            return Refuse(m_pPassword, tr("Password cannot contain the following symbol (')."));
        if (m_pPassword->text() != m_pConfirm->text())
            return Refuse(m_pConfirm, tr("The passwords you typed do not match."));
    }
    else if (m_pPassword->text() != m_pConfirm->text())
        return Refuse(m_pConfirm, tr("The passwords you typed do not match."));
    ServiceFields::StoreFlag(m_pEnable, m_struPPPoECfg, ENABLE, 4);
    ServiceFields::StoreText(m_pUser, m_struPPPoECfg, USER, USER_BYTES);
    ServiceFields::StoreSecret(m_pPassword, m_struPPPoECfg, PASSWORD, PASSWORD_BYTES);
    m_pConfirm->clear();
    accept();
}
