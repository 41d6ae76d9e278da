/*
 * Lets the operator edit one SNMP record that the dialog holds as raw bytes. A field binding set
 * up in the constructor moves most values between widgets and record, and two helpers move the
 * algorithm radio pairs beside it. InitialControls has to run before ShowSettings, since it fills
 * the level lists that loading selects from. From then on the version boxes and level lists decide
 * which fields are enabled, and the checks behind OK use that state to choose what to test. The
 * record is written and the dialog accepted once they pass; the destructor clears the typed
 * secrets and the record.
 */
#include "CSNMPSettings.h"
#include "ui_DlgSNMPSettings.h"

#include "Public/CComboBox.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace
{

// Looks at the trimmed text, as the other checks do; an empty field passes.
bool HasApostrophe(const QLineEdit* pEdit)
{
    return pEdit->text().trimmed().contains(QLatin1Char('\''));
}

// Writes 0 or 1 by whichever button is checked. With neither checked the byte keeps the value it
// had.
void StoreRadioPair(const QRadioButton* pZero, const QRadioButton* pOne, uint8_t& byValue)
{
    if (pZero->isChecked())
        byValue = 0;
    else if (pOne->isChecked())
        byValue = 1;
}

// The inverse of StoreRadioPair: 0 checks the first button and 1 the second. A value outside this
// pair changes neither button.
void ShowRadioPair(QRadioButton* pZero, QRadioButton* pOne, uint8_t byValue)
{
    if (byValue == 0)
        pZero->setChecked(true);
    else if (byValue == 1)
        pOne->setChecked(true);
}

} // namespace

