/*
 * Keeps the objects of one kind logged in by repeating sweeps from a worker thread. Run makes the
 * pool, Sweep submits one numbered job per object and polls until each flag in m_vecDone is set,
 * and the pool threads run LoginJob, which calls LoginOne and sets the flag. The mutex guards
 * these flags, which the worker, the pool threads and callers of PendingLogins share. Stopping
 * works through m_bQuit, which the jobs read, and the semaphore, which cuts the worker's waits
 * short.
 */
#include "CLoginDevice.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Log/LogService.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <algorithm>
#include <memory>
#include <type_traits>

using Vexmira::CHandle;
using Vexmira::CSingleton;

namespace
{

// Both waits are given for the full sweep interval; WaitStop scales them to the interval in use.
constexpr uint32_t FIRST_WAIT_MS = 500;
constexpr uint32_t POLL_MS = 300;
constexpr unsigned POOL_STACK = 0x80000;

} // namespace

// A job holds its object's handle, not an index: a deletion meanwhile moves the others' indexes.
struct CLoginDevice::LOGIN_JOB
{
    int iJob = -1; // -1: the decoder patrol, which holds no sweep flag
    CLoginDevice* pOwner = nullptr;
    CHandle<Vexmira::CDevice> hDevice;
    CHandle<Vexmira::CNVR> hNVR;
    CHandle<Vexmira::CDecoder> hDecoder;
};

CLoginDevice::CLoginDevice(int iKind, uint32_t uIntervalMs) : m_iKind(iKind), m_uIntervalMs(uIntervalMs)
{
    KOLT_SemCreate(&m_sem, 0);
}

CLoginDevice::~CLoginDevice()
{
    // The thread has to end here, while this class's overrides and the semaphore still exist; the
    // base destructor would be too late.
    Stop();
    KOLT_SemDestroy(&m_sem);
}

const char* CLoginDevice::GetKindName(int iKind)
{
    switch (iKind)
    {
    case KindDVR:
        return "DVR";
    case KindNVR:
        return "NVR";
    case KindDecoder:
        return "Decoder";
    default:
        return "";
    }
}

unsigned CLoginDevice::PoolThreads(int iKind)
{
    return iKind == KindDVR ? 3 : 1;
}

bool CLoginDevice::LoginAll()
{
    // m_bStarted is a plain bool without a lock, so LoginAll and Stop must not be called from
    // different threads at the same time.
    if (m_bStarted)
        return true;
    m_bQuit.store(false);
    // A post left by an earlier stop must not end the new thread at once.
    while (KOLT_SemTimedWait(&m_sem, 0) == 0)
    {
    }
    if (!Start())
    {
        VX_LOG(LOG_DBG, "[wun][CLoginDevice::LoginAll]Start login(%s) thread fail!", GetKindName(m_iKind));
        return false;
    }
    m_bStarted = true;
    VX_LOG(LOG_DBG, "[wun][CLoginDevice::LoginAll]Start login(%s) thread success!", GetKindName(m_iKind));
    return true;
}

int32_t CLoginDevice::Stop()
{
    if (!m_bStarted)
        return 0;
    // The flag is set before the post, so a worker woken by the semaphore already finds it set.
    m_bQuit.store(true);
    KOLT_SemPost(&m_sem);
    const int32_t iResult = CBaseThread::Stop();
    VX_LOG(LOG_DBG, "[wun][CLoginDevice::LoginAll]Stop login(%s) thread success!", GetKindName(m_iKind));
    {
        // The thread has ended by now, so the flags of an interrupted sweep can go and
        // PendingLogins falls to 0.
        std::lock_guard lock(m_mtxDone);
        m_vecDone.clear();
    }
    m_bStarted = false;
    if (m_iKind == KindDecoder)
        CSingleton<CWalluxBridge>::GetInstance()->SetPatrolFlag(false);
    return iResult;
}

bool CLoginDevice::WaitStop(uint32_t uMsAtFullInterval)
{
    // The product is made in 64 bits because 60000 times a long interval can pass 32 bits. With an
    // interval of 600 ms a wait of 300 becomes 300 * 600 / 60000 = 3 ms; with 100 ms it would be 0
    // and is raised to 1.
    const uint64_t u64Scaled = static_cast<uint64_t>(uMsAtFullInterval) * m_uIntervalMs / SweepIntervalMs;
    const auto uWait = static_cast<uint32_t>(std::max<uint64_t>(1, u64Scaled));
    // One wait uses up the post, so the flag is tested as well and a later wait also reports the
    // stop.
    return KOLT_SemTimedWait(&m_sem, uWait) == 0 || m_bQuit.load();
}

