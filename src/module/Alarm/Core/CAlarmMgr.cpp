/*
 * Decides which devices, NVRs and decoders are armed, with one table of guards per kind and a
 * stored row for what is to be armed again at start-up. The public methods pick a table and a
 * right and pass them to shared templates such as Arm and Disarm. These change table and row
 * together under the table's arming mutex, while Init rebuilds the guards from the rows. Calls to
 * the message listener go through a mutex of their own.
 */
#include "CAlarmMgr.h"

#include "CAlarmCenter.h"
#include "CAlarmFactoryV30.h"
#include "CAlarmMgrMessageListener.h"
#include "DataProcess/CAlarmGuardDataProcess.h"
#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"

#include <vector>

namespace Vexmira
{

CAlarmMgr::CAlarmMgr() : m_pFactory(std::make_unique<CAlarmFactoryV30>()) {}

CAlarmMgr::~CAlarmMgr() = default;

namespace
{

// The arming row of a resource: its key in its own column, -1 in the other two.
ALARM_GUARD_DATA RowOf(const CDevice& device)
{
    ALARM_GUARD_DATA row;
    row.DeviceLSH = device.GetInfo()->LSH;
    return row;
}

ALARM_GUARD_DATA RowOf(const CNVR& nvr)
{
    ALARM_GUARD_DATA row;
    row.NVRLSH = nvr.GetInfo()->LSH;
    return row;
}

ALARM_GUARD_DATA RowOf(const CDecoder& decoder)
{
    ALARM_GUARD_DATA row;
    row.DecoderLSH = decoder.GetInfo()->LSH;
    return row;
}

// The pointer is never read; its type alone picks the overload, and with it the column, for a
// template that knows only Resource.
int32_t KeyOf(const ALARM_GUARD_DATA& row, const CDevice*)
{
    return row.DeviceLSH;
}

int32_t KeyOf(const ALARM_GUARD_DATA& row, const CNVR*)
{
    return row.NVRLSH;
}

int32_t KeyOf(const ALARM_GUARD_DATA& row, const CDecoder*)
{
    return row.DecoderLSH;
}

// The resource's key; throws CHandleException when it has gone.
template <typename Resource> int32_t KeyOf(const CHandle<Resource>& hResource)
{
    return hResource->GetInfo()->LSH;
}

// Whether the signed-in user may arm or disarm the resource; a refusal is left as the last error.
template <typename Resource> bool MayArm(CAlarmMgr& mgr, RightKind iRight, int iTarget)
{
    if (CSingleton<CUserMgr>::GetInstance()->HasRight(iRight, iTarget))
        return true;
    mgr.SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_NO_USER_RIGHT);
    return false;
}

// Finds or creates the guard, then tries to open its channel. The returned handle says that the
// resource has a guard, not that its channel is open: OnGuard's result is not looked at, and a
// logged-out resource keeps its guard for the next login. Empty when the right is refused or the
// resource has gone.
template <typename Resource>
CHandle<CResourceGuard<Resource>> Arm(CAlarmMgr& mgr, CGuardTable<Resource>& table,
                                      const CHandle<Resource>& hResource, RightKind iRight, bool bPerResource,
                                      bool bAskRight = true)
{
    try
    {
        const int32_t iKey = KeyOf(hResource);
        // With bAskRight off the check is skipped and no error is set. Devices are asked for by
        // their own key, for example 12, while NVRs and decoders pass -1.
        if (bAskRight && !MayArm<Resource>(mgr, iRight, bPerResource ? iKey : -1))
            return {};
        CHandle<CResourceGuard<Resource>> hGuard;
        {
            // Held over the table change and the row change, so that a Disarm on another thread
            // cannot slip between them and leave a row without its guard.
            KOLT_Guard arming(table.ArmingMutex());
            bool bCreated = false;
            hGuard = table.FindOrCreate(iKey, hResource, bCreated);
            if (bCreated)
                CAlarmGuardDataProcess::Insert(RowOf(*hResource.Pin()));
        }
        // Outside the arming mutex, because it makes SDK calls and notifies observers; other
        // threads can arm or disarm meanwhile.
        hGuard->OnGuard();
        return hGuard;
    }
    catch (const CHandleException&)
    {
        // The resource was deleted meanwhile: the caller gets no guard.
        return {};
    }
}

template <typename Resource>
bool Disarm(CAlarmMgr& mgr, CGuardTable<Resource>& table, const CHandle<Resource>& hResource,
            RightKind iRight, bool bPerResource)
{
    try
    {
        const int32_t iKey = KeyOf(hResource);
        if (!MayArm<Resource>(mgr, iRight, bPerResource ? iKey : -1))
            return false;
        KOLT_Guard arming(table.ArmingMutex());
        // The row goes only when a guard was there to remove; disarming an unarmed resource
        // changes nothing and still returns true.
        if (table.Remove(iKey))
            CAlarmGuardDataProcess::Delete(RowOf(*hResource.Pin()));
        return true;
    }
    catch (const CHandleException&)
    {
        // The resource was deleted meanwhile: there is nothing left to disarm.
        return false;
    }
}

// At start-up: a guard for every resource with a row, armed when it is logged in already.
template <typename Resource>
void Rearm(CGuardTable<Resource>& table, const std::vector<CHandle<Resource>>& vecResources,
           const std::vector<ALARM_GUARD_DATA>& vecRows)
{
    for (const CHandle<Resource>& hResource : vecResources)
    {
        // Caught per resource, so that one deleted during start-up does not keep the rest from
        // being armed.
        try
        {
            const int32_t iKey = KeyOf(hResource);
            for (const ALARM_GUARD_DATA& row : vecRows)
            {
                // A row carries -1 in the columns of the other kinds: the row of device 7 reads -1
                // as its NVR key and so does not arm NVR 7.
                if (KeyOf(row, static_cast<const Resource*>(nullptr)) != iKey)
                    continue;
                bool bCreated = false;
                table.FindOrCreate(iKey, hResource, bCreated)->OnGuard();
                break;
            }
        }
        catch (const CHandleException&)
        {
            // Removed meanwhile: nothing to arm.
        }
    }
}

template <typename Resource>
bool IsArmed(const CGuardTable<Resource>& table, const CHandle<Resource>& hResource)
{
    const auto pResource = hResource.TryPin();
    return pResource && table.Contains(pResource->GetInfo()->LSH);
}

template <typename Resource>
CHandle<CResourceGuard<Resource>> Find(const CGuardTable<Resource>& table, const CHandle<Resource>& hResource)
{
    const auto pResource = hResource.TryPin();
    return pResource ? table.Find(pResource->GetInfo()->LSH) : CHandle<CResourceGuard<Resource>>();
}

// Takes the guard out without asking for a right and without deleting the stored row, unlike
// Disarm.
template <typename Resource> void Drop(CGuardTable<Resource>& table, const CHandle<Resource>& hResource)
{
    const auto pResource = hResource.TryPin();
    if (!pResource)
        return;
    const int32_t iKey = pResource->GetInfo()->LSH;
    KOLT_Guard arming(table.ArmingMutex());
    table.Remove(iKey);
}

} // namespace

