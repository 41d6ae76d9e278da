/*
 * Searches a recorder through the SDK for recorded files, labels and motion hits, and turns the
 * answers into playback file objects. A search fills a condition block and hands RunPages a pass;
 * the pass opens a handle, RunPass polls it through PollEntries and closes it, and RunPages starts
 * further passes while full pages come back. Results gather in the object's m_vecFound, and
 * callers get a copy of that list. Changing or deleting a label works on the list the last label
 * search left, so a search comes first. Nothing here locks m_vecFound, so calls on one search
 * object must not overlap.
 */
#include "CRemoteFindDatas.h"

#include "DataProcess/CDeviceDataProcess.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "SdkTime.h"

#include <boost/pool/object_pool.hpp>
#include <kolt/Kolt.h>
#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <set>

namespace Vexmira
{

namespace
{

constexpr int kPageSize = 4000; // a pass of this many entries was cut short by the device
constexpr uint32_t kSearchBusyPollMs = 10;
constexpr size_t kPassReserve = 128;

// Stores only the pointer, so the text must outlive the exception; the callers in this code pass
// string literals. Deriving from std::bad_alloc lets ordinary out-of-memory handlers catch it.
class CPoolBadAlloc : public std::bad_alloc
{
public:
    explicit CPoolBadAlloc(const char* pszWhat) : m_pszWhat(pszWhat) {}
    const char* what() const noexcept override { return m_pszWhat; }

private:
    const char* m_pszWhat;
};

// Zeroes the field first, so shorter text is padded with zeros. Longer text is cut without an
// error, and text that fills the whole field leaves no terminator; a caller that needs one passes
// a maxChars below N.
template <size_t N> void CopyField(char (&field)[N], const std::string& text, size_t maxChars = N)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min({text.size(), maxChars, N}));
}

// Must run straight after the failed SDK call, because a further SDK call may replace the last
// error.
void SetSdkError(CBaseErrorCode& error)
{
    error.SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SDK, QDR_GetLastError());
}

// Accepts 0 to 13 and 255; 14 to 254 and negative values are refused before the device is asked.
bool FileTypeValid(int iFileType)
{
    return (iFileType >= 0 && iFileType <= 13) || iFileType == 255;
}

// One pass of a search: what it collected, how many entries it skipped, and whether it failed.
struct Pass
{
    PlaybackFileList files;
    // Entries the device sent but ClampToStart rejected; they still count towards a full page.
    int skipped = 0;
    bool ok = true;
};

// Runs passes until one comes back with fewer than a page of entries; each next pass starts at the
// end of the last result. A pass that cannot move the start on ends the search (logged), since the
// device would answer it with the same page for ever.
template <typename RunPass>
bool RunPages(PlaybackFileList& result, int64_t i64Start, bool bDropRepeatedFirst, const char* pszWhat,
              RunPass runPass)
{
    int64_t from = i64Start;
    for (;;)
    {
        Pass pass;
        pass.files.reserve(kPassReserve);
        runPass(from, pass);
        // Counted before the repeated first entry is dropped, because the comparison is with what
        // the device sent: 3990 kept and 10 skipped make 4000, a full page, so another pass
        // follows.
        const size_t entries = pass.files.size() + static_cast<size_t>(pass.skipped);
        auto first = pass.files.begin();
        // The next pass starts where the last file ended, so the device may send that file again.
        // With a last file from 10:00 to 11:00, a pass from 11:00 that begins with the same 10:00
        // start loses its first entry. Only the first entry is compared.
        if (bDropRepeatedFirst && !result.empty() && first != pass.files.end() &&
            (*first)->GetRawStartTime() == result.back()->GetRawStartTime())
            ++first;
        // Appended before the failure check, so a search that breaks off still leaves its caller
        // the entries collected so far, together with the false result.
        result.insert(result.end(), first, pass.files.end());
        if (!pass.ok)
            return false;
        if (entries < static_cast<size_t>(kPageSize))
            return true;
        // If nothing has been kept yet there is no end time to go on from, so the start stays put
        // and the check below ends the loop.
        const int64_t next = result.empty() ? from : result.back()->GetRawEndTime();
        if (next <= from)
        {
            VX_LOG(LOG_ERR, "[qe]%s: a full page did not move the search on from %lld; search ended", pszWhat,
                   static_cast<long long>(from));
            return true;
        }
        from = next;
    }
}

