#include "CQosCfg.h"

#include "NetDialogForm.h"

#include "Public/CIntValidator.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

CQosCfg::CQosCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    using NetDialogForm::NewEdit;
    using NetDialogForm::NewLabel;
    auto* pForm = new QWidget(this);
    pForm->setObjectName(QStringLiteral("CQosCfg"));
    auto* pLayout = new QFormLayout(pForm);
    pLayout->setContentsMargins(20, 15, 20, 10);
    m_pcheckBox_Qos = new QCheckBox(tr("Enable Qos"), pForm);
    m_pcheckBox_Qos->setObjectName(QStringLiteral("m_pcheckBox_Qos"));
    pLayout->addRow(m_pcheckBox_Qos);
    const struct
    {
        const char* pszLabel;
        const char* pszEdit;
        QString strText;
        QLineEdit** ppEdit;
    } rows[] = {
        {"label", "m_plineEdit_ManageDSCP", tr("Manage DSCP:"), &m_plineEdit_ManageDSCP},
        {"label_2", "m_plineEdit_AlarmDSCP", tr("Alarm DSCP:"), &m_plineEdit_AlarmDSCP},
        {"m_plabel_VideoDSCP", "m_plineEdit_VideoDSCP", tr("Video DSCP:"), &m_plineEdit_VideoDSCP},
        {"m_plabel_AudioDSCP", "m_plineEdit_AudioDSCP", tr("Audio DSCP:"), &m_plineEdit_AudioDSCP},
    };
    for (const auto& row : rows)
    {
        QLineEdit* pEdit = NewEdit(pForm, row.pszEdit, 0, 0);
        pEdit->setValidator(new CIntValidator(0, 63, pEdit));
        pEdit->setToolTip(tr("DSCP ranges from 0 to 63."));
        pLayout->addRow(NewLabel(pForm, row.strText, 120, row.pszLabel), pEdit);
        *row.ppEdit = pEdit;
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
    for (QLineEdit* pEdit : {m_plineEdit_ManageDSCP, m_plineEdit_AlarmDSCP, m_plineEdit_VideoDSCP, m_plineEdit_AudioDSCP})
        pEdit->setEnabled(iState == Qt::Checked);
}
