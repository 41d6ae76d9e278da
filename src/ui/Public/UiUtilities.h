#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <string>

class QWidget;

// Free helpers of the UI layer: cached pixmaps, masks of frameless windows, screen clamping and
// conversion between QString and the client's code page.

// The pixmap of an image file through the process-wide pixmap cache; null for a missing file.
QPixmap GetCachedPixmap(const QString& strPath);

// The rectangle with quarter-circle corners of the radius.
QRegion RoundedRectRegion(const QRect& rect, int iRadius);
inline QRegion GetRoundedRegion(const QRect& rect, int iRadius)
{
    return RoundedRectRegion(rect, iRadius);
}

// The point itself when some screen's available area holds it, else clamped into the available area
// of the screen nearest to it.
QPoint ClampPointToScreen(const QPoint& ptGlobal);
inline QPoint BoundPointToScreen(const QPoint& ptGlobal)
{
    return ClampPointToScreen(ptGlobal);
}

// The widget itself or its nearest ancestor that is a window; null for null.
QWidget* GetTopLevelWidget(QWidget* pWidget);

// The client codec (or the language codec when bLanguageCodec is set) decides the bytes.
QString LocalToQString(const char* pText, bool bLanguageCodec = false);
QByteArray QStringToLocal8Bit(const QString& strText, bool bLanguageCodec = false);
// Up to the first zero byte.
std::string QStringToStdString(const QString& strText, bool bLanguageCodec = false);

// Four dotted decimal parts 0 to 255, the last not 0.
bool IsValidIPv4(const QString& strAddress);
// A valid address with three digits per part, so that addresses sort as text; else empty.
QString PadIPv4(const QString& strAddress);
