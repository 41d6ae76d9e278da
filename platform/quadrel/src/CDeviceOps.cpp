/*
 * Runs the device operations of the simulator that take time or span several calls: disk formats,
 * firmware upgrades, configuration files, log searches and camera access jobs. A start method
 * checks the request inside a World().OnLoginDevice callback and puts a job into a map under a
 * handle; progress, next and close calls then find the job by that handle, and one counter numbers
 * the handles of all these maps. A job's end comes from an event on the world's clock or from a
 * poll that finds its time over, so the finish methods let only the first arrival take effect.
 * m_mtx guards the maps and may be taken while the world is locked, so it must be released before
 * calling into a device. The free functions at the end set outcomes that jobs copy when they
 * start, and read back what the jobs did to a device.
 */
#include "CDeviceOps.h"

#include "CNetworkServices.h"

#include "CConfigCatalog.h"
#include "CDeviceConfigDefaults.h"
#include "CRecordIndex.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include "CStorageEffects.h"
#include "ConfigFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QuadrelSim
{

namespace
{

constexpr int64_t REBOOT_MS = 20000;
constexpr int64_t IMPORT_REBOOT_DELAY_MS = 3000;
// 256 shifted left by 20 is 268435456 bytes, or 256 MiB. A larger upgrade file is refused as a bad
// parameter.
constexpr int64_t UPGRADE_MAX_BYTES = int64_t{256} << 20;
constexpr int MAX_LOG_SEARCHES = 8;
// The span is 604800 s and the step 2220 s, so a device without a set log volume gets 604800 /
// 2220 = 272 generated entries, besides the disk reports.
constexpr int64_t LOG_SPAN_S = 7 * 24 * 3600;
constexpr int64_t LOG_STEP_S = 37 * 60;
constexpr int64_t ACCESS_RUNNING_MS = 200;
constexpr int64_t ACCESS_DONE_MS = 1000;
constexpr uint32_t ACCESS_CAMERA_COMMAND = 6201;
constexpr char CLIENT_HOST[] = "192.0.2.1";

// What a device's configuration file names of it.
ConfigFileHead HeadOf(const CSimDevice& device)
{
    return {device.Setup().deviceType, CDeviceConfigDefaults::ModelName(device)};
}

// A regular file of at most limit bytes, whole. Opened without waiting (a FIFO or a device would hold
// the caller) and checked on the descriptor it is read from, so that no swap of the path between
// check and read counts; a file that grows past the limit while it is read is refused too.
bool ReadRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>* data)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st
    {
    };
    // The size check turns away a file that is too large before any of it is read. It cannot
    // replace the check in the loop, since the file may still grow afterwards.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) <= limit;
    constexpr size_t CHUNK = 64 * 1024;
    while (ok)
    {
        // Each pass grows the vector by a chunk and cuts it back to what was really read, so up to
        // 64 KiB past the limit can be held for a moment before the file is refused. On failure
        // data keeps whatever was read, so callers must go by the return value.
        const size_t at = data->size();
        data->resize(at + CHUNK);
        const ssize_t n = ::read(fd, data->data() + at, CHUNK);
        // A signal interrupted the read before any byte came. The chunk just added is taken off
        // again, so the retry appends at the same place and leaves no gap of zeros.
        if (n < 0 && errno == EINTR)
        {
            data->resize(at);
            continue;
        }
        data->resize(at + static_cast<size_t>(std::max<ssize_t>(n, 0)));
        if (n <= 0)
        {
            // Zero bytes means the end of the file, the one good way out of the loop; a negative
            // count is a read error.
            ok = n == 0;
            break;
        }
        ok = data->size() <= limit;
    }
    ::close(fd);
    return ok;
}

// Device types that restart by themselves after a configuration file was imported.
bool RebootsOnImport(int type)
{
    // Both ends of a pair belong to the range, and a single type is written as a range of one.
    // Type 96 restarts because it lies in 95 to 98, while 93 lies between two ranges and does not.
    static const std::array<std::pair<int, int>, 12> ranges = {{{65, 65},
                                                                {68, 68},
                                                                {76, 77},
                                                                {90, 92},
                                                                {95, 98},
                                                                {112, 113},
                                                                {116, 119},
                                                                {186, 191},
                                                                {194, 198},
                                                                {2007, 2007},
                                                                {2202, 2203},
                                                                {2205, 2205}}};
    return std::any_of(ranges.begin(), ranges.end(),
                       [type](const auto& r) { return type >= r.first && type <= r.second; });
}

