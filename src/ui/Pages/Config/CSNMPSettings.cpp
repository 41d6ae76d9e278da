/*
 * Edits a device's SNMP settings, held as a flat byte record whose fields are reached by offset.
 * InitialControls fills the level lists and hides versions that are not offered, so it has to run
 * before ShowSettings, which looks the stored levels up in those lists. While the dialog is open,
 * the version boxes and level lists decide which fields are enabled, and CheckFields uses that
 * state to choose what it checks. OK writes to the record only after those checks pass. Secrets go
 * from the widgets to the record and are not shown back.
 */
#include "CSNMPSettings.h"

#include "ServiceDialogFields.h"

#include "Public/CComboBox.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace SnmpRecord
{

// Offsets from the start of the record. The fields follow one another closely: read community 12
// to 43, write community 44 to 75, trap address 76 to 139, trap port 140 to 141. Changing one
// width without moving the later offsets would make fields overlap. Bytes with no name here, such
// as 7 to 9, are not addressed by the code below.
constexpr size_t ENABLE_V1 = 4;
constexpr size_t ENABLE_V2 = 5;
constexpr size_t ENABLE_V3 = 6;
constexpr size_t PORT = 10;
constexpr size_t READ_COMMUNITY = 12;
constexpr size_t WRITE_COMMUNITY = 44;
constexpr size_t COMMUNITY_BYTES = 32;
constexpr size_t TRAP_ADDRESS = 76;
constexpr size_t TRAP_ADDRESS_BYTES = 64;
constexpr size_t TRAP_PORT = 140;
// Start of each user block: index 0 is the read-write user, 1 the read-only one, the same order as
// m_aUsers, the tabs and the message table in CheckFields. The USER_ offsets count from these
// starts, with the name at 0. A block is 56 + 16 = 72 bytes, so the second one ends at 216 + 72 =
// 288, inside the 320-byte record.
constexpr size_t USERS[2] = {144, 216};
constexpr size_t USER_NAME_BYTES = 32;
constexpr size_t USER_LEVEL = 32;
constexpr size_t USER_AUTH = 33;
constexpr size_t USER_PRIV = 34;
constexpr size_t USER_AUTH_PASSWORD = 40;
constexpr size_t USER_PRIV_PASSWORD = 56;
constexpr size_t PASSWORD_BYTES = 16;

} // namespace SnmpRecord

namespace
{

QLabel* FieldLabel(const QString& strText, QWidget* pParent, int iWidth = 150)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setMaximumWidth(iWidth);
    return pLabel;
}

QLineEdit* FieldEdit(QWidget* pParent)
{
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setFixedWidth(180);
    pEdit->setMinimumHeight(24);
    return pEdit;
}

// Makes a password edit or its confirmation. Both get the same length limit, so a long password
// typed twice is cut at the same place and the two still compare equal.
QLineEdit* PasswordEdit(QWidget* pParent, const QString& strName)
{
    QLineEdit* pEdit = ServiceFields::NewSecretEdit(pParent);
    pEdit->setObjectName(strName);
    pEdit->setFixedWidth(180);
    pEdit->setMinimumHeight(24);
    pEdit->setMaxLength(static_cast<int>(SnmpRecord::PASSWORD_BYTES));
    return pEdit;
}

// A pair of exclusive radio buttons side by side in their holder.
QWidget* RadioPair(QWidget* pParent, const QString& strHolder, QRadioButton*& pFirst, const QString& strFirst,
                   const QString& strFirstText, QRadioButton*& pSecond, const QString& strSecond,
                   const QString& strSecondText)
{
    // Radio buttons exclude each other among siblings of one parent. A holder for each pair keeps
    // the authentication choice independent of the privacy choice on the same tab; with the tab as
    // common parent, picking AES would uncheck MD5.
    auto* pHolder = new QWidget(pParent);
    pHolder->setObjectName(strHolder);
    auto* pLayout = new QHBoxLayout(pHolder);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pFirst = new QRadioButton(strFirstText, pHolder);
    pFirst->setObjectName(strFirst);
    pSecond = new QRadioButton(strSecondText, pHolder);
    pSecond->setObjectName(strSecond);
    for (QRadioButton* pButton : {pFirst, pSecond})
    {
        pButton->setFixedSize(70, 24);
        pLayout->addWidget(pButton);
    }
    pLayout->addStretch();
    return pHolder;
}

