/*
 * Tests the event search page from the range check up to playing, saving and downloading what a
 * search found. The fixture fills a group with three cameras, builds the models and collects each
 * notice, and its helpers find the page's widgets by object name and press Search from inside the
 * event loop. A search runs on a worker thread and comes back through SignalSearchEnded, so the
 * tests wait for that signal before they read the table and the time line. Two tests cancel a
 * search that hangs or is slow and check that its late results are dropped. The longest test
 * follows one recorder's event through all four panes and compares the operation log at the end.
 */
#include "EventSearchSupport.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Pages/Panel/CAlarmInputModel.h"
#include "Pages/Panel/CEventSearch.h"
#include "PlayWnd/CEventPlaybackPlayWnd.h"
#include "PlayWnd/CEventSearchDownLoad.h"
#include "Playback/CPlaybackEvent.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/CStreamPlayer.h"
#include "Public/CComboBox.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CIntervalSlider.h"
#include "Public/CVideoSlider.h"
#include "Public/ChaseDialog.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Table/CTableView.h"
#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "Public/TimeLine/CTimeSlider.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"
#include "support/LocalTimeTestSupport.h"
#include "support/ModalTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/OperationRows.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>
#include <rendo/RendoControl.h>

#include <algorithm>
#include <cmath>

using namespace Vexmira;

namespace
{

QDateTime Local(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

TEST(EventSearchRange, OneCalendarDayAlsoOnTheDaysTheClockChanges)
{
    // The results depend on the local time zone, so it is fixed to Central European rules, where
    // the clock changes on the last Sundays of March and October.
    CTimeZonePin pin;
    pin.Pin("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case
    {
        QDateTime start;
        QDateTime end;
        CEventSearch::RangeCheck expected;
    };
    // The limit is the calendar day and not 86,400 seconds. On 30 March 2014 midnight to midnight
    // is just 82,800 seconds and is still refused, while 26 October is accepted up to 23:59:59
    // although that is longer than a normal day.
    const Case cases[] = {
        {Local(2014, 6, 1, 12, 0, 0), Local(2014, 6, 1, 12, 0, 0), CEventSearch::RangeOk},
        {Local(2014, 6, 1, 0, 0, 0), Local(2014, 6, 1, 23, 59, 59), CEventSearch::RangeOk},
        {Local(2014, 6, 1, 0, 0, 0), Local(2014, 6, 2, 0, 0, 0), CEventSearch::LongerThanADay},
        {Local(2014, 6, 1, 12, 0, 1), Local(2014, 6, 1, 12, 0, 0), CEventSearch::StartAfterEnd},
        // The 25-hour day: 89,999 real seconds are still the one day shown by default.
        {Local(2014, 10, 26, 0, 0, 0), Local(2014, 10, 26, 23, 59, 59), CEventSearch::RangeOk},
        {Local(2014, 10, 26, 0, 0, 0), Local(2014, 10, 27, 0, 0, 0), CEventSearch::LongerThanADay},
        // The 23-hour day.
        {Local(2014, 3, 30, 0, 0, 0), Local(2014, 3, 30, 23, 59, 59), CEventSearch::RangeOk},
        {Local(2014, 3, 30, 0, 0, 0), Local(2014, 3, 31, 0, 0, 0), CEventSearch::LongerThanADay},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString() + " " +
                     c.end.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(c.expected, CEventSearch::CheckRange(c.start, c.end));
    }
    // Gives the process its own zone back, so that later tests do not run with the pinned one.
    pin.Restore();
}

class EventSearchPageTest : public CEventSearchFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CEventSearchFixture::SetUp());
        m_hGroup = Groups()->AddGroup("entrance");
        for (size_t i = 0; i < 3; ++i)
            m_hGroup->AddStream(m_channels[i], APPEND);
        BuildModels();
        // The one notice service, as the application object makes it.
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        // The notice service outlives the fixture. Using m_context as the receiver ends the
        // connection when the fixture is destroyed, so the lambda is not called with a dead
        // object.
        QObject::connect(CBusinessInterfaceMgr::Instance(),
                         &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, &m_context,
                         [this](const QString& strText) { m_lstNotices << strText; });
    }

