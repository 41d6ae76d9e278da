/*
 * Runs one simulated network of devices for the whole process: logins, configuration blocks,
 * pictures, connection breaks and reboots act on one map of devices and one of sessions. A call on
 * a login typically resolves the session, waits out the device's latency without the world's lock,
 * then takes the lock and resolves the session again, because the login or device may have gone
 * meanwhile. m_mtxWorld guards the maps. The last Cleanup and Reset raise m_iEpoch, which makes
 * waits and queued events from before give up. Exceptions pass through the event queue and reach
 * the client's callback outside the world's lock, under m_mtxDelivery.
 */
#include "CSimWorld.h"

#include "CNetworkEffects.h"
#include "CSignedCertificate.h"
#include "CStorageEffects.h"

#include "CCapabilityProfiles.h"

#include "CAlarmChannels.h"
#include "CAlarmFeed.h"
#include "CDeviceOps.h"
#include "CDeviceStateFile.h"
#include "CFlowTests.h"
#include "CNetworkServices.h"

#include "CCameraEffects.h"
#include "CConfigCatalog.h"
#include "CDeviceDefaults.h"
#include "CLiveHub.h"
#include "CPlaybackHub.h"
#include "CRecordIndex.h"
#include "CRecordSearches.h"
#include "CSimDecoder.h"
#include "CSimDevice.h"
#include "CTestPicture.h"
#include "CWorldFile.h"
#include <QDateTime>
#include <kolt/Kolt.h>

#include <QtCore/QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace QuadrelSim
{

using Lock = std::lock_guard<std::recursive_mutex>;

CSimWorld& CSimWorld::Instance()
{
    // Never destroyed: objects of the client destroyed at exit still call in (a device logs out in
    // its destructor), whatever order the exit takes. Only the event thread and the hooks end then.
    static CSimWorld* const pWorld = []
    {
        // The language runs this initialiser once even when several threads arrive together, so
        // the exit handler is registered once. The constructor must not reach Instance() itself:
        // entering the initialisation of a local static again from within it is undefined.
        CSimWorld* p = new CSimWorld;
        std::atexit([] { Instance().EndAtExit(); });
        return p;
    }();
    return *pWorld;
}

// Gives out a reference, so callers both read and set the error through it. Each thread starts at
// QDR_ERR_NONE and sees its own value; the reference must not be used after that thread has ended.
uint32_t& CSimWorld::ThreadLastError()
{
    thread_local uint32_t error = QDR_ERR_NONE;
    return error;
}

namespace
{
// Host names of world devices resolve for the whole process, as a hosts file would.
int ResolveWorldHost(const char* host, KOLT_ADDRINFO** result)
{
    // An empty text means that no world device has this name; the function then returns before it
    // touches *result.
    const std::string address = CSimWorld::Instance().AddressOfHost(host);
    unsigned char bytes[16];
    if (address.empty())
        return -1;
    // IPv4 is tried before IPv6, and the 16 bytes hold either form.
    if (KOLT_InetPton(KOLT_AF_INET, address.c_str(), bytes) == 1)
        *result = KOLT_NewAddrInfo(KOLT_AF_INET, bytes);
    else if (KOLT_InetPton(KOLT_AF_INET6, address.c_str(), bytes) == 1)
        *result = KOLT_NewAddrInfo(KOLT_AF_INET6, bytes);
    // If the address parses as neither family, *result still holds what the caller put there, so
    // the caller has to pass it in as null for -1 to come back.
    return *result ? 0 : -1;
}

// Calendar time of the process is the world's, so time-outs counted in calendar seconds follow it.
int64_t WorldCalendarTime()
{
    // The world's clock counts milliseconds; the division drops the fraction, so 90500 ms reads as
    // 90 s.
    return CSimWorld::Instance().Clock().Now() / 1000;
}
} // namespace

CSimWorld::CSimWorld()
{
    // Both hooks reach the world through Instance(), so they may run only after this constructor
    // has finished.
    KOLT_SetHostResolver(&ResolveWorldHost);
    KOLT_SetTimeSource(&WorldCalendarTime);
    SetPacketDriverPresent(true);
}

CSimWorld::~CSimWorld() = default;

// The hooks come out before the event thread stops. The world itself stays allocated, so a late
// call from a destructor still finds its maps.
void CSimWorld::EndAtExit()
{
    KOLT_SetTimeSource(nullptr);
    KOLT_SetHostResolver(nullptr);
    m_events.Stop();
}

std::string CSimWorld::AddressOfHost(const std::string& host) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mtxWorld);
    for (const auto& entry : m_mapDevices)
    {
        // MatchesHost also accepts the plain address, so a host equal to the address is left out
        // here and only a host name gets an answer. Devices without a host name are skipped, and
        // the first match is returned.
        const DeviceSetup& setup = entry.second->Setup();
        if (!setup.hostName.empty() && entry.second->MatchesHost(host) && host != setup.address)
            return setup.address;
    }
    return std::string();
}

// Waits in world time, not real time, and returns early when the epoch changes. It does not report
// which of the two happened, so callers check their session again afterwards. Call it without the
// world's lock: Cleanup and Reset need that lock to raise the epoch that would end the wait.
void CSimWorld::Sleep(int64_t ms)
{
    if (ms <= 0)
        return;
    const uint64_t epoch = m_iEpoch;
    m_clock.WaitUntil(m_clock.Now() + ms, [&] { return m_iEpoch != epoch; });
}

void CSimWorld::ReleaseHangs()
{
    // The generation changes before the kick, so a woken waiter finds its condition fulfilled. The
    // other way round it could check too early and go back to waiting.
    m_faults.ReleaseHangs();
    m_clock.Kick();
}

void CSimWorld::ClearFaults()
{
    // As with a release, the faults change first and the waiters are woken afterwards to look at
    // them again.
    m_faults.Clear();
    m_clock.Kick();
}

// Waits without a time limit until the epoch changes or hangs are released. The caller passes the
// generation it saw when it met the fault: if it saw 4 and a release has already made it 5, the
// condition holds from the start and the release is not lost.
void CSimWorld::Hang(uint64_t releaseGeneration)
{
    const uint64_t epoch = m_iEpoch;
    ++m_iHanging;
    // The destructor takes this thread off the count however the wait ends, also by an exception.
    struct Done
    {
        std::atomic<int>& hanging;
        ~Done() { --hanging; }
    } done{m_iHanging};
    m_clock.WaitUntil(std::numeric_limits<int64_t>::max(),
                      [&] { return m_iEpoch != epoch || m_faults.ReleaseGeneration() != releaseGeneration; });
}

// ---- life time ------------------------------------------------------------------------------

uint32_t CSimWorld::Init()
{
    Lock lock(m_mtxWorld);
    // The flag is also set when a caller supplies devices or calls Reset(false), and the default
    // world file is then left alone.
    if (!m_bWorldSet)
    {
        // Set before the load, so a file that fails is not tried again by the next Init.
        m_bWorldSet = true;
        // The world file seeds a device the first time only: from then on it keeps its own state.
        if (LoadFile(DefaultWorldFile(), nullptr) && !m_strStateFolder.empty())
        {
            // The devices must exist by now: their state is read over what the world file gave
            // them.
            RestoreStates();
            // What the files hold, or the seed where there is none: a file is written on a change only.
            for (const auto& [id, device] : m_mapDevices)
            {
                // Loading may have left change marks. They are dropped and the current text is
                // remembered, so the first save finds nothing to write for a device that stays as
                // it is.
                device->TakeChanged();
                const QByteArray text = CDeviceStateFile::Write(*device);
                m_mapWrittenStates[id].assign(text.constData(), static_cast<size_t>(text.size()));
            }
            // Has to come after LoadFile, because ReplaceDevices on that path switches state
            // keeping off.
            m_bKeepState = true;
        }
    }
    // Counts users of the world: every Init needs its own Cleanup before the logins are closed.
    ++m_iInitCount;
    return QDR_ERR_NONE;
}

uint32_t CSimWorld::Cleanup()
{
    SaveChangedStates(true); // before the world's lock: a writer that fails takes it again
    {
        Lock lock(m_mtxWorld);
        if (m_iInitCount == 0)
            return QDR_ERR_NOT_INIT;
        // After two Init calls the first Cleanup brings the count to 1 and returns here with
        // logins and callback untouched; the second goes on to close everything.
        if (--m_iInitCount > 0)
            return QDR_ERR_NONE;
        // The last user is gone: every login closes and no callback is left.
        m_mapSessions.clear();
        m_pfnCallback = nullptr;
        m_pCallbackUser = nullptr;
        // Raised while the lock is held and the sessions are already gone, so a queued event that
        // gets the lock next sees both.
        ++m_iEpoch;
    }
    m_clock.Kick(); // calls still waiting on a device give up
    // From here on the world's lock is free. An event in progress needs that lock to compare its
    // epoch, so stopping the event thread must not happen while holding it.
    CFlowTests::Instance().Reset();
    CDeviceOps::Instance().Reset();
    m_events.Stop();
    // After this no callback is still running, unless Cleanup was itself called from one.
    WaitForDelivery();
    return QDR_ERR_NONE;
}

bool CSimWorld::IsInitialised() const
{
    Lock lock(m_mtxWorld);
    return m_iInitCount > 0;
}

int CSimWorld::InitCount() const
{
    Lock lock(m_mtxWorld);
    return m_iInitCount;
}

// RoundTrip copies the time-out when it starts, so a new value counts from the next round trip on;
// one already waiting keeps the old one.
void CSimWorld::SetConnectTime(uint32_t waitMs, uint32_t tryTimes)
{
    Lock lock(m_mtxWorld);
    m_uConnectTimeoutMs = waitMs;
    m_uTryTimes = tryTimes;
}

uint32_t CSimWorld::ConnectTimeout() const
{
    Lock lock(m_mtxWorld);
    return m_uConnectTimeoutMs;
}

