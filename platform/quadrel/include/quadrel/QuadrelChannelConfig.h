#pragma once
// Configuration blocks of a camera channel, an alarm input or output, and the device's holiday list,
// exchanged with QDR_GetDVRConfig / QDR_SetDVRConfig. Packed and little-endian; only the asserted
// offsets are read by callers, every reserved byte goes back to the device as it came.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    enum
    {
        QDR_GET_RECORD_CFG = 1004, // QDR_RECORD_CFG, per video channel
        QDR_SET_RECORD_CFG = 1005,
        QDR_GET_ALARMOUT_CFG = 1026, // QDR_ALARMOUT_CFG, per alarm output
        QDR_SET_ALARMOUT_CFG = 1027,
        QDR_GET_SHOWSTRING_CFG = 1030, // QDR_SHOWSTRING_CFG, per video channel
        QDR_SET_SHOWSTRING_CFG = 1031,
        QDR_GET_PTZ_DECODER_CFG = 1042, // QDR_PTZ_DECODER_CFG, per video channel
        QDR_SET_PTZ_DECODER_CFG = 1043,
        QDR_GET_AUDIO_ENCODE_CFG = 1058, // QDR_AUDIO_ENCODE_CFG, per video channel
        QDR_SET_AUDIO_ENCODE_CFG = 1059,
        QDR_GET_HOLIDAY_CFG = 1240, // QDR_HOLIDAY_CFG, device-wide (channel -1)
        QDR_SET_HOLIDAY_CFG = 1241,
        QDR_GET_MOTION_HOLIDAY_CFG = 1242, // QDR_HOLIDAY_SCHED_CFG, per video channel
        QDR_SET_MOTION_HOLIDAY_CFG = 1243,
        QDR_GET_VIDEOLOSS_HOLIDAY_CFG = 1244,
        QDR_SET_VIDEOLOSS_HOLIDAY_CFG = 1245,
        QDR_GET_TAMPER_HOLIDAY_CFG = 1246,
        QDR_SET_TAMPER_HOLIDAY_CFG = 1247,
        QDR_GET_ALARMIN_HOLIDAY_CFG = 1248, // QDR_HOLIDAY_SCHED_CFG, per alarm input
        QDR_SET_ALARMIN_HOLIDAY_CFG = 1249,
        QDR_GET_ALARMOUT_HOLIDAY_CFG = 1250, // QDR_HOLIDAY_SCHED_CFG, per alarm output
        QDR_SET_ALARMOUT_HOLIDAY_CFG = 1251,
        QDR_GET_HOLIDAY_RECORD_CFG = 1252, // QDR_HOLIDAY_RECORD_CFG, per video channel
        QDR_SET_HOLIDAY_RECORD_CFG = 1253,
        QDR_GET_DISK_QUOTA_CFG = 1278, // QDR_DISK_QUOTA_CFG, per video channel
        QDR_SET_DISK_QUOTA_CFG = 1279,
        QDR_GET_CAPTURE_CFG = 1280, // QDR_CAPTURE_CFG, per video channel
        QDR_SET_CAPTURE_CFG = 1281,
        QDR_GET_SNAPSHOT_SCHED_CFG = 1282, // QDR_SNAPSHOT_SCHED_CFG, per video channel
        QDR_SET_SNAPSHOT_SCHED_CFG = 1283,
        QDR_GET_EFFECT_MODE_CFG = 1286, // QDR_EFFECT_MODE_CFG, per video channel
        QDR_SET_EFFECT_MODE_CFG = 1287,
        QDR_GET_AUDIO_IN_CFG = 3201, // QDR_AUDIO_IN_CFG, per video channel
        QDR_SET_AUDIO_IN_CFG = 3202,
        QDR_GET_STREAM_CABAC_CFG = 6118, // QDR_STREAM_CABAC_CFG, per video channel
        QDR_SET_STREAM_CABAC_CFG = 6119,
        QDR_GET_CHAN_NIC_CFG = 6124, // QDR_CHAN_NIC_CFG, per video channel
        QDR_SET_CHAN_NIC_CFG = 6125,
        QDR_GET_ACCESS_CAMERA_CFG = 6201, // QDR_ACCESS_CAMERA_CFG, per video channel, get only
    };

