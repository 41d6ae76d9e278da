#include "ImageIcon.h"

#include <QFileInfo>

QIcon GetImageIcon(const QString& strFileName)
{
    static const char* const s_folders[] = {
        ":/images/",         ":/images/public/",     ":/images/ControlPanel/",
        ":/images/MenuBar/", ":/images/AlarmEvent/", ":/images/Tab/"};
    if (strFileName.isEmpty())
        return QIcon();
    for (const char* pFolder : s_folders)
    {
        const QString strPath = QLatin1String(pFolder) + strFileName;
        if (QFileInfo(strPath).isFile())
            return QIcon(strPath);
    }
    return QIcon();
}
