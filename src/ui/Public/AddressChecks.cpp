// The address checks of the widget library, in a file of their own so that the TV-wall library's
// build of the configuration dialogs compiles them without the rest of the helpers.
#include "UiUtilities.h"

#include <QRegularExpression>
#include <QStringList>

#include <cctype>

bool IsValidIPv4(const QString& strAddress)
{
    const QStringList lstParts = strAddress.split(QLatin1Char('.'));
    if (lstParts.size() != 4)
        return false;
    for (const QString& strPart : lstParts)
    {
        // Three digits at most also keep the toInt below from overflowing.
        if (strPart.isEmpty() || strPart.size() > 3)
            return false;
        // toInt alone would accept a sign, as in "+12", so each character has to be a plain digit.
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

bool IsValidHostIPv4(const QString& strAddress)
{
    if (!IsValidIPv4(strAddress))
        return false;
    const int iFirst = strAddress.section(QLatin1Char('.'), 0, 0).toInt();
    // Leaves out first parts of 0 and of 224 upwards, so multicast addresses fail here.
    return iFirst >= 1 && iFirst <= 223;
}

namespace
{
// One to four hex digits; a sign, blanks or a "0x" are no group.
bool ParseHexGroup(const QString& strPart)
{
    if (strPart.isEmpty() || strPart.size() > 4)
        return false;
    for (const QChar ch : strPart)
    {
        // The range test comes first so that only ASCII reaches isxdigit, whose answer for other
        // bytes depends on the locale.
        if (ch.unicode() > 0x7F || !std::isxdigit(static_cast<unsigned char>(ch.toLatin1())))
            return false;
    }
    return true;
}
} // namespace

bool IsValidIPv6(const QString& strAddress)
{
    QString strText = strAddress;
    // A zone suffix is cut off unchecked: "fe80::1%eth0" is tested as "fe80::1".
    const qsizetype iZone = strText.lastIndexOf(QLatin1Char('%'));
    if (iZone >= 0)
        strText.truncate(iZone);
    const QStringList lstParts = strText.split(QLatin1Char(':'));
    const qsizetype n = lstParts.size();
    // The shortest form, "::", splits into three empty parts. The lower bound also guarantees the
    // neighbours that the loop reads at both ends.
    if (n < 3 || n > 8)
        return false;
    const qsizetype iDouble = strText.count(QStringLiteral("::"));
    if (n == 8 && iDouble > 1)
        return false;
    if (iDouble != 1 && n < 8 && !(n >= 7 && strText.contains(QLatin1Char('.'))))
        return false;
    for (qsizetype i = n - 1; i >= 0; --i)
    {
        const QString& strPart = lstParts.at(i);
        if (!strPart.isEmpty())
        {
            // Only the last part may be a dotted IPv4 address, and it follows the rules of
            // IsValidIPv4.
            if (!ParseHexGroup(strPart) && !(i == n - 1 && IsValidIPv4(strPart)))
                return false;
        }
        else if (i == n - 1)
        {
            // An empty part at either end is allowed only as half of a "::", so "1::" passes this
            // test and a single trailing colon fails.
            if (!lstParts.at(i - 1).isEmpty())
                return false;
        }
        else if (i == 0)
        {
            if (!lstParts.at(1).isEmpty())
                return false;
        }
    }
    return true;
}

bool CheckIPv6Address(const QString& strAddress)
{
    return IsValidIPv6(strAddress);
}

bool IsValidSubnetMask(const QString& strMask)
{
    static const QRegularExpression s_mask(
        QRegularExpression::anchoredPattern(QStringLiteral("(254|252|248|240|224|192|128|0)\\.0\\.0\\.0|"
                                                           "255\\.(254|252|248|240|224|192|128|0)\\.0\\.0|"
                                                           "255\\.255\\.(254|252|248|240|224|192|128|0)\\.0|"
                                                           "255\\.255\\.255\\.(252|248|240|224|192|128|0)")));
    return s_mask.match(strMask).hasMatch();
}

bool IsValidMulticastIPv4(const QString& strAddress)
{
    static const QRegularExpression s_dotted(QStringLiteral("(\\d+)(\\.)(\\d+)(\\.)(\\d+)(\\.)(\\d+)"));
    const QRegularExpressionMatch match = s_dotted.match(strAddress, 0, QRegularExpression::NormalMatch,
                                                         QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch())
        return false;
    int aParts[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        bool bOk = false;
        // The dots are captured too, so the numbers are groups 1, 3, 5 and 7.
        aParts[i] = match.captured(1 + 2 * i).toInt(&bOk);
        // A number too long for an int is no address part.
        if (!bOk || aParts[i] >= 256)
            return false;
    }
    return aParts[0] >= 224 && aParts[0] <= 239;
}

// Any valid IPv6 address passes, multicast or not; only IPv4 is limited to 224 to 239.
bool IsValidMulticastOrIPv6(const QString& strAddress)
{
    return IsValidIPv6(strAddress) || IsValidMulticastIPv4(strAddress);
}

// Takes six pairs of hex digits in either case, separated by colons only.
bool IsValidMacAddress(const QString& strAddress)
{
    static const QRegularExpression s_mac(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:"
                       "[0-9A-Fa-f]{2}")));
    return s_mac.match(strAddress).hasMatch();
}
