// The device manager: adding with its refusals, finding, deleting, and loading at start-up.

#include "AcceptingErrorHandler.h"
#include "DataProcess/CAlarmGuardDataProcess.h"
#include "DataProcess/CStreamDataProcess.h"
#include "DataProcess/CUserPermissionDataProcess.h"
#include "DataProcess/DataProcessHelper.h"
#include "DeviceTestFixture.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CErrorImpl.h"
#include "Public/CSingleton.h"
#include "RootSignIn.h"

#include <quadrel/Quadrel.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace Vexmira;

namespace
{

// Binds iKey to the query's one placeholder. The result starts at -1, which no COUNT can give, so
// a query that leaves it unwritten fails an expectation of 0 instead of passing it.
int64_t CountByKey(const std::string& strSql, int32_t iKey)
{
    int64_t iValue = -1;
    QueryInt(strSql, {iKey}, iValue);
    return iValue;
}

} // namespace

// Adds nothing to the root fixture except a suite name of its own. The tests below play a restart
// by calling Clear and then Init, with the database rows left in place between the two.
class DeviceMgrTest : public CRootDeviceFixture
{
};

TEST_F(DeviceMgrTest, AddRefusesBadInputAndDuplicateNames)
{
    // A row keeps 64 characters of a name. "-first" and "-second" begin at character 65, so the
    // two long names used in this test count as one and the same.
    const std::string strLong = std::string(64, 'N');
    ASSERT_FALSE(
        Manager()->AddDeviceByAddress(strLong + "-first", "192.0.2.1", PORT, "admin", "", "").IsEmpty())
        << "an empty password is allowed";
    ASSERT_FALSE(Manager()->AddDeviceByAddress("taken", "192.0.2.2", PORT, "admin", "pw", "").IsEmpty());
    // Stored in mixed case on purpose: a later case asks for "cam.example" and must meet this
    // device.
    ASSERT_FALSE(Manager()->AddDeviceByHostName("hosted", "Cam.Example", PORT, "admin", "pw", "").IsEmpty());

    // The add is kept as a callable so that it runs inside the loop, after the three devices above
    // exist and directly before its error is read.
    struct Case
    {
        const char* name;
        std::function<CHandle<CDevice>()> add;
        uint32_t error;
    };
    CDeviceMgr* pMgr = Manager();
    // A taken name gives ERR_DUPLICATE_ADDRESS for address, host and company adds, but
    // ERR_DUPLICATE_IDENTIFIER for an add through a server. "host: no user" also names a host that
    // is already registered and still expects ERR_INVALID_PARAMETER, so missing values are
    // reported ahead of duplicates.
    const std::vector<Case> cases = {
        {"address: no name",
         [&] { return pMgr->AddDeviceByAddress("", "192.0.2.3", PORT, "admin", "pw", ""); },
         CDevice::ERR_INVALID_PARAMETER},
        {"address: no address", [&] { return pMgr->AddDeviceByAddress("a", "", PORT, "admin", "pw", ""); },
         CDevice::ERR_INVALID_PARAMETER},
        {"host: no user", [&] { return pMgr->AddDeviceByHostName("a", "cam.example", PORT, "", "pw", ""); },
         CDevice::ERR_INVALID_PARAMETER},
        {"address: same first 64 characters",
         [&] { return pMgr->AddDeviceByAddress(strLong + "-second", "192.0.2.4", PORT, "admin", "pw", ""); },
         CDevice::ERR_DUPLICATE_ADDRESS},
        {"host: name taken",
         [&] { return pMgr->AddDeviceByHostName("taken", "cam.example", PORT, "u", "pw", ""); },
         CDevice::ERR_DUPLICATE_ADDRESS},
        {"server: login type 1",
         [&] { return pMgr->AddDeviceByIPServer("a", "admin", "pw", "192.0.2.200", 7071, "id", 1, ""); },
         CDevice::ERR_INVALID_PARAMETER},
        {"server: no password",
         [&] { return pMgr->AddDeviceByIPServer("a", "admin", "", "192.0.2.200", 7071, "id", 2, ""); },
         CDevice::ERR_INVALID_PARAMETER},
        {"server: no id",
         [&] { return pMgr->AddDeviceByIPServer("a", "admin", "pw", "192.0.2.200", 7071, "", 3, ""); },
         CDevice::ERR_INVALID_PARAMETER},
        {"server: name taken",
         [&] { return pMgr->AddDeviceByIPServer("taken", "admin", "pw", "192.0.2.200", 7071, "id", 2, ""); },
         CDevice::ERR_DUPLICATE_IDENTIFIER},
        {"company: no password",
         [&] { return pMgr->AddCompanyDevice("a", "192.0.2.5", PORT, "admin", "", 3, 4); },
         CDevice::ERR_INVALID_PARAMETER},
        {"company: name taken",
         [&] { return pMgr->AddCompanyDevice("taken", "192.0.2.5", PORT, "admin", "pw", 3, 4); },
         CDevice::ERR_DUPLICATE_ADDRESS},
        // One device registered twice would log in twice and show every camera twice.
        {"address: address and port taken",
         [&] { return pMgr->AddDeviceByAddress("b", "192.0.2.2", PORT, "admin", "pw", ""); },
         CDevice::ERR_DUPLICATE_ADDRESS},
        {"host: a taken address typed as a host",
         [&] { return pMgr->AddDeviceByHostName("b", "192.0.2.1", PORT, "admin", "pw", ""); },
         CDevice::ERR_DUPLICATE_ADDRESS},
        {"host: a taken host in another case",
         [&] { return pMgr->AddDeviceByHostName("b", "cam.example", PORT, "admin", "pw", ""); },
         CDevice::ERR_DUPLICATE_ADDRESS},
        {"company: address and port taken",
         [&] { return pMgr->AddCompanyDevice("b", "192.0.2.2", PORT, "admin", "pw", 3, 4); },
         CDevice::ERR_DUPLICATE_ADDRESS},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.add().IsEmpty());
        // Read before the next add, because the manager keeps one last error per thread and the
        // next failure replaces it.
        EXPECT_EQ(OwnError(c.error), Manager()->GetErrorCode());
    }
    std::vector<CHandle<CDevice>> vecDevices;
    Manager()->GetAllDevices(vecDevices);
    // The list in memory and the table are both counted: a refused add that still wrote its row
    // would otherwise show up as a device at the next start.
    EXPECT_EQ(3u, vecDevices.size());
    EXPECT_EQ(3, QueryValue("SELECT COUNT(*) FROM TInfo_Device;"));

    // Three devices have the indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_TRUE(Manager()->GetDeviceAt(3).IsEmpty());
    EXPECT_EQ(OwnError(CDevice::ERR_INDEX), Manager()->GetErrorCode());

    // The same address at another port is another device; so is another address at the same port.
    EXPECT_FALSE(Manager()->AddDeviceByAddress("b", "192.0.2.2", PORT + 1, "admin", "pw", "").IsEmpty());
    EXPECT_FALSE(Manager()->AddDeviceByAddress("c", "192.0.2.3", PORT, "admin", "pw", "").IsEmpty());
}

