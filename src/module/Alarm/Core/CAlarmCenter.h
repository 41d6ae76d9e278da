#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <list>

namespace Vexmira
{

class CAlarmListener;

// The one place every alarm passes through on its way to the listeners; here its listener registry.
class CAlarmCenter : public CSingleton<CAlarmCenter>, private CNoncopyable
{
    friend class CSingleton<CAlarmCenter>;

public:
    // The newest listener goes first; a registered listener stays as it is.
    void AddListener(CAlarmListener* pListener);
    // Nothing when the listener is not registered.
    void RemoveListener(CAlarmListener* pListener);

private:
    CAlarmCenter() = default;
    ~CAlarmCenter() = default;

    // Not owned: a listener unregisters itself before it goes.
    std::list<CAlarmListener*> m_lstListeners;
    KOLT_Mutex m_mtxLock;
};

} // namespace Vexmira
