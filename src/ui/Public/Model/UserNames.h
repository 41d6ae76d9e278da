#pragma once

#include <QString>

// Translated names of user levels and rights, shown in the user lists, the user dialog's permission
// tree and the status bar.

// 0 "Super User", 1 "Administrator", 2 "Operator"; empty for any other level.
QString GetUserTypeName(int iLevel);
// The level whose name is the text; -1 for a text that names none.
int GetUserTypeByName(const QString& strName);
// The right's name; "NoPermission" for 0 in every language; empty for kinds without a name (202, 6,
// 11 and every unknown value).
QString GetPermissionName(int iKind);
// The kind whose name is the text; 0 for "No Permission" or "NoPermission", -1 for a text that names
// none.
int GetPermissionByName(const QString& strName);
