#pragma once

#include "Shell/LogFileFormat.h"

#include <QList>
#include <QString>
#include <QThread>

class QAbstractItemModel;

// Backs up the rows of the local log table as a log file on a thread of its own. The rows are copied
// from the table when the parameters are set, on the GUI thread, so the table may change meanwhile.
class CLogWriteThread : public QThread
{
    Q_OBJECT

public:
    explicit CLogWriteThread(QObject* pParent = nullptr);
    ~CLogWriteThread() override;

    void SetWriteParam(const QString& strPath, int iLogType, const QAbstractItemModel* pModel);

signals:
    // 1 when the whole file was written, 0 when it was not.
    void SendWriteOver(int iResult);

protected:
    void run() override;

private:
    QString m_strPath;
    int m_iLogType = -1;
    QList<LogFileRow> m_lstRows;
};
