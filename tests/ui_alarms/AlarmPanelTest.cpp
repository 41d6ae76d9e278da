// The alarm and event panel over the alarm centre: filters, clearing, notations that reach the end row
// and the alarm log, the mail button's checks, the list tabs and page mode, and alarms raised by the
// world's threads while the panel listens.
#include "AlarmUiFixture.h"

#include "Alarm/Core/CAlarmFactoryV30.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "ModuleCore/CAlarmAppLog.h"
#include "Pages/Panel/CAlarmEvent.h"
#include "Pages/Panel/CAlarmModel.h"
#include "Pages/Panel/CAlarmPreviewWnd.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"
#include "WalluxBridge/CWalluxBridge.h"
#include "support/TimeLimitTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include <set>
#include <thread>

using namespace Vexmira;

namespace
{

// Drives a real panel over the alarm centre and the shared alarm model, checking what the list,
// label, buttons and alarm log show. Alarms come in by three roads: straight into the model with
// OnAlarm, through the centre with ProcessAlarm when start and end matter, or from the simulated
// device. Rows may arrive later than the call that caused them, so tests wait on the model's row
// count before they read cells. The view works on the proxy, so a model cell has to be mapped
// before it is edited or clicked.
class AlarmPanel : public CAlarmUiFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only leaves that function; the macro makes this one
        // stop too, before a panel is built on half-made models.
        ASSERT_NO_FATAL_FAILURE(CAlarmUiFixture::SetUp());
        // The manager may be left from an earlier test in the same process, so it is created only
        // when there is none.
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        // Built after the base set-up, which rebuilds the shared models and installs the message
        // box hook.
        m_pPanel = std::make_unique<CAlarmEvent>();
        // The height asked for here does not last while the content is folded: the tabs test still
        // starts from DOCKED_HEIGHT.
        m_pPanel->resize(1000, CAlarmEvent::RAISED_HEIGHT);
        m_pPanel->show();
        AttachModelTester(m_pPanel->GetAlarmModel());
        AttachModelTester(m_pPanel->GetAlarmProxy());
    }
    void TearDown() override
    {
        // The panel goes first, because the base tear-down releases the shared models and takes
        // the message box hook away.
        m_pPanel.reset();
        CAlarmUiFixture::TearDown();
    }

    static CAlarmCenter* Center() { return CSingleton<CAlarmCenter>::GetInstance(); }
    // Motion(2), for example, is a motion alarm on the second channel under the name "DVR C2".
    // Tests often pass the raw pointer of such a temporary to OnAlarm, so whatever the model keeps
    // it must take during the call.
    AlarmInfoPtr Motion(int no) const
    {
        return MakeAlarmInfo<CMotionDetectionAlarmInfo>(0, DVRLSH(), ChannelLSH(no),
                                                        "DVR C" + std::to_string(no));
    }
    CAlarmModel* Model() const { return m_pPanel->GetAlarmModel(); }
    QSortFilterProxyModel* Proxy() const { return m_pPanel->GetAlarmProxy(); }
    template <typename T> T* Child(const char* pszName) const
    {
        // Looks up by Qt object name, so renaming a widget in the panel breaks the tests here. A
        // missing one is recorded as a failure with its name, yet null is still returned, since
        // ASSERT cannot be used in a function that returns a value.
        T* pChild = m_pPanel->findChild<T*>(pszName);
        EXPECT_NE(pChild, nullptr) << pszName;
        return pChild;
    }
    QCheckBox* Box(const char* pszName) const { return Child<QCheckBox>(pszName); }
    bool WaitRows(int iRows) const
    {
        // Counts the model's rows, hidden ones included, not the proxy's. qWaitFor runs the event
        // loop meanwhile, which lets queued rows come in.
        return QTest::qWaitFor([&] { return Model()->rowCount() == iRows; }, TimeLimit(5000));
    }
    std::set<QString> ShownKeys() const
    {
        // A set folds rows with the same key into one: two motion rows give a single "Filter003".
        // Tests that care how many rows show check the proxy's count as well.
        std::set<QString> keys;
        for (int iRow = 0; iRow < Proxy()->rowCount(); ++iRow)
            keys.insert(
                Proxy()->index(iRow, CAlarmModel::ColumnContent).data(CAlarmModel::FilterKeyRole).toString());
        return keys;
    }
    // The proxy index of the top row's cell.
    QModelIndex TopCell(int iColumn) const
    {
        // Row 0 of the model is the newest alarm. If the filter hides it, the mapping gives an
        // invalid index.
        const QModelIndex source = Model()->index(0, iColumn);
        return Proxy()->mapFromSource(source);
    }

    // Held by pointer so that tear-down can end it early and a test can replace it with a second
    // panel.
    std::unique_ptr<CAlarmEvent> m_pPanel;
};

