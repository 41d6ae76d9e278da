// The event list: the time synchronisation's results and the alarm core's notices become rows on the
// GUI thread, newest first, at most 1000.
#include "AlarmUiFixture.h"

#include "InfoMgr/CSystemParam.h"
#include "Public/CEventModel.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "support/LocalTimeTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>
#include <QTextDocument>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace Vexmira;

namespace
{

// Checks the shared event model through its two sources, time synchronisation and the alarm core's
// notices. A test clock drives the synchronisation, so no real time of day matters. Notices are
// queued to the model, so tests either run the event loop until a row appears or deliver the
// posted events themselves.
class EventListModel : public CAlarmUiFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CAlarmUiFixture::SetUp());
        m_pModel = qobject_cast<CEventModel*>(
            CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::EventModelKey));
        // Null also when the registry holds a model of another type under this key, since
        // qobject_cast then fails.
        ASSERT_NE(m_pModel, nullptr);
        AttachModelTester(m_pModel);
        CSyncTimeMgr::SetTimeSource(&TestNow);
        Sync()->InitInstance();
    }
    void TearDown() override
    {
        // Synchronisation stops before its test clock is taken away.
        Sync()->Stop();
        CSyncTimeMgr::SetTimeSource(nullptr);
        CAlarmUiFixture::TearDown();
    }

    static CSyncTimeMgr* Sync() { return CSingleton<CSyncTimeMgr>::GetInstance(); }

    // One synchronisation pass at 08:00 of the given day.
    void PassOn(int iDay)
    {
        // Two checks, one second before the set time and at it, so that the clock is seen to cross
        // 08:00:00.
        g_i64Now.store(LocalTime(2024, 3, iDay, 7, 59, 59));
        Sync()->CheckSyncTime();
        g_i64Now.store(LocalTime(2024, 3, iDay, 8, 0, 0));
        Sync()->CheckSyncTime();
    }

    QString Text(int iRow) const { return m_pModel->index(iRow, 1).data().toString(); }

    CEventModel* m_pModel = nullptr;
};

TEST_F(EventListModel, TwoSyncedDevicesGiveTwoRowsAndTwoLogEntriesAndTheOldestRowGoes)
{
    ASSERT_TRUE(
        Vexmira::CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam()->SetSyncTime("08:00:00"));
    // A third device that is not in the world fails.
    ASSERT_FALSE(AddByAddress("gone", "192.0.2.99").IsEmpty());
    const QDateTime time = QDateTime::currentDateTime();
    for (int i = 0; i < CEventModel::MaxRows - 1; ++i)
        CEventModel::PostErrorEvent(QString("old %1").arg(i), time);
    // Delivers the queued rows at once, so the list is known to be one short of full before the
    // pass.
    QCoreApplication::sendPostedEvents(m_pModel);
    ASSERT_EQ(m_pModel->rowCount(), CEventModel::MaxRows - 1);
    ExecuteSQL("DELETE FROM TLog_Operation;");

    PassOn(10);
    // Waits for the failed device, whose row is expected last and so on top; the other two are
    // then already below it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Text(0).contains("gone"); }, TimeLimit(5000)));
    EXPECT_EQ(m_pModel->rowCount(), CEventModel::MaxRows);
    EXPECT_EQ(Text(0), "Device gone synchronize time failed.");
    // Either device may finish first, so the two texts are sorted before comparing.
    QStringList lstSynced{Text(1), Text(2)};
    lstSynced.sort();
    EXPECT_EQ(lstSynced, QStringList({"Device DVR synchronize time Successful.",
                                      "Device front door synchronize time Successful."}));
    // The two oldest rows made room for the three.
    EXPECT_EQ(Text(CEventModel::MaxRows - 1), "old 2");
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return CountRows("SELECT COUNT(*) FROM TLog_Operation WHERE LogType = 500;") == 2; },
        TimeLimit(5000)));
    // No other entry was written: the failed device gets a row in the list but none in this log.
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM TLog_Operation;"), 2);
}

TEST_F(EventListModel, AnArmingFailureOnAnotherThreadBecomesARowOnTheGuiThread)
{
    std::thread(
        [] { Alarms()->NotifyMessage("Failed to setup alarm, device name: <b>DVR</b>,\nerror code: 7."); })
        .join();
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_pModel->rowCount() == 1; }, TimeLimit(2000)));
    // The line break becomes a space, so the row stays on one line, while the markup stays as
    // plain characters.
    EXPECT_EQ(Text(0), "Failed to setup alarm, device name: <b>DVR</b>, error code: 7.");
    EXPECT_EQ(m_pModel->thread(), QThread::currentThread());
    // The tip shows the text as it stands, markup and line break included.
    QTextDocument tip;
    // Parsed as HTML and turned back into text: unescaped markup would lose its tags here.
    tip.setHtml(m_pModel->index(0, 1).data(Qt::ToolTipRole).toString());
    EXPECT_EQ(tip.toPlainText(), "Failed to setup alarm, device name: <b>DVR</b>,\nerror code: 7.");
}

TEST_F(EventListModel, AGoneModelHearsNoMoreNotices)
{
    {
        CEventModel model;
        Alarms()->NotifyMessage("heard");
        QCoreApplication::sendPostedEvents(&model);
        EXPECT_EQ(model.rowCount(), 1);
    }
    // The registry's model was replaced by the one that went: nobody listens now.
    Alarms()->NotifyMessage("dropped");
    QCoreApplication::sendPostedEvents();
    // Not even "heard" came here: the newer model had already taken this one's place as listener.
    EXPECT_EQ(m_pModel->rowCount(), 0);
}

} // namespace
