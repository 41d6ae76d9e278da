// A pop-up placed beside its anchor window on two screens side by side (1920 pixels each), and a
// notice whose widget went while it waited.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/StreamQueries.h"
#include "Public/CInformationDlg.h"
#include "support/TimeLimitTestSupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <thread>

#include <gtest/gtest.h>

namespace
{

TEST(CameraQueriesScreens, PopUpGoesBesideItsAnchorOnEitherScreen)
{
    ASSERT_EQ(2, QGuiApplication::screens().size());
    struct Case
    {
        const char* m_pszName;
        int m_iAnchorX;
        int m_iAnchorWidth;
        int m_iPopupWidth;
        int m_iExpectedX;
    };
    const Case cases[] = {
        // room 1920 - 1800 = 120 < 152: to the left
        {"first screen, no room", 1700, 100, 150, 1548},
        {"first screen, room", 1000, 100, 150, 1102},
        // room exactly the pop-up's width plus 2 is enough
        {"first screen, just enough", 1668, 100, 150, 1770},
        {"first screen, one short", 1669, 100, 150, 1517},
        // on the second screen its own right edge counts, not the first screen's width
        {"second screen, room", 2000, 100, 150, 2102},
        {"second screen, no room", 3620, 100, 150, 3468},
    };
    for (const Case& c : cases)
    {
        QWidget anchor;
        anchor.setGeometry(c.m_iAnchorX, 100, c.m_iAnchorWidth, 80);
        anchor.show();
        QWidget popup;
        popup.resize(c.m_iPopupWidth, 60);
        g_MoveBesideWidget(&anchor, &popup);
        EXPECT_EQ(c.m_iExpectedX, popup.x()) << c.m_pszName;
        EXPECT_EQ(anchor.geometry().y(), popup.y()) << c.m_pszName;
    }
    // Without both windows nothing moves.
    QWidget popup;
    popup.move(5, 6);
    g_MoveBesideWidget(nullptr, &popup);
    EXPECT_EQ(QPoint(5, 6), popup.pos());
    QWidget anchor;
    g_MoveBesideWidget(&anchor, nullptr);
}

// A notice for a widget on the second screen goes to that screen; when the widget is deleted while
// the notice waits, the notice goes to screen 0.
TEST(CameraQueriesScreens, NoticeFollowsItsWidgetsScreenOrFallsBackToTheFirst)
{
    if (CBusinessInterfaceMgr::GetInstance() == nullptr)
        CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
    const QRect second = QGuiApplication::screens().at(1)->availableGeometry();
    auto* pPage = new QWidget;
    pPage->setGeometry(second.x() + 100, 100, 300, 200);
    pPage->show();
    CBusinessInterfaceMgr::Instance()->ShowInformation("on the second screen", pPage);
    CInformationDlg* pDlg = CInformationDlg::Current();
    ASSERT_NE(nullptr, pDlg);
    EXPECT_TRUE(second.contains(pDlg->frameGeometry().center())) << pDlg->x();

    std::thread worker([pPage] { CBusinessInterfaceMgr::Instance()->ShowInformation("page gone", pPage); });
    worker.join();
    delete pPage;
    // The pop-up lived in the page's window and went with it; the waiting notice makes a new one.
    EXPECT_TRUE(QTest::qWaitFor(
        []
        {
            const CInformationDlg* pNow = CInformationDlg::Current();
            return pNow != nullptr && pNow->isVisible() && pNow->ShownText() == "page gone";
        },
        TimeLimit(2000)));
    ASSERT_NE(nullptr, CInformationDlg::Current());
    const QRect first = QGuiApplication::screens().at(0)->availableGeometry();
    EXPECT_TRUE(first.contains(CInformationDlg::Current()->frameGeometry().center()))
        << CInformationDlg::Current()->x();
    CInformationDlg::HideInformation();
}

} // namespace
