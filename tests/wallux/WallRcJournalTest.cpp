// What a window division costs the device: the calls the resource layer makes, on the world's clock.

#include "WallFixture.h"

#include <atomic>
#include <thread>

namespace
{

class WallRcJournal : public WallWorld
{
};

TEST_F(WallRcJournal, AFourWindowDivisionReadsEveryDisplayAndClearsOnlyThoseItTakesFrom)
{
    // Series B with four BNC outputs, each showing one of the four channels.
    QuadrelSim::DeviceSetup setup = DecoderSetup("10.7.1.1", 29, "");
    setup.decodeChannels = 4;
    setup.bncOutputs = 4;
    const int iWorld = AddWorld(setup);
    Wallux::tagDecoderData rec = Record("series B", "10.7.1.1");
    rec.SubSysType = 29;
    const auto hDecoder = Add(rec);
    ASSERT_TRUE(hDecoder->Login());
    Centre().AddDecoderRc(hDecoder);
    Wallux::DECRCCDecoder* pRc = nullptr;
    ASSERT_TRUE(Rcs().FindDecoderRc(Data(hDecoder).LSH, pRc));
    ASSERT_TRUE(pRc->RefreshRcFrmDevice());
    ASSERT_TRUE(QuadrelSim::SetLatency(iWorld, 300));
    QuadrelSim::ClearJournal();
    const int64_t iStart = QuadrelSim::Now();

    std::vector<Wallux::tagSlotChannel> pairs;
    Wallux::RcEntry conflict;
    // The division waits on the world's clock, which the test moves on from wait to wait.
    std::atomic<bool> bDone{false};
    bool bOk = false;
    std::thread division(
        [&]
        {
            bOk = pRc->AllocRcForDisplay(9, 4, pairs, conflict);
            bDone = true;
        });
    while (!bDone.load())
    {
        if (!QuadrelSim::AdvanceToNextWait())
            std::this_thread::yield();
    }
    division.join();
    ASSERT_TRUE(bOk);
    EXPECT_EQ(pairs.size(), 4u);
    std::vector<std::string> vecCalls;
    for (const auto& e : QuadrelSim::Journal())
        vecCalls.push_back(e.function + " " + e.arguments.substr(0, e.arguments.find(", windowMode")));
    const std::string get = "QDR_MatrixGetDisplayCfg_V41 userId=" + std::to_string(hDecoder->GetUserID());
    const std::string set = "QDR_MatrixSetDisplayCfg_V41 userId=" + std::to_string(hDecoder->GetUserID());
    EXPECT_EQ(vecCalls,
              (std::vector<std::string>{get + ", output=9", get + ", output=10", get + ", output=11",
                                        get + ", output=12", get + ", output=9", set + ", output=9",
                                        get + ", output=10", set + ", output=10", get + ", output=11",
                                        set + ", output=11", get + ", output=12", set + ", output=12"}));
    EXPECT_EQ(QuadrelSim::Now() - iStart, 12 * 300);
}

} // namespace
