/*
 * Answers short questions about cameras, groups and channels by going through handles to the
 * model's objects. Most helpers follow the path from camera handle to channel, and from there to
 * the device, with ChannelOf as the shared first step. Nothing is cached: each call reads the
 * managers and handles afresh, so two calls in a row may differ when a camera is deleted in
 * between. Two ways of access are used: TryPin yields a null pin for a vanished object and leads
 * to a fallback value, while the arrow on a handle can raise CHandleException.
 */
#include "StreamQueries.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CStreamRefMgr.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/UiUtilities.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using Vexmira::CChannel;
using Vexmira::CGroup;
using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CSingleton;
using Vexmira::CStream;

namespace
{

// The ChannelType value by which ZeroChannelOf tells a zero channel from the others.
constexpr int32_t s_iZeroChannelType = 2;
// Pixels kept free between anchor and pop-up; the room test in g_MoveBesideWidget counts them too.
constexpr int s_iGap = 2;

// Goes through the arrow, so the camera must still exist; callers that expect a deletion use
// g_GetStreamInfo or catch CHandleException.
Vexmira::StreamInfo InfoOf(const CHandle<CStream>& hStream)
{
    Vexmira::StreamInfo info;
    hStream->GetInfo(info);
    return info;
}

// The camera's channel; empty when the camera is gone.
CHandle<CChannel> ChannelOf(const CHandle<CStream>& hStream)
{
    const auto pStream = hStream.TryPin();
    return pStream ? pStream->GetChannel() : CHandle<CChannel>();
}

// The camera's channel when it is a zero channel; empty otherwise, or when either is gone.
CHandle<CChannel> ZeroChannelOf(const CHandle<CStream>& hStream)
{
    const CHandle<CChannel> hChannel = ChannelOf(hStream);
    const auto pChannel = hChannel.TryPin();
    // The pin is tested first, as GetInfo needs a live channel. A handle is returned, not the pin,
    // so callers pin again and must still expect null.
    if (!pChannel || pChannel->GetInfo()->ChannelType != s_iZeroChannelType)
        return {};
    return hChannel;
}

// The channel of a preview's camera; empty for a null preview or one without a camera.
CHandle<CChannel> PreviewChannel(Vexmira::CBasePreview* pPreview)
{
    return pPreview == nullptr ? CHandle<CChannel>() : ChannelOf(pPreview->GetStream());
}

} // namespace

// Writes the keys in steps. An empty camera leaves all three arguments as they were; a camera
// without a channel leaves only iChannelLSH untouched, so the result must be checked before that
// key is used.
bool g_GetStreamKeys(int32_t& iGroupLSH, int32_t& iStreamLSH, int32_t& iChannelLSH,
                     const CHandle<CStream>& hStream)
{
    if (hStream.IsEmpty())
        return false;
    const Vexmira::StreamInfo info = InfoOf(hStream);
    iGroupLSH = info.GroupLSH;
    iStreamLSH = info.LSH;
    const CHandle<CChannel> hChannel = hStream->GetChannel();
    if (hChannel.IsEmpty())
        return false;
    iChannelLSH = hChannel->GetInfo()->LSH;
    return true;
}

bool g_GetStreamInfo(const CHandle<CStream>& hStream, Vexmira::StreamInfo& info)
{
    const auto pStream = hStream.TryPin();
    if (pStream)
        pStream->GetInfo(info);
    return static_cast<bool>(pStream);
}

int32_t g_GetStreamLSH(const CHandle<CStream>& hStream)
{
    const auto pStream = hStream.TryPin();
    return pStream ? pStream->GetLSH() : -1;
}

// Follows camera, channel and device data, and a gap at any of these steps ends in a null pDevice.
// That one test therefore covers them all with -1.
int g_GetStreamDeviceType(const CHandle<CStream>& hStream)
{
    const auto pChannel = ChannelOf(hStream).TryPin();
    const std::shared_ptr<const Vexmira::tagDeviceData> pDevice =
        pChannel ? pChannel->GetDeviceData() : nullptr;
    return pDevice == nullptr ? -1 : pDevice->DVRType;
}

bool g_GetGroupStreams(const CHandle<CGroup>& hGroup, std::vector<CHandle<CStream>>& vecStreams)
{
    // Cleared before the group is looked at, so a caller's earlier list does not survive a false
    // result.
    vecStreams.clear();
    const auto pGroup = hGroup.TryPin();
    if (!pGroup)
        return false;
    pGroup->GetStreams(vecStreams);
    return true;
}

// Takes the device key from g_GetDeviceAndChannelLSH, then asks the device manager for the device
// with that key. iChannelNo starts at -1 and is set only once the channel has been pinned.
CHandle<Vexmira::CDevice> g_GetStreamDevice(const CHandle<CStream>& hStream, int& iChannelNo)
{
    int32_t iDeviceLsh = -1;
    int32_t iChannelLsh = -1;
    iChannelNo = -1;
    if (!g_GetDeviceAndChannelLSH(iDeviceLsh, iChannelLsh, hStream))
    {
        return {};
    }
    // Pinned a second time because the channel may have gone since the keys were read.
    const auto pChannel = ChannelOf(hStream).TryPin();
    if (!pChannel)
        return {};
    iChannelNo = pChannel->GetInfo()->ChannelNo;
    return CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByLSH(iDeviceLsh);
}

