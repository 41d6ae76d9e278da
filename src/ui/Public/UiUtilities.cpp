/*
 * Converts text between QString and the byte encodings of the client and its devices, and supplies
 * small geometry, style, validation and formatting helpers for widgets. The conversions take their
 * codec from Codec, which chooses between the two codecs of ClientConfigList by a flag.
 * Fixed-width fields get their length bounded before decoding, because a full field has no
 * terminating zero. Callers may use the functions in any order.
 */
#include "UiUtilities.h"

#include "ClientConfigList.h"
#include "Public/Utilities/DeviceText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTextCodec>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cstring>

QString GetAppDirPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString GetAppPath()
{
    return GetAppDirPath();
}

// An empty path counts as relative and yields the application folder itself. The parts are joined
// as text, so ".." stays in the result.
QString ToAbsolutePath(const QString& strPath)
{
    return QFileInfo(strPath).isRelative() ? GetAppDirPath() + strPath : strPath;
}

// Joins two crossing bars with a circle in each corner. For a 100 x 60 rectangle at 0,0 and radius
// 10, the bars cover x 10 to 89 and y 10 to 49, and the 20-pixel circles start at x 0 or 80 and y
// 0 or 40.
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

QStringList GetLocalFilesFromMime(const QMimeData* pMime)
{
    QStringList lstFiles;
    if (pMime == nullptr)
    {
        return lstFiles;
    }
    for (const QUrl& url : pMime->urls())
    {
        // toLocalFile returns an empty string for a URL of another scheme, which is what filters
        // those out.
        const QString strPath = url.toLocalFile();
        if (!strPath.isEmpty())
        {
            lstFiles << strPath;
        }
    }
    return lstFiles;
}

