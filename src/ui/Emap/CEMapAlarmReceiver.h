#pragma once

#include "EMAP_AlARM_INFO.h"
#include "ModuleCore/CAlarmAppLog.h"

#include <QObject>

// Hears every alarm of the alarm core on its threads and only hands a record of it on.
class CEMapAlarmReceiver : public QObject, public Vexmira::CAlarmAppLog
{
    Q_OBJECT

public:
    CEMapAlarmReceiver();
    ~CEMapAlarmReceiver() override;

    void OnAlarm(const Vexmira::CAlarmInfo* pAlarm) override;
    void OnAlarmEnd(const Vexmira::CAlarmInfo* pAlarm) override;

    static EMAP_AlARM_INFO MakeInfo(const Vexmira::CAlarmInfo& alarm);

signals:
    void AlarmSignal(const EMAP_AlARM_INFO& info);
    void ClearAlarmSignal(const EMAP_AlARM_INFO& info);
};
