// The alarm preview window over an alarm table, the simulated world and the operation log: which
// camera it shows, when it starts one, the steps between alarms and the log entries of each switch;
// and the VCA picture of an alarm row in the panel's picture viewer.
#include "InfoMgr/CGroup.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Pages/Panel/CAlarmPreviewWnd.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CPathComboBox.h"
#include "Public/SnapShotDialog.h"
#include "Public/Table/ItemRoles.h"
#include "Public/Video/CVideoSurface.h"
#include "Shell/LogAttachment.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"
#include "ui_business/OperationRows.h"
#include "ui_players/LiveWorldFixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <quadrel/SimControl.h>

using Vexmira::CChannel;
using Vexmira::CHandle;
using Vexmira::CStream;

namespace
{

// The alarm table as the window reads it: ten columns, newest row on top, column 5 holding the
// preview cell.
class CAlarmTable : public QStandardItemModel
{
public:
    // The row count starts at 0. Add makes one item per column from columnCount(), so the ten
    // given here is also the length of each inserted row, and PreviewColumn has to stay below it
    // because Add indexes the row with it.
    CAlarmTable() : QStandardItemModel(0, 10) {}

    // A start row (previewable when it has a channel) of the next alarm number; returns the number.
    uint32_t Add(int iChannelLSH, const QString& strSource = QStringLiteral("Gate"),
                 const QString& strType = QStringLiteral("Motion detection alarm"))
    {
        // Incremented before use, so the first row gets 1 and 0 is not handed out, which lets a
        // test pass 0 to mean no alarm. Removing rows does not lower the counter, so a number is
        // not used twice in one table.
        const uint32_t uiNumber = ++m_uiLast;
        QList<QStandardItem*> row;
        for (int i = 0; i < columnCount(); ++i)
            row << new QStandardItem(QString::number(uiNumber));
        QStandardItem* pPreview = row[CAlarmPreviewWnd::PreviewColumn];
        // A channel of 0 or more counts as a camera. For -1 the flag is false, and the key stored
        // two lines below wraps to 4294967295, so this flag is what marks the row as having
        // nothing to preview.
        pPreview->setData(iChannelLSH >= 0, VxRole::ButtonRole);
        pPreview->setData(uiNumber, VxRole::AlarmNumberRole);
        pPreview->setData(static_cast<uint32_t>(iChannelLSH), VxRole::ChannelKeyRole);
        pPreview->setData(strSource, VxRole::AlarmSourceTextRole);
        pPreview->setData(strType, VxRole::AlarmTypeNameRole);
        // The roles are set before the row goes in, so whoever listens to the model's insert
        // signal finds the preview cell complete. Inserting at 0 keeps the oldest alarm at
        // rowCount() - 1, and the model takes ownership of the items.
        insertRow(0, row);
        return uiNumber;
    }

private:
    uint32_t m_uiLast = 0;
};

// Gives each test three cameras of one device, an empty panel to own the window, an alarm table
// and a clock moved by hand. A test adds rows, opens the window through Open or ShowAlarm, and
// compares what the window reports with the preview entries in the operation log.
class AlarmPreviewWnd : public CLiveWorldFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base set-up returns from that function alone. The macro ends
        // this one as well, so no cameras are asked of a world that was not set up.
        ASSERT_NO_FATAL_FAILURE(CLiveWorldFixture::SetUp());
        // The window reads its time from m_i64NowMs, so a test passes the retry interval by adding
        // to the number instead of waiting. The lambda holds this fixture's address, which is why
        // TearDown has to take it out again.
        CAlarmPreviewWnd::SetClock([this] { return m_i64NowMs; });
        m_watch = std::make_unique<CNoticeWatch>();
        m_cameras = Cameras("192.0.2.71", 3);
        // The tests index the cameras 0 to 2 without checking. A fatal failure here keeps the test
        // body from running.
        ASSERT_EQ(3u, m_cameras.size());
    }
    void TearDown() override
    {
        // The preview windows are children of the panel and go with it. This must come first,
        // while the clock, the table and the simulated world they use still exist; left to member
        // destruction, the table would go before the panel.
        m_panel.reset();
        m_watch.reset();
        // An empty function removes the test's clock, which would otherwise point into a destroyed
        // fixture when the next test begins.
        CAlarmPreviewWnd::SetClock({});
        CLiveWorldFixture::TearDown();
    }

    // This is the key of the channel, not of the stream: cameras in different groups that share a
    // channel give the same value. Entry uses the stream's own number, so the log entries can tell
    // such cameras apart.
    static int ChannelLSH(const CHandle<CStream>& hStream) { return hStream->GetChannel()->GetInfo()->LSH; }

    // The preview entries written so far, oldest first: "Start Preview <camera LSH>" and the like.
    static QStringList PreviewEntries()
    {
        QStringList entries;
        for (const OperationRow& row : ReadOperationRows())
        {
            // Other operations, such as the sign-in, may stand in the same log, so the rows are
            // filtered by type. What is kept has the form Entry builds, and the two can be
            // compared as strings.
            if (row.iType == Vexmira::LogCodeNumber(Vexmira::OPLOG_START_PREVIEW) ||
                row.iType == Vexmira::LogCodeNumber(Vexmira::OPLOG_STOP_PREVIEW))
                entries << QString::fromStdString(row.strContent) + ' ' + QString::number(row.iStream);
        }
        return entries;
    }
    static QString Entry(const char* pszText, const CHandle<CStream>& hStream)
    {
        return QString::fromLatin1(pszText) + ' ' + QString::number(Info(hStream).LSH);
    }

    CAlarmPreviewWnd* Open(uint32_t uiAlarm)
    {
        // The last argument, true, turns a window already open on this panel to the alarm; with
        // false it would keep the alarm it shows, as AutomaticPreviewLeavesAnOpenWindowAlone
        // checks.
        CAlarmPreviewWnd* pWnd = CAlarmPreviewWnd::ShowAlarm(m_panel.get(), &m_table, uiAlarm, true);
        EXPECT_NE(nullptr, pWnd);
        return pWnd;
    }

    static bool PreEnabled(const CAlarmPreviewWnd* pWnd) { return pWnd->PreviousButton()->isEnabled(); }
    static bool NextEnabled(const CAlarmPreviewWnd* pWnd) { return pWnd->NextButton()->isEnabled(); }

    qint64 m_i64NowMs = 100000;
    std::unique_ptr<QWidget> m_panel = std::make_unique<QWidget>();
    CAlarmTable m_table;
    std::unique_ptr<CNoticeWatch> m_watch;
    std::vector<CHandle<CStream>> m_cameras;
};

