// The channel, alarm-output and holiday blocks: what the records' fields write lands at the offsets the
// configuration pages read, every other byte comes back as sent, and the factory defaults are there.

#include "SimFixture.h"

#include <cstring>
#include <functional>
#include <vector>

namespace
{

constexpr char HYBRID[] = "192.0.2.20";

// A number expected in a raw block: width bytes from offset on, lowest byte first, at most 8 of
// them.
struct Field
{
    size_t offset;
    size_t width;
    uint64_t value;
};

// Starts at the highest byte and shifts down to the lowest, so the bytes 1, 2, 3, 4 give
// 0x04030201 whatever the byte order of the host. The countdown tests i before lowering it, which
// keeps the unsigned index from wrapping, and at() throws if a field reaches past the block.
uint64_t ReadLE(const std::vector<uint8_t>& bytes, const Field& field)
{
    uint64_t value = 0;
    for (size_t i = field.width; i-- > 0;)
        value = (value << 8) | bytes.at(field.offset + i);
    return value;
}

// Lays T over the raw block and lets the given function set its members, which gives the rows of
// different record types one common signature. Bytes the function does not touch keep what the
// block held before. T has to be named at the call, as it cannot be deduced from a lambda.
template <typename T> std::function<void(uint8_t*)> Write(std::function<void(T&)> write)
{
    return [write](uint8_t* block) { write(*reinterpret_cast<T*>(block)); };
}

// One configuration block: the commands that read and write it, a function that fills some members
// through the struct, and the places where those members must then be found in the bytes.
struct RecordRow
{
    const char* name;
    uint32_t get;
    uint32_t set;
    int32_t index; // channel, alarm input or output; -1 the device
    // Length of the whole block in bytes, used for both the write and the read.
    size_t size;
    // True where the test puts the block's size into its first four bytes. Where it is false,
    // those bytes keep the pattern or the row's own field, and must come back like the rest.
    bool sizeWord;
    std::function<void(uint8_t*)> write;
    std::vector<Field> fields;
};

// Segment s of day d of the recording and snapshot schedules.
constexpr size_t Segment(int d, int s)
{
    // The week starts at 36, after two 4-byte words and seven 4-byte all-day entries. A day is 8
    // segments of 8 bytes, so the last one, Segment(6, 7), is 36 + 384 + 56 = 476 and the week
    // ends at 484, where the next fields begin.
    return 36 + 64 * static_cast<size_t>(d) + 8 * static_cast<size_t>(s);
}

// The rows mostly set the last element of an array, such as day 6 or segment 7, because a wrong
// element size or count shifts that one the furthest. Values within a row mostly differ, so
// swapped members show.
std::vector<RecordRow> RecordRows()
{
    return {
        {"record schedule",
         1004,
         1005,
         1,
         508,
         true,
         Write<QDR_RECORD_CFG>(
             [](QDR_RECORD_CFG& r)
             {
                 r.recordOn = 1;
                 r.allDay[3] = {1, 2, 0};
                 // The four time bytes read as 0x04030201 at 476, and the 5 that follows them is
                 // at 480.
                 r.segments[6][7] = {{1, 2, 3, 4}, 5, {}};
                 r.postRecord = 6;
                 r.preRecord = 7;
                 r.recordDays = 60;
                 r.redundant = 1;
                 r.audioRecord = 1;
             }),
         {{4, 4, 1},
          {8 + 4 * 3, 2, 1},
          {10 + 4 * 3, 1, 2},
          {Segment(6, 7), 4, 0x04030201},
          {Segment(6, 7) + 4, 1, 5},
          {484, 4, 6},
          {488, 4, 7},
          {492, 4, 60},
          {496, 1, 1},
          {497, 1, 1}}},
        {"holiday recording",
         1252,
         1253,
         1,
         92,
         true,
         Write<QDR_HOLIDAY_RECORD_CFG>(
             [](QDR_HOLIDAY_RECORD_CFG& r)
             {
                 r.allDay = {1, 3, 0};
                 // 08:30 to 17:45 is stored as the bytes 08 1E 11 2D, start before end and hour
                 // before minute, which reads as 0x2D111E08.
                 r.segments[7] = {{8, 30, 17, 45}, 1, {}};
             }),
         {{4, 2, 1}, {6, 1, 3}, {8 + 8 * 7, 4, 0x2D111E08}, {8 + 8 * 7 + 4, 1, 1}}},
        {"snapshot schedule",
         1282,
         1283,
         1,
         596,
         true,
         Write<QDR_SNAPSHOT_SCHED_CFG>(
             [](QDR_SNAPSHOT_SCHED_CFG& r)
             {
                 r.snapshotOn = 1;
                 r.allDay[6] = {1, 2, {}};
                 r.segments[2][1] = {{6, 0, 7, 0}, 1, {}};
                 r.holidayAllDay = {1, 1, {}};
                 // The holiday's segments follow the week in the same block: they start at 488, so
                 // number 7 is at 488 + 56 = 544. An end of 24:00 is stored as hour 24, not as 0.
                 r.holidaySegments[7] = {{22, 0, 24, 0}, 2, {}};
             }),
         {{4, 1, 1},
          {8 + 4 * 6, 1, 1},
          {9 + 4 * 6, 1, 2},
          {Segment(2, 1), 4, 0x00070006},
          {484, 1, 1},
          {485, 1, 1},
          {488 + 8 * 7, 4, 0x00180016},
          {488 + 8 * 7 + 4, 1, 2}}},
        {"capture",
         1280,
         1281,
         1,
         1840,
         true,
         Write<QDR_CAPTURE_CFG>(
             [](QDR_CAPTURE_CFG& r)
             {
                 r.timingResolution = 19;
                 r.timingQuality = 2;
                 r.timingInterval = 5;
                 r.eventResolution = 27;
                 r.eventQuality = 1;
                 r.eventInterval = 3;
                 // Sits at 1760, far behind the other members set here, so it also checks the
                 // length of what lies between.
                 r.eventCount = 200;
             }),
         {{4, 2, 19}, {6, 2, 2}, {8, 4, 5}, {24, 2, 27}, {26, 2, 1}, {28, 4, 3}, {1760, 1, 200}}},
        {"stream CABAC",
         6118,
         6119,
         1,
         36,
         true,
         Write<QDR_STREAM_CABAC_CFG>([](QDR_STREAM_CABAC_CFG& r) { r.cabac = 1; }),
         {{4, 1, 1}}},
        {"text overlay",
         1030,
         1031,
         1,
         420,
         false,
         Write<QDR_SHOWSTRING_CFG>(
             [](QDR_SHOWSTRING_CFG& r) {
                 // An item takes 52 bytes, and 4 + 52 * 8 is exactly the block's 420. The five
                 // letters are compared as one number, lowest byte first: "G" is 0x47 and ends up
                 // last in 0x3565746147.
                 r.items[7] = {1, 5, 640, 512, "Gate5"};
             }),
         {{4 + 52 * 7, 2, 1},
          {6 + 52 * 7, 2, 5},
          {8 + 52 * 7, 2, 640},
          {10 + 52 * 7, 2, 512},
          {12 + 52 * 7, 5, 0x3565746147}}},
        {"PTZ decoder",
         1042,
         1043,
         1,
         784,
         false,
         Write<QDR_PTZ_DECODER_CFG>(
             [](QDR_PTZ_DECODER_CFG& r)
             {
                 r.baudRate = 14;
                 r.dataBits = 2;
                 r.stopBits = 1;
                 r.parity = 2;
                 r.flowControl = 1;
                 // Above 255, so both bytes of the field count: 301 is stored as 2D 01.
                 r.protocol = 301;
                 r.address = 255;
             }),
         {{4, 4, 14}, {8, 1, 2}, {9, 1, 1}, {10, 1, 2}, {11, 1, 1}, {12, 2, 301}, {14, 2, 255}}},
        {"disk quota",
         1278,
         1279,
         1,
         160,
         false,
         Write<QDR_DISK_QUOTA_CFG>(
             [](QDR_DISK_QUOTA_CFG& r)
             {
                 // The high half lies before the low one, at 12 and 16, so they are checked as two
                 // fields. Read as one little-endian 64-bit number the halves would be swapped.
                 r.pictureQuotaHigh = 1;
                 r.pictureQuotaLow = 2048;
                 r.recordQuotaHigh = 2;
                 r.recordQuotaLow = 4096;
             }),
         {{12, 4, 1}, {16, 4, 2048}, {60, 4, 2}, {64, 4, 4096}}},
        {"channel interface",
         6124,
         6125,
         33,
         132,
         false,
         Write<QDR_CHAN_NIC_CFG>([](QDR_CHAN_NIC_CFG& r) { r.addMethod = 1; }),
         {{4, 1, 1}}},
        {"motion holiday",
         1242,
         1243,
         1,
         276,
         true,
         Write<QDR_HOLIDAY_SCHED_CFG>(
             [](QDR_HOLIDAY_SCHED_CFG& r) {
                 // These segments are bare times of 4 bytes, without the type that makes a
                 // recording segment 8 bytes long, so number 7 is at 4 + 28 = 32.
                 r.segments[7] = {9, 15, 18, 30};
             }),
         {{4 + 4 * 7, 4, 0x1E120F09}}},
        {"alarm-input holiday",
         1248,
         1249,
         0,
         276,
         false,
         Write<QDR_HOLIDAY_SCHED_CFG>(
             [](QDR_HOLIDAY_SCHED_CFG& r) {
                 r.segments[0] = {0, 0, 12, 0};
             }),
         {{4, 4, 0x000C0000}}},
        {"alarm output",
         1026,
         1027,
         1,
         280,
         false,
         Write<QDR_ALARMOUT_CFG>(
             [](QDR_ALARMOUT_CFG& r)
             {
                 r.holdDelay = 7;
                 // A day takes 8 segments of 4 bytes, so this one is at 40 + 192 + 28 = 260.
                 r.schedule[6][7] = {20, 0, 24, 0};
             }),
         {{36, 4, 7}, {40 + 32 * 6 + 4 * 7, 4, 0x00180014}}},
        {"alarm-output holiday",
         1250,
         1251,
         1,
         276,
         false,
         Write<QDR_HOLIDAY_SCHED_CFG>(
             [](QDR_HOLIDAY_SCHED_CFG& r) {
                 r.segments[3] = {1, 1, 2, 2};
             }),
         {{4 + 4 * 3, 4, 0x02020101}}},
        {"effect mode",
         1286,
         1287,
         1,
         248,
         false,
         Write<QDR_EFFECT_MODE_CFG>(
             [](QDR_EFFECT_MODE_CFG& r)
             {
                 // The mode is at 4 but the levels start only at 152, so the members between them
                 // must keep their full length.
                 r.mode = 255;
                 r.brightness = 10;
                 r.contrast = 20;
                 r.saturation = 30;
                 r.hue = 40;
                 r.sharpness = 50;
                 r.noiseReduction = 60;
             }),
         {{4, 2, 255}, {152, 4, 10}, {156, 4, 20}, {160, 4, 30}, {164, 4, 40}, {168, 4, 50}, {172, 4, 60}}},
        {"audio encoding",
         1058,
         1059,
         1,
         8,
         false,
         Write<QDR_AUDIO_ENCODE_CFG>([](QDR_AUDIO_ENCODE_CFG& r) { r.encodeType = 6; }),
         {{0, 1, 6}}},
        {"audio input",
         3201,
         3202,
         1,
         8,
         false,
         Write<QDR_AUDIO_IN_CFG>([](QDR_AUDIO_IN_CFG& r) { r.inputType = 1; }),
         {{0, 1, 1}}},
        {"holiday list",
         1240,
         1241,
         -1,
         2340,
         false,
         Write<QDR_HOLIDAY_CFG>(
             [](QDR_HOLIDAY_CFG& r)
             {
                 // The last of 32 entries of 68 bytes, at 4 + 68 * 31 = 2112.
                 QDR_HOLIDAY_ENTRY& e = r.entries[31];
                 e.enable = 1;
                 e.dateMode = 2;
                 e.date[0] = 0xEA; // 2026
                 e.date[1] = 0x07;
                 // Month and day follow the two year bytes, so the date is stored as EA 07 0C 1F
                 // and reads as 0x1F0C07EA.
                 e.date[2] = 12;
                 e.date[3] = 31;
                 // Copies the four letters without a terminator. The rest of the name keeps the
                 // pattern, which the comparison of the whole block then covers.
                 std::memcpy(e.name, "Last", 4);
             }),
         {{4 + 68 * 31, 1, 1},
          {5 + 68 * 31, 1, 2},
          {8 + 68 * 31, 4, 0x1F0C07EA},
          {20 + 68 * 31, 4, 0x7473614C}}},
    };
}

class ChannelConfigRecords : public SimFixture
{
protected:
    // A hybrid recorder of the holiday family: analog channels 1-4, IP channels from 33, two outputs.
    int32_t AddHybrid(int type = 196)
    {
        QuadrelSim::DeviceSetup setup = Device(QuadrelSim::DeviceKind::Encoder, HYBRID, type);
        setup.analogCount = 4;
        setup.ipCount = 4;
        setup.alarmInCount = 2;
        setup.alarmOutCount = 2;
        // 409600 MB is 400 GB. Over the 4 analog and 4 IP channels that makes 50 GB each, which
        // the default quotas of 37 GB and 12 GB expected below are drawn from.
        setup.disks = {{409600, 1000}};
        // Kept because the simulator's own calls go by this device number, while the library's
        // calls go by the login that is returned.
        m_iDevice = Add(setup);
        return Login(HYBRID);
    }

