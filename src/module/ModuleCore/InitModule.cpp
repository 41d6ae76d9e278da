#include "InitModule.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "CAlarmAppLog.h"
#include "ExceptionMgr/CExceptionMgr.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CStreamRefMgr.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/ChannelPicture.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CSingleton.h"
#include "Public/Debug/DebugConfig.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/ModuleText.h"
#include "Public/Utilities/Utilities.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <kolt/Kolt.h>
#include <ostrum/Ostrum.h>
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <sqlite3.h>

#include <cstddef>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Vexmira
{

namespace
{

template <typename T> T* Get()
{
    return CSingleton<T>::GetInstance();
}

// The program's record of every alarm in the local alarm log.
CAlarmAppLog& AppAlarmLog()
{
    static CAlarmAppLog s_log;
    return s_log;
}

struct CModuleStep
{
    const char* m_pszName;
    void (*m_pfnStart)();
    void (*m_pfnStop)();
    // The stop frees or stops only what the start made, so it is harmless after a start that failed
    // halfway or never ran.
    bool m_bStopIsHarmless;
    // The login window needs it: started before the window shows, the others after.
    bool m_bForLogin = false;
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
     true, true},
    {"users", [] { Get<CUserMgr>()->Init(); }, [] { Get<CUserMgr>()->Clear(); }, true, true},
    {"arming", [] { Get<CAlarmMgr>()->Init(); }, [] { Get<CAlarmMgr>()->Fini(); }, true},
    {"local log", [] { Get<CLocalLogMgr>()->Init(); }, [] { Get<CLocalLogMgr>()->Release(); }, true},
    {"alarm log", [] { Get<CAlarmMgr>()->AddAlarmListener(&AppAlarmLog()); },
     [] { Get<CAlarmMgr>()->RemoveAlarmListener(&AppAlarmLog()); }, true},
    {"device exceptions", [] { Get<CExceptionMgr>()->Start(); }, [] { Get<CExceptionMgr>()->Stop(); }, true},
    // Stopping saves the run state: after a failed load it would overwrite the saved one.
    {"run state", [] { Get<CWorkStateMgr>()->Start(); }, [] { Get<CWorkStateMgr>()->Stop(); }, false},
    {"time synchronisation", [] { Get<CSyncTimeMgr>()->Start(); }, [] { Get<CSyncTimeMgr>()->Stop(); }, true},
};
constexpr std::size_t STEP_COUNT = std::size(kSteps);
constexpr std::size_t NO_STEP = STEP_COUNT;

// Set by a completed InitModule; only touched on the GUI thread.
bool g_bModuleStarted = false;
// The steps that run now: a failed start stops exactly these.
bool g_bStepStarted[STEP_COUNT] = {};
// What InitModule started of the device SDK and the stream-media client, so that each is finished
// exactly once.
bool g_bSdkStarted = false;
bool g_bStreamClientStarted = false;

// The device of a login, empty when no device holds it.
CHandle<CDevice> DeviceOfLogin(int32_t iUserID)
{
    return iUserID < 0 ? CHandle<CDevice>() : Get<CDeviceMgr>()->GetDeviceByUserID(iUserID);
}

// The signed-in user's right for the device of a login: per device for the device rights, else the
// client's own.
bool HasRightForLogin(RightKind kind, int32_t iUserID)
{
    if (kind != RightKind::RIGHT_DEVICE_PARAMETERS)
        return Get<CUserMgr>()->HasRight(kind, -1);
    const CHandle<CDevice> hDevice = DeviceOfLogin(iUserID);
    if (hDevice.IsEmpty())
        return false;
    const int32_t iDeviceLSH = hDevice.Pin()->GetInfo()->LSH;
    return Get<CUserMgr>()->HasRight(kind, iDeviceLSH);
}

// A camera right on any camera bound to the channel of that login's device.
bool HasRightOnChannel(RightKind kind, int32_t iUserID, int32_t iChannel)
{
    const CHandle<CDevice> hDevice = DeviceOfLogin(iUserID);
    if (hDevice.IsEmpty())
        return false;
    const CHandle<CChannel> hChannel = hDevice.Pin()->GetChannelByNo(iChannel);
    if (hChannel.IsEmpty())
        return false;
    std::vector<CHandle<CGroup>> vecGroups;
    Get<CGroupMgr>()->GetAllGroups(vecGroups);
    for (const CHandle<CGroup>& hGroup : vecGroups)
    {
        if (hGroup.IsEmpty())
            continue;
        std::vector<CHandle<CStream>> vecStreams;
        hGroup.Pin()->GetStreams(vecStreams);
        for (const CHandle<CStream>& hStream : vecStreams)
        {
            if (!hStream.IsEmpty() && hStream.Pin()->GetChannel() == hChannel &&
                HasRightOnCamera(kind, hStream))
                return true;
        }
    }
    return false;
}

// Every change sent to a device is checked against the signed-in user's rights.
void InstallConfigWriteGate()
{
    CConfigWriteGate::tagChecks checks;
    checks.signedIn = [] { return Get<CUserMgr>()->IsLoggedIn(); };
    checks.hasRight = HasRightForLogin;
    checks.hasRightOnCamera = HasRightOnChannel;
    checks.isNVRLogin = [](int32_t iUserID)
    { return iUserID >= 0 && !Get<CNVRMgr>()->GetNVRByUserID(iUserID).IsEmpty(); };
    CConfigWriteGate::Install(std::move(checks));
}

// The application folder the tests give, else the executable's.
std::string AppDir()
{
    return ApplicationDirectory.empty() ? GetExeDir() : ApplicationDirectory;
}

void StartSdk(int iSdkLogLevel)
{
    // The simulated devices keep what an installer set up beside the program, as real ones would.
    std::string strStateDir = AppDir();
    while (strStateDir.size() > 1 && strStateDir.back() == '/')
        strStateDir.pop_back();
    QuadrelSim::SetStateFolder(strStateDir);
    if (!QDR_Init())
        throw std::logic_error("Inital netsdk failed!");
    g_bSdkStarted = true;
    if (InitStreamClientLib() == -1)
        throw std::logic_error("Initial stream clinet failed!");
    g_bStreamClientStarted = true;
    const std::string strLogDir = AppDir() + "log/quadrel/";
    MakePrivateDir(strLogDir);
    QDR_SetLogToFile(static_cast<uint32_t>(iSdkLogLevel), strLogDir.c_str(), QDR_TRUE);
}

void ReportSqlite()
{
    // One connection per database file is shared by every thread: only a thread-safe build will do.
    KOLT_OutputDebug("[qe] sqlite3 lib version = %s\n", sqlite3_libversion());
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe] sqlite3 lib version = %s", sqlite3_libversion());
    KOLT_OutputDebug("[qe] sqlite3 lib version number = %d\n", sqlite3_libversion_number());
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe] sqlite3 lib version number = %d",
             sqlite3_libversion_number());
    const char* pszThreadsafe =
        "[qe] The following information is very important: SQLITE_THREADSAFE = %d, if the "
        "value is not equal to 1, the client will have disastrous consequences!";
    KOLT_OutputDebug(pszThreadsafe, sqlite3_threadsafe());
    WriteLog(LOG_INF, __FILE__, __LINE__, pszThreadsafe, sqlite3_threadsafe());
}

