#include "InfoMgr/CHandle.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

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
    explicit CCounter(const HThing& handle) : m_handle(handle) { Attach(m_handle.GetLink()); }
    void Update() override
    {
        ++m_iCalls;
        m_bLastSawEmpty = m_handle.IsEmpty();
    }
    HThing m_handle;
    int m_iCalls = 0;
    bool m_bLastSawEmpty = false;
};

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
    auto* linkAsObserver = dynamic_cast<CObserver*>(owner.GetLink());
    EXPECT_TRUE(first->HasObserver(linkAsObserver));

    copy.SetObject(nullptr, true);
    ExpectEmptyThrows(owner);
    ExpectEmptyThrows(copy);
    ExpectEmptyThrows(assigned);
    EXPECT_FALSE(first->HasObserver(linkAsObserver));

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
    HThing b(thing, true);
    HThing aCopy(a);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == aCopy);
    EXPECT_NE(a < b, b < a);

    HThing empty1;
    HThing empty2;
    HThing empty1Copy = empty1;
    EXPECT_FALSE(empty1 == empty2);
    EXPECT_TRUE(empty1 == empty1Copy);

    std::map<HThing, std::string> names{{a, "a"}, {b, "b"}};
    EXPECT_FALSE(a < aCopy);
    EXPECT_FALSE(aCopy < a);
    a.SetObject(nullptr, true);
    EXPECT_TRUE(a == aCopy);
    EXPECT_FALSE(a < aCopy);
    EXPECT_FALSE(aCopy < a);
    ASSERT_EQ(1u, names.count(aCopy));
    EXPECT_EQ("a", names[aCopy]);
    EXPECT_EQ("b", names[b]);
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

    // the removal protocol: empty the link, then delete the object
    CThing* raw = owner.Pin().get();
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

TEST(HandleTest, UnobservedHandleDoesNotForwardObjectNotifications)
{
    auto thing = std::make_shared<CThing>();
    HThing plain(thing, false);
    CCounter counter(plain);
    thing->NotifyObservers();
    EXPECT_EQ(0, counter.m_iCalls);
    plain.SetObject(thing, true);
    EXPECT_EQ(1, counter.m_iCalls);
    thing->NotifyObservers();
    EXPECT_EQ(2, counter.m_iCalls);
}
