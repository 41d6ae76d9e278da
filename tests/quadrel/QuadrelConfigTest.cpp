/*
 * Checks the configuration blocks, work state and ability answers that simulated devices give
 * through the QDR calls. The fixture builds one encoder whose setup holds the awkward cases, such
 * as a disabled channel, an IP source that is off line and alarm inputs out of order, and logs in
 * to it. Tests fetch a block as raw bytes by command, channel and size, then view it as a struct
 * or at fixed byte offsets. Analog channels count from 1 and IP channels from 33, while alarm
 * inputs count from 0 and those of IP devices from 32. Some tests add a second device with the
 * same setup to show what the two share and what they keep apart. The last test needs decoders
 * instead and builds them on the plain base fixture.
 */
#include "SimFixture.h"

#include <cstring>
#include <random>
#include <vector>

using namespace QuadrelSim;

namespace
{

class QuadrelConfig : public SimFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first: the device is added to, and logged in to, the world it
        // prepares.
        SimFixture::SetUp();
        DeviceSetup setup = Device(DeviceKind::Encoder, "192.0.2.12", 196);
        setup.name = "Warehouse";
        setup.analogCount = 2;
        setup.ipCount = 2;
        setup.zeroCount = 1;
        setup.alarmInCount = 2;
        setup.mainResolution = 19;
        setup.softwareVersion = 0x04020003;
        // Channel 2 is named but disabled; channel 1 is left out, so its defaults can be checked.
        setup.channels = {{2, "Racks", false}};
        setup.alarmInputs = {{0, "Front door", {2}}};
        // The two sources become IP channels 33 and 34, the first on line and the second off line.
        setup.ipSources = {{"192.0.2.21", 8000, 1, true, "Yard"}, {"192.0.2.22", 8000, 1, false, ""}};
        // Each entry is IP device, its input, name and table slot. They are listed against slot
        // order, so a configuration numbered by list order instead of by slot would show.
        setup.ipAlarmInputs = {{2, 1, "Gate", 5}, {1, 3, "", 0}};
        m_device = Add(setup);
        m_user = Login("192.0.2.12");
        ASSERT_GE(m_user, 0);
    }

    // The size is both the room offered and the count the device must report. The 0xEE filling
    // makes bytes the call failed to write stand out, where zeros could pass for a default.
    std::vector<uint8_t> Get(uint32_t command, int32_t channel, uint32_t size)
    {
        std::vector<uint8_t> block(size, 0xEE);
        uint32_t returned = 0;
        EXPECT_TRUE(QDR_GetDVRConfig(m_user, command, channel, block.data(), size, &returned))
            << command << " " << QDR_GetLastError();
        EXPECT_EQ(size, returned);
        return block;
    }

    // A twin of the device at another address, with the same defaults: its id, and a login to it.
    struct Twin
    {
        int id = -1;
        int32_t user = -1;
        // Leaves out the returned count by passing null, which the call accepts; otherwise it
        // reads as the fixture's own Get does.
        std::vector<uint8_t> Get(uint32_t command, int32_t channel, uint32_t size) const
        {
            std::vector<uint8_t> block(size, 0xEE);
            EXPECT_TRUE(QDR_GetDVRConfig(user, command, channel, block.data(), size, nullptr));
            return block;
        }
    };
    Twin AddTwin(const std::string& address)
    {
        DeviceSetup setup;
        EXPECT_TRUE(GetDevice(m_device, &setup));
        setup.address = address;
        setup.serial += "-" + address;
        Twin twin;
        twin.id = Add(setup);
        twin.user = Login(address);
        return twin;
    }

    int m_device = -1;
    int32_t m_user = -1;
};

// Views the bytes in place without a copy or a size check: the block must hold at least a whole T
// and outlive the reference. Applied straight to the result of Get, it is good until the end of
// that statement.
template <typename T> const T& As(const std::vector<uint8_t>& block)
{
    return *reinterpret_cast<const T*>(block.data());
}

} // namespace

