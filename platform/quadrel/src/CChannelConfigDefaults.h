#pragma once
// Factory defaults of the camera-channel, alarm-output and holiday blocks of the configuration
// catalogue: what a device of each profile answers before anything was set.

#include <cstdint>

namespace QuadrelSim
{

class CSimDevice;

class CChannelConfigDefaults
{
public:
    // Each fills a zeroed block of its command for a channel (or alarm input or output) number.
    static void FillRecord(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillHolidayRecord(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillSnapshotSchedule(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillCapture(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillStreamCabac(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillShowString(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillPtzDecoder(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillDiskQuota(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillChannelNic(const CSimDevice& device, int32_t channel, uint8_t* block);
    // Detection and alarm-input holidays: armed the whole day.
    static void FillHolidaySchedule(const CSimDevice& device, int32_t index, uint8_t* block);
    static void FillAlarmOut(const CSimDevice& device, int32_t output, uint8_t* block);
    static void FillAlarmOutHoliday(const CSimDevice& device, int32_t output, uint8_t* block);
    static void FillEffectMode(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillAccessCamera(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillAudioEncode(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillAudioIn(const CSimDevice& device, int32_t channel, uint8_t* block);
    static void FillHolidays(const CSimDevice& device, int32_t, uint8_t* block);
};

} // namespace QuadrelSim
