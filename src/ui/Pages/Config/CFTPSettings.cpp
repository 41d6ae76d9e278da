/*
 * Moves two FTP records between the caller and a form with one tab per server. ShowSettings copies
 * the records into the widgets through ShowTab, so the caller fills them and sets the
 * second-server flag first. While the dialog runs, the enable box and the directory level decide
 * which inputs can be used. OK reaches SlotSettings, which runs CheckTab on the tabs that are
 * switched on and then lets StoreTab write the fields back into the same records.
 */
#include "CFTPSettings.h"

#include "ui_DlgFTPSettings.h"

#include "NetDialogForm.h"
#include "Public/CRegExpValidator.h"
#include "ServiceDialogFields.h"

#include "Public/CIntValidator.h"
#include "Public/CToolTip.h"
#include "Public/RecordFields.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace FtpRecord
{

// Byte offsets into one record. The fields from the server on lie end to end with the widths used
// in ShowTab and StoreTab: 16 bytes at 8 reach 24, 4 at 24 reach 28, 32 at 28 reach 60, 16 at 60
// reach 76, and 4 at 76 reach 80. A wider text would run into its neighbour.
constexpr size_t ENABLE = 4;
constexpr size_t SERVER = 8;
constexpr size_t PORT = 24;
constexpr size_t USER = 28;
constexpr size_t PASSWORD = 60;
constexpr size_t LEVEL = 76;
constexpr size_t TOP = 80;
constexpr size_t SUB = 82;

// The directory level decides which naming boxes apply.
void EnableLevels(const CFTPSettings::Tab& tab, int iLevel)
{
    // An index such as -1, which a combo box gives when nothing is selected, leaves both boxes as
    // they are.
    if (iLevel < 0 || iLevel > 2)
        return;
    tab.pLevelOne->setEnabled(iLevel >= 1);
    tab.pLevelTwo->setEnabled(iLevel == 2);
}

} // namespace FtpRecord

CFTPSettings::CFTPSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    // The generated struct lives only for this constructor; the widgets belong to pForm, and
    // m_aTabs keeps the pointers the other methods need.
    Ui::DlgFTPSettings ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceForm"));
    m_pFTPtabWidget = ui.FTPtabWidget;
    m_pFTPtabWidget->setProperty("cfgRole", QStringLiteral("ftpTabs"));
    m_aTabs[0] = {ui.m_pcheckBox_Enable,   ui.m_plineEdit_Server,   ui.m_plineEdit_Port,
                  ui.m_plineEdit_Username, ui.m_plineEdit_Password, ui.m_pRootCBox,
                  ui.m_pLevelOneCBox,      ui.m_pLevelTwoCBox};
    m_aTabs[1] = {ui.m_pcheckBox_SecondEnable,   ui.m_plineEdit_SecondServer,   ui.m_plineEdit_SecondPort,
                  ui.m_plineEdit_SecondUsername, ui.m_plineEdit_SecondPassword, ui.m_pSecondRootCBox,
                  ui.m_pSecondLevelOneCBox,      ui.m_pSecondLevelTwoCBox};
    for (Tab& tab : m_aTabs)
    {
        tab.pServer->setValidator(new CRegExpValidator(16, tab.pServer));
        tab.pPort->setValidator(new CIntValidator(0, 65535, tab.pPort));
        tab.pPort->setToolTip(tr("FTP port ranges from 0 to 65535."));
        tab.pUser->setValidator(new CRegExpValidator(32, tab.pUser));
        ServiceFields::MakeSecret(tab.pPassword);
        tab.pPassword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoAutoUppercase |
                                           Qt::ImhNoPredictiveText);
    }
    SetContentWidget(pForm);
    setFixedSize(380, 355);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CFTPSettings::SlotSettings);
    connect(m_aTabs[0].pEnable, &QCheckBox::stateChanged, this, &CFTPSettings::SetAllState);
    connect(m_aTabs[0].pRoot, &QComboBox::currentIndexChanged, this,
            &CFTPSettings::OnSlotCurrentIndexChanged);
    connect(m_aTabs[1].pEnable, &QCheckBox::stateChanged, this, &CFTPSettings::OnSetSecondState);
    connect(m_aTabs[1].pRoot, &QComboBox::currentIndexChanged, this, &CFTPSettings::OnSlotSecondIndexChanged);
}