// Reads blocks nobody has set, so each value must come from the setup in SetUp or from a built-in
// default.
TEST_F(QuadrelConfig, FactoryDefaultsDescribeTheDevice)
{
    const auto param = Get(QDR_GET_DEVICE_PARAM, 0, sizeof(QDR_DEVICE_PARAM));
    EXPECT_EQ(132u, As<QDR_DEVICE_PARAM>(param).size);
    EXPECT_STREQ("Warehouse", As<QDR_DEVICE_PARAM>(param).deviceName);
    EXPECT_EQ(0x04020003u, As<QDR_DEVICE_PARAM>(param).softwareVersion);
    EXPECT_EQ(2, As<QDR_DEVICE_PARAM>(param).analogChannels);

    const auto ip = Get(QDR_GET_IPPARA_CFG, 0, sizeof(QDR_IPPARA_CFG));
    const auto& p = As<QDR_IPPARA_CFG>(ip);
    EXPECT_EQ(2u, p.analogChannels);
    EXPECT_EQ(2u, p.ipChannels);
    // With 33 as the first IP channel, streams[0] is channel 33 and streams[1] is channel 34.
    EXPECT_EQ(33u, p.firstIpChannel);
    EXPECT_EQ(1, p.analogEnable[0]);
    EXPECT_EQ(0, p.analogEnable[1]); // channel 2 is disabled
    EXPECT_EQ(1, p.streams[0].enable);
    // ipDevice counts from 1 while the ipDevices array counts from 0: the value 2 in streams[1]
    // refers to ipDevices[1], the source 192.0.2.22.
    EXPECT_EQ(1, p.streams[0].ipDevice);
    EXPECT_EQ(0, p.streams[1].enable); // its source is off line
    EXPECT_EQ(2, p.streams[1].ipDevice);
    EXPECT_STREQ("192.0.2.22", p.ipDevices[1].ipv4);
    EXPECT_EQ(8000, p.ipDevices[1].port);

    // Byte 5 of the compression block carries the main resolution, 19 in the setup.
    EXPECT_EQ(19, Get(QDR_GET_COMPRESS_CFG, 1, sizeof(QDR_COMPRESS_CFG))[5]);
    const auto channelName = Get(QDR_GET_PICTURE_CFG, 33, sizeof(QDR_PICTURE_CFG));
    EXPECT_STREQ("Yard", As<QDR_PICTURE_CFG>(channelName).channelName);
    // Channel 1 has no name in the setup and falls back to a numbered one. Channel 33 above takes
    // the name of its IP source.
    EXPECT_STREQ("Camera 01",
                 As<QDR_PICTURE_CFG>(Get(QDR_GET_PICTURE_CFG, 1, sizeof(QDR_PICTURE_CFG))).channelName);

    const auto alarm = Get(QDR_GET_ALARMIN_CFG, 0, sizeof(QDR_ALARMIN_CFG));
    EXPECT_STREQ("Front door", As<QDR_ALARMIN_CFG>(alarm).name);
    // From byte 364 there is one byte for each channel, analog ones first: channel 1 is at 364 and
    // channel 2 at 365. The setup links this input to channel 2 alone, so channel 1 stays 0.
    EXPECT_EQ(0, alarm[364]);
    EXPECT_EQ(1, alarm[364 + 1]);                                                // linked to channel 2
    EXPECT_EQ(1, Get(QDR_GET_ALARMIN_CFG, 1, sizeof(QDR_ALARMIN_CFG))[364 + 1]); // default: its own channel

    // IP alarm inputs sit at their table slotAbility; alarm-input configurations 32, 33 follow slot order.
    const auto table = Get(QDR_GET_IPALARMIN_CFG, 0, sizeof(QDR_IPALARMIN_CFG));
    // After a 4-byte head each slot takes 20 bytes, the IP device first and its input next. Slot 5
    // thus starts at 4 + 5 * 20 = 104 and holds device 2; slot 1 is unused and reads 0.
    EXPECT_EQ(1, table[4 + 0 * 20]);
    EXPECT_EQ(3, table[4 + 0 * 20 + 1]);
    EXPECT_EQ(2, table[4 + 5 * 20]);
    EXPECT_EQ(0, table[4 + 1 * 20]);
    // The unnamed input sits in slot 0 and so comes first, as number 32; Gate in slot 5 is the
    // next used slot and becomes 33. Empty slots between them take no number.
    EXPECT_STREQ("", As<QDR_ALARMIN_CFG>(Get(QDR_GET_ALARMIN_CFG, 32, sizeof(QDR_ALARMIN_CFG))).name);
    const auto gate = Get(QDR_GET_ALARMIN_CFG, 33, sizeof(QDR_ALARMIN_CFG));
    EXPECT_STREQ("Gate", As<QDR_ALARMIN_CFG>(gate).name);
    // Offset 33 stands for channel 34, as the table counts from channel 1 at offset 0.
    EXPECT_EQ(1, gate[364 + 33]); // the IP channel of IP device 2

    EXPECT_EQ(1, Get(QDR_GET_ZEROCHAN_CFG, 1, sizeof(QDR_ZEROCHAN_CFG))[4]);
    EXPECT_EQ(0, Get(QDR_GET_NETDISK_CFG, 0, sizeof(QDR_NETDISK_CFG))[4 + 148]);
}

