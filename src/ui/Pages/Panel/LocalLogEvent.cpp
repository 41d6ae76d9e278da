/*
 * Carries a batch of rows with its progress numbers until the receiver takes the rows out.
 */
#include "LocalLogEvent.h"

#include "Public/CustomEventTypes.h"

#include <utility>

LocalLogEvent::LocalLogEvent(const QList<CTreeViewItem*>& lstItems, int iDone, int iTotal)
    : QEvent(VxEvent::LocalLogRows), m_lstItems(lstItems), m_iDone(iDone), m_iTotal(iTotal)
{
}

QList<CTreeViewItem*> LocalLogEvent::TakeItems()
{
    // Leaves the event's list empty, so a second call returns no rows.
    return std::exchange(m_lstItems, {});
}
