// The remote playback page on the playback world: its panes and splits, the searches from the tree with
// their panes, splits and filter entries, synchronous clicks, card controls and the page's lifetime.
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Pages/Playback/CPlayBackWidget.h"
#include "PlayWnd/CInterfaceSplitManager.h"
#include "Playback/CPlaybackGroupModel.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackTagToolBar.h"
#include "Playback/CPlaybackWnd.h"
#include "Public/CVolumeButton.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/ChaseDialog.h"
#include "Public/TimeLine/CBackGroundSeries.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "Public/TimeLine/CTimeSliderFilterPopup.h"
#include "Shell/CViewMgr.h"
#include "World16Support.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

using namespace Vexmira;

namespace
{

// Runs the whole remote playback page against a simulated set of recorders and checks what a user
// would see after each action. A typical test ticks cameras in the shared tree model, presses
// Search, starts panes by row and time, and then reads the outcome from the page data, the split
// layout and the time line. Controls are found by object name, so renaming one in the page breaks
// the tests here. The calendar starts on yesterday, the day whose ten o'clock the tests play. The
// page is destroyed before the world it uses.
class PlaybackPageTest : public CWorld16Fixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CWorld16Fixture::SetUp());
        m_pPage = std::make_unique<CPlayBackWidget>();
        m_pPage->resize(1200, 800);
        m_pPage->show();
        m_pModel = CPlaybackGroupModel::Shared();
        ASSERT_NE(m_pModel, nullptr);
        Calendar()->SetSelectDateRange(QDate::currentDate().addDays(-1), QDate::currentDate().addDays(-1));
    }
    void TearDown() override
    {
        m_pPage.reset();
        CWorld16Fixture::TearDown();
    }

    // A missing child is reported with its name and returned as null. The check is non-fatal
    // because a fatal one needs a function returning void.
    template <class T> T* Child(const char* pszName) const
    {
        T* pChild = m_pPage->findChild<T*>(QLatin1String(pszName));
        EXPECT_NE(pChild, nullptr) << pszName;
        return pChild;
    }
    CCalendarWidget* Calendar() const { return Child<CCalendarWidget>("m_pCalendarWidget"); }
    CMultiTimeSlider* Slider() const { return Child<CMultiTimeSlider>("m_pMultiTimeSlider"); }
    // The filter box above the tree has a search button of the same name.
    QPushButton* SearchButton() const
    {
        return Child<QFrame>("m_pBottomFrame")->findChild<QPushButton*>(QStringLiteral("m_pSearchBtn"));
    }
    QCheckBox* SyncBox() const { return Child<QCheckBox>("m_pSynchronousChkBox"); }
    CPlaybackPageData* Data() const { return m_pPage->PageData(); }
    // The mode is a code and not a number of panes: 1 shows one pane, 2 shows four, 4 shows nine
    // and 8 shows sixteen.
    int Mode() const { return Data()->m_pSplitLayout->GetMode(); }

    // The index check leaves only this helper when it fails; the calling test goes on.
    void Tick(const CHandle<CStream>& hStream, bool bOn = true)
    {
        const QModelIndex index = m_pModel->IndexOfStream(hStream);
        ASSERT_TRUE(index.isValid());
        m_pModel->setData(index, bOn ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    // Ticks the first n cameras (recorder by recorder) and presses Search.
    void Search(int n)
    {
        for (int i = 0; i < n; ++i)
            Tick(m_vecStreams[static_cast<size_t>(i)]);
        // click() calls the page directly, and the tests read panes and results as soon as it
        // returns.
        SearchButton()->click();
    }
    // A pane may have a playback object with no camera, so the stream is what counts. Callers
    // compare the result with rising lists of pane numbers.
    std::vector<int> PanesWithCamera() const
    {
        std::vector<int> vec;
        for (const auto& [i, p] : Data()->m_mapPlayback)
        {
            if (!p->GetStream().IsEmpty())
                vec.push_back(i);
        }
        return vec;
    }

    CNoticeWatch m_notices;
    std::unique_ptr<CPlayBackWidget> m_pPage;
    CPlaybackGroupModel* m_pModel = nullptr;
};

// Hidden wait dialogs that still exist are passed over. The result is null when none is on screen.
ChaseDialog* ShownWaitDialog()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
    {
        if (auto* pChase = qobject_cast<ChaseDialog*>(pWidget); pChase && pChase->isVisible())
            return pChase;
    }
    return nullptr;
}

