// The SDK's decoder and matrix entry points: argument checks and journal, then the decoder the login
// reaches keeps or answers the state. Passwords of sources are journaled as *** and never kept.

#include "CSimDecoder.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include "SimMatrix.h"
#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

using QuadrelSim::CSimCall;
using QuadrelSim::CSimDecoder;
using QuadrelSim::CSimDevice;
using QuadrelSim::World;

namespace QuadrelSim
{

// Named, not anonymous: the target is built as one unit with the other entry points.
namespace DecoderCalls
{

// Upper limit for an uploaded logo, 100 * 1024 bytes, with the limit itself allowed:
// QDR_UploadLogo takes 102400 and refuses 102401.
constexpr uint32_t MAX_LOGO_BYTES = 102400;

// Turns a fixed-width character field into a string. A field filled to its last byte has no
// terminator, so the length is capped at the width instead of running on into the next field.
std::string FieldText(const char* field, size_t width)
{
    return std::string(field, strnlen(field, width));
}

// Runs the action on the decoder of a live login, its state built on first use.
uint32_t OnDecoder(int32_t userId, const std::function<uint32_t(CSimDevice&, CSimDecoder&)>& action)
{
    // Shared path of the decoder calls from a login to its state. The result of OnLoginDevice goes
    // back unchanged, so an action reports its outcome simply by returning an error code.
    return World().OnLoginDevice(userId, -1,
                                 [&](CSimDevice& device) -> uint32_t
                                 {
                                     // Checked before m_decoder is touched, so another kind of
                                     // device never gets decoder state built for it here.
                                     if (device.Setup().kind != DeviceKind::Decoder)
                                         return QDR_ERR_NOT_SUPPORTED;
                                     // Building is skipped once the state exists; otherwise a
                                     // later call would build over what earlier set calls stored.
                                     if (!device.m_decoder.IsBuilt())
                                         device.m_decoder.Build(device.Setup());
                                     return action(device, device.m_decoder);
                                 });
}

// A camera's name as the decoder shows it: a one-channel camera by its own name, else its channel's.
std::string CameraName(int deviceId, int channel)
{
    // Stays empty if no device answers to the id, so the caller must accept an empty name.
    std::string name;
    World().OnDevice(deviceId,
                     [&](CSimDevice& camera)
                     {
                         const DeviceSetup& s = camera.Setup();
                         // Analog and IP channels are added together: 1 + 0 or 0 + 1 gives the
                         // device's own name, while 4 + 0 or 1 + 1 asks for the channel's name.
                         name = s.analogCount + s.ipCount == 1 ? s.name : camera.ChannelName(channel);
                         // A channel without a name falls back to the device name, so the decoder
                         // has something to show.
                         if (name.empty())
                             name = s.name;
                     });
    return name;
}

// The decoder connects to the camera now: the verdict stays, the password does not.
CSimDecoder::Source TakeSource(const QDR_DECODE_SERVER_PART& server, const QDR_DECODE_DEVICE_PART& device)
{
    // Builds the stored form of a source and tests the connection once, at the time of the set
    // call. A failed test is no error for the caller: it is kept as the verdict, which StateOf
    // later reports as 2.
    CSimDecoder::Source source;
    source.server = server;
    source.device = device;
    // The stored copy goes back to callers through the read calls, so its password is blanked
    // here, before the source can be kept anywhere.
    std::memset(source.device.password, 0, sizeof(source.device.password));
    const std::string address = FieldText(device.deviceAddress, sizeof(device.deviceAddress));
    const std::string user = FieldText(device.userName, sizeof(device.userName));
    // Read from the caller's record, because the copy in source has already been blanked.
    const std::string password = FieldText(device.password, sizeof(device.password));
    // Filled in by DeviceAccount; -1 stands until a device is known.
    int cameraId = -1;
    bool reached =
        World().DeviceAccount(address, device.devicePort, user, password, &cameraId) == QDR_ERR_NONE;
    // The camera's channel must be there and send pictures.
    World().OnDevice(cameraId,
                     [&](CSimDevice& camera)
                     {
                         // VideoChannel needs somewhere to put these two answers; here just its
                         // yes or no counts.
                         bool isIp = false;
                         int index = 0;
                         // Starting with the earlier result keeps a refused login refused, even if
                         // its camera id is known and the channel is online.
                         reached = reached && camera.VideoChannel(device.channel, &isIp, &index) &&
                                   camera.IsVideoChannelOnline(device.channel);
                     });
    // Through a stream-media server, that server must answer at its address and one of its ports.
    if (reached && server.useServer == 1)
    {
        // Compared as a whole string with the address in each device's setup, so it must be
        // written the same way there.
        const std::string host = FieldText(server.serverAddress, sizeof(server.serverAddress));
        // Collects the answer over all devices. Once it is true, the short-circuit in the loop
        // skips the remaining lookups.
        bool found = false;
        for (int id : World().DeviceIds())
        {
            DeviceSetup s;
            // A match needs the stream server kind, a reachable device, the same address, and the
            // requested port equal to either its main or its private port.
            found = found || (World().GetDevice(id, &s) && s.kind == DeviceKind::StreamServer &&
                              s.reachable && s.address == host &&
                              (s.port == server.serverPort || s.privatePort == server.serverPort));
        }
        // Runs just for a camera that was reached, so it can turn a success into a failure but not
        // the other way round.
        reached = found;
    }
    // The camera's id, channel and name are filled in on success alone. Code that reads them must
    // look at the verdict first, as DecodedCamera does.
    if (reached)
    {
        source.verdict = CSimDecoder::Verdict::Decoding;
        source.cameraDevice = cameraId;
        source.cameraChannel = device.channel;
        source.cameraName = CameraName(cameraId, device.channel);
    }
    else
        source.verdict = CSimDecoder::Verdict::ConnectFailed;
    // On failure the server and device parts are still filled, so a status call can name the
    // camera that could not be reached.
    return source;
}

} // namespace DecoderCalls

// Offers TakeSource to callers outside DecoderCalls, so that a source set by another route gets
// the same password blanking and the same connection test.
CSimDecoder::Source TakeDecodeSource(const QDR_DECODE_SERVER_PART& server,
                                     const QDR_DECODE_DEVICE_PART& device)
{
    return DecoderCalls::TakeSource(server, device);
}

namespace DecoderCalls
{

// State byte of the status records: 0 when no source is shown, 1 while decoding, 2 for a source
// with another verdict, such as a failed connection.
uint8_t StateOf(const CSimDecoder::Source* source)
{
    if (!source)
        return 0;
    return source->verdict == CSimDecoder::Verdict::Decoding ? 1 : 2;
}

// Accepts null, meaning no source is shown, so callers can pass the result of ShownSource straight
// in.
bool IsDecoding(const CSimDecoder::Source* source)
{
    return source && source->verdict == CSimDecoder::Verdict::Decoding;
}

// Fills the whole channel record from the channel's settings and the source it shows at this
// moment. The caller has already checked the record's size and found the channel.
void FillChanInfo(const CSimDecoder& decoder, int channel, const CSimDecoder::Channel& c,
                  QDR_MATRIX_DEC_CHAN_INFO* info)
{
    // Read once and used for both the source and the loop index. With two readings a loop could
    // step in between, and the index would no longer belong to the source reported.
    const int64_t now = World().Clock().Now();
    const CSimDecoder::Source* shown = decoder.ShownSource(channel, now);
    // Clears the record, the caller's size word included, which is why the size is written again
    // right after. What is not filled below reads as zero.
    std::memset(info, 0, sizeof(*info));
    info->size = sizeof(*info);
    info->enabled = c.enabled ? 1 : 0;
    info->sourceKind = static_cast<uint8_t>(c.sourceKind);
    info->loopOn = c.loopOn ? 1 : 0;
    info->state = StateOf(shown);
    info->loopCount = static_cast<uint32_t>(c.loop.size());
    // Worked out from the same moment as the shown source, so the index and the camera details
    // describe the same step of the loop.
    info->loopIndex = static_cast<uint32_t>(decoder.LoopIndex(c, now));
    info->cycleTime = c.cycleTime;
    // A source that failed to connect is described too; its state of 2 sets it apart from one that
    // is decoding.
    if (shown)
    {
        info->server = shown->server;
        info->device = shown->device;
        // At most one byte less than the field is copied. The last byte keeps its zero from the
        // memset, so a long name is cut but still terminated.
        const size_t n = std::min(shown->cameraName.size(), sizeof(info->cameraName) - 1);
        std::memcpy(info->cameraName, shown->cameraName.data(), n);
    }
    // The simulator has no real stream to measure, so a decoding channel reports fixed figures and
    // the rest keep the zeros from the memset.
    if (IsDecoding(shown))
    {
        info->frameRate = 25;
        info->bitRate = 2048u * 1024u;
        info->width = 1920;
        info->height = 1080;
    }
}

// The fields both status records share for a channel.
template <typename State>
void FillChannelState(const CSimDecoder::Channel& c, const CSimDecoder::Source* shown, State& s)
{
    // The caller must hand in a cleared record: with no source shown, the address and stream
    // fields below are not written. Both callers do so, one with memset and one with an empty
    // initialiser.
    s.enabled = c.enabled ? 1 : 0;
    s.state = StateOf(shown);
    s.sourceKind = static_cast<uint8_t>(c.sourceKind);
    s.loopOn = c.loopOn ? 1 : 0;
    if (shown)
    {
        // Copies as many bytes as the target field has, so the source's address field must be at
        // least that wide in both record types.
        std::memcpy(s.deviceAddress, shown->device.deviceAddress, sizeof(s.deviceAddress));
        s.devicePort = shown->device.devicePort;
        s.deviceChannel = shown->device.channel;
    }
    // Like FillChanInfo, fixed figures stand in for a measured stream. A failed source gets its
    // address above but no picture size here.
    if (IsDecoding(shown))
    {
        s.frameRate = 25;
        s.bitRate = 2048u * 1024u;
        s.streamType = 2;
        s.packetType = 8;
        s.width = 1920;
        s.height = 1080;
    }
}

// Shared check for calls that handle several items at once: one 4-byte key, one status word and
// one record per item, packed without gaps.
uint32_t CheckItems(uint32_t count, const void* condition, uint32_t conditionSize, const void* status,
                    uint32_t recordSize, uint32_t itemSize)
{
    // For three items the keys must take 12 bytes and the records 3 * itemSize. The count is
    // tested first, and its limit of 64 keeps these products small.
    if (count == 0 || count > 64 || !condition || !status || conditionSize != 4 * count ||
        recordSize != itemSize * count)
        return QDR_ERR_PARAMETER;
    return QDR_ERR_NONE;
}

} // namespace DecoderCalls

// Tests a numeric range, so it relies on the order of the command values. The range is wider than
// what DecoderDeviceConfig answers: QDR_GET_DEC_CHAN_STATUS lies inside it but is refused there
// and served by QDR_GetDeviceStatus.
bool IsDecoderDeviceCommand(uint32_t command)
{
    return command >= QDR_SET_OUTPUT_WALL_POS && command <= QDR_GET_DEC_CHAN_STATUS;
}

// Writes or reads a batch of wall positions, windows or scenes. Command and sizes are checked for
// the batch as a whole; after that each item succeeds or fails by itself and has its own word in
// status.
uint32_t DecoderDeviceConfig(int32_t userId, uint32_t command, uint32_t count, const void* condition,
                             uint32_t conditionSize, void* status, const void* in, void* out,
                             uint32_t recordSize)
{
    // The direction comes from the command alone, not from which buffer the caller supplied.
    const bool set =
        command == QDR_SET_OUTPUT_WALL_POS || command == QDR_SET_DEC_WINDOW || command == QDR_SET_DEC_SCENE;
    const bool get =
        command == QDR_GET_OUTPUT_SPLICE || command == QDR_GET_DEC_WINDOW || command == QDR_GET_DEC_SCENE;
    if (!set && !get)
        return QDR_ERR_NOT_SUPPORTED;
    // Just the buffer for the command's own direction is required. QDR_SetDeviceConfig passes no
    // out buffer, so a read command sent through it ends here as a parameter error.
    if ((set && !in) || (get && !out))
        return QDR_ERR_PARAMETER;
    // Picks the record by the numeric order of the commands: wall position, then window, then
    // scene. The item loop below cuts the range at the same two places, so a new command has to
    // fit both.
    const uint32_t itemSize = command <= QDR_GET_OUTPUT_SPLICE ? sizeof(QDR_OUTPUT_WALL_POS)
                              : command <= QDR_SET_DEC_WINDOW  ? sizeof(QDR_DEC_WINDOW_CFG)
                                                               : sizeof(QDR_DEC_SCENE_CFG);
    // Must pass before the loop, which steps through the caller's buffers by count and itemSize
    // without further bounds checks.
    if (const uint32_t error =
            DecoderCalls::CheckItems(count, condition, conditionSize, status, recordSize, itemSize))
        return error;
    return DecoderCalls::OnDecoder(
        userId,
        [&](CSimDevice& device, CSimDecoder& decoder) -> uint32_t
        {
            // Wall positions can be written on device type 706 alone; reading them is open to
            // every decoder.
            if (command == QDR_SET_OUTPUT_WALL_POS && device.Setup().deviceType != 706)
                return QDR_ERR_NOT_SUPPORTED;
            // Counts the items that went well and decides the overall result at the end.
            uint32_t done = 0;
            for (uint32_t i = 0; i < count; ++i)
            {
                // Keys, records and status words are moved with memcpy because the caller's
                // untyped buffers need not be aligned for direct access.
                uint32_t key = 0;
                std::memcpy(&key, static_cast<const uint8_t*>(condition) + 4 * i, 4);
                const uint8_t* from = set ? static_cast<const uint8_t*>(in) + itemSize * i : nullptr;
                uint8_t* to = get ? static_cast<uint8_t*>(out) + itemSize * i : nullptr;
                // Points straight into the decoder's state, so one copy step below serves all
                // three record types in both directions. Null means the key is unknown.
                void* record = nullptr;
                if (command <= QDR_GET_OUTPUT_SPLICE)
                {
                    CSimDecoder::Output* output = decoder.FindOutput(static_cast<int>(key));
                    record = output ? &output->wallPos : nullptr;
                }
                else if (command <= QDR_SET_DEC_WINDOW)
                {
                    // Looked up with find, since indexing the map would create a window for each
                    // unknown key. The scenes below are handled the same way.
                    auto it = decoder.m_mapWindows.find(key);
                    record = it == decoder.m_mapWindows.end() ? nullptr : &it->second;
                }
                else
                {
                    auto it = decoder.m_mapScenes.find(key);
                    record = it == decoder.m_mapScenes.end() ? nullptr : &it->second;
                }
                // An unknown key fails its own item; the loop goes on with the next one.
                uint32_t itemStatus = record ? QDR_ERR_NONE : QDR_ERR_CHANNEL;
                if (record && set)
                {
                    // A record begins with its own size. It is checked before the copy, so a
                    // record with a wrong size leaves the stored one as it was.
                    uint32_t word = 0;
                    std::memcpy(&word, from, 4);
                    if (word != itemSize)
                        itemStatus = QDR_ERR_PARAMETER;
                    else
                        std::memcpy(record, from, itemSize);
                }
                if (to)
                {
                    // Cleared first, so an item with an unknown key returns zeros instead of what
                    // was in the caller's buffer.
                    std::memset(to, 0, itemSize);
                    if (record)
                        std::memcpy(to, record, itemSize);
                }
                // Written for good and bad items alike, at the same position as the key, so the
                // caller can match them by index.
                std::memcpy(static_cast<uint8_t*>(status) + 4 * i, &itemStatus, 4);
                done += itemStatus == QDR_ERR_NONE ? 1 : 0;
            }
            // One good item makes the whole call a success. With three keys of which one is
            // unknown, the call returns QDR_ERR_NONE and the failure shows in that item's status;
            // if all three are unknown, it returns a parameter error.
            return done > 0 ? QDR_ERR_NONE : QDR_ERR_PARAMETER;
        });
}

// Finds the camera behind a decoder channel, so that its pictures can be traced to the device and
// channel they come from. Both outputs are written on success alone.
uint32_t DecodedCamera(int32_t userId, int32_t channel, int* deviceId, int32_t* cameraChannel)
{
    // Looks at the kind of the session's device before going through OnDecoder.
    const int id = World().DeviceOfSession(userId);
    // Stays false if the session leads to no device, which then gives the same answer as a device
    // of another kind.
    bool decoder = false;
    World().OnDevice(id, [&](CSimDevice& device) { decoder = device.Setup().kind == DeviceKind::Decoder; });
    if (!decoder)
        return QDR_ERR_NOT_SUPPORTED;
    return DecoderCalls::OnDecoder(userId,
                                   [&](CSimDevice&, CSimDecoder& d) -> uint32_t
                                   {
                                       // Separates a channel the decoder does not have from one
                                       // that exists but shows nothing, which gets a different
                                       // error below.
                                       if (!d.FindChannel(channel))
                                           return QDR_ERR_CHANNEL;
                                       // For a loop the answer depends on the time, so two calls
                                       // can name different cameras.
                                       const CSimDecoder::Source* shown =
                                           d.ShownSource(channel, World().Clock().Now());
                                       // Covers both no source and a source that failed to
                                       // connect; in either case the camera fields hold nothing to
                                       // use.
                                       if (!DecoderCalls::IsDecoding(shown))
                                           return QDR_ERR_CHANNEL_STATE;
                                       *deviceId = shown->cameraDevice;
                                       *cameraChannel = shown->cameraChannel;
                                       return QDR_ERR_NONE;
                                   });
}

bool IsDecoderScreenCommand(uint32_t command)
{
    // Has to stay in step with the switch in DecoderScreenConfig, which refuses a command it has
    // no case for.
    return command == QDR_GET_JOIN_CFG || command == QDR_SET_JOIN_CFG || command == QDR_SET_ROVE_WINDOW ||
           command == QDR_GET_ALLWINCFG;
}

// Reads or writes a screen join or the roving windows of one channel. The caller has already found
// the device and must supply in for a write and out for a read, each at least as long as the
// record.
uint32_t DecoderScreenConfig(CSimDevice& device, uint32_t command, int32_t channel, bool set, const void* in,
                             void* out, uint32_t size, uint32_t* returned)
{
    // The command's own direction must agree with the one the caller came in by, so a read command
    // cannot arrive with an in buffer or a write command with an out buffer.
    const bool isSet = command == QDR_SET_JOIN_CFG || command == QDR_SET_ROVE_WINDOW;
    if (isSet != set)
        return QDR_ERR_NOT_SUPPORTED;
    // The channel is the key of the maps below, and an unknown key creates an entry there. The
    // range keeps this function to 256 entries per map.
    if (channel < 0 || channel > 255)
        return QDR_ERR_CHANNEL;
    CSimDecoder& decoder = device.m_decoder;
    // The device is reached without OnDecoder here, so the first-use build has to be repeated.
    if (!decoder.IsBuilt())
        decoder.Build(device.Setup());
    const uint32_t recordSize = command == QDR_SET_ROVE_WINDOW ? sizeof(QDR_ROVE_WINDOW)
                                : command == QDR_GET_ALLWINCFG ? sizeof(QDR_ALL_WINDOWS_CFG)
                                                               : sizeof(QDR_JOIN_CFG);
    // A write must match the record size exactly. A read may offer a larger buffer and gets its
    // first recordSize bytes filled; a smaller one is refused before anything is copied.
    if (set ? size != recordSize : size < recordSize)
        return set ? QDR_ERR_PARAMETER : QDR_ERR_BUFFER_TOO_SMALL;
    uint32_t word = 0;
    // On a read the size word comes from the out buffer, so the caller must fill in the record's
    // size before asking.
    std::memcpy(&word, set ? in : out, sizeof(word));
    if (word != recordSize)
        return QDR_ERR_PARAMETER;
    // Indexing creates an empty entry for a channel seen for the first time, and the empty test
    // then gives it a default record. Without that, the reads below would copy from an empty
    // buffer.
    auto& joins = decoder.m_mapJoins[channel];
    if (joins.empty())
    {
        QDR_JOIN_CFG join{};
        join.size = sizeof(join);
        // Records are kept as raw bytes and viewed as their type again where a field is needed.
        joins.assign(reinterpret_cast<uint8_t*>(&join), reinterpret_cast<uint8_t*>(&join) + sizeof(join));
    }
    // Prepared in the same way whatever the command is, so a read before any write returns a
    // well-formed record with all windows closed.
    auto& windows = decoder.m_mapAllWindows[channel];
    if (windows.empty())
    {
        QDR_ALL_WINDOWS_CFG all{};
        all.size = sizeof(all);
        // Each window carries a size word of its own, so setting the outer one is not enough.
        for (QDR_ROVE_WINDOW& w : all.windows)
            w.size = sizeof(w);
        windows.assign(reinterpret_cast<uint8_t*>(&all), reinterpret_cast<uint8_t*>(&all) + sizeof(all));
    }
    switch (command)
    {
    case QDR_SET_JOIN_CFG:
    {
        // A matrix has extra rules for joins. They run on a copy before anything is stored, so a
        // refused join leaves the former one in place.
        if (device.Setup().deviceType == MATRIX_DEVICE_TYPE)
        {
            QDR_JOIN_CFG wanted;
            std::memcpy(&wanted, in, sizeof(wanted));
            if (const uint32_t error = CheckMatrixJoin(device, channel, wanted))
                return error;
        }
        std::memcpy(joins.data(), in, recordSize);
        // The device answers with its main display: the first member's output.
        QDR_JOIN_CFG* join = reinterpret_cast<QDR_JOIN_CFG*>(joins.data());
        // Overwrites whatever main display the caller sent. An enabled join whose first member has
        // output 3 reads back 3; a disabled one reads back 0.
        join->mainDisplay = join->enable ? join->members[0].outputNo : 0;
        // Write commands return here directly, so the caller's returned length is left alone; it
        // is set for reads.
        return QDR_ERR_NONE;
    }
    case QDR_GET_JOIN_CFG:
        std::memcpy(out, joins.data(), recordSize);
        break;
    case QDR_GET_ALLWINCFG:
        std::memcpy(out, windows.data(), recordSize);
        break;
    case QDR_SET_ROVE_WINDOW:
    {
        QDR_ROVE_WINDOW window;
        std::memcpy(&window, in, sizeof(window));
        // A view into the stored bytes, so writing through a slot changes the decoder's state at
        // once.
        auto* all = reinterpret_cast<QDR_ALL_WINDOWS_CFG*>(windows.data());
        // A window is known by the input it shows; a new open one takes the first closed entry.
        QDR_ROVE_WINDOW* slot = nullptr;
        // Looks for an open window with the same input first. Testing for an empty slot keeps the
        // first match and ignores later ones.
        for (QDR_ROVE_WINDOW& w : all->windows)
            if (w.open && w.inputIdx == window.inputIdx && !slot)
                slot = &w;
        // Tried if no match was found and the new window is open. With input 5 open in entry 0, a
        // closed record for input 5 closes entry 0, and a later open window for input 9 can take
        // it.
        for (QDR_ROVE_WINDOW& w : all->windows)
            if (!w.open && window.open && !slot)
                slot = &w;
        // Closing an input that is not open finds no slot and changes nothing, yet counts as a
        // success.
        if (slot)
            *slot = window;
        return QDR_ERR_NONE;
    }
    default:
        return QDR_ERR_NOT_SUPPORTED;
    }
    // Reached by the read commands alone. The length is optional, and it is the record's size, not
    // the size of the buffer offered.
    if (returned)
        *returned = recordSize;
    return QDR_ERR_NONE;
}

} // namespace QuadrelSim

