#pragma once

#include "Alarm/Core/CAlarmListener.h"

namespace Vexmira
{

// Records every alarm in the local alarm log while a user is logged in.
class CAlarmAppLog : public CAlarmListener
{
public:
    CAlarmAppLog();
    ~CAlarmAppLog() override;

    void OnAlarm(const CAlarmInfo* pAlarm) override;
};

} // namespace Vexmira
