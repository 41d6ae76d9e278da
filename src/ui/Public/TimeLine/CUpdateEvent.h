#pragma once

#include "Public/CustomEventTypes.h"

#include <QEvent>

namespace Vexmira
{

// Asks a chart view to render again; the type is VxEvent::UpdateBase plus a code of the sender's.
class CUpdateEvent : public QEvent
{
public:
    explicit CUpdateEvent(int iCode = 0) : QEvent(static_cast<QEvent::Type>(VxEvent::UpdateBase + iCode)) {}
};

} // namespace Vexmira