// The entries the device makes by itself: one per interval over the last 7 days, the major types
// of its family, and a S.M.A.R.T. report per disk each day.
void GeneratedLog(const CSimDevice& device, int64_t nowS, std::vector<DeviceLogEntry>* log)
{
    struct Kind
    {
        int major;
        int minor;
        bool channel;
        const char* text;
    };
    static const Kind kinds[] = {
        {1, 0x03, true, "Motion detection started"},
        {4, 0xA3, true, "Recording started"},
        {3, 0x70, false, "Remote login"},
        {2, 0x21, true, "Video signal lost"},
        {1, 0x04, true, "Motion detection stopped"},
        {4, 0xA4, true, "Recording stopped"},
        {3, 0x76, false, "Parameters read remotely"},
        {2, 0x27, false, "Network link down\nlink up again"},
        {3, 0x71, false, "Remote logout"},
        {4, 0xA1, false, "HDD information"},
    };
    const DeviceSetup& s = device.Setup();
    // Some card servers keep only some major types: 200 alarms to operations, 201 exceptions and
    // operations, 202 exceptions to information.
    const auto keeps = [type = s.deviceType](int major)
    {
        switch (type)
        {
        case 200:
            return major >= 1 && major <= 3;
        case 201:
            return major == 2 || major == 3;
        case 202:
            return major >= 2 && major <= 4;
        default:
            return true;
        }
    };
    // A volume of zero or more sets the exact number of entries, and a negative one means as many
    // as fit at the fixed step. Zero leaves out the generated entries, but the disk reports below
    // are still added.
    const int64_t count = device.m_iLogVolume >= 0 ? device.m_iLogVolume : LOG_SPAN_S / LOG_STEP_S;
    const int channels = std::max(1, s.analogCount + s.ipCount);
    log->reserve(log->size() + static_cast<size_t>(count));
    int64_t picked = 0;
    for (int64_t k = 0; k < count; ++k)
    {
        // The kinds are taken in turn. Where the device does not keep the major type, picked moves
        // on through the table until a kept one turns up. For type 202, k = 0 lands on major 1, so
        // picked becomes 1 and entry 1 with major 4 is used; at k = 4 picked becomes 2 and entry 6
        // with major 3 is used. The loop ends because every filter above keeps major 3, which the
        // table contains; a new filter must also keep at least one major type of the table.
        const Kind* kind = &kinds[k % std::size(kinds)];
        while (!keeps(kind->major))
            kind = &kinds[(++picked + k) % std::size(kinds)];
        DeviceLogEntry e;
        // With a set volume the entries are spread evenly over the 7 days: for 7 entries, each is
        // 604800 / 7 = 86400 s older than the one before. Multiplying before dividing keeps the
        // rounding from adding up.
        e.time = count > 0 ? nowS - k * LOG_SPAN_S / std::max<int64_t>(count, 1) : nowS;
        if (device.m_iLogVolume < 0)
            e.time = nowS - k * LOG_STEP_S;
        e.major = kind->major;
        e.minor = kind->minor;
        // Channel events walk through the device's channels. With startChannel 1 and 4 channels, k
        // = 5 gives 1 + 5 % 4 = 2. Events that belong to no channel carry 0.
        e.channel = kind->channel ? s.startChannel + static_cast<int>(k % channels) : 0;
        if (kind->major == 3)
        {
            e.netUser = s.users.empty() ? std::string() : s.users.front().name;
            e.remoteHost = CLIENT_HOST;
        }
        e.info = kind->text;
        log->push_back(std::move(e));
    }
    // The disk reports are of major type 4, so a device that does not keep that type has none.
    if (!keeps(4))
        return;
    for (int day = 0; day < 7; ++day)
    {
        for (size_t d = 0; d < s.disks.size(); ++d)
        {
            DeviceLogEntry e;
            // Each report lies ten minutes before a whole number of days ago, so even the newest
            // one is already in the past.
            e.time = nowS - day * 24 * 3600 - 600;
            e.major = 4;
            e.minor = QDR_LOG_MINOR_SMART;
            e.info = "HDD " + std::to_string(d + 1) + ": S.M.A.R.T. status good";
            log->push_back(std::move(e));
        }
    }
}

// Divides the log in two: a log search returns either these reports or everything else, never
// both.
bool IsSmart(const DeviceLogEntry& e)
{
    return e.major == 4 && e.minor == QDR_LOG_MINOR_SMART;
}

// Gives seconds on the scale of DeviceLogEntry::time, so that OpenLogSearch can compare the bounds
// with the entries directly. FillRecord goes the other way with LocalFields.
int64_t LocalSecondsOf(const QDR_TIME& t)
{
    return CRecordIndex::LocalSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void FillRecord(const DeviceLogEntry& e, QDR_LOG_V30* log)
{
    // The record belongs to the caller and may hold old data, so it is cleared whole before the
    // fields are filled.
    std::memset(log, 0, sizeof(*log));
    int f[6];
    CRecordIndex::LocalFields(e.time, f);
    log->logTime = {f[0], f[1], f[2], f[3], f[4], f[5]};
    log->majorType = static_cast<uint32_t>(e.major);
    log->minorType = static_cast<uint32_t>(e.minor);
    CopyText(log->panelUser, sizeof(log->panelUser), e.panelUser, true);
    CopyText(log->netUser, sizeof(log->netUser), e.netUser, true);
    CopyText(log->remoteHost, sizeof(log->remoteHost), e.remoteHost);
    // The field is unsigned, so a negative channel would turn into a huge number; it becomes 0
    // instead.
    log->channel = static_cast<uint32_t>(std::max(0, e.channel));
    CopyText(log->info, sizeof(log->info), e.info);
    // Measured on the copied text rather than on e.info, so the length matches what the record
    // really holds when the text was too long for it.
    log->infoLength = static_cast<uint32_t>(std::strlen(log->info));
}

} // namespace

// ---- the operations -----------------------------------------------------------------------------

CDeviceOps& CDeviceOps::Instance()
{
    CSimWorld::Instance(); // made first, so it outlives the operations
    static CDeviceOps ops;
    return ops;
}

// Adds an operation entry of major type 3 to the device's own log. It changes the device directly,
// so call it from within a device callback, as the methods here do. Entries are simply appended,
// since LogOf does the sorting.
void CDeviceOps::LogAct(CSimDevice& device, int minor, const std::string& account, int channel)
{
    DeviceLogEntry e;
    e.time = CNetworkServices::Instance().LogSeconds(device.Id());
    e.major = 3;
    e.minor = minor;
    e.netUser = account;
    e.remoteHost = CLIENT_HOST;
    e.channel = channel;
    device.m_vecLogAdded.push_back(std::move(e));
}

