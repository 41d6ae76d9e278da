/*
 * Keeps the in-memory list of devices in step with their database rows, and finds devices by key,
 * name, address or channel. Adding checks the user's right, then takes the list lock, tests the
 * input, the room and duplicates, writes the row and only then creates the object. Deleting goes
 * the other way: rows first, then the list entry, and the object last, outside the lock. A second
 * map, from channel key to device, speeds up channel lookups but is only a hint that the device
 * must confirm. Where both locks are needed, the list lock is taken before the index mutex.
 */
#include "CDeviceMgr.h"

#include "CChannel.h"
#include "CDevice.h"
#include "DataProcess/CAlarmGuardDataProcess.h"
#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CPresetDataProcess.h"
#include "DataProcess/CUserPermissionDataProcess.h"
#include "DataProcess/DataProcessHelper.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/InfoMgrText.h"
#include "InfoMgr/UserMgr/RightCheck.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>

namespace Vexmira
{

namespace
{

// Longest part of an address that GetDeviceByAddress compares, in characters.
constexpr size_t ADDRESS_KEPT = 64;

// Reports a refusal decided by the manager itself. A failed insert is reported separately in
// Append, with the database as source and code 0, so a caller can tell the two apart.
void SetDeviceError(CThreadErrorCode<CDeviceMgr>& errorCode, uint32_t uCode)
{
    errorCode.SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, uCode);
}

// The record of a new device reached by address or host name.
tagDeviceData AddressData(int32_t iLoginType, const std::string& strName, const std::string& strAddress,
                          uint16_t wPort, const std::string& strUser, const std::string& strPassword)
{
    // Only the fields set below are filled. The multicast address and the company type stay as the
    // record's constructor leaves them until the add method that needs them sets them.
    tagDeviceData struData;
    CopyFixedText(struData.Name, strName);
    CopyFixedText(struData.Address, strAddress);
    struData.Port = wPort;
    CopyFixedText(struData.UserName, strUser);
    CopyFixedText(struData.UserPwd, strPassword);
    struData.LoginType = iLoginType;
    return struData;
}

} // namespace

CDeviceMgr::~CDeviceMgr() = default;

// Each add route calls this before it locks or tests anything, so a user without the right learns
// nothing about which names or addresses are taken.
bool CDeviceMgr::MayAdd(const char* pszCaller)
{
    // Asked before the list lock: the user manager is not to be entered under it.
    return MayManage(RIGHT_DEVICE_MANAGEMENT, pszCaller, *this);
}

// The caller holds the list lock exclusively and keeps it until the device is appended; otherwise
// two adds could both take the last free place. The list may reach MAX_DEVICES exactly: with one
// fewer loaded an add passes, and the next one is refused.
bool CDeviceMgr::HasRoomLocked()
{
    if (m_vecDevices.size() < MAX_DEVICES)
    {
        return true;
    }
    SetDeviceError(*this, CDevice::ERR_DEVICE_LIMIT);
    return false;
}

// Appends to whatever the list already holds, so a second call needs Clear first, or the devices
// would be listed twice. The list stays locked exclusively throughout, and lookups wait until
// loading is done.
void CDeviceMgr::Init()
{
    std::unique_lock lock(m_listLock);
    std::vector<tagDeviceData> vecRows;
    CDeviceDataProcess::SelectAll(vecRows);
    // One query a table instead of one a device and one a channel; should either fail, each device
    // asks for its own rows.
    CStoredChannelRows stored;
    // If the channel query fails, the preset query is not run at all. One failure is enough to
    // drop both results, so no device is built from channels without their presets.
    const bool bStored = CChannelDataProcess::SelectAllByDevice(stored.channels) &&
                         CPresetDataProcess::SelectAllByChannel(stored.presets);
    m_vecDevices.reserve(m_vecDevices.size() + vecRows.size());
    for (const tagDeviceData& struRow : vecRows)
    {
        // The device gets a pointer to a local of this method, so the preloaded rows can be used
        // only while Init is running.
        m_vecDevices.push_back(m_deviceOwner.Create(struRow, 0, bStored ? &stored : nullptr));
        IndexChannels(m_vecDevices.back());
    }
}

