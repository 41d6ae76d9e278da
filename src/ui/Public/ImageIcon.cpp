#include "ImageIcon.h"

#include <QFileInfo>

QString FindImagePath(const QString& strFileName)
{
    static const char* const s_folders[] = {
        ":/images/",         ":/images/public/",     ":/images/ControlPanel/",
        ":/images/MenuBar/", ":/images/AlarmEvent/", ":/images/Tab/"};
    if (strFileName.isEmpty())
        return QString();
    for (const char* pFolder : s_folders)
    {
        const QString strPath = QLatin1String(pFolder) + strFileName;
        if (QFileInfo(strPath).isFile())
            return strPath;
    }
    return QString();
}

QIcon GetImageIcon(const QString& strFileName)
{
    const QString strPath = FindImagePath(strFileName);
    return strPath.isEmpty() ? QIcon() : QIcon(strPath);
}
