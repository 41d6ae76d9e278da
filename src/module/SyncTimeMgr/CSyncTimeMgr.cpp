/*
 * Synchronises the devices' time once the configured time of day passes. Start launches the thread
 * if the setting is on; Run then alternates CheckSyncTime with a wait of up to a second that a
 * stop request cuts short. When the moment is due, CDeviceMgr fills the two result lists and the
 * observers are notified. m_mtxWake guards the stop flag, m_mtxLists the filling of the lists.
 */
#include "CSyncTimeMgr.h"

#include "DataProcess/FixedText.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Log/LogService.h"
#include "Public/Utilities/Utilities.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace Vexmira
{

namespace
{

constexpr auto kCheckInterval = std::chrono::milliseconds(1000);

// Hours, minutes and seconds of a time-of-day text "h:m:s" (one or two digits each).
bool ParseTimeOfDay(const std::string& strTime, int& iHour, int& iMinute, int& iSecond)
{
    if (!IsValidTimeString(strTime.c_str()))
        return false;
    return std::sscanf(strTime.c_str(), "%d:%d:%d", &iHour, &iMinute, &iSecond) == 3;
}

} // namespace

std::atomic<CSyncTimeMgr::TimeSource> CSyncTimeMgr::s_pfnTime{nullptr};

// Stops the thread while the members Run uses still exist.
CSyncTimeMgr::~CSyncTimeMgr()
{
    StopThread();
}

void CSyncTimeMgr::SetTimeSource(TimeSource pfnTime)
{
    s_pfnTime.store(pfnTime);
}

int64_t CSyncTimeMgr::Now()
{
    // Loaded once, so the null test and the call see the same pointer even if SetTimeSource runs
    // in between.
    TimeSource pfnTime = s_pfnTime.load();
    return pfnTime ? pfnTime() : static_cast<int64_t>(::time(nullptr));
}

void CSyncTimeMgr::Start()
{
    const CSystemParam* pSystemParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    if (pSystemParam && pSystemParam->GetData().IsAutoSyncTime)
        StartThread();
}

void CSyncTimeMgr::Stop()
{
    StopThread();
}

void CSyncTimeMgr::StartThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mtxWake);
        // A request left from an earlier stop would make every wait in Run end at once.
        m_bStopRequested = false;
    }
    CBaseThread::Start();
}

void CSyncTimeMgr::StopThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mtxWake);
        // Set under the mutex Run waits with; otherwise the wake-up could fall between its test of
        // the flag and its sleep, and be missed.
        m_bStopRequested = true;
    }
    m_cvWake.notify_all();
    CBaseThread::Stop();
}

const std::vector<tagDeviceData>& CSyncTimeMgr::GetSucceededDevices()
{
    KOLT_Guard guard(m_mtxLists);
    return m_vecSucceeded;
}

const std::vector<tagDeviceData>& CSyncTimeMgr::GetFailedDevices()
{
    KOLT_Guard guard(m_mtxLists);
    return m_vecFailed;
}

bool CSyncTimeMgr::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CCheckTimeMgr::InitInstance]开始线程");
    // A new thread only looks at what comes from now on.
    m_i64LastCheck = -1;
    return true;
}

void CSyncTimeMgr::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CCheckTimeMgr::ExitInstance]结束线程");
}

bool CSyncTimeMgr::Run()
{
    CheckSyncTime();
    std::unique_lock<std::mutex> lock(m_mtxWake);
    m_cvWake.wait_for(lock, kCheckInterval, [this] { return m_bStopRequested; });
    return true;
}

void CSyncTimeMgr::CheckSyncTime()
{
    const int64_t i64Now = Now();
    int64_t i64Last = m_i64LastCheck;
    // Moved on before the returns below, so a moment that passes while the settings are missing or
    // invalid is not made up later.
    m_i64LastCheck = i64Now;
    // On the first check, and when the clock went back, only the current second counts.
    if (i64Last < 0 || i64Last >= i64Now)
        i64Last = i64Now - 1;

    const CSystemParam* pSystemParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    if (!pSystemParam)
        return;
    const std::string strSyncTime = FixedText(pSystemParam->GetDataCopy().SyncTime);
    int iHour = 0;
    int iMinute = 0;
    int iSecond = 0;
    if (!ParseTimeOfDay(strSyncTime, iHour, iMinute, iSecond))
        return;

    const time_t tNow = static_cast<time_t>(i64Now);
    struct tm tmNow = {};
    if (!::localtime_r(&tNow, &tmNow))
        return;
    // The configured moment of yesterday and of today: a late check may have stepped over either.
    bool bDue = false;
    int32_t iDay = -1;
    for (int iDaysBack = 1; iDaysBack >= 0; --iDaysBack)
    {
        struct tm tmTarget = tmNow;
        tmTarget.tm_mday -= iDaysBack;
        tmTarget.tm_hour = iHour;
        tmTarget.tm_min = iMinute;
        tmTarget.tm_sec = iSecond;
        // Lets mktime work out summer time for the target itself, which may differ from now.
        tmTarget.tm_isdst = -1;
        // mktime also puts the fields in order: on the 1st, yesterday is day 0 and becomes the
        // last day of the previous month. iDay is therefore read from tmTarget afterwards.
        const int64_t i64Target = static_cast<int64_t>(::mktime(&tmTarget));
        // The start is excluded and the end included: with checks at 100 and 103, targets 101 to
        // 103 are due, while 100 belonged to the check before.
        if (i64Target > i64Last && i64Target <= i64Now)
        {
            bDue = true;
            iDay = (tmTarget.tm_year + 1900) * 10000 + (tmTarget.tm_mon + 1) * 100 + tmTarget.tm_mday;
        }
    }
    // If the clock is set back and reaches the same moment again, the stored day prevents a second
    // pass for it.
    if (!bDue || iDay == m_iLastPassDay)
        return;
    m_iLastPassDay = iDay;

    {
        KOLT_Guard guard(m_mtxLists);
        CSingleton<CDeviceMgr>::GetInstance()->SyncTimeAll(m_vecSucceeded, m_vecFailed);
    }
    // Sent after both lists are filled and their lock is released.
    Notify(1);
}

} // namespace Vexmira
