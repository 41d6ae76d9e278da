// SimControl and the companion view of the world: thin calls into CSimWorld.

#include "CBroadcastHub.h"
#include "CSimWorld.h"
#include "CTestPicture.h"
#include <kolt/Kolt.h>

#include <mutex>
#include <string>

namespace QuadrelSim
{

// Differs from UnloadWorld only in the flag given to the world's Reset; in both, the broadcast hub
// is reset after the world.
void ResetWorld()
{
    World().Reset(false);
    CBroadcastHub::Instance().Reset();
}

void UnloadWorld()
{
    World().Reset(true);
    CBroadcastHub::Instance().Reset();
}

namespace
{

std::string BesideExecutable(const char* name)
{
    char path[4096] = {};
    // Without the executable's path the bare name is returned, which then resolves against the
    // working directory.
    if (KOLT_GetCurExePath(path, sizeof(path)) != 0)
        return name;
    std::string exe(path);
    const size_t slash = exe.rfind('/');
    // Keeps the slash: /opt/sim/bin/run and media give /opt/sim/bin/media. A path without a slash
    // gives the name alone.
    return (slash == std::string::npos ? std::string() : exe.substr(0, slash + 1)) + name;
}

// Each path has a mutex of its own, so setting the media folder does not wait for a reader of the
// world file path.
std::mutex g_mediaMutex;
std::string g_mediaFolder;
std::mutex g_worldFileMutex;
std::string g_worldFile;

} // namespace

// The default is worked out on each call and not stored, so setting an empty path with
// SetWorldFile brings it back.
std::string DefaultWorldFile()
{
    std::lock_guard<std::mutex> lock(g_worldFileMutex);
    return g_worldFile.empty() ? BesideExecutable("QuadrelSim.xml") : g_worldFile;
}

void SetWorldFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_worldFileMutex);
    g_worldFile = path;
}

void SetStateFolder(const std::string& folder)
{
    World().SetStateFolder(folder);
}

void SetMediaFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(g_mediaMutex);
    g_mediaFolder = folder;
}

// Returns a copy made under the lock, which stays valid if another thread sets a new folder. An
// empty setting means the media folder next to the executable.
std::string MediaFolder()
{
    std::lock_guard<std::mutex> lock(g_mediaMutex);
    return g_mediaFolder.empty() ? BesideExecutable("media") : g_mediaFolder;
}

// Takes no lock itself: MediaFolder locks g_mediaMutex, and holding it here as well would
// deadlock, since std::mutex is not recursive.
std::string MediaClipPath(int channel, bool subStream)
{
    // Spreads the channels over four clips in turn: 1 gives A, 4 gives D and 5 gives A again. In
    // C++ the remainder of a negative number is negative, so 4 is added before the second
    // remainder; channel 0 goes from -1 to 3, which is D.
    const int variant = ((channel - 1) % 4 + 4) % 4;
    // 'A' + variant is an int; the cast back to char makes it a letter of the name. Channel 6 as
    // sub stream ends in /B_sub.vxs.
    return MediaFolder() + "/" + static_cast<char>('A' + variant) + (subStream ? "_sub.vxs" : "_main.vxs");
}

bool LoadWorldFile(const std::string& path, std::string* error, std::vector<std::string>* leftOut)
{
    return World().LoadFile(path, error, leftOut);
}

bool LoadWorldXml(const std::string& xml, std::string* error, std::vector<std::string>* leftOut)
{
    return World().LoadXml(xml, error, leftOut);
}

int AddDevice(const DeviceSetup& setup, std::string* error)
{
    return World().AddDevice(setup, error);
}

bool RemoveDevice(int id)
{
    return World().RemoveDevice(id);
}

int FindDevice(const std::string& address, uint16_t port)
{
    return World().FindDevice(address, port);
}

std::vector<int> DeviceIds()
{
    return World().DeviceIds();
}

bool GetDevice(int id, DeviceSetup* setup)
{
    return World().GetDevice(id, setup);
}

