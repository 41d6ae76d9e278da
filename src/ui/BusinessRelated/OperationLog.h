#pragma once

#include "InfoMgr/CHandle.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"

#include <QString>

namespace Vexmira
{
class CGroup;
class CStream;
} // namespace Vexmira

// Writers of the local operation log: each builds one row for an operator's action and queues it
// for the local log manager, which writes it on its own thread. Callable from any thread; false
// for an empty handle (nothing queued).

// The translated text of an operation code; empty for a code without one.
QString g_GetOperationLogText(Vexmira::OperationLogCode iCode);
// Queues a row for no device, with the group's and camera's keys (-1 for none) and the text as given.
void g_AddOperationLog(int32_t iGroupLSH, int32_t iStreamLSH, Vexmira::OperationLogCode iCode,
                       const QString& strText);
// Queues a row for a device (or a decoder) by its key, with the text as given.
void g_AddDeviceOperationLog(int32_t iDeviceLSH, Vexmira::OperationLogCode iCode, const QString& strText);

bool g_AddStreamOperationLog(Vexmira::OperationLogCode iCode,
                             const Vexmira::CHandle<Vexmira::CStream>& hStream);
// QDR_PTZ_AUTO_PAN writes "Start auto turn" or "Stop auto turn"; another command writes
// "PTZ Control" when started and nothing (false) when stopped.
bool g_AddPTZOperationLog(const Vexmira::CHandle<Vexmira::CStream>& hStream, int iCommand, bool bStart);
bool g_AddPresetOperationLog(const Vexmira::CHandle<Vexmira::CStream>& hStream, int iUnused = 0);
bool g_AddTrackOperationLog(const Vexmira::CHandle<Vexmira::CStream>& hStream, int iUnused = 0);
bool g_AddCruiseOperationLog(const Vexmira::CHandle<Vexmira::CStream>& hStream, int iUnused = 0);
bool g_AddHotspotOperationLog(Vexmira::OperationLogCode iCode,
                              const Vexmira::CHandle<Vexmira::CStream>& hStream);
// A row of a recorded file played, with the keys the file's opener knows (-1 for none) and the code's text.
void g_AddFileOperationLog(int32_t iDeviceLSH, int32_t iGroupLSH, int32_t iStreamLSH,
                           Vexmira::OperationLogCode iCode);
// A row of a snapshot taken of a camera, pointing at the snapshot file's record.
void g_AddSnapshotOperationLog(Vexmira::OperationLogCode iCode, int32_t iGroupLSH, int32_t iStreamLSH,
                               int64_t i64HappenTime, const QString& strText, int32_t iSnapshotFileLSH);
// The two rows of a finished recording of a camera: its start (at the recording's start) and its stop (at its
// end, pointing at the clip file's record). Remote recordings write 800/801, live ones 205/206.
void g_AddRecordOperationLogs(bool bRemote, int32_t iGroupLSH, int32_t iStreamLSH, int64_t i64Start,
                              int64_t i64Stop, int32_t iClipFileLSH);
// A row of a clip saved of a camera, now, pointing at the clip file's record.
void g_AddClipOperationLog(Vexmira::OperationLogCode iCode, int32_t iGroupLSH, int32_t iStreamLSH,
                           const QString& strText, int32_t iClipFileLSH);
// A row of a snapshot mail, for no device, group or camera: 1600 when it was sent, else 1601.
void g_AddEmailOperationLog(bool bSent);
bool g_AddEmapOperationLog(Vexmira::OperationLogCode iCode, const Vexmira::CHandle<Vexmira::CGroup>& hGroup);
