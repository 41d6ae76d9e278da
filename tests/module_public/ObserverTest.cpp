#include "InfoMgr/CObserableGroup.h"
#include "InfoMgr/CObservableEmap.h"
#include "InfoMgr/CObservableSMS.h"
#include "InfoMgr/CObservableStream.h"
#include "InfoMgr/DecoderMgr/CObservableDecChannel.h"
#include "InfoMgr/DecoderMgr/CObservableDecOutput.h"
#include "InfoMgr/DecoderMgr/CObservableDecoder.h"
#include "InfoMgr/DeviceMgr/CObservableAlarmIn.h"
#include "InfoMgr/DeviceMgr/CObservableChannel.h"
#include "InfoMgr/DeviceMgr/CObservableDevice.h"
#include "InfoMgr/NVRMgr/CObservableNVR.h"
#include "Public/CError.h"
#include "Public/CObserver.h"
#include "SyncTimeMgr/CObservableSyncTimeMgr.h"
#include "support/ThreadTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Vexmira;

namespace
{

// Observer that writes "<name>:<event>" into a shared journal, reading the event from its subject.
template <typename Subject> class CRecorder : public CObserver
{
public:
    CRecorder(std::string name, const Subject* subject, std::vector<std::string>* journal)
        : m_strName(std::move(name)), m_pSubject(subject), m_pJournal(journal)
    {
    }
    void Update() override
    {
        m_pJournal->push_back(m_strName + ":" + std::to_string(m_pSubject->GetEventType()));
        if (m_bThrow)
            throw std::runtime_error("observer failed");
    }
    bool m_bThrow = false;

private:
    std::string m_strName;
    const Subject* m_pSubject;
    std::vector<std::string>* m_pJournal;
};

using CDeviceRecorder = CRecorder<CObservableDevice>;

} // namespace

template <typename T> class TypedObservableTest : public ::testing::Test
{
};

using TypedObservables =
    ::testing::Types<CObservableDevice, CObservableNVR, CObservableSMS, CObservableDecoder, CObservableEmap,
                     CObserableGroup, CObservableChannel, CObservableAlarmIn, CObservableStream,
                     CObservableDecChannel, CObservableDecOutput, CObservableSyncTimeMgr>;
TYPED_TEST_SUITE(TypedObservableTest, TypedObservables);

TYPED_TEST(TypedObservableTest, FailingObserverDoesNotStopTheOthers)
{
    TypeParam subject;
    std::vector<std::string> journal;
    CRecorder<TypeParam> first("a", &subject, &journal);
    CRecorder<TypeParam> failing("b", &subject, &journal);
    CRecorder<TypeParam> last("c", &subject, &journal);
    failing.m_bThrow = true;
    first.Attach(&subject);
    failing.Attach(&subject);
    last.Attach(&subject);

    try
    {
        subject.Notify(5);
        FAIL() << "a failing observer must surface as CError";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(error.GetErrorCodeLevel1(), 1);
        EXPECT_EQ(error.GetErrorCodeLevel2(), 0);
        EXPECT_STREQ(error.GetErrorMessage(), "可观察者通知的时候发生的未知错误");
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a:5", "b:5", "c:5"}));
    // The code stays visible after a failed notification, and is cleared by a successful one.
    EXPECT_EQ(subject.GetEventType(), 5);
    failing.m_bThrow = false;
    journal.clear();
    EXPECT_TRUE(subject.Notify(7));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:7", "b:7", "c:7"}));
    EXPECT_EQ(subject.GetEventType(), 0);
}

TEST(Observer, AttachTwiceDetachOnce)
{
    CObservableDevice subject;
    std::vector<std::string> journal;
    CDeviceRecorder observer("a", &subject, &journal);
    observer.Attach(&subject);
    observer.Attach(&subject);
    subject.Notify(1);
    EXPECT_EQ(journal.size(), 2u);

    observer.Detach(&subject);
    journal.clear();
    subject.Notify(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:2"}));
    EXPECT_TRUE(subject.HasObserver(&observer));

    observer.Detach(&subject);
    observer.Detach(&subject);
    observer.Attach(nullptr);
    observer.Detach(nullptr);
    journal.clear();
    EXPECT_TRUE(subject.Notify(3));
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(subject.HasObserver(&observer));
}

TEST(Observer, DestructionFromEitherSide)
{
    std::vector<std::string> journal;
    auto subject = std::make_unique<CObservableDevice>();
    CObservableDevice other;
    auto gone = std::make_unique<CDeviceRecorder>("gone", subject.get(), &journal);
    CDeviceRecorder stays("stays", subject.get(), &journal);
    gone->Attach(subject.get());
    gone->Attach(&other);
    stays.Attach(subject.get());

    // Observer first: its subjects forget it.
    gone.reset();
    EXPECT_TRUE(other.Notify(1));
    subject->Notify(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"stays:2"}));

    // Subject first: the observer forgets it, so detaching it later (or destroying the observer, at the
    // end of this test) touches nothing.
    EXPECT_TRUE(subject->HasObserver(&stays));
    CObservableDevice* dangling = subject.get();
    subject.reset();
    stays.Detach(dangling);
}

