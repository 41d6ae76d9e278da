/*
 * Turns a user level into its display name, translated in the context CUserLoginDialog; a level
 * outside 0 to 2 gives an empty string.
 */
#include "UserTypeName.h"

#include <QCoreApplication>

QString GetUserTypeName(int iLevel)
{
    switch (iLevel)
    {
    case 0:
        return QCoreApplication::translate("CUserLoginDialog", "Super User");
    case 1:
        return QCoreApplication::translate("CUserLoginDialog", "Administrator");
    case 2:
        return QCoreApplication::translate("CUserLoginDialog", "Operator");
    default:
        return QString();
    }
}
