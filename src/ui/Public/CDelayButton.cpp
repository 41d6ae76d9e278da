#include "CDelayButton.h"

#include <QTimerEvent>

void CDelayButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QPushButton::mouseReleaseEvent(pEvent);
    m_delayTimer.start(m_iDelayMs, this);
}

void CDelayButton::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() != m_delayTimer.timerId())
    {
        QPushButton::timerEvent(pEvent);
        return;
    }
    if (isChecked())
    {
        m_delayTimer.start(m_iDelayMs, this);
        return;
    }
    m_delayTimer.stop();
    emit SignalDelayRelease();
}

#include "moc_CDelayButton.cpp"
