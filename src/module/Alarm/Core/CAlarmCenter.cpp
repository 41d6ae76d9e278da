#include "CAlarmCenter.h"

#include "CAlarmListener.h"
#include "DataProcess/CAlarmLogDataProcess.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Log/LogService.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

namespace Vexmira
{

namespace
{

// The pause between sweeps, in milliseconds of the alarm tick.
constexpr uint64_t kSweepPauseMs = 500;
// How often the thread looks at an injected tick, which moves on without telling anyone.
constexpr uint32_t kInjectedLookMs = 5;

struct CTickState
{
    std::mutex m_mutex;
    std::function<uint32_t()> m_source;
    uint32_t m_uLast = 0;
    uint64_t m_u64TotalMs = 0;
};

CTickState& TickState()
{
    static CTickState s_state;
    return s_state;
}

// The comparison key of IsSameAlarm as one string, for the index of held alarms.
std::string SameAlarmKey(const CAlarmInfo& alarm)
{
    const int32_t fields[] = {alarm.GetSourceType(), alarm.GetType(), alarm.GetDeviceLSH(),
                              alarm.GetChannelLSH()};
    std::string strKey(reinterpret_cast<const char*>(fields), sizeof(fields));
    strKey += alarm.GetSourceText();
    return strKey;
}

bool Matches(const CAlarmListener& listener, const CAlarmInfo& alarm)
{
    if (listener.IsTypeFiltered(alarm.GetType()))
        return false;
    if (listener.GetChannelFilter() != -1)
        return alarm.GetChannelLSH() == listener.GetChannelFilter();
    return listener.GetDeviceFilter() == -1 || alarm.GetDeviceLSH() == listener.GetDeviceFilter();
}

} // namespace

bool IsSameAlarm(const CAlarmInfo* pFirst, const CAlarmInfo* pSecond)
{
    if (!pFirst || !pSecond)
        return false;
    return pFirst->GetSourceType() == pSecond->GetSourceType() && pFirst->GetType() == pSecond->GetType() &&
           pFirst->GetDeviceLSH() == pSecond->GetDeviceLSH() &&
           pFirst->GetChannelLSH() == pSecond->GetChannelLSH() &&
           pFirst->GetSourceText() == pSecond->GetSourceText();
}

namespace
{

// Milliseconds of the tick counted so far, and whether the tick is injected.
uint64_t TickTotalMs(bool* pInjected = nullptr)
{
    CTickState& state = TickState();
    std::lock_guard<std::mutex> lock(state.m_mutex);
    const uint32_t uNow = state.m_source ? state.m_source() : KOLT_GetTimeTick();
    // Unsigned difference: a wrap of the counter between two calls still counts right.
    state.m_u64TotalMs += static_cast<uint32_t>(uNow - state.m_uLast);
    state.m_uLast = uNow;
    if (pInjected)
        *pInjected = static_cast<bool>(state.m_source);
    return state.m_u64TotalMs;
}

} // namespace

uint32_t GetTickSeconds()
{
    return static_cast<uint32_t>(TickTotalMs() / 1000);
}

void SetAlarmTickSource(std::function<uint32_t()> source)
{
    CTickState& state = TickState();
    std::lock_guard<std::mutex> lock(state.m_mutex);
    state.m_source = std::move(source);
    state.m_uLast = state.m_source ? state.m_source() : KOLT_GetTimeTick();
}

CAlarmCenter::~CAlarmCenter()
{
    Stop();
}

bool CAlarmCenter::Start()
{
    if (IsRunning())
        return false;
    return CBaseThread::Start();
}

void CAlarmCenter::Stop()
{
    CBaseThread::Stop();
}

void CAlarmCenter::AddListener(CAlarmListener* pListener)
{
    if (!pListener)
        return;
    std::lock_guard<std::recursive_mutex> delivery(m_mtxDelivery);
    std::vector<AlarmInfoPtr> vecHeld;
    {
        KOLT_Guard guard(m_mtxLock);
        if (pListener->m_bRegistered.load())
            return;
        m_lstListeners.push_front(pListener);
        pListener->m_bRegistered.store(true);
        for (const CHeld& held : m_lstHeld)
            vecHeld.push_back(held.m_pAlarm);
    }
    // Listeners are called without the data lock, as every delivery is.
    for (const AlarmInfoPtr& pAlarm : vecHeld)
    {
        if (!IsListening(pListener) || !Matches(*pListener, *pAlarm))
            continue;
        try
        {
            pListener->OnAlarm(pAlarm.get());
        }
        catch (...)
        {
            if (m_gateListenerFault.Pass())
                WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CAlarmCenter::AddListener]listener failed");
        }
    }
}

