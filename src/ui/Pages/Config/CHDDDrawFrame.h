#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QSpinBox;

// The share of the disks kept for draw-frame recording, over a copy of the device's 68-byte record;
// the caller takes the record back when the dialog is accepted.
class CHDDDrawFrame : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 68;

    explicit CHDDDrawFrame(QWidget* pParent = nullptr);

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_aRecord{};

    QSpinBox* PercentBox() const { return m_pPercent; }

private slots:
    void OnAccepted();

private:
    QSpinBox* m_pPercent = nullptr;
};
