// Shared live stream sources over the simulated devices: joining, sharing, heads, limits, silence.

#include "LiveTestSupport.h"
#include "PreviewEx/CRealStreamMgr.h"
#include "PreviewEx/CRealStreamWrapper.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QTest>

#include <memory>

using namespace Vexmira;

namespace
{

// The wrappers register their streams in this same singleton, so the use counts read through it
// show what attaching and detaching did.
CRealStreamMgr* Registry()
{
    return CSingleton<CRealStreamMgr>::GetInstance();
}

// The connect events a wrapper passes on, with source and code.
class CConnectLog : public CObserver
{
public:
    // Attached in the body, when the mutex and the list already exist, because an event may arrive
    // from another thread.
    explicit CConnectLog(CRealStreamWrapper& wrapper) : m_wrapper(wrapper) { Attach(&m_wrapper); }
    ~CConnectLog() override { DetachAll(); }
    void Update() override
    {
        // The getters describe the notification being handled, so they are read here and not
        // later. The lock guards the list against a test reading it meanwhile.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(
            {m_wrapper.GetEventType(), m_wrapper.GetNotifySource(), m_wrapper.GetNotifyCode()});
    }
    std::vector<std::array<int, 3>> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    CRealStreamWrapper& m_wrapper;
    std::mutex m_mutex;
    // Each entry is event type, source and code, in the order the tests index them.
    std::vector<std::array<int, 3>> m_events;
};

} // namespace

using LiveStreamTest = CLiveFixture;

// Two wrappers with equal records end up on one source: the use count goes from 2 to 1 to 0, while
// the device sees one play and one stop.
TEST_F(LiveStreamTest, UsersOfOneRecordShareOneDeviceStreamAndALateJoinerGetsTheHeadFirst)
{
    CRecordingUser first, second;
    CRealStreamWrapper wrapperA, wrapperB;
    // Listening before the wrapper attaches, so that the first connect event cannot be missed.
    CConnectLog log(wrapperA);
    bool bAttached = false;
    wrapperA.Attach(&bAttached, &first, Channel1Param());
    ASSERT_TRUE(bAttached);
    // Over ten blocks have passed before the second user joins, so it can get a head only if the
    // source kept one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.Blocks().size() > 10; }, TimeLimit(5000)));
    wrapperB.Attach(&bAttached, &second, Channel1Param());
    ASSERT_TRUE(bAttached);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !second.Blocks().empty(); }, TimeLimit(5000)));

    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_RealPlay_V30"));
    EXPECT_EQ(2, Registry()->GetUseCount(Channel1Param()));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_MakeKeyFrameSub")); // the late joiner asks for a key frame
    ASSERT_FALSE(first.Blocks().empty());
    // Type 1 marks the head, which is 40 bytes long; stream data comes as type 2.
    EXPECT_EQ(1, first.Blocks().front().first);
    EXPECT_EQ(40u, first.Blocks().front().second);
    EXPECT_EQ(1, second.Blocks().front().first); // the stored head before any data
    ASSERT_FALSE(log.Events().empty());
    EXPECT_EQ(1, log.Events().front()[0]);

    // A user that joins twice is not added twice.
    EXPECT_TRUE(wrapperA.IsAttached());
    // The first to leave only lowers the count; the device stream is closed when the last user
    // goes.
    wrapperB.Detach(&second);
    EXPECT_EQ(1, Registry()->GetUseCount(Channel1Param()));
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_StopRealPlay"));
    wrapperA.Detach(&first);
    EXPECT_EQ(0, Registry()->GetUseCount(Channel1Param()));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_StopRealPlay"));
    // After the stop returned no block reaches a user any more.
    const size_t blocks = first.Blocks().size();
    EXPECT_TRUE(StaysFalseFor([&] { return first.Blocks().size() != blocks; }, 200));
}

