/*
 * Drives the map picture and the view rectangle without showing a window: setters or a hand-made
 * drop event go in, and geometry and signal counts are read back. A move of the map is signalled
 * at once, while its write signal waits until the moves have settled. The rectangle is a child of
 * a thumbnail item, which bounds it, and it passes its place on to a recording page as ratios of
 * the thumbnail's size.
 */
#include "Emap/CEMapNode.h"
#include "Emap/CEMapRect.h"
#include "Public/DragData.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "EmapTestSupport.h"
#include "support/TimeLimitTestSupport.h"

namespace
{

// Waits until ms have passed on a steady clock, pumping events meanwhile.
bool PassMs(const QElapsedTimer& clock, qint64 iMs)
{
    // Time counts from the caller's clock.start(), not from this call, so a point already past
    // returns at once. The extra 1000 ms leave room for a slow event loop before the wait gives
    // up.
    return QTest::qWaitFor([&] { return clock.elapsed() >= iMs; }, TimeLimit(static_cast<int>(iMs) + 1000));
}

TEST(EmapMapItem, ZoomAndMoveRangeRefuseBadArguments)
{
    CEMapNode node;
    // Starting from 1.5 shows that a refused zoom keeps the old scale instead of falling back to
    // 1.
    node.setScale(1.5);
    QSignalSpy sized(&node, &CEMapNode::SizeChanged);
    for (const double dScale : {0.0, -1.0})
    {
        EXPECT_FALSE(node.SetZoom(dScale)) << dScale;
    }
    EXPECT_EQ(node.scale(), 1.5);
    EXPECT_TRUE(sized.isEmpty());
    EXPECT_TRUE(node.SetZoom(2.0));
    ASSERT_EQ(sized.size(), 1);
    EXPECT_EQ(sized[0][0].toDouble(), 2.0);

    // A refused box leaves clamping off: the item moves freely.
    EXPECT_FALSE(node.SetMoveRange(10, 10, 5, 20));
    node.setPos(-50, 300);
    EXPECT_EQ(node.pos(), QPointF(-50, 300));
    // The numbers are left, top, right and bottom limits of the position: x -500 is raised to -100
    // and y 300 lowered to 0. The box above was refused because its right limit 5 lies below its
    // left limit 10.
    EXPECT_TRUE(node.SetMoveRange(-100, -100, 0, 0));
    node.setPos(-500, 300);
    EXPECT_EQ(node.pos(), QPointF(-100, 0));
}

TEST(EmapMapItem, MovesAreReportedAndTheLastIsWrittenOnceAfterThemSettle)
{
    for (const bool bSave : {true, false})
    {
        CEMapNode node;
        node.SetPosSaveEnabled(bSave);
        QSignalSpy moved(&node, &CEMapNode::PosChanged);
        QSignalSpy written(&node, &CEMapNode::WriteMapPosToDB);
        QElapsedTimer clock;
        clock.start();
        node.setPos(10, 10);
        // The pauses of about 100 ms are shorter than the settling time, so each later move
        // restarts the wait and the first two places are not written.
        ASSERT_TRUE(PassMs(clock, 100));
        node.setPos(20, 20);
        ASSERT_TRUE(PassMs(clock, 200));
        node.setPos(30, 40);
        const qint64 iThird = clock.elapsed();
        EXPECT_EQ(moved.size(), 3);
        EXPECT_EQ(moved.last()[0].toDouble(), 30);
        if (bSave)
        {
            EXPECT_TRUE(written.wait(2000));
            // This is a lower bound, as a busy machine may deliver late. A timer still running
            // from the first move would come about 200 ms too early.
            EXPECT_GE(clock.elapsed() - iThird, 450);
            ASSERT_EQ(written.size(), 1);
            EXPECT_EQ(written[0][0].toDouble(), 30);
            EXPECT_EQ(written[0][1].toDouble(), 40);
        }
        else
        {
            // The timer still runs out; it writes nothing.
            EXPECT_TRUE(PassMs(clock, iThird + 700));
            EXPECT_TRUE(written.isEmpty());
        }
    }
}

TEST(EmapMapItem, PlacingTheMapQuietlyStillRestartsTheSave)
{
    CEMapNode node;
    node.SetPosSaveEnabled(true);
    QSignalSpy moved(&node, &CEMapNode::PosChanged);
    QSignalSpy written(&node, &CEMapNode::WriteMapPosToDB);
    // The false argument silences PosChanged for this one call; the plain setPos below reports
    // again.
    node.SetMapPos(false, 5, 6);
    EXPECT_TRUE(moved.isEmpty());
    EXPECT_TRUE(written.wait(2000));
    node.setPos(7, 8);
    EXPECT_EQ(moved.size(), 1);
}

TEST(EmapMapItem, PaintsThePictureStretchedIntoItsSize)
{
    QPixmap pixmap(2, 2);
    pixmap.fill(Qt::red);
    CEMapNode node(pixmap);
    EXPECT_EQ(node.boundingRect(), QRectF(0, 0, 2, 2));
    EXPECT_EQ(node.cacheMode(), QGraphicsItem::NoCache);
    node.SetMapSize(40, 30);
    EXPECT_EQ(node.boundingRect(), QRectF(0, 0, 40, 30));
    QGraphicsScene scene;
    scene.addItem(&node);
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 40, 30), QRectF(0, 0, 40, 30));
    painter.end();
    // The last pixel of 40 by 30 lies far outside the picture's own 2 by 2, so red here proves the
    // stretching in both directions.
    EXPECT_EQ(image.pixelColor(39, 29), QColor(Qt::red));
    // The scene is declared after the node and so destroyed first. It would delete the items it
    // still holds, and this one lives on the stack.
    scene.removeItem(&node);
}

