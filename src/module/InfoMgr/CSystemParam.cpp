/*
 * Holds the settings record in memory and lets it be changed only through setters that end in
 * Store or StoreText, which check the user's right, write under the mutex and set the modified
 * flag. Save turns that flag into one database write and clears it only after success; the
 * destructor calls Save for whatever is left. Empty storage folders are filled with defaults under
 * the home folder, and two flags remember this so that Save can write them back as empty. The
 * mutex serves threads that copy the record, while changes are expected from a single thread.
 */
#include "CSystemParam.h"

#include "DataProcess/CClipFileDataProcess.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgrText.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/Utilities/Utilities.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Vexmira
{

bool CSystemParam::IsVideoFolderShortEnough(const std::string& path)
{
    size_t length = path.size();
    // Trailing slashes do not count, so "/a//" has length 2; the root "/" keeps its one character.
    while (length > 1 && path[length - 1] == '/')
        --length;
    // The field's size includes the terminating zero, hence "less than". A folder of 100
    // characters needs 100 + 114 = 214, so the field must have at least 215 bytes.
    return length + kLongestRecordingName < sizeof(CLIPFILE_DATA::FilePath);
}

namespace
{

std::string HomeFolder()
{
    // A relative or empty HOME is passed over in favour of the account entry of the effective
    // user. With neither, the result is empty and the callers offer no default folder.
    if (const char* pszHome = std::getenv("HOME"); pszHome != nullptr && *pszHome == '/')
        return pszHome;
    const passwd* pUser = ::getpwuid(::geteuid());
    return pUser != nullptr && pUser->pw_dir != nullptr ? pUser->pw_dir : std::string();
}

} // namespace

std::string CSystemParam::DefaultVideoFolder()
{
    const std::string strHome = HomeFolder();
    return strHome.empty() ? std::string() : strHome + "/Vexmira/Video";
}

std::string CSystemParam::DefaultCaptureFolder()
{
    const std::string strHome = HomeFolder();
    return strHome.empty() ? std::string() : strHome + "/Vexmira/Capture";
}

CSystemParam::CSystemParam(const SYSTEM_PARAM_DATA& data, bool isDefault)
    : m_struData(data), m_bDefault(isDefault)
{
    FillDefaultFolders();
}

void CSystemParam::FillDefaultFolders()
{
    // A fresh install stores no folder: snapshots and recordings still need one to work at once.
    std::lock_guard<std::mutex> lock(m_mtxData);
    m_bVideoFolderDefault = m_struData.VideoFile[0] == '\0' && !DefaultVideoFolder().empty() &&
                            IsVideoFolderShortEnough(DefaultVideoFolder());
    // Filled without setting m_bModified, so merely loading the settings never causes a write.
    if (m_bVideoFolderDefault)
        CopyFixedText(m_struData.VideoFile, DefaultVideoFolder());
    m_bCaptureFolderDefault = m_struData.CaptureFile[0] == '\0' && !DefaultCaptureFolder().empty();
    if (m_bCaptureFolderDefault)
        CopyFixedText(m_struData.CaptureFile, DefaultCaptureFolder());
}

CSystemParam::~CSystemParam()
{
    // No error may leave a destructor; a failed write was reported where it happened.
    try
    {
        Save();
    }
    catch (const std::exception&)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CSystemParam]Unsaved settings dropped");
    }
}

bool CSystemParam::MayChange() const
{
    if (CSingleton<CUserMgr>::GetInstance()->HasRight(RIGHT_LOCAL_PARAMETERS, -1))
        return true;
    WriteLog(LOG_DBG, __FILE__, __LINE__,
             "[qe][CSystemParam::MayChange]No local parameters settings privilege.");
    return false;
}

// The result tells whether the user may change settings, not whether the value differed: storing
// an equal value answers true and leaves the modified flag alone.
template <typename T> bool CSystemParam::Store(T& field, T value)
{
    if (!MayChange())
        return false;
    if (field != value)
    {
        // The comparison above needs no lock as long as one thread makes all changes; the lock
        // keeps GetDataCopy from reading a half-written record.
        std::lock_guard<std::mutex> lock(m_mtxData);
        field = value;
        m_bModified = true;
    }
    return true;
}

// Like Store, answers true for an unchanged text. A caller that must know of a real change passes
// pChanged, which is set to true on a difference and otherwise left untouched.
template <size_t N> bool CSystemParam::StoreText(char (&field)[N], const std::string& value, bool* pChanged)
{
    if (value.empty() || !MayChange())
        return false;
    if (!SameFixedText(field, value))
    {
        std::lock_guard<std::mutex> lock(m_mtxData);
        CopyFixedText(field, value);
        m_bModified = true;
        if (pChanged)
            *pChanged = true;
    }
    return true;
}

void CSystemParam::SetTVWallCycleTime(int32_t value)
{
    Store(m_struData.TVWallCycleTime, value);
}

void CSystemParam::SetLogRetentionTime(int32_t value)
{
    Store(m_struData.LogRetentionTime, value);
}

void CSystemParam::SetPlaybackPriority(int32_t value)
{
    Store(m_struData.PlaybackPriority, value);
}

void CSystemParam::SetDisplayScale(int32_t value)
{
    Store(m_struData.DisplayScale, value);
}