#pragma pack(push, 1)
    // A time segment: 24:00 as the stop is the end of the day; 00:00-00:00 is an empty segment.
    typedef struct
    {
        uint8_t startHour;
        uint8_t startMinute;
        uint8_t stopHour;
        uint8_t stopMinute;
    } QDR_SCHED_TIME;

    // A recording or snapshot segment: its time and what it records.
    typedef struct
    {
        QDR_SCHED_TIME time;
        uint8_t recordType; // 0 continuous, 1 motion, 2 alarm, ...
        uint8_t reserved[3];
    } QDR_RECORD_SEGMENT;

    typedef struct
    {
        uint16_t allDay; // 1: the whole day records with recordType, the segments are not used
        uint8_t recordType;
        uint8_t reserved;
    } QDR_RECORD_ALLDAY;

    // Recording schedule of a channel, days Monday to Sunday, and the advanced recording values.
    typedef struct
    {
        uint32_t size;
        uint32_t recordOn;
        QDR_RECORD_ALLDAY allDay[7];
        QDR_RECORD_SEGMENT segments[7][8];
        uint32_t postRecord; // code 0-6: 5 s to 10 min
        uint32_t preRecord;  // code 0-7: none, 5 s ... 30 s, no limit
        uint32_t recordDays; // days a recording is kept, 0-60 (0 no limit)
        uint8_t redundant;
        uint8_t audioRecord;
        uint8_t reserved[10];
    } QDR_RECORD_CFG;

    // Recording of a holiday: one day's schedule.
    typedef struct
    {
        uint32_t size;
        QDR_RECORD_ALLDAY allDay;
        QDR_RECORD_SEGMENT segments[8];
        uint8_t reserved[20];
    } QDR_HOLIDAY_RECORD_CFG;

    typedef struct
    {
        uint8_t allDay;
        uint8_t captureType;
        uint8_t reserved[2];
    } QDR_SNAPSHOT_ALLDAY;

    // Snapshot schedule of a channel: the week, then the holiday.
    typedef struct
    {
        uint32_t size;
        uint8_t snapshotOn;
        uint8_t reserved1[3];
        QDR_SNAPSHOT_ALLDAY allDay[7];
        QDR_RECORD_SEGMENT segments[7][8];
        QDR_SNAPSHOT_ALLDAY holidayAllDay;
        QDR_RECORD_SEGMENT holidaySegments[8];
        uint8_t reserved2[44];
    } QDR_SNAPSHOT_SCHED_CFG;

    // How a channel takes pictures: on a timer and on events.
    typedef struct
    {
        uint32_t size;
        uint16_t timingResolution;
        uint16_t timingQuality;  // 0 best, 1 better, 2 normal
        uint32_t timingInterval; // 0: timed capture off
        uint8_t reserved1[12];
        uint16_t eventResolution;
        uint16_t eventQuality;
        uint32_t eventInterval; // 0: event capture off
        uint8_t reserved2[1728];
        uint8_t eventCount; // pictures per event
        uint8_t reserved3[79];
    } QDR_CAPTURE_CFG;

    typedef struct
    {
        uint32_t size;
        uint8_t cabac; // 0 off, 1 on
        uint8_t reserved[31];
    } QDR_STREAM_CABAC_CFG;

    typedef struct
    {
        uint16_t show;   // 1 shows the text
        uint16_t length; // bytes of text, 0-44
        uint16_t x;      // device coordinates
        uint16_t y;
        char text[44]; // zero-padded
    } QDR_SHOWSTRING_ITEM;

    // The eight text overlays of a channel.
    typedef struct
    {
        uint32_t size;
        QDR_SHOWSTRING_ITEM items[8];
    } QDR_SHOWSTRING_CFG;

    // The serial link from a channel to its PTZ decoder.
    typedef struct
    {
        uint32_t size;
        uint32_t baudRate;   // code 0-14: 50 ... 115200 (9 is 9600)
        uint8_t dataBits;    // code 0-3: 5-8 bits
        uint8_t stopBits;    // code 0-1: 1 or 2
        uint8_t parity;      // 0 none, 1 odd, 2 even
        uint8_t flowControl; // 0 none, 1 software, 2 hardware
        uint16_t protocol;   // code of the device's protocol list
        uint16_t address;    // decoder address
        uint8_t reserved[768];
    } QDR_PTZ_DECODER_CFG;

    // Disk space a channel may use, in MB, each as high and low 32 bits.
    typedef struct
    {
        uint32_t size;
        uint8_t reserved1[8];
        uint32_t pictureQuotaHigh;
        uint32_t pictureQuotaLow;
        uint8_t reserved2[40];
        uint32_t recordQuotaHigh;
        uint32_t recordQuotaLow;
        uint8_t reserved3[92];
    } QDR_DISK_QUOTA_CFG;

    // The quotas of every video channel as the client keeps them: one slot per channel.
    typedef struct
    {
        QDR_DISK_QUOTA_CFG channel[64];
    } QDR_DISK_QUOTA_LIST;

    // The network interface an IP channel's camera is added on.
    typedef struct
    {
        uint32_t size;
        uint8_t addMethod; // 0 plug-and-play ("poe0"), 1 manual ("eth0")
        uint8_t reserved[127];
    } QDR_CHAN_NIC_CFG;

    // The holiday schedule of a detection, an alarm input or an alarm output.
    typedef struct
    {
        uint32_t size; // 0: the input or output does not exist
        QDR_SCHED_TIME segments[8];
        uint8_t reserved[240];
    } QDR_HOLIDAY_SCHED_CFG;

    // The holiday schedules of a device's alarm inputs and of its alarm outputs, read with their records.
    typedef struct
    {
        QDR_HOLIDAY_SCHED_CFG inputs[160];
    } QDR_ALARMIN_HOLIDAY_LIST;

    typedef struct
    {
        QDR_HOLIDAY_SCHED_CFG outputs[96];
    } QDR_ALARMOUT_HOLIDAY_LIST;

    // Linkage bits of a detection: what an alarm of it sets off.
    enum
    {
        QDR_LINK_MONITOR = 1u << 0,
        QDR_LINK_AUDIO = 1u << 1,
        QDR_LINK_CENTER = 1u << 2,
        QDR_LINK_ALARMOUT = 1u << 3,
        QDR_LINK_EMAIL = 1u << 4,
        QDR_LINK_FTP = 1u << 9, // motion only
    };

    // Video-loss detection of a channel (a part of the picture block).
    typedef struct
    {
        uint8_t enable;
        uint8_t reserved[3];
        uint32_t link;            // QDR_LINK_* bits
        uint8_t alarmOut[96];     // 1 triggers: 0-31 the device's own outputs, 32-95 the IP outputs
        QDR_SCHED_TIME arm[7][8]; // Monday to Sunday
    } QDR_VIDEOLOSS_CFG;

    // Motion detection of a channel (a part of the picture block).
    typedef struct
    {
        uint8_t area[64][96]; // one byte per cell, 1 detects
        uint8_t sensitivity;  // 0-5, 255 off
        uint8_t enable;
        uint8_t reserved[2];
        uint32_t link; // QDR_LINK_* bits
        uint8_t alarmOut[96];
        QDR_SCHED_TIME arm[7][8];
        uint8_t recordChannel[64]; // per channel number - 1, 1 records
    } QDR_MOTION_CFG;

    // A rectangle in device coordinates.
    typedef struct
    {
        uint16_t x;
        uint16_t y;
        uint16_t width;
        uint16_t height;
    } QDR_AREA;

    // Tampering detection of a channel (a part of the picture block).
    typedef struct
    {
        uint32_t enable; // 0 off, 1-3 on with that sensitivity
        QDR_AREA area;
        uint32_t link;
        uint8_t alarmOut[96];
        QDR_SCHED_TIME arm[7][8];
    } QDR_TAMPER_CFG;

    // An alarm output: its name, how long it holds, and when it may fire.
    typedef struct
    {
        uint32_t size; // 0: the output does not exist
        char name[32];
        uint32_t holdDelay; // code 0-7: 5 s ... 10 min, 7 by hand
        QDR_SCHED_TIME schedule[7][8];
        uint8_t reserved[16];
    } QDR_ALARMOUT_CFG;

    // The alarm outputs of a device, read and written together: the device's own, then the IP outputs.
    typedef struct
    {
        QDR_ALARMOUT_CFG outputs[96];
    } QDR_ALARMOUT_LIST;

    // The picture effect mode of a camera and its levels on the device's scale.
    typedef struct
    {
        uint32_t size;
        uint16_t mode; // 0 standard, 1-3 modes 1-3, 255 custom
        uint8_t reserved1[146];
        uint32_t brightness; // 0-255
        uint32_t contrast;
        uint32_t saturation;
        uint32_t hue;
        uint32_t sharpness; // in the camera's capability range
        uint32_t noiseReduction;
        uint8_t reserved2[72];
    } QDR_EFFECT_MODE_CFG;

    // The camera module behind an access camera's video interface.
    typedef struct
    {
        uint32_t size;
        char info[32];         // not terminated when all 32 are used
        uint8_t interfaceType; // 1 VGA, 2 HDMI, 3 YPbPr, 4 HD-SDI, 5 optical
        uint8_t reserved[31];
    } QDR_ACCESS_CAMERA_CFG;

    typedef struct
    {
        uint8_t encodeType; // 0 OggVorbis, 1 G711 mu-law, 2 G711 A-law, 6 G726
        uint8_t reserved[7];
    } QDR_AUDIO_ENCODE_CFG;

    typedef struct
    {
        uint8_t inputType; // 0 microphone, 1 line in
        uint8_t reserved[7];
    } QDR_AUDIO_IN_CFG;

    // One holiday; the date area is laid out by the mode.
    typedef struct
    {
        uint8_t enable;
        uint8_t dateMode; // 0 by month, 1 by week of a month, 2 by date with a year
        uint8_t reserved1[2];
        uint8_t date[12];
        char name[32]; // not terminated when all 32 are used
        uint8_t reserved2[20];
    } QDR_HOLIDAY_ENTRY;

    typedef struct
    {
        uint32_t size;
        QDR_HOLIDAY_ENTRY entries[32];
        uint8_t reserved[160];
    } QDR_HOLIDAY_CFG;
