// The alarm factory: messages of the simulated world through the SDK's callback to the alarm objects
// the centre tells its listeners of.

#include "Alarm/Core/CAlarmFactoryV30.h"
#include "AlarmFixture.h"
#include "DataProcess/CSnapshotFileDataProcess.h"
#include "Log/LogService.h"

#include <malloc.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

using namespace Vexmira;
using QuadrelSim::RaisedAlarm;

namespace
{

// Bytes handed out by malloc, in its arenas and in blocks of their own (large ones are mapped apart).
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

RaisedAlarm MakeAlarm(uint32_t command, int type)
{
    RaisedAlarm alarm;
    alarm.command = command;
    alarm.type = type;
    return alarm;
}

class CAlarmFactoryTest : public CAlarmFixture
{
protected:
    void SetUp() override
    {
        CAlarmFixture::SetUp();
        ASSERT_FALSE(Alarms()->ArmDevice(m_hDVR).IsEmpty());
        ASSERT_TRUE(QuadrelSim::IsAlarmChannelOpen(m_hDVR->GetUserID()));
        ASSERT_TRUE(Factory().Start());
        CSingleton<CAlarmCenter>::GetInstance()->AddListener(&m_recorder);
    }
    void TearDown() override
    {
        EXPECT_TRUE(WaitUntil(&CAlarmFactoryTest::Drained)) << "messages of this test still on their way";
        Factory().Stop();
        CAlarmFixture::TearDown();
    }
    static CAlarmFactoryV30& Factory() { return Alarms()->GetFactory(); }
    // Every message taken has been handled or dropped: none is left to count as the next one's.
    static bool Drained()
    {
        const CAlarmFactoryStats stats = Factory().GetStats();
        return stats.m_u64Received ==
               stats.m_u64Handled + stats.m_u64TooShort + stats.m_u64Overflow + stats.m_u64Lost;
    }

    // Sends the message and waits until the factory has handled it; what the listener heard since.
    std::vector<std::string> Raise(int worldDevice, const RaisedAlarm& alarm)
    {
        EXPECT_TRUE(WaitUntil(&CAlarmFactoryTest::Drained));
        const std::size_t uBefore = m_recorder.Heard().size();
        const uint64_t u64Before = Factory().GetStats().m_u64Handled + Factory().GetStats().m_u64TooShort;
        EXPECT_EQ(1, QuadrelSim::RaiseAlarm(worldDevice, alarm));
        QuadrelSim::SettleAlarms();
        EXPECT_TRUE(WaitUntil(
            [&]
            { return Factory().GetStats().m_u64Handled + Factory().GetStats().m_u64TooShort > u64Before; }));
        const std::vector<std::string> vecHeard = m_recorder.Heard();
        return std::vector<std::string>(vecHeard.begin() + static_cast<std::ptrdiff_t>(uBefore),
                                        vecHeard.end());
    }

    CAlarmRecorder m_recorder;
};

} // namespace

// Texts of sensor, disk and channel alarms of both alarm records, named by input, camera and disk.
TEST_F(CAlarmFactoryTest, TextsNameTheSenderInputsCamerasAndDisks)
{
    struct Case
    {
        const char* name;
        RaisedAlarm alarm;
        std::vector<std::string> heard;
    };
    RaisedAlarm related = MakeAlarm(0x1100, 0);
    related.input = 2;
    related.relatedChannels = {0, 2};
    RaisedAlarm unrelated = MakeAlarm(0x1100, 0);
    unrelated.input = 2;
    RaisedAlarm disks = MakeAlarm(0x4000, 1);
    disks.disks = {1, 3};
    RaisedAlarm digital = MakeAlarm(0x4000, 0);
    digital.input = 40;
    RaisedAlarm motion = MakeAlarm(0x4000, 3);
    motion.channels = {1, 63};
    RaisedAlarm aux = MakeAlarm(0x2820, 1);
    aux.channelNo = 2;
    RaisedAlarm raid = MakeAlarm(0x1100, 12);
    raid.channels = {0};
    const Case cases[] = {
        {"related channels", related, {"+0 DVR C1 A3", "+0 DVR C3 A3"}},
        {"no related channel", unrelated, {"+0 DVR  A3"}},
        {"disks of the V30 record", disks, {"+1 DVR HDD1 HDD3"}},
        {"digital input", digital, {"+0 DVR  D9"}},
        {"motion", motion, {"+3 DVR C2"}},
        {"auxiliary", aux, {"+801 DVR C2"}},
        {"array alarm of the old record", raid, {}},
        {"undefined type", MakeAlarm(0x4000, 11), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.heard, Raise(m_iWorldDVR, c.alarm));
    }
    // Another command is not taken at all.
    const uint64_t u64Received = Factory().GetStats().m_u64Received;
    EXPECT_EQ(1, QuadrelSim::RaiseAlarm(m_iWorldDVR, MakeAlarm(0x3000, 0)));
    QuadrelSim::SettleAlarms();
    EXPECT_EQ(u64Received, Factory().GetStats().m_u64Received);
    EXPECT_EQ(0u, Factory().QueuedCount());
}

