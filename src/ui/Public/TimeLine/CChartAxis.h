#pragma once

#include <QtGlobal>

class CAxisPanel;

// A linear axis of a chart panel, held by value in the panel. Its pixel range comes from the panel's
// plot rectangle at each UpdateFromPanel; a new value range takes effect then too.
class CChartAxis
{
public:
    explicit CChartAxis(CAxisPanel* pOwner) : m_pOwner(pOwner) {}

    void GetRange(double& dMin, double& dMax) const
    {
        dMin = m_dMin;
        dMax = m_dMax;
    }
    void SetRange(double dMin, double dMax)
    {
        m_dMin = dMin;
        m_dMax = dMax;
    }
    void SetHorizontal(bool bHorizontal) { m_bHorizontal = bHorizontal; }
    void SetReversed(bool bReversed) { m_bReversed = bReversed; }
    bool IsHorizontal() const { return m_bHorizontal; }
    bool IsReversed() const { return m_bReversed; }
    int Start() const { return m_iStart; }
    int End() const { return m_iEnd; }
    int Length() const { return m_iLength; }

    void UpdateFromPanel();

    int ValueToPixel(double dValue) const
    {
        if (m_bReversed)
        {
            return qRound((m_dMax - dValue) * m_dScale);
        }
        return qRound((dValue - m_dMin) * m_dScale) + m_iStart;
    }
    double PixelToValue(int iPixel) const;

private:
    CAxisPanel* m_pOwner;
    double m_dMin = 0.0;
    double m_dMax = 100.0;
    bool m_bHorizontal = true;
    bool m_bReversed = false;
    int m_iStart = 0;
    int m_iEnd = 0;
    int m_iLength = 0;
    double m_dScale = 0.0;
    double m_dSpan = 100.0;
};
