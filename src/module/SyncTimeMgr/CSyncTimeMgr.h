#pragma once

#include "CObservableSyncTimeMgr.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "Public/CBaseThread.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Vexmira
{

// Sets the clock of every device once a day, at the time of day of the system options. Observers are
// notified with event 1 after each pass and read the lists of the devices that succeeded and failed.
class CSyncTimeMgr : public CSingleton<CSyncTimeMgr>,
                     private CNoncopyable,
                     public CObservableSyncTimeMgr,
                     public CBaseThread
{
    friend class CSingleton<CSyncTimeMgr>;

public:
    // Seconds since 1970.
    using TimeSource = int64_t (*)();

    // Starts the thread only when automatic synchronisation is on.
    void Start();
    void Stop();
    // Regardless of the option, for when the user turns it on or off.
    void StartThread();
    void StopThread();

    // The lists of the last pass, read by observers while they are notified.
    const std::vector<tagDeviceData>& GetSucceededDevices();
    const std::vector<tagDeviceData>& GetFailedDevices();

    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

    // One check without the pause after it: a pass runs when the configured time of day has been
    // reached since the previous check and no pass ran on that day yet.
    void CheckSyncTime();

    // The clock of the checks; null restores the C run-time's.
    static void SetTimeSource(TimeSource pfnTime);

private:
    CSyncTimeMgr() = default;
    ~CSyncTimeMgr() override;

    static int64_t Now();

    std::vector<tagDeviceData> m_vecSucceeded;
    std::vector<tagDeviceData> m_vecFailed;
    KOLT_Mutex m_mtxLists;

    // Touched only by the checking thread.
    int64_t m_i64LastCheck = -1;
    int32_t m_iLastPassDay = -1;

    // Lets Stop end the pause between two checks at once.
    std::mutex m_mtxWake;
    std::condition_variable m_cvWake;
    bool m_bStopRequested = false;

    static std::atomic<TimeSource> s_pfnTime;
};

} // namespace Vexmira
