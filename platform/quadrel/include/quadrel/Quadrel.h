#pragma once
// Device SDK: a C interface to the devices (encoders, IP cameras, NVRs, decoders).
// Calls return non-zero (or a login ID >= 0) on success; after a failure QDR_GetLastError tells why.
// Records are packed, fixed-size blocks; only the offsets asserted below are part of the contract.

#include <stddef.h>
#include <stdint.h>

#include <quadrel/QuadrelChannelConfig.h>

#ifdef __cplusplus
extern "C"
{
#endif

    typedef int32_t QDR_BOOL;
#define QDR_TRUE 1
#define QDR_FALSE 0

    // ---- error numbers (QDR_GetLastError) ---------------------------------------------------------
    enum
    {
        QDR_ERR_NONE = 0,
        QDR_ERR_PASSWORD = 1,          // user name or password wrong
        QDR_ERR_NOPRIVILEGE = 2,       // the login's account lacks the right the call needs
        QDR_ERR_NOT_INIT = 3,          // QDR_Init has not been called (or every init was cleaned up)
        QDR_ERR_CHANNEL = 4,           // no such channel on the device
        QDR_ERR_CONNECT = 7,           // nothing answers at that address and port, or the link is down
        QDR_ERR_TIMEOUT = 10,          // the device did not answer within the connect time-out
        QDR_ERR_ORDER = 12,            // calls made in the wrong order
        QDR_ERR_DECODER_RIGHT = 13,    // a decoder's account lacks the right the call needs
        QDR_ERR_ALARM_PORT = 16,       // no such alarm input on the device
        QDR_ERR_PARAMETER = 17,        // invalid argument (null pointer, wrong block size, ...)
        QDR_ERR_CHANNEL_STATE = 18,    // the channel exists but is disabled or its source is off line
        QDR_ERR_NOT_SUPPORTED = 23,    // the device does not have this command, ability or picture size
        QDR_ERR_FORMATTING = 27,       // a disk format runs on the device
        QDR_ERR_OPERATION = 29,        // the device refused the operation
        QDR_ERR_CREATE_FILE = 34,      // a local file could not be written
        QDR_ERR_NOT_FINISHED = 36,     // the device's last long operation (an upgrade) still runs
        QDR_ERR_FILE_FORMAT = 39,      // the file is not what the device takes (firmware of another family)
        QDR_ERR_BUFFER_TOO_SMALL = 43, // the answer does not fit the caller's buffer
        QDR_ERR_USER_NOT_EXIST = 47,   // the login ID (or handle) is not a live login
        QDR_ERR_MODEL_MISMATCH = 80,   // a configuration file of another device type or model
        QDR_ERR_NOT_REGISTERED = 91,   // the IP server knows no device by that name or serial number
        QDR_ERR_NOT_EXIST = 229,       // what the call names is not on the device (a preset never set)
    };

    // ---- exception types (exception callback) -----------------------------------------------------
    enum
    {
        QDR_EXCEPTION_EXCHANGE = 0x8000, // the link to a logged-in device broke
        QDR_EXCEPTION_VOICE = 0x8001,    // a voice talk broke
        QDR_EXCEPTION_ALARM = 0x8002,    // an alarm channel broke
        QDR_EXCEPTION_RESUME = 0x8010,   // a broken login link is up again
    };

    // ---- configuration commands (QDR_GetDVRConfig / QDR_SetDVRConfig) ---------------------------
    // Device-wide commands ignore the channel argument (callers pass 0 or -1).
    enum
    {
        QDR_GET_DEVICE_PARAM = 100, // QDR_DEVICE_PARAM, device-wide
        QDR_SET_DEVICE_PARAM = 101,
        QDR_SET_TIME = 119,            // QDR_TIME, device-wide, set only
        QDR_SET_INTELLIGENT_CFG = 160, // QDR_INTELLIGENT_CFG, device-wide (asked as channel 1)
        QDR_GET_INTELLIGENT_CFG = 161,
        QDR_SET_TRACK_ZOOM_CFG = 196, // QDR_TRACK_ZOOM_CFG, per video channel number
        QDR_GET_TRACK_ZOOM_CFG = 197,
        QDR_GET_PICTURE_CFG = 1002, // QDR_PICTURE_CFG, per video channel number
        QDR_SET_PICTURE_CFG = 1003,
        QDR_GET_ALARMIN_CFG =
            1024, // QDR_ALARMIN_CFG, per alarm input: 0-31 local, 32 + n the n-th IP alarm input
        QDR_SET_ALARMIN_CFG = 1025,
        QDR_GET_NETDISK_CFG = 1038, // QDR_NETDISK_CFG, device-wide
        QDR_SET_NETDISK_CFG = 1039,
        QDR_GET_COMPRESS_CFG = 1040, // QDR_COMPRESS_CFG, per video channel number
        QDR_SET_COMPRESS_CFG = 1041,
        QDR_GET_IPALARMIN_CFG = 1050, // QDR_IPALARMIN_CFG, device-wide, get only
        QDR_GET_HDCFG = 1054,         // QDR_HDCFG, device-wide, get only
        QDR_GET_IPPARA_CFG = 1062,    // QDR_IPPARA_CFG, device-wide
        QDR_SET_IPPARA_CFG = 1063,
        QDR_GET_ZEROCHAN_CFG = 1102, // QDR_ZEROCHAN_CFG, per zero channel number
        QDR_SET_ZEROCHAN_CFG = 1103,
        QDR_SET_ZERO_ZOOM = 1106, // QDR_ZERO_ZOOM_CFG, per zero channel number
        QDR_GET_ZERO_ZOOM = 1107,
        QDR_GET_NETCFG_MULTI = 1161,    // QDR_NETCFG_MULTI, device-wide, get only
        QDR_GET_NETWORK_BONDING = 1254, // QDR_NETWORK_BONDING, device-wide, get only
    };

    // ---- abilities (QDR_GetDeviceAbility) ---------------------------------------------------------
    enum
    {
        QDR_ABILITY_DECODER = 0x200,      // QDR_DECODER_ABILITY, no input
        QDR_ABILITY_SLOT_DECODER = 0x220, // QDR_SLOT_DECODER_ABILITY, no input
        QDR_ABILITY_PICTURE_SIZE = 1026,  // QDR_PICTURE_ABILITY, input: the channel number as int32
        QDR_ABILITY_COMPRESSION = 1024,   // QDR_COMPRESSION_ABILITY, input: the channel number as int32
        // QDR_COMPRESSION_ABILITY with the stream's frame rates (list type 4) and bitrates (type 6); input:
        // the 140-byte request {140, channel, stream kind 1 main 2 sub 3 event, 15 zeros, QDR_COMPRESS_CFG}
        QDR_ABILITY_COMPRESS_LIMITS = 1025,
    };

#pragma pack(push, 1)

    // Answer of QDR_Login_V30.
    typedef struct
    {
        uint8_t serialNumber[48]; // not NUL-terminated when all 48 bytes are used
        uint8_t alarmInCount;
        uint8_t alarmOutCount;
        uint8_t diskCount;
        uint8_t deviceTypeByte; // the device type when it fits a byte, else 255
        uint8_t analogChannels;
        uint8_t startChannel;
        uint8_t audioChannels;
        uint8_t ipChannels;
        uint8_t zeroChannels;
        uint8_t mainProtocol;
        uint8_t subProtocol;
        uint8_t support;
        uint8_t support1;
        uint8_t support2;
        uint16_t deviceType;
        uint8_t firstIpChannel;
        uint8_t support3;
        uint8_t reserved[14];
    } QDR_DEVICEINFO_V30;

    // Picture size code and quality (0 best, 1 better, 2 normal) of QDR_CaptureJPEGPicture.
    typedef struct
    {
        uint16_t pictureSize;
        uint16_t pictureQuality;
    } QDR_JPEGPARA;

    typedef struct
    {
        int32_t year; // four digits
        int32_t month;
        int32_t day;
        int32_t hour;
        int32_t minute;
        int32_t second;
    } QDR_TIME;

    typedef struct
    {
        uint32_t volume;    // MB
        uint32_t freeSpace; // MB
        uint32_t state;     // 0 active
    } QDR_DISK_STATE;

    typedef struct
    {
        uint8_t recordStatus;   // 0 not recording
        uint8_t signalStatus;   // 0 normal, else signal lost
        uint8_t hardwareStatus; // 0 normal
        uint8_t reserved1;
        uint32_t bitRate; // bits per second
        uint32_t linkCount;
        uint8_t linkAddresses[864];
        uint32_t ipLinkCount;
        uint8_t reserved2[12];
    } QDR_CHANNEL_STATE_V30;

    // Answer of QDR_GetDVRWorkState_V30; channel records are indexed by channel number - start channel.
    typedef struct
    {
        uint32_t deviceStatus;
        QDR_DISK_STATE disks[33];
        QDR_CHANNEL_STATE_V30 channels[64];
        uint8_t alarmInStatus[128];
        uint8_t alarmOutStatus[96];
        uint32_t localDisplay;
        uint8_t audioChannelStatus[16];
        uint8_t reserved[28];
    } QDR_WORKSTATE_V30;

    typedef struct
    {
        uint32_t size;
        char deviceName[32];
        uint32_t deviceId;
        uint32_t recycleRecord;
        uint8_t serialNumber[48];
        uint32_t softwareVersion; // major in the top byte, minor in the next, build in the low 16 bits
        uint32_t softwareBuildDate;
        uint32_t dspVersion;
        uint32_t dspBuildDate;
        uint32_t panelVersion;
        uint32_t hardwareVersion;
        uint8_t alarmInCount;
        uint8_t alarmOutCount;
        uint8_t rs232Count;
        uint8_t rs485Count;
        uint8_t networkPortCount;
        uint8_t diskControllerCount;
        uint8_t diskCount;
        uint8_t deviceTypeByte;
        uint8_t analogChannels;
        uint8_t startChannel;
        uint8_t decodeChannels;
        uint8_t vgaCount;
        uint8_t usbCount;
        uint8_t auxOutCount;
        uint8_t audioChannels;
        uint8_t maxIpChannels;
    } QDR_DEVICE_PARAM;

    // The picture block of a channel: its name and date overlays, the detections and the privacy zones.
    typedef struct
    {
        uint32_t size;
        char channelName[32];
        uint8_t reserved1[68];
        uint32_t showName;
        uint16_t nameX; // device coordinates
        uint16_t nameY;
        QDR_VIDEOLOSS_CFG videoLoss;
        uint8_t reserved2[328];
        QDR_MOTION_CFG motion;
        QDR_TAMPER_CFG tamper;
        uint32_t privacyEnable;
        QDR_AREA privacyZones[4];
        uint32_t showOsd;
        uint16_t osdX;
        uint16_t osdY;
        uint8_t dateFormat; // 0 YYYY-MM-DD ... 5 DD MM YYYY
        uint8_t showWeek;
        uint8_t osdAttribute; // 1-4; 4 neither transparent nor flashing
        uint8_t hourType;     // 0 24 hours, 1 12 hours
        uint8_t fontSize;     // 0 small, 1 middle, 2 large
        uint8_t reserved3[63];
    } QDR_PICTURE_CFG;

    typedef struct
    {
        uint32_t size;
        char name[32];
        uint8_t sensorType; // 0 normally open, 1 normally closed
        uint8_t handleAlarm;
        uint8_t reserved1[2];
        uint32_t handling;             // QDR_LINK_* bits
        uint8_t alarmOutputs[96];      // 1 triggers: 0-31 the device's own outputs, 32-95 the IP outputs
        QDR_SCHED_TIME schedule[7][8]; // Monday to Sunday
        uint8_t recordChannels[64];    // 1 at index i: the input triggers recording on start channel + i
        // The PTZ action of each channel index: enable and number of a preset, a patrol, a pattern.
        uint8_t presetEnable[64];
        uint8_t presetNumber[64];
        uint8_t reserved2[192];
        uint8_t patrolEnable[64];
        uint8_t patrolNumber[64];
        uint8_t patternEnable[64];
        uint8_t patternNumber[64];
        uint8_t reserved3[16];
    } QDR_ALARMIN_CFG;

    // The alarm inputs of a device, read together: the device's own, then the IP inputs.
    typedef struct
    {
        QDR_ALARMIN_CFG inputs[160];
    } QDR_ALARMIN_LIST;

    enum
    {
        QDR_NETDISK_NAS = 0,
        QDR_NETDISK_IPSAN = 1,
    };
    // An entry is in use when its directory is not empty.
    typedef struct
    {
        uint8_t type; // QDR_NETDISK_NAS or QDR_NETDISK_IPSAN
        uint8_t reserved1[3];
        char address[16]; // IPv4 dotted text, zero-padded
        uint8_t reserved2[128];
        char directory[128]; // zero-padded; no terminator when it fills the field
        uint8_t reserved3[68];
    } QDR_NETDISK_ENTRY;

    typedef struct
    {
        uint32_t size;
        QDR_NETDISK_ENTRY entries[16];
    } QDR_NETDISK_CFG;

    // One stream record of the compression block (28 bytes).
    typedef struct
    {
        uint8_t streamType;
        uint8_t resolution; // resolution code of the stream
        uint8_t bitrateType;
        uint8_t pictureQuality;
        uint32_t videoBitrate; // code, or bit 31 set with kbit/s * 1024
        uint32_t frameRate;    // frame-rate code
        uint16_t iFrameInterval;
        uint8_t frameType; // 0 BBP, 1 BP, 2 P
        uint8_t reserved1;
        uint8_t videoEncodeType;
        uint8_t audioEncodeType; // 255 in the main stream: no audio input
        uint8_t complexity;      // 0 low, 1 middle, 2 high
        uint8_t reserved2[9];
    } QDR_STREAM_PARAM;

    typedef struct
    {
        uint32_t size;
        QDR_STREAM_PARAM mainStream;     // normal recording
        QDR_STREAM_PARAM reservedStream; // left as it is
        QDR_STREAM_PARAM eventStream;    // event recording
        QDR_STREAM_PARAM subStream;      // network stream
    } QDR_COMPRESS_CFG;

    typedef struct
    {
        uint8_t ipDevice; // 1-based IP device number, 0 unused
        uint8_t input;    // alarm input number on that IP device
        uint8_t reserved[18];
    } QDR_IPALARMIN_ENTRY;

    typedef struct
    {
        uint32_t size;
        QDR_IPALARMIN_ENTRY entries[128];
    } QDR_IPALARMIN_CFG;

    typedef struct
    {
        uint8_t enable;
        uint8_t protocol;
        uint8_t reserved1[2];
        char userName[32];
        char password[16];
        char domain[64];
        char ipv4[16];
        char ipv6[128];
        uint16_t port;
        uint8_t reserved2[34];
    } QDR_IPDEVICE_INFO;

    // Source type 1 of an IP channel slot: through a stream-media server (bytes 8-495 of the slot).
    typedef struct
    {
        uint8_t inUse;
        uint8_t reserved1[3];
        char serverIPv4[16];
        uint8_t reserved2[128];
        uint16_t serverPort;
        uint8_t serverProtocol;
        uint8_t reserved3[69];
        char deviceIPv4[16];
        char deviceIPv6[128];
        uint16_t devicePort;
        uint8_t channel; // on the camera device
        uint8_t streamProtocol;
        uint8_t streamType;
        uint8_t zero; // written as 0
        uint8_t reserved4[6];
        char domain[64];
        char userName[32];
        char password[16];
    } QDR_STREAM_MEDIA_SOURCE;

    // Source type 2: through an IP server that knows the device by name or serial number. A length
    // counts the bytes of its text before the first zero.
    typedef struct
    {
        char serverIPv4[16];
        uint8_t reserved1[128];
        uint16_t port;
        uint16_t nameLength;
        char deviceName[32];
        uint16_t serialLength;
        uint8_t reserved2[4];
        char serial[48];
        char userName[32];
        char password[16];
        uint8_t channel; // on the device
        uint8_t reserved3[205];
    } QDR_STREAM_IPSERVER_SOURCE;

    // Source type 5: through the DDNS service.
    typedef struct
    {
        char server[64];
        uint16_t port;
        uint16_t domainLength;
        char domain[32];
        uint16_t serialLength;
        uint8_t reserved1[2];
        char serial[48];
        char userName[32];
        char password[16];
        uint8_t channel; // on the device
        uint8_t reserved2[287];
    } QDR_STREAM_DDNS_SOURCE;

    // One IP channel slot. Byte 4 is the online flag the recorder reports (source type 0) or the
    // enabled flag (types 2 and 5). For type 0 (directly from an IP device) bytes 5 and 6 are the IP
    // device number (1-based, 0 no camera) and the channel on that device; types 1, 2 and 5 lay their
    // records over the bytes from offset 8; other types come from the recorder and go back unchanged.
    typedef struct
    {
        uint8_t sourceType;
        uint8_t reserved1[3];
        uint8_t enable;
        uint8_t ipDevice;
        uint8_t channel;
        uint8_t reserved2;
        union
        {
            QDR_STREAM_MEDIA_SOURCE media;
            QDR_STREAM_IPSERVER_SOURCE ipServer;
            QDR_STREAM_DDNS_SOURCE ddns;
        } source;
    } QDR_STREAM_MODE;

    typedef struct
    {
        uint32_t size;
        uint32_t groupNo;
        uint32_t analogChannels;
        uint32_t ipChannels;
        uint32_t firstIpChannel;
        uint8_t analogEnable[64];
        QDR_IPDEVICE_INFO ipDevices[64];
        QDR_STREAM_MODE streams[64];
        uint8_t reserved[20];
    } QDR_IPPARA_CFG;

    typedef struct
    {
        uint32_t size;
        uint8_t enable;
        uint8_t reserved1[3];
        uint32_t videoBitrate;
        uint32_t frameRate;
        uint8_t reserved2[32];
    } QDR_ZEROCHAN_CFG;

    typedef struct
    {
        uint32_t size;
        float x;
        float y;
        uint8_t state;
        uint8_t zoomFlag;
        uint8_t reserved[62];
    } QDR_ZERO_ZOOM_CFG;

    // Intelligent analysis of the tracking cameras.
    typedef struct
    {
        uint32_t size;
        uint8_t enable; // 0 off
        uint8_t reserved[151];
    } QDR_INTELLIGENT_CFG;

    // Tracking zoom of the tracking cameras.
    typedef struct
    {
        uint32_t size;
        uint8_t reserved1[7];
        uint8_t zoomRatio; // 1-15
        uint8_t reserved2[12];
    } QDR_TRACK_ZOOM_CFG;

    typedef struct
    {
        uint32_t diskNo;    // 0-based
        uint32_t capacity;  // MB
        uint32_t freeSpace; // MB
        uint32_t status;    // 0 normal, 1 raw (unformatted), 2 error ... 14 no disk
        uint8_t attribute;  // 0 read-write, 1 redundant, 2 read-only
        uint8_t type;       // 0 local, 1 eSATA, 2 NAS, 3 iSCSI, 4 virtual disk
        uint8_t drive;      // the drive's character
        uint8_t reserved1;
        uint32_t group; // the disk group, 0 none
        uint8_t reserved2[120];
    } QDR_SINGLE_HD;

    typedef struct
    {
        uint32_t size;
        uint32_t diskCount;
        QDR_SINGLE_HD disks[33];
    } QDR_HDCFG;

    // The record of QDR_RemoteControl's QDR_DELETE_INVALID_DISK.
    typedef struct
    {
        uint16_t size;
        uint8_t reserved1[6];
        uint8_t deleteAll; // 1: every disk that is no longer there
        uint8_t reserved2[31];
    } QDR_DELETE_INVALID_DISK_PARAM;

    // Division types run in bytes and end at the first 0.
    typedef struct
    {
        uint32_t size;
        uint8_t decodeChannels;
        uint8_t startChannel;
        uint8_t vgaCount;
        uint8_t bncCount;
        uint8_t vgaDivisions[8][12];
        uint8_t bncDivisions[4];
        uint8_t reserved1;
        uint8_t hdmiCount;
        uint8_t dviCount;
        uint8_t reserved2[77];
        uint8_t hdmiDivisions[4][8];
        uint8_t dviDivisions[4][8];
        uint8_t reserved3[24];
    } QDR_DECODER_ABILITY;

    typedef struct
    {
        uint8_t kind; // 0 and 1 BNC outputs, 2 HD outputs
        uint8_t decodeChannels;
        uint8_t outputCount;
        uint8_t firstChannel; // first decoding channel before adding the base
        uint8_t firstOutput;
        uint8_t reserved2[88];
        uint8_t divisions[8][8]; // per output of the entry
        uint8_t reserved3[3];
    } QDR_SLOT_DECODER_ENTRY;

    typedef struct
    {
        uint32_t size;
        uint8_t entryCount;
        uint8_t outputBase;
        uint8_t reserved1[2];
        QDR_SLOT_DECODER_ENTRY entries[6];
        uint8_t reserved2[64];
    } QDR_SLOT_DECODER_ABILITY;

    // One choice of a compression ability list: a resolution or bitrate code with its name.
    typedef struct
    {
        int32_t value;
        char text[32]; // not NUL-terminated when all 32 bytes are used
        uint8_t reserved[16];
    } QDR_COMPRESSION_NODE;

    // The picture sizes of one kind (1: main stream pictures), best first, as the nodes of a list: each
    // node's value is a picture size code, its text the size's name. The best size, node 0's value,
    // reads as sizes[0].
    typedef struct
    {
        int32_t type;
        char name[32];
        int32_t sizeCount;
        union
        {
            int32_t sizes[1];
            QDR_COMPRESSION_NODE nodes[256];
        };
    } QDR_PICTURE_SIZE_ENTRY;

    typedef struct
    {
        uint32_t size;
        int32_t entryCount;
        QDR_PICTURE_SIZE_ENTRY entries[12];
    } QDR_PICTURE_ABILITY;

    // A list of the compression ability: 1 main, 2 sub, 3 event stream resolutions, 6 event bitrates.
    typedef struct
    {
        int32_t type;
        uint8_t reserved[32];
        int32_t nodeCount;
        QDR_COMPRESSION_NODE nodes[256];
    } QDR_COMPRESSION_LIST;

    // Answer of the compression ability (1024) of one channel: fixed lists, the first listCount used.
    typedef struct
    {
        uint32_t size;
        int32_t listCount;
        QDR_COMPRESSION_LIST lists[12];
    } QDR_COMPRESSION_ABILITY;

    // The question of QDR_ABILITY_COMPRESS_LIMITS: what one stream of a channel can take, given its
    // compression record as it stands.
    typedef struct
    {
        uint32_t size;
        int32_t channel;
        uint8_t streamKind; // 1 main, 2 sub, 3 event
        uint8_t reserved[15];
        QDR_COMPRESS_CFG record;
    } QDR_COMPRESS_LIMITS_COND;

#pragma pack(pop)

    // Exception callback: runs on the SDK's own thread. The handle names the stream, talk or alarm
    // channel an exception is about, -1 for a login link.
    typedef void (*QDR_EXCEPTION_CALLBACK)(uint32_t type, int32_t userId, int32_t handle, void* user);

    // ---- life time --------------------------------------------------------------------------------
    // Counted: every successful QDR_Init needs one QDR_Cleanup; the last cleanup closes every login.
    QDR_BOOL QDR_Init(void);
    QDR_BOOL QDR_Cleanup(void);
    QDR_BOOL QDR_SetConnectTime(uint32_t waitTimeMs, uint32_t tryTimes);
    // A null callback unregisters; when this returns, no earlier callback runs any more.
    QDR_BOOL QDR_SetExceptionCallBack_V30(uint32_t message, void* window, QDR_EXCEPTION_CALLBACK callback,
                                          void* user);

    // ---- errors -----------------------------------------------------------------------------------
    // Per thread: the error of the thread's last failed call; successful calls leave it alone.
    uint32_t QDR_GetLastError(void);
    // Text of the thread's last error; fills errorNo with the number when it is not null.
    const char* QDR_GetErrorMsg(int32_t* errorNo);

    // ---- login ------------------------------------------------------------------------------------
    // Address is an IP address or a host name; returns the login ID, or -1.
    int32_t QDR_Login_V30(const char* address, uint16_t port, const char* userName, const char* password,
                          QDR_DEVICEINFO_V30* deviceInfo);
    // When this returns, no exception callback for the login runs any more.
    QDR_BOOL QDR_Logout_V30(int32_t userId);
    // Asks an IP server for the address of a device registered there by name (nameLength > 0) or else by
    // serial number. The address buffer receives at most 64 characters and a NUL: pass at least 65 bytes.
    QDR_BOOL QDR_GetDVRIPByResolveSvr(const char* serverAddress, uint16_t serverPort, const char* deviceName,
                                      uint16_t nameLength, const char* serialNumber, uint16_t serialLength,
                                      char* address);
    QDR_BOOL QDR_GetDVRIPByResolveSvr_EX(const char* serverAddress, uint16_t serverPort,
                                         const char* deviceName, uint16_t nameLength,
                                         const char* serialNumber, uint16_t serialLength, char* address,
                                         uint32_t* port);

    // ---- configuration and state ------------------------------------------------------------------
    // The buffer must hold the command's whole block; bytesReturned (may be null) gets the block size.
    QDR_BOOL QDR_GetDVRConfig(int32_t userId, uint32_t command, int32_t channel, void* buffer,
                              uint32_t bufferSize, uint32_t* bytesReturned);
    // The size must be exactly the command's block size.
    QDR_BOOL QDR_SetDVRConfig(int32_t userId, uint32_t command, int32_t channel, const void* buffer,
                              uint32_t bufferSize);
    QDR_BOOL QDR_GetDVRWorkState_V30(int32_t userId, QDR_WORKSTATE_V30* workState);

    // ---- one-block configuration calls: fixed-size opaque blocks of the configuration dialogs ------
    // Sizes: RTSP 60, scale 20, IPC protocol list 1016, UPnP NAT state 3992, ATM frame format 2084, ATM
    // protocol 36920, physical disks 2760, arrays 1544, virtual disks 18440 (the three lists need their
    // size in their first word), array space 2052, PTZ protocols 4016. A get gives back what the last
    // set stored (zero before); QDR_ERR_PARAMETER for a null block.
    QDR_BOOL QDR_GetRtspConfig(int32_t userId, int32_t reserved, void* config);
    QDR_BOOL QDR_SetRtspConfig(int32_t userId, int32_t reserved, const void* config);
    QDR_BOOL QDR_GetScaleCFG_V30(int32_t userId, void* config);
    QDR_BOOL QDR_SetScaleCFG_V30(int32_t userId, const void* config);
    QDR_BOOL QDR_GetIPCProtoList(int32_t userId, void* list);
    QDR_BOOL QDR_GetUpnpNatState(int32_t userId, void* state);
    QDR_BOOL QDR_GetAtmFrameFormat_V30(int32_t userId, int32_t reserved, void* format);
    QDR_BOOL QDR_SetAtmFrameFormat_V30(int32_t userId, int32_t reserved, const void* format);
    QDR_BOOL QDR_GetAtmProtocol(int32_t userId, void* protocol);
    QDR_BOOL QDR_GetPDList(int32_t userId, void* list);
    QDR_BOOL QDR_GetArrayList(int32_t userId, void* list);
    QDR_BOOL QDR_GetVDList(int32_t userId, void* list);
    QDR_BOOL QDR_GetArraySpaceAlloc(int32_t userId, uint32_t arrayId, void* space);
    QDR_BOOL QDR_GetPTZProtocol(int32_t userId, void* protocols);
    QDR_BOOL QDR_GetPTZProtocol_Ex(int32_t userId, int32_t channel, void* protocols);
    // Picture adjustment of a video channel (QDR_ERR_CHANNEL for one the device lacks).
    QDR_BOOL QDR_GetVideoEffect(int32_t userId, int32_t channel, uint32_t* brightness, uint32_t* contrast,
                                uint32_t* saturation, uint32_t* hue);
    QDR_BOOL QDR_SetVideoEffect(int32_t userId, int32_t channel, uint32_t brightness, uint32_t contrast,
                                uint32_t saturation, uint32_t hue);
    // Commands of QDR_GetDeviceConfig and QDR_RemoteControl.
    enum
    {
        QDR_GET_SINGLE_VIDEO_EFFECT = 6105,
        QDR_SET_SINGLE_VIDEO_EFFECT = 6106,
        QDR_DELETE_INVALID_DISK = 6107,
        QDR_REMOTE_CONTROL_ARM = 3205,
        QDR_REMOTE_CONTROL_DISARM = 3206,
        QDR_REMOTE_CONTROL_STUDY = 3207,
        QDR_DOOR_DETECTOR_STUDY = 3208,
        QDR_WPS_CONNECT = 3220,
        QDR_UPDATE_WPS_PIN = 3223,
    };
#pragma pack(push, 1)
    // QDR_GET_SINGLE_VIDEO_EFFECT asks for the levels of an effect mode of a channel.
    typedef struct
    {
        uint32_t size;
        int32_t channel;
        int32_t mode;
        uint8_t reserved[32];
    } QDR_SINGLE_EFFECT_COND;

    typedef struct
    {
        uint32_t status; // 0 answered
    } QDR_SINGLE_EFFECT_STATUS;

    // Brightness, contrast, saturation, hue, sharpness and noise reduction on the device's scale.
    typedef struct
    {
        uint32_t levels[6];
        uint8_t reserved[12];
    } QDR_SINGLE_EFFECT_RESULT;

    // QDR_REMOTE_CONTROL_ARM / _DISARM.
    typedef struct
    {
        uint32_t size;
        uint32_t enable;
        uint16_t delay; // seconds before arming
        uint8_t reserved[30];
    } QDR_REMOTE_ARM;

    // QDR_REMOTE_CONTROL_STUDY (remote 1) and QDR_DOOR_DETECTOR_STUDY (remote 0, the detector's number).
    typedef struct
    {
        uint32_t size;
        uint32_t remote;
        uint8_t detector;
        uint8_t reserved[15];
    } QDR_REMOTE_STUDY;

    // QDR_SET_SINGLE_VIDEO_EFFECT: one level (its index in the result's levels) of a channel.
    typedef struct
    {
        int32_t channel;
        uint32_t parameter;
        uint32_t value;
        uint8_t reserved[12];
    } QDR_SINGLE_EFFECT_SET;
#pragma pack(pop)

    // QDR_GET_SINGLE_VIDEO_EFFECT: 44-byte conditions, a 4-byte status per entry and a 36-byte result per
    // entry.
    QDR_BOOL QDR_GetDeviceConfig(int32_t userId, uint32_t command, uint32_t count, const void* condition,
                                 uint32_t conditionSize, void* status, void* result, uint32_t resultSize);
    // Arm and disarm (40-byte blocks) and the two studies (24-byte blocks) begin with their block's size;
    // QDR_WPS_CONNECT takes 80 bytes, QDR_UPDATE_WPS_PIN no block, QDR_SET_SINGLE_VIDEO_EFFECT 24 bytes
    // and QDR_DELETE_INVALID_DISK 40 bytes; QDR_ERR_PARAMETER for a wrong size.
    QDR_BOOL QDR_RemoteControl(int32_t userId, uint32_t command, void* block, uint32_t size);
    // Every login of the device breaks (QDR_EXCEPTION_EXCHANGE) and resumes 20 s of world time later.
    QDR_BOOL QDR_RebootDVR(int32_t userId);
    // The device's configuration returns to its factory defaults.
    QDR_BOOL QDR_RestoreConfig(int32_t userId);
    QDR_BOOL QDR_GetDeviceAbility(int32_t userId, uint32_t abilityType, const void* input,
                                  uint32_t inputLength, void* output, uint32_t outputLength);

    // ---- pictures and talk ------------------------------------------------------------------------
    // Writes a JPEG file of the channel's current picture; no file is left behind on failure.
    QDR_BOOL QDR_CaptureJPEGPicture(int32_t userId, int32_t channel, const QDR_JPEGPARA* jpegParam,
                                    const char* fileName);
    QDR_BOOL QDR_StopVoiceCom(int32_t voiceHandle);

    // ---- live streams, PTZ and voice talk ---------------------------------------------------------
    // Data types of a live stream's blocks.
    enum
    {
        QDR_SYSHEAD = 1,    // the 40-byte stream head; sent first to every new viewer and after a change
        QDR_STREAMDATA = 2, // packets of the stream format
    };

#pragma pack(push, 1)
    // Client record of a real play. The window and the multicast text are 32-bit tokens of the
    // original layout: 0 (no window, no multicast address).
    typedef struct
    {
        int32_t channel;
        uint32_t linkMode; // transport in the low bits; bit 31 set asks for the sub stream
        uint32_t window;
        uint32_t multicast;
    } QDR_CLIENTINFO;

    typedef struct
    {
        uint8_t preset; // 0: the point is unused
        uint8_t dwell;  // seconds
        uint8_t speed;
        uint8_t reserved;
    } QDR_CRUISE_POINT;

    typedef struct
    {
        QDR_CRUISE_POINT points[32];
    } QDR_CRUISE_RET;

    typedef struct
    {
        int32_t xTop;
        int32_t yTop;
        int32_t xBottom;
        int32_t yBottom;
        int32_t counter;
    } QDR_POINT_FRAME;
#pragma pack(pop)

    // PTZ commands (QDR_PTZControlWithSpeed_Other and friends); others pass through to the journal.
    enum
    {
        QDR_PTZ_LIGHT_POWER = 2, // stop 0 switches on, 1 off
        QDR_PTZ_WIPER_POWER = 3,
        QDR_PTZ_ZOOM_IN = 11, // lens moves, while not stopped
        QDR_PTZ_ZOOM_OUT = 12,
        QDR_PTZ_FOCUS_NEAR = 13,
        QDR_PTZ_FOCUS_FAR = 14,
        QDR_PTZ_IRIS_OPEN = 15,
        QDR_PTZ_IRIS_CLOSE = 16,
        QDR_PTZ_TILT_UP = 21, // head moves, while not stopped
        QDR_PTZ_TILT_DOWN = 22,
        QDR_PTZ_PAN_LEFT = 23,
        QDR_PTZ_PAN_RIGHT = 24,
        QDR_PTZ_UP_LEFT = 25,
        QDR_PTZ_UP_RIGHT = 26,
        QDR_PTZ_DOWN_LEFT = 27,
        QDR_PTZ_DOWN_RIGHT = 28,
        QDR_PTZ_AUTO_PAN = 29,
        QDR_PTZ_SET_PRESET = 8,
        QDR_PTZ_CLE_PRESET = 9,
        QDR_PTZ_GOTO_PRESET = 39,
        QDR_PTZ_FILL_PRE_SEQ = 30, // cruise: point gets a preset
        QDR_PTZ_SET_SEQ_DWELL = 31,
        QDR_PTZ_SET_SEQ_SPEED = 32,
        QDR_PTZ_CLE_PRE_SEQ = 33,
        QDR_PTZ_PATTERN_RECORD = 34, // pattern (QDR_PTZTrack_Other): records what the head does
        QDR_PTZ_PATTERN_STOP = 35,   // ends recording or running the pattern
        QDR_PTZ_PATTERN_RUN = 36,
        QDR_PTZ_RUN_SEQ = 37,
        QDR_PTZ_STOP_SEQ = 38,
        QDR_PTZ_SEQ_POINT_BEGIN = 41, // cruise: frame the commands of a new point
        QDR_PTZ_SEQ_POINT_END = 42,
    };

    // Runs on the world's producer thread; the buffer is valid during the call only. After the stop
    // call of the handle returns, no call for it runs any more.
    typedef void (*QDR_REALDATA_CALLBACK)(int32_t realHandle, uint32_t dataType, uint8_t* buffer,
                                          uint32_t size, void* user);
    // Handle >= 0 or -1 (QDR_ERR_CHANNEL, QDR_ERR_CHANNEL_STATE, QDR_ERR_USER_NOT_EXIST, QDR_ERR_CONNECT,
    // QDR_ERR_TIMEOUT). Viewers of one channel and stream share the device's one stream.
    int32_t QDR_RealPlay_V30(int32_t userId, const QDR_CLIENTINFO* client, QDR_REALDATA_CALLBACK callback,
                             void* user, QDR_BOOL blocked);
    QDR_BOOL QDR_StopRealPlay(int32_t realHandle);
    int32_t QDR_ZeroStartPlay(int32_t userId, const QDR_CLIENTINFO* client, QDR_REALDATA_CALLBACK callback,
                              void* user, QDR_BOOL blocked);
    QDR_BOOL QDR_ZeroStopPlay(int32_t realHandle);
    // The stream of the channel jumps to its next key frame.
    QDR_BOOL QDR_MakeKeyFrame(int32_t userId, int32_t channel);
    QDR_BOOL QDR_MakeKeyFrameSub(int32_t userId, int32_t channel);
    QDR_BOOL QDR_ZeroMakeKeyFrame(int32_t userId, int32_t channel);

    // Presets 1-256, cruise routes 1-16 with points 1-32; QDR_ERR_NOT_SUPPORTED without PTZ.
    QDR_BOOL QDR_PTZControlWithSpeed_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t stop,
                                           uint32_t speed);
    QDR_BOOL QDR_PTZCruise_Other(int32_t userId, int32_t channel, uint32_t command, uint8_t route,
                                 uint8_t point, uint16_t value);
    QDR_BOOL QDR_PTZTrack_Other(int32_t userId, int32_t channel, uint32_t command);
    QDR_BOOL QDR_PTZPreset_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t preset);
    QDR_BOOL QDR_GetPTZCruise(int32_t userId, int32_t channel, int32_t route, QDR_CRUISE_RET* cruise);
    // The rectangle is in 0-255 picture units: centred, zoomed in when drawn left to right, out otherwise.
    QDR_BOOL QDR_PTZSelZoomIn_EX(int32_t userId, int32_t channel, const QDR_POINT_FRAME* frame);
    QDR_BOOL QDR_FocusOnePush(int32_t userId, int32_t channel);
    QDR_BOOL QDR_ResetLens(int32_t userId, int32_t channel);

    // Device audio of a talk: 40-ms G.711 frames on the world's thread.
    typedef void (*QDR_VOICEDATA_CALLBACK)(int32_t voiceHandle, char* buffer, uint32_t size, uint8_t flag,
                                           void* user);
    // Handle >= 0 or -1 (QDR_ERR_NOT_SUPPORTED for a device without audio). QDR_StopVoiceCom returns
    // after a callback in flight returned.
    int32_t QDR_StartVoiceCom_V30(int32_t userId, uint32_t voiceChannel, QDR_BOOL needClientData,
                                  QDR_VOICEDATA_CALLBACK callback, void* user);

    // ---- alarm channels, the SDK's own log and its local configuration ----------------------------