TEST_F(AlarmPreviewWnd, ShowsTheAlarmCameraAndStepsBetweenAlarms)
{
    const uint32_t uiFirst = m_table.Add(ChannelLSH(m_cameras[0]), QStringLiteral("Gate"),
                                         QStringLiteral("Motion detection alarm"));
    CAlarmPreviewWnd* pWnd = Open(uiFirst);
    EXPECT_EQ(QSize(453, 460), pWnd->size());
    EXPECT_TRUE(pWnd->IsPreviewing());
    EXPECT_EQ(m_cameras[0], pWnd->BoundStream());
    // The preview counts as running as soon as the window is open, but the first decoded picture
    // comes later, so it is waited for with the event loop running.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pWnd->Surface()->CurrentImage().isNull(); }, TimeLimit(5000)));
    EXPECT_EQ("Gate", pWnd->AddressLabel()->text());
    EXPECT_EQ("Motion detection alarm", pWnd->TypeLabel()->text());
    EXPECT_FALSE(PreEnabled(pWnd));
    EXPECT_FALSE(NextEnabled(pWnd));
    EXPECT_EQ(QStringList{Entry("Start Preview", m_cameras[0])}, PreviewEntries());

    // A newer alarm and one without a camera: only the buttons change.
    const uint32_t uiSecond =
        m_table.Add(ChannelLSH(m_cameras[1]), QStringLiteral("Door"), QStringLiteral("Video lost alarm"));
    m_table.Add(-1);
    // No events are processed between the inserts and these checks: the window has to update its
    // buttons directly from the model's change.
    EXPECT_FALSE(PreEnabled(pWnd));
    EXPECT_TRUE(NextEnabled(pWnd));
    EXPECT_EQ(m_cameras[0], pWnd->BoundStream());
    EXPECT_EQ("Gate", pWnd->AddressLabel()->text());

    pWnd->NextButton()->click();
    EXPECT_EQ(uiSecond, pWnd->CurrentAlarm());
    EXPECT_EQ(m_cameras[1], pWnd->BoundStream());
    EXPECT_TRUE(pWnd->IsPreviewing());
    EXPECT_EQ("Door", pWnd->AddressLabel()->text());
    EXPECT_TRUE(PreEnabled(pWnd));
    // The row above this one has no camera. Steps pass over such rows, so the second alarm counts
    // as the newest although the table holds a newer number.
    EXPECT_FALSE(NextEnabled(pWnd));

    // Re-targeted to another alarm of the same camera: nothing restarts, nothing is written.
    const uint32_t uiThird = m_table.Add(ChannelLSH(m_cameras[1]), QStringLiteral("Door"));
    EXPECT_EQ(pWnd, CAlarmPreviewWnd::ShowAlarm(m_panel.get(), &m_table, uiThird, true));
    EXPECT_EQ(uiThird, pWnd->CurrentAlarm());
    // The first step goes from the third alarm to the second, both on camera 1, and writes
    // nothing. The second step changes to camera 0 and writes one stop and one start, which makes
    // five entries in all.
    pWnd->PreviousButton()->click();
    pWnd->PreviousButton()->click();
    EXPECT_EQ(uiFirst, pWnd->CurrentAlarm());
    EXPECT_EQ(m_cameras[0], pWnd->BoundStream());
    EXPECT_EQ((QStringList{Entry("Start Preview", m_cameras[0]), Entry("Stop Preview", m_cameras[0]),
                           Entry("Start Preview", m_cameras[1]), Entry("Stop Preview", m_cameras[1]),
                           Entry("Start Preview", m_cameras[0])}),
              PreviewEntries());

    // Closing stops the preview at once, but the window is deleted later from the event loop. The
    // guarded pointer shows when that has happened; pWnd must not be used after the wait.
    QPointer<CAlarmPreviewWnd> pClosing(pWnd);
    pWnd->ExitButton()->click();
    EXPECT_FALSE(pWnd->IsPreviewing());
    EXPECT_EQ(nullptr, CAlarmPreviewWnd::Find(m_panel.get())) << "a closed window is not re-targeted";
    EXPECT_TRUE(QTest::qWaitFor([&] { return pClosing.isNull(); }, TimeLimit(5000)));
    EXPECT_EQ(Entry("Stop Preview", m_cameras[0]), PreviewEntries().last());
}

