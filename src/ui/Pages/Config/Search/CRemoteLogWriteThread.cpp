/*
 * Copies a table model's display texts into a row list, then writes them to a file on the thread's
 * own run. SetParam must finish before start(), because run reads the path and rows with no lock.
 */
#include "CRemoteLogWriteThread.h"

#include "Public/HandOff.h"

#include <QAbstractItemModel>
#include <QDebug>

CRemoteLogWriteThread::CRemoteLogWriteThread(QObject* pParent) : QThread(pParent)
{
    Vexmira::MarkThreadEnd(this);
}

CRemoteLogWriteThread::~CRemoteLogWriteThread()
{
    Vexmira::WaitJoined(this);
}

QString CRemoteLogWriteThread::ExportPath(const QString& strChosen)
{
    if (strChosen.isEmpty() || strChosen.contains(QLatin1String(".xml")))
        return strChosen;
    return strChosen + QLatin1String(".xml");
}

void CRemoteLogWriteThread::SetParam(const QString& strPath, const QAbstractItemModel* pModel)
{
    m_strPath = strPath;
    m_lstRows.clear();
    // A null model leaves the list empty, and run still calls the writer with no rows.
    if (pModel)
    {
        const int iRows = pModel->rowCount();
        const int iColumns = pModel->columnCount();
        m_lstRows.reserve(iRows);
        for (int iRow = 0; iRow < iRows; ++iRow)
        {
            LogFileRow row;
            for (int iColumn = 0; iColumn < iColumns; ++iColumn)
                row.lstTexts << pModel->index(iRow, iColumn).data(Qt::DisplayRole).toString();
            m_lstRows << row;
        }
    }
    // The rows are read by the thread that start() makes, out of the thread checker's sight.
    Vexmira::TsanRelease(this);
}

void CRemoteLogWriteThread::run()
{
    Vexmira::TsanAcquire(this);
    const bool bWritten = WriteRemoteLogFile(m_strPath, m_lstRows);
    if (!bWritten)
        qDebug() << "Error: cannot write file";
    // Emitted from the worker thread, so with Qt's automatic connection a receiver living in the
    // GUI thread gets it queued.
    emit SendWriteOver(bWritten ? 1 : 0);
}

#include "moc_CRemoteLogWriteThread.cpp"
