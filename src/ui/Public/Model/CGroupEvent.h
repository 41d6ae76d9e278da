#pragma once

#include "CModuleEvent.h"
#include "InfoMgr/CGroup.h"

#include <QMetaType>

// Carries one notification of a group to the GUI thread.
class CGroupEvent : public CModuleEvent<Vexmira::CGroup>
{
public:
    using CModuleEvent::CModuleEvent;

    Vexmira::CHandle<Vexmira::CGroup> GetGroup() const { return Object(); }
};

Q_DECLARE_METATYPE(CGroupEvent)
