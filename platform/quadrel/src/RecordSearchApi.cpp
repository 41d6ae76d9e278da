// The SDK's searches of recordings (files, PC-NVR files, events, labels, smart hits, pictures) and
// the label and picture calls: argument checks and journal, then the world's recording index.

#include "CRecordIndex.h"
#include "CRecordSearches.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>

using QuadrelSim::CRecordIndex;
using QuadrelSim::CSimCall;
using QuadrelSim::CSimWorld;
using QuadrelSim::RecordKey;

namespace
{

// Tells which record layout a search's entries have. The next and close functions name the kinds
// they accept, so a handle from one search family is refused by another.
enum class Kind
{
    File,
    PcNvrFile,
    Event,
    Label,
    Smart,
    Picture,
};

// One open search. All results are collected when it is opened and stored as raw record bytes, so
// later changes to the recordings do not alter what it returns.
struct Search
{
    Kind kind = Kind::File;
    std::vector<std::vector<uint8_t>> entries; // result records, in order
    // Index of the entry to hand out next, and so also the number already delivered.
    size_t next = 0;
    // World time in milliseconds; before it, fetching answers QDR_FIND_BUSY.
    int64_t busyUntilMs = 0;
    // Number of entries delivered before fetching starts to fail; a negative value means it does
    // not fail.
    int failAfter = -1;
    uint32_t failError = 0;
};

// Guards the map and the handle counter. It is not recursive, so code that holds it must not call
// Open, Next, Close or ResetRecordSearches.
std::mutex g_mtxSearches;
std::map<int32_t, Search> g_mapSearches;
// The first handle is 0, which is valid; failure is -1. The counter is not set back when searches
// are cleared, so an old handle does not come to mean a newer search.
int32_t g_iNextHandle = 0;

// Copies the record's memory as it is, so Record must be a plain structure without pointers or
// owning members.
template <typename Record> std::vector<uint8_t> Bytes(const Record& record)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(p, p + sizeof(Record));
}

// Applies the search options to results that are already filtered, then stores them under a new
// handle. The options are taken once per search, so changing them later does not affect a search
// that is already open.
int32_t Open(Kind kind, std::vector<std::vector<uint8_t>> entries)
{
    const CRecordIndex::SearchOptions options = CRecordIndex::Instance().TakeOptions();
    Search search;
    search.kind = kind;
    // Cuts the list to the limit. With a limit of 0 nothing is left, and the first fetch then
    // answers QDR_FIND_NONE, just as for a search without hits.
    if (entries.size() > static_cast<size_t>(std::max(0, options.limit)))
        entries.resize(static_cast<size_t>(std::max(0, options.limit)));
    search.entries = std::move(entries);
    search.busyUntilMs = CSimWorld::Instance().Clock().Now() + options.busyMs;
    search.failAfter = options.failAfter;
    // An error of 0 would report a failure without a reason, so QDR_ERR_OPERATION takes its place.
    search.failError = options.failError ? options.failError : static_cast<uint32_t>(QDR_ERR_OPERATION);
    std::lock_guard<std::mutex> lock(g_mtxSearches);
    const int32_t handle = g_iNextHandle++;
    g_mapSearches[handle] = std::move(search);
    return handle;
}

