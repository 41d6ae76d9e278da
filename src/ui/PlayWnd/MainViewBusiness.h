#pragma once
// The live view's operator actions on one camera or live preview: each checks its right, shows its
// notices and writes its log row. GUI thread.

#include "InfoMgr/CHandle.h"

#include <QString>

class QWidget;

namespace Vexmira
{
class CBasePreview;
class CStream;
} // namespace Vexmira

// A snapshot of the live picture; the new file's path on success.
bool PreviewSnapshot(Vexmira::CBasePreview* pPreview, QString& strFilePath, QWidget* pParent);
// True when the camera's device is logged in, logging it in first when needed. A device that just
// failed is answered at once for a while, so a page of its cameras does not wait once per camera.
bool LoginStreamDevice(const Vexmira::CHandle<Vexmira::CStream>& hStream, QWidget* pParent);
bool LoginStreamNVR(const Vexmira::CHandle<Vexmira::CStream>& hStream);
bool SyncStreamDeviceTime(const Vexmira::CHandle<Vexmira::CStream>& hStream, QWidget* pParent);
// Forgets the failed logins remembered by LoginStreamDevice.
void ForgetFailedStreamLogins();
