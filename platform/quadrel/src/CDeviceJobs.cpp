// The device jobs that share the engine with formats and upgrades: the RAID adapter's firmware, quick
// configuration, backups onto the device's backup devices and certificate uploads.

#include "CCapabilityProfiles.h"
#include "CConfigCatalog.h"
#include "CDeviceOps.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include "RaidControl.h"

#include <quadrel/QuadrelBackup.h>
#include <quadrel/QuadrelDeviceConfig.h>
#include <quadrel/RaidModel.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QuadrelSim
{

namespace
{

constexpr int JOB_RAID_RIGHT = 5;
constexpr int BACKUP_RIGHT = 2;
constexpr int UPLOAD_RIGHT = 3;
// 64 shifted by 20 bits is 64 MiB, and by 10 bits, for certificates, 64 KiB. ReadSentFile accepts
// a file of exactly this size.
constexpr size_t ADAPTER_FIRMWARE_MAX = size_t{64} << 20;
constexpr size_t CERTIFICATE_MAX = size_t{64} << 10;
constexpr int UPLOADS_PER_LOGIN = 3;
constexpr char ADAPTER_MAGIC[] = "RAIDFW1";
constexpr char ADAPTER_LANGUAGE[] = "EN";
// A log backup is sized by the number of disks alone: the logs of 3 disks count as 24 MB.
constexpr uint64_t LOG_MB_PER_DISK = 8;
constexpr uint32_t RAID_ADAPTER = 1134;

// Backup errors of the log backup and of the file and picture backups.
constexpr uint32_t ERR_LOG_NO_DEVICE = 506;
constexpr uint32_t ERR_LOG_NO_ROOM = 503;
constexpr uint32_t ERR_LOG_NONE = 510;
constexpr uint32_t ERR_NO_DEVICE = 60;
constexpr uint32_t ERR_NO_ROOM = 59;
constexpr uint32_t ERR_BACKUP_RUNNING = 90;

// These end values share one word with the running percentage. Progress is held at 99 while a job
// runs, so 100 can mean nothing but done.
constexpr uint32_t QUICK_DONE = 100;
constexpr uint32_t QUICK_ABNORMAL = 400;
constexpr uint32_t QUICK_FAILED = 500;
constexpr uint32_t BACKUP_DONE = 100;
constexpr uint32_t BACKUP_ABNORMAL = 400;

// Rates are percent per second, except for Backup, where the figure is megabytes per second and
// EndJob relates it to the job's size. At 10 a format takes 10 seconds, at 100/30 an adapter
// upgrade takes 30, at 0.5 a migration takes 200.
double DefaultRate(JobKind kind)
{
    switch (kind)
    {
    case JobKind::Format:
    case JobKind::QuickConfig:
        return 10;
    case JobKind::Upgrade:
    case JobKind::Repair:
        return 5;
    case JobKind::AdapterUpgrade:
        return 100.0 / 30.0;
    case JobKind::ArrayInit:
        return 2;
    case JobKind::Rebuild:
        return 1;
    case JobKind::Migration:
        return 0.5;
    case JobKind::Backup:
        return 50;
    case JobKind::CertificateUpload:
        return 40;
    }
    return 1;
}

// A file the device is sent: no link followed, a regular file of at most `cap` bytes, read in bounded
// chunks so that one growing while it is read is refused as well.
bool ReadSentFile(const std::string& path, size_t cap, std::string* bytes)
{
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st
    {
    };
    // The check uses the open descriptor rather than the path, so the file examined is the one
    // that is read even if the path is replaced meanwhile. Empty files are refused.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
              static_cast<uint64_t>(st.st_size) <= cap;
    constexpr size_t CHUNK = 64 * 1024;
    char chunk[CHUNK];
    while (ok)
    {
        // Asks for up to one byte more than the cap so that growth shows: once 65536 of 65536
        // bytes are in, a further read of 1 byte either returns 0, the end, or takes the size over
        // the cap. The subtraction relies on bytes never exceeding the cap at this point, so
        // callers pass an empty string.
        const ssize_t n = ::read(fd, chunk, std::min(CHUNK, cap + 1 - bytes->size()));
        if (n < 0)
            ok = false;
        else if (n == 0)
            break;
        else
        {
            bytes->append(chunk, static_cast<size_t>(n));
            ok = bytes->size() <= cap;
        }
    }
    ::close(fd);
    return ok && !bytes->empty();
}

// The state an adapter firmware file ends in: the magic first, then, after a blank, an optional
// two-letter language tag that must be the adapter's.
int AdapterOutcome(const std::string& file)
{
    // The array size includes the terminating zero, which the file does not hold. "RAIDFW1 EN"
    // succeeds, "RAIDFW1 DE" ends in the language error, and "RAIDFW1" alone or "RAIDFW1 12"
    // succeeds because no tag is found. A file shorter than the magic fails the comparison.
    const size_t magic = sizeof(ADAPTER_MAGIC) - 1;
    if (file.compare(0, magic, ADAPTER_MAGIC) != 0)
        return QDR_UPGRADE_FAILED;
    if (file.size() >= magic + 3 && file[magic] == ' ' &&
        std::isalpha(static_cast<unsigned char>(file[magic + 1])) &&
        std::isalpha(static_cast<unsigned char>(file[magic + 2])) &&
        file.compare(magic + 1, 2, ADAPTER_LANGUAGE) != 0)
        return QDR_UPGRADE_LANGUAGE;
    return QDR_UPGRADE_SUCCESS;
}

// Whether the file holds one PEM block of the certificate kind: a certificate (0 CA, 1 user) or a
// private key (2).
bool HoldsPemOf(int kind, const std::string& pem)
{
    const size_t begin = pem.find("-----BEGIN ");
    if (begin == std::string::npos)
        return false;
    // The BEGIN mark with its blank is 11 characters long, so the label starts right behind it.
    const size_t labelAt = begin + 11;
    const size_t labelEnd = pem.find("-----", labelAt);
    if (labelEnd == std::string::npos)
        return false;
    const std::string label = pem.substr(labelAt, labelEnd - labelAt);
    // Keys are matched by the end of the label, so "RSA PRIVATE KEY" and "EC PRIVATE KEY" fit kind
    // 2; a certificate needs the exact label. The first block of the file decides.
    const bool fits = kind == 2
                          ? label.size() >= 11 && label.compare(label.size() - 11, 11, "PRIVATE KEY") == 0
                          : label == "CERTIFICATE";
    // The END mark must repeat the label of the BEGIN mark, with at least one character between
    // the two. The content itself is not decoded.
    const size_t end = pem.find("-----END " + label + "-----", labelEnd + 5);
    return fits && end != std::string::npos && end > labelEnd + 5;
}

// Stops at the first zero or at the end of the field, so a text that fills its field without a
// terminator is read correctly.
std::string ReadText(const uint8_t* bytes, size_t size)
{
    const char* text = reinterpret_cast<const char*>(bytes);
    return {text, strnlen(text, size)};
}

template <size_t N> std::string TextOf(const char (&field)[N])
{
    return ReadText(reinterpret_cast<const uint8_t*>(field), N);
}

// A request of its full size; a shorter one reads as zeros.
template <class T> T ReadRequest(const uint8_t* bytes, size_t size)
{
    // The copy avoids reading a struct through a pointer that may not be aligned for it. A request
    // too short leaves a count of 0, which StartBackup answers with a parameter error.
    T value{};
    if (size >= sizeof(value))
        std::memcpy(&value, bytes, sizeof(value));
    return value;
}

// Compares the first 32 characters of the stored description with the whole argument, so callers
// must cut theirs to 32 or the search finds nothing. The pointer leads into the device's list and
// must not outlive the device call or a change of that list.
BackupDeviceSetup* FindBackupDevice(CSimDevice& device, const std::string& description)
{
    for (BackupDeviceSetup& disk : device.MutableSetup().backupDevices)
        if (disk.description.substr(0, 32) == description)
            return &disk;
    return nullptr;
}

// Rounds up to whole megabytes: 1 byte and 1048576 bytes both count 1, 1048577 bytes count 2, and
// 0 stays 0.
uint64_t WholeMb(uint64_t bytes)
{
    return (bytes + (uint64_t{1} << 20) - 1) >> 20;
}

} // namespace

// 10 percent per second gives 10000 ms. A rate of 0 or less means practically never, with half the
// maximum leaving room to add a start time without overflow. Very high rates still take 1 ms.
int64_t DurationMs(double percentPerSecond)
{
    if (percentPerSecond <= 0)
        return INT64_MAX / 2;
    return std::max<int64_t>(1, std::llround(100.0 * 1000.0 / percentPerSecond));
}

void AdapterBuilt(CSimDevice& device)
{
    bool isSet = false;
    const ConfigCommand* adapter = CConfigCatalog::Find(RAID_ADAPTER, &isSet);
    if (adapter == nullptr)
        return;
    std::vector<uint8_t>& block = device.Block(*adapter, 0);
    // The record is copied out and back because the block is plain bytes; writing it back is what
    // makes the raised version number visible.
    QDR_RAID_ADAPTER_INFO info;
    std::memcpy(&info, block.data(), sizeof(info));
    ++info.version[3];
    std::memcpy(block.data(), &info, sizeof(info));
}

double CDeviceOps::RateOf(const CSimDevice& device, JobKind kind)
{
    const auto it = device.m_mapJobRates.find(kind);
    return it == device.m_mapJobRates.end() ? DefaultRate(kind) : it->second;
}

// Counts handles rather than running work: a finished job stays in m_mapJobs, and so in this
// count, until its handle is closed.
int CDeviceOps::OpenHandles(int deviceId)
{
    std::lock_guard<std::mutex> lock(m_mtx);
    int count = 0;
    for (const auto& [handle, job] : m_mapFormats)
        count += job.deviceId == deviceId;
    for (const auto& [handle, job] : m_mapUpgrades)
        count += job.deviceId == deviceId;
    for (const auto& [handle, job] : m_mapJobs)
        count += job.deviceId == deviceId;
    return count;
}

// Stamps the start time and stores the job under a new handle. One counter serves all the maps, so
// no number is given out twice between upgrades, backups and uploads.
template <class Map, class Kept> int32_t CDeviceOps::Register(Map& map, Kept job)
{
    job.start = World().Clock().Now();
    std::lock_guard<std::mutex> lock(m_mtx);
    const int32_t handle = m_iNextHandle++;
    map[handle] = job;
    return handle;
}

// ---- adapter firmware ------------------------------------------------------------------------------

int32_t CDeviceOps::StartAdapterUpgrade(int32_t userId, const std::string& path, uint32_t* error)
{
    // The file is read before the device is entered, so slow disk access does not hold up the
    // world, which stays locked during OnLoginDevice.
    std::string file;
    if (!ReadSentFile(path, ADAPTER_FIRMWARE_MAX, &file))
    {
        *error = QDR_ERR_PARAMETER;
        return -1;
    }
    Upgrade job;
    job.adapter = true;
    job.userId = userId;
    job.breaks = World().SessionBreaks(userId);
    // The outcome is settled from the file now and stored in the job. A bad firmware file
    // therefore still starts and gets a handle; just an unreadable, empty or oversized one is
    // refused here.
    job.outcome = AdapterOutcome(file);
    const std::string account = World().AccountOf(userId);
    *error = World().OnLoginDevice(userId, JOB_RAID_RIGHT,
                                   [&](CSimDevice& device)
                                   {
                                       // Comes before the log entry, so a refused request leaves
                                       // no trace in the device's log.
                                       if (!ProfileOf(device.Setup()).raid)
                                           return static_cast<uint32_t>(QDR_ERR_NOT_SUPPORTED);
                                       job.deviceId = device.Id();
                                       job.durationMs = DurationMs(RateOf(device, JobKind::AdapterUpgrade));
                                       LogAct(device, 0x7E, account);
                                       return static_cast<uint32_t>(QDR_ERR_NONE);
                                   });
    // Registering last means that a failed start uses up no handle.
    return *error ? -1 : Register(m_mapUpgrades, job);
}

// ---- the common start, end and close of a job ---------------------------------------------------------

uint32_t CDeviceOps::CloseJob(int32_t handle, JobKind kind)
{
    // The kind must match, so an upload's handle given to StopBackup is refused and its job goes
    // on. A job erased while still running has no effect on the device, unless another caller is
    // already inside JobEnd for it.
    std::lock_guard<std::mutex> lock(m_mtx);
    auto it = m_mapJobs.find(handle);
    if (it == m_mapJobs.end() || it->second.kind != kind)
        return QDR_ERR_PARAMETER;
    m_mapJobs.erase(it);
    return QDR_ERR_NONE;
}

// Jobs have no timer: a job ends when someone asks for its progress after its time is over. True
// means that it has ended. False means that it still runs or that the handle is unknown; in the
// latter case *job is left untouched, which callers recognise by its negative deviceId.
bool CDeviceOps::EndJob(int32_t handle, Job* job)
{
    {
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapJobs.find(handle);
        if (it == m_mapJobs.end())
            return false;
        *job = it->second;
    }
    if (job->finished)
        return true;
    // Elapsed milliseconds times the rate give percent, or megabytes for a backup. An upload at 40
    // reaches 100 after 2500 ms; a backup of 200 MB at 50 stands at 25 percent after one second.
    // StartBackup keeps totalMb at 1 or more, so the division holds.
    const int64_t elapsed = World().Clock().Now() - job->start;
    const double done = static_cast<double>(elapsed) * job->rate / 1000.0;
    const double percent =
        job->kind == JobKind::Backup ? done * 100.0 / static_cast<double>(job->totalMb) : done;
    if (percent < 100.0)
        return false;
    {
        // One caller ends the job; another asking meanwhile still sees it run.
        std::lock_guard<std::mutex> lock(m_mtx);
        auto it = m_mapJobs.find(handle);
        if (it == m_mapJobs.end() || it->second.ending)
            return it != m_mapJobs.end() && it->second.finished;
        // Tested and set under the same lock, so one caller alone gets to JobEnd. Without the
        // flag, two queries arriving at 100 percent could both add the backup's contents or create
        // the array.
        it->second.ending = true;
    }
    // The mutex must be free here. StartBackup and StartUpload take it while the world is locked,
    // and JobEnd enters the world, so holding it now would reverse the order and could deadlock.
    const uint32_t end = JobEnd(*job);
    std::lock_guard<std::mutex> lock(m_mtx);
    auto it = m_mapJobs.find(handle);
    if (it == m_mapJobs.end())
        return false;
    // BackupProgress may have ended the job abnormally in the meantime; the end value set first
    // stands.
    if (!it->second.finished)
    {
        it->second.finished = true;
        it->second.end = end;
    }
    *job = it->second;
    return true;
}

// What a job does on the device when its time is over, and the value it ends with (no lock held).
uint32_t CDeviceOps::JobEnd(const Job& job)
{
    // Quick configuration and certificate uploads need their login to the end. A backup does not
    // ask and completes after a logout as well.
    const bool loginLasts = World().SessionState(job.userId) == QDR_ERR_NONE;
    uint32_t end = 0;
    switch (job.kind)
    {
    case JobKind::QuickConfig:
        // Failure is the preset, so each early return below, and a device that is not reached,
        // reports it.
        end = QUICK_FAILED;
        if (!loginLasts)
            return QUICK_ABNORMAL;
        World().OnDevice(
            job.deviceId,
            [&](CSimDevice& device)
            {
                // An outcome set on the device replaces the whole run: its value is reported and
                // no array is created.
                if (device.m_nQuickConfigOutcome != 0)
                {
                    end = device.m_nQuickConfigOutcome;
                    return;
                }
                CRaidModel& model = RaidModelOf(device);
                // Collects general disks that belong to no array and have status 0, in the model's
                // order and up to the largest member count.
                std::vector<uint16_t> free;
                for (const CRaidModel::Disk& disk : model.Disks())
                    if (disk.type == CRaidModel::GENERAL && disk.arrayId == CRaidModel::NO_ARRAY &&
                        disk.status == 0 && free.size() < static_cast<size_t>(CRaidModel::MAX_MEMBERS))
                        free.push_back(disk.slot);
                if (free.size() < 2)
                    return;
                // CreateArray returns nonzero on failure, hence the reversed choice. Two free
                // disks become a RAID1; five become one RAID5 across all five.
                if (free.size() == 2)
                    end = model.CreateArray(CRaidModel::RAID1, job.name, free) ? QUICK_FAILED : QUICK_DONE;
                else
                    end = model.CreateArray(CRaidModel::RAID5, job.name, free) ? QUICK_FAILED : QUICK_DONE;
                PublishRaid(device);
            });
        return end;
    case JobKind::Backup:
        end = BACKUP_ABNORMAL;
        World().OnDevice(
            job.deviceId,
            [&](CSimDevice& device)
            {
                BackupDeviceSetup* disk = FindBackupDevice(device, job.name);
                if (disk == nullptr)
                    return;
                // Space was checked when the backup started but not reserved, so it may have
                // shrunk since. Clamping at 0 keeps the unsigned subtraction from wrapping.
                disk->freeMb =
                    static_cast<uint32_t>(disk->freeMb > job.totalMb ? disk->freeMb - job.totalMb : 0);
                disk->contents.insert(disk->contents.end(), job.contents.begin(), job.contents.end());
                end = BACKUP_DONE;
            });
        return end;
    case JobKind::CertificateUpload:
        // Upload results are 1 for done, 3 for content that does not fit its kind and 4 for a lost
        // login, which is tested first. UploadState uses 2 for an upload still running, so 2 must
        // not be returned here.
        if (!loginLasts)
            return 4;
        if (!job.pemFits)
            return 3;
        World().OnDevice(job.deviceId,
                         [&](CSimDevice& device) {
                             device.m_vecCertificates.push_back({job.certificateKind, job.pem});
                         });
        return 1;
    default:
        return 0;
    }
}

// ---- quick configuration -----------------------------------------------------------------------------

int32_t CDeviceOps::StartQuickConfig(int32_t userId, const std::string& name, uint32_t* error)
{
    // Checks the name, the RAID profile and that no array bears the name yet. Whether enough disks
    // are free is not looked at until JobEnd, so a device with a single free disk starts the job
    // and then reports 500.
    Job job;
    job.kind = JobKind::QuickConfig;
    job.userId = userId;
    job.name = name;
    *error = name.empty() || name.size() > 16 ? QDR_ERR_PARAMETER : QDR_ERR_NONE;
    if (*error == QDR_ERR_NONE)
        *error = World().OnLoginDevice(userId, JOB_RAID_RIGHT,
                                       [&](CSimDevice& device)
                                       {
                                           if (!ProfileOf(device.Setup()).raid)
                                               return static_cast<uint32_t>(QDR_ERR_NOT_SUPPORTED);
                                           const CRaidModel& model = RaidModelOf(device);
                                           for (const CRaidModel::Array& array : model.Arrays())
                                               if (array.name == name)
                                                   return static_cast<uint32_t>(QDR_ERR_PARAMETER);
                                           job.deviceId = device.Id();
                                           job.rate = RateOf(device, JobKind::QuickConfig);
                                           return static_cast<uint32_t>(QDR_ERR_NONE);
                                       });
    return *error ? -1 : Register(m_mapJobs, job);
}

uint32_t CDeviceOps::QuickConfigProgress(int32_t handle, uint32_t* progress)
{
    Job job;
    const bool ended = EndJob(handle, &job);
    if (job.kind != JobKind::QuickConfig || (!ended && job.deviceId < 0))
        return QDR_ERR_PARAMETER;
    // While the job runs this is elapsed time times rate: 4200 ms at 10 percent per second show
    // 42. The cap at 99 also covers the moment when the time is over but another caller is still
    // ending the job.
    if (progress)
        *progress =
            ended ? job.end
                  : std::min<uint32_t>(
                        99, static_cast<uint32_t>(static_cast<double>(World().Clock().Now() - job.start) *
                                                  job.rate / 1000.0));
    return QDR_ERR_NONE;
}

uint32_t CDeviceOps::CloseQuickConfig(int32_t handle)
{
    return CloseJob(handle, JobKind::QuickConfig);
}

// ---- backups ---------------------------------------------------------------------------------------

uint32_t CDeviceOps::BackupDiskList(int32_t userId, uint8_t* list)
{
    // Filled locally and copied out on success alone, so on an error the caller's buffer keeps its
    // content. That buffer must hold a whole QDR_BACKUP_DISK_LIST.
    QDR_BACKUP_DISK_LIST block{};
    const uint32_t error = World().OnLoginDevice(
        userId, -1,
        [&](CSimDevice& device)
        {
            const auto& disks = device.Setup().backupDevices;
            // Devices beyond the array of the block are left out, and the count says how many
            // entries are filled.
            block.count = static_cast<uint32_t>(std::min(disks.size(), std::size(block.disks)));
            for (size_t i = 0; i < block.count; ++i)
            {
                QDR_BACKUP_DISK& entry = block.disks[i];
                std::memcpy(entry.description, disks[i].description.data(),
                            std::min(disks[i].description.size(), sizeof(entry.description)));
                entry.freeMb = static_cast<uint32_t>(disks[i].freeMb);
            }
            return uint32_t{0};
        });
    if (error == QDR_ERR_NONE)
        std::memcpy(list, &block, sizeof(block));
    return error;
}

// Reads the request into a job first, then checks it against the device and stores it in the same
// device call. The kinds differ in their request layout and in the error codes they answer with.
int32_t CDeviceOps::StartBackup(int32_t userId, BackupKind kind, const uint8_t* request, size_t size,
                                uint32_t* error)
{
    Job job;
    job.kind = JobKind::Backup;
    job.userId = userId;
    // The request's fields: the backup device's description, and what is copied.
    std::vector<int> logDisks;
    switch (kind)
    {
    case BackupKind::Log:
    {
        const auto log = ReadRequest<QDR_BACKUP_LOG_REQUEST>(request, size);
        const uint8_t count = log.diskCount;
        if (count == 0 || count > std::size(log.disks))
        {
            *error = QDR_ERR_PARAMETER;
            return -1;
        }
        for (int i = 0; i < count; ++i)
        {
            logDisks.push_back(log.disks[i]);
            job.contents.push_back("log of disk " + std::to_string(log.disks[i]));
        }
        job.totalMb = LOG_MB_PER_DISK * count;
        job.name = TextOf(log.description);
        break;
    }
    case BackupKind::Files:
    {
        const auto files = ReadRequest<QDR_BACKUP_FILES_REQUEST>(request, size);
        const uint32_t count = files.count;
        if (count == 0 || count > std::size(files.files))
        {
            *error = QDR_ERR_PARAMETER;
            return -1;
        }
        job.totalMb = 0;
        for (uint32_t i = 0; i < count; ++i)
        {
            job.contents.push_back(TextOf(files.files[i].fileName));
            // Each file is rounded up by itself, so two files of 1 byte need 2 MB. Pictures are
            // summed first, so two pictures of 1 byte need 1 MB together.
            job.totalMb += WholeMb(files.files[i].fileSize);
        }
        job.name = TextOf(files.description);
        break;
    }
    case BackupKind::Pictures:
    {
        const auto pictures = ReadRequest<QDR_BACKUP_PICTURES_REQUEST>(request, size);
        const uint32_t count = pictures.count;
        if (count == 0 || count > std::size(pictures.pictures))
        {
            *error = QDR_ERR_PARAMETER;
            return -1;
        }
        uint64_t bytes = 0;
        for (uint32_t i = 0; i < count; ++i)
        {
            job.contents.push_back(TextOf(pictures.pictures[i].name));
            bytes += pictures.pictures[i].size;
        }
        job.totalMb = WholeMb(bytes);
        job.name = TextOf(pictures.description);
        break;
    }
    }
    // A backup of empty files would otherwise have size 0, and the progress calculations divide by
    // it.
    job.totalMb = std::max<uint64_t>(job.totalMb, 1);
    const bool isLog = kind == BackupKind::Log;
    int32_t handle = -1;
    *error = World().OnLoginDevice(
        userId, BACKUP_RIGHT,
        [&](CSimDevice& device)
        {
            const DeviceSetup& setup = device.Setup();
            // A log backup passes this check even on a device without disks and is refused further
            // down, where no disk number can be valid.
            if (!isLog && setup.diskCount == 0 && setup.disks.empty())
                return static_cast<uint32_t>(QDR_ERR_NOT_SUPPORTED);
            const BackupDeviceSetup* disk = FindBackupDevice(device, job.name);
            if (disk == nullptr)
                return isLog ? ERR_LOG_NO_DEVICE : ERR_NO_DEVICE;
            const size_t diskCount =
                setup.disks.empty() ? static_cast<size_t>(std::max(0, setup.diskCount)) : setup.disks.size();
            // Disk numbers count from 1: with 4 disks, 0 and 5 are both refused.
            if (isLog && std::any_of(logDisks.begin(), logDisks.end(),
                                     [&](int d) { return d < 1 || static_cast<size_t>(d) > diskCount; }))
                return ERR_LOG_NONE;
            if (disk->freeMb < job.totalMb)
                return isLog ? ERR_LOG_NO_ROOM : ERR_NO_ROOM;
            job.deviceId = device.Id();
            job.rate = RateOf(device, JobKind::Backup);
            // Set by hand because this job does not go through Register: checking for a running
            // backup and storing the new one must happen under one lock.
            job.start = World().Clock().Now();
            // One backup at a time on a device; the world is locked, so none starts meanwhile.
            std::lock_guard<std::mutex> lock(m_mtx);
            // An ended backup does not block a new one, even with its handle still open. Since
            // jobs end just when asked about, one whose time is over still counts as running until
            // its progress is read or it is closed.
            for (const auto& [other, running] : m_mapJobs)
                if (running.kind == JobKind::Backup && running.deviceId == job.deviceId && !running.finished)
                    return ERR_BACKUP_RUNNING;
            handle = m_iNextHandle++;
            m_mapJobs[handle] = job;
            return static_cast<uint32_t>(QDR_ERR_NONE);
        });
    return *error ? -1 : handle;
}

uint32_t CDeviceOps::BackupProgress(int32_t handle, uint32_t* value)
{
    Job job;
    const bool ended = EndJob(handle, &job);
    if (job.kind != JobKind::Backup || (!ended && job.deviceId < 0))
        return QDR_ERR_PARAMETER;
    if (!ended)
    {
        // A backup device taken away under a running backup ends it abnormally.
        bool attached = false;
        // Looked up before the mutex is taken, in keeping with the lock order of world first, then
        // m_mtx.
        World().OnDevice(job.deviceId, [&](CSimDevice& device)
                         { attached = FindBackupDevice(device, job.name) != nullptr; });
        if (!attached)
        {
            std::lock_guard<std::mutex> lock(m_mtx);
            auto it = m_mapJobs.find(handle);
            // Checked again under the lock, as the job may have been closed or ended since EndJob
            // looked at it. An end value already there is kept.
            if (it != m_mapJobs.end() && !it->second.finished)
            {
                it->second.finished = true;
                it->second.end = BACKUP_ABNORMAL;
            }
            if (it != m_mapJobs.end())
                job = it->second;
        }
    }
    // A null value is allowed; the call still moves the job to its end when its time is over.
    if (value)
    {
        if (job.finished)
            *value = job.end;
        else
        {
            // Here the rate is megabytes per second: 2000 ms at 50 are 100 MB, which is 25 percent
            // of a 400 MB backup.
            const double mb = static_cast<double>(World().Clock().Now() - job.start) * job.rate / 1000.0;
            *value =
                std::min<uint32_t>(99, static_cast<uint32_t>(mb * 100.0 / static_cast<double>(job.totalMb)));
        }
    }
    return QDR_ERR_NONE;
}

// Stopping a running backup simply drops it: neither free space nor contents of the backup device
// change, because both are written when the job ends.
uint32_t CDeviceOps::StopBackup(int32_t handle)
{
    return CloseJob(handle, JobKind::Backup);
}

// ---- certificate uploads -----------------------------------------------------------------------------

int32_t CDeviceOps::StartUpload(int32_t userId, int kind, const std::string& path, uint32_t* error)
{
    Job job;
    job.kind = JobKind::CertificateUpload;
    job.userId = userId;
    job.certificateKind = kind;
    // The kind is tested first, so a wrong one never touches the file. Kinds are 0 to 2, as
    // HoldsPemOf reads them.
    if (kind < 0 || kind > 2 || !ReadSentFile(path, CERTIFICATE_MAX, &job.pem))
    {
        *error = QDR_ERR_PARAMETER;
        return -1;
    }
    // Unfitting content is no start error: the upload runs its full time and then ends with 3.
    job.pemFits = HoldsPemOf(kind, job.pem);
    int32_t handle = -1;
    *error = World().OnLoginDevice(userId, UPLOAD_RIGHT,
                                   [&](CSimDevice& device)
                                   {
                                       job.deviceId = device.Id();
                                       job.rate = RateOf(device, JobKind::CertificateUpload);
                                       job.start = World().Clock().Now();
                                       // Counting and storing under one lock keeps two
                                       // simultaneous starts from both taking the last place.
                                       // Finished uploads do not count, so a login can hold more
                                       // than three handles.
                                       std::lock_guard<std::mutex> lock(m_mtx);
                                       int running = 0;
                                       for (const auto& [other, upload] : m_mapJobs)
                                           running += upload.kind == JobKind::CertificateUpload &&
                                                      upload.userId == userId && !upload.finished;
                                       if (running >= UPLOADS_PER_LOGIN)
                                           return static_cast<uint32_t>(QDR_ERR_OPERATION);
                                       handle = m_iNextHandle++;
                                       m_mapJobs[handle] = job;
                                       return static_cast<uint32_t>(QDR_ERR_NONE);
                                   });
    return *error ? -1 : handle;
}

// Returns -1 for an unknown handle or one of another job kind, 2 while running, and otherwise the
// end value from JobEnd. A null progress is allowed.
int32_t CDeviceOps::UploadState(int32_t handle, uint32_t* progress)
{
    Job job;
    const bool ended = EndJob(handle, &job);
    if (job.kind != JobKind::CertificateUpload || (!ended && job.deviceId < 0))
        return -1;
    const double percent = static_cast<double>(World().Clock().Now() - job.start) * job.rate / 1000.0;
    // Success shows 100. A failed upload shows the share of time passed, at most 100, so the
    // return value and not the progress tells whether it worked.
    if (progress)
        *progress = ended ? (job.end == 1 ? 100 : std::min<uint32_t>(100, static_cast<uint32_t>(percent)))
                          : std::min<uint32_t>(99, static_cast<uint32_t>(percent));
    return ended ? static_cast<int32_t>(job.end) : 2;
}

uint32_t CDeviceOps::CloseUpload(int32_t handle)
{
    return CloseJob(handle, JobKind::CertificateUpload);
}

// ---- SimControl -------------------------------------------------------------------------------

bool SetJobRate(int id, JobKind kind, double rate)
{
    // A rate of 0 or less removes the override and brings the default back. Jobs already in
    // m_mapJobs go on at the rate copied when they started.
    return World().OnDevice(id,
                            [&](CSimDevice& device)
                            {
                                if (rate > 0)
                                    device.m_mapJobRates[kind] = rate;
                                else
                                    device.m_mapJobRates.erase(kind);
                            });
}

int OpenJobHandles(int id)
{
    return CDeviceOps::Instance().OpenHandles(id);
}

std::vector<UploadedCertificate> UploadedCertificates(int id)
{
    // The list is copied inside the device call, so the caller holds nothing that a later upload
    // could change.
    std::vector<UploadedCertificate> certificates;
    World().OnDevice(id, [&](CSimDevice& device) { certificates = device.m_vecCertificates; });
    return certificates;
}

bool AttachBackupDevice(int id, const std::string& description, uint32_t freeMb)
{
    bool attached = false;
    World().OnDevice(id,
                     [&](CSimDevice& device)
                     {
                         // Two descriptions with the same first 32 characters count as one device,
                         // because the lookups go no further. The full text is stored all the
                         // same.
                         if (description.empty() || FindBackupDevice(device, description.substr(0, 32)))
                             return;
                         BackupDeviceSetup disk;
                         disk.description = description;
                         disk.freeMb = freeMb;
                         device.MutableSetup().backupDevices.push_back(disk);
                         attached = true;
                     });
    return attached;
}

bool DetachBackupDevice(int id, const std::string& description)
{
    bool detached = false;
    World().OnDevice(id,
                     [&](CSimDevice& device)
                     {
                         auto& disks = device.MutableSetup().backupDevices;
                         // Compares the full description, unlike the other lookups: a device
                         // attached with 40 characters is detached by all 40. A backup still
                         // running onto it ends abnormally the next time its progress is read.
                         const auto it = std::find_if(disks.begin(), disks.end(),
                                                      [&](const BackupDeviceSetup& d)
                                                      { return d.description == description; });
                         if (it == disks.end())
                             return;
                         disks.erase(it);
                         detached = true;
                     });
    return detached;
}

// Returns an empty list for an unknown description too. A backup's entries appear once a progress
// query has ended it, not merely when its time has passed.
std::vector<std::string> BackupContents(int id, const std::string& description)
{
    std::vector<std::string> contents;
    World().OnDevice(id,
                     [&](CSimDevice& device)
                     {
                         if (const BackupDeviceSetup* disk =
                                 FindBackupDevice(device, description.substr(0, 32)))
                             contents = disk->contents;
                     });
    return contents;
}

} // namespace QuadrelSim