// The stream-media client, then the device SDK, each only when InitModule started it. The SDK's
// clean-up result, 0 when it was not started.
int StopSdk()
{
    if (g_bStreamClientStarted)
    {
        g_bStreamClientStarted = false;
        FiniStreamClientLib();
    }
    if (!g_bSdkStarted)
        return 0;
    g_bSdkStarted = false;
    const int iCleanup = QDR_Cleanup();
    QuadrelSim::SetStateFolder(""); // the next start may name another folder
    return iCleanup;
}

// Whether the last FiniModule stopped every step without an error.
bool g_bStopClean = true;

// Stops steps in the reverse order of the table: with bStartedOnly those that run (and the failed one
// when its stop is harmless), else every one; with bHarmlessOnly those whose stop is not harmless are
// passed over. With bContinue a failing stop is logged and the others still run; otherwise its error
// passes on. False when a stop failed.
bool StopSteps(bool bStartedOnly, std::size_t failed, bool bHarmlessOnly, bool bContinue)
{
    bool bClean = true;
    for (std::size_t index = STEP_COUNT; index > 0;)
    {
        const CModuleStep& step = kSteps[--index];
        const bool bRuns = g_bStepStarted[index] || (index == failed && step.m_bStopIsHarmless);
        g_bStepStarted[index] = false;
        if ((bStartedOnly && !bRuns) || (bHarmlessOnly && !step.m_bStopIsHarmless))
            continue;
        try
        {
            step.m_pfnStop();
        }
        catch (const std::exception& failure)
        {
            if (!bContinue)
                throw;
            bClean = false;
            const auto* pError = dynamic_cast<const CError*>(&failure);
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][InitModule]Stopping the %s failed: %s",
                     step.m_pszName, pError ? pError->GetErrorMessage() : failure.what());
        }
    }
    return bClean;
}

