#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>
#include <memory>

class CTreeView;

namespace Ui
{
class CTriggerSetClass;
}

// Which analog channels an ATM transaction triggers, and after what delay: the 80-byte trigger part of
// the ATM record, one flag byte per channel row. The record holds 64 flags: rows past the 64th are
// shown disabled and never written. On Accepted the part holds the edits.
class CTriggerSet : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int FLAGS = 64;

    explicit CTriggerSet(QWidget* pParent = nullptr);
    ~CTriggerSet() override;

    void ShowSettings();
    std::array<uint8_t, 80> m_aTrigger{};
    int m_iAnalogChanNum = 0;
    int m_iStartChan = 0;

    Ui::CTriggerSetClass* Form() const { return m_pUi.get(); }
    CTreeView* ChannelList() const;

public slots:
    void EnableTimeDelay(int iState);
    void SlotSettings();

private:
    std::unique_ptr<Ui::CTriggerSetClass> m_pUi;
};
