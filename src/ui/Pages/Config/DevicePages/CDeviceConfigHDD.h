#pragma once

#include <cstdint>
#include <vector>

#include <QString>

class QTimer;

// The state of the HDD page: disks, groups, quotas and formatting of CDeviceConfig; its slots are defined in
// CDeviceConfigHDD.cpp.
struct DeviceConfigHDDState
{
    static inline int s_iFormatPollMs = 1000; // the format poll's interval; tests shorten it

    int iLoadedStorageMode = 0; // the storage mode as shown when the page was filled

    // Formatting: one disk after the other, polled by the timer.
    int32_t lFormatHandle = -1;
    QTimer* pFormatTimer = nullptr;
    std::vector<int> vecFormatDisk; // the disk numbers handed to the format call, in row order
    std::vector<int> vecFormatHDNo; // the shown number minus 1 of each
    size_t nFormatAt = 0;           // the disk being formatted in both vectors
    std::vector<QString> vecFormatFailed;
    int iFailedQueries = 0; // progress queries failed in a row for the current disk

    DeviceConfigHDDState() = default;
    DeviceConfigHDDState(const DeviceConfigHDDState&) = delete;
    DeviceConfigHDDState& operator=(const DeviceConfigHDDState&) = delete;
    // A format still open when the dialog goes is closed.
    ~DeviceConfigHDDState();
};
