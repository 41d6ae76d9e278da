/*
 * Builds the SOCKS proxy form in code and hands it to the CBaseDialog frame as its content widget.
 * The constructor creates the rows, fills the version list and then attaches the signals and
 * validators. From then on a change of version shows or hides the user name and password rows.
 * What the user types lives in the widgets alone: no code here reads it back, and OK leads to
 * reject().
 */
#include "CSocksCfg.h"

#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

CSocksCfg::CSocksCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    pForm->setObjectName(QStringLiteral("CSocksCfg"));
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(10, 15, 10, 15);
    // A fixed width keeps the field column starting at the same place however long the translated
    // caption is.
    const auto label = [&](const QString& strName, const QString& strText)
    {
        auto* pLabel = new QLabel(strText, pForm);
        pLabel->setObjectName(strName);
        pLabel->setFixedWidth(120);
        return pLabel;
    };
    const auto edit = [&](const QString& strName)
    {
        auto* pEdit = new QLineEdit(pForm);
        pEdit->setObjectName(strName);
        return pEdit;
    };
    m_pcheckBox_EnableSOCKS = new QCheckBox(tr("Enable SOCKS"), pForm);
    m_pcheckBox_EnableSOCKS->setObjectName(QStringLiteral("m_pcheckBox_EnableSOCKS"));
    pLayout->addRow(m_pcheckBox_EnableSOCKS);
    m_pcomboBox_Version = new QComboBox(pForm);
    m_pcomboBox_Version->setObjectName(QStringLiteral("m_pcomboBox_Version"));
    pLayout->addRow(label(QStringLiteral("label"), tr("SOCKS Version:")), m_pcomboBox_Version);
    m_plineEdit_Address = edit(QStringLiteral("m_plineEdit_Address"));
    pLayout->addRow(label(QStringLiteral("label_2"), tr("Proxy Address:")), m_plineEdit_Address);
    m_plineEdit_Port = edit(QStringLiteral("m_plineEdit_Port"));
    pLayout->addRow(label(QStringLiteral("label_3"), tr("Proxy Port:")), m_plineEdit_Port);
    m_plabel_Username = label(QStringLiteral("m_plabel_Username"), tr("Username:"));
    m_plineEdit_Username = edit(QStringLiteral("m_plineEdit_Username"));
    pLayout->addRow(m_plabel_Username, m_plineEdit_Username);
    m_plabel_Password = label(QStringLiteral("m_plabel_Password"), tr("Password:"));
    m_plineEdit_Password = edit(QStringLiteral("m_plineEdit_Password"));
    m_plineEdit_Password->setEchoMode(QLineEdit::Password);
    pLayout->addRow(m_plabel_Password, m_plineEdit_Password);
    m_ptextEdit_LocalAddress = new QTextEdit(pForm);
    m_ptextEdit_LocalAddress->setObjectName(QStringLiteral("m_ptextEdit_LocalAddress"));
    pLayout->addRow(label(QStringLiteral("label_6"), tr("Local Address:")), m_ptextEdit_LocalAddress);
    auto* pHint = new QLabel(tr("(use ; to separate local address)"), pForm);
    pHint->setObjectName(QStringLiteral("label_7"));
    pLayout->addRow(QString(), pHint);
    SetContentWidget(pForm);
    setFixedSize(360, 340);

    m_pcomboBox_Version->clear();
    // The protocol number travels as item data, so OnVersionChanged depends neither on the row
    // order nor on the translated text.
    m_pcomboBox_Version->addItem(tr("SOCKS Version 4"), 4);
    m_pcomboBox_Version->addItem(tr("SOCKS Version 5"), 5);
    // Nothing to store: OK ends the dialog without a result.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CSocksCfg::reject);
    connect(m_pcomboBox_Version, &QComboBox::currentIndexChanged, this, &CSocksCfg::OnVersionChanged);
    // Each validator is a child of its line edit and is deleted with it; setValidator() takes no
    // ownership by itself.
    m_plineEdit_Address->setValidator(new CRegExpValidator(63, m_plineEdit_Address));
    m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, m_plineEdit_Port));
    m_plineEdit_Port->setToolTip(tr("Port ranges from 1 to 65535."));
    m_plineEdit_Username->setValidator(new CRegExpValidator(63, m_plineEdit_Username));
    m_plineEdit_Password->setValidator(new CRegExpValidator(31, m_plineEdit_Password));
}

// The child widgets still exist while this body runs, because the QWidget base destructor deletes
// them afterwards, so the field can be emptied here.
CSocksCfg::~CSocksCfg()
{
    m_plineEdit_Password->clear();
}

// Row 1 carries 5 and shows the four widgets, row 0 carries 4 and hides them. Index -1, which an
// emptied list reports, has no data, turns into 0 and leaves the rows as they are.
void CSocksCfg::OnVersionChanged(int iIndex)
{
    const int iVersion = m_pcomboBox_Version->itemData(iIndex).toInt();
    if (iVersion != 4 && iVersion != 5)
        return;
    // Caption and field are separate widgets, so both have to be switched or half a row would stay
    // on screen.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_plabel_Username, m_plineEdit_Username,
                                                            m_plabel_Password, m_plineEdit_Password})
        pWidget->setVisible(iVersion == 5);
}
