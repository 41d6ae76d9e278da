#include "CObserableGroup.h"

namespace Vexmira
{

bool CObserableGroup::NotifyWithStreams(int32_t event, std::vector<CHandle<CStream>>* streams)
{
    // The list and the event belong to one notification: another thread's waits for both.
    const auto lock = LockNotifications();
    std::vector<CHandle<CStream>>* const outer = m_pEventStreams.Get();
    m_pEventStreams.Set(streams);
    try
    {
        const bool result = Notify(event);
        m_pEventStreams.Set(outer);
        return result;
    }
    catch (...)
    {
        m_pEventStreams.Set(outer);
        throw;
    }
}

} // namespace Vexmira
