#pragma once

#include "Pages/Config/Storage/CBackupDialogBase.h"

#include <quadrel/QuadrelBackup.h>

#include <array>
#include <cstdint>
#include <memory>

namespace Ui
{
class CDeviceLogBackup;
}

// Has the device copy the logs of the disks ticked on the HDD page onto one of its backup devices:
// the operator picks the device, starts the backup, watches it once a second and may stop it.
class CDeviceLogBackup : public CBackupDialogBase
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_BACKUP_LOG_REQUEST);

    explicit CDeviceLogBackup(QWidget* pParent = nullptr);
    ~CDeviceLogBackup() override;

    void SetBackupParam(int32_t lUserID, const uint8_t* pParam);
    bool ShowSettings();

    const std::array<uint8_t, RECORD_BYTES>& Request() const { return m_aParam; }
    Ui::CDeviceLogBackup& Form() const { return *m_pUi; }

private slots:
    void OnStartBackup();
    void OnStopBackup();

private:
    void ReportListFailure() override;
    void ReportComplete() override;
    void ReportAbnormal() override;
    void SetControlsEnabled(bool bEnabled) override;

    std::unique_ptr<Ui::CDeviceLogBackup> m_pUi;
    std::array<uint8_t, RECORD_BYTES> m_aParam{};
};
