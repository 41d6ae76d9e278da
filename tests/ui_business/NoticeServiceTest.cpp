// The notice service: pop-ups, event-list rows and message boxes asked from the GUI thread and from
// workers, shown by the GUI thread.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "LogCapture.h"
#include "Public/CEventModel.h"
#include "Public/CInformationDlg.h"
#include "support/TimeLimitTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <latch>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace
{

// Connects a fresh event-list model to the service for each test. The service itself stays alive
// between tests, while the model dies with the fixture, so the connection has to be made and cut
// each time.
class NoticeService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Creating the service a second time is logged as a fault, so it is made only when there
        // is none.
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        SetEventListReceiver(&m_model);
        // Events left over from earlier tests are delivered before the pop-up is hidden. In the
        // other order a late notice could bring it up again.
        QCoreApplication::sendPostedEvents();
        CInformationDlg::HideInformation();
    }
    // Waiting entries are delivered while the model still exists, then the receiver is cleared,
    // because the model is destroyed right after this.
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents();
        SetEventListReceiver(nullptr);
        CInformationDlg::HideInformation();
    }

    // Instance() gives a usable object even without a service, whereas GetInstance() gives null
    // then; the last test relies on the difference.
    static CBusinessInterfaceMgr* Notices() { return CBusinessInterfaceMgr::Instance(); }

    // Runs no events, so a test can tell a notice shown during the call from one that still waits
    // for the event loop. The text has to match completely.
    static bool Shown(const QString& strText)
    {
        const CInformationDlg* pDlg = CInformationDlg::Current();
        return pDlg != nullptr && pDlg->isVisible() && pDlg->ShownText() == strText;
    }

    // The rows' texts, newest first, once the posted entries have arrived.
    QStringList Rows()
    {
        // Delivers only the events posted to the model. A worker's notice that still waits for the
        // GUI thread is not brought forward by this; that takes a running event loop.
        QCoreApplication::sendPostedEvents(&m_model);
        QStringList rows;
        for (int i = 0; i < m_model.rowCount(); ++i)
            rows << m_model.index(i, 1).data().toString();
        return rows;
    }

    CEventModel m_model;
};

TEST_F(NoticeService, EmptyTextsShowNothingAndAddNoRow)
{
    struct Case
    {
        const char* m_pszName;
        std::function<void()> m_call;
    };
    const Case cases[] = {
        {"ShowInformation", [] { Notices()->ShowInformation(QString(), nullptr); }},
        {"ShowInformationAtScreenRightBottom",
         [] { Notices()->ShowInformationAtScreenRightBottom(QString(), nullptr, false); }},
        {"AddEventMessage", [] { Notices()->AddEventMessage(QString()); }},
        {"ShowSnapshotAtScreenRightBottom",
         [] { Notices()->ShowSnapshotAtScreenRightBottom(QString(), nullptr); }},
    };
    for (const Case& c : cases)
    {
        c.m_call();
        // Gives anything queued by mistake the chance to appear, so that the checks below do not
        // pass merely by being early.
        QCoreApplication::processEvents();
        EXPECT_TRUE(Rows().isEmpty()) << c.m_pszName;
        // The pop-up may exist, hidden, from an earlier test, so both a missing and an invisible
        // one count as nothing shown.
        EXPECT_TRUE(CInformationDlg::Current() == nullptr || !CInformationDlg::Current()->isVisible())
            << c.m_pszName;
    }
}