// Polls a search handle: 1000 hands the entry to take, 1002 waits, 1004 fails, anything else ends.
template <typename Next, typename Take> bool PollEntries(int32_t iHandle, Next next, Take take)
{
    for (;;)
    {
        // The call fills a structure owned by the caller, and take must read it before the next
        // round overwrites it. The loop blocks the calling thread until the device reports an end
        // or a failure.
        const int32_t status = next(iHandle);
        if (status == QDR_FIND_FOUND)
            take();
        else if (status == QDR_FIND_BUSY)
            // The device tells nobody when it has more, and these searches cannot be stopped: a pause.
            KOLT_Sleep(kSearchBusyPollMs);
        else
            return status != QDR_FIND_FAILED;
    }
}

// One pass over a search handle that was just opened (-1: the open failed): its entries, then the close.
template <typename Next, typename Take, typename Close>
void RunPass(CBaseErrorCode& error, Pass& pass, int32_t iHandle, Next next, Take take, Close close)
{
    // The handle was opened while the arguments were evaluated, so the condition's start must be
    // set before RunPass is called. A failed open has nothing to close.
    if (iHandle == -1)
    {
        SetSdkError(error);
        pass.ok = false;
        return;
    }
    pass.ok = PollEntries(iHandle, next, take);
    // The error is read before the close, since closing is an SDK call too and could replace it.
    if (!pass.ok)
        SetSdkError(error);
    close(iHandle);
}

// "/nas/rec" -> "/nas_rec": the first "/" after the first character becomes "_".
std::string NasDirectory(const std::string& strDirectory)
{
    std::string dir = strDirectory;
    // Searching from position 1 keeps the leading slash. Only one slash changes, so "/nas/rec/a"
    // becomes "/nas_rec/a"; a name without a second slash is returned as it is.
    const size_t slash = dir.find('/', 1);
    if (slash != std::string::npos)
        dir[slash] = '_';
    return dir;
}

// Reads two decimal digits at the given position, so "07" gives 7. It returns false and leaves the
// value untouched if the text is too short or a character is no digit. The casts matter because
// isdigit is undefined for negative char values.
bool TwoDigits(const std::string& s, size_t at, int* value)
{
    if (at + 2 > s.size() || !std::isdigit(static_cast<unsigned char>(s[at])) ||
        !std::isdigit(static_cast<unsigned char>(s[at + 1])))
        return false;
    *value = (s[at] - '0') * 10 + (s[at + 1] - '0');
    return true;
}

} // namespace

// The object pools of one search object; files hold the pools alive through their deleters, so a file
// a caller keeps outlives the search object safely.
class CPlaybackFilePools
{
public:
    // Takes raw memory from the pool under the lock, but constructs the object outside it, so
    // other threads are not held up by the constructor. The pool passed in must be a member of
    // this same object, since the deleter keeps only this object alive.
    template <typename T, typename... Args>
    PlaybackFilePtr Make(boost::object_pool<T>& pool, const char* pszFailure, Args&&... args)
    {
        void* chunk = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mtx);
            chunk = pool.malloc();
        }
        if (!chunk)
            throw CPoolBadAlloc(pszFailure);
        T* p = nullptr;
        try
        {
            p = ::new (chunk) T(std::forward<Args>(args)...);
        }
        catch (...)
        {
            std::lock_guard<std::mutex> lock(m_mtx);
            // Uses free and not destroy: the constructor threw, so there is no object whose
            // destructor could run.
            pool.free(static_cast<T*>(chunk));
            throw;
        }
        // The strong reference goes into the deleter, so the pools and their mutex live until the
        // last file made from them is gone.
        std::shared_ptr<CPlaybackFilePools> self = m_self.lock();
        return PlaybackFilePtr(p,
                               [self, &pool](CPlaybackFile* f)
                               {
                                   // The last reference may be dropped on any thread, so the
                                   // return to the pool takes the same lock as the allocation.
                                   std::lock_guard<std::mutex> lock(self->m_mtx);
                                   // The cast back to the concrete type is needed because the pool
                                   // holds chunks of exactly T.
                                   pool.destroy(static_cast<T*>(f));
                               });
    }

    // The only way to get an instance, as the constructor is private: Make needs m_self, which can
    // be set only once a shared_ptr owns the object.
    static std::shared_ptr<CPlaybackFilePools> Create()
    {
        auto pools = std::shared_ptr<CPlaybackFilePools>(new CPlaybackFilePools());
        pools->m_self = pools;
        return pools;
    }

    // One pool per concrete class, because an object_pool hands out chunks of a single type. The
    // first block holds 32 objects, and 0 sets no upper limit on how later blocks grow.
    boost::object_pool<CDVRContinuousFile> dvr{32, 0};
    boost::object_pool<CNASContinuousFile> nas{32, 0};
    boost::object_pool<CNVRContinuousFile> nvr{32, 0};
    boost::object_pool<CDVRLabelFile> label{32, 0};
    boost::object_pool<CDVRSmartFile> smart{32, 0};