// The next entry of a search into out: one of QDR_FIND_...; a failure leaves its error in *error.
int32_t Next(int32_t handle, std::initializer_list<Kind> kinds, void* out, size_t size, uint32_t* error)
{
    std::lock_guard<std::mutex> lock(g_mtxSearches);
    auto it = g_mapSearches.find(handle);
    // The kind check also protects the copy below: it ensures that the stored bytes have the
    // layout the caller's structure expects. A handle of the wrong kind leaves that search open
    // and its position unchanged.
    if (!out || it == g_mapSearches.end() ||
        std::find(kinds.begin(), kinds.end(), it->second.kind) == kinds.end())
    {
        *error = QDR_ERR_PARAMETER;
        return QDR_FIND_FAILED;
    }
    Search& s = it->second;
    // Tested before the planned failure and before the end, so a busy search shows neither until
    // its time has come. The position does not move, and the caller can simply ask again.
    if (CSimWorld::Instance().Clock().Now() < s.busyUntilMs)
        return QDR_FIND_BUSY;
    // With failAfter 2, the fetches at next 0 and 1 deliver entries and the one at next 2 fails.
    // As next stays at 2, further fetches fail too. If the search holds just one entry, next stops
    // at 1 and the normal end is reported instead.
    if (s.failAfter >= 0 && s.next >= static_cast<size_t>(s.failAfter))
    {
        *error = s.failError;
        return QDR_FIND_FAILED;
    }
    // Separates a search that found nothing from one whose entries have all been delivered.
    if (s.next >= s.entries.size())
        return s.entries.empty() ? QDR_FIND_NONE : QDR_FIND_END;
    const std::vector<uint8_t>& entry = s.entries[s.next++];
    // Copies no more than the smaller of the two sizes, so neither the caller's structure nor the
    // stored entry is overrun.
    std::memcpy(out, entry.data(), std::min(size, entry.size()));
    return QDR_FIND_FOUND;
}

// Removes the search and frees its entries. An unknown handle, one closed before, or one of
// another kind returns false and changes nothing.
bool Close(int32_t handle, std::initializer_list<Kind> kinds)
{
    std::lock_guard<std::mutex> lock(g_mtxSearches);
    auto it = g_mapSearches.find(handle);
    if (it == g_mapSearches.end() || std::find(kinds.begin(), kinds.end(), it->second.kind) == kinds.end())
        return false;
    g_mapSearches.erase(it);
    return true;
}

