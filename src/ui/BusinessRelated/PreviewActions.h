#pragma once

#include "InfoMgr/CHandle.h"

#include <cstdint>

class QString;
class QWidget;

namespace Vexmira
{
class CPlaybackRemote;
class CPreviewStream;
class CStream;
} // namespace Vexmira

// What a live window does around starting live video and instant playback: the right, the disk, the
// media object, the operation log and the operator's notice, alike in every window. GUI thread only.
// The window handle is the token of the window's video surface.

bool g_StartPreview(Vexmira::CPreviewStream* pPreview, const Vexmira::CHandle<Vexmira::CStream>& hStream,
                    void* pWindow, QWidget* pParent);
// The time comes as its low and high 32-bit halves.
bool g_StartRemotePlayback(Vexmira::CPlaybackRemote* pPlayback, void* pWindow, uint32_t uTimeLow,
                           uint32_t uTimeHigh, QWidget* pParent);
// A time without recording is not announced: the playback just stays where it was.
bool g_RemotePlaybackByTime(Vexmira::CPlaybackRemote* pPlayback, uint32_t uTimeLow, uint32_t uTimeHigh,
                            QWidget* pParent);
bool g_StopRemotePlayback(Vexmira::CPlaybackRemote* pPlayback);
// The picture's path on success; showing it is the caller's.
bool g_RemotePlaybackSnapshot(Vexmira::CPlaybackRemote* pPlayback, QString& strPath, QWidget* pParent);
// Kind 0 playback, 1 download. True only for an empty camera.
bool g_ShowPlaybackException(const Vexmira::CHandle<Vexmira::CStream>& hStream, int iKind, QWidget* pParent);