bool HasApostrophe(const QLineEdit* pEdit)
{
    return pEdit->text().trimmed().contains(QLatin1Char('\''));
}

// A secret typed with blanks around it is stored without them.
void StoreTrimmedSecret(QLineEdit* pEdit, std::span<uint8_t> record, size_t nOffset, size_t nWidth)
{
    // The trimmed text goes back into the edit because StoreSecret is given the widget, not a
    // string. CheckFields trims as well, so what was compared is what gets stored.
    pEdit->setText(pEdit->text().trimmed());
    ServiceFields::StoreSecret(pEdit, record, nOffset, nWidth);
}

// Writes 0 or 1 for the checked button. With neither checked the byte keeps its value, so a
// setting this dialog cannot show, say 2, is not replaced by a default.
void StoreRadioPair(const QRadioButton* pZero, const QRadioButton* pOne, std::span<uint8_t> record,
                    size_t nOffset)
{
    if (pZero->isChecked())
        record[nOffset] = 0;
    else if (pOne->isChecked())
        record[nOffset] = 1;
}

// Counterpart of StoreRadioPair. A value other than 0 or 1 checks nothing and leaves the buttons
// as they were, which on a new dialog means both unchecked.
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
    using namespace SnmpRecord;
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    pForm->setObjectName(QStringLiteral("DlgSNMPSettings"));
    pForm->setStyleSheet(QStringLiteral("QLineEdit,QComboBox{height: 24px;}"));
    auto* pLayout = new QVBoxLayout(pForm);
    pLayout->setContentsMargins(14, 10, 14, 10);

    auto* pGrid = new QGridLayout;
    pGrid->setVerticalSpacing(6);
    m_pSnmpPortEdit = FieldEdit(pForm);
    m_pSnmpPortEdit->setObjectName(QStringLiteral("m_pSnmpPortEdit"));
    pGrid->addWidget(FieldLabel(tr("SNMP Port:"), pForm), 0, 0);
    pGrid->addWidget(m_pSnmpPortEdit, 0, 1);
    auto* pV12Heading = new QLabel(tr("SNMP v1/v2c"), pForm);
    pV12Heading->setStyleSheet(QStringLiteral("color: rgb(88, 166, 220);"));
    pGrid->addWidget(pV12Heading, 1, 0, 1, 2);
    m_pcheckBox_EnableV1 = new QCheckBox(tr("Enable SNMP v1"), pForm);
    m_pcheckBox_EnableV1->setObjectName(QStringLiteral("m_pcheckBox_EnableV1"));
    pGrid->addWidget(m_pcheckBox_EnableV1, 2, 0, 1, 2);
    m_pcheckBox_EnableV2 = new QCheckBox(tr("Enable SNMP v2c"), pForm);
    m_pcheckBox_EnableV2->setObjectName(QStringLiteral("m_pcheckBox_EnableV2"));
    pGrid->addWidget(m_pcheckBox_EnableV2, 3, 0, 1, 2);
    m_plineEdit_Community_Read = ServiceFields::NewSecretEdit(pForm);
    m_plineEdit_Community_Write = ServiceFields::NewSecretEdit(pForm);
    m_plineEdit_Trap_IP = FieldEdit(pForm);
    m_plineEdit_Trap_Port = FieldEdit(pForm);
    // Names, edits and labels are matched by index, so the two arrays must keep the same order.
    // Row i lands in grid row 4 + i, below the port, the heading and the two version boxes in rows
    // 0 to 3.
    const std::pair<QString, QLineEdit*> rows[] = {
        {QStringLiteral("m_plineEdit_Community_Read"), m_plineEdit_Community_Read},
        {QStringLiteral("m_plineEdit_Community_Write"), m_plineEdit_Community_Write},
        {QStringLiteral("m_plineEdit_Trap_IP"), m_plineEdit_Trap_IP},
        {QStringLiteral("m_plineEdit_Trap_Port"), m_plineEdit_Trap_Port}};
    const QString labels[] = {tr("Read Community Name:"), tr("Write Community Name:"), tr("Trap IP:"),
                              tr("Trap Port:")};
    for (int i = 0; i < 4; ++i)
    {
        rows[i].second->setObjectName(rows[i].first);
        rows[i].second->setFixedWidth(180);
        rows[i].second->setMinimumHeight(24);
        pGrid->addWidget(FieldLabel(labels[i], pForm, i == 2 ? 160 : 150), 4 + i, 0);
        pGrid->addWidget(rows[i].second, 4 + i, 1);
    }
    pLayout->addLayout(pGrid);
    pLayout->addSpacing(25);

    auto* pV3 = new QFormLayout;
    m_pV3Heading = new QLabel(tr("SNMP v3"), pForm);
    m_pV3Heading->setObjectName(QStringLiteral("label_6"));
    m_pV3Heading->setStyleSheet(QStringLiteral("color: rgb(88, 166, 220);"));
    pV3->addRow(m_pV3Heading);
    m_pcheckBox_EnableV3 = new QCheckBox(tr("Enable SNMP v3"), pForm);
    m_pcheckBox_EnableV3->setObjectName(QStringLiteral("m_pcheckBox_EnableV3"));
    pV3->addRow(m_pcheckBox_EnableV3);
    m_pTabWidget = new QTabWidget(pForm);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_pTabWidget->setFixedHeight(275);
    m_pTabWidget->setStyleSheet(QStringLiteral(
        "QTabBar::tab{background: rgb(210, 210, 210); border: 2px solid rgb(188, 188, 188);"
        " border-top-left-radius: 4px; border-top-right-radius: 4px; min-width: 24ex; padding: 2px;}"
        "QTabBar::tab:selected{background: rgb(227, 227, 227);}"
        "QTabBar::tab:!selected{margin-top: 2px;}"));
    // The read-write tab must be added first: CheckFields uses the user's index directly as the
    // tab index when it brings a refused field into view.
    QWidget* pRw = BuildUserTab(m_aUsers[0], QStringLiteral("RW"));
    pRw->setObjectName(QStringLiteral("tab"));
    m_pTabWidget->addTab(pRw, tr("Read And Write"));
    QWidget* pRo = BuildUserTab(m_aUsers[1], QStringLiteral("RO"));
    pRo->setObjectName(QStringLiteral("tab_2"));
    m_pTabWidget->addTab(pRo, tr("Read Only"));
    m_pTabWidget->setCurrentIndex(0);
    pV3->addRow(m_pTabWidget);
    pLayout->addLayout(pV3);
    pLayout->addStretch();

    // The validators take the same widths as the record fields, so these limits change together
    // with the layout constants.
    for (QLineEdit* pEdit : {m_plineEdit_Community_Read, m_plineEdit_Community_Write})
        pEdit->setValidator(new CRegExpValidator(static_cast<int>(COMMUNITY_BYTES), pEdit));
    m_plineEdit_Trap_IP->setValidator(new CRegExpValidator(static_cast<int>(TRAP_ADDRESS_BYTES), m_plineEdit_Trap_IP));
    m_plineEdit_Trap_Port->setValidator(new CIntValidator(1, 65535, m_plineEdit_Trap_Port));
    m_plineEdit_Trap_Port->setToolTip(tr("Trap port ranges from 1 to 65535."));
    m_pSnmpPortEdit->setValidator(new CIntValidator(1, 65535, m_pSnmpPortEdit));
    m_pSnmpPortEdit->setToolTip(tr("SNMP port ranges from 1 to 65535."));

    SetContentWidget(pForm);
    // OK must not close the dialog by itself: OnSlotSettings calls accept() once the checks have
    // passed, and a refused field leaves the dialog open for correction.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CSNMPSettings::OnSlotSettings);
    // The three boxes share one slot because the field states depend on their combination. The
    // slot takes no argument and reads all the boxes again.
    for (QCheckBox* pBox : {m_pcheckBox_EnableV1, m_pcheckBox_EnableV2, m_pcheckBox_EnableV3})
        connect(pBox, &QCheckBox::stateChanged, this, &CSNMPSettings::OnSetAllState);
    connect(m_aUsers[0].pLevel, &QComboBox::currentIndexChanged, this, &CSNMPSettings::OnRWSecLevelChanged);
    connect(m_aUsers[1].pLevel, &QComboBox::currentIndexChanged, this, &CSNMPSettings::OnROSecLevelChanged);
    setFixedSize(391, 335);
}