CFTPSettings::~CFTPSettings()
{
    // Both records carry a password, so they are wiped with the dialog; a caller that wants the
    // edited bytes has to copy them before it is destroyed.
    ServiceFields::Wipe(m_struFtpCfg);
    ServiceFields::Wipe(m_struSecondFtpCfg);
}

void CFTPSettings::ShowSettings()
{
    ShowTab(0, m_struFtpCfg);
    if (m_bSecondFtp)
        ShowTab(1, m_struSecondFtpCfg);
    else
        m_pFTPtabWidget->setTabEnabled(1, false);
}

void CFTPSettings::ShowTab(int iTab, std::array<uint8_t, RECORD_BYTES>& record)
{
    using namespace FtpRecord;
    using namespace ServiceFields;
    const Tab& tab = m_aTabs[static_cast<size_t>(iTab)];
    ShowFlag(tab.pEnable, ReadU32(record, ENABLE) != 0);
    ShowText(tab.pServer, record, SERVER, 16);
    ShowText(tab.pUser, record, USER, 32, true);
    // The stored password is not shown. CheckTab accepts the empty field when the record already
    // has one.
    tab.pPassword->clear();
    ShowNumber(tab.pPort, ReadU32(record, PORT));
    const bool bOn = ReadU32(record, ENABLE) != 0;
    // Set directly, because a check box that already has the right state emits no stateChanged and
    // ApplyEnable would not run.
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{tab.pServer, tab.pPort, tab.pUser, tab.pPassword, tab.pRoot})
        pWidget->setEnabled(bOn);
    ShowIndex(tab.pRoot, static_cast<int>(ReadU32(record, LEVEL)));
    EnableLevels(tab, tab.pRoot->currentIndex());
    // Namings are stored from 1 and shown from index 0: 3 selects index 2, while 0 and 1 both
    // select index 0.
    ShowIndex(tab.pLevelOne, std::max(0, static_cast<int>(ReadU16(record, TOP)) - 1));
    ShowIndex(tab.pLevelTwo, std::max(0, static_cast<int>(ReadU16(record, SUB)) - 1));
}

void CFTPSettings::OnSlotCurrentIndexChanged(int iIndex)
{
    FtpRecord::EnableLevels(m_aTabs[0], iIndex);
}

void CFTPSettings::OnSlotSecondIndexChanged(int iIndex)
{
    FtpRecord::EnableLevels(m_aTabs[1], iIndex);
}

void CFTPSettings::SetAllState()
{
    ApplyEnable(m_aTabs[0]);
}

void CFTPSettings::OnSetSecondState()
{
    ApplyEnable(m_aTabs[1]);
}

// The fields follow the check box; a naming box the directory level disables stays disabled.
void CFTPSettings::ApplyEnable(const Tab& tab)
{
    const bool bOn = tab.pEnable->isChecked();
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{tab.pServer, tab.pPort, tab.pUser, tab.pPassword, tab.pRoot})
        pWidget->setEnabled(bOn);
    for (QComboBox* pBox : {tab.pLevelOne, tab.pLevelTwo})
        if (pBox->isEnabled())
            pBox->setEnabled(bOn);
    // The loop above skips boxes that are already disabled, so it cannot bring them back;
    // EnableLevels does, from the level selected now. With index 1 the first box returns and the
    // second stays disabled.
    if (bOn)
        FtpRecord::EnableLevels(tab, tab.pRoot->currentIndex());
}