TEST(Observer, CopiesKeepBothListsInStep)
{
    CObservableDevice subject;
    std::vector<std::string> journal;
    CDeviceRecorder original("o", &subject, &journal);
    original.Attach(&subject);

    {
        CDeviceRecorder copy(original);
        subject.Notify(1);
        EXPECT_EQ(journal.size(), 2u);
    }
    journal.clear();
    subject.Notify(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"o:2"}));

    // A copied subject starts with no observers; assigning to a subject tells its observers.
    CObservableDevice copied(subject);
    EXPECT_FALSE(copied.HasObserver(&original));
    journal.clear();
    subject = copied;
    EXPECT_EQ(journal.size(), 1u);

    // Assigning an observer moves it from its old subjects to the other's.
    CObservableDevice second;
    CDeviceRecorder moved("m", &subject, &journal);
    moved.Attach(&second);
    moved = original;
    EXPECT_FALSE(second.HasObserver(&moved));
    EXPECT_TRUE(subject.HasObserver(&moved));
}

TEST(Observer, GroupStreamsVisibleOnlyDuringTheNotification)
{
    CObserableGroup group;
    int dummy = 0;
    auto* streams = reinterpret_cast<std::vector<CHandle<CStream>>*>(&dummy);

    struct CStreamsReader : CObserver
    {
        const CObserableGroup* m_pGroup = nullptr;
        std::vector<CHandle<CStream>>* m_pSeen = nullptr;
        bool m_bThrow = false;
        void Update() override
        {
            m_pSeen = m_pGroup->GetEventStreams();
            if (m_bThrow)
                throw 1;
        }
    } reader;
    reader.m_pGroup = &group;
    reader.Attach(&group);

    EXPECT_TRUE(group.NotifyWithStreams(1, streams));
    EXPECT_EQ(reader.m_pSeen, streams);
    EXPECT_EQ(group.GetEventStreams(), nullptr);

    // The list usually lives on the notifier's stack: it must not stay behind after a failure either.
    reader.m_bThrow = true;
    EXPECT_THROW(group.NotifyWithStreams(1, streams), CError);
    EXPECT_EQ(group.GetEventStreams(), nullptr);
}

// Notifications from several threads while observers come and go, and the event code read from a
// thread that is not notifying: must be free of data races.
TEST(Observer, ConcurrentNotifyAttachAndEventReads)
{
    CObservableChannel subject;
    struct CCounter : CObserver
    {
        const CObservableChannel* m_pSubject = nullptr;
        std::atomic<int> m_iCalls{0};
        void Update() override
        {
            if (m_pSubject->GetEventType() >= 0)
                ++m_iCalls;
        }
    } steady;
    steady.m_pSubject = &subject;
    steady.Attach(&subject);

    std::atomic<bool> done{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < 500; ++i)
                    subject.Notify(i + 1);
            });
    threads.emplace_back(
        [&]
        {
            while (!done.load())
            {
                CCounter transient;
                transient.m_pSubject = &subject;
                transient.Attach(&subject);
                transient.Detach(&subject);
            }
        });
    threads.emplace_back(
        [&]
        {
            int seen = 0;
            while (!done.load())
                seen |= subject.GetEventType();
            (void)seen;
        });
    threads[0].join();
    threads[1].join();
    done.store(true);
    threads[2].join();
    threads[3].join();
    EXPECT_EQ(steady.m_iCalls.load(), 1000);
}

namespace
{

// Runs fn on another thread and says whether it finished within a few seconds: a deadlock fails the
// test instead of hanging it. A thread that did not finish is left to the test's time-out.
bool FinishesInTime(std::function<void()> fn)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread(
        [fn = std::move(fn), done]
        {
            fn();
            done->set_value();
        })
        .detach();
    return finished.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

// The event each thread is notifying right now; Update runs on the notifying thread.
thread_local int32_t t_iNotifying = 0;

} // namespace

