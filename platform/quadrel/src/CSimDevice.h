#pragma once
// One device of the world: its description, its state and its stored configuration blocks.

#include "CSimDecoder.h"
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>
#include <quadrel/SimFirmware.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QuadrelSim
{

struct ConfigCommand;
class CRaidModel;
struct NetworkState;

class CSimDevice
{
public:
    CSimDevice(int id, DeviceSetup setup); // setup completed by CDeviceDefaults
    int Id() const { return m_iId; }
    const DeviceSetup& Setup() const { return m_struSetup; }
    DeviceSetup& MutableSetup()
    {
        m_bChanged = true;
        return m_struSetup;
    }
    // What the device keeps across a restart changed since the last TakeChanged (a block, the setup, the
    // adapter, the firmware).
    void MarkChanged() { m_bChanged = true; }
    bool TakeChanged() { return std::exchange(m_bChanged, false); }

    bool IsSdkDevice() const;
    bool HasVideo() const;
    bool MatchesHost(const std::string& host) const; // address, or host name without regard to case
    bool CheckUser(const std::string& user, const std::string& password) const;

    int FirstIpChannel() const { return m_struSetup.firstIpChannel; }
    // Analog channel index or IP slot of a video channel number; false when there is no such channel.
    bool VideoChannel(int channel, bool* isIp, int* index) const;
    bool IsVideoChannelOnline(int channel);
    // What the world file set up for the picture of a video channel; nullptr for nothing.
    const PictureSetup* Picture(int channel) const;
    bool IsValidIndex(const ConfigCommand& command, int32_t index) const;
    int32_t IndexOf(const ConfigCommand& command, int32_t channel) const;

    // A stored block: factory default until a set stores one. Defaults are one copy for every device
    // whose defaults are the same (a thousand encoders' 50 KB IP channel blocks were 50 MB of a client's
    // memory); a device takes its own copy when it changes one.
    struct StoredBlock
    {
        std::shared_ptr<std::vector<uint8_t>> bytes;
        bool shared = false;
    };

    // The block of a command and index, to change.
    std::vector<uint8_t>& Block(const ConfigCommand& command, int32_t index);
    // The same block to read; valid until the next change of it.
    const std::vector<uint8_t>& ReadBlock(const ConfigCommand& command, int32_t index);
    bool HasBlock(uint32_t key, int32_t index) const;
    // Whether the block is still the copy shared with the devices of the same defaults.
    bool IsSharedBlock(const ConfigCommand& command, int32_t index) { return Stored(command, index).shared; }
    void ResetChannelBlocks();
    // Factory defaults again for every block, and for what a decoder shows.
    void ResetAllBlocks()
    {
        m_bChanged = true;
        m_mapBlocks.clear();
        m_decoder = CSimDecoder();
    }
    // The blocks a set or an import stored, by command key and index.
    const std::map<std::pair<uint32_t, int32_t>, StoredBlock>& StoredBlocks() const { return m_mapBlocks; }

    // Whether the account of a login holds a remote right of the user table (always with effects off).
    bool HasRight(const std::string& account, int right);
    // What the device says to a user table an account writes: QDR_ERR_NONE when it takes it. It keeps
    // its one administrator, unique names and set passwords; an account other than the administrator
    // may change only its own password and bound address.
    uint32_t RefuseUsers(const std::string& account, const uint8_t* table);
    // The accounts of the setup follow the user table after a set of it.
    void TakeUsers(const std::vector<uint8_t>& table);

    // IP device number (1-based) of each IP channel slot; equal sources share one IP device.
    std::vector<int> IpDeviceOfSlots() const;
    std::vector<std::pair<std::string, uint16_t>> IpDevices() const;
    std::string ChannelName(int channel) const;

    void FillDeviceInfo(QDR_DEVICEINFO_V30& info) const;
    void FillWorkState(QDR_WORKSTATE_V30& state);
    // QDR_ERR_... ; the answer holds the ability's whole block on success.
    uint32_t Ability(uint32_t type, const void* input, uint32_t inputLength, std::vector<uint8_t>* answer);
    // The video channel number a binary ability request carries: QDR_ERR_PARAMETER or QDR_ERR_CHANNEL.
    uint32_t InputChannel(const void* input, uint32_t inputLength, int32_t* channel) const;

    // Stream-media server: counts its open clients; returns the new count.
    int ChangeClients(int delta);

    // Capability answers: trailing blanks added (forcing larger buffers), and raw texts given in place
    // of the generated ones.
    std::map<uint32_t, uint32_t> m_mapAbilityPadding;
    std::map<uint32_t, std::string> m_mapAbilityAnswers;

    // Configuration effects and rights (SimControl::SetConfigEffects).
    bool m_bEffects = true;
    // A written setting waits for a reboot (SimControl::NeedsReboot).
    bool m_bNeedsReboot = false;
    // The network services' state (CNetworkEffects).
    std::shared_ptr<NetworkState> m_pNetwork;
    // Device log: generated entries (-1: one per 37 minutes over 7 days) and the ones added since.
    int m_iLogVolume = -1;
    std::vector<DeviceLogEntry> m_vecLogAdded;
    int m_iOpenLogSearches = 0;
    int m_iLogBusy = 2;
    // Long operations: outcomes and counts.
    int m_iFormatFailAt = -1;
    int m_iUpgradeOutcome = 1;
    int m_iAccessCameraOutcome = 1;
    int m_iFormatsDone = 0;
    int m_iUpgradesDone = 0;
    int m_iRaidPending = -1;            // a RAID switch waiting for the next restart (1 on, 0 off)
    bool m_bUpgradePending = false;     // an upgrade finished: the next restart runs it
    FirmwareInfo m_struPendingFirmware; // what that restart runs
    std::map<int, int> m_mapAlarmOutState;

    // What a decoder shows and keeps (built on first use).
    CSimDecoder m_decoder;

    // Wrong passwords and codes given through discovery, and the world time the lock-out ends.
    int m_iDiscoveryBadTries = 0;
    int64_t m_iDiscoveryLockedUntil = 0;

    // The RAID adapter's disks and arrays once a test set or changed them (the lists then follow it).
    std::shared_ptr<CRaidModel> m_pRaid;
    int m_iRaidCallbackOutcome = 1;
    // The value a quick configuration ends with whatever its disks; 0: as its disks decide.
    uint32_t m_nQuickConfigOutcome = 0;
    // Job rates a test set, by kind (the engine's defaults otherwise).
    std::map<JobKind, double> m_mapJobRates;
    std::vector<UploadedCertificate> m_vecCertificates;

private:
    void FillOwnDeviceInfo(QDR_DEVICEINFO_V30& info) const;
    void LayHostileBytes(std::vector<uint8_t>* answer) const;

    int m_iId;
    DeviceSetup m_struSetup;
    StoredBlock& Stored(const ConfigCommand& command, int32_t index);

    std::map<std::pair<uint32_t, int32_t>, StoredBlock> m_mapBlocks;
    int m_iClientCount = 0;
    bool m_bChanged = false;
};

// Compares without an early exit, so the time taken does not tell how much of a secret matched.
bool SameSecret(const std::string& a, const std::string& b);

// Copies a text into a fixed field, cut on a UTF-8 character boundary, NUL-padded; the last byte
// stays NUL unless fillAll allows the text to use the whole field.
void CopyText(char* field, size_t width, const std::string& text, bool fillAll = false);

} // namespace QuadrelSim
