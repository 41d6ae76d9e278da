/*
 * Edits per-channel trigger flags and an optional time delay inside one byte array. The opener
 * sets the channel count and the array before ShowSettings, which builds one row per channel and
 * reads the array into the widgets. SlotSettings checks the delay, then writes the widgets back
 * and accepts. Row r stands for byte r in both directions.
 */
#include "CTriggerSet.h"

#include "AtmText.h"
#include "Public/CIntValidator.h"
#include "Public/RecordFields.h"
#include "Public/Table/CTableView.h"

#include "ui_CTriggerSetClass.h"

namespace
{

// The delay is a four-byte number in bytes 64 to 67, and its on/off byte follows at 68.
constexpr size_t DELAY = 64;
constexpr size_t DELAY_ON = 68;

} // namespace

CTriggerSet::CTriggerSet(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true), m_pUi(std::make_unique<Ui::CTriggerSetClass>())
{
    m_pUi->setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    setFixedSize(350, 400);
    m_aTrigger.fill(0);
    Ui::CTriggerSetClass& ui = *m_pUi;
    ui.m_pChannelTreeView->SetColumnCount(1);
    ui.m_pChannelTreeView->SetHeaderText(0, tr("All"));
    ui.m_pChannelTreeView->SetHeaderCheckState(0, false);
    ui.m_plineEdit_TimeDelay->setValidator(new CIntValidator(0, 3600, ui.m_plineEdit_TimeDelay));
    ui.m_plineEdit_TimeDelay->setToolTip(tr("Time delay range is 0 to 3600."));
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CTriggerSet::SlotSettings);
    connect(ui.m_pcheckBox_TimeDelay, &QCheckBox::stateChanged, this, &CTriggerSet::EnableTimeDelay);
}

CTriggerSet::~CTriggerSet() = default;

CTreeView* CTriggerSet::ChannelList() const
{
    return m_pUi->m_pChannelTreeView;
}

void CTriggerSet::ShowSettings()
{
    Ui::CTriggerSetClass& ui = *m_pUi;
    CTreeView* pList = ui.m_pChannelTreeView;
    for (int i = 1; i <= m_iAnalogChanNum; ++i)
    {
        const QModelIndex index = pList->InsertRowAfter(QModelIndex());
        // With the default start channel 1, i = 3 reads Analog 03 and takes its tick from byte 2.
        pList->SetItemText(index, tr("Analog ") + QString::asprintf("%02d", i - m_iStartChan + 1));
        pList->SetItemCheckState(index, false);
        if (i <= FLAGS && m_aTrigger[static_cast<size_t>(i - 1)] == 1)
            pList->SetItemCheckState(index, true);
        // No flag byte of the record belongs to this row.
        if (i > FLAGS)
            pList->SetItemFlags(i - 1, 0, Qt::ItemFlags());
    }
    const bool bOn = m_aTrigger[DELAY_ON] == 1;
    ui.m_pcheckBox_TimeDelay->setChecked(bOn);
    // setChecked signals only on a change, so the edit is also set here for a box that already had
    // the right state.
    ui.m_plineEdit_TimeDelay->setEnabled(bOn);
    if (bOn)
        ui.m_plineEdit_TimeDelay->setText(QString::number(ReadU32(m_aTrigger, DELAY)));
}

void CTriggerSet::EnableTimeDelay(int iState)
{
    m_pUi->m_plineEdit_TimeDelay->setEnabled(iState == Qt::Checked);
}

void CTriggerSet::SlotSettings()
{
    Ui::CTriggerSetClass& ui = *m_pUi;
    // Checked before the first write, so a refusal leaves the array as it was and skips accept. A
    // disabled edit may be empty, since its number is not stored.
    if (ui.m_plineEdit_TimeDelay->isEnabled() && ui.m_plineEdit_TimeDelay->text().isEmpty())
        return AtmText::Refuse(ui.m_plineEdit_TimeDelay, tr("Time delay cannot be empty."));
    // Both limits are needed: rows exist only up to the channel count, flag bytes only up to
    // FLAGS.
    for (int r = 0; r < m_iAnalogChanNum && r < FLAGS; ++r)
    {
        const QVariant state = ui.m_pChannelTreeView->GetIndex(r, 0).data(Qt::CheckStateRole);
        m_aTrigger[static_cast<size_t>(r)] = state.toInt() != Qt::Unchecked ? 1 : 0;
    }
    if (ui.m_pcheckBox_TimeDelay->isChecked())
    {
        m_aTrigger[DELAY_ON] = 1;
        WriteRecordField(m_aTrigger, DELAY, 4, ui.m_plineEdit_TimeDelay->text().toUInt());
    }
    else
    {
        // Only the switch byte is cleared; bytes 64 to 67 keep the last delay.
        m_aTrigger[DELAY_ON] = 0;
    }
    accept();
}