CSNMPSettings::~CSNMPSettings()
{
    // This body runs before the base class deletes the child widgets, so the edits can still be
    // cleared here. The record is wiped too, as it holds the communities and passwords; the opener
    // has to take what it needs from it before the dialog is destroyed.
    WipeSecrets();
    ServiceFields::Wipe(m_struSnmpCfg);
}

// Fills one user's widget set and returns its page. The prefix, RW or RO, affects object names
// only; which user the tab edits follows from the widget set passed in.
QWidget* CSNMPSettings::BuildUserTab(UserWidgets& user, const QString& strPrefix)
{
    const bool bRw = strPrefix == QLatin1String("RW");
    // Created without a parent: the caller has to hand the page to addTab, which makes the tab
    // widget its owner.
    auto* pTab = new QWidget;
    auto* pGrid = new QGridLayout(pTab);
    pGrid->setContentsMargins(8, 8, 8, 8);
    pGrid->setVerticalSpacing(4);
    user.pName = FieldEdit(pTab);
    user.pName->setObjectName(bRw ? QStringLiteral("m_pRWUserName") : QStringLiteral("m_pRUserName"));
    user.pName->setValidator(new CRegExpValidator(static_cast<int>(SnmpRecord::USER_NAME_BYTES), user.pName));
    user.pLevel = new CComboBox(pTab);
    user.pLevel->setObjectName(QStringLiteral("m_pcomboBox_%1SecLevel").arg(strPrefix));
    user.pLevel->setFixedWidth(180);
    // The read-only edits use the shorter stem m_pR, while the level list and radio buttons carry
    // the full RO prefix. Code or style rules that look widgets up by object name depend on this
    // difference.
    const QString strPw = bRw ? QStringLiteral("m_pRW") : QStringLiteral("m_pR");
    const QString strRadio = QStringLiteral("radioButton_%1").arg(strPrefix);
    QWidget* pAuth = RadioPair(pTab, bRw ? QStringLiteral("widget_2") : QStringLiteral("widget_5"), user.pAuthMd5,
                               strRadio + QStringLiteral("Authtype1"), QStringLiteral("MD5"), user.pAuthSha,
                               strRadio + QStringLiteral("Authtype2"), QStringLiteral("SHA"));
    user.pAuthPassword = PasswordEdit(pTab, strPw + QStringLiteral("Licensepw"));
    user.pAuthConfirm = PasswordEdit(pTab, strPw + QStringLiteral("LicensepwConfirm"));
    QWidget* pPriv = RadioPair(pTab, bRw ? QStringLiteral("widget_3") : QStringLiteral("widget_6"), user.pPrivDes,
                               strRadio + QStringLiteral("Privtype1"), QStringLiteral("DES"), user.pPrivAes,
                               strRadio + QStringLiteral("Privtype2"), QStringLiteral("AES"));
    user.pPrivPassword = PasswordEdit(pTab, strPw + QStringLiteral("Privatepw"));
    user.pPrivConfirm = PasswordEdit(pTab, strPw + QStringLiteral("PrivatepwConfirm"));
    const std::pair<QString, QWidget*> rows[] = {
        {tr("User Name:"), user.pName},
        {tr("Password Rank:"), user.pLevel},
        {tr("License Type:"), pAuth},
        {tr("License Password:"), user.pAuthPassword},
        {tr("License Password Confirm:"), user.pAuthConfirm},
        {tr("Private Type:"), pPriv},
        {tr("Private Password:"), user.pPrivPassword},
        {tr("Private Password Confirm:"), user.pPrivConfirm}};
    int iRow = 0;
    for (const auto& [strLabel, pWidget] : rows)
    {
        pGrid->addWidget(FieldLabel(strLabel, pTab), iRow, 0);
        pGrid->addWidget(pWidget, iRow++, 1);
    }
    return pTab;
}