void InjectFault(const Fault& fault)
{
    World().Faults().Add(fault);
}

// Short form of InjectFault for one function by name; members of Fault not set here keep their
// defaults.
void FailNext(const std::string& function, uint32_t error, int count)
{
    Fault fault;
    fault.function = function;
    fault.error = error;
    fault.count = count;
    InjectFault(fault);
}

void ReleaseHangs()
{
    World().ReleaseHangs();
}

int HangingCalls()
{
    return World().HangingCalls();
}

void ClearFaults()
{
    World().ClearFaults();
}

bool SetReachable(int id, bool reachable)
{
    return World().SetReachable(id, reachable);
}

bool SetAbilityPadding(int id, uint32_t ability, uint32_t bytes)
{
    return World().SetAbilityPadding(id, ability, bytes);
}

bool SetAbilityAnswer(int id, uint32_t ability, const std::string& text)
{
    return World().SetAbilityAnswer(id, ability, text);
}

bool SetLatency(int id, int64_t latencyMs)
{
    return World().SetLatency(id, latencyMs);
}

bool DropConnection(int32_t userId, int64_t reconnectAfterMs)
{
    return World().DropConnection(userId, reconnectAfterMs);
}

bool RaiseException(int32_t userId, uint32_t type, int32_t handle, int64_t afterMs)
{
    return World().RaiseException(userId, type, handle, afterMs);
}

bool SetChannelCounts(int id, int analog, int ip, int zero)
{
    return World().SetChannelCounts(id, analog, ip, zero);
}

void SettleEvents()
{
    World().SettleEvents();
}

int InitCount()
{
    return World().InitCount();
}

int SessionCount()
{
    return World().SessionCount();
}

int DeviceOfSession(int32_t userId)
{
    return World().DeviceOfSession(userId);
}

uint32_t ConnectTimeout()
{
    return World().ConnectTimeout();
}

bool PeekConfig(int id, uint32_t command, int32_t channel, std::vector<uint8_t>* bytes)
{
    return World().PeekConfig(id, command, channel, bytes);
}

// Answered by the test picture's own table of sizes, so it needs no device and no loaded world.
bool PictureSizeDimensions(int code, int* width, int* height)
{
    return CTestPicture::Dimensions(code, width, height);
}

std::vector<JournalEntry> Journal()
{
    return World().Journal().Entries();
}

void ClearJournal()
{
    World().Journal().Clear();
}

int CountCalls(const std::string& function)
{
    return World().Journal().Count(function);
}

int64_t Now()
{
    return World().Clock().Now();
}

void SetClockScale(double worldMsPerRealMs)
{
    World().Clock().SetScale(worldMsPerRealMs);
}

void PauseClock()
{
    World().Clock().Pause();
}

void ResumeClock()
{
    World().Clock().Resume();
}

void AdvanceClock(int64_t ms)
{
    World().Clock().Advance(ms);
}

// Jumps the clock to the nearest deadline, so that a test need not know how long the wait is.
// Returns false and leaves the clock alone when there is no deadline.
bool AdvanceToNextWait()
{
    int64_t deadline = 0;
    if (!World().Clock().NextDeadline(&deadline))
        return false;
    // Advance takes a distance, not a target: with the deadline at 5000 and the clock at 3200 it
    // moves by 1800.
    World().Clock().Advance(deadline - World().Clock().Now());
    return true;
}

int ConnectStreamServer(const std::string& address, uint16_t port)
{
    return World().ConnectStreamServer(address, port);
}

bool GetStreamServerState(int id, StreamServerState* state)
{
    return World().GetStreamServerState(id, state);
}

bool SetStreamServerState(int id, const StreamServerState& state)
{
    return World().SetStreamServerState(id, state);
}

int StreamServerClientDelta(int id, int delta)
{
    return World().StreamServerClientDelta(id, delta);
}

} // namespace QuadrelSim
