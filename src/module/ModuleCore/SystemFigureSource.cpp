/*
 * Forwards each figure request to the portable runtime, or for memory to the program's own helper.
 * Nothing is stored between calls, so the status sampler can be given a subclass with other
 * figures instead.
 */
#include "SystemFigureSource.h"

#include "Public/Utilities/Utilities.h"
#include <kolt/Kolt.h>

SystemFigureSource::~SystemFigureSource() = default;

int SystemFigureSource::GetProcessorCount()
{
    return KOLT_GetProcessorCount();
}

int SystemFigureSource::GetProcessorPerformance(KOLT_CPU_PERF* pRecords, int iCount)
{
    return KOLT_GetProcessorPerformance(pRecords, iCount);
}

int SystemFigureSource::GetAdapterList(KOLT_ADAPTER** ppList)
{
    return KOLT_GetAdapterList(ppList);
}

void SystemFigureSource::FreeAdapterList(KOLT_ADAPTER* pList)
{
    KOLT_FreeAdapterList(pList);
}

int SystemFigureSource::GetAdapterTraffic(uint32_t uIndex, KOLT_ADAPTER_TRAFFIC* pTraffic)
{
    return KOLT_GetAdapterTraffic(uIndex, pTraffic);
}

uint32_t SystemFigureSource::GetTimeTick()
{
    return KOLT_GetTimeTick();
}

uint64_t SystemFigureSource::GetProcessMemory()
{
    // The qualifier is needed: without it the name would find this method, which would call itself
    // without end.
    return Vexmira::GetProcessMemory();
}
