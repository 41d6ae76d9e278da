/*
 * Checks that each settings block a simulated device accepts comes back unchanged through the two
 * config apps. Two macros build a table that pairs each setter with its getter; the test walks it
 * for every device profile, sends random bytes, and compares them with what the getter returns and
 * then with what the simulator itself holds. That last look catches a setter and getter that agree
 * with each other but use a wrong command or channel. One random engine runs through all rounds,
 * so the order of profiles and table entries decides the bytes.
 */
#include "quadrel/SimFixture.h"

#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

// One get/set pair: set random bytes, get them back; the result codes of both.
struct PairRun
{
    // Zero means success to the test, so -1 reads as a refusal until a call has filled it.
    int iSet = -1;
    int iGet = -1;
    std::vector<uint8_t> vecSent;
    std::vector<uint8_t> vecGot;
};

// Only run makes the calls. The name feeds the failure trace, and the command and channel feed the
// direct look into the simulator, so both must match what the called methods use.
struct Pair
{
    const char* pName;
    uint32_t nGetCommand;
    int32_t iChannel; // -2: the first video channel
    // iChannel: the device's first video channel, for the channel blocks.
    std::function<PairRun(int32_t iUserID, int32_t iChannel, std::mt19937& random)> run;
};

template <size_t N> std::unique_ptr<tagCfgBlock<N>> RandomBlock(std::mt19937& random)
{
    auto pBlock = std::make_unique<tagCfgBlock<N>>();
    // Takes one draw per byte and keeps its low eight bits: 0x12345678 gives 0x78. An 80-byte
    // block thus moves the shared engine on by 80 draws.
    for (uint8_t& byte : pBlock->bytes)
        byte = static_cast<uint8_t>(random());
    return pBlock;
}

// PAIR(NTPCfg, 80, 224, -1) gives the name "NTPCfg" and a lambda that calls SetNTPCfg and
// GetNTPCfg with two separate 80-byte blocks. The lambda ignores its channel argument; CHANNEL is
// only stored for the peek. The getter runs even after a failed set, because the test also checks
// that a refused block cannot be fetched.
#define PAIR(NAME, SIZE, GET, CHANNEL)                                                                             \
    Pair                                                                                                           \
    {                                                                                                              \
#NAME, GET, CHANNEL, [](int32_t iUserID, int32_t, std::mt19937& random)                                          \
        {                                                                                                       \
            CRemoteConfigApp app;                                                                               \
            auto pSent = RandomBlock<SIZE>(random);                                                             \
            auto pGot = std::make_unique<tagCfgBlock<SIZE>>();                                                  \
            PairRun result;                                                                                     \
            result.iSet = app.Set##NAME(iUserID, pSent.get());                                                  \
            result.iGet = app.Get##NAME(iUserID, pGot.get());                                                   \
            result.vecSent.assign(pSent->bytes.begin(), pSent->bytes.end());                                    \
            result.vecGot.assign(pGot->bytes.begin(), pGot->bytes.end());                                       \
            return result;                                                                                      \
        } \
    }

// As PAIR, but the channel goes to both calls. It is known only at run time, as it depends on the
// device, so the entry stores -2 and the test puts the real number in for the peek.
#define CHANNEL_PAIR(NAME, SIZE, GET)                                                                                        \
    Pair                                                                                                                     \
    {                                                                                                                        \
#NAME, GET, -2, [](int32_t iUserID, int32_t iChannel, std::mt19937& random)                                                \
        {                                                                                                       \
            CChannelConfigApp app;                                                                              \
            auto pSent = RandomBlock<SIZE>(random);                                                             \
            auto pGot = std::make_unique<tagCfgBlock<SIZE>>();                                                  \
            PairRun result;                                                                                     \
            result.iSet = app.Set##NAME(iUserID, iChannel, pSent.get());                                               \
            result.iGet = app.Get##NAME(iUserID, iChannel, pGot.get());                                                \
            result.vecSent.assign(pSent->bytes.begin(), pSent->bytes.end());                                    \
            result.vecGot.assign(pGot->bytes.begin(), pGot->bytes.end());                                       \
            return result;                                                                                      \
        } \
    }