// Both ends are included: Range(2, 6) gives 2, 3, 4, 5, 6.
std::vector<int> Range(int iFirst, int iLast)
{
    std::vector<int> vec;
    for (int i = iFirst; i <= iLast; ++i)
        vec.push_back(i);
    return vec;
}

} // namespace

TEST_F(PlaybackPageTest, StartsWithFourPanesPaneZeroAndSixteenTitledRows)
{
    EXPECT_EQ(Data()->GetCurWnd(), 0);
    EXPECT_EQ(Mode(), 2);
    EXPECT_TRUE(SyncBox()->isEnabled());
    EXPECT_FALSE(SyncBox()->isChecked());
    EXPECT_FALSE(Child<CVolumeButton>("m_pVolumeBtn")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>("m_pSyncBtn")->isHidden());
    const QStringList labels = Slider()->Grid()->RowLabels();
    // Fatal, because the lines below read up to index 15.
    ASSERT_EQ(labels.size(), 16);
    EXPECT_EQ(labels.at(0), QStringLiteral("Window01"));
    EXPECT_EQ(labels.at(8), QStringLiteral("Window09"));
    EXPECT_EQ(labels.at(9), QStringLiteral("Window10"));
    EXPECT_EQ(labels.at(15), QStringLiteral("Window16"));
    for (int i : {0, 9, 15})
        EXPECT_NE(m_pPage->findChild<CPlaybackWnd*>(QStringLiteral("pPlaybackWnd%1").arg(i)), nullptr) << i;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m_pPage->Pane(i)->isVisible(), i < 4) << i;
    // 1 to 32 digits only.
    QLineEdit* pCard = Child<QLineEdit>("m_pCardLEdit");
    // Enabled by hand, since a disabled field ignores keys.
    pCard->setEnabled(true);
    QTest::keyClicks(pCard, QStringLiteral("12a3") + QString(40, QLatin1Char('9')));
    // The letter is dropped, which leaves 123. Of the forty nines typed only 32 - 3 = 29 still
    // fit.
    EXPECT_EQ(pCard->text(), QStringLiteral("123") + QString(29, QLatin1Char('9')));
}