// The manager is shared by every thread, so each thread reads back the error of its own last call
// even when another thread failed in between.
TEST_F(DeviceMgrTest, LastErrorIsKeptPerThread)
{
    ASSERT_FALSE(Manager()->AddDeviceByAddress("taken", "192.0.2.2", PORT, "admin", "pw", "").IsEmpty());
    // Leaves ERR_INVALID_PARAMETER on this thread. The other thread fails with a different code,
    // so a shared error value could not pass both checks at the end.
    EXPECT_TRUE(Manager()->AddDeviceByAddress("", "192.0.2.3", PORT, "admin", "pw", "").IsEmpty());

    uint64_t uOther = 0;
    // Joined at once, so the other thread's failure is complete, and its write to uOther visible,
    // before this thread reads its own error again.
    std::thread(
        [&uOther]
        {
            // A thread that has not failed yet reads 0, not the error the main thread left a
            // moment ago.
            EXPECT_EQ(0u, Manager()->GetErrorCode());
            EXPECT_TRUE(
                Manager()->AddDeviceByAddress("taken", "192.0.2.4", PORT, "admin", "pw", "").IsEmpty());
            // Carried out through uOther because the main thread cannot ask the manager for
            // another thread's error.
            uOther = Manager()->GetErrorCode();
        })
        .join();

    EXPECT_EQ(OwnError(CDevice::ERR_DUPLICATE_ADDRESS), uOther);
    EXPECT_EQ(OwnError(CDevice::ERR_INVALID_PARAMETER), Manager()->GetErrorCode());
}

TEST_F(DeviceMgrTest, FindsDevicesByTheirKeys)
{
    // A simulated device exists at the first address alone. The second stays registered but logged
    // out, which the time check at the end relies on.
    AddWorld(EncoderSetup("192.0.2.10"));
    CHandle<CDevice> hFirst = AddByAddress("first", "192.0.2.10");
    CHandle<CDevice> hSecond = AddByAddress("second", "192.0.2.11");
    ASSERT_TRUE(hFirst->Login());
    // IP channels are numbered from 33, so 34 is the second IP camera of the encoder and not the
    // 34th entry of the list.
    const CHandle<CChannel> hChannel = hFirst->GetChannelByNo(34);

    EXPECT_EQ(hFirst, Manager()->GetDeviceBySerial("ENC-0001"));
    EXPECT_EQ(hFirst, Manager()->GetDeviceByUserID(hFirst->GetUserID()));
    EXPECT_EQ(hSecond, Manager()->GetDeviceByAddress("192.0.2.11", PORT));
    EXPECT_TRUE(Manager()->GetDeviceByAddress("192.0.2.11", PORT + 1).IsEmpty());
    // An empty address is no wildcard: it matches no device.
    EXPECT_TRUE(Manager()->GetDeviceByAddress("", PORT).IsEmpty());
    EXPECT_EQ(hSecond, Manager()->GetDeviceByName("second"));
    // Names match as a whole, so a prefix of "second" finds nothing.
    EXPECT_TRUE(Manager()->GetDeviceByName("secon").IsEmpty());
    EXPECT_EQ(hFirst, Manager()->GetDeviceByChannel(hChannel));
    // Indexes follow the order of adding: "first" is 0 and "second" is 1.
    EXPECT_EQ(1, Manager()->IndexOf(hSecond));

    // Starts out holding the wrong device to show that a successful search overwrites it. A failed
    // search must empty both handles, so a caller cannot go on with the result of an earlier one.
    CHandle<CDevice> hDevice = hSecond;
    CHandle<CChannel> hFound;
    ASSERT_TRUE(Manager()->FindDeviceAndChannel(hDevice, hFound, hChannel->GetInfo()->LSH));
    EXPECT_EQ(hFirst, hDevice);
    EXPECT_EQ(hChannel, hFound);
    EXPECT_FALSE(Manager()->FindDeviceAndChannel(hDevice, hFound, 999999));
    EXPECT_TRUE(hDevice.IsEmpty());
    EXPECT_TRUE(hFound.IsEmpty());

    // Only the logged-in device takes the time.
    std::vector<tagDeviceData> vecSynced;
    std::vector<tagDeviceData> vecFailed;
    // One device that fails makes the whole call return false, although the time did reach the
    // other. Callers have to read the two lists to learn which is which.
    EXPECT_FALSE(Manager()->SyncTimeAll(vecSynced, vecFailed));
    ASSERT_EQ(1u, vecSynced.size());
    EXPECT_STREQ("first", vecSynced[0].Name);
    ASSERT_EQ(1u, vecFailed.size());
    EXPECT_STREQ("second", vecFailed[0].Name);
    // One call for two devices: the logged-out one is reported as failed without the library being
    // asked to set its time.
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_SetDVRConfig"));
}

