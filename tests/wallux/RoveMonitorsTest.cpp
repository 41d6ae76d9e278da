// Rove monitors and the monitor-widget registry: edge codes, resizing, commits and spring-back, lookups
// by id, scale and resets, and widgets that go while a drag on them is under way.

#include "MonitorTestSupport.h"

#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/Monitor/RoveMonitor.h"

#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

using namespace Wallux;

namespace
{

class RoveMonitors : public MonitorWorld
{
protected:
    void TearDown() override
    {
        Registry().ResetAll();
        for (const MONITORINFO_ID& id : m_vecIds)
            Registry().RemoveMonitorWidget(id);
        Registry().ResetRoveMonitors();
        FlushDeletes();
        // A notice stays up for a while: the next test in the same process must not see it as its own.
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            if (pWidget->objectName() == "walluxInformation")
                pWidget->hide();
        MonitorWorld::TearDown();
    }

    static CMonitorWidgetMgr& Registry() { return *Vexmira::CSingleton<CMonitorWidgetMgr>::GetInstance(); }
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    RoveMonitor* NewRove(const QRect& rect, int iDecoderLsh = -1)
    {
        const MONITORINFO_ID id = AddMonitor(
            {.type = 4, .rect = rect, .name = "Rove 1", .decoderLsh = iDecoderLsh, .layer = 1, .wndNo = 1});
        auto* pRove = dynamic_cast<RoveMonitor*>(Registry().GetMonitorWidget(id));
        EXPECT_TRUE(pRove);
        // Placed in a scene it is shown; a hidden widget hears of no move.
        if (pRove)
            pRove->show();
        return pRove;
    }

    static void Press(QWidget* pWidget, const QPoint& pt = QPoint(5, 5))
    {
        QMouseEvent press(QEvent::MouseButtonPress, pt, pWidget->mapToGlobal(pt), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pWidget, &press);
    }
    static void Release(QWidget* pWidget, const QPoint& pt = QPoint(5, 5))
    {
        QMouseEvent release(QEvent::MouseButtonRelease, pt, pWidget->mapToGlobal(pt), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pWidget, &release);
    }

    // Press, change the geometry as the scene would while dragging, release.
    static void Drag(RoveMonitor* pRove, const QRect& target)
    {
        Press(pRove);
        pRove->setGeometry(target);
        Release(pRove);
    }

