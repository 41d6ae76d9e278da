#pragma once

#include "CChartSeries.h"

#include <QBrush>
#include <QList>
#include <QPoint>

#include <map>

// The record bars of one row, kept by record type (ascending type is the painting order), with a type
// filter (−1: every type). Its hit test answers for the band of the bar drawn last.
class CTimeRectSeries : public CChartSeries
{
public:
    struct TimeRect
    {
        QPoint start;
        QPoint end;
        QBrush brush;
        int type;
        QRgb rgb;
        bool bOpaque;
        // The largest end of this rectangle and those before it in its type's list.
        int iMaxEnd;
    };

    void Clear() override;
    void Paint(QPainter* pPainter) override;
    int Kind() const override { return 3; }

    void AddRect(const QPoint& start, const QPoint& end, const QBrush& brush, int iType);
    void RemoveType(int iType);
    void SetTypeFilter(const QList<int>& types) { m_typeFilter = types; }
    const QList<int>& TypeFilter() const { return m_typeFilter; }
    bool HitTest(const QPoint& pt) const;
    int RectCount() const;
    const std::map<int, QList<TimeRect>>& Table() const { return m_rects; }

    // The one-rectangle-at-a-time loop, kept beside the fast painter as its reference.
    void PaintLiteral(QPainter* pPainter);
    void SetFastPaint(bool bFast) { m_bFastPaint = bFast; }
    bool UsesFastPaint() const { return m_bFastPaint && m_bOneBand && m_bAllOpaque && m_bOrdered; }

    bool m_bMapVertical = false;

private:
    void PaintFast(QPainter* pPainter);
    void ResetShape();
    void CheckShape(const TimeRect& rect);
    bool Passes(int iType) const;
    int Top(const TimeRect& rect) const { return m_bMapVertical ? MapY(rect.start.y()) : rect.start.y(); }
    int Bottom(const TimeRect& rect) const { return m_bMapVertical ? MapY(rect.end.y()) : rect.end.y(); }
    static bool BandOutside(QPainter* pPainter, int iTop, int iHeight);

    std::map<int, QList<TimeRect>> m_rects;
    // Types whose rectangles were added in order of their start: the fast painter searches those.
    std::map<int, bool> m_startOrdered;
    int m_iLastTop = -1;
    int m_iLastBottom = -1;
    QList<int> m_typeFilter{-1};
    // The fast painter needs every bar in one band, in opaque solid colours and not ending before it starts.
    bool m_bFastPaint = true;
    bool m_bHasRect = false;
    bool m_bOneBand = true;
    bool m_bAllOpaque = true;
    bool m_bOrdered = true;
    int m_iMinStart = 0;
    int m_iMaxEnd = 0;
    int m_iBandStartY = 0;
    int m_iBandEndY = 0;
};