// Cameras find their channel by its key at every start: after the login that made the channels,
// asked again, after a restart, and after one of the devices is deleted.
TEST_F(DeviceMgrTest, ChannelKeysFindTheirDeviceAcrossLoginRestartAndDelete)
{
    // The tests here that delete a device sign in as root first. A fatal failure inside a called
    // function ends just that function, so the wrapper is what stops the test when the sign-in
    // fails.
    CRootSignIn root;
    ASSERT_NO_FATAL_FAILURE(root.SignIn());
    std::vector<int32_t> vecDeviceKeys;
    std::vector<std::vector<int32_t>> vecChannelKeys;
    for (const char* pszAddress : {"192.0.2.10", "192.0.2.11"})
    {
        QuadrelSim::DeviceSetup setup = EncoderSetup(pszAddress);
        // The encoder setup carries the serial ENC-0001 by default. Each device gets its own here
        // so that the two cannot be taken for one.
        setup.serial = std::string("ENC-") + pszAddress;
        AddWorld(setup);
        CHandle<CDevice> hDevice = AddByAddress(pszAddress, pszAddress);
        ASSERT_TRUE(hDevice->Login());
        std::vector<CHandle<CChannel>> vecChannels;
        hDevice->GetChannels(vecChannels);
        ASSERT_FALSE(vecChannels.empty());
        // Row keys are remembered rather than handles, since a restart builds new objects from the
        // same rows and the keys are what stays the same.
        vecDeviceKeys.push_back(hDevice->GetInfo()->LSH);
        // Opens the list for this device, which keeps vecChannelKeys[i] in step with
        // vecDeviceKeys[i].
        vecChannelKeys.emplace_back();
        for (const CHandle<CChannel>& hChannel : vecChannels)
            vecChannelKeys.back().push_back(hChannel->GetInfo()->LSH);
    }
    // Device i is expected for its channels, or none where it is -1.
    const auto expectOwners = [&](const std::vector<int32_t>& vecExpected)
    {
        // vecExpected needs one entry for each device added above, in the same order, because i
        // indexes both vectors.
        for (size_t i = 0; i < vecChannelKeys.size(); ++i)
        {
            for (const int32_t iChannel : vecChannelKeys[i])
            {
                SCOPED_TRACE("channel " + std::to_string(iChannel));
                CHandle<CDevice> hDevice;
                CHandle<CChannel> hChannel;
                const bool bFound = Manager()->FindDeviceAndChannel(hDevice, hChannel, iChannel);
                // An ASSERT in a lambda leaves the lambda, not the test, so the later steps still
                // run and report their own failures.
                ASSERT_EQ(vecExpected[i] >= 0, bFound);
                if (!bFound)
                {
                    EXPECT_TRUE(hDevice.IsEmpty());
                    EXPECT_TRUE(hChannel.IsEmpty());
                    continue;
                }
                EXPECT_EQ(vecExpected[i], hDevice->GetInfo()->LSH);
                EXPECT_EQ(iChannel, hChannel->GetInfo()->LSH);
                // The returned pair has to agree with itself: the channel must stand in the list
                // of the device it came with.
                EXPECT_GE(hDevice->IndexOfChannel(hChannel), 0);
            }
        }
    };
    expectOwners(vecDeviceKeys);
    expectOwners(vecDeviceKeys);

    // Clear drops the loaded devices but not their rows, and Init builds them again from the
    // database.
    Manager()->Clear();
    Manager()->Init();
    expectOwners(vecDeviceKeys);

    Manager()->DeleteDevice(Manager()->GetDeviceByLSH(vecDeviceKeys[0]));
    // With the first device gone, its channel keys must find nothing, while the second device's
    // keys still lead to the same owner.
    expectOwners({-1, vecDeviceKeys[1]});
    // The second restart shows that the delete reached the rows. A delete in memory alone would
    // bring the first device's channels back here.
    Manager()->Clear();
    Manager()->Init();
    expectOwners({-1, vecDeviceKeys[1]});
}

