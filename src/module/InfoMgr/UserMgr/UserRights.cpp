#include "UserRights.h"

#include "Public/CError.h"

#include <algorithm>
#include <array>

namespace Vexmira
{

namespace
{

// The super user's list; the administrator's is the same without the last two, the operator's is
// its first 17 kinds.
constexpr std::array<int, 25> kSuperUserRights = {
    1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 100, 101, 200, 202, 203, 300, 301, 400, 401, 402, 404, 500, 501};
constexpr size_t kAdministratorRightCount = 23;
constexpr size_t kOperatorRightCount = 17;

size_t RightCountOfLevel(int level)
{
    switch (level)
    {
    case USER_LEVEL_SUPER:
        return kSuperUserRights.size();
    case USER_LEVEL_ADMINISTRATOR:
        return kAdministratorRightCount;
    case USER_LEVEL_OPERATOR:
        return kOperatorRightCount;
    default:
        throw CError(CError::UnknownEnumValue, "未知的用户类型", 0);
    }
}

} // namespace

std::vector<int> GetDefaultRights(int level)
{
    const size_t count = RightCountOfLevel(level);
    return std::vector<int>(kSuperUserRights.begin(), kSuperUserRights.begin() + count);
}

bool IsRightOfLevel(int level, int kind)
{
    const size_t count = RightCountOfLevel(level);
    if (level == USER_LEVEL_SUPER)
        return true;
    const auto end = kSuperUserRights.begin() + count;
    return std::find(kSuperUserRights.begin(), end, kind) != end;
}

bool IsCameraRight(int kind)
{
    return (kind >= 1 && kind <= 5) || (kind >= 7 && kind <= 10) || (kind >= 12 && kind <= 14);
}

bool IsDeviceRight(int kind)
{
    return kind == 100 || kind == 101;
}

bool IsGlobalRight(int kind)
{
    return (kind >= 200 && kind <= 203) || (kind >= 300 && kind <= 304) || (kind >= 400 && kind <= 404) ||
           kind == 500 || kind == 501;
}

} // namespace Vexmira
