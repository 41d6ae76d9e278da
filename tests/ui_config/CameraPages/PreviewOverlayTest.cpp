// The camera settings' preview on world video: its worker collapses a burst of camera changes, the
// draw hook paints the published areas into the pictures, and gestures go on while the video runs.
#include "Pages/Config/CameraPages/CStreamPreviewWnd.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/Video/CVideoSurface.h"
#include "StreamConfigPreviewThread/StreamConfigPreviewThread.h"
#include "support/ThreadTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

using Wnd = CStreamPreviewWnd;

// Right and bottom are edges, not sizes: Edges(16, 16, 80, 48) stands for 64 x 32 pixels.
QRect Edges(int l, int t, int r, int b)
{
    QRect rc;
    rc.setCoords(l, t, r, b);
    return rc;
}

// A missing picture or a point outside it counts as not red, so the test can poll with this before
// the first picture has come. The limits leave room for a red that is not exactly (255, 0, 0).
bool IsRed(const QImage& image, int x, int y)
{
    if (image.isNull() || !image.rect().contains(x, y))
        return false;
    const QColor c = image.pixelColor(x, y);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

class PreviewOverlayTest : public CLiveWorldFixture
{
protected:
    void Send(Wnd& wnd, QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        // The held buttons follow from the type: none on a release, the left one otherwise. A move
        // sent without a press therefore also reports the left button as held.
        QMouseEvent event(type, at, wnd.mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                             : Qt::MouseButtons(Qt::LeftButton),
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&wnd, &event);
    }
    // The move goes through the midpoint, so the window handles two moves in each gesture and must
    // still end where a single one would.
    void Drag(Wnd& wnd, QPoint from, QPoint to)
    {
        Send(wnd, QEvent::MouseButtonPress, from, Qt::LeftButton);
        Send(wnd, QEvent::MouseMove, (from + to) / 2, Qt::NoButton);
        Send(wnd, QEvent::MouseMove, to, Qt::NoButton);
        Send(wnd, QEvent::MouseButtonRelease, to, Qt::LeftButton);
    }
};

TEST_F(PreviewOverlayTest, ThreeQuickCameraChangesStartOnlyTheLast)
{
    const auto cameras = Cameras("192.0.2.91", 3);
    ASSERT_EQ(3U, cameras.size());
    Wnd wnd(nullptr);
    wnd.show();
    QSignalSpy started(&wnd, &Wnd::SingalPreviewStarted);
    QSignalSpy failed(&wnd, &Wnd::SingalPreviewFailed);
    // No event loop runs between these calls, so all three requests are made within one turn of
    // the GUI thread; qWaitFor below is what lets it go on.
    for (const auto& hStream : cameras)
        ASSERT_TRUE(wnd.StartPreview(hStream));
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(cameras[2], wnd.Preview()->GetStream());
    EXPECT_EQ(1, wnd.PreviewThread()->StartsRun()) << "the earlier two were never started";
    EXPECT_EQ(0, failed.count());

    // A stop, then a start of the first: the stop is seen, the new camera runs.
    QSignalSpy stopped(&wnd, &Wnd::SignalPreviewStopped);
    wnd.StopPreview();
    // The stop has to be seen before the next start is asked for, or the two requests could
    // collapse into one and no stop would be reported.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() == 1; }, TimeLimit(5000)));
    EXPECT_FALSE(wnd.IsReady());
    wnd.StartPreview(cameras[0]);
    // The spy still holds the first start, so the second one brings the count to 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(cameras[0], wnd.Preview()->GetStream());
    wnd.Release();
    EXPECT_FALSE(wnd.IsReady());
    // Release() takes the worker away as well, so PreviewThread() must not be dereferenced after
    // it.
    EXPECT_EQ(nullptr, wnd.PreviewThread());
}

// The worker sleeps until a request comes and takes it as soon as the turn that made it ends: the time
// from a start asked to the start taken up is the wake-up's alone, with no poll period (100 ms, half of
// it on average) before it.
TEST_F(PreviewOverlayTest, ARequestIsTakenWithoutWaitingForAPoll)
{
    const auto cameras = Cameras("192.0.2.92", 1);
    ASSERT_EQ(1U, cameras.size());
    Wnd wnd(nullptr);
    wnd.show();
    QSignalSpy started(&wnd, &Wnd::SingalPreviewStarted);
    QSignalSpy stopped(&wnd, &Wnd::SignalPreviewStopped);
    std::vector<double> vecLagsMs;
    // Counts from 1 because StartsRun() and both spies keep their totals over the rounds: after
    // round i each stands at i.
    for (int i = 1; i <= 5; ++i)
    {
        const auto asked = std::chrono::steady_clock::now();
        ASSERT_TRUE(wnd.StartPreview(cameras[0]));
        // The turn ends: the wake-up queued on the GUI thread runs.
        DeliverQueuedEvents();
        // Watches the worker's own counter and not the started signal, which would add the time
        // the video needs to start. The 1 ms step keeps the measuring error small against the 25
        // ms limit.
        ASSERT_TRUE(PollUntil([&] { return wnd.PreviewThread()->StartsRun() == i; },
                              TimeLimit(std::chrono::milliseconds(5000)), std::chrono::milliseconds(1)));
        vecLagsMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
        // The round ends only when the start and the stop have both been reported, so the next
        // request does not meet a worker still busy with this one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() == i; }, TimeLimit(5000)));
        wnd.StopPreview();
        ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() == i; }, TimeLimit(5000)));
    }
    // Once the five values are sorted, index 2 is the median and index 4 the longest. Judging by
    // the median lets one or two slow rounds pass on a busy machine, while a poll averaging 50 ms
    // would still exceed 25.
    std::sort(vecLagsMs.begin(), vecLagsMs.end());
    std::printf("preview start taken after %.2f ms (median of 5; longest %.2f ms)\n", vecLagsMs[2],
                vecLagsMs[4]);
    EXPECT_LT(vecLagsMs[2], 25.0);
    wnd.Release();
}

