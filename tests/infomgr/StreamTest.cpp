// Cameras: their setters, their stream-media server and the channel events they pass on.

#include "GroupTestFixture.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Public/CError.h"
#include "support/ThreadTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;

// Gives each test one camera on the first of two channels of a device. The second channel stays
// free for the test that needs another camera.
class StreamTest : public CRootGroupFixture
{
protected:
    void SetUp() override
    {
        CRootGroupFixture::SetUp();
        m_hDevice = AddHandDevice("lobby", 2);
        ASSERT_FALSE(m_hDevice.IsEmpty());
        // A camera joins a group to a channel, so the device and the group have to exist before it
        // is added. Each result is checked at once, because the next line dereferences it.
        m_hGroup = Groups()->AddGroup("entrance");
        ASSERT_FALSE(m_hGroup.IsEmpty());
        m_hStream = m_hGroup->AddStream(ChannelsOf(m_hDevice)[0], APPEND);
        ASSERT_FALSE(m_hStream.IsEmpty());
        // The key is kept apart from the handle so that the stored row can be read and the camera
        // found again after a restart.
        m_iKey = Info(m_hStream).LSH;
    }

    // The stored row as "name|SMSLSH|type|protocol|sequence".
    std::string Row() const { return StoredStream(m_iKey); }

    CHandle<CDevice> m_hDevice;
    CHandle<CGroup> m_hGroup;
    CHandle<CStream> m_hStream;
    int32_t m_iKey = -1;
};

