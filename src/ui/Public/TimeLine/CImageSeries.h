#pragma once

#include "CChartSeries.h"

#include <QPixmap>

// Small pictures at fixed columns and vertical-axis rows: the row menu icons.
class CImageSeries : public CChartSeries
{
public:
    struct Image
    {
        int x;
        int y;
        QPixmap picture;
    };

    void Paint(QPainter* pPainter) override;
    int Kind() const override { return 4; }

    void AddImage(int x, int y, const QPixmap& picture) { m_images.append({x, y, picture}); }
    bool HitTest(const QPoint& pt, int& iIndex) const;
    int ImageCount() const { return static_cast<int>(m_images.size()); }
    QRect ImageRect(int iIndex) const;

private:
    QVector<Image> m_images;
};