void CSNMPSettings::InitialControls(bool bSupportSNMP_V1, bool bSupportSNMP_V2, bool bSupportSNMP_V3)
{
    for (UserWidgets& user : m_aUsers)
    {
        // Clearing first allows a second call without doubled entries. The numbers 1 to 3 are the
        // level values stored in the record; ShowSettings finds an entry by them and ApplyLevel
        // compares against them, so they matter, not the positions in the list.
        user.pLevel->clear();
        user.pLevel->AddItem(tr("No check"), tr("No check"), 1);
        user.pLevel->AddItem(tr("No authorization check"), tr("No authorization check"), 2);
        user.pLevel->AddItem(tr("Authorization check"), tr("Authorization check"), 3);
    }
    // Hiding a box does not uncheck it: a version that is not offered keeps the state ShowSettings
    // gives it from the record, and still counts in SetAllState.
    m_pcheckBox_EnableV1->setVisible(bSupportSNMP_V1);
    m_pcheckBox_EnableV2->setVisible(bSupportSNMP_V2);
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pV3Heading, m_pcheckBox_EnableV3, m_pTabWidget})
        pWidget->setVisible(bSupportSNMP_V3);
}

// Copies the record into the widgets. Communities and passwords are left out, so their edits do
// not reveal what is stored; CheckFields therefore accepts a blank community when the record
// already has one.
void CSNMPSettings::ShowSettings()
{
    using namespace SnmpRecord;
    using namespace ServiceFields;
    ShowFlag(m_pcheckBox_EnableV1, m_struSnmpCfg[ENABLE_V1] != 0);
    ShowFlag(m_pcheckBox_EnableV2, m_struSnmpCfg[ENABLE_V2] != 0);
    ShowFlag(m_pcheckBox_EnableV3, m_struSnmpCfg[ENABLE_V3] != 0);
    ShowText(m_plineEdit_Trap_IP, m_struSnmpCfg, TRAP_ADDRESS, TRAP_ADDRESS_BYTES);
    ShowNumber(m_plineEdit_Trap_Port, ReadU16(m_struSnmpCfg, TRAP_PORT));
    ShowNumber(m_pSnmpPortEdit, ReadU16(m_struSnmpCfg, PORT));
    for (int i = 0; i < 2; ++i)
    {
        const UserWidgets& user = m_aUsers[i];
        const size_t nUser = USERS[i];
        // The stored level is looked up by value, so level 3 selects the third entry. A level
        // outside 1 to 3 gives -1, which means no entry.
        ShowIndex(user.pLevel, user.pLevel->findData(static_cast<int>(m_struSnmpCfg[nUser + USER_LEVEL])));
        ShowRadioPair(user.pAuthMd5, user.pAuthSha, m_struSnmpCfg[nUser + USER_AUTH]);
        ShowRadioPair(user.pPrivDes, user.pPrivAes, m_struSnmpCfg[nUser + USER_PRIV]);
        ShowText(user.pName, m_struSnmpCfg, nUser, USER_NAME_BYTES);
    }
    // Called explicitly and last: a box whose state did not change sends no signal, and a level
    // change during loading can enable password fields through ApplyLevel even when v3 is off.
    // This call settles the states from the record's flags.
    SetAllState(m_struSnmpCfg[ENABLE_V1] != 0, m_struSnmpCfg[ENABLE_V2] != 0, m_struSnmpCfg[ENABLE_V3] != 0);
}