bool CAlarmCenter::IsListening(const CAlarmListener* pListener) const
{
    return std::find(m_lstListeners.begin(), m_lstListeners.end(), pListener) != m_lstListeners.end();
}

void CAlarmCenter::RemoveListener(CAlarmListener* pListener)
{
    std::lock_guard<std::recursive_mutex> delivery(m_mtxDelivery);
    KOLT_Guard guard(m_mtxLock);
    auto it = std::find(m_lstListeners.begin(), m_lstListeners.end(), pListener);
    if (it == m_lstListeners.end())
        return;
    m_lstListeners.erase(it);
    pListener->m_bRegistered.store(false);
}

bool CAlarmCenter::IsDeliverable(const CAlarmInfo& alarm)
{
    const int32_t iChannelLSH = alarm.GetChannelLSH();
    if (iChannelLSH == -1)
        return true;
    const int32_t iDeviceLSH = alarm.GetDeviceLSH();
    try
    {
        const CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByLSH(iDeviceLSH);
        if (hDevice.IsEmpty())
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[qe][CAlarmCenter::ProcessAlarm]工厂创建的报警，找不到对应的设备，设备LSH[%d]",
                     iDeviceLSH);
            return false;
        }
        const CHandle<CChannel> hChannel = hDevice->GetChannelByLSH(iChannelLSH);
        if (hChannel.IsEmpty())
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[qe][CAlarmCenter::ProcessAlarm]工厂创建的报警，找不到对应的通道，设备LSH[%d]"
                     "，通道流水号[%d]",
                     iDeviceLSH, iChannelLSH);
            return false;
        }
        return hChannel->HasStreams();
    }
    catch (const CHandleException&)
    {
        // Deleted between the lookup and its use.
        return false;
    }
}

void CAlarmCenter::ProcessAlarm(const std::vector<AlarmInfoPtr>& vecAlarms)
{
    std::lock_guard<std::recursive_mutex> delivery(m_mtxDelivery);
    std::vector<AlarmInfoPtr> vecNew;
    {
        KOLT_Guard guard(m_mtxLock);
        for (const AlarmInfoPtr& pAlarm : vecAlarms)
        {
            ++m_stats.m_u64Given;
            if (!pAlarm || !IsDeliverable(*pAlarm))
            {
                ++m_stats.m_u64Dropped;
                continue;
            }
            if (!IsVCAAlarmType(pAlarm->GetType()))
            {
                std::string strKey = SameAlarmKey(*pAlarm);
                if (RefreshHeldAlarm(strKey))
                {
                    ++m_stats.m_u64Refreshed;
                    continue;
                }
                m_lstHeld.push_back({pAlarm, GetTickSeconds(), strKey});
                m_mapHeld.emplace(std::move(strKey), std::prev(m_lstHeld.end()));
            }
            // Before any listener: the alarm list and the alarm log then name the same row, also for
            // two alarms alike in one second.
            pAlarm->m_iLogLSH = CAlarmLogDataProcess::ReserveKey();
            ++m_stats.m_u64New;
            vecNew.push_back(pAlarm);
        }
    }
    // New alarms are told as ended ones are: under the delivery lock only, so a listener may take the
    // data lock (or ask for the held count) from its call.
    for (const AlarmInfoPtr& pAlarm : vecNew)
        Deliver(*pAlarm, false);
}

bool CAlarmCenter::RefreshHeldAlarm(const std::string& strKey)
{
    const auto found = m_mapHeld.find(strKey);
    if (found == m_mapHeld.end())
        return false;
    // The held object stays: it keeps the time and text of the first occurrence.
    m_lstHeld.splice(m_lstHeld.end(), m_lstHeld, found->second);
    found->second->m_uRefresh = GetTickSeconds();
    return true;
}

