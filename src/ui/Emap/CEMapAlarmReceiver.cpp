/*
 * Turns each alarm start and alarm end reported by the alarm core into a small record and emits it
 * as a signal. Both callbacks fill the record through MakeInfo, which reads what it needs from the
 * alarm during the call.
 */
#include "CEMapAlarmReceiver.h"

#include "Alarm/Core/CAlarmInfo.h"
#include "Public/ClientConfigList.h"

#include <QDateTime>
#include <QTextCodec>

CEMapAlarmReceiver::CEMapAlarmReceiver() = default;

CEMapAlarmReceiver::~CEMapAlarmReceiver() = default;

EMAP_AlARM_INFO CEMapAlarmReceiver::MakeInfo(const Vexmira::CAlarmInfo& alarm)
{
    EMAP_AlARM_INFO info;
    info.DeviceLSH = alarm.GetDeviceLSH();
    info.ChannelLSH = alarm.GetChannelLSH();
    // All 64 bits of the time: cut to 32 they wrap in 2038.
    const QString strTime =
        QDateTime::fromSecsSinceEpoch(alarm.GetTime()).toString(QStringLiteral("hh:mm:ss"));
    const char* pTypeName = alarm.GetTypeName();
    const QString strType =
        pTypeName != nullptr ? ClientConfigList::GetCodec()->toUnicode(pTypeName) : QString();
    // An alarm at 14:05:09 without a type name gives "14:05:09 ", the blank included.
    info.AlarmText = strTime + QLatin1Char(' ') + strType;
    return info;
}

void CEMapAlarmReceiver::OnAlarm(const Vexmira::CAlarmInfo* pAlarm)
{
    if (pAlarm != nullptr)
    {
        emit AlarmSignal(MakeInfo(*pAlarm));
    }
}

void CEMapAlarmReceiver::OnAlarmEnd(const Vexmira::CAlarmInfo* pAlarm)
{
    if (pAlarm != nullptr)
    {
        emit ClearAlarmSignal(MakeInfo(*pAlarm));
    }
}
