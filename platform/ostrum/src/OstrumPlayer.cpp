// The ZANS_ calls: players that relay a device's live stream through a stream-media server of the
// world. The RTSP address carries the device account: it is parsed and forgotten, never journaled.

#include <ostrum/Ostrum.h>
#include <quadrel/SimControl.h>
#include <quadrel/SimWorld.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

using QuadrelSim::CSimCall;

namespace
{

// Tested before the usual step from field to channel, so 1000 selects the zero channel instead of
// becoming channel 1001.
constexpr int ZERO_CHANNEL_FIELD = 1000;

// Filled in three steps: creation sets id and data, opening sets the source and user, and playing
// sets the token. Sink receives a raw pointer to it, so it must stay at one address while
// attached.
struct Player
{
    ZANS_DATA_CALLBACK data = nullptr;
    void* user = nullptr;
    int32_t id = -1;
    int device = -1;
    int server = -1;
    int channel = 0;
    bool subStream = false;
    bool zeroChannel = false;
    bool opened = false;
    // The live attachment, or -1 when there is none. ZANS_Play refuses a player whose token is
    // already set, and ZANS_Stop detaches only when it is set.
    int32_t token = -1;
};

struct Players
{
    std::mutex mutex;
    // Held by pointer so that a Player keeps its address when ZANS_Stop moves its ownership out of
    // the map.
    std::map<int32_t, std::unique_ptr<Player>> players;
    // Counts up from 0; the id of a freed player is not put back.
    int32_t next = 0;
};

Players& PlayerTable()
{
    static Players players;
    return players;
}

// The parts of one address, living only as long as the ZANS_OpenURLEx call that parses it.
struct Target
{
    std::string server;
    uint16_t serverPort = 0;
    std::string device;
    uint16_t devicePort = 0;
    int channelField = -1;
    int streamField = -1;
    std::string user;
    std::string password;
};

// Succeeds only when strtol consumes the whole text, so "12a" fails. A sign is accepted, so
// callers check the range themselves.
bool ToNumber(const std::string& text, long* value)
{
    // Without this test an empty text would pass as 0, because strtol would stop at once on the
    // terminating zero.
    if (text.empty())
        return false;
    char* end = nullptr;
    *value = std::strtol(text.c_str(), &end, 10);
    return end && *end == '\0';
}

// rtsp://server:port/device:port:ZAN-KX4410:channel:stream:user:password/av_stream
bool ParseUrl(const std::string& url, Target* target)
{
    const std::string scheme = "rtsp://";
    const std::string suffix = "/av_stream";
    // The scheme has 7 characters and the suffix 10, so at least 17 are needed. The length is
    // tested before the suffix is compared, because the subtraction there would wrap on a shorter
    // text.
    if (url.compare(0, scheme.size(), scheme) != 0 || url.size() < scheme.size() + suffix.size() ||
        url.compare(url.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string body = url.substr(scheme.size(), url.size() - scheme.size() - suffix.size());
    const size_t slash = body.find('/');
    if (slash == std::string::npos)
        return false;
    const std::string server = body.substr(0, slash);
    // Splits at the last colon, so a server name that holds colons itself keeps them.
    const size_t serverColon = server.rfind(':');
    long number = 0;
    if (serverColon == std::string::npos || !ToNumber(server.substr(serverColon + 1), &number) ||
        number < 0 || number > 65535)
        return false;
    // The target is filled while parsing goes on, so after a false result it may be partly set and
    // must not be used.
    target->server = server.substr(0, serverColon);
    target->serverPort = static_cast<uint16_t>(number);
    std::string rest = body.substr(slash + 1);
    // Brackets let the device name hold colons: "[a:b]:8000:..." gives the device "a:b" and leaves
    // "8000:...". The step of close + 2 passes over "]:".
    if (!rest.empty() && rest[0] == '[')
    {
        const size_t close = rest.find(']');
        if (close == std::string::npos || close + 1 >= rest.size() || rest[close + 1] != ':')
            return false;
        target->device = rest.substr(1, close - 1);
        rest = rest.substr(close + 2);
    }
    else
    {
        const size_t colon = rest.find(':');
        if (colon == std::string::npos)
            return false;
        target->device = rest.substr(0, colon);
        rest = rest.substr(colon + 1);
    }
    // port, tag, channel, stream, user; the password is the rest (it may hold ":").
    std::string fields[5];
    for (std::string& field : fields)
    {
        // Each round cuts one field at the next colon. "8000:ZAN-KX4410:0:1:u:p:q" gives the five
        // fields up to "u" and leaves "p:q" as the password.
        const size_t colon = rest.find(':');
        if (colon == std::string::npos)
            return false;
        field = rest.substr(0, colon);
        rest = rest.substr(colon + 1);
    }
    long port = 0, channel = 0, stream = 0;
    if (!ToNumber(fields[0], &port) || port < 0 || port > 65535 || fields[1] != "ZAN-KX4410" ||
        !ToNumber(fields[2], &channel) || !ToNumber(fields[3], &stream))
        return false;
    target->devicePort = static_cast<uint16_t>(port);
    target->channelField = static_cast<int>(channel);
    target->streamField = static_cast<int>(stream);
    target->user = fields[4];
    target->password = rest;
    return true;
}

void Wipe(std::string& text)
{
    for (char& c : text)
        c = '\0';
}

// Bridges the world's callback to the player's own. Type 1 becomes ZANS_DATA_HEAD and every other
// type ZANS_DATA_STREAM; the result of the player's callback is ignored.
void Sink(int32_t, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user)
{
    const Player* player = static_cast<const Player*>(user);
    // A player may be created without a data callback; its data is then dropped.
    if (player->data)
        player->data(player->id, player->user, dataType == 1 ? ZANS_DATA_HEAD : ZANS_DATA_STREAM, buffer,
                     size);
}

} // namespace

extern "C"
{

    // Only the data callback is used; the message callback and the reserved values are ignored.
    int32_t ZANS_CreatePlayerEx(int32_t, int32_t, ZANS_MSG_CALLBACK, ZANS_DATA_CALLBACK data, int32_t)
    {
        CSimCall call("ZANS_CreatePlayerEx", -1, false);
        if (!call.Begin())
            return -1;
        Players& t = PlayerTable();
        std::lock_guard<std::mutex> lock(t.mutex);
        auto player = std::make_unique<Player>();
        player->id = t.next++;
        player->data = data;
        // Copied first, because the player is moved away in the next statement.
        const int32_t id = player->id;
        t.players.emplace(id, std::move(player));
        return static_cast<int32_t>(call.Done(id));
    }

    int32_t ZANS_OpenURLEx(int32_t playerId, const char* url, void* user)
    {
        CSimCall call("ZANS_OpenURLEx", -1, false);
        call.Args("player=%d", playerId); // the address holds the device account: never journaled
        if (!call.Begin())
            return -1;
        Target target;
        std::string text = url ? url : "";
        const bool parsed = ParseUrl(text, &target);
        Wipe(text);
        int device = -1;
        int server = -1;
        if (parsed)
        {
            // The address must name a reachable device of the stream server kind. Otherwise server
            // becomes -1 and the account is not looked up.
            server = QuadrelSim::FindDevice(target.server, target.serverPort);
            QuadrelSim::DeviceSetup setup;
            if (server >= 0 && (!QuadrelSim::GetDevice(server, &setup) ||
                                setup.kind != QuadrelSim::DeviceKind::StreamServer || !setup.reachable))
                server = -1;
            uint32_t error = 0;
            if (server >= 0)
                device = QuadrelSim::FindDeviceAccount(target.device, target.devicePort, target.user,
                                                       target.password, &error);
        }
        // The account is needed only until FindDeviceAccount has returned, so it is cleared here,
        // ahead of the return taken on failure.
        Wipe(target.user);
        Wipe(target.password);
        // A malformed address, an unusable server and a refused account all fail with the same
        // code.
        if (!parsed || server < 0 || device < 0)
            return static_cast<int32_t>(call.Fail(1));
        // The table is locked only after the lookups in the world, so other players are not held
        // up by them. An unknown player id is therefore noticed only here.
        Players& t = PlayerTable();
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.players.find(playerId);
        if (it == t.players.end())
            return static_cast<int32_t>(call.Fail(1));
        Player& player = *it->second;
        player.user = user;
        player.device = device;
        player.server = server;
        player.zeroChannel = target.channelField == ZERO_CHANNEL_FIELD;
        // The field counts from 0 and the world's channels from 1: field 3 becomes channel 4. The
        // zero channel passes 1 and is told apart by its flag.
        player.channel = player.zeroChannel ? 1 : target.channelField + 1;
        player.subStream = target.streamField != 0;
        player.opened = true;
        return static_cast<int32_t>(call.Done(0));
    }

    int32_t ZANS_Play(int32_t playerId)
    {
        CSimCall call("ZANS_Play", -1, false);
        call.Args("player=%d", playerId);
        if (!call.Begin())
            return -1;
        Player* player = nullptr;
        {
            Players& t = PlayerTable();
            std::lock_guard<std::mutex> lock(t.mutex);
            auto it = t.players.find(playerId);
            // The player must have been opened and must not be playing: a second attachment would
            // overwrite the token and leave the first one impossible to detach.
            if (it == t.players.end() || !it->second->opened || it->second->token >= 0)
                return static_cast<int32_t>(call.Fail(1));
            player = it->second.get();
        }
        uint32_t error = 0;
        const int32_t token = QuadrelSim::AttachLive(player->device, player->channel, player->subStream,
                                                     player->zeroChannel, &Sink, player, &error);
        if (token < 0)
            return static_cast<int32_t>(call.Fail(error));
        {
            Players& t = PlayerTable();
            std::lock_guard<std::mutex> lock(t.mutex);
            player->token = token;
        }
        // A playing stream counts as a client of its server, in the same count that MF_StateQuery
        // reports.
        QuadrelSim::StreamServerClientDelta(player->server, 1);
        return static_cast<int32_t>(call.Done(0));
    }

    int32_t ZANS_Stop(int32_t playerId)
    {
        CSimCall call("ZANS_Stop", -1, false);
        call.Args("player=%d", playerId);
        if (!call.Begin())
            return -1;
        // Declared outside the locked block so that the player outlives the lock and is freed only
        // on return, after the detach.
        std::unique_ptr<Player> player;
        {
            Players& t = PlayerTable();
            std::lock_guard<std::mutex> lock(t.mutex);
            auto it = t.players.find(playerId);
            if (it == t.players.end())
                return static_cast<int32_t>(call.Fail(1));
            // Once out of the table the id is unknown to later calls, so a second stop fails.
            player = std::move(it->second);
            t.players.erase(it);
        }
        if (player->token >= 0)
        {
            // Has to come before the player is freed, because Sink works on a raw pointer to it.
            // The table lock is already released, so a data callback that needs the table is not
            // blocked by this call.
            QuadrelSim::DetachLive(player->token);
            QuadrelSim::StreamServerClientDelta(player->server, -1);
        }
        return static_cast<int32_t>(call.Done(0));
    }

    // Takes the same path as a stop, so a playing player is detached as well, and the journal
    // shows the call as ZANS_Stop.
    int32_t ZANS_Destroy(int32_t playerId)
    {
        return ZANS_Stop(playerId);
    }

} // extern "C"
