#pragma once

#include "Public/CBaseDialog.h"

#include <QList>

#include <array>
#include <cstdint>

class QCheckBox;

// Which cameras an ATM transaction triggers: one flag byte per analog channel in the 80-byte trigger
// part of the ATM record. On Accepted the part holds the ticks; bytes past the channels keep theirs.
class CTriggerSet : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CTriggerSet(QWidget* pParent = nullptr);

    void ShowSettings();

    std::array<uint8_t, 80> m_aTrigger{};
    int m_iAnalogChanNum = 0;
    int m_iStartChan = 1;

    const QList<QCheckBox*>& Boxes() const { return m_lstBoxes; }

public slots:
    void SlotSettings();

private:
    QList<QCheckBox*> m_lstBoxes;
};
