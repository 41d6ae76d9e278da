#pragma once

#include <QGraphicsView>

// The borderless view of one schedule day. Locked (as it starts), it lets presses select and report
// times but drops every mouse move, so nothing is drawn, moved or resized.
class CGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CGraphicsView(QGraphicsScene* pScene, QWidget* pParent = nullptr);

    void SetLocked(bool bLocked) { m_bLocked = bLocked; }
    bool IsLocked() const { return m_bLocked; }

protected:
    bool event(QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void ShowTypeCursor();

    bool m_bLocked = true;
};
