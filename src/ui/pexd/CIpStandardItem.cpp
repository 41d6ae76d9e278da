/*
 * Orders address cells by a fixed-width digit key instead of their text.
 */
#include "CIpStandardItem.h"

#include <QStringList>

#include <cstdlib>

CIpStandardItem::CIpStandardItem(const QString& strText) : QStandardItem(strText) {}

bool CIpStandardItem::operator<(const QStandardItem& other) const
{
    return SortKey(text()) < SortKey(other.text());
}

QString CIpStandardItem::SortKey(const QString& strAddress)
{
    const QStringList parts = strAddress.split(QLatin1Char('.'));
    QString strKey;
    for (int i = 0; i < 4; ++i)
    {
        // Parts 9 and 10 become 009 and 010, so 9 sorts first; missing parts count as 0.
        const int iPart = i < parts.size() ? std::atoi(parts[i].toLatin1().constData()) : 0;
        strKey += QString::asprintf("%03d", iPart);
    }
    return strKey;
}