#pragma pack(push, 1)
    // Parameter block of the V41 alarm-channel setup.
    typedef struct
    {
        uint32_t size;
        uint8_t level; // the program arms with 3
        uint8_t reserved[15];
    } QDR_SETUPALARM_PARAM;

    // Local configuration of the SDK itself; byte 0 chooses how device abilities are read.
    typedef struct
    {
        uint8_t abilityType;
        uint8_t reserved[511];
    } QDR_SDK_LOCAL_CFG;
#pragma pack(pop)

    // Opens the alarm channel of a login: the device's alarms reach the message callback while one is
    // open. Handle >= 0 or -1 (QDR_ERR_USER_NOT_EXIST, QDR_ERR_CONNECT, QDR_ERR_TIMEOUT, QDR_ERR_NOT_INIT).
    int32_t QDR_SetupAlarmChan_V30(int32_t userId);
    // The same with a parameter block; null: QDR_ERR_PARAMETER.
    int32_t QDR_SetupAlarmChan_V41(int32_t userId, const QDR_SETUPALARM_PARAM* param);
    // QDR_ERR_PARAMETER for a handle that is not open.
    QDR_BOOL QDR_CloseAlarmChan_V30(int32_t alarmHandle);
    // Level 0 turns the log off; the folder must exist (QDR_ERR_PARAMETER otherwise).
    QDR_BOOL QDR_SetLogToFile(uint32_t logLevel, const char* logDir, QDR_BOOL autoDelete);
    // Null: QDR_ERR_PARAMETER.
    QDR_BOOL QDR_SetSDKLocalConfig(const QDR_SDK_LOCAL_CFG* config);

    // ---- alarm messages -------------------------------------------------------------------------
    enum
    {
        QDR_COMM_ALARM = 0x1100,        // QDR_ALARMINFO
        QDR_COMM_ALARM_RULE = 0x1102,   // QDR_RULE_ALARM
        QDR_COMM_IPC_AUXALARM = 0x2820, // QDR_IPC_AUXALARM
        QDR_COMM_ALARM_V30 = 0x4000,    // QDR_ALARMINFO_V30
    };
