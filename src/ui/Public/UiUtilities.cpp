#include "UiUtilities.h"

#include "ClientConfigList.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmapCache>
#include <QScreen>
#include <QStringList>
#include <QTextCodec>
#include <QWidget>

#include <algorithm>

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

QRegion RoundedRectRegion(const QRect& rect, int iRadius)
{
    const int d = 2 * iRadius;
    QRegion region(rect.adjusted(iRadius, 0, -iRadius, 0));
    region += QRegion(rect.adjusted(0, iRadius, 0, -iRadius));
    const QRect corner(rect.topLeft(), QSize(d, d));
    region += QRegion(corner, QRegion::Ellipse);
    region += QRegion(corner.translated(rect.width() - d, 0), QRegion::Ellipse);
    region += QRegion(corner.translated(0, rect.height() - d), QRegion::Ellipse);
    region += QRegion(corner.translated(rect.width() - d, rect.height() - d), QRegion::Ellipse);
    return region;
}

QPoint ClampPointToScreen(const QPoint& ptGlobal)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
    {
        return ptGlobal;
    }
    for (const QScreen* pScreen : screens)
    {
        if (pScreen->availableGeometry().contains(ptGlobal))
        {
            return ptGlobal;
        }
    }
    // Nearest screen by distance to its area.
    const QScreen* pNearest = screens.front();
    qint64 best = -1;
    for (const QScreen* pScreen : screens)
    {
        const QRect r = pScreen->geometry();
        const qint64 dx = std::max({r.left() - ptGlobal.x(), 0, ptGlobal.x() - r.right()});
        const qint64 dy = std::max({r.top() - ptGlobal.y(), 0, ptGlobal.y() - r.bottom()});
        const qint64 dist = dx * dx + dy * dy;
        if (best < 0 || dist < best)
        {
            best = dist;
            pNearest = pScreen;
        }
    }
    const QRect r = pNearest->availableGeometry();
    return QPoint(std::clamp(ptGlobal.x(), r.left(), r.right()),
                  std::clamp(ptGlobal.y(), r.top(), r.bottom()));
}

QWidget* GetTopLevelWidget(QWidget* pWidget)
{
    return pWidget != nullptr ? pWidget->window() : nullptr;
}

namespace
{
QTextCodec* Codec(bool bLanguageCodec)
{
    return bLanguageCodec ? ClientConfigList::GetLanguageCodec() : ClientConfigList::GetCodec();
}
} // namespace

QString LocalToQString(const char* pText, bool bLanguageCodec)
{
    return pText != nullptr ? Codec(bLanguageCodec)->toUnicode(pText) : QString();
}

QByteArray QStringToLocal8Bit(const QString& strText, bool bLanguageCodec)
{
    return Codec(bLanguageCodec)->fromUnicode(strText);
}

std::string QStringToStdString(const QString& strText, bool bLanguageCodec)
{
    const QByteArray bytes = QStringToLocal8Bit(strText, bLanguageCodec);
    return std::string(bytes.constData(), qstrnlen(bytes.constData(), bytes.size()));
}

bool IsValidIPv4(const QString& strAddress)
{
    const QStringList lstParts = strAddress.split(QLatin1Char('.'));
    if (lstParts.size() != 4)
        return false;
    for (const QString& strPart : lstParts)
    {
        if (strPart.isEmpty() || strPart.size() > 3)
            return false;
        for (const QChar ch : strPart)
        {
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return false;
        }
        if (strPart.toInt() > 255)
            return false;
    }
    return lstParts.last().toInt() != 0;
}

QString PadIPv4(const QString& strAddress)
{
    if (!IsValidIPv4(strAddress))
        return QString();
    QStringList lstParts = strAddress.split(QLatin1Char('.'));
    for (QString& strPart : lstParts)
        strPart = QStringLiteral("%1").arg(strPart.toInt(), 3, 10, QLatin1Char('0'));
    return lstParts.join(QLatin1Char('.'));
}
