/*
 * With the guard on, a release starts a timer and still clicks; until the timer fires, presses and
 * releases are dropped before QToolButton sees them.
 */
#include "CToolButton.h"

#include <QTimerEvent>

CToolButton::CToolButton(QWidget* pParent) : QToolButton(pParent) {}

void CToolButton::mousePressEvent(QMouseEvent* pEvent)
{
    if (m_bClickGuard && m_guardTimer.isActive())
    {
        return;
    }
    QToolButton::mousePressEvent(pEvent);
}

void CToolButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (m_bClickGuard)
    {
        if (m_guardTimer.isActive())
        {
            return;
        }
        m_guardTimer.start(m_nGuardInterval, this);
    }
    QToolButton::mouseReleaseEvent(pEvent);
}

void CToolButton::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() == m_guardTimer.timerId())
    {
        // QBasicTimer repeats, so stopping it at the first tick makes the guard one-shot.
        m_guardTimer.stop();
    }
    QToolButton::timerEvent(pEvent);
}

#include "moc_CToolButton.cpp"