// A channel's device comes from the channel index (a live view asks it for every window it fills), checked
// against the device's own list: channels a login made, asked twice; after a restart, the new channels and
// never the old handles, which no device holds any more; after a delete, none for the deleted device's.
TEST_F(DeviceMgrTest, AChannelsDeviceIsTheOneWhoseListHoldsItAcrossLoginRestartAndDelete)
{
    CRootSignIn root;
    ASSERT_NO_FATAL_FAILURE(root.SignIn());
    std::vector<int32_t> vecDeviceKeys;
    // Three devices, so that one is left in front of another after the first is deleted.
    for (const char* pszAddress : {"192.0.2.10", "192.0.2.11", "192.0.2.12"})
    {
        QuadrelSim::DeviceSetup setup = EncoderSetup(pszAddress);
        setup.serial = std::string("ENC-") + pszAddress;
        AddWorld(setup);
        CHandle<CDevice> hDevice = AddByAddress(pszAddress, pszAddress);
        ASSERT_TRUE(hDevice->Login());
        vecDeviceKeys.push_back(hDevice->GetInfo()->LSH);
    }
    // Device i's channels as the manager holds them now.
    const auto channelsOf = [&](size_t i)
    {
        std::vector<CHandle<CChannel>> vecChannels;
        // Goes straight through the device handle, so device i must still be held. After a delete
        // the handle would be empty and using it throws CHandleException.
        Manager()->GetDeviceByLSH(vecDeviceKeys[i])->GetChannels(vecChannels);
        return vecChannels;
    };
    const auto expectOwner = [&](const std::vector<CHandle<CChannel>>& vecChannels, int32_t iExpected)
    {
        // An empty list would pass the loop below without checking a single channel.
        ASSERT_FALSE(vecChannels.empty());
        for (const CHandle<CChannel>& hChannel : vecChannels)
        {
            const CHandle<CDevice> hDevice = Manager()->GetDeviceByChannel(hChannel);
            if (iExpected < 0)
            {
                EXPECT_TRUE(hDevice.IsEmpty());
                continue;
            }
            ASSERT_FALSE(hDevice.IsEmpty());
            EXPECT_EQ(iExpected, hDevice->GetInfo()->LSH);
        }
    };
    // Taken before the restart, to be asked again after it, when these handles belong to no
    // device.
    const std::vector<CHandle<CChannel>> vecBefore = channelsOf(1);
    // Each round goes through all the devices in turn, so the second asks about a channel after
    // channels of other devices have been looked up in between.
    for (int iRound = 0; iRound < 2; ++iRound)
    {
        for (size_t i = 0; i < vecDeviceKeys.size(); ++i)
            expectOwner(channelsOf(i), vecDeviceKeys[i]);
    }
    // An empty channel handle gives an empty device handle and does not throw.
    EXPECT_TRUE(Manager()->GetDeviceByChannel(CHandle<CChannel>()).IsEmpty());

    Manager()->Clear();
    Manager()->Init();
    for (size_t i = 0; i < vecDeviceKeys.size(); ++i)
        expectOwner(channelsOf(i), vecDeviceKeys[i]);
    expectOwner(vecBefore, -1);

    // The channels have to be fetched before the delete, since afterwards there is no device to
    // ask for them.
    const std::vector<CHandle<CChannel>> vecDeleted = channelsOf(0);
    Manager()->DeleteDevice(Manager()->GetDeviceByLSH(vecDeviceKeys[0]));
    expectOwner(vecDeleted, -1);
    // Device 2 was added after the deleted one, so its channels must still resolve once something
    // in front of it is gone.
    expectOwner(channelsOf(2), vecDeviceKeys[2]);
}

// Sets up a row in each table that hangs on a device, deletes the device, and then checks handles,
// listeners, the session and the rows in turn. Each table has to hold something beforehand, or a
// count of 0 afterwards would prove nothing.
TEST_F(DeviceMgrTest, DeleteEmptiesEveryHandleAndRemovesTheDeviceRows)
{
    CRootSignIn root;
    ASSERT_NO_FATAL_FAILURE(root.SignIn());
    AddWorld(EncoderSetup("192.0.2.10"));
    CHandle<CDevice> hDevice = AddByAddress("going", "192.0.2.10");
    ASSERT_TRUE(hDevice->Login());
    // Copied out now, because the queries after the delete need the key and the device can no
    // longer be asked for it.
    const int32_t iLSH = hDevice->GetInfo()->LSH;
    // A copy that DeleteDevice is not given. It must become empty too, so that nobody is left
    // holding a deleted device.
    const CHandle<CDevice> hCopy = hDevice;
    std::vector<CHandle<CChannel>> vecChannels;
    hDevice->GetChannels(vecChannels);
    std::vector<CHandle<CAlarmIn>> vecAlarmIns;
    hDevice->GetAlarmIns(vecAlarmIns);
    // This is the one preset in the database, which is why the count further down needs no device
    // key.
    ASSERT_TRUE(vecChannels[0]->SetPresetName("gate", 1));
    ALARM_GUARD_DATA struGuard;
    struGuard.DeviceLSH = iLSH;
    ASSERT_TRUE(CAlarmGuardDataProcess::Insert(struGuard));
    // Rights of two users on this device, and one on a device that stays.
    const int32_t iOtherLSH = AddByAddress("staying", "192.0.2.11")->GetInfo()->LSH;
    for (const int iUser : {2, 3})
    {
        ASSERT_TRUE(CUserPermissionDataProcess::InsertDevice(iUser, 100, iLSH));
        ASSERT_TRUE(CUserPermissionDataProcess::InsertDevice(iUser, 101, iLSH));
    }
    // A right on the other device. It must survive, which shows that the delete goes by device and
    // does not clear a user's rights altogether.
    ASSERT_TRUE(CUserPermissionDataProcess::InsertDevice(2, 100, iOtherLSH));
    CDeviceEventLog log(hCopy);

    Manager()->DeleteDevice(hDevice);

    EXPECT_TRUE(hDevice.IsEmpty());
    EXPECT_TRUE(hCopy.IsEmpty());
    // Using an emptied handle throws instead of reaching a destroyed object.
    EXPECT_THROW(hCopy->GetInfo(), CHandleException);
    for (const auto& hChannel : vecChannels)
        EXPECT_TRUE(hChannel.IsEmpty());
    for (const auto& hAlarmIn : vecAlarmIns)
        EXPECT_TRUE(hAlarmIn.IsEmpty());
    // The listener hears -1 and nothing else: no EVENT_CHANNELS_REMOVED comes first, although the
    // channels go as well.
    EXPECT_EQ((std::vector<int>{-1}), log.m_vecEvents);
    // The device was logged in, so deleting it has to end its session too.
    EXPECT_EQ(0, QuadrelSim::SessionCount());
    EXPECT_EQ(-1, Manager()->IndexOf(hCopy));

    EXPECT_EQ(0, CountByKey("SELECT COUNT(*) FROM TInfo_Device WHERE LSH = ?;", iLSH));
    EXPECT_EQ(0, CountByKey("SELECT COUNT(*) FROM TInfo_Channel WHERE DeviceLSH = ?;", iLSH));
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TInfo_Preset;"));
    EXPECT_EQ(0, CountByKey("SELECT COUNT(*) FROM TInfo_AlarmGuard WHERE DeviceLSH = ?;", iLSH));
    // Four rows go here, the rights 100 and 101 of users 2 and 3, and the single right on the
    // other device remains.
    EXPECT_EQ(0, CountByKey("SELECT COUNT(*) FROM TInfo_UserPermission WHERE DeviceLSH = ?;", iLSH));
    EXPECT_EQ(1, CountByKey("SELECT COUNT(*) FROM TInfo_UserPermission WHERE DeviceLSH = ?;", iOtherLSH));

    // Deleting through a handle that is already empty is reported as ERR_INDEX and does not throw.
    Manager()->DeleteDevice(hCopy);
    EXPECT_EQ(OwnError(CDevice::ERR_INDEX), Manager()->GetErrorCode());
}

