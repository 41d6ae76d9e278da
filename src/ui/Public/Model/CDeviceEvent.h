#pragma once

#include "CModuleEvent.h"
#include "InfoMgr/DeviceMgr/CDevice.h"

#include <QMetaType>

// Carries one notification of a device to the GUI thread.
class CDeviceEvent : public CModuleEvent<Vexmira::CDevice>
{
public:
    using CModuleEvent::CModuleEvent;

    Vexmira::CHandle<Vexmira::CDevice> GetDevice() const { return Object(); }
};

Q_DECLARE_METATYPE(CDeviceEvent)