TEST_F(AlarmPreviewWnd, AChannelInThreeGroupsStartsTheFirstGroupsCameraOnce)
{
    const CHandle<CChannel> hChannel = m_cameras[2]->GetChannel();
    // An alarm names just a channel, so with the same channel in three groups the window has to
    // choose a camera. The one from the first group is expected, and its stream number in the log
    // proves the choice.
    const CHandle<CStream> hSecond = Groups()->AddGroup("Second")->AddStream(hChannel, 0);
    const CHandle<CStream> hThird = Groups()->AddGroup("Third")->AddStream(hChannel, 0);
    ASSERT_FALSE(hSecond.IsEmpty());
    ASSERT_FALSE(hThird.IsEmpty());

    CAlarmPreviewWnd* pWnd = Open(m_table.Add(ChannelLSH(m_cameras[2])));
    EXPECT_EQ(m_cameras[2], pWnd->BoundStream());
    // The third group's camera has the same channel key, so these are further alarms of the
    // channel already shown. They must neither rebind the window nor start it again.
    for (int i = 0; i < 3; ++i)
        m_table.Add(ChannelLSH(hThird));
    EXPECT_EQ(m_cameras[2], pWnd->BoundStream());
    EXPECT_EQ(QStringList{Entry("Start Preview", m_cameras[2])}, PreviewEntries());
}

