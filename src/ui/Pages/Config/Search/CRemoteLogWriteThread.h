#pragma once

#include "Shell/LogFileFormat.h"

#include <QList>
#include <QString>
#include <QThread>

class QAbstractItemModel;

// Saves the rows of the device-log result table as an XML file on a thread of its own. The texts are
// copied from the table when the parameters are set, on the GUI thread, so the thread never reads the
// GUI's model.
// Stays a thread: the device-log dialog names it and hears its end by signal; the writing itself is
// WriteRemoteLogFile, a plain function any other caller can run off the GUI thread.
class CRemoteLogWriteThread : public QThread
{
    Q_OBJECT

public:
    explicit CRemoteLogWriteThread(QObject* pParent = nullptr);
    ~CRemoteLogWriteThread() override;

    void SetParam(const QString& strPath, const QAbstractItemModel* pModel);
    // The path the export dialog gives, with ".xml" appended unless it holds it anywhere.
    static QString ExportPath(const QString& strChosen);

signals:
    // 1 when the whole file was written, 0 when it was not (an earlier file is then left as it was).
    void SendWriteOver(int iResult);

protected:
    void run() override;

private:
    QString m_strPath;
    QList<LogFileRow> m_lstRows;
};
