// What a device does on an alarm input and an exception, by its stored configuration, on the paused
// world clock in a pinned time zone: an armed input inside its day's segment records its linked channel
// and sets its linked output for the output's hold time; outside the segment, disarmed, or on a holiday
// whose holiday day is empty it does nothing. An exception's handler sets its outputs.
#include "SimFixture.h"

#include <cstdlib>
#include <ctime>

namespace
{

constexpr uint32_t ALARM_IN_GET = 1024;
constexpr uint32_t ALARM_OUT_GET = 1026;
constexpr uint32_t HOLIDAY_GET = 1240;
constexpr uint32_t EXCEPTION_GET = 1034;

class AlarmWorldEffects : public SimFixture
{
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        SimFixture::SetUp();
        QuadrelSim::DeviceSetup setup = Device(QuadrelSim::DeviceKind::Encoder, "192.0.2.170", 65);
        setup.alarmInCount = 4;
        setup.alarmOutCount = 4;
        id = Add(setup);
        QuadrelSim::PauseClock();
        // Input 1 (index 0): armed Monday 08:00-12:00, recording channel 1, setting output 1 (index 0).
        std::vector<uint8_t> record;
        ASSERT_TRUE(QuadrelSim::PeekConfig(id, ALARM_IN_GET, 0, &record));
        record[37] = 1;
        std::fill(record.begin() + 44, record.begin() + 140 + 224, 0);
        record[140 + 0] = 8;
        record[140 + 2] = 12;
        record[44 + 0] = 1;
        std::fill(record.begin() + 364, record.begin() + 428, 0);
        record[364 + 0] = 1;
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, ALARM_IN_GET, 0, record));
        std::vector<uint8_t> output;
        ASSERT_TRUE(QuadrelSim::PeekConfig(id, ALARM_OUT_GET, 0, &output));
        output[36] = 0; // 5 s
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, ALARM_OUT_GET, 0, output));
        std::vector<uint8_t> holidays;
        ASSERT_TRUE(QuadrelSim::PeekConfig(id, HOLIDAY_GET, -1, &holidays));
        std::fill(holidays.begin() + 4, holidays.begin() + 4 + 68 * 32, 0);
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, HOLIDAY_GET, -1, holidays));
    }
    void TearDown() override
    {
        SimFixture::TearDown();
        unsetenv("TZ");
        tzset();
    }

    // The world's clock at the coming Monday's hh:mm (local time), a week on when that is past.
    static void GoToMonday(int hour, int minute)
    {
        const std::time_t noon = static_cast<std::time_t>(QuadrelSim::WorldLocalTime(0, 12, 0));
        std::tm local{};
        localtime_r(&noon, &local);
        int64_t target = QuadrelSim::WorldLocalTime((8 - local.tm_wday) % 7, hour, minute) * 1000;
        if (target < QuadrelSim::Now())
            target += 7 * 24 * 3600 * 1000LL;
        QuadrelSim::AdvanceClock(target - QuadrelSim::Now());
        ASSERT_EQ(QuadrelSim::Now() / 60000, target / 60000);
    }

    int AlarmFiles() const
    {
        QuadrelSim::DeviceSetup setup;
        EXPECT_TRUE(QuadrelSim::GetDevice(id, &setup));
        int count = 0;
        for (const QuadrelSim::RecordingSetup& recording : setup.recordings)
            count += recording.fileType == 2 && recording.channel == setup.startChannel ? 1 : 0;
        return count;
    }

    int id = -1;
};

TEST_F(AlarmWorldEffects, AnArmedInputInsideItsSegmentRecordsAndSetsItsOutputForItsHoldTime)
{
    GoToMonday(9, 0);
    EXPECT_TRUE(QuadrelSim::TriggerAlarmInput(id, 0));
    EXPECT_EQ(AlarmFiles(), 1);
    EXPECT_EQ(QuadrelSim::AlarmOutputState(id, 0), 1);
    EXPECT_EQ(QuadrelSim::AlarmOutputState(id, 1), 0);
    QuadrelSim::AdvanceClock(4000);
    QuadrelSim::SettleEvents();
    EXPECT_EQ(QuadrelSim::AlarmOutputState(id, 0), 1);
    QuadrelSim::AdvanceClock(1500);
    QuadrelSim::SettleEvents();
    EXPECT_EQ(QuadrelSim::AlarmOutputState(id, 0), 0);
}

TEST_F(AlarmWorldEffects, OutsideItsSegmentDisarmedOrOnAnEmptyHolidayNothingHappens)
{
    GoToMonday(13, 0);
    EXPECT_FALSE(QuadrelSim::TriggerAlarmInput(id, 0));
    EXPECT_EQ(AlarmFiles(), 0);
    EXPECT_EQ(QuadrelSim::AlarmOutputState(id, 0), 0);

    // Monday 09:00 is a holiday, and the input's holiday day is empty.
    GoToMonday(9, 0);
    const std::time_t now = static_cast<std::time_t>(QuadrelSim::Now() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    std::vector<uint8_t> holidays;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, HOLIDAY_GET, -1, &holidays));
    holidays[4] = 1;
    holidays[5] = 0;
    holidays[8] = holidays[10] = static_cast<uint8_t>(local.tm_mon + 1);
    holidays[9] = holidays[11] = static_cast<uint8_t>(local.tm_mday);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, HOLIDAY_GET, -1, holidays));
    std::vector<uint8_t> holidayDay;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1248, 0, &holidayDay));
    std::fill(holidayDay.begin() + 4, holidayDay.begin() + 36, 0);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1248, 0, holidayDay));
    EXPECT_FALSE(QuadrelSim::TriggerAlarmInput(id, 0));
    EXPECT_EQ(AlarmFiles(), 0);

    // The holiday day's own segment applies instead of Monday's.
    holidayDay[4 + 0] = 8;
    holidayDay[4 + 2] = 10;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1248, 0, holidayDay));
    EXPECT_TRUE(QuadrelSim::TriggerAlarmInput(id, 0));
    ASSERT_TRUE(QuadrelSim::SetAlarmOutputState(id, 0, 0));

    // A plain Monday again, but the input disarmed.
    std::fill(holidays.begin() + 4, holidays.begin() + 72, 0);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, HOLIDAY_GET, -1, holidays));
    std::vector<uint8_t> record;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, ALARM_IN_GET, 0, &record));
    record[37] = 0;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, ALARM_IN_GET, 0, record));
    EXPECT_FALSE(QuadrelSim::TriggerAlarmInput(id, 0));
    EXPECT_EQ(QuadrelSim::AlarmOutputState(id, 0), 0);
}

// "HDD Full" (handler 0) with "trigger alarm output" and output 2 ticked sets output 2.
TEST_F(AlarmWorldEffects, AnExceptionSetsTheOutputsOfItsHandler)
{
    std::vector<uint8_t> block;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, EXCEPTION_GET, -1, &block));
    EXPECT_FALSE(QuadrelSim::RaiseDeviceException(id, 0)) << "no alarm output in its handling";
    block[4] = 0x08;
    block[4 + 4 + 1] = 1;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, EXCEPTION_GET, -1, block));
    EXPECT_TRUE(QuadrelSim::RaiseDeviceException(id, 0));
    EXPECT_EQ(QuadrelSim::AlarmOutputState(id, 1), 1);
    EXPECT_EQ(QuadrelSim::AlarmOutputState(id, 0), 0);
}

} // namespace
