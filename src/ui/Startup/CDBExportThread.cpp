/*
 * Copies the two databases into a temporary folder through SQLite's backup interface and has the
 * database tool pack the copies into the target archive. Process checks the target path, the
 * temporary folder and both sources before it copies anything, so a missing database is found
 * early. Each failure sets an error text and returns false.
 */
#include "CDBExportThread.h"

#include "DatabaseFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <sys/stat.h>

namespace
{

// A consistent copy of a database that other connections may be writing, owner-only.
bool BackupDatabase(const QString& source, const QString& target)
{
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    bool bDone = false;
    if (sqlite3_open_v2(source.toUtf8().constData(), &from, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW,
                        nullptr) == SQLITE_OK &&
        sqlite3_open_v2(target.toUtf8().constData(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) == SQLITE_OK)
    {
        ::chmod(QFile::encodeName(target).constData(), 0600);
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        if (backup != nullptr)
        {
            int rc = SQLITE_OK;
            do
            {
                // -1 asks for all remaining pages at once, so a good copy ends with SQLITE_DONE.
                // BUSY or LOCKED means another connection is in the way, and the step is tried
                // again after 20 ms; any other error ends the loop.
                rc = sqlite3_backup_step(backup, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    sqlite3_sleep(20);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            // The backup object must be finished before its connections are closed, and both this
            // result and the last step's must be good.
            bDone = sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
        }
    }
    // A failed open can still leave a handle to free, and closing a null one does nothing, so both
    // are closed on every path.
    sqlite3_close_v2(from);
    sqlite3_close_v2(to);
    return bDone;
}

} // namespace

CDBExportThread::CDBExportThread(const QString& strTarget, QObject* pParent)
    : CBaseProcessThread(pParent), m_strTarget(strTarget)
{
}

bool CDBExportThread::Process()
{
    // The old archive stays until the new one is complete and renamed over it.
    const QFileInfo target(m_strTarget);
    // isFile follows symbolic links, so a link to a regular file needs the second test to be
    // refused.
    if (target.exists() && (!target.isFile() || target.isSymLink()))
    {
        SetError(tr("Failed to export the database, can not operate file. ") + m_strTarget);
        return false;
    }
    // Owner-only and removed with everything in it on every way out.
    QTemporaryDir folder;
    if (!folder.isValid())
    {
        SetError(tr("Failed to export the database, can not operate dir. ") + folder.path());
        return false;
    }
    const QStringList names = {QStringLiteral("NetSys.db"), QStringLiteral("ResourceSys.db")};
    QStringList copies;
    for (const QString& name : names)
    {
        const QString source = DatabaseFolder() + name;
        if (!QFileInfo::exists(source))
        {
            SetError(tr("Failed to export the database, database file does not exist. ") + source);
            return false;
        }
    }
    for (const QString& name : names)
    {
        const QString copy = folder.filePath(name);
        if (!BackupDatabase(DatabaseFolder() + name, copy))
        {
            SetError(tr("Failed to export the database, database file are not operated. ") + copy);
            return false;
        }
        copies.append(copy);
    }
    // The copies stand in the order of names, NetSys.db before ResourceSys.db. The tool reports
    // success with 1, not 0.
    const int code = RunDatabaseTool(DatabaseToolPath(), {"-compress", copies[0], copies[1], m_strTarget});
    if (code == 1)
        SetSuccess();
    else
        SetError(tr("Failed to export the database, failed to compress database files. Error code: ") +
                 QString::number(code));
    return IsSuccess();
}

#include "moc_CDBExportThread.cpp"
