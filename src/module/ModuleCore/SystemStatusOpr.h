#pragma once

#include "Public/CAtomicValue.h"
#include "Public/CBaseThread.h"
#include "Public/CObservable.h"
#include <kolt/KoltSystem.h>

#include <atomic>
#include <cstdint>
#include <vector>

class SystemFigureSource;

// Samples the processor load, the process's memory and the network adapters' load every half second
// on its own thread. Readers poll the figures; they may be read from any thread.
class SystemStatusOpr : public Vexmira::CObservable, public Vexmira::CBaseThread
{
public:
    static constexpr int MAX_ADAPTERS = 8;
    static constexpr uint32_t SAMPLE_INTERVAL_MS = 500;

    // The figures come from pSource (not owned), or from the portable runtime when it is null.
    explicit SystemStatusOpr(SystemFigureSource* pSource = nullptr);
    ~SystemStatusOpr() override;

    int32_t GetCpuLoad() const { return m_iCpuLoad.load(); }
    uint64_t GetMemoryUsage() const { return m_uMemory.load(); }
    int32_t GetMaxNetworkLoad() const;

    bool Notify(int32_t iEvent);
    int32_t GetEventType() const { return m_iEvent.Get(); }

    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

protected:
    // One sampling step, without the pause after it.
    void Sample();

    Vexmira::CAtomicValue<int32_t> m_iEvent{0};
    std::atomic<int32_t> m_iCpuLoad{0};
    std::atomic<uint64_t> m_uMemory{0};
    std::atomic<int32_t> m_aiNetworkLoad[MAX_ADAPTERS] = {};

private:
    void SampleProcessors();
    void SampleAdapters();

    SystemFigureSource* m_pSource;
    int32_t m_iProcessorCount = 0;
    std::vector<KOLT_CPU_PERF> m_vCpuNewest;
    std::vector<KOLT_CPU_PERF> m_vCpuPrevious;
    KOLT_ADAPTER_TRAFFIC m_aAdapterPrevious[MAX_ADAPTERS] = {};
    uint32_t m_uLastSampleTick = 0;
};
