/*
 * Fills the device list from the device manager and carries a row's removal through the alarm,
 * group and picture parts of the system. Device events enter at OnHandleEvent(), leave it as a
 * signal and come back to OnDeviceEvent(), which rewrites or flips the row. For the import view,
 * two methods copy a device and its channels into plain records. Where device data is read, the
 * handle is pinned first, since the device may be deleted elsewhere meanwhile.
 */
#include "DeviceModel.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/ChannelPicture.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "ModelSupport.h"
#include "Public/CSingleton.h"

#include <cstring>

using Vexmira::CSingleton;

namespace
{
// Devices are reached by address (0), host name (1) or an address server (2, 3).
constexpr int kMaxNamedLoginType = 3;
} // namespace

DeviceModel::DeviceModel(QObject* pParent)
    : CHandleListModel(pParent, {tr("Nick Name"), tr("IP"), tr("Device Serial")}, kMaxNamedLoginType)
{
    // The slot is virtual, so a derived model that overrides it receives the events in its own
    // version.
    connect(this, &DeviceModel::SignalDeviceEvent, this, &DeviceModel::OnDeviceEvent);
    std::vector<DeviceHandle> vecDevices;
    CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(vecDevices);
    for (const DeviceHandle& hDevice : vecDevices)
        AppendHandle(hDevice, false);
}

void DeviceModel::OnHandleEvent(const DeviceHandle& hDevice, int iEvent)
{
    if (iEvent == Vexmira::CDevice::EVENT_LOGIN || iEvent == Vexmira::CDevice::EVENT_LOGOUT ||
        iEvent == Vexmira::CDevice::EVENT_REFRESHED)
        emit SignalDeviceEvent(CDeviceEvent(hDevice, iEvent));
}

bool DeviceModel::AddDevice(const DeviceHandle& hDevice)
{
    return AppendHandle(hDevice, false);
}

bool DeviceModel::RemoveDevice(int iRow)
{
    if (!IsRow(iRow))
        return false;
    // Asked before anything goes, so that a refusal changes nothing.
    if (!CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(Vexmira::RIGHT_DEVICE_MANAGEMENT, -1))
        return false;
    // Copied out before the row goes: the steps below need the device, and the row number may then
    // name another one.
    const DeviceHandle hDevice = GetHandle(iRow);
    const bool bRemoved = TakeRow(iRow);
    // The guard and the streams go while the device still exists. Its deletion comes last, because
    // the number that finds its picture is read from the device.
    CSingleton<Vexmira::CAlarmMgr>::GetInstance()->RemoveDeviceGuard(hDevice);
    CSingleton<Vexmira::CGroupMgr>::GetInstance()->RemoveDeviceStreams(hDevice);
    {
        // Deleted elsewhere meanwhile: its entry is dropped with the row.
        const auto pDevice = hDevice.TryPin();
        if (!pDevice)
            return false;
        Vexmira::DeleteChannelPicture(pDevice->GetInfo()->LSH);
    }
    CSingleton<Vexmira::CDeviceMgr>::GetInstance()->DeleteDevice(hDevice);
    return bRemoved;
}

bool DeviceModel::RefreshDevice(const DeviceHandle& hDevice)
{
    if (!RewriteRow(hDevice))
        return false;
    // Reached only after a row was rewritten, so the look-up has a row to find.
    FlipState(FindHandle(hDevice));
    return true;
}

DeviceModel::DeviceHandle DeviceModel::GetDevice(int iRow) const
{
    return GetHandle(iRow);
}

DeviceModel::DeviceHandle DeviceModel::GetDeviceByIndex(const QModelIndex& idx) const
{
    return GetHandle(idx);
}

int DeviceModel::FindDevice(const DeviceHandle& hDevice) const
{
    return FindHandle(hDevice);
}

bool DeviceModel::GetDeviceLoginInfo(int iRow, IMPORT_DEVICE_INFO* pInfo) const
{
    const auto pDevice = GetDevice(iRow).TryPin();
    if (pInfo == nullptr || !pDevice)
        return false;
    const Vexmira::tagDeviceData* pData = pDevice->GetInfo();
    CopyField(pInfo->Name, pData->Name);
    CopyField(pInfo->UserName, pData->UserName);
    // Zeroed here although the record starts empty, because the caller may pass one that was used
    // before.
    std::memset(pInfo->UserPwd, 0, sizeof(pInfo->UserPwd));
    CopyField(pInfo->Address, pData->Address);
    pInfo->Port = pData->Port;
    return true;
}

bool DeviceModel::GetDeviceAndChannels(int iRow, IMPORT_DEVICE_INFO* pInfo,
                                       QList<IMPORT_CHANNEL_INFO*>& lstChannels) const
{
    // Both failing exits lie before the first append, so a false return leaves the list as it was.
    if (!GetDeviceLoginInfo(iRow, pInfo))
        return false;
    const DeviceHandle hDevice = GetDevice(iRow);
    pInfo->hDevice = hDevice;
    const auto pDevice = hDevice.TryPin();
    if (!pDevice)
        return false;
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
    if (pDevice->GetInfo()->CompanyType != 0)
        pDevice->GetChannels(vecChannels);
    else
        pDevice->GetOnlineChannels(vecChannels);
    for (const auto& hChannel : vecChannels)
    {
        // A channel gone meanwhile is left out.
        const auto pChannelObject = hChannel.TryPin();
        if (!pChannelObject)
            continue;
        auto* pChannel = new IMPORT_CHANNEL_INFO;
        const Vexmira::tagChannelData* pData = pChannelObject->GetInfo();
        // The record holds one byte, so the low eight bits are kept: 33 stays 33, while 300 would
        // become 44.
        pChannel->ChannelNo = static_cast<uint8_t>(pData->ChannelNo & 0xff);
        CopyField(pChannel->PicturePath, pChannelObject->GetPicturePath().c_str());
        pChannel->hChannel = hChannel;
        lstChannels.append(pChannel);
    }
    return true;
}

void DeviceModel::OnDeviceEvent(const CDeviceEvent& event)
{
    const DeviceHandle hDevice = event.GetDevice();
    const int iRow = FindDevice(hDevice);
    switch (event.GetEventType())
    {
    case Vexmira::CDevice::EVENT_LOGIN:
        // RefreshDevice() looks the row up itself, and DeviceLogin goes out even when the device
        // is not listed.
        RefreshDevice(hDevice);
        emit DeviceLogin();
        break;
    case Vexmira::CDevice::EVENT_LOGOUT:
    case Vexmira::CDevice::EVENT_REFRESHED:
        // A device that is not listed has a negative row and is passed over.
        if (iRow >= 0)
            FlipState(iRow);
        break;
    default:
        break;
    }
}

#include "moc_DeviceModel.cpp"