// Makes the log anew on each call: the generated entries are computed back from nowMs and are not
// stored, while the added ones come from the device. The generated part therefore moves along with
// the clock.
std::vector<DeviceLogEntry> CDeviceOps::LogOf(const CSimDevice& device, int64_t nowMs)
{
    std::vector<DeviceLogEntry> log;
    GeneratedLog(device, nowMs / 1000, &log);
    log.insert(log.end(), device.m_vecLogAdded.begin(), device.m_vecLogAdded.end());
    // Newest first. The sort is stable, so entries of the same second keep their order: generated
    // ones before added ones, and added ones in the order they were made.
    std::stable_sort(log.begin(), log.end(),
                     [](const DeviceLogEntry& a, const DeviceLogEntry& b) { return a.time > b.time; });
    return log;
}

// Tells whether a format or an upgrade still occupies the device at the given time. It walks the
// job maps without locking, so the caller must hold m_mtx. Going by time as well as by the
// finished flag means that a job whose time is over no longer blocks the device, even if nobody
// has finished it yet.
uint32_t CDeviceOps::BusyCode(int deviceId, int64_t now) const
{
    // A format set to fail occupies the device only up to the point of failure: with failAt 30 and
    // a duration of 20000 ms, that is 30 * 20000 / 100 = 6000 ms after the start.
    for (const auto& [handle, job] : m_mapFormats)
        if (job.deviceId == deviceId && !job.finished &&
            now < job.start + (job.failAt >= 0 ? job.failAt * job.durationMs / 100 : job.durationMs))
            return QDR_ERR_FORMATTING;
    for (const auto& [handle, job] : m_mapUpgrades)
        if (job.deviceId == deviceId && !job.finished && now - job.start < job.durationMs)
            return QDR_ERR_NOT_FINISHED;
    return QDR_ERR_NONE;
}

// Checks the disks, records the job and schedules its end. The job copies the failure point and
// duration at the start, so later changes to the device's settings do not touch a running format.
// Returns the handle, or -1 with *error set.
int32_t CDeviceOps::StartFormat(int32_t userId, int32_t disk, uint32_t* error)
{
    Format job;
    int32_t handle = -1;
    const std::string account = World().AccountOf(userId);
    // Checked and taken with the world locked, so two starts on one device cannot both pass.
    *error =
        World().OnLoginDevice(userId, 5,
                              [&](CSimDevice& device)
                              {
                                  const auto& disks = device.Setup().disks;
                                  // 0xFF stands for all disks; any other value is an index from 0
                                  // into the disk list.
                                  const bool all = disk == 0xFF;
                                  if (!all && (disk < 0 || static_cast<size_t>(disk) >= disks.size()))
                                      return static_cast<uint32_t>(QDR_ERR_PARAMETER);
                                  // One chosen disk in state 14 refuses the whole request, so a
                                  // format of all disks is never started for only some of them.
                                  for (size_t d = 0; d < disks.size(); ++d)
                                      if ((all || static_cast<int32_t>(d) == disk) && disks[d].state == 14)
                                          return static_cast<uint32_t>(QDR_ERR_OPERATION);
                                  job.deviceId = device.Id();
                                  job.disk = disk;
                                  job.start = World().Clock().Now();
                                  job.failAt = device.m_iFormatFailAt;
                                  job.durationMs = DurationMs(RateOf(device, JobKind::Format));
                                  std::lock_guard<std::mutex> lock(m_mtx);
                                  if (const uint32_t busy = BusyCode(job.deviceId, job.start))
                                      return busy;
                                  handle = m_iNextHandle++;
                                  m_mapFormats[handle] = job;
                                  LogAct(device, 0x82, account);
                                  return static_cast<uint32_t>(QDR_ERR_NONE);
                              });
    if (*error)
        return -1;
    // The same end as in BusyCode, so the event comes at the moment the device stops being busy.
    // The event carries only the handle; if the format was closed meanwhile, FinishFormat finds
    // nothing and does nothing.
    const int64_t end = job.start + (job.failAt >= 0 ? job.failAt * job.durationMs / 100 : job.durationMs);
    World().Schedule(end, [this, handle] { FinishFormat(handle); });
    return handle;
}

// Applies the result of a format once. Both the scheduled event and FormatProgress call it,
// possibly at the same time.
void CDeviceOps::FinishFormat(int32_t handle)
{
    Format job;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapFormats.find(handle);
        if (it == m_mapFormats.end() || it->second.finished)
            return;
        // Marked while m_mtx is held, so a second caller turns back before it touches the disks.
        // The lock ends with this block because StartFormat takes m_mtx with the world locked;
        // calling OnDevice under m_mtx would reverse that order and could deadlock.
        it->second.finished = true;
        job = it->second;
    }
    // A failed format counts as finished but leaves the disks and the counter as they were.
    if (job.failAt >= 0)
        return;
    bool reboot = false;
    World().OnDevice(job.deviceId,
                     [&](CSimDevice& device)
                     {
                         auto& disks = device.MutableSetup().disks;
                         bool isSet = false;
                         const ConfigCommand* hd = CConfigCatalog::Find(QDR_GET_HDCFG, &isSet);
                         std::vector<uint8_t>& block = device.Block(*hd, 0);
                         QDR_HDCFG table;
                         // The block is plain bytes, so it is copied into a table, changed there
                         // and copied back instead of being read through a cast pointer.
                         std::memcpy(&table, block.data(), sizeof(table));
                         for (size_t d = 0; d < disks.size(); ++d)
                         {
                             if (job.disk != 0xFF && static_cast<int32_t>(d) != job.disk)
                                 continue;
                             // The free space is kept twice, in the device's setup and in the
                             // configuration block, and both must change together. Disks from
                             // index 33 on are updated in the setup only.
                             disks[d].freeMb = disks[d].capacityMb;
                             if (d < 33)
                                 table.disks[d].freeSpace = table.disks[d].capacity;
                         }
                         std::memcpy(block.data(), &table, sizeof(table));
                         // Must follow the copy back: any change it makes to the block would
                         // otherwise be overwritten by the older table.
                         CStorageEffects::Formatted(block, job.disk);
                         ++device.m_iFormatsDone;
                         reboot = device.Setup().deviceType == 200;
                     });
    // The callback only notes that a restart is due; the restart itself is asked for after the
    // callback has returned.
    if (reboot)
        World().RebootDevice(job.deviceId, REBOOT_MS);
}

