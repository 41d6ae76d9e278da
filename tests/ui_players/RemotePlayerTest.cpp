// The remote play window's record checks, its seek arithmetic, its stopped look, and a world recording
// played to its end.
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "PlayWnd/CPlaySlider.h"
#include "PlayWnd/CRemotePlayWnd.h"
#include "Playback/CStreamPlayer.h"
#include "Playback/SdkTime.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <rendo/RendoControl.h>

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Builds a find result that differs between calls in its two times alone. The struct is zeroed and
// one byte less than its size is copied, so the name stays terminated.
QDR_FINDDATA_V30 Record(QDR_TIME start, QDR_TIME stop)
{
    QDR_FINDDATA_V30 data{};
    std::strncpy(data.fileName, "ch01_00000000012", sizeof(data.fileName) - 1);
    data.start = start;
    data.stop = stop;
    data.fileSize = 1 << 20;
    return data;
}

} // namespace

// A good record is set first, so that each refusal can also be checked for leaving the former
// length of 600 seconds in place.
TEST(RemotePlayWnd, RecordsWithoutRealForwardTimesAreRefused)
{
    CRemotePlayWnd wnd;
    const QDR_TIME start{2026, 1, 15, 10, 0, 0};
    ASSERT_TRUE(wnd.SetPlayFile(Record(start, {2026, 1, 15, 10, 10, 0})));
    EXPECT_EQ(wnd.Length(), 600u);
    // The rows cover fields out of range, a length of zero or less, and times before 1970. The
    // second that makes a stop too early is tried exactly, with 9:59:59 against 10:00:00.
    struct
    {
        const char* what;
        QDR_TIME start, stop;
    } const bad[] = {
        {"month 13", {2026, 13, 1, 10, 0, 0}, {2026, 13, 1, 11, 0, 0}},
        {"day 45", start, {2026, 1, 45, 10, 0, 0}},
        {"hour 24", start, {2026, 1, 15, 24, 0, 0}},
        {"second 60", start, {2026, 1, 15, 10, 0, 60}},
        {"stop equals start", start, start},
        {"stop before start", start, {2026, 1, 15, 9, 59, 59}},
        {"before 1970", {1960, 5, 1, 0, 0, 0}, {1960, 5, 1, 1, 0, 0}},
        {"all zero", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : bad)
    {
        EXPECT_FALSE(wnd.SetPlayFile(Record(c.start, c.stop))) << c.what;
        EXPECT_EQ(wnd.Length(), 600u) << c.what << ": the previous file stays";
    }
}

// The slider value is a percentage of the length added to the start: 1000 + 600 * 50 / 100 = 1300.
// Values are held to 0 to 99, so 150 gives the same 1594 as 99, and -3 gives the start.
TEST(RemotePlayWnd, SliderValuesMapIntoTheFile)
{
    struct
    {
        int64_t i64Start;
        uint32_t uLength;
        int iValue;
        int64_t i64Target;
    } const cases[] = {
        {1000, 600, 0, 1000},
        {1000, 600, 50, 1300},
        {1000, 600, 99, 1594},
        {1000, 600, 150, 1594},
        {1000, 600, -3, 1000},
        // A long file: the product does not wrap in 32 bits.
        {1000, 4000000000u, 99, 1000 + 3960000000LL},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CRemotePlayWnd::SeekTarget(c.i64Start, c.uLength, c.iValue), c.i64Target)
            << c.uLength << " at " << c.iValue;
    }
}

// Without a file the window shows play, keeps stop disabled and hides the snapshot button. It
// switches to the large size on request and returns to the small one on closing.
TEST(RemotePlayWnd, StartsStoppedWithoutSnapshotButton)
{
    CRemotePlayWnd wnd;
    wnd.show();
    EXPECT_FALSE(wnd.findChild<QPushButton*>("m_pBtnSnapshot")->isVisible());
    EXPECT_TRUE(wnd.findChild<QPushButton*>("m_pBtnPlay")->isVisible());
    EXPECT_FALSE(wnd.findChild<QPushButton*>("m_pBtnStop")->isEnabled());
    EXPECT_EQ(wnd.size(), QSize(360, 408));
    wnd.On4CifBtnClicked();
    EXPECT_EQ(wnd.size(), QSize(712, 696));
    wnd.close();
    EXPECT_EQ(wnd.size(), QSize(360, 408));
}

using RemotePlayWndWorld = CLiveWorldFixture;

