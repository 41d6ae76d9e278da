/*
 * Loads and stores the general settings as one fixed-size record per ConfigType in
 * TCfg_SystemParam. Select can read either the defaults row or the user's row, while Save and
 * DeleteUserRow touch the user's row alone. The column positions in Select follow the order given
 * by Columns, and Save relies on one parameter list that fits both its UPDATE and its INSERT. The
 * compile-time checks ahead of the code pin the memory layout of the record, since it is handed on
 * as raw bytes.
 */
#include "CSystemParamDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace Vexmira
{

// The layout the TV-wall library copies.
static_assert(std::is_trivially_copyable_v<SYSTEM_PARAM_DATA> &&
              std::is_standard_layout_v<SYSTEM_PARAM_DATA>);
// The last field starts at 1864 and takes 4 bytes, which gives 1868 with no padding at the end.
// Adding, removing or resizing a field breaks this check or one of the offsets below, and then the
// receiving library's view of the record no longer matches either.
static_assert(sizeof(SYSTEM_PARAM_DATA) == 1868);
static_assert(offsetof(SYSTEM_PARAM_DATA, TVWallCycleTime) == 0);
static_assert(offsetof(SYSTEM_PARAM_DATA, LogRetentionTime) == 4);
static_assert(offsetof(SYSTEM_PARAM_DATA, PictureQuality) == 8);
static_assert(offsetof(SYSTEM_PARAM_DATA, PlaybackPriority) == 12);
static_assert(offsetof(SYSTEM_PARAM_DATA, IsEnableToolBar) == 16);
static_assert(offsetof(SYSTEM_PARAM_DATA, IsAutoStart) == 17);
static_assert(offsetof(SYSTEM_PARAM_DATA, IsAutoLogin) == 18);
// The three flags before it take one byte each from 16, so the text starts at 19 without padding.
// Each of the seven texts is 257 bytes long, so the next one starts at 19 + 257 = 276, and so on.
static_assert(offsetof(SYSTEM_PARAM_DATA, VideoFile) == 19);
static_assert(offsetof(SYSTEM_PARAM_DATA, CaptureFile) == 276);
static_assert(offsetof(SYSTEM_PARAM_DATA, DeviceConfigFile) == 533);
static_assert(offsetof(SYSTEM_PARAM_DATA, MotionSoundFile) == 790);
static_assert(offsetof(SYSTEM_PARAM_DATA, VideoAbnormalSoundFile) == 1047);
static_assert(offsetof(SYSTEM_PARAM_DATA, AlarmInputSoundFile) == 1304);
static_assert(offsetof(SYSTEM_PARAM_DATA, DeviceAbnormalSoundFile) == 1561);
// The last text ends at 1561 + 257 = 1818. Two padding bytes follow, because a 32-bit integer has
// to start at a multiple of 4.
static_assert(offsetof(SYSTEM_PARAM_DATA, ConfigType) == 1820);
static_assert(offsetof(SYSTEM_PARAM_DATA, DatabaseVersion) == 1824);
static_assert(offsetof(SYSTEM_PARAM_DATA, NetworkPerformance) == 1828);
static_assert(offsetof(SYSTEM_PARAM_DATA, PlayPerformance) == 1832);
static_assert(offsetof(SYSTEM_PARAM_DATA, DisplayScale) == 1836);
static_assert(offsetof(SYSTEM_PARAM_DATA, IsAutoSyncTime) == 1840);
static_assert(offsetof(SYSTEM_PARAM_DATA, SyncTime) == 1841);
// SyncTime holds eight characters and the terminator, so 1841 + 9 = 1850. This flag ends at 1851,
// and one padding byte brings the next integer to 1852.
static_assert(offsetof(SYSTEM_PARAM_DATA, IsResumePreview) == 1850);
static_assert(offsetof(SYSTEM_PARAM_DATA, InstantPlaybackTime) == 1852);
static_assert(offsetof(SYSTEM_PARAM_DATA, COMJoystick) == 1856);
static_assert(offsetof(SYSTEM_PARAM_DATA, isSwitch) == 1860);
static_assert(offsetof(SYSTEM_PARAM_DATA, WindowNum) == 1864);

// The order here is the one Select counts on: index 14 is ConfigType and index 16 is Reserved,
// neither of which is read into the record. A column added in the middle shifts every later index
// there.
const std::vector<std::string>& CSystemParamDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"TVWallCycleTime",
                                                       "LogRetentionTime",
                                                       "PictureQuality",
                                                       "PlaybackPriority",
                                                       "IsEnableToolBar",
                                                       "IsAutoStart",
                                                       "IsAutoLogin",
                                                       "VideoFile",
                                                       "CaptureFile",
                                                       "DeviceConfigFile",
                                                       "MotionSoundFile",
                                                       "VideoAbnormalSoundFile",
                                                       "AlarmInputSoundFile",
                                                       "DeviceAbnormalSoundFile",
                                                       "ConfigType",
                                                       "DatabaseVersion",
                                                       "Reserved",
                                                       "NetworkPerformance",
                                                       "PlayPerformance",
                                                       "DisplayScale",
                                                       "IsAutoSyncTime",
                                                       "SyncTime",
                                                       "IsResumePreview",
                                                       "InstantPlaybackTime",
                                                       "COMJoystick"};
    return s_columns;
}

