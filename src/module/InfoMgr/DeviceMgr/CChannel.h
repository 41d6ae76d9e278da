#pragma once

#include "CObservableChannel.h"
#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CPresetDataProcess.h"
#include "DeviceRecords.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/COwnerRef.h"
#include "Public/CCompactMutex.h"
#include "Public/CObserver.h"
#include "Public/CPointerList.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Vexmira
{

class CDevice;
class CNVR;
class CStream;
struct tagDeviceData;

// One video channel of a device: an analog input, an IP channel, a zero channel or a made-up channel
// of a device added by hand. Created and deleted only by its device, reached through CHandle<CChannel>.
class CChannel : public CObservableChannel, public CObserver
{
public:
    enum
    {
        EVENT_ONLINE = 1,
        EVENT_OFFLINE = 2,
        EVENT_REMOVING = 3,
        EVENT_NVR_ASSIGNED = 4,
        EVENT_NVR_ENDED = 5,
        EVENT_NVR_LOGOUT = 6,
    };

    enum
    {
        TYPE_ANALOG = 0,
        TYPE_IP = 1,
        TYPE_ZERO = 2,
        TYPE_MADE_UP = 3,
    };

    // Throws CError kind 4 when the row names an NVR that does not exist.
    // Reads its presets unless they are given (rows read for all channels at start-up).
    CChannel(const tagChannelData& struData, CDevice* pDevice, bool bOnline,
             const std::vector<tagPresetData>* pPresets = nullptr);
    ~CChannel() override;
    CChannel(const CChannel&) = delete;
    CChannel& operator=(const CChannel&) = delete;

    const tagChannelData* GetInfo() const { return &m_struData; }
    bool IsOnline() const { return m_bOnline.load(); }

    // Only the owning device changes the online state.
    void SetOnline();
    void SetOffline();
    void SetChannelNo(int32_t iChannelNo);
    void SetPicturePath(const std::string& strPath);
    // A copy taken under the record lock: the picture loader writes the path while the GUI reads it.
    std::string GetPicturePath() const;
    // Takes the channel's name from the device; false when offline or the device does not answer.
    bool RefreshName();

    // Keeps the device alive while the caller holds it; null once the channel has left its device.
    std::shared_ptr<const tagDeviceData> GetDeviceData() const;
    int32_t GetUserID() const;
    NetDiskTable GetNetDisks() const;
    // The capability byte the device reported at login; bit 0: smart search.
    uint8_t GetDeviceCapability() const;
    std::string GetLoginAddress() const;

    void SetNVR(const CHandle<CNVR>& hNVR);
    CHandle<CNVR> GetNVR() const;
    // The NVR's link notified: it was deleted or logged out.
    void Update() override;

    // PTZ panel state shared by every window that shows the channel; GUI thread only.
    bool Is3DPositionOn() const { return m_b3DPosition; }
    void Set3DPositionOn(bool bOn) { m_b3DPosition = bOn; }
    bool IsLightOn() const { return m_bLight; }
    void SetLightOn(bool bOn) { m_bLight = bOn; }
    bool IsWiperOn() const { return m_bWiper; }
    void SetWiperOn(bool bOn) { m_bWiper = bOn; }
    bool IsAutoPanRunning() const { return m_bAutoPan; }
    void SetAutoPanRunning(bool bOn) { m_bAutoPan = bOn; }
    bool IsPatternRecording() const { return m_bPatternRecording; }
    void SetPatternRecording(bool bOn) { m_bPatternRecording = bOn; }
    bool IsPatternRunning() const { return m_bPatternRunning; }
    void SetPatternRunning(bool bOn) { m_bPatternRunning = bOn; }

    // Cameras built on the channel register themselves here.
    void AddStream(CStream* pStream);
    void RemoveStream(CStream* pStream);
    bool HasStreams() const;

    // Preset numbers run from 1 to 256.
    std::string GetPresetName(int32_t iPresetNo) const;
    bool SetPresetName(const std::string& strName, int32_t iPresetNo);

    // Only for an online zero channel.
    bool SetZeroZoom(float fX, float fY, uint8_t byState);
    bool GetZeroZoom(float& fX, float& fY, bool& bState) const;

private:
    friend class CDevice;
    // An analog channel the device no longer reports becomes an IP channel.
    void SetChannelType(int32_t iType);
    // Before the device lets the channel go.
    void LeaveDevice() { m_device.Cut(); }
    void UpdateRowLocked();

    tagChannelData m_struData;
    COwnerRef<CDevice> m_device;
    std::atomic<bool> m_bOnline;
    CHandle<CNVR> m_hNVR;
    bool m_bNVRObserved = false;
    CPointerList<CStream> m_lstStreams;
    bool m_b3DPosition = false;
    bool m_bLight = false;
    bool m_bWiper = false;
    bool m_bAutoPan = false;
    bool m_bPatternRecording = false;
    bool m_bPatternRunning = false;
    std::vector<tagPresetData> m_vecPresets;
    mutable std::shared_mutex m_recordLock;
    mutable CCompactRecursiveMutex m_nvrMutex;
    // Held across a whole SetNVR, never taken under m_nvrMutex or a subject's lock.
    CCompactRecursiveMutex m_nvrAssignMutex;
    mutable CCompactRecursiveMutex m_presetMutex;
    mutable CCompactRecursiveMutex m_streamMutex;
};

} // namespace Vexmira
