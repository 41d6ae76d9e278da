#pragma once

#include <QGraphicsObject>
#include <QIcon>

// One tab of the page frames' tab bar: icon, text and, on the current tab, a close mark. It shows
// where a dragged tab would land and reports drops of tabs onto itself.
class CTabItem : public QGraphicsObject
{
    Q_OBJECT

public:
    CTabItem(const QIcon& icon, const QString& strText, QGraphicsItem* pParent = nullptr);

    // The font the tab's width is measured and its text drawn with.
    static QFont TabFont();
    // Text width + 80: room for the icon, the text and the close mark.
    static qreal WidthFor(const QString& strText);

    QRectF boundingRect() const override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;

    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    // Also forgets which side the mark was on.
    void SetDragOver(bool bDragOver);
    bool IsDragOver() const { return m_bDragOver; }
    bool IsPutFront() const { return m_bPutFront; }
    bool IsCloseHover() const { return m_bCloseHover; }
    void SetFixed(bool bFixed) { m_bFixed = bFixed; }
    bool IsFixed() const { return m_bFixed; }
    QIcon Icon() const { return m_icon; }
    QString Text() const { return m_strText; }
    QRectF CloseRect() const { return m_rectClose; }
    qreal Width() const { return m_dWidth; }

signals:
    void SignalItemSelected();
    void SignalCloseTabItem();
    void SignalDragDropItem(int iDragItemIndex, bool bPutFront);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    void dropEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;

private:
    const QString m_strText;
    const QIcon m_icon;
    const qreal m_dWidth;
    bool m_bSelected = false;
    bool m_bDragOver = false;
    bool m_bPutFront = false;
    bool m_bCloseHover = false;
    bool m_bFixed = false;
    QRectF m_rectClose;
};
