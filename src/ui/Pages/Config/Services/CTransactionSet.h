#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>
#include <memory>

class QButtonGroup;

namespace Ui
{
class CTransactionSetClass;
}

// Where the transaction information sits in an ATM's data packets: the card number, the trade amount and
// the serial number (a 120-byte field record each) and the ten trade actions (the 1008-byte table of
// 84-byte entries, the last two carried as they came). One record is shown at a time and saved when the
// operator leaves it; the caller fills the four parts, calls ShowSettings and takes them back on Accepted.
class CTransactionSet : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CTransactionSet(QWidget* pParent = nullptr);
    ~CTransactionSet() override;

    void ShowSettings();
    std::array<uint8_t, 120> m_aLayout1{};  // "Card NO."
    std::array<uint8_t, 1008> m_aLayout2{}; // the trade actions
    std::array<uint8_t, 120> m_aLayout3{};  // "Trade amount"
    std::array<uint8_t, 120> m_aLayout4{};  // "Serial NO."

    Ui::CTransactionSetClass* Form() const { return m_pUi.get(); }
    int CurrentMainType() const { return m_iMainType; }
    int CurrentSubType() const { return m_iSubType; }

public slots:
    void OnSlotSettings();
    void OnMainTypeChanged(int iIndex);
    void OnSubTypeChanged(int iIndex);
    void OnClickLocation(int iId);
    void OnClickLength(int iId);
    void OnClickOverlay(int iId);

private:
    QDR_ATM_FIELD* FieldRecord(int iMainType);
    QDR_ATM_ACTION* ActionEntry(int iSubType);
    void ShowMainType(int iType);
    void ShowFieldRecord(const QDR_ATM_FIELD& record);
    void ShowActionEntry(int iSubType);
    bool CheckInput();
    void SaveCurrent();
    void SaveFieldRecord(QDR_ATM_FIELD& record);
    void SaveLocation(QDR_ATM_LOCATION& where);
    // A field record or a trade action entry: both name their overlay switch and position alike.
    template <class Record> void SaveOverlay(Record& record);
    void DisableAll();

    std::unique_ptr<Ui::CTransactionSetClass> m_pUi;
    QButtonGroup* m_pLocation = nullptr;
    QButtonGroup* m_pLength = nullptr;
    QButtonGroup* m_pOverlay = nullptr;
    int m_iMainType = 0;
    int m_iSubType = 0;
};
