/*
 * Wraps a clone of an alarm in a Qt event whose type alone tells start from end.
 */
#include "CAlarmInfoEvent.h"

#include "Alarm/Core/AlarmInfoClasses.h"

CAlarmInfoEvent::CAlarmInfoEvent(const Vexmira::CAlarmInfo& alarm, bool bStart)
    : QEvent(bStart ? VxEvent::ModuleEvent : VxEvent::AlarmEnded), m_pAlarm(alarm.Clone())
{
}

CAlarmInfoEvent::~CAlarmInfoEvent()
{
    Vexmira::ReleaseAlarmInfo(m_pAlarm);
}