TEST_F(AlarmPanel, TheFilterBoxesShowOnlyTheirAlarmClasses)
{
    Model()->OnAlarm(Motion(1).get());
    Model()->OnAlarm(
        MakeAlarmInfo<CVCALoiterAlarmInfo>(0, DVRLSH(), ChannelLSH(2), "DVR C2", 1700000000, -1).get());
    Model()->OnAlarm(MakeAlarmInfo<CSemaphoreAlarmInfo>(0, DVRLSH(), ChannelLSH(3), "DVR input").get());
    ASSERT_TRUE(WaitRows(3));
    EXPECT_EQ(ShownKeys(), std::set<QString>({"Filter000", "Filter003", "Filter905"}));
    // The boxes start checked, so one click on each turns every class off.
    for (QCheckBox* pBox : {Box("pMotionChBox"), Box("pVideoChBox"), Box("pInputChBox"), Box("pDeviceChBox"),
                            Box("m_pOtherChBox")})
        pBox->click();
    EXPECT_EQ(Proxy()->rowCount(), 0);
    // Hidden alarms still count.
    Model()->OnAlarm(Motion(4).get());
    // The fourth alarm is in the model although the proxy still shows nothing: filtering hides
    // rows and does not refuse them.
    ASSERT_TRUE(WaitRows(4));
    EXPECT_EQ(Proxy()->rowCount(), 0);
    Box("pMotionChBox")->click();
    EXPECT_EQ(ShownKeys(), std::set<QString>({"Filter003"}));
    // Channels 1 and 4 both raised motion, so one key stands for two rows.
    EXPECT_EQ(Proxy()->rowCount(), 2);
    Box("m_pOtherChBox")->click();
    EXPECT_EQ(ShownKeys(), std::set<QString>({"Filter003", "Filter905"}));
    // The label shows the newest row the filter lets through.
    EXPECT_EQ(Child<QLabel>("m_pInformationLabel")->textFormat(), Qt::PlainText);
}

TEST_F(AlarmPanel, ClearingWhileThreeAlarmsAreActiveLeavesThreeStopRowsNumberedFromOne)
{
    // These go through the centre and not straight to the model, because only alarms the centre
    // holds can be ended by the clear.
    for (int no = 1; no <= 3; ++no)
        Center()->ProcessAlarm({Motion(no)});
    ASSERT_TRUE(WaitRows(3));
    // Answer 0 declines the question: the box is recorded, but the three rows stay.
    s_iAnswer = 0;
    m_pPanel->OnClear();
    EXPECT_EQ(s_lstBoxes, QStringList({"Information|Are you sure you want to clear alarm information?"}));
    EXPECT_EQ(Model()->rowCount(), 3);

    s_iAnswer = 1;
    // The clear takes the start rows away and ends the three held alarms, and each end comes in as
    // a new row. That is why three rows are expected again and not none.
    m_pPanel->OnClear();
    ASSERT_TRUE(WaitRows(3));
    // Collected as a set because the order in which the three ends arrive does not matter, only
    // that the numbering began again at 1.
    std::set<QString> numbers;
    for (int iRow = 0; iRow < 3; ++iRow)
    {
        EXPECT_TRUE(Model()->index(iRow, CAlarmModel::ColumnContent).data().toString().endsWith(" Stop"));
        numbers.insert(Model()->index(iRow, CAlarmModel::ColumnId).data().toString());
    }
    EXPECT_EQ(numbers, std::set<QString>({"1", "2", "3"}));
    // Nothing is left active at the centre, so no further end can follow for these alarms.
    EXPECT_EQ(Center()->HeldCount(), 0u);
}

