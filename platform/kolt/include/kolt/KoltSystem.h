#pragma once
// System figures of the portable runtime: processors, network adapters and the own process's memory.

#include <cstdint>

// ---- processors ----------------------------------------------------------------------------
// Times in clock ticks since boot, one record per processor.
// The four counters add up to the processor's total time; idleTime is the idle part of it.
struct KOLT_CPU_PERF
{
    uint64_t userTime;      // user + nice
    uint64_t kernelTime;    // system + steal
    uint64_t interruptTime; // irq + softirq
    uint64_t idleTime;      // idle + iowait
};

int KOLT_GetProcessorCount(); // online processors, at least 1
// Fills count records, processor i in records[i]; a processor the system does not list stays zero.
int KOLT_GetProcessorPerformance(KOLT_CPU_PERF* records, int count); // 0 or -1

// ---- network adapters ----------------------------------------------------------------------
struct KOLT_ADAPTER
{
    uint32_t index; // the system's interface index
    char name[64];
    KOLT_ADAPTER* next;
};

// The adapters ordered by index; *list is null when there are none.
int KOLT_GetAdapterList(KOLT_ADAPTER** list); // 0 or -1
void KOLT_FreeAdapterList(KOLT_ADAPTER* list);

struct KOLT_ADAPTER_TRAFFIC
{
    uint32_t bytesReceived; // low 32 bits of the adapter's counters: differences wrap cleanly
    uint32_t bytesSent;
    uint64_t linkSpeed; // bits per second, 0 when the adapter reports none
};

int KOLT_GetAdapterTraffic(uint32_t index, KOLT_ADAPTER_TRAFFIC* traffic); // 0 or -1

// ---- process memory ------------------------------------------------------------------------
// Byte figures of the calling process.
struct KOLT_PROCESS_MEMORY
{
    uint64_t pageFaults;     // minor and major faults (a count, not bytes)
    uint64_t peakResident;   // VmHWM
    uint64_t resident;       // VmRSS
    uint64_t peakPageTables; // VmPTE; the system keeps no peak, so the current figure
    uint64_t pageTables;     // VmPTE
    uint64_t peakLocked;     // VmLck; no peak either
    uint64_t locked;         // VmLck
    uint64_t committed;      // RssAnon + VmSwap: private memory, resident or swapped out
    uint64_t peakCommitted;  // largest committed figure this process has read so far
};

int KOLT_GetProcessMemory(KOLT_PROCESS_MEMORY* memory); // 0 or -1
