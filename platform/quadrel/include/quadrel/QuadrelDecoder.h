#pragma once
// Decoder and matrix calls of the SDK: what a wall decoder shows on its outputs, what its decoding
// channels decode, its status, big screens, rove windows, scenes, logos and the PTZ of the cameras
// it decodes. Included by Quadrel.h. Packed, little-endian; every record starts with its own size
// unless noted. Texts are 8-bit and NUL-padded in fixed fields.

#include <quadrel/Quadrel.h>

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    // ---- abilities of decoders (QDR_GetDeviceAbility, no input) ---------------------------------
    enum
    {
        QDR_ABILITY_DECODER_V41 = 608,  // QDR_DECODER_ABILITY_V41
        QDR_ABILITY_CARD_DECODER = 624, // QDR_CARD_DECODER_ABILITY, decoders made of cards (type 201)
        QDR_ABILITY_MATRIX = 560,       // QDR_MATRIX_ABILITY, video matrices
    };

    // ---- commands of QDR_GetDeviceConfig / QDR_SetDeviceConfig / QDR_GetDeviceStatus ------------
    // Conditions are 4-byte numbers (output, window or scene) except for 9009.
    enum
    {
        QDR_SET_OUTPUT_WALL_POS = 9001, // QDR_OUTPUT_WALL_POS per output number
        QDR_GET_OUTPUT_SPLICE = 9002,   // QDR_OUTPUT_WALL_POS per output number, as 9001 stored it
        QDR_GET_DEC_WINDOW = 9003,      // QDR_DEC_WINDOW_CFG per window 1-32
        QDR_SET_DEC_WINDOW = 9004,
        QDR_GET_DEC_SCENE = 9007, // QDR_DEC_SCENE_CFG per scene 1-4
        QDR_SET_DEC_SCENE = 9008,
        QDR_GET_DEC_CHAN_STATUS =
            9009, // QDR_GetDeviceStatus: QDR_DEC_CHAN_STATUS_COND -> QDR_DEC_CHAN_STATUS
    };

    // ---- big screens of decoders (QDR_GetDVRConfig / QDR_SetDVRConfig, channel = screen) -------
    enum
    {
        QDR_GET_JOIN_CFG = 1140, // QDR_JOIN_CFG
        QDR_SET_JOIN_CFG = 1141,
        QDR_SET_ROVE_WINDOW = 1202, // QDR_ROVE_WINDOW, one window: stored into the screen's 1503 record
        QDR_GET_ALLWINCFG = 1503,   // QDR_ALL_WINDOWS_CFG
    };

    // ---- commands of QDR_MatrixDiaplayControl and QDR_LogoSwitch -------------------------------
    enum
    {
        QDR_DISPLAY_ENLARGE = 1, // the window fills its output
        QDR_DISPLAY_RESTORE = 2, // the output shows its split again (window 0)
        QDR_LOGO_SHOW = 1,
        QDR_LOGO_HIDE = 2,
    };

