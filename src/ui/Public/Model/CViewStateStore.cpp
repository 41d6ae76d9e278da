/*
 * Holds the view state twice: as it was restored and as it is now. SetRestored() sets both alike;
 * after that the setters change the current copy, while the restored one keeps what was read until
 * it is taken or cleared.
 */
#include "CViewStateStore.h"

#include <utility>

CViewStateStore* CViewStateStore::Instance()
{
    static CViewStateStore s_store;
    return &s_store;
}

void CViewStateStore::SetRestored(int iShownMapGroup, const QMap<QString, QSet<int>>& mapCollapsed)
{
    m_iRestoredMapGroup = m_iShownMapGroup = iShownMapGroup;
    m_mapRestoredCollapsed = m_mapCollapsed = mapCollapsed;
}

int CViewStateStore::TakeRestoredMapGroup()
{
    return std::exchange(m_iRestoredMapGroup, -1);
}

bool CViewStateStore::IsRestoredCollapsed(const QString& strTree, int iGroupLSH) const
{
    return m_mapRestoredCollapsed.value(strTree).contains(iGroupLSH);
}

bool CViewStateStore::IsCollapsed(const QString& strTree, int iGroupLSH) const
{
    return m_mapCollapsed.value(strTree).contains(iGroupLSH);
}

void CViewStateStore::SetCollapsed(const QString& strTree, int iGroupLSH, bool bCollapsed)
{
    // Expanding a group of a tree not yet known adds no entry for that tree.
    if (bCollapsed)
        m_mapCollapsed[strTree].insert(iGroupLSH);
    else if (m_mapCollapsed.contains(strTree))
        m_mapCollapsed[strTree].remove(iGroupLSH);
}

void CViewStateStore::Clear()
{
    m_iRestoredMapGroup = m_iShownMapGroup = -1;
    m_mapRestoredCollapsed.clear();
    m_mapCollapsed.clear();
}