void CSNMPSettings::OnSetAllState()
{
    SetAllState(m_pcheckBox_EnableV1->isChecked(), m_pcheckBox_EnableV2->isChecked(),
                m_pcheckBox_EnableV3->isChecked());
}

// Sets which fields can be edited. Versions 1 and 2c share the communities and the trap fields, so
// either one enables them. The SNMP port is not touched here and stays editable whatever is
// checked.
void CSNMPSettings::SetAllState(bool bV1, bool bV2c, bool bV3)
{
    for (QLineEdit* pEdit :
         {m_plineEdit_Community_Read, m_plineEdit_Community_Write, m_plineEdit_Trap_IP, m_plineEdit_Trap_Port})
        pEdit->setEnabled(bV1 || bV2c);
    for (const UserWidgets& user : m_aUsers)
    {
        user.pName->setEnabled(bV3);
        user.pLevel->setEnabled(bV3);
        // With v3 on, the authentication and privacy fields depend on the user's level and are
        // left to ApplyLevel below; with v3 off they are disabled whatever the level.
        if (bV3)
            continue;
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 user.pAuthMd5, user.pAuthSha, user.pAuthPassword, user.pAuthConfirm, user.pPrivDes,
                 user.pPrivAes, user.pPrivPassword, user.pPrivConfirm})
            pWidget->setEnabled(false);
    }
    if (bV3)
    {
        OnRWSecLevelChanged();
        OnROSecLevelChanged();
    }
}

