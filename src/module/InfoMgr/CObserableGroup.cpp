#include "CObserableGroup.h"

namespace Vexmira
{

bool CObserableGroup::NotifyWithStreams(int32_t event, std::vector<CHandle<CStream>>* streams)
{
    m_pEventStreams.Set(streams);
    try
    {
        const bool result = Notify(event);
        m_pEventStreams.Set(nullptr);
        return result;
    }
    catch (...)
    {
        m_pEventStreams.Set(nullptr);
        throw;
    }
}

} // namespace Vexmira