private:
    CPlaybackFilePools() = default;
    // Guards all five pools, for allocation as well as for release.
    std::mutex m_mtx;
    // Weak on purpose: a strong reference to itself would keep the object alive for ever.
    std::weak_ptr<CPlaybackFilePools> m_self;
};

// Reads the eight network disk slots of a device into a table keyed by slot number. On failure the
// table is left empty and pError, if given, gets the SDK error; on success pError is not written.
bool ReadNasTable(int iUserId, NasTable* pTable, uint32_t* pError)
{
    pTable->clear();
    auto cfg = std::make_unique<QDR_NETDISK_CFG>();
    uint32_t returned = 0;
    if (!QDR_GetDVRConfig(iUserId, QDR_GET_NETDISK_CFG, 0, cfg.get(), sizeof(*cfg), &returned))
    {
        if (pError)
            *pError = QDR_GetLastError();
        return false;
    }
    for (int i = 0; i < 8; ++i)
    {
        const QDR_NETDISK_ENTRY& e = cfg->entries[i];
        // Empty slots are left out but the others keep their own number, because FindFiles works
        // that number out again from the file name.
        if (e.directory[0] == 0)
            continue; // unused
        // The record is the entry's own head: type 0 (NAS) is a share this client reads, IP SAN not.
        static_assert(sizeof(tagNasDiskRecord::szAddress) == sizeof(e.address) &&
                      sizeof(tagNasDiskRecord::szDirectory) == sizeof(e.directory));
        tagNasDiskRecord record;
        record.byType = e.type;
        // The whole fixed field is copied and may lack a terminator, so readers go through
        // FixedNameToString with the field's size.
        std::memcpy(record.szAddress, e.address, sizeof(record.szAddress));
        std::memcpy(record.szDirectory, e.directory, sizeof(record.szDirectory));
        (*pTable)[i] = record;
    }
    return true;
}

// ---- record files ------------------------------------------------------------------------------

namespace
{

// What a found-file record says, whichever layout it came in.
struct FoundFile
{
    std::string name;
    int64_t start = -1;
    int64_t stop = -1;
    uint32_t size = 0;
    int type = 0;
    bool card = false;
};

// One template serves both found-file layouts because the members it reads have the same names in
// each.
template <typename Data> FoundFile ReadFound(const Data& d)
{
    FoundFile f;
    f.name = FixedNameToString(d.fileName, sizeof(d.fileName));
    f.start = FromSdkTime(d.start);
    f.stop = FromSdkTime(d.stop);
    f.size = d.fileSize;
    f.type = d.fileType;
    // Only whether a card number is present is kept, judged by its first byte; the number itself
    // is dropped.
    f.card = d.cardNumber[0] != 0;
    return f;
}

// Skips (false) a file that lies before the search start or has no length; cuts one that starts
// before it, with its size in proportion.
bool ClampToStart(FoundFile& f, int64_t i64Start, int& skipped)
{
    if (f.start < i64Start)
    {
        if (f.stop <= i64Start)
        {
            ++skipped;
            return false;
        }
        // A file from 100 to 200 with size 1000 and a search start of 150 becomes 150 to 200 with
        // size 500. The divisor is above zero, as the file starts before the search start and ends
        // after it. Doubles keep the product from overflowing 32 bits.
        f.size = static_cast<uint32_t>(static_cast<double>(f.size) * static_cast<double>(f.stop - i64Start) /
                                       static_cast<double>(f.stop - f.start));
        f.start = i64Start;
    }
    // Also catches entries inside the range whose stop is not after their start.
    if (f.start >= f.stop)
    {
        ++skipped;
        return false;
    }
    return true;
}

} // namespace

