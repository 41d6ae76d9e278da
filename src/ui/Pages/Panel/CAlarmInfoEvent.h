#pragma once

#include "Public/CustomEventTypes.h"

#include <QEvent>

namespace Vexmira
{
class CAlarmInfo;
} // namespace Vexmira

// One new or ended alarm on its way to the alarm table: a copy of the alarm from its own pool, given
// back there when the event goes.
class CAlarmInfoEvent : public QEvent
{
public:
    // bStart: a new alarm (1000), else an ended one (1001).
    CAlarmInfoEvent(const Vexmira::CAlarmInfo& alarm, bool bStart);
    ~CAlarmInfoEvent() override;
    CAlarmInfoEvent(const CAlarmInfoEvent&) = delete;
    CAlarmInfoEvent& operator=(const CAlarmInfoEvent&) = delete;

    const Vexmira::CAlarmInfo* GetAlarmInfo() const { return m_pAlarm; }
    bool IsStart() const { return type() == VxEvent::ModuleEvent; }

private:
    Vexmira::CAlarmInfo* m_pAlarm;
};
