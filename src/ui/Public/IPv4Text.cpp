// The dotted IPv4 check on its own, so that the TV-wall library compiles the same one.
#include "UiUtilities.h"

#include <QStringList>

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
