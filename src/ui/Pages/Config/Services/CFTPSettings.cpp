/*
 * Edits two FTP server records through one set of code that takes a tab number, 0 for the main
 * server and 1 for the second. The constructor collects each tab's widgets in m_aTabs and binds
 * them to the record fields in m_aFields; ShowSettings then loads the records, and the signals of
 * the check boxes and level boxes keep the dependent fields enabled or disabled. OK runs CheckTab
 * on the servers switched on and then StoreTab. Both records and m_bSecondFtp must be set before
 * ShowSettings, which reads them.
 */
#include "CFTPSettings.h"

#include "ui_DlgFTPSettings.h"

#include "NetDialogForm.h"
#include "Public/CRegExpValidator.h"

#include "Public/CIntValidator.h"
#include "Public/CToolTip.h"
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

// The directory level decides which naming boxes apply.
void EnableLevels(const CFTPSettings::Tab& tab, int iLevel)
{
    // An index outside 0 to 2, such as the -1 of a combo box with no selection, leaves both boxes
    // as they are. Level 0 disables both, level 1 enables only the first and level 2 enables both.
    if (iLevel < 0 || iLevel > 2)
        return;
    tab.pLevelOne->setEnabled(iLevel >= 1);
    tab.pLevelTwo->setEnabled(iLevel == 2);
}

// A directory naming (1 the first item): a naming of 0 shows as the first item and stays 0 unless the
// operator picks one.
CRecordBinding::Row Naming(QComboBox* pBox, uint16_t QDR_FTPCFG::*pMember)
{
    // The stored number is one more than the list index: a stored 3 selects index 2, and index 2
    // is written as 3. The lower bound turns a stored 0 into index 0 instead of -1, which would
    // clear the selection. The three functions show the value, compare it with the record and
    // write it. They hold the bare pBox pointer, so the box must outlive the binding.
    const auto path = FieldPath(pMember);
    return {[pBox, path](const std::span<const uint8_t>& record)
            { pBox->setCurrentIndex(std::max(0, static_cast<int>(path.Read(record)) - 1)); },
            [pBox, path](const std::span<const uint8_t>& record)
            { return pBox->currentIndex() + 1 != static_cast<int>(path.Read(record)); },
            [pBox, path](std::span<uint8_t>& record)
            { path.Write(record, static_cast<uint16_t>(pBox->currentIndex() + 1)); }};
}

} // namespace FtpRecord

CFTPSettings::CFTPSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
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
        // The size of the record field is handed to the validator, so the figure follows the
        // structure if the field changes.
        tab.pServer->setValidator(
            new CRegExpValidator(static_cast<int>(sizeof(QDR_FTPCFG::server)), tab.pServer));
        tab.pPort->setValidator(new CIntValidator(0, 65535, tab.pPort));
        tab.pPort->setToolTip(tr("FTP port ranges from 0 to 65535."));
        tab.pUser->setValidator(
            new CRegExpValidator(static_cast<int>(sizeof(QDR_FTPCFG::userName)), tab.pUser));
        // Asks input methods to treat the text as hidden and neither to capitalise nor to predict
        // it, since capitals would alter a password and prediction could show it.
        tab.pPassword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoAutoUppercase |
                                           Qt::ImhNoPredictiveText);
    }
    // Binding reads the widget pointers from m_aTabs, so both entries must be filled before this
    // point.
    BindTab(0);
    BindTab(1);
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
    // Both records carry an account password, so their bytes are wiped when the dialog goes. A
    // caller has to copy the results out before destroying it.
    WipeBytes(m_struFtpCfg);
    WipeBytes(m_struSecondFtpCfg);
}

void CFTPSettings::ShowSettings()
{
    // The second record is loaded only when the flag is set; otherwise its tab cannot be opened
    // and its widgets keep their initial contents.
    ShowTab(0, m_struFtpCfg);
    if (m_bSecondFtp)
        ShowTab(1, m_struSecondFtpCfg);
    else
        m_pFTPtabWidget->setTabEnabled(1, false);
}

// Every field is written only when edited; the password is a secret.
void CFTPSettings::BindTab(int iTab)
{
    // The qualifiers in this chain belong to the field named just before them, so a new field must
    // be inserted after the last qualifier of the previous one. The two naming boxes go in through
    // Add because their index is offset by one from the stored number.
    const Tab& tab = m_aTabs[static_cast<size_t>(iTab)];
    m_aFields[static_cast<size_t>(iTab)]
        .Flag(tab.pEnable, &QDR_FTPCFG::enable)
        .EditedOnly()
        .Text(tab.pServer, &QDR_FTPCFG::server)
        .EditedOnly()
        .ClientCodec()
        .Text(tab.pUser, &QDR_FTPCFG::userName)
        .EditedOnly()
        .Text(tab.pPassword, &QDR_FTPCFG::password)
        .Secret()
        .ClientCodec()
        .Number(tab.pPort, &QDR_FTPCFG::port)
        .EditedOnly()
        .Choice(tab.pRoot, &QDR_FTPCFG::directoryLevel)
        .EditedOnly()
        .Add(FtpRecord::Naming(tab.pLevelOne, &QDR_FTPCFG::topDirectory), tab.pLevelOne)
        .EditedOnly()
        .Add(FtpRecord::Naming(tab.pLevelTwo, &QDR_FTPCFG::subDirectory), tab.pLevelTwo)
        .EditedOnly();
}

