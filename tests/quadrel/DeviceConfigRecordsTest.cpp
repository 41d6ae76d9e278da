// The device-wide configuration records against the byte offsets the configuration pages read: what
// each profile answers by default, and that a field written through its record comes back at its offset.

#include "SimFixture.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr char AN_NVR[] = "192.0.2.21";
constexpr char A_RAID[] = "192.0.2.22";
constexpr char A_WIFI_CAMERA[] = "192.0.2.23";
constexpr char AN_ATM[] = "192.0.2.24";
constexpr char A_HYBRID[] = "192.0.2.25";
constexpr char DVR_OWN_PORT[] = "192.0.2.26";

template <typename T> T* Rec(uint8_t* block)
{
    return reinterpret_cast<T*>(block);
}

template <size_t N> void PutName(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::strncpy(field, text, N - 1);
}

// The Lobby DVR answers on a port of its own.
uint16_t PortOfDevice(const std::string& address)
{
    return address == DVR_OWN_PORT ? 8010 : 8000;
}

uint32_t WordAt(const std::vector<uint8_t>& b, size_t offset, size_t width)
{
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value |= static_cast<uint32_t>(b.at(offset + i)) << (8 * i);
    return value;
}

std::string TextAt(const std::vector<uint8_t>& b, size_t offset, size_t width)
{
    std::string text(reinterpret_cast<const char*>(b.data() + offset), width);
    return text.substr(0, text.find('\0'));
}

// A number of 1, 2 or 4 bytes, or a text when one is given.
void ExpectField(const std::vector<uint8_t>& b, size_t offset, size_t width, uint32_t value, const char* text)
{
    if (text)
        EXPECT_EQ(text, TextAt(b, offset, width));
    else
        EXPECT_EQ(value, WordAt(b, offset, width));
}

// Reads a block the way the configuration service does: size word preset, whole block.
bool ReadWhole(int32_t userId, uint32_t command, int32_t channel, std::vector<uint8_t>* block)
{
    const uint32_t size = static_cast<uint32_t>(block->size());
    std::fill(block->begin(), block->end(), 0);
    std::memcpy(block->data(), &size, sizeof(size));
    uint32_t returned = 0;
    return QDR_GetDVRConfig(userId, command, channel, block->data(), size, &returned) && returned == size;
}

class DeviceConfigRecords : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        QuadrelSim::PauseClock();
        QuadrelSim::DeviceSetup nvr = Device(QuadrelSim::DeviceKind::NVR, AN_NVR, 202);
        nvr.ipCount = 4;
        nvr.zeroCount = 1;
        nvr.ipSources = {{"192.0.2.91", 8000, 1, true, "a"}, {"192.0.2.92", 8000, 1, false, "b"}};
        Add(nvr);
        QuadrelSim::DeviceSetup raid = Device(QuadrelSim::DeviceKind::Encoder, A_RAID, 199);
        raid.analogCount = 4;
        Add(raid);
        Add(Device(QuadrelSim::DeviceKind::Camera, A_WIFI_CAMERA, 31));
        QuadrelSim::DeviceSetup atm = Device(QuadrelSim::DeviceKind::Encoder, AN_ATM, 118);
        atm.analogCount = 8;
        Add(atm);
        QuadrelSim::DeviceSetup hybrid = Device(QuadrelSim::DeviceKind::Encoder, A_HYBRID, 196);
        hybrid.analogCount = 2;
        hybrid.ipCount = 2;
        Add(hybrid);
        QuadrelSim::DeviceSetup lobby = Device(QuadrelSim::DeviceKind::Encoder, DVR_OWN_PORT, 65);
        lobby.analogCount = 4;
        lobby.port = 8010;
        Add(lobby);
    }
};

struct DefaultCase
{
    const char* address;
    uint32_t command;
    int32_t channel;
    size_t size;
    size_t offset;
    size_t width; // 1, 2 or 4: a number; anything else: a text of that width
    uint32_t value;
    const char* text;
};