// Records which device each channel belongs to. The channels are collected before the index mutex
// is taken, so that it isn't held while the device hands out its list. A device already gone gives
// an empty list and leaves the map as it was.
void CDeviceMgr::IndexChannels(const CHandle<CDevice>& hDevice)
{
    std::vector<CHandle<CChannel>> vecChannels;
    if (const auto pDevice = hDevice.TryPin())
    {
        pDevice->GetChannels(vecChannels);
    }
    std::lock_guard indexLock(m_mtxChannelIndex);
    for (const CHandle<CChannel>& hChannel : vecChannels)
    {
        if (const auto pChannel = hChannel.TryPin())
        {
            // Overwrites an older entry for the same key, so the device indexed last wins.
            m_mapChannelDevice.insert_or_assign(pChannel->GetInfo()->LSH, hDevice);
        }
    }
}

void CDeviceMgr::Clear()
{
    std::vector<CHandle<CDevice>> vecDevices;
    {
        std::unique_lock lock(m_listLock);
        // The swap empties the shared list in one step while the handles live on in the local
        // vector. Other threads see no devices from here on, even though the objects are destroyed
        // only after the lock is released.
        vecDevices.swap(m_vecDevices);
        std::lock_guard indexLock(m_mtxChannelIndex);
        m_mapChannelDevice.clear();
    }
    // Outside the list lock: a device's last notices may reach observers that look devices up.
    m_deviceOwner.DestroyAll(vecDevices);
}

// Reads the list without locking, so the caller must hold the list lock. Devices whose handle no
// longer pins are passed over, and their names count as free.
bool CDeviceMgr::IsNameLoaded(const std::string& strName) const
{
    for (const CHandle<CDevice>& hDevice : m_vecDevices)
    {
        const auto pDevice = hDevice.TryPin();
        if (pDevice && SameFixedText(pDevice->GetInfo()->Name, strName))
        {
            return true;
        }
    }
    return false;
}

// Last step of each add route, called with the list lock held exclusively. The same lock covers
// the duplicate test before it, so two threads adding the same name can't both pass. An empty
// handle means the row was not written and the list is unchanged.
CHandle<CDevice> CDeviceMgr::Append(tagDeviceData& struData, int32_t iMadeUpCount)
{
    // A row that could not be written makes no device: it would vanish at the next start.
    if (!CDeviceDataProcess::Insert(struData))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_DATABASE, 0);
        return CHandle<CDevice>();
    }
    CHandle<CDevice> hDevice = m_deviceOwner.Create(struData, iMadeUpCount);
    m_vecDevices.push_back(hDevice);
    IndexChannels(hDevice);
    return hDevice;
}

// Shared by the address and host name routes, which differ only in the login type stored. An empty
// password is accepted here, while AddCompanyDevice and AddDeviceByIPServer refuse one.
CHandle<CDevice> CDeviceMgr::AddDeviceAt(int32_t iLoginType, const std::string& strName,
                                         const std::string& strAddress, uint16_t wPort,
                                         const std::string& strUser, const std::string& strPassword,
                                         const std::string& strMulticast)
{
    if (!MayAdd("CDeviceMgr::AddDevice"))
    {
        return CHandle<CDevice>();
    }
    std::unique_lock lock(m_listLock);
    // The name is judged by what KeptText leaves for the size of the record's field, not by the
    // raw string, because the field is what later comparisons read.
    if (KeptText<sizeof(tagDeviceData::Name)>(strName).empty() || strAddress.empty() || strUser.empty())
    {
        SetDeviceError(*this, CDevice::ERR_INVALID_PARAMETER);
        return CHandle<CDevice>();
    }
    if (!HasRoomLocked())
    {
        return CHandle<CDevice>();
    }
    // Names are compared with the loaded devices, addresses with the database. Either clash gives
    // the same error code.
    if (IsNameLoaded(strName) || CDeviceDataProcess::IsAddressUsed(strAddress, wPort, -1))
    {
        SetDeviceError(*this, CDevice::ERR_DUPLICATE_ADDRESS);
        return CHandle<CDevice>();
    }
    tagDeviceData struData = AddressData(iLoginType, strName, strAddress, wPort, strUser, strPassword);
    CopyFixedText(struData.MulticastAddr, strMulticast);
    return Append(struData, 0);
}

