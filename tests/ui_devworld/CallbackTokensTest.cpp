// Callback tokens: a late callback for a receiver that is gone is dropped, one for a living receiver
// runs on the receiver's thread.
#include "Public/CCallbackTokens.h"
#include "support/TimeLimitTestSupport.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{

using Vexmira::CCallbackTokens;

TEST(CallbackTokensTest, ALateCallbackForAGoneReceiverIsDropped)
{
    CCallbackTokens& tokens = CCallbackTokens::Instance();
    auto pReceiver = std::make_unique<QObject>();
    const uint32_t nToken = tokens.Issue(pReceiver.get());
    ASSERT_NE(0U, nToken);
    EXPECT_TRUE(tokens.IsIssued(nToken));
    EXPECT_NE(nToken, tokens.Issue(pReceiver.get()));

    // From an SDK thread: runs later on the receiver's (this) thread.
    std::atomic<int> iCalls{0};
    Qt::HANDLE ranOn = nullptr;
    bool bPosted = false;
    std::thread sdk(
        [&]
        { bPosted = tokens.Post(nToken, [&](QObject*) { ranOn = QThread::currentThreadId(), ++iCalls; }); });
    sdk.join();
    EXPECT_TRUE(bPosted);
    EXPECT_EQ(0, iCalls.load());
    ASSERT_TRUE(QTest::qWaitFor([&] { return iCalls.load() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(QThread::currentThreadId(), ranOn);

    // Posted, then the receiver goes before the call runs: nothing runs.
    EXPECT_TRUE(tokens.Post(nToken, [&](QObject*) { ++iCalls; }));
    pReceiver.reset();
    EXPECT_FALSE(tokens.IsIssued(nToken));
    EXPECT_FALSE(tokens.Post(nToken, [&](QObject*) { ++iCalls; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(1, iCalls.load());

    EXPECT_FALSE(tokens.Post(0, [&](QObject*) { ++iCalls; }));
    EXPECT_EQ(0U, tokens.Issue(nullptr));
}

} // namespace
