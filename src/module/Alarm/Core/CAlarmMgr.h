#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <string>

namespace Vexmira
{

class CAlarmListener;
class CAlarmMgrMessageListener;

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

private:
    CAlarmMgr() = default;
    ~CAlarmMgr() = default;

    CAlarmMgrMessageListener* m_pMessageListener = nullptr;
    KOLT_Mutex m_mtxListener;
};

} // namespace Vexmira