TEST_F(PlaybackPageTest, SplitButtonsKeepOrMoveTheSelectionAndGateSynchronousPlay)
{
    struct Case
    {
        const char* pszButton;
        int iSelected;
        int iMode;
        int iSelectedAfter;
        bool bSyncEnabled;
    };
    // The selection survives when its pane is still shown and falls back to 0 otherwise. Pane 8 is
    // the last of nine and stays; pane 2 does not fit into one pane, nor pane 15 into four.
    // Synchronous play is offered only with four panes.
    const Case cases[] = {
        {"m_pOneCutBtn", 2, 1, 0, false},    {"m_pNineBtn", 2, 4, 2, false},
        {"m_pMoreCutBtn", 15, 8, 15, false}, {"m_pFourCutBtn", 15, 2, 0, true},
        {"m_pNineBtn", 8, 4, 8, false},      {"m_pFourCutBtn", 3, 2, 3, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(
            QStringLiteral("%1 with pane %2").arg(QLatin1String(c.pszButton)).arg(c.iSelected).toStdString());
        // Each case starts from sixteen panes, so every pane it selects is on screen before the
        // button narrows the split.
        m_pPage->SetCutMode(8);
        Data()->SelectWindow(c.iSelected);
        QTest::mouseClick(Child<QToolButton>(c.pszButton), Qt::LeftButton);
        EXPECT_EQ(Mode(), c.iMode);
        EXPECT_EQ(Data()->GetCurWnd(), c.iSelectedAfter);
        EXPECT_EQ(SyncBox()->isEnabled(), c.bSyncEnabled);
    }
    // Synchronous play holds the split.
    SyncBox()->setChecked(true);
    for (const char* pszButton : {"m_pOneCutBtn", "m_pFourCutBtn", "m_pNineBtn", "m_pMoreCutBtn"})
        EXPECT_FALSE(Child<QToolButton>(pszButton)->isEnabled()) << pszButton;
    SyncBox()->setChecked(false);
    EXPECT_TRUE(Child<QToolButton>("m_pNineBtn")->isEnabled());
}

TEST_F(PlaybackPageTest, ASearchGivesPanesFromTheSelectedOneAndWidensTheSplit)
{
    struct Case
    {
        int iMode;
        int iSelected;
        bool bSync;
        int iCameras;
        std::vector<int> vecPanes;
        int iModeAfter;
        bool bSyncEnabled;
    };
    // Cameras take consecutive panes from the selected one, and the split grows until the last of
    // them shows. Five cameras from pane 2 end at pane 6, which needs nine panes (mode 4); four
    // from pane 6 end at pane 9, the tenth, which needs sixteen (mode 8). With synchronous play
    // on, six cameras still leave the split at four. From pane 14 only two of four cameras find a
    // pane.
    const Case cases[] = {
        {2, 2, false, 5, Range(2, 6), 4, false}, {2, 0, true, 6, Range(0, 5), 2, true},
        {1, 0, false, 1, {0}, 1, false},         {8, 14, false, 4, {14, 15}, 8, false},
        {2, 0, false, 4, Range(0, 3), 2, true},  {4, 6, false, 4, Range(6, 9), 8, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(QStringLiteral("pane %1, %2 cameras").arg(c.iSelected).arg(c.iCameras).toStdString());
        m_pPage->ResetPage();
        // The order matters. Sixteen panes come first so that any pane can be selected, then the
        // split of the case, which still shows that pane. The synchronous box is set last because
        // it is enabled only with four panes and locks the split once ticked.
        m_pPage->SetCutMode(8);
        Data()->SelectWindow(c.iSelected);
        m_pPage->SetCutMode(c.iMode);
        SyncBox()->setChecked(c.bSync);
        Search(c.iCameras);
        EXPECT_EQ(PanesWithCamera(), c.vecPanes);
        EXPECT_EQ(Mode(), c.iModeAfter);
        EXPECT_EQ(SyncBox()->isEnabled(), c.bSyncEnabled);
        // This counts the cameras asked for, not the panes given: the search from pane 14 stores 4
        // although two panes were filled.
        EXPECT_EQ(Data()->m_iSearchCount, c.iCameras);
        // A finished search clears the ticks and fills the searched rows of the time line.
        EXPECT_TRUE(m_pModel->GetCheckedStreams().empty());
        for (int i : c.vecPanes)
            EXPECT_GT(Slider()->Row(i)->RectCount(), 0) << i;
    }
}

TEST_F(PlaybackPageTest, PanesBeyondTheLastGetNoCameraAndTheirDevicesStayLoggedOut)
{
    // Recorders 0 to 3 one camera each, from pane 14: recorders 2 and 3 get no pane.
    for (int r = 0; r < 4; ++r)
        CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(Camera(r, 0)->GetChannel())->Logout();
    // All four recorders are logged out by now, so a login found after the search was made by the
    // search. Only panes 14 and 15 remain from here.
    Data()->SelectWindow(14);
    for (int r = 0; r < 4; ++r)
        Tick(Camera(r, 0));
    SearchButton()->click();
    EXPECT_EQ(PanesWithCamera(), (std::vector<int>{14, 15}));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(
            CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(Camera(r, 0)->GetChannel())->IsLogin(),
            r < 2)
            << r;
    EXPECT_GT(Slider()->Row(14)->RectCount(), 0);
}

TEST_F(PlaybackPageTest, SearchTimesAreWholeDaysInSixtyFourBits)
{
    // Past the end of unsigned 32-bit seconds (2106).
    const QDate first(2107, 3, 1), last(2107, 3, 3);
    // Raised before the range is set, so that the range lies below the maximum.
    Calendar()->SetMaximumDate(QDate(2200, 1, 1));
    Calendar()->SetSelectDateRange(first, last);
    Search(1);
    EXPECT_EQ(Data()->m_tmStart, first.startOfDay().toSecsSinceEpoch());
    // The end is the last second of the last day, not the midnight after it.
    EXPECT_EQ(Data()->m_tmEnd, QDateTime(last, QTime(23, 59, 59)).toSecsSinceEpoch());
    // The largest unsigned 32-bit number is 4294967295, so a start time cut to 32 bits would fail
    // here.
    EXPECT_GT(Data()->m_tmStart, int64_t{0xffffffff});
}

TEST_F(PlaybackPageTest, AnAlarmTypeAlsoFiltersTheTwoKindsAlarmsAreFiledUnder)
{
    auto* pTypes = Child<QComboBox>("m_pRecordTypeComboBox");
    struct Case
    {
        int iType;
        bool bWithThreeAndFour;
    };
    // Codes 1 and 2 bring boxes 3 and 4 with them; codes 6 and 0 do not.
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{6, false}, Case{0, false}})
    {
        SCOPED_TRACE(c.iType);
        m_pPage->ResetPage();
        // The row is looked up by the code stored with it, since the position in the list need not
        // equal the code.
        const int iRow = pTypes->findData(c.iType, Qt::UserRole);
        ASSERT_GE(iRow, 0);
        pTypes->setCurrentIndex(iRow);
        Search(2);
        for (int iPane : {0, 1})
        {
            CTimeSliderFilterPopup* pPopup = Slider()->Popup(iPane);
            ASSERT_NE(pPopup, nullptr);
            EXPECT_NE(pPopup->TypeBox(c.iType), nullptr);
            EXPECT_EQ(pPopup->TypeBox(3) != nullptr, c.bWithThreeAndFour || c.iType == 3);
            EXPECT_EQ(pPopup->TypeBox(4) != nullptr, c.bWithThreeAndFour);
            // Recorder 0 is of the download family: its panes can be tagged.
            EXPECT_NE(pPopup->TypeBox(101), nullptr);
        }
    }
}