// Writes random bytes to blocks of several kinds and expects them back as sent, so the store may
// not correct, clamp or drop a field, even one that makes no sense.
TEST_F(QuadrelConfig, SetThenGetReturnsEveryByteUnchanged)
{
    // The device block goes through channel -1 here and through 0 in the defaults test: both reach
    // it. The other channels are chosen to cover an IP channel (34), alarm input 1 and analog
    // channel 2.
    struct Case
    {
        uint32_t get;
        uint32_t set;
        int32_t channel;
        uint32_t size;
    } cases[] = {
        {QDR_GET_DEVICE_PARAM, QDR_SET_DEVICE_PARAM, -1, sizeof(QDR_DEVICE_PARAM)},
        {QDR_GET_PICTURE_CFG, QDR_SET_PICTURE_CFG, 34, sizeof(QDR_PICTURE_CFG)},
        {QDR_GET_ALARMIN_CFG, QDR_SET_ALARMIN_CFG, 1, sizeof(QDR_ALARMIN_CFG)},
        {QDR_GET_NETDISK_CFG, QDR_SET_NETDISK_CFG, 0, sizeof(QDR_NETDISK_CFG)},
        {QDR_GET_COMPRESS_CFG, QDR_SET_COMPRESS_CFG, 2, sizeof(QDR_COMPRESS_CFG)},
        {QDR_GET_IPPARA_CFG, QDR_SET_IPPARA_CFG, 0, sizeof(QDR_IPPARA_CFG)},
        {QDR_GET_ZEROCHAN_CFG, QDR_SET_ZEROCHAN_CFG, 1, sizeof(QDR_ZEROCHAN_CFG)},
        {QDR_GET_ZERO_ZOOM, QDR_SET_ZERO_ZOOM, 1, sizeof(QDR_ZERO_ZOOM_CFG)},
    };
    // Random bytes would reboot the device or cut its accounts: only the store is under test here.
    ASSERT_TRUE(SetConfigEffects(m_device, false));
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const Case& c : cases)
    {
        std::vector<uint8_t> written(c.size);
        for (uint8_t& b : written)
            b = static_cast<uint8_t>(random());
        ASSERT_TRUE(QDR_SetDVRConfig(m_user, c.set, c.channel, written.data(), c.size)) << c.set;
        EXPECT_EQ(written, Get(c.get, c.channel, c.size)) << c.get;
        // A get with room to spare fills only the block.
        std::vector<uint8_t> roomy(c.size + 8, 0xAB);
        // A read accepts a buffer larger than the block, whereas a set must give the exact size,
        // as the test of bad requests shows.
        ASSERT_TRUE(QDR_GetDVRConfig(m_user, c.get, c.channel, roomy.data(), c.size + 8, nullptr));
        EXPECT_TRUE(std::equal(written.begin(), written.end(), roomy.begin()));
        EXPECT_EQ(0xAB, roomy[c.size]);
    }
    // Other channels keep their own blocks.
    EXPECT_STREQ("Yard",
                 As<QDR_PICTURE_CFG>(Get(QDR_GET_PICTURE_CFG, 33, sizeof(QDR_PICTURE_CFG))).channelName);

    // The time is set only; the device keeps what it was sent.
    const QDR_TIME time{2024, 3, 10, 8, 30, 5};
    ASSERT_TRUE(QDR_SetDVRConfig(m_user, QDR_SET_TIME, 0, &time, sizeof(time)));
    std::vector<uint8_t> stored;
    // No get command exists for the time, so the test looks into the store directly, under the
    // number of the set command.
    ASSERT_TRUE(PeekConfig(m_device, QDR_SET_TIME, 0, &stored));
    EXPECT_EQ(0, std::memcmp(stored.data(), &time, sizeof(time)));
}

