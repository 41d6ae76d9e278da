#pragma once

#include "RaidRecords.h"

#include <QString>

#include <cstdint>
#include <vector>

// Display texts of the device's RAID codes, shared by every RAID dialog as a second base. Stateless;
// its texts are translated in the general context.
class CRaidConfig
{
public:
    static constexpr int MAX_DISKS = 16;
    static constexpr int MAX_ARRAYS = 8;
    static constexpr int MAX_VIRTUAL_DISKS = 128;
    static constexpr int MAX_MEMBERS = 16;
    static constexpr int MAX_SLICES = 128;

    // A count from a device record, kept within what its table holds: the one check before indexing.
    static int ClampCount(uint32_t dwCount, int iLimit);
    // The 64-bit capacity of two halves, high first, in the GB the columns show.
    static uint64_t CapacityGB(uint32_t dwHigh, uint32_t dwLow);
    // A 16-byte name, terminated or full, in the device codec.
    static QString NameText(const char (&szName)[16]);

    // "Error code is N." with the SDK's text of the last error on this thread.
    QString GetSDKErrorText() const;
    QString GetDiskTypeText(uint8_t byType) const;
    QString GetDiskStatusText(uint8_t byStatus) const;
    QString GetArrayStatusText(uint8_t byStatus) const;
    QString GetVirtualDiskStatusText(uint8_t byStatus) const;
    QString GetRaidLevelText(int iLevel) const;
    QString GetRaidLevelMaskText(uint32_t dwMask) const;
    QString GetRaidLevelListText(std::vector<int> vecLevels) const;
    QString GetInterfaceTypeText(uint32_t dwMask) const;
    QString GetBgTaskText(const tagRaidBgTask& struTask) const;
    int GetSpareState(const tagPhyDiskList& struList, int iIndex) const;
};
