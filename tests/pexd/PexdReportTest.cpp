// The record the window builds from a report, and which type codes each window mode lists.
#include "Discovery/PexdDeviceInfo.h"
#include "Discovery/PexdTypeCodes.h"

#include <pexd/Pexd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Vexmira;

namespace
{
PEXD_REPORT FullReport()
{
    PEXD_REPORT r{};
    std::strcpy(r.szProtocol, "PEXD2.0");
    std::strcpy(r.szSerialNO, "SIM-DVR-0001");
    std::strcpy(r.szMAC, "02:00:00:00:00:10");
    std::strcpy(r.szIPv4Address, "192.0.2.10");
    std::strcpy(r.szIPv4SubnetMask, "255.255.255.0");
    r.iDevType = 0x2041;
    r.iPort = 8000;
    r.iReserve1 = 7;
    r.iReserve2 = 9;
    std::strcpy(r.szSoftwareVersion, "V4.1.0");
    std::strcpy(r.szStartTime, "2026-12-01 08:00:00");
    r.iEvent = PEXD_EVENT_INQUIRY;
    std::strcpy(r.szDevDesc, "DVR");
    return r;
}
} // namespace

TEST(PexdReport, RecordTakesEveryFieldOfAReport)
{
    const PEXD_REPORT report = FullReport();
    PEXD_DEVICE_INFO info;
    int32_t event = 0;
    ASSERT_TRUE(ParsePexdReport(&report, sizeof(report), &info, &event));
    EXPECT_EQ(PEXD_EVENT_INQUIRY, event);
    EXPECT_STREQ("SIM-DVR-0001", info.szSerialNO);
    EXPECT_STREQ("02:00:00:00:00:10", info.szMAC);
    EXPECT_STREQ("192.0.2.10", info.szIPv4Address);
    EXPECT_STREQ("255.255.255.0", info.szIPv4SubnetMask);
    EXPECT_STREQ("V4.1.0", info.szSoftwareVersion);
    EXPECT_STREQ("2026-12-01 08:00:00", info.szStartTime);
    EXPECT_STREQ("DVR", info.szDevDesc);
    EXPECT_EQ(0x2041, info.iDevType);
    EXPECT_EQ(8000, info.iPort);
    EXPECT_EQ(7, info.iReserve1);
    EXPECT_EQ(9, info.iReserve2);
    EXPECT_EQ(1, info.byValid);
}

// A port no device can listen on marks the record not valid and is kept as reported, never narrowed
// to 16 bits (73536 would become 8000).
TEST(PexdReport, APortOutsideOneTo65535MarksTheRecordNotValid)
{
    for (const int32_t port : {1, 8000, 65535, 0, -1, 65536, 73536})
    {
        SCOPED_TRACE(port);
        PEXD_REPORT report = FullReport();
        report.iPort = port;
        PEXD_DEVICE_INFO info;
        ASSERT_TRUE(ParsePexdReport(&report, sizeof(report), &info, nullptr));
        EXPECT_EQ(port, info.iPort);
        EXPECT_EQ(port >= 1 && port <= 65535 ? 1 : 0, info.byValid);
    }
}

TEST(PexdReport, LongTextsAreCutToTheirRecordFields)
{
    PEXD_REPORT report = FullReport();
    std::memset(report.szSoftwareVersion, 'V', sizeof(report.szSoftwareVersion) - 1);
    std::memset(report.szStartTime, 'T', sizeof(report.szStartTime) - 1);
    std::memset(report.szSerialNO, 'S', sizeof(report.szSerialNO) - 1);
    PEXD_DEVICE_INFO info;
    ASSERT_TRUE(ParsePexdReport(&report, sizeof(report), &info, nullptr));
    EXPECT_EQ(std::string(19, 'V'), info.szSoftwareVersion);
    EXPECT_EQ(std::string(23, 'T'), info.szStartTime);
    // The serial is the whole of its slot, nothing of the MAC address after it.
    EXPECT_EQ(std::string(47, 'S'), info.szSerialNO);
}

TEST(PexdReport, ReportWithATextRunningOutOfItsSlotIsDropped)
{
    struct Slot
    {
        const char* name;
        size_t offset;
        size_t width;
    };
    const Slot textSlots[] = {
        {"protocol", 0, 12},        {"serial", 12, 48},      {"MAC", 60, 20},
        {"address", 80, 16},        {"mask", 96, 16},        {"version", 128, 48},
        {"reserved text", 176, 48}, {"start time", 224, 48}, {"description", 276, 24},
    };
    for (const Slot& slot : textSlots)
    {
        PEXD_REPORT report = FullReport();
        std::memset(reinterpret_cast<char*>(&report) + slot.offset, 'X', slot.width);
        PEXD_DEVICE_INFO info;
        info.byValid = 7;
        int32_t event = 5;
        EXPECT_FALSE(ParsePexdReport(&report, sizeof(report), &info, &event)) << slot.name;
        EXPECT_EQ(0, info.byValid) << slot.name;
        EXPECT_EQ(0, event) << slot.name;
    }
    const PEXD_REPORT report = FullReport();
    PEXD_DEVICE_INFO info;
    EXPECT_FALSE(ParsePexdReport(&report, sizeof(report) - 1, &info, nullptr));
    EXPECT_FALSE(ParsePexdReport(nullptr, sizeof(report), &info, nullptr));
    EXPECT_FALSE(ParsePexdReport(&report, sizeof(report), nullptr, nullptr));
}

TEST(PexdTypeCodes, EachModeListsItsKinds)
{
    struct Case
    {
        int code;
        bool listed[4]; // modes 0, 1, 2, 3
        DiscoveredKind kind;
    };
    const Case cases[] = {
        {0x2041, {true, true, false, false}, DiscoveredKind::Encoder},
        {0x48FF, {true, true, false, false}, DiscoveredKind::Encoder},
        {0x4900, {true, false, false, true}, DiscoveredKind::Decoder},
        {0x4905, {true, false, false, true}, DiscoveredKind::Decoder},
        {0x49FF, {true, false, false, true}, DiscoveredKind::Decoder},
        {0x5950, {true, false, false, true}, DiscoveredKind::Decoder},
        {0x9E00, {true, false, false, true}, DiscoveredKind::Decoder},
        {0x9D00, {true, true, false, false}, DiscoveredKind::Encoder},
        {0x9F00, {true, false, true, false}, DiscoveredKind::NVR},
        {0x9F0F, {true, false, true, false}, DiscoveredKind::NVR},
        {0x9F10, {true, true, false, false}, DiscoveredKind::Encoder},
        {0x6200, {true, false, false, false}, DiscoveredKind::Encoder},
        {0x62A0, {true, false, false, false}, DiscoveredKind::Encoder},
        {0x62A1, {true, true, false, false}, DiscoveredKind::Encoder},
        {0x103FF, {true, true, false, false}, DiscoveredKind::Encoder},
        {0x10400, {true, false, false, false}, DiscoveredKind::Encoder},
        {0x109FF, {true, false, false, false}, DiscoveredKind::Encoder},
        {0x10A00, {true, true, false, false}, DiscoveredKind::Encoder},
    };
    for (const Case& c : cases)
    {
        for (int mode = 0; mode < 4; ++mode)
            EXPECT_EQ(!c.listed[mode], IsFilteredPexdType(mode, c.code))
                << std::hex << c.code << " mode " << mode;
        EXPECT_EQ(c.kind, DiscoveredKindOf(c.code)) << std::hex << c.code;
        EXPECT_FALSE(IsFilteredPexdType(7, c.code)); // an unknown mode lists everything
    }
}
