#pragma once

#include <QGraphicsObject>
#include <QTime>

class ScheduleDayScene;

// One segment of a schedule day, drawn as a bar in its type's colour: dragged by its body to move,
// by its ends to resize. Never overlaps its neighbours nor leaves the day.
class ScheduleTimeItem : public QGraphicsObject
{
    Q_OBJECT

public:
    enum ScheduleItemType
    {
        Continuous = 1,
        Event = 2,
        Command = 3,
        Motion = 4,
        TamperArming = 5,
        VideoLossArming = 6,
        Alarm = 7,
        EventOrCommand = 8,
        IPCOtherEvent = 10
    };
    Q_ENUM(ScheduleItemType)

    explicit ScheduleTimeItem(ScheduleDayScene* pScene);

    QRectF boundingRect() const override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;

    void SetGeometry(int x, int iWidth);
    void GetTimes(QTime& begin, QTime& end) const;
    int Width() const { return m_iWidth; }
    void SetEditable(bool bEditable) { m_bEditable = bEditable; }
    bool IsEditable() const { return m_bEditable; }
    void SetType(int iType);
    int GetType() const { return m_iType; }
    // Time of day of a position on the day's time line: whole minutes, or 23:59:59 at the right end.
    QTime XToTime(int x) const;

    // The segment's fill colour and the cursor picture of drawing it, by schedule item type.
    static QColor TypeColor(int iType);
    static QString TypeCursorPicture(int iType);

signals:
    void TimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void TimeItemModify();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;

private:
    QRectF LocalRect() const;
    Qt::CursorShape HitTest(const QPointF& point);
    void SetCursorOnViewsUnderMouse(const QCursor* pCursor);
    int ClampMove(qreal dx) const;
    int ClampResize(qreal dx);
    void Neighbours(const ScheduleTimeItem*& pLeft, const ScheduleTimeItem*& pRight) const;
    void ReportTimes(const QPoint& ptMouse);

    QRectF m_bounds;
    int m_iWidth = 0;
    QTime m_begin;
    QTime m_end;
    bool m_bEditable = true;
    int m_iType = Continuous;
    ScheduleDayScene* m_pScene;
    bool m_bMoving = false;
    QPointF m_movePress;
    int m_iMoveApplied = 0;
    bool m_bResizing = false;
    QPointF m_resizePress;
    int m_iResizeApplied = 0;
    int m_iEdge = 0;
};

// The code a type is stored under in the schedule templates, and back; unknown codes read as type 0.
int UiTypeToStoredCode(int iType);
int StoredCodeToUiType(int iCode);