TEST_F(NoticeService, WhichOperationsShowAndWhichAddARow)
{
    struct Case
    {
        const char* m_pszName;
        std::function<void(const QString&)> m_call;
        bool m_bShown;
        bool m_bRow;
        // What the operation appends to the given text. It stays empty except for the error case,
        // where the code's texts follow the notice.
        const char* m_pszAdded = "";
    };
    // The four operations cover the combinations: pop-up and row, pop-up only, row only, and the
    // error form with both.
    const Case cases[] = {
        {"ShowInformation", [](const QString& s) { Notices()->ShowInformation(s, nullptr); }, true, true},
        {"ShowInformationAtScreenRightBottom",
         [](const QString& s) { Notices()->ShowInformationAtScreenRightBottom(s, nullptr, false); }, true,
         false},
        {"AddEventMessage", [](const QString& s) { Notices()->AddEventMessage(s); }, false, true},
        {"ShowErrorInformation",
         [](const QString& s) { Notices()->ShowErrorInformation(0x40000u, 5u, s, QString(), nullptr); }, true,
         true, " Error code is 5.This window has been previewing."},
    };
    for (const Case& c : cases)
    {
        // Each case starts with a hidden pop-up and an empty list. The operation's name is part of
        // the text, so a leftover from the case before could not match either.
        CInformationDlg::HideInformation();
        m_model.removeRows(0, m_model.rowCount());
        const QString strText = QString("notice of ") + c.m_pszName;
        c.m_call(strText);
        const QString strExpected = strText + c.m_pszAdded;
        EXPECT_EQ(c.m_bShown, Shown(strExpected)) << c.m_pszName;
        EXPECT_EQ(c.m_bRow ? QStringList{strExpected} : QStringList(), Rows()) << c.m_pszName;
    }
}

TEST_F(NoticeService, AWorkersNoticeWaitsForTheGuiThreadAndTheGuiThreadsIsShownAtOnce)
{
    std::thread worker([] { Notices()->ShowInformation("from a worker", nullptr); });
    // The GUI thread is blocked in this join, so the worker's call has to return without waiting
    // for it; otherwise the test would hang here.
    worker.join();
    EXPECT_FALSE(Shown("from a worker")) << "nothing is shown before the event loop runs";
    // The wait runs the event loop, which is what lets the GUI thread take up the worker's notice.
    EXPECT_TRUE(QTest::qWaitFor([] { return Shown("from a worker"); }, TimeLimit(2000)));

    Notices()->ShowInformation("from the GUI thread", nullptr);
    EXPECT_TRUE(Shown("from the GUI thread")) << "shown before the call returned";
    EXPECT_EQ(Notices()->LastNotice(), "from the GUI thread");
}

TEST_F(NoticeService, TwoNoticesShareOnePopUpAndBothBecomeRows)
{
    Notices()->ShowInformation("first", nullptr);
    Notices()->ShowInformation("second", nullptr);
    // The second text replaces the first in the same pop-up, but the list keeps both, newest on
    // top.
    EXPECT_TRUE(Shown("second"));
    EXPECT_EQ((QStringList{"second", "first"}), Rows());
}

TEST_F(NoticeService, SnapshotNoticeAndHiding)
{
    // The picture does not exist, yet the window has to come up. It is a window of its own, apart
    // from the information pop-up, and adds no row.
    Notices()->ShowSnapshotAtScreenRightBottom("/no/such/picture.jpg", nullptr);
    ASSERT_NE(nullptr, CSnapshotInfoWnd::Current());
    EXPECT_TRUE(CSnapshotInfoWnd::Current()->isVisible());
    EXPECT_TRUE(Rows().isEmpty());
    // The fixture's clean-up asks only for the information pop-up to be hidden, so the snapshot
    // window is put away here.
    CSnapshotInfoWnd::Current()->hide();

    Notices()->ShowInformation("to be hidden", nullptr);
    ASSERT_TRUE(Shown("to be hidden"));
    // Hiding from a worker is also left to the GUI thread, so the result has to be waited for.
    std::thread worker([] { Notices()->HideInformation(); });
    worker.join();
    EXPECT_TRUE(QTest::qWaitFor(
        []
        {
            const CInformationDlg* pNow = CInformationDlg::Current();
            return pNow == nullptr || !pNow->isVisible();
        },
        TimeLimit(2000)));
}

