#pragma once
// A world with one four-channel encoder logged in, the clock paused and the time zone pinned an hour
// east of UTC without summer time, so that local days of the recordings stay fixed.

#include "support/LocalTimeTestSupport.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <gtest/gtest.h>

#include <string>

class RecordWorldFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_tz.Pin("VXT-1");
        QuadrelSim::ResetWorld();
        ASSERT_TRUE(QDR_Init());
        QuadrelSim::PauseClock();
        QuadrelSim::DeviceSetup encoder = Device(QuadrelSim::DeviceKind::Encoder, "192.0.2.10");
        encoder.analogCount = 4;
        m_iEncoderId = QuadrelSim::AddDevice(encoder);
        ASSERT_GT(m_iEncoderId, 0);
        m_iEncoder = Login("192.0.2.10");
        ASSERT_GE(m_iEncoder, 0);
    }

    void TearDown() override
    {
        QuadrelSim::ResetWorld();
        m_tz.Restore();
    }

    static QuadrelSim::DeviceSetup Device(QuadrelSim::DeviceKind kind, const std::string& address)
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = kind;
        setup.address = address;
        setup.users = {{"admin", "Secret-1"}};
        return setup;
    }

    static int32_t Login(const std::string& address)
    {
        QDR_DEVICEINFO_V30 info{};
        return QDR_Login_V30(address.c_str(), 8000, "admin", "Secret-1", &info);
    }

    // A local time of the world's today + day.
    static int64_t At(int day, int hour, int minute = 0, int second = 0)
    {
        return QuadrelSim::WorldLocalTime(day, hour, minute, second);
    }

    static QuadrelSim::RecordingSetup Recording(int channel, int64_t start, int64_t end)
    {
        QuadrelSim::RecordingSetup r;
        r.channel = channel;
        r.start = start;
        r.end = end;
        return r;
    }

    CTimeZonePin m_tz;
    int m_iEncoderId = 0;
    int32_t m_iEncoder = -1;
};
