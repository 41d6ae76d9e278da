/*
 * Starts the delay on each mouse release and signals once it runs out with the button unchecked.
 */
#include "CDelayButton.h"

void CDelayButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // The base class goes first, as it toggles a checkable button.
    QPushButton::mouseReleaseEvent(pEvent);
    m_delayTimer.start(DelayMs);
}

void CDelayButton::OnDelayElapsed()
{
    if (isChecked())
    {
        m_delayTimer.start(DelayMs);
        return;
    }
    // A repeating timer would otherwise signal again after every interval.
    m_delayTimer.stop();
    emit SignalDelayRelease();
}

#include "moc_CDelayButton.cpp"
