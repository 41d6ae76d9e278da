#include "CBonjourCfg.h"

#include "ui_CBonjourCfg.h"

#include "NetDialogForm.h"
#include "Public/CRegExpValidator.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

CBonjourCfg::CBonjourCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    Ui::CBonjourCfg ui;
    ui.setupUi(pForm);
    m_pcheckBox_Bonjour = ui.m_pcheckBox_Bonjour;
    m_plineEdit_FriendlyName = ui.m_plineEdit_FriendlyName;
    m_plineEdit_FriendlyName->setValidator(new CRegExpValidator(63, m_plineEdit_FriendlyName));
    SetContentWidget(pForm);
    setFixedSize(360, 340);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CBonjourCfg::OnSlotSettings);
    connect(m_pcheckBox_Bonjour, &QCheckBox::stateChanged, this, &CBonjourCfg::OnBonjourStateChanged);
}

CBonjourCfg::~CBonjourCfg() = default;

// No record holds the values: nothing is sent, and the dialog closes as rejected.
void CBonjourCfg::OnSlotSettings()
{
    reject();
}

void CBonjourCfg::OnBonjourStateChanged(int iState)
{
    if (iState != Qt::PartiallyChecked)
        m_plineEdit_FriendlyName->setEnabled(iState == Qt::Checked);
}
