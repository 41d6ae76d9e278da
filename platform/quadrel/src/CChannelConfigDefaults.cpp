#include "CChannelConfigDefaults.h"

#include "CSimDevice.h"

#include <quadrel/QuadrelChannelConfig.h>

#include <algorithm>
#include <cstring>

namespace QuadrelSim
{

namespace
{

template <typename T> T* Init(uint8_t* block)
{
    auto* p = reinterpret_cast<T*>(block);
    p->size = sizeof(T);
    return p;
}

constexpr QDR_SCHED_TIME WHOLE_DAY = {0, 0, 24, 0};
constexpr QDR_RECORD_SEGMENT WHOLE_DAY_CONTINUOUS = {WHOLE_DAY, 0, {}};

// Main streams of 720p and more: the cameras and the NVRs.
bool IsHd(const DeviceSetup& setup)
{
    return setup.mainResolution >= 16;
}

bool IsCamera(const DeviceSetup& setup)
{
    return setup.kind == DeviceKind::Camera;
}

// The types whose firmware keeps a holiday list and holiday schedules.
bool KeepsHolidays(int type)
{
    return (type >= 185 && type <= 191) || (type >= 194 && type <= 199) || type == 204 ||
           (type >= 2001 && type <= 2007 && type != 2003 && type != 2006) || (type >= 2201 && type <= 2205);
}

void Split(uint64_t mb, uint32_t* high, uint32_t* low)
{
    *high = static_cast<uint32_t>(mb >> 32);
    *low = static_cast<uint32_t>(mb & 0xFFFFFFFFu);
}

void SetHoliday(QDR_HOLIDAY_ENTRY& entry, bool enable, uint8_t mode, std::initializer_list<uint8_t> date,
                const char* name)
{
    entry.enable = enable ? 1 : 0;
    entry.dateMode = mode;
    std::copy(date.begin(), date.end(), entry.date);
    CopyText(entry.name, sizeof(entry.name), name, true);
}

} // namespace

// Continuous recording the whole week; a camera records only onto a disk of its own.
void CChannelConfigDefaults::FillRecord(const CSimDevice& device, int32_t, uint8_t* block)
{
    const DeviceSetup& s = device.Setup();
    auto* p = Init<QDR_RECORD_CFG>(block);
    p->recordOn = !IsCamera(s) || s.diskCount > 0 ? 1 : 0;
    for (int d = 0; d < 7; ++d)
    {
        p->allDay[d] = {1, 0, 0};
        p->segments[d][0] = WHOLE_DAY_CONTINUOUS;
    }
    p->postRecord = 1; // 10 s
    p->preRecord = 1;  // 5 s
    p->audioRecord = s.analogCount > 0 ? 1 : 0;
}

void CChannelConfigDefaults::FillHolidayRecord(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = Init<QDR_HOLIDAY_RECORD_CFG>(block);
    p->allDay = {1, 0, 0};
    p->segments[0] = WHOLE_DAY_CONTINUOUS;
}

// Snapshots are off, with a whole-day schedule ready for when they are switched on.
void CChannelConfigDefaults::FillSnapshotSchedule(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = Init<QDR_SNAPSHOT_SCHED_CFG>(block);
    for (int d = 0; d < 7; ++d)
    {
        p->allDay[d] = {1, 0, {}};
        p->segments[d][0] = WHOLE_DAY_CONTINUOUS;
    }
    p->holidayAllDay = {1, 0, {}};
    p->holidaySegments[0] = WHOLE_DAY_CONTINUOUS;
}

// Timed capture off, one best-quality picture per event at the main stream's size.
void CChannelConfigDefaults::FillCapture(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = Init<QDR_CAPTURE_CFG>(block);
    const auto resolution = static_cast<uint16_t>(device.Setup().mainResolution);
    p->timingResolution = resolution;
    p->eventResolution = resolution;
    p->eventInterval = 1;
    p->eventCount = 1;
}

void CChannelConfigDefaults::FillStreamCabac(const CSimDevice& device, int32_t, uint8_t* block)
{
    Init<QDR_STREAM_CABAC_CFG>(block)->cabac = IsHd(device.Setup()) ? 1 : 0;
}

// Eight texts one under the other at the left edge: hidden and empty, but for those the world file
// gives the channel's picture, which start under its name.
void CChannelConfigDefaults::FillShowString(const CSimDevice& device, int32_t channel, uint8_t* block)
{
    auto* p = Init<QDR_SHOWSTRING_CFG>(block);
    const PictureSetup* picture = device.Picture(channel);
    const size_t given = picture != nullptr ? std::min<size_t>(picture->texts.size(), 8) : 0;
    for (size_t i = 0; i < 8; ++i)
    {
        QDR_SHOWSTRING_ITEM& item = p->items[i];
        item.x = given > 0 ? 32 : 16;
        item.y = static_cast<uint16_t>(given > 0 ? 128 + 48 * i : 64 + 32 * i);
        if (i >= given)
            continue;
        const std::string& text = picture->texts[i];
        item.length = static_cast<uint16_t>(std::min(text.size(), sizeof(item.text)));
        std::memcpy(item.text, text.data(), item.length);
        item.show = 1;
    }
}

// 8N1 without flow control, the decoder addressed by the channel's number on the device; the encode
// servers (200) speak to their older decoders at 2400 baud.
void CChannelConfigDefaults::FillPtzDecoder(const CSimDevice& device, int32_t channel, uint8_t* block)
{
    auto* p = Init<QDR_PTZ_DECODER_CFG>(block);
    p->baudRate = device.Setup().deviceType == 200 ? 7 : 9;
    p->dataBits = 3;
    bool isIp = false;
    int index = 0;
    if (device.VideoChannel(channel, &isIp, &index))
        p->address = static_cast<uint16_t>(std::min(index + 1, 255));
}

// Three quarters of the disks shared out for recordings, a quarter for pictures, in whole GB.
void CChannelConfigDefaults::FillDiskQuota(const CSimDevice& device, int32_t, uint8_t* block)
{
    const DeviceSetup& s = device.Setup();
    auto* p = Init<QDR_DISK_QUOTA_CFG>(block);
    uint64_t total = 0;
    for (const DiskSetup& disk : s.disks)
        total += static_cast<uint64_t>(std::max(disk.capacityMb, 0));
    const uint64_t channels = static_cast<uint64_t>(std::max(1, s.analogCount + s.ipCount));
    const uint64_t record = total * 3 / 4 / channels / 1024 * 1024;
    const uint64_t picture = total / 4 / channels / 1024 * 1024;
    Split(record, &p->recordQuotaHigh, &p->recordQuotaLow);
    Split(picture, &p->pictureQuotaHigh, &p->pictureQuotaLow);
}

void CChannelConfigDefaults::FillChannelNic(const CSimDevice&, int32_t, uint8_t* block)
{
    Init<QDR_CHAN_NIC_CFG>(block)->addMethod = 0;
}

void CChannelConfigDefaults::FillHolidaySchedule(const CSimDevice&, int32_t, uint8_t* block)
{
    Init<QDR_HOLIDAY_SCHED_CFG>(block)->segments[0] = WHOLE_DAY;
}

// The device's own outputs hold 5 s and may fire at any time; IP outputs (32 on) are not there.
void CChannelConfigDefaults::FillAlarmOut(const CSimDevice&, int32_t output, uint8_t* block)
{
    if (output >= 32)
        return;
    auto* p = Init<QDR_ALARMOUT_CFG>(block);
    CopyText(p->name, sizeof(p->name), "Alarm Output " + std::to_string(output + 1));
    p->holdDelay = 0;
    for (auto& day : p->schedule)
        day[0] = WHOLE_DAY;
}

void CChannelConfigDefaults::FillAlarmOutHoliday(const CSimDevice& device, int32_t output, uint8_t* block)
{
    if (output < 32)
        FillHolidaySchedule(device, output, block);
}

// The standard mode with every level in the middle.
void CChannelConfigDefaults::FillEffectMode(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = Init<QDR_EFFECT_MODE_CFG>(block);
    p->brightness = p->contrast = p->saturation = p->hue = 128;
    p->sharpness = 50;
    p->noiseReduction = 50;
}

// The access cameras (205) have their module on HDMI, the others on VGA.
void CChannelConfigDefaults::FillAccessCamera(const CSimDevice& device, int32_t, uint8_t* block)
{
    const DeviceSetup& s = device.Setup();
    auto* p = Init<QDR_ACCESS_CAMERA_CFG>(block);
    CopyText(p->info, sizeof(p->info), IsHd(s) ? "1080P camera module" : "4CIF camera module", true);
    p->interfaceType = s.deviceType == 205 ? 2 : 1;
}

// The standard-definition recorders still encode OggVorbis; the others G.711 mu-law.
void CChannelConfigDefaults::FillAudioEncode(const CSimDevice& device, int32_t, uint8_t* block)
{
    reinterpret_cast<QDR_AUDIO_ENCODE_CFG*>(block)->encodeType = IsHd(device.Setup()) ? 1 : 0;
}

// A camera hears through its microphone, a recorder takes its channels' line inputs.
void CChannelConfigDefaults::FillAudioIn(const CSimDevice& device, int32_t, uint8_t* block)
{
    reinterpret_cast<QDR_AUDIO_IN_CFG*>(block)->inputType = IsCamera(device.Setup()) ? 0 : 1;
}

// The holiday types come with three holidays, one in each date mode, the last one closed; the
// others keep an empty list, which tells the client they have none.
void CChannelConfigDefaults::FillHolidays(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = Init<QDR_HOLIDAY_CFG>(block);
    if (!KeepsHolidays(device.Setup().deviceType))
        return;
    SetHoliday(p->entries[0], true, 0, {1, 1, 1, 1}, "New Year's Day");
    SetHoliday(p->entries[1], true, 1, {5, 5, 1, 5, 5, 1}, "Spring Bank Holiday");
    SetHoliday(p->entries[2], false, 2, {0xEB, 0x07, 12, 24, 0xEB, 0x07, 12, 26}, "Christmas");
}

} // namespace QuadrelSim
