#include "DeviceModel.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "DeviceListSupport.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/ChannelPicture.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "ModelSupport.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"

#include <algorithm>
#include <cstring>

using Vexmira::CHandleException;
using Vexmira::CSingleton;

namespace
{
// The right to delete devices.
// Devices are reached by address (0), host name (1) or an address server (2, 3).
constexpr int kMaxNamedLoginType = 3;
} // namespace

DeviceModel::DeviceModel(QObject* pParent) : QStandardItemModel(pParent)
{
    connect(this, &DeviceModel::SignalDeviceEvent, this, &DeviceModel::OnDeviceEvent);
    SetDeviceHeaders(this, {tr("Nick Name"), tr("IP"), tr("Device Serial")});
    CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(m_vecDevices);
    for (int i = 0; i < static_cast<int>(m_vecDevices.size()); ++i)
    {
        Observe(m_vecDevices[i]);
        AppendRowFor(m_vecDevices[i], i);
    }
}

DeviceModel::~DeviceModel()
{
    for (auto& entry : m_mapBridges)
        ReleaseBridge(entry.second);
}

void DeviceModel::Observe(const DeviceHandle& hDevice)
{
    std::unique_ptr<Vexmira::CObserverBridge>& pBridge = m_mapBridges[hDevice];
    if (pBridge != nullptr)
        return;
    pBridge = std::make_unique<Vexmira::CObserverBridge>(hDevice.GetLink(), [hDevice]
                                                         { return CDeviceEvent::ReadEvent(hDevice); });
    connect(pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this,
            [this, hDevice](int iEvent)
            {
                if (iEvent == Vexmira::CDevice::EVENT_LOGIN || iEvent == Vexmira::CDevice::EVENT_LOGOUT ||
                    iEvent == Vexmira::CDevice::EVENT_REFRESHED)
                    emit SignalDeviceEvent(CDeviceEvent(hDevice, iEvent));
            });
}

void DeviceModel::Unobserve(const DeviceHandle& hDevice)
{
    if (std::find(m_vecDevices.begin(), m_vecDevices.end(), hDevice) != m_vecDevices.end())
        return;
    const auto it = m_mapBridges.find(hDevice);
    if (it == m_mapBridges.end())
        return;
    ReleaseBridge(it->second);
    m_mapBridges.erase(it);
}

void DeviceModel::AppendRowFor(const DeviceHandle& hDevice, int iRow)
{
    QList<QStandardItem*> lstRow;
    try
    {
        const Vexmira::tagDeviceData* pInfo = hDevice->GetInfo();
        lstRow = MakeDeviceRow(pInfo->Name, pInfo->Address, pInfo->Identifier, pInfo->LoginType,
                               kMaxNamedLoginType);
    }
    catch (const CHandleException&)
    {
        lstRow = MakeDeviceRow("", "", "", -1, kMaxNamedLoginType);
    }
    insertRow(iRow, lstRow);
}

bool DeviceModel::AddDevice(const DeviceHandle& hDevice)
{
    // Checked first: an empty handle would leave the list one longer than the rows.
    if (hDevice.IsEmpty())
        return false;
    Observe(hDevice);
    m_vecDevices.push_back(hDevice);
    AppendRowFor(hDevice, rowCount());
    return true;
}

bool DeviceModel::RemoveDevice(int iRow)
{
    if (iRow < 0 || iRow >= static_cast<int>(m_vecDevices.size()))
        return false;
    // Asked before anything goes, so that a refusal changes nothing.
    if (!CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(Vexmira::RIGHT_DEVICE_MANAGEMENT, -1))
        return false;
    const DeviceHandle hDevice = m_vecDevices[iRow];
    const bool bRemoved = removeRow(iRow);
    m_vecDevices.erase(m_vecDevices.begin() + iRow);
    Unobserve(hDevice);
    CSingleton<Vexmira::CAlarmMgr>::GetInstance()->RemoveDeviceGuard(hDevice);
    CSingleton<Vexmira::CGroupMgr>::GetInstance()->RemoveDeviceStreams(hDevice);
    try
    {
        Vexmira::DeleteChannelPicture(hDevice->GetInfo()->LSH);
    }
    catch (const CHandleException&)
    {
        // Deleted elsewhere meanwhile: its entry is dropped with the row.
        return false;
    }
    CSingleton<Vexmira::CDeviceMgr>::GetInstance()->DeleteDevice(hDevice);
    return bRemoved;
}

