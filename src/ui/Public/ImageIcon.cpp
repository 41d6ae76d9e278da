/*
 * Finds pictures by bare file name in the compiled-in image folders and, separately, keeps icons
 * by full path. GetCachedIcon stores what it makes, while GetImageIcon searches the folders and
 * builds its icon anew on each call.
 */
#include "ImageIcon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>

QIcon GetCachedIcon(const QString& strPath)
{
    // Owned by the application object, so the icons go while Qt still runs.
    class CIconCache : public QObject
    {
    public:
        using QObject::QObject;
        QHash<QString, QIcon> m_mapIcons;
    };
    // Becomes null when the application object deletes the cache, so a call under a later
    // application makes a new cache instead of following a dangling pointer.
    static QPointer<CIconCache> s_pCache;
    if (QCoreApplication::instance() == nullptr)
        return QIcon(strPath);
    if (s_pCache.isNull())
        s_pCache = new CIconCache(QCoreApplication::instance());
    auto it = s_pCache->m_mapIcons.constFind(strPath);
    // A path that yields no picture is stored as well and is not tried again.
    if (it == s_pCache->m_mapIcons.constEnd())
        it = s_pCache->m_mapIcons.insert(strPath, QIcon(strPath));
    return *it;
}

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
