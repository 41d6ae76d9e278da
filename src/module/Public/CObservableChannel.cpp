/*
 * Sets the event code before notifying, so observers can read it, and resets it to 0 unless
 * NotifyObservers throws.
 */
#include "CObservableChannel.h"

namespace Vexmira
{

bool CObservableChannel::Notify(int32_t event)
{
    m_iEvent.Set(event);
    const bool result = NotifyObservers();
    m_iEvent.Set(0);
    return result;
}

} // namespace Vexmira