TEST_F(StreamTest, SetNameKeepsTheFirst128CharactersAndSkipsUnchangedNames)
{
    // The name is cut before it is compared. 128 n's plus 12 x's make 140 characters, of which the
    // n's are stored; the next name has 130 characters, is cut to the same 128 n's and so counts
    // as unchanged: the result is true and no event is sent.
    const std::string strKept(128, 'n');
    struct Case
    {
        const char* what;
        std::string name;
        bool result;
        std::string stored;
        std::vector<int> events;
    };
    // Run in order: each case starts from the name the one before left.
    const std::vector<Case> cases = {
        {"empty", "", false, "lobby_Camera01", {}},
        {"the current name", "lobby_Camera01", true, "lobby_Camera01", {}},
        {"140 characters", strKept + std::string(12, 'x'), true, strKept, {CStream::EVENT_NAME_CHANGED}},
        {"equal in the first 128", strKept + "yy", true, strKept, {}},
        {"new", "Door", true, "Door", {CStream::EVENT_NAME_CHANGED}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new log for each case, so the events of an earlier name don't count for this one.
        CLinkEventLog<CStream> log(m_hStream);
        EXPECT_EQ(c.result, m_hStream->SetName(c.name));
        EXPECT_EQ(c.stored, std::string(Info(m_hStream).Name));
        // Record and database row are both checked, also for refused and unchanged names. The rest
        // of the row holds the values of a new camera: no server, stream type 1, protocol 0, no
        // sequence.
        EXPECT_EQ(c.stored + "|-1|1|0|-1", Row());
        EXPECT_EQ(c.events, log.m_vecEvents);
    }
}

TEST_F(StreamTest, StreamTypeAndProtocolAreStoredAndNotifiedOnlyWhenChanged)
{
    CLinkEventLog<CStream> log(m_hStream);
    // These are the values a new camera already has, so neither call may send an event.
    m_hStream->SetStreamType(1);
    m_hStream->SetProtocol(0);
    EXPECT_TRUE(log.m_vecEvents.empty()) << "the defaults of a new camera are unchanged";

    m_hStream->SetStreamType(0);
    m_hStream->SetProtocol(2);
    // Each changed value sends its own event, in the order of the calls.
    EXPECT_EQ((std::vector<int>{CStream::EVENT_STREAM_TYPE_CHANGED, CStream::EVENT_PROTOCOL_CHANGED}),
              log.m_vecEvents);
    EXPECT_EQ(0, Info(m_hStream).StreamType);
    EXPECT_EQ(2, Info(m_hStream).Protocol);
    EXPECT_EQ("lobby_Camera01|-1|0|2|-1", Row());
}

// A preview thread copies the record while a settings save writes it, and an observer copies it while
// the camera notifies it: each copy holds one whole save, and neither waits on the other.
TEST_F(StreamTest, ARecordCopiedWhileASaveWritesItHoldsOneWholeSave)
{
    // Copies the record from inside the notification. If the save still held a lock that GetInfo
    // needs while it notified, this would hang, so the observer checks that the camera can be read
    // at that point.
    struct CCopyingObserver : CLinkEventLog<CStream>
    {
        using CLinkEventLog::CLinkEventLog;
        void Update() override
        {
            CLinkEventLog::Update();
            StreamInfo info{};
            m_handle->GetInfo(info);
            m_vecCopies.push_back(info.Protocol);
        }
        std::vector<int> m_vecCopies;
    };
    CCopyingObserver observer(m_hStream);
    // These are shared with the reader thread, which captures them by reference, hence the atomics
    // here and the join before the test ends.
    std::atomic<bool> bStop{false};
    std::atomic<int> iMixed{0};
    std::atomic<int> iCopies{0};
    const CHandle<CStream> hStream = m_hStream;
    std::thread reader(
        [&]
        {
            while (!bStop.load())
            {
                // The check below ties the two fields together: type 1 demands protocol 0, and
                // type 0 demands protocol 2. A copy with protocol 2 and type 1 mixes two saves,
                // since 2 * (1 - 1) is 0, and is counted.
                StreamInfo info{};
                hStream->GetInfo(info);
                // The saves below write (protocol 0, stream type 1) or (protocol 2, stream type 0).
                if (info.Protocol != 2 * (1 - info.StreamType))
                    ++iMixed;
                ++iCopies;
            }
        });
    constexpr int kSaves = 400;
    for (int i = 0; i < kSaves; ++i)
    {
        // Even rounds write protocol 2 with type 0, odd rounds protocol 0 with type 1. The camera
        // starts with the latter, so every round changes both values and none is skipped as
        // unchanged.
        const bool bSecond = i % 2 == 0;
        ASSERT_TRUE(m_hStream->SetConnectionParams(bSecond ? 2 : 0, bSecond ? 0 : 1, CHandle<CSMS>()));
    }
    // The saves may be over before the reader got to run. Waiting for one copy keeps the test from
    // passing without having read anything.
    EXPECT_TRUE(PollUntil([&] { return iCopies.load() > 0; }));
    bStop = true;
    reader.join();
    EXPECT_EQ(0, iMixed.load());
    // One copy per save shows that a save of both values notifies once. The first save, round 0,
    // wrote protocol 2, and the last, round 399, wrote 0.
    ASSERT_EQ(static_cast<size_t>(kSaves), observer.m_vecCopies.size());
    EXPECT_EQ(2, observer.m_vecCopies.front());
    EXPECT_EQ(0, observer.m_vecCopies.back());
}

TEST_F(StreamTest, SetSMSNotifiesWhatChanged)
{
    const CHandle<CSMS> hFirst = Servers()->AddSMS("first", "192.0.2.50", 554);
    const CHandle<CSMS> hSecond = Servers()->AddSMS("second", "192.0.2.51", 554);
    ASSERT_FALSE(hFirst.IsEmpty());
    ASSERT_FALSE(hSecond.IsEmpty());
    const int32_t iFirst = hFirst->GetInfo()->LSH;
    const int32_t iSecond = hSecond->GetInfo()->LSH;
    // A second handle to the same server: setting it must count as no change, so servers are
    // compared by what the handle points at.
    const CHandle<CSMS> hFirstCopy = hFirst;

    struct Case
    {
        const char* what;
        CHandle<CSMS> server;
        std::vector<int> events;
        int32_t key;
    };
    // Run in order: each case starts from the server the one before left.
    const std::vector<Case> cases = {
        {"none to none", CHandle<CSMS>(), {}, -1},
        {"none to a server", hFirst, {CStream::EVENT_SMS_ASSIGNED}, iFirst},
        {"a copy of the current server", hFirstCopy, {}, iFirst},
        {"one server to another",
         hSecond,
         {CStream::EVENT_SMS_REMOVED, CStream::EVENT_SMS_ASSIGNED},
         iSecond},
        {"a server to none", CHandle<CSMS>(), {CStream::EVENT_SMS_REMOVED}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CLinkEventLog<CStream> log(m_hStream);
        // A change from one server to another is reported as a removal followed by an assignment,
        // while a change from or to none sends just the one that applies. Observers can rely on
        // this order.
        m_hStream->SetSMS(c.server);
        EXPECT_EQ(c.events, log.m_vecEvents);
        EXPECT_EQ(c.key, Info(m_hStream).SMSLSH);
        // The row has to follow the record in every case, with -1 standing for no server.
        EXPECT_EQ("lobby_Camera01|" + std::to_string(c.key) + "|1|0|-1", Row());
    }
}

TEST_F(StreamTest, DeletingTheServerTakesItOffTheCamera)
{
    const CHandle<CSMS> hServer = Servers()->AddSMS("relay", "192.0.2.50", 554);
    const CHandle<CSMS> hOther = Servers()->AddSMS("other", "192.0.2.51", 554);
    m_hStream->SetSMS(hServer);
    CLinkEventLog<CStream> log(m_hStream);

    ASSERT_TRUE(hServer->SetName("renamed"));
    EXPECT_TRUE(log.m_vecEvents.empty()) << "changes of the server's own settings are not passed on";

    // Nothing is called on the camera here: deleting the server alone must send the event, clear
    // the key in the record and update the row.
    Servers()->DeleteSMS(hServer);
    EXPECT_EQ((std::vector<int>{CStream::EVENT_SMS_REMOVED}), log.m_vecEvents);
    EXPECT_EQ(-1, Info(m_hStream).SMSLSH);
    EXPECT_EQ("lobby_Camera01|-1|1|0|-1", Row());

    // The gone server counts as none: the next one is only assigned.
    log.m_vecEvents.clear();
    m_hStream->SetSMS(hOther);
    EXPECT_EQ((std::vector<int>{CStream::EVENT_SMS_ASSIGNED}), log.m_vecEvents);

    // The key is taken before the restart and the camera is looked up by its own key afterwards,
    // so no handle from before the reload is used.
    const int32_t iOther = hOther->GetInfo()->LSH;
    Restart();
    CHandle<CGroup> hGroup;
    CHandle<CStream> hLoaded;
    ASSERT_TRUE(Groups()->FindStream(hGroup, hLoaded, m_iKey));
    EXPECT_EQ(iOther, Info(hLoaded).SMSLSH);
}

TEST_F(StreamTest, ChannelEventsReachTheCameraObservers)
{
    const CHandle<CChannel> hChannel = ChannelsOf(m_hDevice)[0];
    CLinkEventLog<CStream> log(m_hStream);
    // Runs through the channel events by number, so it depends on their values being consecutive.
    // An event added between the first and the last lengthens the expected list.
    for (int iEvent = CChannel::EVENT_ONLINE; iEvent <= CChannel::EVENT_NVR_LOGOUT; ++iEvent)
        hChannel->Notify(iEvent);
    EXPECT_EQ(
        (std::vector<int>{CStream::EVENT_ONLINE, CStream::EVENT_OFFLINE, CStream::EVENT_REMOVING,
                          CStream::EVENT_NVR_ASSIGNED, CStream::EVENT_NVR_ENDED, CStream::EVENT_NVR_LOGOUT}),
        log.m_vecEvents);

    // The online event sent by hand above was passed on but changed no state; the camera is online
    // only once the channel itself is set so.
    EXPECT_FALSE(m_hStream->IsOnline());
    hChannel->SetOnline();
    EXPECT_TRUE(m_hStream->IsOnline());
}

// Even the super user holds no right on a camera that was removed meanwhile.
TEST_F(StreamTest, ACameraThatWentHoldsNoRight)
{
    EXPECT_TRUE(HasRightOnCamera(RIGHT_PREVIEW, m_hStream));
    const CHandle<CStream> hGone = m_hStream;
    // Removing the camera empties every handle to it, the copy included, so the check gets a
    // handle that once pointed at a camera. The last line asks the same of one that never did.
    m_hGroup->RemoveStream(m_hStream);
    ASSERT_TRUE(hGone.IsEmpty());
    EXPECT_FALSE(HasRightOnCamera(RIGHT_PREVIEW, hGone));
    EXPECT_FALSE(HasRightOnCamera(RIGHT_PREVIEW, CHandle<CStream>()));
}

TEST_F(StreamTest, LoadingRefusesACameraWhoseServerIsMissing)
{
    const std::vector<CHandle<CChannel>> vecChannels = ChannelsOf(m_hDevice);
    CHandle<CGroup> hSecond = Groups()->AddGroup("second");
    const int32_t iSecond = hSecond->GetInfo()->LSH;
    ASSERT_FALSE(hSecond->AddStream(vecChannels[1], APPEND).IsEmpty());
    // The same channel is also shown in the first group, so the UPDATE below has to name both
    // group and channel to hit this row alone. No server was added in this test, so 4242 matches
    // none.
    ASSERT_FALSE(hSecond->AddStream(vecChannels[0], APPEND).IsEmpty());
    // Loaded second: after a camera of the same group that loads well.
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Stream SET SMSLSH = 4242 WHERE GroupLSH = ? AND ChannelLSH = ?;",
                           {iSecond, vecChannels[0]->GetInfo()->LSH}));

    // Restart has to throw; FAIL turns a load that went through into a failure, and the handler
    // checks both the error code and the exact text.
    try
    {
        Restart();
        FAIL() << "a camera with a missing server loaded";
    }
    catch (const CError& e)
    {
        EXPECT_EQ(CError::InconsistentDatabase, e.GetErrorCodeLevel1());
        EXPECT_STREQ("Database exception, the channel's SMS is not existed.", e.GetErrorMessage());
    }

    std::vector<CHandle<CGroup>> vecGroups;
    Groups()->GetAllGroups(vecGroups);
    // Loading stops at the broken group: the first group is kept whole, and the second isn't kept
    // with the one camera that had loaded well.
    ASSERT_EQ(1u, vecGroups.size()) << "the group loaded before the failing one stays";
    EXPECT_EQ((std::vector<std::string>{"lobby_Camera01"}), Names(vecGroups[0]));
    // The failed group's cameras are gone from their channels, and nothing of them is left observing.
    const std::vector<CHandle<CChannel>> vecLoaded = ChannelsOf(Manager()->GetDeviceByName("lobby"));
    // Channel 1 belongs to the camera that loaded before the refused one. It must have let go of
    // that camera again, although the channel itself stays.
    EXPECT_FALSE(vecLoaded[1]->HasStreams());
    // Sends events through that channel. An observer left behind by the dropped camera would be
    // called here on an object that no longer exists.
    vecLoaded[1]->SetOnline();
    vecLoaded[1]->Notify(CChannel::EVENT_REMOVING);
}