TEST_F(AlarmPreviewWnd, AFailedStartIsTriedAgainAtMostEveryFiveSeconds)
{
    const CHandle<CChannel> hChannel = m_cameras[0]->GetChannel();
    // With the channel offline the first start fails, at 100000 on the test clock. That moment is
    // what the retry interval counts from.
    hChannel->SetOffline();
    CAlarmPreviewWnd* pWnd = Open(m_table.Add(ChannelLSH(m_cameras[0])));
    EXPECT_FALSE(pWnd->IsPreviewing());
    EXPECT_EQ(m_cameras[0], pWnd->BoundStream()) << "the camera stays bound";
    EXPECT_FALSE(m_watch->Rows().isEmpty()) << "the failure is told";
    hChannel->SetOnline();

    // Alarms arriving within the interval, and a re-target to the same camera, start nothing.
    m_i64NowMs += CAlarmPreviewWnd::RetryIntervalMs - 1;
    // A new row is itself an occasion to try again, as is SetAlarm. The clock stands one
    // millisecond short of the interval, so both must leave the camera stopped.
    m_table.Add(ChannelLSH(m_cameras[0]));
    pWnd->SetAlarm(m_table.Add(ChannelLSH(m_cameras[0])));
    EXPECT_FALSE(pWnd->IsPreviewing());

    // The clock is now exactly one interval after the failed start, so the limit is inclusive. A
    // row without a camera is enough to set off the retry, because the window starts the camera it
    // is bound to, not the one of the new row.
    m_i64NowMs += 1;
    m_table.Add(-1);
    EXPECT_TRUE(pWnd->IsPreviewing());
    // The failed attempt left no start entry; the single one comes from the retry.
    EXPECT_EQ(QStringList{Entry("Start Preview", m_cameras[0])}, PreviewEntries());
}

