/*
 * Runs work on other threads, behind a wait dialog or in the background, and checks where it ran,
 * where its result arrived and what the user could do meanwhile. A wait runs an event loop in the
 * GUI thread, so zero timers set up beforehand act as the user during it. Promises and atomic
 * flags hold a worker at a chosen point, which makes the order of events certain instead of a
 * matter of timing. Waits for a flag or a future have a time limit.
 */
#include "Public/OffGuiThread.h"
#include "Public/ChaseDialog.h"
#include "support/TimeLimitTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace
{

QThread* GuiThread()
{
    return QCoreApplication::instance()->thread();
}

// Finds the dialog among the top-level windows because the wait gives the caller no pointer to it.
// Null means that none is visible.
ChaseDialog* ShownWaitDialog()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
    {
        if (auto* pChase = qobject_cast<ChaseDialog*>(pWidget); pChase && pChase->isVisible())
            return pChase;
    }
    return nullptr;
}

// Watches every wait dialog shown: how many, how long after the watch began the first one showed, and
// whether its loop has turned since (read by workers too).
class CWaitDialogShows : public QObject
{
public:
    // A filter on the application object sees the events of every object in the GUI thread, so
    // dialogs created later are covered too. The clock starts before any job does.
    CWaitDialogShows()
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }
    ~CWaitDialogShows() override { qApp->removeEventFilter(this); }
    int Count() const { return m_iShown; }
    qint64 FirstShownMs() const { return m_i64FirstMs; }
    // Written in the GUI thread and polled by workers, hence atomic; the plain counters below are
    // used in the GUI thread only.
    std::atomic<bool> m_bShown = false;
    std::atomic<bool> m_bTurned = false;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show && qobject_cast<ChaseDialog*>(pWatched) != nullptr)
        {
            // Only the first show sets the time; later ones just raise the count.
            if (m_iShown++ == 0)
                m_i64FirstMs = m_clock.elapsed();
            m_bShown = true;
            // A zero timer fires only when an event loop runs again, so m_bTurned tells that the
            // loop has turned after the show event. With this object as context, the timer dies
            // with the watcher.
            QTimer::singleShot(0, this, [this] { m_bTurned = true; });
        }
        // The filter only watches: true would swallow the event.
        return false;
    }

private:
    QElapsedTimer m_clock;
    int m_iShown = 0;
    qint64 m_i64FirstMs = -1;
};

// Polls without an event loop, so a worker can use it. It gives up at the time limit and returns
// the flag as it then stands.
bool WaitFor(const std::atomic<bool>& bFlag)
{
    QElapsedTimer clock;
    clock.start();
    while (!bFlag && clock.elapsed() < TimeLimit(5000))
        QThread::yieldCurrentThread();
    return bFlag;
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
    // The work must have left the GUI thread, and the dialog must be gone by the time the call
    // returns.
    EXPECT_NE(pWorkedOn, GuiThread());
    EXPECT_EQ(ShownWaitDialog(), nullptr);
    // Work without a result still reports whether it ran to its end.
    EXPECT_TRUE(RunBehindWaitDialog(nullptr, {QStringLiteral("Saving")}, [] {}));
}

// A job that ends at once shows no dialog; one still running after the delay shows it, and its end
// ends the wait whether it comes as the dialog shows or once the dialog's loop runs.
TEST(OffGuiThread, TheWaitDialogShowsOnlyForAJobStillRunningAfterTheDelay)
{
    enum End
    {
        AT_ONCE,
        WHEN_SHOWN,
        WHEN_WAITING,
    };
    // The cases that depend on close timing are repeated, which gives a race between the job's end
    // and the dialog more chances to show.
    for (End end : {AT_ONCE, AT_ONCE, AT_ONCE, WHEN_SHOWN, WHEN_SHOWN, WHEN_WAITING})
    {
        SCOPED_TRACE(end);
        CWaitDialogShows shows;
        // The thread is handed over without being started: the call starts it and returns only
        // after it has finished.
        std::unique_ptr<QThread> thread(QThread::create(
            [end, &shows]
            {
                if (end == WHEN_SHOWN)
                    WaitFor(shows.m_bShown);
                else if (end == WHEN_WAITING)
                    WaitFor(shows.m_bTurned);
            }));
        EXPECT_TRUE(RunBehindWaitDialog(nullptr, {QStringLiteral("Upgrading database")}, *thread));
        EXPECT_TRUE(thread->isFinished());
        EXPECT_EQ(ShownWaitDialog(), nullptr);
        if (end == AT_ONCE)
        {
            EXPECT_EQ(shows.Count(), 0);
        }
        else
        {
            EXPECT_EQ(shows.Count(), 1);
            // Measured from the watcher's construction, just before the call, so the time can only
            // be longer than the wait's own delay.
            EXPECT_GE(shows.FirstShownMs(), ChaseDialog::ShowDelayMs);
        }
    }
}

