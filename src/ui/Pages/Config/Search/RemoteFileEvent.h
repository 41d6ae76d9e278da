/*
 * Carries one batch of record-file rows as a Qt event, handing the rows and both counts to its
 * base class.
 */
#pragma once

#include "CRemoteRowsEvent.h"
#include "Public/CustomEventTypes.h"

// Record-file rows of a device search.
class RemoteFileEvent : public CRemoteRowsEvent
{
public:
    static constexpr QEvent::Type TYPE = VxEvent::RecordFileRows;

    RemoteFileEvent(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
        : CRemoteRowsEvent(TYPE, lstItems, iDelivered, iTotal)
    {
    }
};
