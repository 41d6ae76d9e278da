#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// The client's general settings: one row of TCfg_SystemParam, fields in column order, followed by
// the two window-switch values that no table operation touches. A fixed record: the TV-wall library
// receives it by copy.
struct SYSTEM_PARAM_DATA
{
    // ConfigType of the shipped factory defaults (never written) and of the user's own settings.
    static constexpr int32_t Default = 0;
    static constexpr int32_t User = 1;

    int32_t TVWallCycleTime = -1;
    // Days the local logs are kept.
    int32_t LogRetentionTime = -1;
    int32_t PictureQuality = 0;
    int32_t PlaybackPriority = 0;
    bool IsEnableToolBar = false;
    bool IsAutoStart = false;
    bool IsAutoLogin = true;
    char VideoFile[257] = {};
    char CaptureFile[257] = {};
    char DeviceConfigFile[257] = {};
    char MotionSoundFile[257] = {};
    char VideoAbnormalSoundFile[257] = {};
    char AlarmInputSoundFile[257] = {};
    char DeviceAbnormalSoundFile[257] = {};
    int32_t ConfigType = Default;
    // Read with the row, never written by it.
    int32_t DatabaseVersion = 0;
    int32_t NetworkPerformance = 0;
    int32_t PlayPerformance = 0;
    int32_t DisplayScale = 0;
    bool IsAutoSyncTime = false;
    // "hh:mm:ss"
    char SyncTime[9] = "00:00:00";
    bool IsResumePreview = false;
    int32_t InstantPlaybackTime = 0;
    int32_t COMJoystick = 0;
    int32_t isSwitch = 0;
    int32_t WindowNum = 16;
};

// TCfg_SystemParam: the factory-defaults row and the user's row, told apart by ConfigType.
class CSystemParamDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // The row of the type: true with the record filled (ConfigType set to the type asked for); false
    // with the whole record set to zero bytes when there is no such row or the read failed.
    static bool Select(SYSTEM_PARAM_DATA& out, int configType);
    // Writes the record as the user's row: updated when it exists, inserted otherwise. False, with
    // nothing written, when a statement failed (reported and handled).
    static bool Save(const SYSTEM_PARAM_DATA& in);
    // Removes the user's row, so that the next load falls back to the defaults.
    static bool DeleteUserRow();
};

} // namespace Vexmira