void CSimWorld::SetExceptionCallback(QDR_EXCEPTION_CALLBACK callback, void* user)
{
    {
        Lock lock(m_mtxWorld);
        m_pfnCallback = callback;
        m_pCallbackUser = user;
    }
    // Called with the world's lock released, because Deliver takes the delivery lock first and the
    // world's lock second. On return the previous callback has finished, so the client may release
    // its old user data, except when it calls from inside a callback.
    WaitForDelivery();
}

void CSimWorld::WaitForDelivery()
{
    if (m_events.IsEventThread())
        return; // called from a callback: the callback in flight is the caller's own
    // Taking the mutex and letting it go is the whole work: Deliver holds it while a callback
    // runs, so getting it means that callback has returned.
    std::lock_guard<std::mutex> wait(m_mtxDelivery);
}

// ---- the world ------------------------------------------------------------------------------

void CSimWorld::Reset(bool readFileAtInit)
{
    // The helpers are emptied first, while the devices they refer to still exist and before the
    // world's lock is taken.
    CLiveHub::Instance().Reset();
    CAlarmChannels::Instance().Reset();
    CAlarmFeed::Instance().Reset();
    CFlowTests::Instance().Reset();
    CDeviceOps::Instance().Reset();
    CNetworkServices::Instance().Reset();
    ResetRecordSearches();
    CRecordIndex::Instance().Reset();
    CPlaybackHub::Instance().Reset();
    {
        Lock lock(m_mtxWorld);
        // Ends the waits and queued events of the old world. Ids start over below, so a new login
        // can get the number of an old one; the changed epoch keeps an exception queued for the
        // old login from reaching the new one.
        ++m_iEpoch;
        m_bKeepState = false;
        m_mapWrittenStates.clear();
        m_mapDevices.clear();
        m_mapSessions.clear();
        m_iNextDeviceId = 1;
        m_iNextUserId = 0;
        m_iInitCount = 0;
        // With readFileAtInit the flag is cleared and the next Init loads the default world file;
        // otherwise the world stays empty until devices are added.
        m_bWorldSet = !readFileAtInit;
        m_uConnectTimeoutMs = 3000;
        m_uTryTimes = 1;
        m_pfnCallback = nullptr;
        m_pCallbackUser = nullptr;
    }
    // The waiters are woken once the new epoch is visible and the lock is free, as they need it to
    // go on.
    m_clock.Kick();
    m_events.Stop();
    m_faults.Clear();
    WaitForDelivery();
    m_journal.Clear();
    // The clock goes back after the event thread has stopped and the last callback has returned,
    // so queued work is not judged against a clock that jumped.
    m_clock.Reset();
    SetPacketDriverPresent(true);
}

// Returns true only when the file was read and all its devices were taken. On a failure the reason
// goes to the debug output and to error when given, and the world is left without devices.
bool CSimWorld::LoadFile(const std::string& path, std::string* error, std::vector<std::string>* leftOut)
{
    std::string problem;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        problem = "cannot open the file";
    else if (std::string xml = file.readAll().toStdString(); LoadXml(xml, &problem, leftOut))
        return true;
    KOLT_OutputDebug("QuadrelSim: world file '%s' not used: %s; the simulated world is empty\n", path.c_str(),
                     problem.c_str());
    if (error)
        *error = problem;
    // Needed for a file that could not be opened; LoadXml has already emptied the world when the
    // failure was its own.
    ReplaceDevices({}, nullptr);
    return false;
}

void CSimWorld::SetStateFolder(const std::string& folder)
{
    Lock lock(m_mtxWorld);
    // A world keeps state only in the folder it was seeded with.
    if (folder != m_strStateFolder)
    {
        // Only Init switches this on again, and only when it loads the world file itself. A folder
        // changed after that gets no state files until a Reset(true) and another Init.
        m_bKeepState = false;
        m_mapWrittenStates.clear();
    }
    m_strStateFolder = folder;
}

std::string CSimWorld::StatePath(const CSimDevice& device) const
{
    return m_strStateFolder + "/QuadrelState/" + CDeviceStateFile::FileName(device);
}

void CSimWorld::RestoreStates()
{
    for (const auto& [id, device] : m_mapDevices)
    {
        const std::string path = StatePath(*device);
        QFile file(QString::fromStdString(path));
        // No file is the normal case for a device that has not changed since it was seeded, so
        // nothing is reported.
        if (!file.exists())
            continue;
        // This text stands for a file that will not open and for one above the size limit; Read
        // can replace it with its own reason.
        std::string problem = "cannot read the file";
        // The limit of 64 << 20 is 67108864 bytes. It is tested before readAll, so a larger file
        // is not brought into memory.
        if (file.open(QIODevice::ReadOnly) && file.size() <= (int64_t{64} << 20) &&
            CDeviceStateFile::Read(file.readAll(), *device, m_clock.Now(), &problem))
            continue;
        // The device starts as the world file has it; its next change writes a sound file.
        KOLT_OutputDebug("QuadrelSim: state file '%s' not used: %s; the device starts from the world file\n",
                         path.c_str(), problem.c_str());
    }
}

// Writes the state of changed devices. With wait false it gives up when either lock is busy; the
// change marks then stay set and a later call picks them up. With wait true, as Cleanup uses it,
// it blocks until it has both locks.
void CSimWorld::SaveChangedStates(bool wait)
{
    if (!m_bKeepState)
        return;
    // Lock order is files first, world second, here and in the failure branch below. Waiting for
    // the file lock while holding the world's lock could deadlock with a writer that failed.
    std::unique_lock<std::mutex> files(m_mtxStateFiles, std::defer_lock);
    std::unique_lock<std::recursive_mutex> world(m_mtxWorld, std::defer_lock);
    if (wait)
    {
        files.lock();
        world.lock();
    }
    else if (!files.try_lock() || !world.try_lock())
        return;
    std::vector<std::pair<int, std::pair<std::string, std::string>>> changed; // id, path, text
    for (const auto& [id, device] : m_mapDevices)
    {
        // Reading the mark also clears it, so from here on this call is responsible for the
        // change.
        if (!device->TakeChanged())
            continue;
        const QByteArray text = CDeviceStateFile::Write(*device);
        std::string& written = m_mapWrittenStates[id];
        // A mark does not mean different content: a value set and set back gives the same text,
        // and the file is then left alone.
        if (written.size() == static_cast<size_t>(text.size()) &&
            std::memcmp(written.data(), text.constData(), written.size()) == 0)
            continue;
        // Remembered before the disk has it; the failure branch takes it back.
        written.assign(text.constData(), static_cast<size_t>(text.size()));
        changed.push_back({id, {StatePath(*device), written}});
    }
    const std::string folder = m_strStateFolder + "/QuadrelState";
    // The disk work runs without the world's lock, so device calls are not held up by fsync. The
    // file lock stays held, which keeps a second save from putting its text on disk before this
    // older one.
    world.unlock();
    if (changed.empty())
        return;
    // An existing folder is fine. Any other failure is just reported here; creating the temporary
    // file then fails for each device and goes through the failure branch.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        KOLT_OutputDebug("QuadrelSim: cannot make the state folder '%s': %s\n", folder.c_str(),
                         std::strerror(errno));
    for (const auto& [id, file] : changed)
    {
        const std::string& path = file.first;
        const std::string& text = file.second;
        // Beside the file, then renamed over it: a crash leaves the old state or the new one, never half.
        std::string temp = path + ".XXXXXX";
        // The temporary file lies in the folder of its target, so the rename stays within one file
        // system, where it replaces the target in one step.
        const int fd = ::mkstemp(temp.data());
        bool ok = fd >= 0;
        if (ok)
        {
            // A short write counts as a failure. fsync comes before the rename, so the new name
            // does not appear before the data has been handed to the disk.
            ok = ::fchmod(fd, 0600) == 0 &&
                 ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                 ::fsync(fd) == 0;
            // close stands left of the && so that it runs even when an earlier step failed; with
            // the operands swapped a failed write would leave the descriptor open.
            ok = ::close(fd) == 0 && ok;
            ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
            if (!ok)
                ::unlink(temp.c_str());
        }
        if (!ok)
        {
            // The device's next change tries again.
            KOLT_OutputDebug("QuadrelSim: state of device %d not written to '%s': %s\n", id, path.c_str(),
                             std::strerror(errno));
            // The lock was released above and is taken again just for the map. Without the erase,
            // the next save of the same text would look already written and be skipped.
            std::lock_guard<std::recursive_mutex> again(m_mtxWorld);
            m_mapWrittenStates.erase(id);
        }
    }
}

bool CSimWorld::LoadXml(const std::string& xml, std::string* error, std::vector<std::string>* leftOut)
{
    std::vector<DeviceSetup> setups;
    std::vector<std::string> skipped;
    if (!CWorldFile::Parse(xml, &setups, error, &skipped) || !ReplaceDevices(setups, error))
    {
        // ReplaceDevices clears up after its own failure, but a text that does not parse would
        // leave the previous devices in place without this call.
        ReplaceDevices({}, nullptr);
        return false;
    }
    for (const std::string& entry : skipped)
        KOLT_OutputDebug("QuadrelSim: world file: %s\n", entry.c_str());
    // The list is moved out, so this has to follow the loop that prints it.
    if (leftOut)
        *leftOut = std::move(skipped);
    return true;
}

bool CSimWorld::ReplaceDevices(const std::vector<DeviceSetup>& setups, std::string* error)
{
    Lock lock(m_mtxWorld);
    m_bWorldSet = true;
    // A world given by the caller is the caller's: it keeps no state.
    m_bKeepState = false;
    m_mapWrittenStates.clear();
    // The old logins are not erased: they stay in the map as broken, without a return, until they
    // log out. SessionDevice answers QDR_ERR_CONNECT for them.
    for (const auto& entry : m_mapDevices)
        BreakSessionsOf(entry.first, false);
    m_mapDevices.clear();
    // Takes all of the setups or none: one refused device empties the whole world. Ids continue
    // from m_iNextDeviceId, so a login left from the old world cannot end up pointing at a new
    // device.
    for (size_t i = 0; i < setups.size(); ++i)
    {
        std::string problem;
        if (AddDevice(setups[i], &problem) < 0)
        {
            // Devices are counted from 1 in the message: a failure at i = 2 reads "device 3".
            if (error)
                *error = "device " + std::to_string(i + 1) + " (" + setups[i].address + "): " + problem;
            m_mapDevices.clear();
            return false;
        }
    }
    return true;
}

