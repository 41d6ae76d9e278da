/*
 * Checks how copies of a handle share one link to an object, so that emptying or retargeting one
 * copy acts on the others. The link stands between two sides: it observes the object when the
 * handle is made with true, and passes notifications on to observers attached to the link itself.
 * The early tests set the object directly or go through a CHandleOwner on one thread, using CThing
 * and CCounter. The later ones use CHeldThing to run calls on other threads while the owner
 * removes the object, and check when and where it is freed.
 */
#include "InfoMgr/CHandle.h"
#include "InfoMgr/CHandleOwner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <initializer_list>
#include <latch>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

class CThing : public CObservable
{
public:
    int m_iValue = 0;
};

using HThing = CHandle<CThing>;

// Counts notifications and records whether its handle was already empty when each arrived.
class CCounter : public CObserver
{
public:
    // The counter attaches through its own copy of the handle, which is built before this body
    // runs and keeps the shared link alive as long as the counter.
    explicit CCounter(const HThing& handle) : m_handle(handle) { Attach(m_handle.GetLink()); }
    void Update() override
    {
        ++m_iCalls;
        m_bLastSawEmpty = m_handle.IsEmpty();
    }
    HThing m_handle;
    int m_iCalls = 0;
    // Tells the removal notice, which arrives with the handle already empty, from a notification
    // passed on from a live object.
    bool m_bLastSawEmpty = false;
};

// Has to return void, because FAIL() leaves the function with a plain return. An exception of
// another type is not caught here and fails the calling test.
void ExpectEmptyThrows(const HThing& handle)
{
    EXPECT_TRUE(handle.IsEmpty());
    try
    {
        (void)handle->m_iValue;
        FAIL() << "dereferencing an empty handle must throw";
    }
    catch (const CGeneralHandleException<CThing>& e)
    {
        EXPECT_STREQ("empty Handle cannot be dereferenced", e.what());
    }
}

} // namespace

TEST(HandleTest, DefaultHandleIsEmptyAndThrows)
{
    HThing handle;
    ExpectEmptyThrows(handle);
    // callers catch the common base
    EXPECT_THROW((void)handle->m_iValue, CHandleException);
}

// TryPin answers an empty handle with an empty pin, never a throw, and a pin it gives keeps the object
// alive across a removal like Pin() does.
TEST(HandleTest, TryPinGivesAnEmptyPinForAnEmptyHandleAndHoldsALiveOne)
{
    const HThing never;
    EXPECT_FALSE(never.TryPin());
    EXPECT_EQ(nullptr, never.TryPin().get());

    CHandleOwner<CThing> owner;
    HThing handle = owner.Create();
    handle->m_iValue = 3;
    const HThing copy(handle);
    const auto pin = copy.TryPin();
    ASSERT_TRUE(pin);
    EXPECT_EQ(3, pin->m_iValue);

    // The removal goes through one handle but empties the other too, since both share the link.
    // The pin owns the object separately, so the value 3 is still readable afterwards.
    owner.Destroy(handle);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_FALSE(copy.TryPin());
    EXPECT_THROW((void)copy.Pin(), CHandleException);
    // The pin taken before the removal still reaches the object.
    EXPECT_EQ(3, pin->m_iValue);
}

TEST(HandleTest, EmptyingOneCopyEmptiesAllAndRetargetingRestoresAll)
{
    auto first = std::make_shared<CThing>();
    auto second = std::make_shared<CThing>();
    HThing owner(first, true);
    HThing copy(owner);
    HThing assigned;
    assigned = owner;
    copy->m_iValue = 7;
    EXPECT_EQ(7, owner->m_iValue);
    // The link is observable towards the handle's observers and an observer towards the object.
    // The cast reaches that second side, the one the object has registered.
    auto* linkAsObserver = dynamic_cast<CObserver*>(owner.GetLink());
    EXPECT_TRUE(first->HasObserver(linkAsObserver));

    // Emptying through any one copy must also take the link off the first object's observers, or
    // that object would go on notifying a link that has moved on.
    copy.SetObject(nullptr, true);
    ExpectEmptyThrows(owner);
    ExpectEmptyThrows(copy);
    ExpectEmptyThrows(assigned);
    EXPECT_FALSE(first->HasObserver(linkAsObserver));

    // Retargeting reuses the same link: linkAsObserver, taken before the handles were emptied, is
    // the pointer found on the second object below.
    assigned.SetObject(second, true);
    for (const HThing* h : {&owner, &copy, &assigned})
    {
        ASSERT_FALSE(h->IsEmpty());
        EXPECT_EQ(second.get(), h->Pin().get());
    }
    EXPECT_TRUE(second->HasObserver(linkAsObserver));
}

