#pragma once

namespace Vexmira
{

// A source of alarms that the alarm manager starts and stops.
class CBaseAlarmFactory
{
public:
    virtual ~CBaseAlarmFactory() = default;
    virtual bool Start() = 0;
    virtual void Stop() {}
};

} // namespace Vexmira