CSNMPSettings::CSNMPSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    // The Ui object is a local that only hands out pointers. The widgets belong to pForm and
    // outlive it, so a widget needed after the constructor must be copied into a member here.
    Ui::DlgSNMPSettings ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceForm"));
    m_pSnmpPortEdit = ui.m_pSnmpPortEdit;
    m_pcheckBox_EnableV1 = ui.m_pcheckBox_EnableV1;
    m_pcheckBox_EnableV2 = ui.m_pcheckBox_EnableV2;
    m_pcheckBox_EnableV3 = ui.m_pcheckBox_EnableV3;
    m_plineEdit_Community_Read = ui.m_plineEdit_Community_Read;
    m_plineEdit_Community_Write = ui.m_plineEdit_Community_Write;
    m_plineEdit_Trap_IP = ui.m_plineEdit_Trap_IP;
    m_plineEdit_Trap_Port = ui.m_plineEdit_Trap_Port;
    m_pV3Heading = ui.label_6;
    m_pTabWidget = ui.tabWidget;
    // Index 0 is the read-write user and index 1 the read-only one. The same index picks the entry
    // in the record's users array, the message set in CheckFields and the tab shown on a refusal,
    // so these orders must stay equal. The initialisers follow the member order of UserWidgets.
    m_aUsers[0] = {ui.m_pRWUserName,           ui.m_pcomboBox_RWSecLevel,  ui.radioButton_RWAuthtype1,
                   ui.radioButton_RWAuthtype2, ui.m_pRWLicensepw,          ui.m_pRWLicensepwConfirm,
                   ui.radioButton_RWPrivtype1, ui.radioButton_RWPrivtype2, ui.m_pRWPrivatepw,
                   ui.m_pRWPrivatepwConfirm};
    m_aUsers[1] = {
        ui.m_pRUserName,  ui.m_pcomboBox_ROSecLevel, ui.radioButton_ROAuthtype1, ui.radioButton_ROAuthtype2,
        ui.m_pRLicensepw, ui.m_pRLicensepwConfirm,   ui.radioButton_ROPrivtype1, ui.radioButton_ROPrivtype2,
        ui.m_pRPrivatepw, ui.m_pRPrivatepwConfirm};
    for (QLabel* pHeading : {ui.label_2, ui.label_6})
        pHeading->setProperty("cfgRole", QStringLiteral("caption"));
    m_pTabWidget->setProperty("cfgRole", QStringLiteral("tabs"));
    // Every field is written only when edited; communities and passwords are secrets.
    m_fields.Flag(m_pcheckBox_EnableV1, &QDR_SNMPCFG::enableV1)
        .EditedOnly()
        .Flag(m_pcheckBox_EnableV2, &QDR_SNMPCFG::enableV2c)
        .EditedOnly()
        .Flag(m_pcheckBox_EnableV3, &QDR_SNMPCFG::enableV3)
        .EditedOnly()
        .Text(m_plineEdit_Community_Read, &QDR_SNMPCFG::readCommunity)
        .Secret()
        .ClientCodec()
        .Text(m_plineEdit_Community_Write, &QDR_SNMPCFG::writeCommunity)
        .Secret()
        .ClientCodec()
        .Text(m_plineEdit_Trap_IP, &QDR_SNMPCFG::trapAddress)
        .EditedOnly()
        .ClientCodec()
        .Number(m_plineEdit_Trap_Port, &QDR_SNMPCFG::trapPort)
        .EditedOnly()
        .Number(m_pSnmpPortEdit, &QDR_SNMPCFG::port)
        .EditedOnly();
    // The limit is taken from the record's own array, so it follows the struct if that size
    // changes.
    for (QLineEdit* pEdit : {m_plineEdit_Community_Read, m_plineEdit_Community_Write})
        pEdit->setValidator(
            new CRegExpValidator(static_cast<int>(sizeof(QDR_SNMPCFG::readCommunity)), pEdit));
    for (int i = 0; i < 2; ++i)
    {
        const UserWidgets& user = m_aUsers[static_cast<size_t>(i)];
        // Binding users[i] ties each tab's widgets to its own entry of the record. The algorithm
        // radios are not bound; ShowSettings and OnSlotSettings copy them.
        m_fields.Choice(user.pLevel, &QDR_SNMPCFG::users, i, &QDR_SNMP_V3USER::securityLevel)
            .EditedOnly()
            .Text(user.pName, &QDR_SNMPCFG::users, i, &QDR_SNMP_V3USER::userName)
            .EditedOnly()
            .ClientCodec()
            .Text(user.pAuthPassword, &QDR_SNMPCFG::users, i, &QDR_SNMP_V3USER::authPassword)
            .Secret()
            .ClientCodec()
            .Text(user.pPrivPassword, &QDR_SNMPCFG::users, i, &QDR_SNMP_V3USER::privPassword)
            .Secret()
            .ClientCodec();
        // The confirm fields have no place in the record, so no binding marks them as secrets and
        // it is done here.
        for (QLineEdit* pEdit : {user.pAuthConfirm, user.pPrivConfirm})
            CRecordBinding::MakeSecret(pEdit);
        user.pName->setValidator(
            new CRegExpValidator(static_cast<int>(sizeof(QDR_SNMP_V3USER::userName)), user.pName));
    }
    m_plineEdit_Trap_IP->setValidator(
        new CRegExpValidator(static_cast<int>(sizeof(QDR_SNMPCFG::trapAddress)), m_plineEdit_Trap_IP));
    m_plineEdit_Trap_Port->setValidator(new CIntValidator(1, 65535, m_plineEdit_Trap_Port));
    m_plineEdit_Trap_Port->setToolTip(tr("Trap port ranges from 1 to 65535."));
    m_pSnmpPortEdit->setValidator(new CIntValidator(1, 65535, m_pSnmpPortEdit));
    m_pSnmpPortEdit->setToolTip(tr("SNMP port ranges from 1 to 65535."));

    SetContentWidget(pForm);
    // OK must not close the dialog by itself: OnSlotSettings calls accept, and only after
    // CheckFields has passed.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CSNMPSettings::OnSlotSettings);
    for (QCheckBox* pBox : {m_pcheckBox_EnableV1, m_pcheckBox_EnableV2, m_pcheckBox_EnableV3})
        connect(pBox, &QCheckBox::stateChanged, this, &CSNMPSettings::OnSetAllState);
    connect(m_aUsers[0].pLevel, &QComboBox::currentIndexChanged, this, &CSNMPSettings::OnRWSecLevelChanged);
    connect(m_aUsers[1].pLevel, &QComboBox::currentIndexChanged, this, &CSNMPSettings::OnROSecLevelChanged);
    setFixedSize(391, 335);
}

CSNMPSettings::~CSNMPSettings()
{
    // The child widgets are still alive here, because Qt deletes them in the base destructor, so
    // their text can be cleared. The record is wiped as well, since it holds communities and
    // passwords.
    WipeSecrets();
    WipeBytes(m_struSnmpCfg);
}

