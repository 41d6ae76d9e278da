#include "CExceptionMgr.h"

#include "InfoMgr/CHandle.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Log/LogService.h"
#include "PreviewEx/CVoiceIntercom.h"

#include <quadrel/Quadrel.h>

namespace Vexmira
{

namespace
{

constexpr int32_t kPassPauseMs = 40;

// Shared by the SDK's callback and the worker.
KOLT_Mutex& PendingMutex()
{
    static KOLT_Mutex s_mutex;
    return s_mutex;
}

// Logs out the object the lookup finds; false when it finds none or the object went meanwhile.
template <typename Lookup> bool Logout(Lookup lookup, const char* pszDoneFormat, const char* pszGoneFormat)
{
    try
    {
        const auto hObject = lookup();
        if (hObject.IsEmpty())
            return false;
        const auto pin = hObject.Pin();
        pin->Logout();
        WriteLog(LOG_INF, __FILE__, __LINE__, pszDoneFormat, pin->GetInfo()->Name);
        return true;
    }
    catch (const CHandleException& failure)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, pszGoneFormat, failure.what());
        return false;
    }
}

} // namespace

CExceptionMgr::~CExceptionMgr()
{
    Stop();
}

bool CExceptionMgr::Start()
{
    m_bRegistered = true;
    QDR_SetExceptionCallBack_V30(0, nullptr, &CExceptionMgr::ExceptionCallback, this);
    return CBaseThread::Start();
}

void CExceptionMgr::Stop()
{
    CBaseThread::Stop();
    // Only what Start registered: at exit the SDK may already be gone otherwise.
    if (m_bRegistered.exchange(false))
        QDR_SetExceptionCallBack_V30(0, nullptr, nullptr, this);
}

std::size_t CExceptionMgr::PendingCount() const
{
    KOLT_Guard guard(PendingMutex());
    return m_lstPending.size();
}

bool CExceptionMgr::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CExceptionMgr::InitInstance]Thread starts");
    return true;
}

void CExceptionMgr::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CExceptionMgr::ExitInstance]Thread ends");
}

void CExceptionMgr::ExceptionCallback(uint32_t uType, int32_t iUserID, int32_t /*iHandle*/, void* pUser)
{
    auto* pThis = static_cast<CExceptionMgr*>(pUser);
    if (pThis == nullptr)
        return;
    // A broken talk is stopped by the worker too: stopping it waits for the SDK's callbacks, which must
    // not happen on the SDK's own thread.
    if (uType != EXCEPTION_EXCHANGE && uType != EXCEPTION_VOICE_TALK)
        return;
    {
        KOLT_Guard guard(PendingMutex());
        pThis->m_lstPending.emplace_back(uType, iUserID);
    }
    pThis->WakePause();
}

bool CExceptionMgr::Run()
{
    for (;;)
    {
        int32_t iUserID = -1;
        uint32_t uType = 0;
        {
            KOLT_Guard guard(PendingMutex());
            if (m_lstPending.empty())
                break;
            uType = m_lstPending.front().first;
            iUserID = m_lstPending.front().second;
        }
        // Handled without the list's lock, so the SDK's thread never waits for a logout or a talk.
        if (uType == EXCEPTION_VOICE_TALK)
            CSingleton<CVoiceIntercom>::GetInstance()->StopVoiceTalk(iUserID, true);
        else if (!LogoutDevice(iUserID))
            LogoutNVR(iUserID);
        KOLT_Guard guard(PendingMutex());
        m_lstPending.pop_front();
    }
    PauseUnlessStopped(kPassPauseMs);
    return true;
}

bool CExceptionMgr::LogoutDevice(int32_t iUserID)
{
    return Logout(
        [iUserID] { return CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByUserID(iUserID); },
        "[qe][CExceptionMgr::Run]Receive EXCEPTION_EXCHANGE exception, device name [%s]",
        "[qe][CExceptionMgr::Run]CHandleException after receive EXCEPTION_EXCHANGE exception, Device is "
        "not existed, msg: [%s]");
}

bool CExceptionMgr::LogoutNVR(int32_t iUserID)
{
    return Logout(
        [iUserID] { return CSingleton<CNVRMgr>::GetInstance()->GetNVRByUserID(iUserID); },
        "[qe][CExceptionMgr::Run]Receive EXCEPTION_EXCHANGE exception, pcnvr name [%s]",
        "[qe][CExceptionMgr::Run]CHandleException after receive EXCEPTION_EXCHANGE exception, PCNVR is "
        "not existed, msg: [%s]");
}

} // namespace Vexmira
