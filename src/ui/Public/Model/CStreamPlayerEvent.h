#pragma once

#include "Public/CustomEventTypes.h"

#include <QEvent>
#include <QMetaType>

#include <cstdint>

namespace Vexmira
{
class CStreamPlayer;
}

// Posted by the event-search pane that watches a player: the player's code and the producer's value.
class CStreamPlayerEvent : public QEvent
{
public:
    CStreamPlayerEvent() : QEvent(VxEvent::ModuleEvent) {}
    // Reads the code now; a null player gives 0.
    CStreamPlayerEvent(Vexmira::CStreamPlayer* pPlayer, int32_t iValue);
    CStreamPlayerEvent(const CStreamPlayerEvent& other)
        : QEvent(other), m_iEvent(other.m_iEvent), m_iValue(other.m_iValue)
    {
    }
    CStreamPlayerEvent& operator=(const CStreamPlayerEvent& other)
    {
        QEvent::operator=(other);
        m_iEvent = other.m_iEvent;
        m_iValue = other.m_iValue;
        return *this;
    }
    ~CStreamPlayerEvent() override = default;

    int32_t GetEventType() const { return m_iEvent; }
    int32_t GetValue() const { return m_iValue; }

private:
    int32_t m_iEvent = 0;
    int32_t m_iValue = -1;
};

Q_DECLARE_METATYPE(CStreamPlayerEvent)
