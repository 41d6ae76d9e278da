#include "CLoginDevice.h"

#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"

#include <vector>

CLoginDevice::CLoginDevice(int iKind, uint32_t uIntervalMs) : m_iKind(iKind), m_uIntervalMs(uIntervalMs)
{
    KOLT_SemCreate(&m_sem, 0);
}

CLoginDevice::~CLoginDevice()
{
    Stop();
    KOLT_SemDestroy(&m_sem);
}

bool CLoginDevice::LoginAll()
{
    m_bQuit.store(false);
    return Start();
}

int32_t CLoginDevice::Stop()
{
    m_bQuit.store(true);
    KOLT_SemPost(&m_sem);
    return CBaseThread::Stop();
}

bool CLoginDevice::Run()
{
    Sweep();
    m_iSweeps.fetch_add(1);
    KOLT_SemTimedWait(&m_sem, m_uIntervalMs);
    return !m_bQuit.load();
}

namespace
{

template <typename T, typename IsIn>
void LoginEach(const std::vector<Vexmira::CHandle<T>>& objects, const std::atomic<bool>& bQuit, IsIn isIn)
{
    for (const Vexmira::CHandle<T>& hObject : objects)
    {
        if (bQuit.load())
            return;
        if (!hObject.IsEmpty() && !isIn(hObject))
            hObject->Login();
    }
}

} // namespace

void CLoginDevice::Sweep()
{
    switch (m_iKind)
    {
    case KindDVR:
    {
        std::vector<Vexmira::CHandle<Vexmira::CDevice>> devices;
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(devices);
        LoginEach(devices, m_bQuit, [](const auto& hDevice) { return hDevice->IsLogin(); });
        break;
    }
    case KindNVR:
    {
        std::vector<Vexmira::CHandle<Vexmira::CNVR>> nvrs;
        Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRs(nvrs);
        LoginEach(nvrs, m_bQuit, [](const auto& hNVR) { return hNVR->IsLogin(); });
        break;
    }
    default:
    {
        std::vector<Vexmira::CHandle<Vexmira::CDecoder>> decoders;
        Vexmira::CSingleton<Vexmira::CDecoderMgr>::GetInstance()->GetAllDecoders(decoders);
        LoginEach(decoders, m_bQuit, [](const auto& hDecoder) { return hDecoder->IsLoggedIn(); });
        break;
    }
    }
}

void CreateLoginDevices(std::list<CLoginDevice*>& lstWorkers, uint32_t uIntervalMs)
{
    for (const int iKind : {CLoginDevice::KindDVR, CLoginDevice::KindNVR, CLoginDevice::KindDecoder})
    {
        auto* pWorker = new CLoginDevice(iKind, uIntervalMs);
        pWorker->LoginAll();
        lstWorkers.push_back(pWorker);
    }
}

void DeleteLoginDevices(std::list<CLoginDevice*>& lstWorkers)
{
    for (CLoginDevice* pWorker : lstWorkers)
    {
        pWorker->Stop();
        delete pWorker;
    }
    lstWorkers.clear();
}