int CSimWorld::AddDevice(const DeviceSetup& setup, std::string* error)
{
    // Completed on a copy, so the caller's setup stays as given, and before the lock is taken. The
    // tests below need the completed address and port.
    DeviceSetup complete = setup;
    if (!CDeviceDefaults::Complete(complete, error))
        return -1;
    Lock lock(m_mtxWorld);
    m_bWorldSet = true;
    for (const auto& entry : m_mapDevices)
    {
        const DeviceSetup& other = entry.second->Setup();
        // A clash needs the same port as well as a matching address or host name. Two devices may
        // share one address with ports 8000 and 8001, but not with 8000 twice.
        const bool sameAddress = entry.second->MatchesHost(complete.address) ||
                                 (!complete.hostName.empty() && entry.second->MatchesHost(complete.hostName));
        if (sameAddress && other.port == complete.port)
        {
            if (error)
                *error =
                    "another device answers at " + complete.address + ":" + std::to_string(complete.port);
            return -1;
        }
    }
    const int id = m_iNextDeviceId++;
    // Scripts and labels are copied first because complete is moved into the device below and must
    // not be read after that.
    const std::vector<AlarmScriptSetup> scripts = complete.alarmScripts;
    const std::vector<LabelSetup> labels = complete.labels;
    m_mapDevices.emplace(id, std::make_unique<CSimDevice>(id, std::move(complete)));
    // The first alarm comes one full period after the device is added, not at once.
    for (const AlarmScriptSetup& script : scripts)
        ScheduleAlarmScript(id, script, m_clock.Now() + script.everyMs, m_iEpoch.load());
    for (const LabelSetup& label : labels)
        CRecordIndex::Instance().InsertLabel({id, label.channel, 0}, label.time, label.name, nullptr);
    return id;
}

// Raises one alarm and then schedules itself again, so a single event per script is pending at a
// time. It captures the id and not the device, which may be removed before the event runs.
void CSimWorld::ScheduleAlarmScript(int id, const AlarmScriptSetup& script, int64_t due, uint64_t epoch)
{
    Schedule(due,
             [this, id, script, due, epoch]
             {
                 // A reset or the device's removal ends the script.
                 DeviceSetup setup;
                 if (m_iEpoch.load() != epoch || !GetDevice(id, &setup))
                     return;
                 RaisedAlarm alarm;
                 alarm.command = script.command;
                 alarm.type = script.type;
                 alarm.input = script.input;
                 // The script counts channels from 1, the channel list from 0: channel 5 goes in
                 // as 4, while channelNo keeps 5.
                 alarm.channels = {script.channel - 1};
                 alarm.channelNo = script.channel;
                 if (script.picture)
                 {
                     CTestPicture::Caption caption;
                     caption.device = "VCA";
                     caption.timeMs = due;
                     CTestPicture::EncodeJpeg(&alarm.picture, 0, 2, caption);
                 }
                 RaiseAlarm(id, alarm);
                 // The next time is reckoned from due and not from the clock, so late events do
                 // not shift the series: 10000 with a period of 5000 goes on to 15000 and 20000
                 // even if the first ran late.
                 ScheduleAlarmScript(id, script, due + script.everyMs, epoch);
             });
}

bool CSimWorld::RemoveDevice(int id)
{
    Lock lock(m_mtxWorld);
    if (!Device(id))
        return false;
    // Done while the device still exists. Its logins are marked broken without automatic return
    // and remain until they log out.
    BreakSessionsOf(id, false);
    m_mapDevices.erase(id);
    return true;
}

int CSimWorld::FindDevice(const std::string& address, uint16_t port) const
{
    Lock lock(m_mtxWorld);
    for (const auto& entry : m_mapDevices)
        if (entry.second->MatchesHost(address) && entry.second->Setup().port == port)
            return entry.first;
    return -1;
}

std::vector<int> CSimWorld::DeviceIds() const
{
    Lock lock(m_mtxWorld);
    std::vector<int> ids;
    for (const auto& entry : m_mapDevices)
        ids.push_back(entry.first);
    return ids;
}

bool CSimWorld::GetDevice(int id, DeviceSetup* setup) const
{
    Lock lock(m_mtxWorld);
    const CSimDevice* device = Device(id);
    // A null setup gives false too. The caller gets a copy, which it may use after the lock is
    // released.
    if (!device || !setup)
        return false;
    *setup = device->Setup();
    return true;
}

// Takes no lock itself. The caller must hold the world's lock for as long as it uses the pointer,
// because RemoveDevice and ReplaceDevices destroy the device under that lock.
CSimDevice* CSimWorld::Device(int id) const
{
    auto it = m_mapDevices.find(id);
    return it == m_mapDevices.end() ? nullptr : it->second.get();
}

// ---- logins and round trips -------------------------------------------------------------------

uint32_t CSimWorld::RoundTrip(int deviceId)
{
    // The three values are copied out under the lock so that the waits below run without it; other
    // logins go on working while this one waits.
    bool reachable = false;
    int64_t latency = 0;
    int64_t timeout = 0;
    {
        Lock lock(m_mtxWorld);
        const CSimDevice* device = Device(deviceId);
        if (!device)
            return QDR_ERR_CONNECT;
        reachable = device->Setup().reachable;
        latency = device->Setup().latencyMs;
        timeout = m_uConnectTimeoutMs;
    }
    // A device that cannot be reached costs the whole connect time-out before the error comes, as
    // an unanswered connection would.
    if (!reachable)
    {
        Sleep(timeout);
        return QDR_ERR_CONNECT;
    }
    // With a time-out of 3000 ms a latency of 5000 waits 3000 and fails, while a latency of
    // exactly 3000 still succeeds.
    if (latency > timeout)
    {
        Sleep(timeout);
        return QDR_ERR_TIMEOUT;
    }
    // A Cleanup or Reset can cut this wait short, and the answer is still QDR_ERR_NONE. That is
    // one reason why callers look their session up again.
    Sleep(latency);
    return QDR_ERR_NONE;
}

// Tells an unknown login from one that exists but is broken or has lost its device. deviceId is
// written on success only. The answer can be outdated as soon as the lock is released, unless the
// caller holds it too.
uint32_t CSimWorld::SessionDevice(int32_t userId, int* deviceId) const
{
    Lock lock(m_mtxWorld);
    auto it = m_mapSessions.find(userId);
    if (it == m_mapSessions.end())
        return QDR_ERR_USER_NOT_EXIST;
    if (it->second.bBroken || !Device(it->second.iDeviceId))
        return QDR_ERR_CONNECT;
    *deviceId = it->second.iDeviceId;
    return QDR_ERR_NONE;
}

uint32_t CSimWorld::Login(const std::string& address, uint16_t port, const std::string& user,
                          const std::string& password, QDR_DEVICEINFO_V30* info, int32_t* userId)
{
    int id = -1;
    {
        Lock lock(m_mtxWorld);
        for (const auto& entry : m_mapDevices)
            if (entry.second->IsSdkDevice() && entry.second->MatchesHost(address) &&
                entry.second->Setup().port == port)
                id = entry.first;
    }
    if (id < 0)
        return QDR_ERR_CONNECT; // nothing listens there: refused at once
    // The world's lock is not held during this wait, so all that was found before it is checked
    // again below.
    if (const uint32_t error = RoundTrip(id))
        return error;
    Lock lock(m_mtxWorld);
    if (m_iInitCount == 0)
        return QDR_ERR_NOT_INIT; // cleaned up while the connection was being made
    CSimDevice* device = Device(id);
    if (!device)
        return QDR_ERR_CONNECT;
    // The account is judged after the round trip, so a wrong password takes as long to be refused
    // as a right one takes to be accepted.
    if (!device->CheckUser(user, password))
        return QDR_ERR_PASSWORD;
    *userId = m_iNextUserId++;
    m_mapSessions[*userId] = Session{id, false, false, user};
    device->FillDeviceInfo(*info);
    return QDR_ERR_NONE;
}

uint32_t CSimWorld::Logout(int32_t userId)
{
    {
        Lock lock(m_mtxWorld);
        // Works for a broken login as well: the entry stays in the map until it is logged out or
        // the world is cleaned up or reset.
        if (!m_mapSessions.erase(userId))
            return QDR_ERR_USER_NOT_EXIST;
        CAlarmChannels::Instance().CloseLogin(userId);
    }
    // Outside the lock, as in SetExceptionCallback. A queued exception for this login finds no
    // session any more, and one already running is waited for.
    WaitForDelivery();
    return QDR_ERR_NONE;
}

uint32_t CSimWorld::Resolve(const std::string& server, uint16_t serverPort, const std::string& name,
                            const std::string& serial, std::string* address, uint32_t* port)
{
    int serverId = -1;
    {
        Lock lock(m_mtxWorld);
        for (const auto& entry : m_mapDevices)
            if (entry.second->Setup().kind == DeviceKind::IPServer && entry.second->MatchesHost(server) &&
                entry.second->Setup().port == serverPort)
                serverId = entry.first;
    }
    if (serverId < 0)
        return QDR_ERR_CONNECT;
    if (const uint32_t error = RoundTrip(serverId))
        return error;
    Lock lock(m_mtxWorld);
    // Looked up after the wait, so a device that registered or left meanwhile is seen as it is
    // now. The pointer is used under the lock only.
    const CSimDevice* found = RegisteredDevice(server, serverPort, name, serial);
    // Without a match, a server that is still there says the name is not registered; one removed
    // during the wait counts as a lost connection.
    if (!found)
        return Device(serverId) ? QDR_ERR_NOT_REGISTERED : QDR_ERR_CONNECT;
    *address = found->Setup().address;
    *port = found->Setup().port;
    return QDR_ERR_NONE;
}

