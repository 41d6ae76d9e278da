#pragma once

#include "CGuardTable.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <memory>
#include <string>

namespace Vexmira
{

class CAlarmFactoryV30;
class CAlarmListener;
class CAlarmMgrMessageListener;

// The process-wide entry of arming: one guard per armed device, NVR and decoder, remembered in the
// arming table so that the next start arms the same ones; the listener registry of the alarm centre
// and the one listener of the alarm core's notices.
class CAlarmMgr : private CNoncopyable, public CThreadErrorCode<CAlarmMgr>
{
    friend class CSingleton<CAlarmMgr>;

public:
    // Client rights that arming and disarming need: per device, and for all NVRs or decoders.
    static constexpr RightKind RIGHT_ARM_DEVICE = RIGHT_DEVICE_PARAMETERS;
    static constexpr RightKind RIGHT_ARM_NVR = RIGHT_DEVICE_MANAGEMENT;
    static constexpr RightKind RIGHT_ARM_DECODER = RIGHT_DECODER_MANAGEMENT;

    // Makes a guard for every device, NVR and decoder the arming table names and arms it (a resource
    // not yet logged in arms at its login), then starts the alarm centre and the alarm factory. Rows of
    // resources that are gone stay. Database failures pass on as CError.
    void Init();
    // Stops the factory and the centre, then lets every guard go and closes their channels; the arming
    // table stays as it is.
    void Fini();

    bool IsDeviceArmed(const CHandle<CDevice>& hDevice) const;
    bool IsNVRArmed(const CHandle<CNVR>& hNVR) const;
    bool IsDecoderArmed(const CHandle<CDecoder>& hDecoder) const;
    // Whether any device, NVR or decoder is armed: without one no alarm can come.
    bool IsAnythingArmed() const;

    // Finds or makes the resource's guard (a new one gets its arming row) and arms it. Empty for an
    // empty or removed resource, and, with the last error ERR_NO_USER_RIGHT, when the signed-in user
    // lacks the right: then nothing changes. Dropping the handle leaves the guard armed.
    CHandle<CDeviceGuard> ArmDevice(const CHandle<CDevice>& hDevice);
    CHandle<CNVRGuard> ArmNVR(const CHandle<CNVR>& hNVR);
    CHandle<CDecoderGuard> ArmDecoder(const CHandle<CDecoder>& hDecoder);
    // The same for a resource the caller has just added: the addition asked its right, so no arming
    // right is asked here.
    CHandle<CDeviceGuard> ArmAddedDevice(const CHandle<CDevice>& hDevice);
    CHandle<CNVRGuard> ArmAddedNVR(const CHandle<CNVR>& hNVR);
    // Lets the resource's guard go and deletes its arming row. False, changing nothing, for an empty
    // or removed resource and (last error ERR_NO_USER_RIGHT) without the right.
    bool DisarmDevice(const CHandle<CDevice>& hDevice);
    bool DisarmNVR(const CHandle<CNVR>& hNVR);
    bool DisarmDecoder(const CHandle<CDecoder>& hDecoder);

    // The resource's guard; empty when it is not armed.
    CHandle<CDeviceGuard> FindDeviceGuard(const CHandle<CDevice>& hDevice) const;
    CHandle<CNVRGuard> FindNVRGuard(const CHandle<CNVR>& hNVR) const;
    CHandle<CDecoderGuard> FindDecoderGuard(const CHandle<CDecoder>& hDecoder) const;

    // Replaces the registered listener (null stops all delivery). The listener is not owned: its owner
    // registers null before it goes.
    void SetMessageListener(CAlarmMgrMessageListener* pListener);
    // Unregisters the listener when it is the registered one; its destructor calls this.
    void ClearMessageListener(CAlarmMgrMessageListener* pListener);
    // Delivered under the listener lock; dropped while no listener is registered.
    void NotifyMessage(const std::string& text);
    void NotifyCode(int code);

    // Registered with the alarm centre; not owned.
    void AddAlarmListener(CAlarmListener* pListener);
    void RemoveAlarmListener(CAlarmListener* pListener);
    // Ends every current alarm; the listeners hear each end.
    void ClearAlarms();
    CAlarmFactoryV30& GetFactory() { return *m_pFactory; }

    // Drop the guard of a device, NVR or decoder that is being deleted; deleting it removes its arming
    // row. The caller has asked the deleting right already.
    void RemoveDeviceGuard(const CHandle<CDevice>& hDevice);
    void RemoveNVRGuard(const CHandle<CNVR>& hNVR);
    void RemoveDecoderGuard(const CHandle<CDecoder>& hDecoder);

private:
    CAlarmMgr();
    ~CAlarmMgr();

    std::unique_ptr<CAlarmFactoryV30> m_pFactory;

    CGuardTable<CDevice> m_deviceGuards;
    CGuardTable<CNVR> m_nvrGuards;
    CGuardTable<CDecoder> m_decoderGuards;

    CAlarmMgrMessageListener* m_pMessageListener = nullptr;
    KOLT_Mutex m_mtxListener;
};

} // namespace Vexmira
