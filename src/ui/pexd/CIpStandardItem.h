#pragma once

#include <QStandardItem>

// A table cell holding an IPv4 address that sorts by the address's numbers, not its text.
class CIpStandardItem : public QStandardItem
{
public:
    explicit CIpStandardItem(const QString& strText);

    bool operator<(const QStandardItem& other) const override;

    // "%03d%03d%03d%03d" of the first four dot-separated numbers; missing parts count as 0, so a
    // text that is not an address sorts before every address.
    static QString SortKey(const QString& strAddress);
};
