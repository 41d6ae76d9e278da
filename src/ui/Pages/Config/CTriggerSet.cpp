#include "CTriggerSet.h"

#include <QCheckBox>
#include <QGridLayout>

#include <algorithm>

namespace
{

constexpr int COLUMNS = 4;
constexpr int MAX_CHANNELS = 64;

} // namespace

CTriggerSet::CTriggerSet(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true)
{
    setFixedSize(400, 320);
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CTriggerSet::SlotSettings);
}

void CTriggerSet::ShowSettings()
{
    auto* pGrid = new QGridLayout(GetContentFrame());
    pGrid->setContentsMargins(20, 16, 20, 16);
    const int iChannels = std::clamp(m_iAnalogChanNum, 0, MAX_CHANNELS);
    for (int i = 0; i < iChannels; ++i)
    {
        auto* pBox =
            new QCheckBox(tr("Camera ") + QString::asprintf("%02d", m_iStartChan + i), GetContentFrame());
        pBox->setChecked(m_aTrigger[static_cast<size_t>(i)] != 0);
        pGrid->addWidget(pBox, i / COLUMNS, i % COLUMNS);
        m_lstBoxes.append(pBox);
    }
    pGrid->setRowStretch(iChannels / COLUMNS + 1, 1);
}

// A box the operator left as it was keeps the stored byte.
void CTriggerSet::SlotSettings()
{
    for (int i = 0; i < m_lstBoxes.size(); ++i)
    {
        uint8_t& byFlag = m_aTrigger[static_cast<size_t>(i)];
        if ((byFlag != 0) != m_lstBoxes[i]->isChecked())
            byFlag = m_lstBoxes[i]->isChecked() ? 1 : 0;
    }
    accept();
}