// ---- configuration, state, abilities, pictures ------------------------------------------------

uint32_t CSimWorld::LockedSessionDevice(int32_t userId, int* deviceId,
                                        std::unique_lock<std::recursive_mutex>& lock)
{
    // On success the caller owns the world's lock through lock, so Device(deviceId) is not null
    // and stays valid until that lock goes out of scope. The caller must not hold the world's lock
    // already, or the round trip would block everyone else.
    if (const uint32_t error = SessionDevice(userId, deviceId))
        return error;
    if (const uint32_t error = RoundTrip(*deviceId))
        return error;
    lock = std::unique_lock<std::recursive_mutex>(m_mtxWorld);
    // The second look covers a logout, a break or a removed device during the wait. If it fails,
    // the lock is still held and is released with the caller's variable.
    return SessionDevice(userId, deviceId);
}

namespace
{

// Where a record keeps day schedules: the first day's segments, the days and the bytes from one segment
// to the next (a recording segment carries its type after the time).
struct ScheduleAt
{
    // Key of the block as the catalogue's Key() gives it, which is why the table lists get
    // commands although it is used on sets.
    uint32_t key;
    size_t offset;
    int days;
    size_t step;
};

constexpr size_t PICTURE_VIDEO_LOSS_ARM =
    offsetof(QDR_PICTURE_CFG, videoLoss) + offsetof(QDR_VIDEOLOSS_CFG, arm);
constexpr size_t PICTURE_MOTION_ARM = offsetof(QDR_PICTURE_CFG, motion) + offsetof(QDR_MOTION_CFG, arm);
constexpr size_t PICTURE_TAMPER_ARM = offsetof(QDR_PICTURE_CFG, tamper) + offsetof(QDR_TAMPER_CFG, arm);
constexpr size_t TIME_STEP = sizeof(QDR_SCHED_TIME);
constexpr size_t RECORD_STEP = sizeof(QDR_RECORD_SEGMENT);

// A record may have several rows: the picture record is checked for its video-loss, motion and
// tamper schedules, and one bad day in any of them refuses the whole block.
constexpr ScheduleAt SCHEDULES[] = {
    {QDR_GET_PICTURE_CFG, PICTURE_VIDEO_LOSS_ARM, 7, TIME_STEP},
    {QDR_GET_PICTURE_CFG, PICTURE_MOTION_ARM, 7, TIME_STEP},
    {QDR_GET_PICTURE_CFG, PICTURE_TAMPER_ARM, 7, TIME_STEP},
    {QDR_GET_ALARMIN_CFG, offsetof(QDR_ALARMIN_CFG, schedule), 7, TIME_STEP},
    {QDR_GET_ALARMOUT_CFG, offsetof(QDR_ALARMOUT_CFG, schedule), 7, TIME_STEP},
    {QDR_GET_RECORD_CFG, offsetof(QDR_RECORD_CFG, segments), 7, RECORD_STEP},
    {QDR_GET_HOLIDAY_RECORD_CFG, offsetof(QDR_HOLIDAY_RECORD_CFG, segments), 1, RECORD_STEP},
    {QDR_GET_SNAPSHOT_SCHED_CFG, offsetof(QDR_SNAPSHOT_SCHED_CFG, segments), 7, RECORD_STEP},
    {QDR_GET_SNAPSHOT_SCHED_CFG, offsetof(QDR_SNAPSHOT_SCHED_CFG, holidaySegments), 1, RECORD_STEP},
    {QDR_GET_MOTION_HOLIDAY_CFG, offsetof(QDR_HOLIDAY_SCHED_CFG, segments), 1, TIME_STEP},
    {QDR_GET_VIDEOLOSS_HOLIDAY_CFG, offsetof(QDR_HOLIDAY_SCHED_CFG, segments), 1, TIME_STEP},
    {QDR_GET_TAMPER_HOLIDAY_CFG, offsetof(QDR_HOLIDAY_SCHED_CFG, segments), 1, TIME_STEP},
    {QDR_GET_ALARMIN_HOLIDAY_CFG, offsetof(QDR_HOLIDAY_SCHED_CFG, segments), 1, TIME_STEP},
    {QDR_GET_ALARMOUT_HOLIDAY_CFG, offsetof(QDR_HOLIDAY_SCHED_CFG, segments), 1, TIME_STEP},
};
// The check walks raw bytes by offset without comparing against the block's size, so the last of
// the three picture schedules, seven days of eight segments, must end inside the record.
static_assert(PICTURE_TAMPER_ARM + 7 * 8 * TIME_STEP <= sizeof(QDR_PICTURE_CFG));

// A day's eight segments lie within the day (24:00 its end), none ends before it starts and none
// overlaps another; 00:00-00:00 is an empty segment.
bool IsDayInOrder(const uint8_t* day, size_t step)
{
    std::vector<std::pair<int, int>> spans;
    for (int s = 0; s < 8; ++s)
    {
        const uint8_t* p = day + step * static_cast<size_t>(s);
        // The bytes are start hour, start minute, end hour and end minute. 24:00 passes as an end
        // and 24:30 does not; a start may be 23:59 at the latest.
        if (p[0] > 23 || p[1] > 59 || p[2] > 24 || p[3] > 59 || (p[2] == 24 && p[3] != 0))
            return false;
        // Minutes since midnight: 08:30 becomes 510 and 24:00 becomes 1440.
        const int from = p[0] * 60 + p[1];
        const int to = p[2] * 60 + p[3];
        if (to < from)
            return false;
        // A segment that ends when it starts takes no time and is left out, so it cannot clash
        // with another one.
        if (to > from)
            spans.push_back({from, to});
    }
    // Once sorted by start, comparing neighbours is enough. 08:00-12:00 gives 480 to 720: a next
    // start of 719 is refused, and one of 720 just touches and passes.
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].second)
            return false;
    return true;
}

// What a device with its effects refuses to store: draw-frame shares (picture 0 to 30, ordinary 20 to 40,
// draw-frame 30 to 80 percent) that do not add up to 100, and schedules out of order.
bool AcceptsBlock(uint32_t key, const uint8_t* in)
{
    // Day d begins 8 * step * d bytes after the first, so day 2 lies 16 segments in. Rows for
    // other keys are passed over before any byte is read.
    for (const ScheduleAt& at : SCHEDULES)
        for (int d = 0; d < at.days; ++d)
            if (at.key == key &&
                !IsDayInOrder(in + at.offset + 8 * at.step * static_cast<size_t>(d), at.step))
                return false;
    if (key != 6109)
        return true;
    const int picture = in[4];
    const int ordinary = in[5];
    const int drawFrame = in[6];
    // Both the single ranges and the sum must hold: 20, 30 and 50 pass, while 30, 20 and 40 lie in
    // their ranges but add up to 90 and are refused.
    return picture <= 30 && ordinary >= 20 && ordinary <= 40 && drawFrame >= 30 && drawFrame <= 80 &&
           picture + ordinary + drawFrame == 100;
}

} // namespace