// Camera streams refer to channels by row key. If start-up trusted wrong stored counts and dropped
// or remade channel rows, those references would lead nowhere, so Init has to go by the rows and
// correct the counts.
TEST_F(DeviceMgrTest, StartUpKeepsRowsThatCamerasReferTo)
{
    AddWorld(EncoderSetup("192.0.2.10"));
    CHandle<CDevice> hDevice = AddByAddress("miscounted", "192.0.2.10");
    ASSERT_TRUE(hDevice->Login());
    const int32_t iLSH = hDevice->GetInfo()->LSH;
    // Kept as text, because the channel handles do not outlive the Clear below.
    const std::vector<std::string> vecChannels = Describe(hDevice);
    StreamInfo struStream;
    struStream.GroupLSH = 1;
    struStream.ChannelLSH = hDevice->GetChannelByNo(34)->GetInfo()->LSH;
    ASSERT_TRUE(CStreamDataProcess::Insert(struStream));
    Manager()->Clear();
    // Stored counts that agree with neither the rows nor the device.
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Device SET InputChanNum = 0, InputIpChanNum = 0, RealChanNum = 8, "
                           "RealIpChanNum = 0, ZeroChanNum = 0 WHERE LSH = ?;",
                           {iLSH}));

    Manager()->Init();

    CHandle<CDevice> hLoaded;
    CHandle<CChannel> hChannel;
    // Finding the channel by the key in the stream shows that its row was kept, not replaced by a
    // new one that looks alike.
    ASSERT_TRUE(Manager()->FindDeviceAndChannel(hLoaded, hChannel, struStream.ChannelLSH));
    EXPECT_EQ(vecChannels, Describe(hLoaded));
    const tagDeviceData row = DeviceRow(iLSH);
    // The counts now follow the rows: 8 analog channels became 4, 0 IP channels became 2 and 0
    // zero channels became 1.
    EXPECT_EQ(4, row.RealChanNum);
    EXPECT_EQ(2, row.RealIpChanNum);
    EXPECT_EQ(1, row.ZeroChanNum);

    // The device reports what the rows hold: the login changes nothing.
    ASSERT_TRUE(hLoaded->Login());
    EXPECT_EQ(vecChannels, Describe(hLoaded));
    // 4 analog, 2 IP and 1 zero channel make 7 rows. More would mean that the login stored
    // channels a second time.
    EXPECT_EQ(7u, ChannelRows(iLSH).size());
}