CRemoteFindFileDatas::CRemoteFindFileDatas() : m_pPools(CPlaybackFilePools::Create()) {}

CRemoteFindFileDatas::~CRemoteFindFileDatas() = default;

// Finds files by channel on a logged-in device. With bAsNVR the results are NVR files; otherwise
// the file name and the NAS table decide between NAS and device files. Bad arguments give false
// and empty lists without setting an error code, while a failed pass gives false with the files
// found up to then.
bool CRemoteFindFileDatas::FindFiles(PlaybackFileList* pOut, int iUserId, int iChannel,
                                     const NasTable& nasTable, bool bAsNVR, int64_t i64Start, int64_t i64End,
                                     int iFileType, int iLockedFilter, const std::string& strCardNumber)
{
    m_vecFound.clear();
    if (pOut)
        pOut->clear();
    if (iUserId < 0 || i64Start == -1 || i64Start >= i64End || !FileTypeValid(iFileType))
        return false;
    QDR_FILECOND_V30 cond{};
    cond.channel = iChannel;
    cond.fileType = iFileType;
    cond.lockedFilter = iLockedFilter;
    if (!strCardNumber.empty())
    {
        cond.useCard = 1;
        CopyField(cond.cardNumber, strCardNumber, 32);
    }
    // The end stays the same for the whole search; only the start moves from pass to pass.
    cond.stop = ToSdkTime(i64End);
    CPlaybackFilePools& pools = *m_pPools;

    const auto take = [&](FoundFile f, Pass& pass)
    {
        // Measured against the start of the search, not of the pass, so a file sent again on the
        // next page keeps the start time by which RunPages recognises it.
        if (!ClampToStart(f, i64Start, pass.skipped))
            return;
        if (bAsNVR)
        {
            pass.files.push_back(pools.Make(pools.nvr, "bad alloc CNVRContinuousFile", f.name, f.size,
                                            f.start, f.stop, f.type, f.card, false));
            return;
        }
        int disk = 0, value = 0, dataDir = 0;
        // Characters 4 to 7 of a 22-character name carry the disk number and a 0 or 1. Disks 8 to
        // 11 with these two values cover slots 0 to 7 of the NAS table: "0901" gives (9 - 8) * 2 +
        // 1 = 3.
        if (f.name.size() == 22 && TwoDigits(f.name, 4, &disk) && TwoDigits(f.name, 6, &value) && disk >= 8 &&
            disk <= 11 && value <= 1)
        {
            auto it = nasTable.find((disk - 8) * 2 + value);
            if (it != nasTable.end() && it->second.byType == 0)
            {
                // Two more digits choose the data directory; if they are not digits, it stays 0.
                TwoDigits(f.name, 8, &dataDir);
                char path[320];
                // With directory "/nas/rec" and digits "05" the path is the share's address
                // followed by "/nas_rec/datadir5". A path too long for the buffer is cut, not
                // written past its end.
                std::snprintf(
                    path, sizeof(path), "%s%s/datadir%d",
                    FixedNameToString(it->second.szAddress, sizeof(it->second.szAddress)).c_str(),
                    NasDirectory(FixedNameToString(it->second.szDirectory, sizeof(it->second.szDirectory)))
                        .c_str(),
                    dataDir);
                pass.files.push_back(pools.Make(pools.nas, "bad alloc CNASContinuousFile", f.name, f.size,
                                                std::string(path), f.start, f.stop, f.type, f.card));
                return;
            }
        }
        // Reached also when the name fits the pattern but its slot is empty or not of type 0; such
        // a file is treated as a device file.
        pass.files.push_back(pools.Make(pools.dvr, "bad alloc CDVRContinuousFile", f.name, f.size, f.start,
                                        f.stop, f.type, f.card));
    };

    const bool ok = RunPages(m_vecFound, i64Start, true, "CRemoteFindFileDatas::FindFiles",
                             [&](int64_t from, Pass& pass)
                             {
                                 cond.start = ToSdkTime(from);
                                 QDR_FINDDATA_V30 data{};
                                 RunPass(
                                     *this, pass, QDR_FindFile_V30(iUserId, &cond),
                                     [&](int32_t h) { return QDR_FindNextFile_V30(h, &data); },
                                     [&] { take(ReadFound(data), pass); }, QDR_FindClose_V30);
                             });
    // Copies the pointers, not the files, so both lists share the same objects. This happens after
    // a failed pass too.
    if (pOut)
        *pOut = m_vecFound;
    return ok;
}