// Several threads notify one device at once: every observer call reads the event of the very
// notification it belongs to, and no two notifications of the subject overlap.
TEST(Observer, ConcurrentNotificationsEachReadTheirOwnEvent)
{
    CObservableDevice device;
    struct CChecker : CObserver
    {
        const CObservableDevice* m_pDevice = nullptr;
        std::atomic<int> m_iInside{0};
        std::atomic<int> m_iCalls{0};
        std::atomic<int> m_iWrongEvent{0};
        std::atomic<int> m_iOverlaps{0};
        void Update() override
        {
            if (m_iInside.fetch_add(1) != 0)
                ++m_iOverlaps;
            // Give another notifier the chance to overwrite the event if it could.
            std::this_thread::yield();
            if (m_pDevice->GetEventType() != t_iNotifying)
                ++m_iWrongEvent;
            ++m_iCalls;
            m_iInside.fetch_sub(1);
        }
    } first, second;
    first.m_pDevice = &device;
    second.m_pDevice = &device;
    first.Attach(&device);
    second.Attach(&device);

    constexpr int THREADS = 8;
    constexpr int NOTIFICATIONS = 300;
    RunOnThreads(THREADS,
                 [&device](int t)
                 {
                     for (int i = 1; i <= NOTIFICATIONS; ++i)
                     {
                         t_iNotifying = (t + 1) * 1000 + i;
                         device.Notify(t_iNotifying);
                     }
                 });

    for (const CChecker* checker : {&first, &second})
    {
        EXPECT_EQ(THREADS * NOTIFICATIONS, checker->m_iCalls.load());
        EXPECT_EQ(0, checker->m_iWrongEvent.load());
    }
    // The two observers of one notification run one after the other, so one counter covers both.
    EXPECT_EQ(0, first.m_iOverlaps.load() + second.m_iOverlaps.load());
    EXPECT_EQ(0, device.GetEventType());
}

