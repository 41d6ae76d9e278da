#pragma once
// Control of the simulated device world behind the device SDK. Only tests and the demo use it.
//
// A device "exists" when the world holds it at that address (or host name) and port. Tests build
// their own world (ResetWorld, then AddDevice or LoadWorldXml); otherwise QDR_Init reads
// QuadrelSim.xml beside the executable once. Time inside the world runs on one scalable clock:
// time-outs, latencies and scheduled events follow it, so tests advance or speed it up instead of
// sleeping.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuadrelSim
{

// The world's own threads are named with this prefix, so a profile or a benchmark can tell the
// simulated devices' CPU time from the program's.
inline constexpr const char* WORLD_THREAD_PREFIX = "qdr-";

enum class DeviceKind
{
    Encoder,      // DVR or encoder; default type 65
    Camera,       // IP camera; default type 31
    NVR,          // default type 202
    Decoder,      // default type 27; also the world file's kinds "matrix" (MATRIX_DEVICE_TYPE) and "board"
    StreamServer, // stream-media server (reached through the stream-media client, not by login)
    IPServer,     // resolves registered devices to their address
};

struct UserAccount
{
    std::string name;
    std::string password;
    int type = -1;             // user type of the user table; -1: 255 for the first account, else 1
    std::vector<int> rights{}; // remote rights granted; empty: all for the first account, else 2 and 4
};

struct ChannelSetup // an analog channel, numbered from 1 in its run
{
    int no = 1;
    std::string name;
    bool enabled = true;
};

struct AlarmInSetup // a local alarm input, numbered from 0
{
    int no = 0;
    std::string name;
    std::vector<int> linkedChannels; // channel numbers; empty: the channel with the input's index
};

struct IPChannelSetup // the source of an IP channel slot, in slot order; no address: an empty slot
{
    std::string address;
    uint16_t port = 8000;
    int channel = 1;
    bool online = true;
    std::string name;
};

struct IPAlarmInSetup
{
    int ipDevice = 1; // 1-based slot of the IP device
    int input = 1;
    std::string name;
    int slot = -1; // entry index in the IP alarm-input table; -1 the next free one
};

struct AlarmScriptSetup // an alarm the device raises again and again on the world clock
{
    uint32_t command = 0x4000; // QDR_COMM_...
    int type = 3;              // as in RaisedAlarm
    int input = 0;
    int channel = 1;         // channel number
    int64_t everyMs = 30000; // world time between two alarms, the first one period after the start
    bool picture = false;    // rule alarms: a captured test picture comes with it
};

struct Registration // the device is known at an IP server under a name (and its serial number)
{
    std::string server; // address or host name of the IP server
    uint16_t port = 7071;
    std::string name;
};

// A recording given explicitly; the recordings of a channel replace its schedule.
struct RecordingSetup
{
    int channel = 1;   // the recorder's channel (the source device's channel for a PC-NVR recording)
    int64_t start = 0; // seconds since 1970
    int64_t end = 0;   // exclusive
    int fileType = 0;  // 0 continuous, 1 motion, 2 alarm
    bool locked = false;
    // PC-NVR recording of another device's channel (address and port of that device); empty: own.
    std::string sourceAddress;
    uint16_t sourcePort = 8000;
    int nasDisk = -1; // 8..11: the file lies on a network disk (NAS number (disk - 8) * 2 + value)
    int nasValue = 0;
    int dataDir = 0;
};

// A record label the recorder holds from the start, as a playback would have put it.
struct LabelSetup
{
    int channel = 1;  // the recorder's channel number
    int64_t time = 0; // seconds since 1970
    std::string name;
};

enum class RecordSchedule
{
    Hourly, // hourly files over 7 days, motion and alarm events, pictures
    Dense,  // the same with one-minute files
    None,
};

// The kind of a network disk, as the recorder's table stores it.
enum class NetDiskType
{
    Nas = 0,   // a share the client reads
    IpSan = 1, // a block target only the recorder reads
};

// A network disk of a recorder (index = NAS number).
struct NetDiskSetup
{
    std::string address;   // IPv4 dotted text, at most 15 characters
    std::string directory; // e.g. "/nas/rec"; not empty, at most 128 bytes
    NetDiskType type = NetDiskType::Nas;
};

// A local disk of a recorder, in MB.
struct DiskSetup
{
    int capacityMb = 1907729;
    int freeMb = 953864;
    int state = 0; // work-state disk status; 14: the disk cannot be formatted
};

// A disk attached to the device that backups copy onto (a USB disk, say), by its description.
struct BackupDeviceSetup
{
    std::string description; // at most 32 bytes reach the disk list
    uint32_t freeMb = 0;
    std::vector<std::string> contents; // what backups have copied onto it, in order
};

// A wireless access point in reach of a device's adapter (the Wi-Fi record's codes).
struct WifiApSetup
{
    std::string ssid;
    int workMode = 0;
    int securityMode = 0; // 0 open, 1 WEP, 2 WPA-PSK, 3 WPA-Enterprise, 4 WPA2-PSK, 5 WPA2-Enterprise
    uint32_t channel = 1;
    uint32_t signal = 50;
    uint32_t rate = 54;
    std::string key; // the pre-shared or WEP key that joins it
    bool wps = false;
};

// A video matrix: logs in like a decoder and answers the matrix ability with its slot decoders as boards.
inline constexpr int MATRIX_DEVICE_TYPE = 300;

struct DecoderSlotSetup
{
    int kind = 0; // 0 and 1 BNC, 2 HD
    int channels = 0;
    int outputs = 0;
    int firstOutput = 1;
    std::vector<int> divisions;
    int interfaces = -1;          // interface bits of its outputs (1 BNC, 2 DVI, 4 VGA, 8 HDMI, 16 YPbPr)
    std::vector<int> resolutions; // codes of every interface but BNC; empty: the kind's factory list
    // A matrix's board: the decoder device at this address (port 8000) sits in this slot.
    std::string boardAddress;
    bool trunk = false;
};

// How a device answers LAN discovery (the discovery library). Empty texts and -1 take defaults.
struct DiscoverySetup
{
    bool discoverable = false;
    std::string mac; // "xx:xx:xx:xx:xx:xx"; empty: made up from the serial number
    std::string mask = "255.255.255.0";
    int typeCode = -1;           // discovery type code; -1: by kind
    std::string description;     // the device type as text; empty: by kind
    std::string startTime;       // "yyyy-mm-dd hh:mm:ss"; empty: a fixed demo time
    std::string version;         // empty: made from softwareVersion
    std::string factoryPassword; // what a restore gives the first account
    std::string resetCode;       // empty: a restore is refused
};

// What a video channel's picture settings hold from the start (the world file's <Picture>): motion
// detection over a block of the 22 x 18 detection grid, the channel name and the date on the picture,
// and up to eight texts under the name.
struct PictureSetup
{
    bool ip = false; // index: the IP channel slot (from 1) or else the analog channel number
    int index = 1;
    int motionLeft = 0; // grid cells; a block of no columns leaves detection off
    int motionTop = 0;
    int motionColumns = 0;
    int motionRows = 0;
    int sensitivity = 2; // 0 lowest to 5 highest
    bool showName = false;
    bool showDate = false;
    std::vector<std::string> texts;
};

// A decoding channel that decodes a camera from the start (<Decode>): the camera's address, port, channel
// and account, checked when the decoder is first used, as a dynamic decode would be.
struct DecodeSetup
{
    int channel = 1;
    std::string address;
    uint16_t port = 8000;
    int cameraChannel = 1;
    std::string user;
    std::string password;
};

// A stand-alone wall decoder's scene as the world file seeds it (<WallScene>, <WallPos>, <WallWindow>):
// its outputs' places on the wall and its open windows, in device units (128 to a screen). The scene
// marked current is what the decoder shows from the start.
struct WallSceneSetup
{
    int no = 1; // 1-4
    std::string name;
    bool current = false;
};
struct WallPosSetup
{
    int scene = 1;
    int output = 0;
    int row = 0; // screens
    int column = 0;
};
struct WallWindowSetup
{
    int scene = 1;
    int no = 1; // 1-32
    int layer = 1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class CRaidModel;

// -1 (or an empty list) takes the factory default of the device type.
struct DeviceSetup
{
    DeviceKind kind = DeviceKind::Encoder;
    std::string name;
    std::string address;
    uint16_t port = 8000; // SDK port; for a stream-media server its RTSP port, for an IP server its port
    std::string hostName;
    std::string serial; // empty: made up from type, address and port
    int deviceType = -1;
    std::vector<UserAccount> users; // nobody can log in to a device without users

    int analogCount = -1;
    int ipCount = -1;
    int zeroCount = -1;
    int startChannel = 1;
    int firstIpChannel = -1; // -1: after the 32 analog numbers (an NVR of IP cameras only may say 1)
    int alarmInCount = -1;
    int alarmOutCount = -1;
    int diskCount = -1;
    std::vector<DiskSetup> disks; // empty: diskCount disks of the default size; else diskCount follows it
    std::shared_ptr<const CRaidModel> raid; // a RAID adapter as the world file lays it out; null: the type's
    bool raidEnabled = false;               // the RAID switch as the device starts: <Raid enabled="true">
    int networkCards = -1;                  // 1-8; default 2 for type 196, else 1
    int bonding = -1; // 0 off, 1 the cards work as one interface; default on for type 196
    int poe = -1;     // PoE ports with a network of their own: 1 yes, 0 no; -1: the NVRs have them
    uint32_t softwareVersion = 0x04010000;
    std::vector<ChannelSetup> channels;
    std::vector<AlarmInSetup> alarmInputs;
    std::vector<IPChannelSetup> ipSources; // slots without a source get a made-up camera that is on line
    std::vector<IPAlarmInSetup> ipAlarmInputs;
    std::vector<Registration> registrations;
    std::vector<AlarmScriptSetup> alarmScripts;

    std::vector<int> pictureSizes; // picture size codes the device captures, best first
    bool pictureAbility = true;    // answers the picture-size ability
    int mainResolution = -1;       // resolution code of the main stream

    int decodeChannels = -1;
    int vgaOutputs = -1;
    int bncOutputs = -1;
    int hdmiOutputs = -1;
    int dviOutputs = -1;
    std::vector<int> vgaDivisions;
    std::vector<int> bncDivisions;
    std::vector<int> hdmiDivisions;
    std::vector<int> dviDivisions;
    int slotBase = 0;
    std::vector<DecoderSlotSetup> decoderSlots; // slot decoders (type 201)
    // Decoders' version-41 ability: first output number of each type (-1: 1, 9, 25, 29), resolution
    // codes (empty: the type's factory list), big-screen slots and the value after them.
    int vgaFirst = -1;
    int bncFirst = -1;
    int hdmiFirst = -1;
    int dviFirst = -1;
    std::vector<int> vgaResolutions;
    std::vector<int> hdmiResolutions;
    std::vector<int> dviResolutions;
    int bigScreens = -1;
    int abilityExt = 1;
    // Decoders: the scheduled restart (ability 608 says so; without it 1710 and 1711 answer 23).
    bool autoReboot = true;
    // Matrices: the matrix keeps scenes; it picks a joined screen's main board itself.
    bool matrixScenes = false;
    bool matrixAutoMainSlot = false;
    std::vector<DecodeSetup> decodes;
    std::vector<WallSceneSetup> wallScenes;
    std::vector<WallPosSetup> wallPlaces;
    std::vector<WallWindowSetup> wallWindows;
    // A hostile device: bytes laid over the login reply and over the decoder and slot decoder ability
    // answers once they are made, from their first byte; empty leaves the answer as made.
    std::vector<uint8_t> loginReplyBytes;
    std::vector<uint8_t> abilityBytes;

    uint16_t privatePort = 11119; // stream-media server: management port
    uint16_t lowerPort = 10000;   // stream-media server: port pool
    uint16_t upperPort = 10500;

    bool reachable = true;
    int64_t latencyMs = 0;    // world time each answer takes
    bool smartSearch = false; // the login reports smart search (bit 0 of its support byte)

    RecordSchedule recordSchedule = RecordSchedule::Hourly;
    std::vector<RecordingSetup> recordings;
    std::vector<LabelSetup> labels;
    std::vector<NetDiskSetup> netDisks;
    std::vector<BackupDeviceSetup> backupDevices;
    std::vector<WifiApSetup> wifiAccessPoints; // <WifiAp>; empty: the ones of the device type
    DiscoverySetup discovery;
    std::vector<PictureSetup> pictures;
};

// ---- the world --------------------------------------------------------------------------------
// Empties the world and gives it to the caller: sessions, faults, the journal, the exception callback,
// the init count, the connect time-out and the clock start afresh.
void ResetWorld();
// Like ResetWorld, and the next QDR_Init reads QuadrelSim.xml beside the executable again.
void UnloadWorld();
std::string DefaultWorldFile();
// The world file QDR_Init reads in place of QuadrelSim.xml beside the executable (empty: that one again).
void SetWorldFile(const std::string& path);
// The program's folder for what its devices keep: each device QuadrelSim.xml seeds keeps its state
// (configuration, accounts, disks, RAID adapter, firmware) in QuadrelState/<address>_<port>.state below
// it, written on each change and read when QDR_Init next reads QuadrelSim.xml, which then seeds only
// the devices without a sound file. Empty (the default): nothing is kept. A world a caller builds or
// loads itself keeps nothing either.
void SetStateFolder(const std::string& folder);
// Replace the world; a missing or malformed file leaves it empty, says why on stderr and returns false.
// A board that does not fit its matrix is left out alone: the reasons go to stderr and leftOut.
bool LoadWorldFile(const std::string& path, std::string* error = nullptr,
                   std::vector<std::string>* leftOut = nullptr);
bool LoadWorldXml(const std::string& xml, std::string* error = nullptr,
                  std::vector<std::string>* leftOut = nullptr);

// Device ID (>= 1), or -1 when the setup is refused (empty or duplicate address and port, counts out of
// range).
int AddDevice(const DeviceSetup& setup, std::string* error = nullptr);
bool RemoveDevice(int id); // its logins break
int FindDevice(const std::string& address, uint16_t port);
std::vector<int> DeviceIds();
bool GetDevice(int id, DeviceSetup* setup); // with the factory defaults filled in

// ---- faults -----------------------------------------------------------------------------------
struct Fault
{
    std::string function;    // e.g. "QDR_Login_V30", "MF_StateQuery"
    uint32_t error = 0;      // 0: the call still runs (only delayed)
    int64_t delayMs = 0;     // world time the call waits first; -1 waits until ReleaseHangs
    int count = 1;           // calls affected
    int32_t userId = -1;     // only calls on this login; -1 any
    uint32_t command = 0;    // only calls for this ability or command number; 0 any
    int skip = 0;            // matching calls that pass untouched before the fault applies
    bool lostAnswer = false; // the call takes effect, then fails with the error as if its answer was lost
};
void InjectFault(const Fault& fault);
void FailNext(const std::string& function, uint32_t error, int count = 1);
void ReleaseHangs();
// Calls now waiting in a hang, so a test can act while one is held.
int HangingCalls();
void ClearFaults();

bool SetReachable(int id, bool reachable); // unreachable: logins break; reachable again: they resume
bool SetLatency(int id, int64_t latencyMs);
// Blanks added to the device's answers of one capability ability, so that callers need larger buffers.
bool SetAbilityPadding(int id, uint32_t ability, uint32_t bytes);
// The device answers the ability with this text as it stands; an empty text: the generated answer.
bool SetAbilityAnswer(int id, uint32_t ability, const std::string& text);
// Breaks one login (exchange exception); it resumes after reconnectAfterMs of world time, never when -1.
bool DropConnection(int32_t userId, int64_t reconnectAfterMs = -1);
bool RaiseException(int32_t userId, uint32_t type, int32_t handle = -1, int64_t afterMs = 0);
// New channel counts (-1 keeps one); blocks that describe the channels return to factory defaults.
bool SetChannelCounts(int id, int analog, int ip, int zero);
// Returns when every exception due by the present world time has been delivered (or dropped).
void SettleEvents();
// Whether the device answers LAN discovery.
bool SetDiscoverable(int id, bool discoverable);
// The discovery library's packet driver ("PACKET.dll" through the runtime's library loader); a reset
// makes it present again.
void SetPacketDriverPresent(bool present);

// ---- state ------------------------------------------------------------------------------------
int InitCount();
int SessionCount();
int DeviceOfSession(int32_t userId); // -1 when no such login
uint32_t ConnectTimeout();
// The bytes a device holds for a configuration command and channel (factory defaults if never set).
bool PeekConfig(int id, uint32_t command, int32_t channel, std::vector<uint8_t>* bytes);
bool PictureSizeDimensions(int code, int* width, int* height);

// ---- journal ----------------------------------------------------------------------------------
struct JournalEntry
{
    std::string function;
    std::string arguments; // "name=value, ..."; passwords are never written
    int32_t threadId = 0;
    int64_t result = 0;
    uint32_t error = 0;  // 0 for a successful call
    int64_t startMs = 0; // world time
    int64_t endMs = 0;
};
std::vector<JournalEntry> Journal(); // oldest first; the oldest entries go beyond 10000
void ClearJournal();
int CountCalls(const std::string& function);

// ---- clock ------------------------------------------------------------------------------------
int64_t Now(); // world time, ms since 1970
void SetClockScale(double worldMsPerRealMs);
void PauseClock();
void ResumeClock();
void AdvanceClock(int64_t ms);
// Moves the clock on to the earliest time a blocked call (or a scheduled exception) waits for;
// false when nothing waits for a time. With a paused clock this steps through waits exactly.
bool AdvanceToNextWait();

// ---- media ------------------------------------------------------------------------------------
// The clip library streams are made from: <folder>/<A..D>_<sub|main>.vxs, written at build time.
// Channel n shows variant (n - 1) mod 4; a main stream plays the main profile, sub and zero-channel
// streams the sub profile.
void SetMediaFolder(const std::string& folder); // empty: "media" beside the executable
std::string MediaFolder();
std::string MediaClipPath(int channel, bool subStream);

// ---- live streams, PTZ and voice talk -----------------------------------------------------------
// A producer per device, channel, stream and zero channel loops the clip of its variant and profile
// (MediaClipPath), stamped from the world clock, and serves every viewer of that key.
void SilenceLive(int64_t ms);      // producers send nothing for that much world time
bool ChangeLiveHead(int deviceId); // the device's producers send a new head; false when none runs
void SetLiveSplit(int pieces);     // every block goes out in that many pieces (1: whole)
void StallLive(bool stalled);      // producers send nothing until released
int LiveProducerCount();
int LiveViewerCount();
bool SetPtzSupported(int deviceId, bool supported); // default: every device has PTZ
struct PtzState                                     // a PTZ camera at the current world time
{
    double pan = 180.0; // degrees 0..360, lower to the left
    double tilt = 45.0; // degrees 0 (horizon) .. 90 (down)
    double zoom = 1.0;  // 1x .. 30x
    int moving = 0;     // the running continuous command, 0 when still
    bool autoScan = false;
    bool light = false;
    bool wiper = false;
    int runningRoute = 0; // cruise route 1-16 being run, 0 none
    bool patternRecording = false;
    bool patternRunning = false;
};
PtzState GetPtzState(int deviceId, int channel);
// The channel's work state reports a lost signal and, when bitRate >= 0, that bit rate (bits/s).
bool SetChannelWork(int deviceId, int channel, bool signalLost, int64_t bitRate = -1);
int VoiceTalkCount();

// ---- network flow tests -------------------------------------------------------------------------
// Running flow tests (started and not stopped), of one device or of all (-1).
int FlowTestCount(int deviceId = -1);

// ---- network services: the test mail ------------------------------------------------------------
// A test mail runs on the mail settings the device holds when it starts: state 0 for 3 s of world
// time, then 100; an empty server gives 500, a server under ".invalid" 400. A forced state (>= 0)
// is reported instead, for ever (0: the device never ends the test); -1 goes back to the rule.
bool SetEmailTestOutcome(int id, int state);
struct SentTestMail // what the device sent a test mail with; the password only as "matches"
{
    std::string sender;
    std::vector<std::string> receivers; // the non-empty ones, in order
    std::string server;
    uint16_t port = 0;
    bool ssl = false;
    bool passwordMatches = false; // the account's password is the one SetEmailAccountPassword gave
};
bool SetEmailAccountPassword(int id, const std::string& password);
std::vector<SentTestMail> SentTestMails(int id);
int EmailTestCount(); // tests started and not stopped

// ---- network services: DDNS, PPPoE and the device's clock ----------------------------------------
// DDNS: entry 0's status byte (178) turns 0 five seconds after service 0 is saved on with a server,
// else it reads 1. PPPoE (the network record from 1696): five seconds after dial-up is saved on with
// an account the world knows, the obtained address reads 203.0.113.<id>; saved off, it is cleared.
bool SetPppoeAccount(int id, const std::string& user, const std::string& password);
// A time server the devices reach: an NTP client on it puts the device's clock right each interval.
void AddTimeServer(const std::string& host);
// How far the device's clock runs ahead of world UTC (ms), from now on.
bool SetDeviceClockOffset(int id, int64_t offsetMs);
// The device's wall clock (ms since 1970 as local fields): world UTC + clock offset + the zone of the
// NTP record (224, bytes 67 and 68) + the daylight-saving bias of record 128 while its rule holds.
int64_t DeviceLocalTime(int id);

// ---- alarm channels, the SDK's log and local configuration -----------------------------------
int AlarmChannelCount();                    // open alarm channels of live logins
bool IsAlarmChannelOpen(int32_t userId);    // the login has an open alarm channel
std::vector<uint8_t> LastAlarmSetupBlock(); // the V41 block of the last setup; empty after a V30 one
struct SdkLogSetting
{
    uint32_t level = 0;
    std::string folder; // empty until QDR_SetLogToFile succeeded
    bool autoDelete = false;
};
SdkLogSetting SdkLog();
std::vector<uint8_t> SdkLocalConfig(); // the last block set; empty until one was

// ---- alarm messages -----------------------------------------------------------------------------
// One alarm message of a device. Channel and disk lists are indexes into the record's arrays
// (channel - start channel, disk - 1); indexes outside an array are left out.
struct RaisedAlarm
{
    uint32_t command = 0x4000; // QDR_COMM_...
    int type = 0;              // alarm type; auxiliary type of 0x2820; rule event of 0x1102
    int input = 0;             // alarm input, from 0
    std::vector<int> relatedChannels;
    std::vector<int> channels;
    std::vector<int> disks;
    int channelNo = 1;            // 0x2820 and 0x1102
    std::vector<uint8_t> picture; // 0x1102
    std::string address;          // 0x1102; empty: the device's
    std::string serial;           // empty: the device's own
    std::vector<uint8_t> raw;     // not empty: sent as the record as it stands, whatever its length
};
// Sends the message on every login of the device that has an open alarm channel, through the
// message callback on the world's alarm thread; journaled either way. The logins it went to.
int RaiseAlarm(int deviceId, const RaisedAlarm& alarm);
struct AlarmMixEntry
{
    RaisedAlarm alarm;
    int weight = 1;
    bool randomChannel = true; // a channel index (and number) drawn from the device's channels
};
// Sends count messages spread over the devices at perSecond (real time), each drawn from the mix by
// weight with the seed; returns when the last is sent. The messages that went to a login.
int RaiseAlarmBurst(const std::vector<int>& devices, int count, int perSecond,
                    const std::vector<AlarmMixEntry>& mix, uint32_t seed);
// Returns when every message sent so far has been through the callback.
void SettleAlarms();
// Longest time one message callback took, in microseconds, since the last reset of the world.
int64_t LongestAlarmCallbackUs();

// ---- recordings: searches ------------------------------------------------------------------------
// File, event, label, smart and picture searches answer "still searching" (1002) for this much world
// time after they open, then hand out their entries.
void SetSearchBusy(int64_t ms);
// The next `count` searches fail (1004, error as the last error) after handing out `after` entries.
void FailSearchAfter(int after, uint32_t error = 29, int count = 1);
// Searches list at most this many entries per handle (default 4000); tests of paging lower it.
void SetSearchLimit(int limit);
// The recording schedule of a device (its explicit recordings stay).
bool SetRecordSchedule(int id, RecordSchedule schedule);
bool AddRecording(int id, const RecordingSetup& recording);
// Puts a label on a device's channel as a playback would; its identifier, empty when refused.
std::string AddLabel(int id, int channel, int64_t time, const std::string& name);
// Seconds since 1970 of a local time of the world's today + dayOffset (hh:mm:ss).
int64_t WorldLocalTime(int dayOffset, int hour, int minute, int second = 0);

// ---- client-audio broadcast ---------------------------------------------------------------------
void SetWorldMicrophone(bool present); // default after a reset: the PC has one
bool IsClientAudioRunning();
int BroadcastDeviceCount();

} // namespace QuadrelSim

namespace QuadrelSim
{

// ---- recordings: playback by time ----------------------------------------------------------------
// Playback streams deliver their recording `rate` times faster than it was recorded (world time;
// default 8); the callback's back-pressure and a speed cap slow them further.
void SetPlaybackRate(double rate);
// Streams stop delivering after that many data bytes, as over a broken link: their position query
// fails with QDR_ERR_TIMEOUT. -1 (the default) lifts it for streams that have not stalled yet.
void StallPlayback(int64_t afterBytes);
int PlaybackStreamCount();
// The bytes one playback by time of the range sends through the SDK on that login (head and data
// blocks in order), waiting up to waitMs real time for all of them; *complete tells whether all came.
std::vector<uint8_t> PlaybackBytes(int32_t userId, int channel, int64_t start, int64_t end, int64_t waitMs,
                                   bool* complete);

} // namespace QuadrelSim

namespace QuadrelSim
{

// QDR_ERR_NONE while the login is live and unbroken (no exchange with its device).
uint32_t SessionState(int32_t userId);

// ---- configuration effects and rights --------------------------------------------------------------
// Off: sets store their bytes and nothing else (no cross-effects, no rights checked) on that device.
bool SetConfigEffects(int id, bool on);
// A written setting takes effect only after a reboot: the camera image block's power-line frequency,
// local output or line encoding (bytes 116, 123, 125 of 1068) changed. A reboot clears it.
bool NeedsReboot(int id);
// Stores a block as a set would, without the journal, rights or effects.
bool PokeConfig(int id, uint32_t command, int32_t channel, const std::vector<uint8_t>& bytes);
// Whether the device still holds the block as the one copy shared by the devices of equal defaults.
bool ConfigBlockShared(int id, uint32_t command, int32_t channel);
// The get commands of every configuration block the devices know (those with a get side).
std::vector<uint32_t> ConfigGetCommands();
// The factory default of a command and channel, whatever the device stores now.
bool DefaultConfig(int id, uint32_t command, int32_t channel, std::vector<uint8_t>* bytes);

// ---- device log ---------------------------------------------------------------------------------------
struct DeviceLogEntry
{
    int64_t time = 0; // seconds since 1970
    int major = 3;
    int minor = 0x70;
    std::string panelUser;
    std::string netUser;
    std::string remoteHost;
    int channel = 0;
    std::string info;
};
// The generated log: that many entries evenly over the last 7 days of world time; -1: one per 37 minutes.
bool SetLogVolume(int id, int entries);
bool AddDeviceLog(int id, const DeviceLogEntry& entry);
// How many "still searching" answers a new log search of the device gives first (default 2).
bool SetLogSearchBusy(int id, int answers);
// Every entry a search of the whole log would list (S.M.A.R.T. entries included), newest first.
std::vector<DeviceLogEntry> DeviceLog(int id);

// ---- long operations -------------------------------------------------------------------------------
// The next formats of the device fail at that position (status 2); -1: they succeed.
bool SetFormatOutcome(int id, int failAtPercent);
// The state the next upgrades end in after their 20 s (QDR_UPGRADE_...).
bool SetUpgradeOutcome(int id, int finalState);
// The state the next access-camera writes end in (QDR_LONGCFG_SUCCESS or _FAILED).
bool SetAccessCameraOutcome(int id, int finalState);
int FormatCount(int id);     // formats run to their end on the device
int UpgradeCount(int id);    // upgrades that succeeded on the device
int OpenLogSearches(int id); // log searches not closed yet

// The device's jobs on the world clock share one engine: their handles, their rates.
enum class JobKind
{
    Format,            // 10 % per second
    Upgrade,           // 5 % per second
    AdapterUpgrade,    // 100/30 % per second: the RAID adapter's firmware, 30 s
    ArrayInit,         // 2 % per second
    Rebuild,           // 1 % per second
    Migration,         // 0.5 % per second
    Repair,            // 5 % per second
    QuickConfig,       // 10 % per second
    Backup,            // 50 MB per second
    CertificateUpload, // 40 % per second
};
// The device's rate of a kind from now on (percent per world second; backups MB per second); 0 or
// less gives the kind its default again. Jobs already running keep theirs.
bool SetJobRate(int id, JobKind kind, double rate);
// Handles of the device's jobs that are open (started and not closed): formats, upgrades, quick
// configurations, backups and certificate uploads.
int OpenJobHandles(int id);
// The access points the device sees from now on (the list answers 305; more than 20 give a count
// beyond the entries); until then the setup's, else the ones of its type.
bool SetWifiAccessPoints(int id, const std::vector<WifiApSetup>& points);
// UPnP mapping: with a router the mapped ports turn valid ten world seconds after a save with UPnP on;
// without one they stay in state 1.
bool SetUpnpRouter(int id, bool present);
// What the device's wireless card has joined: the network and its DHCP address, both empty before.
struct WifiJoinState
{
    std::string ssid;
    std::string address;
    bool byWps = false;
};
WifiJoinState WifiState(int id);
// Certificates the device took from uploads: kind 0 CA, 1 user, 2 private key; the file as it came.
struct UploadedCertificate
{
    int kind = 0;
    std::string pem;
};
std::vector<UploadedCertificate> UploadedCertificates(int id);
// Backup devices come and go; a backup running onto one that goes ends abnormally (400).
bool AttachBackupDevice(int id, const std::string& description, uint32_t freeMb);
bool DetachBackupDevice(int id, const std::string& description);
// What backups copied onto the device's backup device (empty for no such device).
std::vector<std::string> BackupContents(int id, const std::string& description);
// An alarm output's state as world effects left it (0 off).
int AlarmOutputState(int id, int output);
bool SetAlarmOutputState(int id, int output, int state);
// An alarm input (from 0) fires at world time: when its stored record is armed and the time lies in the
// day's segments (the holiday day on a date of the stored holiday table), each linked record channel
// gets an alarm file (type 2) and each linked output (record index) is set for its stored hold time.
// False when it did nothing.
bool TriggerAlarmInput(int id, int input);
// An exception of a type (the handler index of the exception record): with "trigger alarm output" set,
// the handler's outputs are set for their hold time. False when it did nothing.
bool RaiseDeviceException(int id, int type);

// ---- configuration files ------------------------------------------------------------------------------
struct ConfigFileBlock
{
    uint32_t key = 0;
    int32_t index = 0;
    std::vector<uint8_t> bytes;
};
// The device a configuration file was written by; a device takes back only a file of its own type.
struct ConfigFileHead
{
    int32_t deviceType = 0;
    std::string model; // up to 31 bytes
};
// Checks a whole configuration file ("QCFG" version 2, a CRC-32 per block); false with a reason.
bool ParseConfigFile(const uint8_t* data, size_t size, std::vector<ConfigFileBlock>* blocks,
                     std::string* error = nullptr, ConfigFileHead* head = nullptr);
std::vector<uint8_t> MakeConfigFile(const ConfigFileHead& head, const std::vector<ConfigFileBlock>& blocks);

} // namespace QuadrelSim

namespace QuadrelSim
{

// ---- decoders -----------------------------------------------------------------------------------
// The 296-byte display configuration a decoder keeps for an output; empty for no such decoder or
// output.
std::vector<uint8_t> PeekDisplayCfg(int id, int output);
// What each window of an output shows now, in window order: the source camera's name, "connect
// failed" or "no source".
std::vector<std::string> DecoderOutputTexts(int id, int output);
// A PNG of what an output shows now: its window grid, in each window the source camera's name over
// that camera's test picture, "connect failed" or "no source". The texts are also in the PNG's text
// chunks "Window1", "Window2", ... An output joined into a big screen carries a band across its top and
// the chunk "Join" ("screen N cell K of RxC"). Empty for no such decoder or output.
std::vector<uint8_t> RenderDecoderOutput(int id, int output);

// ---- matrices -----------------------------------------------------------------------------------
// A matrix (its setup's type becomes MATRIX_DEVICE_TYPE) whose slot n + 1 holds boards[n], each added
// as a decoder device of its own and named in the slot; the matrix's id, or -1 with the reason (nothing
// is added then).
int AddMatrix(DeviceSetup matrix, const std::vector<DeviceSetup>& boards, std::string* error);
// The board in that slot of the matrix works as a trunk board (or no longer does); false for no such
// matrix or slot.
bool SetBoardFlags(int matrixId, int slot, bool trunk);
// What a matrix or decoder keeps of its wall: joins (1140 records) and rove windows (1503 records) by
// screen, scene names by scene.
struct WallState
{
    std::map<int32_t, std::vector<uint8_t>> joins;
    std::map<int32_t, std::vector<uint8_t>> roves;
    std::map<uint32_t, std::string> scenes;
};
bool PeekWall(int id, WallState* state);
// One output of a decoder: its display configuration, enlarged window (0 none), picture offsets by axis
// (1 horizontal, 2 vertical; a left or down shift is negative), and the logo of the channel its first
// window decodes.
struct OutputState
{
    std::vector<uint8_t> display;
    int enlargedWindow = 0;
    std::map<uint32_t, int32_t> picture;
    bool logoUploaded = false;
    bool logoShown = false;
};
bool PeekOutput(int id, int output, OutputState* state);

// ---- RAID adapter --------------------------------------------------------------------------------
// Disks 1..count (at most 16) of one size, all free; arrays and virtual disks gone.
bool SetRaidDisks(int id, int count, uint32_t capacityMb);
// A disk (slot from 0) fails: its array degrades; with automatic rebuild on (the adapter block's byte
// 20) and a spare that fits, a rebuild starts on the spare. False for no such device or disk.
bool FailRaidDisk(int id, int slot);
// The state the device's rescan and safe-unplug callbacks end in (1 done, the default); with any
// other, an unplugged array stays as it was.
bool SetRaidCallbackOutcome(int id, int state);
// The value the device's quick configurations end with from now on, whatever its disks (an adapter
// that reports an end of its own); 0: as the disks decide.
bool SetQuickConfigOutcome(int id, uint32_t value);
// What the device answers for its physical-disk list (0), array list (1) or virtual-disk list (2), as a
// faulty adapter might: the record's bytes, kept until the adapter's model changes.
bool PokeRaidList(int id, int list, const std::vector<uint8_t>& bytes);

} // namespace QuadrelSim