    // The widgets a test needs from one page. The pointers belong to the page and are valid as
    // long as it is.
    struct Ui
    {
        QRadioButton* pMotion;
        QRadioButton* pInput;
        CComboBox* pGroup;
        CComboBox* pStream;
        CDateTimeEdit* pStart;
        CDateTimeEdit* pStop;
        QPushButton* pSearch;
        CTableView* pTable;
    };
    // Looks the widgets up by object name. findChild gives null for a name or type that does not
    // match, so renaming a widget in the page has to be followed here.
    static Ui UiOf(CEventSearch& page)
    {
        return {page.findChild<QRadioButton*>("m_pRBtnMotion"), page.findChild<QRadioButton*>("m_pRBtnInput"),
                page.findChild<CComboBox*>("m_pCmbGroup"),      page.findChild<CComboBox*>("m_pCmbStream"),
                page.findChild<CDateTimeEdit*>("m_pTimeStart"), page.findChild<CDateTimeEdit*>("m_pTimeStop"),
                page.findChild<QPushButton*>("m_pSearchBtn"),   page.findChild<CTableView*>("m_pTableEvent")};
    }
    // An unknown name makes findText return -1, which clears the selection, and the caller gets
    // false.
    static bool SelectGroup(const Ui& ui, const QString& strName)
    {
        const int iRow = ui.pGroup->findText(strName);
        ui.pGroup->setCurrentIndex(iRow);
        return iRow >= 0;
    }
    // Presses Search and waits until the search has come back to the page.
    static bool Search(CEventSearch& page, const Ui& ui)
    {
        bool bEnded = false;
        // Connected before the click is queued, so a search that ends very quickly is not missed.
        QMetaObject::Connection c =
            QObject::connect(&page, &CEventSearch::SignalSearchEnded, &page, [&bEnded] { bEnded = true; });
        // The click is queued and runs inside the wait below. Pressing directly could keep this
        // function in the page's modal wait dialog before the waiting has begun.
        QTimer::singleShot(0, ui.pSearch, &QPushButton::click);
        const bool bDone = QTest::qWaitFor([&] { return bEnded; }, TimeLimit(30000));
        // The lambda holds a reference to a local variable, so the connection must not live longer
        // than this call. The page itself goes on and can search again.
        QObject::disconnect(c);
        return bDone;
    }
    // Presses Search, cancels its wait dialog once it is up and waits for the page: the milliseconds the
    // Cancel took, -1 when the search never came back.
    static qint64 SearchAndCancel(CEventSearch& page, const Ui& ui)
    {
        qint64 i64CancelMs = -1;
        // Arranged before Search is called, because the dialog appears while Search is waiting and
        // there is no later chance to act on it.
        WhenModal<ChaseDialog>(
            [&](ChaseDialog* pChase)
            {
                QElapsedTimer cancel;
                // Times the reject call alone. The time the search takes to open its dialog or to
                // end is not part of the result.
                cancel.start();
                pChase->reject();
                i64CancelMs = cancel.elapsed();
            });
        return Search(page, ui) ? i64CancelMs : -1;
    }
    void Yesterday(const Ui& ui) const
    {
        ui.pStart->setDateTime(QDateTime::fromSecsSinceEpoch(m_i64Day));
        // 86399 seconds after midnight is 23:59:59, the last second that still belongs to the same
        // day.
        ui.pStop->setDateTime(QDateTime::fromSecsSinceEpoch(m_i64Day).addSecs(86399));
    }
    // Shows the page set to search the entrance group's first camera over yesterday.
    Ui OnTheEntranceYesterday(CEventSearch& page) const
    {
        page.show();
        const Ui ui = UiOf(page);
        EXPECT_TRUE(SelectGroup(ui, "entrance"));
        Yesterday(ui);
        // The camera is chosen after the group, since the list of cameras follows the group.
        ui.pStream->setCurrentIndex(0);
        return ui;
    }

    CHandle<CGroup> m_hGroup;
    QObject m_context;
    QStringList m_lstNotices;
};

