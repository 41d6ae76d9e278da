/*
 * Runs the resource database upgrade, which puts the shipped copy in place when no database
 * exists.
 */
#include "CUpdateResourceSysThread.h"

#include "DatabaseFiles.h"

bool CUpdateResourceSysThread::Process()
{
    QString strError;
    if (UpgradeResourceSysDb(strError))
        SetSuccess();
    else
        SetError(strError);
    return IsSuccess();
}

#include "moc_CUpdateResourceSysThread.cpp"