// Before the dialog shows the wait holds the user's input as the modal dialog does, but a modal
// window opened on top meanwhile gets it; after the wait the input goes through again.
TEST(OffGuiThread, BeforeTheDialogShowsTheUsersInputIsHeld)
{
    QWidget parent;
    auto* pLayout = new QVBoxLayout(&parent);
    auto* pButton = new QPushButton(QStringLiteral("Apply"), &parent);
    auto* pEdit = new QLineEdit(&parent);
    pLayout->addWidget(pButton);
    pLayout->addWidget(pEdit);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    int iClicks = 0;
    QObject::connect(pButton, &QPushButton::clicked, &parent, [&iClicks] { ++iClicks; });
    // Holds the worker until the dialog on top has been answered, so the wait cannot end while
    // input is being tried.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool bOnTopAnswered = false;
    QTimer::singleShot(0,
                       [&]
                       {
                           // The click and the keys go to the parent window during the wait and
                           // must be lost, not kept for later.
                           QTest::mouseClick(pButton, Qt::LeftButton);
                           QTest::keyClicks(pEdit, QStringLiteral("abc"));
                           QDialog onTop(&parent);
                           auto* pOk = new QPushButton(QStringLiteral("OK"), &onTop);
                           QObject::connect(pOk, &QPushButton::clicked, &onTop, &QDialog::accept);
                           // Queued before exec(), so it runs in the loop of the dialog on top and
                           // clicks its OK button there.
                           QTimer::singleShot(0, &onTop, [pOk] { QTest::mouseClick(pOk, Qt::LeftButton); });
                           // If the click never arrives, this rejects the dialog; the test then
                           // fails at bOnTopAnswered instead of hanging.
                           QTimer::singleShot(TimeLimit(5000), &onTop, &QDialog::reject);
                           bOnTopAnswered = onTop.exec() == QDialog::Accepted;
                           release.set_value();
                       });
    EXPECT_EQ(RunBehindWaitDialog(&parent, {QStringLiteral("Saving")},
                                  [released]
                                  {
                                      released.wait();
                                      return 1;
                                  }),
              std::optional<int>(1));
    EXPECT_EQ(iClicks, 0);
    EXPECT_TRUE(pEdit->text().isEmpty());
    EXPECT_TRUE(bOnTopAnswered);
    // The same input again, now after the wait: exactly one click and one "abc" show that the hold
    // was lifted and that nothing held back was delivered late.
    QTest::mouseClick(pButton, Qt::LeftButton);
    QTest::keyClicks(pEdit, QStringLiteral("abc"));
    EXPECT_EQ(iClicks, 1);
    EXPECT_EQ(pEdit->text(), QStringLiteral("abc"));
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
                           // Looked up again after the wait, as the dialog may be missing when the
                           // time ran out.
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
    // The worker is still blocked on the promise here, so the call returned without waiting for
    // it.
    EXPECT_FALSE(bWorkEnded);
    release.set_value();
    // The worker still writes to the local bWorkEnded, so the test must not return before that has
    // happened.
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
    // The result has to be delivered through this thread's event loop, which has not run since the
    // start, so the job is pending even if the work is already done.
    EXPECT_TRUE(job.IsPending());
    QFuture<void> finished = job.Finished();
    EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished.isFinished(); }, TimeLimit(5000)));
    // Checked as soon as the future is finished: it must finish after the delivery, not merely
    // after the work.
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
        // Held in an optional so that the job can be destroyed while its work is still running.
        std::optional<CBackgroundJob> job = RunInBackground(
            [released, &bWorkEnded]
            {
                released.wait();
                bWorkEnded = true;
            },
            [&bDelivered] { bDelivered = true; });
        // Taken first because a dropped job can no longer be asked for it; the future outlives the
        // job.
        QFuture<void> finished = job->Finished();
        if (bDrop)
            job.reset();
        else
            job->Cancel();
        // The work is let go only after the drop or cancel, so a delivery cannot slip in before
        // it.
        release.set_value();
        EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished.isFinished(); }, TimeLimit(5000)));
        // The work runs to its end in both cases; only the delivery is left out.
        EXPECT_TRUE(bWorkEnded);
        EXPECT_FALSE(bDelivered);
    }
}

} // namespace