#pragma pack(push, 1)
    // The sender of an alarm message.
    typedef struct
    {
        int32_t userId;
        uint8_t valid[8];
        char serialNumber[48]; // not terminated when all 48 are used
        char deviceName[32];
        uint8_t macAddress[6];
        uint16_t linkPort;
        char deviceIP[128];
        char socketIP[128];
        uint8_t ipProtocol;
        uint8_t reserved[15];
    } QDR_ALARMER;

    typedef struct
    {
        int32_t alarmType;
        int32_t alarmInput; // from 0
        int32_t alarmOutput[4];
        int32_t relatedChannel[16]; // entry i: channel start + i is linked to the input
        int32_t channel[16];        // entry i: channel start + i raised the alarm
        int32_t disk[16];           // entry i: disk i + 1 raised the alarm
    } QDR_ALARMINFO;

    typedef struct
    {
        int32_t alarmType;
        int32_t alarmInput;
        uint8_t alarmOutput[96];
        uint8_t relatedChannel[64];
        uint8_t channel[64];
        uint8_t disk[33];
    } QDR_ALARMINFO_V30;

    typedef struct
    {
        uint32_t size;
        int32_t channel; // channel number
        uint8_t auxType; // 0 unknown, 1 passive infrared, 2 wireless, 3 call for help
        uint8_t reserved[3];
    } QDR_IPC_AUXALARM;

    typedef struct
    {
        uint32_t size;
        uint8_t reserved1[44];
        uint32_t ruleEvent; // one bit: 1 crossing a plane ... 256 crowd density
        uint8_t reserved2[116];
        char ipv4[16];
        uint8_t reserved3[128];
        uint16_t port;
        uint8_t channel;
        uint8_t reserved4;
        uint32_t pictureLength; // 0 without a picture
        uint8_t reserved5[16];
        uint32_t picture; // token of the picture: QDR_GetAlarmPicture during the callback
    } QDR_RULE_ALARM;
