/*
 * Keeps the segments of one day as items on a pixel time line and turns mouse drags into new ones.
 * A press only arms drawing, the first move creates the item, later moves stretch it between its
 * neighbours, and the release lets go of it. Segments from stored times come in through
 * AddTimeItem instead. The modified flag gathers edits until the owner resets it, and the
 * selected-day flag decides whether a delete request concerns this scene.
 */
#include "ScheduleDayScene.h"

#include <QGraphicsSceneMouseEvent>

#include <algorithm>

ScheduleDayScene::ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject* pParent)
    : QGraphicsScene(x, y, width, height, pParent), m_rect(x, y, width, height)
{
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // Items leaving with the scene are no change of selection for the frame and dialog, which may be
    // halfway destroyed already.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
    clear();
}

int ScheduleDayScene::TimeToX(const QTime& time) const
{
    // Seconds are left out. At 576 pixels a minute is 0.4 pixel, so 06:00 gives 360 * 576 / 1440 =
    // 144, and 23:59 gives 575.6, rounded to the right edge at 576.
    return qRound(m_rect.width() * (time.hour() * 60 + time.minute()) / 1440.0);
}

QList<ScheduleTimeItem*> ScheduleDayScene::TimeItems() const
{
    QList<ScheduleTimeItem*> out;
    for (QGraphicsItem* pItem : items(Qt::AscendingOrder))
    {
        if (auto* pTimeItem = dynamic_cast<ScheduleTimeItem*>(pItem))
            out.append(pTimeItem);
    }
    return out;
}

ScheduleTimeItem* ScheduleDayScene::NewItem()
{
    auto* pItem = new ScheduleTimeItem(this);
    pItem->SetEditable(m_bEditable);
    addItem(pItem);
    connect(pItem, &ScheduleTimeItem::TimeItemChange, this, &ScheduleDayScene::TimeItemChange);
    connect(pItem, &ScheduleTimeItem::TimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
    return pItem;
}

void ScheduleDayScene::AddTimeItem(const QTime& begin, const QTime& end, int iType)
{
    const int x1 = TimeToX(begin);
    const int x2 = TimeToX(end);
    // 00:00 to 00:01 gives 0 and 0.4, both pixel 0, so nothing is added; an end before the begin
    // is dropped too. The segment limit is not applied here but in mousePressEvent and
    // ScheduleFrame::FillDay.
    if (x2 - x1 <= 0)
        return;
    ScheduleTimeItem* pItem = NewItem();
    pItem->SetType(iType);
    pItem->SetGeometry(x1, x2 - x1);
}

void ScheduleDayScene::Clear()
{
    m_pDrawnItem = nullptr;
    // Ending the drag keeps a move that arrives before the release from drawing a new item in the
    // emptied scene. The modified flag is left alone, so callers set it as they need.
    m_bDrawing = false;
    clear();
}

void ScheduleDayScene::SetEditable(bool bEditable)
{
    m_bEditable = bEditable;
    for (ScheduleTimeItem* pItem : TimeItems())
        pItem->SetEditable(bEditable);
}

void ScheduleDayScene::SetSelectedDay(bool bSelected)
{
    if (bSelected == m_bSelectedDay)
        return;
    // Sent before the member changes, so a directly connected slot that calls IsSelectedDay still
    // gets the old value. SetModified keeps the same order.
    emit SceneSelectChaned();
    m_bSelectedDay = bSelected;
    update();
}

void ScheduleDayScene::SetModified(bool bModified)
{
    if (bModified == m_bModified)
        return;
    emit SetSaveBtnEnable(bModified);
    m_bModified = bModified;
}

void ScheduleDayScene::SetMaxSegmentCount(int iCount)
{
    // With 0 the press handler finds the limit reached on an empty day, so nothing can be drawn.
    if (iCount >= 0 && iCount <= 8)
        m_iMaxSegments = iCount;
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    emit SignalScenceSelect(!selectedItems().isEmpty());
}

void ScheduleDayScene::OnTypeChange(ScheduleTimeItem::ScheduleItemType type)
{
    m_iNewItemType = type;
}

void ScheduleDayScene::OnTimeItemModify()
{
    SetModified(true);
}

void ScheduleDayScene::DeleteSelectItem()
{
    // ScheduleFrame sends its delete signal to the scenes of all rows; this test confines the
    // deletion to the chosen day.
    if (!m_bSelectedDay)
        return;
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* pItem : selected)
        delete pItem;
    SetModified(true);
    emit TimeItemDeleteSelect();
}