// Calendar fields into seconds; all zero gives `zero`; false for a date that does not exist.
bool ReadTime(const QDR_TIME& t, int64_t zero, int64_t* seconds)
{
    // Only a fully zero time counts as left out. A time with just some fields zero, such as hour 5
    // with year 0, goes on to the range check and is refused.
    if (!t.year && !t.month && !t.day && !t.hour && !t.minute && !t.second)
    {
        *seconds = zero;
        return true;
    }
    // Checks each field by itself. Whether the day fits its month is not decided here; day 31
    // passes for every month.
    if (t.year < 1970 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 ||
        t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return false;
    *seconds = CRecordIndex::LocalSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
    // A negative result from LocalSeconds is refused, so times handed on from here are not below
    // zero.
    return *seconds >= 0;
}

// Relies on QDR_TIME declaring its members in the same order as LocalFields fills them: year,
// month, day, hour, minute, second.
QDR_TIME WriteTime(int64_t seconds)
{
    int f[6];
    CRecordIndex::LocalFields(seconds, f);
    return QDR_TIME{f[0], f[1], f[2], f[3], f[4], f[5]};
}

// A text field read up to its NUL or its width.
std::string Field(const char* field, size_t width)
{
    return std::string(field, strnlen(field, width));
}

// Half of the largest value, so that adding an offset to an open end does not overflow.
constexpr int64_t kNoEnd = std::numeric_limits<int64_t>::max() / 2;

// A condition's range: an all-zero start is the beginning, an all-zero stop no end.
bool ReadRange(const QDR_TIME& start, const QDR_TIME& stop, int64_t* from, int64_t* to)
{
    // Both times are read before they are compared. A range whose start equals its stop is
    // accepted; one that runs backwards is not.
    return ReadTime(start, 0, from) && ReadTime(stop, kNoEnd, to) && *from <= *to;
}

// The common start of the search calls: journal, init, argument, login and range checks.
class CSearchCall
{
public:
    // Checks in a fixed order: SDK initialised, arguments present, then session and device. A null
    // argument is therefore reported without a round trip to the device. failureResult is -1 for
    // functions that return a handle and QDR_FALSE for those that return QDR_BOOL.
    CSearchCall(const char* function, int32_t userId, bool argumentsPresent, int64_t failureResult = -1)
        : m_call(function, failureResult, true)
    {
        // Only the user id is journaled at this point, because the condition may be null. The
        // callers call Args again with its fields once Usable() has confirmed it.
        m_call.Args("userId=%d", userId);
        // When Begin refuses the call, the object stays unusable and no further error is set; the
        // caller just returns its failure value.
        if (!m_call.Begin(userId))
            return;
        if (!CSimWorld::Instance().IsInitialised())
            m_uError = QDR_ERR_NOT_INIT;
        else if (!argumentsPresent)
            m_uError = QDR_ERR_PARAMETER;
        else
            m_uError = CSimWorld::Instance().RecordSource(userId, &m_iDevice);
        m_bUsable = m_uError == QDR_ERR_NONE;
        if (!m_bUsable)
            m_call.Fail(m_uError);
    }

    bool Usable() const { return m_bUsable; }
    int Device() const { return m_iDevice; }
    CSimCall& Call() { return m_call; }
    // Functions that return a handle pass this value straight on. The QDR_BOOL functions ignore it
    // and return QDR_FALSE themselves.
    int32_t Fail(uint32_t error)
    {
        m_bUsable = false;
        return static_cast<int32_t>(m_call.Fail(error));
    }
    // Last step of a successful search: stores the entries and journals the new handle as the
    // call's result.
    int32_t Opened(Kind kind, std::vector<std::vector<uint8_t>> entries)
    {
        return static_cast<int32_t>(m_call.Done(Open(kind, std::move(entries))));
    }

private:
    CSimCall m_call;
    bool m_bUsable = false;
    uint32_t m_uError = QDR_ERR_NONE;
    int m_iDevice = -1;
};

// Shared body of the fetch functions. A null out pointer may be passed in, as Next checks it; the
// callers' sizeof(*data) does not read through the pointer.
int32_t NextCall(const char* function, int32_t handle, std::initializer_list<Kind> kinds, void* out,
                 size_t size)
{
    CSimCall call(function, QDR_FIND_FAILED, true);
    call.Args("findHandle=%d", handle);
    if (!call.Begin())
        return QDR_FIND_FAILED;
    uint32_t error = QDR_ERR_NONE;
    const int32_t status = Next(handle, kinds, out, size, &error);
    // Busy, none and end are ordinary answers and complete the call with Done. Only
    // QDR_FIND_FAILED goes through Fail with the error that Next has left.
    return static_cast<int32_t>(status == QDR_FIND_FAILED ? call.Fail(error) : call.Done(status));
}

QDR_BOOL CloseCall(const char* function, int32_t handle, std::initializer_list<Kind> kinds)
{
    CSimCall call(function, QDR_FALSE, true);
    call.Args("findHandle=%d", handle);
    if (!call.Begin())
        return QDR_FALSE;
    return static_cast<QDR_BOOL>(Close(handle, kinds) ? call.Done(QDR_TRUE) : call.Fail(QDR_ERR_PARAMETER));
}

// Accepts 0 to 13 and 255. The type itself is not interpreted here but passed to the index.
bool FileTypeValid(int32_t type)
{
    return (type >= 0 && type <= 13) || type == 255;
}

// 255 lets both through, 0 only unlocked files and 1 only locked ones. Other values match nothing,
// so such a search opens normally but is empty.
bool LockedMatches(int32_t filter, bool locked)
{
    return filter == 255 || (filter == 0 && !locked) || (filter == 1 && locked);
}

// Files of a key as result records of either layout.
template <typename Record>
std::vector<std::vector<uint8_t>> FileEntries(const RecordKey& key, int64_t from, int64_t to, int32_t type,
                                              int32_t lockedFilter, bool useCard)
{
    std::vector<std::vector<uint8_t>> entries;
    // A search by card number is answered with an empty list, not with an error.
    if (useCard) // the world's recordings carry no card numbers
        return entries;
    for (const auto& f : CRecordIndex::Instance().Files(key, from, to, type))
    {
        if (!LockedMatches(lockedFilter, f.locked))
            continue;
        // Starts from zero, so fields not set below reach the caller as 0.
        Record r{};
        QuadrelSim::CopyText(r.fileName, sizeof(r.fileName), f.name);
        r.start = WriteTime(f.start);
        r.stop = WriteTime(f.end);
        r.fileSize = f.size;
        r.locked = f.locked ? 1 : 0;
        r.fileType = static_cast<uint8_t>(f.fileType);
        entries.push_back(Bytes(r));
    }
    return entries;
}

// Start channel of a recorder (event flags count from it).
int StartChannel(int deviceId)
{
    QuadrelSim::DeviceSetup setup;
    return CSimWorld::Instance().GetDevice(deviceId, &setup) ? setup.startChannel : 1;
}

} // namespace