TEST_F(PlaybackPageTest, SynchronousClicksStartTheFourPanesAndPassTheSpeedOn)
{
    SyncBox()->setChecked(true);
    // Six cameras fill panes 0 to 5 while the split stays at four. Panes 4 and 5 thus have a
    // camera but stand outside the group that plays in step.
    Search(6);
    ASSERT_EQ(Mode(), 2);
    const int64_t t = m_iYesterday10;
    // One click on row 0 has to open all four players, and pane 4 has to stay closed although it
    // has a camera.
    m_pPage->OnStartPlayback(0, t);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Data()->PlaybackOf(i)->IsPlayerOpen()) << i;
    EXPECT_FALSE(Data()->PlaybackOf(4)->IsPlayerOpen());
    // The clicked pane takes the speed of the last other pane in step.
    Data()->PlaybackOf(3)->SetPlaySpeed(2);
    // The two speeds differ so that the source can be told: pane 1 must end with 2, the speed of
    // pane 3, and not with the 1 of pane 2.
    Data()->PlaybackOf(2)->SetPlaySpeed(1);
    m_pPage->OnStartPlayback(1, t + 60);
    EXPECT_EQ(Data()->PlaybackOf(1)->GetPlaySpeed(), 2);
    // Rows below the fourth never play in step.
    m_pPage->OnStartPlayback(5, t);
    EXPECT_TRUE(Data()->PlaybackOf(5)->IsPlayerOpen());
    // Starting pane 5 opened that pane alone; its neighbour was not drawn in.
    EXPECT_FALSE(Data()->PlaybackOf(4)->IsPlayerOpen());
    EXPECT_FALSE(m_pPage->IsIdle());
    m_pPage->StopWork();
    EXPECT_TRUE(m_pPage->IsIdle());
}

