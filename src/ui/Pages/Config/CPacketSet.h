#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QLineEdit;

// How the device recognises an ATM's packets: the two identification parts of the ATM record (40 and
// 32 bytes), each edited as the text it starts with. On Accepted the parts hold the edits; bytes past a
// text that was not changed keep their values.
class CPacketSet : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CPacketSet(QWidget* pParent = nullptr);

    void ShowSettings();

    std::array<uint8_t, 40> m_aPacket1{};
    std::array<uint8_t, 32> m_aPacket2{};

    QLineEdit* FirstEdit() const { return m_pFirst; }
    QLineEdit* SecondEdit() const { return m_pSecond; }

public slots:
    void SlotSettings();

private:
    QLineEdit* m_pFirst = nullptr;
    QLineEdit* m_pSecond = nullptr;
    QString m_strShownFirst;
    QString m_strShownSecond;
};
