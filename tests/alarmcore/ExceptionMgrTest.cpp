// The device SDK's exception reports: a broken voice talk ends at once, a broken link logs its device
// or NVR out on the manager's thread, other reports change nothing.

#include "AlarmCoreFixture.h"
#include "ExceptionMgr/CExceptionMgr.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "support/ThreadTestSupport.h"

#include <mutex>
#include <set>
#include <thread>

using namespace Vexmira;

namespace
{

// Events of the voice talk.
class CTalkEvents : public CObserver
{
public:
    CTalkEvents() { Attach(Talk()); }
    ~CTalkEvents() override { DetachAll(); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecEvents.push_back(Talk()->GetEventType());
        m_setThreads.insert(std::this_thread::get_id());
    }
    std::vector<int> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecEvents;
    }
    std::set<std::thread::id> Threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_setThreads;
    }
    static CVoiceIntercom* Talk() { return CSingleton<CVoiceIntercom>::GetInstance(); }

private:
    std::mutex m_mutex;
    std::vector<int> m_vecEvents;
    std::set<std::thread::id> m_setThreads;
};

// The thread the SDK reports exceptions on, seen on their way to the manager.
std::mutex g_mtxSdkThread;
std::thread::id g_sdkThread;

void RecordSdkThread(uint32_t uType, int32_t iUserID, int32_t iHandle, void* pUser)
{
    {
        std::lock_guard<std::mutex> lock(g_mtxSdkThread);
        g_sdkThread = std::this_thread::get_id();
    }
    CExceptionMgr::ExceptionCallback(uType, iUserID, iHandle, pUser);
}

class CExceptionMgrTest : public CAlarmCoreFixture
{
protected:
    void SetUp() override
    {
        CAlarmCoreFixture::SetUp();
        ASSERT_TRUE(Exceptions()->Start());
    }
    void TearDown() override
    {
        Exceptions()->Stop();
        CAlarmCoreFixture::TearDown();
    }
    static CExceptionMgr* Exceptions() { return CSingleton<CExceptionMgr>::GetInstance(); }
};

} // namespace

// A voice-talk exception of the talking login ends the talk on the manager's thread (3, then 2); one
// of another login, or one of another type, changes nothing.
TEST_F(CExceptionMgrTest, AVoiceExceptionEndsTheTalkOfItsLogin)
{
    ASSERT_TRUE(m_hNVR->Login());
    ASSERT_TRUE(CTalkEvents::Talk()->StartVoiceTalk(m_hDevice->GetUserID()));
    CTalkEvents events;
    struct Case
    {
        const char* name;
        uint32_t type;
        int32_t userId;
    };
    const int32_t iUserID = m_hDevice->GetUserID();
    for (const Case& c : {Case{"another login", QDR_EXCEPTION_VOICE, m_hNVR->GetUserID()},
                          Case{"an alarm channel", QDR_EXCEPTION_ALARM, iUserID}})
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QuadrelSim::RaiseException(c.userId, c.type));
        QuadrelSim::SettleEvents();
        EXPECT_TRUE(PollUntil([] { return Exceptions()->PendingCount() == 0; }));
        EXPECT_TRUE(CTalkEvents::Talk()->IsTalking());
    }
    EXPECT_TRUE(events.Events().empty());

    // Stopped by the manager's thread, not inside the SDK's callback nor by the caller.
    QDR_SetExceptionCallBack_V30(0, nullptr, &RecordSdkThread, Exceptions());
    ASSERT_TRUE(QuadrelSim::RaiseException(iUserID, QDR_EXCEPTION_VOICE));
    QuadrelSim::SettleEvents();
    EXPECT_TRUE(PollUntil([&events] { return events.Events().size() == 2; }));
    QDR_SetExceptionCallBack_V30(0, nullptr, &CExceptionMgr::ExceptionCallback, Exceptions());
    const std::set<std::thread::id> threads = events.Threads();
    ASSERT_EQ(1u, threads.size());
    {
        std::lock_guard<std::mutex> lock(g_mtxSdkThread);
        EXPECT_NE(std::thread::id(), g_sdkThread);
        EXPECT_NE(g_sdkThread, *threads.begin());
    }
    EXPECT_NE(std::this_thread::get_id(), *threads.begin());
    EXPECT_FALSE(CTalkEvents::Talk()->IsTalking());
    EXPECT_EQ((std::vector<int>{CVoiceIntercom::EVENT_BROKEN, CVoiceIntercom::EVENT_STOPPED}),
              events.Events());
    EXPECT_EQ(0, QuadrelSim::VoiceTalkCount());
}

// A broken link logs the device out on the manager's thread; the reports of a burst after the first
// find no login any more and are dropped.
TEST_F(CExceptionMgrTest, ABrokenLinkLogsItsDeviceOut)
{
    CDeviceEventLog log(m_hDevice);
    const int32_t iUserID = m_hDevice->GetUserID();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(QuadrelSim::RaiseException(iUserID, QDR_EXCEPTION_EXCHANGE));
    QuadrelSim::SettleEvents();
    EXPECT_TRUE(PollUntil([this] { return !m_hDevice->IsLogin() && Exceptions()->PendingCount() == 0; }));
    EXPECT_EQ(1, std::count(log.m_vecEvents.begin(), log.m_vecEvents.end(), int(CDevice::EVENT_LOGOUT)));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_Logout_V30"));
}

// The same for an NVR; a login that nobody has is dropped.
TEST_F(CExceptionMgrTest, ABrokenLinkLogsItsNVROut)
{
    ASSERT_TRUE(m_hNVR->Login());
    CExceptionMgr::ExceptionCallback(QDR_EXCEPTION_EXCHANGE, m_hNVR->GetUserID() + 100, -1, Exceptions());
    ASSERT_TRUE(QuadrelSim::RaiseException(m_hNVR->GetUserID(), QDR_EXCEPTION_EXCHANGE));
    QuadrelSim::SettleEvents();
    EXPECT_TRUE(PollUntil([this] { return !m_hNVR->IsLogin() && Exceptions()->PendingCount() == 0; }));
    EXPECT_TRUE(m_hDevice->IsLogin());
}

// After Stop no report is handled: the callback is gone and the thread has ended.
TEST_F(CExceptionMgrTest, StoppedManagerHandlesNothing)
{
    Exceptions()->Stop();
    EXPECT_FALSE(Exceptions()->IsRunning());
    ASSERT_TRUE(QuadrelSim::RaiseException(m_hDevice->GetUserID(), QDR_EXCEPTION_EXCHANGE));
    QuadrelSim::SettleEvents();
    EXPECT_TRUE(m_hDevice->IsLogin());
    EXPECT_EQ(0u, Exceptions()->PendingCount());
}