// The stored password counts as given: its field is empty until the operator types a new one.
bool CFTPSettings::CheckTab(int iTab)
{
    using ServiceFields::Refuse;
    const Tab& tab = m_aTabs[static_cast<size_t>(iTab)];
    const auto& record = iTab == 0 ? m_struFtpCfg : m_struSecondFtpCfg;
    const QString strServer = tab.pServer->text().trimmed();
    const QString strUser = tab.pUser->text().trimmed();
    const QString strPassword = tab.pPassword->text().trimmed();
    bool bPort = false;
    const uint nPort = tab.pPort->text().trimmed().toUInt(&bPort);
    const auto refuse = [&](QLineEdit* pEdit, const QString& strText, bool bFocus)
    {
        // The failing tab comes to the front first, since focus and the tip's position need its
        // field visible. The false result lets CheckTab refuse and return in one statement.
        m_pFTPtabWidget->setCurrentIndex(iTab);
        if (bFocus)
            pEdit->setFocus();
        CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), strText, pEdit);
        return false;
    };
    if (strServer.isEmpty())
        return refuse(tab.pServer, tr("FTP Server cannot be empty."), true);
    if (!IsValidHostIPv4(strServer))
        return refuse(tab.pServer, tr("IP address is not correct."), false);
    if (strUser.isEmpty())
        return refuse(tab.pUser, tr("User Name cannot be empty."), true);
    if (strUser.contains(QLatin1Char('\'')))
        return refuse(tab.pUser, tr("User Name contain the following symbol (')!"), true);
    if (strPassword.isEmpty() && !ServiceFields::HasSecret(record, FtpRecord::PASSWORD))
        return refuse(tab.pPassword, tr("Password cannot be empty."), true);
    if (strPassword.contains(QLatin1Char('\'')))
        return refuse(tab.pPassword, tr("Password contain the following symbol (')."), true);
    if (!bPort || nPort < 1 || nPort > 65535)
        return refuse(tab.pPort, tr("FTP Port ranges from 0 to 65535."), true);
    return true;
}

void CFTPSettings::StoreTab(int iTab, std::array<uint8_t, RECORD_BYTES>& record)
{
    using namespace FtpRecord;
    using namespace ServiceFields;
    Tab& tab = m_aTabs[static_cast<size_t>(iTab)];
    StoreFlag(tab.pEnable, record, ENABLE, 4);
    StoreText(tab.pServer, record, SERVER, 16);
    StoreText(tab.pUser, record, USER, 32, true);
    // Trimmed in the field itself, so StoreSecret gets the same text that CheckTab judged.
    tab.pPassword->setText(tab.pPassword->text().trimmed());
    StoreSecret(tab.pPassword, record, PASSWORD, 16);
    StoreNumber(tab.pPort, record, PORT, 4);
    StoreIndex(tab.pRoot, record, LEVEL, 4);
    // A naming of 0 shows as the first item and stays 0 unless the operator picks one.
    if (Edited(tab.pLevelOne))
        WriteRecordField(record, TOP, 2, static_cast<uint32_t>(tab.pLevelOne->currentIndex() + 1));
    // Index 2 is written as 3, undoing the step down in ShowTab. Without the Edited test a stored
    // 0 would turn into 1, as both show index 0.
    if (Edited(tab.pLevelTwo))
        WriteRecordField(record, SUB, 2, static_cast<uint32_t>(tab.pLevelTwo->currentIndex() + 1));
}

void CFTPSettings::SlotSettings()
{
    // A server that is switched off is not checked, so it can be disabled with incomplete fields.
    if (m_aTabs[0].pEnable->isChecked() && !CheckTab(0))
        return;
    if (m_bSecondFtp && m_aTabs[1].pEnable->isChecked() && !CheckTab(1))
        return;
    // Storing starts after both checks, so a refusal on the second tab leaves the first record
    // unchanged too.
    StoreTab(0, m_struFtpCfg);
    // A device without a second server keeps that record as it came.
    if (m_bSecondFtp)
        StoreTab(1, m_struSecondFtpCfg);
    qCDebug(lcNetDlg) << "FTP stored, second server" << m_bSecondFtp;
    accept();
}
