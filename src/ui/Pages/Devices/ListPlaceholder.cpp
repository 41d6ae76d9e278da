/*
 * Fills an empty page with a table of the given model and a note under it, and returns the table,
 * which the page owns.
 */
#include "ListPlaceholder.h"

#include "Public/Table/CTableView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

CTableView* AddListPlaceholder(QWidget* pPage, QAbstractItemModel* pModel)
{
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->setContentsMargins(12, 12, 12, 12);
    auto* pList = new CTableView(pPage);
    pList->setObjectName("pListView");
    pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pList->setSelectionMode(QAbstractItemView::SingleSelection);
    pList->setModel(pModel);
    // The widths follow setModel, which brings the columns.
    pList->setColumnWidth(0, 200);
    pList->setColumnWidth(1, 200);
    auto* pNote = new QLabel(
        QCoreApplication::translate("CBaseFrame", "The tools of this page are not part of this version."),
        pPage);
    pNote->setObjectName("pPageNoteLabel");
    // The stretch of 1 gives spare height to the list.
    pLayout->addWidget(pList, 1);
    pLayout->addWidget(pNote);
    return pList;
}
