// The PTZ target: repeated starts, retries after a failure, speeds, notices, zero channels and walls.

#include "PTZ/CPTZTarget.h"
#include "PtzFixture.h"
#include "TvWall/CTvwallPTZControl.h"
#include "ui_business/OperationRows.h"

using namespace Vexmira;

namespace
{

class PtzTarget : public CPtzFixture
{
};

int OperationCount(const std::string& strContent)
{
    int iCount = 0;
    for (const OperationRow& row : ReadOperationRows())
        iCount += row.iType == 300 && row.strContent == strContent;
    return iCount;
}

TEST_F(PtzTarget, AHeldDirectionReachesTheCameraOnceAndAFailedStartIsRetried)
{
    CPTZTarget target(nullptr, CPTZTarget::MODE_STREAM);
    ASSERT_TRUE(target.SetStream(m_hStream));
    QuadrelSim::ClearJournal();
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
    EXPECT_EQ(uCalls + 2, PtzCalls().size());
    EXPECT_EQ(24, World().moving);
    ASSERT_EQ(1, m_watch->Rows().size());
    EXPECT_TRUE(m_watch->Rows().front().startsWith("gate controls PTZ failed. "))
        << m_watch->Rows().front().toStdString();

    // A camera failing on every mouse move: still sent, told once.
    QuadrelSim::FailNext("QDR_PTZControlWithSpeed_Other", QDR_ERR_OPERATION, 3);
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
    EXPECT_TRUE(first.SetLightOn(true));
    EXPECT_TRUE(first.SetPatternRecording(true));
    EXPECT_TRUE(second.IsLightOn());
    EXPECT_TRUE(second.IsPatternRecording());
    EXPECT_FALSE(second.IsWiperOn());
    CPTZTarget none(nullptr, CPTZTarget::MODE_STREAM);
    EXPECT_TRUE(none.SetLightOn(true));
    EXPECT_FALSE(none.IsLightOn());
}

} // namespace
