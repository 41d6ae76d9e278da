#pragma once

#include "CModuleEvent.h"
#include "InfoMgr/CStream.h"

#include <QMetaType>

// Carries one notification of a camera to the GUI thread.
class CStreamEvent : public CModuleEvent<Vexmira::CStream>
{
public:
    using CModuleEvent::CModuleEvent;

    Vexmira::CHandle<Vexmira::CStream> GetStream() const { return Object(); }
};

Q_DECLARE_METATYPE(CStreamEvent)
