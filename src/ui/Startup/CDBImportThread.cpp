/*
 * Turns either a list of files or a .zip archive into one list of database files and imports them
 * one by one. The Process without arguments settles the list, unpacking an archive into a
 * temporary folder first, and hands it to the second Process, which sorts each file by kind and
 * calls the matching import function. The outcome comes back through SetSuccess or SetError.
 */
#include "CDBImportThread.h"

#include "DatabaseFiles.h"
#include "Log/LogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

CDBImportThread::CDBImportThread(const QStringList& lstFiles, QObject* pParent)
    : CBaseProcessThread(pParent), m_lstFiles(lstFiles)
{
}

CDBImportThread::CDBImportThread(const QString& strArchive, QObject* pParent)
    : CBaseProcessThread(pParent), m_strArchive(strArchive)
{
}

bool CDBImportThread::Process()
{
    QStringList lstFiles = m_lstFiles;
    // Owner-only and removed with everything in it on every way out.
    QTemporaryDir unpacked;
    // An empty archive path selects the list of files, whichever constructor was used.
    if (m_strArchive.isEmpty())
    {
        if (lstFiles.isEmpty())
        {
            SetError(tr("No imported database. "));
            return false;
        }
    }
    else
    {
        if (!m_strArchive.endsWith(QStringLiteral(".zip")) || !unpacked.isValid())
        {
            SetError(tr("Invalid parameters: ") + m_strArchive);
            return false;
        }
        // The unpacked files live only as long as the temporary folder, so the import below has to
        // finish before this method returns. The tool answers 1 for success.
        const int code = RunDatabaseTool(DatabaseToolPath(), {"-decompress", m_strArchive, unpacked.path()});
        if (code != 1)
        {
            SetError(tr("Failed to import the database, failed to compress database files. Error Code: ") +
                     QString::number(code));
            return false;
        }
        lstFiles.clear();
        const QDir folder(unpacked.path());
        // Only plain files at the top of the folder are taken; links and subfolders from the
        // archive are passed over.
        for (const QString& name : folder.entryList({QStringLiteral("*.db"), QStringLiteral("*.mdb")},
                                                    QDir::Files | QDir::NoSymLinks))
            lstFiles.append(folder.filePath(name));
    }
    QString strError;
    if (Process(strError, lstFiles))
        SetSuccess();
    else
        SetError(strError);
    return IsSuccess();
}

bool CDBImportThread::Process(QString& strError, const QStringList& lstFiles)
{
    strError.clear();
    bool bAllImported = true;
    bool bNetSysTaken = false;
    bool bResourceTaken = false;
    QStringList lstNotImported;
    for (const QString& strFile : lstFiles)
    {
        QString strImportError;
        bool bImported = true;
        // The text after the last dot, compared with case: "old.site.mdb" gives "mdb", while
        // "SITE.MDB" is not taken as a legacy file by its extension.
        const QString extension = strFile.split('.').last();
        if (extension == QStringLiteral("mdb") || IsNetSysDbFile(strFile))
        {
            if (bNetSysTaken)
            {
                lstNotImported.append(strFile);
                continue;
            }
            // The kind is taken before the import is tried, so a second file of that kind is
            // skipped even if the first one fails. With a.mdb, a NetSys and a ResourceSys file in
            // this order, the first and third are imported, the second is only logged, and the
            // result is still true.
            bNetSysTaken = true;
            bImported = extension == QStringLiteral("mdb") ? ImportLegacyMdb(strImportError, strFile)
                                                           : ImportNetSysDb(strImportError, strFile);
        }
        else if (IsResourceSysDbFile(strFile))
        {
            if (bResourceTaken)
            {
                lstNotImported.append(strFile);
                continue;
            }
            bResourceTaken = true;
            bImported = ImportResourceSysDb(strImportError, strFile);
        }
        else
        {
            lstNotImported.append(strFile);
            strError += tr("Unrecognized database: ") + strFile + ". ";
            bAllImported = false;
            continue;
        }
        if (!bImported)
        {
            lstNotImported.append(strFile);
            strError += strImportError;
            bAllImported = false;
        }
    }
    // An unrecognized file has already cleared bAllImported, so this case is an empty list, such
    // as an archive without database files.
    if (bAllImported && !bNetSysTaken && !bResourceTaken)
    {
        strError = tr("No files can be imported.");
        bAllImported = false;
    }
    if (!lstNotImported.isEmpty())
    {
        QString strLine;
        for (const QString& strFile : lstNotImported)
            strLine += strFile + ";";
        WriteLog(LOG_INF, __FILE__, __LINE__,
                 "[qe][CDBImportThread::Process]Threse files are not imported: %s",
                 QFile::encodeName(strLine).constData());
    }
    return bAllImported;
}

#include "moc_CDBImportThread.cpp"