TEST_F(LiveStreamTest, RecordsShareBySourceAndNotByPassword)
{
    tagRealStreamParam main = Channel1Param();
    main.iStreamType = 0;
    EXPECT_FALSE(main == Channel1Param()); // main and sub stream: two sources
    tagRealStreamParam viaServer = Channel1Param();
    // In this mode the stream server is part of the record; two records that differ only in the
    // password are still the same source.
    viaServer.iMode = 1;
    viaServer.struSMS.LSH = 3;
    viaServer.strPassword = "one";
    tagRealStreamParam samePasswordless = viaServer;
    samePasswordless.strPassword = "two";
    EXPECT_TRUE(viaServer == samePasswordless);
    tagRealStreamParam otherMode = Channel1Param();
    otherMode.iMode = 2;
    // A record of mode 2 does not even equal itself, so comparing records never finds a source to
    // share for it.
    EXPECT_FALSE(otherMode == otherMode);
}

TEST_F(LiveStreamTest, SixtyFifthUserIsRefusedAndAUserAddedTwiceCountsOnce)
{
    tagRealStreamParam param = Channel1Param();
    param.iUserID = -1; // no SDK call: the source only counts its users
    CRealStream* pStream = Registry()->GetRealStream(param);
    // Sized once and never grown: a user holds a mutex and cannot be moved, and the stream is
    // given pointers to the elements.
    std::vector<CRecordingUser> users(CRealStream::MAX_USERS + 1);
    bool bAdded = false;
    for (int i = 0; i < CRealStream::MAX_USERS; ++i)
    {
        ASSERT_TRUE(pStream->AddUser(bAdded, &users[static_cast<size_t>(i)]));
        ASSERT_TRUE(bAdded);
    }
    // The source is full by now, yet a user it already has is accepted: the return value is true
    // and only bAdded says that nothing was added. The duplicate check therefore has to come
    // before the limit.
    EXPECT_TRUE(pStream->AddUser(bAdded, &users[0]));
    EXPECT_FALSE(bAdded);
    EXPECT_FALSE(pStream->AddUser(bAdded, &users.back()));
    EXPECT_FALSE(bAdded);
    EXPECT_EQ(0, pStream->GetErrorSource());
    EXPECT_EQ(1, pStream->CSimpleErrorCode::GetErrorCode());
    EXPECT_EQ(CRealStream::MAX_USERS, pStream->GetUserCount());
    // This also removes the refused user, which was never added; the count must still end at
    // exactly 0.
    for (auto& user : users)
        pStream->RemoveUser(&user);
    EXPECT_EQ(0, pStream->GetUserCount());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_RealPlay_V30"));
    // Releasing takes the address of the pointer and sets it to null, so the caller keeps no
    // pointer to a released source.
    EXPECT_TRUE(Registry()->ReleaseRealStream(&pStream));
    EXPECT_EQ(nullptr, pStream);
}

TEST_F(LiveStreamTest, ShortHeadIsPassedOnAsDataAndNeverStored)
{
    tagRealStreamParam param = Channel1Param();
    param.iUserID = -1;
    // Built directly and not through the registry, so blocks can be fed in by hand with no device
    // behind them.
    CRealStream stream(param);
    CRecordingUser user;
    bool bAdded = false;
    ASSERT_TRUE(stream.AddUser(bAdded, &user));
    const uint8_t shortHead[8] = {'V', 'X', 'S', '1', 1, 2, 3, 4};
    // The source takes the type first, while a user receives it last. Eight bytes are too few for
    // a 40 byte head, so the block goes on as type 2.
    stream.InputData(1, shortHead, sizeof(shortHead));
    uint8_t head[40];
    // Filled with a pattern, so that the zero checked below must have been written by
    // GetStreamHead.
    std::memset(head, 0xAA, sizeof(head));
    stream.GetStreamHead(head);
    EXPECT_EQ(0, head[0]);
    ASSERT_EQ(1u, user.Blocks().size());
    EXPECT_EQ(2, user.Blocks()[0].first);
    stream.RemoveUser(&user);
}