CHandle<CDevice> CDeviceMgr::AddDeviceByAddress(const std::string& strName, const std::string& strAddress,
                                                uint16_t wPort, const std::string& strUser,
                                                const std::string& strPassword,
                                                const std::string& strMulticast)
{
    return AddDeviceAt(CDevice::LOGIN_BY_ADDRESS, strName, strAddress, wPort, strUser, strPassword,
                       strMulticast);
}

CHandle<CDevice> CDeviceMgr::AddDeviceByHostName(const std::string& strName, const std::string& strAddress,
                                                 uint16_t wPort, const std::string& strUser,
                                                 const std::string& strPassword,
                                                 const std::string& strMulticast)
{
    return AddDeviceAt(CDevice::LOGIN_BY_HOST_NAME, strName, strAddress, wPort, strUser, strPassword,
                       strMulticast);
}

// For devices found through a server: the record holds the server's address and port and the
// device's ID there, and no device address is set. That is why only the name is tested for
// duplicates. Login types other than the two server ones are refused as an invalid parameter.
CHandle<CDevice> CDeviceMgr::AddDeviceByIPServer(const std::string& strName, const std::string& strUser,
                                                 const std::string& strPassword,
                                                 const std::string& strServerAddress, uint16_t wServerPort,
                                                 const std::string& strServerID, int32_t iLoginType,
                                                 const std::string& strMulticast)
{
    if (!MayAdd("CDeviceMgr::AddDeviceByIPServer"))
    {
        return CHandle<CDevice>();
    }
    std::unique_lock lock(m_listLock);
    if (KeptText<sizeof(tagDeviceData::Name)>(strName).empty() || strServerAddress.empty() ||
        strUser.empty() || strPassword.empty() || strServerID.empty() ||
        (iLoginType != CDevice::LOGIN_BY_IP_SERVER && iLoginType != CDevice::LOGIN_BY_DDNS))
    {
        SetDeviceError(*this, CDevice::ERR_INVALID_PARAMETER);
        return CHandle<CDevice>();
    }
    if (!HasRoomLocked())
    {
        return CHandle<CDevice>();
    }
    if (IsNameLoaded(strName))
    {
        SetDeviceError(*this, CDevice::ERR_DUPLICATE_IDENTIFIER);
        return CHandle<CDevice>();
    }
    tagDeviceData struData;
    CopyFixedText(struData.Name, strName);
    CopyFixedText(struData.UserName, strUser);
    CopyFixedText(struData.UserPwd, strPassword);
    CopyFixedText(struData.IPServerAddr, strServerAddress);
    CopyFixedText(struData.MulticastAddr, strMulticast);
    struData.LoginType = iLoginType;
    CopyFixedText(struData.IDForLoginIPServer, strServerID);
    struData.ServerPort = wServerPort;
    return Append(struData, 0);
}

// Like adding by address, but a password is required and the company type is stored. The made-up
// count isn't written to the record here; it goes straight to the creation of the object.
CHandle<CDevice> CDeviceMgr::AddCompanyDevice(const std::string& strName, const std::string& strAddress,
                                              uint16_t wPort, const std::string& strUser,
                                              const std::string& strPassword, int32_t iCompanyType,
                                              int32_t iMadeUpCount)
{
    if (!MayAdd("CDeviceMgr::AddCompanyDevice"))
    {
        return CHandle<CDevice>();
    }
    std::unique_lock lock(m_listLock);
    if (KeptText<sizeof(tagDeviceData::Name)>(strName).empty() || strAddress.empty() || strUser.empty() ||
        strPassword.empty())
    {
        SetDeviceError(*this, CDevice::ERR_INVALID_PARAMETER);
        return CHandle<CDevice>();
    }
    if (!HasRoomLocked())
    {
        return CHandle<CDevice>();
    }
    if (IsNameLoaded(strName) || CDeviceDataProcess::IsAddressUsed(strAddress, wPort, -1))
    {
        SetDeviceError(*this, CDevice::ERR_DUPLICATE_ADDRESS);
        return CHandle<CDevice>();
    }
    tagDeviceData struData =
        AddressData(CDevice::LOGIN_BY_ADDRESS, strName, strAddress, wPort, strUser, strPassword);
    struData.CompanyType = iCompanyType;
    return Append(struData, iMadeUpCount);
}

