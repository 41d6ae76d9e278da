#pragma once

#include "Monitor.h"

namespace Wallux
{

// A decoding window laid freely over a big screen: moved by its body or title strip, resized by its
// edges and corners; a finished drag is committed to the wall, and a refused one springs back.
class RoveMonitor : public Monitor
{
    Q_OBJECT

public:
    // Edge codes of HitTestEdge.
    enum
    {
        EDGE_NONE = 1,
        EDGE_TOP_RIGHT = 2,
        EDGE_BOTTOM_LEFT = 3,
        EDGE_TOP_LEFT = 4,
        EDGE_BOTTOM_RIGHT = 5,
        EDGE_TOP = 6,
        EDGE_BOTTOM = 7,
        EDGE_LEFT = 8,
        EDGE_RIGHT = 9,
        EDGE_MOVE = 10,
    };

    RoveMonitor();

    void InitMonitor(int iType) override;
    bool IsRove() const override { return true; }
    void CreateSubAreas(int iCount) override;
    int HitTestEdge(const QPoint& ptGlobal) override;
    void ResizeByEdge(int iDx, int iDy, int iEdge) override;

    bool IsMoved() const { return m_bMoved; }
    bool IsPressed() const { return m_bPressed; }

public slots:
    void OnTimerMoveMonitor();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;

private:
    bool m_bMoved = false;
    bool m_bPressed = false;
};

} // namespace Wallux