TEST_F(DeviceConfigRecords, EachProfileAnswersPlausibleDefaultsAtTheReadOffsets)
{
    const DefaultCase cases[] = {
        // General parameters: counts, the full device type, its name.
        {AN_NVR, 1100, -1, 180, 0, 4, 180, nullptr},
        {AN_NVR, 1100, -1, 180, 124, 1, 0, nullptr},
        {AN_NVR, 1100, -1, 180, 131, 1, 4, nullptr},
        {AN_NVR, 1100, -1, 180, 132, 1, 1, nullptr},
        {AN_NVR, 1100, -1, 180, 135, 1, 1, nullptr},
        {AN_NVR, 1100, -1, 180, 136, 1, 0, nullptr},
        {AN_NVR, 1100, -1, 180, 137, 1, 1, nullptr},
        {AN_NVR, 1100, -1, 180, 138, 2, 202, nullptr},
        {AN_NVR, 1100, -1, 180, 140, 24, 0, "NVR"},
        {A_RAID, 1100, -1, 180, 133, 1, 0x20, nullptr},
        {A_RAID, 1100, -1, 180, 124, 1, 4, nullptr},
        {AN_ATM, 1100, -1, 180, 125, 1, 1, nullptr},
        {AN_ATM, 1100, -1, 180, 138, 2, 118, nullptr},
        {DVR_OWN_PORT, 1100, -1, 180, 133, 1, 0, nullptr},
        // Network: the device's own address in a /24 behind .1, ports 8000 (or its own) and 80.
        {AN_NVR, 1000, -1, 1956, 4, 16, 0, AN_NVR},
        {AN_NVR, 1000, -1, 1956, 4 + 144, 16, 0, "255.255.255.0"},
        {AN_NVR, 1000, -1, 1956, 4 + 288, 4, 5, nullptr},
        {AN_NVR, 1000, -1, 1956, 4 + 292, 2, 8000, nullptr},
        {AN_NVR, 1000, -1, 1956, 4 + 294, 2, 1500, nullptr},
        {AN_NVR, 1000, -1, 1956, 1050, 1, 0, nullptr},
        {AN_NVR, 1000, -1, 1956, 1406, 2, 80, nullptr},
        {AN_NVR, 1000, -1, 1956, 1408 + 16, 128, 0, "::"},
        {AN_NVR, 1000, -1, 1956, 1552, 16, 0, "192.0.2.1"},
        {AN_NVR, 1000, -1, 1956, 1696, 4, 0, nullptr},
        {DVR_OWN_PORT, 1000, -1, 1956, 4 + 292, 2, 8010, nullptr},
        // Time: NTP and summer time off, summer time ready for March to October.
        {AN_NVR, 224, -1, 80, 66, 1, 0, nullptr},
        {AN_NVR, 128, -1, 68, 20, 4, 0, nullptr},
        {AN_NVR, 128, -1, 68, 24, 1, 60, nullptr},
        {AN_NVR, 128, -1, 68, 28, 4, 2, nullptr},
        {AN_NVR, 128, -1, 68, 48, 4, 9, nullptr},
        // Services off.
        {AN_NVR, 1010, -1, 1900, 0, 1, 0, nullptr},
        {AN_NVR, 1010, -1, 1900, 4 + 178, 1, 1, nullptr},
        {AN_NVR, 1012, -1, 564, 0, 4, 564, nullptr},
        {AN_NVR, 134, -1, 108, 0, 4, 108, nullptr},
        {AN_NVR, 134, -1, 108, 4, 4, 0, nullptr},
        {AN_NVR, 6111, -1, 360, 4, 1, 0, nullptr},
        {AN_NVR, 6114, -1, 272, 0, 16, 0, "198.51.100.1"},
        {A_HYBRID, 6114, -1, 272, 0, 16, 0, ""},
        // General page records.
        {AN_NVR, 6005, -1, 12, 4, 1, 0, nullptr},
        {AN_NVR, 155649, -1, 68, 4, 1, 0, nullptr},
        // Resource usage: the camera on line streams to the recorder, the one off line does not.
        {AN_NVR, 6009, -1, 52, 4, 4, 0, nullptr},
        {AN_NVR, 6009, -1, 52, 12, 4, 4096 * 3, nullptr},
        // Storage: one group of every channel; A_RAID on for the A_RAID type.
        {AN_NVR, 1056, -1, 1224, 4, 4, 1, nullptr},
        {AN_NVR, 1056, -1, 1224, 8, 4, 1, nullptr},
        {AN_NVR, 1056, -1, 1224, 12 + 32, 1, 1, nullptr},
        {AN_NVR, 1056, -1, 1224, 12 + 36, 1, 0, nullptr},
        {A_RAID, 6001, -1, 40, 0, 4, 40, nullptr},
        // RAID off: the world file does not turn it on.
        {A_RAID, 6001, -1, 40, 4, 1, 0, nullptr},
        {A_RAID, 1134, -1, 48, 18, 2, 0x463, nullptr},
        // Zero-channel preview: the split that shows every channel, in channel order.
        {AN_NVR, 1104, -1, 288, 4, 1, 1, nullptr},
        {AN_NVR, 1104, -1, 288, 8, 1, 33, nullptr},
        {AN_NVR, 1104, -1, 288, 11, 1, 36, nullptr},
        {AN_NVR, 1104, -1, 288, 12, 1, 255, nullptr},
        {AN_ATM, 1104, -1, 288, 4, 1, 2, nullptr},
        // Wi-Fi of the wireless camera.
        {A_WIFI_CAMERA, 309, -1, 8, 0, 4, 8, nullptr},
        {A_WIFI_CAMERA, 3218, -1, 36, 4, 1, 0, nullptr},
        {A_WIFI_CAMERA, 305, -1, 1048, 4, 4, 3, nullptr},
        {A_WIFI_CAMERA, 305, -1, 1048, 8, 32, 0, "Office-5G"},
        // Auxiliary alarms of the camera that has them: PIR, eight wireless, emergency.
        {A_WIFI_CAMERA, 3209, 1, 15332, 4, 1, 1, nullptr},
        {A_WIFI_CAMERA, 3209, 1, 15332, 8, 32, 0, "PIR Alarm"},
        {A_WIFI_CAMERA, 3209, 1, 15332, 4 + 1908, 1, 2, nullptr},
        {A_WIFI_CAMERA, 3209, 1, 15332, 4 + 1908 + 4 + 232 * 7, 32, 0, "Wireless 8"},
        {A_WIFI_CAMERA, 3209, 1, 15332, 4 + 2 * 1908, 1, 3, nullptr},
        {AN_NVR, 3209, 1, 15332, 4, 1, 0, nullptr},
        // Video output, IP alarm outputs, custom protocols.
        {AN_NVR, 1028, -1, 1372, 14, 1, 0, nullptr},
        {AN_NVR, 1052, 0, 1284, 0, 4, 1284, nullptr},
        {AN_NVR, 6116, 3, 812, 8, 32, 0, "Custom 3"},
        // The older IP-channel block follows the current one.
        {AN_NVR, 1060, -1, 10660, 36, 1, 1, nullptr},
        {AN_NVR, 1060, -1, 10660, 36 + 116, 16, 0, "192.0.2.91"},
        {AN_NVR, 1060, -1, 10660, 36 + 32 * 296 + 36, 1, 0, nullptr},
    };
    for (const DefaultCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.address) + " command " + std::to_string(c.command) + " offset " +
                     std::to_string(c.offset));
        const int32_t userId = Login(c.address, nullptr, PortOfDevice(c.address));
        ASSERT_GE(userId, 0);
        std::vector<uint8_t> block(c.size);
        ASSERT_TRUE(ReadWhole(userId, c.command, c.channel, &block)) << QDR_GetLastError();
        ExpectField(block, c.offset, c.width, c.value, c.text);
        QDR_Logout_V30(userId);
    }
}

