/*
 * Edits a QoS record: a switch and four DSCP marks. ShowSettings loads the record through m_fields
 * and aligns the mark edits with the switch, which OnQosStateChanged then keeps up to date. OK
 * leads to OnSlotSettings, which refuses empty marks while QoS is on, then saves and accepts.
 */
#include "CQosCfg.h"

#include "ui_CQosCfg.h"

#include "NetDialogForm.h"

#include "Public/CIntValidator.h"

#include <cstddef>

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
    // Marks() reads the member pointers, so this loop must come after they are assigned.
    for (QLineEdit* pEdit : Marks())
    {
        // A DSCP is a six-bit value, hence 64 codes from 0 to 63.
        pEdit->setValidator(new CIntValidator(0, 63, pEdit));
        pEdit->setToolTip(tr("DSCP ranges from 0 to 63."));
    }
    SetContentWidget(pForm);
    setFixedSize(360, 340);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    m_fields.Flag(m_pcheckBox_Qos, &QDR_QOS_CFG::enable).EditedOnly();
    for (const auto& [pEdit, pMark] : {std::pair{m_plineEdit_ManageDSCP, &QDR_QOS_CFG::manageDscp},
                                       {m_plineEdit_AlarmDSCP, &QDR_QOS_CFG::alarmDscp},
                                       {m_plineEdit_VideoDSCP, &QDR_QOS_CFG::videoDscp},
                                       {m_plineEdit_AudioDSCP, &QDR_QOS_CFG::audioDscp}})
        m_fields.Number(pEdit, pMark).EditedOnly();
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CQosCfg::OnSlotSettings);
    connect(m_pcheckBox_Qos, &QCheckBox::stateChanged, this, &CQosCfg::OnQosStateChanged);
}

CQosCfg::~CQosCfg() = default;

std::array<QLineEdit*, 4> CQosCfg::Marks() const
{
    return {m_plineEdit_ManageDSCP, m_plineEdit_AlarmDSCP, m_plineEdit_VideoDSCP, m_plineEdit_AudioDSCP};
}

void CQosCfg::ShowSettings()
{
    m_fields.Show(m_struQosCfg);
    // Called directly because Show emits no stateChanged when the box already has the record's
    // state, and the edits would then not be matched to it.
    OnQosStateChanged(m_pcheckBox_Qos->checkState());
}

// Fields are written when edited, so that OK without edits gives the record back as it came.
void CQosCfg::OnSlotSettings()
{
    if (m_pcheckBox_Qos->isChecked())
    {
        // Only emptiness is checked here, since the validator already limits what can be typed;
        // the first empty mark in the order of Marks() gets the message.
        for (QLineEdit* pEdit : Marks())
        {
            if (pEdit->text().isEmpty())
                return CRecordBinding::Refuse(pEdit, tr("DSCP ranges from 0 to 63."));
        }
    }
    std::span<uint8_t> record(m_struQosCfg);
    m_fields.Save(record, record);
    accept();
}

void CQosCfg::OnQosStateChanged(int iState)
{
    // The partial state is neither on nor off, so the edits keep the state they have.
    if (iState == Qt::PartiallyChecked)
        return;
    for (QLineEdit* pEdit : Marks())
        pEdit->setEnabled(iState == Qt::Checked);
}