TEST_F(AlarmPreviewWnd, ClosingWritesAStopForABoundCameraEvenIfItNeverRan)
{
    struct Case
    {
        const char* what;
        bool bOffline;
        int iChannel; // 987654: the alarm's channel is in no group
        const char* address;
        QStringList entries;
    };
    const CHandle<CStream> hCamera = m_cameras[1];
    const Case cases[] = {
        {"failed start", true, ChannelLSH(hCamera), "Yard", {Entry("Stop Preview", hCamera)}},
        {"channel in no group", false, 987654, "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The log keeps growing over the cases, so each one compares just the entries added after
        // this count.
        const int iBefore = static_cast<int>(PreviewEntries().size());
        if (c.bOffline)
            hCamera->GetChannel()->SetOffline();
        CAlarmPreviewWnd* pWnd = Open(m_table.Add(c.iChannel, QStringLiteral("Yard")));
        EXPECT_FALSE(pWnd->IsPreviewing());
        // The source text of both rows is "Yard". Where the channel belongs to no group the window
        // shows an empty address instead, and with no camera bound, closing it writes no stop.
        EXPECT_EQ(c.address, pWnd->AddressLabel()->text());
        pWnd->close();
        EXPECT_EQ(c.entries, PreviewEntries().mid(iBefore));
        hCamera->GetChannel()->SetOnline();
    }
}

TEST_F(AlarmPreviewWnd, StepsPastTheEndsAndEmptyTablesChangeOnlyTheButtons)
{
    const uint32_t uiFirst = m_table.Add(ChannelLSH(m_cameras[0]));
    const uint32_t uiSecond = m_table.Add(ChannelLSH(m_cameras[1]));
    CAlarmPreviewWnd* pWnd = Open(uiSecond);
    ASSERT_TRUE(PreEnabled(pWnd));

    // The oldest row goes while the window shows the newest: the buttons follow at once, and a step
    // asked for all the same runs past the start.
    m_table.removeRow(m_table.rowCount() - 1);
    EXPECT_FALSE(PreEnabled(pWnd));
    // The slot is called directly because click() on a disabled button does nothing.
    pWnd->OnPreBtnClicked();
    EXPECT_EQ(CAlarmPreviewWnd::NoAlarm, pWnd->CurrentAlarm());
    EXPECT_EQ(m_cameras[1], pWnd->BoundStream()) << "the live view stays";
    // Having stepped past the start, the window stands on no alarm. From there Previous is open
    // again and leads to the newest row, while Next stays off.
    EXPECT_TRUE(PreEnabled(pWnd));
    EXPECT_FALSE(NextEnabled(pWnd));
    pWnd->PreviousButton()->click();
    EXPECT_EQ(uiSecond, pWnd->CurrentAlarm()) << "a further Previous goes to the newest";
    EXPECT_NE(uiFirst, pWnd->CurrentAlarm());

    m_table.removeRows(0, m_table.rowCount());
    EXPECT_FALSE(PreEnabled(pWnd));
    EXPECT_FALSE(NextEnabled(pWnd));
    // Emptying the table takes away the neighbours but not the window's state: it keeps its alarm
    // number and its running camera.
    EXPECT_EQ(uiSecond, pWnd->CurrentAlarm());
    EXPECT_TRUE(pWnd->IsPreviewing());

    // No table, or no alarm: both buttons off and the number 0.
    CAlarmPreviewWnd noModel(uiFirst, nullptr, nullptr);
    CAlarmPreviewWnd noAlarm(0, &m_table, nullptr);
    for (const CAlarmPreviewWnd* pOther : {&noModel, &noAlarm})
    {
        EXPECT_EQ(0u, pOther->CurrentAlarm());
        EXPECT_FALSE(PreEnabled(pOther));
        EXPECT_FALSE(NextEnabled(pOther));
        EXPECT_TRUE(pOther->BoundStream().IsEmpty());
    }
}

TEST_F(AlarmPreviewWnd, AutomaticPreviewLeavesAnOpenWindowAlone)
{
    const uint32_t uiFirst = m_table.Add(ChannelLSH(m_cameras[0]));
    const uint32_t uiSecond = m_table.Add(ChannelLSH(m_cameras[1]));
    CAlarmPreviewWnd* pWnd = CAlarmPreviewWnd::ShowAlarm(m_panel.get(), &m_table, uiFirst, false);
    EXPECT_TRUE(pWnd->isVisible());
    // The call hands back the window already open, but with false it does not move it to the
    // second alarm. The same call with true, two lines below, does.
    EXPECT_EQ(pWnd, CAlarmPreviewWnd::ShowAlarm(m_panel.get(), &m_table, uiSecond, false));
    EXPECT_EQ(uiFirst, pWnd->CurrentAlarm());
    EXPECT_EQ(pWnd, CAlarmPreviewWnd::ShowAlarm(m_panel.get(), &m_table, uiSecond, true));
    EXPECT_EQ(uiSecond, pWnd->CurrentAlarm());
    EXPECT_EQ(1, m_panel->findChildren<CAlarmPreviewWnd*>().size());
}

// The main view often shows the alarm's camera already: the window joins that running stream, whose
// head reaches a joining preview at once, while the key frame it asks for is still on its way.
TEST_F(AlarmPreviewWnd, ACameraAlreadyShownElsewhereShowsInBoth)
{
    CVideoSurface tile;
    tile.resize(352, 288);
    tile.show();
    Vexmira::CPreviewStream tilePreview;
    tilePreview.SetStream(m_cameras[0]);
    ASSERT_TRUE(tilePreview.StartPreview(tile.WindowHandle()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tile.CurrentImage().isNull(); }, TimeLimit(5000)));

    // Both key frame calls are slowed by 300 ms, so the test holds whichever of them the joining
    // preview makes.
    for (const char* pszFunction : {"QDR_MakeKeyFrame", "QDR_MakeKeyFrameSub"})
    {
        QuadrelSim::Fault slowKeyFrame;
        slowKeyFrame.function = pszFunction;
        slowKeyFrame.delayMs = 300;
        QuadrelSim::InjectFault(slowKeyFrame);
    }
    CAlarmPreviewWnd* pWnd = Open(m_table.Add(ChannelLSH(m_cameras[0])));
    QuadrelSim::ClearFaults();
    EXPECT_TRUE(pWnd->IsPreviewing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pWnd->Surface()->CurrentImage().isNull(); }, TimeLimit(5000)));
    // The tile is emptied first, so a picture found afterwards must be a new frame and not the one
    // shown before the window joined.
    tile.Clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tile.CurrentImage().isNull(); }, TimeLimit(5000)))
        << "the tile keeps running";
    tilePreview.StopPreview();
}

