#pragma once

#include "DataProcess/CSystemParamDataProcess.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace Vexmira
{

// The client's general settings in memory. Setters store a differing value and mark the record
// modified; only Save writes it. Changes need the logged-in user's right 401 (local parameters
// settings): without it a setter changes nothing (and a setter with a result answers false).
class CSystemParam : public CBaseErrorCode, private CNoncopyable
{
public:
    CSystemParam(const SYSTEM_PARAM_DATA& data, bool isDefault);
    // Saves what was changed and never saved.
    ~CSystemParam();

    // For the thread that changes the settings (the GUI's); other threads read a copy.
    const SYSTEM_PARAM_DATA& GetData() const { return m_struData; }
    // A consistent copy, for any thread: the settings may change meanwhile on the GUI's.
    SYSTEM_PARAM_DATA GetDataCopy() const
    {
        std::lock_guard<std::mutex> lock(m_mtxData);
        return m_struData;
    }

    void SetTVWallCycleTime(int32_t value);
    void SetLogRetentionTime(int32_t value);
    void SetPlaybackPriority(int32_t value);
    void SetDisplayScale(int32_t value);
    void SetNetworkPerformance(int32_t value);
    void SetPlayPerformance(int32_t value);
    void SetEnableToolBar(bool value);
    void SetAutoStart(bool value);
    void SetAutoLogin(bool value);
    void SetAutoSyncTime(bool value);
    bool SetResumePreview(bool value);
    bool SetInstantPlaybackTime(int32_t value);
    bool SetCOMJoystick(int32_t value);
    // False, nothing changed, for a text that is not a time of day "h:m:s".
    bool SetSyncTime(const std::string& time);
    // The longest part a recording's path adds below the video folder:
    // "/<yyyyMMdd>/<IPv6 key of 71>_<yyyyMMddHHmmss>_<13-digit clock>.mp4".
    static constexpr size_t kLongestRecordingName = 114;
    // Whether every recording below the folder keeps its whole path in its clip row.
    static bool IsVideoFolderShortEnough(const std::string& path);

    // The folder and sound setters refuse an empty text; the storage folders also refuse "/", the home
    // folder itself, the system's folders and one too long for the files written below it.
    bool SetVideoFile(const std::string& path);
    bool SetCaptureFile(const std::string& path);
    // The folders a fresh install uses while none is stored: "Vexmira/Video" and "Vexmira/Capture" in
    // the user's home. They are held in memory only; the stored empty value stays until one is chosen.
    static std::string DefaultVideoFolder();
    static std::string DefaultCaptureFolder();
    bool SetDeviceConfigFile(const std::string& path);
    bool SetMotionSoundFile(const std::string& path);
    bool SetVideoAbnormalSoundFile(const std::string& path);
    bool SetAlarmInputSoundFile(const std::string& path);
    bool SetDeviceAbnormalSoundFile(const std::string& path);

    // Writes the user's row when something changed, then clears the change flags. False when the
    // write failed (reported to the error-handling centre); the change stays then.
    bool Save();
    // Drops the user's row and reloads the shipped defaults.
    void RestoreDefault();

    bool IsModified() const { return m_bModified; }
    bool IsVideoFileChanged() const { return m_bVideoFileChanged; }
    bool IsPlayPerformanceChanged() const { return m_bPlayPerformanceChanged; }
    bool IsNetworkPerformanceChanged() const { return m_bNetworkPerformanceChanged; }
    // Loaded from the defaults row and not changed since.
    bool IsDefault() const { return m_bDefault && !m_bModified; }

private:
    bool MayChange() const;
    // Puts the default folders in place of stored empty ones.
    void FillDefaultFolders();
    template <typename T> bool Store(T& field, T value);
    // Refuses an empty text; compares and stores at most the field's width less one byte.
    template <size_t N> bool StoreText(char (&field)[N], const std::string& value, bool* pChanged = nullptr);

    SYSTEM_PARAM_DATA m_struData;
    // Held while the data is written and while it is copied.
    mutable std::mutex m_mtxData;
    bool m_bModified = false;
    bool m_bDefault = false;
    bool m_bVideoFileChanged = false;
    bool m_bPlayPerformanceChanged = false;
    bool m_bNetworkPerformanceChanged = false;
    // The folder fields that hold a default, not a stored value.
    bool m_bVideoFolderDefault = false;
    bool m_bCaptureFolderDefault = false;
};

} // namespace Vexmira
