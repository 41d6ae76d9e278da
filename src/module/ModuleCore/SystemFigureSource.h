#pragma once

#include <kolt/KoltSystem.h>

#include <cstdint>

// Where the status sampler takes its figures from: the portable runtime unless told otherwise.
class SystemFigureSource
{
public:
    virtual ~SystemFigureSource();

    virtual int GetProcessorCount();
    virtual int GetProcessorPerformance(KOLT_CPU_PERF* pRecords, int iCount);
    virtual int GetAdapterList(KOLT_ADAPTER** ppList);
    virtual void FreeAdapterList(KOLT_ADAPTER* pList);
    virtual int GetAdapterTraffic(uint32_t uIndex, KOLT_ADAPTER_TRAFFIC* pTraffic);
    virtual uint32_t GetTimeTick();
    virtual uint64_t GetProcessMemory();
};