    static QString Notice()
    {
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            if (pWidget->objectName() == "walluxInformation" && pWidget->isVisible())
                return static_cast<QLabel*>(pWidget)->text();
        return {};
    }
};

TEST_F(RoveMonitors, EdgeCodesFollowTheirOrder)
{
    RoveMonitor* pRove = NewRove(QRect(0, 0, 200, 150));
    pRove->show();
    const int w = pRove->width();
    const int h = pRove->height();
    const struct
    {
        QPoint pt;
        int code;
    } cases[] = {
        {pRove->GetCloseButton()->geometry().center(), 1},
        {QPoint(100, h - 10), 10},  // title strip
        {QPoint(4, h - 4), 10},     // the strip wins over the lower left corner
        {QPoint(w - 4, h - 4), 10}, // and over the lower right one
        {QPoint(0, h - 1), 3},      // the outermost 2 pixels
        {QPoint(w - 1, h - 1), 5},
        {QPoint(w - 1, 0), 2},
        {QPoint(0, 0), 4},
        {QPoint(80, 3), 6},
        {QPoint(80, h - 1), 7},
        {QPoint(3, 60), 8},
        {QPoint(w - 3, 60), 9},
        {QPoint(100, 60), 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, pRove->HitTestEdge(pRove->mapToGlobal(c.pt))) << c.pt.x() << "," << c.pt.y();
}

TEST_F(RoveMonitors, EdgesMoveTheSidesTheyName)
{
    RoveMonitor* pRove = NewRove(QRect(50, 40, 200, 150));
    pRove->ResizeByEdge(-10, -5, 4);
    EXPECT_EQ(QRect(QPoint(40, 35), QPoint(249, 189)), pRove->geometry());
    pRove->ResizeByEdge(10, 0, 9);
    EXPECT_EQ(QRect(QPoint(40, 35), QPoint(259, 189)), pRove->geometry());
    pRove->ResizeByEdge(0, 6, 7);
    EXPECT_EQ(QRect(QPoint(40, 35), QPoint(259, 195)), pRove->geometry());
    EXPECT_TRUE(pRove->IsMoved());
}

TEST_F(RoveMonitors, OnlyRealMovesAreCommittedAndARefusedOneSpringsBack)
{
    const QRect start(50, 40, 200, 150);
    RoveMonitor* pRove = NewRove(start, AddLoggedInDecoder("10.9.1.1"));
    const MONITORINFO_ID id = pRove->GetMonitorId();

    Drag(pRove, QRect(50, 40, 201, 150));
    EXPECT_EQ(start, StoredRect(id)) << "1 pixel is not sent";
    for (const QRect& moved :
         {QRect(52, 40, 200, 150), QRect(52, 42, 200, 150), QRect(52, 42, 202, 150), QRect(52, 42, 202, 152)})
    {
        Drag(pRove, moved);
        EXPECT_EQ(moved, StoredRect(id));
    }
    EXPECT_FALSE(pRove->IsPressed());
    EXPECT_TRUE(QTest::qWaitFor([pRove] { return !pRove->IsMoving(); }));

    // Moves that no drag caused are not sent on a release without a press.
    pRove->setGeometry(QRect(90, 90, 100, 100));
    Release(pRove);
    EXPECT_EQ(QRect(52, 42, 202, 152), StoredRect(id));

    RefuseMoves();
    Drag(pRove, QRect(10, 10, 120, 90));
    EXPECT_EQ(QRect(52, 42, 202, 152), StoredRect(id));
    EXPECT_EQ(QRect(52, 42, 202, 152), pRove->geometry());
    EXPECT_EQ("Move the window failed", Notice());
}

TEST_F(RoveMonitors, RegistryCreatesOnceAndLooksUpByIdAlone)
{
    const MONITORINFO_ID big =
        AddMonitor({.type = 2, .rect = QRect(0, 0, 480, 240), .rows = 1, .columns = 2});
    Monitor* pBig = Registry().GetMonitorWidget(big);
    ASSERT_TRUE(pBig);
    EXPECT_FALSE(pBig->IsRove());
    InfoMgr().GetMonitorInfo(big)->SetRect(QRect(10, 10, 480, 240));
    EXPECT_EQ(pBig, Registry().GetMonitorWidget(big));
    EXPECT_EQ(QRect(10, 10, 480, 240), pBig->geometry()) << "the information is applied again";

    const MONITORINFO_ID normal = AddMonitor({.type = 1});
    EXPECT_EQ(nullptr, Registry().GetMonitorWidget(normal));
    EXPECT_EQ(nullptr, Registry().GetMonitorWidget({-1, 2}));
    EXPECT_EQ(nullptr, Registry().GetMonitorWidget({normal.id, 3}));

    Registry().EnsurePoolSize(2);
    Monitor* pPooled = nullptr;
    ASSERT_TRUE(Registry().GetPoolMonitor(1, pPooled));
    EXPECT_FALSE(Registry().GetPoolMonitor(2, pPooled));
    Registry().RegisterNormalMonitor(normal, pPooled);
    Monitor* pFound = nullptr;
    EXPECT_TRUE(Registry().FindMonitorWidget(normal, pFound));
    EXPECT_EQ(pPooled, pFound);
    // Type 3 is searched among the created widgets, while the title refresh looks among the normal ones.
    EXPECT_FALSE(Registry().FindMonitorWidget({normal.id, 3}, pFound));
    EXPECT_TRUE(Registry().RefreshMonitorTitle({normal.id, 3}));
    // The big screen's id with another type is the same key.
    EXPECT_TRUE(Registry().FindMonitorWidget({big.id, 7}, pFound));
    EXPECT_EQ(pBig, pFound);
    EXPECT_TRUE(Registry().ContainsWidget(pPooled));
    std::map<MONITORINFO_ID, Monitor*> mapAll;
    Registry().GetAllMonitorWidgets(mapAll);
    EXPECT_EQ(2u, mapAll.size());

    EXPECT_TRUE(Registry().RemoveMonitorWidget(normal)) << "normal monitors are not the registry's to delete";
    EXPECT_FALSE(Registry().RemoveMonitorWidget({-1, 2}));
    QPointer<Monitor> pGone(pBig);
    EXPECT_TRUE(Registry().RemoveMonitorWidget(big));
    EXPECT_FALSE(Registry().RemoveMonitorWidget(big));
    FlushDeletes();
    EXPECT_TRUE(pGone.isNull());
}

TEST_F(RoveMonitors, PresentScaleRescalesNothingAndResetsDropRoveWindowsOnly)
{
    const MONITORINFO_ID rove = AddMonitor({.type = 4, .rect = QRect(30, 30, 90, 60)});
    const MONITORINFO_ID screenRove = AddMonitor({.type = 6, .rect = QRect(30, 30, 90, 60)});
    QPointer<Monitor> pRove(Registry().GetMonitorWidget(rove));
    QPointer<Monitor> pScreenRove(Registry().GetMonitorWidget(screenRove));
    ASSERT_TRUE(pRove && pScreenRove);
    InfoMgr().SetDisplayScale(3);
    InfoMgr().SetLastDisplayScale(3);
    Registry().SetDisplayScale(3);
    EXPECT_EQ(QRect(30, 30, 90, 60), StoredRect(rove));
    Registry().SetDisplayScale(6);
    EXPECT_EQ(QRect(60, 60, 180, 120), StoredRect(rove));
    EXPECT_EQ(6, InfoMgr().GetLastDisplayScale());

    Registry().EnsurePoolSize(3);
    QWidget scene;
    Monitor* pPlaced = nullptr;
    ASSERT_TRUE(Registry().GetPoolMonitor(0, pPlaced));
    pPlaced->SetParentIfChanged(&scene);
    QPointer<Monitor> pLoose;
    Monitor* pLooseRaw = nullptr;
    ASSERT_TRUE(Registry().GetPoolMonitor(2, pLooseRaw));
    pLoose = pLooseRaw;

    Registry().ResetRoveMonitors();
    EXPECT_FALSE(Registry().IsRegistered(rove));
    EXPECT_TRUE(Registry().IsRegistered(screenRove));
    EXPECT_EQ(0, Registry().GetPoolSize());
    FlushDeletes();
    EXPECT_TRUE(pRove.isNull()) << "a detached rove widget nobody holds is freed";
    EXPECT_TRUE(pLoose.isNull()) << "so is a forgotten pool widget without a parent";
    EXPECT_EQ(&scene, pPlaced->parentWidget()) << "a placed one stays with its scene";
    EXPECT_FALSE(pScreenRove.isNull());
}

// A drag whose decoder does not answer: the wall goes on meanwhile, a second drag waits for the first
// instead of going out beside it, and once the window has gone the late refusal springs nothing back and
// tells no one, and the waiting place is not sent for a window that is gone.
TEST_F(RoveMonitors, AHungMoveLeavesTheWallFreeAndLandsInNoClosedWindow)
{
    RoveMonitor* pRove = NewRove(QRect(50, 40, 200, 150), AddLoggedInDecoder("10.9.1.2"));
    const MONITORINFO_ID id = pRove->GetMonitorId();
    QuadrelSim::Fault hang;
    hang.function = "QDR_SetDeviceConfig";
    hang.error = 23;
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    const auto release = qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            QThreadPool::globalInstance()->waitForDone();
        });
    QuadrelSim::ClearJournal();
    CGuiGapProbe probe;
    Drag(pRove, QRect(60, 40, 200, 150));
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(pRove->IsMoving());
    Drag(pRove, QRect(70, 40, 200, 150));
    EXPECT_EQ(QRect(70, 40, 200, 150), StoredRect(id));
    DeliverQueuedEvents();
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    QElapsedTimer closing;
    closing.start();
    EXPECT_TRUE(Registry().RemoveMonitorWidget(id));
    FlushDeletes();
    EXPECT_LT(closing.elapsed(), TimeLimit(100));
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    EXPECT_GE(QuadrelSim::HangingCalls(), 1);