TEST(HandleTest, EqualityAndOrderFollowTheSharedLinkOnly)
{
    auto thing = std::make_shared<CThing>();
    HThing a(thing, true);
    // A second link to the same object, so a and b differ although both reach the same thing.
    HThing b(thing, true);
    HThing aCopy(a);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == aCopy);
    // Exactly one of the two directions must hold; which one is left open.
    EXPECT_NE(a < b, b < a);

    HThing empty1;
    HThing empty2;
    HThing empty1Copy = empty1;
    EXPECT_FALSE(empty1 == empty2);
    EXPECT_TRUE(empty1 == empty1Copy);

    std::map<HThing, std::string> names{{a, "a"}, {b, "b"}};
    EXPECT_FALSE(a < aCopy);
    EXPECT_FALSE(aCopy < a);
    // The map already holds a copy of this handle as a key. Were the order to depend on the
    // object, emptying it here would change the key in place and break the lookups below.
    a.SetObject(nullptr, true);
    EXPECT_TRUE(a == aCopy);
    EXPECT_FALSE(a < aCopy);
    EXPECT_FALSE(aCopy < a);
    // Looked up with count first, because names[aCopy] would insert an empty text for a missing
    // key.
    ASSERT_EQ(1u, names.count(aCopy));
    EXPECT_EQ("a", names[aCopy]);
    EXPECT_EQ("b", names[b]);
}

// A default handle makes its link late; whatever was tied to the empty handle before (copies,
// assigned handles, observers, a place in a map) still follows a later SetObject.
TEST(HandleTest, EmptyHandleTiesFollowALaterSetObject)
{
    auto thing = std::make_shared<CThing>();
    HThing empty;
    const HThing copy(empty);
    HThing assigned;
    assigned = empty;
    CCounter counter(empty);
    std::map<HThing, int> places{{empty, 1}};
    HThing other;
    // Both handles are empty at this point, yet they are separate keys, hence the size of 2.
    places[other] = 2;
    ASSERT_EQ(2u, places.size());
    EXPECT_TRUE(copy == empty);
    EXPECT_FALSE(other == empty);

    empty.SetObject(thing, true);
    for (const HThing* h : std::initializer_list<const HThing*>{&empty, &copy, &assigned, &counter.m_handle})
    {
        ASSERT_FALSE(h->IsEmpty());
        EXPECT_EQ(thing.get(), h->Pin().get());
    }
    // Going from empty to an object is itself a change, so the counter hears one notice without
    // any call to NotifyObservers.
    EXPECT_EQ(1, counter.m_iCalls);
    EXPECT_EQ(1, places.at(copy));
    EXPECT_EQ(2, places.at(other));
    ExpectEmptyThrows(other);
}

TEST(HandleTest, ObserversHearEveryObjectNotificationAndTheRemoval)
{
    auto thing = std::make_shared<CThing>();
    HThing owner(thing, true);
    CCounter counter(owner);

    thing->NotifyObservers();
    thing->NotifyObservers();
    EXPECT_EQ(2, counter.m_iCalls);
    EXPECT_FALSE(counter.m_bLastSawEmpty);

    // the same object and flag again changes nothing and tells nobody
    owner.SetObject(thing, true);
    EXPECT_EQ(2, counter.m_iCalls);

    // the removal protocol: empty the link, then let the object go
    CThing* raw = owner.Pin().get();
    // The third notice comes from this call, not from the object's end: the test's own pointer
    // still holds the object. The link is emptied before it notifies, which is why the counter
    // sees an empty handle.
    owner.SetObject(nullptr, true);
    EXPECT_EQ(3, counter.m_iCalls);
    EXPECT_TRUE(counter.m_bLastSawEmpty);
    EXPECT_EQ(raw, thing.get());
    thing.reset();
    EXPECT_EQ(3, counter.m_iCalls);
    EXPECT_TRUE(counter.m_handle.IsEmpty());
}

TEST(HandleTest, LastCopyGoneDetachesFromALivingObject)
{
    auto thing = std::make_shared<CThing>();
    CObservable* link = nullptr;
    {
        // Both handles end with this block while the object lives on, so the link has to take
        // itself off the object as it goes.
        HThing owner(thing, true);
        HThing copy(owner);
        link = owner.GetLink();
        thing->m_iValue = 3;
    }
    EXPECT_NE(nullptr, link);
    EXPECT_EQ(3, thing->m_iValue);
    // the object no longer knows the freed link, so notifying it is safe
    EXPECT_NO_THROW(thing->NotifyObservers());
}

