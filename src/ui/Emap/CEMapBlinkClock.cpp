/*
 * Drives the blinking of a scene's markers: the first subscriber starts the 500 ms timer and the
 * last one to leave stops it.
 */
#include "CEMapBlinkClock.h"

#include <QGraphicsScene>

namespace
{

constexpr int kBlinkMs = 500;

} // namespace

CEMapBlinkClock::CEMapBlinkClock(QObject* pParent) : QObject(pParent)
{
    m_timer.setInterval(kBlinkMs);
    connect(&m_timer, &QTimer::timeout, this, &CEMapBlinkClock::Tick);
}

CEMapBlinkClock* CEMapBlinkClock::Of(QGraphicsScene* pScene)
{
    if (pScene == nullptr)
    {
        return nullptr;
    }
    auto* pClock = pScene->findChild<CEMapBlinkClock*>(QString(), Qt::FindDirectChildrenOnly);
    return pClock != nullptr ? pClock : new CEMapBlinkClock(pScene);
}

void CEMapBlinkClock::Subscribe(const QObject* pMarker)
{
    // A set holds a marker once however often it subscribes, so a single Unsubscribe drops it.
    m_markers.insert(pMarker);
    if (!m_timer.isActive())
    {
        m_timer.start();
    }
}

void CEMapBlinkClock::Unsubscribe(const QObject* pMarker)
{
    m_markers.remove(pMarker);
    if (m_markers.isEmpty())
    {
        m_timer.stop();
    }
}
