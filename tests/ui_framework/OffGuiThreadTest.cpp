#include "Public/OffGuiThread.h"
#include "Public/ChaseDialog.h"
#include "support/TimeLimitTestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <string>

namespace
{

QThread* GuiThread()
{
    return QCoreApplication::instance()->thread();
}

ChaseDialog* ShownWaitDialog()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
    {
        if (auto* pChase = qobject_cast<ChaseDialog*>(pWidget); pChase && pChase->isVisible())
            return pChase;
    }
    return nullptr;
}

TEST(OffGuiThread, BehindTheWaitDialogTheResultComesBackOnceTheWorkerEnded)
{
    QThread* pWorkedOn = nullptr;
    std::optional<std::string> result = RunBehindWaitDialog(nullptr, {QStringLiteral("Saving")},
                                                            [&pWorkedOn]
                                                            {
                                                                pWorkedOn = QThread::currentThread();
                                                                return std::string("done");
                                                            });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, "done");
    EXPECT_NE(pWorkedOn, GuiThread());
    EXPECT_EQ(ShownWaitDialog(), nullptr);
    EXPECT_TRUE(RunBehindWaitDialog(nullptr, {QStringLiteral("Saving")}, [] {}));
}

TEST(OffGuiThread, ACancelledWaitReturnsAtOnceAndDropsTheLateResult)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> bWorkEnded = false;
    WaitDialogOptions options{QStringLiteral("Logging in...")};
    options.bCancelAllowed = true;
    // The user cancels once the dialog is up, while the work still waits.
    QTimer::singleShot(0,
                       []
                       {
                           EXPECT_TRUE(
                               QTest::qWaitFor([] { return ShownWaitDialog() != nullptr; }, TimeLimit(5000)));
                           if (ChaseDialog* pChase = ShownWaitDialog())
                               pChase->CancelButton()->click();
                       });
    const std::optional<int> result = RunBehindWaitDialog(nullptr, options,
                                                          [released, &bWorkEnded]
                                                          {
                                                              released.wait();
                                                              bWorkEnded = true;
                                                              return 7;
                                                          });
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(bWorkEnded);
    release.set_value();
    EXPECT_TRUE(QTest::qWaitFor([&bWorkEnded] { return bWorkEnded.load(); }, TimeLimit(5000)));
}

TEST(OffGuiThread, InTheBackgroundTheResultIsDeliveredOnTheGuiThread)
{
    QThread* pWorkedOn = nullptr;
    QThread* pDeliveredOn = nullptr;
    int iDelivered = 0;
    CBackgroundJob job = RunInBackground(
        [&pWorkedOn]
        {
            pWorkedOn = QThread::currentThread();
            return 42;
        },
        [&](int iResult)
        {
            pDeliveredOn = QThread::currentThread();
            iDelivered = iResult;
        });
    EXPECT_TRUE(job.IsPending());
    QFuture<void> finished = job.Finished();
    EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished.isFinished(); }, TimeLimit(5000)));
    EXPECT_EQ(iDelivered, 42);
    EXPECT_EQ(pDeliveredOn, GuiThread());
    EXPECT_NE(pWorkedOn, GuiThread());
    EXPECT_FALSE(job.IsPending());
}

TEST(OffGuiThread, DroppingOrCancellingTheJobDropsTheDeliveryNotTheWork)
{
    for (bool bDrop : {true, false})
    {
        SCOPED_TRACE(bDrop ? "dropped" : "cancelled");
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> bWorkEnded = false;
        bool bDelivered = false;
        std::optional<CBackgroundJob> job = RunInBackground(
            [released, &bWorkEnded]
            {
                released.wait();
                bWorkEnded = true;
            },
            [&bDelivered] { bDelivered = true; });
        QFuture<void> finished = job->Finished();
        if (bDrop)
            job.reset();
        else
            job->Cancel();
        release.set_value();
        EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished.isFinished(); }, TimeLimit(5000)));
        EXPECT_TRUE(bWorkEnded);
        EXPECT_FALSE(bDelivered);
    }
}

} // namespace