// Two devices that start from equal blocks must not see each other's changes, whether these come
// through a login or straight into the store.
TEST_F(QuadrelConfig, DevicesOfOneSetupKeepTheirBlocksApart)
{
    // A twin of the device: the same defaults, then each its own changes.
    const Twin twin = AddTwin("192.0.2.13");
    ASSERT_GE(twin.user, 0);
    const int32_t twinUser = twin.user;
    ASSERT_TRUE(SetConfigEffects(m_device, false));
    ASSERT_TRUE(SetConfigEffects(twin.id, false));
    const auto twinGet = [&](uint32_t command, int32_t channel, uint32_t size)
    { return twin.Get(command, channel, size); };
    // The equal start matters: without it, a difference found later would not prove that the
    // change stayed on one device.
    const auto ipDefaults = Get(QDR_GET_IPPARA_CFG, 0, sizeof(QDR_IPPARA_CFG));
    ASSERT_EQ(ipDefaults, twinGet(QDR_GET_IPPARA_CFG, 0, sizeof(QDR_IPPARA_CFG)));

    // A set on one, then a set on the other, then a poke: each device sees only its own.
    std::vector<uint8_t> changed = ipDefaults;
    // Flipping bits with a non-zero mask is sure to change the byte, whatever its default. The
    // first and last bytes are chosen, so both ends of the block are covered.
    changed[0] ^= 0xFF;
    changed.back() ^= 0x5A;
    ASSERT_TRUE(QDR_SetDVRConfig(m_user, QDR_SET_IPPARA_CFG, 0, changed.data(), sizeof(QDR_IPPARA_CFG)));
    EXPECT_EQ(changed, Get(QDR_GET_IPPARA_CFG, 0, sizeof(QDR_IPPARA_CFG)));
    EXPECT_EQ(ipDefaults, twinGet(QDR_GET_IPPARA_CFG, 0, sizeof(QDR_IPPARA_CFG)));
    std::vector<uint8_t> twinChanged = ipDefaults;
    // The twin changes a different byte, so a mix of the two devices' changes would match neither
    // expected block.
    twinChanged[1] ^= 0x11;
    ASSERT_TRUE(
        QDR_SetDVRConfig(twinUser, QDR_SET_IPPARA_CFG, 0, twinChanged.data(), sizeof(QDR_IPPARA_CFG)));
    EXPECT_EQ(twinChanged, twinGet(QDR_GET_IPPARA_CFG, 0, sizeof(QDR_IPPARA_CFG)));
    EXPECT_EQ(changed, Get(QDR_GET_IPPARA_CFG, 0, sizeof(QDR_IPPARA_CFG)));
    const auto picture = twinGet(QDR_GET_PICTURE_CFG, 1, sizeof(QDR_PICTURE_CFG));
    std::vector<uint8_t> poked = picture;
    poked[7] ^= 0x42;
    // A poke needs no login and names the block by its get command.
    ASSERT_TRUE(PokeConfig(m_device, QDR_GET_PICTURE_CFG, 1, poked));
    EXPECT_EQ(poked, Get(QDR_GET_PICTURE_CFG, 1, sizeof(QDR_PICTURE_CFG)));
    EXPECT_EQ(picture, twinGet(QDR_GET_PICTURE_CFG, 1, sizeof(QDR_PICTURE_CFG)));
}

