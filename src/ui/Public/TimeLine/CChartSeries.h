#pragma once

#include "CChartAxis.h"

#include <QVector>

class CAxisPanel;
class QPainter;

// The base of every series: its points, two values whose meaning each kind chooses, and the panel's axes
// to turn values into pixels. Kind() is how the sliders find a series in a panel.
class CChartSeries
{
public:
    CChartSeries() = default;
    virtual ~CChartSeries() = default;
    CChartSeries(const CChartSeries&) = delete;
    CChartSeries& operator=(const CChartSeries&) = delete;

    virtual void Clear();
    virtual void Paint(QPainter* pPainter) = 0;
    virtual int Kind() const { return -1; }

    void AddPoint(double x, double y);
    void AddValue(double y) { AddPoint(Count(), y); }
    int Count() const { return static_cast<int>(m_xValues.size()); }
    void SetPoint(int i, double x, double y);
    double MaxX() const;
    double MinX() const;
    double MaxY() const;
    double MinY() const;

    int MapX(double v) const { return m_pTimeAxis->ValueToPixel(v); }
    int MapY(double v) const { return m_pVertAxis->ValueToPixel(v); }
    int XPixel(int i) const { return MapX(m_xValues.at(i)); }
    int YPixel(int i) const { return MapY(m_yValues.at(i)); }

    void SetFlag(bool bFlag) { m_bFlag = bFlag; }
    bool Flag() const { return m_bFlag; }
    void SetInterval(int iInterval) { m_iInterval = iInterval; }
    int Interval() const { return m_iInterval; }

    // The visibility rule of bars and tags on the time range (dMin, dMax), and the columns they cover.
    static bool IsVisible(double s, double e, double dMin, double dMax)
    {
        return (dMin <= e && e <= dMax) || (dMin <= s && s <= dMax) || (s <= dMin && e >= dMax);
    }
    void Columns(double s, double e, double dMin, double dMax, int& x1, int& iWidth) const
    {
        x1 = MapX(s > dMin ? s : dMin);
        const int x2 = MapX(e < dMax ? e : dMax);
        iWidth = x2 - x1 < 1 ? 1 : x2 - x1;
    }

    CAxisPanel* Panel() const { return m_pPanel; }
    const CChartAxis* TimeAxis() const { return m_pTimeAxis; }
    const CChartAxis* VerticalAxis() const { return m_pVertAxis; }

protected:
    friend class CAxisPanel;

    CAxisPanel* m_pPanel = nullptr;
    CChartAxis* m_pTimeAxis = nullptr;
    CChartAxis* m_pVertAxis = nullptr;
    bool m_bFlag = false;
    int m_iInterval = -1;
    QVector<double> m_xValues;
    QVector<double> m_yValues;
};
