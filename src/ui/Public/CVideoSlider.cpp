/*
 * Drops mouse events in event(), before QSlider dispatches them, so the slider need not be
 * disabled as a whole.
 */
#include "CVideoSlider.h"

#include <QEvent>

CVideoSlider::CVideoSlider(QWidget* pParent) : QSlider(Qt::Horizontal, pParent)
{
    setTickPosition(QSlider::NoTicks);
}

bool CVideoSlider::event(QEvent* pEvent)
{
    if (!m_bMouseEnabled)
    {
        switch (pEvent->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return false;
        default:
            break;
        }
    }
    return QSlider::event(pEvent);
}

void CVideoSlider::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QSlider::mouseReleaseEvent(pEvent);
    // Sent after the base has handled the release, so receivers find the slider no longer held
    // down.
    emit SliderRelease();
}

#include "moc_CVideoSlider.cpp"