void CDeviceMgr::DeleteRows(int32_t iDeviceLSH)
{
    // Channel rows, their preset names, the arming row and the users' rights on it name only this
    // device: a later device must not inherit them.
    CNetSysTransaction transaction;
    CDeviceDataProcess::Delete(iDeviceLSH);
    // Must run before the channel rows are deleted, since the subquery finds the presets through
    // them. For device 7 with channels 20 and 21 it removes the presets of both; with the channels
    // gone first, it would select nothing and the presets would stay behind.
    ExecuteSQL(
        "DELETE FROM TInfo_Preset WHERE ChannelLSH IN (SELECT LSH FROM TInfo_Channel WHERE DeviceLSH = ?);",
        {iDeviceLSH});
    CChannelDataProcess::DeleteByDeviceLSH(iDeviceLSH);
    ALARM_GUARD_DATA struGuard;
    struGuard.DeviceLSH = iDeviceLSH;
    CAlarmGuardDataProcess::Delete(struGuard);
    CUserPermissionDataProcess::DeleteByDevice(iDeviceLSH);
    if (transaction.IsActive())
    {
        transaction.Commit();
    }
}

// Positions are not stable: with three devices, deleting index 1 moves the one at index 2 down to
// 1. A position out of range sets ERR_INDEX and changes nothing.
void CDeviceMgr::DeleteDeviceAt(int32_t iIndex)
{
    if (!MayManage(RIGHT_DEVICE_MANAGEMENT, "CDeviceMgr::DeleteDeviceAt", *this))
    {
        return;
    }
    CHandle<CDevice> hDevice;
    {
        std::unique_lock lock(m_listLock);
        if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_vecDevices.size())
        {
            SetDeviceError(*this, CDevice::ERR_INDEX);
            return;
        }
        // A copy of the handle, needed after the entry is erased: it selects the index entries to
        // drop and names the object to destroy.
        hDevice = m_vecDevices[static_cast<size_t>(iIndex)];
        try
        {
            const CHandle<CDevice>::CPin pDevice = hDevice.Pin();
            // Marked first, so that a login in flight writes no row once they are gone.
            pDevice->MarkRemoved();
            DeleteRows(pDevice->GetInfo()->LSH);
        }
        catch (const CHandleException&)
        {
            // Removed meanwhile by another road, with its rows: only the list's entry is left.
        }
        m_vecDevices.erase(m_vecDevices.begin() + iIndex);
        std::lock_guard indexLock(m_mtxChannelIndex);
        // Drops the entries of all the device's channels. One left behind would not give a wrong
        // answer, as lookups check the hint with the device, but it would cost a failed try before
        // the full search.
        std::erase_if(m_mapChannelDevice, [&hDevice](const auto& entry) { return entry.second == hDevice; });
    }
    // A login in flight keeps the object until it returns; every handle is empty from here on.
    m_deviceOwner.Destroy(hDevice);
}

void CDeviceMgr::DeleteDevice(const CHandle<CDevice>& hDevice)
{
    // A handle that isn't in the list becomes index -1, which DeleteDeviceAt answers with
    // ERR_INDEX once the right has been checked.
    DeleteDeviceAt(IndexOf(hDevice));
}

int CDeviceMgr::GetDeviceCount() const
{
    std::shared_lock lock(m_listLock);
    return static_cast<int>(m_vecDevices.size());
}

CHandle<CDevice> CDeviceMgr::GetDeviceAt(int32_t iIndex)
{
    std::shared_lock lock(m_listLock);
    if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_vecDevices.size())
    {
        SetDeviceError(*this, CDevice::ERR_INDEX);
        return CHandle<CDevice>();
    }
    return m_vecDevices[static_cast<size_t>(iIndex)];
}