namespace
{

// The configuration records the decoders of these types keep besides their screens, with factory
// defaults: the decoder configuration dialog's.
bool IsDecoderConfigCommand(const CSimDevice& device, uint32_t key)
{
    static const uint32_t keys[] = {1100, 1000, 1010, 224,  1006, 1034, 1036, 1060,
                                    1050, 1052, 1024, 1026, 1248, 1250, 1710};
    static const int types[] = {27, 28, 29, 20, 201, 701, 703, 706, 102, 132};
    // The kind, the device type and the key must all match; a decoder of a type not listed does
    // not get these records by this path.
    return device.Setup().kind == DeviceKind::Decoder &&
           std::find(std::begin(types), std::end(types), device.Setup().deviceType) != std::end(types) &&
           std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

} // namespace

uint32_t CSimWorld::ConfigCall(int32_t userId, uint32_t command, int32_t channel, bool set, const void* in,
                               void* out, uint32_t size, uint32_t* returned)
{
    int id = -1;
    std::unique_lock<std::recursive_mutex> lock;
    // On success the lock stays held to the end of the call, so the checks, the store and its
    // effects are one step for other threads.
    if (const uint32_t error = LockedSessionDevice(userId, &id, lock))
        return error;
    CSimDevice* device = Device(id);
    // Screen commands of a decoder leave here, before the catalogue is asked, and do their own
    // checks.
    if (device->Setup().kind == DeviceKind::Decoder && IsDecoderScreenCommand(command))
        return DecoderScreenConfig(*device, command, channel, set, in, out, size, returned);
    bool isSet = false;
    const ConfigCommand* entry = CConfigCatalog::Find(command, &isSet);
    // A get command passed to a set, or the reverse, counts as not supported, just like a command
    // the device lacks.
    if (!entry || isSet != set ||
        (!device->HasVideo() && !(entry->decoders && device->IsSdkDevice()) &&
         !IsDecoderConfigCommand(*device, entry->Key())) ||
        LacksCommand(device->Setup(), entry->Key()))
        return QDR_ERR_NOT_SUPPORTED;
    // A set must have the exact size, a get just needs room. For a block of 120 bytes, 124 is
    // refused on a set but accepted on a get, which then returns 120; a get with 100 is too small.
    if (set ? size != entry->size : size < entry->size)
        return set ? QDR_ERR_PARAMETER : QDR_ERR_BUFFER_TOO_SMALL;
    // A block that starts with its size must say so: a wrapper that forgot it is caught here.
    const bool sizeWord = set ? entry->setSizeWord : entry->getSizeWord;
    uint32_t word = 0;
    // On a get these four bytes come from the caller's output buffer, so the buffer must hold its
    // size word before the call. memcpy is used because the buffer need not be aligned.
    std::memcpy(&word, set ? in : out, sizeof(word));
    if (sizeWord && word != entry->size)
        return QDR_ERR_PARAMETER;
    const int32_t index = device->IndexOf(*entry, channel);
    if (!device->IsValidIndex(*entry, index))
        return entry->scope == ConfigScope::AlarmInput || entry->scope == ConfigScope::AlarmOutput
                   ? QDR_ERR_ALARM_PORT
                   : QDR_ERR_CHANNEL;
    // Rights are asked for on a set only; a get gets past this point whatever its account.
    if (set && !device->HasRight(m_mapSessions[userId].strAccount, 3))
        return device->Setup().kind == DeviceKind::Decoder ? QDR_ERR_DECODER_RIGHT : QDR_ERR_NOPRIVILEGE;
    // The user table is judged against the account of this login before anything is stored, as the
    // answer depends on who writes it.
    if (set && device->m_bEffects && entry->Key() == 1006)
        if (const uint32_t refused =
                device->RefuseUsers(m_mapSessions[userId].strAccount, static_cast<const uint8_t*>(in)))
            return refused;
    if (set && device->m_bEffects && !AcceptsBlock(entry->Key(), static_cast<const uint8_t*>(in)))
        return QDR_ERR_PARAMETER;
    if (set && device->m_bEffects && (entry->Key() == 6008 || entry->Key() == 6012))
    {
        if (const uint32_t error = IpChannelEffect(*device, entry->Key(), index, in))
            return error;
    }
    if (set)
    {
        // A device whose effects are off takes any block as it is.
        if (const uint32_t refused =
                device->m_bEffects ? CNetworkServices::CheckSet(entry->Key(), in, entry->size) : 0)
            return refused;
        if (device->m_bEffects)
            if (const uint32_t refused =
                    CNetworkEffects::RefuseSet(*device, entry->Key(), static_cast<const uint8_t*>(in)))
                return refused;
        std::vector<uint8_t>& block = device->Block(*entry, index);
        // The old bytes are kept as a copy because the next line overwrites them and ConfigEffects
        // works from the difference.
        const std::vector<uint8_t> before = block;
        std::memcpy(block.data(), in, entry->size);
        if (device->m_bEffects)
        {
            // The effects run after the bytes are in place, so a block that was refused above
            // leaves no entry from this log call.
            CDeviceOps::LogAct(*device, 0x77, m_mapSessions[userId].strAccount);
            CNetworkEffects::AfterSet(*this, *device, entry->Key(), block);
            ConfigEffects(*device, *entry, before, block);
            // The camera effects take the channel as the caller gave it, not the block index, and
            // the time in seconds.
            if (entry->Key() == QDR_GET_COMPRESS_CFG)
                CCameraEffects::CompressWritten(id, channel, block.data(), m_clock.Now() / 1000);
            if (entry->Key() == QDR_GET_RECORD_CFG)
                CCameraEffects::RecordWritten(id, channel, block.data(), m_clock.Now() / 1000);
            if (entry->Key() == QDR_GET_PICTURE_CFG)
                CCameraEffects::PictureWritten(id, channel, block.data(), m_clock.Now() / 1000);
        }
        return QDR_ERR_NONE;
    }
    // A read keeps the block shared with the other devices' equal defaults unless it changes it: a
    // thousand recorders each holding a private copy of every block they were asked for is no small heap.
    if (entry->Key() == QDR_GET_IPPARA_CFG && device->m_bEffects)
    {
        std::vector<uint8_t> worked = device->ReadBlock(*entry, index);
        WorkOutOnline(*device, worked);
        if (worked != device->ReadBlock(*entry, index))
            device->Block(*entry, index) = std::move(worked);
    }
    // Runs before the bytes are fetched, so whatever it updates in the block is part of this
    // answer.
    if (device->m_bEffects)
        CNetworkEffects::BeforeGet(*device, *entry, index);
    // The block is fetched anew and not kept from above, because a reference from ReadBlock is
    // valid only until the block's next change.
    std::memcpy(out, device->ReadBlock(*entry, index).data(), entry->size);
    if (returned)
        *returned = entry->size;
    return QDR_ERR_NONE;
}

uint32_t CSimWorld::GetConfig(int32_t userId, uint32_t command, int32_t channel, void* buffer, uint32_t size,
                              uint32_t* returned)
{
    return ConfigCall(userId, command, channel, false, nullptr, buffer, size, returned);
}

uint32_t CSimWorld::SetConfig(int32_t userId, uint32_t command, int32_t channel, const void* buffer,
                              uint32_t size)
{
    return ConfigCall(userId, command, channel, true, buffer, nullptr, size, nullptr);
}

uint32_t CSimWorld::WorkState(int32_t userId, QDR_WORKSTATE_V30* state)
{
    int id = -1;
    std::unique_lock<std::recursive_mutex> lock;
    if (const uint32_t error = LockedSessionDevice(userId, &id, lock))
        return error;
    CSimDevice* device = Device(id);
    if (!device->HasVideo())
        return QDR_ERR_NOT_SUPPORTED;
    device->FillWorkState(*state);
    return QDR_ERR_NONE;
}

uint32_t CSimWorld::Ability(int32_t userId, uint32_t type, const void* input, uint32_t inputLength,
                            void* output, uint32_t outputLength)
{
    int id = -1;
    if (const uint32_t error = SessionDevice(userId, &id))
        return error;
    if (const uint32_t error = RoundTrip(id))
        return error;
    // The answer is built in a local buffer under the lock and copied to the caller after it is
    // released, once its full length is known.
    std::vector<uint8_t> answer;
    {
        Lock lock(m_mtxWorld);
        if (const uint32_t error = SessionDevice(userId, &id))
            return error;
        if (const uint32_t error = Device(id)->Ability(type, input, inputLength, &answer))
            return error;
    }
    // Nothing is written to a buffer that is too small, and the needed length is not reported.
    // SetAbilityPadding can lengthen an answer to bring this case about.
    if (outputLength < answer.size())
        return QDR_ERR_BUFFER_TOO_SMALL;
    std::memcpy(output, answer.data(), answer.size());
    return QDR_ERR_NONE;
}

// The written name, date and time and texts at their positions, and the privacy zones.
void CSimWorld::BurnIn(CSimDevice& device, int32_t channel, CTestPicture::Caption* caption)
{
    // caption->timeMs must be set before this is called, as the date and time text is made from
    // it. Positions and switches are read at fixed byte offsets of the stored block.
    const std::vector<uint8_t> picture =
        device.ReadBlock(*CConfigCatalog::Find(QDR_GET_PICTURE_CFG, nullptr), channel);
    // Low byte first: the bytes 0x34 and 0x12 give 0x1234. u32 joins two such halves, the second
    // as the upper one.
    const auto u16 = [](const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); };
    const auto u32 = [&](const std::vector<uint8_t>& b, size_t at)
    { return u16(b, at) | (u16(b, at + 2) << 16); };
    // The name is drawn for the value 1 alone. It may fill its 32 bytes without a closing NUL,
    // hence strnlen.
    if (u32(picture, 104) == 1)
        caption->overlays.push_back(
            {u16(picture, 108), u16(picture, 110),
             std::string(reinterpret_cast<const char*>(picture.data() + 4),
                         strnlen(reinterpret_cast<const char*>(picture.data() + 4), 32))});
    // Any value but 0 shows the time here. The text is in the local time zone of the process.
    if (u32(picture, 7676) != 0)
        caption->overlays.push_back(
            {u16(picture, 7680), u16(picture, 7682),
             QDateTime::fromMSecsSinceEpoch(caption->timeMs).toString("yyyy-MM-dd HH:mm:ss").toStdString()});
    const ConfigCommand* texts = CConfigCatalog::Find(QDR_GET_SHOWSTRING_CFG, nullptr);
    const std::vector<uint8_t> strings = device.ReadBlock(*texts, device.IndexOf(*texts, channel));
    // Entries of 52 bytes follow a 4-byte head: the second starts at 56 and needs a block of at
    // least 108 bytes. A shorter block ends the loop instead of being read past its end.
    for (size_t i = 0; i < 8 && strings.size() >= 4 + 52 * (i + 1); ++i)
    {
        const size_t at = 4 + 52 * i;
        if (u16(strings, at) == 0)
            continue;
        // The text begins 8 bytes into its entry and has 44 bytes, which fills the 52 exactly; it
        // may lack a closing NUL.
        const char* text = reinterpret_cast<const char*>(strings.data() + at + 8);
        caption->overlays.push_back(
            {u16(strings, at + 4), u16(strings, at + 6), std::string(text, strnlen(text, 44))});
    }
    if (u32(picture, 7640) == 0)
        return;
    // Four zones of 8 bytes, x, y, width and height, start at 7644. The last ends at 7676, where
    // the time switch read above begins. A zone without width or height is unused.
    for (size_t z = 0; z < 4; ++z)
    {
        const size_t at = 7644 + 8 * z;
        const int w = u16(picture, at + 4);
        const int h = u16(picture, at + 6);
        if (w > 0 && h > 0)
            caption->masks.push_back({u16(picture, at), u16(picture, at + 2), w, h});
    }
}

uint32_t CSimWorld::DecodedCaption(CSimDevice& decoder, int32_t channel, CTestPicture::Caption* caption)
{
    CSimDecoder& state = decoder.m_decoder;
    // The decoder's state is built on first use, so a capture can come before any screen command.
    if (!state.IsBuilt())
        state.Build(decoder.Setup());
    if (!state.FindChannel(channel))
        return QDR_ERR_CHANNEL;
    const CSimDecoder::Source* shown = state.ShownSource(channel, m_clock.Now());
    // The camera is looked up by id each time, since it may have been removed while the decoder
    // still names it; that ends as nothing decoded.
    CSimDevice* camera =
        shown && shown->verdict == CSimDecoder::Verdict::Decoding ? Device(shown->cameraDevice) : nullptr;
    // Nothing decoded, nothing to capture.
    if (!camera)
        return QDR_ERR_CHANNEL_STATE;
    caption->device = camera->Setup().name;
    char label[32];
    std::snprintf(label, sizeof(label), "CH %02d", shown->cameraChannel);
    caption->channel = label;
    caption->address = camera->Setup().address + ":" + std::to_string(camera->Setup().port);
    caption->timeMs = m_clock.Now();
    // The same formula as Capture uses for the camera itself: device 2 with channel 3 gives 19.
    // Values can coincide, as device 1 with channel 9 and device 2 with channel 1 both give 17.
    caption->tint = shown->cameraDevice * 8 + shown->cameraChannel;
    return QDR_ERR_NONE;
}

