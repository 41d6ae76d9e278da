#pragma once

#include "ScheduleTimeItem.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QTime>

// One day of a weekly schedule on a 576-pixel time line (150 seconds a pixel): segments are drawn on
// empty space with the mouse, moved, resized and deleted.
class ScheduleDayScene : public QGraphicsScene
{
    Q_OBJECT

public:
    ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject* pParent = nullptr);
    ~ScheduleDayScene() override;

    // Nothing when the two times fall on the same pixel.
    void AddTimeItem(const QTime& begin, const QTime& end, int iType);
    void SetEditable(bool bEditable);
    bool IsEditable() const { return m_bEditable; }
    void SetSelectedDay(bool bSelected);
    bool IsSelectedDay() const { return m_bSelectedDay; }
    void SetModified(bool bModified);
    bool IsModified() const { return m_bModified; }
    // 0 to 8; other values are ignored.
    void SetMaxSegmentCount(int iCount);
    int GetMaxSegmentCount() const { return m_iMaxSegments; }
    int GetNewItemType() const { return m_iNewItemType; }
    int TimeToX(const QTime& time) const;
    // The day's segments in creation order.
    QList<ScheduleTimeItem*> TimeItems() const;
    void Clear();
    // The segments next to the item on the time line, null where there is none.
    void FindNeighbours(const ScheduleTimeItem* pItem, const ScheduleTimeItem*& pLeft,
                        const ScheduleTimeItem*& pRight) const;

signals:
    void TimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void TimeItemDeleteSelect();
    void SetSaveBtnEnable(bool bEnable);
    void SignalScenceSelect(bool bSelected);
    void SceneSelectChaned();

public slots:
    void OnTimeItemSelectChange();
    void OnTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void OnTimeItemModify();
    void DeleteSelectItem();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;

private:
    ScheduleTimeItem* NewItem();
    QPointF ClampDrawPoint(const QPointF& point) const;

    QRectF m_rect;
    bool m_bDrawing = false;
    QPointer<ScheduleTimeItem> m_pDrawnItem;
    QPointF m_pressPoint;
    int m_iNewItemType = ScheduleTimeItem::Continuous;
    bool m_bEditable = true;
    bool m_bSelectedDay = false;
    bool m_bModified = false;
    int m_iMaxSegments = 8;
};
