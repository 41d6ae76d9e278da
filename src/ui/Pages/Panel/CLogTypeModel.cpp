/*
 * Fills the list once, with row and stored value equal: 0, 1 and 2 are the log types
 * CLogSearchThread::run tests for.
 */
#include "CLogTypeModel.h"

CLogTypeModel::CLogTypeModel(QObject* pParent) : QStandardItemModel(pParent)
{
    const QString texts[] = {tr("Alarm Log"), tr("Operation Log"), tr("System Log")};
    for (int iType = 0; iType < 3; ++iType)
    {
        auto* pItem = new QStandardItem(texts[iType]);
        pItem->setData(iType, Qt::UserRole);
        appendRow(pItem);
    }
}

#include "moc_CLogTypeModel.cpp"