uint32_t CSimWorld::Capture(int32_t userId, int32_t channel, const QDR_JPEGPARA& param,
                            const std::string& path)
{
    int id = -1;
    if (const uint32_t error = SessionDevice(userId, &id))
        return error;
    if (const uint32_t error = RoundTrip(id))
        return error;
    // Everything the picture needs is gathered in here under the lock, so encoding and writing the
    // file happen without it.
    CTestPicture::Caption caption;
    {
        Lock lock(m_mtxWorld);
        if (const uint32_t error = SessionDevice(userId, &id))
            return error;
        CSimDevice* device = Device(id);
        // A decoder captures what its decoding channel shows: the camera's picture while it decodes one.
        if (device->Setup().kind == DeviceKind::Decoder)
        {
            if (const uint32_t error = DecodedCaption(*device, channel, &caption))
                return error;
        }
        else
        {
            bool isIp = false;
            int index = 0;
            // The error tells a wrong channel number on a video device from a device that has no
            // video.
            if (!device->VideoChannel(channel, &isIp, &index))
                return device->HasVideo() ? QDR_ERR_CHANNEL : QDR_ERR_NOT_SUPPORTED;
            if (!device->IsVideoChannelOnline(channel))
                return QDR_ERR_CHANNEL_STATE;
            const auto& sizes = device->Setup().pictureSizes;
            if (std::find(sizes.begin(), sizes.end(), param.pictureSize) == sizes.end())
                return QDR_ERR_NOT_SUPPORTED;
            caption.device = device->Setup().name;
            // The channel's name as the device holds it now.
            const auto* picture = reinterpret_cast<const QDR_PICTURE_CFG*>(
                device->ReadBlock(*CConfigCatalog::Find(QDR_GET_PICTURE_CFG, nullptr), channel).data());
            char label[64];
            // The precision limits the name to its field, which may have no closing NUL. index
            // counts from 0, so the first analog channel reads "CH 01".
            std::snprintf(label, sizeof(label), "%s %02d %.*s", isIp ? "IP CH" : "CH", index + 1,
                          static_cast<int>(strnlen(picture->channelName, sizeof(picture->channelName))),
                          picture->channelName);
            caption.channel = label;
            const ConfigCommand* effect = CConfigCatalog::Find(KEY_GET_VIDEO_EFFECT, nullptr);
            uint32_t levels[4] = {};
            // Copies the first four 32-bit values; the first is used as brightness and the third
            // as saturation.
            std::memcpy(levels, device->ReadBlock(*effect, device->IndexOf(*effect, channel)).data(),
                        sizeof(levels));
            caption.brightness = static_cast<int>(levels[0]);
            caption.saturation = static_cast<int>(levels[2]);
            caption.address = device->Setup().address + ":" + std::to_string(device->Setup().port);
            caption.timeMs = m_clock.Now();
            caption.tint = id * 8 + channel;
            // Comes last because it uses the caption's time and adds its overlays to it.
            BurnIn(*device, channel, &caption);
        }
    }
    // Every failure to make or save the picture is reported as the file not having been created.
    return CTestPicture::SaveJpeg(path, param.pictureSize, param.pictureQuality, caption)
               ? QDR_ERR_NONE
               : QDR_ERR_CREATE_FILE;
}

// ---- live sources ---------------------------------------------------------------------------

namespace
{
// The caller holds the world's lock and has checked that device is not null. Zero channels are
// numbered from 1 to zeroCount and have no online state; with a zeroCount of 0 no number passes.
uint32_t ChannelError(CSimDevice* device, int channel, bool zeroChannel)
{
    if (zeroChannel)
        return channel >= 1 && channel <= device->Setup().zeroCount ? QDR_ERR_NONE : QDR_ERR_CHANNEL;
    bool isIp = false;
    int index = 0;
    if (!device->VideoChannel(channel, &isIp, &index))
        return device->HasVideo() ? QDR_ERR_CHANNEL : QDR_ERR_NOT_SUPPORTED;
    return device->IsVideoChannelOnline(channel) ? QDR_ERR_NONE : QDR_ERR_CHANNEL_STATE;
}
} // namespace

uint32_t CSimWorld::LiveSource(int32_t userId, int channel, bool zeroChannel, bool roundTrip, int* deviceId)
{
    int id = -1;
    if (const uint32_t error = SessionDevice(userId, &id))
        return error;
    // Callers that must not wait pass roundTrip as false; the session is then just looked up
    // twice.
    if (roundTrip)
        if (const uint32_t error = RoundTrip(id))
            return error;
    Lock lock(m_mtxWorld);
    if (const uint32_t error = SessionDevice(userId, &id))
        return error;
    *deviceId = id;
    // deviceId is already written at this point, so the caller learns the device even when the
    // channel gives an error.
    return ChannelError(Device(id), channel, zeroChannel);
}

// Works from a device id without a login, so no session or account is checked. The device is
// looked up again after the wait.
uint32_t CSimWorld::LiveSourceOf(int deviceId, int channel, bool zeroChannel)
{
    if (const uint32_t error = RoundTrip(deviceId))
        return error;
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(deviceId);
    return device ? ChannelError(device, channel, zeroChannel) : static_cast<uint32_t>(QDR_ERR_CONNECT);
}

// Answers at once from the present state: latency plays no part, unlike in LiveSourceOf.
bool CSimWorld::IsLiveSourceUp(int deviceId, int channel, bool zeroChannel)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(deviceId);
    return device && device->Setup().reachable && ChannelError(device, channel, zeroChannel) == QDR_ERR_NONE;
}

std::string CSimWorld::LiveCaption(int deviceId, int channel, bool zeroChannel)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(deviceId);
    if (!device)
        return {};
    // Two lines, the device above the channel, separated by a newline.
    return device->Setup().name + "\n" +
           (zeroChannel ? std::string("Zero channel") : device->ChannelName(channel));
}

vxs::PictureLevels CSimWorld::LiveLevels(int deviceId, int channel, bool zeroChannel)
{
    // Whatever cannot be read, a zero channel, a missing device or an index out of range, gives
    // these default levels and no error.
    vxs::PictureLevels levels;
    if (zeroChannel)
        return levels;
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(deviceId);
    const ConfigCommand* effect = CConfigCatalog::Find(KEY_GET_VIDEO_EFFECT, nullptr);
    if (!device || !effect)
        return levels;
    const int32_t index = device->IndexOf(*effect, channel);
    if (!device->IsValidIndex(*effect, index))
        return levels;
    uint32_t values[4] = {};
    std::memcpy(values, device->ReadBlock(*effect, index).data(), sizeof(values));
    // Capped while still unsigned: a stored 4000000000 becomes 10, where casting first could have
    // made it negative.
    levels.brightness = static_cast<int32_t>(std::min<uint32_t>(values[0], 10));
    levels.saturation = static_cast<int32_t>(std::min<uint32_t>(values[2], 10));
    return levels;
}

uint32_t CSimWorld::TalkSource(int32_t userId, int* deviceId)
{
    int id = -1;
    std::unique_lock<std::recursive_mutex> lock;
    if (const uint32_t error = LockedSessionDevice(userId, &id, lock))
        return error;
    *deviceId = id;
    // Talking needs at least one analog channel. The lock from LockedSessionDevice is still held,
    // so the device can be read without another check.
    return Device(id)->Setup().analogCount > 0 ? QDR_ERR_NONE : QDR_ERR_NOT_SUPPORTED;
}

// Checks an address and an account without a round trip and without opening a login, so it neither
// waits nor asks whether the device is reachable.
uint32_t CSimWorld::DeviceAccount(const std::string& address, uint16_t port, const std::string& user,
                                  const std::string& password, int* deviceId)
{
    int id = -1;
    {
        Lock lock(m_mtxWorld);
        for (const auto& entry : m_mapDevices)
            if (entry.second->IsSdkDevice() && entry.second->MatchesHost(address) &&
                entry.second->Setup().port == port)
                id = entry.first;
        if (id < 0)
            return QDR_ERR_CONNECT;
        if (!Device(id)->CheckUser(user, password))
            return QDR_ERR_PASSWORD;
    }
    *deviceId = id;
    return QDR_ERR_NONE;
}

// ---- exceptions -------------------------------------------------------------------------------

void CSimWorld::QueueException(uint32_t type, int32_t userId, int32_t handle, int64_t due)
{
    // The epoch is taken when the event is queued, not when it runs; Deliver compares the two and
    // drops an event from before a cleanup or reset.
    const uint64_t epoch = m_iEpoch;
    m_events.Schedule(due, [this, type, userId, handle, epoch] { Deliver(type, userId, handle, epoch); });
}

void CSimWorld::QueueResume(int32_t userId, int64_t due)
{
    const uint64_t epoch = m_iEpoch;
    m_events.Schedule(due,
                      [this, userId, epoch]
                      {
                          {
                              Lock lock(m_mtxWorld);
                              if (m_iEpoch != epoch)
                                  return;
                              auto it = m_mapSessions.find(userId);
                              const CSimDevice* device =
                                  it == m_mapSessions.end() ? nullptr : Device(it->second.iDeviceId);
                              // The login may have gone or come back already. Two resumes queued
                              // for one login therefore give a single event: the second finds it
                              // no longer broken.
                              if (!device || !it->second.bBroken)
                                  return;
                              // When the time comes while the device is away, the login is handed
                              // over to SetReachable, which queues a new resume once the device
                              // returns.
                              if (!device->Setup().reachable)
                              {
                                  it->second.bAutoResume = true; // comes back with its device
                                  return;
                              }
                              it->second.bBroken = false;
                          }
                          // The block above has released the world's lock, because Deliver takes
                          // the delivery lock before the world's lock.
                          Deliver(QDR_EXCEPTION_RESUME, userId, -1, epoch);
                      });
}

