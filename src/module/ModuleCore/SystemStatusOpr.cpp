/*
 * Turns running counters into load percentages on a sampling thread. Run takes one sample and then
 * pauses; the processor and adapter steps subtract the counters kept from the sample before, so a
 * load is an average over the interval between two samples. The results go into atomics one by
 * one: readers need no lock, but may see figures from two neighbouring samples.
 */
#include "SystemStatusOpr.h"

#include "Log/LogService.h"
#include "SystemFigureSource.h"
#include <kolt/Kolt.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
SystemFigureSource s_RuntimeFigures;

uint64_t TotalTime(const KOLT_CPU_PERF& record)
{
    return record.userTime + record.kernelTime + record.interruptTime + record.idleTime;
}

// Truncates a non-negative load to an int; NaN and out-of-range values cannot reach the conversion.
int32_t ToLoad(double dLoad)
{
    // Written as a negated test so that NaN, which fails the comparison, also gives 0.
    if (!(dLoad > 0))
        return 0;
    if (dLoad >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(dLoad);
}
} // namespace

SystemStatusOpr::SystemStatusOpr(SystemFigureSource* pSource)
    : m_pSource(pSource ? pSource : &s_RuntimeFigures)
{
    // The runtime is initialised before the first figure is asked of it; the destructor's
    // KOLT_Fini is the counterpart.
    KOLT_Init();
    m_iProcessorCount = m_pSource->GetProcessorCount();
    if (m_iProcessorCount > 0)
    {
        m_vCpuNewest.assign(static_cast<size_t>(m_iProcessorCount), KOLT_CPU_PERF{});
        m_vCpuPrevious.assign(static_cast<size_t>(m_iProcessorCount), KOLT_CPU_PERF{});
    }
}

SystemStatusOpr::~SystemStatusOpr()
{
    // The thread calls into this object; it must end before the object goes.
    Stop();
    KOLT_Fini();
}

int32_t SystemStatusOpr::GetMaxNetworkLoad() const
{
    int32_t iMax = 0;
    for (const auto& load : m_aiNetworkLoad)
        iMax = std::max(iMax, load.load());
    return iMax;
}

bool SystemStatusOpr::Notify(int32_t iEvent)
{
    return NotifyWithEvent(m_iEvent, iEvent);
}

bool SystemStatusOpr::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[tib][SystemStatusOpr]开始线程");
    return true;
}

void SystemStatusOpr::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[tib][SystemStatusOpr]结束线程");
}

bool SystemStatusOpr::Run()
{
    Sample();
    PauseUnlessStopped(SAMPLE_INTERVAL_MS);
    return true;
}

void SystemStatusOpr::Sample()
{
    SampleProcessors();
    m_uMemory.store(m_pSource->GetProcessMemory());
    SampleAdapters();
}

void SystemStatusOpr::SampleProcessors()
{
    if (m_iProcessorCount < 1)
    {
        m_iCpuLoad.store(0);
        return;
    }
    // A failed read keeps the last load and the previous counters, so the next good read covers
    // the longer span.
    if (m_pSource->GetProcessorPerformance(m_vCpuNewest.data(), m_iProcessorCount) != 0)
        return;
    double dSum = 0;
    for (size_t i = 0; i < m_vCpuNewest.size(); ++i)
    {
        // Signed differences: counters that went back (a processor taken off line) give no load.
        const double dTotal = static_cast<double>(TotalTime(m_vCpuNewest[i])) -
                              static_cast<double>(TotalTime(m_vCpuPrevious[i]));
        const double dIdle =
            static_cast<double>(m_vCpuNewest[i].idleTime) - static_cast<double>(m_vCpuPrevious[i].idleTime);
        if (dTotal > 0)
            dSum += 100.0 * (dTotal - dIdle) / dTotal;
    }
    // Loads of 50 and 25 percent on two processors sum to 75, and the integer division stores 37.
    // The first sample is measured against zeroed records.
    m_iCpuLoad.store(ToLoad(dSum) / m_iProcessorCount);
    // The newest counters become the base of the next sample; the old buffer is reused and
    // overwritten by the next read.
    m_vCpuPrevious.swap(m_vCpuNewest);
}

void SystemStatusOpr::SampleAdapters()
{
    KOLT_ADAPTER* pList = nullptr;
    if (m_pSource->GetAdapterList(&pList) != 0)
        return; // nothing sampled, so the interval goes on from the last sample
    const uint32_t uNow = m_pSource->GetTimeTick();
    // The unsigned difference survives a wrap of the tick: from 4294967196 to 400 it is 500 ms.
    const double dSeconds = static_cast<uint32_t>(uNow - m_uLastSampleTick) / 1000.0;
    int iSlot = 0;
    for (const KOLT_ADAPTER* p = pList; p && iSlot < MAX_ADAPTERS; p = p->next, ++iSlot)
    {
        KOLT_ADAPTER_TRAFFIC traffic{};
        if (m_pSource->GetAdapterTraffic(p->index, &traffic) != 0)
            continue;
        const KOLT_ADAPTER_TRAFFIC& previous = m_aAdapterPrevious[iSlot];
        const uint32_t uBytes =
            (traffic.bytesReceived + traffic.bytesSent) - (previous.bytesReceived + previous.bytesSent);
        const double dSpeed = static_cast<double>(traffic.linkSpeed) / 8;
        // A link speed of 100000000 gives 12500000 bytes a second; 3125000 bytes in 0.5 s are then
        // a load of 50. A zero speed or interval gives 0 instead of a division by zero.
        const double dLoad = (dSpeed > 0 && dSeconds > 0) ? uBytes / dSpeed / dSeconds * 100 : 0;
        m_aiNetworkLoad[iSlot].store(ToLoad(dLoad));
        m_aAdapterPrevious[iSlot] = traffic;
    }
    m_pSource->FreeAdapterList(pList);
    m_uLastSampleTick = uNow;
}
