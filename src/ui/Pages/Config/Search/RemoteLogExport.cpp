/*
 * Prepares a log table's export by completing the chosen path and copying the model's cells into
 * plain rows that no longer depend on the model.
 */
#include "RemoteLogExport.h"

#include <QAbstractItemModel>

namespace RemoteLogExport
{

QString ExportPath(const QString& strChosen)
{
    if (strChosen.isEmpty() || strChosen.contains(QLatin1String(".xml")))
        return strChosen;
    return strChosen + QLatin1String(".xml");
}

// Reads top-level rows only; a null model gives an empty list.
QList<LogFileRow> RowsOf(const QAbstractItemModel* pModel)
{
    QList<LogFileRow> lstRows;
    if (pModel == nullptr)
        return lstRows;
    const int iRows = pModel->rowCount();
    const int iColumns = pModel->columnCount();
    lstRows.reserve(iRows);
    for (int iRow = 0; iRow < iRows; ++iRow)
    {
        LogFileRow row;
        for (int iColumn = 0; iColumn < iColumns; ++iColumn)
            row.lstTexts << pModel->index(iRow, iColumn).data(Qt::DisplayRole).toString();
        lstRows << row;
    }
    return lstRows;
}

} // namespace RemoteLogExport