// An NVR's disk alarm carries the NVR; its motion alarm builds nothing. A device that is logged out
// builds nothing from the V30 record; an unknown serial nothing either.
TEST_F(CAlarmFactoryTest, SendersAreFoundBySerial)
{
    ASSERT_TRUE(m_hNVR->Login());
    ASSERT_FALSE(Alarms()->ArmNVR(m_hNVR).IsEmpty());
    const int iWorldNVR = QuadrelSim::FindDevice("192.0.2.30", PORT);
    RaisedAlarm disks = MakeAlarm(0x4000, 1);
    disks.disks = {2};
    EXPECT_EQ((std::vector<std::string>{"+1 recorder HDD2"}), Raise(iWorldNVR, disks));
    ASSERT_FALSE(m_recorder.Objects().empty());
    EXPECT_EQ(1, m_recorder.Objects().back()->GetSourceType());
    EXPECT_EQ(NVRLSH(), m_recorder.Objects().back()->GetDeviceLSH());
    EXPECT_TRUE(Raise(iWorldNVR, MakeAlarm(0x4000, 3)).empty());

    RaisedAlarm stranger = MakeAlarm(0x1100, 7);
    stranger.serial = "NOBODY";
    EXPECT_TRUE(Raise(m_iWorldDVR, stranger).empty());
    EXPECT_EQ((std::vector<std::string>{"+7 DVR"}), Raise(m_iWorldDVR, MakeAlarm(0x1100, 7)));
}

// A rule alarm's picture is stored by the factory and recorded as a snapshot row named after the rule;
// without a picture the alarm has none.
TEST_F(CAlarmFactoryTest, RuleAlarmPicturesBecomeSnapshotRows)
{
    RaisedAlarm rule = MakeAlarm(0x1102, 8);
    rule.channelNo = 3;
    rule.picture.assign(2048, 0x5A);
    EXPECT_EQ((std::vector<std::string>{"+904 DVR C3"}), Raise(m_iWorldDVR, rule));
    const int32_t iPicture = m_recorder.Pictures().back();
    ASSERT_GE(iPicture, 0);
    SnapshotFileInfo row;
    ASSERT_TRUE(CSnapshotFileDataProcess::SelectByLSH(row, iPicture));
    EXPECT_STREQ("AlarmVCAIntrusion", row.FileName);
    EXPECT_NE(std::string(), std::string(row.FilePath));

    rule.picture.clear();
    EXPECT_EQ((std::vector<std::string>{"+904 DVR C3"}), Raise(m_iWorldDVR, rule));
    EXPECT_EQ(-1, m_recorder.Pictures().back());
}

