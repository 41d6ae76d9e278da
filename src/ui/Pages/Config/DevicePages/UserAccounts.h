#pragma once

#include <QtGlobal>

#include <quadrel/Quadrel.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

// The device's user table, as the user pages of the device, NVR and decoder configurations read it.
namespace UserAccounts
{

constexpr int USER_ENTRIES = static_cast<int>(std::extent_v<decltype(QDR_USER_CFG::users)>);
constexpr uint8_t TYPE_GUEST = 0;
constexpr uint8_t TYPE_OPERATOR = 1;
constexpr uint8_t TYPE_ADMINISTRATOR = 2;
constexpr uint8_t TYPE_GUEST_LIKE = 3;
constexpr uint8_t TYPE_NONE = 255; // a table without types: its first entry is the administrator
// The slot of "Remote Parameter Settings" in a device account's remote rights (the device's table,
// not a right of this program).
constexpr size_t REMOTE_PARAMETERS_SLOT = 3;

// A free entry has no name.
inline bool IsFree(const QDR_USER_INFO& user)
{
    return user.name[0] == 0;
}

// An entry's name bytes as stored, up to the first zero.
inline std::string UserName(const QDR_USER_INFO& user)
{
    return std::string(user.name, ::strnlen(user.name, sizeof(user.name)));
}

// The device's administrator: type 2, or the first entry of a table whose entries carry no type.
inline bool IsAdministrator(const QDR_USER_CFG& table, int iEntry)
{
    const uint8_t byType = table.users[iEntry].userType;
    return byType == TYPE_ADMINISTRATOR || (byType == TYPE_NONE && iEntry == 0);
}

// The first free entry of the table (-1 when it is full) and the number of entries in use.
struct UserSlots
{
    int iFree = -1;
    int iUsed = 0;
};

inline UserSlots CountUserSlots(const QDR_USER_CFG& table)
{
    UserSlots counted;
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (!IsFree(table.users[i]))
            ++counted.iUsed;
        else if (counted.iFree < 0)
            counted.iFree = i;
    }
    return counted;
}

// The first entry named strName; -1 when none.
inline int FindUser(const QDR_USER_CFG& table, const std::string& strName)
{
    for (int i = 0; i < USER_ENTRIES; ++i)
    {
        if (UserName(table.users[i]) == strName)
            return i;
    }
    return -1;
}

// Whether the account logged in may change the device's parameters; an account the table does not
// hold is left to the device's own check.
inline bool MayChangeParameters(const QDR_USER_CFG& table, const std::string& strLogin)
{
    const int iEntry = FindUser(table, strLogin);
    return iEntry < 0 || table.users[iEntry].remoteRight[REMOTE_PARAMETERS_SLOT] == 1;
}

// Whether an entry may be deleted: the administrator, under whatever name, and the account the
// program is logged in with stay, so that a saved table never lacks either.
enum class UserRemoval
{
    Allowed,
    Administrator,
    InUse,
};

inline UserRemoval CheckUserRemoval(const QDR_USER_CFG& table, int iEntry, const std::string& strLogin)
{
    if (IsAdministrator(table, iEntry))
        return UserRemoval::Administrator;
    if (UserName(table.users[iEntry]) == strLogin.substr(0, sizeof(QDR_USER_INFO::name)))
        return UserRemoval::InUse;
    return UserRemoval::Allowed;
}

// The notice of a refused removal (translated in the generic context "QObject"); null when allowed.
inline const char* UserRemovalRefusal(UserRemoval removal)
{
    switch (removal)
    {
    case UserRemoval::Administrator:
        return QT_TRANSLATE_NOOP("QObject", "Can not delete administrator.");
    case UserRemoval::InUse:
        return QT_TRANSLATE_NOOP("QObject", "Can not delete the user in use.");
    case UserRemoval::Allowed:
        break;
    }
    return nullptr;
}

} // namespace UserAccounts
