#include "CBonjourCfg.h"

#include "NetDialogForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

CBonjourCfg::CBonjourCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    pForm->setObjectName(QStringLiteral("CBonjourCfg"));
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(11, 11, 11, 11);
    pLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_pcheckBox_Bonjour = new QCheckBox(tr("Enable Bonjour"), pForm);
    m_pcheckBox_Bonjour->setObjectName(QStringLiteral("m_pcheckBox_Bonjour"));
    pLayout->addRow(m_pcheckBox_Bonjour);
    m_plineEdit_FriendlyName = NetDialogForm::NewEdit(pForm, "m_plineEdit_FriendlyName", 63, 0);
    pLayout->addRow(NetDialogForm::NewLabel(pForm, tr("Friendly Name:"), 120), m_plineEdit_FriendlyName);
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
