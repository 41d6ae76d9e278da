/*
 * Carries one batch of device-log rows and its two counts as a Qt event through the shared base.
 */
#pragma once

#include "CRemoteRowsEvent.h"
#include "Public/CustomEventTypes.h"

// Device-log rows.
class RemoteLogEvent : public CRemoteRowsEvent
{
public:
    static constexpr QEvent::Type TYPE = VxEvent::AlarmEnded;

    RemoteLogEvent(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
        : CRemoteRowsEvent(TYPE, lstItems, iDelivered, iTotal)
    {
    }
};
