// The pixmap cache, the top-rounded window mask and the style states of the widget library, in a file
// of their own so that the TV-wall library's build of the configuration widgets compiles them alone.
#include "UiUtilities.h"

#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegion>
#include <QWidget>

QPixmap GetCachedPixmap(const QString& strPath)
{
    QPixmap pix;
    if (QPixmapCache::find(strPath, &pix))
    {
        return pix;
    }
    pix = QPixmap::fromImage(QImage(strPath), Qt::OrderedDither | Qt::OrderedAlphaDither);
    if (!pix.isNull())
    {
        QPixmapCache::insert(strPath, pix);
    }
    return pix;
}

QRegion TopRoundedRectRegion(const QRect& rect, int iRadius)
{
    const int d = 2 * iRadius;
    QRegion region(rect.adjusted(0, iRadius, 0, 0));
    region += QRegion(rect.adjusted(iRadius, 0, -iRadius, 0));
    const QRect corner(rect.topLeft(), QSize(d, d));
    region += QRegion(corner, QRegion::Ellipse);
    region += QRegion(corner.translated(rect.width() - d, 0), QRegion::Ellipse);
    return region;
}

void SetStyleState(QWidget* pWidget, const char* pszName, const QVariant& value)
{
    if (pWidget == nullptr || pWidget->property(pszName) == value)
        return;
    pWidget->setProperty(pszName, value);
    // A widget not polished yet reads the state when it is; polishing costs a walk of the style sheet.
    if (pWidget->testAttribute(Qt::WA_WState_Polished))
        Restyle(pWidget);
}