// Acceptance and report are separate results: a drag from inside in another format is accepted but
// names no camera.
struct DropCase
{
    const char* name;
    bool bFromInside;
    bool bStreamFormat;
    int iGroupRow;
    bool bAccepted;
    bool bDropSig;
};

TEST(EmapMapItem, DropsOfCamerasOfTheShownGroupAreReported)
{
    const DropCase cases[] = {
        {"shown group", true, true, 2, true, true},
        {"other format", true, false, 2, true, false},
        {"from outside", false, true, 2, false, false},
        {"other group", true, true, 1, false, false},
    };
    QWidget source;
    for (const DropCase& c : cases)
    {
        QGraphicsScene scene;
        auto* pNode = new CEMapNode(QPixmap(100, 100));
        scene.addItem(pNode);
        pNode->SetDropGroupRow(2);
        // The drop point is reported in the item's own coordinates, so a scale of 2 must not
        // change it.
        pNode->setScale(2.0);
        QSignalSpy dropped(pNode, &CEMapNode::DropSig);
        QMimeData mime;
        QByteArray bytes;
        g_EncodeDragData(c.iGroupRow, 5, bytes);
        mime.setData(c.bStreamFormat ? QStringLiteral("Group/StreamMap") : QStringLiteral("Group/Stream"),
                     bytes);
        QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
        event.setMimeData(&mime);
        // A null source is how Qt marks a drag that began in another application.
        event.setSource(c.bFromInside ? &source : nullptr);
        event.setPos(QPointF(31.7, 12.2));
        event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
        event.setAccepted(false);
        scene.sendEvent(pNode, &event);
        EXPECT_EQ(event.isAccepted(), c.bAccepted) << c.name;
        if (c.bAccepted)
        {
            EXPECT_EQ(event.dropAction(), Qt::MoveAction) << c.name;
        }
        ASSERT_EQ(dropped.size(), c.bDropSig ? 1 : 0) << c.name;
        if (c.bDropSig)
        {
            // The point's fraction is cut off: 31.7 becomes 31 and 12.2 becomes 12.
            EXPECT_EQ(dropped[0], (QList<QVariant>{2, 5, 31, 12})) << c.name;
        }
    }
}

TEST(EmapMapItem, ViewRectFrameKeepsItsOuterEdgeOnTheRectangle)
{
    struct Row
    {
        QRectF in;
        QRectF out;
    };
    // The frame's pen is 4 wide and centred on its line, so the line runs 2 inside the given box:
    // 50 by 40 becomes 46 by 36. A side that would shrink below 4 is held at 4, as 3 - 4 = -1 and
    // 4 - 4 = 0 show.
    const Row rows[] = {
        {{0, 0, 3, 100}, {2, 2, 4, 96}},
        {{10, 20, 50, 40}, {12, 22, 46, 36}},
        {{0, 0, 4, 4}, {2, 2, 4, 4}},
    };
    CEMapRect rect;
    for (const Row& r : rows)
    {
        rect.SetViewRect(r.in.x(), r.in.y(), r.in.width(), r.in.height());
        EXPECT_EQ(rect.rect(), r.out) << r.in.width() << "x" << r.in.height();
    }
    EXPECT_EQ(rect.pen().width(), 4);
    EXPECT_EQ(rect.brush().color(), QColor(Qt::yellow));
    EXPECT_EQ(rect.opacity(), 0.5);
    EXPECT_FALSE(rect.SetMoveRange(10, 10, 5, 20));
}

TEST(EmapMapItem, RectangleDraggedPastTheThumbnailStaysFlushAndMovesTheMap)
{
    CEMapNode thumb(QPixmap(200, 100));
    CEMapRect rect(&thumb);
    FakeEmapPage page;
    EXPECT_TRUE(rect.SetPage(&page));
    rect.SetViewRect(0, 0, 50, 40);
    // The right-hand stop counts the outer width, pen included. If that is 50, x stops at 200 - 50
    // = 150 and the ratio is 0.75.
    const QRectF own = rect.boundingRect();
    rect.setPos(500, 30);
    EXPECT_EQ(rect.pos(), QPointF(200 - own.width(), 30));
    ASSERT_EQ(page.ratios.size(), 1U);
    EXPECT_FALSE(page.ratios[0].bEmit);
    EXPECT_DOUBLE_EQ(page.ratios[0].x, (200 - own.width()) / 200);
    EXPECT_DOUBLE_EQ(page.ratios[0].y, 0.3);
    rect.setPos(-5, -5);
    EXPECT_EQ(rect.pos(), QPointF(0, 0));
    // Following the main map moves the rectangle without telling the page.
    rect.SetRectPos(false, 20, 10);
    EXPECT_EQ(rect.pos(), QPointF(20, 10));
    // One entry came from each setPos, the one clamped to 0, 0 included; the quiet placing added
    // none.
    EXPECT_EQ(page.ratios.size(), 2U);
}

} // namespace