// Assigning a handle to itself keeps its link: it still holds the object, equals its copies and
// passes notifications on; an emptied handle stays empty and equal to its copies.
TEST(HandleTest, SelfAssignmentKeepsTheLink)
{
    auto thing = std::make_shared<CThing>();
    HThing owner(thing, true);
    const HThing copy(owner);
    CCounter counter(owner);
    HThing& same = owner;
    owner = same;
    ASSERT_FALSE(owner.IsEmpty());
    EXPECT_EQ(thing.get(), owner.Pin().get());
    EXPECT_TRUE(owner == copy);
    thing->NotifyObservers();
    // One call means the link is still registered exactly once: 0 would mean the self-assignment
    // dropped it, 2 that it was attached twice.
    EXPECT_EQ(1, counter.m_iCalls);

    owner.SetObject(nullptr, true);
    owner = same;
    ExpectEmptyThrows(owner);
    EXPECT_TRUE(owner == copy);
    EXPECT_TRUE(copy.IsEmpty());
}

// A notification made on another thread reaches the handle's observers on that thread, before the
// notifying call returns.
TEST(HandleTest, ObserversHearANotificationOnTheNotifyingThreadBeforeItReturns)
{
    class CThreadRecorder : public CObserver
    {
    public:
        explicit CThreadRecorder(const HThing& handle) : m_handle(handle) { Attach(m_handle.GetLink()); }
        // The handle member still exists while this body runs, so the link is there to detach
        // from.
        ~CThreadRecorder() override { Detach(m_handle.GetLink()); }
        void Update() override
        {
            ++m_iCalls;
            m_heardOn = std::this_thread::get_id();
        }
        HThing m_handle;
        std::atomic<int> m_iCalls{0};
        std::thread::id m_heardOn;
    };

    auto thing = std::make_shared<CThing>();
    HThing owner(thing, true);
    CThreadRecorder recorder(owner);
    std::thread::id notifier;
    // Starts at -1 so that a worker that never stored a count cannot be taken for one that heard 0
    // notices.
    int iHeardBeforeReturn = -1;
    std::thread worker(
        [&]
        {
            notifier = std::this_thread::get_id();
            thing->NotifyObservers();
            iHeardBeforeReturn = recorder.m_iCalls.load();
        });
    // The join orders the worker's writes before the reads below; the two thread ids are not
    // atomic and rely on it.
    worker.join();
    EXPECT_EQ(1, iHeardBeforeReturn);
    EXPECT_EQ(notifier, recorder.m_heardOn);
    EXPECT_NE(std::this_thread::get_id(), recorder.m_heardOn);
}

TEST(HandleTest, UnobservedHandleDoesNotForwardObjectNotifications)
{
    auto thing = std::make_shared<CThing>();
    HThing plain(thing, false);
    CCounter counter(plain);
    thing->NotifyObservers();
    EXPECT_EQ(0, counter.m_iCalls);
    // The object stays the same but the flag changes from false to true. That counts as a change
    // and gives one notice, after which the object's own notifications get through: 0, 1, then 2.
    plain.SetObject(thing, true);
    EXPECT_EQ(1, counter.m_iCalls);
    thing->NotifyObservers();
    EXPECT_EQ(2, counter.m_iCalls);
}

namespace
{

// An owned object whose call can be held open, to see what a removal does meanwhile.
class CHeldThing : public CObservable
{
public:
    explicit CHeldThing(std::atomic<bool>& bFreed, std::thread::id& freedOn)
        : m_bFreed(bFreed), m_freedOn(freedOn)
    {
    }
    ~CHeldThing() override
    {
        // The id is stored before the atomic flag, so a thread that sees the flag set can also
        // read the id.
        m_freedOn = std::this_thread::get_id();
        m_bFreed = true;
    }

    // Says it has started, waits at the gate, then reads its own state.
    int Hold(std::promise<void>& started, const std::shared_future<void>& gate) const
    {
        // A promise can be set only once, so each call of Hold needs a fresh one.
        started.set_value();
        gate.wait();
        return m_iValue;
    }

    // Checks it is still whole; counts the calls.
    void Touch()
    {
        EXPECT_EQ(MAGIC, m_iMagic);
        // Atomic because several threads call Touch at the same time on one object.
        ++m_iTouches;
    }

private:
    static constexpr int MAGIC = 0x600D;
    int m_iValue = 42;
    int m_iMagic = MAGIC;
    std::atomic<int> m_iTouches{0};
    std::atomic<bool>& m_bFreed;
    std::thread::id& m_freedOn;
};

using HHeld = CHandle<CHeldThing>;

} // namespace