// Columns are ignored, so two cells of one row compare as equal.
bool ModelIndexRowLess(const QModelIndex& a, const QModelIndex& b)
{
    return a.row() < b.row();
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
    // Distances are never negative, so -1 marks that no screen has been measured yet. On a tie the
    // earlier screen stays.
    qint64 best = -1;
    for (const QScreen* pScreen : screens)
    {
        // Measured to the whole screen, not its available area: a point on a task bar has distance
        // 0 to its own screen and is not moved to a neighbour.
        const QRect r = pScreen->geometry();
        // 0 inside the screen's span, else the gap to the nearer edge: for a screen from 0 to
        // 1919, x = 2000 gives 81.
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

// Text that Qt would take for markup is escaped into rich text that displays the same characters,
// so "<b>Gate</b>" appears with its tags.
QString PlainToolTip(const QString& strText)
{
    return Qt::mightBeRichText(strText) ? Qt::convertFromPlainText(strText) : strText;
}

// The text has to end with a zero byte, since no length is passed to the codec.
QString LocalToQString(const char* pText, bool bLanguageCodec)
{
    return pText != nullptr ? Codec(bLanguageCodec)->toUnicode(pText) : QString();
}

QByteArray QStringToLocal8Bit(const QString& strText, bool bLanguageCodec)
{
    return Codec(bLanguageCodec)->fromUnicode(strText);
}

// With one day, a start at 1 March 00:00:00 allows an end up to 23:59:59 that day. Only this upper
// limit is tested, so an end before the start passes too.
bool IsWithinLocalDays(const QDateTime& start, const QDateTime& end, int iDays)
{
    return end <= start.addDays(iDays).addSecs(-1);
}

void Restyle(QWidget* pWidget)
{
    if (pWidget == nullptr)
        return;
    // The style must drop its old rules for the widget before polish selects them again.
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
    pWidget->update();
}

QString FixedNameToQString(const char* pName, size_t uSize)
{
    if (pName == nullptr)
        return QString();
    // The length is given explicitly, so the codec needs no terminator: "Gate" in a 65-byte field
    // converts 4 bytes.
    return Codec(false)->toUnicode(pName, static_cast<int>(qstrnlen(pName, static_cast<uint>(uSize))));
}

QString FixedTextToQString(const char* pField, size_t uWidth, bool bLanguageCodec)
{
    if (pField == nullptr)
        return QString();
    QByteArray copy(static_cast<qsizetype>(uWidth) + 1, '\0');
    // Copies the full width even past an early zero, so all uWidth bytes must be readable.
    std::memcpy(copy.data(), pField, uWidth);
    return LocalToQString(copy.constData(), bLanguageCodec);
}

QString DeviceTextToQString(const char* pField, size_t uWidth, QTextCodec* pCodec)
{
    const Vexmira::DeviceTextField field = Vexmira::ReadDeviceText(pField, uWidth);
    const QByteArrayView bytes(field.bytes.data(), static_cast<qsizetype>(field.bytes.size()));
    QString strText = field.bUtf8 || pCodec == nullptr
                          ? QString::fromUtf8(bytes)
                          : pCodec->toUnicode(bytes.data(), static_cast<int>(bytes.size()));
    // Done after decoding, so whole characters are judged rather than bytes. Tabs and line breaks
    // become blanks as well, which keeps the text on one line.
    for (QChar& c : strText)
    {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return strText;
}

QString DeviceTextToQString(const char* pField, size_t uWidth, bool bLanguageCodec)
{
    return DeviceTextToQString(pField, uWidth, Codec(bLanguageCodec));
}

std::string QStringToStdString(const QString& strText, bool bLanguageCodec)
{
    const QByteArray bytes = QStringToLocal8Bit(strText, bLanguageCodec);
    return std::string(bytes.constData(), qstrnlen(bytes.constData(), bytes.size()));
}

bool HasNoSpecialChar(const QString& strText)
{
    // Built once, on the first call. Each character is escaped because several, such as * ? and |,
    // have a meaning of their own in a pattern. Empty text matches nothing and passes.
    static const QRegularExpression s_special = []
    {
        QStringList lstChars;
        for (const char* pszChar : {"'", "\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
            lstChars << QRegularExpression::escape(QString::fromLatin1(pszChar));
        return QRegularExpression(QLatin1Char('(') + lstChars.join(QLatin1Char('|')) + QLatin1Char(')'));
    }();
    return !s_special.match(strText).hasMatch();
}

int RowHeightForText(QWidget* pWidget, const QString& strText, int iDesigned, int iChrome)
{
    // The style sheet may set the widget's font.
    pWidget->ensurePolished();
    // With a designed height of 24 and chrome of 6, text 15 high keeps 24, while text 22 high
    // gives 28.
    return std::max(iDesigned, pWidget->fontMetrics().size(Qt::TextShowMnemonic, strText).height() + iChrome);
}

void FitSizeKeepAspect(int iSrcWidth, int iSrcHeight, int iBoxWidth, int iBoxHeight, int& iOutWidth,
                       int& iOutHeight)
{
    if (iSrcWidth <= 0 || iSrcHeight <= 0)
    {
        iOutWidth = iBoxWidth;
        iOutHeight = iBoxHeight;
        return;
    }
    // 64 bits: a large picture times a large box overflows an int.
    const int64_t iScaledWidth = int64_t(iSrcWidth) * iBoxHeight / iSrcHeight;
    // 1920 x 1080 in an 800 x 800 box scales to a width of 1422, too wide, so the result is 800 x
    // 450. Division rounds down, so a very flat source can end with height 0.
    if (iScaledWidth < iBoxWidth)
    {
        iOutWidth = static_cast<int>(iScaledWidth);
        iOutHeight = iBoxHeight;
    }
    else
    {
        iOutWidth = iBoxWidth;
        iOutHeight = static_cast<int>(int64_t(iSrcHeight) * iBoxWidth / iSrcWidth);
    }
}

// There is no year to go by, so 29 February passes. Values outside the calendar, such as month 13,
// are not rejected.
bool IsValidMonthDay(int iMonth, int iDay)
{
    if (iMonth == 2)
        return iDay != 30 && iDay != 31;
    if (iMonth == 4 || iMonth == 6 || iMonth == 9 || iMonth == 11)
        return iDay != 31;
    return true;
}

QString FormatByteSize(uint64_t uBytes)
{
    constexpr uint64_t KB = 1024;
    constexpr uint64_t MB = KB * 1024;
    constexpr uint64_t GB = MB * 1024;
    constexpr uint64_t TB = GB * 1024;
    const QLocale locale;
    // Units are tried from the largest down. KB is cut to a whole number, so 2047 bytes read "1
    // KB", while 1572864 bytes read "1.5 MB".
    if (uBytes >= TB)
        return QStringLiteral("%1 TB").arg(locale.toString(double(uBytes) / double(TB), 'f', 3));
    if (uBytes >= GB)
        return QStringLiteral("%1 GB").arg(locale.toString(double(uBytes) / double(GB), 'f', 2));
    if (uBytes >= MB)
        return QStringLiteral("%1 MB").arg(locale.toString(double(uBytes) / double(MB), 'f', 1));
    if (uBytes >= KB)
        return QStringLiteral("%1 KB").arg(locale.toString(static_cast<qulonglong>(uBytes / KB)));
    return QStringLiteral("%1 bytes").arg(locale.toString(static_cast<qulonglong>(uBytes)));
}