TEST_F(PlaybackPageTest, CardControlsFollowTheTickedCameras)
{
    // Recorder 1 searches by card number; recorder 2 cannot.
    QCheckBox* pBox = Child<QCheckBox>("m_pCardCkBox");
    QLineEdit* pEdit = Child<QLineEdit>("m_pCardLEdit");
    Tick(Camera(1, 0));
    EXPECT_TRUE(pBox->isEnabled());
    pBox->setChecked(true);
    EXPECT_TRUE(pEdit->isEnabled());
    pEdit->setText(QStringLiteral("42"));
    // One ticked camera without card search is enough to close the controls for all. Tick and
    // number are cleared as well, so an old number cannot slip into a later search.
    Tick(Camera(2, 0));
    EXPECT_FALSE(pBox->isEnabled());
    EXPECT_FALSE(pBox->isChecked());
    EXPECT_TRUE(pEdit->text().isEmpty());
    Tick(Camera(2, 0), false);
    // Only the box comes back. It was unticked and the field emptied, which is why the next step
    // ticks it again and searches with no number.
    EXPECT_TRUE(pBox->isEnabled());
    // An empty card number stops the search.
    pBox->setChecked(true);
    SearchButton()->click();
    // The search stopped before any pane was given a playback object.
    EXPECT_TRUE(Data()->m_mapPlayback.empty());
    // The message may arrive as a row or as shown text, so both are joined before looking for it.
    EXPECT_TRUE((m_notices.Rows().join(QLatin1Char('\n')) + CNoticeWatch::Shown())
                    .contains(QStringLiteral("Card cannot be empty.")));
}

TEST_F(PlaybackPageTest, EscapeIsTakenAndThePageGoesWhilePanesPlay)
{
    QWidget* pArea = Child<QWidget>("m_pPlayAreaFrame");
    // The page is not in full screen here, and the key must be used up all the same.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(pArea, &escape) && escape.isAccepted());
    EXPECT_FALSE(m_pPage->IsFullScreen());
    Search(4);
    for (int i = 0; i < 4; ++i)
        m_pPage->OnStartPlayback(i, m_iYesterday10);
    // Waits until the last pane has no state text and a play time, so that the page is destroyed
    // under running players and not under ones still opening.
    EXPECT_TRUE(QTest::qWaitFor(
        [this]
        { return m_pPage->Pane(3)->GetStateText().isEmpty() && Data()->PlaybackOf(3)->GetPlayTime() > 0; },
        TimeLimit(5000)));
    // Panes go before the data they point to; nothing is left playing.
    m_pPage.reset();
}

TEST_F(PlaybackPageTest, CamerasDroppedOnAPaneAreSearchedFromItAndPlay)
{
    QItemSelectionModel* pSelection = Child<QTreeView>("m_pPlayBackTreeView")->selectionModel();
    // clear() also drops the current index, which clearSelection() would keep, so nothing of the
    // previous case is left in the tree.
    auto select = [&](const std::vector<CHandle<CStream>>& vecStreams)
    {
        pSelection->clear();
        for (const CHandle<CStream>& hStream : vecStreams)
            pSelection->select(m_pModel->IndexOfStream(hStream), QItemSelectionModel::Select);
    };
    struct Case
    {
        std::vector<CHandle<CStream>> vecSelected;
        std::vector<int> vecPanes;
    };
    const Case cases[] = {
        {{m_vecStreams[0], m_vecStreams[1], m_vecStreams[2], m_vecStreams[3], m_vecStreams[4]}, Range(2, 6)},
        // The zero channel stands last in the tree: the cameras before it are searched.
        {{m_vecStreams[15], m_hZeroStream}, {2}},
        {{m_hZeroStream}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.vecSelected.size());
        m_pPage->ResetPage();
        select(c.vecSelected);
        // The signal is raised in the pane's name, which stands in for the drag with the mouse.
        emit m_pPage->Pane(2)->SignalSearchSelected(2);
        EXPECT_EQ(PanesWithCamera(), c.vecPanes);
        for (int i : c.vecPanes)
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return Data()->PlaybackOf(i)->IsPlayerOpen(); }, TimeLimit(5000)))
                << i;
    }
    // Each round starts with a reset to four panes, so the wider split of the first case is gone
    // and the last case, which finds nothing to search, must not change it.
    EXPECT_EQ(Mode(), 2) << "a search of nothing leaves the split";
}

