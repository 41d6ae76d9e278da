#pragma once

#include "CDateTimePair.h"
#include "CTimeLineBase.h"

#include <QBasicTimer>

class CChartView;
class CTimeRectSeries;

// The single-row time line of one or more days: recordings as bars in a groove, a scale, a fixed play
// cursor in the middle and the time under the mouse. It reports the operator's choices as signals and
// plays nothing itself; its host moves the cursor with SetCurrentTime.
class CTimeSlider : public CTimeLineBase
{
    Q_OBJECT

public:
    explicit CTimeSlider(QWidget* pParent = nullptr);

    virtual void Reset();
    void SetRecordSegments(const QList<CDateTimePair>& items);
    void AddRecordSegment(const QDateTime& begin, const QDateTime& end, const QBrush& brush, int iType);
    void SetCurrentTime(time_t t);
    void SetCurrentDateTime(const QDateTime& t) override;
    void SetTitle(const QString& strTitle);

    CChartView* View() const { return m_pView; }
    bool IsLeavePending() const { return m_leaveTimer.isActive(); }
    CTimeRectSeries* RecordSeries() const { return m_pRecords; }

public slots:
    void ShowMaxsize();
    void ShowNormalSize();

protected:
    virtual void CreateExtraSeries() {}
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

    CChartView* m_pView;
    // Set while a tag menu is open: the cursor stops following the host and a leave notice waits.
    bool m_bMenuOpen = false;

private:
    QBasicTimer m_leaveTimer;
    CTimeRectSeries* m_pRecords;
};
