#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>
#include <memory>

class QRadioButton;

namespace Ui
{
class ESATASASUsage;
}

// What each eSATA and miniSAS port of the device is used for (record and snapshot, or backup), port by
// port over a copy of its 148-byte record; ports never shown keep the device's bytes. The caller takes
// the record back when the dialog is accepted.
class ESATASASUsage : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 148;
    static constexpr int ESATA_PORTS = 16;
    static constexpr int MINISAS_PORTS = 96;

    explicit ESATASASUsage(QWidget* pParent = nullptr);
    ~ESATASASUsage() override;

    // Enables the ports the device has and shows port 1 of each kind.
    void SetPortsEnabled(bool bESATA, bool bMiniSAS);

    std::array<uint8_t, RECORD_BYTES> m_aRecord{};

    Ui::ESATASASUsage& Form() const { return *m_pUi; }

private slots:
    void OnShowESATA(int iPort);
    void OnShowminiSAS(int iPort);
    void OnSlotSettings();

private:
    void FillPortLists();
    void ShowPort(size_t nEntries, int iPorts, int* pShown, int iPort, QRadioButton* pRecord,
                  QRadioButton* pBackup);

    std::unique_ptr<Ui::ESATASASUsage> m_pUi;
    int m_iESATAShown = 0;
    int m_iMiniSASShown = 0;
};