// Works like FindFiles, but names the camera by its address, port and serial number as well as by
// channel, and does no NAS lookup. The results are NVR files with the last flag set to true.
bool CRemoteFindFileDatas::FindFilesPCNVR(PlaybackFileList* pOut, int iNvrUserId, int iChannel,
                                          int64_t i64Start, int64_t i64End, int iFileType, int iLockedFilter,
                                          const std::string& strCardNumber, const tagDeviceData& device)
{
    m_vecFound.clear();
    if (pOut)
        pOut->clear();
    if (iNvrUserId < 0 || i64Start == -1 || i64Start >= i64End || !FileTypeValid(iFileType))
        return false;
    auto cond = std::make_unique<QDR_FILECOND_PCNVR>();
    std::memset(cond.get(), 0, sizeof(*cond));
    cond->size = sizeof(QDR_FILECOND_PCNVR);
    // One byte is held back so that the address stays terminated; the serial number below may fill
    // its whole field.
    CopyField(cond->address, FixedNameToString(device.Address, sizeof(device.Address)),
              sizeof(cond->address) - 1);
    cond->port = device.Port;
    CopyField(cond->serialNumber, FixedNameToString(device.Identifier, sizeof(device.Identifier)),
              sizeof(cond->serialNumber));
    cond->channel = iChannel;
    cond->fileType = iFileType;
    cond->lockedFilter = iLockedFilter;
    if (!strCardNumber.empty())
    {
        cond->useCard = 1;
        CopyField(cond->cardNumber, strCardNumber, 40);
    }
    cond->stop = ToSdkTime(i64End);
    CPlaybackFilePools& pools = *m_pPools;

    const bool ok = RunPages(m_vecFound, i64Start, true, "CRemoteFindFileDatas::FindFilesPCNVR",
                             [&](int64_t from, Pass& pass)
                             {
                                 cond->start = ToSdkTime(from);
                                 QDR_FINDDATA_PCNVR data{};
                                 RunPass(
                                     *this, pass, QDR_FindFile_PCNVR(iNvrUserId, cond.get()),
                                     [&](int32_t h) { return QDR_FindNextFile_PCNVR(h, &data); },
                                     [&]
                                     {
                                         FoundFile f = ReadFound(data);
                                         if (ClampToStart(f, i64Start, pass.skipped))
                                             pass.files.push_back(
                                                 pools.Make(pools.nvr, "bad alloc CNVRContinuousFile", f.name,
                                                            f.size, f.start, f.stop, f.type, f.card, true));
                                     },
                                     QDR_FindClose_PCNVR);
                             });
    if (pOut)
        *pOut = m_vecFound;
    return ok;
}

namespace
{

// The local midnights of every day a file touches, from its start up to the day of its last second
// (a file from 23:00 to 01:00 marks both days), kept within [first, last].
void MarkDays(const PlaybackFileList& files, int64_t i64First, int64_t i64Last, std::vector<int64_t>* pDays)
{
    // The set removes days shared by several files and puts the result in ascending order.
    std::set<int64_t> days;
    for (const PlaybackFilePtr& f : files)
    {
        // The end time is exclusive, so a file from 22:00 to 00:00 marks only the day it began.
        // The max keeps a file without length from ending before its start.
        const int64_t lastSecond = std::max(f->GetRawStartTime(), f->GetRawEndTime() - 1);
        const int64_t lastDay = std::min(LocalMidnight(lastSecond), i64Last);
        // Steps from midnight to midnight by the calendar instead of adding 86400 seconds, since a
        // day with a clock change is shorter or longer. Days before the first one asked for are
        // passed over.
        for (int64_t d = LocalMidnight(f->GetRawStartTime()); d <= lastDay; d = LocalMidnight(d, 1))
            if (d >= i64First)
                days.insert(d);
    }
    pDays->assign(days.begin(), days.end());
}

} // namespace

