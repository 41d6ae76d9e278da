#pragma once

#include "CItemDataList.h"
#include "CustomEventTypes.h"

#include <QEvent>
#include <QMetaType>

// An event of the program's own numbers (CustomEventTypes.h) carrying values by role; the page frames
// read the page type from role 32 (Qt::UserRole).
class CCustomEvent : public QEvent
{
public:
    CCustomEvent() : QEvent(VxEvent::ModuleEvent) {}
    explicit CCustomEvent(int iType) : QEvent(static_cast<QEvent::Type>(iType)) {}
    // QEvent's copy is protected: the roles are copied here.
    CCustomEvent(const CCustomEvent& other) : QEvent(other), m_data(other.m_data) {}
    CCustomEvent& operator=(const CCustomEvent& other)
    {
        QEvent::operator=(other);
        m_data = other.m_data;
        return *this;
    }
    ~CCustomEvent() override = default;

    void SetData(const QVariant& value, int iRole = Qt::UserRole) { m_data.SetData(value, iRole); }
    QVariant GetData(int iRole = Qt::UserRole) const { return m_data.Data(iRole); }

private:
    CItemDataList m_data;
};

Q_DECLARE_METATYPE(CCustomEvent)