// The store keeps one copy of a default block for devices that agree on it. Reading must leave
// that sharing alone; a change must end it for the changed device.
TEST_F(QuadrelConfig, ReadsKeepTwinDevicesOnOneCopyOfTheirDefaults)
{
    // With effects on, reads work out the IP channels' state and the network blocks that follow the
    // world: none of that may give each of a thousand devices a private copy of what it only read.
    const Twin twin = AddTwin("192.0.2.14");
    ASSERT_GE(twin.user, 0);
    struct Read
    {
        uint32_t command;
        int32_t channel;
        uint32_t size;
    };
    const Read reads[] = {{QDR_GET_IPPARA_CFG, 0, sizeof(QDR_IPPARA_CFG)},
                          {QDR_GET_PICTURE_CFG, 1, sizeof(QDR_PICTURE_CFG)},
                          {QDR_GET_COMPRESS_CFG, 1, sizeof(QDR_COMPRESS_CFG)}};
    for (const Read& read : reads)
    {
        SCOPED_TRACE(read.command);
        // Both devices are read before the sharing is checked, since a read is just what might
        // split the copy.
        EXPECT_EQ(Get(read.command, read.channel, read.size),
                  twin.Get(read.command, read.channel, read.size));
        EXPECT_TRUE(ConfigBlockShared(m_device, read.command, read.channel));
        EXPECT_TRUE(ConfigBlockShared(twin.id, read.command, read.channel));
    }
    // A change is the device's own.
    std::vector<uint8_t> picture = Get(QDR_GET_PICTURE_CFG, 1, sizeof(QDR_PICTURE_CFG));
    picture[7] ^= 0x42;
    ASSERT_TRUE(PokeConfig(m_device, QDR_GET_PICTURE_CFG, 1, picture));
    // The changed device now has a block of its own, while the twin still uses the shared default.
    EXPECT_FALSE(ConfigBlockShared(m_device, QDR_GET_PICTURE_CFG, 1));
    EXPECT_TRUE(ConfigBlockShared(twin.id, QDR_GET_PICTURE_CFG, 1));
}

// Each row breaks one rule and names the error it must give. The compression block read at the
// start is compared at the end, so a set that is refused but partly carried out would show.
TEST_F(QuadrelConfig, BadRequestsFailWithTheirCodeAndChangeNothing)
{
    const std::vector<uint8_t> before = Get(QDR_GET_COMPRESS_CFG, 1, sizeof(QDR_COMPRESS_CFG));
    std::vector<uint8_t> block(60000, 0x55);
    // The channel rows try the first number past each run: analog channels are 1-2 and IP channels
    // 33-34, so 3 and 35 fail; alarm inputs are 0-1 and 32-33, so 2 and 34 fail with the alarm
    // error instead. A wrong size has two codes as well: a short buffer on a read, a parameter
    // error on a set.
    struct Case
    {
        bool set;
        uint32_t command;
        int32_t channel;
        uint32_t size;
        uint32_t error;
    } cases[] = {
        {false, QDR_GET_COMPRESS_CFG, 1, sizeof(QDR_COMPRESS_CFG) - 1, QDR_ERR_BUFFER_TOO_SMALL},
        {true, QDR_SET_COMPRESS_CFG, 1, sizeof(QDR_COMPRESS_CFG) + 1, QDR_ERR_PARAMETER},
        {true, QDR_SET_COMPRESS_CFG, 1, sizeof(QDR_COMPRESS_CFG) - 1, QDR_ERR_PARAMETER},
        {false, QDR_GET_COMPRESS_CFG, 3, sizeof(QDR_COMPRESS_CFG), QDR_ERR_CHANNEL},  // after the analog run
        {false, QDR_GET_COMPRESS_CFG, 35, sizeof(QDR_COMPRESS_CFG), QDR_ERR_CHANNEL}, // after the IP run
        {false, QDR_GET_ZEROCHAN_CFG, 2, sizeof(QDR_ZEROCHAN_CFG), QDR_ERR_CHANNEL},
        {false, QDR_GET_ALARMIN_CFG, 2, sizeof(QDR_ALARMIN_CFG), QDR_ERR_ALARM_PORT},
        {false, QDR_GET_ALARMIN_CFG, 34, sizeof(QDR_ALARMIN_CFG), QDR_ERR_ALARM_PORT},
        {false, 4242, 0, 100, QDR_ERR_NOT_SUPPORTED},
        {false, QDR_SET_COMPRESS_CFG, 1, sizeof(QDR_COMPRESS_CFG), QDR_ERR_NOT_SUPPORTED}, // a set number
        {false, 118, 0, sizeof(QDR_TIME), QDR_ERR_NOT_SUPPORTED},                          // time is set only
        {true, QDR_GET_IPALARMIN_CFG, 0, sizeof(QDR_IPALARMIN_CFG), QDR_ERR_NOT_SUPPORTED}, // get only
    };
    for (const Case& c : cases)
    {
        const QDR_BOOL ok =
            c.set ? QDR_SetDVRConfig(m_user, c.command, c.channel, block.data(), c.size)
                  : QDR_GetDVRConfig(m_user, c.command, c.channel, block.data(), c.size, nullptr);
        EXPECT_FALSE(ok) << c.command << " " << c.channel;
        // The error is read straight after the failed call, before another call can replace it.
        EXPECT_EQ(c.error, QDR_GetLastError()) << c.command << " " << c.channel;
    }
    // The size 132 is right for this block, so the null buffer is the one thing wrong with the
    // request.
    EXPECT_FALSE(QDR_GetDVRConfig(m_user, QDR_GET_DEVICE_PARAM, 0, nullptr, 132, nullptr));
    EXPECT_EQ(QDR_ERR_PARAMETER, QDR_GetLastError());
    EXPECT_EQ(before, Get(QDR_GET_COMPRESS_CFG, 1, sizeof(QDR_COMPRESS_CFG)));
}