#pragma pack(push, 1)

    // Decoder ability, version 41 (608).
    typedef struct
    {
        uint8_t outputType; // 0 BNC, 1 VGA, 2 HDMI, 3 DVI
        uint8_t ordinal;    // within its type, from 1
        uint8_t reserved[2];
        uint8_t divideModes[12]; // window counts; a 0 ends the list
    } QDR_DECODER_DISPLAY_ENTRY;

    typedef struct
    {
        uint32_t size;
        uint8_t reserved1;
        uint8_t decodeChannels; // also the number of display-table entries in use
        uint8_t startChannel;
        uint8_t reserved2[5];
        uint8_t vgaCount;
        uint8_t vgaFirst;
        uint8_t reserved3[2];
        uint32_t vgaResolutions[32]; // 0: no entry
        uint8_t bncCount;
        uint8_t bncFirst;
        uint8_t reserved4[130];
        uint8_t hdmiCount;
        uint8_t hdmiFirst;
        uint8_t reserved5[2];
        uint32_t hdmiResolutions[32];
        uint8_t dviCount;
        uint8_t dviFirst;
        uint8_t reserved6[2];
        uint32_t dviResolutions[32];
        QDR_DECODER_DISPLAY_ENTRY displays[32];
        uint8_t bigScreens;
        uint8_t abilityExt;
        uint8_t reserved7[10];
        uint8_t autoReboot; // 1: the decoder restarts itself on a schedule (commands 1710, 1711)
        uint8_t reserved8[119];
    } QDR_DECODER_ABILITY_V41;

    // The scheduled restart (commands 1710 / 1711).
    typedef struct
    {
        uint32_t size;
        uint8_t day; // 1 Monday ... 7 Sunday
        uint8_t hour;
        uint8_t minute;
        uint8_t reserved[13];
    } QDR_AUTO_REBOOT_CFG;

    // Ability of decoders made of cards (624): one entry per card group.
    typedef struct
    {
        uint8_t kind; // 0 and 1 BNC group, 2 HD group
        uint8_t decodeChannels;
        uint8_t outputCount;
        uint8_t reserved1;
        uint8_t firstOutput; // before adding the ability's base
        uint8_t reserved2[3];
        uint32_t vgaResolutions[32];
        uint32_t hdmiResolutions[32];
        uint32_t dviResolutions[32];
        uint32_t ypbprResolutions[32];
        uint8_t interfaces[8];       // per interface bit (1 BNC, 2 DVI, 4 VGA, 8 HDMI, 16 YPbPr): present
        uint8_t divideModes[11][12]; // per output of the entry; a 0 ends a list
    } QDR_CARD_DECODER_ENTRY;

    typedef struct
    {
        uint32_t size;
        uint8_t entryCount;
        uint8_t base; // added to every output number; also the first decoding channel
        uint8_t reserved1[2];
        QDR_CARD_DECODER_ENTRY entries[6];
        uint8_t reserved2[64];
    } QDR_CARD_DECODER_ABILITY;

    // Display configuration of one output (QDR_MatrixGetDisplayCfg_V41 / QDR_MatrixSetDisplayCfg_V41).
    typedef struct
    {
        uint32_t size;
        uint8_t audioOn;
        uint8_t audioWindow; // 1-based window whose audio plays
        uint8_t displayFormat;
        uint8_t videoFormat; // 1 NTSC, 2 PAL
        uint32_t resolution;
        uint32_t windowMode;      // number of windows of the split
        uint8_t joinChannels[36]; // decoding channel of each window
        uint8_t reserved1[4];
        uint8_t joinSlots[36]; // board that decodes each window
        uint8_t decodeResolutions[36];
        uint8_t reserved2[168];
    } QDR_MATRIX_DISPLAY_CFG_V41;

    // Where a decoding channel takes its stream: the stream-media server part ...
    typedef struct
    {
        uint8_t useServer; // 1: through the stream-media server
        uint8_t reserved1[3];
        char serverAddress[16];
        uint8_t reserved2[128];
        uint16_t serverPort;
        uint8_t serverProtocol;
        uint8_t reserved3[69];
    } QDR_DECODE_SERVER_PART;

    // ... and the device-channel part.
    typedef struct
    {
        char deviceAddress[16];
        uint8_t reserved1[128];
        uint16_t devicePort;
        uint8_t channel;
        uint8_t transport;
        uint8_t streamType;
        uint8_t makerType;
        uint8_t reserved2[70];
        char userName[32];
        char password[16];
    } QDR_DECODE_DEVICE_PART;

    // QDR_MatrixStartDynamic_V30.
    typedef struct
    {
        uint32_t size;
        QDR_DECODE_SERVER_PART server;
        QDR_DECODE_DEVICE_PART device;
    } QDR_MATRIX_DYNAMIC_SOURCE;

    typedef struct
    {
        uint32_t inUse; // 1: the entry names a camera
        QDR_DECODE_SERVER_PART server;
        QDR_DECODE_DEVICE_PART device;
    } QDR_MATRIX_LOOP_ENTRY;

    // QDR_MatrixSetLoopDecChanInfo_V30 / QDR_MatrixGetLoopDecChanInfo_V30. A get answers the
    // passwords blank: the decoder keeps them to itself.
    typedef struct
    {
        uint32_t size;
        uint32_t cycleTime; // seconds per camera
        QDR_MATRIX_LOOP_ENTRY entries[64];
        uint8_t reserved[16];
    } QDR_MATRIX_LOOP_LIST;

    // What a decoding channel does now (QDR_MatrixGetDecChanInfo_V30); the caller sets the size.
    typedef struct
    {
        uint32_t size;
        uint8_t enabled;    // QDR_MatrixSetDecChanEnable
        uint8_t sourceKind; // 0 none, 1 a dynamic source, 2 a loop list
        uint8_t loopOn;     // QDR_MatrixSetLoopDecChanEnable
        uint8_t state;      // 0 idle, 1 decoding, 2 connect failed
        uint32_t loopCount; // cameras in the loop list
        uint32_t loopIndex; // the loop's camera shown now, from 0
        uint32_t cycleTime;
        QDR_DECODE_SERVER_PART server; // of the camera decoded now
        QDR_DECODE_DEVICE_PART device; // password blank
        char cameraName[32];
        uint32_t frameRate;
        uint32_t bitRate; // bits/s
        uint16_t width;
        uint16_t height;
        uint8_t reserved[312];
    } QDR_MATRIX_DEC_CHAN_INFO;

    // Condition and answer of QDR_GetDeviceStatus 9009.
    typedef struct
    {
        uint32_t size; // 28
        uint32_t channel;
        uint32_t count; // 1
        uint8_t reserved[16];
    } QDR_DEC_CHAN_STATUS_COND;

    typedef struct
    {
        uint32_t size;
        uint32_t channel;
        uint8_t enabled;
        uint8_t state; // as QDR_MATRIX_DEC_CHAN_INFO
        uint8_t sourceKind;
        uint8_t loopOn;
        char deviceAddress[16];
        uint16_t devicePort;
        uint8_t deviceChannel;
        uint8_t reserved1;
        uint32_t frameRate;
        uint32_t bitRate;
        uint8_t streamType; // 1 private 264, 2 standard H264, 3 MPEG4, 4 original stream, 5 picture
        uint8_t packetType; // 1 private, 7 TS, 8 PS, 9 RTP, 10 unpacketed
        uint8_t reserved3[2];
        uint16_t width;
        uint16_t height;
        uint8_t reserved2[12];
    } QDR_DEC_CHAN_STATUS;

    // QDR_MatrixGetDeviceStatus_V41.
    typedef struct
    {
        uint8_t channel;
        uint8_t enabled;
        uint8_t state;
        uint8_t sourceKind;
        uint8_t loopOn;
        uint8_t deviceChannel;
        uint16_t devicePort;
        char deviceAddress[16];
        uint32_t bitRate;
        uint32_t frameRate;
        uint16_t width;
        uint16_t height;
        uint8_t streamType; // as QDR_DEC_CHAN_STATUS
        uint8_t packetType;
        uint8_t cpuLoad; // percent
        uint8_t reserved[13];
    } QDR_DECODER_CHAN_STATE;

    typedef struct
    {
        uint8_t outputNo;
        uint8_t outputType; // 0 BNC, 1 VGA, 2 HDMI, 3 DVI, 4 HD
        uint8_t windowMode;
        uint8_t audioOn;
        uint32_t resolution;
        uint8_t windowChannels[16];
        uint8_t displayRate; // frames shown per second, the same for every window of the output
        uint8_t reserved[3];
    } QDR_DECODER_OUTPUT_STATE;

    typedef struct
    {
        uint32_t size;
        uint8_t channelCount;
        uint8_t outputCount;
        uint8_t reserved1[2];
        QDR_DECODER_CHAN_STATE channels[64];
        QDR_DECODER_OUTPUT_STATE outputs[64];
        uint8_t reserved2[188];
    } QDR_DECODER_STATUS_V41;

    // Wall position of an output (9001), read back as its splice record (9002).
    typedef struct
    {
        uint32_t size;
        uint8_t enable;
        uint8_t reserved1[3];
        uint32_t outputNo;
        uint16_t column; // x 128
        uint16_t row;    // x 128
        uint8_t reserved2[40];
    } QDR_OUTPUT_WALL_POS;

    // Window of a stand-alone decoder's wall (9003 / 9004).
    typedef struct
    {
        uint32_t size;
        uint8_t open;
        uint8_t reserved1[11];
        uint32_t layer;
        uint16_t x;
        uint16_t y;
        uint16_t width;
        uint16_t height;
        uint8_t reserved2[20];
    } QDR_DEC_WINDOW_CFG;

    // Scene of a decoder (9007 / 9008).
    typedef struct
    {
        uint32_t size;
        char name[32];
        uint8_t reserved[80];
    } QDR_DEC_SCENE_CFG;

    // Big screen joined from outputs (1140 / 1141).
    typedef struct
    {
        uint8_t position; // 1-based cell of the big screen, 255 none
        uint8_t slot;
        uint8_t outputNo;
        uint8_t reserved[9];
    } QDR_JOIN_MEMBER;

    typedef struct
    {
        uint32_t size;
        uint8_t enable;
        uint8_t rowColumn[2];
        uint8_t mainSlot;
        uint8_t mainDisplay;
        uint8_t videoFormat;
        uint8_t reserved1[2];
        uint32_t resolution;
        QDR_JOIN_MEMBER members[101];
        uint8_t reserved2[4];
    } QDR_JOIN_CFG;

    // A rove window on a big screen (1202), and all 32 of a screen (1503).
    typedef struct
    {
        uint32_t size;
        uint8_t open;
        uint8_t inputIdx; // 1-based; 0 and 255 none
        uint8_t layerIdx;
        uint8_t reserved1;
        uint16_t x;
        uint16_t y;
        uint16_t width;
        uint16_t height;
        uint16_t screenHeight;
        uint16_t screenWidth;
        uint8_t reserved2[20];
    } QDR_ROVE_WINDOW;

    typedef struct
    {
        uint32_t size;
        QDR_ROVE_WINDOW windows[32];
        uint8_t reserved[24];
    } QDR_ALL_WINDOWS_CFG;

    // QDR_UploadLogo.
    typedef struct
    {
        uint32_t x;
        uint32_t y;
        uint8_t reserved1[8];
        uint8_t flashing;
        uint8_t reserved2[7];
        uint32_t dataSize; // bytes of the picture
    } QDR_LOGO_CFG;

    // A sub-system (board slot) of a matrix's ability.
    typedef struct
    {
        uint8_t decoding; // 1: a decoding board
        uint8_t channels; // decoding channels
        uint8_t firstChannel;
        uint8_t slot;
        uint8_t reserved1[4];
        uint8_t outputKinds[4]; // 1 where the board has VGA, BNC, HDMI, DVI outputs
        uint8_t reserved2[196];
    } QDR_MATRIX_SUBSYSTEM;

    // Matrix ability (560).
    typedef struct
    {
        uint32_t size;
        uint8_t reserved1[7];
        uint8_t bigScreens;
        uint8_t reserved2[5];
        uint8_t sceneFlag; // 1: the matrix keeps scenes
        uint8_t reserved3[6];
        QDR_MATRIX_SUBSYSTEM subSystems[120];
        uint8_t reserved4[3];
        uint8_t autoMainSlot; // 1: the matrix picks a big screen's main board itself
        uint8_t reserved5[636];
    } QDR_MATRIX_ABILITY;

    // What the matrix knows of one board's first four decoding resources.
    typedef struct
    {
        uint8_t inUse;
        uint8_t userSlot; // board whose output shows it
        uint8_t display;  // that board's output
        uint8_t window;   // from 1
        uint8_t reserved[4];
    } QDR_MATRIX_JOIN_RESOURCE;

    typedef struct
    {
        uint8_t valid;
        uint8_t reserved1[3];
        QDR_MATRIX_JOIN_RESOURCE resources[4];
        uint8_t bigScreen; // 1: main board of a joined screen
        uint8_t slot;
        uint8_t reserved2;
        uint8_t trunk; // 1: a trunk board
        uint8_t reserved3[64];
    } QDR_MATRIX_JOIN_BOARD;

    // QDR_MatrixGetSubDecSystemJoinInfo_V40; the caller sets the size.
    typedef struct
    {
        uint32_t size;
        QDR_MATRIX_JOIN_BOARD boards[120];
        uint8_t reserved[48];
    } QDR_MATRIX_JOIN_INFO_V40;