// Messages shorter than their record are dropped and counted, longer ones are cut at their block.
TEST_F(CAlarmFactoryTest, ShortMessagesAreDroppedAndCounted)
{
    struct Case
    {
        uint32_t command;
        std::size_t shortest;
    };
    for (const Case& c : {Case{0x1100, 216}, Case{0x4000, 265}, Case{0x2820, 9}, Case{0x1102, 340}})
    {
        SCOPED_TRACE(c.command);
        RaisedAlarm alarm = MakeAlarm(c.command, 0);
        alarm.raw.assign(c.shortest - 1, 0);
        const uint64_t u64Short = Factory().GetStats().m_u64TooShort;
        EXPECT_TRUE(Raise(m_iWorldDVR, alarm).empty());
        EXPECT_EQ(u64Short + 1, Factory().GetStats().m_u64TooShort);
    }
    RaisedAlarm longer = MakeAlarm(0x1100, 0);
    longer.raw.assign(4096, 0);
    longer.raw[0] = 7; // video standard mismatch
    EXPECT_EQ((std::vector<std::string>{"+7 DVR"}), Raise(m_iWorldDVR, longer));
}

// The queue holds at most 65,536 messages; what comes beyond is counted, never queued.
TEST_F(CAlarmFactoryTest, TheQueueIsBounded)
{
    Factory().Stop();
    CAlarmFactoryV30 factory;
    uint8_t sender[372] = {};
    uint8_t record[216] = {};
    for (std::size_t i = 0; i < CAlarmFactoryV30::MAX_QUEUED + 3; ++i)
        factory.OnMessage(0x1100, sender, reinterpret_cast<const char*>(record), sizeof(record));
    EXPECT_EQ(CAlarmFactoryV30::MAX_QUEUED, factory.QueuedCount());
    EXPECT_EQ(3u, factory.GetStats().m_u64Overflow);
    EXPECT_EQ(CAlarmFactoryV30::MAX_QUEUED, factory.GetStats().m_uHighWater);
}

// Messages of any length the device claims are kept only to the record the builders read: 64 messages of
// 4 MiB each take no more than a few KiB while they wait.
TEST_F(CAlarmFactoryTest, LongMessagesAreKeptOnlyToTheirRecord)
{
    Factory().Stop();
    const std::vector<char> huge(4 * 1024 * 1024, 0);
    uint8_t sender[372] = {};
    for (const uint32_t command : {0x1100u, 0x4000u, 0x2820u, 0x1102u})
    {
        SCOPED_TRACE(command);
        CAlarmFactoryV30 factory;
        const std::size_t uBefore = HeapInUse();
        for (int i = 0; i < 64; ++i)
            factory.OnMessage(static_cast<int32_t>(command), sender, huge.data(),
                              static_cast<uint32_t>(huge.size()));
        const std::size_t uAfter = HeapInUse();
        EXPECT_EQ(64u, factory.QueuedCount());
        EXPECT_LT(uAfter - std::min(uAfter, uBefore), 1024u * 1024u) << "bytes kept by 64 queued messages";
    }
}

// Every dropped message leaves a log line, once per 10 s of its kind: too short, without data or
// sender, or an alarm record of a serial nobody here has.
TEST_F(CAlarmFactoryTest, DroppedMessagesLeaveOneLogLinePerKind)
{
    Factory().Stop();
    const std::filesystem::path folder = std::filesystem::path(m_strAppDir) / "dropped log";
    uint8_t sender[372] = {};
    uint8_t stranger[372] = {};
    std::memcpy(stranger + 12, "NOBODY-HAS-THIS-SERIAL", 22);
    const std::vector<char> record(340, 0);
    struct Case
    {
        const char* name;
        uint32_t command;
        const uint8_t* pSender;
        const char* pData;
        uint32_t length;
    };
    const Case cases[] = {
        {"a sensor record one byte short", 0x1100, sender, record.data(), 215},
        {"an alarm record without data", 0x4000, sender, nullptr, 265},
        {"a rule record without sender", 0x1102, nullptr, record.data(), 340},
        {"an alarm record of an unknown serial", 0x4000, stranger, record.data(), 265},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        FiniLogService(false);
        InitLogService();
        SetLogLevel(LOG_INF);
        EnableLogTarget(LOG_TARGET_FILE, (folder.string() + "/").c_str(), 0, 0);
        {
            CAlarmFactoryV30 factory;
            for (int i = 0; i < 3; ++i)
                factory.OnMessage(static_cast<int32_t>(c.command), c.pSender, c.pData, c.length);
            factory.Drain();
        }
        FiniLogService(false);
        std::string text;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            std::ifstream in(entry.path(), std::ios::binary);
            text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::size_t uLines = 0;
        for (std::size_t at = text.find("[qe][CAlarmFactoryV30::"); at != std::string::npos;
             at = text.find("[qe][CAlarmFactoryV30::", at + 1))
            ++uLines;
        // The thread's start and end lines are not the factory's: it never ran here.
        EXPECT_EQ(1u, uLines) << text;
    }
    InitLogService();
}