void CSNMPSettings::InitialControls(bool bSupportSNMP_V1, bool bSupportSNMP_V2, bool bSupportSNMP_V3)
{
    for (UserWidgets& user : m_aUsers)
    {
        // Clearing a filled list reports index -1, which ApplyLevel ignores. The data values 1 to
        // 3 are what ApplyLevel reads, so these numbers matter and the texts do not.
        user.pLevel->clear();
        user.pLevel->AddItem(tr("No check"), tr("No check"), 1);
        user.pLevel->AddItem(tr("No authorization check"), tr("No authorization check"), 2);
        user.pLevel->AddItem(tr("Authorization check"), tr("Authorization check"), 3);
    }
    m_pcheckBox_EnableV1->setVisible(bSupportSNMP_V1);
    m_pcheckBox_EnableV2->setVisible(bSupportSNMP_V2);
    // The v3 part is shown or hidden as one. CheckFields asks the tab widget whether it is hidden
    // and then skips the user checks.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pV3Heading, m_pcheckBox_EnableV3, m_pTabWidget})
        pWidget->setVisible(bSupportSNMP_V3);
}

void CSNMPSettings::ShowSettings()
{
    // Loading comes first, because SetAllState below ends in ApplyLevel, which reads the level
    // lists.
    m_fields.Show(m_struSnmpCfg);
    const QDR_SNMPCFG& snmp = *Vexmira::AsBlock<const QDR_SNMPCFG>(m_struSnmpCfg);
    for (size_t i = 0; i < m_aUsers.size(); ++i)
    {
        const UserWidgets& user = m_aUsers[i];
        ShowRadioPair(user.pAuthMd5, user.pAuthSha, snmp.users[i].authAlgorithm);
        ShowRadioPair(user.pPrivDes, user.pPrivAes, snmp.users[i].privAlgorithm);
    }
    // Called outright because a check box signals only a change: a record whose switches match the
    // boxes as they stand would otherwise leave the fields with their earlier enabled state.
    SetAllState(snmp.enableV1 != 0, snmp.enableV2c != 0, snmp.enableV3 != 0);
}

void CSNMPSettings::OnSetAllState()
{
    SetAllState(m_pcheckBox_EnableV1->isChecked(), m_pcheckBox_EnableV2->isChecked(),
                m_pcheckBox_EnableV3->isChecked());
}

// v1 and v2c share the communities and the trap fields, so either of them keeps these enabled.
// With v3 off the whole user part is disabled; with v3 on only name and level are enabled directly
// and the rest depends on the level.
void CSNMPSettings::SetAllState(bool bV1, bool bV2c, bool bV3)
{
    for (QLineEdit* pEdit : {m_plineEdit_Community_Read, m_plineEdit_Community_Write, m_plineEdit_Trap_IP,
                             m_plineEdit_Trap_Port})
        pEdit->setEnabled(bV1 || bV2c);
    for (const UserWidgets& user : m_aUsers)
    {
        user.pName->setEnabled(bV3);
        user.pLevel->setEnabled(bV3);
        if (bV3)
            continue;
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 user.pAuthMd5, user.pAuthSha, user.pAuthPassword, user.pAuthConfirm, user.pPrivDes,
                 user.pPrivAes, user.pPrivPassword, user.pPrivConfirm})
            pWidget->setEnabled(false);
    }
    if (bV3)
    {
        // Passwords and algorithms come back by level: switching v3 off and on again at level 2
        // reopens the authentication fields but leaves the privacy ones disabled.
        OnRWSecLevelChanged();
        OnROSecLevelChanged();
    }
}

void CSNMPSettings::ApplyLevel(const UserWidgets& user)
{
    // A list without a selection gives 0, which is outside 1 to 3 and leaves the widgets as they
    // are.
    const uint32_t nLevel = user.pLevel->currentIndex() >= 0 ? user.pLevel->currentData().toUInt() : 0;
    if (nLevel < 1 || nLevel > 3)
        return;
    // Level 1 disables both groups, level 2 opens authentication only and level 3 opens both.
    // CheckFields relies on this, since it tests a password pair only when the password field is
    // enabled.
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{user.pAuthMd5, user.pAuthSha, user.pAuthPassword, user.pAuthConfirm})
        pWidget->setEnabled(nLevel >= 2);
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{user.pPrivDes, user.pPrivAes, user.pPrivPassword, user.pPrivConfirm})
        pWidget->setEnabled(nLevel == 3);
}