#pragma pack(pop)

    // Each takes a decoder login; outputs and channels are the decoder's numbers (QDR_ERR_CHANNEL for
    // one it lacks). Sources name a camera by address, port, channel and account: a source whose
    // camera refuses the account decodes nothing and shows "connect failed".
    QDR_BOOL QDR_MatrixGetDisplayCfg_V41(int32_t userId, uint32_t outputNo,
                                         QDR_MATRIX_DISPLAY_CFG_V41* config);
    QDR_BOOL QDR_MatrixSetDisplayCfg_V41(int32_t userId, uint32_t outputNo,
                                         const QDR_MATRIX_DISPLAY_CFG_V41* config);
    QDR_BOOL QDR_MatrixStartDynamic_V30(int32_t userId, uint32_t channel,
                                        const QDR_MATRIX_DYNAMIC_SOURCE* source);
    QDR_BOOL QDR_MatrixSetDecChanEnable(int32_t userId, uint32_t channel, uint32_t enable);
    QDR_BOOL QDR_MatrixGetDecChanEnable(int32_t userId, uint32_t channel, uint32_t* enable);
    QDR_BOOL QDR_MatrixSetLoopDecChanInfo_V30(int32_t userId, uint32_t channel,
                                              const QDR_MATRIX_LOOP_LIST* list);
    QDR_BOOL QDR_MatrixGetLoopDecChanInfo_V30(int32_t userId, uint32_t channel, QDR_MATRIX_LOOP_LIST* list);
    QDR_BOOL QDR_MatrixSetLoopDecChanEnable(int32_t userId, uint32_t channel, uint32_t enable);
    QDR_BOOL QDR_MatrixGetLoopDecChanEnable(int32_t userId, uint32_t channel, uint32_t* enable);
    // The size word must be set by the caller.
    QDR_BOOL QDR_MatrixGetDecChanInfo_V30(int32_t userId, uint32_t channel, QDR_MATRIX_DEC_CHAN_INFO* info);
    QDR_BOOL QDR_MatrixGetDeviceStatus_V41(int32_t userId, QDR_DECODER_STATUS_V41* status);
    // A matrix login: where each board's resources are shown, from the boards' display configurations.
    QDR_BOOL QDR_MatrixGetSubDecSystemJoinInfo_V40(int32_t userId, void* info);
    // Command QDR_DISPLAY_...; window 1-based, 0 for the whole output.
    QDR_BOOL QDR_MatrixDiaplayControl(int32_t userId, uint32_t outputOrChannel, uint32_t command,
                                      uint32_t window);
    // Pictures of at most 102400 bytes; the size is the record's.
    QDR_BOOL QDR_UploadLogo(int32_t userId, uint32_t channel, const QDR_LOGO_CFG* config,
                            const void* picture);
    QDR_BOOL QDR_LogoSwitch(int32_t userId, uint32_t channel, uint32_t value);
    QDR_BOOL QDR_MatrixPicAdjust(int32_t userId, uint32_t outputNo, uint32_t type, int32_t value);
    QDR_BOOL QDR_MatrixSceneControl(int32_t userId, uint32_t scene, uint32_t command, uint32_t reserved);
    QDR_BOOL QDR_MatrixGetCurrentSceneMode(int32_t userId, uint32_t* scene);

    // count items, each with its condition (conditionSize / count bytes), a 4-byte status word (0 done)
    // and its record (recordSize / count bytes). The call fails when no item could be carried out.
    QDR_BOOL QDR_SetDeviceConfig(int32_t userId, uint32_t command, uint32_t count, const void* condition,
                                 uint32_t conditionSize, void* status, const void* record,
                                 uint32_t recordSize);
    QDR_BOOL QDR_GetDeviceStatus(int32_t userId, uint32_t command, uint32_t count, const void* condition,
                                 uint32_t conditionSize, void* status, void* result, uint32_t resultSize);

    // PTZ of the camera a decoding channel decodes, relayed by the decoder.
    QDR_BOOL QDR_PTZControl_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t stop);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(QDR_DECODER_DISPLAY_ENTRY) == 16);