// The encoder starts with 2 analog inputs and grows to 4 between two logins, so the rows are
// stored in the order analog 1 and 2, IP 33 and 34, analog 3 and 4. Loading must not take that
// order over.
TEST_F(DeviceMgrTest, GrownAnalogRunKeepsItsPlaceAfterRestart)
{
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.10");
    setup.analogCount = 2;
    setup.zeroCount = 0;
    setup.alarmInputs.clear();
    const int id = AddWorld(setup);
    CHandle<CDevice> hDevice = AddByAddress("growing", "192.0.2.10");
    ASSERT_TRUE(hDevice->Login());
    hDevice->Logout();
    // Raises the analog count to 4. The -1 arguments leave the other counts as they are, and the
    // expected list still has its two IP cameras.
    ASSERT_TRUE(QuadrelSim::SetChannelCounts(id, 4, -1, -1));
    ASSERT_TRUE(hDevice->Login());
    // Each text is name, type and channel number. The type is 0 for an analog input and 1 for an
    // IP channel; the made-up channels in the next test show 3.
    const std::vector<std::string> vecExpected = {"Camera01:0:1", "Camera02:0:2",    "Camera03:0:3",
                                                  "Camera04:0:4", "IPCamera01:1:33", "IPCamera02:1:34"};
    ASSERT_EQ(vecExpected, Describe(hDevice));
    const int32_t iLSH = hDevice->GetInfo()->LSH;

    // The new analog rows were stored after the IP rows; the loaded list still starts with all analog inputs.
    Manager()->Clear();
    Manager()->Init();
    CHandle<CDevice> hLoaded = Manager()->GetDeviceByLSH(iLSH);
    EXPECT_EQ(vecExpected, Describe(hLoaded));
    // The loaded channels must be matched with the device's by number. All 4 + 2 come online, and
    // a mismatch would add channels or leave some offline.
    ASSERT_TRUE(hLoaded->Login());
    std::vector<CHandle<CChannel>> vecOnline;
    hLoaded->GetOnlineChannels(vecOnline);
    EXPECT_EQ(6u, vecOnline.size());
    EXPECT_EQ(vecExpected, Describe(hLoaded));
}

TEST_F(DeviceMgrTest, MadeUpChannelsFollowTheirCount)
{
    // The last argument is the channel count. These channels exist without any login, numbered
    // from 1.
    CHandle<CDevice> hDevice =
        Manager()->AddCompanyDevice("other maker", "192.0.2.31", PORT, "admin", "pw", 5, 4);
    ASSERT_FALSE(hDevice.IsEmpty());
    EXPECT_EQ((std::vector<std::string>{"Camera01:3:1", "Camera02:3:2", "Camera03:3:3", "Camera04:3:4"}),
              Describe(hDevice));
    std::vector<CHandle<CChannel>> vecChannels;
    hDevice->GetChannels(vecChannels);
    // The logs are attached before the change, to two channels that will go and one that will
    // stay.
    CChannelEventLog third(vecChannels[2]);
    CChannelEventLog fourth(vecChannels[3]);
    CChannelEventLog second(vecChannels[1]);
    CDeviceEventLog log(hDevice);

    // The count falls from 4 to 2, so channels 3 and 4 are removed from the end while 1 and 2 keep
    // their objects.
    ASSERT_TRUE(hDevice->Modify("other maker", "192.0.2.31", PORT, "admin", "pw", 5, 2));

    // A listener gets EVENT_REMOVING first and -1 after it, in that order.
    EXPECT_EQ((std::vector<int>{CChannel::EVENT_REMOVING, -1}), third.m_vecEvents);
    EXPECT_EQ((std::vector<int>{CChannel::EVENT_REMOVING, -1}), fourth.m_vecEvents);
    EXPECT_TRUE(second.m_vecEvents.empty());
    // The device announces the removal once, not once for each of the two channels.
    EXPECT_EQ((std::vector<int>{CDevice::EVENT_CHANNELS_REMOVED}), log.m_vecEvents);
    EXPECT_EQ((std::vector<std::string>{"Camera01:3:1", "Camera02:3:2"}),
              Describe(ChannelRows(hDevice->GetInfo()->LSH)));

    // Growing from 2 to 3 makes Camera03 anew with number 3, continuing the run without a gap.
    ASSERT_TRUE(hDevice->Modify("other maker", "192.0.2.31", PORT, "admin", "pw", 5, 3));
    EXPECT_EQ((std::vector<std::string>{"Camera01:3:1", "Camera02:3:2", "Camera03:3:3"}), Describe(hDevice));

    Manager()->Clear();
    Manager()->Init();
    EXPECT_EQ((std::vector<std::string>{"Camera01:3:1", "Camera02:3:2", "Camera03:3:3"}),
              Describe(Manager()->GetDeviceByName("other maker")));
}

// Refused changes come first and must leave the row alone. Then the device moves to login through
// a server and back to an address, and each change must clear what belonged to the other way of
// logging in.
TEST_F(DeviceMgrTest, ModifyKeepsNamesUniqueAndWaitsForLogout)
{
    AddWorld(EncoderSetup("192.0.2.10"));
    CHandle<CDevice> hDevice = AddByAddress("editable", "192.0.2.10");
    AddByAddress("other", "192.0.2.12");

    EXPECT_FALSE(hDevice->ModifyByAddress("other", "192.0.2.10", PORT, "admin", "12345", ""));
    EXPECT_FALSE(hDevice->ModifyByAddress("editable", "192.0.2.12", PORT, "admin", "12345", ""));
    EXPECT_EQ(OwnError(CDevice::ERR_DUPLICATE_ADDRESS), hDevice->GetErrorCode());
    // An address typed as a host name is compared with the registered addresses as well, so this
    // form cannot get round the check above.
    EXPECT_FALSE(hDevice->ModifyByHostName("editable", "192.0.2.12", PORT, "admin", "12345", ""));
    EXPECT_FALSE(hDevice->Modify("editable", "192.0.2.12", PORT, "admin", "12345", 3, 1));
    EXPECT_STREQ("192.0.2.10", DeviceRow(hDevice->GetInfo()->LSH).Address);
    EXPECT_FALSE(hDevice->ModifyByHostName("editable", "", PORT, "admin", "12345", ""));
    // Login type 4 is refused, while the next call passes with type 3.
    EXPECT_FALSE(hDevice->ModifyByIPServer("editable", "admin", "12345", "192.0.2.200", 7071, "id", 4, ""));
    ASSERT_TRUE(
        hDevice->ModifyByIPServer("renamed", "admin", "12345", "192.0.2.200", 7072, "serial-9", 3, ""));
    tagDeviceData row = DeviceRow(hDevice->GetInfo()->LSH);
    EXPECT_STREQ("renamed", row.Name);
    // Login through a server leaves no address in the row.
    EXPECT_STREQ("", row.Address);
    EXPECT_EQ(3, row.LoginType);
    EXPECT_EQ(7072, row.ServerPort);
    EXPECT_STREQ("serial-9", row.IDForLoginIPServer);

    // The device passes its own current name here. Only other devices count as duplicates, or no
    // edit could keep the name.
    ASSERT_TRUE(hDevice->ModifyByAddress("renamed", "192.0.2.10", PORT, "admin", "12345", "239.0.0.1"));
    ASSERT_TRUE(hDevice->Login());
    EXPECT_FALSE(hDevice->ModifyByAddress("while logged in", "192.0.2.10", PORT, "admin", "12345", ""));
    row = DeviceRow(hDevice->GetInfo()->LSH);
    EXPECT_STREQ("renamed", row.Name);
    EXPECT_STREQ("", row.IPServerAddr);
    EXPECT_STREQ("239.0.0.1", row.MulticastAddr);
    EXPECT_EQ(0, row.LoginType);
}