void CSimWorld::Deliver(uint32_t type, int32_t userId, int32_t handle, uint64_t epoch)
{
    // Held during the callback, so that WaitForDelivery can wait for it. The order is delivery
    // first, world second; code holding the world's lock must not wait for this one.
    std::lock_guard<std::mutex> delivering(m_mtxDelivery);
    QDR_EXCEPTION_CALLBACK callback = nullptr;
    void* user = nullptr;
    {
        Lock lock(m_mtxWorld);
        if (m_iEpoch != epoch || !m_mapSessions.count(userId))
            return; // logged out (or the world was reset) before its time came
        callback = m_pfnCallback;
        user = m_pCallbackUser;
    }
    // Called without the world's lock, so other threads can use the world meanwhile and the client
    // may call back in. A Logout from here does not block on the delivery lock, as WaitForDelivery
    // returns at once on the event thread.
    if (callback)
        callback(type, userId, handle, user);
}

// The caller holds the world's lock. Logins are marked and not erased, and their exceptions are
// queued, so no callback runs inside this loop.
void CSimWorld::BreakSessionsOf(int deviceId, bool autoResume)
{
    for (auto& entry : m_mapSessions)
    {
        Session& s = entry.second;
        if (s.iDeviceId != deviceId)
            continue;
        // Set even for a login that is already broken, so the latest cause decides: removing an
        // unreachable device takes the automatic return away again.
        s.bAutoResume = autoResume;
        // One break gives one count and one exception, however often the device is reported lost.
        if (s.bBroken)
            continue;
        s.bBroken = true;
        ++s.iBreaks;
        CAlarmChannels::Instance().CloseLogin(entry.first);
        QueueException(QDR_EXCEPTION_EXCHANGE, entry.first, -1, m_clock.Now());
    }
}

bool CSimWorld::SetReachable(int id, bool reachable)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(id);
    if (!device)
        return false;
    device->MutableSetup().reachable = reachable;
    if (!reachable)
    {
        // These logins come back by themselves once the device is reachable again.
        BreakSessionsOf(id, true);
        return true;
    }
    // Logins dropped by DropConnection are left out, since they have their own time to return or
    // none.
    for (auto& entry : m_mapSessions)
        if (entry.second.iDeviceId == id && entry.second.bBroken && entry.second.bAutoResume)
            QueueResume(entry.first, m_clock.Now());
    return true;
}

bool CSimWorld::SetLatency(int id, int64_t latencyMs)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(id);
    // Zero is allowed. A latency above the connect time-out is accepted too and makes each later
    // round trip end in QDR_ERR_TIMEOUT.
    if (!device || latencyMs < 0)
        return false;
    device->MutableSetup().latencyMs = latencyMs;
    return true;
}

uint32_t CSimWorld::Reach(int32_t userId)
{
    int id = -1;
    if (const uint32_t error = SessionDevice(userId, &id))
        return error;
    return RoundTrip(id);
}

uint32_t CSimWorld::Reboot(int32_t userId)
{
    Lock lock(m_mtxWorld);
    int id = -1;
    // There is no round trip here: the answer comes at once, and the login breaks right after.
    if (const uint32_t error = SessionDevice(userId, &id))
        return error;
    if (!Device(id)->HasRight(m_mapSessions[userId].strAccount, 13))
        return QDR_ERR_NOPRIVILEGE;
    // Every login of the device breaks and comes back once the device is up again.
    constexpr int64_t REBOOT_MS = 20000;
    CDeviceOps::LogAct(*Device(id), 0x7B, m_mapSessions[userId].strAccount);
    RebootDevice(id, REBOOT_MS);
    return QDR_ERR_NONE;
}

// Does nothing for a device that is gone, which matters because restarts are also scheduled ahead
// by id. The logins present now are dropped together and return after awayMs.
void CSimWorld::RebootDevice(int id, int64_t awayMs)
{
    Lock lock(m_mtxWorld);
    if (CSimDevice* device = Device(id))
    {
        // What was waiting for a restart is handled before the logins drop, so a client that
        // reconnects finds it done.
        CStorageEffects::AtRestart(*device, m_clock.Now());
        device->m_bNeedsReboot = false;
    }
    std::vector<int32_t> sessions;
    for (const auto& [session, state] : m_mapSessions)
        if (state.iDeviceId == id)
            sessions.push_back(session);
    for (int32_t session : sessions)
        DropConnection(session, awayMs);
}

uint32_t CSimWorld::RestoreConfig(int32_t userId)
{
    Lock lock(m_mtxWorld);
    int id = -1;
    if (const uint32_t error = SessionDevice(userId, &id))
        return error;
    if (!Device(id)->HasRight(m_mapSessions[userId].strAccount, 5))
        return QDR_ERR_NOPRIVILEGE;
    // Clears the stored blocks and the decoder's state. The setup, with its address and
    // reachability, is not touched.
    Device(id)->ResetAllBlocks();
    return QDR_ERR_NONE;
}

std::string CSimWorld::AccountOf(int32_t userId) const
{
    Lock lock(m_mtxWorld);
    auto it = m_mapSessions.find(userId);
    return it == m_mapSessions.end() ? std::string() : it->second.strAccount;
}

// Runs an action on the device of a login after a full round trip, with the world's lock held
// throughout, so the action must not wait. A negative right skips the rights check; the action's
// result is returned as it is.
uint32_t CSimWorld::OnLoginDevice(int32_t userId, int right,
                                  const std::function<uint32_t(CSimDevice&)>& action)
{
    int id = -1;
    std::unique_lock<std::recursive_mutex> lock;
    if (const uint32_t error = LockedSessionDevice(userId, &id, lock))
        return error;
    CSimDevice* device = Device(id);
    if (right >= 0 && !device->HasRight(m_mapSessions[userId].strAccount, right))
        return QDR_ERR_NOPRIVILEGE;
    return action(*device);
}

// Runs the action at once under the world's lock, with no login, round trip or rights check. False
// means there is no such device, not that the action failed.
bool CSimWorld::OnDevice(int id, const std::function<void(CSimDevice&)>& action)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(id);
    if (!device)
        return false;
    action(*device);
    return true;
}

namespace
{

// Empties the entries of an IP alarm list whose IP device is gone.
template <typename List, typename Gone> void DropEntriesOf(std::vector<uint8_t>& block, const Gone& gone)
{
    // The bytes are copied into a real record and back, as the block is a plain byte vector. It
    // must be at least as large as List.
    List list;
    std::memcpy(&list, block.data(), sizeof(list));
    for (auto& e : list.entries)
        if (gone(e.ipDevice))
            std::memset(&e, 0, sizeof(e));
    std::memcpy(block.data(), &list, sizeof(list));
}

// The camera image block (1067): its power-line frequency sets the video standard of the output
// record (50 Hz PAL, 60 Hz NTSC); the frequency, the local output and the line encoding take effect
// only after a reboot.
constexpr size_t IMAGE_POWER_LINE = 116;
constexpr size_t IMAGE_LOCAL_OUTPUT = 123;
constexpr size_t IMAGE_LINE_ENCODE = 125;

void ImageParamsWritten(CSimDevice& device, const std::vector<uint8_t>& before,
                        const std::vector<uint8_t>& after)
{
    bool isSet = false;
    if (const ConfigCommand* out = CConfigCatalog::Find(1028, &isSet))
    {
        std::vector<uint8_t>& video = device.Block(*out, 0);
        // The value 1 in the power-line byte sets the standard to 1, any other value to 0.
        video[offsetof(QDR_VIDEOOUT_CFG, videoStandard)] = after[IMAGE_POWER_LINE] == 1 ? 1 : 0;
    }
    // Old and new are compared, so writing the same values again does not ask for a reboot. The
    // flag is set here and cleared in RebootDevice.
    for (const size_t at : {IMAGE_POWER_LINE, IMAGE_LOCAL_OUTPUT, IMAGE_LINE_ENCODE})
        if (before[at] != after[at])
            device.m_bNeedsReboot = true;
}

} // namespace

// Runs after the new bytes are stored, with the old ones in before. The branches go by key and
// mostly return, so their order counts: 1067 and 6136 leave before the network services hear of
// the write.
void CSimWorld::ConfigEffects(CSimDevice& device, const ConfigCommand& entry,
                              const std::vector<uint8_t>& before, const std::vector<uint8_t>& after)
{
    bool isSet = false;
    if (entry.Key() == 1067)
    {
        ImageParamsWritten(device, before, after);
        return;
    }
    if (entry.Key() == 6136)
    {
        CSignedCertificate::KeepSubject(device, before);
        return;
    }
    CNetworkServices::Instance().AfterSet(device, entry.Key(), after);
    if (CStorageEffects::AfterSet(device, entry, after))
    {
        const int id = device.Id();
        // The id is captured and not the device, which may be removed before the restart is due.
        Schedule(Clock().Now() + CStorageEffects::ESATA_RESTART_MS, [this, id] { RebootDevice(id, 20000); });
        return;
    }
    if (entry.Key() == 1006)
    {
        // The accounts follow the table: the next login takes the new passwords and rights.
        device.TakeUsers(after);
        return;
    }
    if (entry.Key() == QDR_GET_DEVICE_PARAM || entry.Key() == 1100)
    {
        // The general parameters begin with the older record: what a write of either changes shows in
        // the other, each keeping its own size word.
        if (const ConfigCommand* other =
                CConfigCatalog::Find(entry.Key() == 1100 ? QDR_GET_DEVICE_PARAM : 1100, &isSet))
        {
            std::vector<uint8_t>& shown = device.Block(*other, 0);
            // Starts after the 4-byte size word and copies just the bytes that this write changed.
            // If byte 10 changed and byte 11 did not, the other record keeps its own byte 11. It
            // is written directly and not through ConfigCall, so the two do not trigger each
            // other.
            for (size_t i = sizeof(uint32_t); i < sizeof(QDR_DEVICE_PARAM); ++i)
                if (before[i] != after[i])
                    shown[i] = after[i];
        }
        return;
    }
    if (entry.Key() != QDR_GET_IPPARA_CFG)
        return;
    QDR_IPPARA_CFG old;
    QDR_IPPARA_CFG now;
    std::memcpy(&old, before.data(), sizeof(old));
    std::memcpy(&now, after.data(), sizeof(now));
    // IP alarm inputs and outputs of IP devices that are gone leave their lists.
    auto gone = [&](uint8_t ipDevice)
    { return ipDevice != 0 && (ipDevice > 64 || now.ipDevices[ipDevice - 1].enable == 0); };
    // Entries name IP devices from 1: number 3 is looked up as ipDevices[2]. Number 0 belongs to
    // no IP device and stays; a number above 64 counts as gone, which also keeps the lookup inside
    // the array.
    if (const ConfigCommand* in = CConfigCatalog::Find(QDR_GET_IPALARMIN_CFG, &isSet))
        DropEntriesOf<QDR_IPALARMIN_CFG>(device.Block(*in, 0), gone);
    if (const ConfigCommand* out = CConfigCatalog::Find(1052, &isSet))
        DropEntriesOf<QDR_IPALARMOUT_CFG>(device.Block(*out, 0), gone);
    // A changed analog channel enable restarts the device.
    if (std::memcmp(old.analogEnable, now.analogEnable, sizeof(old.analogEnable)) != 0)
    {
        constexpr int64_t REBOOT_MS = 20000;
        const int id = device.Id();
        // Scheduled for now and not called directly: the set in progress holds the world's lock,
        // so it finishes and reports success before its own login breaks.
        Schedule(Clock().Now(), [this, id] { RebootDevice(id, REBOOT_MS); });
    }
}