// Works out the progress from the clock, on a copy of the job, so that m_mtx is free again when
// FinishFormat needs it. Each of the three output pointers may be null.
uint32_t CDeviceOps::FormatProgress(int32_t handle, int32_t* disk, int32_t* position, int32_t* status)
{
    Format job;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapFormats.find(handle);
        if (it == m_mapFormats.end())
            return QDR_ERR_PARAMETER;
        job = it->second;
    }
    const int64_t elapsed = World().Clock().Now() - job.start;
    // Capped at 100 however late the question comes. After 5000 ms of a 20000 ms format it is 5000
    // * 100 / 20000 = 25.
    int32_t percent = static_cast<int32_t>(std::min<int64_t>(100, elapsed * 100 / job.durationMs));
    int32_t state = QDR_FORMAT_RUNNING;
    // Tested before completion, so a format set to fail at 100 ends as failed and not as done. The
    // position stays at the failure point from then on.
    if (job.failAt >= 0 && percent >= job.failAt)
    {
        percent = job.failAt;
        state = QDR_FORMAT_FAILED;
    }
    else if (percent >= 100)
    {
        state = QDR_FORMAT_DONE;
        FinishFormat(handle); // the clock may run ahead of the event thread
    }
    if (disk)
        *disk = job.disk;
    if (position)
        *position = percent;
    if (status)
        *status = state;
    return QDR_ERR_NONE;
}

uint32_t CDeviceOps::CloseFormat(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return m_mapFormats.erase(handle) ? QDR_ERR_NONE : QDR_ERR_PARAMETER;
}

// Reads the whole file before the device is locked, then records the job. No end is scheduled
// here: UpgradeState finishes the upgrade when it is asked after the time has passed.
int32_t CDeviceOps::StartUpgrade(int32_t userId, const std::string& path, uint32_t* error)
{
    std::vector<uint8_t> data;
    if (path.empty() || !ReadRegularFile(path, static_cast<size_t>(UPGRADE_MAX_BYTES), &data) || data.empty())
    {
        *error = QDR_ERR_PARAMETER;
        return -1;
    }
    const std::string file(data.begin(), data.end());
    Upgrade job;
    job.userId = userId;
    // The number of link breaks so far. FinishUpgrade compares it with the number at the end,
    // which reveals a link that broke and came back in between.
    job.breaks = World().SessionBreaks(userId);
    int32_t handle = -1;
    const std::string account = World().AccountOf(userId);
    *error = World().OnLoginDevice(userId, 5,
                                   [&](CSimDevice& device)
                                   {
                                       job.deviceId = device.Id();
                                       job.start = World().Clock().Now();
                                       job.outcome = device.m_iUpgradeOutcome;
                                       job.durationMs = DurationMs(RateOf(device, JobKind::Upgrade));
                                       // An unsuitable file does not refuse the start. The result
                                       // is stored, the upgrade runs its full time, and
                                       // FinishUpgrade then turns a success into a failure.
                                       job.check = CheckFirmware(file, FirmwareFamilyOf(device.Setup().kind),
                                                                 &job.firmware);
                                       std::lock_guard<std::mutex> lock(m_mtx);
                                       if (const uint32_t busy = BusyCode(job.deviceId, job.start))
                                           return busy;
                                       handle = m_iNextHandle++;
                                       m_mapUpgrades[handle] = job;
                                       LogAct(device, 0x7E, account);
                                       return static_cast<uint32_t>(QDR_ERR_NONE);
                                   });
    return *error ? -1 : handle;
}

// Settles the outcome of an upgrade and, on success, hands the firmware to the device. The outcome
// set for the device stands unless it is a success, which a broken link or a bad file can still
// overrule.
void CDeviceOps::FinishUpgrade(int32_t handle)
{
    Upgrade job;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapUpgrades.find(handle);
        if (it == m_mapUpgrades.end() || it->second.finished)
            return;
        job = it->second;
    }
    // The device takes the firmware only while the login that sends it lasts: a link that broke on the
    // way, even one that came back, leaves the device with a part of the file.
    int outcome = job.outcome;
    // The link is judged before the file, so if both are bad the upgrade ends with the network
    // outcome.
    if (outcome == QDR_UPGRADE_SUCCESS &&
        (World().SessionState(job.userId) != QDR_ERR_NONE || World().SessionBreaks(job.userId) != job.breaks))
        outcome = QDR_UPGRADE_NETWORK;
    if (outcome == QDR_UPGRADE_SUCCESS && job.check != FirmwareCheck::Good)
        outcome = QDR_UPGRADE_FAILED;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        // Looked up again because m_mtx was free during the session queries: the upgrade may have
        // been closed or finished by another call meanwhile, and the device must not take the
        // firmware twice.
        auto it = m_mapUpgrades.find(handle);
        if (it == m_mapUpgrades.end() || it->second.finished)
            return;
        it->second.finished = true;
        it->second.outcome = outcome;
    }
    if (outcome != QDR_UPGRADE_SUCCESS)
        return;
    World().OnDevice(job.deviceId,
                     [&job](CSimDevice& device)
                     {
                         // An adapter job ends here, so it neither raises the upgrade count in
                         // this method nor leaves firmware pending.
                         if (job.adapter)
                         {
                             AdapterBuilt(device);
                             return;
                         }
                         ++device.m_iUpgradesDone;
                         // The firmware is only noted as pending at this point; this method does
                         // not restart the device.
                         device.m_bUpgradePending = true;
                         device.m_struPendingFirmware = job.firmware;
                         device.MarkChanged();
                     });
}