// Gives a snapshot, so the caller can walk it without holding the list lock. Devices may be
// deleted meanwhile, so each handle still has to be pinned before use.
void CDeviceMgr::GetAllDevices(std::vector<CHandle<CDevice>>& vecDevices) const
{
    std::shared_lock lock(m_listLock);
    vecDevices = m_vecDevices;
}

int32_t CDeviceMgr::IndexOfLocked(const CHandle<CDevice>& hDevice) const
{
    const auto it = std::find(m_vecDevices.begin(), m_vecDevices.end(), hDevice);
    return it == m_vecDevices.end() ? -1 : static_cast<int32_t>(it - m_vecDevices.begin());
}

int32_t CDeviceMgr::IndexOf(const CHandle<CDevice>& hDevice) const
{
    std::shared_lock lock(m_listLock);
    return IndexOfLocked(hDevice);
}

namespace
{

// Returns the first device in list order that passes the test, or an empty handle, without setting
// an error. The caller holds the list lock. Each device is pinned while it is tested, and those
// already gone are skipped.
template <typename Test>
CHandle<CDevice> FindFirst(const std::vector<CHandle<CDevice>>& vecDevices, const Test& test)
{
    for (const CHandle<CDevice>& hDevice : vecDevices)
    {
        const auto pDevice = hDevice.TryPin();
        if (pDevice && test(*pDevice))
        {
            return hDevice;
        }
    }
    return CHandle<CDevice>();
}

} // namespace

CHandle<CDevice> CDeviceMgr::GetDeviceByLSH(int32_t iLSH) const
{
    std::shared_lock lock(m_listLock);
    return FindFirst(m_vecDevices, [iLSH](const CDevice& device) { return device.GetInfo()->LSH == iLSH; });
}

CHandle<CDevice> CDeviceMgr::GetDeviceByName(const std::string& strName) const
{
    std::shared_lock lock(m_listLock);
    return FindFirst(m_vecDevices, [&strName](const CDevice& device)
                     { return FixedText(device.GetInfo()->Name) == strName; });
}

CHandle<CDevice> CDeviceMgr::GetDeviceBySerial(const std::string& strSerial) const
{
    std::shared_lock lock(m_listLock);
    // A login may be writing the serial number: read it through the device.
    return FindFirst(m_vecDevices,
                     [&strSerial](const CDevice& device) { return device.HasIdentifier(strSerial); });
}

CHandle<CDevice> CDeviceMgr::GetDeviceByUserID(int32_t iUserID) const
{
    std::shared_lock lock(m_listLock);
    return FindFirst(m_vecDevices,
                     [iUserID](const CDevice& device) { return device.GetUserID() == iUserID; });
}

CHandle<CDevice> CDeviceMgr::GetDeviceByAddress(const std::string& strAddress, uint16_t wPort) const
{
    // An empty address would otherwise match a device whose record has none.
    if (strAddress.empty())
    {
        return CHandle<CDevice>();
    }
    std::shared_lock lock(m_listLock);
    return FindFirst(m_vecDevices,
                     [&strAddress, wPort](const CDevice& device)
                     {
                         // Stops after 64 characters, so addresses that differ only from the 65th
                         // on count as equal.
                         return std::strncmp(device.GetInfo()->Address, strAddress.c_str(), ADDRESS_KEPT) ==
                                    0 &&
                                device.GetInfo()->Port == wPort;
                     });
}