// The state arrays count from 0, so channel 33 is entry 32 and channel 34 is entry 33. A
// signalStatus of 0 means the signal is there and 1 that it is missing.
TEST_F(QuadrelConfig, WorkStateShowsChannelsAndDisks)
{
    QDR_WORKSTATE_V30 state{};
    ASSERT_TRUE(QDR_GetDVRWorkState_V30(m_user, &state));
    EXPECT_GT(state.disks[0].volume, 0u);
    EXPECT_EQ(0u, state.disks[1].volume);
    EXPECT_EQ(0, state.channels[0].signalStatus);
    EXPECT_EQ(1, state.channels[1].signalStatus); // disabled analog channel
    EXPECT_EQ(0, state.channels[32].signalStatus);
    EXPECT_GT(state.channels[32].bitRate, 0u);
    EXPECT_EQ(1, state.channels[33].signalStatus); // IP source off line

    // Switching the IP channel on through its configuration brings its signal.
    auto ip = Get(QDR_GET_IPPARA_CFG, 0, sizeof(QDR_IPPARA_CFG));
    // Byte 19028 + 496 + 4 = 19528 switches on the second IP channel, 34. Effects are left on in
    // this test, so the set reaches the channel itself and not just the stored block: entry 33
    // goes from 1 to 0.
    ip[19028 + 496 + 4] = 1;
    ASSERT_TRUE(QDR_SetDVRConfig(m_user, QDR_SET_IPPARA_CFG, 0, ip.data(), static_cast<uint32_t>(ip.size())));
    ASSERT_TRUE(QDR_GetDVRWorkState_V30(m_user, &state));
    EXPECT_EQ(0, state.channels[33].signalStatus);
}

// The request carries the channel as a 4-byte number and goes by the same numbering as the
// configuration: 33 is the first IP channel, and 3 lies past the analog ones and is refused.
TEST_F(QuadrelConfig, PictureSizeAbilityListsTheDeviceSizes)
{
    auto answer = std::make_unique<QDR_PICTURE_ABILITY>();
    const int32_t channel = 33;
    ASSERT_TRUE(
        QDR_GetDeviceAbility(m_user, QDR_ABILITY_PICTURE_SIZE, &channel, 4, answer.get(), sizeof(*answer)));
    EXPECT_EQ(1, answer->entryCount);
    EXPECT_EQ(1, answer->entries[0].type);
    EXPECT_EQ(2, answer->entries[0].sizeCount);
    EXPECT_EQ(0, answer->entries[0].sizes[0]);

    const int32_t missing = 3;
    EXPECT_FALSE(
        QDR_GetDeviceAbility(m_user, QDR_ABILITY_PICTURE_SIZE, &missing, 4, answer.get(), sizeof(*answer)));
    EXPECT_EQ(QDR_ERR_CHANNEL, QDR_GetLastError());
    // The channel is valid again here, so the refusal comes from the 1000 bytes offered, too few
    // for the answer.
    EXPECT_FALSE(QDR_GetDeviceAbility(m_user, QDR_ABILITY_PICTURE_SIZE, &channel, 4, answer.get(), 1000));
    EXPECT_EQ(QDR_ERR_BUFFER_TOO_SMALL, QDR_GetLastError());
    EXPECT_FALSE(
        QDR_GetDeviceAbility(m_user, QDR_ABILITY_DECODER, nullptr, 0, answer.get(), sizeof(*answer)));
    EXPECT_EQ(QDR_ERR_NOT_SUPPORTED, QDR_GetLastError());
}

using QuadrelDecoder = SimFixture;