#pragma pack(pop)

    // Message callback: runs on the SDK's alarm thread, one message at a time, in order.
    typedef QDR_BOOL (*QDR_MSG_CALLBACK)(int32_t command, QDR_ALARMER* alarmer, char* alarmInfo,
                                         uint32_t length, void* user);
    // One callback for the process; null unregisters and returns after a callback in flight returned.
    QDR_BOOL QDR_SetDVRMessageCallBack_V30(QDR_MSG_CALLBACK callback, void* user);
    // The picture bytes of a rule alarm's token while its callback runs; null for another token or
    // when the length exceeds the picture.
    const uint8_t* QDR_GetAlarmPicture(uint32_t token, uint32_t length);

    // ---- client-audio broadcast ------------------------------------------------------------------
    // The PC's microphone could not be opened.
    enum
    {
        QDR_ERR_AUDIO_CAPTURE = 30,
    };
    // Starts capturing the PC's microphone (QDR_ERR_AUDIO_CAPTURE without one, QDR_ERR_ORDER when it
    // already captures); the callback may be null.
    QDR_BOOL QDR_ClientAudioStart_V30(QDR_VOICEDATA_CALLBACK callback, void* user);
    // Stops the capture; every device leaves the broadcast (QDR_ERR_ORDER when nothing captures).
    QDR_BOOL QDR_ClientAudioStop();
    // Sends the capture to a login: handle >= 0 or -1 (QDR_ERR_ORDER before the capture started,
    // QDR_ERR_USER_NOT_EXIST, QDR_ERR_NOT_SUPPORTED for a device without audio, QDR_ERR_CHANNEL).
    int32_t QDR_AddDVR_V30(int32_t userId, uint32_t voiceChannel);
    // QDR_ERR_PARAMETER for a handle that is not in the broadcast.
    QDR_BOOL QDR_DelDVR_V30(int32_t voiceHandle);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(QDR_DEVICEINFO_V30) == 80);
