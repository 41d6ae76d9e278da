#pragma once
// The live view's operator actions on one camera or live preview: each checks its right, shows its
// notices and writes its log row. GUI thread.

#include "InfoMgr/CHandle.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace Vexmira
{
class CBasePreview;
class CDevice;
class CStream;
} // namespace Vexmira

// A snapshot of the live picture; the new file's path on success.
bool PreviewSnapshot(Vexmira::CBasePreview* pPreview, QString& strFilePath, QWidget* pParent);
// True when the camera's device is logged in, logging it in first when needed. A device that just
// failed is answered at once for a while, so a page of its cameras does not wait once per camera.
bool LoginStreamDevice(const Vexmira::CHandle<Vexmira::CStream>& hStream, QWidget* pParent);
bool LoginStreamNVR(const Vexmira::CHandle<Vexmira::CStream>& hStream);
bool SyncStreamDeviceTime(const Vexmira::CHandle<Vexmira::CStream>& hStream, QWidget* pParent);
struct DeviceLoginResult
{
    bool bLogin = false;
    uint64_t u64Error = 0; // the failed login's error, remembered or new
};
// Logs the device in unless it is; a device that failed in the last 20 s is answered from memory.
// Any thread; shows nothing.
DeviceLoginResult LoginDeviceRemembered(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
// Forgets the failed logins remembered by LoginStreamDevice and LoginDeviceRemembered.
void ForgetFailedStreamLogins();