TEST_F(NoticeService, ErrorInformationPutsBlanksOnlyAfterGivenTexts)
{
    struct Case
    {
        const char* m_pszFirst;
        const char* m_pszSecond;
        const char* m_pszExpected;
    };
    // A blank follows a text only if there is one: "gate" with an empty second text gives a single
    // blank before "Error code", and two empty texts give no blank at the start.
    const Case cases[] = {
        {"gate", "starts preview failed.",
         "gate starts preview failed. Error code is 7.Failed to connect to the device."},
        {"gate", "", "gate Error code is 7.Failed to connect to the device."},
        {"", "starts preview failed.",
         "starts preview failed. Error code is 7.Failed to connect to the device."},
        {"", "", "Error code is 7.Failed to connect to the device."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.m_pszExpected,
                  CBusinessInterfaceMgr::GetErrorInformation(0x40001u, 7u, c.m_pszFirst, c.m_pszSecond)
                      .toStdString());
    // The 64-bit form splits the code into its halves.
    Notices()->ShowErrorInformation(uint64_t{0x0004000100000007ULL}, "gate", QString(), nullptr);
    // The upper half of the code is 0x00040001 and the lower half 7, the same pair as in the table
    // above, so the text is the same as for "gate" alone.
    EXPECT_TRUE(Shown("gate Error code is 7.Failed to connect to the device."));
}

// A worker's notice for a widget that is deleted before the GUI thread gets to it is shown anyway,
// without the widget.
TEST_F(NoticeService, AParentDeletedWhileTheNoticeWaitsLeavesANoticeWithoutParent)
{
    // The page has no parent and belongs to the test, which can therefore delete it at a chosen
    // moment.
    auto* pPage = new QWidget;
    pPage->show();
    std::thread worker([pPage] { Notices()->ShowInformation("page gone", pPage); });
    worker.join();
    // The delete has to stand between the join and the wait: the notice has been handed over by
    // then, but no event loop has run to show it.
    delete pPage;
    EXPECT_TRUE(QTest::qWaitFor([] { return Shown("page gone"); }, TimeLimit(2000)));
    ASSERT_NE(nullptr, CInformationDlg::Current());
    EXPECT_EQ(nullptr, CInformationDlg::Current()->parentWidget());
}

TEST_F(NoticeService, MessageBoxFromAWorkerIsShownByTheGuiThread)
{
    std::thread worker([] { Notices()->ShowMessageInfo("Title of box", "Text of box", nullptr); });
    // The worker returns although the box has not been shown yet, so a call from a worker does not
    // wait for the operator to close it.
    worker.join();
    QString strSeen;
    // The box is modal: it is read and closed from inside its own event loop.
    QTimer::singleShot(0,
                       [&strSeen]
                       {
                           // The box may not be open yet when the single shot fires, so a
                           // repeating timer looks for it every 10 ms. The timer goes on firing
                           // inside the box's own event loop, where the wait below cannot return
                           // until the box is closed.
                           QTimer* pPoll = new QTimer;
                           QObject::connect(pPoll, &QTimer::timeout,
                                            [pPoll, &strSeen]
                                            {
                                                QWidget* pBox = QApplication::activeModalWidget();
                                                if (pBox == nullptr)
                                                    return;
                                                // The texts of all labels in the box are joined, so
                                                // the test does not depend on which label carries
                                                // the message.
                                                for (const QLabel* pLabel : pBox->findChildren<QLabel*>())
                                                    strSeen += pLabel->text() + "|";
                                                pBox->close();
                                                // The timer is still running its own handler here,
                                                // so it must not be deleted directly; deleteLater()
                                                // leaves that to the event loop.
                                                pPoll->deleteLater();
                                            });
                           pPoll->start(10);
                       });
    EXPECT_TRUE(QTest::qWaitFor([&strSeen] { return !strSeen.isEmpty(); }, TimeLimit(3000)));
    EXPECT_TRUE(strSeen.contains("Text of box")) << strSeen.toStdString();
    EXPECT_TRUE(Rows().isEmpty()) << "a message box is no event-list entry";
}

// Notices from eight threads at once: every one becomes a row, and the pop-up shows one of them.
TEST_F(NoticeService, NoticesFromEightThreads)
{
    constexpr int kThreads = 8;
    constexpr int kEach = 25;
    // Holds each thread until all eight have arrived, so that their notices really overlap.
    std::latch go(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [t, &go]
            {
                go.arrive_and_wait();
                // Even numbers take the plain form and odd ones the error form, 13 and 12 per
                // thread. Both add a row, so 8 times 25 makes the 200 rows expected below.
                for (int i = 0; i < kEach; ++i)
                {
                    const QString strText = QString("thread %1 notice %2").arg(t).arg(i);
                    if (i % 2 == 0)
                        Notices()->ShowInformation(strText, nullptr);
                    else
                        Notices()->ShowErrorInformation(0x60000u, 3u, strText, QString(), nullptr);
                }
            });
    // The GUI thread runs no events while it joins, so the notices pile up and are then worked off
    // by the wait.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Rows().size() == kThreads * kEach; }, TimeLimit(5000)))
        << Rows().size();
    QCoreApplication::processEvents();
    // Which thread comes last differs from run to run, so only the beginning of the text is
    // checked.
    EXPECT_TRUE(Notices()->LastNotice().startsWith("thread ")) << Notices()->LastNotice().toStdString();
    // Each thread's rows keep their order: newest first.
    const QStringList rows = Rows();
    for (int t = 0; t < kThreads; ++t)
    {
        // Going down the list, a thread's numbers have to fall from 24 to 0. The strict comparison
        // also catches a row that appears twice, and together with the 200 rows it proves that
        // none is missing.
        int iLast = kEach;
        for (const QString& row : rows)
        {
            if (!row.startsWith(QString("thread %1 ").arg(t)))
                continue;
            // Split at blanks, "thread 2 notice 17" has its number in section 3. The error rows
            // append their text after another blank, so the number stays readable.
            const int i = row.section(' ', 3, 3).toInt();
            EXPECT_LT(i, iLast) << row.toStdString();
            iLast = i;
        }
    }
}

// Before the application made the service, and after it is gone, a notice is dropped with a log line;
// the service is made once.
TEST_F(NoticeService, WithoutTheServiceNoticesAreDroppedWithALogLine)
{
    // The capture has to start before the service is deleted, so that the lines about dropped
    // notices land in its file.
    CLogCapture log;
    delete CBusinessInterfaceMgr::GetInstance();
    ASSERT_EQ(nullptr, CBusinessInterfaceMgr::GetInstance());
    // With no service left, Instance() still returns an object, so callers need no null check. Its
    // operations only log what they drop.
    CBusinessInterfaceMgr* pStandIn = CBusinessInterfaceMgr::Instance();
    ASSERT_NE(nullptr, pStandIn);
    std::thread worker([] { CBusinessInterfaceMgr::Instance()->ShowInformation("nobody to tell", nullptr); });
    worker.join();
    pStandIn->AddEventMessage("no row either");
    pStandIn->ShowMessageInfo("title", "no box", nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_FALSE(Shown("nobody to tell"));
    EXPECT_EQ(1, log.Count("dropped: nobody to tell"));
    // Count() searches everything captured so far, so the earlier call has not used up this line.
    EXPECT_EQ(1, log.Count("dropped: no row either"));

    CBusinessInterfaceMgr* pService = CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
    ASSERT_NE(nullptr, pService);
    EXPECT_EQ(pService, CBusinessInterfaceMgr::Instance());
    // The application is the service's parent and so deletes it at the end.
    EXPECT_EQ(QCoreApplication::instance(), pService->parent());
    // A second creation is a fault: logged, and the one service stays.
    EXPECT_EQ(pService, CBusinessInterfaceMgr::CreateInstance(nullptr));
    // The failed check is logged under its own expression and the program goes on.
    EXPECT_EQ(1, log.Count("VX_ASSERT(pExisting == nullptr)"));
    Notices()->ShowInformation("told again", nullptr);
    EXPECT_TRUE(Shown("told again"));
}

} // namespace