static_assert(offsetof(QDR_DEVICEINFO_V30, deviceTypeByte) == 51);
static_assert(offsetof(QDR_DEVICEINFO_V30, analogChannels) == 52);
static_assert(offsetof(QDR_DEVICEINFO_V30, startChannel) == 53);
static_assert(offsetof(QDR_DEVICEINFO_V30, ipChannels) == 55);
static_assert(offsetof(QDR_DEVICEINFO_V30, zeroChannels) == 56);
static_assert(offsetof(QDR_DEVICEINFO_V30, support) == 59);
static_assert(offsetof(QDR_DEVICEINFO_V30, deviceType) == 62);
static_assert(sizeof(QDR_JPEGPARA) == 4);
static_assert(sizeof(QDR_TIME) == 24);
static_assert(sizeof(QDR_DISK_STATE) == 12);
static_assert(sizeof(QDR_CHANNEL_STATE_V30) == 892);
static_assert(offsetof(QDR_CHANNEL_STATE_V30, bitRate) == 4);
static_assert(offsetof(QDR_CHANNEL_STATE_V30, linkCount) == 8);
static_assert(offsetof(QDR_CHANNEL_STATE_V30, ipLinkCount) == 876);
static_assert(sizeof(QDR_WORKSTATE_V30) == 57760);
static_assert(offsetof(QDR_WORKSTATE_V30, disks) == 4);
static_assert(offsetof(QDR_WORKSTATE_V30, channels) == 400);
static_assert(sizeof(QDR_DEVICE_PARAM) == 132);
static_assert(offsetof(QDR_DEVICE_PARAM, softwareVersion) == 92);
static_assert(offsetof(QDR_DEVICE_PARAM, deviceTypeByte) == 123);
static_assert(offsetof(QDR_DEVICE_PARAM, analogChannels) == 124);
static_assert(offsetof(QDR_DEVICE_PARAM, maxIpChannels) == 131);
static_assert(sizeof(QDR_PICTURE_CFG) == 7752);
static_assert(sizeof(QDR_SINGLE_EFFECT_COND) == 44);
static_assert(offsetof(QDR_SINGLE_EFFECT_COND, channel) == 4);
static_assert(offsetof(QDR_SINGLE_EFFECT_COND, mode) == 8);
static_assert(sizeof(QDR_SINGLE_EFFECT_STATUS) == 4);
static_assert(sizeof(QDR_SINGLE_EFFECT_RESULT) == 36);
static_assert(sizeof(QDR_SINGLE_EFFECT_SET) == 24);
static_assert(sizeof(QDR_REMOTE_ARM) == 40);
static_assert(offsetof(QDR_REMOTE_ARM, enable) == 4);
static_assert(offsetof(QDR_REMOTE_ARM, delay) == 8);
static_assert(sizeof(QDR_REMOTE_STUDY) == 24);
static_assert(offsetof(QDR_REMOTE_STUDY, remote) == 4);
static_assert(offsetof(QDR_REMOTE_STUDY, detector) == 8);
static_assert(offsetof(QDR_SINGLE_EFFECT_SET, parameter) == 4);
static_assert(offsetof(QDR_SINGLE_EFFECT_SET, value) == 8);
static_assert(offsetof(QDR_PICTURE_CFG, channelName) == 4);
static_assert(offsetof(QDR_PICTURE_CFG, showName) == 104);
static_assert(offsetof(QDR_PICTURE_CFG, nameX) == 108);
static_assert(offsetof(QDR_PICTURE_CFG, nameY) == 110);
static_assert(offsetof(QDR_PICTURE_CFG, videoLoss) == 112);
static_assert(offsetof(QDR_PICTURE_CFG, motion) == 768);
static_assert(offsetof(QDR_PICTURE_CFG, tamper) == 7304);
static_assert(offsetof(QDR_PICTURE_CFG, privacyEnable) == 7640);
static_assert(offsetof(QDR_PICTURE_CFG, privacyZones) == 7644);
static_assert(offsetof(QDR_PICTURE_CFG, showOsd) == 7676);
static_assert(offsetof(QDR_PICTURE_CFG, osdX) == 7680);
static_assert(offsetof(QDR_PICTURE_CFG, osdY) == 7682);
static_assert(offsetof(QDR_PICTURE_CFG, dateFormat) == 7684);
static_assert(offsetof(QDR_PICTURE_CFG, showWeek) == 7685);
static_assert(offsetof(QDR_PICTURE_CFG, osdAttribute) == 7686);
static_assert(offsetof(QDR_PICTURE_CFG, hourType) == 7687);
static_assert(offsetof(QDR_PICTURE_CFG, fontSize) == 7688);
static_assert(sizeof(QDR_ALARMIN_CFG) == 1020);
static_assert(offsetof(QDR_ALARMIN_CFG, name) == 4);
static_assert(offsetof(QDR_ALARMIN_CFG, sensorType) == 36);
static_assert(offsetof(QDR_ALARMIN_CFG, handleAlarm) == 37);
static_assert(offsetof(QDR_ALARMIN_CFG, handling) == 40);
static_assert(offsetof(QDR_ALARMIN_CFG, alarmOutputs) == 44);
static_assert(offsetof(QDR_ALARMIN_CFG, schedule) == 140);
static_assert(offsetof(QDR_ALARMIN_CFG, recordChannels) == 364);
static_assert(offsetof(QDR_ALARMIN_CFG, presetEnable) == 428);
static_assert(offsetof(QDR_ALARMIN_CFG, presetNumber) == 492);
static_assert(offsetof(QDR_ALARMIN_CFG, patrolEnable) == 748);
static_assert(offsetof(QDR_ALARMIN_CFG, patrolNumber) == 812);
static_assert(offsetof(QDR_ALARMIN_CFG, patternEnable) == 876);
static_assert(offsetof(QDR_ALARMIN_CFG, patternNumber) == 940);
static_assert(offsetof(QDR_ALARMIN_CFG, reserved3) == 1004);
static_assert(sizeof(QDR_ALARMIN_LIST) == 160 * 1020);
static_assert(sizeof(QDR_NETDISK_ENTRY) == 344);
static_assert(offsetof(QDR_NETDISK_ENTRY, type) == 0);
static_assert(offsetof(QDR_NETDISK_ENTRY, reserved1) == 1);
static_assert(offsetof(QDR_NETDISK_ENTRY, address) == 4);
static_assert(offsetof(QDR_NETDISK_ENTRY, reserved2) == 20);
static_assert(offsetof(QDR_NETDISK_ENTRY, directory) == 148);
static_assert(offsetof(QDR_NETDISK_ENTRY, reserved3) == 276);
static_assert(sizeof(QDR_NETDISK_CFG) == 5508);
static_assert(offsetof(QDR_NETDISK_CFG, entries) == 4);
static_assert(sizeof(QDR_STREAM_PARAM) == 28);
static_assert(offsetof(QDR_STREAM_PARAM, bitrateType) == 2);
static_assert(offsetof(QDR_STREAM_PARAM, videoBitrate) == 4);
static_assert(offsetof(QDR_STREAM_PARAM, frameRate) == 8);
static_assert(offsetof(QDR_STREAM_PARAM, iFrameInterval) == 12);
static_assert(offsetof(QDR_STREAM_PARAM, frameType) == 14);
static_assert(offsetof(QDR_STREAM_PARAM, videoEncodeType) == 16);
static_assert(offsetof(QDR_STREAM_PARAM, complexity) == 18);
static_assert(sizeof(QDR_COMPRESS_CFG) == 116);
static_assert(offsetof(QDR_COMPRESS_CFG, mainStream) == 4);
static_assert(offsetof(QDR_COMPRESS_CFG, reservedStream) == 32);
static_assert(offsetof(QDR_COMPRESS_CFG, eventStream) == 60);
static_assert(offsetof(QDR_COMPRESS_CFG, subStream) == 88);
static_assert(offsetof(QDR_COMPRESS_CFG, mainStream) + offsetof(QDR_STREAM_PARAM, resolution) == 5);
static_assert(sizeof(QDR_IPALARMIN_ENTRY) == 20);
static_assert(sizeof(QDR_IPALARMIN_CFG) == 2564);
static_assert(offsetof(QDR_IPALARMIN_CFG, entries) == 4);
static_assert(sizeof(QDR_IPDEVICE_INFO) == 296);
static_assert(offsetof(QDR_IPDEVICE_INFO, protocol) == 1);
static_assert(offsetof(QDR_IPDEVICE_INFO, userName) == 4);
static_assert(offsetof(QDR_IPDEVICE_INFO, password) == 36);
static_assert(offsetof(QDR_IPDEVICE_INFO, domain) == 52);
static_assert(offsetof(QDR_IPDEVICE_INFO, ipv4) == 116);
static_assert(offsetof(QDR_IPDEVICE_INFO, ipv6) == 132);
static_assert(offsetof(QDR_IPDEVICE_INFO, port) == 260);
static_assert(sizeof(QDR_STREAM_MODE) == 496);
static_assert(offsetof(QDR_STREAM_MODE, enable) == 4);
static_assert(offsetof(QDR_STREAM_MODE, ipDevice) == 5);
static_assert(offsetof(QDR_STREAM_MODE, channel) == 6);
static_assert(offsetof(QDR_STREAM_MODE, source) == 8);
static_assert(sizeof(QDR_STREAM_MEDIA_SOURCE) == 488);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, inUse) == 8);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, serverIPv4) == 12);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, serverPort) == 156);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, serverProtocol) == 158);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, deviceIPv4) == 228);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, deviceIPv6) == 244);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, devicePort) == 372);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, channel) == 374);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, streamProtocol) == 375);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, streamType) == 376);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, zero) == 377);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, domain) == 384);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, userName) == 448);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_MEDIA_SOURCE, password) == 480);
static_assert(sizeof(QDR_STREAM_IPSERVER_SOURCE) == 488);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_IPSERVER_SOURCE, serverIPv4) == 8);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_IPSERVER_SOURCE, port) == 152);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_IPSERVER_SOURCE, nameLength) == 154);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_IPSERVER_SOURCE, deviceName) == 156);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_IPSERVER_SOURCE, serialLength) == 188);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_IPSERVER_SOURCE, serial) == 194);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_IPSERVER_SOURCE, userName) == 242);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_IPSERVER_SOURCE, password) == 274);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_IPSERVER_SOURCE, channel) == 290);
static_assert(sizeof(QDR_STREAM_DDNS_SOURCE) == 488);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_DDNS_SOURCE, server) == 8);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_DDNS_SOURCE, port) == 72);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_DDNS_SOURCE, domainLength) == 74);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_DDNS_SOURCE, domain) == 76);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_DDNS_SOURCE, serialLength) == 108);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_DDNS_SOURCE, serial) == 112);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_DDNS_SOURCE, userName) == 160);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_DDNS_SOURCE, password) == 192);
static_assert(offsetof(QDR_STREAM_MODE, source) + offsetof(QDR_STREAM_DDNS_SOURCE, channel) == 208);
static_assert(sizeof(QDR_IPPARA_CFG) == 50792);
static_assert(offsetof(QDR_IPPARA_CFG, analogChannels) == 8);
static_assert(offsetof(QDR_IPPARA_CFG, ipChannels) == 12);
static_assert(offsetof(QDR_IPPARA_CFG, firstIpChannel) == 16);
static_assert(offsetof(QDR_IPPARA_CFG, analogEnable) == 20);
static_assert(offsetof(QDR_IPPARA_CFG, ipDevices) == 84);
static_assert(offsetof(QDR_IPPARA_CFG, streams) == 19028);
static_assert(sizeof(QDR_ZEROCHAN_CFG) == 48);
static_assert(offsetof(QDR_ZEROCHAN_CFG, enable) == 4);
static_assert(sizeof(QDR_ZERO_ZOOM_CFG) == 76);
static_assert(offsetof(QDR_ZERO_ZOOM_CFG, x) == 4);
static_assert(offsetof(QDR_ZERO_ZOOM_CFG, y) == 8);
static_assert(offsetof(QDR_ZERO_ZOOM_CFG, state) == 12);
static_assert(offsetof(QDR_ZERO_ZOOM_CFG, zoomFlag) == 13);
static_assert(sizeof(QDR_INTELLIGENT_CFG) == 156);
static_assert(offsetof(QDR_INTELLIGENT_CFG, enable) == 4);
static_assert(sizeof(QDR_TRACK_ZOOM_CFG) == 24);
static_assert(offsetof(QDR_TRACK_ZOOM_CFG, zoomRatio) == 11);
static_assert(sizeof(QDR_SINGLE_HD) == 144);
static_assert(offsetof(QDR_SINGLE_HD, capacity) == 4);
static_assert(offsetof(QDR_SINGLE_HD, freeSpace) == 8);
static_assert(offsetof(QDR_SINGLE_HD, status) == 12);
static_assert(offsetof(QDR_SINGLE_HD, attribute) == 16);
static_assert(offsetof(QDR_SINGLE_HD, type) == 17);
static_assert(offsetof(QDR_SINGLE_HD, drive) == 18);
static_assert(offsetof(QDR_SINGLE_HD, group) == 20);
static_assert(offsetof(QDR_SINGLE_HD, reserved2) == 24);
static_assert(sizeof(QDR_HDCFG) == 4760);
static_assert(offsetof(QDR_HDCFG, diskCount) == 4);
static_assert(offsetof(QDR_HDCFG, disks) == 8);
static_assert(sizeof(QDR_DELETE_INVALID_DISK_PARAM) == 40);
static_assert(offsetof(QDR_DELETE_INVALID_DISK_PARAM, deleteAll) == 8);
static_assert(sizeof(QDR_DECODER_ABILITY) == 276);
static_assert(offsetof(QDR_DECODER_ABILITY, decodeChannels) == 4);
static_assert(offsetof(QDR_DECODER_ABILITY, startChannel) == 5);
static_assert(offsetof(QDR_DECODER_ABILITY, vgaCount) == 6);
static_assert(offsetof(QDR_DECODER_ABILITY, bncCount) == 7);
static_assert(offsetof(QDR_DECODER_ABILITY, vgaDivisions) == 8);
static_assert(offsetof(QDR_DECODER_ABILITY, bncDivisions) == 104);
static_assert(offsetof(QDR_DECODER_ABILITY, hdmiCount) == 109);
static_assert(offsetof(QDR_DECODER_ABILITY, dviCount) == 110);
static_assert(offsetof(QDR_DECODER_ABILITY, hdmiDivisions) == 188);
static_assert(offsetof(QDR_DECODER_ABILITY, dviDivisions) == 220);
static_assert(sizeof(QDR_SLOT_DECODER_ENTRY) == 160);
static_assert(offsetof(QDR_SLOT_DECODER_ENTRY, firstOutput) == 4);
static_assert(offsetof(QDR_SLOT_DECODER_ENTRY, divisions) == 93);
static_assert(sizeof(QDR_SLOT_DECODER_ABILITY) == 1032);
static_assert(offsetof(QDR_SLOT_DECODER_ABILITY, entryCount) == 4);
static_assert(offsetof(QDR_SLOT_DECODER_ABILITY, outputBase) == 5);
static_assert(offsetof(QDR_SLOT_DECODER_ABILITY, entries) == 8);
static_assert(sizeof(QDR_PICTURE_SIZE_ENTRY) == 13352);
static_assert(offsetof(QDR_PICTURE_SIZE_ENTRY, sizeCount) == 36);
static_assert(offsetof(QDR_PICTURE_SIZE_ENTRY, sizes) == 40);
static_assert(offsetof(QDR_PICTURE_SIZE_ENTRY, nodes) == 40);
static_assert(sizeof(QDR_PICTURE_ABILITY) == 160232);
static_assert(sizeof(QDR_COMPRESSION_ABILITY) == 160232);
static_assert(sizeof(QDR_COMPRESS_LIMITS_COND) == 140);
static_assert(offsetof(QDR_COMPRESS_LIMITS_COND, channel) == 4);
static_assert(offsetof(QDR_COMPRESS_LIMITS_COND, streamKind) == 8);
static_assert(offsetof(QDR_COMPRESS_LIMITS_COND, record) == 24);
static_assert(offsetof(QDR_PICTURE_ABILITY, entryCount) == 4);
static_assert(offsetof(QDR_PICTURE_ABILITY, entries) == 8);
static_assert(sizeof(QDR_CLIENTINFO) == 16);
static_assert(sizeof(QDR_CRUISE_RET) == 128);
static_assert(sizeof(QDR_POINT_FRAME) == 20);
static_assert(sizeof(QDR_SETUPALARM_PARAM) == 20);
static_assert(offsetof(QDR_SETUPALARM_PARAM, level) == 4);
static_assert(sizeof(QDR_SDK_LOCAL_CFG) == 512);
static_assert(sizeof(QDR_ALARMER) == 372);
static_assert(offsetof(QDR_ALARMER, serialNumber) == 12);
static_assert(sizeof(QDR_ALARMINFO) == 216);
static_assert(offsetof(QDR_ALARMINFO, alarmInput) == 4);
static_assert(offsetof(QDR_ALARMINFO, relatedChannel) == 24);
static_assert(offsetof(QDR_ALARMINFO, channel) == 88);
static_assert(offsetof(QDR_ALARMINFO, disk) == 152);
static_assert(sizeof(QDR_ALARMINFO_V30) == 265);
static_assert(offsetof(QDR_ALARMINFO_V30, alarmInput) == 4);
static_assert(offsetof(QDR_ALARMINFO_V30, relatedChannel) == 104);
static_assert(offsetof(QDR_ALARMINFO_V30, channel) == 168);
static_assert(offsetof(QDR_ALARMINFO_V30, disk) == 232);
static_assert(offsetof(QDR_IPC_AUXALARM, channel) == 4);
static_assert(offsetof(QDR_IPC_AUXALARM, auxType) == 8);
static_assert(offsetof(QDR_RULE_ALARM, ruleEvent) == 48);
static_assert(offsetof(QDR_RULE_ALARM, ipv4) == 168);
static_assert(offsetof(QDR_RULE_ALARM, port) == 312);
static_assert(offsetof(QDR_RULE_ALARM, channel) == 314);
static_assert(offsetof(QDR_RULE_ALARM, pictureLength) == 316);
static_assert(offsetof(QDR_RULE_ALARM, picture) == 336);
static_assert(sizeof(QDR_RULE_ALARM) == 340);
#endif