    static std::vector<uint8_t> Read(int32_t userId, uint32_t command, int32_t index, size_t size)
    {
        std::vector<uint8_t> bytes(size, 0);
        const auto words = static_cast<uint32_t>(size);
        // Puts the block's size in front before asking, as a caller of the library does for the
        // blocks that carry one. The other bytes are zero, so a part the answer leaves out reads
        // as 0.
        if (size >= 4)
            std::memcpy(bytes.data(), &words, 4);
        // An expectation, since a fatal assertion cannot be used in a function that returns a
        // value. After a failure the block is returned all the same.
        EXPECT_TRUE(QDR_GetDVRConfig(userId, command, index, bytes.data(), words, nullptr))
            << command << ": " << QDR_GetLastError();
        return bytes;
    }

    int m_iDevice = 0;
};

TEST_F(ChannelConfigRecords, FieldsLandAtTheOffsetsThePagesReadAndTheRestComesBack)
{
    const int32_t userId = AddHybrid();
    ASSERT_GE(userId, 0);
    // The pattern makes no valid schedule: the device stores the bytes as they come.
    ASSERT_TRUE(QuadrelSim::SetConfigEffects(m_iDevice, false));
    for (const RecordRow& row : RecordRows())
    {
        SCOPED_TRACE(row.name);
        // Every byte a page does not read carries a pattern that must come back unchanged.
        std::vector<uint8_t> sent(row.size);
        // Neighbouring bytes differ, A5, A4, A7 and so on, so data moved by a byte or two does not
        // pass for the original. It has to come before write, which would otherwise lose its
        // fields.
        for (size_t i = 0; i < sent.size(); ++i)
            sent[i] = static_cast<uint8_t>(0xA5 ^ i);
        row.write(sent.data());
        if (row.sizeWord)
        {
            const auto size = static_cast<uint32_t>(row.size);
            // Written last, over the pattern, so the device gets a true size.
            std::memcpy(sent.data(), &size, 4);
        }
        ASSERT_TRUE(
            QDR_SetDVRConfig(userId, row.set, row.index, sent.data(), static_cast<uint32_t>(row.size)))
            << QDR_GetLastError();
        std::vector<uint8_t> stored;
        // Looks at the bytes the device stored, by the read command's number, without going
        // through the library's own read. An error made the same way in writing and reading
        // therefore cannot hide.
        ASSERT_TRUE(QuadrelSim::PeekConfig(m_iDevice, row.get, row.index, &stored));
        for (const Field& field : row.fields)
            EXPECT_EQ(field.value, ReadLE(stored, field)) << "offset " << field.offset;
        // Compares the whole block, which covers the bytes that no field above names.
        EXPECT_EQ(sent, Read(userId, row.get, row.index, row.size));
    }
}

// One factory value: the device type to build, the block to read from it, and the number expected
// there.
struct DefaultRow
{
    int type;
    uint32_t command;
    int32_t index;
    size_t size;
    Field field;
};

TEST_F(ChannelConfigRecords, FactoryDefaultsAreWhatTheProfileAnswers)
{
    // Some values are codes and not quantities: 484 and 488 both hold 1, yet stand for 10 s after
    // and 5 s before. Output 32 is expected to answer with a size word of 0 where an existing one
    // gives 280. In the holiday list, 0x0200 covers two bytes of the third entry: enable 0 and
    // date mode 2.
    const DefaultRow rows[] = {
        // The whole week records continuously from 00:00 to 24:00, 5 s before and 10 s after.
        {196, 1004, 1, 508, {4, 4, 1}},
        {196, 1004, 1, 508, {8 + 4 * 6, 2, 1}},
        {196, 1004, 1, 508, {Segment(6, 0), 4, 0x00180000}},
        {196, 1004, 1, 508, {484, 4, 1}},
        {196, 1004, 1, 508, {488, 4, 1}},
        {196, 1252, 2, 92, {8, 4, 0x00180000}},
        // Snapshots off, with the schedule ready.
        {196, 1282, 1, 596, {4, 1, 0}},
        {196, 1282, 1, 596, {488, 4, 0x00180000}},
        // One picture per event; the standard-definition recorders keep CABAC off.
        {196, 1280, 1, 1840, {1760, 1, 1}},
        {196, 6118, 1, 36, {4, 1, 0}},
        // 9600 8N1 to the decoder addressed by the channel; the encode servers use 2400.
        {196, 1042, 3, 784, {4, 4, 9}},
        {196, 1042, 3, 784, {14, 2, 3}},
        {196, 1042, 33, 784, {14, 2, 1}},
        {200, 1042, 1, 784, {4, 4, 7}},
        // 400 GB over 8 channels: 37 GB each for recordings and 12 GB for pictures.
        {196, 1278, 1, 160, {64, 4, 37 * 1024}},
        {196, 1278, 1, 160, {16, 4, 12 * 1024}},
        // The effect levels in the middle of the scale.
        {196, 1286, 1, 248, {152, 4, 128}},
        // Alarm outputs that exist hold 5 s and may fire the whole week; IP outputs do not exist.
        {196, 1026, 1, 280, {0, 4, 280}},
        {196, 1026, 1, 280, {40 + 32 * 6, 4, 0x00180000}},
        {196, 1026, 32, 280, {0, 4, 0}},
        {196, 1248, 1, 276, {4, 4, 0x00180000}},
        {196, 1242, 1, 276, {4, 4, 0x00180000}},
        // A recorder takes line inputs.
        {196, 3201, 1, 8, {0, 1, 1}},
        // The holiday family has a list in use; the Lobby DVR's type has none, so it offers no holidays.
        {196, 1240, -1, 2340, {4, 1, 1}},
        {196, 1240, -1, 2340, {4 + 68 * 2, 2, 0x0200}},
        {65, 1240, -1, 2340, {4, 1, 0}},
        // The access cameras tell their module and its interface.
        {205, 6201, 1, 68, {4, 4, 0x46494334}},
        {205, 6201, 1, 68, {36, 1, 2}},
    };
    // Matches no row's type, so the first row builds the world.
    int type = -1;
    int32_t userId = -1;
    for (const DefaultRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.type << "/" << row.command << " offset " << row.field.offset);
        // A new world is built only when the type changes from one row to the next. Rows of one
        // type in sequence share a device and a login, which works because they only read.
        if (row.type != type)
        {
            QuadrelSim::ResetWorld();
            // The reset comes before a fresh start of the library and a new login; the user id of
            // the old world is replaced and not used again.
            ASSERT_TRUE(QDR_Init());
            userId = AddHybrid(row.type);
            ASSERT_GE(userId, 0);
            type = row.type;
        }
        // A failed read leaves zeros, which would satisfy a row that expects 0; the check inside
        // Read is what reports it.
        EXPECT_EQ(row.field.value, ReadLE(Read(userId, row.command, row.index, row.size), row.field));
    }
}

TEST_F(ChannelConfigRecords, ThePlainCamerasHaveNoDetectionHolidays)
{
    QuadrelSim::DeviceSetup setup = Device(QuadrelSim::DeviceKind::Camera, HYBRID, 32);
    Add(setup);
    const int32_t userId = Login(HYBRID);
    ASSERT_GE(userId, 0);
    std::vector<uint8_t> block(276, 0);
    const uint32_t size = 276;
    // The request has the same size and size word as a good one, so that the refusal is down to
    // the device type.
    std::memcpy(block.data(), &size, 4);
    for (uint32_t command : {1242u, 1244u, 1246u})
    {
        EXPECT_FALSE(QDR_GetDVRConfig(userId, command, 1, block.data(), 276, nullptr)) << command;
        // Checks the reason as well, since a bad login or a wrong block would also make the call
        // return false.
        EXPECT_EQ(QDR_ERR_NOT_SUPPORTED, static_cast<int>(QDR_GetLastError()));
    }
}

} // namespace
