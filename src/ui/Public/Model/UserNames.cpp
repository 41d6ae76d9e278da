#include "UserNames.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace
{

// Every right kind with a name, in id order. 202 has none; 404's name holds a literal bar.
constexpr std::array<std::pair<int, const char*>, 29> kRightNames = {{
    {1, QT_TRANSLATE_NOOP("CUserConfig", "Preview")},
    {2, QT_TRANSLATE_NOOP("CUserConfig", "PTZ Control")},
    {3, QT_TRANSLATE_NOOP("CUserConfig", "Snapshot")},
    {4, QT_TRANSLATE_NOOP("CUserConfig", "Record")},
    {5, QT_TRANSLATE_NOOP("CUserConfig", "Camera Configuration")},
    {7, QT_TRANSLATE_NOOP("CUserConfig", "Playback Remote File")},
    {8, QT_TRANSLATE_NOOP("CUserConfig", "Download Remote File")},
    {9, QT_TRANSLATE_NOOP("CUserConfig", "Remote Record")},
    {10, QT_TRANSLATE_NOOP("CUserConfig", "Voice Talk")},
    {12, QT_TRANSLATE_NOOP("CUserConfig", "Synchronize Time")},
    {13, QT_TRANSLATE_NOOP("CUserConfig", "Backup Local Snapshot File")},
    {14, QT_TRANSLATE_NOOP("CUserConfig", "Backup Local Record File")},
    {100, QT_TRANSLATE_NOOP("CUserConfig", "Device Parameter Configuration")},
    {101, QT_TRANSLATE_NOOP("CUserConfig", "Broadcast")},
    {200, QT_TRANSLATE_NOOP("CUserConfig", "Send Email")},
    {201, QT_TRANSLATE_NOOP("CUserConfig", "Operate TVwall")},
    {203, QT_TRANSLATE_NOOP("CUserConfig", "Set Record Schedule")},
    {300, QT_TRANSLATE_NOOP("CUserConfig", "Device Management")},
    {301, QT_TRANSLATE_NOOP("CUserConfig", "Group Management")},
    {302, QT_TRANSLATE_NOOP("CUserConfig", "Stream Media Server Management")},
    {303, QT_TRANSLATE_NOOP("CUserConfig", "NVR Management")},
    {304, QT_TRANSLATE_NOOP("CUserConfig", "Decoder Management")},
    {400, QT_TRANSLATE_NOOP("CUserConfig", "Close Software")},
    {401, QT_TRANSLATE_NOOP("CUserConfig", "Local Parameters Settings")},
    {402, QT_TRANSLATE_NOOP("CUserConfig", "Emap Parameter Configuration")},
    {403, QT_TRANSLATE_NOOP("CUserConfig", "TVwall Parameter Configuration")},
    {404, QT_TRANSLATE_NOOP("CUserConfig", "Import | Export Configuration File")},
    {500, QT_TRANSLATE_NOOP("CUserConfig", "Operator All Logs")},
    {501, QT_TRANSLATE_NOOP("CUserConfig", "Operator All Users")},
}};

} // namespace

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

int GetUserTypeByName(const QString& strName)
{
    for (int iLevel = 0; iLevel <= 2; ++iLevel)
    {
        if (GetUserTypeName(iLevel) == strName)
            return iLevel;
    }
    return -1;
}

QString GetPermissionName(int iKind)
{
    if (iKind == 0)
        return QStringLiteral("NoPermission");
    for (const auto& [iId, pszName] : kRightNames)
    {
        if (iId == iKind)
            return QCoreApplication::translate("CUserConfig", pszName);
    }
    return QString();
}

int GetPermissionByName(const QString& strName)
{
    if (strName == QLatin1String("No Permission") || strName == QLatin1String("NoPermission"))
        return 0;
    for (const auto& [iId, pszName] : kRightNames)
    {
        if (QCoreApplication::translate("CUserConfig", pszName) == strName)
            return iId;
    }
    return -1;
}