bool g_GetDeviceAndChannelLSH(int32_t& iDeviceLSH, int32_t& iChannelLSH, const CHandle<CStream>& hStream)
{
    iDeviceLSH = -1;
    iChannelLSH = -1;
    const auto pChannel = ChannelOf(hStream).TryPin();
    if (!pChannel)
        return false;
    // One copy of the record supplies both keys, so they belong to the same state of the channel.
    const Vexmira::tagChannelData data = *pChannel->GetInfo();
    iDeviceLSH = data.DeviceLSH;
    iChannelLSH = data.LSH;
    return true;
}

// Searches all groups through the group manager for the camera's key, then goes from its channel
// to the device. iGroupLSH is written before channel and device are looked up, so after a false
// result it may already hold the group while iDeviceLSH is unchanged.
bool g_FindGroupAndDevice(int32_t& iGroupLSH, int32_t& iDeviceLSH, int32_t iStreamLSH)
{
    CHandle<CGroup> hGroup;
    CHandle<CStream> hStream;
    if (!CSingleton<Vexmira::CGroupMgr>::GetInstance()->FindStream(hGroup, hStream, iStreamLSH))
        return false;
    iGroupLSH = InfoOf(hStream).GroupLSH;
    const CHandle<CChannel> hChannel = hStream->GetChannel();
    if (hChannel.IsEmpty())
        return false;
    const CHandle<Vexmira::CDevice> hDevice =
        CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
    if (hDevice.IsEmpty())
        return false;
    iDeviceLSH = hDevice->GetInfo()->LSH;
    return true;
}

CHandle<CGroup> g_GetStreamGroup(const CHandle<CStream>& hStream)
{
    return CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupOfStream(hStream);
}

int g_GetStreamsGroupLsh(const std::vector<CHandle<CStream>>& vecStreams)
{
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        // The try block sits inside the loop so that one deleted camera costs only its own turn.
        // With three cameras, the first deleted and the second in no group, the third one's group
        // key is returned.
        try
        {
            const CHandle<CGroup> hGroup = g_GetStreamGroup(hStream);
            if (!hGroup.IsEmpty())
                return hGroup->GetInfo()->LSH;
        }
        catch (const CHandleException&)
        {
            // This camera or its group was deleted meanwhile: the next camera is asked.
            continue;
        }
    }
    return -1;
}

QString g_GetGroupStreamName(const CHandle<CStream>& hStream, const QString& strSeparator)
{
    if (hStream.IsEmpty())
        return QString();
    // The group comes from the group manager's search and not from the camera's own record, so a
    // camera in no group gives an empty text instead of a name with a dangling separator.
    const CHandle<CGroup> hGroup = g_GetStreamGroup(hStream);
    if (hGroup.IsEmpty())
        return QString();
    return LocalToQString(hGroup->GetName().c_str()) + strSeparator + LocalToQString(InfoOf(hStream).Name);
}

// Both handles are pinned before the search, and the && chain stops at the first null pin. The
// result of FindStreamByChannelLSH is only tested for emptiness.
bool g_IsChannelInGroup(const CHandle<CGroup>& hGroup, const CHandle<CChannel>& hChannel)
{
    const auto pGroup = hGroup.TryPin();
    const auto pChannel = hChannel.TryPin();
    return pGroup && pChannel && !pGroup->FindStreamByChannelLSH(pChannel->GetInfo()->LSH).IsEmpty();
}

// Finds the group's camera by the channel's key, then builds the name from the current device and
// channel names: device "Yard" and channel "Gate" give "Yard_Gate". The result is that of SetName
// once everything has been found.
bool g_RenameStreamByChannel(const CHandle<CGroup>& hGroup, const CHandle<CChannel>& hChannel)
{
    if (hGroup.IsEmpty() || hChannel.IsEmpty())
        return false;
    try
    {
        // Copied, so key and name come from one reading although other lookups lie between their
        // uses.
        const Vexmira::tagChannelData channel = *hChannel->GetInfo();
        const CHandle<CStream> hStream = hGroup->FindStreamByChannelLSH(channel.LSH);
        if (hStream.IsEmpty())
            return false;
        const CHandle<Vexmira::CDevice> hDevice =
            CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
        if (hDevice.IsEmpty())
            return false;
        const std::string strDevice = hDevice->GetInfo()->Name;
        return hStream->SetName(strDevice + "_" + channel.Name);
    }
    catch (const CHandleException&)
    {
        // The channel, the group, the camera or the device went meanwhile: nothing is renamed.
        return false;
    }
}

CHandle<CStream> g_FindStreamByLSH(int32_t iStreamLSH)
{
    CHandle<CGroup> hGroup;
    CHandle<CStream> hStream;
    // -1 is what g_GetStreamLSH returns for a missing camera, so it can be passed straight in and
    // is turned away before the groups are searched.
    if (iStreamLSH == -1 ||
        !CSingleton<Vexmira::CGroupMgr>::GetInstance()->FindStream(hGroup, hStream, iStreamLSH))
        return {};
    return hStream;
}

