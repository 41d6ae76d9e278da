// The library's own copies of the helpers its copies of the base dialog and the byte-limit validator use. The
// library sets no codec: its 8-bit text is UTF-8.
#include "Public/UiUtilities.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

QByteArray QStringToLocal8Bit(const QString& strText, bool /*bLanguageCodec*/)
{
    return strText.toUtf8();
}

QPoint ClampPointToScreen(const QPoint& ptGlobal)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return ptGlobal;
    for (const QScreen* pScreen : screens)
    {
        if (pScreen->availableGeometry().contains(ptGlobal))
            return ptGlobal;
    }
    const QRect area = screens.front()->availableGeometry();
    return QPoint(std::clamp(ptGlobal.x(), area.left(), area.right()),
                  std::clamp(ptGlobal.y(), area.top(), area.bottom()));
}

QRegion RoundedRectRegion(const QRect& rect, int iRadius)
{
    const int d = 2 * iRadius;
    QRegion region(rect.adjusted(iRadius, 0, -iRadius, 0));
    region += QRegion(rect.adjusted(0, iRadius, 0, -iRadius));
    const QRect corner(rect.topLeft(), QSize(d, d));
    for (const QPoint& offset : {QPoint(0, 0), QPoint(rect.width() - d, 0), QPoint(0, rect.height() - d),
                                 QPoint(rect.width() - d, rect.height() - d)})
        region += QRegion(corner.translated(offset), QRegion::Ellipse);
    return region;
}

void Restyle(QWidget* pWidget)
{
    if (pWidget == nullptr)
        return;
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
    pWidget->update();
}

int RowHeightForText(QWidget* pWidget, const QString& strText, int iDesigned, int iChrome)
{
    // The style sheet may set the widget's font.
    pWidget->ensurePolished();
    return std::max(iDesigned, pWidget->fontMetrics().size(Qt::TextShowMnemonic, strText).height() + iChrome);
}
