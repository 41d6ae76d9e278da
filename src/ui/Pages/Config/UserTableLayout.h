#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

// The device's user table (the user configuration block): a 4-byte header, then 32 entries of 792 bytes.
// Read by the user pages of the device, NVR and decoder configurations.
namespace UserTableLayout
{

constexpr size_t USER_HEADER = 4;
constexpr size_t USER_ENTRY = 792;
constexpr int USER_ENTRIES = 32;
constexpr size_t USER_NAME_WIDTH = 32;
constexpr size_t USER_IPV4 = 624;
constexpr size_t USER_MAC = 768;
constexpr size_t USER_LEVEL = 774;
constexpr uint8_t LEVEL_ADMINISTRATOR = 2;
constexpr uint8_t LEVEL_NONE = 255; // a table without types: its first entry is the administrator

// Where entry i starts.
constexpr size_t UserAt(int iEntry)
{
    return USER_HEADER + USER_ENTRY * static_cast<size_t>(iEntry);
}

// An entry's name bytes as stored, up to the first zero.
inline std::string UserName(std::span<const uint8_t> table, int iEntry)
{
    const auto* pName = reinterpret_cast<const char*>(table.data() + UserAt(iEntry));
    return std::string(pName, ::strnlen(pName, USER_NAME_WIDTH));
}

// The device's administrator: type 2, or the first entry of a table whose entries carry no type.
inline bool IsAdministrator(std::span<const uint8_t> table, int iEntry)
{
    const uint8_t byLevel = table[UserAt(iEntry) + USER_LEVEL];
    return byLevel == LEVEL_ADMINISTRATOR || (byLevel == LEVEL_NONE && iEntry == 0);
}

// Whether an entry may be deleted: the administrator, under whatever name, and the account the
// program is logged in with stay, so that a saved table never lacks either.
enum class UserRemoval
{
    Allowed,
    Administrator,
    InUse,
};

inline UserRemoval CheckUserRemoval(std::span<const uint8_t> table, int iEntry, const std::string& strLogin)
{
    if (IsAdministrator(table, iEntry))
        return UserRemoval::Administrator;
    if (UserName(table, iEntry) == strLogin.substr(0, USER_NAME_WIDTH))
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

} // namespace UserTableLayout
