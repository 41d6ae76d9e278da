#pragma once

#include "Public/CBaseThread.h"
#include <kolt/Kolt.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <vector>

namespace Vexmira
{
class CDecoder;
class CDevice;
class CNVR;
template <typename T> class CHandle;
} // namespace Vexmira

// Logs in, on a thread of its own, every object of one kind: the sweep hands one job per object to a
// pool of the kind's size; objects not logged in log in, logged-in devices are refreshed and re-armed,
// logged-in NVRs re-armed; the decoder worker also starts one patrol pass of the TV wall per sweep. A
// sweep ends when its jobs have; the next starts an interval later. Stop wakes the thread, lets the
// logins in flight finish and drops the queued jobs.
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

    // uIntervalMs is the pause between sweeps; the waits inside a sweep keep their share of it, so a
    // test runs the whole clock faster by passing a short interval.
    explicit CLoginDevice(int iKind, uint32_t uIntervalMs = SweepIntervalMs);
    ~CLoginDevice() override;

    // Starts the thread; false (logged) when it could not be made.
    bool LoginAll();
    // Nothing when not running; otherwise returns when the thread and the logins in flight have ended.
    int32_t Stop();
    int Kind() const { return m_iKind; }
    // "DVR", "NVR", "Decoder"; empty for another kind.
    static const char* GetKindName(int iKind);
    // Pool workers of a kind: 3 for devices, 1 otherwise.
    static unsigned PoolThreads(int iKind);
    // Sweeps finished so far.
    int SweepCount() const { return m_iSweeps.load(); }
    // Login jobs of the running sweep not finished yet.
    int PendingLogins() const;

    bool Run() override;
    void ExitInstance() override;

private:
    struct LOGIN_JOB;

    static void* LoginJob(void* pParam);
    // Submits one job per object of the kind and waits until they are done; true when asked to stop.
    bool Sweep();
    template <typename T> void Submit(const Vexmira::CHandle<T>& hObject, int iJob);
    void LoginOne(const LOGIN_JOB& job) const;
    void MarkDone(int iJob);
    bool AllDone() const;
    // Waits on the stop semaphore for a share of the interval; true when asked to stop.
    bool WaitStop(uint32_t uMsAtFullInterval);

    int m_iKind;
    uint32_t m_uIntervalMs;
    KOLT_SEM m_sem;
    KOLT_HANDLE m_hPool = nullptr;
    // Read by queued jobs: once set they return without a login.
    std::atomic<bool> m_bQuit{false};
    bool m_bStarted = false;
    std::atomic<int> m_iSweeps{0};
    mutable std::mutex m_mtxDone;
    // One flag per job of the running sweep, by job number.
    std::vector<bool> m_vecDone;
};

// The three workers, DVR, NVR and decoder in this order, each started.
void CreateLoginDevices(std::list<CLoginDevice*>& lstWorkers,
                        uint32_t uIntervalMs = CLoginDevice::SweepIntervalMs);
// Stops and deletes every worker in list order and empties the list.
void DeleteLoginDevices(std::list<CLoginDevice*>& lstWorkers);
