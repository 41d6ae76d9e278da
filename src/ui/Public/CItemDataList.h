#pragma once

#include <QList>
#include <QPair>
#include <QVariant>

// Values kept by integer role, as item data is.
class CItemDataList
{
public:
    // A valid value replaces the stored one (unless it is equal and of the same type), an invalid value
    // removes the role.
    void SetData(const QVariant& value, int iRole);
    QVariant Data(int iRole) const;
    int Count() const { return static_cast<int>(m_listItems.size()); }

private:
    QList<QPair<int, QVariant>> m_listItems;
};
