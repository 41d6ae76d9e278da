#pragma once

#include "EMAP_AlARM_INFO.h"

#include <QObject>

#include <memory>

class CEMapAlarmReceiver;

// Owns the alarm receiver and brings its records into the GUI thread, in the order they were made.
class CEMapAlarm : public QObject
{
    Q_OBJECT

public:
    CEMapAlarm();
    ~CEMapAlarm() override;

    CEMapAlarmReceiver* GetReceiver() const { return m_pReceiver.get(); }

signals:
    void SendAlarmSignal(const EMAP_AlARM_INFO& info);
    void SendCleanAlarmSignal(const EMAP_AlARM_INFO& info);

public slots:
    void ProcessAlarm(const EMAP_AlARM_INFO& info);
    void OnCleanAlarm(const EMAP_AlARM_INFO& info);

private:
    std::unique_ptr<CEMapAlarmReceiver> m_pReceiver;
};