static_assert(sizeof(QDR_DECODER_ABILITY_V41) == 1184);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, decodeChannels) == 5);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, startChannel) == 6);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, vgaCount) == 12);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, vgaFirst) == 13);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, vgaResolutions) == 16);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, bncCount) == 144);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, bncFirst) == 145);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, hdmiCount) == 276);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, hdmiFirst) == 277);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, hdmiResolutions) == 280);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, dviCount) == 408);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, dviFirst) == 409);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, dviResolutions) == 412);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, displays) == 540);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, autoReboot) == 1064);
static_assert(sizeof(QDR_AUTO_REBOOT_CFG) == 20);
static_assert(offsetof(QDR_AUTO_REBOOT_CFG, day) == 4);
static_assert(offsetof(QDR_AUTO_REBOOT_CFG, hour) == 5);
static_assert(offsetof(QDR_AUTO_REBOOT_CFG, minute) == 6);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, bigScreens) == 1052);
static_assert(offsetof(QDR_DECODER_ABILITY_V41, abilityExt) == 1053);
static_assert(sizeof(QDR_CARD_DECODER_ENTRY) == 660);
static_assert(offsetof(QDR_CARD_DECODER_ENTRY, firstOutput) == 4);
static_assert(offsetof(QDR_CARD_DECODER_ENTRY, vgaResolutions) == 8);
static_assert(offsetof(QDR_CARD_DECODER_ENTRY, hdmiResolutions) == 136);
static_assert(offsetof(QDR_CARD_DECODER_ENTRY, dviResolutions) == 264);
static_assert(offsetof(QDR_CARD_DECODER_ENTRY, ypbprResolutions) == 392);
static_assert(offsetof(QDR_CARD_DECODER_ENTRY, interfaces) == 520);
static_assert(offsetof(QDR_CARD_DECODER_ENTRY, divideModes) == 528);
static_assert(sizeof(QDR_CARD_DECODER_ABILITY) == 4032);
static_assert(offsetof(QDR_CARD_DECODER_ABILITY, entryCount) == 4);
static_assert(offsetof(QDR_CARD_DECODER_ABILITY, base) == 5);
static_assert(offsetof(QDR_CARD_DECODER_ABILITY, entries) == 8);
static_assert(sizeof(QDR_MATRIX_DISPLAY_CFG_V41) == 296);
static_assert(offsetof(QDR_MATRIX_DISPLAY_CFG_V41, audioOn) == 4);
static_assert(offsetof(QDR_MATRIX_DISPLAY_CFG_V41, audioWindow) == 5);
static_assert(offsetof(QDR_MATRIX_DISPLAY_CFG_V41, displayFormat) == 6);
static_assert(offsetof(QDR_MATRIX_DISPLAY_CFG_V41, videoFormat) == 7);
static_assert(offsetof(QDR_MATRIX_DISPLAY_CFG_V41, resolution) == 8);
static_assert(offsetof(QDR_MATRIX_DISPLAY_CFG_V41, windowMode) == 12);
static_assert(offsetof(QDR_MATRIX_DISPLAY_CFG_V41, joinChannels) == 16);
static_assert(offsetof(QDR_MATRIX_DISPLAY_CFG_V41, joinSlots) == 56);
static_assert(offsetof(QDR_MATRIX_DISPLAY_CFG_V41, decodeResolutions) == 92);
static_assert(sizeof(QDR_DECODE_SERVER_PART) == 220);
static_assert(sizeof(QDR_DECODE_DEVICE_PART) == 268);
static_assert(sizeof(QDR_MATRIX_DYNAMIC_SOURCE) == 492);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, server) + offsetof(QDR_DECODE_SERVER_PART, useServer) == 4);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, server) + offsetof(QDR_DECODE_SERVER_PART, serverAddress) ==
              8);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, server) + offsetof(QDR_DECODE_SERVER_PART, serverPort) ==
              152);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, server) +
                  offsetof(QDR_DECODE_SERVER_PART, serverProtocol) ==
              154);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, device) == 224);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, device) + offsetof(QDR_DECODE_DEVICE_PART, devicePort) ==
              368);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, device) + offsetof(QDR_DECODE_DEVICE_PART, channel) == 370);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, device) + offsetof(QDR_DECODE_DEVICE_PART, transport) ==
              371);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, device) + offsetof(QDR_DECODE_DEVICE_PART, streamType) ==
              372);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, device) + offsetof(QDR_DECODE_DEVICE_PART, makerType) ==
              373);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, device) + offsetof(QDR_DECODE_DEVICE_PART, userName) ==
              444);
