#pragma once

#include "CItemDataList.h"

#include <QEvent>

// An event of the program's own numbers (CustomEventTypes.h) carrying values by role; the page frames
// read the page type from role 32 (Qt::UserRole).
class CCustomEvent : public QEvent
{
public:
    explicit CCustomEvent(int iType) : QEvent(static_cast<QEvent::Type>(iType)) {}

    void SetData(const QVariant& value, int iRole = Qt::UserRole) { m_data.SetData(value, iRole); }
    QVariant GetData(int iRole = Qt::UserRole) const { return m_data.Data(iRole); }

private:
    CItemDataList m_data;
};