// A device of the world with an alarm script raises its alarms on the world clock: motion every 30 s,
// a sensor every 2 min, a rule alarm with a picture every 5 min.
TEST_F(CAlarmFactoryTest, ScriptedDevicesRaiseAlarmsOnTheWorldClock)
{
    QuadrelSim::PauseClock();
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.12");
    setup.serial = "SCRIPTED-1";
    setup.alarmScripts = {
        {0x4000, 3, 0, 1, 30000, false}, {0x4000, 0, 0, 1, 120000, false}, {0x1102, 8, 0, 2, 300000, true}};
    AddWorld(setup);
    const CHandle<CDevice> hScripted = AddByAddress("Scripted", "192.0.2.12");
    ASSERT_FALSE(hScripted.IsEmpty());
    ASSERT_TRUE(hScripted->IsLogin() || hScripted->Login());
    ASSERT_FALSE(Alarms()->ArmDevice(hScripted).IsEmpty());
    QuadrelSim::ClearJournal();
    const uint64_t u64Before = Factory().GetStats().m_u64Received;
    for (const auto& [advanceMs, raised] : {std::pair{30000, 1}, {90000, 5}, {180000, 13}})
    {
        QuadrelSim::AdvanceClock(advanceMs);
        QuadrelSim::SettleEvents();
        QuadrelSim::SettleAlarms();
        EXPECT_EQ(raised, QuadrelSim::CountCalls("RaiseAlarm")) << advanceMs;
    }
    EXPECT_EQ(u64Before + 13, Factory().GetStats().m_u64Received);
    QuadrelSim::ResumeClock();
}

// A burst goes out paced and whole; nothing of it is lost on the way to the factory.
TEST_F(CAlarmFactoryTest, BurstsReachTheFactoryWhole)
{
    QuadrelSim::AlarmMixEntry motion;
    motion.alarm = MakeAlarm(0x4000, 3);
    QuadrelSim::AlarmMixEntry sensor;
    sensor.alarm = MakeAlarm(0x1100, 0);
    sensor.weight = 3;
    const uint64_t u64Before = Factory().GetStats().m_u64Received;
    EXPECT_EQ(200, QuadrelSim::RaiseAlarmBurst({m_iWorldDVR}, 200, 10000, {motion, sensor}, 5));
    QuadrelSim::SettleAlarms();
    EXPECT_EQ(u64Before + 200, Factory().GetStats().m_u64Received);
    EXPECT_TRUE(WaitUntil([] { return Factory().QueuedCount() == 0; }));
}

// The demo world scripts the lobby's recorder.
TEST(AlarmScripts, TheDemoWorldScriptsAlarms)
{
    QuadrelSim::ResetWorld();
    ASSERT_TRUE(QuadrelSim::LoadWorldFile(VX_SOURCE_DIR "/resources/sim/QuadrelSim.xml"));
    QuadrelSim::DeviceSetup setup;
    ASSERT_TRUE(QuadrelSim::GetDevice(QuadrelSim::FindDevice("192.0.2.10", 8000), &setup));
    ASSERT_EQ(3u, setup.alarmScripts.size());
    EXPECT_EQ(30000, setup.alarmScripts[0].everyMs);
    EXPECT_EQ(120000, setup.alarmScripts[1].everyMs);
    EXPECT_TRUE(setup.alarmScripts[2].picture);
    QuadrelSim::ResetWorld();
}
