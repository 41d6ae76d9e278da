// The decoder patrol on a worker thread, as the host's login thread runs it, while the GUI thread adds,
// changes and removes decoders.
#include "DecoderWorldFixture.h"

#include "support/ThreadTestSupport.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace
{

using Wallux::CDecoder;
using Wallux::CHandle;

bool WaitFor(const std::function<bool()>& done)
{
    return PollUntil(done, std::chrono::seconds(20), std::chrono::milliseconds(1));
}

class DecoderPatrol : public DecoderWorld
{
protected:
    std::string AddressOf(int i) { return "192.0.2." + std::to_string(100 + i); }

    void AddWorldDecoders(int iCount)
    {
        for (int i = 0; i < iCount; ++i)
        {
            QuadrelSim::DeviceSetup setup = DecoderSetup(AddressOf(i), 20, "SN-PATROL-" + std::to_string(i));
            setup.decodeChannels = 1;
            AddWorld(setup);
        }
    }

    CHandle<CDecoder> AddDecoder(int i, bool bGuarded)
    {
        Wallux::tagDecoderData rec = Record("wall " + std::to_string(i), AddressOf(i));
        rec.GuardState = bGuarded ? 1 : 0;
        return Add(rec);
    }
};

TEST_F(DecoderPatrol, PassesOnAWorkerWhileTheGuiThreadAddsModifiesAndRemoves)
{
    AddWorldDecoders(8);
    std::vector<CHandle<CDecoder>> vecHandles;
    for (int i = 0; i < 4; ++i)
        vecHandles.push_back(AddDecoder(i, i % 2 == 0));
    std::atomic<bool> bStop{false};
    std::atomic<int> iPasses{0};
    std::thread patrol(
        [&]
        {
            while (!bStop)
            {
                Mgr().Patrol(true);
                ++iPasses;
            }
        });
    const auto passesGo = [&]
    {
        const int iFrom = iPasses.load();
        return WaitFor([&] { return iPasses.load() >= iFrom + 2; });
    };
    ASSERT_TRUE(passesGo());
    for (int i = 4; i < 8; ++i)
    {
        vecHandles.push_back(AddDecoder(i, true));
        // Renamed while the patrol may be logging it in.
        EXPECT_TRUE(vecHandles.back()->ModifyByAddress("renamed " + std::to_string(i), AddressOf(i), 8000,
                                                       kUser, kPassword, true));
        Mgr().RemoveDecoder(vecHandles[static_cast<size_t>(i - 4)], true);
        EXPECT_TRUE(vecHandles[static_cast<size_t>(i - 4)].IsEmpty());
        ASSERT_TRUE(passesGo());
    }
    bStop = true;
    patrol.join();

    // What is left: decoders 4 to 7, all guarded, each logged in with one open alarm channel.
    ASSERT_EQ(4, Mgr().GetDecoderCount());
    for (int i = 0; i < 4; ++i)
    {
        const auto pDecoder = Mgr().GetDecoderAt(i).TryPin();
        ASSERT_TRUE(pDecoder);
        EXPECT_TRUE(pDecoder->IsArmed()) << i;
        EXPECT_TRUE(QuadrelSim::IsAlarmChannelOpen(pDecoder->GetUserID())) << i;
    }
    EXPECT_EQ(4, QuadrelSim::AlarmChannelCount());
    EXPECT_EQ(4, QuadrelSim::SessionCount());
    EXPECT_EQ("4", Scalar("SELECT COUNT(*) FROM TInfo_Decoder"));
}

// The pass counts the decoders once; those removed meanwhile are skipped, and the one in flight finishes
// its login before it goes.
TEST_F(DecoderPatrol, DecodersRemovedMidPassAreSkipped)
{
    AddWorldDecoders(3);
    CHandle<CDecoder> hFirst = AddDecoder(0, true);
    AddDecoder(1, true);
    AddDecoder(2, true);
    QuadrelSim::Fault hang;
    hang.function = "QDR_Login_V30";
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    std::thread patrol([] { Mgr().Patrol(true); });
    ASSERT_TRUE(WaitFor([] { return QuadrelSim::HangingCalls() == 1; }));
    // The GUI thread does not wait for the login in flight.
    Mgr().RemoveDecoder(hFirst, true);
    EXPECT_TRUE(hFirst.IsEmpty());
    Mgr().RemoveDecoderAt(1, true);
    EXPECT_EQ(1, Mgr().GetDecoderCount());
    QuadrelSim::ReleaseHangs();
    patrol.join();
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_Login_V30"));
    // The first decoder logged out as it went; the one left waits for the next pass.
    EXPECT_EQ(0, QuadrelSim::SessionCount());
    EXPECT_EQ(0, QuadrelSim::AlarmChannelCount());
    std::thread next([] { Mgr().Patrol(true); });
    next.join();
    EXPECT_TRUE(Mgr().FindDecoderByName("wall 1")->IsArmed());
}

TEST_F(DecoderPatrol, ADecoderIsArmedAgainAfterALogout)
{
    AddWorldDecoders(1);
    CHandle<CDecoder> hDecoder = AddDecoder(0, true);
    std::thread first([] { Mgr().Patrol(true); });
    first.join();
    const int32_t iFirstLogin = hDecoder->GetUserID();
    ASSERT_TRUE(QuadrelSim::IsAlarmChannelOpen(iFirstLogin));
    hDecoder->Logout();
    EXPECT_FALSE(hDecoder->IsArmed());
    EXPECT_EQ(0, QuadrelSim::AlarmChannelCount());
    std::thread second([] { Mgr().Patrol(true); });
    second.join();
    ASSERT_TRUE(hDecoder->IsLoggedIn());
    EXPECT_TRUE(hDecoder->IsArmed());
    EXPECT_TRUE(QuadrelSim::IsAlarmChannelOpen(hDecoder->GetUserID()));
    EXPECT_EQ(1, QuadrelSim::AlarmChannelCount());
    EXPECT_EQ(2, QuadrelSim::CountCalls("QDR_SetupAlarmChan_V30"));
}

} // namespace
