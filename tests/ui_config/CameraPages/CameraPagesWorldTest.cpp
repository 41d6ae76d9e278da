// What the simulated camera does with the settings the camera pages write: it records only inside the
// written week, counts motion only as its motion detection says, raises the linked alarm outputs on
// motion and on a lost signal, fills its privacy zones black in captures, and its PTZ unit moves only on
// the decoder line it was made with.
#include "CameraWorldFixture.h"
#include "Public/RecordFields.h"

#include <quadrel/SimControl.h>

#include <cstdlib>

namespace
{

constexpr size_t MOTION = 768;
constexpr int64_t DAY = 24 * 3600;
constexpr int64_t MOTION_STEP = 780;

class CameraWorldEffects : public CCameraWorldFixture
{
protected:
    void SetUp() override
    {
        // Calendar days are local: the test's zone is pinned.
        m_strZone = std::getenv("TZ") != nullptr ? std::getenv("TZ") : "";
        setenv("TZ", "UTC", 1);
        tzset();
        CCameraWorldFixture::SetUp();
        QuadrelSim::PauseClock();
    }
    void TearDown() override
    {
        QuadrelSim::ResumeClock();
        CCameraWorldFixture::TearDown();
        if (m_strZone.empty())
            unsetenv("TZ");
        else
            setenv("TZ", m_strZone.c_str(), 1);
        tzset();
    }

    static int64_t NowSeconds() { return QuadrelSim::Now() / 1000; }
    static void AdvanceTo(int64_t iSeconds) { QuadrelSim::AdvanceClock((iSeconds - NowSeconds()) * 1000); }
    // 00:00 of the next Monday after now (UTC).
    static int64_t NextMonday()
    {
        const int64_t iDay = NowSeconds() / DAY * DAY;
        // 1970-01-01 was a Thursday: day n is Monday when (n + 3) % 7 == 0.
        int64_t iNext = iDay + DAY;
        while (((iNext / DAY) + 3) % 7 != 0)
            iNext += DAY;
        return iNext;
    }

    void WriteRecord(const std::function<void(std::span<uint8_t>)>& fnChange)
    {
        Vexmira::CChannelConfigApp channels;
        Vexmira::tagCfgBlock<508> block;
        ASSERT_EQ(0, channels.GetRecordCfg(m_iUserID, 1, &block));
        fnChange(block.bytes);
        ASSERT_EQ(0, channels.SetRecordCfg(m_iUserID, 1, &block));
    }
    void WriteMotion(const std::function<void(std::span<uint8_t>)>& fnChange)
    {
        Vexmira::CChannelConfigApp channels;
        Vexmira::tagCfgBlock<6536> block;
        ASSERT_EQ(0, channels.GetMotionCfg(m_iUserID, 1, &block));
        fnChange(block.bytes);
        ASSERT_EQ(0, channels.SetMotionCfg(m_iUserID, 1, &block));
    }
    // Motion on, armed all day, over the given cells, recording channel 1 and raising output 0.
    static void ArmMotion(std::span<uint8_t> block, bool bOn, uint8_t nCell)
    {
        std::fill(block.begin(), block.begin() + 6144, nCell);
        block[6145] = bOn ? 1 : 0;
        WriteRecordField(block, 6148, 4, 1u << 3);
        block[6152] = 1;
        std::fill(block.begin() + 6248, block.begin() + 6248 + 224, 0);
        for (size_t d = 0; d < 7; ++d)
            block[6248 + 32 * d + 2] = 24;
        block[6472] = 1;
    }

    std::string m_strZone;
};

TEST_F(CameraWorldEffects, RecordingsFollowTheWrittenWeek)
{
    WriteRecord(
        [](std::span<uint8_t> block)
        {
            std::fill(block.begin() + 8, block.begin() + 484, 0);
            const uint8_t monday[] = {8, 0, 12, 0, 0};
            std::copy(std::begin(monday), std::end(monday), block.begin() + 36);
        });
    const int64_t iMonday = NextMonday();
    AdvanceTo(iMonday + 14 * 3600);
    const std::vector<File> vecFiles = Files(iMonday, iMonday + 14 * 3600);
    ASSERT_FALSE(vecFiles.empty());
    for (const File& f : vecFiles)
    {
        EXPECT_GE(f.start, iMonday + 8 * 3600);
        EXPECT_LE(f.stop, iMonday + 12 * 3600);
    }
    EXPECT_TRUE(Files(iMonday + 13 * 3600, iMonday + 13 * 3600 + 60).empty()) << "Monday 13:00";
    // "Use DVR" off: nothing from the write on.
    WriteRecord([](std::span<uint8_t> block) { WriteRecordField(block, 4, 4, 0); });
    const int64_t iOff = NowSeconds();
    AdvanceTo(iMonday + DAY + 14 * 3600);
    for (const File& f : Files(iOff, NowSeconds()))
        EXPECT_LT(f.start, iOff);
}

TEST_F(CameraWorldEffects, MotionCountsOnlyAsTheDetectionSays)
{
    // No record schedule written: the index's motion events are the files to count.
    const struct
    {
        const char* pszCase;
        bool bOn;
        uint8_t nCell;
        bool bCounts;
    } rows[] = {{"motion off", false, 1, false},
                {"area without the event's cells", true, 0, false},
                {"motion on over the whole area", true, 1, true}};
    // From a fixed time of day, so the events and the hours around them are the same on every run.
    AdvanceTo(NextMonday());
    int64_t iFrom = NowSeconds();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        WriteMotion([&](std::span<uint8_t> block) { ArmMotion(block, row.bOn, row.nCell); });
        iFrom = NowSeconds();
        // Into an event: every 13 minutes from midnight for 20 seconds, none from 02:00 to 02:20.
        const int64_t iDay = NowSeconds() / DAY * DAY;
        int64_t iEvent = (NowSeconds() - iDay + MOTION_STEP) / MOTION_STEP * MOTION_STEP + iDay;
        while ((iEvent - iEvent / DAY * DAY) >= 2 * 3600 - 20 &&
               (iEvent - iEvent / DAY * DAY) < 2 * 3600 + 20 * 60)
            iEvent += MOTION_STEP;
        AdvanceTo(iEvent + 5);
        EXPECT_EQ(QuadrelSim::AlarmOutputState(m_id, 0), row.bCounts ? 1 : 0);
        AdvanceTo(iEvent + 60);
        EXPECT_EQ(QuadrelSim::AlarmOutputState(m_id, 0), 0) << "after the event";
        EXPECT_EQ(!Files(iFrom, NowSeconds(), 1).empty(), row.bCounts);
    }
}

