/*
 * Edits the switch, user name and password of a PPPoE record and shows the address the record
 * holds. ShowSettings loads the widgets but leaves both password fields empty, and SlotSettings
 * takes that empty pair as the stored password. The check box drives the account fields through
 * SetAllState. The record is wiped with the dialog, so the opener has to take the result out
 * before destroying it.
 */
#include "CPPPOESettings.h"

#include "ui_DlgPPPOESettings.h"

#include "NetDialogForm.h"
#include "ServiceDialogFields.h"

#include "Public/CRegExpValidator.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

#include <cstring>

namespace PppoeRecord
{

constexpr size_t ENABLE = 0;
// The user name fills bytes 4 to 35 and the password 36 to 51, which gives the widths 32 and 16
// used when storing. The address block runs from 52 to the end of the record.
constexpr size_t USER = 4;
constexpr size_t PASSWORD = 36;
constexpr size_t ADDRESS = 52;

} // namespace PppoeRecord

CPPPOESettings::CPPPOESettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    // The form description is a local that only holds pointers. The widgets belong to pForm and
    // outlive it, so the pointers needed later are copied into members.
    Ui::DlgPPPOESettings ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceRows"));
    m_pcheckBox_Enable = ui.m_pcheckBox_Enable;
    m_plineEdit_IP = ui.m_plineEdit_IP;
    m_plineEdit_User = ui.m_plineEdit_User;
    m_plineEdit_Password = ui.m_plineEdit_Password;
    m_plineEdit_ConfirmPassword = ui.m_plineEdit_ConfirmPassword;
    m_plineEdit_User->setValidator(new CRegExpValidator(32, m_plineEdit_User));
    for (QLineEdit* pEdit : {m_plineEdit_Password, m_plineEdit_ConfirmPassword})
        ServiceFields::MakeSecret(pEdit);
    SetContentWidget(pForm);
    setFixedSize(340, 260);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CPPPOESettings::SlotSettings);
    connect(m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CPPPOESettings::SetAllState);
}

CPPPOESettings::~CPPPOESettings()
{
    // The record carries the password, so it is wiped before its memory is released.
    ServiceFields::Wipe(m_struPPPoECfg);
}

// bAutoAddress locks only the enable box; the account fields still follow the flag in the record.
void CPPPOESettings::ShowSettings(bool bAutoAddress)
{
    using namespace PppoeRecord;
    const bool bOn = ReadU32(m_struPPPoECfg, ENABLE) != 0;
    ServiceFields::ShowFlag(m_pcheckBox_Enable, bOn);
    // The obtained IPv4 address: the first 16 bytes of the address block.
    m_plineEdit_IP->setText(Char16ToQString(reinterpret_cast<const char*>(m_struPPPoECfg.data() + ADDRESS)));
    ServiceFields::ShowText(m_plineEdit_User, m_struPPPoECfg, USER, 32, true);
    // The stored password stays in the record: both fields start empty.
    m_plineEdit_Password->clear();
    m_plineEdit_ConfirmPassword->clear();
    m_pcheckBox_Enable->setEnabled(!bAutoAddress);
    // Called with the stored flag, so the fields are right even when setting the box brought no
    // stateChanged signal.
    EnableFields(bOn);
}

void CPPPOESettings::EnableFields(bool bOn)
{
    for (QLineEdit* pEdit : {m_plineEdit_User, m_plineEdit_Password, m_plineEdit_ConfirmPassword})
        pEdit->setEnabled(bOn);
}

void CPPPOESettings::SetAllState()
{
    EnableFields(m_pcheckBox_Enable->isChecked());
}

void CPPPOESettings::SlotSettings()
{
    using namespace PppoeRecord;
    using ServiceFields::Refuse;
    // The checks work on trimmed copies, so spaces around an entry neither count as content nor
    // make two passwords differ.
    const QString strUser = m_plineEdit_User->text().trimmed();
    const QString strPassword = m_plineEdit_Password->text().trimmed();
    const QString strConfirm = m_plineEdit_ConfirmPassword->text().trimmed();
    // Both fields empty stand for the stored password, which counts as given and matching.
    const bool bStored =
        strPassword.isEmpty() && strConfirm.isEmpty() && ServiceFields::HasSecret(m_struPPPoECfg, PASSWORD);
    // These checks guard an enabled dial-up only; with the box off, the entries go on to the
    // stores untested.
    if (m_pcheckBox_Enable->isChecked())
    {
        const QString strQuote = QStringLiteral("'");
        if (strUser.isEmpty())
            return Refuse(m_plineEdit_User, tr("User name cannot be empty."));
        if (strUser.contains(strQuote))
            return Refuse(m_plineEdit_User, tr("User name cannot contain the following symbol (')."));
        // One filled field is enough to leave the stored password: with only the confirmation
        // typed, bStored is false and the empty password is refused.
        if (!bStored)
        {
            if (strPassword.isEmpty())
                return Refuse(m_plineEdit_Password, tr("Password cannot be empty."));
            if (strPassword.contains(strQuote))
                return Refuse(m_plineEdit_Password, tr("Password cannot contain the following symbol (')."));
            if (strConfirm.isEmpty())
                return Refuse(m_plineEdit_ConfirmPassword, tr("Password cannot be empty."));
            if (strConfirm.contains(strQuote))
                return Refuse(m_plineEdit_ConfirmPassword,
                              tr("Password cannot contain the following symbol (')."));
            if (strPassword != strConfirm)
                return Refuse(m_plineEdit_ConfirmPassword, tr("The password you typed do not match."));
        }
    }
    // The flag is written as four bytes, the width ShowSettings reads it with.
    ServiceFields::StoreFlag(m_pcheckBox_Enable, m_struPPPoECfg, ENABLE, 4);
    ServiceFields::StoreText(m_plineEdit_User, m_struPPPoECfg, USER, 32, true);
    // StoreSecret takes the edit, not the string, so the trimmed text is put back first and the
    // bytes stored are those that were compared.
    m_plineEdit_Password->setText(strPassword);
    ServiceFields::StoreSecret(m_plineEdit_Password, m_struPPPoECfg, PASSWORD, 16, true);
    m_plineEdit_ConfirmPassword->clear();
    // Only the switch is logged; the user name and password stay out of the log.
    qCDebug(lcNetDlg) << "PPPoE enable" << m_pcheckBox_Enable->isChecked();
    accept();
}