// ---- recordings: file, event, label, smart and picture searches -----------------------------------
// A search opens with a handle (>= 0, or -1 and the last error); its next-entry call answers one of
// QDR_FIND_... per call; the close call frees the handle. One handle lists at most 4000 entries.
#ifdef __cplusplus
extern "C"
{
#endif

    enum
    {
        QDR_FIND_FOUND = 1000,  // an entry was written to the result record
        QDR_FIND_NONE = 1001,   // the search found nothing
        QDR_FIND_BUSY = 1002,   // still searching: ask again
        QDR_FIND_END = 1003,    // no more entries
        QDR_FIND_FAILED = 1004, // the search failed; the last error tells why
    };

#pragma pack(push, 1)
    // Record-file search of a device: file type 0-13 (0 continuous, 1 motion, 2 alarm) or 255 any.
    typedef struct
    {
        int32_t channel;
        int32_t fileType;
        int32_t lockedFilter; // 0 unlocked only, 1 locked only, 255 either
        int32_t useCard;
        char cardNumber[32];
        QDR_TIME start;
        QDR_TIME stop;
    } QDR_FILECOND_V30;

    typedef struct
    {
        char fileName[100];
        QDR_TIME start;
        QDR_TIME stop;
        uint32_t fileSize;
        char cardNumber[32];
        uint8_t locked;
        uint8_t fileType;
        uint8_t reserved[2];
    } QDR_FINDDATA_V30;

    // Record-file search of a PC-NVR for the channel of a device it records.
    typedef struct
    {
        uint32_t size; // 368
        char address[16];
        uint8_t address6[128];
        uint16_t port;
        uint8_t reserved1[66];
        char serialNumber[48];
        int32_t channel; // the device's channel
        int32_t fileType;
        int32_t lockedFilter;
        int32_t useCard;
        char cardNumber[40];
        QDR_TIME start;
        QDR_TIME stop;
    } QDR_FILECOND_PCNVR;

    typedef struct
    {
        char fileName[100];
        QDR_TIME start;
        QDR_TIME stop;
        uint32_t fileSize;
        char cardNumber[40];
        uint8_t locked;
        uint8_t fileType;
        uint8_t reserved[2];
    } QDR_FINDDATA_PCNVR;

    // Event search: major 0 motion (flags by channel - start channel), 1 alarm input (flags by input
    // index); minor 0xFFFF any. A negative time is all zero.
    typedef struct
    {
        uint16_t majorType;
        uint16_t minorType;
        QDR_TIME start;
        QDR_TIME stop;
        uint8_t reserved1[132];
        uint8_t flags[64];
        uint8_t reserved2[236];
    } QDR_EVENTCOND;

    typedef struct
    {
        uint16_t majorType;
        uint16_t minorType;
        QDR_TIME start;
        QDR_TIME stop;
        uint8_t channels[64]; // 1 at i: channel start channel + i recorded the event
        uint8_t reserved[36];
    } QDR_EVENTDATA;

    // Record labels. An empty name in the condition lists every label; else labels whose name
    // contains it.
    typedef struct
    {
        uint32_t size; // 136
        int32_t channel;
        QDR_TIME start;
        QDR_TIME stop;
        char name[40];
        uint8_t reserved[40];
    } QDR_LABEL_COND;

    typedef struct
    {
        char name[40];
        QDR_TIME time;
        char id[64];
        uint8_t reserved[32];
    } QDR_LABEL_INFO;

    typedef struct
    {
        uint32_t size; // 112
        QDR_TIME time;
        uint8_t noName; // 1: no name follows
        uint8_t reserved1[3];
        char name[40];
        uint8_t reserved2[40];
    } QDR_LABEL_INSERT;

    typedef struct
    {
        char id[64];
    } QDR_LABEL_ID;

    typedef struct
    {
        char id[64];
        uint8_t reserved1[32];
        char name[40];
        uint8_t reserved2[40];
    } QDR_LABEL_MODIFY;

    typedef struct
    {
        uint32_t size; // 1608
        uint8_t mode;  // 1: by identifier
        uint8_t reserved;
        uint16_t count; // 1..25
        char ids[25][64];
    } QDR_LABEL_DELETE;

    // Smart (motion) search: cells of 64 rows x 96 columns, non-zero selected; level 1..3.
    typedef struct
    {
        uint8_t channel;
        uint8_t reserved1[3];
        QDR_TIME start;
        QDR_TIME stop;
        uint8_t area[64][96];
        uint8_t level;
        uint8_t reserved2[11];
    } QDR_SMART_COND;

    typedef struct
    {
        QDR_TIME start;
        QDR_TIME stop;
        uint8_t reserved[16];
    } QDR_SMART_RESULT;

    // Picture search (picture type 255 any).
    typedef struct
    {
        uint32_t size; // 140
        int32_t channel;
        uint8_t pictureType;
        uint8_t useCard;
        uint8_t reserved1[2];
        char cardNumber[40];
        QDR_TIME start;
        QDR_TIME stop;
        uint8_t reserved2[40];
    } QDR_PICTURE_COND;

    typedef struct
    {
        char fileName[64];
        QDR_TIME time;
        uint32_t fileSize; // an upper bound: the picture itself may be shorter
        char cardNumber[40];
        uint8_t reserved[4];
    } QDR_PICTURE_INFO;
#pragma pack(pop)

    int32_t QDR_FindFile_V30(int32_t userId, const QDR_FILECOND_V30* condition);
    int32_t QDR_FindNextFile_V30(int32_t findHandle, QDR_FINDDATA_V30* data);
    // Closes file and event searches.
    QDR_BOOL QDR_FindClose_V30(int32_t findHandle);
    // On a login of the PC-NVR (an NVR); the device is found by address and port (and the serial
    // number when one is given).
    int32_t QDR_FindFile_PCNVR(int32_t userId, const QDR_FILECOND_PCNVR* condition);
    int32_t QDR_FindNextFile_PCNVR(int32_t findHandle, QDR_FINDDATA_PCNVR* data);
    QDR_BOOL QDR_FindClose_PCNVR(int32_t findHandle);
    int32_t QDR_FindFileByEvent(int32_t userId, const QDR_EVENTCOND* condition);
    int32_t QDR_FindNextEvent(int32_t findHandle, QDR_EVENTDATA* data);

    int32_t QDR_FindRecordLabel(int32_t userId, const QDR_LABEL_COND* condition);
    int32_t QDR_FindNextLabel(int32_t findHandle, QDR_LABEL_INFO* label);
    QDR_BOOL QDR_StopFindLabel(int32_t findHandle);
    QDR_BOOL QDR_ModifyRecordLabel(int32_t userId, const QDR_LABEL_MODIFY* label);
    QDR_BOOL QDR_DelRecordLabel(int32_t userId, const QDR_LABEL_DELETE* labels);

    int32_t QDR_SmartSearch(int32_t userId, const QDR_SMART_COND* condition);
    int32_t QDR_SearchNextInfo(int32_t findHandle, QDR_SMART_RESULT* result);
    QDR_BOOL QDR_StopSearch(int32_t findHandle);

    int32_t QDR_FindPicture(int32_t userId, const QDR_PICTURE_COND* condition);
    int32_t QDR_FindNextPicture(int32_t findHandle, QDR_PICTURE_INFO* picture);
    QDR_BOOL QDR_CloseFindPicture(int32_t findHandle);
    // Copies the picture's JPEG into the buffer; QDR_ERR_BUFFER_TOO_SMALL when it does not fit.
    QDR_BOOL QDR_GetPicture_V30(int32_t userId, const char* fileName, char* buffer, uint32_t bufferSize,
                                uint32_t* returned);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(QDR_FILECOND_V30) == 96);