// Polling this drives the upgrade to its end: once the time is over or the link is lost, it calls
// FinishUpgrade and reports the settled outcome. An unknown handle gives -1.
int32_t CDeviceOps::UpgradeState(int32_t handle)
{
    Upgrade job;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapUpgrades.find(handle);
        if (it == m_mapUpgrades.end())
            return -1;
        job = it->second;
    }
    // A link lost on the way ends the upgrade at once.
    const bool linkLost = World().SessionState(job.userId) != QDR_ERR_NONE;
    if (!job.finished && !linkLost && World().Clock().Now() - job.start < job.durationMs)
        return QDR_UPGRADE_RUNNING;
    // Called without m_mtx, which FinishUpgrade takes itself. The outcome must be read from the
    // map afterwards, since the copy in job dates from before; the copy serves only if the handle
    // was closed in between.
    FinishUpgrade(handle);
    int32_t state = job.outcome;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapUpgrades.find(handle);
        if (it != m_mapUpgrades.end())
            state = it->second.outcome;
    }
    // Only a refused file has a reason to give; an older error must not pass for one.
    if (state == QDR_UPGRADE_FAILED)
        CSimWorld::ThreadLastError() =
            job.check != FirmwareCheck::Good ? QDR_ERR_FILE_FORMAT : static_cast<uint32_t>(QDR_ERR_NONE);
    return state;
}

// Goes by elapsed time alone and finishes nothing. It can reach 100 for an upgrade that
// UpgradeState then reports as failed, so success must be read from the state.
int32_t CDeviceOps::UpgradeProgress(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    auto it = m_mapUpgrades.find(handle);
    if (it == m_mapUpgrades.end())
        return -1;
    const int64_t elapsed = World().Clock().Now() - it->second.start;
    return static_cast<int32_t>(std::min<int64_t>(100, elapsed * 100 / it->second.durationMs));
}

uint32_t CDeviceOps::CloseUpgrade(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    return m_mapUpgrades.erase(handle) ? QDR_ERR_NONE : QDR_ERR_PARAMETER;
}

