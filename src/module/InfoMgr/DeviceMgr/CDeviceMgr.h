#pragma once

#include "DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/CHandleOwner.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vexmira
{

class CChannel;
class CDevice;

// Owns every encoding device: loads them at start-up, adds, finds and deletes them, and hands out
// handles. Reached through CSingleton<CDeviceMgr>::GetInstance().
class CDeviceMgr : public CSingleton<CDeviceMgr>, private CNoncopyable, public CThreadErrorCode<CDeviceMgr>
{
    friend class CSingleton<CDeviceMgr>;

public:
    void Init();
    // Deletes every device object (logging it out); the rows stay.
    void Clear();

    // No more devices than this are registered.
    static constexpr size_t MAX_DEVICES = 256;

    // Each add needs the signed-in user's device-management right (else ERR_NO_USER_RIGHT) and a free
    // place below MAX_DEVICES (else CDevice::ERR_DEVICE_LIMIT); a refusal changes nothing.
    CHandle<CDevice> AddDeviceByAddress(const std::string& strName, const std::string& strAddress,
                                        uint16_t wPort, const std::string& strUser,
                                        const std::string& strPassword, const std::string& strMulticast);
    CHandle<CDevice> AddDeviceByHostName(const std::string& strName, const std::string& strAddress,
                                         uint16_t wPort, const std::string& strUser,
                                         const std::string& strPassword, const std::string& strMulticast);
    CHandle<CDevice> AddDeviceByIPServer(const std::string& strName, const std::string& strUser,
                                         const std::string& strPassword, const std::string& strServerAddress,
                                         uint16_t wServerPort, const std::string& strServerID,
                                         int32_t iLoginType, const std::string& strMulticast);
    CHandle<CDevice> AddCompanyDevice(const std::string& strName, const std::string& strAddress,
                                      uint16_t wPort, const std::string& strUser,
                                      const std::string& strPassword, int32_t iCompanyType,
                                      int32_t iMadeUpCount);

    // Removes the device with its row and the rows that belong to it alone. Needs the signed-in
    // user's device-management right: without it nothing changes and this thread's last error says why.
    void DeleteDeviceAt(int32_t iIndex);
    void DeleteDevice(const CHandle<CDevice>& hDevice);

    int GetDeviceCount() const;
    CHandle<CDevice> GetDeviceAt(int32_t iIndex);
    void GetAllDevices(std::vector<CHandle<CDevice>>& vecDevices) const;
    int32_t IndexOf(const CHandle<CDevice>& hDevice) const;
    CHandle<CDevice> GetDeviceByLSH(int32_t iLSH) const;
    CHandle<CDevice> GetDeviceByName(const std::string& strName) const;
    CHandle<CDevice> GetDeviceBySerial(const std::string& strSerial) const;
    CHandle<CDevice> GetDeviceByUserID(int32_t iUserID) const;
    CHandle<CDevice> GetDeviceByAddress(const std::string& strAddress, uint16_t wPort) const;
    CHandle<CDevice> GetDeviceByChannel(const CHandle<CChannel>& hChannel) const;
    bool FindDeviceAndChannel(CHandle<CDevice>& hDevice, CHandle<CChannel>& hChannel,
                              int32_t iChannelLSH) const;

    // Sets the clock of every device whose type allows it; true when none failed.
    bool SyncTimeAll(std::vector<tagDeviceData>& vecSynced, std::vector<tagDeviceData>& vecFailed);

    // Deletes a device's row and every row that names it or its channels; takes no lock of the
    // manager. A removed device runs it again when it goes, for rows a call in flight wrote meanwhile.
    static void DeleteRows(int32_t iDeviceLSH);

private:
    CDeviceMgr() = default;
    ~CDeviceMgr();

    bool MayAdd(const char* pszCaller);
    // With the list lock held: false, with the last error, when the list is full.
    bool HasRoomLocked();
    bool IsNameLoaded(const std::string& strName) const;
    CHandle<CDevice> Append(tagDeviceData& struData, int32_t iMadeUpCount);
    // Adds a device reached by address or host name, after the checks both forms share.
    CHandle<CDevice> AddDeviceAt(int32_t iLoginType, const std::string& strName,
                                 const std::string& strAddress, uint16_t wPort, const std::string& strUser,
                                 const std::string& strPassword, const std::string& strMulticast);
    int32_t IndexOfLocked(const CHandle<CDevice>& hDevice) const;
    // With the list lock held exclusively: remembers the device of each of its channels.
    void IndexChannels(const CHandle<CDevice>& hDevice);

    CHandleOwner<CDevice> m_deviceOwner;
    std::vector<CHandle<CDevice>> m_vecDevices;
    mutable std::shared_mutex m_listLock;
    // Channel key -> the listed device that held the channel when it was last seen: a hint only, each
    // answer is checked against that device's own list and a miss walks every device. Entries of a
    // device go with it under the exclusive list lock.
    mutable std::mutex m_mtxChannelIndex;
    mutable std::unordered_map<int32_t, CHandle<CDevice>> m_mapChannelDevice;
};

} // namespace Vexmira
