// The PTZ target: repeated starts, retries after a failure, speeds, notices, zero channels and walls.

#include "PTZ/CPTZTarget.h"
#include "PtzFixture.h"
#include "TvWall/CTvwallPTZControl.h"
#include "ui_business/OperationRows.h"

#include <array>
#include <vector>

using namespace Vexmira;

namespace
{

class PtzTarget : public CPtzFixture
{
};

// Counts the log rows of type 300 whose content matches exactly; each match adds 1 through the
// bool.
int OperationCount(const std::string& strContent)
{
    int iCount = 0;
    for (const OperationRow& row : ReadOperationRows())
        iCount += row.iType == 300 && row.strContent == strContent;
    return iCount;
}

// Follows one target through repeats, stops, speed limits and failures. The log total at the end
// is five: two starts of command 23, two of 21 and the retried 24. The repeated start, the stop
// and the four failed starts add nothing.
TEST_F(PtzTarget, AHeldDirectionReachesTheCameraOnceAndAFailedStartIsRetried)
{
    CPTZTarget target(nullptr, CPTZTarget::MODE_STREAM);
    ASSERT_TRUE(target.SetStream(m_hStream));
    QuadrelSim::ClearJournal();
    // Speeds are held to 1 through 7: a 0 goes out as 1 and a 9 as 7. The last two steps have the
    // same command but different speeds, and both are sent, so a new speed makes a new start.
    const struct
    {
        int command, stop, speed;
        bool sent;
        const char* arguments;
    } steps[] = {
        {23, 0, 4, true, "command=23, stop=0, speed=4"},
        {23, 0, 4, false, nullptr}, // the same start again
        {23, 1, 4, true, "command=23, stop=1, speed=4"},
        {23, 0, 4, true, "command=23, stop=0, speed=4"}, // after a stop it counts again
        {21, 0, 0, true, "command=21, stop=0, speed=1"},
        {21, 0, 9, true, "command=21, stop=0, speed=7"},
    };
    size_t uCalls = 0;
    for (const auto& step : steps)
    {
        // A repeated start also returns true although nothing is sent; only the journal tells the
        // two apart. The expected total runs 1, 1, 2, 3, 4, 5.
        EXPECT_TRUE(target.Control(step.command, step.stop, step.speed));
        const auto calls = PtzCalls();
        uCalls += step.sent;
        ASSERT_EQ(uCalls, calls.size()) << step.command << "/" << step.stop << "/" << step.speed;
        if (step.arguments)
            EXPECT_TRUE(Has(calls.back(), step.arguments)) << calls.back();
    }

    // A refused start is not remembered: the retry goes out and succeeds.
    QuadrelSim::FailNext("QDR_PTZControlWithSpeed_Other", QDR_ERR_OPERATION);
    EXPECT_FALSE(target.Control(24, 0, 4));
    EXPECT_TRUE(target.Control(24, 0, 4));
    // The refused call is in the journal too, so both tries count: 5 + 2 = 7, and 10 after the
    // three failures below.
    EXPECT_EQ(uCalls + 2, PtzCalls().size());
    EXPECT_EQ(24, World().moving);
    ASSERT_EQ(1, m_watch->Rows().size());
    EXPECT_TRUE(m_watch->Rows().front().startsWith("gate controls PTZ failed. "))
        << m_watch->Rows().front().toStdString();

    // A camera failing on every mouse move: still sent, told once.
    QuadrelSim::FailNext("QDR_PTZControlWithSpeed_Other", QDR_ERR_OPERATION, 3);
    // Three different commands, so none can be dropped as a repeat of the one before. The notice
    // list stays at the one row from the first failure.
    for (int iCommand : {25, 26, 27})
        EXPECT_FALSE(target.Control(iCommand, 0, 4));
    EXPECT_EQ(uCalls + 5, PtzCalls().size());
    EXPECT_EQ(1, m_watch->Rows().size());

    // Starts are logged, plain stops are not.
    EXPECT_EQ(5, OperationCount("PTZ Control"));
}

TEST_F(PtzTarget, ZeroChannelsAndEmptyWallsCannotBeSteered)
{
    CHandle<CChannel> hZero;
    for (const CHandle<CChannel>& hChannel : ChannelsOf(m_hDevice))
        if (hChannel->GetInfo()->ChannelType == 2)
            hZero = hChannel;
    ASSERT_FALSE(hZero.IsEmpty());
    const CHandle<CStream> hMosaic = m_hGroup->AddStream(hZero, APPEND);
    CPTZTarget target(nullptr, CPTZTarget::MODE_STREAM);
    // The stream is accepted, yet it gives no target to steer. Control then fails before any
    // device call, which is why the whole journal is checked and not only the PTZ calls.
    EXPECT_TRUE(target.SetStream(hMosaic));
    EXPECT_FALSE(target.HasTarget());
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(target.Control(23, 0, 4));
    EXPECT_TRUE(QuadrelSim::Journal().empty());
    CTvwallPTZControl wall;
    EXPECT_FALSE(target.SetWallTarget(&wall)) << "mode 0 takes no wall";

    CPTZTarget wallTarget(nullptr, CPTZTarget::MODE_TVWALL);
    EXPECT_FALSE(wallTarget.SetStream(m_hStream));
    EXPECT_FALSE(wallTarget.SetWallTarget(&wall)) << "no camera on the selected window";
    EXPECT_FALSE(wallTarget.HasTarget());
    EXPECT_FALSE(wallTarget.Preset(39, 1));
}

TEST_F(PtzTarget, FlagsLiveOnTheChannel)
{
    CPTZTarget first(nullptr, CPTZTarget::MODE_STREAM);
    CPTZTarget second(nullptr, CPTZTarget::MODE_STREAM);
    first.SetStream(m_hStream);
    second.SetStream(m_hStream);
    // Set through one target and read through the other, which shares only the channel with it.
    // The wiper, which nobody set, shows that the flags are separate.
    EXPECT_TRUE(first.SetLightOn(true));
    EXPECT_TRUE(first.SetPatternRecording(true));
    EXPECT_TRUE(second.IsLightOn());
    EXPECT_TRUE(second.IsPatternRecording());
    EXPECT_FALSE(second.IsWiperOn());
    CPTZTarget none(nullptr, CPTZTarget::MODE_STREAM);
    // Without a stream the setter still answers true, but nothing is kept. A wall target without a
    // wall answers false instead, as the wall test below shows.
    EXPECT_TRUE(none.SetLightOn(true));
    EXPECT_FALSE(none.IsLightOn());
}

// A wall window with a camera: three toggle bytes per window, as the wall keeps them.
class FakeWallWindow : public CTvwallPTZControl
{
public:
    explicit FakeWallWindow(CHandle<CStream> hStream) : m_hStream(std::move(hStream)) {}
    bool CanControl() override { return m_bDecoding; }
    CHandle<CStream> GetStream() override { return m_hStream; }
    // Only notes the command and reports success, so an empty list at the end of a test means that
    // no command came through to the wall.
    bool PTZControl(int iCommand, int, int) override
    {
        m_vecSent.push_back(iCommand);
        return true;
    }
    bool IsDecoding() override { return m_bDecoding; }
    int GetWindow() const override { return m_iWindow; }
    bool GetWndPtzByte(int iIndex, char* pValue) const override
    {
        *pValue = m_bytes.at(m_iWindow * 3 + iIndex);
        return true;
    }
    bool SetWndPtzByte(int iIndex, char cValue) override
    {
        m_bytes.at(m_iWindow * 3 + iIndex) = cValue;
        return true;
    }

