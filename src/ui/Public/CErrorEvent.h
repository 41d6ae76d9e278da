#pragma once

#include "CustomEventTypes.h"

#include <QDateTime>
#include <QEvent>
#include <QString>

// An error entry for the event list, posted to it from any thread.
class CErrorEvent : public QEvent
{
public:
    CErrorEvent(const QDateTime& time, const QString& strText)
        : QEvent(VxEvent::ModuleEvent), m_time(time), m_strText(strText)
    {
    }

    const QDateTime& GetTime() const { return m_time; }
    const QString& GetText() const { return m_strText; }

private:
    QDateTime m_time;
    QString m_strText;
};