void CSNMPSettings::OnRWSecLevelChanged()
{
    ApplyLevel(m_aUsers[0]);
}

void CSNMPSettings::OnROSecLevelChanged()
{
    ApplyLevel(m_aUsers[1]);
}

// The checks in their order, each only on a field the operator can edit (enabled, and in a shown part):
// a field he cannot reach must not block OK.
bool CSNMPSettings::CheckFields()
{
    // Returns false so that a failed check can report and leave in one statement; the first
    // failure ends the run.
    const auto refuse = [](QLineEdit* pEdit, const QString& strText)
    {
        CRecordBinding::Refuse(pEdit, strText);
        return false;
    };
    const auto open = [](const QWidget* pEdit) { return pEdit->isEnabled(); };
    const QDR_SNMPCFG& snmp = *Vexmira::AsBlock<const QDR_SNMPCFG>(m_struSnmpCfg);
    // The stored community counts as given: its field is empty until the operator types a new one.
    const auto emptyCommunity = [](const QLineEdit* pEdit, const char* pszStored)
    { return pEdit->text().trimmed().isEmpty() && pszStored[0] == '\0'; };

    if (open(m_plineEdit_Community_Read))
    {
        // Spaces alone count as empty. With a community stored, such a field passes this check.
        if (emptyCommunity(m_plineEdit_Community_Read, snmp.readCommunity))
            return refuse(m_plineEdit_Community_Read, tr("Read community name cannot be empty."));
        if (HasApostrophe(m_plineEdit_Community_Read))
            return refuse(m_plineEdit_Community_Read,
                          tr("Read community name contain the following symbol (')!"));
    }
    if (open(m_plineEdit_Community_Write))
    {
        if (emptyCommunity(m_plineEdit_Community_Write, snmp.writeCommunity))
            return refuse(m_plineEdit_Community_Write, tr("Write community name cannot be empty."));
        if (HasApostrophe(m_plineEdit_Community_Write))
            return refuse(m_plineEdit_Community_Write,
                          tr("Write community name contain the following symbol (')!"));
    }
    if (open(m_plineEdit_Trap_IP) && HasApostrophe(m_plineEdit_Trap_IP))
        return refuse(m_plineEdit_Trap_IP, tr("Trap IP address contain the following symbol (')."));
    // toUShort gives 0 for empty text, for text that is no number and for one too large, such as
    // 70000, so a single comparison covers them all. With v3 switched on this check is waived.
    if (open(m_plineEdit_Trap_Port) && m_plineEdit_Trap_Port->text().trimmed().toUShort() == 0 &&
        !m_pcheckBox_EnableV3->isChecked())
        return refuse(m_plineEdit_Trap_Port, tr("Trap port ranges from 1 to 65535."));
    // The agent's own port does not depend on a version switch, so it is checked whichever
    // versions are on.
    if (m_pSnmpPortEdit->text().trimmed().toUShort() == 0)
        return refuse(m_pSnmpPortEdit, tr("SNMP port ranges from 1 to 65535."));

    // isHidden reports the explicit hiding done by InitialControls. isVisible would also be false
    // while the dialog itself is not on screen, and the user checks would then be skipped.
    if (!m_pcheckBox_EnableV3->isChecked() || m_pTabWidget->isHidden())
        return true;
    struct UserTexts
    {
        const char* pszNameEmpty;
        const char* pszNameSymbol;
        const char* pszAuthSymbol;
        const char* pszAuthConfirmSymbol;
        const char* pszPrivSymbol;
        const char* pszPrivConfirmSymbol;
    };
    // QT_TR_NOOP only marks the texts for translation. They go through tr when a refusal shows
    // them, so this table, built once, does not fix the language.
    static const UserTexts texts[2] = {
        {QT_TR_NOOP("Read and write user name cannot be empty."),
         QT_TR_NOOP("Read and write user name contain the following symbol (')!"),
         QT_TR_NOOP("Read and write license password contain the following symbol (')!"),
         QT_TR_NOOP("Read and write license password Confirm contain the following symbol (')!"),
         QT_TR_NOOP("Read and write private password contain the following symbol (')!"),
         QT_TR_NOOP("Read and write private password confirm contain the following symbol (')!")},
        {QT_TR_NOOP("Read only user name cannot be empty."),
         QT_TR_NOOP("Read only user name contain the following symbol (')!"),
         QT_TR_NOOP("Read only license password contain the following symbol (')!"),
         QT_TR_NOOP("Read only license password confirm contain the following symbol (')!"),
         QT_TR_NOOP("Read only private password contain the following symbol (')!"),
         QT_TR_NOOP("Read only private password confirm contain the following symbol (')!")}};
    for (int i = 0; i < 2; ++i)
    {
        const UserWidgets& user = m_aUsers[i];
        const UserTexts& text = texts[i];
        // Also brings the tab of user i to the front, as the refused field may sit on the tab that
        // is not showing.
        const auto refuseUser = [&](QLineEdit* pEdit, const char* pszText)
        {
            CRecordBinding::Refuse(pEdit, tr(pszText));
            m_pTabWidget->setCurrentIndex(i);
            return false;
        };
        // Both sides are trimmed, so a trailing space is no difference. Two empty fields match
        // too, which is how a stored password passes without being typed again.
        const auto differ = [](const QLineEdit* pA, const QLineEdit* pB)
        { return pA->text().trimmed() != pB->text().trimmed(); };
        if (open(user.pName))
        {
            if (user.pName->text().trimmed().isEmpty())
                return refuseUser(user.pName, text.pszNameEmpty);
            if (HasApostrophe(user.pName))
                return refuseUser(user.pName, text.pszNameSymbol);
        }
        if (open(user.pAuthPassword))
        {
            if (HasApostrophe(user.pAuthPassword))
                return refuseUser(user.pAuthPassword, text.pszAuthSymbol);
            if (HasApostrophe(user.pAuthConfirm))
                return refuseUser(user.pAuthConfirm, text.pszAuthConfirmSymbol);
            if (differ(user.pAuthPassword, user.pAuthConfirm))
                return refuseUser(user.pAuthConfirm, QT_TR_NOOP("The password you typed do not match."));
        }
        // At level 2 this field is disabled, so privacy texts typed earlier at level 3 cannot
        // block OK.
        if (open(user.pPrivPassword))
        {
            if (HasApostrophe(user.pPrivPassword))
                return refuseUser(user.pPrivPassword, text.pszPrivSymbol);
            if (HasApostrophe(user.pPrivConfirm))
                return refuseUser(user.pPrivConfirm, text.pszPrivConfirmSymbol);
            if (differ(user.pPrivPassword, user.pPrivConfirm))
                return refuseUser(user.pPrivConfirm, QT_TR_NOOP("The password you typed do not match."));
        }
    }
    return true;
}

