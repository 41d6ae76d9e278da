#include "CViewStateStore.h"

CViewStateStore* CViewStateStore::Instance()
{
    static CViewStateStore s_store;
    return &s_store;
}

bool CViewStateStore::IsCollapsed(const QString& strTree, int iGroupLSH) const
{
    return m_mapCollapsed.value(strTree).contains(iGroupLSH);
}

void CViewStateStore::SetCollapsed(const QString& strTree, int iGroupLSH, bool bCollapsed)
{
    if (bCollapsed)
        m_mapCollapsed[strTree].insert(iGroupLSH);
    else if (m_mapCollapsed.contains(strTree))
        m_mapCollapsed[strTree].remove(iGroupLSH);
}

void CViewStateStore::Clear()
{
    m_iShownMapGroup = -1;
    m_mapCollapsed.clear();
}