TEST_F(AlarmPreviewWnd, NamesShowAsTypedAndACameraWithoutTheRightIsNotStarted)
{
    const QString strSource = QStringLiteral("<b>Gate</b> & <i>Yard</i>");
    // The user is changed before the window opens, so the very first start already meets the
    // missing preview right.
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("operator", "pw"));
    CAlarmPreviewWnd* pWnd = Open(m_table.Add(ChannelLSH(m_cameras[0]), strSource, strSource));
    EXPECT_EQ(Qt::PlainText, pWnd->AddressLabel()->textFormat());
    EXPECT_EQ(Qt::PlainText, pWnd->TypeLabel()->textFormat());
    EXPECT_EQ(strSource, pWnd->AddressLabel()->text());
    // Qt shows a tool tip as rich text when it looks like markup, so the names have to be escaped
    // there, while the labels are set to plain text and take them unchanged.
    EXPECT_EQ(strSource.toHtmlEscaped(), pWnd->AddressLabel()->toolTip());

    EXPECT_FALSE(pWnd->IsPreviewing());
    EXPECT_EQ(QStringList{"Camera don't have preview privilege."}, m_watch->Rows());
    // The same steps that bring a retry after a failed start: a full interval passes and a row
    // arrives. The notice count staying at 1 shows that a refusal is handled differently.
    m_i64NowMs += CAlarmPreviewWnd::RetryIntervalMs;
    m_table.Add(-1);
    EXPECT_EQ(1, m_watch->Rows().size()) << "a refusal is not tried again";
    EXPECT_TRUE(PreviewEntries().isEmpty());
}

} // namespace

namespace
{

using AlarmPicture = CLiveWorldFixture;

TEST_F(AlarmPicture, OpensInThePanelsViewerAndAMissingOneIsTold)
{
    CNoticeWatch watch;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strPicture = dir.filePath("vca rule 1.jpg");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(strPicture));
    Vexmira::CFileMgr& files = *Vexmira::CSingleton<Vexmira::CFileMgr>::GetInstance();
    // The viewer is opened by the number of a file record, not by path, so both pictures are
    // entered with the file manager. The second path is recorded without a file ever being written
    // there.
    const int32_t iShown =
        files.AddSnapshotFile(-1, -1, 0, "vca rule 1.jpg", strPicture.toStdString(), 100).LSH;
    const QString strGone = dir.filePath("gone.jpg");
    const int32_t iGone = files.AddSnapshotFile(-1, -1, 0, "gone.jpg", strGone.toStdString(), 100).LSH;
    ASSERT_GE(iShown, 0);
    ASSERT_GE(iGone, 0);

    QWidget panel;
    const QString strMissing = QStringLiteral(" is not exist.");
    // A negative number means the alarm has no picture, and nothing is said about it.
    OpenSnapshotFile(&panel, -1, strMissing);
    EXPECT_TRUE(CNoticeWatch::Shown().isEmpty());
    // Both numbers are at least 0, so the sum plus 100 lies above either of them; 3 and 4, for
    // example, give 107. It stands for a number without a record, and the notice is then the bare
    // text with no path before it.
    OpenSnapshotFile(&panel, iGone + iShown + 100, strMissing);
    EXPECT_EQ(strMissing, CNoticeWatch::Shown()) << "no record: no path";
    OpenSnapshotFile(&panel, iGone, strMissing);
    EXPECT_EQ(strGone + strMissing, CNoticeWatch::Shown());
    EXPECT_TRUE(panel.findChildren<SnapShotDialog*>().isEmpty());
    EXPECT_TRUE(watch.Rows().isEmpty()) << "shown only, not entered in the event list";

    // Opened twice on purpose: the second call must find the viewer the panel already owns instead
    // of adding another.
    OpenSnapshotFile(&panel, iShown, strMissing);
    OpenSnapshotFile(&panel, iShown, strMissing);
    const QList<SnapShotDialog*> viewers = panel.findChildren<SnapShotDialog*>();
    ASSERT_EQ(1, viewers.size()) << "the viewer is reused";
    EXPECT_TRUE(viewers.front()->isVisible());
    EXPECT_EQ(strPicture, viewers.front()->PathBox()->currentText());
}

} // namespace