TEST_F(AlarmPanel, ANotationTypedOnTheStartRowReachesTheEndRowAndTheAlarmLogAfterAUserSwitch)
{
    CAlarmAppLog appLog;
    // The listener lives on this test's stack, so it has to be removed again before the test
    // returns.
    Alarms()->AddAlarmListener(&appLog);
    // Emptied first, so that the counts below are of this test's alarm alone.
    ExecuteSQL("DELETE FROM TLog_Alarm;");
    Center()->ProcessAlarm({Motion(2)});
    ASSERT_TRUE(WaitRows(1));
    // The log row must be there before the user changes, otherwise the alarm would not have been
    // logged under root.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return CountRows("SELECT COUNT(*) FROM TLog_Alarm;") == 1; }, TimeLimit(5000)));
    // Logged while root was signed in, noted by another user.
    ASSERT_TRUE(Users()->Login("keeper", "pw"));

    // Brings up the alarm list, so the cell is edited in a view that is shown.
    m_pPanel->OnAlarmbtnClicked();
    CTableView* pView = m_pPanel->GetView();
    const QModelIndex notation = TopCell(CAlarmModel::ColumnNotation);
    pView->setCurrentIndex(notation);
    // The cast picks the public one-argument edit() of QAbstractItemView, which an overload in a
    // derived view would hide.
    static_cast<QAbstractItemView*>(pView)->edit(notation);
    auto* pEditor = pView->findChild<QLineEdit*>();
    ASSERT_NE(pEditor, nullptr);
    // The quotes are typed on purpose: they must reach the database as text and not end an SQL
    // literal. In the query below each one is doubled.
    QTest::keyClicks(pEditor, "door 'checked'");
    QTest::keyClick(pEditor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return CountRows("SELECT COUNT(*) FROM TLog_Alarm WHERE Comment = 'door ''checked''';") == 1; },
        TimeLimit(5000)));

    // The start row goes with the clear; the end row that follows takes the notation.
    s_iAnswer = 1;
    // Clearing ends the held alarm, so the one row left is its stop row.
    m_pPanel->OnClear();
    ASSERT_TRUE(WaitRows(1));
    EXPECT_TRUE(QTest::qWaitFor(
        [this]
        { return Model()->index(0, CAlarmModel::ColumnNotation).data().toString() == "door 'checked'"; },
        TimeLimit(2000)));
    EXPECT_TRUE(Model()->index(0, CAlarmModel::ColumnContent).data().toString().endsWith(" Stop"));
    Alarms()->RemoveAlarmListener(&appLog);
}