TEST_F(PreviewOverlayTest, TheHookPaintsTheAreasIntoTheVideoWhileGesturesGoOn)
{
    const auto cameras = Cameras("192.0.2.93", 1);
    Wnd wnd(nullptr);
    wnd.show();
    QSignalSpy started(&wnd, &Wnd::SingalPreviewStarted);
    wnd.StartPreview(cameras[0]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() == 1; }, TimeLimit(5000)));
    wnd.SetDrawType(Wnd::DRAW_MOTION);
    wnd.SetDrawEnabled(true);
    // Cell lines inside this area lie at x 32, 48 and 64 and at y 32. The point polled below, (32,
    // 30), is on no horizontal line and not on the border, so red there comes from the grid line.
    wnd.SetArea(0, Edges(16, 16, 80, 48));

    // The grid line at x 32 inside the area is drawn into the picture itself.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return IsRed(wnd.Surface()->CurrentImage(), 32, 30); }, TimeLimit(5000)));

    // Gestures while the drawing thread reads: every edit is a new snapshot, never a half-written one.
    for (int i = 0; i < 40; ++i)
    {
        Drag(wnd, QPoint(100 + i, 100), QPoint(140 + i, 160));
        // Without this the next press would hit the area just drawn and move it: the first drag
        // leaves 96..128 by 96..160, and the second starts at (101, 100).
        wnd.ClearAreas();
        QCoreApplication::processEvents();
    }
    // Slot 0 stays empty on purpose: the snapshot must keep the area under its own index 1. In the
    // picture, x 176 = 11 x 16 is a grid line inside it, and y 200 is no multiple of 16.
    wnd.SetArea(1, Edges(160, 160, 224, 224));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return IsRed(wnd.Surface()->CurrentImage(), 176, 200); }, TimeLimit(5000)));
    const auto pOverlay = wnd.CurrentOverlay();
    EXPECT_EQ(Edges(160, 160, 224, 224), pOverlay->areas[1]);
    EXPECT_EQ(Wnd::DRAW_MOTION, pOverlay->iMode);

    // Release while pictures are being drawn: the hook goes first, then the video.
    wnd.Release();
    EXPECT_FALSE(wnd.IsReady());
}