namespace QuadrelSim::DecoderCalls
{

// Ends a call in one step: a nonzero code goes to Fail, zero to Done with QDR_TRUE. It relies on
// QDR_ERR_NONE being zero.
QDR_BOOL Outcome(CSimCall& call, uint32_t error)
{
    return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
}

// The common start of every decoder call: faults, init and the arguments' presence.
bool Start(CSimCall& call, int32_t userId, bool argumentsPresent, QDR_BOOL* result)
{
    // When Begin turns the call down, the result is a plain QDR_FALSE and Outcome is not run, so
    // no second error is put on top.
    if (!call.Begin(userId))
    {
        *result = QDR_FALSE;
        return false;
    }
    // Tested before the arguments, so a null pointer passed before initialisation is reported as
    // not initialised.
    if (!World().IsInitialised())
    {
        *result = Outcome(call, QDR_ERR_NOT_INIT);
        return false;
    }
    // The caller works out this flag before Start runs, so an expression that reads through a
    // pointer must test the pointer first.
    if (!argumentsPresent)
    {
        *result = Outcome(call, QDR_ERR_PARAMETER);
        return false;
    }
    // The result is left untouched here; on true the caller goes on and builds its own with
    // Outcome.
    return true;
}

// Text for the journal, in the form address:port/channel followed by the user. The password field
// is not read at all, so the fixed asterisks give away neither its text nor its length.
std::string DeviceText(const QDR_DECODE_DEVICE_PART& device)
{
    return std::string(device.deviceAddress, strnlen(device.deviceAddress, sizeof(device.deviceAddress))) +
           ":" + std::to_string(device.devicePort) + "/" + std::to_string(device.channel) +
           " user=" + std::string(device.userName, strnlen(device.userName, sizeof(device.userName))) +
           " password=***";
}

// Adds the channel lookup to OnDecoder, so actions get a channel that exists and an unknown number
// ends in one common error.
uint32_t ChannelAction(int32_t userId, uint32_t channel,
                       const std::function<uint32_t(CSimDecoder&, CSimDecoder::Channel&)>& action)
{
    return OnDecoder(userId,
                     [&](CSimDevice&, CSimDecoder& decoder) -> uint32_t
                     {
                         CSimDecoder::Channel* c = decoder.FindChannel(static_cast<int>(channel));
                         // The braces give both branches of the conditional the same type.
                         return c ? action(decoder, *c) : uint32_t{QDR_ERR_CHANNEL};
                     });
}

// The calls that switch a channel's flag on or off, and read it back.
QDR_BOOL SwitchChannel(const char* function, int32_t userId, uint32_t channel, uint32_t on,
                       const std::function<uint32_t(CSimDecoder::Channel&, bool)>& change)
{
    // The shared body of the switch calls. The function name is passed in so that the journal
    // shows the entry point that was called, not this helper.
    CSimCall call(function, QDR_FALSE, true);
    call.Args("userId=%d, channel=%u, enable=%u", userId, channel, on);
    QDR_BOOL result = QDR_FALSE;
    // Values other than 0 and 1 are refused here, which lets the change below work with a plain
    // bool.
    if (!Start(call, userId, on <= 1, &result))
        return result;
    return Outcome(call,
                   ChannelAction(userId, channel,
                                 [&](CSimDecoder&, CSimDecoder::Channel& c) { return change(c, on == 1); }));
}

// Takes the flag as a pointer to a member, so one body serves both the channel and the loop
// switch. The caller's value is written on success alone.
QDR_BOOL ReadSwitch(const char* function, int32_t userId, uint32_t channel, uint32_t* on,
                    bool CSimDecoder::Channel::*flag)
{
    CSimCall call(function, QDR_FALSE, true);
    call.Args("userId=%d, channel=%u", userId, channel);
    QDR_BOOL result = QDR_FALSE;
    if (!Start(call, userId, on != nullptr, &result))
        return result;
    return Outcome(call, ChannelAction(userId, channel,
                                       [&](CSimDecoder&, CSimDecoder::Channel& c) -> uint32_t
                                       {
                                           *on = c.*flag ? 1 : 0;
                                           return QDR_ERR_NONE;
                                       }));
}

} // namespace QuadrelSim::DecoderCalls