TEST_F(DeviceConfigRecords, TheBlocksOfCallsOfTheirOwnAnswerTheirLists)
{
    const int32_t nvr = Login(AN_NVR);
    std::vector<uint8_t> b(sizeof(QDR_RTSPCFG));
    ASSERT_TRUE(QDR_GetRtspConfig(nvr, 0, b.data()));
    EXPECT_EQ(554u, WordAt(b, 4, 2));
    b.assign(sizeof(QDR_SCALECFG), 0);
    ASSERT_TRUE(QDR_GetScaleCFG_V30(nvr, b.data()));
    EXPECT_EQ(1u, WordAt(b, 4, 4));
    EXPECT_EQ(0u, WordAt(b, 8, 4));
    b.assign(sizeof(QDR_IPC_PROTO_LIST), 0);
    ASSERT_TRUE(QDR_GetIPCProtoList(nvr, b.data()));
    EXPECT_EQ(3u, WordAt(b, 4, 4));
    EXPECT_EQ(0u, WordAt(b, 8, 4)); // the code an IP-device entry carries by default
    EXPECT_EQ("ZAN Private", TextAt(b, 12, 16));
    EXPECT_EQ("ONVIF", TextAt(b, 32, 16));
    b.assign(sizeof(QDR_PTZ_PROTOCOL_LIST), 0);
    ASSERT_TRUE(QDR_GetPTZProtocol(nvr, b.data()));
    EXPECT_EQ(3u, WordAt(b, 4004, 4));
    EXPECT_EQ("PELCO-P", TextAt(b, 8 + 20, 16));
    EXPECT_EQ(1u, WordAt(b, 4 + 20, 4));

    const int32_t atm = Login(AN_ATM);
    b.assign(sizeof(QDR_ATM_FRAME_FORMAT), 0);
    ASSERT_TRUE(QDR_GetAtmFrameFormat_V30(atm, 0, b.data()));
    EXPECT_EQ(1u, WordAt(b, 4, 1));
    EXPECT_EQ(1u, WordAt(b, 5, 1)); // IP network
    EXPECT_EQ(7000u, WordAt(b, 184, 2));
    EXPECT_EQ(21u, WordAt(b, 188, 4));
    b.assign(sizeof(QDR_ATM_PROTOCOL), 0);
    ASSERT_TRUE(QDR_GetAtmProtocol(atm, b.data()));
    for (size_t list : {4u, 9224u, 18444u, 27664u})
        EXPECT_LE(1u, WordAt(b, list, 4)) << list;
    EXPECT_EQ(21u, WordAt(b, 18444 + 4, 4)); // the protocol the frame format names
    EXPECT_EQ("ISO 8583", TextAt(b, 18444 + 8, 32));
    EXPECT_EQ("Customize", TextAt(b, 36884 + 4, 32));
}