TEST_F(PreviewOverlayTest, TheTimeItemIsSizedByItsTemplateAndFormattedAtDraw)
{
    Wnd wnd(nullptr);
    wnd.SetDisplayText(Wnd::ITEM_TIME, QByteArray(1, '\1'));
    wnd.SetDisplayItemPos(Wnd::ITEM_TIME, QPoint(10, 10));
    wnd.SetDisplayText(0, "Gate");
    wnd.SetDisplayItemPos(0, QPoint(10, 60));
    wnd.SetDrawType(Wnd::DRAW_OVERLAY);
    const auto pOverlay = wnd.CurrentOverlay();
    EXPECT_EQ("Gate", pOverlay->texts[0]);
    // The slot itself holds only the byte 1, so this text is made by the window. It gives the box
    // its width before any real time is known.
    EXPECT_FALSE(pOverlay->texts[Wnd::ITEM_TIME].isEmpty());
    EXPECT_GT(pOverlay->items[Wnd::ITEM_TIME].width(), pOverlay->items[0].width());
    EXPECT_TRUE(pOverlay->texts[1].isEmpty()) << "an empty slot is not drawn";

    QImage image(352, 288, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    {
        // The painter's scope ends before the pixels are read, so that painting on the image is
        // finished by then.
        QPainter painter(&image);
        Wnd::PaintOverlay(painter, *pOverlay, QDateTime(QDate(2026, 3, 7), QTime(4, 5, 9)));
    }
    // Smoothed glyph edges give mixed colours, so one pure white pixel in the box is enough, and
    // the search stops there. The dark green fill has none of its own.
    bool bWhite = false;
    const QRect time = pOverlay->items[Wnd::ITEM_TIME];
    for (int x = time.left(); x < time.right() && !bWhite; ++x)
        for (int y = time.top(); y < time.bottom() && !bWhite; ++y)
            bWhite = image.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(bWhite) << "the time's text is drawn in its box";
}

TEST_F(PreviewOverlayTest, GesturesDrawMoveAndResizeOnTheGrid)
{
    // One gesture on a fresh window. Only slot 0 is compared, as each case starts with at most one
    // area and must end with exactly one.
    struct Case
    {
        const char* pszName;
        int iMode;
        std::vector<QRect> before;
        int iSelected; // selected before the gesture
        QPoint hover;  // a move without a press first, to find a handle
        QPoint from;
        QPoint to;
        QRect after; // slot 0 afterwards
        int iAfterSelected;
    };
    // The corner case drags 32 by 120 to 152, which snaps to 144; being past the fixed corner at
    // 96, the edges swap to 96..144. The privacy handle is gripped 2 pixels outside the edge at
    // 50, so a drag of 28 ends at 78, not 80. Moved by 100, the area at 288..320 would leave the
    // picture and stops at 320..352 with its width kept.
    const Case cases[] = {
        {"a drawn area snaps down", 1, {}, -1, {0, 0}, {10, 10}, {40, 40}, Edges(0, 0, 32, 32), 0},
        {"the top-left handle dragged past the other corner",
         1,
         {Edges(32, 32, 96, 96)},
         0,
         {30, 30},
         {30, 30},
         {150, 150},
         Edges(96, 96, 144, 144),
         0},
        {"the right handle of a privacy zone",
         3,
         {Edges(10, 10, 50, 50)},
         0,
         {52, 29},
         {52, 29},
         {80, 29},
         Edges(10, 10, 78, 50),
         0},
        {"moved against the right edge",
         1,
         {Edges(288, 96, 320, 128)},
         -1,
         {0, 0},
         {300, 100},
         {400, 100},
         Edges(320, 96, 352, 128),
         0},
        {"a tampering press outside deselects",
         2,
         {Edges(0, 0, 32, 32)},
         0,
         {0, 0},
         {100, 100},
         {100, 100},
         Edges(0, 0, 32, 32),
         -1},
        {"a tampering press inside moves it",
         2,
         {Edges(0, 0, 32, 32)},
         -1,
         {0, 0},
         {10, 10},
         {58, 58},
         Edges(48, 48, 80, 80),
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        Wnd wnd(nullptr);
        wnd.SetDrawType(c.iMode);
        wnd.SetDrawEnabled(true);
        for (size_t i = 0; i < c.before.size(); ++i)
            wnd.SetArea(static_cast<int>(i), c.before[i]);
        // The selection names a slot, so it is set after the areas. Both handle cases start with
        // slot 0 selected.
        wnd.SetSelectedArea(c.iSelected);
        Send(wnd, QEvent::MouseMove, c.hover, Qt::NoButton);
        Drag(wnd, c.from, c.to);
        EXPECT_EQ(c.after, wnd.Area(0));
        EXPECT_EQ(c.iAfterSelected, wnd.SelectedArea());
        EXPECT_EQ(1, wnd.AreaCount());
        EXPECT_EQ(c.after, wnd.CurrentOverlay()->areas[0]) << "the drawing thread sees the result";
    }
}

TEST(PreviewGridCells, AnAreaBecomesOneAreaPerCell)
{
    struct Case
    {
        const char* pszName;
        bool bNtsc;
        QRect area;
        int iCells;
        QRect first;
        QRect last;
    };
    // 64 / 16 = 4 columns by 32 / 16 = 2 rows makes 8 cells. Under NTSC the same full area gives
    // 15 x 22 = 330, and the last row starts at 14 x 16 = 224; what lies below 240 is cut off.
    const Case cases[] = {
        {"64 x 32 at (16, 16)", false, Edges(16, 16, 80, 48), 8, Edges(16, 16, 32, 32),
         Edges(64, 32, 80, 48)},
        {"the whole PAL picture", false, Edges(0, 0, 352, 288), 396, Edges(0, 0, 16, 16),
         Edges(336, 272, 352, 288)},
        {"NTSC keeps 15 rows", true, Edges(0, 0, 352, 288), 330, Edges(0, 0, 16, 16),
         Edges(336, 224, 352, 240)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        Wnd wnd(nullptr);
        wnd.SetVideoStandard(c.bNtsc);
        wnd.SetArea(0, c.area);
        // The order matters: the grid is first rebuilt from the one area, then the areas are
        // replaced by the grid's cells, so slot 0 changes from the whole area to its first cell.
        wnd.GridFromAreas();
        wnd.AreasFromGrid();
        EXPECT_EQ(c.iCells, wnd.AreaCount());
        EXPECT_EQ(c.first, wnd.Area(0));
        EXPECT_EQ(c.last, wnd.Area(c.iCells - 1));
    }
}

} // namespace
