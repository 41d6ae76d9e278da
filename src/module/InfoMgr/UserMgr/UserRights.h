#pragma once

#include "RightKind.h"

#include <vector>

namespace Vexmira
{

// User levels.
enum UserLevel : int
{
    USER_LEVEL_SUPER = 0,
    USER_LEVEL_ADMINISTRATOR = 1,
    USER_LEVEL_OPERATOR = 2,
};

// The kinds a level may hold, in the order the user dialog lists them. A level other than 0, 1 and 2
// throws CError kind 2.
std::vector<RightKind> GetDefaultRights(int level);
// True for level 0; for levels 1 and 2 whether the kind is on the level's list; any other level
// throws like GetDefaultRights.
bool IsRightOfLevel(int level, RightKind kind);

// Scopes of the right kinds: a camera kind targets a stream key, a device kind a device key, a global
// kind nothing.
bool IsCameraRight(RightKind kind);
bool IsDeviceRight(RightKind kind);
bool IsGlobalRight(RightKind kind);

} // namespace Vexmira