void CSystemParam::SetNetworkPerformance(int32_t value)
{
    // Read before Store overwrites the field. Going from 1 to 2 raises the flag; setting 2 again
    // does not, nor does a refused change.
    const int32_t old = m_struData.NetworkPerformance;
    if (Store(m_struData.NetworkPerformance, value) && old != value)
        m_bNetworkPerformanceChanged = true;
}

void CSystemParam::SetPlayPerformance(int32_t value)
{
    const int32_t old = m_struData.PlayPerformance;
    if (Store(m_struData.PlayPerformance, value) && old != value)
        m_bPlayPerformanceChanged = true;
}

void CSystemParam::SetEnableToolBar(bool value)
{
    Store(m_struData.IsEnableToolBar, value);
}

void CSystemParam::SetAutoStart(bool value)
{
    Store(m_struData.IsAutoStart, value);
}

void CSystemParam::SetAutoLogin(bool value)
{
    Store(m_struData.IsAutoLogin, value);
}

void CSystemParam::SetAutoSyncTime(bool value)
{
    Store(m_struData.IsAutoSyncTime, value);
}

bool CSystemParam::SetResumePreview(bool value)
{
    return Store(m_struData.IsResumePreview, value);
}

bool CSystemParam::SetInstantPlaybackTime(int32_t value)
{
    return Store(m_struData.InstantPlaybackTime, value);
}

bool CSystemParam::SetCOMJoystick(int32_t value)
{
    return Store(m_struData.COMJoystick, value);
}

bool CSystemParam::SetSyncTime(const std::string& time)
{
    if (!IsValidTimeString(time.c_str()))
        return false;
    return StoreText(m_struData.SyncTime, time);
}

bool CSystemParam::SetVideoFile(const std::string& path)
{
    // The client deletes files inside its storage folders: never the system's nor the whole home.
    if (IsProtectedFolder(path) || !IsVideoFolderShortEnough(path))
        return false;
    // The change flag stays raised until Save succeeds or RestoreDefault runs.
    return StoreText(m_struData.VideoFile, path, &m_bVideoFileChanged);
}

bool CSystemParam::SetCaptureFile(const std::string& path)
{
    // Snapshot names are shorter than recording names: the same budget covers them.
    if (IsProtectedFolder(path) || !IsVideoFolderShortEnough(path))
        return false;
    return StoreText(m_struData.CaptureFile, path);
}

bool CSystemParam::SetDeviceConfigFile(const std::string& path)
{
    return StoreText(m_struData.DeviceConfigFile, path);
}

bool CSystemParam::SetMotionSoundFile(const std::string& path)
{
    return StoreText(m_struData.MotionSoundFile, path);
}

bool CSystemParam::SetVideoAbnormalSoundFile(const std::string& path)
{
    return StoreText(m_struData.VideoAbnormalSoundFile, path);
}

bool CSystemParam::SetAlarmInputSoundFile(const std::string& path)
{
    return StoreText(m_struData.AlarmInputSoundFile, path);
}

bool CSystemParam::SetDeviceAbnormalSoundFile(const std::string& path)
{
    return StoreText(m_struData.DeviceAbnormalSoundFile, path);
}

bool CSystemParam::Save()
{
    if (!m_bModified)
        return true;
    // A default folder the user never chose is stored as it was read: empty.
    SYSTEM_PARAM_DATA stored = GetDataCopy();
    // Both tests are needed: the flag stays set after the user picks another folder, and the
    // comparison then keeps the chosen path from being blanked. Only the copy is emptied, so the
    // folder in memory remains usable.
    if (m_bVideoFolderDefault && SameFixedText(stored.VideoFile, DefaultVideoFolder()))
        stored.VideoFile[0] = '\0';
    if (m_bCaptureFolderDefault && SameFixedText(stored.CaptureFile, DefaultCaptureFolder()))
        stored.CaptureFile[0] = '\0';
    // A failed write (a full disk) keeps the change to be saved again.
    if (!CSystemParamDataProcess::Save(stored))
        return false;
    m_bModified = false;
    // The settings now come from the user's own row.
    m_bDefault = false;
    m_bVideoFileChanged = false;
    m_bPlayPerformanceChanged = false;
    m_bNetworkPerformanceChanged = false;
    return true;
}

void CSystemParam::RestoreDefault()
{
    if (!MayChange())
        return;
    CSystemParamDataProcess::DeleteUserRow();
    // The defaults are loaded into a local copy, so the mutex is held for the assignment alone and
    // not during the database read.
    SYSTEM_PARAM_DATA defaults = m_struData;
    CSystemParamDataProcess::Select(defaults, SYSTEM_PARAM_DATA::Default);
    {
        std::lock_guard<std::mutex> lock(m_mtxData);
        m_struData = defaults;
    }
    // Cleared so that a later Save, or the one in the destructor, does not write back the row just
    // deleted.
    m_bModified = false;
    m_bVideoFileChanged = false;
    m_bPlayPerformanceChanged = false;
    m_bNetworkPerformanceChanged = false;
    m_bDefault = true;
    // Must stay outside the block above: it locks the same non-recursive mutex. It also sets both
    // default-folder flags anew for the reloaded record.
    FillDefaultFolders();
}

} // namespace Vexmira
