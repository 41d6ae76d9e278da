/*
 * Keeps role and value pairs in a list searched from the front. SetData appends a role only when
 * it finds none, so the first match in Data is the only one.
 */
#include "CItemDataList.h"

void CItemDataList::SetData(const QVariant& value, int iRole)
{
    for (qsizetype i = 0; i < m_listItems.size(); ++i)
    {
        QPair<int, QVariant>& item = m_listItems[i];
        if (item.first != iRole)
        {
            continue;
        }
        if (!value.isValid())
        {
            // Removal invalidates the item reference and shifts the later entries, so the loop
            // must not go on after it.
            m_listItems.removeAt(i);
        }
        else if (item.second.metaType() != value.metaType() || item.second != value)
        {
            item.second = value;
        }
        return;
    }
    if (value.isValid())
    {
        m_listItems.append(qMakePair(iRole, value));
    }
}

QVariant CItemDataList::Data(int iRole) const
{
    for (const QPair<int, QVariant>& item : m_listItems)
    {
        if (item.first == iRole)
        {
            return item.second;
        }
    }
    return QVariant();
}
