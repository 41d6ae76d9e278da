#pragma once

#include <QDate>
#include <QRect>
#include <QString>

class CChartAxis;
class CDateTimePair;
class CTimeRectSeries;
class QBrush;

// The time model both time sliders share: the shown days as local seconds, the scroll limits 12 hours
// beyond them, the zoom levels, and the visible window of the time axis moved by zoom, buttons and drags.
// Axis positions are seconds from the range start.
class CTimeWindow
{
public:
    struct Zoom
    {
        int iSpan;
        int iInterval;
        int iStep;
    };
    static Zoom ZoomOf(int iLevel);
    static QString TimeText(qint64 t);

    // False when those days are shown already. A last day before the first is taken as the first.
    bool SetDateRange(QDate first, QDate last);
    qint64 RangeStart() const { return m_i64RangeStart; }
    qint64 RangeEnd() const { return m_i64RangeEnd; }
    qint64 ScrollMin() const { return m_i64ScrollMin; }
    qint64 ScrollMax() const { return m_i64ScrollMax; }
    // Where a segment lies on the axis after clipping to the range; false when it is not drawn.
    bool Clip(const CDateTimePair& item, int& x1, int& x2) const;
    // Adds the items that are drawn as bars from row iTop to iBottom, in their brush (role 133) or the
    // given one, with their record type (role 132).
    void AddBars(CTimeRectSeries* pSeries, const QList<CDateTimePair>& items, int iTop, int iBottom,
                 const QBrush& defaultBrush) const;

    void SetVisibleSpan(CChartAxis& axis, double dSpan) const;
    // The window keeps its width and is centred on an axis position, not held inside the limits.
    static void CentreOn(CChartAxis& axis, qint64 i64Position);
    qint64 CentreTime(const CChartAxis& axis) const;
    void MoveRight(CChartAxis& axis, int iStep) const;
    void MoveLeft(CChartAxis& axis, int iStep) const;
    // Axis position of a column of the plot (the plot must have a width).
    static double PositionAt(const CChartAxis& axis, const QRect& plot, int x);
    QString HoverText(double dPosition) const;

    void Press(const CChartAxis& axis, const QRect& plot, int x);
    void Drag(CChartAxis& axis, const QRect& plot, int x) const;
    double PressFirst() const { return m_dPressFirst; }
    double PressLast() const { return m_dPressLast; }

private:
    qint64 m_i64RangeStart = 0;
    qint64 m_i64RangeEnd = 0;
    bool m_bHasRange = false;
    qint64 m_i64ScrollMin = -43200;
    qint64 m_i64ScrollMax = 129600;
    int m_iPressOffset = 0;
    double m_dPressFirst = 0.0;
    double m_dPressLast = 0.0;
};
