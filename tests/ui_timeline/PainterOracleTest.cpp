// The fast bar painter against the literal loop: seeded sets of bars (overlapping, see-through and
// patterned brushes, tag bars, filtered types, scrolled rows) must give the same back buffer and the
// same hit-test answers.
#include "TimelineTestSupport.h"

#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTagTimeSlider.h"
#include "Public/TimeLine/CTimeRectSeries.h"

#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

// Opaque colours, each one shared brush as the record search shares them.
const QList<QBrush>& SolidBrushes()
{
    // Copies of a QBrush share their data, so bars given the same index carry one shared brush and
    // not merely equal ones.
    static const QList<QBrush> brushes{QBrush(QColor(113, 160, 250)), QBrush(QColor(230, 80, 60)),
                                       QBrush(QColor(60, 200, 90)), QBrush(QColor(240, 200, 40))};
    return brushes;
}

// Builds up to 59 bars from the generator alone, so a seed always gives the same set. Adding,
// dropping or reordering a draw changes everything that follows for each seed.
QList<CDateTimePair> RandomSegments(QRandomGenerator& random, bool bOddBrushes)
{
    const qint64 i64Start = Day.startOfDay().toSecsSinceEpoch();
    const int iTypes[] = {1, 2, 3, 100, 101};
    QList<CDateTimePair> items;
    const int iCount = random.bounded(60);
    for (int i = 0; i < iCount; ++i)
    {
        // Begins fall between 22:00 of the day before and just short of 02:00 of the day after, so
        // some bars cross the ends of the range or lie outside it.
        const qint64 i64Begin = i64Start - 7200 + random.bounded(28 * 3600);
        // Now and then a bar that ends before it begins, as broken records give.
        const qint64 i64Length = random.bounded(4) == 0    ? 0
                                 : random.bounded(40) == 0 ? -random.bounded(3600)
                                                           : random.bounded(3 * 3600);
        CDateTimePair item = CDateTimePair::FromSecs(i64Begin, i64Begin + i64Length);
        item.SetRoleData(TIMELINE_ROLE_RECORD_TYPE, iTypes[random.bounded(5)]);
        // Values 0 to 3 pick a solid brush and 4 sets none, which leaves the slider's default
        // colour. Only with bOddBrushes can 5 (see-through) and 6 (patterned) come up.
        const int iBrush = random.bounded(bOddBrushes ? 7 : 5);
        if (iBrush < 4)
        {
            item.SetRoleData(TIMELINE_ROLE_BRUSH, SolidBrushes().at(iBrush));
        }
        else if (iBrush == 5)
        {
            item.SetRoleData(TIMELINE_ROLE_BRUSH, QBrush(QColor(200, 30, 200, 120)));
        }
        else if (iBrush == 6)
        {
            item.SetRoleData(TIMELINE_ROLE_BRUSH, QBrush(QColor(20, 220, 220), Qt::Dense4Pattern));
        }
        items.append(item);
    }
    // Most searches hand their records over in time order: the painter searches those lists.
    if (random.bounded(2) == 0)
    {
        std::sort(items.begin(), items.end(),
                  [](const CDateTimePair& a, const CDateTimePair& b)
                  { return a.BeginSecs() < b.BeginSecs(); });
    }
    return items;
}

// Half of the draws give -1, which filters nothing; the others keep one or two of the five types.
QList<int> RandomFilter(QRandomGenerator& random)
{
    switch (random.bounded(4))
    {
    case 0:
        return {100};
    case 1:
        return {1, 101};
    default:
        return {-1};
    }
}

// Switches all rows to one painter, renders at once and takes the picture before another render
// can replace it. The rows stay in that mode afterwards, so a call of HitAnswers that follows
// tests the same painter's answers.
template <class Rows> QImage RenderWith(CChartFrame* pView, const Rows& rows, bool bFast)
{
    for (CTimeRectSeries* pRow : rows)
    {
        pRow->SetFastPaint(bFast);
    }
    pView->Render();
    return pView->BackBuffer().toImage();
}

// Gives one answer for each pair of row and point, row by row. Two results compare only if rows
// and points are the same and in the same order.
template <class Rows> QVector<bool> HitAnswers(const Rows& rows, const QVector<QPoint>& points)
{
    QVector<bool> answers;
    for (CTimeRectSeries* pRow : rows)
    {
        for (const QPoint& pt : points)
        {
            answers.append(pRow->HitTest(pt));
        }
    }
    return answers;
}

