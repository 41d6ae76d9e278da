/*
 * Edits a PPPoE record that is held as raw bytes and contains the account's password. ShowSettings
 * fills the widgets from the record and sets which of them are usable, and the check box then
 * drives that state through SetAllState. OK leads to SlotSettings, which checks the account only
 * when dial-up is on, then lets m_fields write the record and accepts. Two empty password fields
 * mean that the stored password is kept.
 */
#include "CPPPOESettings.h"

#include "ui_DlgPPPOESettings.h"

#include "NetDialogForm.h"

#include "Public/CRegExpValidator.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

#include <cstring>

CPPPOESettings::CPPPOESettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    Ui::DlgPPPOESettings ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceRows"));
    m_pcheckBox_Enable = ui.m_pcheckBox_Enable;
    m_plineEdit_IP = ui.m_plineEdit_IP;
    m_plineEdit_User = ui.m_plineEdit_User;
    m_plineEdit_Password = ui.m_plineEdit_Password;
    m_plineEdit_ConfirmPassword = ui.m_plineEdit_ConfirmPassword;
    m_plineEdit_User->setValidator(new CRegExpValidator(32, m_plineEdit_User));
    m_fields.Flag(m_pcheckBox_Enable, &QDR_PPPOE_CFG::enable)
        .EditedOnly()
        .Text(m_plineEdit_User, &QDR_PPPOE_CFG::userName)
        .EditedOnly()
        .Text(m_plineEdit_Password, &QDR_PPPOE_CFG::password)
        .Secret();
    // The confirmation is not bound to the record; it is only compared with the password in
    // SlotSettings, so this class clears it by hand.
    CRecordBinding::MakeSecret(m_plineEdit_ConfirmPassword);
    SetContentWidget(pForm);
    setFixedSize(340, 260);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CPPPOESettings::SlotSettings);
    connect(m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CPPPOESettings::SetAllState);
}

CPPPOESettings::~CPPPOESettings()
{
    // The record carries the password, so its bytes are not left behind in freed memory.
    WipeBytes(m_struPPPoECfg);
}

void CPPPOESettings::ShowSettings(bool bAutoAddress)
{
    const bool bOn = Record().enable != 0;
    // The stored password stays in the record: both fields start empty.
    m_fields.Show(m_struPPPoECfg);
    m_plineEdit_ConfirmPassword->clear();
    // The obtained IPv4 address.
    m_plineEdit_IP->setText(FixedTextToQString(Record().address.ipv4, sizeof(Record().address.ipv4)));
    m_pcheckBox_Enable->setEnabled(!bAutoAddress);
    // Called directly because stateChanged fires only on a change: if the box was already
    // unchecked and the record says off, no signal would come to disable the fields.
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
    using Fields = CRecordBinding;
    const auto Refuse = [](QLineEdit* pEdit, const QString& strText) { Fields::Refuse(pEdit, strText); };
    const QString strUser = m_plineEdit_User->text().trimmed();
    const QString strPassword = m_plineEdit_Password->text().trimmed();
    const QString strConfirm = m_plineEdit_ConfirmPassword->text().trimmed();
    // Both fields empty stand for the stored password, which counts as given and matching.
    const bool bStored = strPassword.isEmpty() && strConfirm.isEmpty() && Record().password[0] != 0;
    // With dial-up off nothing is checked, so an incomplete account does not prevent switching it
    // off.
    if (m_pcheckBox_Enable->isChecked())
    {
        const QString strQuote = QStringLiteral("'");
        if (strUser.isEmpty())
            return Refuse(m_plineEdit_User, tr("User name cannot be empty."));
        if (strUser.contains(strQuote))
            return Refuse(m_plineEdit_User, tr("User name cannot contain the following symbol (')."));
        // Typing in either field ends the use of the stored password: with only the confirmation
        // filled in, bStored is false and the empty password is refused.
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
    std::span<uint8_t> record(m_struPPPoECfg);
    m_fields.Save(record, record);
    m_plineEdit_ConfirmPassword->clear();
    // Only the switch is logged; the user name and the password must stay out of the log.
    qCDebug(lcNetDlg) << "PPPoE enable" << m_pcheckBox_Enable->isChecked();
    accept();
}
