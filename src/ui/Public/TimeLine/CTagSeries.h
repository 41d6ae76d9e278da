#pragma once

#include "CChartSeries.h"

#include <QBrush>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

// Tags: grey bars with an icon above; a tag is known by its start in axis seconds. Painting rebuilds
// the icon rectangles, so the hit test answers for the picture last painted.
class CTagSeries : public CChartSeries
{
public:
    struct Tag
    {
        QPoint start;
        QPoint end;
        QString strName;
    };

    explicit CTagSeries(const QPixmap& icon);
    void Clear() override;
    void Paint(QPainter* pPainter) override;

    void AddTag(const QPoint& start, const QPoint& end, const QString& strName);
    bool HitTest(const QPoint& pt, int& iTime) const;
    void RemoveTag(int iTime);
    QString TagName(int iTime) const;
    int TagCount() const { return static_cast<int>(m_tags.size()); }
    const QMap<int, QRect>& IconRects() const { return m_iconRects; }

private:
    QVector<Tag> m_tags;
    QPixmap m_icon;
    QBrush m_barBrush{QColor(131, 131, 131)};
    QMap<int, QRect> m_iconRects;
};