TEST_F(DeviceMgrTest, RowThatCannotBeWrittenMakesNoDevice)
{
    CAcceptingHandler handler;
    // The centre is given a pointer to a local object, so the handler has to be unregistered
    // before the test returns.
    CSingleton<CErrorHandleCenter>::GetInstance()->Register(&handler);
    // The trigger makes SQLite abort each insert into the device table, which stands for a
    // database that cannot be written.
    ASSERT_TRUE(ExecuteSQL("CREATE TRIGGER refuse_device BEFORE INSERT ON TInfo_Device "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    EXPECT_TRUE(Manager()->AddDeviceByAddress("cam", "192.0.2.1", PORT, "admin", "pw", "").IsEmpty());
    // The code names the database as its source, unlike the refusals above, which carry the
    // device's own errors.
    EXPECT_EQ(MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_DATABASE, 0), Manager()->GetErrorCode());
    std::vector<CHandle<CDevice>> vecDevices;
    Manager()->GetAllDevices(vecDevices);
    EXPECT_TRUE(vecDevices.empty());
    CSingleton<CErrorHandleCenter>::GetInstance()->Unregister(&handler);
}

// Runs each twin name through the four ways to add and the four ways to rename. Were names
// compared before being cut to the field, a twin would pass the check and two rows would end up
// with the same name.
TEST_F(DeviceMgrTest, NamesAreComparedAsTheRowKeepsThem)
{
    // Each taken name has a twin that the row would store as the same text: longer than the field,
    // cut inside a character, or carrying a zero byte.
    const std::string strFull(64, 'L');
    const std::string strShort(63, 'S');
    struct Case
    {
        const char* label;
        std::string taken;
        std::string twin;
    };
    // The second twin is 63 letters plus a character of three bytes in UTF-8, 66 bytes in all. Cut
    // at 64, it would keep one byte of that character; with the broken piece dropped, the 63
    // letters remain. The third needs its explicit length of 6, since a plain literal would end at
    // the zero byte.
    const std::vector<Case> cases = {
        {"over the width", strFull, strFull + "tail"},
        {"cut inside a character", strShort, strShort + "南"},
        {"zero byte", "hall", std::string("hall\0x", 6)},
    };
    // Each case uses up two addresses, 20 and 21, then 22 and 23, then 24 and 25, so the address
    // is never the reason for a refusal.
    int iAddress = 20;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        ASSERT_FALSE(AddByAddress(c.taken, "192.0.2." + std::to_string(iAddress++)).IsEmpty());
        CHandle<CDevice> hOther = AddByAddress(c.label, "192.0.2." + std::to_string(iAddress++));
        ASSERT_FALSE(hOther.IsEmpty());

        struct Form
        {
            const char* label;
            std::function<bool()> accepted;
        };
        CDeviceMgr* pMgr = Manager();
        // The hosts and addresses used here belong to no registered device, which leaves the name
        // as the one thing to refuse. As no form is accepted, the same ones serve again in the
        // next case.
        const std::vector<Form> forms = {
            {"add by address", [&]
             { return !pMgr->AddDeviceByAddress(c.twin, "192.0.2.99", PORT, "admin", "pw", "").IsEmpty(); }},
            {"add by host name",
             [&] {
                 return !pMgr->AddDeviceByHostName(c.twin, "cam.example", PORT, "admin", "pw", "").IsEmpty();
             }},
            {"add through a server",
             [&] {
                 return !pMgr->AddDeviceByIPServer(c.twin, "admin", "pw", "192.0.2.200", 7071, "id", 2, "")
                             .IsEmpty();
             }},
            {"add made-up", [&]
             { return !pMgr->AddCompanyDevice(c.twin, "192.0.2.98", PORT, "admin", "pw", 3, 1).IsEmpty(); }},
            {"rename by address",
             [&] { return hOther->ModifyByAddress(c.twin, "192.0.2.97", PORT, "admin", "pw", ""); }},
            {"rename by host name",
             [&] { return hOther->ModifyByHostName(c.twin, "cam.example", PORT, "admin", "pw", ""); }},
            {"rename through a server", [&]
             { return hOther->ModifyByIPServer(c.twin, "admin", "pw", "192.0.2.200", 7071, "id", 2, ""); }},
            {"rename made-up",
             [&] { return hOther->Modify(c.twin, "192.0.2.96", PORT, "admin", "pw", 0, 0); }},
        };
        for (const Form& form : forms)
        {
            SCOPED_TRACE(form.label);
            EXPECT_FALSE(form.accepted());
        }
        // None of the four renames may have touched the row, so it still holds the label it was
        // added with.
        EXPECT_STREQ(c.label, DeviceRow(hOther->GetInfo()->LSH).Name);
    }
    // Three cases with two devices each. A higher count would mean that one of the adds wrote a
    // row in spite of its refusal.
    EXPECT_EQ(6, QueryValue("SELECT COUNT(*) FROM TInfo_Device;"));
}