// Enables one user's fields by level: 1 disables both groups, 2 enables authentication only, 3
// enables authentication and privacy. It does not look at the v3 box, so SetAllState calls it only
// when v3 is on.
void CSNMPSettings::ApplyLevel(const UserWidgets& user)
{
    // No selection counts as level 0, which the next check turns away, leaving the fields as they
    // were. This also covers the moment when InitialControls empties the list.
    const uint32_t nLevel = user.pLevel->currentIndex() >= 0 ? user.pLevel->currentData().toUInt() : 0;
    if (nLevel < 1 || nLevel > 3)
        return;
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
    using namespace SnmpRecord;
    // Shows the message and returns false, so each check can refuse and leave CheckFields in one
    // statement. The first failure ends the run, and the operator sees one message at a time.
    const auto refuse = [](QLineEdit* pEdit, const QString& strText)
    {
        ServiceFields::Refuse(pEdit, strText);
        return false;
    };
    const auto open = [](const QWidget* pEdit) { return pEdit->isEnabled(); };
    // A blank community is an error only if the record has none either. Since the stored one is
    // never displayed, a blank edit over an existing community is an ordinary state and must not
    // block OK.
    const auto emptyCommunity = [this](const QLineEdit* pEdit, size_t nOffset)
    { return pEdit->text().trimmed().isEmpty() && !ServiceFields::HasSecret(m_struSnmpCfg, nOffset); };

    if (open(m_plineEdit_Community_Read))
    {
        if (emptyCommunity(m_plineEdit_Community_Read, READ_COMMUNITY))
            return refuse(m_plineEdit_Community_Read, tr("Read community name cannot be empty."));
        if (HasApostrophe(m_plineEdit_Community_Read))
            return refuse(m_plineEdit_Community_Read, tr("Read community name contain the following symbol (')!"));
    }
    if (open(m_plineEdit_Community_Write))
    {
        if (emptyCommunity(m_plineEdit_Community_Write, WRITE_COMMUNITY))
            return refuse(m_plineEdit_Community_Write, tr("Write community name cannot be empty."));
        if (HasApostrophe(m_plineEdit_Community_Write))
            return refuse(m_plineEdit_Community_Write,
                          tr("Write community name contain the following symbol (')!"));
    }
    if (open(m_plineEdit_Trap_IP) && HasApostrophe(m_plineEdit_Trap_IP))
        return refuse(m_plineEdit_Trap_IP, tr("Trap IP address contain the following symbol (')."));
    // toUShort gives 0 for blank text, for text that is no number and for values over 65535, so
    // comparing with 0 covers the whole range: 70000 fails just as an empty field does. With v3
    // checked, the trap port is not tested.
    if (open(m_plineEdit_Trap_Port) && m_plineEdit_Trap_Port->text().trimmed().toUShort() == 0 &&
        !m_pcheckBox_EnableV3->isChecked())
        return refuse(m_plineEdit_Trap_Port, tr("Trap port ranges from 1 to 65535."));
    // Not tied to any version box, because this port stays editable in every state.
    if (m_pSnmpPortEdit->text().trimmed().toUShort() == 0)
        return refuse(m_pSnmpPortEdit, tr("SNMP port ranges from 1 to 65535."));

    // isHidden is true only for a widget hidden explicitly, as InitialControls does when v3 is not
    // offered. isVisible would also be false while the dialog itself is not on screen, and would
    // then skip the user checks.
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
    // One row per user, in the order of m_aUsers. The table is static and built once, so it keeps
    // the untranslated strings, marked for the translation tools; tr() translates them when a
    // message is shown.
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
        // The field may be on the tab that is not in front, so the tab of user i is selected as
        // well; otherwise the operator would get a message about a field he cannot see.
        const auto refuseUser = [&](QLineEdit* pEdit, const char* pszText)
        {
            ServiceFields::Refuse(pEdit, tr(pszText));
            m_pTabWidget->setCurrentIndex(i);
            return false;
        };
        const auto differ = [](const QLineEdit* pA, const QLineEdit* pB)
        { return pA->text().trimmed() != pB->text().trimmed(); };
        if (open(user.pName))
        {
            if (user.pName->text().trimmed().isEmpty())
                return refuseUser(user.pName, text.pszNameEmpty);
            if (HasApostrophe(user.pName))
                return refuseUser(user.pName, text.pszNameSymbol);
        }
        // The enabled state of the password edit stands for its confirmation too, since ApplyLevel
        // and SetAllState switch them together. There is no check for blank passwords: two blank
        // edits match and pass.
        if (open(user.pAuthPassword))
        {
            if (HasApostrophe(user.pAuthPassword))
                return refuseUser(user.pAuthPassword, text.pszAuthSymbol);
            if (HasApostrophe(user.pAuthConfirm))
                return refuseUser(user.pAuthConfirm, text.pszAuthConfirmSymbol);
            // Tested after both symbol checks, and reported on the confirmation edit. Blanks
            // around the text do not count, so "abc " and "abc" match, as the stored password is
            // trimmed too.
            if (differ(user.pAuthPassword, user.pAuthConfirm))
                return refuseUser(user.pAuthConfirm, QT_TR_NOOP("The password you typed do not match."));
        }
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
    using namespace SnmpRecord;
    using namespace ServiceFields;
    // Nothing has been written at this point, so a refused field leaves the record exactly as the
    // opener filled it, even if other fields were already edited.
    if (!CheckFields())
        return;
    StoreFlag(m_pcheckBox_EnableV1, m_struSnmpCfg, ENABLE_V1, 1);
    StoreFlag(m_pcheckBox_EnableV2, m_struSnmpCfg, ENABLE_V2, 1);
    StoreFlag(m_pcheckBox_EnableV3, m_struSnmpCfg, ENABLE_V3, 1);
    StoreTrimmedSecret(m_plineEdit_Community_Read, m_struSnmpCfg, READ_COMMUNITY, COMMUNITY_BYTES);
    StoreTrimmedSecret(m_plineEdit_Community_Write, m_struSnmpCfg, WRITE_COMMUNITY, COMMUNITY_BYTES);
    StoreText(m_plineEdit_Trap_IP, m_struSnmpCfg, TRAP_ADDRESS, TRAP_ADDRESS_BYTES);
    StoreNumber(m_plineEdit_Trap_Port, m_struSnmpCfg, TRAP_PORT, 2);
    StoreNumber(m_pSnmpPortEdit, m_struSnmpCfg, PORT, 2);
    // Both user blocks go through the store calls even with v3 unchecked, although CheckFields
    // skipped them in that case.
    for (int i = 0; i < 2; ++i)
    {
        UserWidgets& user = m_aUsers[i];
        const size_t nUser = USERS[i];
        StoreIndex(user.pLevel, m_struSnmpCfg, nUser + USER_LEVEL, 1);
        StoreRadioPair(user.pAuthMd5, user.pAuthSha, m_struSnmpCfg, nUser + USER_AUTH);
        StoreRadioPair(user.pPrivDes, user.pPrivAes, m_struSnmpCfg, nUser + USER_PRIV);
        StoreText(user.pName, m_struSnmpCfg, nUser, USER_NAME_BYTES);
        StoreTrimmedSecret(user.pAuthPassword, m_struSnmpCfg, nUser + USER_AUTH_PASSWORD, PASSWORD_BYTES);
        StoreTrimmedSecret(user.pPrivPassword, m_struSnmpCfg, nUser + USER_PRIV_PASSWORD, PASSWORD_BYTES);
        // The confirmations have no place in the record. They are emptied here so that the typed
        // passwords do not linger in them after the dialog is accepted.
        user.pAuthConfirm->clear();
        user.pPrivConfirm->clear();
    }
    // Comes last, so the record is complete by the time the opener sees the dialog accepted.
    accept();
}

// Typed secrets leave the widgets when the dialog goes.
void CSNMPSettings::WipeSecrets()
{
    // Covers the edits that take secrets, including the confirmations. After a cancelled dialog
    // this is what empties them, because OnSlotSettings did not run to its end. A new secret edit
    // has to be added here.
    for (QLineEdit* pEdit : {m_plineEdit_Community_Read, m_plineEdit_Community_Write})
        pEdit->clear();
    for (const UserWidgets& user : m_aUsers)
        for (QLineEdit* pEdit : {user.pAuthPassword, user.pAuthConfirm, user.pPrivPassword, user.pPrivConfirm})
            pEdit->clear();
}