TEST_F(CameraWorldEffects, LostSignalRaisesTheVideoLossOutput)
{
    Vexmira::CChannelConfigApp channels;
    Vexmira::tagCfgBlock<328> block;
    ASSERT_EQ(0, channels.GetVideoLossCfg(m_iUserID, 1, &block));
    block.bytes[0] = 1;
    WriteRecordField(block.bytes, 4, 4, 1u << 3);
    block.bytes[8 + 1] = 1;
    for (size_t d = 0; d < 7; ++d)
        block.bytes[104 + 32 * d + 2] = 24;
    ASSERT_EQ(0, channels.SetVideoLossCfg(m_iUserID, 1, &block));
    EXPECT_EQ(QuadrelSim::AlarmOutputState(m_id, 1), 0);
    ASSERT_TRUE(QuadrelSim::SetChannelWork(m_id, 1, true));
    EXPECT_EQ(QuadrelSim::AlarmOutputState(m_id, 1), 1);
    EXPECT_EQ(QuadrelSim::AlarmOutputState(m_id, 0), 0);
    ASSERT_TRUE(QuadrelSim::SetChannelWork(m_id, 1, false));
    EXPECT_EQ(QuadrelSim::AlarmOutputState(m_id, 1), 0);
}

TEST_F(CameraWorldEffects, APrivacyZoneReadsBlackInACapture)
{
    Vexmira::CChannelConfigApp channels;
    Vexmira::tagPrivacyMaskCfg mask;
    ASSERT_EQ(0, channels.GetPrivacyMaskCfg(m_iUserID, 1, &mask));
    mask.dwEnable = 1;
    const uint16_t zone[4] = {0, 288, 352, 288}; // the lower left quarter
    std::memcpy(mask.areas[0], zone, sizeof zone);
    ASSERT_EQ(0, channels.SetPrivacyMaskCfg(m_iUserID, 1, &mask));
    const QImage image = Capture("zone.jpg");
    ASSERT_FALSE(image.isNull());
    const QImage zoneImage =
        image.copy(4, image.height() / 2 + 4, image.width() / 2 - 8, image.height() / 2 - 8);
    const QImage rest = image.copy(image.width() / 2 + 4, image.height() / 2 + 4, image.width() / 2 - 8,
                                   image.height() / 2 - 8);
    EXPECT_LT(MeanLuminance(zoneImage), 8);
    EXPECT_GT(MeanLuminance(rest), 40);
}

TEST_F(CameraWorldEffects, ThePtzUnitMovesOnlyOnItsOwnLine)
{
    Vexmira::CChannelConfigApp channels;
    for (const auto& [nBaud, bMoves] : {std::pair<uint32_t, bool>{8, false}, {9, true}})
    {
        SCOPED_TRACE(nBaud == 8 ? "4800 baud" : "9600 baud");
        Vexmira::tagCfgBlock<784> block;
        ASSERT_EQ(0, channels.GetPTZDecoderCfg(m_iUserID, 1, &block));
        WriteRecordField(block.bytes, 4, 4, nBaud);
        ASSERT_EQ(0, channels.SetPTZDecoderCfg(m_iUserID, 1, &block));
        const double dBefore = QuadrelSim::GetPtzState(m_id, 1).pan;
        ASSERT_TRUE(QDR_PTZControl_Other(m_iUserID, 1, QDR_PTZ_PAN_LEFT, 0)) << QDR_GetLastError();
        QuadrelSim::AdvanceClock(2000);
        ASSERT_TRUE(QDR_PTZControl_Other(m_iUserID, 1, QDR_PTZ_PAN_LEFT, 1));
        EXPECT_EQ(QuadrelSim::GetPtzState(m_id, 1).pan != dBefore, bMoves);
    }
}

} // namespace
