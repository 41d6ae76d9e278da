/*
 * Tests two singleton templates: one that builds its object on first use, here raced by eight
 * threads and then made to throw, and one that is created explicitly under a QObject parent. The
 * service types count their constructions in static members, which the tests compare with the
 * pointers handed back. Those counts last as long as the process, so the throwing test depends on
 * being the first to use its type.
 */
#include "Public/CNoncopyable.h"
#include "Public/CObjectSingleton.h"
#include "Public/CSingleton.h"
#include "support/ThreadTestSupport.h"

#include <QObject>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

using namespace Vexmira;

namespace
{

class CSlowService : public CSingleton<CSlowService>, public CNoncopyable
{
public:
    CSlowService()
    {
        // Counted before the wait, so a second construction would show up even while the first is
        // still held open.
        ++s_iConstructed;
        // Holds the window open until every other thread has asked too, or could slip past the first test.
        PollUntil([] { return s_iAsking.load() >= s_iAskers; }, std::chrono::seconds(2),
                  std::chrono::milliseconds(1));
    }
    static inline std::atomic<int> s_iConstructed{0};
    static inline std::atomic<int> s_iAsking{0};
    // A plain int is enough, because it is set before the threads start and is not changed
    // afterwards.
    static inline int s_iAskers = 0;
};

class CFlakyService
{
public:
    CFlakyService()
    {
        // Counted before the throw, so a failed attempt counts too: 1 after the failure, 2 after
        // the retry.
        ++s_iAttempts;
        if (s_bFail)
            throw std::runtime_error("not yet");
    }
    static inline int s_iAttempts = 0;
    static inline bool s_bFail = true;
};

class CPanel : public QObject, public CObjectSingleton<CPanel>
{
public:
    explicit CPanel(QObject* parent) : QObject(parent) {}
};

static_assert(!std::is_copy_constructible_v<CSlowService>);
static_assert(!std::is_copy_assignable_v<CSlowService>);

} // namespace

TEST(Singleton, ConcurrentFirstUseCreatesOneObject)
{
    constexpr int kThreads = 8;
    std::latch go(kThreads);
    std::vector<CSlowService*> seen(kThreads, nullptr);
    CSlowService::s_iAskers = kThreads;
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back(
            [&, i]
            {
                go.arrive_and_wait();
                // Raised before the call, because a thread blocked inside GetInstance could not
                // raise it, and the constructor would then wait out its full time limit.
                ++CSlowService::s_iAsking;
                // Each thread writes its own element, so the vector needs no lock, and the joins
                // make the writes visible to the checks.
                seen[i] = CSingleton<CSlowService>::GetInstance();
            });
    for (auto& t : threads)
        t.join();
    ASSERT_NE(seen[0], nullptr);
    for (CSlowService* p : seen)
        EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(CSlowService::s_iConstructed.load(), 1);
    EXPECT_EQ(CSingleton<CSlowService>::GetInstance(), seen[0]);
}

TEST(Singleton, ThrowingConstructorLeavesNoObject)
{
    EXPECT_THROW(CSingleton<CFlakyService>::GetInstance(), std::runtime_error);
    EXPECT_EQ(CFlakyService::s_iAttempts, 1);
    // The creation mutex must have been released and the holder left empty: the next call tries again.
    CFlakyService::s_bFail = false;
    CFlakyService* p = CSingleton<CFlakyService>::GetInstance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(CFlakyService::s_iAttempts, 2);
    EXPECT_EQ(CSingleton<CFlakyService>::GetInstance(), p);
    EXPECT_EQ(CFlakyService::s_iAttempts, 2);
}

TEST(ObjectSingleton, CreatedOnceWithItsParent)
{
    EXPECT_EQ(CPanel::GetInstance(), nullptr);
    QObject parent;
    CPanel* panel = CPanel::CreateInstance(&parent);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), &parent);
    EXPECT_EQ(CPanel::GetInstance(), panel);

    QObject otherParent;
    // A second call returns the existing panel and ignores the new parent, so the first parent
    // keeps its one child and the other gets none.
    EXPECT_EQ(CPanel::CreateInstance(&otherParent), panel);
    EXPECT_EQ(parent.children().size(), 1);
    EXPECT_TRUE(otherParent.children().isEmpty());
}