// The first camera has events all day and the third has none, so one page shows a full result, an
// empty one and a refused range in turn.
TEST_F(EventSearchPageTest, AMotionSearchListsEveryEventOfTheDayAndNothingFoundSaysSo)
{
    CEventSearch page;
    page.show();
    const Ui ui = UiOf(page);
    ASSERT_TRUE(SelectGroup(ui, "entrance"));
    EXPECT_EQ(QTime(23, 59, 59), ui.pStop->time()) << "today's whole day by default";
    Yesterday(ui);
    ui.pStream->setCurrentIndex(0);
    ASSERT_TRUE(Search(page, ui));
    EXPECT_EQ(kManyEvents, ui.pTable->model()->rowCount());
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(m_i64Day).toString("yyyy-MM-dd hh:mm:ss"),
              ui.pTable->model()->index(0, 0).data().toString());
    EXPECT_EQ("Motion Detection", ui.pTable->model()->index(0, 1).data().toString());
    EXPECT_EQ(1, page.SearchKind());
    EXPECT_EQ(kManyEvents, page.findChild<CTimeSlider*>("frameTimeSlider")->RecordSeries()->RectCount())
        << "one span per event, however many hand-overs brought them";

    // An empty result is still a search that ends normally: the old rows go away and the page says
    // that nothing was found.
    ui.pStream->setCurrentIndex(2);
    ASSERT_TRUE(Search(page, ui));
    EXPECT_EQ(0, ui.pTable->model()->rowCount());
    EXPECT_TRUE(m_lstNotices.contains("No files to find."));

    // A day and a second is refused before anything is searched.
    ui.pStop->setDateTime(ui.pStart->dateTime().addDays(1));
    // Clicked directly and not through Search: the refusal comes at once and there is no end of a
    // search to wait for.
    QTest::mouseClick(ui.pSearch, Qt::LeftButton);
    EXPECT_TRUE(
        m_lstNotices.contains("Only support the Remote Recording Files query within one day period."));
}

// Removing a camera must clear the results if they came from that camera and leave them alone
// otherwise. The test removes the third camera first and the searched one after it.
TEST_F(EventSearchPageTest, ResultsGoWithTheSearchedCameraAndAFailureSaysWhy)
{
    CEventSearch page;
    const Ui ui = OnTheEntranceYesterday(page);
    ASSERT_TRUE(Search(page, ui));
    ASSERT_EQ(kManyEvents, ui.pTable->model()->rowCount());

    auto* pGroups =
        qobject_cast<CGroupModel*>(CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    const int iGroupRow = ui.pGroup->currentIndex();
    m_hGroup->RemoveStreamAt(2);
    // Waits until the group model has noticed the removal. Without it the row count would be
    // checked before the page had a chance to react wrongly.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pGroups->GetStreams(iGroupRow).size() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(kManyEvents, ui.pTable->model()->rowCount()) << "another camera left";
    m_hGroup->RemoveStreamAt(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.pTable->model()->rowCount() == 0; }, TimeLimit(5000)));
    // The kind goes back to 0 with the results, from the 1 that a motion search sets.
    EXPECT_EQ(0, page.SearchKind());

    // Affects the next call of this function alone, so it must be set right before the search that
    // is meant to fail.
    QuadrelSim::FailNext("QDR_FindFileByEvent", QDR_ERR_OPERATION);
    // The second camera is the one left in the group, so it is at index 0 now.
    ui.pStream->setCurrentIndex(0);
    ASSERT_TRUE(Search(page, ui));
    EXPECT_EQ(0, ui.pTable->model()->rowCount());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_lstNotices.isEmpty() && m_lstNotices.last().contains("29"); },
                                TimeLimit(5000)))
        << m_lstNotices.join('|').toStdString();
}

// On the world clock: a recorder's 13-minute motion events of one day, then all four panes play together.
// Whether a pane's painted surface holds anything but black.
bool ShowsPicture(const QImage& image)
{
    // Looks at every eighth pixel in both directions, which is 1200 samples for a 320x240 picture.
    // Grey values up to 16 count as black, and an image without pixels gives false.
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8)
            if (qGray(image.pixel(x, y)) > 16)
                return true;
    return false;
}

// What the window shows of a widget: its last paint, not a fresh rendering.
QImage OnScreen(const QWidget& widget)
{
    // grabWindow counts from the corner of the window, so the widget's own corner is converted to
    // window coordinates first.
    const QPoint origin = widget.mapTo(widget.window(), QPoint(0, 0));
    return widget.screen()
        ->grabWindow(widget.window()->winId(), origin.x(), origin.y(), widget.width(), widget.height())
        .toImage();
}

// The columns of the time line whose bar row shows the colour of an event's span.
int SpanColumns(const CTimeSlider& timeLine)
{
    const QImage image = OnScreen(*timeLine.View());
    int iColumns = 0;
    // A column counts once, however many of its pixels match, because the inner loop stops at the
    // first hit. Rows 29 to 35 are examined, or fewer if the image is lower.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 29; y < 36 && y < image.height(); ++y)
            if (image.pixelColor(x, y) == QColor(113, 160, 250))
            {
                ++iColumns;
                break;
            }
    return iColumns;
}