// A field written through its record at the offset the pages read it from.
struct WriteCase
{
    const char* address;
    uint32_t get; // 0: set only, read back from the store
    uint32_t set;
    int32_t channel;
    size_t size;
    std::function<void(uint8_t*)> write;
    size_t offset;
    size_t width;
    uint32_t value;
    const char* text;
};

TEST_F(DeviceConfigRecords, FieldsWrittenThroughTheRecordsComeBackAtTheirOffsets)
{
    const WriteCase cases[] = {
        {AN_NVR, 1100, 1101, -1, 180,
         [](uint8_t* b) { PutName(Rec<QDR_DEVICECFG_V40>(b)->common.deviceName, "Hall"); }, 4, 32, 0, "Hall"},
        {AN_NVR, 1100, 1101, -1, 180, [](uint8_t* b) { Rec<QDR_DEVICECFG_V40>(b)->common.deviceId = 77; }, 36,
         4, 77, nullptr},
        {AN_NVR, 1100, 1101, -1, 180, [](uint8_t* b) { Rec<QDR_DEVICECFG_V40>(b)->common.recycleRecord = 0; },
         40, 4, 0, nullptr},
        {AN_NVR, 1100, 1101, -1, 180, [](uint8_t* b) { Rec<QDR_DEVICECFG_V40>(b)->ipcPlug = 0; }, 135, 1, 0,
         nullptr},
        {AN_NVR, 1100, 1101, -1, 180, [](uint8_t* b) { Rec<QDR_DEVICECFG_V40>(b)->storageMode = 2; }, 136, 1,
         2, nullptr},
        {AN_NVR, 1000, 1001, -1, 1956,
         [](uint8_t* b) { Rec<QDR_NETCFG_V30>(b)->ethernet[0].netInterface = 6; }, 4 + 288, 4, 6, nullptr},
        {AN_NVR, 1000, 1001, -1, 1956,
         [](uint8_t* b) { Rec<QDR_NETCFG_V30>(b)->ethernet[0].devicePort = 8100; }, 4 + 292, 2, 8100,
         nullptr},
        {AN_NVR, 1000, 1001, -1, 1956, [](uint8_t* b) { Rec<QDR_NETCFG_V30>(b)->ethernet[0].mtu = 9000; },
         4 + 294, 2, 9000, nullptr},
        {AN_NVR, 1000, 1001, -1, 1956, [](uint8_t* b) { Rec<QDR_NETCFG_V30>(b)->ethernet[0].mac[5] = 0xAB; },
         4 + 296 + 5, 1, 0xAB, nullptr},
        {AN_NVR, 1000, 1001, -1, 1956,
         [](uint8_t* b) { PutName(Rec<QDR_NETCFG_V30>(b)->alarmHost.ipv4, "192.0.2.7"); }, 900, 16, 0,
         "192.0.2.7"},
        {AN_NVR, 1000, 1001, -1, 1956, [](uint8_t* b) { Rec<QDR_NETCFG_V30>(b)->alarmHostPort = 7200; }, 1048,
         2, 7200, nullptr},
        {AN_NVR, 1000, 1001, -1, 1956, [](uint8_t* b) { Rec<QDR_NETCFG_V30>(b)->useDhcp = 0xFF; }, 1050, 1,
         0xFF, nullptr},
        {AN_NVR, 1000, 1001, -1, 1956,
         [](uint8_t* b) { PutName(Rec<QDR_NETCFG_V30>(b)->dns2.ipv4, "192.0.2.9"); }, 1196, 16, 0,
         "192.0.2.9"},
        {AN_NVR, 1000, 1001, -1, 1956,
         [](uint8_t* b) { PutName(Rec<QDR_NETCFG_V30>(b)->resolverName, "resolver"); }, 1340, 64, 0,
         "resolver"},
        {AN_NVR, 1000, 1001, -1, 1956, [](uint8_t* b) { Rec<QDR_NETCFG_V30>(b)->httpPort = 8080; }, 1406, 2,
         8080, nullptr},
        {AN_NVR, 1000, 1001, -1, 1956,
         [](uint8_t* b) { PutName(Rec<QDR_NETCFG_V30>(b)->multicast.ipv4, "239.0.0.1"); }, 1408, 16, 0,
         "239.0.0.1"},
        {AN_NVR, 1000, 1001, -1, 1956,
         [](uint8_t* b) { PutName(Rec<QDR_NETCFG_V30>(b)->pppoe.userName, "dial"); }, 1696 + 4, 32, 0,
         "dial"},
        {AN_NVR, 1000, 1001, -1, 1956,
         [](uint8_t* b) { PutName(Rec<QDR_NETCFG_V30>(b)->pppoe.password, "pw"); }, 1696 + 36, 16, 0, "pw"},
        {AN_NVR, 128, 129, -1, 68, [](uint8_t* b) { Rec<QDR_ZONE_DST_CFG>(b)->dstEnable = 1; }, 20, 4, 1,
         nullptr},
        {AN_NVR, 128, 129, -1, 68, [](uint8_t* b) { Rec<QDR_ZONE_DST_CFG>(b)->dstBias = 120; }, 24, 1, 120,
         nullptr},
        {AN_NVR, 128, 129, -1, 68, [](uint8_t* b) { Rec<QDR_ZONE_DST_CFG>(b)->begin.week = 1; }, 32, 4, 1,
         nullptr},
        {AN_NVR, 128, 129, -1, 68, [](uint8_t* b) { Rec<QDR_ZONE_DST_CFG>(b)->begin.weekday = 6; }, 36, 4, 6,
         nullptr},
        {AN_NVR, 128, 129, -1, 68, [](uint8_t* b) { Rec<QDR_ZONE_DST_CFG>(b)->begin.hour = 1; }, 40, 4, 1,
         nullptr},
        {AN_NVR, 128, 129, -1, 68, [](uint8_t* b) { Rec<QDR_ZONE_DST_CFG>(b)->end.hour = 4; }, 60, 4, 4,
         nullptr},
        {AN_NVR, 6114, 6115, -1, 272,
         [](uint8_t* b) { PutName(Rec<QDR_POECFG>(b)->address.ipv4, "198.51.100.9"); }, 0, 16, 0,
         "198.51.100.9"},
        {AN_NVR, 6005, 6006, -1, 12, [](uint8_t* b) { Rec<QDR_SYNC_IPC_CFG>(b)->enable = 1; }, 4, 1, 1,
         nullptr},
        {AN_NVR, 155649, 155650, -1, 68, [](uint8_t* b) { Rec<QDR_MENU_OUTPUT_CFG>(b)->mode = 3; }, 4, 1, 3,
         nullptr},
        {AN_NVR, 1056, 1057, -1, 1224, [](uint8_t* b) { Rec<QDR_HDGROUP_CFG>(b)->groups[1].groupNo = 2; },
         8 + 76, 4, 2, nullptr},
        {AN_NVR, 1056, 1057, -1, 1224, [](uint8_t* b) { Rec<QDR_HDGROUP_CFG>(b)->groups[1].channels[3] = 1; },
         8 + 76 + 4 + 3, 1, 1, nullptr},
        {A_RAID, 6001, 6002, -1, 40, [](uint8_t* b) { Rec<QDR_RAID_SWITCH_CFG>(b)->raidMode = 1; }, 4, 1, 1,
         nullptr},
        {AN_NVR, 1104, 1105, -1, 288, [](uint8_t* b) { Rec<QDR_ZERO_PREVIEW_CFG>(b)->splitMode = 3; }, 4, 1,
         3, nullptr},
        {AN_NVR, 1104, 1105, -1, 288, [](uint8_t* b) { Rec<QDR_ZERO_PREVIEW_CFG>(b)->dwellTime = 5; }, 6, 2,
         5, nullptr},
        {AN_NVR, 1104, 1105, -1, 288, [](uint8_t* b) { Rec<QDR_ZERO_PREVIEW_CFG>(b)->windowOrder[31] = 34; },
         39, 1, 34, nullptr},
        {A_WIFI_CAMERA, 3218, 3219, -1, 36, [](uint8_t* b) { Rec<QDR_WPSCFG>(b)->enable = 1; }, 4, 1, 1,
         nullptr},
        {A_WIFI_CAMERA, 3209, 3210, 1, 15332,
         [](uint8_t* b) { Rec<QDR_AUX_PIR>(Rec<QDR_AUX_ALARM_CFG>(b)->entries[0].block)->enable = 1; },
         4 + 4 + 32, 1, 1, nullptr},
        {A_WIFI_CAMERA, 3209, 3210, 1, 15332,
         [](uint8_t* b)
         { Rec<QDR_AUX_PIR>(Rec<QDR_AUX_ALARM_CFG>(b)->entries[0].block)->alarmOutputs[95] = 1; },
         4 + 4 + 40 + 95, 1, 1, nullptr},
        {A_WIFI_CAMERA, 3209, 3210, 1, 15332,
         [](uint8_t* b)
         { Rec<QDR_AUX_WIRELESS>(Rec<QDR_AUX_ALARM_CFG>(b)->entries[1].block)[2].handling = 0x203; },
         4 + 1908 + 4 + 232 * 2 + 36, 4, 0x203, nullptr},
        {A_WIFI_CAMERA, 3209, 3210, 1, 15332,
         [](uint8_t* b)
         { Rec<QDR_AUX_WIRELESS>(Rec<QDR_AUX_ALARM_CFG>(b)->entries[1].block)[7].recordChannels[0] = 1; },
         4 + 1908 + 4 + 232 * 7 + 136, 1, 1, nullptr},
        {A_WIFI_CAMERA, 3209, 3210, 1, 15332,
         [](uint8_t* b)
         { Rec<QDR_AUX_EMERGENCY>(Rec<QDR_AUX_ALARM_CFG>(b)->entries[2].block)->alarmOutputs[0] = 1; },
         4 + 2 * 1908 + 4 + 8, 1, 1, nullptr},
        {A_WIFI_CAMERA, 3209, 3210, 1, 15332,
         [](uint8_t* b)
         { Rec<QDR_AUX_EMERGENCY>(Rec<QDR_AUX_ALARM_CFG>(b)->entries[2].block)->recordChannels[1] = 1; },
         4 + 2 * 1908 + 4 + 104 + 1, 1, 1, nullptr},
        {AN_NVR, 0, 6008, 33, 68,
         [](uint8_t* b) { PutName(Rec<QDR_IPC_PASSWORD>(b)->newPassword, "New-Pass-9"); }, 20, 16, 0,
         "New-Pass-9"},
        {AN_NVR, 0, 6012, 34, 276,
         [](uint8_t* b) { PutName(Rec<QDR_IPC_NETCFG>(b)->address.ipv4, "192.0.2.95"); }, 4, 16, 0,
         "192.0.2.95"},
        {AN_NVR, 0, 6012, 34, 276, [](uint8_t* b) { Rec<QDR_IPC_NETCFG>(b)->port = 8005; }, 148, 2, 8005,
         nullptr},
    };
    for (const WriteCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.address) + " command " + std::to_string(c.set) + " offset " +
                     std::to_string(c.offset));
        const int id = QuadrelSim::FindDevice(c.address, 8000);
        const int32_t userId = Login(c.address);
        ASSERT_GE(userId, 0);
        std::vector<uint8_t> block(c.size, 0);
        if (c.get)
            ASSERT_TRUE(ReadWhole(userId, c.get, c.channel, &block));
        else
            ASSERT_TRUE(QuadrelSim::PeekConfig(id, c.set, c.channel, &block));
        // Bytes the record leaves reserved travel unchanged.
        block[c.size - 1] ^= 0x5A;
        c.write(block.data());
        ASSERT_TRUE(QDR_SetDVRConfig(userId, c.set, c.channel, block.data(), static_cast<uint32_t>(c.size)))
            << QDR_GetLastError();
        std::vector<uint8_t> back(c.size);
        if (c.get)
            ASSERT_TRUE(ReadWhole(userId, c.get, c.channel, &back));
        else
            ASSERT_TRUE(QuadrelSim::PeekConfig(id, c.set, c.channel, &back));
        EXPECT_EQ(block, back);
        ExpectField(back, c.offset, c.width, c.value, c.text);
        QDR_Logout_V30(userId);
    }
}

