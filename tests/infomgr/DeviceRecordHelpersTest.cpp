// The plain device records and the small helpers the device pages share.

#include "InfoMgr/DeviceMgr/DeviceRecordHelpers.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "Playback/CRemotePictureSearch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using namespace Vexmira;

namespace
{

// Pins the zone for one test and restores it after.
class ZoneGuard
{
public:
    // The zone stays in force until the object leaves its scope. Guards may be nested: they are
    // destroyed in reverse order, so an inner one puts back the outer one's zone.
    explicit ZoneGuard(const char* pszZone)
    {
        const char* pszOld = std::getenv("TZ");
        m_bHad = pszOld != nullptr;
        // The value is copied here because the pointer from getenv may no longer be good once
        // setenv has changed the variable.
        m_strOld = m_bHad ? pszOld : "";
        ::setenv("TZ", pszZone, 1);
        ::tzset();
    }
    ~ZoneGuard()
    {
        // A variable that was unset is unset again; setting it to an empty text would be a
        // different setting to the C library.
        if (m_bHad)
            ::setenv("TZ", m_strOld.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool m_bHad = false;
    std::string m_strOld;
};

TEST(DeviceRecordHelpers, RecordsStartAtTheirDefaults)
{
    const tagDeviceData data;
    EXPECT_EQ(-1, data.LSH);
    EXPECT_EQ(8000, data.Port);
    EXPECT_EQ(1, data.StarChanNo);
    EXPECT_EQ(-1, data.DVRType);
    EXPECT_EQ(80, data.ServerPort);
    EXPECT_EQ(0, data.CompanyType);
    EXPECT_EQ('\0', data.Name[0]);

    const tagNetAdvanceParam param;
    // Pins the size of the whole record, so a field added, resized or padded differently fails
    // here.
    EXPECT_EQ(434u, sizeof(param));
    EXPECT_EQ(7200, param.wAlarmHostPort);
    EXPECT_EQ('\0', param.struDNS1.szIPv4[0]);
    EXPECT_EQ('\0', param.struAlarmHost.szIPv6[127]);

    tagRemotePicture picture;
    picture.strFileName = "ch01_0001.jpg";
    picture.i64Time = 1700000000;
    picture.iSize = 4096;
    picture.strCardNumber = "6222";
    EXPECT_EQ("ch01_0001.jpg", picture.GetFileName());
    EXPECT_EQ(1700000000, picture.GetTime());
    EXPECT_EQ(4096, picture.GetFileSize());
    EXPECT_EQ("6222", picture.GetCardNum());
}

TEST(DeviceRecordHelpers, TimeToNetTimeGivesTheLocalTime)
{
    ZoneGuard zone("UTC");
    struct Case
    {
        int64_t time;
        QDR_TIME expected;
    };
    // The third time is 1357084800, midnight of 2 January 2013 in UTC, plus 3 * 3600 + 4 * 60 + 5
    // = 11045 seconds.
    const Case cases[] = {
        {-1, {0, 0, 0, 0, 0, 0}},
        {0, {1970, 1, 1, 0, 0, 0}},
        {1357095845, {2013, 1, 2, 3, 4, 5}},
        {INT64_MAX, {0, 0, 0, 0, 0, 0}}, // beyond what the C library converts
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        const QDR_TIME t = TimeToNetTime(c.time);
        EXPECT_EQ(c.expected.year, t.year);
        EXPECT_EQ(c.expected.month, t.month);
        EXPECT_EQ(c.expected.day, t.day);
        EXPECT_EQ(c.expected.hour, t.hour);
        EXPECT_EQ(c.expected.minute, t.minute);
        EXPECT_EQ(c.expected.second, t.second);
    }
    // In January 1970 Berlin is one hour ahead of UTC, so time 0 reads 01:00 there.
    ZoneGuard berlin("Europe/Berlin");
    EXPECT_EQ(1, TimeToNetTime(0).hour);
}

TEST(DeviceRecordHelpers, AlarmInputNames)
{
    EXPECT_EQ("A<-3", MakeAlarmInName(3));
    EXPECT_EQ("A<-160", MakeAlarmInName(160));
}

} // namespace