void CAlarmCenter::Deliver(const CAlarmInfo& alarm, bool bEnd)
{
    // Over a copy of the list: a listener may remove itself or another from its call, which frees
    // the list's node. One removed meanwhile is not called any more.
    const std::vector<CAlarmListener*> vecListeners(m_lstListeners.begin(), m_lstListeners.end());
    for (CAlarmListener* pListener : vecListeners)
    {
        if (!IsListening(pListener) || !Matches(*pListener, alarm))
            continue;
        try
        {
            if (bEnd)
                pListener->OnAlarmEnd(&alarm);
            else
                pListener->OnAlarm(&alarm);
        }
        catch (const std::exception& failure)
        {
            if (m_gateListenerFault.Pass())
                WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CAlarmCenter::Deliver]listener failed: %s",
                         failure.what());
        }
        catch (...)
        {
            if (m_gateListenerFault.Pass())
                WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CAlarmCenter::Deliver]listener failed");
        }
    }
}

AlarmInfoPtr CAlarmCenter::TakeFront(bool bAll, uint32_t uNow)
{
    if (m_lstHeld.empty())
        return {};
    CHeld& front = m_lstHeld.front();
    if (!bAll && static_cast<uint32_t>(uNow - front.m_uRefresh) < ALARM_HOLD_SECONDS)
        return {};
    AlarmInfoPtr pAlarm = std::move(front.m_pAlarm);
    m_mapHeld.erase(front.m_strKey);
    m_lstHeld.pop_front();
    ++m_stats.m_u64Ended;
    return pAlarm;
}

void CAlarmCenter::Sweep()
{
    // The delivery lock keeps the listener list as it is while the list lock is let go for each end.
    std::lock_guard<std::recursive_mutex> delivery(m_mtxDelivery);
    uint32_t uNow = 0;
    {
        KOLT_Guard guard(m_mtxLock);
        uNow = GetTickSeconds();
        ++m_stats.m_u64Sweeps;
    }
    for (;;)
    {
        AlarmInfoPtr pAlarm;
        {
            KOLT_Guard guard(m_mtxLock);
            pAlarm = TakeFront(false, uNow);
        }
        if (!pAlarm)
            return;
        Deliver(*pAlarm, true);
    }
}

void CAlarmCenter::EndAllAlarms()
{
    std::lock_guard<std::recursive_mutex> delivery(m_mtxDelivery);
    for (;;)
    {
        AlarmInfoPtr pAlarm;
        {
            KOLT_Guard guard(m_mtxLock);
            pAlarm = TakeFront(true, 0);
        }
        if (!pAlarm)
            return;
        Deliver(*pAlarm, true);
    }
}

std::size_t CAlarmCenter::HeldCount() const
{
    KOLT_Guard guard(m_mtxLock);
    return m_lstHeld.size();
}

CAlarmCenterStats CAlarmCenter::GetStats() const
{
    KOLT_Guard guard(m_mtxLock);
    return m_stats;
}

bool CAlarmCenter::InitInstance()
{
    m_u64NextSweepMs = TickTotalMs();
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CAlarmCenter::InitInstance]开始线程");
    return true;
}

void CAlarmCenter::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CAlarmCenter::ExitInstance]结束线程");
}

bool CAlarmCenter::Run()
{
    // The pause runs on the alarm tick: a test that moves an injected tick on gets its sweep at once
    // instead of after the real pause. An injected tick tells nobody when it moves, so it is looked
    // at every few milliseconds; a stop ends either pause at once.
    bool bInjected = false;
    const uint64_t u64Now = TickTotalMs(&bInjected);
    if (u64Now >= m_u64NextSweepMs)
    {
        Sweep();
        m_u64NextSweepMs = u64Now + kSweepPauseMs;
    }
    if (bInjected)
        PauseUnlessStopped(kInjectedLookMs);
    else
        PauseUnlessStopped(static_cast<uint32_t>(m_u64NextSweepMs - std::min(u64Now, m_u64NextSweepMs)));
    return true;
}

} // namespace Vexmira
