#pragma once

#include "CAlarmInfo.h"
#include "CLogGate.h"
#include "Public/CBaseThread.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vexmira
{

class CAlarmListener;

// What the centre did with the alarms it was given.
struct CAlarmCenterStats
{
    uint64_t m_u64Given = 0;     // alarms handed to ProcessAlarm
    uint64_t m_u64Dropped = 0;   // unknown device or channel, or a channel no camera shows
    uint64_t m_u64Refreshed = 0; // repetitions of a held alarm
    uint64_t m_u64New = 0;       // told to the listeners as new
    uint64_t m_u64Ended = 0;     // told to the listeners as ended
    uint64_t m_u64Sweeps = 0;    // sweeps that have read the tick
};

// Same sender, kind, channel and text: a repetition of a current alarm. The time is not compared.
bool IsSameAlarm(const CAlarmInfo* pFirst, const CAlarmInfo* pSecond);
// Whole seconds of the millisecond tick, counted across wraps of its 32 bits.
uint32_t GetTickSeconds();
// Replaces the millisecond tick (tests); null restores the steady clock. The count goes on from where
// it was. The centre's thread sweeps on this tick, every 500 ms of it.
void SetAlarmTickSource(std::function<uint32_t()> source);

// The one place every alarm passes through on its way to the listeners: it drops alarms of unknown
// or unused channels, holds the current alarms, tells the listeners of each new one (a repetition only
// refreshes it) and, from its own thread, of each one not repeated for 10 s. Smart-analysis alarms are
// told on every arrival and never held.
class CAlarmCenter : public CSingleton<CAlarmCenter>, private CNoncopyable, public CBaseThread
{
    friend class CSingleton<CAlarmCenter>;

public:
    static constexpr uint32_t ALARM_HOLD_SECONDS = 10;

    // False when the thread runs already.
    bool Start();
    void Stop();

    // The newest listener goes first; a newly registered listener hears the held alarms, oldest first.
    void AddListener(CAlarmListener* pListener);
    // Nothing when the listener is not registered. Once this returns, the listener is not called any
    // more: a delivery in flight on another thread is waited for.
    void RemoveListener(CAlarmListener* pListener);

    // The alarms of one message, on the factory's thread.
    void ProcessAlarm(const std::vector<AlarmInfoPtr>& vecAlarms);
    // Ends every held alarm, oldest first.
    void EndAllAlarms();

    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;
    // One pass of the thread without its pause: ends the alarms 10 s old.
    void Sweep();

    std::size_t HeldCount() const;
    CAlarmCenterStats GetStats() const;

private:
    CAlarmCenter() = default;
    ~CAlarmCenter() override;

    struct CHeld
    {
        AlarmInfoPtr m_pAlarm;
        uint32_t m_uRefresh;
        std::string m_strKey;
    };

    // Under m_mtxLock: moves a held repetition of the alarm to the back; false when none is held.
    bool RefreshHeldAlarm(const std::string& strKey);
    // Under m_mtxLock: whether a channel alarm's device and channel exist and a camera uses the channel.
    static bool IsDeliverable(const CAlarmInfo& alarm);
    // Under m_mtxDelivery, without m_mtxLock: calls every matching listener; a listener that throws
    // does not keep the others from hearing.
    void Deliver(const CAlarmInfo& alarm, bool bEnd);
    // Under m_mtxDelivery: whether the listener is still registered.
    bool IsListening(const CAlarmListener* pListener) const;
    // Under m_mtxLock: the oldest held alarm when bAll or it is ALARM_HOLD_SECONDS old, taken out.
    AlarmInfoPtr TakeFront(bool bAll, uint32_t uNow);

    std::list<CHeld> m_lstHeld; // oldest refresh first
    std::unordered_map<std::string, std::list<CHeld>::iterator> m_mapHeld;
    std::list<CAlarmListener*> m_lstListeners; // newest first; not owned
    // Taken before m_mtxLock by everything that calls listeners or changes their list, so a removal
    // waits for a delivery in flight; recursive so that a listener may unregister from its own call.
    std::recursive_mutex m_mtxDelivery;
    mutable KOLT_Mutex m_mtxLock;
    CLogGate m_gateListenerFault;
    CAlarmCenterStats m_stats;     // under m_mtxLock
    uint64_t m_u64NextSweepMs = 0; // the thread's own: the tick of its next sweep
};

} // namespace Vexmira
