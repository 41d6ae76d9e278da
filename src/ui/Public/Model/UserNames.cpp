/*
 * Translates user levels and right kinds into names and finds the number again from a name. The
 * reverse lookups translate each candidate and compare the results, so they recognise a text only
 * in the language in use at the time of the call. Both right lookups walk kRightNames, so one
 * entry there serves both directions.
 */
#include "UserNames.h"

#include "InfoMgr/UserMgr/RightKind.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace
{

// Every right kind with a name, in id order. 202 has none; 404's name holds a literal bar.
constexpr std::array<std::pair<Vexmira::RightKind, const char*>, 29> kRightNames = {{
    {Vexmira::RIGHT_PREVIEW, QT_TRANSLATE_NOOP("CUserConfig", "Preview")},
    {Vexmira::RIGHT_PTZ_CONTROL, QT_TRANSLATE_NOOP("CUserConfig", "PTZ Control")},
    {Vexmira::RIGHT_SNAPSHOT, QT_TRANSLATE_NOOP("CUserConfig", "Snapshot")},
    {Vexmira::RIGHT_RECORD, QT_TRANSLATE_NOOP("CUserConfig", "Record")},
    {Vexmira::RIGHT_CAMERA_CONFIGURATION, QT_TRANSLATE_NOOP("CUserConfig", "Camera Configuration")},
    {Vexmira::RIGHT_PLAYBACK_REMOTE_FILE, QT_TRANSLATE_NOOP("CUserConfig", "Playback Remote File")},
    {Vexmira::RIGHT_DOWNLOAD_REMOTE_FILE, QT_TRANSLATE_NOOP("CUserConfig", "Download Remote File")},
    {Vexmira::RIGHT_REMOTE_RECORD, QT_TRANSLATE_NOOP("CUserConfig", "Remote Record")},
    {Vexmira::RIGHT_VOICE_TALK, QT_TRANSLATE_NOOP("CUserConfig", "Voice Talk")},
    {Vexmira::RIGHT_SYNCHRONIZE_TIME, QT_TRANSLATE_NOOP("CUserConfig", "Synchronize Time")},
    {Vexmira::RIGHT_BACKUP_LOCAL_SNAPSHOT, QT_TRANSLATE_NOOP("CUserConfig", "Backup Local Snapshot File")},
    {Vexmira::RIGHT_BACKUP_LOCAL_RECORD, QT_TRANSLATE_NOOP("CUserConfig", "Backup Local Record File")},
    {Vexmira::RIGHT_DEVICE_PARAMETERS, QT_TRANSLATE_NOOP("CUserConfig", "Device Parameter Configuration")},
    {Vexmira::RIGHT_BROADCAST, QT_TRANSLATE_NOOP("CUserConfig", "Broadcast")},
    {Vexmira::RIGHT_SEND_EMAIL, QT_TRANSLATE_NOOP("CUserConfig", "Send Email")},
    {Vexmira::RIGHT_OPERATE_TVWALL, QT_TRANSLATE_NOOP("CUserConfig", "Operate TVwall")},
    {Vexmira::RIGHT_RECORD_SCHEDULE, QT_TRANSLATE_NOOP("CUserConfig", "Set Record Schedule")},
    {Vexmira::RIGHT_DEVICE_MANAGEMENT, QT_TRANSLATE_NOOP("CUserConfig", "Device Management")},
    {Vexmira::RIGHT_GROUP_MANAGEMENT, QT_TRANSLATE_NOOP("CUserConfig", "Group Management")},
    {Vexmira::RIGHT_SMS_MANAGEMENT, QT_TRANSLATE_NOOP("CUserConfig", "Stream Media Server Management")},
    {Vexmira::RIGHT_NVR_MANAGEMENT, QT_TRANSLATE_NOOP("CUserConfig", "NVR Management")},
    {Vexmira::RIGHT_DECODER_MANAGEMENT, QT_TRANSLATE_NOOP("CUserConfig", "Decoder Management")},
    {Vexmira::RIGHT_CLOSE_SOFTWARE, QT_TRANSLATE_NOOP("CUserConfig", "Close Software")},
    {Vexmira::RIGHT_LOCAL_PARAMETERS, QT_TRANSLATE_NOOP("CUserConfig", "Local Parameters Settings")},
    {Vexmira::RIGHT_EMAP_CONFIGURATION, QT_TRANSLATE_NOOP("CUserConfig", "Emap Parameter Configuration")},
    {Vexmira::RIGHT_TVWALL_CONFIGURATION, QT_TRANSLATE_NOOP("CUserConfig", "TVwall Parameter Configuration")},
    {Vexmira::RIGHT_CONFIG_FILE, QT_TRANSLATE_NOOP("CUserConfig", "Import | Export Configuration File")},
    {Vexmira::RIGHT_ALL_LOGS, QT_TRANSLATE_NOOP("CUserConfig", "Operator All Logs")},
    {Vexmira::RIGHT_ALL_USERS, QT_TRANSLATE_NOOP("CUserConfig", "Operator All Users")},
}};

} // namespace

// The first argument of translate is the context under which the text is looked up. With a context
// that has no such entry, translate returns the English text unchanged.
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
    // The bound has to match the levels GetUserTypeName knows: a level added there but not here
    // would have a name that cannot be turned back. Without a translation, "Operator" fails at 0
    // and 1 and gives 2.
    for (int iLevel = 0; iLevel <= 2; ++iLevel)
    {
        if (GetUserTypeName(iLevel) == strName)
            return iLevel;
    }
    return -1;
}

QString GetPermissionName(int iKind)
{
    // Answered before the table is searched and not passed through translate, so this text is the
    // same in every language.
    if (iKind == 0)
        return QStringLiteral("NoPermission");
    for (const auto& [iId, pszName] : kRightNames)
    {
        // RightNumber turns the enum value into the plain number that callers pass. The table's
        // strings are only marked for translation, so the lookup happens at each call and follows
        // a language change.
        if (Vexmira::RightNumber(iId) == iKind)
            return QCoreApplication::translate("CUserConfig", pszName);
    }
    return QString();
}

int GetPermissionByName(const QString& strName)
{
    // The spelling without a space is what GetPermissionName gives for 0, so that name leads back
    // to 0. The other spelling is accepted as well.
    if (strName == QLatin1String("No Permission") || strName == QLatin1String("NoPermission"))
        return 0;
    for (const auto& [iId, pszName] : kRightNames)
    {
        // The comparison is exact, including case. If two rights had the same translation, the one
        // earlier in the table would be returned.
        if (QCoreApplication::translate("CUserConfig", pszName) == strName)
            return Vexmira::RightNumber(iId);
    }
    // Callers must test for a negative value, since 0 is a valid answer meaning no permission.
    return -1;
}
