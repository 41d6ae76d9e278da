/*
 * Plays real clips through the local file player and checks what it reports: times and end of
 * file, speed steps, snapshots, packed time stamps and the handover of the sound. Tests act on one
 * or two players and compare return values, error codes and, where order matters, a log of the
 * events told to observers. The time scale is set for no particular port and so applies to each
 * player; the fixture resets it around every test. Tests that pin a time zone restore it
 * themselves.
 */
#include "Playback/CPlaybackLocal.h"
#include "PlaybackTestSupport.h"
#include "support/LocalTimeTestSupport.h"

#include <rendo/RendoControl.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using Vexmira::CObserver;
using Vexmira::CPlaybackLocal;
using Vexmira::MakeErrorCode64;

namespace
{

std::string Clip(const char* name)
{
    // VX_BINARY_DIR has to be a string literal, as it is joined to the next literal at compile
    // time.
    return QString::fromUtf8(VX_BINARY_DIR "/bin/media/").toStdString() + name;
}

using CEvents = CEventLog<CPlaybackLocal>;

class PlaybackLocalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RendoControl_SetSoundSink(RendoSoundSink::Counting);
        RendoControl_SetFileTimeScale(1.0);
    }
    void TearDown() override { RendoControl_SetFileTimeScale(1.0); }
    // Asks the playback library by port rather than the player, so a test sees what reached the
    // port and not what the player remembers.
    uint32_t BFrames(const CPlaybackLocal& player) const
    {
        RendoPortCounters c;
        RendoControl_GetCounters(player.GetPort(), &c);
        return c.throwBFrames;
    }
};

TEST_F(PlaybackLocalTest, OpensWithTheFileTimesAndEndsOnce)
{
    CTimeZonePin tz;
    tz.Pin("Europe/Berlin");
    // At scale 20 the two-second clip is over in about a tenth of a second.
    RendoControl_SetFileTimeScale(20.0);
    CPlaybackLocal player;
    ASSERT_GE(player.GetPort(), 0);
    CEvents events(player);
    ASSERT_TRUE(player.PlayFile(Clip("fixture_2s.vxs"), nullptr));
    EXPECT_EQ(LocalTime(2012, 3, 4, 12, 0, 0), player.GetFileStartTime());
    EXPECT_EQ(LocalTime(2012, 3, 4, 12, 0, 1), player.GetFileEndTime());
    // The end lies one second after the start, yet the duration is 2: it cannot be had by
    // subtracting the two times.
    EXPECT_EQ(2, player.GetFileDuration());
    EXPECT_TRUE(WaitFor([&] { return events.Events().size() >= 2; }));
    // The wait above returns at the second event; a further one in this time would mean that the
    // end was told twice.
    EXPECT_TRUE(StaysFalseWithin([&] { return events.Events().size() > 2; }, std::chrono::milliseconds(100)));
    EXPECT_EQ((std::vector<int32_t>{1, 12}), events.Events());
    EXPECT_EQ(100, player.GetPlayPos());
    // An empty path stops the open file and fails with code 0.
    EXPECT_FALSE(player.PlayFile("", nullptr));
    EXPECT_EQ(MakeErrorCode64(3, 0, 0), player.GetErrorCode());
    EXPECT_EQ((std::vector<int32_t>{1, 12, 2}), events.Events());
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(-1, player.GetCurrentTime());
    tz.Restore();
}

TEST_F(PlaybackLocalTest, SpeedStepsAskForBFramesToBeDropped)
{
    CPlaybackLocal player;
    ASSERT_TRUE(player.PlayFile(Clip("A_sub.vxs"), nullptr));
    ASSERT_TRUE(player.Fast());
    EXPECT_EQ(1u, BFrames(player));
    ASSERT_TRUE(player.Fast());
    EXPECT_EQ(1u, BFrames(player));
    ASSERT_TRUE(player.Fast());
    EXPECT_EQ(3, player.GetSpeedLevel());
    // Levels 1, 2 and 3 give the values 1, 1 and 2; a fourth step is refused and leaves the level
    // at 3.
    EXPECT_EQ(2u, BFrames(player));
    EXPECT_FALSE(player.Fast());
    EXPECT_EQ(MakeErrorCode64(3, 0, 0), player.GetErrorCode());
    EXPECT_EQ(3, player.GetSpeedLevel());
    EXPECT_EQ(0u, player.GetThrowBFrame()); // the steps leave the setting alone
    ASSERT_TRUE(player.NormalSpeed());
    EXPECT_EQ(0, player.GetSpeedLevel());
    EXPECT_EQ(0u, BFrames(player));
}

