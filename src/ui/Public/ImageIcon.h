#pragma once

#include <QIcon>
#include <QString>

// The icon of the first picture of that name in the program's image folders (the top folder, public,
// control panel, menu bar, alarm event, tab); an empty icon when none has it. Folders are not pictures.
QIcon GetImageIcon(const QString& strFileName);
