#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One local user account (TInfo_User), fields in column order.
struct USER_DATA
{
    // Type of the super user.
    static constexpr int32_t SuperAdmin = 0;

    int32_t LSH = -1;
    char Name[65] = {};
    // Stored as the user object hands it over; wide enough for a salted password-hash string.
    char Password[128] = {};
    int32_t Type = SuperAdmin;
    int32_t LoginTimes = 0;
    int64_t LastLoginTime = 0;
};

// TInfo_User: the client's own user accounts.
class CUserDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // Every user in table order. False when a failure was reported and handled.
    static bool SelectAll(std::vector<USER_DATA>& out);
    // Sets user.LSH to the key of the new row; -1 (and false) when the row could not be written.
    static bool Insert(USER_DATA& user);
    static bool Update(const USER_DATA& user);
    static bool Delete(int lsh);
};

} // namespace Vexmira