// Starts the steps of the one kind that do not run yet, in the order of the table. A step that throws
// stops every step that runs, the SDK included, and its error passes on.
void StartSteps(bool bForLogin)
{
    std::size_t index = 0;
    try
    {
        for (; index < STEP_COUNT; ++index)
        {
            if (kSteps[index].m_bForLogin != bForLogin || g_bStepStarted[index])
                continue;
            kSteps[index].m_pfnStart();
            g_bStepStarted[index] = true;
        }
    }
    catch (...)
    {
        StopSteps(true, index, false, true);
        StopSdk();
        throw;
    }
}

} // namespace

void SetConnectTime()
{
    const CSystemParam* pParam = Get<CSystemParamMgr>()->GetSystemParam();
    if (pParam == nullptr)
        return;
    static constexpr uint32_t kTimeoutMs[] = {3000, 15000, 30000};
    const int32_t iPerformance = pParam->GetData().NetworkPerformance;
    if (iPerformance >= 0 && iPerformance < static_cast<int32_t>(std::size(kTimeoutMs)))
        QDR_SetConnectTime(kTimeoutMs[iPerformance], 0);
}

void InitModuleForLogin()
{
    if (g_bModuleStarted)
        return;
    Get<DebugConfig>();
    StartSteps(true);
}

void InitModule(int iSdkLogLevel)
{
    if (g_bModuleStarted)
        return;
    InitModuleForLogin();
    try
    {
        StartSdk(iSdkLogLevel);
        ReportSqlite();
        Get<CErrorHandleCenter>();
    }
    catch (...)
    {
        StopSteps(true, NO_STEP, false, true);
        StopSdk();
        throw;
    }
    StartSteps(false);
    // Bound last, released after the managers; the library may ask them through its callbacks from now on.
    Get<CWalluxBridge>()->Init();
    SetConnectTime();
    InstallConfigWriteGate();
    g_bModuleStarted = true;
}

int FiniModule()
{
    if (!g_bModuleStarted)
        return 0;
    CConfigWriteGate::Remove();
    // At shut-down nobody is left to take an error (a full disk, a lock held by another process): each
    // step is stopped whatever the one before did, so the log writer still drains.
    g_bStopClean = StopSteps(false, NO_STEP, false, true);
    if (g_bStreamClientStarted)
    {
        g_bStreamClientStarted = false;
        FiniStreamClientLib();
    }
    Get<CWalluxBridge>()->Release();
    return StopSdk();
}

bool WasStopClean()
{
    return g_bStopClean;
}

void ResetModule()
{
    // The run state is forgotten rather than saved: saving what was never loaded would overwrite it.
    CConfigWriteGate::Remove();
    StopSteps(false, NO_STEP, true, false);
    Get<CStreamRefMgr>()->Reset();
    Get<CWorkStateMgr>()->Reset();
    ForgetChannelPictureSizes();
    StopSdk();
    g_bModuleStarted = false;
}

} // namespace Vexmira
