#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <string>

class QMimeData;
class QTextCodec;
class QWidget;

// Free helpers of the UI layer: cached pixmaps, masks of frameless windows, screen clamping and
// conversion between QString and the client's code page.

// The application folder followed by "/".
QString GetAppDirPath();
QString GetAppPath();
// A relative path taken against the application folder; an absolute one unchanged.
QString ToAbsolutePath(const QString& strPath);

// The pixmap of an image file through the process-wide pixmap cache; null for a missing file.
QPixmap GetCachedPixmap(const QString& strPath);

// A tool tip that shows the text as it stands: Qt reads tips that look like markup as rich text, and
// names and messages come from devices and operators.
QString PlainToolTip(const QString& strText);

// The rectangle with quarter-circle corners of the radius.
QRegion RoundedRectRegion(const QRect& rect, int iRadius);
inline QRegion GetRoundedRegion(const QRect& rect, int iRadius)
{
    return RoundedRectRegion(rect, iRadius);
}

// Only the two top corners rounded.
QRegion TopRoundedRectRegion(const QRect& rect, int iRadius);

// The local file paths of the URLs, in order; URLs that are no local file are skipped.
QStringList GetLocalFilesFromMime(const QMimeData* pMime);
// Orders selected rows by row number.
bool ModelIndexRowLess(const QModelIndex& a, const QModelIndex& b);

// The point itself when some screen's available area holds it, else clamped into the available area
// of the screen nearest to it.
QPoint ClampPointToScreen(const QPoint& ptGlobal);
inline QPoint BoundPointToScreen(const QPoint& ptGlobal)
{
    return ClampPointToScreen(ptGlobal);
}

// A search range of whole local calendar days: the end lies no later than the start plus that many
// days less one second, so the 23 and 25-hour days of a clock change count as one day.
bool IsWithinLocalDays(const QDateTime& start, const QDateTime& end, int iDays);

// Sets a dynamic property that the style sheet selects on and has the style apply it at once; an
// invalid value removes the property.
void SetStyleState(QWidget* pWidget, const char* pszName, const QVariant& value);
// Has the style sheet select the widget again, e.g. after its object name changed.
void Restyle(QWidget* pWidget);

// The widget itself or its nearest ancestor that is a window; null for null.
QWidget* GetTopLevelWidget(QWidget* pWidget);

// The client codec (or the language codec when bLanguageCodec is set) decides the bytes.
QString LocalToQString(const char* pText, bool bLanguageCodec = false);
QByteArray QStringToLocal8Bit(const QString& strText, bool bLanguageCodec = false);
// Up to the first zero byte.
std::string QStringToStdString(const QString& strText, bool bLanguageCodec = false);
// A fixed name field of the records (65 bytes) that may fill its whole width without a terminating
// zero, through the client codec: nothing beyond the field is read.
QString FixedNameToQString(const char* pName, size_t uSize);
template <size_t N> QString FixedNameToQString(const char (&name)[N])
{
    return FixedNameToQString(name, N);
}

// A fixed text field of an SDK record that a full field leaves without terminator, read through a
// zeroed copy one byte longer, with the language codec flag as LocalToQString.
QString FixedTextToQString(const char* pField, size_t uWidth, bool bLanguageCodec = true);
// The 32-byte names of the device's records (device, channel and user names).
inline QString FixedName32ToQString(const char* pName, bool bLanguageCodec = true)
{
    return FixedTextToQString(pName, 32, bLanguageCodec);
}
// The 64-byte texts of the network records (servers, domains).
inline QString FixedText64ToQString(const char* pField, bool bLanguageCodec = true)
{
    return FixedTextToQString(pField, 64, bLanguageCodec);
}
inline QString FixedName64ToQString(const char* pField, bool bLanguageCodec = true)
{
    return FixedText64ToQString(pField, bLanguageCodec);
}
// The 16-byte texts (passwords, addresses).
inline QString Char16ToQString(const char* pField, bool bLanguageCodec = true)
{
    return FixedTextToQString(pField, 16, bLanguageCodec);
}

// A text field of a device record: read within the field up to its first zero byte, UTF-8 when it is
// (a character cut by the end of a full field left out), else through the codec (none: UTF-8 with
// replacement characters); control characters become blanks.
QString DeviceTextToQString(const char* pField, size_t uWidth, QTextCodec* pCodec);
// The same through the client codec, or the language codec when bLanguageCodec is set.
QString DeviceTextToQString(const char* pField, size_t uWidth, bool bLanguageCodec = false);
template <size_t N> QString DeviceTextToQString(const char (&field)[N], bool bLanguageCodec = false)
{
    return DeviceTextToQString(field, N, bLanguageCodec);
}

// Four dotted decimal parts 0 to 255 (digits only), the last not 0.
bool IsValidIPv4(const QString& strAddress);
// A valid IPv4 address whose first part is 1 to 223.
bool IsValidHostIPv4(const QString& strAddress);
// A valid address with three digits per part, so that addresses sort as text; else empty.
QString PadIPv4(const QString& strAddress);
// Three to eight colon-separated groups of up to four hex digits, one "::" for the missing ones, an
// optional zone index ("%3") and an optional dotted IPv4 tail.
bool IsValidIPv6(const QString& strAddress);
bool CheckIPv6Address(const QString& strAddress);
// Contiguous masks from 0.0.0.0 to 255.255.255.252.
bool IsValidSubnetMask(const QString& strMask);
// Starts with four dotted numbers below 256, the first 224 to 239; what follows is not examined.
bool IsValidMulticastIPv4(const QString& strAddress);
bool IsValidMulticastOrIPv6(const QString& strAddress);
// Six colon-separated pairs of hex digits.
bool IsValidMacAddress(const QString& strAddress);
// None of the characters a file name may not hold: ' \ / : * ? " < > |
bool HasNoSpecialChar(const QString& strText);

// The largest size of the source's aspect that fits the box, in whole pixels; the box for an empty
// source.
void FitSizeKeepAspect(int iSrcWidth, int iSrcHeight, int iBoxWidth, int iBoxHeight, int& iOutWidth,
                       int& iOutHeight);
// The height of a row the design fixed for a Latin line, or more where the widget draws TEXT taller
// (Thai stacks its marks above and below; the fall-back font of a script sets the line): CHROME is
// what the row keeps besides the text.
int RowHeightForText(QWidget* pWidget, const QString& strText, int iDesigned, int iChrome);
// False for 30 and 31 February and the 31st of April, June, September and November.
bool IsValidMonthDay(int iMonth, int iDay);
// "1023 bytes", "1 KB", "1.0 MB", "1.00 GB", "1.000 TB" in the default locale.
QString FormatByteSize(uint64_t uBytes);