// The operation rows of playback, clips, downloads and snapshots written after the first uFrom rows.
std::vector<int> PlaybackRowsFrom(size_t uFrom)
{
    std::vector<int> codes;
    const std::vector<OperationRow> rows = ReadOperationRows();
    // Starting at uFrom leaves out what was logged before. If no rows were added since, the result
    // is empty.
    for (size_t i = uFrom; i < rows.size(); ++i)
        if (rows[i].iType >= LogCodeNumber(OPLOG_START_REMOTE_PLAYBACK) &&
            rows[i].iType <= LogCodeNumber(OPLOG_PLAYBACK_SNAPSHOT))
            codes.push_back(rows[i].iType);
    return codes;
}

// Uses one page from search to download, so each part starts in the state the part before it left.
// The second event of the day is chosen, and its start time is the reference for playback, the
// click on the time line and the download.
TEST_F(EventSearchPageTest, EventPlaybackE2E)
{
    CSystemParamMgr& params = *CSingleton<CSystemParamMgr>::GetInstance();
    // The folders for clips and snapshots are set before the page exists, since the recording
    // steps further down write real files.
    params.Init();
    ASSERT_TRUE(params.GetSystemParam()->SetVideoFile(m_strAppDir + "/Video clips/"));
    ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strAppDir + "/Capture shots/"));
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.30");
    setup.serial = "HOURLY-1";
    AddWorld(setup);
    CHandle<CDevice> hRecorder = AddByAddress("recorder", "192.0.2.30");
    ASSERT_FALSE(hRecorder.IsEmpty());
    if (!hRecorder->IsLogin())
    {
        ASSERT_TRUE(hRecorder->Login());
    }
    CHandle<CGroup> hHall = Groups()->AddGroup("hall");
    const auto channels = ChannelsOf(hRecorder);
    for (size_t i = 0; i < 4; ++i)
        hHall->AddStream(channels[i], APPEND);
    BuildModels();

    CEventSearch page;
    page.resize(1200, 800);
    page.show();
    const Ui ui = UiOf(page);
    ASSERT_TRUE(SelectGroup(ui, "hall"));
    ui.pStream->setCurrentIndex(0);
    // Just after midnight today holds too few finished events: the day before is as good a day.
    if (QTime::currentTime() < QTime(0, 30))
    {
        const QDate yesterday = QDate::currentDate().addDays(-1);
        ui.pStart->setDateTime(QDateTime(yesterday, QTime(0, 0)));
        ui.pStop->setDateTime(QDateTime(yesterday, QTime(23, 59, 59)));
    }
    ASSERT_TRUE(Search(page, ui));
    const int iRows = ui.pTable->model()->rowCount();
    // Row 1 is played later, so at least two events are needed.
    ASSERT_GE(iRows, 2) << "the day's events so far";
    const QDateTime first =
        QDateTime::fromString(ui.pTable->model()->index(0, 0).data().toString(), "yyyy-MM-dd hh:mm:ss");
    const QDateTime second =
        QDateTime::fromString(ui.pTable->model()->index(1, 0).data().toString(), "yyyy-MM-dd hh:mm:ss");
    EXPECT_EQ(13 * 60, first.secsTo(second));
    auto* pTimeLine = page.findChild<CTimeSlider*>("frameTimeSlider");
    ASSERT_NE(nullptr, pTimeLine);
    EXPECT_EQ(iRows, pTimeLine->RecordSeries()->RectCount()) << "a span on the time line for each event";
    // Asks for one coloured column per event but at most ten, as spans on a full day are narrow
    // and may share columns. With four events, four columns are enough.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return SpanColumns(*pTimeLine) >= std::min(iRows, 10); }, TimeLimit(5000)))
        << "the spans stand out from the groove in their own colour";

    auto* pPlay = page.findChild<QAbstractButton*>("m_pBtnPlay");
    ASSERT_TRUE(pPlay->isEnabled());
    // The current row decides where playback starts, so it is set before Play is pressed.
    ui.pTable->setCurrentIndex(ui.pTable->model()->index(1, 0));
    pPlay->click();
    CPlaybackEvent& engine = page.PlaybackEvent();
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine.IsPlaying(); }, TimeLimit(10000)));
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            for (size_t i = 0; i < 4; ++i)
                if (engine.GetPlayer(i) == nullptr ||
                    engine.GetPlayer(i)->GetPlayTime() < second.toSecsSinceEpoch() - 30)
                    return false;
            return true;
        },
        TimeLimit(10000)))
        << "all four panes play from the chosen event";
    const QRect played = ui.pTable->visualRect(ui.pTable->model()->index(1, 0));
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            // Reads a pixel near the left edge of the row, where the background is less likely to
            // be covered by text.
            return OnScreen(*ui.pTable->viewport()).pixelColor(played.left() + 2, played.center().y()) ==
                   QColor(188, 215, 245);
        },
        TimeLimit(5000)))
        << "the played row is lit";
    const QList<CVideoSurface*> surfaces = page.findChildren<CVideoSurface*>();
    ASSERT_EQ(4, surfaces.size());
    for (CVideoSurface* pSurface : surfaces)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return ShowsPicture(OnScreen(*pSurface)); }, TimeLimit(10000)))
            << "every pane shows its pictures, not a black surface";
    }
    // The frame numbers the pictures carry rise in every pane (the clip loops every ten seconds).
    const auto lastFrame = [&](size_t iPane)
    {
        RendoPortCounters counters;
        return RendoControl_GetCounters(engine.GetPlayer(iPane)->GetPlayPort(), &counters)
                   ? counters.lastBarcode
                   : -1;
    };
    for (size_t i = 0; i < 4; ++i)
    {
        const int iFrame = lastFrame(i);
        // The number has to rise, or fall by more than 200, which can only be the clip starting
        // over. From 240, a 10 is accepted as a new round, while 239 is not accepted as progress.
        EXPECT_TRUE(QTest::qWaitFor([&] { return lastFrame(i) > iFrame || lastFrame(i) < iFrame - 200; },
                                    TimeLimit(5000)))
            << "pane " << i << " stays at frame " << iFrame;
    }

    // Faster, pause, resume, one step, resume: every pane plays on at 1x.
    const auto everyPlayer = [&](const auto& pred)
    {
        for (size_t i = 0; i < 4; ++i)
            if (engine.GetPlayer(i) == nullptr || !pred(*engine.GetPlayer(i)))
                return false;
        return true;
    };
    auto* pSpeed = page.findChild<CIntervalSlider*>();
    ASSERT_NE(nullptr, pSpeed);
    pSpeed->Slider()->setValue(pSpeed->Slider()->maximum());
    // Setting the value in code does not release the handle, so the slot that reacts to the
    // release is called by hand.
    pSpeed->OnSliderReleased();
    EXPECT_TRUE(everyPlayer([](CStreamPlayer& p) { return p.GetPlaySpeed() == 3; }));
    page.findChild<QAbstractButton*>("m_pBtnPause")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return everyPlayer([](CStreamPlayer& p) { return p.IsPaused(); }); },
                                TimeLimit(5000)));
    pPlay->click();
    auto* pStep = page.findChild<QAbstractButton*>("m_pBtnStepPlay");
    ASSERT_TRUE(pStep->isEnabled());
    // A step shows one picture and leaves the panes paused, which is why Play has to be pressed
    // again below.
    pStep->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return everyPlayer([](CStreamPlayer& p) { return p.IsPaused(); }); },
                                TimeLimit(5000)));
    pPlay->click();
    // Taken after Play was pressed. The time must grow beyond it, so panes that are no longer
    // paused but stand still do not pass.
    const int64_t i64Resumed = engine.GetMinPlayTime();
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            // The speed is a step and not a factor: 0 is normal speed and 3 was the fastest. The
            // resume after the single step has to bring it back to 0.
            return everyPlayer([](CStreamPlayer& p) { return !p.IsPaused() && p.GetPlaySpeed() == 0; }) &&
                   engine.GetMinPlayTime() > i64Resumed;
        },
        TimeLimit(10000)))
        << "all panes play on at 1x";
    // The slider's middle is normal speed, so the handle has to follow the speed back as well.
    EXPECT_EQ((pSpeed->Slider()->maximum() + pSpeed->Slider()->minimum()) / 2, pSpeed->Slider()->value());

    // A click on the time line, in its narrowest window: every pane goes on at the clicked time.
    while (pTimeLine->ZoomLevel() < 13)
        pTimeLine->OnSlotZoomOut();
    QSignalSpy clicks(pTimeLine, qOverload<time_t, time_t>(&CTimeSlider::MouseClick));
    const int64_t i64Target = second.toSecsSinceEpoch() + 10;
    const QRect plot = pTimeLine->View()->CurrentPlotRect();
    double dFirst = 0;
    double dLast = 0;
    pTimeLine->View()->TimeAxis().GetRange(dFirst, dLast);
    // The axis counts seconds from the start of the visible range, so the target is converted from
    // an absolute time to that offset.
    const double dAt = static_cast<double>(i64Target - pTimeLine->Window().RangeStart());
    // Scales the offset linearly to the plot's width. If the axis ran from 0 to 600 over 1200
    // pixels, an offset of 100 would be 200 pixels from the plot's left edge.
    const int xTarget =
        plot.left() + static_cast<int>(std::lround((dAt - dFirst) * plot.width() / (dLast - dFirst)));
    // Noted just before the click, so the comparison at the end begins with the playback that the
    // click starts.
    const size_t uRowsBefore = ReadOperationRows().size();
    QElapsedTimer sinceClick;
    sinceClick.start();
    QTest::mousePress(pTimeLine, Qt::LeftButton, Qt::NoModifier, QPoint(xTarget, 30));
    QTest::mouseRelease(pTimeLine, Qt::LeftButton, Qt::NoModifier, QPoint(xTarget, 30));
    ASSERT_EQ(1, clicks.size());
    // The signal carries the first and last time that the clicked pixel covers. Their difference
    // is how far a click can miss the target by rounding.
    const int64_t i64PerPixel = clicks.front().at(1).value<time_t>() - clicks.front().at(0).value<time_t>();
    const int64_t i64Clicked = clicks.front().at(0).value<time_t>();
    ASSERT_LE(std::abs(i64Clicked - i64Target), i64PerPixel + 1) << "the click lands on the event";
    // The panes start again one after the other, the page waiting for each, so the first plays on while
    // the others start: a loaded machine lets the test see each at a time from the clicked one on, none at
    // the lead-in, and no further on than the time since the click at 1x.
    const auto atTheClickedTime = [&](size_t i)
    {
        const int64_t t = engine.GetPlayer(i)->GetPlayTime();
        // Allows three seconds on both sides. For a click at 1000 that was 4.2 seconds ago, a pane
        // may be anywhere from 997 to 1007.
        return t >= i64Clicked - 3 && t <= i64Clicked + sinceClick.elapsed() / 1000 + 3;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        { return atTheClickedTime(0) && atTheClickedTime(1) && atTheClickedTime(2) && atTheClickedTime(3); },
        TimeLimit(10000)))
        << "clicked " << i64Clicked << " " << sinceClick.elapsed() << " ms ago, panes at "
        << engine.GetPlayer(0)->GetPlayTime() << " " << engine.GetPlayer(1)->GetPlayTime() << " "
        << engine.GetPlayer(2)->GetPlayTime() << " " << engine.GetPlayer(3)->GetPlayTime();

    // Snapshot, clip and download through the first pane's own buttons.
    auto* pPane = page.findChild<CEventPlaybackPlayWnd*>("framePlayArea1");
    ASSERT_NE(nullptr, pPane);
    QSignalSpy snapshots(CBusinessInterfaceMgr::Instance(),
                         &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom);
    // A pane ahead of the others is held for them a moment, its capture off meanwhile; the button follows
    // the hold at the page's next tick, so a press just after a hold began is refused and pressed again.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            // The check for an empty spy keeps a second picture from being taken, as the log below
            // has to hold exactly one snapshot row.
            if (snapshots.isEmpty() && pPane->CaptureButton()->isEnabled() &&
                !engine.GetPlayer(0)->IsPaused())
                pPane->CaptureButton()->click();
            return !snapshots.isEmpty();
        },
        TimeLimit(10000)));
    EXPECT_FALSE(QImage(snapshots.front().at(0).toString()).isNull()) << "the snapshot is a picture";

    pPane->RecordButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPane->RecordButton()->toolTip() == "Stop Recording"; },
                                TimeLimit(5000)));
    const int64_t i64ClipFrom = engine.GetPlayer(0)->GetPlayTime();
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine.GetPlayer(0)->GetPlayTime() > i64ClipFrom + 1; },
                                TimeLimit(10000)));
    pPane->RecordButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPane->RecordButton()->toolTip() == "Start Recording"; },
                                TimeLimit(5000)));
    QString strClip;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            // Read again on each poll, since the path of the finished clip may not be known in the
            // first round.
            strClip = LocalToQString(engine.GetPlayer(0)->GetLastClip().FilePath);
            return QFileInfo::exists(strClip);
        },
        TimeLimit(5000)));
    // Stopping before the download fixes the order in the log: the playback's end comes before the
    // download's start.
    page.findChild<QAbstractButton*>("m_pBtnStop")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !engine.IsPlaying(); }, TimeLimit(10000)));

    // The played event, downloaded from the pane's dialog. The recorder sends eight seconds of
    // recording a second of the world's clock, which runs faster from here on.
    QuadrelSim::SetClockScale(16);
    // Set up before the download starts, because the path of the finished file is read from one of
    // its notices.
    QSignalSpy notices(CBusinessInterfaceMgr::Instance(),
                       &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    pPane->DownloadButton()->click();
    CEventSearchDownLoad* pDialog = pPane->DownloadDialog();
    ASSERT_NE(nullptr, pDialog);
    ASSERT_EQ(second.addSecs(-30).toString("yyyy-MM-dd hh:mm:ss"), pDialog->Model()->item(1, 1)->text())
        << "row 1 is the played event, with its lead-in";
    pDialog->Model()->item(1, 0)->setCheckState(Qt::Checked);
    pDialog->DownloadButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pDialog->Model()->item(1, 3)->text() == "Download Completed"; },
                                TimeLimit(10000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pDialog->StopButton()->isEnabled(); }, TimeLimit(5000)))
        << "idle again";
    QString strDownload;
    // Notices are plain texts. The one that names an existing file is taken to be the download's
    // path, and others are passed over.
    for (const QList<QVariant>& notice : notices)
        if (QFileInfo::exists(notice.at(0).toString()))
            strDownload = notice.at(0).toString();
    ASSERT_FALSE(strDownload.isEmpty()) << "the finished download names its file";

    // Playing both files locally shows that they hold a usable recording and are not just files
    // with the right name.
    for (const QString& strPath : {strClip, strDownload})
    {
        CPlaybackLocal local;
        EXPECT_TRUE(local.PlayFile(QStringToStdString(strPath), nullptr)) << strPath.toStdString();
        local.Stop();
    }
    // The rows are compared in full and in order, so an extra or missing row fails the test. The
    // plain start and stop of playback stand for the clip, which was made inside the remote
    // playback.
    EXPECT_EQ((std::vector<int>{LogCodeNumber(OPLOG_START_REMOTE_PLAYBACK),
                                LogCodeNumber(OPLOG_PLAYBACK_SNAPSHOT), LogCodeNumber(OPLOG_START_PLAYBACK),
                                LogCodeNumber(OPLOG_STOP_PLAYBACK), LogCodeNumber(OPLOG_STOP_REMOTE_PLAYBACK),
                                LogCodeNumber(OPLOG_START_PLAYBACK_DOWNLOAD),
                                LogCodeNumber(OPLOG_STOP_PLAYBACK_DOWNLOAD)}),
              PlaybackRowsFrom(uRowsBefore));
}