bool g_IsZeroChannelStream(const CHandle<CStream>& hStream)
{
    return !ZeroChannelOf(hStream).IsEmpty();
}

// True only when the channel is a zero channel, its zoom state can be read and that state says
// zoomed. The point is fetched because GetZeroZoom delivers it along with the flag; it is not
// used.
bool g_IsZeroChannelZoomed(const CHandle<CStream>& hStream)
{
    const auto pChannel = ZeroChannelOf(hStream).TryPin();
    float fX = 0.0F;
    float fY = 0.0F;
    bool bZoomed = false;
    return pChannel && pChannel->GetZeroZoom(fX, fY, bZoomed) && bZoomed;
}

// False when the camera or its channel is gone; otherwise the answer of SetZeroZoom, which takes
// the flag as 1 or 0.
bool g_SetZeroChannelZoom(const CHandle<CStream>& hStream, float fX, float fY, bool bZoom)
{
    const auto pChannel = ChannelOf(hStream).TryPin();
    return pChannel && pChannel->SetZeroZoom(fX, fY, bZoom ? 1 : 0);
}

bool g_Is3DPositionOn(Vexmira::CBasePreview* pPreview)
{
    const auto pChannel = PreviewChannel(pPreview).TryPin();
    return pChannel && pChannel->Is3DPositionOn();
}

bool g_IsAutoPanOn(Vexmira::CBasePreview* pPreview)
{
    const auto pChannel = PreviewChannel(pPreview).TryPin();
    return pChannel && pChannel->IsAutoPanRunning();
}

bool g_IsGroupCycling(const CHandle<CGroup>& hGroup)
{
    if (hGroup.IsEmpty())
        return false;
    return CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->IsGroupCycling(hGroup->GetInfo()->LSH);
}

// The reference manager is asked first; the cycling state is read only when no reference is found.
bool g_IsGroupInUse(const CHandle<CGroup>& hGroup)
{
    if (hGroup.IsEmpty())
        return false;
    return CSingleton<Vexmira::CStreamRefMgr>::GetInstance()->IsGroupReferenced(hGroup->GetInfo()->LSH) ||
           g_IsGroupCycling(hGroup);
}

// The two managers are asked with different keys: references go by the camera, cycling by its
// group. A camera thus counts as in use while its group cycles, even if no reference to the camera
// itself exists.
bool g_IsStreamInUse(const CHandle<CStream>& hStream)
{
    if (hStream.IsEmpty())
        return false;
    const Vexmira::StreamInfo info = InfoOf(hStream);
    return CSingleton<Vexmira::CStreamRefMgr>::GetInstance()->IsStreamReferenced(info.LSH) ||
           CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->IsGroupCycling(info.GroupLSH);
}

bool g_IsEnableToolBar()
{
    const Vexmira::CSystemParam* pParam =
        CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
    // Without a parameter record the tool bar counts as disabled.
    return pParam != nullptr && pParam->GetData().IsEnableToolBar;
}

// Puts the pop-up's top edge level with the anchor's. Only the horizontal room on the right is
// tested; the left side is taken without a further test.
void g_MoveBesideWidget(QWidget* pAnchor, QWidget* pPopup)
{
    if (pAnchor == nullptr || pPopup == nullptr)
        return;
    // In screen coordinates, for a window as for a widget inside one.
    const QRect anchor(pAnchor->mapToGlobal(QPoint(0, 0)), pAnchor->size());
    // screenAt gives null when the anchor's top left corner lies on no screen, as with a window
    // dragged partly outside. The anchor's own screen and then the primary one stand in; with none
    // at all the pop-up stays where it is.
    QScreen* pScreen = QGuiApplication::screenAt(anchor.topLeft());
    if (pScreen == nullptr)
        pScreen = pAnchor->screen();
    if (pScreen == nullptr)
        pScreen = QGuiApplication::primaryScreen();
    if (pScreen == nullptr)
        return;
    // The screen's right edge, not its width: on a second screen the width alone puts the pop-up on
    // the wrong side.
    const int iRoom = pScreen->geometry().right() + 1 - (anchor.x() + anchor.width());
    // On a screen 1920 wide starting at 0, right() is 1919, hence the 1 added above. An anchor at
    // x 1800 and 100 wide leaves 20 pixels; a pop-up 200 wide needs 202 and goes left, to 1800 -
    // 200 - 2 = 1598.
    if (iRoom < pPopup->width() + s_iGap)
        pPopup->move(anchor.x() - pPopup->width() - s_iGap, anchor.y());
    else
        pPopup->move(anchor.x() + anchor.width() + s_iGap, anchor.y());
}

// The record is read only if g_GetStreamInfo filled it.
QString g_GetStreamName(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    Vexmira::StreamInfo info;
    return g_GetStreamInfo(hStream, info) ? LocalToQString(info.Name) : QString();
}
