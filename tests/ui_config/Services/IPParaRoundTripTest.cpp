/*
 * Ties the byte view of the IP channel block to the record structures at compile time and then
 * tests it on real bytes. The fixture reads a block from a simulated device into a vector; a test
 * copies it, lays a CIPParaBlock over the copy, edits through the view and compares the copy with
 * the original. One test writes values back unchanged and expects identical bytes, another allows
 * each edit only its listed ranges, and the last works on zeroed buffers for text lengths, free
 * entries and wrong sizes. The view writes into the vector it was built on, so that vector must
 * outlive it.
 */
#include "quadrel/SimFixture.h"

#include "DataProcess/CIPParaBlock.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Vexmira::CIPParaBlock;

namespace
{

// The block's offsets are the stand-in record's.
#define AT(FIELD) offsetof(QDR_IPPARA_CFG, FIELD)
// The view works with plain offsets, so a field that moves in the structure would go unnoticed at
// run time. Here it stops the build instead.
static_assert(CIPParaBlock::BYTES == sizeof(QDR_IPPARA_CFG));
static_assert(CIPParaBlock::LEGACY_BYTES == sizeof(QDR_IPPARA_CFG_V30));
static_assert(CIPParaBlock::ANALOG_COUNT == AT(analogChannels));
static_assert(CIPParaBlock::IP_COUNT == AT(ipChannels));
static_assert(CIPParaBlock::FIRST_IP == AT(firstIpChannel));
static_assert(CIPParaBlock::ANALOG_ENABLE == AT(analogEnable));
static_assert(CIPParaBlock::DEVICES == AT(ipDevices));
static_assert(CIPParaBlock::DEVICE_SIZE == sizeof(QDR_IPDEVICE_INFO));
static_assert(CIPParaBlock::STREAMS == AT(streams));
static_assert(CIPParaBlock::STREAM_SIZE == sizeof(QDR_STREAM_MODE));
// Offsets with the DEV_ prefix count from the start of one device entry, not from the start of the
// block.
static_assert(CIPParaBlock::DEV_PROTOCOL == offsetof(QDR_IPDEVICE_INFO, protocol));
static_assert(CIPParaBlock::DEV_USER == offsetof(QDR_IPDEVICE_INFO, userName));
static_assert(CIPParaBlock::DEV_PASSWORD == offsetof(QDR_IPDEVICE_INFO, password));
static_assert(CIPParaBlock::DEV_DOMAIN == offsetof(QDR_IPDEVICE_INFO, domain));
static_assert(CIPParaBlock::DEV_IPV4 == offsetof(QDR_IPDEVICE_INFO, ipv4));
static_assert(CIPParaBlock::DEV_IPV6 == offsetof(QDR_IPDEVICE_INFO, ipv6));
static_assert(CIPParaBlock::DEV_PORT == offsetof(QDR_IPDEVICE_INFO, port));
// The stream offsets likewise count from the start of one stream entry.
static_assert(CIPParaBlock::SRC_ONLINE == offsetof(QDR_STREAM_MODE, enable));
static_assert(CIPParaBlock::T0_DEVICE == offsetof(QDR_STREAM_MODE, ipDevice));
static_assert(CIPParaBlock::T0_CHANNEL == offsetof(QDR_STREAM_MODE, channel));
// The fields of the server, IP-server and DDNS sources.
#define SOURCE(TYPE, FIELD) (offsetof(QDR_STREAM_MODE, source) + offsetof(TYPE, FIELD))
// SOURCE adds the place of the source area to the field's place within it, so these constants also
// count from the start of the stream entry and can be used without knowing where the source
// begins.
static_assert(CIPParaBlock::T1_IN_USE == SOURCE(QDR_STREAM_MEDIA_SOURCE, inUse));
static_assert(CIPParaBlock::T1_SERVER == SOURCE(QDR_STREAM_MEDIA_SOURCE, serverIPv4));
static_assert(CIPParaBlock::T1_SERVER_PORT == SOURCE(QDR_STREAM_MEDIA_SOURCE, serverPort));
static_assert(CIPParaBlock::T1_SERVER_PROTOCOL == SOURCE(QDR_STREAM_MEDIA_SOURCE, serverProtocol));
static_assert(CIPParaBlock::T1_DEVICE_IPV4 == SOURCE(QDR_STREAM_MEDIA_SOURCE, deviceIPv4));
static_assert(CIPParaBlock::T1_DEVICE_IPV6 == SOURCE(QDR_STREAM_MEDIA_SOURCE, deviceIPv6));
static_assert(CIPParaBlock::T1_DEVICE_PORT == SOURCE(QDR_STREAM_MEDIA_SOURCE, devicePort));
static_assert(CIPParaBlock::T1_CHANNEL == SOURCE(QDR_STREAM_MEDIA_SOURCE, channel));
static_assert(CIPParaBlock::T1_STREAM_PROTOCOL == SOURCE(QDR_STREAM_MEDIA_SOURCE, streamProtocol));
static_assert(CIPParaBlock::T1_STREAM_TYPE == SOURCE(QDR_STREAM_MEDIA_SOURCE, streamType));
static_assert(CIPParaBlock::T1_ZERO == SOURCE(QDR_STREAM_MEDIA_SOURCE, zero));
static_assert(CIPParaBlock::T1_DOMAIN == SOURCE(QDR_STREAM_MEDIA_SOURCE, domain));
static_assert(CIPParaBlock::T1_USER == SOURCE(QDR_STREAM_MEDIA_SOURCE, userName));
static_assert(CIPParaBlock::T1_PASSWORD == SOURCE(QDR_STREAM_MEDIA_SOURCE, password));
// The different source forms share the same bytes of the entry, so an offset with the T2_ prefix
// has a meaning only while the entry has source type 2.
static_assert(CIPParaBlock::T2_SERVER == SOURCE(QDR_STREAM_IPSERVER_SOURCE, serverIPv4));
static_assert(CIPParaBlock::T2_PORT == SOURCE(QDR_STREAM_IPSERVER_SOURCE, port));
static_assert(CIPParaBlock::T2_NAME_LEN == SOURCE(QDR_STREAM_IPSERVER_SOURCE, nameLength));
static_assert(CIPParaBlock::T2_NAME == SOURCE(QDR_STREAM_IPSERVER_SOURCE, deviceName));
static_assert(CIPParaBlock::T2_SERIAL_LEN == SOURCE(QDR_STREAM_IPSERVER_SOURCE, serialLength));
static_assert(CIPParaBlock::T2_SERIAL == SOURCE(QDR_STREAM_IPSERVER_SOURCE, serial));
static_assert(CIPParaBlock::T2_USER == SOURCE(QDR_STREAM_IPSERVER_SOURCE, userName));
static_assert(CIPParaBlock::T2_PASSWORD == SOURCE(QDR_STREAM_IPSERVER_SOURCE, password));
static_assert(CIPParaBlock::T2_CHANNEL == SOURCE(QDR_STREAM_IPSERVER_SOURCE, channel));
static_assert(CIPParaBlock::T5_SERVER == SOURCE(QDR_STREAM_DDNS_SOURCE, server));
static_assert(CIPParaBlock::T5_PORT == SOURCE(QDR_STREAM_DDNS_SOURCE, port));
static_assert(CIPParaBlock::T5_DOMAIN_LEN == SOURCE(QDR_STREAM_DDNS_SOURCE, domainLength));
static_assert(CIPParaBlock::T5_DOMAIN == SOURCE(QDR_STREAM_DDNS_SOURCE, domain));
static_assert(CIPParaBlock::T5_SERIAL_LEN == SOURCE(QDR_STREAM_DDNS_SOURCE, serialLength));
static_assert(CIPParaBlock::T5_SERIAL == SOURCE(QDR_STREAM_DDNS_SOURCE, serial));
static_assert(CIPParaBlock::T5_USER == SOURCE(QDR_STREAM_DDNS_SOURCE, userName));
static_assert(CIPParaBlock::T5_PASSWORD == SOURCE(QDR_STREAM_DDNS_SOURCE, password));
static_assert(CIPParaBlock::T5_CHANNEL == SOURCE(QDR_STREAM_DDNS_SOURCE, channel));
#undef SOURCE
#undef AT

using Block = std::vector<uint8_t>;

// Reads every field the view names and writes it back.
void RewriteAll(CIPParaBlock& view)
{
    // If a getter loses something or a setter writes it elsewhere, the block no longer equals the
    // original, which is what the caller compares.
    for (int n = 0; n < CIPParaBlock::SLOTS; ++n)
    {
        view.SetDeviceInUse(n, view.DeviceInUse(n));
        view.SetDeviceUser(n, view.DeviceUser(n));
        view.SetDevicePassword(n, view.DevicePassword(n));
        view.SetDeviceDomain(n, view.DeviceDomain(n));
        view.SetDeviceIPv4(n, view.DeviceIPv4(n));
        view.SetDevicePort(n, view.DevicePort(n));
    }
    for (int i = 0; i < CIPParaBlock::SLOTS; ++i)
    {
        view.SetSourceType(i, view.SourceType(i));
        view.SetOnline(i, view.Online(i));
        // The bytes behind the type mean something different for each source form, so only the
        // fields of the form in use are read and written back. Forms without a case keep their
        // bytes untouched.
        switch (view.SourceType(i))
        {
        case 0:
            view.SetDeviceNumber(i, view.DeviceNumber(i));
            view.SetChannel(i, view.Channel(i));
            break;
        case 2:
        {
            // The setter takes a pointer, and null means "keep the stored password". A real string
            // is passed so that the password is written back as well.
            const std::string strPassword = view.ServerPassword(i);
            view.SetServerSource(i, view.ServerIPv4(i), view.ServerPort(i), view.ServerDeviceName(i),
                                 view.ServerSerial(i), view.ServerUser(i), &strPassword,
                                 view.ServerChannel(i));
            break;
        }
        default:
            break;
        }
    }
}

// A half-open stretch of bytes: {10, 2} covers bytes 10 and 11.
struct Range
{
    size_t nAt;
    size_t nWidth;
};

// The bytes that differ lie inside the ranges.
void ExpectOnlyInside(const Block& before, const Block& after, const std::vector<Range>& ranges)
{
    // Fatal, because the loop indexes both blocks by the size of the first.
    ASSERT_EQ(before.size(), after.size());
    bool bAnyChange = false;
    for (size_t n = 0; n < before.size(); ++n)
    {
        if (before[n] == after[n])
            continue;
        bAnyChange = true;
        bool bInside = false;
        for (const Range& r : ranges)
            bInside = bInside || (n >= r.nAt && n < r.nAt + r.nWidth);
        EXPECT_TRUE(bInside) << "byte " << n << " changed";
    }
    // An edit that changes nothing would satisfy the range check trivially, so at least one byte
    // must differ. A new row therefore needs a value the simulated recorder does not already hold.
    EXPECT_TRUE(bAnyChange);
}

// Turns a device entry and a field offset into a position in the block: Dev(1, 4) is DEVICES +
// DEVICE_SIZE + 4, the user name of the second entry.
size_t Dev(int n, size_t nField)
{
    return CIPParaBlock::DEVICES + CIPParaBlock::DEVICE_SIZE * static_cast<size_t>(n) + nField;
}

// Does the same for stream entries, counted from STREAMS.
size_t Src(int i, size_t nField)
{
    return CIPParaBlock::STREAMS + CIPParaBlock::STREAM_SIZE * static_cast<size_t>(i) + nField;
}

class IPParaRoundTrip : public SimFixture
{
protected:
    // Adds a device, logs in and returns its block as bytes. Each call adds another device, so
    // callers use a different address each time.
    Block Read(QuadrelSim::DeviceKind kind, int iType, const std::string& strAddress)
    {
        QuadrelSim::DeviceSetup setup = Device(kind, strAddress, iType);
        Add(setup);
        const int32_t iUserID = Login(strAddress);
        EXPECT_GE(iUserID, 0);
        // The size has to equal CIPParaBlock::BYTES, since the view rejects a block of another
        // length.
        Vexmira::tagCfgBlock<50792> block{};
        // 0 is the success result. The check is not fatal because the function returns a value, so
        // a failed read hands back the block as it is.
        EXPECT_EQ(0, Vexmira::CRemoteConfigApp().GetIPParaCfgV40(iUserID, &block));
        return Block(block.bytes.begin(), block.bytes.end());
    }
};

// Runs RewriteAll over the blocks of several device types and expects not a single byte to change.
TEST_F(IPParaRoundTrip, ProfilesComeBackByteIdentical)
{
    const std::pair<QuadrelSim::DeviceKind, int> profiles[] = {{QuadrelSim::DeviceKind::Encoder, 65},
                                                               {QuadrelSim::DeviceKind::Encoder, 196},
                                                               {QuadrelSim::DeviceKind::NVR, 202},
                                                               {QuadrelSim::DeviceKind::Encoder, 2301}};
    int iAddress = 40;
    for (const auto& [kind, iType] : profiles)
    {
        SCOPED_TRACE("type " + std::to_string(iType));
        const Block original = Read(kind, iType, "192.0.2." + std::to_string(iAddress++));
        Block copy = original;
        CIPParaBlock view(copy);
        // Fatal, because an invalid view ignores writes and the comparison below would then pass
        // without testing anything.
        ASSERT_TRUE(view.IsValid());
        RewriteAll(view);
        EXPECT_EQ(original, copy);
        if (iType == 202)
        {
            // The recorder's cameras are listed and on line.
            EXPECT_GT(view.IPChannelCount(), 0u);
            EXPECT_TRUE(view.DeviceInUse(0));
            // Number 1 is the entry at index 0, the one just found in use.
            EXPECT_EQ(1, view.DeviceNumber(0));
            EXPECT_TRUE(view.Online(0));
        }
    }
}

// Each row makes one edit and lists the byte ranges it may touch, so a setter that spills into a
// neighbouring field is caught.
TEST_F(IPParaRoundTrip, EachEditChangesOnlyItsOffsets)
{
    const Block original = Read(QuadrelSim::DeviceKind::NVR, 202, "192.0.2.50");
    const std::string strPassword = "pw-1";
    const std::string str32(32, 'n');
    // The positions within an entry are written as numbers and the widths are those of whole
    // fields. Setting the user to "viewer" may thus touch all 32 bytes from offset 4, as the rest
    // of an older text has to go. The server and DDNS rows also list the length bytes that
    // accompany a text, such as 154 for the name at 156.
    const struct
    {
        const char* pName;
        std::function<void(CIPParaBlock&)> fnEdit;
        std::vector<Range> ranges;
    } rows[] = {
        {"device in use", [](CIPParaBlock& v) { v.SetDeviceInUse(63, true); }, {{Dev(63, 0), 1}}},
        {"device protocol", [](CIPParaBlock& v) { v.SetDeviceProtocol(5, 7); }, {{Dev(5, 1), 2}}},
        {"device user", [](CIPParaBlock& v) { v.SetDeviceUser(1, "viewer"); }, {{Dev(1, 4), 32}}},
        {"device password", [](CIPParaBlock& v) { v.SetDevicePassword(1, "x"); }, {{Dev(1, 36), 16}}},
        {"device domain", [](CIPParaBlock& v) { v.SetDeviceDomain(2, "cam.example"); }, {{Dev(2, 52), 64}}},
        {"device ipv4", [](CIPParaBlock& v) { v.SetDeviceIPv4(0, "10.0.0.9"); }, {{Dev(0, 116), 16}}},
        {"device port", [](CIPParaBlock& v) { v.SetDevicePort(0, 8123); }, {{Dev(0, 260), 2}}},
        {"online", [](CIPParaBlock& v) { v.SetOnline(0, false); }, {{Src(0, 4), 1}}},
        {"device number", [](CIPParaBlock& v) { v.SetDeviceNumber(9, 3); }, {{Src(9, 5), 1}}},
        {"channel", [](CIPParaBlock& v) { v.SetChannel(0, 4); }, {{Src(0, 6), 1}}},
        {"ip server source",
         [&](CIPParaBlock& v)
         { v.SetServerSource(3, "10.0.0.1", 7071, str32, "SN1", "admin", &strPassword, 2); },
         {{Src(3, 0), 1},
          {Src(3, 4), 1},
          {Src(3, 8), 16},
          {Src(3, 152), 2},
          {Src(3, 154), 2},
          {Src(3, 156), 32},
          {Src(3, 188), 2},
          {Src(3, 194), 48},
          {Src(3, 242), 32},
          {Src(3, 274), 16},
          {Src(3, 290), 1}}},
        {"ddns source",
         [&](CIPParaBlock& v) { v.SetDdnsSource(4, "ddns1.example", 80, "cam4", "admin", &strPassword, 1); },
         {{Src(4, 0), 1},
          {Src(4, 4), 1},
          {Src(4, 8), 64},
          {Src(4, 72), 2},
          {Src(4, 74), 2},
          {Src(4, 76), 32},
          {Src(4, 108), 2},
          {Src(4, 112), 1},
          {Src(4, 160), 32},
          {Src(4, 192), 16},
          {Src(4, 208), 1}}},
        {"empty entry", [](CIPParaBlock& v) { v.EmptyEntry(0); }, {{Src(0, 0), 1}, {Src(0, 4), 36}}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.pName);
        // A new copy for each row, so the differences found belong to that row's edit alone.
        Block copy = original;
        CIPParaBlock view(copy);
        row.fnEdit(view);
        ExpectOnlyInside(original, copy, row.ranges);
    }
}

// Uses a zeroed block instead of a device's, so each expected state follows from the calls made
// here.
TEST_F(IPParaRoundTrip, TextsAndEntries)
{
    Block bytes(CIPParaBlock::BYTES, 0);
    CIPParaBlock view(bytes);
    // A 32-byte name fills its field without a terminating zero; its length reads 32.
    const std::string str32(32, 'd');
    view.SetServerSource(0, "10.1.1.1", 7071, str32, "", "admin", nullptr, 1);
    EXPECT_EQ(str32, view.ServerDeviceName(0));
    EXPECT_EQ(32, view.ServerDeviceNameLength(0));
    EXPECT_EQ(0, view.ServerSerialLength(0));
    // Byte 31 of the name field, its last, is part of the text and not a terminator.
    EXPECT_NE(0, bytes[Src(0, 156) + 31]);
    // A name cut inside a two-byte character stops before it.
    const std::string strWide = std::string(31, 'a') + "\xc3\xa9";
    view.SetServerSource(1, "10.1.1.1", 7071, strWide, "", "admin", nullptr, 1);
    EXPECT_EQ(std::string(31, 'a'), view.ServerDeviceName(1));
    EXPECT_EQ(31, view.ServerDeviceNameLength(1));
    // The character takes three bytes and only one is left of the 16, so it is dropped whole.
    EXPECT_EQ(std::string(15, 'x'), CIPParaBlock::FitText(std::string(15, 'x') + "\xe2\x82\xac", 16));
    // No password given keeps the stored one.
    const std::string strPassword = "kept";
    view.SetDdnsSource(2, "ddns", 80, "cam", "admin", &strPassword, 1);
    // The changed port shows that this second call did write the entry while leaving the password
    // alone.
    view.SetDdnsSource(2, "ddns", 81, "cam", "admin", nullptr, 1);
    EXPECT_EQ("kept", view.DdnsPassword(2));
    EXPECT_EQ(81, view.DdnsPort(2));

    // Free and occupied entries.
    EXPECT_TRUE(view.IsOccupied(0));
    view.SetSourceType(3, 0);
    EXPECT_TRUE(view.IsFree(3));
    // For type 0 the device number decides: 0 is free, 1 is occupied.
    view.SetDeviceNumber(3, 1);
    EXPECT_TRUE(view.IsOccupied(3));
    // A bare type 2 without server data is free, and so is the bare type 5 below.
    view.SetSourceType(5, 2);
    EXPECT_TRUE(view.IsFree(5));
    // Type 3 counts as occupied even though the rest of the entry is zero.
    view.SetSourceType(6, 3);
    EXPECT_TRUE(view.IsOccupied(6));
    view.SetSourceType(7, 5);
    EXPECT_TRUE(view.IsFree(7));
    // The buffer is zero and a blank entry would be free, so the false answer can only come from
    // the index being out of range.
    EXPECT_FALSE(view.IsFree(64));
    // Emptying a type-2 entry clears its 298 bytes from offset 4 and no more.
    bytes[Src(1, 302)] = 9;
    view.EmptyEntry(1);
    EXPECT_EQ(0, view.SourceType(1));
    EXPECT_EQ("", view.ServerDeviceName(1));
    EXPECT_EQ(9, bytes[Src(1, 302)]);
    // The result is an index counted from 0. Entry 0 is free although slot 3 names device number
    // 1, because only the in-use flag counts.
    EXPECT_EQ(0, view.FreeDevice());
    view.SetDeviceInUse(0, true);
    EXPECT_EQ(1, view.FreeDevice());

    // A block of another size reads nothing and takes nothing.
    Block small(100, 7);
    CIPParaBlock none(small);
    EXPECT_FALSE(none.IsValid());
    none.SetDevicePort(0, 1);
    EXPECT_EQ(Block(100, 7), small);
    Block legacy(CIPParaBlock::LEGACY_BYTES, 0);
    // Legacy entries lie 36 bytes apart, so the byte for index 31 is 36 * 31 = 1116 bytes after
    // the first. Index 32 below is past the last entry and yields 0.
    legacy[CIPParaBlock::LEGACY_DEVICE_ID + 36 * 31] = 4;
    EXPECT_EQ(4, CIPParaBlock::LegacyDeviceId(legacy, 31));
    EXPECT_EQ(0, CIPParaBlock::LegacyDeviceId(legacy, 32));
}

} // namespace
