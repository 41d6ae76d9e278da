/*
 * Carries a batch of picture rows with its delivered and total counts as a Qt event under its own
 * type.
 */
#pragma once

#include "CRemoteRowsEvent.h"
#include "Public/CustomEventTypes.h"

// Picture rows of a device search.
class RemoteSnapshotEvent : public CRemoteRowsEvent
{
public:
    static constexpr QEvent::Type TYPE = VxEvent::SnapshotRows;

    RemoteSnapshotEvent(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
        : CRemoteRowsEvent(TYPE, lstItems, iDelivered, iTotal)
    {
    }
};
