/*
 * Holds the event number only while observers are notified, then clears it.
 */
#include "CObservableVoiceIntercom.h"

namespace Vexmira
{

bool CObservableVoiceIntercom::Notify(int32_t event)
{
    m_iEvent.Set(event);
    const bool result = NotifyObservers();
    m_iEvent.Set(0);
    return result;
}

} // namespace Vexmira