    CHandle<CStream> m_hStream;
    bool m_bDecoding = true;
    int m_iWindow = 0;
    // Three bytes for each of 16 windows. Window 15 with index 2 gives 15 * 3 + 2 = 47, the last
    // element; at() throws beyond that.
    std::array<char, 48> m_bytes{};
    std::vector<int> m_vecSent;
};

TEST_F(PtzTarget, WallTogglesAreKeptPerWindowNotOnTheChannel)
{
    FakeWallWindow wall(m_hStream);
    CPTZTarget target(nullptr, CPTZTarget::MODE_TVWALL);
    EXPECT_EQ(CPTZTarget::MODE_TVWALL, target.GetKind());
    EXPECT_FALSE(target.IsLightOn()) << "no target: nothing stored";
    EXPECT_FALSE(target.SetLightOn(true));
    ASSERT_TRUE(target.SetTarget(&wall));
    EXPECT_FALSE(target.SetTarget(&wall)) << "the same target again changes nothing";
    EXPECT_EQ(&wall, target.GetTarget());

    // The first and last window and one between, each with a different mix of flags, so a mix-up
    // of windows or of flags changes a result.
    const struct
    {
        int window;
        bool light, wiper, turn;
    } windows[] = {{0, true, false, false}, {3, false, true, true}, {15, true, true, false}};
    // All windows are written before any is read back. Checked one by one, a window that overwrote
    // another's bytes would go unnoticed.
    for (const auto& w : windows)
    {
        wall.m_iWindow = w.window;
        EXPECT_TRUE(target.SetLightOn(w.light));
        EXPECT_TRUE(target.SetWiperOn(w.wiper));
        EXPECT_TRUE(target.SetAutoScanOn(w.turn));
    }
    for (const auto& w : windows)
    {
        wall.m_iWindow = w.window;
        EXPECT_EQ(w.light, target.IsLightOn()) << "window " << w.window;
        EXPECT_EQ(w.wiper, target.IsWiperOn()) << "window " << w.window;
        EXPECT_EQ(w.turn, target.IsAutoScanOn()) << "window " << w.window;
    }
    // The light was last switched on for window 15. Selecting window 3 must give that window's own
    // value, which is off.
    wall.m_iWindow = 3;
    EXPECT_FALSE(target.IsLightOn());
    const auto pChannel = m_hStream->GetChannel().TryPin();
    ASSERT_TRUE(pChannel);
    EXPECT_FALSE(pChannel->IsWiperOn()) << "the camera's channel keeps the plain view's state";

    // A stream panel on the same camera keeps its own flags.
    CPTZTarget plain(nullptr, CPTZTarget::MODE_STREAM);
    ASSERT_TRUE(plain.SetStream(m_hStream));
    EXPECT_FALSE(plain.IsWiperOn());

    EXPECT_TRUE(target.IsDecoding());
    // The target asks the wall at each call, so the change shows without setting the target again.
    wall.m_bDecoding = false;
    EXPECT_FALSE(target.IsDecoding());
    // Null takes the wall away and counts as a change, hence true. The toggles then read as off,
    // although the wall still holds window 3's wiper byte.
    EXPECT_TRUE(target.SetTarget(nullptr));
    EXPECT_FALSE(target.IsDecoding());
    EXPECT_FALSE(target.IsWiperOn());

    CPTZTarget other(nullptr, 0);
    EXPECT_FALSE(other.SetTarget(&wall)) << "kind 0 takes no wall";
    EXPECT_FALSE(other.Preset(39, 1));
    EXPECT_TRUE(wall.m_vecSent.empty());
}

} // namespace