// Exports the device's stored blocks to a new file. The blocks are copied inside the callback, so
// the slower work of building and writing the file is done after it has returned.
uint32_t CDeviceOps::WriteConfigFile(int32_t userId, const std::string& path)
{
    std::vector<ConfigFileBlock> blocks;
    ConfigFileHead head;
    const std::string account = World().AccountOf(userId);
    uint32_t error = World().OnLoginDevice(userId, 5,
                                           [&](CSimDevice& device)
                                           {
                                               head = HeadOf(device);
                                               for (const auto& [key, stored] : device.StoredBlocks())
                                                   blocks.push_back({key.first, key.second, *stored.bytes});
                                               // Logged as soon as the blocks are taken, so the
                                               // entry exists even if the file cannot be created
                                               // afterwards.
                                               LogAct(device, 0x86, account);
                                               return static_cast<uint32_t>(QDR_ERR_NONE);
                                           });
    if (error)
        return error;
    const std::vector<uint8_t> file = MakeConfigFile(head, blocks);
    // A new file only, never through a link: the device's secrets go into it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return QDR_ERR_CREATE_FILE;
    size_t written = 0;
    // A write may take fewer bytes than it was given, so the rest is offered again until all is
    // written or an error comes.
    while (written < file.size())
    {
        const ssize_t n = ::write(fd, file.data() + written, file.size() - written);
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    const bool ok = written == file.size() && ::close(fd) == 0;
    // An incomplete file is removed; left in place, it would also make the next export to this
    // path fail, because O_EXCL refuses an existing file.
    if (!ok)
    {
        ::unlink(path.c_str());
        error = QDR_ERR_CREATE_FILE;
    }
    return error;
}

// Imports a configuration file in two passes within one device callback: the first only checks,
// the second replaces the blocks. A refused file therefore leaves the configuration as it was.
uint32_t CDeviceOps::ReadConfigFile(int32_t userId, const std::string& path)
{
    std::vector<uint8_t> data;
    if (!ReadRegularFile(path, CONFIG_FILE_MAX_BYTES, &data))
        return QDR_ERR_PARAMETER;
    std::vector<ConfigFileBlock> blocks;
    ConfigFileHead head;
    if (!ParseConfigFile(data.data(), data.size(), &blocks, nullptr, &head))
        return QDR_ERR_PARAMETER;
    const std::string account = World().AccountOf(userId);
    int rebootId = -1;
    const uint32_t error = World().OnLoginDevice(
        userId, 5,
        [&](CSimDevice& device)
        {
            const ConfigFileHead own = HeadOf(device);
            // Both the type and the model must be equal, so a file from another model of the same
            // type is refused too.
            if (head.deviceType != own.deviceType || head.model != own.model)
                return static_cast<uint32_t>(QDR_ERR_MODEL_MISMATCH);
            bool isSet = false;
            const ConfigCommand* users = CConfigCatalog::Find(1006, &isSet);
            // A copy taken before the reset below. It serves to see whether the file changes the
            // accounts and to put them back afterwards.
            const std::vector<uint8_t> storedUsers = device.ReadBlock(*users, 0);
            // Every block must fit this device before anything changes.
            for (const ConfigFileBlock& b : blocks)
            {
                // The number must be the entry's own key, not just one that Find accepts. The size
                // must match exactly, because the bytes later replace the block whole.
                const ConfigCommand* entry = CConfigCatalog::Find(b.key, nullptr);
                if (!entry || entry->Key() != b.key || entry->size != b.bytes.size() ||
                    !device.IsValidIndex(*entry, b.index))
                    return static_cast<uint32_t>(QDR_ERR_PARAMETER);
                // The accounts change only as the importing account could change them by a set.
                if (entry == users && b.bytes != storedUsers && device.m_bEffects)
                {
                    if (!device.HasRight(account, 3))
                        return static_cast<uint32_t>(QDR_ERR_NOPRIVILEGE);
                    if (const uint32_t refused = device.RefuseUsers(account, b.bytes.data()))
                        return refused;
                }
            }
            // Clears the old contents first, so a block the file lacks does not keep its former
            // value next to the imported ones.
            device.ResetAllBlocks();
            // A file without accounts leaves them as they are.
            device.Block(*users, 0) = storedUsers;
            for (const ConfigFileBlock& b : blocks)
                device.Block(*CConfigCatalog::Find(b.key, nullptr), b.index) = b.bytes;
            // Run after all blocks are in place, so the device takes over the accounts of the file
            // if it has them and the former ones if not.
            if (device.m_bEffects)
                device.TakeUsers(device.Block(*users, 0));
            LogAct(device, 0x87, account);
            if (RebootsOnImport(device.Setup().deviceType))
                rebootId = device.Id();
            return static_cast<uint32_t>(QDR_ERR_NONE);
        });
    // The restart comes 3000 ms later on the world's clock rather than within this call. rebootId
    // stays -1 for types that do not restart after an import.
    if (!error && rebootId > 0)
        World().Schedule(World().Clock().Now() + IMPORT_REBOOT_DELAY_MS,
                         [rebootId] { World().RebootDevice(rebootId, REBOOT_MS); });
    return error;
}

// Takes a filtered copy of the log and opens a handle on it. Entries logged after this point do
// not show up in the search, so its results stay the same while NextLog walks through them.
int32_t CDeviceOps::OpenLogSearch(int32_t userId, int32_t mode, uint32_t major, uint32_t minor,
                                  const QDR_TIME* start, const QDR_TIME* stop, bool smart, uint32_t* error)
{
    if (mode < QDR_LOG_MODE_ALL || mode > QDR_LOG_MODE_TYPE_TIME ||
        ((mode == QDR_LOG_MODE_TIME || mode == QDR_LOG_MODE_TYPE_TIME) && (!start || !stop)))
    {
        *error = QDR_ERR_PARAMETER;
        return -1;
    }
    const bool byType = mode == QDR_LOG_MODE_TYPE || mode == QDR_LOG_MODE_TYPE_TIME;
    const bool byTime = mode == QDR_LOG_MODE_TIME || mode == QDR_LOG_MODE_TYPE_TIME;
    const int64_t from = byTime ? LocalSecondsOf(*start) : 0;
    const int64_t to = byTime ? LocalSecondsOf(*stop) : 0;
    LogSearch search;
    *error = World().OnLoginDevice(userId, 4,
                                   [&](CSimDevice& device)
                                   {
                                       // At most 8 searches may be open on a device. The test and
                                       // the count happen in the same callback, so two openings
                                       // cannot both take the last place; CloseLogSearch gives it
                                       // back.
                                       if (device.m_iOpenLogSearches >= MAX_LOG_SEARCHES)
                                           return static_cast<uint32_t>(QDR_ERR_OPERATION);
                                       ++device.m_iOpenLogSearches;
                                       search.deviceId = device.Id();
                                       // Copied per search, so each new search answers busy the
                                       // set number of times on its own.
                                       search.busy = device.m_iLogBusy;
                                       // LogOf returns a fresh vector, so the entries can be moved
                                       // out of it. They arrive newest first, and filtering keeps
                                       // that order.
                                       for (DeviceLogEntry& e : LogOf(device, World().Clock().Now()))
                                       {
                                           if (IsSmart(e) != smart)
                                               continue;
                                           // Zero in major or minor matches every value. Major 3
                                           // with minor 0 finds all entries of major type 3.
                                           if (byType && ((major && e.major != static_cast<int>(major)) ||
                                                          (minor && e.minor != static_cast<int>(minor))))
                                               continue;
                                           // Both bounds belong to the range, so an entry in the
                                           // very second of start or stop is found.
                                           if (byTime && (e.time < from || e.time > to))
                                               continue;
                                           search.entries.push_back(std::move(e));
                                       }
                                       return static_cast<uint32_t>(QDR_ERR_NONE);
                                   });
    if (*error)
        return -1;
    std::lock_guard<std::mutex> lock(m_mtx);
    const int32_t handle = m_iNextHandle++;
    m_mapSearches[handle] = std::move(search);
    return handle;
}

// Gives the next entry of a search, or -1 for an unknown handle. The record is written only with
// QDR_FIND_FOUND; in the other cases it is left untouched.
int32_t CDeviceOps::NextLog(int32_t handle, QDR_LOG_V30* log)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    auto it = m_mapSearches.find(handle);
    if (it == m_mapSearches.end())
        return -1;
    LogSearch& s = it->second;
    // With a busy count of 2, the first two calls answer busy and the third gives the first entry.
    // The position does not move meanwhile, so no entry is skipped.
    if (s.busy > 0)
    {
        --s.busy;
        return QDR_FIND_BUSY;
    }
    // A search that never had an entry is told apart from one that has been read to its end.
    if (s.next >= s.entries.size())
        return s.entries.empty() ? QDR_FIND_NONE : QDR_FIND_END;
    FillRecord(s.entries[s.next++], log);
    return QDR_FIND_FOUND;
}

