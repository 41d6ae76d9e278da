/*
 * Edits the enable flag and friendly name of a Bonjour record. ShowSettings fills the two controls
 * from the record, which must be set beforehand, and OnSlotSettings checks the name, stores both
 * fields and accepts. The name field can be edited only while the box is ticked.
 */
#include "CBonjourCfg.h"

#include "ui_CBonjourCfg.h"

#include "NetDialogForm.h"
#include "Public/CRegExpValidator.h"
#include "ServiceDialogFields.h"

#include <cstddef>

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

CBonjourCfg::CBonjourCfg(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    // The form object may be local, because the widgets it creates belong to pForm and outlive it.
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

namespace BonjourRecord
{
// Offsets and size are taken from the structure, so they follow any change in its layout.
constexpr size_t ENABLE = offsetof(QDR_BONJOUR_CFG, enable);
constexpr size_t NAME = offsetof(QDR_BONJOUR_CFG, friendlyName);
constexpr size_t NAME_BYTES = sizeof(QDR_BONJOUR_CFG::friendlyName);
} // namespace BonjourRecord

void CBonjourCfg::ShowSettings()
{
    using namespace BonjourRecord;
    ServiceFields::ShowFlag(m_pcheckBox_Bonjour, m_struBonjourCfg[ENABLE] != 0);
    ServiceFields::ShowText(m_plineEdit_FriendlyName, m_struBonjourCfg, NAME, NAME_BYTES, true);
    // Called directly because stateChanged stays silent when the box already had the shown state.
    OnBonjourStateChanged(m_pcheckBox_Bonjour->checkState());
}

// Fields are written when edited, so that OK without edits gives the record back as it came.
void CBonjourCfg::OnSlotSettings()
{
    using namespace BonjourRecord;
    using namespace ServiceFields;
    // The check comes before both stores, so a refused name leaves the record unchanged. A name of
    // blanks only counts as empty.
    if (m_pcheckBox_Bonjour->isChecked() && m_plineEdit_FriendlyName->text().trimmed().isEmpty())
        return Refuse(m_plineEdit_FriendlyName, tr("Friendly name cannot be empty."));
    StoreFlag(m_pcheckBox_Bonjour, m_struBonjourCfg, ENABLE, 1);
    StoreText(m_plineEdit_FriendlyName, m_struBonjourCfg, NAME, NAME_BYTES, true);
    accept();
}

void CBonjourCfg::OnBonjourStateChanged(int iState)
{
    // A partial state says neither on nor off, so the name field keeps its current state.
    if (iState != Qt::PartiallyChecked)
        m_plineEdit_FriendlyName->setEnabled(iState == Qt::Checked);
}