TEST_F(PlaybackPageTest, TheCalendarMarksTheRecordedDaysOfTheCurrentCamera)
{
    QTreeView* pTree = Child<QTreeView>("m_pPlayBackTreeView");
    CCalendarWidget* pCalendar = Calendar();
    const QDate yesterday = QDate::currentDate().addDays(-1);
    pCalendar->SetSelectDateRange(yesterday, yesterday);
    pTree->setCurrentIndex(m_pModel->IndexOfStream(Camera(0, 0)));
    // The marks need not be there when the row changes, so the event loop runs until they appear.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pCalendar->HasDateMark(yesterday); }, TimeLimit(10000)));
    // A group row has no camera: the marks go.
    pTree->setCurrentIndex(m_pModel->index(0, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pCalendar->HasDateMark(yesterday); }, TimeLimit(5000)));

    // Selecting a searched pane brings its search condition back to the controls, the record type by
    // its code (the list has no row for code 5).
    auto* pTypes = Child<QComboBox>("m_pRecordTypeComboBox");
    pTypes->setCurrentIndex(pTypes->findData(6, Qt::UserRole));
    Search(1);
    // Record type, selected pane and dates are all moved away from what was searched. The values
    // found after the pane is chosen again can then only come from its stored search.
    pTypes->setCurrentIndex(0);
    Data()->SelectWindow(1);
    pCalendar->SetSelectDateRange(QDate::currentDate(), QDate::currentDate());
    m_pPage->OnSelectedPlaybackWnd(0);
    QDate first, last;
    pCalendar->GetSelectDateRange(first, last);
    EXPECT_EQ(first, yesterday);
    EXPECT_EQ(last, yesterday);
    // The tree stood on the group row before, so choosing the pane has also moved it back to the
    // camera.
    EXPECT_EQ(m_pModel->GetStreamByIndex(pTree->currentIndex()), Camera(0, 0));
    EXPECT_EQ(pTypes->currentData(Qt::UserRole).toInt(), 6);
    // A pane without a camera puts the controls back to today.
    m_pPage->OnSelectedPlaybackWnd(5);
    pCalendar->GetSelectDateRange(first, last);
    EXPECT_EQ(first, QDate::currentDate());
}

TEST_F(PlaybackPageTest, FullScreenTakesTheScreenAndEscapeGivesItBack)
{
    CViewMgr* pViews = GetViewMgr();
    // The page is entered in the view manager under number 7 for this test and taken out again at
    // its end, while the page still exists.
    pViews->AddView(7, m_pPage.get(), m_pPage.get());
    pViews->InsertPage(7, 0, m_pPage->GetPageType());
    QWidget* pArea = Child<QWidget>("m_pPlayAreaFrame");
    QToolButton* pButton = Child<QToolButton>("m_pFullScreenBtn");
    pButton->click();
    EXPECT_TRUE(m_pPage->IsFullScreen());
    // The play area itself leaves the page and becomes a window of its own, while the page is
    // hidden. The full screen geometry is compared, which includes any space the desktop keeps for
    // its bars.
    EXPECT_TRUE(pArea->isWindow());
    EXPECT_TRUE(pArea->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(pArea->geometry(), pArea->screen()->geometry());
    EXPECT_FALSE(m_pPage->isVisible());
    // A pane's menu offers the way back.
    std::unique_ptr<QMenu> pMenu(m_pPage->Pane(0)->BuildContextMenu());
    // The text is read after the menu has been built, while the pane is in full screen.
    EXPECT_EQ(m_pPage->Pane(0)->FullScreenAction()->text(), QStringLiteral("Exit Full Screen"));
    QTest::keyClick(pArea, Qt::Key_Escape);
    EXPECT_FALSE(m_pPage->IsFullScreen());
    EXPECT_FALSE(pArea->isWindow());
    EXPECT_TRUE(m_pPage->isVisible());
    // The same button leads in and out, so two clicks end where they began.
    pButton->click();
    pButton->click();
    EXPECT_FALSE(m_pPage->IsFullScreen());
    pViews->RemoveView(7);
}

TEST_F(PlaybackPageTest, FloatingFramesFollowThePageAndTheirPane)
{
    Search(2);
    m_pPage->OnStartPlayback(0, m_iYesterday10);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Data()->PlaybackOf(0)->IsPlayerOpen(); }, TimeLimit(5000)));
    QWidget* pTagBar = Data()->m_pTagToolBar;
    QWidget* pAnalysis = m_pPage->AnalysisFrame();
    m_pPage->Pane(0)->OnOpenTag();
    EXPECT_TRUE(pTagBar->isVisible());
    // Hanging below the pane, never past the screen.
    EXPECT_TRUE(pTagBar->screen()->geometry().contains(pTagBar->frameGeometry()));
    // The bar has to follow the page both ways: hidden with it and, because the pane still has its
    // frame noted, shown again with it.
    m_pPage->hide();
    EXPECT_FALSE(pTagBar->isVisible());
    m_pPage->show();
    EXPECT_TRUE(pTagBar->isVisible());
    // The analysis frame takes the place of the tag bar; closing it forgets the pane's frame.
    m_pPage->Pane(0)->OnOpenDynamic();
    EXPECT_TRUE(pAnalysis->isVisible());
    EXPECT_FALSE(pTagBar->isVisible());
    QTest::mouseClick(Child<QToolButton>("m_pCloseAnalysisBtn"), Qt::LeftButton);
    EXPECT_FALSE(pAnalysis->isVisible());
    // 0 stands for no frame open, so the bar does not come back after the close.
    EXPECT_EQ(Data()->ToolFrame(0), 0);
    // A pane whose camera cannot be tagged (recorder 2) gets no tag bar.
    m_pPage->ResetPage();
    // After the reset this is the only ticked camera, so it lands in pane 0, the same pane that
    // could open the bar before.
    Tick(Camera(2, 0));
    SearchButton()->click();
    m_pPage->OnStartPlayback(0, m_iYesterday10);
    m_pPage->Pane(0)->OnOpenTag();
    EXPECT_FALSE(pTagBar->isVisible());
}