    QuadrelSim::ReleaseHangs();
    ASSERT_TRUE(QTest::qWaitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; },
                                TimeLimit(5000)));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_SetDeviceConfig"), 1);
    EXPECT_EQ(QRect(70, 40, 200, 150), StoredRect(id));
    EXPECT_TRUE(Notice().isEmpty());
}

TEST_F(RoveMonitors, RemovingAMonitorWhileItIsDraggedIsClean)
{
    RoveMonitor* pRove = NewRove(QRect(50, 40, 200, 150));
    const MONITORINFO_ID id = pRove->GetMonitorId();
    QPointer<Monitor> pWatch(pRove);
    // The scene clears the monitor from the close button's signal, inside the press and release.
    QObject::connect(pRove, &Monitor::MonitorBtnClose, [id] { Registry().RemoveMonitorWidget(id); });
    pRove->show();
    QToolButton* pClose = pRove->GetCloseButton();
    Press(pRove);
    pRove->setGeometry(QRect(60, 40, 200, 150));
    QTest::mouseClick(pClose, Qt::LeftButton);
    Release(pRove);
    FlushDeletes();
    EXPECT_TRUE(pWatch.isNull());

    // Removed in the middle of a drag, its information gone too: the release finds nothing to commit.
    RoveMonitor* pOther = NewRove(QRect(10, 10, 100, 80));
    const MONITORINFO_ID other = pOther->GetMonitorId();
    Press(pOther);
    pOther->setGeometry(QRect(20, 10, 100, 80));
    EXPECT_TRUE(Registry().RemoveMonitorWidget(other));
    InfoMgr().RemoveMonitorInfo(other);
    Release(pOther);
    FlushDeletes();
    EXPECT_FALSE(Registry().IsRegistered(other));
}

} // namespace
