#pragma once

#include "Public/CNoncopyable.h"

#include <wallux/WalluxApi.h>

#include <atomic>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// The host's log writers; stubs write nothing until the host sets them, and a null function puts the
// stub back.
class CLogCallBack : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CLogCallBack>;

public:
    void SetAddAlarmLogCallBack(AddAlarmLogCallBack pFn);
    void SetAddOperationLogCallBack(AddOperationLogCallBack pFn);
    void SetAddSystemLogCallBack(AddSystemLogCallBack pFn);
    AddAlarmLogCallBack GetAddAlarmLogCallBack() const { return m_pAddAlarmLogCallBack.load(); }
    AddOperationLogCallBack GetAddOperationLogCallBack() const { return m_pAddOperationLogCallBack.load(); }
    AddSystemLogCallBack GetAddSystemLogCallBack() const { return m_pAddSystemLogCallBack.load(); }

private:
    CLogCallBack();

    std::atomic<AddAlarmLogCallBack> m_pAddAlarmLogCallBack;
    std::atomic<AddOperationLogCallBack> m_pAddOperationLogCallBack;
    std::atomic<AddSystemLogCallBack> m_pAddSystemLogCallBack;
};

} // namespace Wallux