void CFTPSettings::ShowTab(int iTab, std::array<uint8_t, RECORD_BYTES>& record)
{
    const Tab& tab = m_aTabs[static_cast<size_t>(iTab)];
    m_aFields[static_cast<size_t>(iTab)].Show(record);
    // The enabled state is set here from the record, not left to the stateChanged signal, because
    // a check box that already has the stored state emits none.
    const bool bOn = Vexmira::AsBlock<const QDR_FTPCFG>(record)->enable != 0;
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{tab.pServer, tab.pPort, tab.pUser, tab.pPassword, tab.pRoot})
        pWidget->setEnabled(bOn);
    FtpRecord::EnableLevels(tab, tab.pRoot->currentIndex());
}

void CFTPSettings::OnSlotCurrentIndexChanged(int iIndex)
{
    // The index of the root box is itself the directory level, so it is passed on unchanged.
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
    // Example with level 1: switching off disables the first naming box, while the second is
    // disabled already. Switching on again skips both here, and EnableLevels below then enables
    // only the first. Without that call neither would come back.
    for (QComboBox* pBox : {tab.pLevelOne, tab.pLevelTwo})
        if (pBox->isEnabled())
            pBox->setEnabled(bOn);
    if (bOn)
        FtpRecord::EnableLevels(tab, tab.pRoot->currentIndex());
}

// The stored password counts as given: its field is empty until the operator types a new one.
bool CFTPSettings::CheckTab(int iTab)
{
    // Stops at the first field that fails, in the order server, user, password, port, and tells
    // the operator at that field. Nothing is written here, so a refusal leaves the record
    // untouched.
    const Tab& tab = m_aTabs[static_cast<size_t>(iTab)];
    const auto& record = iTab == 0 ? m_struFtpCfg : m_struSecondFtpCfg;
    const QString strServer = tab.pServer->text().trimmed();
    const QString strUser = tab.pUser->text().trimmed();
    const QString strPassword = tab.pPassword->text().trimmed();
    bool bPort = false;
    // Empty or non-numeric text leaves bPort false, which the port check at the end refuses.
    const uint nPort = tab.pPort->text().trimmed().toUInt(&bPort);
    const auto refuse = [&](QLineEdit* pEdit, const QString& strText, bool bFocus)
    {
        // The tab is brought to the front first, since the refused field may be on the one not
        // showing, where neither focus nor tip would be seen.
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
    // An empty field is refused only when the record holds no password either, which a zero first
    // byte shows.
    if (strPassword.isEmpty() && Vexmira::AsBlock<const QDR_FTPCFG>(record)->password[0] == '\0')
        return refuse(tab.pPassword, tr("Password cannot be empty."), true);
    if (strPassword.contains(QLatin1Char('\'')))
        return refuse(tab.pPassword, tr("Password contain the following symbol (')."), true);
    if (!bPort || nPort < 1 || nPort > 65535)
        return refuse(tab.pPort, tr("FTP Port ranges from 0 to 65535."), true);
    return true;
}

void CFTPSettings::StoreTab(int iTab, std::array<uint8_t, RECORD_BYTES>& record)
{
    // The same bytes serve as source and target, so whatever the bindings do not write stays as
    // the caller supplied it.
    std::span<uint8_t> bytes(record);
    m_aFields[static_cast<size_t>(iTab)].Save(bytes, bytes);
}

void CFTPSettings::SlotSettings()
{
    // Both checks come before either store, so a refusal on the second tab also leaves the main
    // record unchanged. A server that is switched off is not checked, but its edits are still
    // stored.
    if (m_aTabs[0].pEnable->isChecked() && !CheckTab(0))
        return;
    if (m_bSecondFtp && m_aTabs[1].pEnable->isChecked() && !CheckTab(1))
        return;
    StoreTab(0, m_struFtpCfg);
    // A device without a second server keeps that record as it came.
    if (m_bSecondFtp)
        StoreTab(1, m_struSecondFtpCfg);
    qCDebug(lcNetDlg) << "FTP stored, second server" << m_bSecondFtp;
    accept();
}
