#pragma once
// What the companion stand-ins (stream-media client, player, ...) share of the simulated world:
// the call journal with its faults, and the world's devices they talk to.

#include <cstdint>
#include <string>
#include <vector>

namespace QuadrelSim
{

// One journaled call. Begin applies the faults injected for the function; then the call ends with
// Fail or Done, or the destructor journals it as a failure with QDR_ERR_OPERATION.
class CSimCall
{
public:
    // setsLastError: failures become the thread's QDR_GetLastError.
    CSimCall(const char* function, int64_t failureResult, bool setsLastError);
    ~CSimCall();
    CSimCall(const CSimCall&) = delete;
    CSimCall& operator=(const CSimCall&) = delete;

    void Args(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // False when an injected fault fails the call; Error() then tells the code (already journaled).
    // command: the ability or command number the call is for, matched against Fault::command.
    bool Begin(int32_t userId = -1, uint32_t command = 0);
    int64_t Fail(uint32_t error);
    int64_t Done(int64_t result);
    uint32_t Error() const { return m_uError; }

private:
    void Journal(int64_t result, uint32_t error);

    const char* m_pszFunction;
    int64_t m_iFailureResult;
    bool m_bSetsLastError;
    bool m_bFinished = false;
    uint32_t m_uError = 0;
    // A fault whose call takes effect and then answers with this error, as when the answer is lost.
    uint32_t m_uLostAnswer = 0;
    int64_t m_iStartMs;
    std::string m_strArguments;
};

struct StreamServerState
{
    uint16_t rtspPort = 0;
    uint16_t privatePort = 0;
    uint16_t lowerPort = 0;
    uint16_t upperPort = 0;
};

// The stream-media server answering at that address (or host name) on its management port: its
// device ID, or -1 when none does. Takes the server's latency; an unreachable server costs the
// connect time-out.
int ConnectStreamServer(const std::string& address, uint16_t port);
// False when the server is gone or unreachable.
bool GetStreamServerState(int id, StreamServerState* state);
bool SetStreamServerState(int id, const StreamServerState& state);
int StreamServerClientDelta(int id, int delta); // counts open clients; returns the new count

// A live producer's viewer outside the SDK (the stream-media client). Types as the SDK's data
// callback: 1 the head, 2 stream data.
using LiveSink = void (*)(int32_t token, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user);
// The SDK device at that address and port whose account matches: its ID, or -1 with the SDK's error.
int FindDeviceAccount(const std::string& address, uint16_t port, const std::string& user,
                      const std::string& password, uint32_t* error);
// Joins the producer of that key: a token, or -1 with the SDK's error. After DetachLive returns, no
// call of the sink for the token runs any more.
int32_t AttachLive(int deviceId, int channel, bool subStream, bool zeroChannel, LiveSink sink, void* user,
                   uint32_t* error);
void DetachLive(int32_t token);

// ---- recordings on network disks (drive mapping and the NAS file library) -----------------------
// A share of the world: host is a recorder's network-disk address, share "<dir>/datadir<n>" with the
// disk's directory written as in the record-file search's NAS paths (leading "/" dropped).
bool NasShareExists(const std::string& host, const std::string& share);

struct NasRecording
{
    std::string name; // 22 characters
    int recorderId = 0;
    int sourceDeviceId = 0; // the device whose camera the pictures come from
    int sourceChannel = 0;
    int channel = 0;   // the recorder's channel
    int64_t start = 0; // seconds since 1970; the file covers [start, end)
    int64_t end = 0;
    uint32_t size = 0;
};
// The NAS file of that (22-character) name in that share; false when there is none.
bool FindNasRecording(const std::string& host, const std::string& share, const std::string& fileName,
                      NasRecording* recording);
// The files of that share on a recorder's channel that overlap [from, to] (a file whose end is
// `from` counts), in start order.
std::vector<NasRecording> NasRecordings(const std::string& host, const std::string& share, int channel,
                                        int64_t from, int64_t to);

} // namespace QuadrelSim

namespace QuadrelSim
{

// ---- recordings read from a network share (the NAS file library) --------------------------------
// Seconds since 1970 of local calendar fields (a four-digit year); -1 for fields that name no time.
int64_t LocalFieldsToSeconds(int year, int month, int day, int hour, int minute, int second);
// "yyyy-mm-dd hh:mm:ss" of the fields as given, for journal lines.
std::string LocalFieldsText(int year, int month, int day, int hour, int minute, int second);

// A stream of what a recorder keeps for its channel on the share (host, "<dir>/datadir<n>") within
// [from, to] (seconds, local; both included), fed to the sink like a device playback: the head, then
// data, from the key frame at or before `from`. A token, or -1 with *error (QDR_ERR_NOT_SUPPORTED: no
// recording there). Delivery starts with StartNasStream; after CloseNasStream returns, no call of the
// sink for the token runs any more.
int32_t OpenNasStream(const std::string& host, const std::string& share, int channel, int64_t from,
                      int64_t to, LiveSink sink, void* user, uint32_t* error);
bool StartNasStream(int32_t token);
// 0..100 of the bytes delivered; -1 when the token is unknown or the stream broke.
int NasStreamPosition(int32_t token);
// False for an unknown token.
bool CloseNasStream(int32_t token);

} // namespace QuadrelSim

namespace QuadrelSim
{

// ---- LAN discovery (the discovery library) -------------------------------------------------------
struct DiscoveredDevice
{
    int id = 0;
    std::string serial;
    std::string mac;
    std::string address;
    std::string mask;
    uint16_t port = 0;
    int typeCode = 0;
    std::string description;
    std::string startTime;
    std::string version;
};
// The reachable devices that answer discovery, in ID order.
std::vector<DiscoveredDevice> DiscoverableDevices();

enum class DiscoveryAnswer
{
    Done,
    NoDevice, // no reachable, discoverable device has that MAC address
    Refused,  // wrong password or code (counts towards the lock-out)
    Locked,   // too many wrong tries: refused unchecked for a while
    Invalid,  // parameters the device does not take, or the address is taken
};
// A device locks itself for this much world time after this many wrong tries in a row.
constexpr int DiscoveryTriesBeforeLock = 5;
constexpr int64_t DiscoveryLockMs = 60000;
// The device with that MAC (any case, ':' or '-') moves to the new address, mask and port when the
// password is its first account's; its logins break.
DiscoveryAnswer ChangeDeviceNetwork(const std::string& mac, const std::string& address,
                                    const std::string& mask, uint16_t port, const std::string& password);
// The device's first account gets the factory password back when the code is its reset code.
DiscoveryAnswer RestoreDevicePassword(const std::string& mac, const std::string& code);

} // namespace QuadrelSim
