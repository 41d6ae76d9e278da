// The program's answers to the TV-wall library, over groups of a device added by hand: what each
// callback fills, what it leaves as the library set it, and the user it writes logs for.
#include "infomgr/GroupTestFixture.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <cstring>
#include <functional>
#include <vector>

namespace
{

using namespace Vexmira;

// Two groups with cameras and an empty one between them, so that group order, an empty answer and
// a camera listed twice can all be checked on the same data.
class HostCallbacks : public CRootGroupFixture
{
protected:
    void SetUp() override
    {
        CRootGroupFixture::SetUp();
        m_hDevice = AddHandDevice("door", 2);
        // Stops here if the device is missing, because the channel list is indexed below without a
        // check.
        ASSERT_FALSE(m_hDevice.IsEmpty());
        m_vecChannels = ChannelsOf(m_hDevice);
        m_hHall = Groups()->AddGroup("hall");
        m_hEmpty = Groups()->AddGroup("empty");
        m_hYard = Groups()->AddGroup("yard");
        // The hall gets both channels in order, so m_hFirst is at position 0 and m_hSecond at
        // position 1.
        m_hFirst = m_hHall->AddStream(m_vecChannels[0], APPEND);
        m_hSecond = m_hHall->AddStream(m_vecChannels[1], APPEND);
        // The first channel again, in a later group.
        m_hAgain = m_hYard->AddStream(m_vecChannels[0], APPEND);
        ASSERT_FALSE(m_hAgain.IsEmpty());
    }

    // Reads the key from the live object, so the tests need not assume which numbers were given
    // out.
    int32_t Key(const CHandle<CGroup>& hGroup) const { return hGroup->GetInfo()->LSH; }
    int32_t Key(const CHandle<CStream>& hStream) const { return Info(hStream).LSH; }