// The common way to a block without a login, for the Peek, Poke and default calls. It makes no
// round trip and runs no effects of its own; false means that the device, the command or the index
// does not exist and the action did not run.
bool CSimWorld::OnStoredBlock(int id, uint32_t command, int32_t channel,
                              const std::function<void(CSimDevice&, const ConfigCommand&, int32_t)>& action)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(id);
    const ConfigCommand* entry = CConfigCatalog::Find(command, nullptr);
    if (!device || !entry)
        return false;
    const int32_t index = device->IndexOf(*entry, channel);
    if (!device->IsValidIndex(*entry, index))
        return false;
    action(*device, *entry, index);
    return true;
}

bool CSimWorld::PokeConfig(int id, uint32_t command, int32_t channel, const std::vector<uint8_t>& bytes)
{
    bool stored = false;
    OnStoredBlock(id, command, channel,
                  [&](CSimDevice& device, const ConfigCommand& entry, int32_t index)
                  {
                      // The assignment inside the condition is meant: it records whether the size
                      // fits and stores the bytes only then. No content check or effect runs, so a
                      // block that SetConfig would refuse can be placed.
                      if ((stored = bytes.size() == entry.size))
                          device.Block(entry, index) = bytes;
                  });
    return stored;
}

bool CSimWorld::ConfigBlockShared(int id, uint32_t command, int32_t channel)
{
    // False also stands for a block that does not exist.
    bool shared = false;
    OnStoredBlock(id, command, channel,
                  [&](CSimDevice& device, const ConfigCommand& entry, int32_t index)
                  { shared = device.IsSharedBlock(entry, index); });
    return shared;
}

bool CSimWorld::DefaultConfig(int id, uint32_t command, int32_t channel, std::vector<uint8_t>* bytes)
{
    return bytes && OnStoredBlock(id, command, channel,
                                  [&](CSimDevice& device, const ConfigCommand& entry, int32_t index)
                                  {
                                      // Zeroed to the full size first, so bytes that fillDefault
                                      // leaves out read as 0. The device's stored block is not
                                      // changed.
                                      bytes->assign(entry.size, 0);
                                      entry.fillDefault(device, index, bytes->data());
                                  });
}

bool CSimWorld::SetAbilityPadding(int id, uint32_t ability, uint32_t bytes)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(id);
    if (!device)
        return false;
    device->m_mapAbilityPadding[ability] = bytes;
    return true;
}

bool CSimWorld::SetAbilityAnswer(int id, uint32_t ability, const std::string& text)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(id);
    if (!device)
        return false;
    device->m_mapAbilityAnswers[ability] = text;
    return true;
}

bool CSimWorld::DropConnection(int32_t userId, int64_t reconnectAfterMs)
{
    Lock lock(m_mtxWorld);
    auto it = m_mapSessions.find(userId);
    if (it == m_mapSessions.end())
        return false;
    // The return is governed by reconnectAfterMs alone. A negative value leaves the login broken
    // until something else resumes it.
    it->second.bAutoResume = false;
    if (!it->second.bBroken)
    {
        it->second.bBroken = true;
        ++it->second.iBreaks;
        CAlarmChannels::Instance().CloseLogin(userId);
        QueueException(QDR_EXCEPTION_EXCHANGE, userId, -1, m_clock.Now());
    }
    // For a login already broken this queues another resume without a second exception. An earlier
    // resume is not cancelled, so whichever comes first brings the login back.
    if (reconnectAfterMs >= 0)
        QueueResume(userId, m_clock.Now() + reconnectAfterMs);
    return true;
}

bool CSimWorld::RaiseException(int32_t userId, uint32_t type, int32_t handle, int64_t afterMs)
{
    Lock lock(m_mtxWorld);
    // Only the event is sent: the login is not marked broken, and a logout before the time comes
    // drops it.
    if (!m_mapSessions.count(userId) || afterMs < 0)
        return false;
    QueueException(type, userId, handle, m_clock.Now() + afterMs);
    return true;
}

bool CSimWorld::SetChannelCounts(int id, int analog, int ip, int zero)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(id);
    if (!device || !device->HasVideo())
        return false;
    // Changes are made on a copy, so a setup that Complete refuses leaves the device as it was. A
    // negative count keeps the present one.
    DeviceSetup setup = device->Setup();
    if (analog >= 0)
    {
        setup.analogCount = analog;
        // Descriptions of channels that no longer exist go: with 4 analog channels, numbers 5 and
        // up are removed.
        setup.channels.erase(std::remove_if(setup.channels.begin(), setup.channels.end(),
                                            [&](const ChannelSetup& c) { return c.no > analog; }),
                             setup.channels.end());
    }
    if (ip >= 0)
    {
        setup.ipCount = ip;
        if (static_cast<int>(setup.ipSources.size()) > ip)
            setup.ipSources.resize(static_cast<size_t>(ip));
    }
    if (zero >= 0)
        setup.zeroCount = zero;
    if (!CDeviceDefaults::Complete(setup, nullptr))
        return false;
    device->MutableSetup() = setup;
    // The channel blocks belong to the old layout and are reset after the new setup is in place.
    device->ResetChannelBlocks();
    return true;
}

int CSimWorld::SessionCount() const
{
    Lock lock(m_mtxWorld);
    return static_cast<int>(m_mapSessions.size());
}

int CSimWorld::SessionBreaks(int32_t userId) const
{
    Lock lock(m_mtxWorld);
    auto it = m_mapSessions.find(userId);
    // -1 means an unknown login, 0 one that has not been broken.
    return it == m_mapSessions.end() ? -1 : it->second.iBreaks;
}

int CSimWorld::DeviceOfSession(int32_t userId) const
{
    Lock lock(m_mtxWorld);
    auto it = m_mapSessions.find(userId);
    return it == m_mapSessions.end() ? -1 : it->second.iDeviceId;
}

bool CSimWorld::PeekConfig(int id, uint32_t command, int32_t channel, std::vector<uint8_t>* bytes)
{
    // Gives the bytes as stored. The steps GetConfig takes first, such as WorkOutOnline, are left
    // out, so the two can differ.
    return bytes && OnStoredBlock(id, command, channel,
                                  [&](CSimDevice& device, const ConfigCommand& entry, int32_t index)
                                  { *bytes = device.ReadBlock(entry, index); });
}

// ---- stream-media servers ---------------------------------------------------------------------

int CSimWorld::ConnectStreamServer(const std::string& address, uint16_t port)
{
    int id = -1;
    {
        Lock lock(m_mtxWorld);
        // Compared with the private port, not with the port that Login uses.
        for (const auto& entry : m_mapDevices)
            if (entry.second->Setup().kind == DeviceKind::StreamServer &&
                entry.second->MatchesHost(address) && entry.second->Setup().privatePort == port)
                id = entry.first;
    }
    // A server that is missing and one that does not answer in time both give -1. The client count
    // is not changed here; StreamServerClientDelta does that.
    if (id < 0 || RoundTrip(id) != QDR_ERR_NONE)
        return -1;
    return id;
}

bool CSimWorld::GetStreamServerState(int id, StreamServerState* state) const
{
    Lock lock(m_mtxWorld);
    const CSimDevice* device = Device(id);
    // An unreachable server gives false, as it could not be asked, and state keeps its old
    // content.
    if (!device || device->Setup().kind != DeviceKind::StreamServer || !device->Setup().reachable)
        return false;
    const DeviceSetup& s = device->Setup();
    *state = {s.port, s.privatePort, s.lowerPort, s.upperPort};
    return true;
}

bool CSimWorld::SetStreamServerState(int id, const StreamServerState& state)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(id);
    if (!device || device->Setup().kind != DeviceKind::StreamServer || !device->Setup().reachable)
        return false;
    // Taken through MutableSetup, which marks the device as changed. The new ports count at once
    // for every lookup by port, including ConnectStreamServer.
    DeviceSetup& s = device->MutableSetup();
    s.port = state.rtspPort;
    s.privatePort = state.privatePort;
    s.lowerPort = state.lowerPort;
    s.upperPort = state.upperPort;
    return true;
}

int CSimWorld::StreamServerClientDelta(int id, int delta)
{
    Lock lock(m_mtxWorld);
    CSimDevice* device = Device(id);
    // 0 for a missing device looks the same as a server without clients.
    if (!device)
        return 0;
    return device->ChangeClients(delta);
}

} // namespace QuadrelSim