// Rule alarms are told on every arrival: two of one rule, channel and second are two rows in the list
// and two in the alarm log, and the notation typed on each reaches only its own log row.
TEST_F(AlarmPanel, TwoAlarmsOfOneSecondKeepTheirOwnNotationsInTheAlarmLog)
{
    CAlarmAppLog appLog;
    Alarms()->AddAlarmListener(&appLog);
    ExecuteSQL("DELETE FROM TLog_Alarm;");
    // One time for both alarms: rule, channel and second are then equal, and only the log key
    // tells them apart.
    const int64_t i64Second = CurrentAlarmTime();
    const AlarmInfoPtr first =
        MakeAlarmInfo<CVCALoiterAlarmInfo>(0, DVRLSH(), ChannelLSH(2), "DVR C2", i64Second, -1);
    const AlarmInfoPtr second =
        MakeAlarmInfo<CVCALoiterAlarmInfo>(0, DVRLSH(), ChannelLSH(2), "DVR C2", i64Second, -1);
    Center()->ProcessAlarm({first, second});
    ASSERT_TRUE(WaitRows(2));
    EXPECT_TRUE(
        QTest::qWaitFor([] { return CountRows("SELECT COUNT(*) FROM TLog_Alarm;") == 2; }, TimeLimit(5000)));

    m_pPanel->OnAlarmbtnClicked();
    CTableView* pView = m_pPanel->GetView();
    // Keyed by the number shown in the row and not by its position, so the loop types the right
    // note whichever row comes first.
    const std::map<QString, QString> notes = {{"1", "first: a cat"}, {"2", "second: the fence"}};
    for (int iRow = 0; iRow < 2; ++iRow)
    {
        const QString strNumber = Model()->index(iRow, CAlarmModel::ColumnId).data().toString();
        const QModelIndex notation =
            Proxy()->mapFromSource(Model()->index(iRow, CAlarmModel::ColumnNotation));
        pView->setCurrentIndex(notation);
        static_cast<QAbstractItemView*>(pView)->edit(notation);
        auto* pEditor = pView->findChild<QLineEdit*>();
        ASSERT_NE(pEditor, nullptr);
        QTest::keyClicks(pEditor, notes.at(strNumber));
        QTest::keyClick(pEditor, Qt::Key_Return);
        // A closed editor may linger until the event loop deletes it. Without this wait the next
        // findChild could return the first row's editor, and the second note would go there.
        EXPECT_TRUE(
            QTest::qWaitFor([pView] { return pView->findChild<QLineEdit*>() == nullptr; }, TimeLimit(2000)));
    }
    // Reads the log row by the key the alarm object carries. An empty result means either no
    // comment yet or no such row, so the callers keep polling until the note appears.
    const auto comment = [](const AlarmInfoPtr& pAlarm)
    {
        QString strComment;
        QueryRows("SELECT IFNULL(Comment, '') FROM TLog_Alarm WHERE LSH = ?;", {pAlarm->GetLogLSH()},
                  [&strComment](const CSQLite3Recordset& rs)
                  { strComment = QString::fromStdString(rs.GetString(0)); });
        return strComment;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return comment(first) == notes.at("1"); }, TimeLimit(5000)))
        << comment(first).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return comment(second) == notes.at("2"); }, TimeLimit(5000)))
        << comment(second).toStdString();
    Alarms()->RemoveAlarmListener(&appLog);
}

TEST_F(AlarmPanel, MailAsksForTheRightAndForSettingsBeforeSending)
{
    Model()->OnAlarm(Motion(1).get());
    ASSERT_TRUE(WaitRows(1));
    const QModelIndex mail = TopCell(CAlarmModel::ColumnEmail);
    // The cell has to offer a button at all; the signal emitted below would not show its absence.
    ASSERT_TRUE(mail.data(VxRole::ButtonRole).toBool());

    ASSERT_TRUE(Users()->Login("keeper", "pw"));
    // The signal is emitted by hand in place of a mouse click, so the panel's own check of the
    // right is what gets tested.
    emit m_pPanel->GetView()->ClickedBtn(mail);
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return CBusinessInterfaceMgr::Instance()->LastNotice() == "No email privilege."; },
        TimeLimit(2000)));
    // The right is checked before the settings: a user without it is never asked to configure
    // anything.
    EXPECT_TRUE(s_lstBoxes.isEmpty());

    ASSERT_TRUE(Users()->Login("root", "pw"));
    emit m_pPanel->GetView()->ClickedBtn(mail);
    // The fixture's answer is still 0, so the question is declined and the test ends at the box.
    EXPECT_EQ(s_lstBoxes, QStringList({"Information|Do you want to configure email?"}));
}