CHandle<CDevice> CDeviceMgr::GetDeviceByChannel(const CHandle<CChannel>& hChannel) const
{
    std::shared_lock lock(m_listLock);
    // The channel index names the likely device at once: a live view asks this for each of its 64 windows
    // at every change of group, and asking every device of a large site took a tenth of a second. The
    // device's own list has the last word; a channel the index does not know is looked for everywhere.
    std::optional<CHandle<CDevice>> hHint;
    if (const auto pChannel = hChannel.TryPin())
    {
        // The shared list lock lets several lookups run at once, and these const methods also
        // write the index, so the map needs a mutex of its own. The hint is copied out and the
        // mutex released before the device is asked.
        std::lock_guard indexLock(m_mtxChannelIndex);
        const auto found = m_mapChannelDevice.find(pChannel->GetInfo()->LSH);
        if (found != m_mapChannelDevice.end())
        {
            hHint.emplace(found->second);
        }
    }
    if (hHint)
    {
        if (const auto pDevice = hHint->TryPin(); pDevice && pDevice->IndexOfChannel(hChannel) >= 0)
        {
            return *hHint;
        }
    }
    CHandle<CDevice> hDevice = FindFirst(m_vecDevices, [&hChannel](const CDevice& device)
                                         { return device.IndexOfChannel(hChannel) >= 0; });
    const auto pChannel = hChannel.TryPin();
    if (pChannel && !hDevice.IsEmpty())
    {
        // Repairs the index after a missing or outdated hint, so the next lookup of this channel
        // finds its device at once.
        std::lock_guard indexLock(m_mtxChannelIndex);
        m_mapChannelDevice.insert_or_assign(pChannel->GetInfo()->LSH, hDevice);
    }
    return hDevice;
}

// Finds both handles from a channel key alone. On failure both outputs are emptied, so a caller
// never goes on with handles left from an earlier call.
bool CDeviceMgr::FindDeviceAndChannel(CHandle<CDevice>& hDevice, CHandle<CChannel>& hChannel,
                                      int32_t iChannelLSH) const
{
    std::shared_lock lock(m_listLock);
    // No handle is made unless the key is known.
    std::optional<CHandle<CDevice>> hHint;
    {
        std::lock_guard indexLock(m_mtxChannelIndex);
        const auto found = m_mapChannelDevice.find(iChannelLSH);
        if (found != m_mapChannelDevice.end())
        {
            hHint.emplace(found->second);
        }
    }
    if (hHint)
    {
        try
        {
            CHandle<CChannel> hFound = (*hHint)->GetChannelByLSH(iChannelLSH);
            if (!hFound.IsEmpty())
            {
                hDevice = *hHint;
                hChannel = std::move(hFound);
                return true;
            }
        }
        catch (const CHandleException&)
        {
            // The hinted device or one of its channels went meanwhile: the devices are searched.
        }
    }
    // A channel added since (by a login) or never loaded: every device is asked.
    for (const CHandle<CDevice>& hCandidate : m_vecDevices)
    {
        try
        {
            const CHandle<CChannel> hFound = hCandidate->GetChannelByLSH(iChannelLSH);
            if (!hFound.IsEmpty())
            {
                {
                    std::lock_guard indexLock(m_mtxChannelIndex);
                    m_mapChannelDevice.insert_or_assign(iChannelLSH, hCandidate);
                }
                hDevice = hCandidate;
                hChannel = hFound;
                return true;
            }
        }
        catch (const CHandleException&)
        {
            // The device or one of its channels went during the search: look on.
        }
    }
    hDevice = CHandle<CDevice>();
    hChannel = CHandle<CChannel>();
    return false;
}

// Returns true when no device failed, which includes an empty list or one where all were skipped.
// With one limited camera, one success and one failure, each output holds one record and the
// result is false.
bool CDeviceMgr::SyncTimeAll(std::vector<tagDeviceData>& vecSynced, std::vector<tagDeviceData>& vecFailed)
{
    vecSynced.clear();
    vecFailed.clear();
    const CDeviceTypeSet* pTypes = CSingleton<CDeviceTypeSet>::GetInstance();
    std::shared_lock lock(m_listLock);
    for (const CHandle<CDevice>& hDevice : m_vecDevices)
    {
        try
        {
            const CHandle<CDevice>::CPin pDevice = hDevice.Pin();
            const tagDeviceData* pData = pDevice->GetInfo();
            // Devices of these types are not asked to set their clock and appear in neither
            // output.
            if (pTypes->IsLimitedCameraType(static_cast<uint16_t>(pData->DVRType)))
            {
                continue;
            }
            (pDevice->SyncTime() ? vecSynced : vecFailed).push_back(*pData);
        }
        catch (const CHandleException&)
        {
            // A device deleted meanwhile has no clock to set and no result to report.
        }
    }
    return vecFailed.empty();
}

} // namespace Vexmira