void ScheduleDayScene::FindNeighbours(const ScheduleTimeItem* pItem, const ScheduleTimeItem*& pLeft,
                                      const ScheduleTimeItem*& pRight) const
{
    QList<ScheduleTimeItem*> sorted = TimeItems();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ScheduleTimeItem* a, const ScheduleTimeItem* b)
                     { return a->pos().x() < b->pos().x(); });
    // An item that is not in this scene, or null, gives -1, and both neighbours then come out
    // null.
    const auto iIndex = sorted.indexOf(const_cast<ScheduleTimeItem*>(pItem));
    pLeft = iIndex > 0 ? sorted.at(iIndex - 1) : nullptr;
    pRight = iIndex >= 0 && iIndex + 1 < sorted.size() ? sorted.at(iIndex + 1) : nullptr;
}

QPointF ScheduleDayScene::ClampDrawPoint(const QPointF& point) const
{
    QPointF clamped = point;
    const ScheduleTimeItem* pLeft = nullptr;
    const ScheduleTimeItem* pRight = nullptr;
    // With a left neighbour ending at 100 and a right one starting at 200, a pointer at 80 becomes
    // 100 and one at 250 becomes 200, so the drawn segment can touch its neighbours but not
    // overlap them.
    FindNeighbours(m_pDrawnItem, pLeft, pRight);
    if (pLeft != nullptr && pLeft->pos().x() + pLeft->Width() > clamped.x())
        clamped.setX(pLeft->pos().x() + pLeft->Width());
    if (pRight != nullptr && pRight->pos().x() < clamped.x())
        clamped.setX(pRight->pos().x());
    if (clamped.x() > m_rect.right())
        clamped.setX(m_rect.right());
    else if (clamped.x() < m_rect.left())
        clamped.setX(m_rect.left());
    return clamped;
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    QGraphicsScene::mousePressEvent(pEvent);
    // The base class has handled the press first, so a segment that it selected shows up here and
    // prevents drawing. A second press during a drag must not move the start point.
    if (!selectedItems().isEmpty() || m_bDrawing || TimeItems().size() == m_iMaxSegments)
        return;
    m_bDrawing = true;
    m_pressPoint = pEvent->scenePos();
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent)
{
    QGraphicsScene::mouseMoveEvent(pEvent);
    if (!m_bDrawing)
        return;
    const int iPressX = static_cast<int>(m_pressPoint.x());
    if (m_pDrawnItem == nullptr)
    {
        // Created on the first move rather than on the press, so a plain click leaves no segment
        // behind.
        m_pDrawnItem = NewItem();
        m_pDrawnItem->SetType(m_iNewItemType);
        m_pDrawnItem->SetGeometry(iPressX, 1);
    }
    const QPointF point = ClampDrawPoint(pEvent->scenePos());
    int d = static_cast<int>(point.x() - m_pressPoint.x());
    int iStart = iPressX;
    // A drag to the left moves the start instead: pressed at 200 with the pointer at 150, d is
    // -50, which gives start 150 and width 50.
    if (d < 0)
    {
        iStart += d;
        d = -d;
    }
    m_pDrawnItem->SetGeometry(iStart, std::max(1, d));
    SetModified(true);
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    QGraphicsScene::mouseReleaseEvent(pEvent);
    m_bDrawing = false;
    m_pDrawnItem = nullptr;
}

#include "moc_ScheduleDayScene.cpp"