bool CSystemParamDataProcess::Select(SYSTEM_PARAM_DATA& out, int configType)
{
    bool found = false;
    // Rows are read into a local record first, so that the caller's isSwitch and WindowNum are
    // still available once a row has been found.
    SYSTEM_PARAM_DATA row;
    QueryRows("SELECT * FROM TCfg_SystemParam WHERE (ConfigType = ?);", {configType},
              [&found, &row](const CSQLite3Recordset& rs)
              {
                  // Only the first matching row counts; further rows of the same ConfigType are
                  // passed over and cannot overwrite it.
                  if (found)
                      return;
                  found = true;
                  row.TVWallCycleTime = rs.GetInt(0);
                  row.LogRetentionTime = rs.GetInt(1);
                  row.PictureQuality = rs.GetInt(2);
                  row.PlaybackPriority = rs.GetInt(3);
                  // Flags are stored as integers, and any value other than 0 reads as true.
                  row.IsEnableToolBar = rs.GetInt(4) != 0;
                  row.IsAutoStart = rs.GetInt(5) != 0;
                  row.IsAutoLogin = rs.GetInt(6) != 0;
                  CopyFixedText(row.VideoFile, rs.GetString(7));
                  CopyFixedText(row.CaptureFile, rs.GetString(8));
                  CopyFixedText(row.DeviceConfigFile, rs.GetString(9));
                  CopyFixedText(row.MotionSoundFile, rs.GetString(10));
                  CopyFixedText(row.VideoAbnormalSoundFile, rs.GetString(11));
                  CopyFixedText(row.AlarmInputSoundFile, rs.GetString(12));
                  CopyFixedText(row.DeviceAbnormalSoundFile, rs.GetString(13));
                  // Index 14 is skipped because ConfigType is known from the query and is set
                  // after the read. Index 16, Reserved, has no field in the record, so the next
                  // value comes from index 17.
                  row.DatabaseVersion = rs.GetInt(15);
                  row.NetworkPerformance = rs.GetInt(17);
                  row.PlayPerformance = rs.GetInt(18);
                  row.DisplayScale = rs.GetInt(19);
                  row.IsAutoSyncTime = rs.GetInt(20) != 0;
                  CopyFixedText(row.SyncTime, rs.GetString(21));
                  row.IsResumePreview = rs.GetInt(22) != 0;
                  row.InstantPlaybackTime = rs.GetInt(23);
                  row.COMJoystick = rs.GetInt(24);
              });
    if (!found)
    {
        // Zero bytes are not the same as a freshly constructed record: TVWallCycleTime becomes 0
        // instead of -1, SyncTime becomes an empty text and WindowNum becomes 0 instead of 16. The
        // caller's two window-switch values are lost here as well. The cast to void* tells the
        // compiler that overwriting a type with member initialisers is intended.
        std::memset(static_cast<void*>(&out), 0, sizeof(out));
        return false;
    }
    // The two window-switch values are not part of the row: the caller's stay.
    row.ConfigType = configType;
    // These must be copied before the assignment below, which replaces the whole of out, including
    // both values.
    row.isSwitch = out.isSwitch;
    row.WindowNum = out.WindowNum;
    out = row;
    return true;
}