// The device, NVR and decoder managers must be filled before this, as only the resources they list
// now get a guard. The centre starts before the factory, whose thread hands it alarms from then
// on.
void CAlarmMgr::Init()
{
    std::vector<ALARM_GUARD_DATA> vecRows;
    CAlarmGuardDataProcess::SelectAll(vecRows);
    std::vector<CHandle<CDevice>> vecDevices;
    CSingleton<CDeviceMgr>::GetInstance()->GetAllDevices(vecDevices);
    Rearm(m_deviceGuards, vecDevices, vecRows);
    std::vector<CHandle<CNVR>> vecNVRs;
    CSingleton<CNVRMgr>::GetInstance()->GetNVRs(vecNVRs);
    Rearm(m_nvrGuards, vecNVRs, vecRows);
    std::vector<CHandle<CDecoder>> vecDecoders;
    CSingleton<CDecoderMgr>::GetInstance()->GetAllDecoders(vecDecoders);
    Rearm(m_decoderGuards, vecDecoders, vecRows);
    CSingleton<CAlarmCenter>::GetInstance()->Start();
    m_pFactory->Start();
}

// The factory stops before the centre it feeds. The guards go last; no row is deleted here, so the
// next Init can arm the same resources again.
void CAlarmMgr::Fini()
{
    m_pFactory->Stop();
    CSingleton<CAlarmCenter>::GetInstance()->Stop();
    m_deviceGuards.RemoveAll();
    m_nvrGuards.RemoveAll();
    m_decoderGuards.RemoveAll();
}

bool CAlarmMgr::IsDeviceArmed(const CHandle<CDevice>& hDevice) const
{
    return IsArmed(m_deviceGuards, hDevice);
}

bool CAlarmMgr::IsNVRArmed(const CHandle<CNVR>& hNVR) const
{
    return IsArmed(m_nvrGuards, hNVR);
}

bool CAlarmMgr::IsDecoderArmed(const CHandle<CDecoder>& hDecoder) const
{
    return IsArmed(m_decoderGuards, hDecoder);
}

bool CAlarmMgr::IsAnythingArmed() const
{
    // Counts guards, not open channels: one logged-out device with a guard makes this true. The
    // tables are asked one after another, so the answer is not a single snapshot.
    return !m_deviceGuards.IsEmpty() || !m_nvrGuards.IsEmpty() || !m_decoderGuards.IsEmpty();
}

