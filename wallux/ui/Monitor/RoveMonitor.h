#pragma once

#include "Monitor.h"

#include "Public/CBackgroundJob.h"

#include <QRect>

namespace Wallux
{

// A decoding window laid freely over a big screen: moved by its body or title strip, resized by its
// edges and corners; a finished drag is committed to the wall on a worker, and a refused one springs back.
// A drag finished while the last is on its way waits, and only the latest place is sent.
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
    // True while a place is on its way to the decoder.
    bool IsMoving() const { return m_move.IsPending(); }

public slots:
    void OnTimerMoveMonitor();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;

private:
    void SendPlace();
    void FinishPlace(bool bTaken, const QRect& rcSent);

    bool m_bMoved = false;
    bool m_bPressed = false;
    CBackgroundJob m_move;
    bool m_bPlaceWaiting = false;
    // The place the decoder holds, where a refused drag springs back to.
    QRect m_rcTaken;
};

} // namespace Wallux
