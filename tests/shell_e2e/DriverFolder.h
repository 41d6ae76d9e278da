#pragma once
// A fresh program folder for the driver: the driver and the files beside it as the build leaves them
// (factory databases, clips, translations, the demo's map pictures), never the build folder's own, which the
// program changes.

#include <QDir>
#include <QFile>
#include <QString>

inline void CopyDriverFolder(const QString& strTo)
{
    const QString strBin = QStringLiteral(VX_BINARY_DIR) + "/bin";
    QFile::copy(strBin + "/vx_shell_driver", strTo + "/vx_shell_driver");
    for (const char* pszFile : {"Setup.xml", "QuadrelSim.xml", "Module.xml"})
        QFile::copy(strBin + "/" + pszFile, strTo + "/" + pszFile);
    for (const char* pszFolder : {"maintain", "media", "translations", "demo", "demo/maps"})
    {
        const QDir from(strBin + "/" + pszFolder);
        if (!from.exists())
            continue;
        QDir().mkpath(strTo + "/" + pszFolder);
        for (const QString& strName : from.entryList(QDir::Files))
            QFile::copy(from.filePath(strName), strTo + "/" + pszFolder + "/" + strName);
    }
}
