/*
 * Shows a SOCKS proxy form whose values stay in its widgets. The constructor fills the version
 * list, attaches the input limits and connects OK to reject; afterwards the chosen version decides
 * whether the user name and password are visible.
 */
#include "CSocksCfg.h"
#include "ui_CSocksCfg.h"

#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

CSocksCfg::CSocksCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    // Only the pointers live in this local object; pForm owns the widgets, so the members stay
    // valid after the constructor.
    Ui::CSocksCfg ui;
    ui.setupUi(pForm);
    m_pcheckBox_EnableSOCKS = ui.m_pcheckBox_EnableSOCKS;
    m_pcomboBox_Version = ui.m_pcomboBox_Version;
    m_plineEdit_Address = ui.m_plineEdit_Address;
    m_plineEdit_Port = ui.m_plineEdit_Port;
    m_plabel_Username = ui.m_plabel_Username;
    m_plineEdit_Username = ui.m_plineEdit_Username;
    m_plabel_Password = ui.m_plabel_Password;
    m_plineEdit_Password = ui.m_plineEdit_Password;
    m_ptextEdit_LocalAddress = ui.m_ptextEdit_LocalAddress;
    SetContentWidget(pForm);
    setFixedSize(360, 340);

    // The list is filled before its signal is connected, so OnVersionChanged does not run during
    // construction.
    m_pcomboBox_Version->clear();
    m_pcomboBox_Version->addItem(tr("SOCKS Version 4"), 4);
    m_pcomboBox_Version->addItem(tr("SOCKS Version 5"), 5);
    // Nothing to store: OK ends the dialog without a result.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CSocksCfg::reject);
    connect(m_pcomboBox_Version, &QComboBox::currentIndexChanged, this, &CSocksCfg::OnVersionChanged);
    m_plineEdit_Address->setValidator(new CRegExpValidator(63, m_plineEdit_Address));
    m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, m_plineEdit_Port));
    m_plineEdit_Port->setToolTip(tr("Port ranges from 1 to 65535."));
    m_plineEdit_Username->setValidator(new CRegExpValidator(63, m_plineEdit_Username));
    m_plineEdit_Password->setValidator(new CRegExpValidator(31, m_plineEdit_Password));
}

CSocksCfg::~CSocksCfg()
{
    // Empties the typed password while the child widget still exists.
    m_plineEdit_Password->clear();
}

void CSocksCfg::OnVersionChanged(int iIndex)
{
    // The version comes from the item data, not the position. An index of -1 yields 0 and changes
    // nothing.
    const int iVersion = m_pcomboBox_Version->itemData(iIndex).toInt();
    if (iVersion != 4 && iVersion != 5)
        return;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_plabel_Username, m_plineEdit_Username,
                                                            m_plabel_Password, m_plineEdit_Password})
        pWidget->setVisible(iVersion == 5);
}
