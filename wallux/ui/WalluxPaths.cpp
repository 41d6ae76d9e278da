/*
 * Keeps the host's folder behind a mutex and derives the application folder from it on each call.
 */
#include "WalluxPaths.h"

#include <QCoreApplication>
#include <QMutex>

namespace Wallux
{

namespace
{

QMutex s_mtxFolder;
QString s_strHostFolder;

} // namespace

void SetHostFolder(const QString& strFolder)
{
    QMutexLocker lock(&s_mtxFolder);
    s_strHostFolder = strFolder;
}

QString ApplicationFolder()
{
    QString strFolder;
    {
        QMutexLocker lock(&s_mtxFolder);
        strFolder = s_strHostFolder;
    }
    if (strFolder.isEmpty())
        strFolder = QCoreApplication::applicationDirPath();
    // Callers can append a file name directly: "C:/App" becomes "C:/App/", "C:/App/" stays.
    if (!strFolder.endsWith(QLatin1Char('/')))
        strFolder += QLatin1Char('/');
    return strFolder;
}

} // namespace Wallux