// Cancel while the recorder takes 5 s of world time to answer the search: the page is back at once, the late
// answer changes nothing, and once it has come a new search fills the page.
TEST_F(EventSearchPageTest, CancelWhileTheAnswerIsSlowDropsTheLateAnswer)
{
    CEventSearch page;
    const Ui ui = OnTheEntranceYesterday(page);
    // With the clock paused, the 5000 ms of the injected delay cannot pass on their own. The
    // answer stays outstanding until the test moves the clock.
    QuadrelSim::PauseClock();
    QuadrelSim::InjectFault({"QDR_FindFileByEvent", 0, 5000, 1});
    const int iFinds = QuadrelSim::CountCalls("QDR_FindFileByEvent");
    const qint64 i64CancelMs = SearchAndCancel(page, ui);
    // A value of -1 would mean that the page never reported the end of the cancelled search.
    EXPECT_GE(i64CancelMs, 0);
    EXPECT_LT(i64CancelMs, TimeLimit(200));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(page.SearchThread().isRunning()) << "the answer is still on its way";

    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            // Repeated on each poll: the worker may not have reached its wait when the clock is
            // first moved, and a single step could then be too early.
            QuadrelSim::AdvanceClock(5000);
            return page.SearchThread().isFinished();
        },
        TimeLimit(20000)));
    EXPECT_GT(QuadrelSim::CountCalls("QDR_FindFileByEvent"), iFinds);
    // Hands over anything the worker queued before it finished. Without this the empty table would
    // prove nothing about the late answer.
    QCoreApplication::processEvents();
    EXPECT_EQ(0, ui.pTable->model()->rowCount()) << "the late answer is dropped";
    EXPECT_EQ(0, page.findChild<CTimeSlider*>("frameTimeSlider")->RecordSeries()->RectCount());
    // A dropped answer must not be mistaken for an empty result, which would raise this notice.
    EXPECT_FALSE(m_lstNotices.contains("No files to find."));

    // The next search needs running time again, as its calls would otherwise wait on a clock that
    // stands still.
    QuadrelSim::ResumeClock();
    ASSERT_TRUE(Search(page, ui));
    EXPECT_EQ(kManyEvents, ui.pTable->model()->rowCount());
}

