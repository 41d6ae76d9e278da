#pragma once
// The process-wide simulated world: devices, logins, the clock, the journal, injected faults and
// the thread that delivers exceptions. The SDK entry points and SimControl are thin layers over it.

#include "CCallJournal.h"
#include "CFaultPlan.h"
#include "CTestPicture.h"
#include "CWorldClock.h"
#include "CWorldEvents.h"
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>
#include <quadrel/SimWorld.h>
#include <vxstream/CameraView.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace QuadrelSim
{

class CSimDevice;
struct ConfigCommand;

class CSimWorld
{
public:
    static CSimWorld& Instance();
    static uint32_t& ThreadLastError();

    CWorldClock& Clock() { return m_clock; }
    CCallJournal& Journal() { return m_journal; }
    CFaultPlan& Faults() { return m_faults; }
    void ReleaseHangs();
    void ClearFaults();
    // Waits world time; returns early when the world is reset.
    void Sleep(int64_t ms);
    // Waits until ReleaseHangs moves the release generation past the given one (or a reset).
    void Hang(uint64_t releaseGeneration);
    int HangingCalls() const { return m_iHanging.load(); }

    // ---- life time (QDR_ERR_...) ----
    uint32_t Init();
    uint32_t Cleanup();
    bool IsInitialised() const;
    int InitCount() const;
    void SetConnectTime(uint32_t waitMs, uint32_t tryTimes);
    uint32_t ConnectTimeout() const;
    void SetExceptionCallback(QDR_EXCEPTION_CALLBACK callback, void* user);

    // ---- the world ----
    void Reset(bool readFileAtInit);
    // Where the devices seeded from the world file keep their state (a folder below it); empty: nowhere.
    void SetStateFolder(const std::string& folder);
    // Writes the state of every device that changed since (safely: a new file renamed over the old).
    // Without wait it gives up at once when another thread holds the world or writes, leaving the
    // changes for the next time; no-op unless the world keeps state.
    void SaveChangedStates(bool wait);
    bool LoadFile(const std::string& path, std::string* error, std::vector<std::string>* leftOut = nullptr);
    bool LoadXml(const std::string& xml, std::string* error, std::vector<std::string>* leftOut = nullptr);
    int AddDevice(const DeviceSetup& setup, std::string* error);
    bool RemoveDevice(int id);
    int FindDevice(const std::string& address, uint16_t port) const;
    // The address of the world device with this host name, empty when there is none.
    std::string AddressOfHost(const std::string& host) const;
    // The reachable SDK device that answers at the host (address or host name) and port, or null.
    CSimDevice* AnsweringDevice(const std::string& host, uint16_t port) const;
    std::vector<int> DeviceIds() const;
    bool GetDevice(int id, DeviceSetup* setup) const;

    // ---- SDK operations (QDR_ERR_...) ----
    uint32_t Login(const std::string& address, uint16_t port, const std::string& user,
                   const std::string& password, QDR_DEVICEINFO_V30* info, int32_t* userId);
    uint32_t Logout(int32_t userId);
    uint32_t Resolve(const std::string& server, uint16_t serverPort, const std::string& name,
                     const std::string& serial, std::string* address, uint32_t* port);
    uint32_t GetConfig(int32_t userId, uint32_t command, int32_t channel, void* buffer, uint32_t size,
                       uint32_t* returned);
    uint32_t SetConfig(int32_t userId, uint32_t command, int32_t channel, const void* buffer, uint32_t size);
    uint32_t WorkState(int32_t userId, QDR_WORKSTATE_V30* state);
    uint32_t Ability(int32_t userId, uint32_t type, const void* input, uint32_t inputLength, void* output,
                     uint32_t outputLength);
    // What a captured picture of the channel burns in.
    static void BurnIn(CSimDevice& device, int32_t channel, CTestPicture::Caption* caption);
    uint32_t Capture(int32_t userId, int32_t channel, const QDR_JPEGPARA& param, const std::string& path);
    // The picture's caption of the camera a decoder's decoding channel shows; with the world locked.
    uint32_t DecodedCaption(CSimDevice& decoder, int32_t channel, CTestPicture::Caption* caption);
    // A live source on a login: session, round trip (when asked) and channel checks; QDR_ERR_...
    uint32_t LiveSource(int32_t userId, int channel, bool zeroChannel, bool roundTrip, int* deviceId);
    // The same by device id, for the stream-media client.
    uint32_t LiveSourceOf(int deviceId, int channel, bool zeroChannel);
    // Whether the device answers and the channel is on line now.
    bool IsLiveSourceUp(int deviceId, int channel, bool zeroChannel);
    // What the device writes over its live picture: its name and the channel's, one a line.
    std::string LiveCaption(int deviceId, int channel, bool zeroChannel);
    // The brightness and saturation levels a video channel's picture is shot at (the middle for the zero
    // channel and for a channel without them).
    vxs::PictureLevels LiveLevels(int deviceId, int channel, bool zeroChannel);
    // A voice talk on a login: QDR_ERR_NOT_SUPPORTED for a device without audio.
    uint32_t TalkSource(int32_t userId, int* deviceId);
    // An alarm channel on a login: session and round trip; QDR_ERR_...
    uint32_t AlarmSource(int32_t userId, int* deviceId);
    // A flow test on a login: session and round trip; QDR_ERR_... . The setup is the device's.
    uint32_t FlowSource(int32_t userId, int* deviceId, DeviceSetup* setup);
    // Whether a login is live and unbroken now, without an exchange with the device.
    uint32_t SessionState(int32_t userId) const;
    // How often the login's link broke so far, resumed or not; -1 when there is no such login.
    int SessionBreaks(int32_t userId) const;
    // Runs an action on the world's event thread when the clock reaches its time; what it changed on a
    // device is kept as any call's change is.
    void Schedule(int64_t due, std::function<void()> action)
    {
        m_events.Schedule(due,
                          [this, action = std::move(action)]
                          {
                              action();
                              SaveChangedStates(false);
                          });
    }
    bool IsEventThread() const { return m_events.IsEventThread(); }
    // The SDK device at that address and port whose account matches; QDR_ERR_...
    uint32_t DeviceAccount(const std::string& address, uint16_t port, const std::string& user,
                           const std::string& password, int* deviceId);

    // ---- faults and state ----
    bool SetReachable(int id, bool reachable);
    bool SetLatency(int id, int64_t latencyMs);
    bool SetAbilityPadding(int id, uint32_t ability, uint32_t bytes);
    // QDR_ERR_NONE when the login is live and its device answers (after its latency).
    uint32_t Reach(int32_t userId);
    uint32_t Reboot(int32_t userId);
    uint32_t RestoreConfig(int32_t userId);
    bool SetAbilityAnswer(int id, uint32_t ability, const std::string& text);
    bool DropConnection(int32_t userId, int64_t reconnectAfterMs);
    bool RaiseException(int32_t userId, uint32_t type, int32_t handle, int64_t afterMs);
    bool SetChannelCounts(int id, int analog, int ip, int zero);
    void SettleEvents() { m_events.Settle(); }
    int SessionCount() const;
    int DeviceOfSession(int32_t userId) const;
    bool PeekConfig(int id, uint32_t command, int32_t channel, std::vector<uint8_t>* bytes);
    bool PokeConfig(int id, uint32_t command, int32_t channel, const std::vector<uint8_t>& bytes);
    bool ConfigBlockShared(int id, uint32_t command, int32_t channel);
    bool DefaultConfig(int id, uint32_t command, int32_t channel, std::vector<uint8_t>* bytes);

    // ---- device operations ----
    // Runs the action on the device of a live login whose account holds the remote right (-1: none
    // needed), after one exchange with the device and with the world locked; QDR_ERR_... otherwise.
    uint32_t OnLoginDevice(int32_t userId, int right, const std::function<uint32_t(CSimDevice&)>& action);
    // Runs the action on a device with the world locked; false when there is no such device.
    bool OnDevice(int id, const std::function<void(CSimDevice&)>& action);
    // Every login of the device breaks and resumes after that much world time.
    void RebootDevice(int id, int64_t awayMs);
    // The account a login was made with, empty for none.
    std::string AccountOf(int32_t userId) const;

    // ---- stream-media servers ----
    int ConnectStreamServer(const std::string& address, uint16_t port);
    bool GetStreamServerState(int id, StreamServerState* state) const;
    bool SetStreamServerState(int id, const StreamServerState& state);
    int StreamServerClientDelta(int id, int delta);

    // ---- recordings ----
    // The device of a live login after one exchange with it; QDR_ERR_...
    uint32_t RecordSource(int32_t userId, int* deviceId);
    // Changes a device's setup in place (recordings, schedule); false when there is no such device.
    bool EditDevice(int id, const std::function<void(DeviceSetup&)>& edit);

    // ---- LAN discovery ----
    std::vector<DiscoveredDevice> Discoverable() const;
    DiscoveryAnswer ChangeNetwork(const std::string& mac, const std::string& address, const std::string& mask,
                                  uint16_t port, const std::string& password);
    DiscoveryAnswer RestorePassword(const std::string& mac, const std::string& code);
    bool SetDiscoverable(int id, bool discoverable);

private:
    struct Session
    {
        int iDeviceId = 0;
        bool bBroken = false;
        bool bAutoResume = false; // resumes when its device is reachable again
        std::string strAccount;   // the account that logged in
        int iBreaks = 0;          // times the link broke, resumed or not
    };

    CSimWorld();
    ~CSimWorld();
    void EndAtExit();

    CSimDevice* Device(int id) const;
    // The device of a live, unbroken login; QDR_ERR_... otherwise.
    uint32_t SessionDevice(int32_t userId, int* deviceId) const;
    // World time one exchange with the device takes, and its outcome.
    uint32_t RoundTrip(int deviceId);
    // The session's device after its round trip, with the world locked: the round trip runs
    // unlocked, so the session is looked up again under the lock (it may have ended meanwhile).
    uint32_t LockedSessionDevice(int32_t userId, int* deviceId, std::unique_lock<std::recursive_mutex>& lock);
    uint32_t ConfigCall(int32_t userId, uint32_t command, int32_t channel, bool set, const void* in,
                        void* out, uint32_t size, uint32_t* returned);
    // Runs the action on a device's block of a command and channel with the world locked; false when
    // there is no such device, command or channel.
    bool OnStoredBlock(int id, uint32_t command, int32_t channel,
                       const std::function<void(CSimDevice&, const ConfigCommand&, int32_t)>& action);
    // The device an IP server (or the DDNS service) at server:port knows by name or serial, or null.
    const CSimDevice* RegisteredDevice(const std::string& server, uint16_t serverPort,
                                       const std::string& name, const std::string& serial) const;
    // A recorder's IP channels are on line while their camera answers and takes the channel's account.
    void WorkOutOnline(const CSimDevice& recorder, std::vector<uint8_t>& block) const;
    // 6012 moves the channel's camera, 6008 changes its password; QDR_ERR_... when refused.
    uint32_t IpChannelEffect(CSimDevice& recorder, uint32_t key, int32_t index, const void* in);
    // What a stored set changes beside its own block.
    void ConfigEffects(CSimDevice& device, const ConfigCommand& entry, const std::vector<uint8_t>& before,
                       const std::vector<uint8_t>& after);
    bool ReplaceDevices(const std::vector<DeviceSetup>& setups, std::string* error);
    // Each device takes the state its file kept, where there is a sound one (the world locked).
    void RestoreStates();
    std::string StatePath(const CSimDevice& device) const;
    void BreakSessionsOf(int deviceId, bool autoResume);
    void QueueException(uint32_t type, int32_t userId, int32_t handle, int64_t due);
    void QueueResume(int32_t userId, int64_t due);
    // The next alarm of a device's script, and the one after it from there.
    void ScheduleAlarmScript(int id, const AlarmScriptSetup& script, int64_t due, uint64_t epoch);
    void Deliver(uint32_t type, int32_t userId, int32_t handle, uint64_t epoch);
    void WaitForDelivery(); // a callback running on the world's thread has returned
    CSimDevice* DiscoverableByMac(const std::string& mac) const;
    // Done when the secret matches; counts wrong tries and locks the device after the last one.
    DiscoveryAnswer CheckDiscoverySecret(CSimDevice& device, const std::string& expected,
                                         const std::string& given);

    mutable std::recursive_mutex m_mtxWorld;
    CWorldClock m_clock;
    CCallJournal m_journal;
    CFaultPlan m_faults;
    CWorldEvents m_events{m_clock};
    std::mutex m_mtxDelivery; // held while an exception callback runs

    std::map<int, std::unique_ptr<CSimDevice>> m_mapDevices;
    int m_iNextDeviceId = 1;
    std::map<int32_t, Session> m_mapSessions;
    int32_t m_iNextUserId = 0;
    int m_iInitCount = 0;
    bool m_bWorldSet = false;
    uint32_t m_uConnectTimeoutMs = 3000;
    uint32_t m_uTryTimes = 1;
    QDR_EXCEPTION_CALLBACK m_pfnCallback = nullptr;
    void* m_pCallbackUser = nullptr;
    std::atomic<uint64_t> m_iEpoch{0}; // changes at every reset; stale scheduled work does nothing
    std::string m_strStateFolder;
    std::atomic<bool> m_bKeepState{false};
    std::mutex m_mtxStateFiles;                    // held while state files are written
    std::map<int, std::string> m_mapWrittenStates; // by device: the text its file holds
    std::atomic<int> m_iHanging{0};
};

inline CSimWorld& World()
{
    return CSimWorld::Instance();
}

} // namespace QuadrelSim
