#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>
#include <memory>

namespace Ui
{
class CPacketSetClass;
}

// How the device recognises an ATM's data packets: the start and stop identifiers (the packet
// identification part of the ATM record) and an optional data-packet filter (the filter part).
// The caller fills both parts, calls ShowSettings and takes them back on Accepted.
class CPacketSet : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CPacketSet(QWidget* pParent = nullptr);
    ~CPacketSet() override;

    void ShowSettings();
    std::array<uint8_t, sizeof(QDR_ATM_PACKET_ID)> m_aPacket1{};
    std::array<uint8_t, sizeof(QDR_ATM_PACKET_FILTER)> m_aPacket2{};

    Ui::CPacketSetClass* Form() const { return m_pUi.get(); }

public slots:
    void OnEnableFilter(int iState);
    void OnSlotSettings();

private:
    std::unique_ptr<Ui::CPacketSetClass> m_pUi;
};
