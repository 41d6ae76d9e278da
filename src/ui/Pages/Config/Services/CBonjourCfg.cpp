/*
 * Shows a Bonjour record in two widgets bound to it and writes edits back into the same bytes on
 * OK. The record must be filled before ShowSettings, which loads the widgets and sets whether the
 * name can be edited. OnSlotSettings checks the name first, so a refusal leaves the record
 * unchanged.
 */
#include "CBonjourCfg.h"

#include "ui_CBonjourCfg.h"

#include "NetDialogForm.h"
#include "Public/CRegExpValidator.h"

#include <cstddef>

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
    // OK must not close the dialog by itself, since OnSlotSettings may refuse the input.
    SetAutoAccept(false);
    m_fields.Flag(m_pcheckBox_Bonjour, &QDR_BONJOUR_CFG::enable)
        .EditedOnly()
        .Text(m_plineEdit_FriendlyName, &QDR_BONJOUR_CFG::friendlyName)
        .EditedOnly();
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CBonjourCfg::OnSlotSettings);
    connect(m_pcheckBox_Bonjour, &QCheckBox::stateChanged, this, &CBonjourCfg::OnBonjourStateChanged);
}

CBonjourCfg::~CBonjourCfg() = default;

void CBonjourCfg::ShowSettings()
{
    m_fields.Show(m_struBonjourCfg);
    // Needed because stateChanged stays silent when loading leaves the box in the state it already
    // had.
    OnBonjourStateChanged(m_pcheckBox_Bonjour->checkState());
}

// Fields are written when edited, so that OK without edits gives the record back as it came.
void CBonjourCfg::OnSlotSettings()
{
    // An empty name is refused only while the box is ticked.
    if (m_pcheckBox_Bonjour->isChecked() && m_plineEdit_FriendlyName->text().trimmed().isEmpty())
        return CRecordBinding::Refuse(m_plineEdit_FriendlyName, tr("Friendly name cannot be empty."));
    std::span<uint8_t> record(m_struBonjourCfg);
    m_fields.Save(record, record);
    accept();
}

void CBonjourCfg::OnBonjourStateChanged(int iState)
{
    if (iState != Qt::PartiallyChecked)
        m_plineEdit_FriendlyName->setEnabled(iState == Qt::Checked);
}