CHandle<CDeviceGuard> CAlarmMgr::ArmDevice(const CHandle<CDevice>& hDevice)
{
    return Arm(*this, m_deviceGuards, hDevice, RIGHT_ARM_DEVICE, true);
}

CHandle<CNVRGuard> CAlarmMgr::ArmNVR(const CHandle<CNVR>& hNVR)
{
    return Arm(*this, m_nvrGuards, hNVR, RIGHT_ARM_NVR, false);
}

// Same as ArmDevice but without the right check, so the signed-in user need not hold
// RIGHT_ARM_DEVICE.
CHandle<CDeviceGuard> CAlarmMgr::ArmAddedDevice(const CHandle<CDevice>& hDevice)
{
    return Arm(*this, m_deviceGuards, hDevice, RIGHT_ARM_DEVICE, true, false);
}

CHandle<CNVRGuard> CAlarmMgr::ArmAddedNVR(const CHandle<CNVR>& hNVR)
{
    return Arm(*this, m_nvrGuards, hNVR, RIGHT_ARM_NVR, false, false);
}

CHandle<CDecoderGuard> CAlarmMgr::ArmDecoder(const CHandle<CDecoder>& hDecoder)
{
    return Arm(*this, m_decoderGuards, hDecoder, RIGHT_ARM_DECODER, false);
}

bool CAlarmMgr::DisarmDevice(const CHandle<CDevice>& hDevice)
{
    return Disarm(*this, m_deviceGuards, hDevice, RIGHT_ARM_DEVICE, true);
}

bool CAlarmMgr::DisarmNVR(const CHandle<CNVR>& hNVR)
{
    return Disarm(*this, m_nvrGuards, hNVR, RIGHT_ARM_NVR, false);
}

bool CAlarmMgr::DisarmDecoder(const CHandle<CDecoder>& hDecoder)
{
    return Disarm(*this, m_decoderGuards, hDecoder, RIGHT_ARM_DECODER, false);
}

CHandle<CDeviceGuard> CAlarmMgr::FindDeviceGuard(const CHandle<CDevice>& hDevice) const
{
    return Find(m_deviceGuards, hDevice);
}

CHandle<CNVRGuard> CAlarmMgr::FindNVRGuard(const CHandle<CNVR>& hNVR) const
{
    return Find(m_nvrGuards, hNVR);
}

CHandle<CDecoderGuard> CAlarmMgr::FindDecoderGuard(const CHandle<CDecoder>& hDecoder) const
{
    return Find(m_decoderGuards, hDecoder);
}

void CAlarmMgr::ClearMessageListener(CAlarmMgrMessageListener* pListener)
{
    KOLT_Guard guard(m_mtxListener);
    // Only the listener still in place is cleared: if A clears itself after B was set, B stays.
    if (m_pMessageListener == pListener)
        m_pMessageListener = nullptr;
}

void CAlarmMgr::ClearAlarms()
{
    CSingleton<CAlarmCenter>::GetInstance()->EndAllAlarms();
}

void CAlarmMgr::SetMessageListener(CAlarmMgrMessageListener* pListener)
{
    KOLT_Guard guard(m_mtxListener);
    m_pMessageListener = pListener;
}

void CAlarmMgr::NotifyMessage(const std::string& text)
{
    // Held during the call, so another thread cannot exchange or clear the listener while it runs;
    // without a listener the text is dropped.
    KOLT_Guard guard(m_mtxListener);
    if (m_pMessageListener)
        m_pMessageListener->OnMessage(text);
}

void CAlarmMgr::NotifyCode(int code)
{
    KOLT_Guard guard(m_mtxListener);
    if (m_pMessageListener)
        m_pMessageListener->OnCode(code);
}

void CAlarmMgr::AddAlarmListener(CAlarmListener* pListener)
{
    CSingleton<CAlarmCenter>::GetInstance()->AddListener(pListener);
}

void CAlarmMgr::RemoveAlarmListener(CAlarmListener* pListener)
{
    CSingleton<CAlarmCenter>::GetInstance()->RemoveListener(pListener);
}

void CAlarmMgr::RemoveDeviceGuard(const CHandle<CDevice>& hDevice)
{
    Drop(m_deviceGuards, hDevice);
}

void CAlarmMgr::RemoveNVRGuard(const CHandle<CNVR>& hNVR)
{
    Drop(m_nvrGuards, hNVR);
}

void CAlarmMgr::RemoveDecoderGuard(const CHandle<CDecoder>& hDecoder)
{
    Drop(m_decoderGuards, hDecoder);
}

} // namespace Vexmira
