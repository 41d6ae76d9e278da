#pragma once
// The export of the device-log result table to an XML file: the rows are copied from the table on the
// GUI thread, and WriteRemoteLogFile writes them on a worker.

#include "Shell/LogFileFormat.h"

#include <QList>
#include <QString>

class QAbstractItemModel;

namespace RemoteLogExport
{

// The path the export dialog gives, with ".xml" appended unless it holds it anywhere.
QString ExportPath(const QString& strChosen);
// Every row's display texts, column by column.
QList<LogFileRow> RowsOf(const QAbstractItemModel* pModel);

} // namespace RemoteLogExport
