/*
 * Drives the main window from start to quit and through a restart, and checks which tabs, sizes,
 * notices and restore file result. A test sets up its conditions first (cameras, user, restore
 * file), then opens the window and acts through the title bar, the tab scene or close(). Dialogs
 * block the call that opens them, so an answerer object is put in place before that call and its
 * count is read afterwards. The restore file carries state from one window to the next: closing
 * writes it, and the view manager must read it before the next window opens.
 */
#include "WindowTestSupport.h"

#include "Frame/PageTypes.h"
#include "Pages/Panel/CAlarmEvent.h"
#include "Public/CBaseDialog.h"
#include "Public/CPushButton.h"
#include "Shell/ClientReaderProperty.h"
#include "support/TimeLimitTestSupport.h"

#include <QEventLoop>
#include <QLabel>
#include <QStackedWidget>

namespace
{

using MainWindow = CWindowFixture;

// Counts the queued calls that reach the application object: the window queues its quit there.
class CQueuedCallCounter : public QObject
{
public:
    // Counting starts here, so the counter has to exist before the action whose quit it should
    // see.
    CQueuedCallCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~CQueuedCallCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // MetaCall is the event Qt uses for queued slot calls. Any such call to the application
        // object counts, not just a quit.
        if (pWatched == QCoreApplication::instance() && pEvent->type() == QEvent::MetaCall)
            ++m_iCalls;
        // False passes the event on to its receiver; true would swallow the queued call.
        return false;
    }
    int m_iCalls = 0;
};

// Whether the application was asked to quit within the time.
bool QuitsWithin(int iMs)
{
    // Calls delivered before this point are not counted; one that is still pending is.
    CQueuedCallCounter counter;
    // The wait runs the event loop and ends at the first counted call, so a false result takes the
    // whole time limit.
    return QTest::qWaitFor([&counter] { return counter.m_iCalls > 0; }, TimeLimit(iMs));
}

TEST_F(MainWindow, WithoutRestoreFileOpensTheControlPanelCentred)
{
    OpenWindow();
    EXPECT_EQ(m_pWindow->size(), QSize(1024, 768));
    // On the 1920 x 1080 screen this is (448, 156).
    EXPECT_EQ(m_pWindow->pos(), QPoint((1920 - 1024) / 2, (1080 - 768) / 2));
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({PageType::ControlPanel}));
    EXPECT_EQ(Frame0()->GetPageStack()->currentWidget(), Pages()->FindPage(PageType::ControlPanel));
    EXPECT_EQ(Frame0()->GetViewIndex(), 0);
    EXPECT_NE(Frame0()->GetStatusWidget(), nullptr);
    EXPECT_NE(Frame0()->GetTitle()->MenuBar(), nullptr);
    EXPECT_TRUE(m_pWindow->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The group holds a camera: no guide.
    CModalAnswerer answer([](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->reject(); });
    // No dialog may appear in this time. One that did would be rejected at once, so the test would
    // fail here and not hang.
    EXPECT_FALSE(QTest::qWaitFor([&] { return answer.Count() > 0; }, TimeLimit(400)));
}

TEST_F(MainWindow, GuideOpensWhenNoGroupHasACameraThenControlPanelAndMainView)
{
    // Done before the window opens, since the camera check that leads to the guide belongs to the
    // start.
    m_hGroup->RemoveStreamAt(0);
    CModalAnswerer answer([](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->reject(); });
    OpenWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.Count() > 0; }, TimeLimit(3000)));
    EXPECT_EQ(answer.Classes(), QStringList({"CGuideDialog"}));
    // The second tab may come only after the guide has closed, hence the wait and not a direct
    // comparison.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame0()->TabTypes().size() == 2; }, TimeLimit(2000)));
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({PageType::ControlPanel, PageType::MainView}));
}

TEST_F(MainWindow, CloseWithoutTheCloseRightOnlyShowsTheNotice)
{
    OpenWindow();
    SignInOperator();
    CModalAnswerer answer([](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->accept(); });
    // close() returns whether the widget was closed, so false means that the window turned the
    // request down.
    EXPECT_FALSE(m_pWindow->close());
    // The refusal is a notice and not a dialog: the answerer, which would accept, has nothing to
    // answer.
    EXPECT_EQ(answer.Count(), 0);
    EXPECT_EQ(Notices()->LastNotice(), "No close software privilege.");
    EXPECT_TRUE(m_pWindow->isVisible());
    EXPECT_FALSE(QFile::exists(RestorePath()));
    EXPECT_FALSE(QuitsWithin(200));
}

