#pragma once

#include "Public/CBackgroundJob.h"
#include "module/MonitorInfo/MONITORINFO_ID.h"
#include "ui/Monitor/Monitor.h"

#include <QFrame>
#include <QPoint>

#include <deque>
#include <list>

class QRubberBand;

namespace Wallux
{

class TvwallSceneSelector;
struct tagReleaseJob;

// The wall canvas inside the scene view: it holds the monitor widgets the frames place on it, selects
// them by click and rubber band, drags and resizes rove windows within their limits and turns a
// monitor's close button into a wall operation with its log entry. GUI thread only.
class TvwallSceneReal : public QFrame
{
    Q_OBJECT

public:
    enum : int
    {
        SIZE_SCALE_0 = 3890,
        SIZE_SCALE_1 = 5835,
        SIZE_SCALE_2 = 7780,
        // A band narrower or lower than this is a click.
        BAND_MINIMUM = 10,
        // A rove window keeps at least this width and height.
        MINIMUM_EXTENT = 7,
        EDGE_CLOSE = 1,
        EDGE_MOVE = 10,
    };

    explicit TvwallSceneReal(QWidget* pParent = nullptr);
    ~TvwallSceneReal() override;

    // The selection, with its arrangement operations.
    TvwallSceneSelector* GetSelector() const { return m_pSelector; }
    void SetOperateMode(int iMode) { m_iOperateMode = iMode; }
    int GetOperateMode() const { return m_iOperateMode; }
    int GetCanvasSize() const { return m_iCanvasSize; }
    void SetCanvasSize(int iSize);
    QRubberBand* GetRubberBand() const { return m_pRubberBand; }

    // Wires a monitor widget to the canvas (its click, close, drop and menu signals) when it comes from
    // elsewhere.
    void Adopt(Monitor* pMonitor);

    // The limit a dragged widget stays in: the extent of the monitors on the canvas for a matrix rove
    // window, the picture area of its parent monitor otherwise. False when it cannot be found.
    bool DragLimit(QWidget* pWidget, QRect& limit) const;
    // The part of a raw offset that keeps the widget inside its limit; (0, 0) without a limit.
    QPoint ClampMove(QWidget* pWidget, const QPoint& raw) const;
    QPoint ClampResize(QWidget* pWidget, const QPoint& raw, int iArea) const;

    // A monitor given up on the wall, as its close button does without the log entry. A decoder's rove
    // window leaves the wall at once and is closed on the decoder from a worker, one after the other:
    // a rove window released while another's close is out waits on the wall for its turn. Any other
    // monitor leaves the wall at once and its devices are told from a worker, one monitor after the other.
    void ReleaseMonitor(const MONITORINFO_ID& id);
    // True while a rove window's close is out or waits.
    bool IsReleasingRoves() const { return m_roveClose.IsPending() || !m_dqRoveCloses.empty(); }
    // True while the release of any monitor is out or waits.
    bool IsReleasing() const { return IsReleasingRoves() || m_release.IsPending() || !m_lstReleases.empty(); }

signals:
    void MonitorDropSignal(int iGroup, int iStream, Wallux::MONITORINFO_ID id, int iReserved);
    void OperatorSceneMonitorAreaClick(Wallux::MONITORINFO_ID id, int iWnd);
    void MonitorRegionRightMenuClick(Wallux::MONITORINFO_ID id, Wallux::Monitor::RightMenuType type);
    void UnSelectMonitor();
    void SigSelectRubberBand();

public slots:
    void OnMonitorAreaClick(Wallux::MONITORINFO_ID id, int iWnd, bool bByClick);
    void OnMonitorBtnClose(Wallux::MONITORINFO_ID id);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool FilterMonitorEvent(Monitor* pMonitor, QEvent* pEvent);
    void EndBand();
    void ReleaseNextRove();
    void ReleaseNextMonitor();

    TvwallSceneSelector* m_pSelector = nullptr;
    QRubberBand* m_pRubberBand = nullptr;
    QPoint m_ptOrigin;
    bool m_bBandActive = false;
    bool m_bDragging = false;
    QPoint m_ptPress;
    int m_iArea = 0;
    QPoint m_ptMoved;
    QPoint m_ptResized;
    int m_iOperateMode = 1;
    int m_iCanvasSize = SIZE_SCALE_0;
    CBackgroundJob m_roveClose;
    std::deque<MONITORINFO_ID> m_dqRoveCloses;
    CBackgroundJob m_release;
    std::list<tagReleaseJob> m_lstReleases;
};

} // namespace Wallux