// Widens the range to whole local days, runs a normal file search and reduces it to midnights.
// This replaces and then clears m_vecFound, so a search object whose file results are still needed
// should not be used for it. After a failed search the list holds the days found so far.
bool CRemoteFindFileDatas::GetRecordDays(std::vector<int64_t>* pDays, int iUserId, int iChannel,
                                         int64_t i64From, int64_t i64To, int iFileType, int iLockedFilter,
                                         const std::string& strCardNumber)
{
    pDays->clear();
    if (iUserId < 0 || iChannel == -1 || i64From < 0 || i64From > i64To)
        return false;
    const int64_t first = LocalMidnight(i64From), last = LocalMidnight(i64To);
    // The NVR form with an empty NAS table is enough, because only the times of the files are
    // used.
    const bool ok = FindFiles(nullptr, iUserId, iChannel, NasTable(), true, first,
                              LocalMidnight(i64To, 1) - 1, iFileType, iLockedFilter, strCardNumber);
    MarkDays(m_vecFound, first, last, pDays);
    m_vecFound.clear();
    return ok;
}

bool CRemoteFindFileDatas::GetRecordDaysPCNVR(std::vector<int64_t>* pDays, int iUserId, int iChannel,
                                              int64_t i64From, int64_t i64To, int iFileType,
                                              int iLockedFilter, const std::string& strCardNumber,
                                              const tagDeviceData& device)
{
    pDays->clear();
    if (iUserId < 0 || iChannel == -1 || i64From < 0 || i64From > i64To)
        return false;
    const int64_t first = LocalMidnight(i64From), last = LocalMidnight(i64To);
    const bool ok = FindFilesPCNVR(nullptr, iUserId, iChannel, first, LocalMidnight(i64To, 1) - 1, iFileType,
                                   iLockedFilter, strCardNumber, device);
    MarkDays(m_vecFound, first, last, pDays);
    m_vecFound.clear();
    return ok;
}

// Asks whether the local day containing i64Day has at least one file of non-zero length. Unlike
// FindFiles it throws on an unknown file type, and it touches neither m_vecFound nor the error
// code.
bool CRemoteFindFileDatas::IsFilesExisted(int iUserId, int iChannel, int64_t i64Day, int iFileType,
                                          int iLockedFilter, const std::string& strCardNumber)
{
    if (!FileTypeValid(iFileType))
        throw CError(CError::UnknownEnumValue,
                     strCardNumber.empty() ? "未知的录像文件类型" : "未知的报警类型V30", 0);
    QDR_FILECOND_V30 cond{};
    cond.channel = iChannel;
    cond.fileType = iFileType;
    cond.lockedFilter = iLockedFilter;
    if (!strCardNumber.empty())
    {
        cond.useCard = 1;
        CopyField(cond.cardNumber, strCardNumber, 32);
    }
    const int64_t day = LocalMidnight(i64Day);
    cond.start = ToSdkTime(day);
    cond.stop = ToSdkTime(LocalMidnight(i64Day, 1) - 1);
    const int32_t handle = QDR_FindFile_V30(iUserId, &cond);
    if (handle == -1)
    {
        KOLT_OutputDebug("[qe]CRemoteFindFileDatas::IsFilesExisted, QDR_FindFile_V30 error, %d\n",
                         static_cast<int>(QDR_GetLastError()));
        // A failed open looks like a day without files to the caller; the SDK error goes only to
        // the debug output.
        return false;
    }
    bool found = false;
    for (;;)
    {
        QDR_FINDDATA_V30 data{};
        const int32_t status = QDR_FindNextFile_V30(handle, &data);
        if (status == QDR_FIND_BUSY)
        {
            // As in PollEntries: no notice to wait on, no stop to cut it short.
            KOLT_Sleep(kSearchBusyPollMs);
            continue;
        }
        if (status == QDR_FIND_FOUND)
        {
            const FoundFile f = ReadFound(data);
            // An entry without length does not count, so the loop goes on to the next one.
            if (f.start >= f.stop)
                continue;
            found = true;
        }
        // One usable file settles the answer, so no paging is needed; the end of the list and a
        // failure leave the loop here too, with found still false.
        break;
    }
    QDR_FindClose_V30(handle);
    return found;
}

// ---- labels ------------------------------------------------------------------------------------