TEST_F(AlarmPanel, TheTvWallColumnShowsWithTheLibraryAndNeedsItsRight)
{
    // Without the library the column stays hidden.
    EXPECT_TRUE(m_pPanel->GetView()->isColumnHidden(CAlarmModel::ColumnTvWall));
    // Set before the second panel is built: the column's visibility is expected from a newly made
    // panel, not from the one already open.
    CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(VX_FAKE_WALLUX);
    // QLibrary::resolve loads the library if needed and returns the exported function's address,
    // so the test talks to the same loaded copy as the bridge.
    reinterpret_cast<void (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Reset"))();
    const auto calls = []
    {
        return std::string(
            reinterpret_cast<const char* (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Calls"))());
    };
    // The new panel is complete before the assignment destroys the old one, so both exist for a
    // moment.
    m_pPanel = std::make_unique<CAlarmEvent>();
    EXPECT_FALSE(m_pPanel->GetView()->isColumnHidden(CAlarmModel::ColumnTvWall));
    Model()->OnAlarm(Motion(2).get());
    ASSERT_TRUE(WaitRows(1));
    const QModelIndex wall = TopCell(CAlarmModel::ColumnTvWall);
    ASSERT_TRUE(wall.data(VxRole::ButtonRole).toBool());

    ASSERT_TRUE(Users()->Login("keeper", "pw"));
    emit m_pPanel->GetView()->ClickedBtn(wall);
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return CBusinessInterfaceMgr::Instance()->LastNotice() == "No TV wall operate privilege."; },
        TimeLimit(2000)));
    // The refusal has to come before the bridge is used: the fake library has recorded no call.
    EXPECT_EQ("", calls());

    ASSERT_TRUE(Users()->Login("root", "pw"));
    emit m_pPanel->GetView()->ClickedBtn(wall);
    CHandle<CGroup> hGroup;
    CHandle<CStream> hStream;
    // The wall is given the key of the camera in the group, not the channel's, so the camera is
    // looked up from channel 2 first.
    ASSERT_TRUE(CSingleton<CGroupMgr>::GetInstance()->FindStreamByChannelLSH(hGroup, hStream, ChannelLSH(2)));
    StreamInfo info;
    hStream->GetInfo(info);
    EXPECT_EQ("alarm show=" + std::to_string(info.LSH) + ";", calls());
    // The bridge is a singleton and outlives this test, so its library file must not be left
    // pointing at the fake.
    CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(std::string());
}

TEST_F(AlarmPanel, TabsOpenTheListWhileDockedAndOnlySwitchItInPageMode)
{
    EXPECT_FALSE(m_pPanel->IsContentShown());
    EXPECT_EQ(m_pPanel->height(), CAlarmEvent::DOCKED_HEIGHT);
    QSignalSpy raised(m_pPanel.get(), &CAlarmEvent::Raise);
    Child<QToolButton>("m_pBtnEvents")->click();
    EXPECT_FALSE(m_pPanel->IsAlarmListShown());
    EXPECT_TRUE(m_pPanel->IsContentShown());
    EXPECT_EQ(m_pPanel->height(), CAlarmEvent::RAISED_HEIGHT);
    // The raise button works as a toggle: with the content open it folds it again.
    m_pPanel->RaiseButton()->click();
    EXPECT_FALSE(m_pPanel->IsContentShown());
    Child<QToolButton>("m_pBtnAlarm")->click();
    EXPECT_TRUE(m_pPanel->IsAlarmListShown());
    EXPECT_TRUE(m_pPanel->IsContentShown());
    // One signal for each change: opened by the events tab, folded by the button, opened by the
    // alarm tab.
    EXPECT_EQ(raised.count(), 3);
    // Going to the event list and back must not bring out a column that was hidden for want of the
    // library.
    EXPECT_TRUE(m_pPanel->GetView()->isColumnHidden(CAlarmModel::ColumnTvWall));

    // Auto-hide on, then into a tab: it goes off and stays off after the tab closes.
    m_pPanel->OnLock();
    EXPECT_TRUE(m_pPanel->IsAutoHide());
    QSignalSpy toTab(m_pPanel.get(), &CAlarmEvent::ShowAlarmToTab);
    Child<QPushButton>("btnMaxsize")->click();
    EXPECT_EQ(toTab.count(), 1);
    EXPECT_TRUE(m_pPanel->IsPageMode());
    EXPECT_FALSE(m_pPanel->IsAutoHide());
    Child<QToolButton>("m_pBtnEvents")->click();
    EXPECT_FALSE(m_pPanel->IsAlarmListShown());
    // The flag speaks of the docked bar's content only: in page mode it stays false while the view
    // itself is visible.
    EXPECT_FALSE(m_pPanel->IsContentShown());
    EXPECT_TRUE(m_pPanel->GetView()->isVisible());

    m_pPanel->OnCloseTab();
    EXPECT_FALSE(m_pPanel->IsPageMode());
    EXPECT_FALSE(m_pPanel->IsContentShown());
    EXPECT_FALSE(m_pPanel->IsAutoHide());
    // Closing the tab returns the panel folded, even though its list was visible in the tab.
    EXPECT_EQ(m_pPanel->height(), CAlarmEvent::DOCKED_HEIGHT);
    EXPECT_TRUE(Child<QPushButton>("btnMaxsize")->isVisible());
}

