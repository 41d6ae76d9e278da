#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLineEdit;

// Where the transaction fields lie in an ATM's data: the four layout parts of the ATM record (120,
// 1008, 120 and 120 bytes), one main type at a time, each edited as the text it starts with. Showing
// selects the first main type. On Accepted the parts hold the edits.
class CTransactionSet : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CTransactionSet(QWidget* pParent = nullptr);

    void ShowSettings();

    std::array<uint8_t, 120> m_aLayout1{};
    std::array<uint8_t, 1008> m_aLayout2{};
    std::array<uint8_t, 120> m_aLayout3{};
    std::array<uint8_t, 120> m_aLayout4{};

    QComboBox* TypeBox() const { return m_pType; }
    QLineEdit* LayoutEdit() const { return m_pLayout; }

public slots:
    void SlotSettings();

private:
    std::pair<uint8_t*, size_t> Part(int iType);
    void ShowType(int iType);
    void TakeType(int iType);

    QComboBox* m_pType = nullptr;
    QLineEdit* m_pLayout = nullptr;
    int m_iShown = -1;
    QString m_strShown;
};
