#pragma once
// The long operations of the devices on the world clock (disk formats, upgrades, access-camera
// writes), configuration files and device-log searches, with their handles.

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace QuadrelSim
{

class CSimDevice;

class CDeviceOps
{
public:
    static CDeviceOps& Instance();

    // Each returns a handle >= 0, or -1 with the error.
    int32_t StartFormat(int32_t userId, int32_t disk, uint32_t* error);
    uint32_t FormatProgress(int32_t handle, int32_t* disk, int32_t* position, int32_t* status);
    uint32_t CloseFormat(int32_t handle);

    int32_t StartUpgrade(int32_t userId, const std::string& path, uint32_t* error);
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
    };
    struct Upgrade
    {
        int deviceId = -1;
        int64_t start = 0;
        int outcome = QDR_UPGRADE_SUCCESS;
        bool finished = false;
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

    void FinishFormat(int32_t handle);
    void FinishUpgrade(int32_t handle);
    void ReportLongCfg(int32_t handle, uint64_t serial, uint32_t state);

    std::mutex m_mtx;
    std::mutex m_mtxCallback; // held while a long-configuration callback runs
    std::map<int32_t, Format> m_mapFormats;
    std::map<int32_t, Upgrade> m_mapUpgrades;
    std::map<int32_t, LogSearch> m_mapSearches;
    std::map<int32_t, LongCfg> m_mapLongCfg;
    int32_t m_iNextHandle = 0;
    uint64_t m_iNextSerial = 1;
};

} // namespace QuadrelSim
