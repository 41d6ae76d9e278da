#pragma once

// Every right kind a user can hold, by the number stored in TInfo_UserPermission. Right checks take a
// RightKind, so a bare number does not compile. Camera kinds target a stream key, device kinds a device
// key, the rest -1.
namespace Vexmira
{

enum class RightKind : int
{
    // Per camera.
    RIGHT_PREVIEW = 1,
    RIGHT_PTZ_CONTROL = 2,
    RIGHT_SNAPSHOT = 3,
    RIGHT_RECORD = 4,
    RIGHT_CAMERA_CONFIGURATION = 5,
    RIGHT_PLAYBACK_REMOTE_FILE = 7,
    RIGHT_DOWNLOAD_REMOTE_FILE = 8,
    RIGHT_REMOTE_RECORD = 9,
    RIGHT_VOICE_TALK = 10,
    RIGHT_SYNCHRONIZE_TIME = 12,
    RIGHT_BACKUP_LOCAL_SNAPSHOT = 13,
    RIGHT_BACKUP_LOCAL_RECORD = 14,
    // Per device.
    RIGHT_DEVICE_PARAMETERS = 100,
    RIGHT_BROADCAST = 101,
    // Global.
    RIGHT_SEND_EMAIL = 200,
    RIGHT_OPERATE_TVWALL = 201,
    RIGHT_UNNAMED_202 = 202,
    RIGHT_RECORD_SCHEDULE = 203,
    RIGHT_DEVICE_MANAGEMENT = 300,
    RIGHT_GROUP_MANAGEMENT = 301,
    RIGHT_SMS_MANAGEMENT = 302,
    RIGHT_NVR_MANAGEMENT = 303,
    RIGHT_DECODER_MANAGEMENT = 304,
    RIGHT_CLOSE_SOFTWARE = 400,
    RIGHT_LOCAL_PARAMETERS = 401,
    RIGHT_EMAP_CONFIGURATION = 402,
    RIGHT_TVWALL_CONFIGURATION = 403,
    RIGHT_CONFIG_FILE = 404,
    RIGHT_ALL_LOGS = 500,
    RIGHT_ALL_USERS = 501,
};
using enum RightKind;

// The number a right is stored under, and the right of a stored number: only the permission table and
// the rights page's item data cross between the two.
constexpr int RightNumber(RightKind kind)
{
    return static_cast<int>(kind);
}
constexpr RightKind RightOfNumber(int iNumber)
{
    return static_cast<RightKind>(iNumber);
}

} // namespace Vexmira