TEST_F(MainWindow, QuitDialogCancelChangesNothingOkWritesTheRestoreFileAndQuits)
{
    OpenWindow();
    Open(Frame0(), PageType::Emap);
    QString strLabel;
    QString strTitle;
    QSize size;
    {
        // The dialog's texts and size are copied inside the callback, because the dialog need not
        // outlive the click that opened it. The block ends this answerer before the one that
        // presses OK is made.
        CModalAnswerer answer(
            [&](QWidget* pModal)
            {
                auto* pDialog = qobject_cast<CBaseDialog*>(pModal);
                strTitle = pDialog->TitleWidget()->GetTitle();
                strLabel = pDialog->findChild<QLabel*>("label")->text();
                size = pDialog->size();
                pDialog->CancelButton()->click();
            });
        Frame0()->GetTitle()->CloseButton()->click();
        EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_EQ(strTitle, "Vexmira");
    EXPECT_EQ(strLabel, "Are you sure you want to exit?");
    EXPECT_EQ(size, QSize(270, 183));
    EXPECT_TRUE(m_pWindow->isVisible());
    EXPECT_FALSE(QFile::exists(RestorePath()));
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1, 3}));
    EXPECT_FALSE(QuitsWithin(200));

    // Made before the click, so that a quit delivered while the dialog is still closing is counted
    // too.
    CQueuedCallCounter quit;
    CModalAnswerer answer([](QWidget* pModal) { qobject_cast<CBaseDialog*>(pModal)->OkButton()->click(); });
    Frame0()->GetTitle()->CloseButton()->click();
    EXPECT_EQ(answer.Count(), 1);
    EXPECT_FALSE(m_pWindow->isVisible());
    EXPECT_TRUE(QFile::exists(RestorePath()));
    EXPECT_TRUE(QTest::qWaitFor([&quit] { return quit.m_iCalls > 0; }, TimeLimit(2000)));
}

TEST_F(MainWindow, RestartRestoresWindowsTabOrderAndCurrentTab)
{
    OpenWindow();
    Open(Frame0(), PageType::Emap);
    Open(Frame0(), PageType::EventSearch);
    Open(Frame0(), PageType::LocalLog);
    // A newly opened tab goes directly behind the control panel: {1, 3}, then {1, 4, 3}, then {1,
    // 8, 4, 3}.
    ASSERT_EQ(Frame0()->TabTypes(), QList<int>({1, 8, 4, 3}));
    // The mouse position decides where the detached window opens, so it is fixed before the drag.
    QCursor::setPos(300, 200);
    DragCurrentTabOut(Frame0());
    ASSERT_EQ(DetachedFrames().size(), 1u);
    CBaseDragFrame* pDetached = DetachedFrames().front();
    // This window has no control panel, so new tabs go to the very front: {8}, then {9, 8}, then
    // {10, 9, 8}.
    Open(pDetached, PageType::UserManagement);
    Open(pDetached, PageType::DeviceManagement);
    // Both windows get a current tab that is neither the first nor the one opened last, so the
    // restart has to bring back the saved choice and cannot pass by a default.
    pDetached->GetTabScene()->SetCurrentIndex(1);
    Frame0()->GetTabScene()->SetCurrentIndex(2);
    const QList<int> listMain = Frame0()->TabTypes();
    const QList<int> listDetached = pDetached->TabTypes();
    const int iMainCurrent = Frame0()->CurrentPageType();
    const int iDetachedCurrent = pDetached->CurrentPageType();
    ASSERT_EQ(listMain, QList<int>({1, 4, 3}));
    ASSERT_EQ(listDetached, QList<int>({10, 9, 8}));
    ASSERT_EQ(iMainCurrent, PageType::Emap);
    ASSERT_EQ(iDetachedCurrent, PageType::UserManagement);
    // Read while the window still exists; it is compared with the restored window below.
    const QPoint ptDetached = pDetached->pos();
    {
        CModalAnswerer answer([](QWidget* pModal)
                              { qobject_cast<CBaseDialog*>(pModal)->OkButton()->click(); });
        m_pWindow->close();
        ASSERT_EQ(answer.Count(), 1);
    }
    ASSERT_TRUE(QFile::exists(RestorePath()));
    // The old window must be gone before the file is read, so that what is found afterwards comes
    // from the file alone.
    DeleteWindow();

    // The next start.
    ASSERT_TRUE(GetViewMgr()->ReadRestoreFile(RestorePath()));
    ASSERT_EQ(GetViewMgr()->GetRestoreViewCount(), 2);
    OpenWindow();
    // Delivers what the start has posted, so that the checks see the finished state.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Frame0()->TabTypes(), listMain);
    EXPECT_EQ(Frame0()->CurrentPageType(), iMainCurrent);
    EXPECT_EQ(m_pWindow->size(), QSize(1024, 768));
    ASSERT_EQ(DetachedFrames().size(), 1u);
    CBaseDragFrame* pRestored = DetachedFrames().front();
    EXPECT_TRUE(pRestored->isVisible());
    EXPECT_EQ(pRestored->TabTypes(), listDetached);
    EXPECT_EQ(pRestored->CurrentPageType(), iDetachedCurrent);
    EXPECT_EQ(pRestored->size(), QSize(1024, 768));
    EXPECT_EQ(pRestored->pos(), ptDetached);
    EXPECT_EQ(pRestored->GetPageStack()->currentWidget(), Pages()->FindPage(iDetachedCurrent));
}