bool CSystemParamDataProcess::Save(const SYSTEM_PARAM_DATA& in)
{
    // A failed count has to end the call. Carrying on with the initial 0 would lead to the INSERT
    // and could add a second user row beside an existing one.
    int64_t count = 0;
    if (!QueryInt("SELECT COUNT(*) FROM TCfg_SystemParam WHERE (ConfigType = ?);", {SYSTEM_PARAM_DATA::User},
                  count))
        return false;
    // The order of the values is shared by both statements below: 22 settings, then ConfigType as
    // the 23rd. In the UPDATE that last value fills the WHERE clause, in the INSERT it fills the
    // last column. A new setting therefore goes before ConfigType, at the same place in this list
    // and in both statements. The ConfigType held by the incoming record is ignored, so saving a
    // record loaded from the defaults still writes the user's row.
    CSQLiteParams params = {in.TVWallCycleTime,
                            in.LogRetentionTime,
                            in.PictureQuality,
                            in.PlaybackPriority,
                            in.IsEnableToolBar,
                            in.IsAutoStart,
                            in.IsAutoLogin,
                            in.VideoFile,
                            in.CaptureFile,
                            in.DeviceConfigFile,
                            in.MotionSoundFile,
                            in.VideoAbnormalSoundFile,
                            in.AlarmInputSoundFile,
                            in.DeviceAbnormalSoundFile,
                            in.NetworkPerformance,
                            in.PlayPerformance,
                            in.DisplayScale,
                            in.IsAutoSyncTime,
                            in.SyncTime,
                            in.IsResumePreview,
                            in.InstantPlaybackTime,
                            in.COMJoystick,
                            SYSTEM_PARAM_DATA::User};
    // DatabaseVersion and Reserved are named in neither statement: an update leaves them as they
    // are, and an insert leaves them to the table's column defaults.
    if (count > 0)
        return ExecuteSQL(
            "UPDATE TCfg_SystemParam SET TVWallCycleTime = ?, LogRetentionTime = ?, PictureQuality = ?, "
            "PlaybackPriority = ?, IsEnableToolBar = ?, IsAutoStart = ?, IsAutoLogin = ?, "
            "VideoFile = ?, CaptureFile = ?, DeviceConfigFile = ?, MotionSoundFile = ?, "
            "VideoAbnormalSoundFile = ?, AlarmInputSoundFile = ?, DeviceAbnormalSoundFile = ?, "
            "NetworkPerformance = ?, PlayPerformance = ?, DisplayScale = ?, IsAutoSyncTime = ?, "
            "SyncTime = ?, IsResumePreview = ?, InstantPlaybackTime = ?, COMJoystick = ? "
            "WHERE (ConfigType = ?);",
            params);
    return ExecuteSQL(
        "INSERT INTO TCfg_SystemParam (TVWallCycleTime, LogRetentionTime, PictureQuality, "
        "PlaybackPriority, IsEnableToolBar, IsAutoStart, IsAutoLogin, VideoFile, CaptureFile, "
        "DeviceConfigFile, MotionSoundFile, VideoAbnormalSoundFile, AlarmInputSoundFile, "
        "DeviceAbnormalSoundFile, NetworkPerformance, PlayPerformance, DisplayScale, IsAutoSyncTime, "
        "SyncTime, IsResumePreview, InstantPlaybackTime, COMJoystick, ConfigType) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        params);
}

bool CSystemParamDataProcess::DeleteUserRow()
{
    // The defaults row has ConfigType 0 and is not matched. After this, Select for the user type
    // finds no row and returns false with a zeroed record, so it is up to the caller to load the
    // defaults.
    return ExecuteSQL("DELETE FROM TCfg_SystemParam WHERE (ConfigType = ?);", {SYSTEM_PARAM_DATA::User});
}

} // namespace Vexmira
