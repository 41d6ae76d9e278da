/*
 * Edits a QoS switch and four DSCP values held in a byte record. Marks fixes the order of the four
 * edits, and loading, checking and storing all walk it beside the record's bytes.
 * OnQosStateChanged enables the edits with the box. OnSlotSettings stores only after its checks
 * and then accepts.
 */
#include "CQosCfg.h"

#include "ui_CQosCfg.h"

#include "NetDialogForm.h"

#include "Public/CIntValidator.h"
#include "ServiceDialogFields.h"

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
    // Marks returns the member pointers, so they have to be assigned before this loop.
    for (QLineEdit* pEdit : Marks())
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

namespace QosRecord
{
// The offsets come from the structure's layout but index a plain byte array, so a changed layout
// moves them along.
constexpr size_t ENABLE = offsetof(QDR_QOS_CFG, enable);
constexpr size_t FIRST_MARK =
    offsetof(QDR_QOS_CFG, manageDscp); // management, alarm, video, audio: a byte each
} // namespace QosRecord

// The order has to match the bytes after FIRST_MARK: index 2 is the video edit and goes with byte
// FIRST_MARK + 2. Swapping two entries would store one value in the other's place.
std::array<QLineEdit*, 4> CQosCfg::Marks() const
{
    return {m_plineEdit_ManageDSCP, m_plineEdit_AlarmDSCP, m_plineEdit_VideoDSCP, m_plineEdit_AudioDSCP};
}

void CQosCfg::ShowSettings()
{
    using namespace QosRecord;
    ServiceFields::ShowFlag(m_pcheckBox_Qos, m_struQosCfg[ENABLE] != 0);
    for (size_t i = 0; i < Marks().size(); ++i)
        ServiceFields::ShowNumber(Marks()[i], m_struQosCfg[FIRST_MARK + i]);
    // Sets the edits even when loading the flag left the box unchanged and no signal came.
    OnQosStateChanged(m_pcheckBox_Qos->checkState());
}

// Fields are written when edited, so that OK without edits gives the record back as it came.
void CQosCfg::OnSlotSettings()
{
    using namespace QosRecord;
    using namespace ServiceFields;
    // Empty values are refused only while QoS is on. The whole pass comes before the first store,
    // so an empty last edit does not leave the earlier ones written.
    if (m_pcheckBox_Qos->isChecked())
    {
        for (QLineEdit* pEdit : Marks())
        {
            if (pEdit->text().isEmpty())
                return Refuse(pEdit, tr("DSCP ranges from 0 to 63."));
        }
    }
    StoreFlag(m_pcheckBox_Qos, m_struQosCfg, ENABLE, 1);
    for (size_t i = 0; i < Marks().size(); ++i)
        StoreNumber(Marks()[i], m_struQosCfg, FIRST_MARK + i, 1);
    accept();
}

// A partly checked box is neither on nor off, so the edits stay as they are.
void CQosCfg::OnQosStateChanged(int iState)
{
    if (iState == Qt::PartiallyChecked)
        return;
    for (QLineEdit* pEdit : Marks())
        pEdit->setEnabled(iState == Qt::Checked);
}