TEST_F(MainWindow, RestoreFileReadButEmptyOpensNothing)
{
    QFile file(RestorePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<Vexmira>\n</Vexmira>\n");
    file.close();
    ASSERT_TRUE(GetViewMgr()->ReadRestoreFile(RestorePath()));
    OpenWindow();
    // A file that was read counts as a restore even with no views in it. The control panel
    // therefore does not open by default, as it does without a file.
    EXPECT_TRUE(Frame0()->TabTypes().isEmpty());
    EXPECT_TRUE(DetachedFrames().empty());
}

TEST_F(MainWindow, AlarmPanelDocksAtTheBottomAndComesBackFromItsTab)
{
    OpenWindow();
    CAlarmEvent* pPanel = m_pWindow->GetAlarmPanel();
    ASSERT_NE(pPanel, nullptr);
    QCoreApplication::processEvents();
    // The lowered panel is a strip 30 high that leaves one pixel free at each side: x 1, y 738,
    // width 1022.
    EXPECT_EQ(pPanel->geometry(), QRect(1, 768 - 30, 1024 - 2, 30));
    pPanel->RaiseButton()->click();
    EXPECT_TRUE(pPanel->IsRaised());
    // Raising moves the top edge up to 553 and keeps the bottom edge at 768.
    EXPECT_EQ(pPanel->geometry(), QRect(1, 768 - 215, 1024 - 2, 215));
    pPanel->RaiseButton()->click();
    EXPECT_EQ(pPanel->geometry(), QRect(1, 768 - 30, 1024 - 2, 30));

    // Maximising moves the panel itself into a tab: the same widget becomes the current page, and
    // the bottom strip hides.
    pPanel->MaxButton()->click();
    EXPECT_FALSE(m_pWindow->GetBottomStrip()->isVisible());
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1, PageType::AlarmEvent}));
    EXPECT_EQ(Frame0()->GetPageStack()->currentWidget(), pPanel);

    // Index 1 is the alarm tab. Closing it does not delete the panel but gives it back to the
    // central widget, lowered, even though it was maximised before.
    emit Frame0()->GetTabScene()->SignalTabAboutToClose(1);
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1}));
    EXPECT_TRUE(m_pWindow->GetBottomStrip()->isVisible());
    EXPECT_EQ(pPanel->parentWidget(), m_pWindow->centralWidget());
    EXPECT_FALSE(pPanel->IsRaised());
    EXPECT_EQ(pPanel->geometry(), QRect(1, 768 - 30, 1024 - 2, 30));
}

} // namespace
