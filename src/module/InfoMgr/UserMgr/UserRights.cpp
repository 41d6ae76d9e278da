/*
 * Decides which rights a user level may hold and what a right applies to. One ordered table serves
 * the three levels: a level's list is the first entries of it, so an entry's position decides who
 * gets it. Both level functions take the count first, which also rejects unknown levels. The scope
 * checks go by number ranges and consult neither table nor level.
 */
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
constexpr std::array<RightKind, 25> kSuperUserRights = {
    RIGHT_PREVIEW,
    RIGHT_PTZ_CONTROL,
    RIGHT_SNAPSHOT,
    RIGHT_RECORD,
    RIGHT_CAMERA_CONFIGURATION,
    RIGHT_PLAYBACK_REMOTE_FILE,
    RIGHT_DOWNLOAD_REMOTE_FILE,
    RIGHT_REMOTE_RECORD,
    RIGHT_VOICE_TALK,
    RIGHT_SYNCHRONIZE_TIME,
    RIGHT_BACKUP_LOCAL_SNAPSHOT,
    RIGHT_BACKUP_LOCAL_RECORD,
    RIGHT_DEVICE_PARAMETERS,
    RIGHT_BROADCAST,
    RIGHT_SEND_EMAIL,
    RIGHT_UNNAMED_202,
    RIGHT_RECORD_SCHEDULE,
    RIGHT_DEVICE_MANAGEMENT,
    RIGHT_GROUP_MANAGEMENT,
    RIGHT_CLOSE_SOFTWARE,
    RIGHT_LOCAL_PARAMETERS,
    RIGHT_EMAP_CONFIGURATION,
    RIGHT_CONFIG_FILE,
    RIGHT_ALL_LOGS,
    RIGHT_ALL_USERS,
};
constexpr size_t kAdministratorRightCount = 23;
// Ends at RIGHT_RECORD_SCHEDULE; a kind inserted before it pushes that one off the operator's list
// unless the count grows too.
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

std::vector<RightKind> GetDefaultRights(int level)
{
    const size_t count = RightCountOfLevel(level);
    return std::vector<RightKind>(kSuperUserRights.begin(), kSuperUserRights.begin() + count);
}

bool IsRightOfLevel(int level, RightKind kind)
{
    const size_t count = RightCountOfLevel(level);
    // Also true for kinds outside the table, such as RIGHT_OPERATE_TVWALL, which
    // GetDefaultRights(0) does not return.
    if (level == USER_LEVEL_SUPER)
        return true;
    const auto end = kSuperUserRights.begin() + count;
    return std::find(kSuperUserRights.begin(), end, kind) != end;
}

bool IsCameraRight(RightKind kind)
{
    // 6 and 11 name no kind but can come out of RightOfNumber, so the ranges skip them.
    return (kind >= RIGHT_PREVIEW && kind <= RIGHT_CAMERA_CONFIGURATION) ||
           (kind >= RIGHT_PLAYBACK_REMOTE_FILE && kind <= RIGHT_VOICE_TALK) ||
           (kind >= RIGHT_SYNCHRONIZE_TIME && kind <= RIGHT_BACKUP_LOCAL_RECORD);
}

bool IsDeviceRight(RightKind kind)
{
    return kind == RIGHT_DEVICE_PARAMETERS || kind == RIGHT_BROADCAST;
}

bool IsGlobalRight(RightKind kind)
{
    // Wider than the table: 201, 302 to 304 and 403 are global but on no level's list.
    return (kind >= RIGHT_SEND_EMAIL && kind <= RIGHT_RECORD_SCHEDULE) ||
           (kind >= RIGHT_DEVICE_MANAGEMENT && kind <= RIGHT_DECODER_MANAGEMENT) ||
           (kind >= RIGHT_CLOSE_SOFTWARE && kind <= RIGHT_CONFIG_FILE) || kind == RIGHT_ALL_LOGS ||
           kind == RIGHT_ALL_USERS;
}

} // namespace Vexmira
