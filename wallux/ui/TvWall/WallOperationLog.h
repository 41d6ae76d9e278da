#pragma once

class QString;

namespace Wallux
{

// An operation-log entry of a wall operation through the host: no device, group or camera, the current time.
void WriteWallOperationLog(int iCode, const QString& strText);
// The same for an entry about one device.
void WriteWallOperationLog(int iCode, const QString& strText, int iDeviceLSH);

} // namespace Wallux