TEST_F(AlarmPanel, AutomaticPreviewOpensOneWindowOnTheOldestAlarmAndAClickRetargetsIt)
{
    // Switched on before the first alarm, because it is the arrival that opens the window.
    m_pPanel->OnAutoPreviewBtnClicked();
    Model()->OnAlarm(Motion(1).get());
    ASSERT_TRUE(WaitRows(1));
    EXPECT_TRUE(QTest::qWaitFor([this] { return CAlarmPreviewWnd::Find(m_pPanel.get()) != nullptr; },
                                TimeLimit(2000)));
    CAlarmPreviewWnd* pPreview = CAlarmPreviewWnd::Find(m_pPanel.get());
    ASSERT_NE(pPreview, nullptr);
    EXPECT_EQ(pPreview->CurrentAlarm(), 1u);
    // Alarm 1 is the newest so far, so there is nothing to step to.
    EXPECT_FALSE(pPreview->NextButton()->isEnabled());

    // A newer alarm leaves the open window on its alarm, and its step to the newer one is offered.
    Model()->OnAlarm(Motion(2).get());
    ASSERT_TRUE(WaitRows(2));
    EXPECT_EQ(m_pPanel->findChildren<CAlarmPreviewWnd*>().size(), 1);
    EXPECT_EQ(pPreview->CurrentAlarm(), 1u);
    EXPECT_TRUE(pPreview->NextButton()->isEnabled());

    // The top row is alarm 2, the newest; the click moves the open window to it.
    emit m_pPanel->GetView()->ClickedBtn(TopCell(CAlarmModel::ColumnPreview));
    EXPECT_EQ(pPreview->CurrentAlarm(), 2u);

    // Another user signs in: the window closes.
    m_pPanel->OnUserSwitch();
    // Checked without waiting: the window can no longer be found once OnUserSwitch has returned.
    EXPECT_EQ(CAlarmPreviewWnd::Find(m_pPanel.get()), nullptr);
}