CRemoteFindLabelDatas::CRemoteFindLabelDatas() : m_pPools(CPlaybackFilePools::Create()) {}

CRemoteFindLabelDatas::~CRemoteFindLabelDatas() = default;

bool CRemoteFindLabelDatas::FindLabels(PlaybackFileList* pOut, int iUserId, int iChannel, int64_t i64Start,
                                       int64_t i64End, const std::string& strLabelName)
{
    if (pOut)
        pOut->clear();
    // Checked before m_vecFound is cleared, so a refused call keeps the labels of the last search
    // available to ModifyLabel and DeleteLabel.
    if (iUserId < 0 || i64Start < 0 || i64Start >= i64End)
        return false;
    m_vecFound.clear();
    QDR_LABEL_COND cond{};
    cond.size = sizeof(cond);
    cond.channel = iChannel;
    cond.stop = ToSdkTime(i64End);
    CopyField(cond.name, strLabelName, 40);
    CPlaybackFilePools& pools = *m_pPools;
    const bool ok = RunPages(
        m_vecFound, i64Start, false, "CRemoteFindLabelDatas::FindLabels",
        [&](int64_t from, Pass& pass)
        {
            cond.start = ToSdkTime(from);
            QDR_LABEL_INFO info{};
            RunPass(
                *this, pass, QDR_FindRecordLabel(iUserId, &cond),
                [&](int32_t h) { return QDR_FindNextLabel(h, &info); },
                [&]
                {
                    const int64_t time = FromSdkTime(info.time);
                    if (time >= i64Start)
                        pass.files.push_back(pools.Make(pools.label, "bad alloc CDVRLabelFile",
                                                        FixedNameToString(info.name, sizeof(info.name)),
                                                        FixedNameToString(info.id, sizeof(info.id)), time));
                },
                QDR_StopFindLabel);
            // RunPages goes on from the last entry, and InsertLabel looks for the first later
            // label, so both depend on this order. The stable sort keeps the device's order among
            // equal times.
            std::stable_sort(pass.files.begin(), pass.files.end(), LessByStart);
        });
    if (pOut)
        *pOut = m_vecFound;
    return ok;
}

// Adds a label through a running playback handle, not a login. The local list changes only once
// the device has accepted the label; on refusal the result is null and the SDK error is set.
PlaybackFilePtr CRemoteFindLabelDatas::InsertLabel(int64_t i64Time, int iPlayHandle,
                                                   const std::string& strName)
{
    QDR_LABEL_INSERT cond{};
    cond.size = sizeof(cond);
    cond.time = ToSdkTime(i64Time);
    // Without a name the device keeps none; the client calls the label "TAG".
    cond.noName = strName.empty() ? 1 : 0;
    CopyField(cond.name, strName, 40);
    // The device assigns the id, and the label object keeps it because later changes and deletions
    // address the label by id.
    QDR_LABEL_ID id{};
    if (!QDR_InsertRecordLabel(iPlayHandle, &cond, &id))
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SDK, QDR_GetLastError());
        return nullptr;
    }
    CPlaybackFilePools& pools = *m_pPools;
    PlaybackFilePtr label =
        pools.Make(pools.label, "bad alloc CDVRLabelFile", strName.empty() ? std::string("TAG") : strName,
                   FixedNameToString(id.id, sizeof(id.id)), i64Time);
    // Inserting before the first later label keeps the list sorted: a new label at 200 among 100,
    // 200 and 300 goes after the existing 200.
    const auto at = std::find_if(m_vecFound.begin(), m_vecFound.end(),
                                 [&](const PlaybackFilePtr& l) { return l->GetRawStartTime() > i64Time; });
    m_vecFound.insert(at, label);
    return label;
}

// Finds the label by its exact time in the local list; among labels with equal times the first is
// taken. A label missing from that list is refused without asking the device, with code 23 and
// this client as the source.
bool CRemoteFindLabelDatas::ModifyLabel(int iUserId, const std::string& strNewName, int64_t i64Time)
{
    const auto it = std::find_if(m_vecFound.begin(), m_vecFound.end(),
                                 [&](const PlaybackFilePtr& l) { return l->GetRawStartTime() == i64Time; });
    if (it == m_vecFound.end())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 23);
        return false;
    }
    auto* label = static_cast<CDVRLabelFile*>(it->get());
    // An unchanged name counts as success and saves the request.
    if (label->GetName() == strNewName)
        return true;
    QDR_LABEL_MODIFY record{};
    CopyField(record.id, label->GetLabelId(), 64);
    CopyField(record.name, strNewName, 40);
    if (!QDR_ModifyRecordLabel(iUserId, &record))
    {
        SetSdkError(*this);
        return false;
    }
    // Renamed in place after the device agreed, so lists handed out earlier, which share the
    // object, show the new name too.
    label->SetName(strNewName);
    return true;
}