// Removes the search, then lowers the device's count. The device id is copied out before the erase
// because the count is changed only after m_mtx is released, in keeping with the lock order.
uint32_t CDeviceOps::CloseLogSearch(int32_t handle)
{
    int deviceId = -1;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapSearches.find(handle);
        if (it == m_mapSearches.end())
            return QDR_ERR_PARAMETER;
        deviceId = it->second.deviceId;
        m_mapSearches.erase(it);
    }
    World().OnDevice(deviceId, [](CSimDevice& device) { device.m_iOpenLogSearches--; });
    return QDR_ERR_NONE;
}

// Starts a job that reports through the callback: first that it is running, then its final state.
// The block must point to at least 68 readable bytes, which are copied, so the caller need not
// keep them.
int32_t CDeviceOps::StartAccessCamera(int32_t userId, int32_t channel, const void* block,
                                      QDR_LONGCFG_CALLBACK callback, void* user, uint32_t* error)
{
    LongCfg job;
    const std::string account = World().AccountOf(userId);
    *error = World().OnLoginDevice(userId, 3,
                                   [&](CSimDevice& device)
                                   {
                                       bool isIp = false;
                                       int index = 0;
                                       if (!device.VideoChannel(channel, &isIp, &index))
                                           return static_cast<uint32_t>(QDR_ERR_CHANNEL);
                                       job.deviceId = device.Id();
                                       // The final state is fixed here, so a later
                                       // SetAccessCameraOutcome affects only jobs started after
                                       // it.
                                       job.outcome = device.m_iAccessCameraOutcome;
                                       LogAct(device, 0x77, account, channel);
                                       return static_cast<uint32_t>(QDR_ERR_NONE);
                                   });
    if (*error)
        return -1;
    job.userId = userId;
    job.channel = channel;
    job.block.assign(static_cast<const uint8_t*>(block), static_cast<const uint8_t*>(block) + 68);
    job.callback = callback;
    job.user = user;
    int32_t handle = -1;
    uint64_t serial = 0;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        handle = m_iNextHandle++;
        // Handles start again at 0 after a Reset, but serials go on. An event left over from an
        // earlier job may thus meet a new job under the same handle, and the serial tells
        // ReportLongCfg to ignore it.
        serial = job.serial = m_iNextSerial++;
        m_mapLongCfg[handle] = std::move(job);
    }
    // The running report is due 200 ms after the start and the final one at 1000 ms. State 0 in
    // the second event stands for the outcome stored in the job.
    const int64_t now = World().Clock().Now();
    World().Schedule(now + ACCESS_RUNNING_MS,
                     [this, handle, serial] { ReportLongCfg(handle, serial, QDR_LONGCFG_RUNNING); });
    World().Schedule(now + ACCESS_DONE_MS, [this, handle, serial] { ReportLongCfg(handle, serial, 0); });
    return handle;
}

// Delivers one report of a job. m_mtxCallback is held throughout, so CloseLongCfg and Reset can
// wait for a callback in progress. m_mtx is held only while the job is copied, so the callback may
// itself call methods that take it.
void CDeviceOps::ReportLongCfg(int32_t handle, uint64_t serial, uint32_t state)
{
    std::lock_guard<std::mutex> reporting(m_mtxCallback);
    LongCfg job;
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapLongCfg.find(handle);
        if (it == m_mapLongCfg.end() || it->second.serial != serial)
            return;
        job = it->second;
    }
    if (state == 0)
    {
        state = static_cast<uint32_t>(job.outcome);
        // The block is the channel's only when the write went through.
        if (state == QDR_LONGCFG_SUCCESS)
            World().OnDevice(job.deviceId,
                             [&](CSimDevice& device)
                             {
                                 const ConfigCommand* entry =
                                     CConfigCatalog::Find(ACCESS_CAMERA_COMMAND, nullptr);
                                 // The channel was checked at the start, but its index is worked
                                 // out and checked again before the block is stored, as the device
                                 // may have changed since.
                                 const int32_t index = device.IndexOf(*entry, job.channel);
                                 if (device.IsValidIndex(*entry, index))
                                     device.Block(*entry, index) = job.block;
                             });
    }
    job.callback(0, state, job.user);
}

uint32_t CDeviceOps::CloseLongCfg(int32_t handle)
{
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        // Erased before the wait below, so a report that has not yet looked up its job finds none
        // and calls nothing. Once the wait is over, no further callback comes for this job.
        if (!m_mapLongCfg.erase(handle))
            return QDR_ERR_PARAMETER;
    }
    // A callback in flight returns first, unless the caller is that callback.
    if (!World().IsEventThread())
        std::lock_guard<std::mutex> wait(m_mtxCallback);
    return QDR_ERR_NONE;
}

