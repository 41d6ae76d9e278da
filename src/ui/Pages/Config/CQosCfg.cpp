#include "CQosCfg.h"

#include "ui_CQosCfg.h"

#include "NetDialogForm.h"

#include "Public/CIntValidator.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

CQosCfg::CQosCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    Ui::CQosCfg ui;
    ui.setupUi(pForm);
    m_pcheckBox_Qos = ui.m_pcheckBox_Qos;
    m_plineEdit_ManageDSCP = ui.m_plineEdit_ManageDSCP;
    m_plineEdit_AlarmDSCP = ui.m_plineEdit_AlarmDSCP;
    m_plineEdit_VideoDSCP = ui.m_plineEdit_VideoDSCP;
    m_plineEdit_AudioDSCP = ui.m_plineEdit_AudioDSCP;
    for (QLineEdit* pEdit :
         {m_plineEdit_ManageDSCP, m_plineEdit_AlarmDSCP, m_plineEdit_VideoDSCP, m_plineEdit_AudioDSCP})
    {
        pEdit->setValidator(new CIntValidator(0, 63, pEdit));
        pEdit->setToolTip(tr("DSCP ranges from 0 to 63."));
    }
    SetContentWidget(pForm);
    setFixedSize(360, 340);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CQosCfg::OnSlotSettings);
    connect(m_pcheckBox_Qos, &QCheckBox::stateChanged, this, &CQosCfg::OnQosStateChanged);
}

CQosCfg::~CQosCfg() = default;

// No record holds the values: nothing is sent, and the dialog closes as rejected.
void CQosCfg::OnSlotSettings()
{
    reject();
}

void CQosCfg::OnQosStateChanged(int iState)
{
    if (iState == Qt::PartiallyChecked)
        return;
    for (QLineEdit* pEdit :
         {m_plineEdit_ManageDSCP, m_plineEdit_AlarmDSCP, m_plineEdit_VideoDSCP, m_plineEdit_AudioDSCP})
        pEdit->setEnabled(iState == Qt::Checked);
}
