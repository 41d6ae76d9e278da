/*
 * Checks how a CErrorHandleCenter passes an error to its registered handlers, and how error codes
 * and CError objects keep their values. The handler tests register CJournalHandler objects, send
 * errors through HandleError and compare the journals, which show who was called and in what
 * order. An action set on a handler lets a test unregister, throw or block in the middle of a
 * pass. The last two tests need no centre.
 */
#include "Public/CError.h"
#include "Public/CErrorCode.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CErrorImpl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

// Handler that logs its calls into a shared journal and can run an action while handling.
class CJournalHandler : public CErrorImpl
{
public:
    CJournalHandler(std::string name, std::vector<std::string>& journal, bool result)
        : m_strName(std::move(name)), m_journal(journal), m_bResult(result)
    {
    }
    // The entry is written before the action runs, so a call that then throws or blocks has still
    // left its mark. HandlersRunOutsideTheLock depends on this order: its action reads the
    // journal's size to recognise the first call.
    bool Handle(CError& error) override
    {
        m_journal.push_back(m_strName + ":" + std::to_string(error.GetErrorCodeLevel1()));
        if (m_action)
            m_action();
        return m_bResult;
    }
    // Assigned after construction, so an action can refer to its own handler; without one, Handle
    // only logs and returns the fixed result.
    std::function<void()> m_action;

private:
    std::string m_strName;
    std::vector<std::string>& m_journal;
    bool m_bResult;
};

CError MakeError(int kind)
{
    return CError(kind, "failure", 0);
}

} // namespace

TEST(ErrorHandleCenter, CallsEveryHandlerInOrderAndReportsAnyHandled)
{
    CErrorHandleCenter center;
    std::vector<std::string> journal;
    CJournalHandler first("a", journal, true);
    CJournalHandler second("b", journal, false);

    CError none = MakeError(3);
    EXPECT_FALSE(center.HandleError(none));

    // Null and a handler already in the list are both refused, so the repeated registration does
    // not lead to a second "a:3" entry below.
    EXPECT_FALSE(center.Register(nullptr));
    EXPECT_TRUE(center.Register(&first));
    EXPECT_FALSE(center.Register(&first));
    EXPECT_TRUE(center.Register(&second));

    CError error = MakeError(3);
    // One handler returning true is enough for a true result, yet it does not end the pass: the
    // second is still called.
    EXPECT_TRUE(center.HandleError(error));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3", "b:3"}));

    center.Unregister(&first);
    journal.clear();
    CError again = MakeError(4);
    EXPECT_FALSE(center.HandleError(again));
    EXPECT_EQ(journal, (std::vector<std::string>{"b:4"}));
}

TEST(ErrorHandleCenter, UnregisterLaterFromInsideAHandler)
{
    CErrorHandleCenter center;
    std::vector<std::string> journal;
    CJournalHandler first("a", journal, true);
    CJournalHandler second("b", journal, true);
    CJournalHandler third("c", journal, false);
    // The first handler drops itself and the third one; the third must not be called in this very pass.
    first.m_action = [&]
    {
        center.UnregisterLater(&first);
        center.UnregisterLater(&third);
        center.UnregisterLater(&third);
    };
    ASSERT_TRUE(center.Register(&first));
    ASSERT_TRUE(center.Register(&second));
    ASSERT_TRUE(center.Register(&third));

    CError error = MakeError(1);
    EXPECT_TRUE(center.HandleError(error));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1"}));

    journal.clear();
    CError later = MakeError(2);
    EXPECT_TRUE(center.HandleError(later));
    EXPECT_EQ(journal, (std::vector<std::string>{"b:2"}));
    // Gone from the list, so they can be registered again.
    EXPECT_TRUE(center.Register(&first));
    EXPECT_TRUE(center.Register(&third));
}