// Looks the label up as ModifyLabel does, then deletes exactly one id on the device.
bool CRemoteFindLabelDatas::DeleteLabel(int iUserId, int64_t i64Time)
{
    const auto it = std::find_if(m_vecFound.begin(), m_vecFound.end(),
                                 [&](const PlaybackFilePtr& l) { return l->GetRawStartTime() == i64Time; });
    if (it == m_vecFound.end())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 23);
        return false;
    }
    auto record = std::make_unique<QDR_LABEL_DELETE>();
    std::memset(record.get(), 0, sizeof(*record));
    record->size = sizeof(QDR_LABEL_DELETE);
    record->mode = 1;
    record->count = 1;
    CopyField(record->ids[0], static_cast<CDVRLabelFile*>(it->get())->GetLabelId(), 64);
    if (!QDR_DelRecordLabel(iUserId, record.get()))
    {
        SetSdkError(*this);
        return false;
    }
    // Removed only after the device confirmed; a caller still holding the label keeps a valid
    // object.
    m_vecFound.erase(it);
    return true;
}

// ---- smart search ------------------------------------------------------------------------------

CRemoteSmartSearchDatas::CRemoteSmartSearchDatas() : m_pPools(CPlaybackFilePools::Create()) {}

CRemoteSmartSearchDatas::~CRemoteSmartSearchDatas() = default;

// Searches for motion within the marked area at level 1 to 3. pMotionArea must point to at least
// as many bytes as the condition's area field holds, since that many are copied unchecked. Refused
// arguments empty pOut but leave the previous hits in m_vecFound.
bool CRemoteSmartSearchDatas::Search(PlaybackFileList* pOut, int iUserId, int iChannel, int64_t i64Start,
                                     int64_t i64End, const uint8_t* pMotionArea, int iLevel)
{
    if (pOut)
        pOut->clear();
    if (iUserId < 0 || i64Start < 0 || i64End <= i64Start || iLevel < 1 || iLevel > 3 || !pMotionArea)
        return false;
    m_vecFound.clear();
    auto cond = std::make_unique<QDR_SMART_COND>();
    std::memset(cond.get(), 0, sizeof(*cond));
    cond->channel = static_cast<uint8_t>(iChannel);
    cond->stop = ToSdkTime(i64End);
    std::memcpy(cond->area, pMotionArea, sizeof(cond->area));
    cond->level = static_cast<uint8_t>(iLevel);
    CPlaybackFilePools& pools = *m_pPools;
    const bool ok = RunPages(m_vecFound, i64Start, false, "CRemoteSmartSearchDatas::Search",
                             [&](int64_t from, Pass& pass)
                             {
                                 cond->start = ToSdkTime(from);
                                 QDR_SMART_RESULT result{};
                                 RunPass(
                                     *this, pass, QDR_SmartSearch(iUserId, cond.get()),
                                     [&](int32_t h) { return QDR_SearchNextInfo(h, &result); },
                                     [&]
                                     {
                                         int64_t start = FromSdkTime(result.start);
                                         const int64_t end = FromSdkTime(result.stop);
                                         // A hit that began before the search start is cut to it,
                                         // and one that ended by then is dropped: with a start of
                                         // 150, a hit from 100 to 200 becomes 150 to 200. There is
                                         // no size to scale here.
                                         if (start < i64Start)
                                         {
                                             if (end <= i64Start)
                                                 return;
                                             start = i64Start;
                                         }
                                         pass.files.push_back(
                                             pools.Make(pools.smart, "bad alloc CDVRSmartFile", start, end));
                                     },
                                     QDR_StopSearch);
                             });
    if (pOut)
        *pOut = m_vecFound;
    return ok;
}

} // namespace Vexmira
