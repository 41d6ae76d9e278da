#include "InitModule.h"

#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CStreamRefMgr.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/ChannelPicture.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Log/LogService.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CSingleton.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <cstddef>
#include <exception>
#include <iterator>

namespace Vexmira
{

namespace
{

template <typename T> T* Get()
{
    return CSingleton<T>::GetInstance();
}

struct CModuleStep
{
    const char* m_pszName;
    void (*m_pfnStart)();
    void (*m_pfnStop)();
    // The stop frees or stops only what the start made, so it is harmless after a start that failed
    // halfway or never ran.
    bool m_bStopIsHarmless;
};

// Loading the resource model and starting the services; the shut-down runs the list backwards, so
// the threads stop before the managers they use are emptied.
const CModuleStep kSteps[] = {
    {"NVRs", [] { Get<CNVRMgr>()->Init(); }, [] { Get<CNVRMgr>()->Release(); }, true},
    {"devices", [] { Get<CDeviceMgr>()->Init(); }, [] { Get<CDeviceMgr>()->Clear(); }, true},
    {"stream-media servers", [] { Get<CSMSMgr>()->Init(); }, [] { Get<CSMSMgr>()->Release(); }, true},
    {"groups", [] { Get<CGroupMgr>()->Init(); }, [] { Get<CGroupMgr>()->Release(); }, true},
    {"decoders", [] { Get<CDecoderMgr>()->Init(); }, [] { Get<CDecoderMgr>()->Clear(); }, true},
    {"e-maps", [] { Get<CEmapMgr>()->Init(); }, [] { Get<CEmapMgr>()->Release(); }, true},
    {"system parameters", [] { Get<CSystemParamMgr>()->Init(); }, [] { Get<CSystemParamMgr>()->Release(); },
     true},
    {"users", [] { Get<CUserMgr>()->Init(); }, [] { Get<CUserMgr>()->Clear(); }, true},
    {"local log", [] { Get<CLocalLogMgr>()->Init(); }, [] { Get<CLocalLogMgr>()->Release(); }, true},
    // Stopping saves the run state: after a failed load it would overwrite the saved one.
    {"run state", [] { Get<CWorkStateMgr>()->Start(); }, [] { Get<CWorkStateMgr>()->Stop(); }, false},
    {"time synchronisation", [] { Get<CSyncTimeMgr>()->Start(); }, [] { Get<CSyncTimeMgr>()->Stop(); }, true},
};
constexpr std::size_t STEP_COUNT = std::size(kSteps);

// Set by a completed InitModule; only touched on the GUI thread.
bool g_bModuleStarted = false;

// Stops the first count steps, last first; with bHarmlessOnly those whose stop is not harmless are
// passed over. With bContinue a failing stop is logged and the others still run (the start-up is
// already failing); otherwise its error passes on.
void StopSteps(std::size_t count, bool bHarmlessOnly, bool bContinue)
{
    while (count > 0)
    {
        const CModuleStep& step = kSteps[--count];
        if (bHarmlessOnly && !step.m_bStopIsHarmless)
            continue;
        try
        {
            step.m_pfnStop();
        }
        catch (const std::exception& failure)
        {
            if (!bContinue)
                throw;
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][InitModule]Stopping the %s failed: %s",
                     step.m_pszName, failure.what());
        }
    }
}

} // namespace

void InitModule(int /*iSdkLogLevel*/)
{
    if (g_bModuleStarted)
        return;
    Get<CErrorHandleCenter>();
    std::size_t started = 0;
    try
    {
        for (; started < STEP_COUNT; ++started)
            kSteps[started].m_pfnStart();
    }
    catch (...)
    {
        const bool bStopFailed = started < STEP_COUNT && kSteps[started].m_bStopIsHarmless;
        StopSteps(bStopFailed ? started + 1 : started, false, true);
        throw;
    }
    // Bound last, released after the managers.
    Get<CWalluxBridge>();
    g_bModuleStarted = true;
}

int FiniModule()
{
    if (!g_bModuleStarted)
        return 0;
    StopSteps(STEP_COUNT, false, false);
    Get<CWalluxBridge>()->Release();
    return 0;
}

void ResetModule()
{
    // The run state is forgotten rather than saved: saving what was never loaded would overwrite it.
    StopSteps(STEP_COUNT, true, false);
    Get<CStreamRefMgr>()->Reset();
    Get<CWorkStateMgr>()->Reset();
    ForgetChannelPictureSizes();
    g_bModuleStarted = false;
}

} // namespace Vexmira
