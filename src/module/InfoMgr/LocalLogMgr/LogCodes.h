#pragma once

// Every code the client writes into its local logs: the LogType column of TLog_Operation and of
// TLog_System. Writers take these types, so a bare number does not compile; the log search groups operation
// codes by their hundreds.
namespace Vexmira
{

enum class OperationLogCode : int
{
    OPLOG_ADD_DEVICE = 0,
    OPLOG_MODIFY_DEVICE = 1,
    OPLOG_REMOVE_DEVICE = 2,
    OPLOG_REMOTE_SETTING = 3,
    OPLOG_ADD_NVR = 4,
    OPLOG_ADD_GROUP = 100,
    OPLOG_MODIFY_GROUP = 101,
    OPLOG_REMOVE_GROUP = 102,
    OPLOG_IMPORT_CAMERA = 103,
    OPLOG_MODIFY_CAMERA = 104,
    OPLOG_REMOVE_CAMERA = 105,
    OPLOG_START_PREVIEW = 200,
    OPLOG_STOP_PREVIEW = 201,
    OPLOG_PREVIEW_SNAPSHOT = 204,
    OPLOG_START_PREVIEW_RECORD = 205,
    OPLOG_STOP_PREVIEW_RECORD = 206,
    OPLOG_PTZ_CONTROL = 300,
    OPLOG_START_VOICE_TALK = 400,
    OPLOG_STOP_VOICE_TALK = 401,
    OPLOG_SYNCHRONIZE_TIME = 500,
    OPLOG_START_REMOTE_PLAYBACK = 800,
    OPLOG_STOP_REMOTE_PLAYBACK = 801,
    OPLOG_START_PLAYBACK = 802,
    OPLOG_STOP_PLAYBACK = 803,
    OPLOG_START_PLAYBACK_DOWNLOAD = 804,
    OPLOG_STOP_PLAYBACK_DOWNLOAD = 805,
    OPLOG_PLAYBACK_SNAPSHOT = 806,
    OPLOG_PREVIEW_SNAPSHOT_FILE = 900,
    OPLOG_START_LOCAL_PLAYBACK = 1000,
    OPLOG_STOP_LOCAL_PLAYBACK = 1001,
    OPLOG_EXPORT_CONFIG_FILE = 1102,
    OPLOG_IMPORT_CONFIG_FILE = 1103,
    OPLOG_LOCAL_LOG_SEARCH = 1300,
    OPLOG_LOCAL_LOG_BACKUP = 1400,
    OPLOG_ADD_MAP = 1500,
    OPLOG_MODIFY_MAP = 1501,
    OPLOG_REMOVE_MAP = 1502,
    OPLOG_ADD_HOTSPOT = 1503,
    OPLOG_MODIFY_HOTSPOT = 1504,
    OPLOG_REMOVE_HOTSPOT = 1505,
    OPLOG_ADD_HOTZONE = 1506,
    OPLOG_MODIFY_HOTZONE = 1507,
    OPLOG_REMOVE_HOTZONE = 1508,
    OPLOG_EMAIL_SENT = 1600,
    OPLOG_EMAIL_FAILED = 1601,
    OPLOG_LOCAL_PARAMETERS = 1800,
    OPLOG_ADD_USER = 1900,
    OPLOG_DELETE_USER = 1901,
    OPLOG_MODIFY_USER = 1902,
    OPLOG_BROADCAST = 2000,
    OPLOG_DEVICE_ARMED = 2100,
    OPLOG_DEVICE_DISARMED = 2101,
    OPLOG_DECODER_ARMED = 2102,
    OPLOG_DECODER_DISARMED = 2103,
};
using enum OperationLogCode;

enum class SystemLogType : int
{
    SYSLOG_USER_LOGIN = 0,
    SYSLOG_USER_LOGOUT = 1,
    SYSLOG_USER_LOCK = 2,
    SYSLOG_USER_UNLOCK = 3,
    SYSLOG_LOGIN_FAILED = 4,
};
using enum SystemLogType;

// The number a code is stored under in the LogType column.
constexpr int LogCodeNumber(OperationLogCode code)
{
    return static_cast<int>(code);
}
constexpr int LogCodeNumber(SystemLogType type)
{
    return static_cast<int>(type);
}

} // namespace Vexmira