TEST_F(AlarmPanel, FourWorldThreadsRaiseAlarmsWhileThePanelListens)
{
    Alarms()->Init();
    // The device has to be armed, or the alarms raised in the world would not reach the panel.
    ASSERT_FALSE(Alarms()->ArmDevice(m_hDVR).IsEmpty());
    // The threads read this array by reference, which holds because they are joined before the
    // test leaves its scope.
    const int types[] = {3, 2, 6, 9};
    std::vector<std::thread> threads;
    // Each thread keeps to its own channel, 0 to 3. In all 4 threads x 5 rounds x 4 types raise 80
    // alarms, on 4 x 4 = 16 pairs of channel and type.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [this, t, &types]
            {
                for (int round = 0; round < 5; ++round)
                {
                    for (int type : types)
                    {
                        QuadrelSim::RaisedAlarm alarm;
                        alarm.command = 0x4000;
                        alarm.type = type;
                        alarm.channels = {t};
                        QuadrelSim::RaiseAlarm(m_iWorldDVR, alarm);
                    }
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    // Settled only after the joins, when no thread can raise another alarm.
    QuadrelSim::SettleAlarms();
    // Repeats refresh the held alarms: one start row per channel and type.
    EXPECT_TRUE(WaitRows(16));
    EXPECT_EQ(Proxy()->rowCount(), 16);
    EXPECT_EQ(Model()->GetPreviewAlarms().size(), 16);
}

using AlarmPanelNewOperator = AlarmPanel;

// The alarm an operator chose stays chosen while new alarms arrive, and its row stays readable once the
// list has lost the focus.
TEST_F(AlarmPanelNewOperator, TheChosenAlarmStaysChosenAndReadable)
{
    // The list shown, as the operator raises it.
    Child<QPushButton>("btnShowHideContent")->click();
    const int iBefore = Model()->rowCount();
    Model()->OnAlarm(Motion(1).get());
    Model()->OnAlarm(Motion(2).get());
    // Rows of earlier tests' alarms may still come in: at least these two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Model()->rowCount() >= iBefore + 2; }, TimeLimit(5000)));
    CTableView* pView = m_pPanel->GetView();
    ASSERT_TRUE(pView->isVisible());
    // The second row is chosen, not the top one, and the next arrival pushes it down. A selection
    // kept by row number would then rest on another alarm.
    pView->selectionModel()->select(pView->model()->index(1, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // With nothing selected, value(0) is an invalid index and the text is empty, which the
    // assertion below catches.
    const QString strChosen =
        pView->selectionModel()->selectedRows(CAlarmModel::ColumnContent).value(0).data().toString();
    ASSERT_FALSE(strChosen.isEmpty());
    // Takes the focus from the list, so the chosen row is painted in its unfocused colours from
    // here on.
    Box("pMotionChBox")->setFocus();

    const int iChosenFrom = Model()->rowCount();
    Model()->OnAlarm(Motion(3).get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Model()->rowCount() > iChosenFrom; }, TimeLimit(5000)));
    // Lets the view handle what the new row left pending before the selection and the pixels are
    // read.
    QCoreApplication::processEvents();
    const QModelIndexList chosen = pView->selectionModel()->selectedRows(CAlarmModel::ColumnContent);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.front().data().toString(), strChosen) << "the selection moved to another alarm";

    // Text pixels in the chosen cell: far from the cell's own background.
    const QRect cell = pView->visualRect(chosen.front());
    const QImage shown = pView->viewport()->grab(cell).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ++counts[shown.pixel(x, y)];
    // The most frequent colour is taken as the background, since letters cover less of a cell than
    // the space around them.
    const QRgb background = std::max_element(counts.begin(), counts.end(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; })
                                ->first;
    int iText = 0;
    // A pixel counts as text when its grey differs by more than 80 of 255: on a background of 120
    // a grey of 255 counts, one of 190 does not.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            iText += std::abs(qGray(shown.pixel(x, y)) - qGray(background)) > 80 ? 1 : 0;
    // More than 20 pixels are asked for, so a few stray ones on an edge do not pass as text.
    EXPECT_GT(iText, 20) << "the chosen row shows no text";
}

// With nothing armed no alarm can come: the bar says so and how to arm, and gives way once a device is
// armed.
TEST_F(AlarmPanelNewOperator, TheBarSaysHowToArmWhileNothingIsArmed)
{
    Alarms()->Init();
    auto* pLine = Child<QLabel>("m_pInformationLabel");
    const auto hint = [pLine] { return pLine->text().contains("Tools > Device Setalarm"); };
    // The hint depends on nothing being armed, so an armed device left from elsewhere would spoil
    // the test from the start.
    ASSERT_FALSE(Alarms()->IsAnythingArmed());
    EXPECT_TRUE(QTest::qWaitFor(hint, TimeLimit(5000)));
    ASSERT_FALSE(Alarms()->ArmDevice(m_hDVR).IsEmpty());
    // Armed but without alarms the bar is empty; the alarm text comes with the first row.
    EXPECT_TRUE(QTest::qWaitFor([pLine] { return pLine->text().isEmpty(); }, TimeLimit(5000)));
    Model()->OnAlarm(Motion(1).get());
    ASSERT_TRUE(WaitRows(1));
    EXPECT_TRUE(pLine->text().startsWith("Motion detection alarm")) << pLine->text().toStdString();
    ASSERT_TRUE(Alarms()->DisarmDevice(m_hDVR));
    // The hint returns although the list still holds a row: having nothing armed outweighs the
    // newest alarm.
    EXPECT_TRUE(QTest::qWaitFor(hint, TimeLimit(5000)));
}

} // namespace
