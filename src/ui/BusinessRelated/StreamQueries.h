#pragma once

#include "InfoMgr/CHandle.h"

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace Vexmira
{
class CBasePreview;
class CChannel;
class CDevice;
class CGroup;
class CStream;
struct StreamInfo;
} // namespace Vexmira

// Small questions of pages and play windows about a camera or a group, read through handles in the
// calling thread (the GUI thread). Only the rename and the zoom change the model.

// False for an empty camera, or when its channel is gone: the group and camera keys are written then.
bool g_GetStreamKeys(int32_t& iGroupLSH, int32_t& iStreamLSH, int32_t& iChannelLSH,
                     const Vexmira::CHandle<Vexmira::CStream>& hStream);
// The camera's record; false, with the record untouched, for an empty camera or one just gone.
bool g_GetStreamInfo(const Vexmira::CHandle<Vexmira::CStream>& hStream, Vexmira::StreamInfo& info);
// The camera's key; -1 for an empty camera or one just gone. Reads nothing of the UI: any thread.
int32_t g_GetStreamLSH(const Vexmira::CHandle<Vexmira::CStream>& hStream);
// A camera found by its key in any group; empty when it is gone or the key is -1.
Vexmira::CHandle<Vexmira::CStream> g_FindStreamByLSH(int32_t iStreamLSH);
// The camera's name; empty for a deleted camera.
QString g_GetStreamName(const Vexmira::CHandle<Vexmira::CStream>& hStream);
// The type of the camera's device; -1 when the camera, its channel or its device is gone.
int g_GetStreamDeviceType(const Vexmira::CHandle<Vexmira::CStream>& hStream);
// Both keys -1 unless found.
bool g_GetDeviceAndChannelLSH(int32_t& iDeviceLSH, int32_t& iChannelLSH,
                              const Vexmira::CHandle<Vexmira::CStream>& hStream);
// The camera's device and the camera's channel number; empty and -1 when either is gone.
Vexmira::CHandle<Vexmira::CDevice> g_GetStreamDevice(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                                                     int& iChannelNo);
bool g_FindGroupAndDevice(int32_t& iGroupLSH, int32_t& iDeviceLSH, int32_t iStreamLSH);
// The group's cameras; false for an empty group handle or a group just gone.
bool g_GetGroupStreams(const Vexmira::CHandle<Vexmira::CGroup>& hGroup,
                       std::vector<Vexmira::CHandle<Vexmira::CStream>>& vecStreams);
Vexmira::CHandle<Vexmira::CGroup> g_GetStreamGroup(const Vexmira::CHandle<Vexmira::CStream>& hStream);
// The key of the group of the first camera still there, -1 when every camera or the group is gone.
int g_GetStreamsGroupLsh(const std::vector<Vexmira::CHandle<Vexmira::CStream>>& vecStreams);
// "<group><separator><camera>"; empty for an empty camera or one in no group.
QString g_GetGroupStreamName(const Vexmira::CHandle<Vexmira::CStream>& hStream, const QString& strSeparator);
// Whether the group holds a camera of the channel (by the channel's key); nothing is renamed, so a
// camera found again keeps the name its operator gave it. False for an empty or vanished handle.
bool g_IsChannelInGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup,
                        const Vexmira::CHandle<Vexmira::CChannel>& hChannel);
// Renames the group's camera of the channel to "<device>_<channel>".
bool g_RenameStreamByChannel(const Vexmira::CHandle<Vexmira::CGroup>& hGroup,
                             const Vexmira::CHandle<Vexmira::CChannel>& hChannel);

bool g_IsZeroChannelStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
bool g_IsZeroChannelZoomed(const Vexmira::CHandle<Vexmira::CStream>& hStream);
// The point as fractions of the window's width and height.
bool g_SetZeroChannelZoom(const Vexmira::CHandle<Vexmira::CStream>& hStream, float fX, float fY, bool bZoom);
bool g_Is3DPositionOn(Vexmira::CBasePreview* pPreview);
bool g_IsAutoPanOn(Vexmira::CBasePreview* pPreview);
bool g_IsGroupCycling(const Vexmira::CHandle<Vexmira::CGroup>& hGroup);
// Shown by a window, or cycling.
bool g_IsGroupInUse(const Vexmira::CHandle<Vexmira::CGroup>& hGroup);
bool g_IsStreamInUse(const Vexmira::CHandle<Vexmira::CStream>& hStream);
bool g_IsEnableToolBar();

// Places the pop-up 2 pixels right of the anchor, or left of it when the anchor's screen has no room.
void g_MoveBesideWidget(QWidget* pAnchor, QWidget* pPopup);
