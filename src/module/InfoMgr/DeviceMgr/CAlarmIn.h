#pragma once

#include "CObservableAlarmIn.h"
#include "InfoMgr/COwnerRef.h"

#include <kolt/Kolt.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vexmira
{

class CDevice;
struct tagDeviceData;

// One alarm input of a logged-in device: 0-31 local inputs, 32 and above inputs of IP cameras.
// Created and deleted only by its device; it has no database row.
class CAlarmIn : public CObservableAlarmIn
{
public:
    // Event of an alarm input: its linked channels changed.
    enum
    {
        EVENT_LINKED_CHANNELS = 1,
    };

    CAlarmIn(int32_t iNumber, const std::string& strName, int32_t iIP, CDevice* pDevice,
             const std::vector<int32_t>& vLinkedChannels);
    ~CAlarmIn() override;
    CAlarmIn(const CAlarmIn&) = delete;
    CAlarmIn& operator=(const CAlarmIn&) = delete;

    int32_t GetNumber() const { return m_iNumber; }
    std::string GetName() const;
    bool IsIP() const { return m_iIP != 0; }
    // Keeps the device alive while the caller holds it; null once the input has left its device.
    std::shared_ptr<const tagDeviceData> GetDeviceData() const;
    std::vector<int32_t> GetLinkedChannels() const;

    // True when the list differs from the current one; observers hear event 1 then.
    bool SetLinkedChannels(const std::vector<int32_t>& vLinkedChannels);

private:
    friend class CDevice;
    // Only the device renames, under its own data lock.
    void SetName(const std::string& strName);
    // Before the device lets the input go.
    void LeaveDevice() { m_device.Cut(); }

    int32_t m_iNumber;
    std::string m_strName;
    int32_t m_iIP;
    COwnerRef<CDevice> m_device;
    std::vector<int32_t> m_vLinkedChannels;
    mutable KOLT_Mutex m_mutex;
};

} // namespace Vexmira
