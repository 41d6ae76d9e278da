/*
 * Runs the program database upgrade, which can fail with empty text when none is due.
 */
#include "CUpdateNeySysThread.h"

#include "DatabaseFiles.h"

bool CUpdateNeySysThread::Process()
{
    QString strError;
    if (UpgradeNetSysDb(strError))
        SetSuccess();
    else
        SetError(strError);
    return IsSuccess();
}

#include "moc_CUpdateNeySysThread.cpp"
