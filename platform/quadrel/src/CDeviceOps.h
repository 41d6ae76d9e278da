#pragma once
// The long operations of the devices on the world clock (disk formats, upgrades, access-camera
// writes), configuration files and device-log searches, with their handles.

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>
#include <quadrel/SimFirmware.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace QuadrelSim
{

class CSimDevice;

// How long a job of that rate (percent per second) runs; a rate of 0 or less never ends.
int64_t DurationMs(double percentPerSecond);
// The adapter's firmware went in: its build number moves on (the device is locked by the caller).
void AdapterBuilt(CSimDevice& device);

class CDeviceOps
{
public:
    static CDeviceOps& Instance();

    // Each returns a handle >= 0, or -1 with the error.
    int32_t StartFormat(int32_t userId, int32_t disk, uint32_t* error);
    uint32_t FormatProgress(int32_t handle, int32_t* disk, int32_t* position, int32_t* status);
    uint32_t CloseFormat(int32_t handle);

    int32_t StartUpgrade(int32_t userId, const std::string& path, uint32_t* error);
    // The RAID adapter's firmware: the same handles, states and progress as a device upgrade.
    int32_t StartAdapterUpgrade(int32_t userId, const std::string& path, uint32_t* error);
    // A failed state sets the thread's last error to QDR_ERR_FILE_FORMAT when the device refused the file.
    int32_t UpgradeState(int32_t handle);
    int32_t UpgradeProgress(int32_t handle);
    uint32_t CloseUpgrade(int32_t handle);

    uint32_t WriteConfigFile(int32_t userId, const std::string& path);
    uint32_t ReadConfigFile(int32_t userId, const std::string& path);

    int32_t OpenLogSearch(int32_t userId, int32_t mode, uint32_t major, uint32_t minor, const QDR_TIME* start,
                          const QDR_TIME* stop, bool smart, uint32_t* error);
    int32_t NextLog(int32_t handle, QDR_LOG_V30* log);
    uint32_t CloseLogSearch(int32_t handle);

    int32_t StartAccessCamera(int32_t userId, int32_t channel, const void* block,
                              QDR_LONGCFG_CALLBACK callback, void* user, uint32_t* error);
    uint32_t CloseLongCfg(int32_t handle);

    // Quick configuration of an array named so: progress below 100 runs; 100 done, 400 abnormal, 500
    // failed.
    int32_t StartQuickConfig(int32_t userId, const std::string& name, uint32_t* error);
    uint32_t QuickConfigProgress(int32_t handle, uint32_t* progress);
    uint32_t CloseQuickConfig(int32_t handle);

    // Backups onto a backup device of the device: the device's log of some disks, record files or
    // pictures, from the SDK's request records. Progress below 100 is percent, 100 complete, 400
    // abnormal.
    enum class BackupKind
    {
        Log,
        Files,
        Pictures,
    };
    int32_t StartBackup(int32_t userId, BackupKind kind, const uint8_t* request, size_t size,
                        uint32_t* error);
    uint32_t BackupProgress(int32_t handle, uint32_t* value);
    uint32_t StopBackup(int32_t handle);
    // The device's backup devices as the 13320-byte disk list.
    uint32_t BackupDiskList(int32_t userId, uint8_t* list);

    // A certificate file sent to the device: state 2 runs, 1 done, 3 failed, 4 the login dropped.
    int32_t StartUpload(int32_t userId, int kind, const std::string& path, uint32_t* error);
    int32_t UploadState(int32_t handle, uint32_t* progress);
    uint32_t CloseUpload(int32_t handle);

    // The device's rate of a kind of job.
    static double RateOf(const CSimDevice& device, JobKind kind);
    int OpenHandles(int deviceId);

    // Ends every operation (a world reset or the last cleanup).
    void Reset();

    // The device's whole log, newest first (the device is locked by the caller).
    static std::vector<DeviceLogEntry> LogOf(const CSimDevice& device, int64_t now);
    // An act of the program the device writes to its log (the device is locked by the caller).
    static void LogAct(CSimDevice& device, int minor, const std::string& account, int channel = 0);

private:
    struct Format
    {
        int deviceId = -1;
        int32_t disk = 0;
        int64_t start = 0;
        int failAt = -1;
        bool finished = false;
        int64_t durationMs = 0;
    };
    struct Upgrade
    {
        int deviceId = -1;
        int64_t start = 0;
        int outcome = QDR_UPGRADE_SUCCESS;
        bool finished = false;
        int64_t durationMs = 0;
        bool adapter = false;
        int32_t userId = -1;
        int breaks = 0; // the login's link breaks when it started
        FirmwareCheck check = FirmwareCheck::Good;
        FirmwareInfo firmware;
    };
    // A quick configuration, backup or certificate upload.
    struct Job
    {
        JobKind kind = JobKind::QuickConfig;
        int deviceId = -1;
        int32_t userId = -1;
        int64_t start = 0;
        double rate = 0;
        bool finished = false;
        bool ending = false;
        uint32_t end = 0; // the value or state it ended with
        std::string name; // the array's name; the backup device's description
        uint64_t totalMb = 1;
        std::vector<std::string> contents;
        int certificateKind = 0;
        std::string pem;
        bool pemFits = false;
    };
    struct LogSearch
    {
        int deviceId = -1;
        std::vector<DeviceLogEntry> entries;
        size_t next = 0;
        int busy = 2; // "still searching" answers before the first entry
    };
    struct LongCfg
    {
        uint64_t serial = 0;
        int32_t userId = -1;
        int deviceId = -1;
        int32_t channel = 0;
        std::vector<uint8_t> block;
        int outcome = QDR_LONGCFG_SUCCESS;
        QDR_LONGCFG_CALLBACK callback = nullptr;
        void* user = nullptr;
    };

    // QDR_ERR_FORMATTING while a format of the device runs, QDR_ERR_NOT_FINISHED while an upgrade
    // does, else 0 (m_mtx held).
    uint32_t BusyCode(int deviceId, int64_t now) const;
    void FinishFormat(int32_t handle);
    void FinishUpgrade(int32_t handle);
    // A job started now under a new handle.
    template <class Map, class Kept> int32_t Register(Map& map, Kept job);
    uint32_t CloseJob(int32_t handle, JobKind kind);
    // The job's end once its time is over; false while it runs.
    bool EndJob(int32_t handle, Job* job);
    uint32_t JobEnd(const Job& job);
    void ReportLongCfg(int32_t handle, uint64_t serial, uint32_t state);

    std::mutex m_mtx;
    std::mutex m_mtxCallback; // held while a long-configuration callback runs
    std::map<int32_t, Format> m_mapFormats;
    std::map<int32_t, Upgrade> m_mapUpgrades;
    std::map<int32_t, LogSearch> m_mapSearches;
    std::map<int32_t, LongCfg> m_mapLongCfg;
    std::map<int32_t, Job> m_mapJobs;
    int32_t m_iNextHandle = 0;
    uint64_t m_iNextSerial = 1;
};

} // namespace QuadrelSim