TEST(TimelinePainterOracle, FastAndLiteralPaintersAgree)
{
    CMultiTimeSlider multi;
    multi.resize(933, 126);
    multi.SetRowCount(16);
    CTagTimeSlider tags;
    // With margins of 24 and 8 columns the tag slider also has a plot of 720 columns, thus 120
    // seconds a column at a whole day like the multi slider.
    tags.resize(752, 60);
    multi.show();
    tags.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&multi));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tags));
    multi.SetDate(Day);
    tags.SetDate(Day);
    QList<CTimeRectSeries*> rows;
    for (int r = 0; r < CMultiTimeSlider::RecordRows; ++r)
    {
        rows.append(multi.Row(r));
    }
    const QList<CTimeRectSeries*> tagRows{tags.RecordSeries()};
    int iFastRows = 0;
    for (quint32 seed = 1; seed <= 200; ++seed)
    {
        QRandomGenerator random(seed);
        multi.ClearAllRows();
        tags.Reset();
        QMap<int, QList<CDateTimePair>> hand;
        for (int r = 0; r < CMultiTimeSlider::RecordRows; ++r)
        {
            // About one row in three may get see-through or patterned brushes; the others keep to
            // solid ones and the default.
            hand[r] = RandomSegments(random, random.bounded(3) == 0);
        }
        multi.SetAllRowSegments(hand);
        for (int r = 0; r < CMultiTimeSlider::RecordRows; ++r)
        {
            multi.Row(r)->SetTypeFilter(RandomFilter(random));
        }
        tags.SetRecordSegments(RandomSegments(random, random.bounded(3) == 0));
        QList<CDateTimePair> tagItems = RandomSegments(random, false);
        for (CDateTimePair& tag : tagItems)
        {
            tag.SetRoleData(TIMELINE_ROLE_TAG_NAME, QString("tag %1").arg(tag.BeginSecs()));
        }
        tags.SetTags(tagItems);
        // At most four steps, so the multi slider is compared at levels 9 to 13, from a whole day
        // down to an hour.
        for (int i = random.bounded(5); i > 0; --i)
        {
            multi.OnSlotZoomOut();
            tags.OnSlotZoomOut();
        }
        const QDateTime centre = Local(Day, 0).addSecs(random.bounded(24 * 3600));
        multi.SetCurrentDateTime(centre);
        tags.SetCurrentDateTime(centre);
        // Scrolls by whole rows of 24 pixels, from none to twelve.
        multi.View()->RowScrollBar()->setValue(24 * random.bounded(13));
        Flush(multi.View());
        Flush(tags.View());
        QVector<QPoint> points;
        for (int i = 0; i < 40; ++i)
        {
            // The points cover the larger multi slider. Many miss the tag slider, and both
            // painters must agree on those too.
            points.append(QPoint(random.bounded(933), random.bounded(126)));
        }

        // The fast pictures and fast hits are gathered before any row goes over to the literal
        // painter. The hits compared at the end are asked after the literal renders, so they come
        // from the literal way.
        const QImage fastMulti = RenderWith(multi.View(), rows, true);
        const QVector<bool> fastHits = HitAnswers(rows, points);
        for (CTimeRectSeries* pRow : rows)
        {
            // Counted while the rows are still in fast mode. Empty rows are left out, as they
            // would raise the count without painting a bar.
            iFastRows += pRow->UsesFastPaint() && pRow->RectCount() > 0 ? 1 : 0;
        }
        const QImage fastTags = RenderWith(tags.View(), tagRows, true);
        const QVector<bool> fastTagHits = HitAnswers(tagRows, points);
        const QImage literalMulti = RenderWith(multi.View(), rows, false);
        const QImage literalTags = RenderWith(tags.View(), tagRows, false);
        // QImage compares pixel contents, so one differing pixel fails. The seed in the message is
        // enough to build the same bars again.
        ASSERT_EQ(fastMulti, literalMulti) << "seed " << seed;
        ASSERT_EQ(fastTags, literalTags) << "seed " << seed;
        ASSERT_EQ(fastHits, HitAnswers(rows, points)) << "seed " << seed;
        ASSERT_EQ(fastTagHits, HitAnswers(tagRows, points)) << "seed " << seed;
        multi.OnSlotReleaseMove();
        for (int i = 0; i < 5; ++i)
        {
            // Five steps undo the four or fewer made above. At level 9 the surplus step changes
            // nothing on the multi slider, so each seed starts it from a whole day.
            multi.OnSlotZoomIn();
            tags.OnSlotZoomIn();
        }
    }
    // Most rows take the fast way; the others prove the fallback.
    EXPECT_GT(iFastRows, 1000);
}

} // namespace
