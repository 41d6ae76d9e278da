#pragma once

#include "Public/CBaseThread.h"
#include <kolt/Kolt.h>

#include <atomic>
#include <cstdint>
#include <list>

// Logs in, on a thread of its own, every object of one kind that is not logged in: at once, then
// every minute. Stop wakes the thread and waits for it.
class CLoginDevice : public Vexmira::CBaseThread
{
public:
    enum Kind
    {
        KindDVR = 0,
        KindNVR = 1,
        KindDecoder = 2,
    };
    static constexpr uint32_t SweepIntervalMs = 60000;

    explicit CLoginDevice(int iKind, uint32_t uIntervalMs = SweepIntervalMs);
    ~CLoginDevice() override;

    bool LoginAll();
    int32_t Stop();
    int Kind() const { return m_iKind; }
    // Sweeps made so far.
    int SweepCount() const { return m_iSweeps.load(); }

    bool Run() override;

private:
    // Stops between two objects when the thread is asked to end.
    void Sweep();

    int m_iKind;
    uint32_t m_uIntervalMs;
    KOLT_SEM m_sem;
    std::atomic<bool> m_bQuit{false};
    std::atomic<int> m_iSweeps{0};
};

// The three workers, DVR, NVR and decoder in this order, each started.
void CreateLoginDevices(std::list<CLoginDevice*>& lstWorkers,
                        uint32_t uIntervalMs = CLoginDevice::SweepIntervalMs);
// Stops and deletes every worker and empties the list.
void DeleteLoginDevices(std::list<CLoginDevice*>& lstWorkers);
