// The library's own copies of the text and address helpers that its builds of the program's dialogs
// use. The library sets no codec: its 8-bit text is UTF-8.
#include "Public/UiUtilities.h"
#include "Public/Utilities/DeviceText.h"

#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegion>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <cstring>

QString LocalToQString(const char* pText, bool /*bLanguageCodec*/)
{
    return pText != nullptr ? QString::fromUtf8(pText) : QString();
}

std::string QStringToStdString(const QString& strText, bool /*bLanguageCodec*/)
{
    return strText.toStdString();
}

QString FixedTextToQString(const char* pField, size_t uWidth, bool bLanguageCodec)
{
    if (pField == nullptr)
        return QString();
    QByteArray copy(static_cast<qsizetype>(uWidth) + 1, '\0');
    std::memcpy(copy.data(), pField, uWidth);
    return LocalToQString(copy.constData(), bLanguageCodec);
}

// Device texts are UTF-8 here; control characters show as blanks.
QString DeviceTextToQString(const char* pField, size_t uWidth, QTextCodec* /*pCodec*/)
{
    const Vexmira::DeviceTextField field = Vexmira::ReadDeviceText(pField, uWidth);
    QString strText =
        QString::fromUtf8(QByteArrayView(field.bytes.data(), static_cast<qsizetype>(field.bytes.size())));
    for (QChar& c : strText)
    {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return strText;
}

QString DeviceTextToQString(const char* pField, size_t uWidth, bool /*bLanguageCodec*/)
{
    return DeviceTextToQString(pField, uWidth, static_cast<QTextCodec*>(nullptr));
}

QPixmap GetCachedPixmap(const QString& strPath)
{
    QPixmap pix;
    if (QPixmapCache::find(strPath, &pix))
        return pix;
    pix = QPixmap::fromImage(QImage(strPath), Qt::OrderedDither | Qt::OrderedAlphaDither);
    if (!pix.isNull())
        QPixmapCache::insert(strPath, pix);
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
    if (pWidget->testAttribute(Qt::WA_WState_Polished))
        Restyle(pWidget);
}