namespace QuadrelSim
{

// Drops every open search. Fetching or closing with one of the old handles then fails with
// QDR_ERR_PARAMETER.
void ResetRecordSearches()
{
    std::lock_guard<std::mutex> lock(g_mtxSearches);
    g_mapSearches.clear();
}

// Turns a login into the device whose recordings are searched. Returns an error code, and writes
// deviceId only on success.
uint32_t CSimWorld::RecordSource(int32_t userId, int* deviceId)
{
    int id = -1;
    if (const uint32_t error = SessionDevice(userId, &id))
        return error;
    if (const uint32_t error = RoundTrip(id))
        return error;
    // Looked up again because the session may have ended, or changed, while the round trip was
    // under way. The device id comes from this second answer.
    if (const uint32_t error = SessionDevice(userId, &id))
        return error;
    *deviceId = id;
    return QDR_ERR_NONE;
}

} // namespace QuadrelSim

extern "C"
{

    int32_t QDR_FindFile_V30(int32_t userId, const QDR_FILECOND_V30* condition)
    {
        CSearchCall s("QDR_FindFile_V30", userId, condition != nullptr);
        if (!s.Usable())
            return -1;
        s.Call().Args("userId=%d, channel=%d, fileType=%d, locked=%d", userId, condition->channel,
                      condition->fileType, condition->lockedFilter);
        int64_t from = 0, to = 0;
        // The arguments are checked before the channel, so a call with both a bad range and an
        // unknown channel reports QDR_ERR_PARAMETER.
        if (!FileTypeValid(condition->fileType) || !ReadRange(condition->start, condition->stop, &from, &to))
            return s.Fail(QDR_ERR_PARAMETER);
        // The last part of the key is the source device. It is 0 here; the PC-NVR search fills it
        // with the id of the device that was recorded.
        const RecordKey key{s.Device(), condition->channel, 0};
        if (!CRecordIndex::Instance().HasChannel(key))
            return s.Fail(QDR_ERR_CHANNEL);
        return s.Opened(Kind::File,
                        FileEntries<QDR_FINDDATA_V30>(key, from, to, condition->fileType,
                                                      condition->lockedFilter, condition->useCard));
    }

    int32_t QDR_FindNextFile_V30(int32_t findHandle, QDR_FINDDATA_V30* data)
    {
        return NextCall("QDR_FindNextFile_V30", findHandle, {Kind::File}, data, sizeof(*data));
    }

    QDR_BOOL QDR_FindClose_V30(int32_t findHandle)
    {
        // Event searches have no close function of their own here, so this one ends them as well.
        return CloseCall("QDR_FindClose_V30", findHandle, {Kind::File, Kind::Event});
    }

    int32_t QDR_FindFile_PCNVR(int32_t userId, const QDR_FILECOND_PCNVR* condition)
    {
        CSearchCall s("QDR_FindFile_PCNVR", userId, condition != nullptr);
        if (!s.Usable())
            return -1;
        const std::string address = Field(condition->address, sizeof(condition->address));
        const std::string serial = Field(condition->serialNumber, sizeof(condition->serialNumber));
        s.Call().Args("userId=%d, address=%s, port=%u, channel=%d, fileType=%d", userId, address.c_str(),
                      condition->port, condition->channel, condition->fileType);
        int64_t from = 0, to = 0;
        // The structure's size member must match exactly; a caller that left it unset is refused.
        if (condition->size != sizeof(QDR_FILECOND_PCNVR) || !FileTypeValid(condition->fileType) ||
            !ReadRange(condition->start, condition->stop, &from, &to))
            return s.Fail(QDR_ERR_PARAMETER);
        std::vector<std::vector<uint8_t>> entries;
        // The condition names the recorded device by address and port, while the login belongs to
        // the recorder. The key below therefore holds both ids.
        const int source = CSimWorld::Instance().FindDevice(address, condition->port);
        QuadrelSim::DeviceSetup setup;
        // An unknown source or a different serial number is no error: the search opens without
        // entries and the first fetch answers QDR_FIND_NONE. An empty serial in the condition
        // skips the comparison.
        if (source > 0 && CSimWorld::Instance().GetDevice(source, &setup) &&
            (serial.empty() || serial == setup.serial))
            entries = FileEntries<QDR_FINDDATA_PCNVR>({s.Device(), condition->channel, source}, from, to,
                                                      condition->fileType, condition->lockedFilter,
                                                      condition->useCard);
        return s.Opened(Kind::PcNvrFile, std::move(entries));
    }

    int32_t QDR_FindNextFile_PCNVR(int32_t findHandle, QDR_FINDDATA_PCNVR* data)
    {
        return NextCall("QDR_FindNextFile_PCNVR", findHandle, {Kind::PcNvrFile}, data, sizeof(*data));
    }

    QDR_BOOL QDR_FindClose_PCNVR(int32_t findHandle)
    {
        return CloseCall("QDR_FindClose_PCNVR", findHandle, {Kind::PcNvrFile});
    }

    int32_t QDR_FindFileByEvent(int32_t userId, const QDR_EVENTCOND* condition)
    {
        CSearchCall s("QDR_FindFileByEvent", userId, condition != nullptr);
        if (!s.Usable())
            return -1;
        s.Call().Args("userId=%d, majorType=%u, minorType=0x%x", userId, condition->majorType,
                      condition->minorType);
        int64_t from = 0, to = 0;
        if (condition->majorType > 1 || !ReadRange(condition->start, condition->stop, &from, &to))
            return s.Fail(QDR_ERR_PARAMETER);
        const int start = StartChannel(s.Device());
        // For major type 0 the flags stand for channels and count from the recorder's start
        // channel: with start 33, flags[2] selects channel 35. For major type 1 the index is
        // passed on unchanged.
        std::vector<int> flags;
        for (int i = 0; i < 64; ++i)
            if (condition->flags[i])
                flags.push_back(condition->majorType == 0 ? start + i : i);
        std::vector<std::vector<uint8_t>> entries;
        for (const auto& e :
             CRecordIndex::Instance().Events(s.Device(), condition->majorType, flags, from, to))
        {
            QDR_EVENTDATA d{};
            d.majorType = condition->majorType;
            d.minorType = 0xFFFF;
            d.start = WriteTime(e.start);
            d.stop = WriteTime(e.end);
            // Turns channel numbers back into positions: with start 33, channel 35 sets
            // channels[2]. Channels outside the 64 positions are left out, as they would write
            // beyond the array.
            for (int c : e.channels)
                if (c - start >= 0 && c - start < 64)
                    d.channels[c - start] = 1;
            entries.push_back(Bytes(d));
        }
        return s.Opened(Kind::Event, std::move(entries));
    }

    int32_t QDR_FindNextEvent(int32_t findHandle, QDR_EVENTDATA* data)
    {
        return NextCall("QDR_FindNextEvent", findHandle, {Kind::Event}, data, sizeof(*data));
    }

    int32_t QDR_FindRecordLabel(int32_t userId, const QDR_LABEL_COND* condition)
    {
        CSearchCall s("QDR_FindRecordLabel", userId, condition != nullptr);
        if (!s.Usable())
            return -1;
        const std::string name = Field(condition->name, sizeof(condition->name));
        s.Call().Args("userId=%d, channel=%d, name=%s", userId, condition->channel, name.c_str());
        int64_t from = 0, to = 0;
        if (condition->size != sizeof(QDR_LABEL_COND) ||
            !ReadRange(condition->start, condition->stop, &from, &to))
            return s.Fail(QDR_ERR_PARAMETER);
        const RecordKey key{s.Device(), condition->channel, 0};
        if (!CRecordIndex::Instance().HasChannel(key))
            return s.Fail(QDR_ERR_CHANNEL);
        std::vector<std::vector<uint8_t>> entries;
        for (const auto& l : CRecordIndex::Instance().Labels(key, from, to))
        {
            // The name matches anywhere in the label's name, and case counts. An empty name lets
            // every label through.
            if (!name.empty() && l.name.find(name) == std::string::npos)
                continue;
            QDR_LABEL_INFO info{};
            QuadrelSim::CopyText(info.name, sizeof(info.name), l.name);
            info.time = WriteTime(l.time);
            QuadrelSim::CopyText(info.id, sizeof(info.id), l.id);
            entries.push_back(Bytes(info));
        }
        return s.Opened(Kind::Label, std::move(entries));
    }

    int32_t QDR_FindNextLabel(int32_t findHandle, QDR_LABEL_INFO* label)
    {
        return NextCall("QDR_FindNextLabel", findHandle, {Kind::Label}, label, sizeof(*label));
    }

    QDR_BOOL QDR_StopFindLabel(int32_t findHandle)
    {
        return CloseCall("QDR_StopFindLabel", findHandle, {Kind::Label});
    }

    QDR_BOOL QDR_ModifyRecordLabel(int32_t userId, const QDR_LABEL_MODIFY* label)
    {
        CSearchCall s("QDR_ModifyRecordLabel", userId, label != nullptr, QDR_FALSE);
        if (!s.Usable())
            return QDR_FALSE;
        const std::string id = Field(label->id, sizeof(label->id));
        s.Call().Args("userId=%d, id=%s", userId, id.c_str());
        // The rename fails with QDR_ERR_PARAMETER if the index does not accept the id or the new
        // name for this device.
        if (!CRecordIndex::Instance().RenameLabel(s.Device(), id, Field(label->name, sizeof(label->name))))
        {
            s.Fail(QDR_ERR_PARAMETER);
            return QDR_FALSE;
        }
        return static_cast<QDR_BOOL>(s.Call().Done(QDR_TRUE));
    }

    QDR_BOOL QDR_DelRecordLabel(int32_t userId, const QDR_LABEL_DELETE* labels)
    {
        CSearchCall s("QDR_DelRecordLabel", userId, labels != nullptr, QDR_FALSE);
        if (!s.Usable())
            return QDR_FALSE;
        s.Call().Args("userId=%d, mode=%u, count=%u", userId, labels->mode, labels->count);
        // Only mode 1, a list of ids, is handled. The count must be from 1 to 25 before it is used
        // to index ids.
        if (labels->size != sizeof(QDR_LABEL_DELETE) || labels->mode != 1 || labels->count < 1 ||
            labels->count > 25)
        {
            s.Fail(QDR_ERR_PARAMETER);
            return QDR_FALSE;
        }
        // Every label must exist before any goes: a bad list deletes nothing.
        for (int i = 0; i < labels->count; ++i)
            if (!CRecordIndex::Instance().LabelExists(s.Device(), Field(labels->ids[i], 64)))
            {
                s.Fail(QDR_ERR_PARAMETER);
                return QDR_FALSE;
            }
        // An id listed twice passes the check above; the result of DeleteLabel is not looked at,
        // so the call still succeeds.
        for (int i = 0; i < labels->count; ++i)
            CRecordIndex::Instance().DeleteLabel(s.Device(), Field(labels->ids[i], 64));
        return static_cast<QDR_BOOL>(s.Call().Done(QDR_TRUE));
    }

    int32_t QDR_SmartSearch(int32_t userId, const QDR_SMART_COND* condition)
    {
        CSearchCall s("QDR_SmartSearch", userId, condition != nullptr);
        if (!s.Usable())
            return -1;
        s.Call().Args("userId=%d, channel=%u, level=%u", userId, condition->channel, condition->level);
        int64_t from = 0, to = 0;
        // The level must be 1, 2 or 3; it goes to the index together with the area.
        if (condition->level < 1 || condition->level > 3 ||
            !ReadRange(condition->start, condition->stop, &from, &to))
            return s.Fail(QDR_ERR_PARAMETER);
        const RecordKey key{s.Device(), condition->channel, 0};
        if (!CRecordIndex::Instance().HasChannel(key))
            return s.Fail(QDR_ERR_CHANNEL);
        std::vector<std::vector<uint8_t>> entries;
        // The area is passed as a pointer to its first cell, so the index reads the
        // two-dimensional grid as one run, row after row.
        for (const auto& [start, end] :
             CRecordIndex::Instance().SmartHits(key, from, to, &condition->area[0][0], condition->level))
        {
            QDR_SMART_RESULT r{};
            r.start = WriteTime(start);
            r.stop = WriteTime(end);
            entries.push_back(Bytes(r));
        }
        return s.Opened(Kind::Smart, std::move(entries));
    }

    int32_t QDR_SearchNextInfo(int32_t findHandle, QDR_SMART_RESULT* result)
    {
        return NextCall("QDR_SearchNextInfo", findHandle, {Kind::Smart}, result, sizeof(*result));
    }

    QDR_BOOL QDR_StopSearch(int32_t findHandle)
    {
        return CloseCall("QDR_StopSearch", findHandle, {Kind::Smart});
    }

    int32_t QDR_FindPicture(int32_t userId, const QDR_PICTURE_COND* condition)
    {
        CSearchCall s("QDR_FindPicture", userId, condition != nullptr);
        if (!s.Usable())
            return -1;
        s.Call().Args("userId=%d, channel=%d, type=%u", userId, condition->channel, condition->pictureType);
        int64_t from = 0, to = 0;
        if (condition->size != sizeof(QDR_PICTURE_COND) ||
            !ReadRange(condition->start, condition->stop, &from, &to))
            return s.Fail(QDR_ERR_PARAMETER);
        const RecordKey key{s.Device(), condition->channel, 0};
        if (!CRecordIndex::Instance().HasChannel(key))
            return s.Fail(QDR_ERR_CHANNEL);
        std::vector<std::vector<uint8_t>> entries;
        // The world's pictures are timed ones (type 0) without card numbers.
        if (!condition->useCard && (condition->pictureType == 0 || condition->pictureType == 255))
            for (const auto& p : CRecordIndex::Instance().Pictures(key, from, to))
            {
                QDR_PICTURE_INFO info{};
                QuadrelSim::CopyText(info.fileName, sizeof(info.fileName), p.name);
                info.time = WriteTime(p.time);
                info.fileSize = p.size;
                entries.push_back(Bytes(info));
            }
        return s.Opened(Kind::Picture, std::move(entries));
    }

    int32_t QDR_FindNextPicture(int32_t findHandle, QDR_PICTURE_INFO* picture)
    {
        return NextCall("QDR_FindNextPicture", findHandle, {Kind::Picture}, picture, sizeof(*picture));
    }

    QDR_BOOL QDR_CloseFindPicture(int32_t findHandle)
    {
        return CloseCall("QDR_CloseFindPicture", findHandle, {Kind::Picture});
    }

    QDR_BOOL QDR_GetPicture_V30(int32_t userId, const char* fileName, char* buffer, uint32_t bufferSize,
                                uint32_t* returned)
    {
        // Both the name and the buffer are required, so the size cannot be asked for with a null
        // buffer. A real buffer with bufferSize 0 serves that purpose.
        CSearchCall s("QDR_GetPicture_V30", userId, fileName && buffer, QDR_FALSE);
        if (!s.Usable())
            return QDR_FALSE;
        const std::string name = Field(fileName, 64);
        s.Call().Args("userId=%d, fileName=%s, bufferSize=%u", userId, name.c_str(), bufferSize);
        std::vector<uint8_t> jpeg;
        if (!CRecordIndex::Instance().PictureBytes(s.Device(), name, &jpeg))
        {
            s.Fail(QDR_ERR_PARAMETER);
            return QDR_FALSE;
        }
        // Written before the size check, so a caller whose buffer is too small learns the size
        // needed and can call again.
        if (returned)
            *returned = static_cast<uint32_t>(jpeg.size());
        if (jpeg.size() > bufferSize)
        {
            s.Fail(QDR_ERR_BUFFER_TOO_SMALL);
            return QDR_FALSE;
        }
        std::memcpy(buffer, jpeg.data(), jpeg.size());
        return static_cast<QDR_BOOL>(s.Call().Done(QDR_TRUE));
    }

} // extern "C"
