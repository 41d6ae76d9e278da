#pragma once

#include <QEvent>
#include <QList>

class CTreeViewItem;

// A batch of rows of a device search (log, record files, pictures) posted by the owner to itself. The
// event does not own the rows: the owner's table takes them.
class CRemoteRowsEvent : public QEvent
{
public:
    CRemoteRowsEvent(QEvent::Type eType, const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
        : QEvent(eType), m_lstItems(lstItems), m_iDelivered(iDelivered), m_iTotal(iTotal)
    {
    }

    QList<CTreeViewItem*> GetItems() const { return m_lstItems; }
    void GetCounts(int& iDelivered, int& iTotal) const
    {
        iDelivered = m_iDelivered;
        iTotal = m_iTotal;
    }

private:
    QList<CTreeViewItem*> m_lstItems;
    int m_iDelivered;
    int m_iTotal;
};