// What an observer may do to itself and its subject from inside Update, on the notifying thread:
// none of it deadlocks, a detached or destroyed observer is not called any more, and one attached
// meanwhile hears only the next notification.
TEST(Observer, ReentrantChangesFromInsideUpdate)
{
    struct CActor : CObserver
    {
        std::string m_strName;
        CObservableDevice* m_pSubject = nullptr;
        std::vector<std::string>* m_pJournal = nullptr;
        std::function<void(CActor&)> m_action;
        ~CActor() override { DetachAll(); }
        void Update() override
        {
            m_pJournal->push_back(m_strName + ":" + std::to_string(m_pSubject->GetEventType()));
            if (auto action = std::exchange(m_action, nullptr))
                action(*this);
        }
    };
    struct Case
    {
        const char* m_pName;
        // Sets the actions up on a, b and c (c heap-allocated); returns nothing.
        std::function<void(CActor& a, CActor& b, CActor*& c, CObservableDevice& subject)> m_setUp;
        std::vector<std::string> m_vecFirst;
        std::vector<std::string> m_vecSecond;
    };
    const std::vector<Case> cases = {
        {"detaches itself",
         [](CActor& a, CActor&, CActor*&, CObservableDevice& s)
         { a.m_action = [&s](CActor& self) { self.Detach(&s); }; },
         {"a:1", "b:1", "c:1"},
         {"b:2", "c:2"}},
        {"destroys itself",
         [](CActor&, CActor&, CActor*& c, CObservableDevice&)
         { c->m_action = [&c](CActor&) { delete std::exchange(c, nullptr); }; },
         {"a:1", "b:1", "c:1"},
         {"a:2", "b:2"}},
        {"destroys a later observer",
         [](CActor& a, CActor&, CActor*& c, CObservableDevice&)
         { a.m_action = [&c](CActor&) { delete std::exchange(c, nullptr); }; },
         {"a:1", "b:1"},
         {"a:2", "b:2"}},
        {"detaches from every subject",
         [](CActor&, CActor& b, CActor*&, CObservableDevice&)
         { b.m_action = [](CActor& self) { self.DetachAll(); }; },
         {"a:1", "b:1", "c:1"},
         {"a:2", "c:2"}},
        {"attaches another observer",
         [](CActor& a, CActor& b, CActor*&, CObservableDevice& s)
         { a.m_action = [&b, &s](CActor&) { b.Attach(&s); }; },
         {"a:1", "b:1", "c:1"},
         {"a:2", "b:2", "c:2", "b:2"}},
        // Two more entries move the list to a larger store while its loop runs.
        {"attaches two more observers",
         [](CActor& a, CActor& b, CActor*& c, CObservableDevice& s)
         {
             a.m_action = [&b, &c, &s](CActor&)
             {
                 b.Attach(&s);
                 c->Attach(&s);
             };
         },
         {"a:1", "b:1", "c:1"},
         {"a:2", "b:2", "c:2", "b:2", "c:2"}},
        {"notifies the same subject again",
         [](CActor&, CActor& b, CActor*&, CObservableDevice& s)
         { b.m_action = [&s](CActor&) { s.Notify(9); }; },
         {"a:1", "b:1", "a:9", "b:9", "c:9", "c:1"},
         {"a:2", "b:2", "c:2"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pName);
        CObservableDevice subject;
        std::vector<std::string> journal;
        CActor a, b;
        CActor* pC = new CActor;
        for (auto [actor, name] : {std::pair{&a, "a"}, std::pair{&b, "b"}, std::pair{pC, "c"}})
        {
            actor->m_strName = name;
            actor->m_pSubject = &subject;
            actor->m_pJournal = &journal;
            actor->Attach(&subject);
        }
        c.m_setUp(a, b, pC, subject);

        ASSERT_TRUE(FinishesInTime([&] { subject.Notify(1); }));
        EXPECT_EQ(c.m_vecFirst, journal);
        EXPECT_EQ(0, subject.GetEventType());
        journal.clear();
        ASSERT_TRUE(FinishesInTime([&] { subject.Notify(2); }));
        EXPECT_EQ(c.m_vecSecond, journal);
        delete pC;
    }
}

// An observer destroyed on one thread while another thread is inside its Update: the destructor
// waits for that call, and nothing calls the observer afterwards.
TEST(Observer, DestroyedOnAnotherThreadDuringItsNotification)
{
    CObservableChannel subject;
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    struct CBlocking : CObserver
    {
        std::promise<void>* m_pEntered = nullptr;
        std::shared_future<void> m_released;
        std::atomic<int> m_iCalls{0};
        ~CBlocking() override { DetachAll(); }
        void Update() override
        {
            if (m_iCalls.fetch_add(1) == 0)
            {
                m_pEntered->set_value();
                m_released.wait();
            }
        }
    };
    auto* pObserver = new CBlocking;
    pObserver->m_pEntered = &entered;
    pObserver->m_released = released;
    pObserver->Attach(&subject);

    std::thread notifier([&] { subject.Notify(1); });
    entered.get_future().wait();
    std::atomic<bool> destroyed{false};
    std::thread destroyer(
        [&]
        {
            delete pObserver;
            destroyed.store(true);
        });
    // The destroyer must wait for the running call.
    EXPECT_TRUE(StaysFalseWithin([&] { return destroyed.load(); }, std::chrono::milliseconds(50)));
    release.set_value();
    notifier.join();
    destroyer.join();
    EXPECT_TRUE(destroyed.load());
    EXPECT_FALSE(subject.HasObserver(pObserver));
    EXPECT_TRUE(subject.Notify(2));
}

// One thread detaches an observer from a subject while that subject's notification, on another
// thread, has the observer detach from a second subject: with the observer's lock taken before the
// subject's, the two threads waited for each other for ever.
TEST(Observer, CrossedDetachesDoNotDeadlock)
{
    for (int round = 0; round < 20; ++round)
    {
        CObservableDevice first;
        CObservableDevice second;
        struct CDetacher : CObserver
        {
            CObservable* m_pOther = nullptr;
            std::atomic<bool> m_bEntered{false};
            std::atomic<bool> m_bOtherDetaching{false};
            ~CDetacher() override { DetachAll(); }
            void Update() override
            {
                m_bEntered.store(true);
                // Lets the other thread start its detach first.
                PollUntil([this] { return m_bOtherDetaching.load(); }, std::chrono::seconds(5),
                          std::chrono::milliseconds(1));
                Detach(m_pOther);
            }
        } observer;
        observer.m_pOther = &second;
        observer.Attach(&first);
        observer.Attach(&second);
        ASSERT_TRUE(FinishesInTime(
            [&]
            {
                std::thread notifier([&] { first.Notify(1); });
                while (!observer.m_bEntered.load())
                    std::this_thread::yield();
                observer.m_bOtherDetaching = true;
                observer.Detach(&first);
                notifier.join();
            }));
        EXPECT_FALSE(first.HasObserver(&observer));
        EXPECT_FALSE(second.HasObserver(&observer));
    }
}