namespace QDec = QuadrelSim::DecoderCalls;

extern "C"
{

    QDR_BOOL QDR_MatrixGetDisplayCfg_V41(int32_t userId, uint32_t outputNo,
                                         QDR_MATRIX_DISPLAY_CFG_V41* config)
    {
        CSimCall call("QDR_MatrixGetDisplayCfg_V41", QDR_FALSE, true);
        call.Args("userId=%d, output=%u", userId, outputNo);
        QDR_BOOL result = QDR_FALSE;
        if (!QDec::Start(call, userId, config != nullptr, &result))
            return result;
        return QDec::Outcome(call, QDec::OnDecoder(userId,
                                                   [&](CSimDevice&, CSimDecoder& decoder) -> uint32_t
                                                   {
                                                       CSimDecoder::Output* output =
                                                           decoder.FindOutput(static_cast<int>(outputNo));
                                                       // An unknown output leaves the caller's record as it
                                                       // was.
                                                       if (!output)
                                                           return QDR_ERR_CHANNEL;
                                                       *config = output->display;
                                                       return QDR_ERR_NONE;
                                                   }));
    }

    QDR_BOOL QDR_MatrixSetDisplayCfg_V41(int32_t userId, uint32_t outputNo,
                                         const QDR_MATRIX_DISPLAY_CFG_V41* config)
    {
        CSimCall call("QDR_MatrixSetDisplayCfg_V41", QDR_FALSE, true);
        // The journal line is written before the null check, so that a refused call is recorded
        // too. Each read of config therefore needs its own guard.
        call.Args("userId=%d, output=%u, windowMode=%u, audio=%u/%u", userId, outputNo,
                  config ? config->windowMode : 0u, config ? config->audioOn : 0u,
                  config ? config->audioWindow : 0u);
        QDR_BOOL result = QDR_FALSE;
        if (!QDec::Start(call, userId, config != nullptr, &result))
            return result;
        return QDec::Outcome(
            call, QDec::OnDecoder(userId,
                                  [&](CSimDevice& device, CSimDecoder& decoder) -> uint32_t
                                  {
                                      CSimDecoder::Output* output =
                                          decoder.FindOutput(static_cast<int>(outputNo));
                                      if (!output)
                                          return QDR_ERR_CHANNEL;
                                      // Also bounds the loop below, which reads one join channel
                                      // per window.
                                      if (config->windowMode > 36)
                                          return QDR_ERR_PARAMETER;
                                      // Whether audio is possible depends on the device type's
                                      // profile. A display with audio off passes on any type.
                                      if (config->audioOn &&
                                          !QuadrelSim::DecoderProfileOf(device.Setup().deviceType).audio)
                                          return QDR_ERR_NOT_SUPPORTED;
                                      // A window names a channel of the decoder, or none.
                                      for (uint32_t w = 0; w < config->windowMode; ++w)
                                      {
                                          // Channel 0 stands for an empty window. Just the windows
                                          // of the chosen mode are tested: with a mode of 4,
                                          // entries 0 to 3 are checked and the rest are stored as
                                          // they came.
                                          const int channel = config->joinChannels[w];
                                          if (channel != 0 && !decoder.FindChannel(channel))
                                              return QDR_ERR_CHANNEL;
                                      }
                                      // Stored after every check has passed, so a refused call
                                      // leaves the former display whole.
                                      output->display = *config;
                                      return QDR_ERR_NONE;
                                  }));
    }

    QDR_BOOL QDR_MatrixStartDynamic_V30(int32_t userId, uint32_t channel,
                                        const QDR_MATRIX_DYNAMIC_SOURCE* source)
    {
        CSimCall call("QDR_MatrixStartDynamic_V30", QDR_FALSE, true);
        // Journaled before the null check, hence the separate line for a missing source.
        if (source)
            call.Args("userId=%d, channel=%u, server=%u, device=%s", userId, channel,
                      source->server.useServer, QDec::DeviceText(source->device).c_str());
        else
            call.Args("userId=%d, channel=%u, source=(null)", userId, channel);
        QDR_BOOL result = QDR_FALSE;
        if (!QDec::Start(call, userId, source != nullptr, &result))
            return result;
        // The size word must match the record exactly; it is tested after Start, which has made
        // sure the pointer is not null.
        if (source->size != sizeof(*source))
            return QDec::Outcome(call, QDR_ERR_PARAMETER);
        return QDec::Outcome(call, QDec::ChannelAction(userId, channel,
                                                       [&](CSimDecoder&, CSimDecoder::Channel& c) -> uint32_t
                                                       {
                                                           // The call succeeds even if the camera cannot be
                                                           // reached; the failed connection is kept in the
                                                           // source's verdict for the status calls to report.
                                                           c.dynamic = QDec::TakeSource(source->server,
                                                                                        source->device);
                                                           // Kind 1 marks a dynamic source, kind 2 a loop. The
                                                           // channel's loop list is kept, but it must be set
                                                           // again before the loop can be switched on.
                                                           c.sourceKind = 1;
                                                           // Starting a source also switches the channel on, so
                                                           // no separate enable call is needed.
                                                           c.enabled = true;
                                                           c.loopOn = false;
                                                           return QDR_ERR_NONE;
                                                       }));
    }

    QDR_BOOL QDR_MatrixSetDecChanEnable(int32_t userId, uint32_t channel, uint32_t enable)
    {
        return QDec::SwitchChannel("QDR_MatrixSetDecChanEnable", userId, channel, enable,
                                   [](CSimDecoder::Channel& c, bool on) -> uint32_t
                                   {
                                       // Changes the flag alone: the sources, the loop list and
                                       // the loop switch stay as they were.
                                       c.enabled = on;
                                       return QDR_ERR_NONE;
                                   });
    }

    QDR_BOOL QDR_MatrixGetDecChanEnable(int32_t userId, uint32_t channel, uint32_t* enable)
    {
        return QDec::ReadSwitch("QDR_MatrixGetDecChanEnable", userId, channel, enable,
                                &CSimDecoder::Channel::enabled);
    }

    QDR_BOOL QDR_MatrixSetLoopDecChanInfo_V30(int32_t userId, uint32_t channel,
                                              const QDR_MATRIX_LOOP_LIST* list)
    {
        CSimCall call("QDR_MatrixSetLoopDecChanInfo_V30", QDR_FALSE, true);
        // Counted for the journal before the null check, which is why the loop condition tests
        // list as well.
        int cameras = 0;
        for (int i = 0; list && i < 64; ++i)
            cameras += list->entries[i].inUse == 1 ? 1 : 0;
        call.Args("userId=%d, channel=%u, cycleTime=%u, cameras=%d, first=%s", userId, channel,
                  list ? list->cycleTime : 0u, cameras,
                  list && cameras ? QDec::DeviceText(list->entries[0].device).c_str() : "none");
        QDR_BOOL result = QDR_FALSE;
        if (!QDec::Start(call, userId, list != nullptr, &result))
            return result;
        if (list->size != sizeof(*list))
            return QDec::Outcome(call, QDR_ERR_PARAMETER);
        return QDec::Outcome(
            call, QDec::ChannelAction(userId, channel,
                                      [&](CSimDecoder&, CSimDecoder::Channel& c) -> uint32_t
                                      {
                                          // The former list is dropped as a whole; a new list
                                          // replaces it and is not added to it.
                                          c.loop.clear();
                                          // Entries not in use are skipped and the rest move up.
                                          // If entries 0, 3 and 5 are in use, they become loop
                                          // positions 0, 1 and 2 and read back that way.
                                          for (const QDR_MATRIX_LOOP_ENTRY& e : list->entries)
                                              if (e.inUse == 1)
                                                  c.loop.push_back(QDec::TakeSource(e.server, e.device));
                                          c.cycleTime = list->cycleTime;
                                          // Kind 2 is what QDR_MatrixSetLoopDecChanEnable asks
                                          // for, so a list has to be set before the loop can
                                          // start.
                                          c.sourceKind = 2;
                                          c.enabled = true;
                                          // Setting a list also stops a running loop. It has to be
                                          // switched on again, which gives the new list a fresh
                                          // start time.
                                          c.loopOn = false;
                                          return QDR_ERR_NONE;
                                      }));
    }

    QDR_BOOL QDR_MatrixGetLoopDecChanInfo_V30(int32_t userId, uint32_t channel, QDR_MATRIX_LOOP_LIST* list)
    {
        CSimCall call("QDR_MatrixGetLoopDecChanInfo_V30", QDR_FALSE, true);
        call.Args("userId=%d, channel=%u", userId, channel);
        QDR_BOOL result = QDR_FALSE;
        if (!QDec::Start(call, userId, list != nullptr, &result))
            return result;
        return QDec::Outcome(call, QDec::ChannelAction(userId, channel,
                                                       [&](CSimDecoder&, CSimDecoder::Channel& c) -> uint32_t
                                                       {
                                                           // The caller's record is pure output here: it is
                                                           // cleared without a look at its size word, and the
                                                           // size is then filled in.
                                                           std::memset(list, 0, sizeof(*list));
                                                           list->size = sizeof(*list);
                                                           list->cycleTime = c.cycleTime;
                                                           // Limited to the 64 entries of the record. Those
                                                           // beyond the end of the loop keep their zeros and so
                                                           // read as not in use.
                                                           for (size_t i = 0; i < c.loop.size() && i < 64;
                                                                ++i)
                                                           {
                                                               list->entries[i].inUse = 1;
                                                               list->entries[i].server = c.loop[i].server;
                                                               // The password in this copy was blanked when the
                                                               // source was taken, so it reads back empty.
                                                               list->entries[i].device = c.loop[i].device;
                                                           }
                                                           return QDR_ERR_NONE;
                                                       }));
    }

    QDR_BOOL QDR_MatrixSetLoopDecChanEnable(int32_t userId, uint32_t channel, uint32_t enable)
    {
        return QDec::SwitchChannel("QDR_MatrixSetLoopDecChanEnable", userId, channel, enable,
                                   [](CSimDecoder::Channel& c, bool on) -> uint32_t
                                   {
                                       // A loop cannot start without a loop source. Switching off
                                       // is accepted in any state.
                                       if (on && c.sourceKind != 2)
                                           return QDR_ERR_ORDER;
                                       // The start time is set just when the loop goes from off to
                                       // on. Switching on a loop that already runs keeps its time,
                                       // so it does not jump back to the beginning.
                                       if (on && !c.loopOn)
                                           c.loopStartMs = World().Clock().Now();
                                       c.loopOn = on;
                                       return QDR_ERR_NONE;
                                   });
    }

    QDR_BOOL QDR_MatrixGetLoopDecChanEnable(int32_t userId, uint32_t channel, uint32_t* enable)
    {
        return QDec::ReadSwitch("QDR_MatrixGetLoopDecChanEnable", userId, channel, enable,
                                &CSimDecoder::Channel::loopOn);
    }

    QDR_BOOL QDR_MatrixGetDecChanInfo_V30(int32_t userId, uint32_t channel, QDR_MATRIX_DEC_CHAN_INFO* info)
    {
        CSimCall call("QDR_MatrixGetDecChanInfo_V30", QDR_FALSE, true);
        call.Args("userId=%d, channel=%u, size=%u", userId, channel, info ? info->size : 0u);
        QDR_BOOL result = QDR_FALSE;
        if (!QDec::Start(call, userId, info != nullptr, &result))
            return result;
        // The caller must fill in the size beforehand, although FillChanInfo then clears and
        // rewrites the whole record.
        if (info->size != sizeof(*info))
            return QDec::Outcome(call, QDR_ERR_PARAMETER);
        return QDec::Outcome(
            call, QDec::ChannelAction(userId, channel,
                                      [&](CSimDecoder& decoder, CSimDecoder::Channel& c) -> uint32_t
                                      {
                                          QDec::FillChanInfo(decoder, static_cast<int>(channel), c, info);
                                          return QDR_ERR_NONE;
                                      }));
    }

    QDR_BOOL QDR_MatrixGetDeviceStatus_V41(int32_t userId, QDR_DECODER_STATUS_V41* status)
    {
        CSimCall call("QDR_MatrixGetDeviceStatus_V41", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        QDR_BOOL result = QDR_FALSE;
        if (!QDec::Start(call, userId, status != nullptr, &result))
            return result;
        return QDec::Outcome(
            call, QDec::OnDecoder(userId,
                                  [&](CSimDevice&, CSimDecoder& decoder) -> uint32_t
                                  {
                                      // One reading serves all channels, so the record shows them
                                      // at the same moment.
                                      const int64_t now = World().Clock().Now();
                                      std::memset(status, 0, sizeof(*status));
                                      status->size = sizeof(*status);
                                      const int first = decoder.FirstChannel();
                                      // Capped at the 64 places of the channel array; the count
                                      // reported is the capped one.
                                      const int channels = std::min(decoder.ChannelCount(), 64);
                                      status->channelCount = static_cast<uint8_t>(channels);
                                      for (int i = 0; i < channels; ++i)
                                      {
                                          QDR_DECODER_CHAN_STATE& s = status->channels[i];
                                          // The result is used below without a null test, so this
                                          // relies on channels being numbered without gaps from
                                          // the first one.
                                          const CSimDecoder::Channel* c = decoder.FindChannel(first + i);
                                          const CSimDecoder::Source* shown =
                                              decoder.ShownSource(first + i, now);
                                          // The array index and the channel number differ: with a
                                          // first channel of 1, entry 0 describes channel 1.
                                          s.channel = static_cast<uint8_t>(first + i);
                                          QDec::FillChannelState(*c, shown, s);
                                          // Set here because FillChannelState covers just the
                                          // fields that both status records share.
                                          if (QDec::IsDecoding(shown))
                                              s.cpuLoad = 30;
                                      }
                                      int o = 0;
                                      for (const auto& [no, output] : decoder.Outputs())
                                      {
                                          // Stops at the capacity of the output array, so the
                                          // count written afterwards is the number of entries
                                          // really filled.
                                          if (o >= 64)
                                              break;
                                          QDR_DECODER_OUTPUT_STATE& s = status->outputs[o++];
                                          s.outputNo = static_cast<uint8_t>(no);
                                          s.outputType = static_cast<uint8_t>(output.type);
                                          s.windowMode = static_cast<uint8_t>(output.display.windowMode);
                                          s.audioOn = output.display.audioOn;
                                          s.resolution = output.display.resolution;
                                          // Copies as many windows as the status entry holds, so
                                          // the display's channel list must be at least that long.
                                          std::memcpy(s.windowChannels, output.display.joinChannels,
                                                      sizeof(s.windowChannels));
                                          s.displayRate = 25;
                                      }
                                      status->outputCount = static_cast<uint8_t>(o);
                                      return QDR_ERR_NONE;
                                  }));
    }

    QDR_BOOL QDR_GetDeviceStatus(int32_t userId, uint32_t command, uint32_t count, const void* condition,
                                 uint32_t conditionSize, void* status, void* result, uint32_t resultSize)
    {
        CSimCall call("QDR_GetDeviceStatus", QDR_FALSE, true);
        call.Args("userId=%d, command=%u, count=%u, conditionSize=%u, resultSize=%u", userId, command, count,
                  conditionSize, resultSize);
        // Start has no parameter for the command, so this call passes it to Begin directly and
        // repeats the same order of checks by hand.
        if (!call.Begin(userId, command))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return QDec::Outcome(call, QDR_ERR_NOT_INIT);
        // The single command answered here. It is tested before the sizes, since those are
        // specific to its records.
        if (command != QDR_GET_DEC_CHAN_STATUS)
            return QDec::Outcome(call, QDR_ERR_NOT_SUPPORTED);
        // The count is tested before it is multiplied. Conditions and results must then fit it
        // exactly: for two channels, two condition records and two status records.
        if (count == 0 || count > 64 || !condition || !status || !result ||
            conditionSize != sizeof(QDR_DEC_CHAN_STATUS_COND) * count ||
            resultSize != sizeof(QDR_DEC_CHAN_STATUS) * count)
            return QDec::Outcome(call, QDR_ERR_PARAMETER);
        return QDec::Outcome(
            call, QDec::OnDecoder(
                      userId,
                      [&](CSimDevice&, CSimDecoder& decoder) -> uint32_t
                      {
                          const int64_t now = World().Clock().Now();
                          uint32_t done = 0;
                          for (uint32_t i = 0; i < count; ++i)
                          {
                              QDR_DEC_CHAN_STATUS_COND cond;
                              std::memcpy(&cond, static_cast<const uint8_t*>(condition) + sizeof(cond) * i,
                                          sizeof(cond));
                              // Starts out empty, as FillChannelState requires, and already names
                              // the channel asked for, so a failed item can still be recognised.
                              QDR_DEC_CHAN_STATUS answer{};
                              answer.size = sizeof(answer);
                              answer.channel = cond.channel;
                              const int channel = static_cast<int>(cond.channel);
                              const CSimDecoder::Channel* c = decoder.FindChannel(channel);
                              uint32_t itemStatus = QDR_ERR_NONE;
                              // A wrong size word is reported before the channel is judged, since
                              // the rest of such a condition cannot be relied on.
                              if (cond.size != sizeof(cond))
                                  itemStatus = QDR_ERR_PARAMETER;
                              else if (!c)
                                  itemStatus = QDR_ERR_CHANNEL;
                              else
                              {
                                  QDec::FillChannelState(*c, decoder.ShownSource(channel, now), answer);
                                  ++done;
                              }
                              // Written for failed items too, which keeps results and status words
                              // at the position of their condition.
                              std::memcpy(static_cast<uint8_t*>(result) + sizeof(answer) * i, &answer,
                                          sizeof(answer));
                              std::memcpy(static_cast<uint8_t*>(status) + 4 * i, &itemStatus, 4);
                          }
                          // Works as in DecoderDeviceConfig: one good channel makes the call
                          // succeed, and the caller reads the others from status. If all fail, the
                          // error is the channel one.
                          return done > 0 ? QDR_ERR_NONE : QDR_ERR_CHANNEL;
                      }));
    }

    QDR_BOOL QDR_SetDeviceConfig(int32_t userId, uint32_t command, uint32_t count, const void* condition,
                                 uint32_t conditionSize, void* status, const void* record,
                                 uint32_t recordSize)
    {
        CSimCall call("QDR_SetDeviceConfig", QDR_FALSE, true);
        call.Args("userId=%d, command=%u, count=%u, conditionSize=%u, recordSize=%u", userId, command, count,
                  conditionSize, recordSize);
        // Done by hand as in QDR_GetDeviceStatus, so that the command reaches Begin. The buffers
        // are checked later, in DecoderDeviceConfig.
        if (!call.Begin(userId, command))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return QDec::Outcome(call, QDR_ERR_NOT_INIT);
        return QDec::Outcome(call,
                             QuadrelSim::DecoderDeviceConfig(userId, command, count, condition, conditionSize,
                                                             status, record, nullptr, recordSize));
    }

    QDR_BOOL QDR_MatrixDiaplayControl(int32_t userId, uint32_t outputOrChannel, uint32_t command,
                                      uint32_t window)
    {
        CSimCall call("QDR_MatrixDiaplayControl", QDR_FALSE, true);
        call.Args("userId=%d, output=%u, command=%u, window=%u", userId, outputOrChannel, command, window);
        QDR_BOOL result = QDR_FALSE;
        // The window number is treated as an argument check; 0 to 36 matches the range of window
        // modes in QDR_MatrixSetDisplayCfg_V41.
        if (!QDec::Start(call, userId, window <= 36, &result))
            return result;
        return QDec::Outcome(
            call, QDec::OnDecoder(userId,
                                  [&](CSimDevice&, CSimDecoder& decoder) -> uint32_t
                                  {
                                      // The number is tried as an output first, so one that is
                                      // both an output and a channel acts on the output.
                                      CSimDecoder::Output* output =
                                          decoder.FindOutput(static_cast<int>(outputOrChannel));
                                      // Rove windows are named by their channel: the decoder takes them.
                                      if (!output)
                                          return decoder.FindChannel(static_cast<int>(outputOrChannel))
                                                     ? QDR_ERR_NONE
                                                     : QDR_ERR_CHANNEL;
                                      // Enlarging stores the window's number and restoring stores
                                      // 0. A different command on a known output is accepted and
                                      // changes nothing.
                                      if (command == QDR_DISPLAY_ENLARGE)
                                          output->enlargedWindow = static_cast<int>(window);
                                      else if (command == QDR_DISPLAY_RESTORE)
                                          output->enlargedWindow = 0;
                                      return QDR_ERR_NONE;
                                  }));
    }

    QDR_BOOL QDR_UploadLogo(int32_t userId, uint32_t channel, const QDR_LOGO_CFG* config, const void* picture)
    {
        CSimCall call("QDR_UploadLogo", QDR_FALSE, true);
        call.Args("userId=%d, channel=%u, size=%u", userId, channel, config ? config->dataSize : 0u);
        QDR_BOOL result = QDR_FALSE;
        // The pointers come first in the expression, because it is worked out before Start runs
        // and reads dataSize. Sizes from 1 to MAX_LOGO_BYTES pass.
        if (!QDec::Start(call, userId,
                         config && picture && config->dataSize > 0 &&
                             config->dataSize <= QDec::MAX_LOGO_BYTES,
                         &result))
            return result;
        // A logo is a bitmap: anything else is refused before it reaches a channel.
        if (config->dataSize < 2 || std::memcmp(picture, "BM", 2) != 0)
            return QDec::Outcome(call, QDR_ERR_PARAMETER);
        return QDec::Outcome(call, QDec::ChannelAction(userId, channel,
                                                       [&](CSimDecoder&, CSimDecoder::Channel& c) -> uint32_t
                                                       {
                                                           // The settings are kept, while the picture's bytes
                                                           // are looked at for their first two characters and
                                                           // then dropped.
                                                           c.logo = *config;
                                                           // Uploading does not change whether a logo is shown;
                                                           // that is left to QDR_LogoSwitch.
                                                           c.logoUploaded = true;
                                                           return QDR_ERR_NONE;
                                                       }));
    }

    QDR_BOOL QDR_LogoSwitch(int32_t userId, uint32_t channel, uint32_t value)
    {
        CSimCall call("QDR_LogoSwitch", QDR_FALSE, true);
        call.Args("userId=%d, channel=%u, value=%u", userId, channel, value);
        QDR_BOOL result = QDR_FALSE;
        if (!QDec::Start(call, userId, value == QDR_LOGO_SHOW || value == QDR_LOGO_HIDE, &result))
            return result;
        return QDec::Outcome(call, QDec::ChannelAction(userId, channel,
                                                       [&](CSimDecoder&, CSimDecoder::Channel& c) -> uint32_t
                                                       {
                                                           // Start has refused everything but show and hide, so
                                                           // a value that is not show must be hide.
                                                           c.logoShown = value == QDR_LOGO_SHOW;
                                                           return QDR_ERR_NONE;
                                                       }));
    }

    QDR_BOOL QDR_MatrixPicAdjust(int32_t userId, uint32_t outputNo, uint32_t type, int32_t value)
    {
        CSimCall call("QDR_MatrixPicAdjust", QDR_FALSE, true);
        call.Args("userId=%d, output=%u, type=%u, value=%d", userId, outputNo, type, value);
        QDR_BOOL result = QDR_FALSE;
        // There is no pointer to test; the type is checked later, once the output is known to
        // exist.
        if (!QDec::Start(call, userId, true, &result))
            return result;
        return QDec::Outcome(call, QDec::OnDecoder(userId,
                                                   [&](CSimDevice&, CSimDecoder& decoder) -> uint32_t
                                                   {
                                                       CSimDecoder::Output* output =
                                                           decoder.FindOutput(static_cast<int>(outputNo));
                                                       if (!output)
                                                           return QDR_ERR_CHANNEL;
                                                       // An absolute offset per axis: 1 horizontal, 2
                                                       // vertical.
                                                       if (type < 1 || type > 4)
                                                           return QDR_ERR_PARAMETER;
                                                       // Types 1 and 2 share entry 1, types 3 and 4 share
                                                       // entry 2, and types 1 and 4 are stored negated.
                                                       // Type 1 with 10 stores -10 in entry 1; type 2 with
                                                       // 10 then replaces it with 10, since values are set
                                                       // and not added up.
                                                       output->picture[type <= 2 ? 1u : 2u] =
                                                           type == 1 || type == 4 ? -value : value;
                                                       return QDR_ERR_NONE;
                                                   }));
    }

    QDR_BOOL QDR_MatrixSceneControl(int32_t userId, uint32_t scene, uint32_t command, uint32_t reserved)
    {
        CSimCall call("QDR_MatrixSceneControl", QDR_FALSE, true);
        call.Args("userId=%d, scene=%u, command=%u, reserved=%u", userId, scene, command, reserved);
        QDR_BOOL result = QDR_FALSE;
        // Scenes and commands both run from 1 to 4, so the branches below need no check of their
        // own.
        if (!QDec::Start(call, userId, scene >= 1 && scene <= 4 && command >= 1 && command <= 4, &result))
            return result;
        return QDec::Outcome(call, QDec::OnDecoder(userId,
                                                   [&](CSimDevice&, CSimDecoder& decoder) -> uint32_t
                                                   {
                                                       // Command 4 saves, 2 clears and 3 restores. Command
                                                       // 1 passes the check above and is accepted without
                                                       // changing anything.
                                                       if (command == 4)
                                                           decoder.SaveScene(scene);
                                                       else if (command == 2)
                                                           decoder.ClearScene(scene);
                                                       else if (command == 3)
                                                       {
                                                           // A scene never saved shows the wall as it is.
                                                           decoder.RestoreScene(scene);
                                                           // The current scene follows a restore alone; saving
                                                           // or clearing a scene leaves it as it was.
                                                           decoder.m_uCurrentScene = scene;
                                                       }
                                                       return QDR_ERR_NONE;
                                                   }));
    }

    QDR_BOOL QDR_MatrixGetCurrentSceneMode(int32_t userId, uint32_t* scene)
    {
        CSimCall call("QDR_MatrixGetCurrentSceneMode", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        QDR_BOOL result = QDR_FALSE;
        if (!QDec::Start(call, userId, scene != nullptr, &result))
            return result;
        // Returns the number of the scene last restored through QDR_MatrixSceneControl, or the
        // decoder's starting value if none has been.
        return QDec::Outcome(call, QDec::OnDecoder(userId,
                                                   [&](CSimDevice&, CSimDecoder& decoder) -> uint32_t
                                                   {
                                                       *scene = decoder.m_uCurrentScene;
                                                       return QDR_ERR_NONE;
                                                   }));
    }

} // extern "C"
