#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QComboBox;

// What the device's eSATA and miniSAS ports are used for (backup or recording), over a copy of its
// 148-byte record; the caller takes the record back when the dialog is accepted.
class ESATASASUsage : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 148;

    explicit ESATASASUsage(QWidget* pParent = nullptr);

    // Enables the controls of the ports the device has and shows the usage the record holds.
    void SetPortsAvailable(bool bESATA, bool bMiniSAS);

    std::array<uint8_t, RECORD_BYTES> m_aRecord{};

    QComboBox* ESATABox() const { return m_pESATA; }
    QComboBox* MiniSASBox() const { return m_pMiniSAS; }

private slots:
    void OnAccepted();

private:
    QComboBox* m_pESATA = nullptr;
    QComboBox* m_pMiniSAS = nullptr;
};