void CSNMPSettings::OnSlotSettings()
{
    // A refusal returns before the first write, so the record is still as it was and the dialog
    // stays open.
    if (!CheckFields())
        return;
    std::span<uint8_t> record(m_struSnmpCfg);
    // Both arguments are the same span, so the save works in place on the dialog's record.
    m_fields.Save(record, record);
    QDR_SNMPCFG& snmp = *Vexmira::AsBlock<QDR_SNMPCFG>(m_struSnmpCfg);
    for (size_t i = 0; i < m_aUsers.size(); ++i)
    {
        const UserWidgets& user = m_aUsers[i];
        // The radios are stored for both users, even with v3 off. ShowSettings set them from these
        // same bytes, so an untouched pair showing 0 or 1 writes back that value.
        StoreRadioPair(user.pAuthMd5, user.pAuthSha, snmp.users[i].authAlgorithm);
        StoreRadioPair(user.pPrivDes, user.pPrivAes, snmp.users[i].privAlgorithm);
        // No binding covers the confirm fields, so they are emptied here, after CheckFields has
        // compared them.
        user.pAuthConfirm->clear();
        user.pPrivConfirm->clear();
    }
    accept();
}

// Typed secrets leave the widgets when the dialog goes.
void CSNMPSettings::WipeSecrets()
{
    for (QLineEdit* pEdit : {m_plineEdit_Community_Read, m_plineEdit_Community_Write})
        pEdit->clear();
    for (const UserWidgets& user : m_aUsers)
        for (QLineEdit* pEdit :
             {user.pAuthPassword, user.pAuthConfirm, user.pPrivPassword, user.pPrivConfirm})
            pEdit->clear();
}