TEST(HandleTest, ARemovalDuringACallEmptiesEveryCopyAtOnceAndFreesTheObjectWhenTheCallReturns)
{
    // The object's destructor writes to these two, so they are declared before the owner and
    // outlive it.
    std::atomic<bool> bFreed{false};
    std::thread::id freedOn;
    CHandleOwner<CHeldThing> owner;
    HHeld handle = owner.Create(bFreed, freedOn);
    const HHeld copy = handle;
    std::vector<int> vecSeenEmpty;
    class CRemovalLog : public CObserver
    {
    public:
        CRemovalLog(const HHeld& hHeld, std::vector<int>& vecSeen) : m_hHeld(hHeld), m_vecSeen(vecSeen)
        {
            Attach(m_hHeld.GetLink());
        }
        ~CRemovalLog() override { Detach(m_hHeld.GetLink()); }
        void Update() override { m_vecSeen.push_back(m_hHeld.IsEmpty() ? 1 : 0); }
        HHeld m_hHeld;
        std::vector<int>& m_vecSeen;
    } removalLog(copy, vecSeenEmpty);

    std::promise<void> started;
    std::promise<void> gate;
    const std::shared_future<void> gateOpen = gate.get_future().share();
    std::thread::id callerId;
    std::future<int> result = std::async(std::launch::async,
                                         [hCaller = handle, &started, &gateOpen, &callerId]
                                         {
                                             callerId = std::this_thread::get_id();
                                             // The arrow operator's temporary pin lasts until the
                                             // end of this full expression, so it holds the object
                                             // for the whole call and lets go on this thread,
                                             // before the result becomes ready.
                                             return hCaller->Hold(started, gateOpen);
                                         });
    // Without this wait the removal could come first, and the caller would meet an empty handle
    // instead of being inside Hold.
    started.get_future().wait();

    // Has to return while the call is still waiting: the gate opens only further down, so a
    // removal that waited for the call would hang the test.
    owner.Destroy(handle);
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_THROW(copy->Touch(), CGeneralHandleException<CHeldThing>);
    EXPECT_EQ(std::vector<int>{1}, vecSeenEmpty) << "one last notice, with the handle already empty";
    EXPECT_FALSE(bFreed) << "the call in flight still holds the object";

    gate.set_value();
    // Fetching the result waits for the caller's thread to finish the call, which makes the checks
    // of bFreed and callerId below valid.
    EXPECT_EQ(42, result.get()) << "the call finished on a live object";
    EXPECT_TRUE(bFreed);
    EXPECT_EQ(callerId, freedOn) << "freed at the end of the last call";
    EXPECT_THROW(handle->Touch(), CHandleException);
    EXPECT_EQ(std::vector<int>{1}, vecSeenEmpty);
}

TEST(HandleTest, CallsOnSeveralThreadsRaceARemovalAndEachEndsOnTheEmptyHandle)
{
    constexpr int THREADS = 4;
    constexpr int CALLS_BEFORE_REMOVAL = 200;
    std::atomic<bool> bFreed{false};
    std::thread::id freedOn;
    CHandleOwner<CHeldThing> owner;
    HHeld handle = owner.Create(bFreed, freedOn);

    std::latch warmedUp(THREADS);
    std::vector<std::future<int>> vecCalls;
    for (int i = 0; i < THREADS; ++i)
    {
        vecCalls.push_back(std::async(std::launch::async,
                                      [hCaller = handle, &warmedUp]
                                      {
                                          int iCalls = 0;
                                          try
                                          {
                                              for (;;)
                                              {
                                                  hCaller->Touch();
                                                  // Compared with == so that each thread counts the
                                                  // latch down once, at its 200th call; a latch must
                                                  // not be counted below zero.
                                                  if (++iCalls == CALLS_BEFORE_REMOVAL)
                                                  {
                                                      warmedUp.count_down();
                                                  }
                                              }
                                          }
                                          catch (const CHandleException&)
                                          {
                                          }
                                          return iCalls;
                                      }));
    }
    // The removal starts only after all four threads have made 200 calls, which is what the lower
    // bound on each result rests on. The loops end only through the exception from the emptied
    // handle.
    warmedUp.wait();
    owner.Destroy(handle);
    for (std::future<int>& calls : vecCalls)
    {
        EXPECT_GE(calls.get(), CALLS_BEFORE_REMOVAL);
    }
    EXPECT_TRUE(bFreed);
    EXPECT_THROW(handle->Touch(), CHandleException);
}

TEST(HandleTest, ObjectsAnOwnerNeverRemovedGoWithItAndTheirHandlesTurnEmpty)
{
    std::atomic<bool> bFreed{false};
    std::thread::id freedOn;
    // Declared outside the block so that it outlives the owner and can show what the owner's end
    // leaves behind.
    HHeld handle;
    {
        CHandleOwner<CHeldThing> owner;
        handle = owner.Create(bFreed, freedOn);
        EXPECT_FALSE(handle.IsEmpty());
    }
    EXPECT_TRUE(bFreed);
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_THROW(handle->Touch(), CHandleException);
    // removing through an empty handle changes nothing
    CHandleOwner<CHeldThing> other;
    EXPECT_NO_THROW(other.Destroy(handle));
}