TEST(ErrorHandleCenter, ThrowingHandlerLeavesTheCentreUnlocked)
{
    CErrorHandleCenter center;
    std::vector<std::string> journal;
    CJournalHandler thrower("t", journal, true);
    thrower.m_action = [] { throw std::runtime_error("handler failed"); };
    ASSERT_TRUE(center.Register(&thrower));

    CError error = MakeError(6);
    EXPECT_THROW(center.HandleError(error), std::runtime_error);

    // Both locks must have been released: another thread can still use the centre.
    CJournalHandler other("o", journal, true);
    // Run on another thread because a recursive lock left held by this one would let it in again
    // and hide the failure.
    auto registered = std::async(std::launch::async,
                                 [&]
                                 {
                                     center.UnregisterLater(&thrower);
                                     return center.Register(&other);
                                 });
    ASSERT_EQ(registered.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(registered.get());
}

// Handlers run on a copy of the list without the centre's lock: while one handler is busy on one
// thread, another thread reports and registers; Unregister returns only once the busy call has
// ended, so the handler's owner may destroy it then.
TEST(ErrorHandleCenter, HandlersRunOutsideTheLock)
{
    CErrorHandleCenter center;
    std::vector<std::string> busyJournal;
    std::vector<std::string> otherJournal;
    CJournalHandler busy("busy", busyJournal, true);
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    busy.m_action = [&]
    {
        // Only the first call may block here: a second set_value on the same promise would throw.
        if (busyJournal.size() == 1)
        {
            entered.set_value();
            released.wait();
        }
    };
    ASSERT_TRUE(center.Register(&busy));
    auto reporting = std::async(std::launch::async,
                                [&]
                                {
                                    CError error = MakeError(3);
                                    return center.HandleError(error);
                                });
    entered.get_future().wait();

    CJournalHandler other("other", otherJournal, false);
    auto meanwhile = std::async(std::launch::async,
                                [&]
                                {
                                    // Drops the busy handler from later passes without waiting for
                                    // its running call. Error 4 therefore reaches only the other
                                    // handler, whose false becomes the result.
                                    center.UnregisterLater(&busy);
                                    EXPECT_TRUE(center.Register(&other));
                                    CError error = MakeError(4);
                                    return center.HandleError(error);
                                });
    ASSERT_EQ(std::future_status::ready, meanwhile.wait_for(std::chrono::seconds(5)));
    EXPECT_FALSE(meanwhile.get());
    EXPECT_EQ((std::vector<std::string>{"other:4"}), otherJournal);

    // The handler is already out of later passes, yet Unregister must still wait for the call in
    // progress. The wait is expected to time out after 50 ms, and Unregister returns only after
    // the release below.
    auto unregistering = std::async(std::launch::async, [&] { center.Unregister(&busy); });
    EXPECT_EQ(std::future_status::timeout, unregistering.wait_for(std::chrono::milliseconds(50)));
    release.set_value();
    EXPECT_TRUE(reporting.get());
    ASSERT_EQ(std::future_status::ready, unregistering.wait_for(std::chrono::seconds(5)));
    EXPECT_EQ((std::vector<std::string>{"busy:3"}), busyJournal);
}

TEST(ErrorCode, MakeErrorCodeLayout)
{
    // The first part sits above the low 16 bits and the second within them: 6 * 65536 = 393216 and
    // 2 * 65536 + 1 = 131073. The 64-bit form keeps that value in its upper half and the third
    // part in its lower half.
    EXPECT_EQ(MakeErrorCode(6, 0), 393216);
    EXPECT_EQ(MakeErrorCode(2, 1), 131073);
    const uint64_t code = MakeErrorCode64(2, 1, 7);
    EXPECT_EQ(code >> 32, 131073u);
    EXPECT_EQ(code & 0xFFFFFFFFu, 7u);
    // With all 32 low bits set, the third part must not spill into the upper half, which stays
    // 0x30005.
    EXPECT_EQ(MakeErrorCode64(3, 5, 0xFFFFFFFFu), (uint64_t{0x30005} << 32) | 0xFFFFFFFFu);

    CBaseErrorCode last;
    EXPECT_EQ(last.GetErrorCode(), 0u);
    last.SetErrorCode(2, 1, 7);
    EXPECT_EQ(last.GetErrorCode(), code);

    CSimpleErrorCode simple;
    EXPECT_EQ(simple.GetErrorSource(), 0);
    EXPECT_EQ(simple.GetErrorCode(), 0);
    simple.SetErrorCode(8, -3);
    EXPECT_EQ(simple.GetErrorSource(), 8);
    EXPECT_EQ(simple.GetErrorCode(), -3);
}

TEST(Error, CopyKeepsAllFields)
{
    CError original(3, "no such table: TInfo_Device", 1);
    CError copy = original;
    // Starts with other codes than the original, so a code that assignment left out would show.
    CError assigned(1, "", 0);
    assigned = original;
    for (const CError* e : {&copy, &assigned})
    {
        EXPECT_EQ(e->GetErrorCodeLevel1(), 3);
        EXPECT_EQ(e->GetErrorCodeLevel2(), 1);
        EXPECT_STREQ(e->GetErrorMessage(), "no such table: TInfo_Device");
    }
}
