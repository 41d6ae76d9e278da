#pragma once

#include "InfoMgr/CHandle.h"

#include <functional>

class CDeviceConfig;
class QWidget;

namespace Vexmira
{
class CDevice;
} // namespace Vexmira

// The one way to the device configuration dialog, for the device page, the camera import and the camera
// settings: the remote-configuration right ("No remote config privilege."), the login when the device is
// not logged in, the dialog titled "Device Parameters" over the parent, its first fetch ("Login failed!"
// when it fails), the modal run and the dialog's end. One dialog per device: while one is open, another
// request brings it to the front. False when the dialog did not run.
bool OpenDeviceConfig(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, QWidget* pParent);

// Called with each dialog once it is filled, just before it runs (the driver and the tests watch it).
void SetDeviceConfigWatcher(std::function<void(CDeviceConfig*)> fnWatcher);
