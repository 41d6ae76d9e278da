#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <string>

namespace Vexmira
{

class CAlarmListener;
class CAlarmMgrMessageListener;
class CDecoder;
class CDevice;
template <typename T> class CHandle;

// The process-wide entry of the alarm core; here its message-listener part.
class CAlarmMgr : private CNoncopyable
{
    friend class CSingleton<CAlarmMgr>;

public:
    // Replaces the registered listener (null stops all delivery). The listener is not owned: its owner
    // registers null before it goes.
    void SetMessageListener(CAlarmMgrMessageListener* pListener);
    // Delivered under the listener lock; dropped while no listener is registered.
    void NotifyMessage(const std::string& text);
    void NotifyCode(int code);

    // Registered with the alarm centre; not owned.
    void AddAlarmListener(CAlarmListener* pListener);
    void RemoveAlarmListener(CAlarmListener* pListener);

    // Drop the arming guard of a device or decoder that is being deleted. No guards exist yet, so
    // there is nothing to drop; deleting the device or decoder removes its arming row.
    void RemoveDeviceGuard(const CHandle<CDevice>& hDevice);
    void RemoveDecoderGuard(const CHandle<CDecoder>& hDecoder);

private:
    CAlarmMgr() = default;
    ~CAlarmMgr() = default;

    CAlarmMgrMessageListener* m_pMessageListener = nullptr;
    KOLT_Mutex m_mtxListener;
};

} // namespace Vexmira
