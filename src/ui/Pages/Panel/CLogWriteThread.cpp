/*
 * Copies the table into plain rows on the caller's thread, then writes them to the file in run()
 * and reports the result by signal. SetWriteParam has to come before start() and not during a run,
 * because no lock guards the members.
 */
#include "CLogWriteThread.h"

#include "Public/HandOff.h"
#include "Public/Table/ItemRoles.h"

#include <QAbstractItemModel>
#include <QDebug>

CLogWriteThread::CLogWriteThread(QObject* pParent) : QThread(pParent)
{
    Vexmira::MarkThreadEnd(this);
}

CLogWriteThread::~CLogWriteThread()
{
    Vexmira::WaitJoined(this);
}

void CLogWriteThread::SetWriteParam(const QString& strPath, int iLogType, const QAbstractItemModel* pModel)
{
    m_strPath = strPath;
    m_iLogType = iLogType;
    // Cleared before the model is tested, so without a model the list is empty and holds no rows
    // of an earlier backup.
    m_lstRows.clear();
    if (!pModel)
    {
        // run() acquires in every case, so this early way out needs its release too.
        Vexmira::TsanRelease(this);
        return;
    }
    const int iRows = pModel->rowCount();
    m_lstRows.reserve(iRows);
    for (int iRow = 0; iRow < iRows; ++iRow)
    {
        LogFileRow row;
        for (int iColumn = 0; iColumn < kLocalLogColumns; ++iColumn)
        {
            // The action column keeps its place with an empty text, so the later columns do not
            // shift; its data goes into the fields below.
            row.lstTexts << (iColumn == kLocalLogActionColumn
                                 ? QString()
                                 : pModel->index(iRow, iColumn).data(Qt::DisplayRole).toString());
        }
        const QModelIndex action = pModel->index(iRow, kLocalLogActionColumn);
        row.strPixmap = action.data(VxRole::PixmapPathRole).toString();
        // An id of -1 was stored as unsigned and comes out as 4294967295.
        row.uClipLSH = action.data(VxRole::ClipKeyRole).toUInt();
        row.uCaptureLSH = action.data(VxRole::CaptureKeyRole).toUInt();
        m_lstRows << row;
    }
    // The rows are read by the thread that start() makes, out of the thread checker's sight.
    Vexmira::TsanRelease(this);
}

void CLogWriteThread::run()
{
    Vexmira::TsanAcquire(this);
    const bool bWritten = WriteLocalLogFile(m_strPath, m_iLogType, m_lstRows);
    if (!bWritten)
        qDebug() << "Error: cannot write file";
    emit SendWriteOver(bWritten ? 1 : 0);
}

#include "moc_CLogWriteThread.cpp"