// Drops all jobs and starts the handles from 0 again. The maps are emptied first and a callback in
// progress is waited for afterwards, without m_mtx, since that callback may need it. On the event
// thread there is no wait, because it may be running the callback itself.
void CDeviceOps::Reset()
{
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        m_mapFormats.clear();
        m_mapUpgrades.clear();
        m_mapSearches.clear();
        m_mapLongCfg.clear();
        m_mapJobs.clear();
        m_iNextHandle = 0;
    }
    if (!World().IsEventThread())
        std::lock_guard<std::mutex> wait(m_mtxCallback);
}

// ---- SimControl -------------------------------------------------------------------------------

uint32_t SessionState(int32_t userId)
{
    return World().SessionState(userId);
}

// With effects off, ReadConfigFile still stores an imported account table but neither checks the
// right to change it nor has the device take the accounts over.
bool SetConfigEffects(int id, bool on)
{
    return World().OnDevice(id, [on](CSimDevice& device) { device.m_bEffects = on; });
}

bool NeedsReboot(int id)
{
    bool needs = false;
    World().OnDevice(id, [&needs](CSimDevice& device) { needs = device.m_bNeedsReboot; });
    return needs;
}

bool PokeConfig(int id, uint32_t command, int32_t channel, const std::vector<uint8_t>& bytes)
{
    return World().PokeConfig(id, command, channel, bytes);
}

bool ConfigBlockShared(int id, uint32_t command, int32_t channel)
{
    return World().ConfigBlockShared(id, command, channel);
}

std::vector<uint32_t> ConfigGetCommands()
{
    std::vector<uint32_t> commands;
    // Leaves out entries without a get command, and those whose number is KEY_GET_RTSP or higher.
    for (const ConfigCommand* c : CConfigCatalog::All())
        if (c->getCommand && c->getCommand < KEY_GET_RTSP)
            commands.push_back(c->getCommand);
    return commands;
}

bool DefaultConfig(int id, uint32_t command, int32_t channel, std::vector<uint8_t>* bytes)
{
    return World().DefaultConfig(id, command, channel, bytes);
}

// Any negative number becomes -1, which brings back the log at the fixed 37 minute step. Zero
// turns the generated entries off, apart from the disk reports.
bool SetLogVolume(int id, int entries)
{
    return World().OnDevice(id,
                            [entries](CSimDevice& device) { device.m_iLogVolume = std::max(-1, entries); });
}

// A negative number counts as 0. Searches already open keep the count they copied when they were
// opened.
bool SetLogSearchBusy(int id, int answers)
{
    return World().OnDevice(id, [answers](CSimDevice& device) { device.m_iLogBusy = std::max(0, answers); });
}

// The entry is kept with the time it carries. It may lie anywhere in the past, since LogOf sorts
// it into place.
bool AddDeviceLog(int id, const DeviceLogEntry& entry)
{
    return World().OnDevice(id, [&entry](CSimDevice& device) { device.m_vecLogAdded.push_back(entry); });
}

// Returns the whole log, newest first, with the disk reports among the other entries, unlike a log
// search.
std::vector<DeviceLogEntry> DeviceLog(int id)
{
    std::vector<DeviceLogEntry> log;
    World().OnDevice(id,
                     [&log](CSimDevice& device) { log = CDeviceOps::LogOf(device, World().Clock().Now()); });
    return log;
}

// -1 lets formats succeed, and 0 to 100 is the percentage at which they fail. Values outside are
// clamped, so 150 fails at 100. StartFormat copies the value, so a running format is not affected.
bool SetFormatOutcome(int id, int failAtPercent)
{
    return World().OnDevice(id, [failAtPercent](CSimDevice& device)
                            { device.m_iFormatFailAt = std::clamp(failAtPercent, -1, 100); });
}

// Read when an upgrade starts. Setting a success does not guarantee one: a broken link or an
// unsuitable file still changes it in FinishUpgrade.
bool SetUpgradeOutcome(int id, int finalState)
{
    return World().OnDevice(id, [finalState](CSimDevice& device) { device.m_iUpgradeOutcome = finalState; });
}

bool SetAccessCameraOutcome(int id, int finalState)
{
    return World().OnDevice(id,
                            [finalState](CSimDevice& device) { device.m_iAccessCameraOutcome = finalState; });
}

// Counts the formats whose result was applied; a failed format never reaches the counter.
int FormatCount(int id)
{
    int count = 0;
    World().OnDevice(id, [&count](CSimDevice& device) { count = device.m_iFormatsDone; });
    return count;
}

int UpgradeCount(int id)
{
    int count = 0;
    World().OnDevice(id, [&count](CSimDevice& device) { count = device.m_iUpgradesDone; });
    return count;
}

int OpenLogSearches(int id)
{
    int count = 0;
    World().OnDevice(id, [&count](CSimDevice& device) { count = device.m_iOpenLogSearches; });
    return count;
}

// A state other than 0 that was set for the output is returned as it is. Detection is asked only
// when the state is 0 or was never set.
int AlarmOutputState(int id, int output)
{
    int state = 0;
    World().OnDevice(id,
                     [&](CSimDevice& device)
                     {
                         auto it = device.m_mapAlarmOutState.find(output);
                         state = it == device.m_mapAlarmOutState.end() ? 0 : it->second;
                     });
    // A motion event or a lost signal that the channel's detection links to the output raises it.
    if (state == 0 && CRecordIndex::Instance().DetectionRaises(id, output))
        state = 1;
    return state;
}

// Creates the entry if the output has none yet, without checking the number. Setting 0 does not
// hold the output down, as a linked detection can still raise it in AlarmOutputState.
bool SetAlarmOutputState(int id, int output, int state)
{
    return World().OnDevice(id, [&](CSimDevice& device) { device.m_mapAlarmOutState[output] = state; });
}

} // namespace QuadrelSim