static_assert(offsetof(QDR_FILECOND_V30, fileType) == 4);
static_assert(offsetof(QDR_FILECOND_V30, lockedFilter) == 8);
static_assert(offsetof(QDR_FILECOND_V30, useCard) == 12);
static_assert(offsetof(QDR_FILECOND_V30, cardNumber) == 16);
static_assert(offsetof(QDR_FILECOND_V30, start) == 48);
static_assert(offsetof(QDR_FILECOND_V30, stop) == 72);
static_assert(sizeof(QDR_FINDDATA_V30) == 188);
static_assert(offsetof(QDR_FINDDATA_V30, start) == 100);
static_assert(offsetof(QDR_FINDDATA_V30, stop) == 124);
static_assert(offsetof(QDR_FINDDATA_V30, fileSize) == 148);
static_assert(offsetof(QDR_FINDDATA_V30, cardNumber) == 152);
static_assert(offsetof(QDR_FINDDATA_V30, locked) == 184);
static_assert(offsetof(QDR_FINDDATA_V30, fileType) == 185);
static_assert(sizeof(QDR_FILECOND_PCNVR) == 368);
static_assert(offsetof(QDR_FILECOND_PCNVR, address) == 4);
static_assert(offsetof(QDR_FILECOND_PCNVR, port) == 148);
static_assert(offsetof(QDR_FILECOND_PCNVR, serialNumber) == 216);
static_assert(offsetof(QDR_FILECOND_PCNVR, channel) == 264);
static_assert(offsetof(QDR_FILECOND_PCNVR, fileType) == 268);
static_assert(offsetof(QDR_FILECOND_PCNVR, lockedFilter) == 272);
static_assert(offsetof(QDR_FILECOND_PCNVR, useCard) == 276);
static_assert(offsetof(QDR_FILECOND_PCNVR, cardNumber) == 280);
static_assert(offsetof(QDR_FILECOND_PCNVR, start) == 320);
static_assert(offsetof(QDR_FILECOND_PCNVR, stop) == 344);
static_assert(sizeof(QDR_FINDDATA_PCNVR) == 196);
static_assert(offsetof(QDR_FINDDATA_PCNVR, start) == 100);
static_assert(offsetof(QDR_FINDDATA_PCNVR, stop) == 124);
static_assert(offsetof(QDR_FINDDATA_PCNVR, fileSize) == 148);
static_assert(offsetof(QDR_FINDDATA_PCNVR, cardNumber) == 152);
static_assert(offsetof(QDR_FINDDATA_PCNVR, locked) == 192);
static_assert(offsetof(QDR_FINDDATA_PCNVR, fileType) == 193);
static_assert(sizeof(QDR_EVENTCOND) == 484);
static_assert(offsetof(QDR_EVENTCOND, minorType) == 2);
static_assert(offsetof(QDR_EVENTCOND, start) == 4);
static_assert(offsetof(QDR_EVENTCOND, stop) == 28);
static_assert(offsetof(QDR_EVENTCOND, flags) == 184);
static_assert(sizeof(QDR_EVENTDATA) == 152);
static_assert(offsetof(QDR_EVENTDATA, start) == 4);
static_assert(offsetof(QDR_EVENTDATA, stop) == 28);
static_assert(offsetof(QDR_EVENTDATA, channels) == 52);
static_assert(sizeof(QDR_LABEL_COND) == 136);
static_assert(offsetof(QDR_LABEL_COND, channel) == 4);
static_assert(offsetof(QDR_LABEL_COND, start) == 8);
static_assert(offsetof(QDR_LABEL_COND, stop) == 32);
static_assert(offsetof(QDR_LABEL_COND, name) == 56);
static_assert(sizeof(QDR_LABEL_INFO) == 160);
static_assert(offsetof(QDR_LABEL_INFO, time) == 40);
static_assert(offsetof(QDR_LABEL_INFO, id) == 64);
static_assert(sizeof(QDR_LABEL_INSERT) == 112);
static_assert(offsetof(QDR_LABEL_INSERT, time) == 4);
static_assert(offsetof(QDR_LABEL_INSERT, noName) == 28);
static_assert(offsetof(QDR_LABEL_INSERT, name) == 32);
static_assert(sizeof(QDR_LABEL_ID) == 64);
static_assert(sizeof(QDR_LABEL_MODIFY) == 176);
static_assert(offsetof(QDR_LABEL_MODIFY, name) == 96);
static_assert(sizeof(QDR_LABEL_DELETE) == 1608);
static_assert(offsetof(QDR_LABEL_DELETE, mode) == 4);
static_assert(offsetof(QDR_LABEL_DELETE, count) == 6);
static_assert(offsetof(QDR_LABEL_DELETE, ids) == 8);
static_assert(sizeof(QDR_SMART_COND) == 6208);
static_assert(offsetof(QDR_SMART_COND, start) == 4);
static_assert(offsetof(QDR_SMART_COND, stop) == 28);
static_assert(offsetof(QDR_SMART_COND, area) == 52);
static_assert(offsetof(QDR_SMART_COND, level) == 6196);
static_assert(sizeof(QDR_SMART_RESULT) == 64);
static_assert(offsetof(QDR_SMART_RESULT, stop) == 24);
static_assert(sizeof(QDR_PICTURE_COND) == 140);
static_assert(offsetof(QDR_PICTURE_COND, channel) == 4);
static_assert(offsetof(QDR_PICTURE_COND, pictureType) == 8);
static_assert(offsetof(QDR_PICTURE_COND, useCard) == 9);
static_assert(offsetof(QDR_PICTURE_COND, cardNumber) == 12);
static_assert(offsetof(QDR_PICTURE_COND, start) == 52);
static_assert(offsetof(QDR_PICTURE_COND, stop) == 76);
static_assert(sizeof(QDR_PICTURE_INFO) == 136);
static_assert(offsetof(QDR_PICTURE_INFO, time) == 64);
static_assert(offsetof(QDR_PICTURE_INFO, fileSize) == 88);
static_assert(offsetof(QDR_PICTURE_INFO, cardNumber) == 92);
#endif

// ---- playback of recordings by time ------------------------------------------------------------
#ifdef __cplusplus
extern "C"
{
#endif

    // Commands of QDR_PlayBackControl and QDR_PlayBackControl_V40.
    enum
    {
        QDR_PLAYSTART = 1,    // delivery begins; nothing is sent before it
        QDR_PLAYPAUSE = 3,    // delivery waits
        QDR_PLAYRESTART = 4,  // delivery goes on after a pause
        QDR_PLAYGETPOS = 13,  // V40, output 4 bytes: delivered bytes x 100 / total, 100 once all is delivered
        QDR_PLAYSETSPEED = 24 // V40, input 4 bytes: delivery capped at that many kbit/s (0: no cap)
    };

#pragma pack(push, 1)
    // Playback by time of a device's recording kept by a PC-NVR: the device is named by its identity.
    typedef struct
    {
        uint32_t size;    // 320
        char address[16]; // not NUL-terminated when all 16 are used
        uint8_t addressRest[128];
        uint16_t port;
        uint8_t reserved1[66];
        char serial[48]; // not NUL-terminated when all 48 are used
        int32_t channel;
        QDR_TIME start;
        QDR_TIME end;
        uint8_t reserved2[4];
    } QDR_PLAYCOND_PCNVR;
#pragma pack(pop)

    // Runs on the world's playback thread and may block: delivery waits for it. The buffer is valid
    // during the call only. Blocks: QDR_SYSHEAD first, then QDR_STREAMDATA; stamps and packed times
    // are those of the recording.
    typedef void (*QDR_PLAYDATA_CALLBACK)(int32_t playHandle, uint32_t dataType, uint8_t* buffer,
                                          uint32_t size, void* user);

    // Handle >= 0 or -1 (QDR_ERR_USER_NOT_EXIST, QDR_ERR_CHANNEL, QDR_ERR_PARAMETER for a bad time or
    // an end before the start, QDR_ERR_NOT_SUPPORTED when nothing is recorded in the range). The stream
    // starts at the key frame at or before the start and skips the gaps between recorded files. The
    // window is a 32-bit token of the original layout: 0.
    int32_t QDR_PlayBackByTime(int32_t userId, int32_t channel, const QDR_TIME* start, const QDR_TIME* end,
                               uint32_t window);
    int32_t QDR_PlayBackByTime_PCNVR(int32_t userId, const QDR_PLAYCOND_PCNVR* condition);
    QDR_BOOL QDR_SetPlayDataCallBack(int32_t playHandle, QDR_PLAYDATA_CALLBACK callback, void* user);
    QDR_BOOL QDR_PlayBackControl(int32_t playHandle, uint32_t command, uint32_t inValue, uint32_t* outValue);
    QDR_BOOL QDR_PlayBackControl_V40(int32_t playHandle, uint32_t command, const void* in, uint32_t inLength,
                                     void* out, uint32_t* outLength);
    // Returns after a callback in flight (also a blocked one) has returned; none runs afterwards.
    QDR_BOOL QDR_StopPlayBack(int32_t playHandle);
    // A label in the recording a playback shows, at the record's time; its identifier comes back.
    QDR_BOOL QDR_InsertRecordLabel(int32_t playHandle, const QDR_LABEL_INSERT* label, QDR_LABEL_ID* id);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(QDR_PLAYCOND_PCNVR) == 320);
static_assert(offsetof(QDR_PLAYCOND_PCNVR, address) == 4);
static_assert(offsetof(QDR_PLAYCOND_PCNVR, addressRest) == 20);
static_assert(offsetof(QDR_PLAYCOND_PCNVR, port) == 148);
static_assert(offsetof(QDR_PLAYCOND_PCNVR, serial) == 216);
static_assert(offsetof(QDR_PLAYCOND_PCNVR, channel) == 264);
static_assert(offsetof(QDR_PLAYCOND_PCNVR, start) == 268);
static_assert(offsetof(QDR_PLAYCOND_PCNVR, end) == 292);
#endif

// ---- network flow test ------------------------------------------------------------------------
#ifdef __cplusplus
extern "C"
{
#endif

    // The card of a flow test: 0 the first card, 1 the second, or the bonded interface.
#define QDR_FLOW_CARD_BONDING 0x80000000u

#pragma pack(push, 1)
    typedef struct
    {
        uint32_t size;
        uint32_t card;
        uint32_t interval; // in 100 ms of world time between reports, 1 or more
        uint8_t reserved[8];
    } QDR_FLOW_TEST_PARAM;

    typedef struct
    {
        uint32_t size;
        uint32_t sendRate;    // kbit/s
        uint32_t receiveRate; // kbit/s
        uint8_t reserved[52];
    } QDR_FLOW_INFO;
#pragma pack(pop)

    // Runs on the world's event thread once per interval; the record is valid during the call only.
    typedef void (*QDR_FLOWTEST_CALLBACK)(int32_t flowHandle, QDR_FLOW_INFO* info, void* user);

    // Handle >= 0 or -1 (QDR_ERR_PARAMETER for a null record or callback, an interval of 0 or an unknown
    // card; QDR_ERR_NOT_SUPPORTED for a second card the device lacks or a bonded interface that is
    // off; QDR_ERR_USER_NOT_EXIST, QDR_ERR_CONNECT, QDR_ERR_TIMEOUT). Reports pause while the link is
    // broken and end with the login.
    int32_t QDR_StartNetworkFlowTest(int32_t userId, const QDR_FLOW_TEST_PARAM* param,
                                     QDR_FLOWTEST_CALLBACK callback, void* user);
    // Returns after a report in flight has returned; none runs afterwards. QDR_ERR_PARAMETER for a
    // handle that is not running.
    QDR_BOOL QDR_StopNetworkFlowTest(int32_t flowHandle);

    // The device sends a test mail with the mail settings it holds (1012): a handle >= 0 or -1.
    int32_t QDR_StartEmailTest(int32_t userId);
    // The test's state: 0 running, 100 sent, 400 network exception, 500 failed. QDR_ERR_PARAMETER for
    // an unknown handle or a null state.
    QDR_BOOL QDR_GetEmailTestProgress(int32_t handle, uint32_t* state);
    QDR_BOOL QDR_StopEmailTest(int32_t handle);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(QDR_FLOW_TEST_PARAM) == 20);
