#pragma once

#include "CObservableDevice.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "DeviceRecords.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/CHandleOwner.h"
#include "Public/CErrorCode.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Vexmira
{

class CAlarmIn;
struct CCameraParamCapability;
class CChannel;

// One encoding device (DVR, NVR used as an encoder, IP camera): its stored record, its SDK login and
// the channels and alarm inputs it exposes. Created and deleted only by the device manager.
class CDevice : public CObservableDevice, public CBaseErrorCode, public std::enable_shared_from_this<CDevice>
{
public:
    enum
    {
        EVENT_LOGIN = 1,
        EVENT_LOGOUT_BEGIN = 2,
        EVENT_LOGOUT = 3,
        EVENT_CHANNELS_ADDED = 4,
        EVENT_CHANNELS_REMOVED = 5,
        EVENT_REFRESHED = 6,
        EVENT_ALARMIN_RENAMED = 7,
    };

    enum
    {
        LOGIN_BY_ADDRESS = 0,
        LOGIN_BY_HOST_NAME = 1,
        LOGIN_BY_IP_SERVER = 2,
        LOGIN_BY_DDNS = 3,
    };

    // Error codes of module 2, source 0.
    enum : uint32_t
    {
        ERR_DNS = 0x10102,
        ERR_INVALID_PARAMETER = 0x10104,
        ERR_DUPLICATE_ADDRESS = 0x10105,
        ERR_DUPLICATE_IDENTIFIER = 0x10106,
        ERR_INDEX = 0x10108,
        ERR_DEVICE_LIMIT = 0x10109,
        ERR_NOT_ENCODER = 0x1010A,
    };

    // Loads the channels stored for the device; a device added by hand with a made-up channel count
    // gets that many made-up channels. With the rows read for all devices at start-up, the device takes
    // its own from them instead of asking the database.
    CDevice(const tagDeviceData& struData, int32_t iMadeUpCount, const CStoredChannelRows* pRows = nullptr);
    ~CDevice() override;
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    // Read in place by many parts, without a lock.
    const tagDeviceData* GetInfo() const { return &m_struData; }
    // The record's texts one at a time, under the lock: callers that need the name, the address or the
    // login user take no copy of the record (and its password).
    std::string GetName() const;
    std::string GetAddress() const;
    std::string GetLoginUserName() const;
    // The kept login password into a device field of nWidth bytes (cut on a character boundary,
    // zero-padded, no terminator), for a library that logs in by itself; no copy is left behind here,
    // and the caller wipes the field once it is handed on.
    void CopyLoginPassword(char* pField, size_t nWidth) const;
    int32_t GetUserID() const { return m_iUserID.load(); }
    bool IsLogin() const { return m_bLogin.load(); }
    int32_t GetStartChannel() const { return m_iStartChannel.load(); }
    // Whether the stored serial number starts with the first 256 characters of this one; safe while a
    // login writes it on another thread.
    bool HasIdentifier(const std::string& strSerial) const;

    void GetChannels(std::vector<CHandle<CChannel>>& vecChannels) const;
    void GetOnlineChannels(std::vector<CHandle<CChannel>>& vecChannels) const;
    void GetAlarmIns(std::vector<CHandle<CAlarmIn>>& vecAlarmIns) const;
    CHandle<CChannel> GetChannelByLSH(int32_t iChannelLSH) const;
    CHandle<CChannel> GetChannelByNo(int32_t iChannelNo) const;
    int32_t IndexOfChannel(const CHandle<CChannel>& hChannel) const;
    NetDiskTable GetNetDisks() const;
    std::string GetLoginAddress() const;
    uint8_t GetSupportByte() const;

    // Never throws; a failure is kept as the last error.
    bool Login();
    void Logout();
    // The device's voice talk through the one intercom; a failure copies the intercom's error.
    bool StartVoiceTalk();
    void StopVoiceTalk();
    // Re-reads which channels are online and the IP alarm inputs of a logged-in device.
    bool RefreshDevice();
    // Called by the manager before it deletes the device's rows: from then on the device writes no
    // row, a login still in flight ends logged out without a notice, and whatever rows a call in
    // flight wrote meanwhile go with the object.
    void MarkRemoved() { m_bRemoved = true; }

    // Each needs the signed-in user's device-management right: without it nothing changes and the
    // last error is ERR_NO_USER_RIGHT.
    bool Modify(const std::string& strName, const std::string& strAddress, uint16_t wPort,
                const std::string& strUser, const std::string& strPassword, int32_t iCompanyType,
                int32_t iMadeUpCount);
    bool ModifyByAddress(const std::string& strName, const std::string& strAddress, uint16_t wPort,
                         const std::string& strUser, const std::string& strPassword,
                         const std::string& strMulticast);
    bool ModifyByHostName(const std::string& strName, const std::string& strAddress, uint16_t wPort,
                          const std::string& strUser, const std::string& strPassword,
                          const std::string& strMulticast);
    bool ModifyByIPServer(const std::string& strName, const std::string& strUser,
                          const std::string& strPassword, const std::string& strServerAddress,
                          uint16_t wServerPort, const std::string& strServerID, int32_t iLoginType,
                          const std::string& strMulticast);

    // The device accepted a new password for the account the program logs in with: the stored (sealed)
    // password follows, so the next login works. Needs the device-parameters right on this device.
    bool UpdateLoginPassword(const std::string& strPassword);
    bool SetAlarmInName(const std::string& strName, int32_t iNumber);
    bool SyncTime();
    // SyncTime asked from a camera of this device by the signed-in operator: refused without right 12
    // on that camera (error (ERR_MODULE_RESOURCE, self, 401), no device call). The automatic
    // synchronisation uses SyncTime.
    bool SyncTimeChecked(int32_t iCameraLSH);
    // Intelligent analysis and tracking zoom of the tracking cameras. The setters change only their
    // own byte of the device's record and are refused without right 5 on the camera (error
    // (ERR_MODULE_RESOURCE, self, 401), no device call); a ratio outside 1-15 is refused too.
    bool GetIntelligentState(bool& bOn);
    bool SetIntelligentState(bool bOn, int32_t iCameraLSH);
    bool GetTrackZoomRatio(int32_t iChannelNo, int32_t& iRatio);
    bool SetTrackZoomRatio(int32_t iChannelNo, int32_t iRatio, int32_t iCameraLSH);
    // The channel's record of the device's work state; the SDK's error, when it failed, to pSdkError.
    bool GetChannelState(ChannelStateRecord& struState, const CHandle<CChannel>& hChannel,
                         uint32_t* pSdkError = nullptr) const;
    // The same, keeping the SDK's error as the device's last error.
    bool GetChannelWorkState(ChannelStateRecord& struState, const CHandle<CChannel>& hChannel);

private:
    using DataLock = std::unique_lock<std::shared_mutex>;

    bool ModifyByAddressOrHost(const std::string& strName, const std::string& strAddress, uint16_t wPort,
                               const std::string& strUser, const std::string& strPassword,
                               const std::string& strMulticast, int32_t iLoginType);
    bool ReadRecord(uint32_t uCommand, int32_t iChannel, void* pRecord, uint32_t uSize);
    bool WriteRecord(uint32_t uCommand, int32_t iChannel, const void* pRecord, uint32_t uSize);
    // Notifies with the data lock released and takes it again.
    void NotifyUnlocked(DataLock& lock, int32_t iEvent);
    bool ChooseLoginAddress(std::string& strAddress, uint16_t& wPort);
    void FailLogin();
    // Ends a login that found the device removed: the session it opened is closed, nothing is told.
    bool AbandonLogin(DataLock& lock, int32_t iUserID);
    // Whether a refresh that read the device as session iUserID may still write what it read.
    bool IsSession(int32_t iUserID) const { return m_bLogin && m_iUserID == iUserID; }

    // Cuts the parts' way back to the device; ReleaseParts then lets them go.
    template <typename T> static void LeaveDevice(const std::vector<CHandle<T>>& vecParts);
    template <typename T> static void ReleaseParts(CHandleOwner<T>& owner, std::vector<CHandle<T>>& vecParts);
    void LeaveAllParts();

    // Channel list (all entered holding the data lock exclusive).
    void LoadChannels(const CStoredChannelRows* pRows);
    void ReleaseChannelObjects(std::vector<CHandle<CChannel>>& vecChannels);
    CHandle<CChannel> CreateChannel(int32_t iType, int32_t iNameNumber, int32_t iChannelNo);
    void ReconcileChannelCounts(DataLock& lock);
    void BuildChannels(DataLock& lock, int32_t iAnalog, int32_t iIP, int32_t iZero);
    void AdjustChannels(DataLock& lock, int32_t iAnalog, int32_t iIP, int32_t iZero);
    // Grows the run of one kind that starts at iRunBegin from iCurrent to iWanted channels. The run's
    // numbers are iFirstNo, iFirstNo + 1, ...: each new channel takes the lowest one no channel of the
    // run holds (named with its place in the run) and goes to its place in number order. iCount becomes
    // iWanted before the observers hear of them.
    void InsertNumberedChannels(DataLock& lock, int32_t iType, int32_t iRunBegin, int32_t iCurrent,
                                int32_t iWanted, int32_t iFirstNo, int32_t& iCount);
    void RemoveChannels(DataLock& lock, const std::vector<CHandle<CChannel>>& vecRemove, bool bDeleteRows);
    void SetMadeUpCount(DataLock& lock, int32_t iCount);
    void OnlineChannels(DataLock& lock, int32_t iUserID, int32_t iAnalog, int32_t iIP, int32_t iStartChannel);
    void ReleaseAlarmInsAndChannels(DataLock& lock);
    std::vector<int32_t> LinkedChannels(const uint8_t* pAlarmInReply) const;
    std::string AlarmInName(const uint8_t* pAlarmInReply, const std::string& strFallbackSuffix) const;
    // Reads the IP alarm inputs the device lists, in its table's order, and passes on each entry's
    // index, source and configuration reply; false when a read failed (the inputs before it were passed).
    template <typename OnAlarmIn>
    bool ReadIPAlarmIns(DataLock& lock, int32_t iUserID, const char* pszCaller, OnAlarmIn onAlarmIn);
    CHandle<CAlarmIn> CreateIPAlarmIn(const uint8_t* pAlarmInReply, const void* pIPParaReply, int32_t iEntry,
                                      uint8_t byIPDevice, uint8_t byInput);

    tagDeviceData m_struData;
    CHandleOwner<CChannel> m_channelOwner;
    CHandleOwner<CAlarmIn> m_alarmInOwner;
    std::atomic<int32_t> m_iUserID{-1};
    std::atomic<bool> m_bLogin{false};
    std::vector<CHandle<CChannel>> m_vecChannels;
    int32_t m_iAnalogCount = 0;
    int32_t m_iIPCount = 0;
    std::atomic<int32_t> m_iStartChannel{1};
    // Its own lock: channel notifications read it while holding their link's lock, and a login
    // creates channels (taking those links) under the data lock.
    std::string m_strLoginAddress;
    mutable std::mutex m_loginAddressMutex;
    std::vector<CHandle<CAlarmIn>> m_vecAlarmIns;
    NetDiskTable m_mapNetDisks;
    int32_t m_iRefreshCount = 0;
    std::mutex m_refreshMutex;
    std::condition_variable m_refreshEnded; // the destructor waits on it for refreshes in flight
    int32_t m_iMadeUpCount = 0;
    std::unique_ptr<CCameraParamCapability> m_pCameraParamAbility;
    uint8_t m_bySupport = 0;
    std::atomic<bool> m_bRemoved{false};
    // Guards the identifier alone: look-ups by serial number must not wait for a login.
    mutable std::mutex m_identifierMutex;
    // Serialises login, logout and modification; taken before the data lock.
    std::shared_mutex m_operationLock;
    // Guards the record, the login fields and both lists. Never held while notifying.
    mutable std::shared_mutex m_dataLock;
};

} // namespace Vexmira
