#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

// Has the device copy its logs onto one of its backup devices. The caller hands in the login and the
// 196-byte log-backup record (the disks whose logs go), then lets it load the device's backup devices.
class CDeviceLogBackup : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 196;

    explicit CDeviceLogBackup(QWidget* pParent = nullptr);

    void SetBackupParam(int32_t lUserID, const uint8_t* pRecord);
    // Resets the backup state and lists the device's backup devices; says so when there is no list.
    void LoadBackupDevices();

    const std::array<uint8_t, RECORD_BYTES>& Record() const { return m_aRecord; }
    QListWidget* DeviceList() const { return m_pDevices; }
    QPushButton* StartButton() const { return m_pStart; }
    QString StatusText() const;
    int32_t UserID() const { return m_lUserID; }

private:
    int32_t m_lUserID = -1;
    std::array<uint8_t, RECORD_BYTES> m_aRecord{};
    QListWidget* m_pDevices = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pStart = nullptr;
    QPushButton* m_pStop = nullptr;
};
