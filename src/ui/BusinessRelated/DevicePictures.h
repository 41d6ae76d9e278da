#pragma once

#include "InfoMgr/CHandle.h"

namespace Vexmira
{
class CDevice;
} // namespace Vexmira

// The channel pictures kept per device: thrown away so that the next look captures them afresh.

// The picture folder of every device of the device manager.
void g_DeleteAllChannelPictures();
// Re-reads the device's channels from the device, then deletes its pictures; nothing for an empty handle.
void g_RefreshDeviceAndPictures(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