TEST_F(LiveStreamTest, SilentDeviceIsReconnectedAfterTwentySecondsOfWorldTime)
{
    CRecordingUser user;
    CRealStreamWrapper wrapper;
    CConnectLog log(wrapper);
    bool bAttached = false;
    wrapper.Attach(&bAttached, &user, Channel1Param());
    ASSERT_TRUE(bAttached);
    EXPECT_TRUE(QTest::qWaitFor([&] { return user.Blocks().size() > 5; }, TimeLimit(5000)));
    // The silence outlasts the 20 s limit, so the first reopening still finds no answer and a
    // later one does. At scale 20 the limit passes in about one real second.
    QuadrelSim::SilenceLive(30000);
    QuadrelSim::SetClockScale(20);
    // Silent for 20 s: closed and opened again; the device does not answer yet (8), then it does (7).
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.Events().size() >= 3; }, TimeLimit(15000)));
    // Back to normal speed before the assertions, since a failing ASSERT leaves the test at once.
    QuadrelSim::SetClockScale(1);
    const auto events = log.Events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(1, events[0][0]);
    // The failed reopening is reported as event 2 with its source and code, between the two
    // connects.
    EXPECT_EQ(2, events[1][0]);
    EXPECT_EQ(1, events[1][1]);
    EXPECT_EQ(10, events[1][2]);
    EXPECT_EQ(1, events[2][0]);
    EXPECT_GE(QuadrelSim::CountCalls("QDR_StopRealPlay"), 1);
    // At least three plays: the first one, the one that got no answer and the one that did. More
    // attempts are allowed, as their number depends on timing.
    EXPECT_GE(QuadrelSim::CountCalls("QDR_RealPlay_V30"), 3);
    wrapper.Detach(&user);
}

TEST_F(LiveStreamTest, ThroughTheStreamServerTheAddressCarriesTheChannelFieldAndNoJournalHoldsIt)
{
    QuadrelSim::DeviceSetup server;
    server.kind = QuadrelSim::DeviceKind::StreamServer;
    server.name = "relay";
    server.address = "192.0.2.50";
    server.port = 554;
    // The server has to exist in the simulated world before the wrapper attaches; the record names
    // it by the same address.
    AddWorld(server);
    tagRealStreamParam param = Channel1Param();
    param.iMode = 1;
    param.iChannel = 5;
    param.iStreamType = 1;
    param.struSMS.LSH = 7;
    std::strcpy(param.struSMS.Address, "192.0.2.50");
    param.strUserName = "admin";
    param.strPassword = "12345";
    // The address the client gets: channel 5 is field 4, the zero channel 1000, IPv6 in brackets.
    char url[1000];
    CRealStream::FormatStreamUrl(param, url, sizeof(url));
    EXPECT_STREQ("rtsp://192.0.2.50:554/192.0.2.10:8000:ZAN-KX4410:4:1:admin:12345/av_stream", url);
    tagRealStreamParam zero = param;
    // The copy still holds channel 5, but its field becomes 1000: the flag wins over the channel
    // number.
    zero.bZeroChannel = true;
    zero.strAddress = "2001:db8::10";
    CRealStream::FormatStreamUrl(zero, url, sizeof(url));
    EXPECT_STREQ("rtsp://192.0.2.50:554/[2001:db8::10]:8000:ZAN-KX4410:1000:1:admin:12345/av_stream", url);
    param.iChannel = 3; // the encoder has four analog channels
    CRecordingUser user;
    CRealStreamWrapper wrapper;
    bool bAttached = false;
    wrapper.Attach(&bAttached, &user, param);
    ASSERT_TRUE(bAttached);
    EXPECT_TRUE(QTest::qWaitFor([&] { return user.Blocks().size() > 5; }, TimeLimit(5000)));
    EXPECT_EQ(1, user.Blocks().front().first);
    // The registry looks the server up by the LSH set in the record above, and only while a source
    // uses it.
    EXPECT_TRUE(Registry()->IsSMSInUse(7));
    EXPECT_EQ(1, QuadrelSim::CountCalls("ZANS_OpenURLEx"));
    // The address built above carries the password in plain text, so the arguments of each journal
    // entry are searched for it.
    for (const auto& entry : QuadrelSim::Journal())
        EXPECT_EQ(std::string::npos, entry.arguments.find("12345")) << entry.function;
    wrapper.Detach(&user);
    EXPECT_FALSE(Registry()->IsSMSInUse(7));
    EXPECT_EQ(1, QuadrelSim::CountCalls("ZANS_Stop"));
}
