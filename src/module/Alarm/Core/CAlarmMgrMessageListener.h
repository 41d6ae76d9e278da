#pragma once

#include <string>

namespace Vexmira
{

// The one receiver of the alarm core's notices: arming-failure texts and codes of the local store.
// Both do nothing unless overridden; they run on the notifying thread and must return quickly.
class CAlarmMgrMessageListener
{
public:
    virtual void OnMessage(const std::string& text) { (void)text; }
    virtual void OnCode(int code) { (void)code; }

protected:
    // Not deleted through this interface.
    ~CAlarmMgrMessageListener() = default;
};

} // namespace Vexmira
