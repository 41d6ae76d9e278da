#pragma once

#include "CTimeWindow.h"

#include <QFrame>

#include <ctime>

class CAxisSeries;
class CChartFrame;
class CMouseTextSeries;
class QTimer;

// What the single-row and the multi-row time line share: one chart view filling the frame, the time
// window with its zoom levels and move buttons, the drag of the strip, the wheel and the hover text.
class CTimeLineBase : public QFrame
{
    Q_OBJECT

public:
    CTimeLineBase(QWidget* pParent, CChartFrame* pView);
    // Every series is cleared before the view deletes them.
    ~CTimeLineBase() override;

    void SetDate(const QDate& date) { SetDateRange(date, date); }
    void SetDateRange(const QDate& first, const QDate& last);
    virtual void SetCurrentDateTime(const QDateTime& t) = 0;

    int ZoomLevel() const { return m_iZoomLevel; }
    bool IsMoving() const { return m_bMoving; }
    const CTimeWindow& Window() const { return m_window; }
    CAxisSeries* ScaleSeries() const { return m_pScale; }
    CMouseTextSeries* HoverSeries() const { return m_pHover; }

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick(time_t t);
    void MouseClick(time_t t, time_t t2);

public slots:
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void OnUpdateTimeSlider();

protected:
    // The scale and the hover text the derived line added to its view.
    void SetCommonSeries(CAxisSeries* pScale, CMouseTextSeries* pHover);
    void SetZoomLevel(int iLevel);
    void SetVisibleSpan(double dSpan);
    void PostRepaint();
    // The view's plot as it stands; false when the view is narrower than its margins.
    bool PlotAt(QRect& plot) const;
    static QPoint EventPoint(const QMouseEvent* pEvent);
    bool HasOpenHand() const;
    void RefreshCentreText();
    // A left press in the plot: the strip follows the mouse until the next release.
    void BeginDrag(const QPoint& pt);
    // Centres the window on t clamped to the shown range; the centre text reads the given time.
    void CentreOnTime(qint64 i64Time, qint64 i64Shown);

    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;

    CChartFrame* m_pFrame;
    CTimeWindow m_window;
    int m_iZoomLevel;
    bool m_bMoving = false;
    QPoint m_ptLastMouse;
    QTimer* m_pHoverTimer;

private:
    CAxisSeries* m_pScale = nullptr;
    CMouseTextSeries* m_pHover = nullptr;
};