TEST_F(DeviceConfigRecords, KeyBlocksWrittenThroughTheirCallsComeBackAtTheirOffsets)
{
    const int32_t nvr = Login(AN_NVR);
    QDR_RTSPCFG rtsp{};
    ASSERT_TRUE(QDR_GetRtspConfig(nvr, 0, &rtsp));
    rtsp.port = 1554;
    ASSERT_TRUE(QDR_SetRtspConfig(nvr, 0, &rtsp));
    std::vector<uint8_t> b(sizeof(QDR_RTSPCFG));
    ASSERT_TRUE(QDR_GetRtspConfig(nvr, 0, b.data()));
    EXPECT_EQ(1554u, WordAt(b, 4, 2));

    QDR_SCALECFG scale{};
    ASSERT_TRUE(QDR_GetScaleCFG_V30(nvr, &scale));
    scale.spotScale = 1;
    ASSERT_TRUE(QDR_SetScaleCFG_V30(nvr, &scale));
    b.assign(sizeof(QDR_SCALECFG), 0);
    ASSERT_TRUE(QDR_GetScaleCFG_V30(nvr, b.data()));
    EXPECT_EQ(1u, WordAt(b, 8, 4));

    const int32_t atm = Login(AN_ATM);
    QDR_ATM_FRAME_FORMAT frame{};
    ASSERT_TRUE(QDR_GetAtmFrameFormat_V30(atm, 0, &frame));
    frame.inputMode = 0;
    std::strcpy(frame.atmAddress.ipv4, "192.0.2.200");
    frame.triggerChannels[79] = 1;
    frame.layout2[0] = 9;
    ASSERT_TRUE(QDR_SetAtmFrameFormat_V30(atm, 0, &frame));
    b.assign(sizeof(QDR_ATM_FRAME_FORMAT), 0);
    ASSERT_TRUE(QDR_GetAtmFrameFormat_V30(atm, 0, b.data()));
    EXPECT_EQ(0u, WordAt(b, 5, 1));
    EXPECT_EQ("192.0.2.200", TextAt(b, 40, 16));
    EXPECT_EQ(1u, WordAt(b, 1632 + 79, 1));
    EXPECT_EQ(9u, WordAt(b, 384, 1));
}

} // namespace
