/*
 * Edits an ATM trigger record in place: one check row per analog channel and an optional delay in
 * a bounded number field. The caller fills m_aTrigger, m_iAnalogChanNum and m_iStartChan before
 * ShowSettings, which builds the rows from the flag bytes. OK runs SlotSettings, which refuses an
 * empty delay or writes the widgets back into the same bytes and accepts.
 */
#include "CTriggerSet.h"

#include "Pages/Config/DevicePages/AtmText.h"
#include "Public/CIntValidator.h"
#include "Public/Table/CTableView.h"

#include "ui_CTriggerSetClass.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <type_traits>

namespace
{

// The cast in Fields covers the array exactly only while both sizes agree, and FLAGS bounds the
// loops over channels.
static_assert(sizeof(QDR_ATM_TRIGGER) == std::tuple_size_v<decltype(CTriggerSet::m_aTrigger)> &&
              CTriggerSet::FLAGS == std::extent_v<decltype(QDR_ATM_TRIGGER::channels)>);

// The trigger bytes the page hands over, by their fields.
QDR_ATM_TRIGGER& Fields(decltype(CTriggerSet::m_aTrigger)& bytes)
{
    // No copy is made: a write through the returned reference lands in m_aTrigger itself.
    return *reinterpret_cast<QDR_ATM_TRIGGER*>(bytes.data());
}

} // namespace

CTriggerSet::CTriggerSet(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CTriggerSetClass>())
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
    // Drops whatever already listens to the OK click, so that SlotSettings alone decides whether
    // the dialog closes.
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
        // With m_iStartChan 1 the first row reads "Analog 01"; the flag byte goes by the row, not
        // by this number.
        pList->SetItemText(index, tr("Analog ") + QString::asprintf("%02d", i - m_iStartChan + 1));
        pList->SetItemCheckState(index, false);
        if (i <= FLAGS && Fields(m_aTrigger).channels[i - 1] == 1)
            pList->SetItemCheckState(index, true);
        // No flag byte of the record belongs to this row.
        if (i > FLAGS)
            pList->SetItemFlags(i - 1, 0, Qt::ItemFlags());
    }
    const QDR_ATM_TRIGGER& trigger = Fields(m_aTrigger);
    const bool bOn = trigger.delayOn == 1;
    ui.m_pcheckBox_TimeDelay->setChecked(bOn);
    // Set directly as well, because stateChanged stays silent when setChecked changes nothing.
    ui.m_plineEdit_TimeDelay->setEnabled(bOn);
    if (bOn)
        ui.m_plineEdit_TimeDelay->setText(QString::number(trigger.delay));
}

void CTriggerSet::EnableTimeDelay(int iState)
{
    m_pUi->m_plineEdit_TimeDelay->setEnabled(iState == Qt::Checked);
}

void CTriggerSet::SlotSettings()
{
    Ui::CTriggerSetClass& ui = *m_pUi;
    if (ui.m_plineEdit_TimeDelay->isEnabled() && ui.m_plineEdit_TimeDelay->text().isEmpty())
        return AtmText::Refuse(ui.m_plineEdit_TimeDelay, tr("Time delay cannot be empty."));
    QDR_ATM_TRIGGER& trigger = Fields(m_aTrigger);
    for (int r = 0; r < m_iAnalogChanNum && r < FLAGS; ++r)
    {
        // A partly checked row counts as triggered.
        const QVariant state = ui.m_pChannelTreeView->GetIndex(r, 0).data(Qt::CheckStateRole);
        trigger.channels[r] = state.toInt() != Qt::Unchecked ? 1 : 0;
    }
    if (ui.m_pcheckBox_TimeDelay->isChecked())
    {
        trigger.delayOn = 1;
        trigger.delay = ui.m_plineEdit_TimeDelay->text().toUInt();
    }
    else
    {
        // The delay itself is left as stored when the switch is off.
        trigger.delayOn = 0;
    }
    accept();
}