// The type number decides which ability a decoder answers: 27 gives the plain one, 201 the one by
// slots, and 20 neither. Each device is asked for both, so the refusals are checked along with the
// answers.
TEST_F(QuadrelDecoder, AbilitiesFollowTheDecoderType)
{
    DeviceSetup plain = Device(DeviceKind::Decoder, "192.0.2.40", 27);
    plain.vgaOutputs = 2;
    plain.bncOutputs = 4;
    plain.hdmiOutputs = 1;
    plain.vgaDivisions = {1, 4, 9};
    Add(plain);
    Add(Device(DeviceKind::Decoder, "192.0.2.41", 201));
    DeviceSetup old = Device(DeviceKind::Decoder, "192.0.2.42", 20);
    old.decodeChannels = 6;
    Add(old);

    QDR_DECODER_ABILITY ability{};
    QDR_SLOT_DECODER_ABILITY slotAbility{};
    QDR_DEVICEINFO_V30 info{};

    const int32_t plainUser = Login("192.0.2.40", &info);
    EXPECT_EQ(27, info.deviceTypeByte);
    ASSERT_TRUE(QDR_GetDeviceAbility(plainUser, QDR_ABILITY_DECODER, nullptr, 0, &ability, sizeof(ability)));
    EXPECT_EQ(4, ability.decodeChannels);
    EXPECT_EQ(2, ability.vgaCount);
    EXPECT_EQ(4, ability.bncCount);
    EXPECT_EQ(1, ability.hdmiCount);
    EXPECT_EQ(0, ability.dviCount);
    // Index 1 is the second VGA output. Its list holds the three divisions of the setup, 1, 4 and
    // 9, and the place after them stays 0.
    EXPECT_EQ(9, ability.vgaDivisions[1][2]);
    EXPECT_EQ(0, ability.vgaDivisions[1][3]);
    EXPECT_EQ(4, ability.bncDivisions[1]);
    EXPECT_FALSE(QDR_GetDeviceAbility(plainUser, QDR_ABILITY_SLOT_DECODER, nullptr, 0, &slotAbility,
                                      sizeof(slotAbility)));

    const int32_t slotUser = Login("192.0.2.41", &info);
    EXPECT_EQ(201, info.deviceTypeByte);
    EXPECT_FALSE(QDR_GetDeviceAbility(slotUser, QDR_ABILITY_DECODER, nullptr, 0, &ability, sizeof(ability)));
    ASSERT_TRUE(QDR_GetDeviceAbility(slotUser, QDR_ABILITY_SLOT_DECODER, nullptr, 0, &slotAbility,
                                     sizeof(slotAbility)));
    EXPECT_EQ(2, slotAbility.entryCount);
    EXPECT_EQ(0, slotAbility.entries[0].kind);
    EXPECT_EQ(4, slotAbility.entries[0].outputCount);
    // Outputs are numbered through all entries from 1: the first entry has four, 1 to 4, so the
    // second starts at 1 + 4 = 5.
    EXPECT_EQ(1, slotAbility.entries[0].firstOutput);
    EXPECT_EQ(2, slotAbility.entries[1].kind);
    EXPECT_EQ(5, slotAbility.entries[1].firstOutput);
    EXPECT_EQ(9, slotAbility.entries[1].divisions[1][2]);

    const int32_t oldUser = Login("192.0.2.42", &info);
    EXPECT_EQ(6, info.analogChannels); // channel count of the login reply
    // This type refuses both abilities, so its number of decode channels, 6 in the setup, is found
    // in the login reply checked above.
    EXPECT_FALSE(QDR_GetDeviceAbility(oldUser, QDR_ABILITY_DECODER, nullptr, 0, &ability, sizeof(ability)));
    EXPECT_FALSE(QDR_GetDeviceAbility(oldUser, QDR_ABILITY_SLOT_DECODER, nullptr, 0, &slotAbility,
                                      sizeof(slotAbility)));
    EXPECT_EQ(QDR_ERR_NOT_SUPPORTED, QDR_GetLastError());

    // Decoders hold no channel configuration.
    std::vector<uint8_t> ip(sizeof(QDR_IPPARA_CFG));
    EXPECT_FALSE(
        QDR_GetDVRConfig(plainUser, QDR_GET_IPPARA_CFG, 0, ip.data(), sizeof(QDR_IPPARA_CFG), nullptr));
    EXPECT_EQ(QDR_ERR_NOT_SUPPORTED, QDR_GetLastError());
}
