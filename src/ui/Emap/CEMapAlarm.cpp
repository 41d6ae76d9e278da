#include "CEMapAlarm.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "CEMapAlarmReceiver.h"
#include "Public/CSingleton.h"

CEMapAlarm::CEMapAlarm() : m_pReceiver(std::make_unique<CEMapAlarmReceiver>())
{
    // Queued even when the receiver emits on the GUI thread (the centre replays under its lock there).
    connect(m_pReceiver.get(), &CEMapAlarmReceiver::AlarmSignal, this, &CEMapAlarm::ProcessAlarm,
            Qt::QueuedConnection);
    connect(m_pReceiver.get(), &CEMapAlarmReceiver::ClearAlarmSignal, this, &CEMapAlarm::OnCleanAlarm,
            Qt::QueuedConnection);
}

CEMapAlarm::~CEMapAlarm()
{
    Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->RemoveAlarmListener(m_pReceiver.get());
    m_pReceiver->disconnect(this);
}

void CEMapAlarm::ProcessAlarm(const EMAP_AlARM_INFO& info)
{
    emit SendAlarmSignal(info);
}

void CEMapAlarm::OnCleanAlarm(const EMAP_AlARM_INFO& info)
{
    emit SendCleanAlarmSignal(info);
}
