#pragma once

#include <atomic>
#include <cstdint>

namespace Vexmira
{

class CAlarmInfo;

// Receiver of the alarms that the alarm centre passes on. The filters select the sender and the
// channel (-1: any). The alarm handed over is valid only during the call.
class CAlarmListener
{
    friend class CAlarmCenter;

public:
    CAlarmListener(int32_t deviceFilter, int32_t channelFilter);
    // Unregisters the listener from the alarm centre when it is still registered.
    virtual ~CAlarmListener();
    CAlarmListener(const CAlarmListener&) = delete;
    CAlarmListener& operator=(const CAlarmListener&) = delete;

    virtual void OnAlarm(const CAlarmInfo* pAlarm) = 0;
    virtual void OnAlarmEnd(const CAlarmInfo* pAlarm);
    // True for the alarm types this listener does not want.
    virtual bool IsTypeFiltered(int32_t type) const;

    int32_t GetDeviceFilter() const { return m_iDeviceFilter; }
    int32_t GetChannelFilter() const { return m_iChannelFilter; }
    bool IsRegistered() const { return m_bRegistered.load(); }

private:
    int32_t m_iDeviceFilter;
    int32_t m_iChannelFilter;
    // Set and cleared only by the alarm centre, under its lock.
    std::atomic<bool> m_bRegistered{false};
};

} // namespace Vexmira
