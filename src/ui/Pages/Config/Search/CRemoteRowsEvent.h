#pragma once

#include "Public/Table/CTreeViewItem.h"

#include <QEvent>
#include <QList>
#include <QtAlgorithms>

#include <utility>

// A batch of rows of a device search (log, record files, pictures) posted by the owner to itself. The
// event owns the rows until the owner's table takes them: an event dropped untaken deletes them.
class CRemoteRowsEvent : public QEvent
{
public:
    CRemoteRowsEvent(QEvent::Type eType, const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
        : QEvent(eType), m_lstItems(lstItems), m_iDelivered(iDelivered), m_iTotal(iTotal)
    {
    }

    ~CRemoteRowsEvent() override { qDeleteAll(m_lstItems); }
    CRemoteRowsEvent(const CRemoteRowsEvent&) = delete;
    CRemoteRowsEvent& operator=(const CRemoteRowsEvent&) = delete;

    QList<CTreeViewItem*> TakeItems() { return std::exchange(m_lstItems, {}); }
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
