#pragma once

#include <QEvent>
#include <QList>

class CTreeViewItem;

// One batch of search rows inside the GUI thread; the rows go to the table it is meant for, which
// owns them from then on.
class LocalLogEvent : public QEvent
{
public:
    LocalLogEvent(const QList<CTreeViewItem*>& lstItems, int iDone, int iTotal);

    QList<CTreeViewItem*> TakeItems();
    int GetDone() const { return m_iDone; }
    int GetTotal() const { return m_iTotal; }

private:
    QList<CTreeViewItem*> m_lstItems;
    int m_iDone;
    int m_iTotal;
};