TEST_F(PlaybackLocalTest, CaptureWhilePausedIsRefusedAndOtherwiseWritesTheShownFrame)
{
    QTemporaryDir dir;
    CPlaybackLocal player;
    ASSERT_TRUE(player.PlayFile(Clip("C_sub.vxs"), nullptr));
    ASSERT_TRUE(player.Pause(true));
    const std::string path = (dir.path() + "/shot.jpg").toStdString();
    EXPECT_FALSE(player.Capture(path));
    EXPECT_EQ(MakeErrorCode64(3, 0, 12), player.GetErrorCode());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    ASSERT_TRUE(player.Pause(false));
    EXPECT_TRUE(player.Capture(path));
    // Reading the picture back from disk catches a file that exists but holds no image, whose size
    // would be 0 by 0.
    const QImage shot(QString::fromStdString(path));
    EXPECT_EQ(QSize(352, 288), shot.size());
}

TEST_F(PlaybackLocalTest, PackedTimesAndZoomOff)
{
    CTimeZonePin tz;
    tz.Pin("Europe/Berlin");
    // From the top bit down: six bits for the year after 2000, four for the month, five each for
    // day and hour, six each for minute and second.
    const uint32_t packed = (12u << 26) | (3u << 22) | (4u << 17) | (12u << 12) | (39u << 6) | 6u;
    EXPECT_EQ(LocalTime(2012, 3, 4, 12, 39, 6), CPlaybackLocal::UnpackTime(packed));
    // All bits set gives month 15 and hour 31, which no calendar has.
    EXPECT_EQ(-1, CPlaybackLocal::UnpackTime(0xFFFFFFFFu));
    // 2012-02-30 does not exist: no time rather than 1 March.
    EXPECT_EQ(-1, CPlaybackLocal::UnpackTime((12u << 26) | (2u << 22) | (30u << 17)));
    tz.Restore();
    CPlaybackLocal player;
    ASSERT_TRUE(player.PlayFile(Clip("B_sub.vxs"), nullptr));
    EXPECT_TRUE(player.SetDisplayRegion(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(player.SetDisplayRegion(0.25f, 0.25f, 0.75f, 0.75f));
}

TEST_F(PlaybackLocalTest, SoundGoesToTheLastOpenerAndTheOtherHearsItGo)
{
    CPlaybackLocal a, b;
    CEvents ea(a), eb(b);
    ASSERT_TRUE(a.PlayFile(Clip("A_sub.vxs"), nullptr));
    ASSERT_TRUE(b.PlayFile(Clip("B_sub.vxs"), nullptr));
    EXPECT_FALSE(a.SetVolume(100)); // not holding the sound
    ASSERT_TRUE(a.OpenSound());
    EXPECT_TRUE(a.HasSound());
    ASSERT_TRUE(b.OpenSound());
    EXPECT_FALSE(a.HasSound());
    // Player a hears 11 although the call was made on b: opening the sound takes it from its
    // holder.
    EXPECT_EQ((std::vector<int32_t>{1, 10, 11}), ea.Events());
    ASSERT_TRUE(b.SetVolume(1234));
    EXPECT_EQ(1234, b.GetVolume());
    b.Stop();
    EXPECT_FALSE(b.HasSound());
    // Stopping gives the sound back first: the lost sound is told before the stop.
    EXPECT_EQ((std::vector<int32_t>{1, 10, 9, 11, 2}), eb.Events());
    b.SetVolume(0x7FFF);
}

} // namespace
