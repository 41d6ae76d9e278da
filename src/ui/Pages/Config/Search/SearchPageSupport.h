#pragma once
// What the search pages do alike around a paged search job: Search held off while a worker still holds
// the device's search, the progress dialog closed without being heard, and a batch of rows shown.

#include "Public/Table/CTableView.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>

class CTreeViewItem;

// Search is offered again once the job's worker has ended, a cancelled one too: only then is the
// device's search closed.
template <class Job> void HoldSearchUntilWorkerEnds(Job& job, QAbstractButton* pSearch)
{
    pSearch->setEnabled(false);
    job.WhenWorkerEnded(
        [pSearch = QPointer<QAbstractButton>(pSearch)]
        {
            if (pSearch)
                pSearch->setEnabled(true);
        });
}

// Closes the dialog after cutting it from the receiver, so its closing is no cancel.
template <class Dialog> void CloseUnheard(QPointer<Dialog>& pDialog, QObject* pReceiver)
{
    if (pDialog)
    {
        pDialog->disconnect(pReceiver);
        pDialog->close();
    }
    pDialog = nullptr;
}

// Appends the rows to the table and shows the last one.
inline void AppendAndShowLast(CTableView* pTable, const QList<CTreeViewItem*>& lstItems)
{
    pTable->AppendItems(lstItems);
    pTable->scrollTo(pTable->GetIndex(pTable->GetRowCount() - 1, 0));
}