// Plays a simulated recording of 20 seconds from start to end and checks that label, slider and
// log follow the player.
TEST_F(RemotePlayWndWorld, PlayTimeFollowsThePicturesAndTheEndStopsThePlayer)
{
    int iWorldId = -1;
    ASSERT_EQ(Cameras("192.0.2.66", 1, &iWorldId).size(), 1u);
    const int64_t i64Start = QuadrelSim::WorldLocalTime(-1, 9, 0);
    QuadrelSim::RecordingSetup recording;
    recording.start = i64Start;
    recording.end = i64Start + 20;
    ASSERT_TRUE(QuadrelSim::AddRecording(iWorldId, recording));
    // The world clock and the file time are both sped up, so that 20 seconds of recording pass
    // quickly.
    QuadrelSim::SetClockScale(50);
    RendoControl_SetFileTimeScale(20);
    // A failed ASSERT leaves the function early; the destructor puts the time scale back on that
    // way out too.
    struct Restore
    {
        ~Restore() { RendoControl_SetFileTimeScale(1); }
    } restore;

    CRemotePlayWnd wnd;
    wnd.show();
    QDR_FINDDATA_V30 data{};
    // The name carries the start time of the recording added above, and the times below describe
    // the same 20 seconds.
    std::snprintf(data.fileName, sizeof(data.fileName), "ch01_%lld", static_cast<long long>(i64Start));
    data.start = Vexmira::ToSdkTime(i64Start);
    data.stop = Vexmira::ToSdkTime(i64Start + 20);
    data.fileSize = 8u << 20;
    const int32_t iDeviceLSH = m_hDevice->GetInfo()->LSH;
    ASSERT_TRUE(wnd.SetPlayParam(m_hDevice->GetUserID(), "Gate", iDeviceLSH, -1, 1));
    ASSERT_TRUE(wnd.SetPlayFile(data));
    QLabel* pState = wnd.findChild<QLabel*>("m_pLabelState");
    CPlaySlider* pSlider = wnd.findChild<CPlaySlider*>("m_pSlider");
    wnd.OnStartPlay();
    // GetPlayTime gives -1 until there is a play time, so this waits for the first one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wnd.Player().GetPlayTime() != -1; }, TimeLimit(30000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pState->text().endsWith("/00:00:20"); }, TimeLimit(5000)));
    // The first picture is the zero of the label.
    wnd.OnTimer();
    // Kept as the base: elapsed time is counted from this value and not from the start of the
    // recording.
    const int64_t i64First = wnd.Player().GetPlayTime();
    // Generous waits: a checked build decodes far slower than the pictures are due.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return wnd.Player().GetPlayTime() >= i64First + 5; }, TimeLimit(30000)));
    // Updates the label by hand just before it is read, so that it is compared with a current play
    // time; the check below still allows 2 seconds, as playback goes on meanwhile.
    wnd.OnTimer();
    const int64_t i64Elapsed = wnd.Player().GetPlayTime() - i64First;
    const QStringList parts = pState->text().split('/');
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1], "00:00:20");
    const int iShown = QTime(0, 0).secsTo(QTime::fromString(parts[0], "hh:mm:ss"));
    EXPECT_GE(iShown, 5);
    EXPECT_NEAR(iShown, i64Elapsed, 2);
    // The slider stands for the same moment in percent of the file.
    EXPECT_EQ(pSlider->value(), static_cast<int>(iShown * 100.0 / 20 + 0.5));

    // The end of the file stops the player and brings back the stopped look.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pState->text() == "00:00:00/00:00:00"; }, TimeLimit(60000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !wnd.Player().IsPlaying(); }, TimeLimit(5000)));
    EXPECT_TRUE(wnd.findChild<QPushButton*>("m_pBtnPlay")->isVisible());
    EXPECT_FALSE(wnd.findChild<QPushButton*>("m_pBtnStop")->isEnabled());
    EXPECT_EQ(pSlider->value(), 0);
    // As in the local player's test, the log manager is released before its rows are counted.
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
    // One row of each type must exist for this device, so neither may be missing or written twice.
    for (int iCode : {800, 801})
    {
        EXPECT_EQ(QueryValue("SELECT COUNT(*) FROM TLog_Operation WHERE LogType = ? AND DeviceLSH = ?;",
                             {iCode, iDeviceLSH}),
                  1)
            << iCode;
    }
}
