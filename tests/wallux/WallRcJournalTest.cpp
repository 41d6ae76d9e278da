// What a window division costs the device: the calls the resource layer and the wall control make, on the
// world's clock.

#include "WallFixture.h"

#include <atomic>
#include <thread>

namespace
{

class WallRcJournal : public WallWorld
{
};

TEST_F(WallRcJournal, AFourWindowDivisionReadsEveryDisplayClearsThoseItTakesFromAndWritesItsOutput)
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
    const Wallux::MONITORINFO_ID id = BoundMonitor(hDecoder, 9);
    ASSERT_TRUE(QuadrelSim::SetLatency(iWorld, 300));
    QuadrelSim::ClearJournal();
    const int64_t iStart = QuadrelSim::Now();

    // The division runs on this (the GUI) thread and waits on the world's clock, which a helper moves on
    // from wait to wait.
    std::atomic<bool> bDone{false};
    std::thread clock(
        [&]
        {
            while (!bDone.load())
            {
                if (!QuadrelSim::AdvanceToNextWait())
                    std::this_thread::yield();
            }
        });
    int iCode = -1;
    int iChannels = 0;
    const bool bOk = Centre().SetWindowDivide(id, 4, &iCode, &iChannels);
    bDone = true;
    clock.join();
    ASSERT_TRUE(bOk) << iCode;
    EXPECT_EQ(iCode, 0);
    EXPECT_EQ(iChannels, 4);

    std::vector<std::string> vecCalls;
    for (const auto& e : QuadrelSim::Journal())
        vecCalls.push_back(e.function + " " + e.arguments.substr(0, e.arguments.find(", windowMode")));
    const std::string user = " userId=" + std::to_string(hDecoder->GetUserID()) + ", output=";
    const auto get = [&](int iOutput)
    { return "QDR_MatrixGetDisplayCfg_V41" + user + std::to_string(iOutput); };
    const auto set = [&](int iOutput)
    { return "QDR_MatrixSetDisplayCfg_V41" + user + std::to_string(iOutput); };
    // The allocation: one read per display channel, then one get and one set per display channel it
    // clears (9 itself among them, since 9 shows one of the four). Then the division's own write of 9's
    // new configuration: one get and one set.
    std::vector<std::string> vecExpected = {get(9), get(10), get(11), get(12)};
    for (int iOutput : {9, 10, 11, 12})
        vecExpected.insert(vecExpected.end(), {get(iOutput), set(iOutput)});
    vecExpected.insert(vecExpected.end(), {get(9), set(9)});
    EXPECT_EQ(vecCalls, vecExpected);
    EXPECT_EQ(QuadrelSim::Now() - iStart, 14 * 300);
    // The write put the four channels into 9's four windows.
    const QDR_MATRIX_DISPLAY_CFG_V41 cfg = Display(iWorld, 9);
    EXPECT_EQ(cfg.windowMode, 4u);
    EXPECT_EQ((std::vector<int>{cfg.joinChannels[0], cfg.joinChannels[1], cfg.joinChannels[2],
                                cfg.joinChannels[3], cfg.joinChannels[4]}),
              (std::vector<int>{1, 2, 3, 4, 0}));
}

} // namespace