bool CLoginDevice::Run()
{
    // The pool is made on the first pass and kept for the following ones. Each call does one sweep
    // and one pause, and false asks for the end of the thread.
    if (m_hPool == nullptr)
    {
        m_hPool = KOLT_ThreadPool_CreateEx(PoolThreads(m_iKind), POOL_STACK, 0);
        if (m_hPool == nullptr)
            return false;
    }
    if (Sweep())
        return false;
    // An interrupted sweep has returned above and is not counted.
    m_iSweeps.fetch_add(1);
    return !WaitStop(SweepIntervalMs);
}

void CLoginDevice::ExitInstance()
{
    // Queued jobs see the stop flag and return at once: this waits for the logins in flight only.
    if (m_hPool != nullptr)
        KOLT_ThreadPool_Destroy(m_hPool);
    // A null handle lets Run make a new pool if LoginAll starts the worker again.
    m_hPool = nullptr;
}

template <typename T> void CLoginDevice::Submit(const CHandle<T>& hObject, int iJob)
{
    auto pJob = std::make_unique<LOGIN_JOB>();
    pJob->iJob = iJob;
    pJob->pOwner = this;
    if constexpr (std::is_same_v<T, Vexmira::CDevice>)
        pJob->hDevice = hObject;
    else if constexpr (std::is_same_v<T, Vexmira::CNVR>)
        pJob->hNVR = hObject;
    else
        pJob->hDecoder = hObject;
    // Once the pool accepts the job, LoginJob owns and frees it, so it may not be touched here any
    // more. If the pool refuses it, unique_ptr frees it and the flag is set at once; otherwise the
    // sweep would wait for a job that never runs.
    if (KOLT_ThreadPool_WorkEx(m_hPool, &CLoginDevice::LoginJob, pJob.get(), 1) == 0)
        pJob.release();
    else if (iJob >= 0)
        MarkDone(iJob);
}

bool CLoginDevice::Sweep()
{
    if (m_iKind == KindDecoder)
        Submit(CHandle<Vexmira::CDecoder>(), -1);
    {
        std::lock_guard lock(m_mtxDone);
        m_vecDone.clear();
    }
    int iJob = 0;
    const auto submitAll = [&](int iCount, const auto& getAt)
    {
        for (int i = 0; i < iCount && !m_bQuit.load(); ++i)
        {
            const auto hObject = getAt(i);
            if (hObject.IsEmpty())
                continue;
            {
                // The flag must exist before the job is submitted: a quick job could otherwise
                // finish first, MarkDone would ignore its number and the sweep would never end.
                // Empty handles take no number, so with the second of three objects gone the jobs
                // are 0 and 1.
                std::lock_guard lock(m_mtxDone);
                m_vecDone.push_back(false);
            }
            Submit(hObject, iJob++);
        }
    };
    switch (m_iKind)
    {
    case KindDVR:
    {
        Vexmira::CDeviceMgr* pDevices = CSingleton<Vexmira::CDeviceMgr>::GetInstance();
        submitAll(pDevices->GetDeviceCount(), [pDevices](int i) { return pDevices->GetDeviceAt(i); });
        break;
    }
    case KindNVR:
    {
        Vexmira::CNVRMgr* pNVRs = CSingleton<Vexmira::CNVRMgr>::GetInstance();
        submitAll(pNVRs->GetNVRCount(), [pNVRs](int i) { return pNVRs->GetNVR(static_cast<unsigned>(i)); });
        break;
    }
    case KindDecoder:
    {
        Vexmira::CDecoderMgr* pDecoders = CSingleton<Vexmira::CDecoderMgr>::GetInstance();
        submitAll(pDecoders->GetDecoderCount(), [pDecoders](int i) { return pDecoders->GetDecoderAt(i); });
        break;
    }
    default:
        break;
    }
    // The first check of the flags comes after both waits, so at the full interval even a sweep
    // without objects takes about 800 ms.
    if (WaitStop(FIRST_WAIT_MS))
        return true;
    for (;;)
    {
        if (WaitStop(POLL_MS))
            return true;
        if (AllDone())
            return false;
    }
}