TEST_F(DeviceMgrTest, DeviceRowsAndTheRightsOnItGoTogetherOrNotAtAll)
{
    CRootSignIn root;
    ASSERT_NO_FATAL_FAILURE(root.SignIn());
    CAcceptingHandler handler;
    CSingleton<CErrorHandleCenter>::GetInstance()->Register(&handler);
    // A made-up device gets its two channel rows without a login, so no simulated device is
    // needed.
    CHandle<CDevice> hDevice = Manager()->AddCompanyDevice("kept", "192.0.2.1", PORT, "admin", "pw", 3, 2);
    ASSERT_FALSE(hDevice.IsEmpty());
    const int32_t iLSH = hDevice->GetInfo()->LSH;
    ASSERT_TRUE(CUserPermissionDataProcess::InsertDevice(2, 100, iLSH));
    // Makes one part of the delete fail, the removal of the rights, so that the other parts have
    // something to be undone for.
    ASSERT_TRUE(ExecuteSQL("CREATE TRIGGER refuse_rights BEFORE DELETE ON TInfo_UserPermission "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));

    Manager()->DeleteDevice(hDevice);

    // The device is gone for this run; its row, channels and rights wait for the next start.
    EXPECT_TRUE(hDevice.IsEmpty());
    // One device row, two channels and one right are exactly what was there before: the failed
    // step takes the whole delete back, and no right is left pointing at a missing device.
    EXPECT_EQ(1, CountByKey("SELECT COUNT(*) FROM TInfo_Device WHERE LSH = ?;", iLSH));
    EXPECT_EQ(2, CountByKey("SELECT COUNT(*) FROM TInfo_Channel WHERE DeviceLSH = ?;", iLSH));
    EXPECT_EQ(1, CountByKey("SELECT COUNT(*) FROM TInfo_UserPermission WHERE DeviceLSH = ?;", iLSH));
    CSingleton<CErrorHandleCenter>::GetInstance()->Unregister(&handler);
}

TEST_F(DeviceMgrTest, StartUpGivesEachDeviceItsOwnChannelsAndPresets)
{
    AddWorld(EncoderSetup("192.0.2.10"));
    QuadrelSim::DeviceSetup second = EncoderSetup("192.0.2.11");
    second.serial = "ENC-0002";
    // Two analog inputs against the first encoder's four, so channels given to the wrong device
    // would change both descriptions.
    second.analogCount = 2;
    AddWorld(second);
    CHandle<CDevice> hFirst = AddByAddress("first", "192.0.2.10");
    CHandle<CDevice> hSecond = AddByAddress("second", "192.0.2.11");
    CHandle<CDevice> hEmpty = AddByAddress("never logged in", "192.0.2.12");
    ASSERT_TRUE(hFirst->Login());
    ASSERT_TRUE(hSecond->Login());
    // Both presets have the number 3 on a channel with the number 2. Only the name tells them
    // apart, so presets matched by number instead of by channel row would be mixed up.
    ASSERT_TRUE(hFirst->GetChannelByNo(2)->SetPresetName("door", 3));
    ASSERT_TRUE(hSecond->GetChannelByNo(2)->SetPresetName("gate", 3));
    const int32_t iFirst = hFirst->GetInfo()->LSH;
    const int32_t iSecond = hSecond->GetInfo()->LSH;
    const int32_t iEmpty = hEmpty->GetInfo()->LSH;
    const std::vector<std::string> vecFirst = Describe(hFirst);
    const std::vector<std::string> vecSecond = Describe(hSecond);

    Manager()->Clear();
    Manager()->Init();

    const CHandle<CDevice> hFirstLoaded = Manager()->GetDeviceByLSH(iFirst);
    const CHandle<CDevice> hSecondLoaded = Manager()->GetDeviceByLSH(iSecond);
    EXPECT_EQ(vecFirst, Describe(hFirstLoaded));
    EXPECT_EQ(vecSecond, Describe(hSecondLoaded));
    // A device without channel rows loads with an empty list and takes none from its neighbours.
    EXPECT_TRUE(Describe(Manager()->GetDeviceByLSH(iEmpty)).empty());
    EXPECT_EQ("door", hFirstLoaded->GetChannelByNo(2)->GetPresetName(3));
    EXPECT_EQ("gate", hSecondLoaded->GetChannelByNo(2)->GetPresetName(3));
    EXPECT_EQ("", hFirstLoaded->GetChannelByNo(1)->GetPresetName(3)); // a channel without preset rows
    // A preset number with no row gives an empty name, even on a channel that has other presets.
    EXPECT_EQ("", hFirstLoaded->GetChannelByNo(2)->GetPresetName(4));
}