bool DeviceModel::RefreshDevice(const DeviceHandle& hDevice)
{
    const int iRow = FindDevice(hDevice);
    if (iRow < 0)
        return false;
    try
    {
        const Vexmira::tagDeviceData* pInfo = hDevice->GetInfo();
        setData(index(iRow, 0), LocalToQString(pInfo->Name), Qt::DisplayRole);
        SetAddressCell(this, index(iRow, 1), pInfo->Address, pInfo->LoginType, kMaxNamedLoginType);
        setData(index(iRow, 2), LocalToQString(pInfo->Identifier), Qt::DisplayRole);
    }
    catch (const CHandleException&)
    {
        return false;
    }
    FlipState(iRow);
    return true;
}

void DeviceModel::FlipState(int iRow)
{
    const QModelIndex idx = index(iRow, 0);
    setData(idx, !idx.data(Qt::UserRole).toBool(), Qt::UserRole);
}

DeviceModel::DeviceHandle DeviceModel::GetDevice(int iRow) const
{
    return iRow >= 0 && iRow < static_cast<int>(m_vecDevices.size()) ? m_vecDevices[iRow] : DeviceHandle();
}

DeviceModel::DeviceHandle DeviceModel::GetDeviceByIndex(const QModelIndex& idx) const
{
    return idx.isValid() ? GetDevice(idx.row()) : DeviceHandle();
}

int DeviceModel::FindDevice(const DeviceHandle& hDevice) const
{
    const auto it = std::find(m_vecDevices.begin(), m_vecDevices.end(), hDevice);
    return it != m_vecDevices.end() ? static_cast<int>(it - m_vecDevices.begin()) : -1;
}

bool DeviceModel::GetDeviceLoginInfo(int iRow, IMPORT_DEVICE_INFO* pInfo) const
{
    const DeviceHandle hDevice = GetDevice(iRow);
    if (pInfo == nullptr || hDevice.IsEmpty())
        return false;
    try
    {
        const Vexmira::tagDeviceData* pData = hDevice->GetInfo();
        CopyField(pInfo->Name, pData->Name);
        CopyField(pInfo->UserName, pData->UserName);
        std::memset(pInfo->UserPwd, 0, sizeof(pInfo->UserPwd));
        CopyField(pInfo->Address, pData->Address);
        pInfo->Port = pData->Port;
    }
    catch (const CHandleException&)
    {
        return false;
    }
    return true;
}

bool DeviceModel::GetDeviceAndChannels(int iRow, IMPORT_DEVICE_INFO* pInfo,
                                       QList<IMPORT_CHANNEL_INFO*>& lstChannels) const
{
    if (!GetDeviceLoginInfo(iRow, pInfo))
        return false;
    const DeviceHandle hDevice = GetDevice(iRow);
    pInfo->hDevice = hDevice;
    try
    {
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
        if (hDevice->GetInfo()->CompanyType != 0)
            hDevice->GetChannels(vecChannels);
        else
            hDevice->GetOnlineChannels(vecChannels);
        for (const auto& hChannel : vecChannels)
        {
            auto* pChannel = new IMPORT_CHANNEL_INFO;
            try
            {
                const Vexmira::tagChannelData* pData = hChannel->GetInfo();
                pChannel->ChannelNo = static_cast<uint8_t>(pData->ChannelNo & 0xff);
                CopyField(pChannel->PicturePath, hChannel->GetPicturePath().c_str());
                pChannel->hChannel = hChannel;
            }
            catch (const CHandleException&)
            {
                delete pChannel;
                continue;
            }
            lstChannels.append(pChannel);
        }
    }
    catch (const CHandleException&)
    {
        return false;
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
        RefreshDevice(hDevice);
        emit DeviceLogin();
        break;
    case Vexmira::CDevice::EVENT_LOGOUT:
    case Vexmira::CDevice::EVENT_REFRESHED:
        if (iRow >= 0)
            FlipState(iRow);
        break;
    default:
        break;
    }
}

#include "moc_DeviceModel.cpp"
