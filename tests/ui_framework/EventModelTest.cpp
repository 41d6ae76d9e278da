/*
 * Posts error entries through a static call and checks the rows that reach the model registered as
 * the global receiver. Delivery goes through the event loop of the model's thread, so the tests
 * turn that loop or send the posted events before they look at the rows. The fixture registers its
 * model before each test and takes it away afterwards.
 */
#include "Public/CEventModel.h"
#include "support/ModelTester.h"
#include "support/TimeLimitTestSupport.h"
#include "support/UiTestSupport.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace
{

class EventModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AttachModelTester(&m_model);
        SetEventListReceiver(&m_model);
    }
    // The receiver is global state and m_model dies after TearDown, so the registration must end
    // here.
    void TearDown() override { SetEventListReceiver(nullptr); }

    CEventModel m_model;
};

TEST_F(EventModel, ErrorEntryGoesOnTopInRedAndReadOnly)
{
    const QDateTime first(QDate(2026, 12, 13), QTime(8, 5, 9));
    CEventModel::PostErrorEvent("Device 192.0.2.10  offline", first);
    // Posted second and 60 seconds later, this entry must be row 0 with 08:06:09. The line break
    // and two spaces become one space in the cell, while the tool tip keeps the text as posted.
    CEventModel::PostErrorEvent("Camera Lobby:\n  starts preview failed.", first.addSecs(60));
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_model.rowCount() == 2; }, TimeLimit(1000)));
    EXPECT_EQ(m_model.index(0, 0).data().toString(), "2026-12-13 08:06:09");
    EXPECT_EQ(m_model.index(0, 1).data().toString(), "Camera Lobby: starts preview failed.");
    EXPECT_EQ(m_model.index(0, 1).data(Qt::ToolTipRole).toString(),
              "Camera Lobby:\n  starts preview failed.");
    EXPECT_EQ(m_model.index(1, 1).data().toString(), "Device 192.0.2.10 offline");
    for (int column : {0, 1})
    {
        EXPECT_EQ(m_model.index(0, column).data(Qt::ForegroundRole).value<QBrush>().color(),
                  QColor(255, 0, 0));
        EXPECT_FALSE(m_model.flags(m_model.index(0, column)) & Qt::ItemIsEditable);
    }
}

TEST_F(EventModel, KeepsTheNewestThousand)
{
    const QDateTime time = QDateTime::currentDateTime();
    // Posts "entry 0" to "entry 1004" for a limit of 1000, so the five oldest must go and "entry
    // 5" becomes the last row.
    for (int i = 0; i < CEventModel::MaxRows + 5; ++i)
    {
        CEventModel::PostErrorEvent(QString("entry %1").arg(i), time);
    }
    QCoreApplication::sendPostedEvents(&m_model);
    EXPECT_EQ(m_model.rowCount(), CEventModel::MaxRows);
    EXPECT_EQ(m_model.index(0, 1).data().toString(), "entry 1004");
    EXPECT_EQ(m_model.index(CEventModel::MaxRows - 1, 1).data().toString(), "entry 5");
}

TEST_F(EventModel, EntriesFromWorkerThreadsArriveInTheGuiThread)
{
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
    {
        workers.emplace_back(
            [t]
            {
                for (int i = 0; i < 10; ++i)
                {
                    CEventModel::PostErrorEvent(QString("worker %1 entry %2").arg(t).arg(i),
                                                QDateTime::currentDateTime());
                }
            });
    }
    for (std::thread& worker : workers)
    {
        worker.join();
    }
    // The joins only prove that the posting has ended; this wait runs the loop in which the 8 x 10
    // = 80 entries arrive.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_model.rowCount() == 80; }, TimeLimit(2000)));
    EXPECT_EQ(m_model.thread(), QThread::currentThread());
}

TEST_F(EventModel, WithoutAListEntriesAreDropped)
{
    SetEventListReceiver(nullptr);
    EXPECT_EQ(EventListReceiver(), nullptr);
    CWarningCollector warnings;
    CEventModel::PostErrorEvent("lost", QDateTime::currentDateTime());
    // Sends whatever is still queued, so that an entry wrongly kept would show up in the row
    // count.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_model.rowCount(), 0);
    const QStringList logged = CWarningCollector::Take();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.front().contains("lost"));
}

TEST(EventModelLifetime, ADeletedModelStopsBeingTheReceiver)
{
    // The model is made on the heap so that it can be deleted while it is still registered.
    auto* pModel = new CEventModel;
    SetEventListReceiver(pModel);
    delete pModel;
    EXPECT_EQ(EventListReceiver(), nullptr);
}

} // namespace