    CHandle<CDevice> m_hDevice;
    std::vector<CHandle<CChannel>> m_vecChannels;
    CHandle<CGroup> m_hHall;
    CHandle<CGroup> m_hEmpty;
    CHandle<CGroup> m_hYard;
    CHandle<CStream> m_hFirst;
    CHandle<CStream> m_hSecond;
    // Shares its channel with m_hFirst but is a stream of its own; a lookup by device channel has
    // to choose between the two.
    CHandle<CStream> m_hAgain;
};

// Builds a record whose spare bytes are all 0xAB while its other fields keep their defaults. A
// callback that clears the whole record is then told apart from one that fills only the named
// fields. The record type must have a Reserved array.
template <typename Record> Record Marked()
{
    Record record;
    std::memset(record.Reserved, 0xAB, sizeof(record.Reserved));
    return record;
}

TEST_F(HostCallbacks, GroupsAndTheirCameras)
{
    Wallux::tagGroupData group = Marked<Wallux::tagGroupData>();
    // The empty group answers 0 and still has its name filled in; only an unknown group answers
    // -1.
    EXPECT_EQ(0, CWalluxBridge::OnFindGroup(Key(m_hEmpty), &group, nullptr, 0));
    EXPECT_STREQ("empty", group.Name);

    // Counted first, then filled up to what was asked for; the listed records' spare bytes are zero.
    EXPECT_EQ(2, CWalluxBridge::OnFindGroup(Key(m_hHall), &group, nullptr, 0));
    std::vector<Wallux::tagStreamData> vecStreams(2, Marked<Wallux::tagStreamData>());
    // Two cameras exist but there is room for one: the return value is still 2, and only
    // vecStreams[0] is written.
    EXPECT_EQ(2, CWalluxBridge::OnFindGroup(Key(m_hHall), &group, vecStreams.data(), 1));
    EXPECT_EQ(Key(m_hFirst), vecStreams[0].LSH);
    EXPECT_EQ(0, vecStreams[0].Reserved[0]);
    // The second record is past the capacity, so its key is still the default -1 and its spare
    // bytes are still 0xAB.
    EXPECT_EQ(-1, vecStreams[1].LSH);
    EXPECT_EQ(0xAB, vecStreams[1].Reserved[0]);
    EXPECT_EQ(Key(m_hHall), vecStreams[0].GroupLSH);

    // Starts from a fresh record, otherwise the key of the hall from the calls above would still
    // be in it.
    group = Marked<Wallux::tagGroupData>();
    EXPECT_EQ(-1, CWalluxBridge::OnFindGroup(999, &group, nullptr, 0));
    EXPECT_EQ(-1, group.LSH);

    // With no array the call only counts: hall, empty and yard.
    EXPECT_EQ(3, CWalluxBridge::OnGetAllGroups(nullptr, 0));
    std::vector<Wallux::tagGroupData> vecGroups(3);
    EXPECT_EQ(3, CWalluxBridge::OnGetAllGroups(vecGroups.data(), 3));
    // The groups come in the order they were added, with the empty one between these two.
    EXPECT_STREQ("hall", vecGroups[0].Name);
    EXPECT_STREQ("yard", vecGroups[2].Name);
}

// One camera lookup, wrapped so that callbacks with different parameters run through the same
// checks.
struct StreamCase
{
    const char* pszName;
    std::function<bool(Wallux::tagStreamData*)> ask;
    int32_t iExpected; // the camera's key, -1 for "not found"
};

TEST_F(HostCallbacks, CameraLookups)
{
    const int32_t iHall = Key(m_hHall);
    const int32_t iFirst = Key(m_hFirst);
    const int32_t iSecond = Key(m_hSecond);
    const uint16_t usPort = m_hDevice->GetInfo()->Port;
    // The callback takes the channel number as one byte, so it is narrowed here once for all
    // cases.
    const auto channelNo = [this](size_t i)
    { return static_cast<uint8_t>(m_vecChannels[i]->GetInfo()->ChannelNo); };
    // The hall holds two cameras, so positions 0 and 1 exist while -1 and 2 lie just outside. A
    // key that exists but belongs to another group is not found either. Channel 0 of the list is
    // in both the hall and the yard, and the hall's stream is expected because its group comes
    // first. The lambdas capture locals by reference, so the table must not outlive this test.
    const std::vector<StreamCase> cases = {
        {"position 0", [&](auto* p) { return CWalluxBridge::OnGetStream(iHall, 0, p); }, iFirst},
        {"position -1", [&](auto* p) { return CWalluxBridge::OnGetStream(iHall, -1, p); }, -1},
        {"position = count", [&](auto* p) { return CWalluxBridge::OnGetStream(iHall, 2, p); }, -1},
        {"by key", [&](auto* p) { return CWalluxBridge::OnFindStream(iHall, iSecond, p); }, iSecond},
        {"by key of another group",
         [&](auto* p) { return CWalluxBridge::OnFindStream(Key(m_hEmpty), iSecond, p); }, -1},
        {"by device channel, first in group order",
         [&](auto* p) { return CWalluxBridge::OnFindStreamByDev("192.0.2.1", usPort, channelNo(0), p); },
         iFirst},
        {"by device channel 2",
         [&](auto* p) { return CWalluxBridge::OnFindStreamByDev("192.0.2.1", usPort, channelNo(1), p); },
         iSecond},
        {"by an unknown address",
         [&](auto* p) { return CWalluxBridge::OnFindStreamByDev("192.0.2.99", usPort, 1, p); }, -1},
        {"by an unknown channel",
         [&](auto* p) { return CWalluxBridge::OnFindStreamByDev("192.0.2.1", usPort, 200, p); }, -1},
    };
    for (const StreamCase& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        // A new record for each case, so a key left by the case before cannot pass for an answer.
        Wallux::tagStreamData stream = Marked<Wallux::tagStreamData>();
        // The return value and the key must agree: true with the camera's key, or false with the
        // key still at -1.
        EXPECT_EQ(test.iExpected != -1, test.ask(&stream));
        EXPECT_EQ(test.iExpected, stream.LSH);
        // What the library set beyond the fields stays.
        EXPECT_EQ(0xAB, stream.Reserved[15]);
    }

    Wallux::tagGroupData group;
    Wallux::tagStreamData stream;
    // Needs only the stream's key; the group it belongs to is found from it.
    EXPECT_TRUE(CWalluxBridge::OnFindGroupAndStream(iSecond, &group, &stream));
    EXPECT_EQ(iHall, group.LSH);
    Wallux::tagChannelData channel = Marked<Wallux::tagChannelData>();
    EXPECT_TRUE(CWalluxBridge::OnGetChannelByStream(iSecond, &channel));
    EXPECT_EQ(m_vecChannels[1]->GetInfo()->LSH, channel.LSH);
    void* pStream = nullptr;
    EXPECT_TRUE(CWalluxBridge::OnGetStreamHandle(iSecond, &pStream));
    // The handle given out is the address of the stream object itself.
    EXPECT_EQ(m_hSecond.Pin().operator->(), pStream);
    // Any known address will do here: it must still be in place after the lookup of an unknown key
    // fails.
    pStream = &group;
    EXPECT_FALSE(CWalluxBridge::OnGetStreamHandle(12345, &pStream));
    EXPECT_EQ(static_cast<void*>(&group), pStream);
}

TEST_F(HostCallbacks, TheCameraPasswordGoesOnlyIntoTheCallersRecord)
{
    Wallux::tagDeviceData device = Marked<Wallux::tagDeviceData>();
    Wallux::tagChannelData channel;
    // The key passed is the channel's, not the stream's; the device is reached through the
    // channel.
    ASSERT_TRUE(CWalluxBridge::OnFindDeviceAndChannel(m_vecChannels[0]->GetInfo()->LSH, &device, &channel));
    EXPECT_STREQ("pw", device.UserPwd);
    EXPECT_STREQ("door", device.Name);
    // The spare bytes survive although the device's fields were filled.
    EXPECT_EQ(0xAB, device.Reserved[0]);
    EXPECT_FALSE(CWalluxBridge::OnFindDeviceAndChannel(99999, &device, &channel));
}

TEST_F(HostCallbacks, OperationLogsCarryTheLoggedInUser)
{
    CLocalLogMgr& logs = *CSingleton<CLocalLogMgr>::GetInstance();
    logs.Init();
    USER_DATA user;
    // Taken before the user manager is cleared, because its key is compared with the stored row
    // further down.
    ASSERT_TRUE(CSingleton<CUserMgr>::GetInstance()->GetCurrentUser(user));
    // Has different halves, 2 below and 1 above, which are passed as two 32-bit arguments with the
    // low half first.
    const uint64_t u64Time = 0x100000002ull;
    // Passes a user key that is deliberately wrong, user.LSH + 100; the row read below must hold
    // the logged-in user's key instead.
    EXPECT_TRUE(CWalluxBridge::OnAddOperationLog(
        -1, -1, -1, static_cast<uint32_t>(u64Time), static_cast<uint32_t>(u64Time >> 32), 1711,
        "Matrix BigScreen Config", user.LSH + 100, false, -1, false, -1));
    // With nobody logged in there is no user to write the log for, so the next call is refused.
    CSingleton<CUserMgr>::GetInstance()->Clear();
    EXPECT_FALSE(CWalluxBridge::OnAddOperationLog(-1, -1, -1, 0, 0, 1712, "nobody", 1, false, -1, false, -1));
    logs.Release();
    // Read after the log manager is released. One row for both types shows that the refused 1712
    // log left nothing behind.
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TLog_Operation WHERE LogType IN (1711, 1712);"));
    EXPECT_EQ(user.LSH, QueryValue("SELECT CurrentUserLSH FROM TLog_Operation WHERE LogType = 1711;"));

    CSystemParamMgr& params = *CSingleton<CSystemParamMgr>::GetInstance();
    params.Init();
    Wallux::SYSTEM_PARAM_DATA param;
    // Markers set before the call: the 7 must survive it, while 12345 must give way to the
    // program's own cycle time.
    param.isSwitch = 7;
    param.TVWallCycleTime = 12345;
    EXPECT_TRUE(CWalluxBridge::OnGetSystemParamData(&param));
    // The host's own two values are not passed.
    EXPECT_EQ(7, param.isSwitch);
    EXPECT_EQ(params.GetSystemParam()->GetDataCopy().TVWallCycleTime, param.TVWallCycleTime);
    params.Release();
}

} // namespace
