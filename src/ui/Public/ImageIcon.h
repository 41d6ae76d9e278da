#pragma once

#include <QIcon>
#include <QString>

// The icon of an image file, made once per file and shared (GUI thread): an icon reads its file's
// sizes when made, which costs more than the rest of a tool button.
QIcon GetCachedIcon(const QString& strPath);
// The icon of the first picture of that name in the program's image folders (the top folder, public,
// control panel, menu bar, alarm event, tab); an empty icon when none has it. Folders are not pictures.
QIcon GetImageIcon(const QString& strFileName);
// The resource path GetImageIcon takes the picture from; empty when no folder has it.
QString FindImagePath(const QString& strFileName);
// The title bar's menus name their icons by file name only.
inline QIcon FindMenuIcon(const QString& strFileName)
{
    return GetImageIcon(strFileName);
}