static_assert(offsetof(QDR_MATRIX_DYNAMIC_SOURCE, device) + offsetof(QDR_DECODE_DEVICE_PART, password) ==
              476);
static_assert(sizeof(QDR_MATRIX_LOOP_ENTRY) == 492);
static_assert(sizeof(QDR_MATRIX_LOOP_LIST) == 31512);
static_assert(offsetof(QDR_MATRIX_LOOP_LIST, cycleTime) == 4);
static_assert(offsetof(QDR_MATRIX_LOOP_LIST, entries) == 8);
static_assert(sizeof(QDR_MATRIX_DEC_CHAN_INFO) == 864);
static_assert(sizeof(QDR_DEC_CHAN_STATUS_COND) == 28);
static_assert(offsetof(QDR_DEC_CHAN_STATUS_COND, channel) == 4);
static_assert(offsetof(QDR_DEC_CHAN_STATUS_COND, count) == 8);
static_assert(sizeof(QDR_DEC_CHAN_STATUS) == 60);
static_assert(sizeof(QDR_DECODER_CHAN_STATE) == 52);
static_assert(sizeof(QDR_DECODER_OUTPUT_STATE) == 28);
static_assert(sizeof(QDR_DECODER_STATUS_V41) == 5316);
static_assert(sizeof(QDR_OUTPUT_WALL_POS) == 56);
static_assert(offsetof(QDR_OUTPUT_WALL_POS, enable) == 4);
static_assert(offsetof(QDR_OUTPUT_WALL_POS, outputNo) == 8);
static_assert(offsetof(QDR_OUTPUT_WALL_POS, column) == 12);
static_assert(offsetof(QDR_OUTPUT_WALL_POS, row) == 14);
static_assert(sizeof(QDR_DEC_WINDOW_CFG) == 48);
static_assert(offsetof(QDR_DEC_WINDOW_CFG, open) == 4);
static_assert(offsetof(QDR_DEC_WINDOW_CFG, layer) == 16);
static_assert(offsetof(QDR_DEC_WINDOW_CFG, x) == 20);
static_assert(sizeof(QDR_DEC_SCENE_CFG) == 116);
static_assert(offsetof(QDR_DEC_SCENE_CFG, name) == 4);
static_assert(sizeof(QDR_JOIN_MEMBER) == 12);
static_assert(sizeof(QDR_JOIN_CFG) == 1232);
static_assert(offsetof(QDR_JOIN_CFG, enable) == 4);
static_assert(offsetof(QDR_JOIN_CFG, rowColumn) == 5);
static_assert(offsetof(QDR_JOIN_CFG, mainSlot) == 7);
static_assert(offsetof(QDR_JOIN_CFG, mainDisplay) == 8);
static_assert(offsetof(QDR_JOIN_CFG, videoFormat) == 9);
static_assert(offsetof(QDR_JOIN_CFG, resolution) == 12);
static_assert(offsetof(QDR_JOIN_CFG, members) == 16);
static_assert(sizeof(QDR_ROVE_WINDOW) == 40);
static_assert(offsetof(QDR_ROVE_WINDOW, open) == 4);
static_assert(offsetof(QDR_ROVE_WINDOW, inputIdx) == 5);
static_assert(offsetof(QDR_ROVE_WINDOW, layerIdx) == 6);
static_assert(offsetof(QDR_ROVE_WINDOW, x) == 8);
static_assert(offsetof(QDR_ROVE_WINDOW, screenHeight) == 16);
static_assert(offsetof(QDR_ROVE_WINDOW, screenWidth) == 18);
static_assert(sizeof(QDR_ALL_WINDOWS_CFG) == 1308);
static_assert(offsetof(QDR_ALL_WINDOWS_CFG, windows) == 4);
static_assert(sizeof(QDR_LOGO_CFG) == 28);
static_assert(sizeof(QDR_MATRIX_SUBSYSTEM) == 208);
static_assert(sizeof(QDR_MATRIX_ABILITY) == 25624);
static_assert(offsetof(QDR_MATRIX_ABILITY, bigScreens) == 11);
static_assert(offsetof(QDR_MATRIX_ABILITY, sceneFlag) == 17);
static_assert(offsetof(QDR_MATRIX_ABILITY, subSystems) == 24);
static_assert(offsetof(QDR_MATRIX_ABILITY, autoMainSlot) == 24987);
static_assert(offsetof(QDR_MATRIX_SUBSYSTEM, outputKinds) == 8);
static_assert(sizeof(QDR_MATRIX_JOIN_BOARD) == 104);
static_assert(offsetof(QDR_MATRIX_JOIN_BOARD, resources) == 4);
static_assert(offsetof(QDR_MATRIX_JOIN_BOARD, bigScreen) == 36);
static_assert(offsetof(QDR_MATRIX_JOIN_BOARD, trunk) == 39);
static_assert(sizeof(QDR_MATRIX_JOIN_INFO_V40) == 12532);
static_assert(offsetof(QDR_LOGO_CFG, flashing) == 16);
static_assert(offsetof(QDR_LOGO_CFG, dataSize) == 24);
#endif
