#include "CAlarmCenter.h"

#include "CAlarmListener.h"

#include <algorithm>

namespace Vexmira
{

void CAlarmCenter::AddListener(CAlarmListener* pListener)
{
    if (!pListener)
        return;
    KOLT_Guard guard(m_mtxLock);
    if (pListener->m_bRegistered.load())
        return;
    m_lstListeners.push_front(pListener);
    pListener->m_bRegistered.store(true);
}

void CAlarmCenter::RemoveListener(CAlarmListener* pListener)
{
    KOLT_Guard guard(m_mtxLock);
    auto it = std::find(m_lstListeners.begin(), m_lstListeners.end(), pListener);
    if (it == m_lstListeners.end())
        return;
    m_lstListeners.erase(it);
    pListener->m_bRegistered.store(false);
}

} // namespace Vexmira
