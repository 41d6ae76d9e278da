/*
 * Draws pictures at fixed pixel columns and axis-mapped rows, and finds the one under a point.
 */
#include "CImageSeries.h"

#include <QPainter>

void CImageSeries::Paint(QPainter* pPainter)
{
    for (const Image& image : m_images)
    {
        const int y = MapY(image.y);
        // A picture whose top is above row 28 is left out whole, not clipped.
        if (y >= 28)
        {
            pPainter->drawPixmap(image.x, y, image.picture);
        }
    }
}

QRect CImageSeries::ImageRect(int iIndex) const
{
    const Image& image = m_images.at(iIndex);
    return QRect(image.x, MapY(image.y), image.picture.width(), image.picture.height());
}

bool CImageSeries::HitTest(const QPoint& pt, int& iIndex) const
{
    // Icons under the header band are searched too, as the row they belong to.
    for (int i = 0; i < ImageCount(); ++i)
    {
        // Where pictures overlap, the first added wins; iIndex stays untouched on a miss.
        if (ImageRect(i).contains(pt))
        {
            iIndex = i;
            return true;
        }
    }
    return false;
}