// Sixteen panes play side by side while notifications arrive; the page manager's user switch stops
// only the transfers, its stop asked at a user switch stops the panes, and a close resets the page.
TEST_F(PlaybackPageTest, SixteenPanesPlayAndThePageManagerStopsThem)
{
    // Sixteen panes are opened first, so the search for sixteen cameras starts from a split that
    // shows them all.
    m_pPage->SetCutMode(8);
    Search(16);
    ASSERT_EQ(PanesWithCamera(), Range(0, 15));
    for (int i = 0; i < 16; ++i)
        m_pPage->OnStartPlayback(i, m_iYesterday10);
    // A play time beyond the start shows that the pane really moves on; an open player alone would
    // not. Each pane gets its own time limit.
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(QTest::qWaitFor([&] { return Data()->PlaybackOf(i)->GetPlayTime() > m_iYesterday10; },
                                    TimeLimit(20000)))
            << i;
    EXPECT_FALSE(m_pPage->IsIdle());
    CPlaybackRemote* pOne = Data()->PlaybackOf(1);
    QuadrelSim::SetPlaybackRate(0.01); // the transfer stays busy while the test looks
    ASSERT_TRUE(pOne->StartDownloadByTime(m_iYesterday10, m_iYesterday10 + 600));
    // The download ends here while the player of the same pane stays open. Only StopWork below
    // closes the players and makes the page idle.
    m_pPage->OnUserSwitch();
    QuadrelSim::SetPlaybackRate(8.0);
    EXPECT_FALSE(pOne->IsDownloading());
    EXPECT_TRUE(pOne->IsPlayerOpen());
    m_pPage->StopWork();
    EXPECT_TRUE(m_pPage->IsIdle());
    // Nothing plays: the close asks nothing and brings the page back to its start.
    EXPECT_TRUE(m_pPage->CanClose());
    EXPECT_TRUE(Data()->m_mapPlayback.empty());
    // The sixteen panes are back to four, the split the page starts with.
    EXPECT_EQ(Mode(), 2);
    EXPECT_EQ(Slider()->Row(0)->RectCount(), 0);
}

