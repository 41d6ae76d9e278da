#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <cstdint>
#include <iterator>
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
    static constexpr int ESATA_PORTS = static_cast<int>(std::size(QDR_ESATA_MINISAS_CFG{}.esataUsage));
    static constexpr int MINISAS_PORTS = static_cast<int>(std::size(QDR_ESATA_MINISAS_CFG{}.miniSasUsage));

    explicit ESATASASUsage(QWidget* pParent = nullptr);
    ~ESATASASUsage() override;

    // Enables the ports the device has and shows port 1 of each kind.
    void SetPortsEnabled(bool bESATA, bool bMiniSAS);

    QDR_ESATA_MINISAS_CFG m_aRecord{};

    Ui::ESATASASUsage& Form() const { return *m_pUi; }

private slots:
    void OnShowESATA(int iPort);
    void OnShowminiSAS(int iPort);
    void OnSlotSettings();

private:
    void FillPortLists();
    void ShowPort(uint8_t* pUsage, int iPorts, int* pShown, int iPort, QRadioButton* pRecord,
                  QRadioButton* pBackup);

    std::unique_ptr<Ui::ESATASASUsage> m_pUi;
    int m_iESATAShown = 0;
    int m_iMiniSASShown = 0;
};
