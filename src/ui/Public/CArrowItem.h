/*
 * Declares a scene item whose mouse and hover handlers work on four private flags and which
 * reports a click through SignalArrowClicked; a receiver can answer through OnMenuHide or
 * ClearMenuShown.
 */
#pragma once

#include <QGraphicsObject>

// The arrow at the right end of the tab bar that opens the menu of all tabs.
class CArrowItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit CArrowItem(QGraphicsItem* pParent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;

    // Only lowers the flag: it asks for no repaint, emits nothing and leaves m_bMenuHidden as it
    // was.
    void ClearMenuShown() { m_bMenuShown = false; }
    bool IsHover() const { return m_bHover; }

signals:
    void SignalArrowClicked();

public slots:
    void OnMenuHide();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;

private:
    bool m_bArrowPressed = false;
    bool m_bHover = false;
    bool m_bMenuShown = false;
    bool m_bMenuHidden = false;
};
