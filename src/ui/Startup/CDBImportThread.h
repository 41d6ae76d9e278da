#pragma once

#include "CBaseProcessThread.h"

#include <QStringList>

// Imports chosen database files, or the files of an exported archive, as staged copies that take
// effect at the next start.
class CDBImportThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    explicit CDBImportThread(const QStringList& lstFiles, QObject* pParent = nullptr);
    explicit CDBImportThread(const QString& strArchive, QObject* pParent = nullptr);

    bool Process() override;
    // Imports the files in order: at most one program database (or ".mdb") and one resource
    // database; a further file of a kind already taken is skipped. True when something was imported
    // and nothing failed or went unrecognised; the reasons appended to the error text otherwise.
    bool Process(QString& strError, const QStringList& lstFiles);

private:
    QStringList m_lstFiles;
    QString m_strArchive;
};