#pragma pack(pop)

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(QDR_SCHED_TIME) == 4);
static_assert(sizeof(QDR_RECORD_SEGMENT) == 8);
static_assert(offsetof(QDR_RECORD_SEGMENT, recordType) == 4);
static_assert(sizeof(QDR_RECORD_CFG) == 508);
static_assert(offsetof(QDR_RECORD_CFG, recordOn) == 4);
static_assert(offsetof(QDR_RECORD_CFG, allDay) == 8);
static_assert(offsetof(QDR_RECORD_CFG, allDay) + offsetof(QDR_RECORD_ALLDAY, recordType) == 10);
static_assert(offsetof(QDR_RECORD_CFG, segments) == 36);
static_assert(offsetof(QDR_RECORD_CFG, segments) + sizeof(QDR_RECORD_SEGMENT[8]) == 36 + 64);
static_assert(offsetof(QDR_RECORD_CFG, postRecord) == 484);
static_assert(offsetof(QDR_RECORD_CFG, preRecord) == 488);
static_assert(offsetof(QDR_RECORD_CFG, recordDays) == 492);
static_assert(offsetof(QDR_RECORD_CFG, redundant) == 496);
static_assert(offsetof(QDR_RECORD_CFG, audioRecord) == 497);
static_assert(sizeof(QDR_HOLIDAY_RECORD_CFG) == 92);
static_assert(offsetof(QDR_HOLIDAY_RECORD_CFG, allDay) == 4);
static_assert(offsetof(QDR_HOLIDAY_RECORD_CFG, segments) == 8);
static_assert(sizeof(QDR_SNAPSHOT_SCHED_CFG) == 596);
static_assert(offsetof(QDR_SNAPSHOT_SCHED_CFG, snapshotOn) == 4);
static_assert(offsetof(QDR_SNAPSHOT_SCHED_CFG, allDay) == 8);
static_assert(offsetof(QDR_SNAPSHOT_SCHED_CFG, segments) == 36);
static_assert(offsetof(QDR_SNAPSHOT_SCHED_CFG, holidayAllDay) == 484);
static_assert(offsetof(QDR_SNAPSHOT_SCHED_CFG, holidaySegments) == 488);
static_assert(sizeof(QDR_CAPTURE_CFG) == 1840);
static_assert(offsetof(QDR_CAPTURE_CFG, timingResolution) == 4);
static_assert(offsetof(QDR_CAPTURE_CFG, timingQuality) == 6);
static_assert(offsetof(QDR_CAPTURE_CFG, timingInterval) == 8);
static_assert(offsetof(QDR_CAPTURE_CFG, eventResolution) == 24);
static_assert(offsetof(QDR_CAPTURE_CFG, eventQuality) == 26);
static_assert(offsetof(QDR_CAPTURE_CFG, eventInterval) == 28);
static_assert(offsetof(QDR_CAPTURE_CFG, eventCount) == 1760);
static_assert(sizeof(QDR_STREAM_CABAC_CFG) == 36);
static_assert(offsetof(QDR_STREAM_CABAC_CFG, cabac) == 4);
static_assert(sizeof(QDR_SHOWSTRING_ITEM) == 52);
static_assert(offsetof(QDR_SHOWSTRING_ITEM, length) == 2);
static_assert(offsetof(QDR_SHOWSTRING_ITEM, x) == 4);
static_assert(offsetof(QDR_SHOWSTRING_ITEM, y) == 6);
static_assert(offsetof(QDR_SHOWSTRING_ITEM, text) == 8);
static_assert(sizeof(QDR_SHOWSTRING_CFG) == 420);
static_assert(offsetof(QDR_SHOWSTRING_CFG, items) == 4);
static_assert(sizeof(QDR_PTZ_DECODER_CFG) == 784);
static_assert(offsetof(QDR_PTZ_DECODER_CFG, baudRate) == 4);
static_assert(offsetof(QDR_PTZ_DECODER_CFG, dataBits) == 8);
static_assert(offsetof(QDR_PTZ_DECODER_CFG, stopBits) == 9);
static_assert(offsetof(QDR_PTZ_DECODER_CFG, parity) == 10);
static_assert(offsetof(QDR_PTZ_DECODER_CFG, flowControl) == 11);
static_assert(offsetof(QDR_PTZ_DECODER_CFG, protocol) == 12);
static_assert(offsetof(QDR_PTZ_DECODER_CFG, address) == 14);
static_assert(sizeof(QDR_DISK_QUOTA_CFG) == 160);
static_assert(offsetof(QDR_DISK_QUOTA_CFG, pictureQuotaHigh) == 12);
static_assert(offsetof(QDR_DISK_QUOTA_CFG, pictureQuotaLow) == 16);
static_assert(offsetof(QDR_DISK_QUOTA_CFG, recordQuotaHigh) == 60);
static_assert(offsetof(QDR_DISK_QUOTA_CFG, recordQuotaLow) == 64);
static_assert(sizeof(QDR_DISK_QUOTA_LIST) == 64 * 160);
static_assert(sizeof(QDR_CHAN_NIC_CFG) == 132);
static_assert(offsetof(QDR_CHAN_NIC_CFG, addMethod) == 4);
static_assert(sizeof(QDR_HOLIDAY_SCHED_CFG) == 276);
static_assert(offsetof(QDR_HOLIDAY_SCHED_CFG, segments) == 4);
static_assert(sizeof(QDR_ALARMIN_HOLIDAY_LIST) == 160 * 276);
static_assert(sizeof(QDR_ALARMOUT_HOLIDAY_LIST) == 96 * 276);
static_assert(sizeof(QDR_VIDEOLOSS_CFG) == 328);
static_assert(offsetof(QDR_VIDEOLOSS_CFG, link) == 4);
static_assert(offsetof(QDR_VIDEOLOSS_CFG, alarmOut) == 8);
static_assert(offsetof(QDR_VIDEOLOSS_CFG, arm) == 104);
static_assert(sizeof(QDR_MOTION_CFG) == 6536);
static_assert(offsetof(QDR_MOTION_CFG, sensitivity) == 6144);
static_assert(offsetof(QDR_MOTION_CFG, enable) == 6145);
static_assert(offsetof(QDR_MOTION_CFG, link) == 6148);
static_assert(offsetof(QDR_MOTION_CFG, alarmOut) == 6152);
static_assert(offsetof(QDR_MOTION_CFG, arm) == 6248);
static_assert(offsetof(QDR_MOTION_CFG, recordChannel) == 6472);
static_assert(sizeof(QDR_AREA) == 8);
static_assert(sizeof(QDR_TAMPER_CFG) == 336);
static_assert(offsetof(QDR_TAMPER_CFG, area) == 4);
static_assert(offsetof(QDR_TAMPER_CFG, link) == 12);
static_assert(offsetof(QDR_TAMPER_CFG, alarmOut) == 16);
static_assert(offsetof(QDR_TAMPER_CFG, arm) == 112);
static_assert(sizeof(QDR_ALARMOUT_CFG) == 280);
static_assert(sizeof(QDR_ALARMOUT_LIST) == 96 * 280);
static_assert(offsetof(QDR_ALARMOUT_CFG, name) == 4);
static_assert(offsetof(QDR_ALARMOUT_CFG, holdDelay) == 36);
static_assert(offsetof(QDR_ALARMOUT_CFG, schedule) == 40);
static_assert(sizeof(QDR_EFFECT_MODE_CFG) == 248);
static_assert(offsetof(QDR_EFFECT_MODE_CFG, mode) == 4);
static_assert(offsetof(QDR_EFFECT_MODE_CFG, brightness) == 152);
static_assert(offsetof(QDR_EFFECT_MODE_CFG, contrast) == 156);
static_assert(offsetof(QDR_EFFECT_MODE_CFG, saturation) == 160);
static_assert(offsetof(QDR_EFFECT_MODE_CFG, hue) == 164);
static_assert(offsetof(QDR_EFFECT_MODE_CFG, sharpness) == 168);
static_assert(offsetof(QDR_EFFECT_MODE_CFG, noiseReduction) == 172);
static_assert(sizeof(QDR_ACCESS_CAMERA_CFG) == 68);
static_assert(offsetof(QDR_ACCESS_CAMERA_CFG, info) == 4);
static_assert(offsetof(QDR_ACCESS_CAMERA_CFG, interfaceType) == 36);
static_assert(sizeof(QDR_AUDIO_ENCODE_CFG) == 8);
static_assert(sizeof(QDR_AUDIO_IN_CFG) == 8);
static_assert(sizeof(QDR_HOLIDAY_ENTRY) == 68);
static_assert(offsetof(QDR_HOLIDAY_ENTRY, dateMode) == 1);
static_assert(offsetof(QDR_HOLIDAY_ENTRY, date) == 4);
static_assert(offsetof(QDR_HOLIDAY_ENTRY, name) == 16);
static_assert(sizeof(QDR_HOLIDAY_CFG) == 2340);
static_assert(offsetof(QDR_HOLIDAY_CFG, entries) == 4);
static_assert(offsetof(QDR_HOLIDAY_CFG, reserved) == 2180);
#endif