void* CLoginDevice::LoginJob(void* pParam)
{
    // Takes over the job that Submit released and frees it on every return.
    const std::unique_ptr<LOGIN_JOB> pJob(static_cast<LOGIN_JOB*>(pParam));
    CLoginDevice* pOwner = pJob->pOwner;
    if (pJob->iJob < 0)
    {
        CWalluxBridge* pBridge = CSingleton<CWalluxBridge>::GetInstance();
        if (!pOwner->m_bQuit.load() && pBridge->GetPatrolFlag())
            pBridge->StartDecoderPatrol();
        return nullptr;
    }
    if (!pOwner->m_bQuit.load())
        pOwner->LoginOne(*pJob);
    pOwner->MarkDone(pJob->iJob);
    return nullptr;
}

void CLoginDevice::LoginOne(const LOGIN_JOB& job) const
{
    // One pin for the test and the call: a device deleted meanwhile is passed over, and a deletion
    // during the login frees the object only when the login has returned.
    Vexmira::CAlarmMgr* pAlarms = CSingleton<Vexmira::CAlarmMgr>::GetInstance();
    switch (m_iKind)
    {
    case KindDVR:
    {
        const auto pDevice = job.hDevice.TryPin();
        if (!pDevice)
            break;
        // An object gets either a login or the upkeep below it in one sweep, so a new login is
        // refreshed and re-armed at the next sweep at the earliest. One that is still not logged
        // in is simply tried again then.
        if (!pDevice->IsLogin())
        {
            pDevice->Login();
            break;
        }
        pDevice->RefreshDevice();
        // Re-arming keeps a guard the user armed before: it asks no right.
        if (const auto pGuard = pAlarms->FindDeviceGuard(job.hDevice).TryPin())
            pGuard->OnGuard();
        break;
    }
    case KindNVR:
    {
        const auto pNVR = job.hNVR.TryPin();
        if (!pNVR)
            break;
        if (!pNVR->IsLogin())
        {
            pNVR->Login();
            break;
        }
        if (const auto pGuard = pAlarms->FindNVRGuard(job.hNVR).TryPin())
            pGuard->OnGuard();
        break;
    }
    case KindDecoder:
    {
        const auto pDecoder = job.hDecoder.TryPin();
        if (pDecoder && !pDecoder->IsLoggedIn())
            pDecoder->Login();
        break;
    }
    default:
        break;
    }
}

void CLoginDevice::MarkDone(int iJob)
{
    // vector<bool> packs several flags into one byte, so even jobs with different numbers need the
    // lock.
    std::lock_guard lock(m_mtxDone);
    if (iJob >= 0 && static_cast<size_t>(iJob) < m_vecDone.size())
        m_vecDone[static_cast<size_t>(iJob)] = true;
}

bool CLoginDevice::AllDone() const
{
    std::lock_guard lock(m_mtxDone);
    // True for an empty list, which lets a sweep without jobs end.
    return std::all_of(m_vecDone.begin(), m_vecDone.end(), [](bool bDone) { return bDone; });
}

int CLoginDevice::PendingLogins() const
{
    std::lock_guard lock(m_mtxDone);
    return static_cast<int>(std::count(m_vecDone.begin(), m_vecDone.end(), false));
}

void CreateLoginDevices(std::list<CLoginDevice*>& lstWorkers, uint32_t uIntervalMs)
{
    for (const int iKind : {CLoginDevice::KindDVR, CLoginDevice::KindNVR, CLoginDevice::KindDecoder})
    {
        auto* pWorker = new CLoginDevice(iKind, uIntervalMs);
        // A worker whose thread could not be started still joins the list; Stop returns at once
        // for it. The list's owner must pass it to DeleteLoginDevices to free the workers.
        pWorker->LoginAll();
        lstWorkers.push_back(pWorker);
    }
}

void DeleteLoginDevices(std::list<CLoginDevice*>& lstWorkers)
{
    for (CLoginDevice* pWorker : lstWorkers)
    {
        // The workers stop one after another, each waiting for its logins in flight, so these
        // waits add up.
        pWorker->Stop();
        delete pWorker;
    }
    lstWorkers.clear();
}
