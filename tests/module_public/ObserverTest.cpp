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

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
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