static_assert(offsetof(QDR_FLOW_TEST_PARAM, card) == 4);
static_assert(offsetof(QDR_FLOW_TEST_PARAM, interval) == 8);
static_assert(offsetof(QDR_FLOW_INFO, sendRate) == 4);
static_assert(offsetof(QDR_FLOW_INFO, receiveRate) == 8);
#endif

// ---- device operations: disks, firmware, configuration files, device log, access camera ----------
#ifdef __cplusplus
extern "C"
{
#endif

#pragma pack(push, 1)
    // One account of the user table (commands 1006 / 1007): 4-byte size, then 32 of these.
    typedef struct
    {
        char name[32]; // an entry whose first byte is 0 is free
        char password[16];
        uint8_t localRight[32];  // 1 = granted
        uint8_t remoteRight[32]; // 1 = granted: 3 parameters, 4 log, 5 maintenance, 13 reboot
        // The cameras a right with channels applies to, by channel position: 1 = granted.
        uint8_t remotePreviewChannel[64];
        uint8_t localPlaybackChannel[64];
        uint8_t remotePlaybackChannel[64];
        uint8_t localRecordChannel[64];
        uint8_t remoteRecordChannel[64];
        uint8_t localPtzChannel[64];
        uint8_t remotePtzChannel[64];
        uint8_t localBackupChannel[64];
        char boundIpv4[16];
        uint8_t reserved2[128];
        uint8_t boundMac[6];
        uint8_t userType; // 0 guest, 1 operator, 2 administrator, 255 the built-in account
        uint8_t reserved3[17];
    } QDR_USER_INFO;

    typedef struct
    {
        uint32_t size;
        QDR_USER_INFO users[32];
    } QDR_USER_CFG;

    // Serial ports (commands 1036 / 1037).
    typedef struct
    {
        uint32_t baudRate; // code
        uint8_t dataBits;  // code
        uint8_t stopBits;  // code
        uint8_t parity;
        uint8_t flowControl;
        uint32_t workMode; // 1 transparent channel, 3 PTZ mode, 4 alarm box mode
    } QDR_RS232_PORT;

    typedef struct
    {
        uint32_t size;
        QDR_RS232_PORT ports[8];
        uint8_t reserved[392];
    } QDR_RS232_CFG;

    // Exception handling (commands 1034 / 1035): one handler per exception type.
    typedef struct
    {
        uint32_t handleType;         // 0x02 audio, 0x04 upload to center, 0x08 alarm output, 0x10 e-mail
        uint8_t alarmOutTrigger[96]; // not 0: the output is triggered
    } QDR_EXCEPTION_HANDLER;

    typedef struct
    {
        uint32_t size;
        QDR_EXCEPTION_HANDLER handlers[32]; // by exception type
    } QDR_EXCEPTION_CFG;

    // One device-log entry (QDR_FindNextLog_V30).
    typedef struct
    {
        QDR_TIME logTime;   // local time of the device
        uint32_t majorType; // 1 alarm, 2 exception, 3 operation, 4 information
        uint32_t minorType;
        char panelUser[16]; // not necessarily terminated
        char netUser[16];   // not necessarily terminated
        char remoteHost[16];
        uint8_t remoteHostIpv6[128];
        uint8_t reserved1[4];
        uint32_t channel; // 0: no channel
        uint32_t diskNumber;
        uint32_t alarmInPort;
        uint32_t alarmOutPort;
        uint32_t infoLength;
        char info[11840]; // terminated
    } QDR_LOG_V30;
#pragma pack(pop)

    enum
    {
        QDR_LOG_MODE_ALL = 0,
        QDR_LOG_MODE_TYPE = 1,
        QDR_LOG_MODE_TIME = 2,
        QDR_LOG_MODE_TYPE_TIME = 3,
        QDR_LOG_MINOR_SMART = 0xA2, // "SMART Information" of major 4
    };
    enum
    {
        QDR_FORMAT_RUNNING = 0,
        QDR_FORMAT_DONE = 1,
        QDR_FORMAT_FAILED = 2,
    };
    enum
    {
        QDR_UPGRADE_SUCCESS = 1,
        QDR_UPGRADE_RUNNING = 2,
        QDR_UPGRADE_FAILED = 3,
        QDR_UPGRADE_NETWORK = 4,
        QDR_UPGRADE_LANGUAGE = 5,
    };
    enum
    {
        QDR_LONGCFG_SUCCESS = 1,
        QDR_LONGCFG_FAILED = 2,
        QDR_LONGCFG_RUNNING = 3,
    };

    // Disk formatting (remote right 5): handle >= 0, or -1 (QDR_ERR_NOPRIVILEGE, QDR_ERR_PARAMETER for a
    // disk the device lacks, QDR_ERR_OPERATION for a disk that cannot be formatted, QDR_ERR_FORMATTING or
    // QDR_ERR_NOT_FINISHED while a format or an upgrade of the device runs). Disk 0xFF: all.
    // The position moves 10 % per second of world time.
    int32_t QDR_FormatDisk(int32_t userId, int32_t disk);
    QDR_BOOL QDR_GetFormatProgress(int32_t formatHandle, int32_t* currentDisk, int32_t* position,
                                   int32_t* status);
    QDR_BOOL QDR_CloseFormatHandle(int32_t formatHandle);

    // Firmware upgrade (remote right 5) from a local file of at most 256 MiB: handle >= 0 or -1 (busy as a
    // format). The device checks the file once it has it: one that is not sound firmware of its family
    // ends QDR_UPGRADE_FAILED with QDR_ERR_FILE_FORMAT as the last error, the version kept. A login whose
    // link broke while it ran ends QDR_UPGRADE_NETWORK.
    int32_t QDR_Upgrade(int32_t userId, const char* fileName);
    int32_t QDR_GetUpgradeState(int32_t upgradeHandle); // QDR_UPGRADE_..., -1 for a bad handle
    int32_t QDR_GetUpgradeProgress(int32_t upgradeHandle);
    QDR_BOOL QDR_CloseUpgradeHandle(int32_t upgradeHandle);

    // Configuration files (remote right 5). The file written must not exist yet; a file read is
    // checked whole before the device's configuration changes.
    QDR_BOOL QDR_GetConfigFile(int32_t userId, const char* fileName);
    QDR_BOOL QDR_SetConfigFile(int32_t userId, const char* fileName);

    // The signed HTTPS certificate, DER bytes of at most 8188. Installing needs remote right 3; the device
    // takes only one X.509 certificate whole (else QDR_ERR_FILE_FORMAT), keeps it in place of the one it
    // had and names its subject in record 6136.
    QDR_BOOL QDR_InstallCertificate(int32_t userId, const void* data, uint32_t length);
    // The certificate installed; *returned is 0 when there is none.
    QDR_BOOL QDR_GetInstalledCertificate(int32_t userId, void* buffer, uint32_t size, uint32_t* returned);

    // Device log search (remote right 4): handle >= 0 or -1 (QDR_ERR_OPERATION past eight open
    // searches of a device). smart: only the S.M.A.R.T. entries, else none of them.
    int32_t QDR_FindDVRLog_V30(int32_t userId, int32_t mode, uint32_t majorType, uint32_t minorType,
                               const QDR_TIME* startTime, const QDR_TIME* stopTime, QDR_BOOL smart);
    // QDR_FIND_FOUND, QDR_FIND_BUSY, QDR_FIND_NONE, QDR_FIND_END, or -1 for a bad handle.
    int32_t QDR_FindNextLog_V30(int32_t logHandle, QDR_LOG_V30* log);
    QDR_BOOL QDR_FindLogClose_V30(int32_t logHandle);

    // Long configuration: runs on the world's event thread with (type, QDR_LONGCFG_..., user).
    typedef void (*QDR_LONGCFG_CALLBACK)(uint32_t type, uint32_t state, void* user);
    // Writes a channel's 68-byte access-camera block (remote right 3): handle >= 0 or -1.
    int32_t QDR_SetAccessCameraInfo(int32_t userId, int32_t channel, const void* block,
                                    QDR_LONGCFG_CALLBACK callback, void* user);
    // Returns after a callback in flight has returned; none runs afterwards.
    QDR_BOOL QDR_CloseLongCfgHandle(int32_t handle);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(QDR_RS232_PORT) == 12);
static_assert(offsetof(QDR_RS232_PORT, dataBits) == 4);
static_assert(offsetof(QDR_RS232_PORT, flowControl) == 7);
static_assert(offsetof(QDR_RS232_PORT, workMode) == 8);
static_assert(sizeof(QDR_RS232_CFG) == 492);
static_assert(offsetof(QDR_RS232_CFG, ports) == 4);
static_assert(sizeof(QDR_EXCEPTION_HANDLER) == 100);
static_assert(sizeof(QDR_EXCEPTION_CFG) == 3204);
static_assert(offsetof(QDR_EXCEPTION_CFG, handlers) == 4);
static_assert(sizeof(QDR_USER_INFO) == 792);
static_assert(offsetof(QDR_USER_INFO, password) == 32);
static_assert(offsetof(QDR_USER_INFO, localRight) == 48);
static_assert(offsetof(QDR_USER_INFO, remoteRight) + 3 == 83);
static_assert(offsetof(QDR_USER_INFO, remotePreviewChannel) == 112);
static_assert(offsetof(QDR_USER_INFO, localPlaybackChannel) == 176);
static_assert(offsetof(QDR_USER_INFO, remotePlaybackChannel) == 240);
static_assert(offsetof(QDR_USER_INFO, localRecordChannel) == 304);
static_assert(offsetof(QDR_USER_INFO, remoteRecordChannel) == 368);
static_assert(offsetof(QDR_USER_INFO, localPtzChannel) == 432);
static_assert(offsetof(QDR_USER_INFO, remotePtzChannel) == 496);
static_assert(offsetof(QDR_USER_INFO, localBackupChannel) == 560);
static_assert(offsetof(QDR_USER_INFO, boundIpv4) == 624);
static_assert(offsetof(QDR_USER_INFO, boundMac) == 768);
static_assert(offsetof(QDR_USER_INFO, userType) == 774);
static_assert(sizeof(QDR_USER_CFG) == 25348);
static_assert(offsetof(QDR_USER_CFG, users) == 4);
static_assert(sizeof(QDR_LOG_V30) == 12072);
static_assert(offsetof(QDR_LOG_V30, majorType) == 24);
static_assert(offsetof(QDR_LOG_V30, minorType) == 28);
static_assert(offsetof(QDR_LOG_V30, panelUser) == 32);
static_assert(offsetof(QDR_LOG_V30, netUser) == 48);
static_assert(offsetof(QDR_LOG_V30, remoteHost) == 64);
static_assert(offsetof(QDR_LOG_V30, channel) == 212);
static_assert(offsetof(QDR_LOG_V30, info) == 232);
#endif

// Device-wide configuration records.
#include <quadrel/QuadrelDeviceConfig.h>
// Decoder and matrix calls.
#include <quadrel/QuadrelDecoder.h>