// Cancel while the shop recorder takes 5 s of world time for each answer: the page is back at once, a new
// search there works, and the cancelled search's answer, when it comes, changes nothing.
TEST_F(PlaybackPageTest, CancelReturnsAtOnceAndTheLateAnswerChangesNothing)
{
    const int iShop = QuadrelSim::FindDevice(kRecorders[1], PORT);
    ASSERT_GT(iShop, 0);
    QDR_SetConnectTime(15000, 0);
    // With the clock paused the 5 s of latency cannot pass by themselves, so the search stays
    // unanswered however slowly the test runs.
    QuadrelSim::PauseClock();
    ASSERT_TRUE(QuadrelSim::SetLatency(iShop, 5000));
    // Both counts are taken as a base, since the calls below are compared with it and not with
    // zero.
    const int iFinds = QuadrelSim::CountCalls("QDR_FindFile_V30");
    const int iCloses = QuadrelSim::CountCalls("QDR_FindClose_V30");
    std::chrono::steady_clock::time_point cancelled;
    // Queued before the click, because the click does not return while the wait dialog is up. The
    // function runs inside the event loop that the search keeps going, and presses Cancel there.
    QTimer::singleShot(0, m_pPage.get(),
                       [&cancelled]
                       {
                           EXPECT_TRUE(
                               QTest::qWaitFor([] { return ShownWaitDialog() != nullptr; }, TimeLimit(5000)));
                           if (ChaseDialog* pChase = ShownWaitDialog())
                           {
                               cancelled = std::chrono::steady_clock::now();
                               pChase->CancelButton()->click();
                           }
                       });
    Tick(Camera(1, 0));
    SearchButton()->click();
    const auto back = std::chrono::steady_clock::now();
    // A time point still at its default means Cancel was never pressed, and the duration below
    // would mean nothing.
    ASSERT_NE(cancelled, std::chrono::steady_clock::time_point());
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(back - cancelled).count(),
              TimeLimit(200));
    EXPECT_EQ(ShownWaitDialog(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(m_pPage->IsIdle());
    EXPECT_TRUE(Data()->AllResults().empty());
    EXPECT_EQ(Slider()->Row(0)->RectCount(), 0);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindClose_V30"), iCloses)
        << "the cancelled search is still waiting";

    // The page is usable: the same camera searched again, now answered at once.
    ASSERT_TRUE(QuadrelSim::SetLatency(iShop, 0));
    Tick(Camera(1, 0));
    SearchButton()->click();
    const CPlaybackPageData::Results found = Data()->ResultsOf(0);
    // Fatal, because the first record is read further down.
    ASSERT_FALSE(found.records.empty());
    const int iRects = Slider()->Row(0)->RectCount();
    EXPECT_GT(iRects, 0);
    // Emptied here so that a notice found at the end can only come from the late answer.
    m_notices.Clear();

    // The late answer: the world's clock runs until the cancelled search has closed its find (calls are
    // journaled once answered).
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindFile_V30"), iFinds + 1);
    EXPECT_TRUE(QTest::qWaitFor(
        [iCloses]
        {
            // One step covers the latency of one call. The cancelled search has a find and a close
            // to get through, so the clock is moved on at each poll until two more closes are
            // counted, one for each search.
            QuadrelSim::AdvanceClock(5000);
            return QuadrelSim::CountCalls("QDR_FindClose_V30") >= iCloses + 2;
        },
        TimeLimit(20000)));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindFile_V30"), iFinds + 2);
    // Delivers what the late answer may have queued for the GUI thread. Without it the checks
    // below could pass before the answer had any chance to do harm.
    QCoreApplication::processEvents();
    const CPlaybackPageData::Results after = Data()->ResultsOf(0);
    EXPECT_EQ(after.records.size(), found.records.size());
    EXPECT_EQ(after.records.front()->GetRawStartTime(), found.records.front()->GetRawStartTime());
    // One pane has results, those of the second search; the cancelled one added none.
    EXPECT_EQ(Data()->AllResults().size(), 1u);
    EXPECT_EQ(Slider()->Row(0)->RectCount(), iRects);
    EXPECT_TRUE(m_notices.Rows().isEmpty());
    EXPECT_TRUE(CNoticeWatch::Shown().isEmpty());
    // The clock was paused for this test and runs again before the page and the world are taken
    // down.
    QuadrelSim::ResumeClock();
}