const std::vector<Pair>& Pairs()
{
    // Built once, on the first call. The 46 entries, 33 for the device and 13 for a channel, are
    // what the minimum counts at the end of the test are measured against, so adding or removing
    // entries calls for a look at those too.
    static const std::vector<Pair> pairs = {
        PAIR(DeviceCfg, 132, 100, -1),
        PAIR(DeviceCfgV40, 180, 1100, -1),
        PAIR(NetCfg, 1956, 1000, -1),
        PAIR(NetExtCfg, 1000, 1254, -1),
        PAIR(BondingCfg, 3848, 1161, -1),
        PAIR(DDNSCfg, 1900, 1010, -1),
        PAIR(NTPCfg, 80, 224, -1),
        PAIR(DSTCfg, 68, 128, -1),
        PAIR(EmailCfg, 564, 1012, -1),
        PAIR(FtpCfg, 108, 134, -1),
        PAIR(FtpCfg2, 108, 6103, -1),
        PAIR(SnmpCfg, 320, 1114, -1),
        PAIR(UpnpCfg, 360, 6111, -1),
        PAIR(PoeIPCfg, 272, 6114, -1),
        PAIR(WifiCfg, 296, 307, -1),
        PAIR(WifiCfg2, 8, 309, -1),
        PAIR(WpsCfg, 36, 3218, -1),
        PAIR(MenuOutputModeCfg, 68, 155649, -1),
        PAIR(SyncCfg, 12, 6005, -1),
        PAIR(UserCfg, 25348, 1006, -1),
        PAIR(ExceptionCfg, 3204, 1034, -1),
        PAIR(OtherCfg, 492, 1036, -1),
        PAIR(HDCfg, 4760, 1054, -1),
        PAIR(HDGroupCfg, 1224, 1056, -1),
        PAIR(HDDrawFrameCfg, 68, 6109, -1),
        PAIR(NfsCfg, 5508, 1038, -1),
        PAIR(EsataMinisasCfg, 148, 6120, -1),
        PAIR(RaidAdapterCfg, 48, 1134, -1),
        PAIR(RaidSwitchCfg, 40, 6001, -1),
        PAIR(IPParaCfgV40, 50792, 1062, 0),
        PAIR(ZeroChanCfg, 48, 1102, 1),
        PAIR(ZeroChanCfg2, 288, 1104, -1),
        PAIR(AuxAlarmCfg, 15332, 3209, 1),
        CHANNEL_PAIR(CameraExtCfg, 248, 1286),
        CHANNEL_PAIR(CompressCfg, 116, 1040),
        CHANNEL_PAIR(AudioEncodeCfg, 8, 1058),
        CHANNEL_PAIR(AudioInputCfg, 8, 3201),
        CHANNEL_PAIR(RecordCfg, 508, 1004),
        CHANNEL_PAIR(RecordHolidayCfg, 92, 1252),
        CHANNEL_PAIR(RecordExtraCfg, 596, 1282),
        CHANNEL_PAIR(RecordPlanCfg, 1840, 1280),
        CHANNEL_PAIR(RecordAuxCfg, 36, 6118),
        CHANNEL_PAIR(ShowStringCfg, 420, 1030),
        CHANNEL_PAIR(PTZDecoderCfg, 784, 1042),
        CHANNEL_PAIR(DiskQuotaCfg, 160, 1278),
        CHANNEL_PAIR(IPCNetInterfaceCfg, 132, 6124),
    };
    return pairs;
}

class RemoteConfigRoundTrip : public SimFixture
{
};

TEST_F(RemoteConfigRoundTrip, EveryPairGivesBackWhatWasSet)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(48);
    const struct
    {
        QuadrelSim::DeviceKind kind;
        int iType;
    } profiles[] = {
        {QuadrelSim::DeviceKind::Encoder, 65},   {QuadrelSim::DeviceKind::Encoder, 196},
        {QuadrelSim::DeviceKind::Encoder, 199},  {QuadrelSim::DeviceKind::NVR, 202},
        {QuadrelSim::DeviceKind::Camera, 31},    {QuadrelSim::DeviceKind::Encoder, 43},
        {QuadrelSim::DeviceKind::Camera, 205},   {QuadrelSim::DeviceKind::Encoder, 705},
        {QuadrelSim::DeviceKind::Encoder, 2301}, {QuadrelSim::DeviceKind::Encoder, 200},
        {QuadrelSim::DeviceKind::Encoder, 118},  {QuadrelSim::DeviceKind::Camera, 32},
        {QuadrelSim::DeviceKind::Encoder, 201},
    };
    int iAddress = 70;
    for (const auto& profile : profiles)
    {
        // Login finds the device by address, so each profile gets one of its own.
        const std::string strAddress = "192.0.2." + std::to_string(iAddress++);
        QuadrelSim::DeviceSetup setup = Device(profile.kind, strAddress, profile.iType);
        setup.zeroCount = 1;
        const int iDevice = Add(setup);
        // Random bytes into the user table or the IP channels would change accounts and restart devices.
        ASSERT_TRUE(QuadrelSim::SetConfigEffects(iDevice, false));
        const int32_t iUserID = Login(strAddress);
        ASSERT_GE(iUserID, 0);
        int iRoundTrips = 0;
        for (const Pair& pair : Pairs())
        {
            SCOPED_TRACE(std::string(pair.pName) + " on type " + std::to_string(profile.iType));
            // Serves the set, the get and the peek alike: on the NVR profile, type 202,
            // CompressCfg is written, read and peeked at channel 33, on the others at channel 1.
            const int32_t iFirstChannel = profile.kind == QuadrelSim::DeviceKind::NVR ? 33 : 1;
            const PairRun run = pair.run(iUserID, iFirstChannel, random);
            if (run.iSet != 0)
            {
                // A block the device lacks is refused both ways.
                EXPECT_NE(0, run.iGet);
                // A refused pair is not counted. Without the count, a device that refused
                // everything would pass this loop.
                continue;
            }
            // Fatal, since without a successful get there are no bytes worth comparing; it ends
            // the whole test, later profiles included.
            ASSERT_EQ(0, run.iGet);
            EXPECT_EQ(run.vecSent, run.vecGot);
            std::vector<uint8_t> vecPeeked;
            // Reads the stored block past the config apps: IPParaCfgV40 is looked up under command
            // 1062 at channel 0. The comparison below also covers the length, so the stored block
            // must have exactly the size given in the table.
            ASSERT_TRUE(QuadrelSim::PeekConfig(
                iDevice, pair.nGetCommand, pair.iChannel == -2 ? iFirstChannel : pair.iChannel, &vecPeeked));
            EXPECT_EQ(run.vecSent, vecPeeked);
            ++iRoundTrips;
        }
        // Of 46 entries, 38 successes leave room for eight refusals; type 32 may refuse thirteen.
        EXPECT_GE(iRoundTrips, profile.iType == 32 ? 33 : 38);
    }
}

} // namespace