// Measures the longest pause between timer ticks while logins hang, first for the alarm inputs and
// then for a cancelled search. A login on the GUI thread would stop the ticks.
TEST_F(EventSearchPageTest, WithUnreachableDevicesTheGuiKeepsTickingAndCancelComesBackAtOnce)
{
    // Three devices that do not answer: every login hangs until released.
    CHandle<CGroup> hFar = Groups()->AddGroup("far");
    std::vector<CHandle<CDevice>> vecFar;
    for (int i = 0; i < 3; ++i)
    {
        const std::string strAddress = "192.0.2." + std::to_string(21 + i);
        QuadrelSim::DeviceSetup setup = EncoderSetup(strAddress);
        setup.serial = "FAR-" + std::to_string(i);
        AddWorld(setup);
        vecFar.push_back(AddByAddress("far" + std::to_string(i), strAddress));
        ASSERT_FALSE(vecFar.back().IsEmpty());
        if (!vecFar.back()->IsLogin())
        {
            // Each device is logged in once so that its channels are known and one can join the
            // group. It is logged out again below, which makes the page need a new login.
            ASSERT_TRUE(vecFar.back()->Login());
        }
        hFar->AddStream(ChannelsOf(vecFar.back())[0], APPEND);
        vecFar.back()->Logout();
    }
    // Injected after the devices were added, or the logins above would hang. The count of 10
    // leaves enough for both the list of inputs and the search.
    QuadrelSim::InjectFault({"QDR_Login_V30", 0, -1, 10});
    BuildModels();

    CEventSearch page;
    page.show();
    const Ui ui = UiOf(page);
    QElapsedTimer clock;
    clock.start();
    qint64 i64Last = 0;
    qint64 i64LongestGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &ticker,
                     [&]
                     {
                         const qint64 i64Now = clock.elapsed();
                         // Keeps the longest time between two ticks. Ticks come about every 50 ms,
                         // so a thread blocked for 400 ms would leave a gap of at least that
                         // length.
                         i64LongestGap = std::max(i64LongestGap, i64Now - i64Last);
                         i64Last = i64Now;
                     });
    ticker.start(50);

    // Switching to alarm inputs makes the page list the group's inputs, which needs the logins
    // that now hang.
    ui.pInput->setChecked(true);
    ASSERT_TRUE(SelectGroup(ui, "far"));
    EXPECT_TRUE(page.AlarmInputModel()->IsLoginPending());
    ui.pMotion->setChecked(true);
    ui.pStream->setCurrentIndex(0);
    // The search needs a login of its own and hangs in the worker, so Cancel has to work without
    // waiting for it.
    const qint64 i64CancelMs = SearchAndCancel(page, ui);
    EXPECT_GE(i64CancelMs, 0);
    EXPECT_LT(i64CancelMs, TimeLimit(100));
    EXPECT_TRUE(page.SearchThread().isRunning()) << "the hanging login was left to the worker";
    // Lets the event loop run until 300 ms have passed since the clock started, so there are
    // enough ticks to judge the gap by.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() > 300; }, TimeLimit(1000)));
    // Under the thread checker its own work on the GUI thread would be measured too; there the hang shows it
    // alone: a login on the GUI thread would never come back to release it.
    if (kTimeLimitFactor == 1)
    {
        EXPECT_LT(i64LongestGap, TimeLimit(250)) << "the GUI thread never waited for a login";
    }

    // The hanging logins have to be let go before the waits below, since neither the search thread
    // nor the list can finish while they hang.
    QuadrelSim::ReleaseHangs();
    QuadrelSim::ClearFaults();
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.SearchThread().isFinished(); }, TimeLimit(20000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.AlarmInputModel()->IsLoginPending(); }, TimeLimit(20000)));
    // Delivers results that are still queued, so the check afterwards sees whether the page
    // dropped them.
    QCoreApplication::processEvents();
    EXPECT_EQ(0, ui.pTable->model()->rowCount()) << "the cancelled search's results are dropped";
}

} // namespace
