// Fills the three local logs of a site through their table classes, then times the local log search as
// the log page's worker runs it: the first batch (the capped count, the first page of 500 rows and
// their names) for one day and for 30 days, a whole day page by page, and a comment update. Beside
// each, in the same run, the same reads on a bare sqlite3 connection (the time range alone, no scope);
// also the bytes each row takes in the file.
//
// The rows of each log are spread evenly over --days days ending now, so one day holds a --days-th of
// them and 30 days reach the 100,000-row cap at a million rows.
//
// Usage: vx_bench_logsearch [--alarm-rows N] [--operation-rows N] [--system-rows N] [--days D] [--rounds K]
#include "BenchSupport.h"
#include "DataProcess/CAlarmLogDataProcess.h"
#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/CGroupDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/COperationLogDataProcess.h"
#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSecretStore.h"
#include "DataProcess/CStreamDataProcess.h"
#include "DataProcess/CSystemLogDataProcess.h"
#include "DataProcess/CUserDataProcess.h"
#include "DataProcess/DataProcessHelper.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogSearch.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "Public/FormatDateTime.h"
#include "Public/ModuleText.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>

using namespace VxBench;
using namespace Vexmira;

namespace
{

// Measures the program's own search against plain SQL on the same database file. BuildSite writes
// devices, cameras and users and returns their keys, which FillLogs puts into the log rows;
// LoadModule then fills the managers that the Names overloads consult. Measure runs TimeSearch and
// TimeBare in turn and gathers both in a Figures, from which the print functions take medians. The
// site must exist before the logs, and the managers must be loaded before the first search. Mgr is
// only a shorthand for the singleton access.
template <typename T> T* Mgr()
{
    return CSingleton<T>::GetInstance();
}

// 50 devices of 4 channels make 200 channels, which divide evenly into 5 groups of 40 cameras.
// With an uneven split the channels left over would get no camera.
constexpr int kDevices = 50;
constexpr int kChannelsPerDevice = 4;
constexpr int kGroups = 5;
constexpr int kUsers = 3;
constexpr int64_t kDay = 86400;

// Ends the whole process with code 2, since timings over partly filled tables would mean nothing.
void Require(bool ok, const char* what)
{
    if (!ok)
    {
        std::fprintf(stderr, "filling the database failed: %s\n", what);
        std::exit(2);
    }
}

// Holds the keys the database gave out, so that the log rows can point to records that exist.
struct Site
{
    // Channel key and its device's key, in channel order.
    std::vector<std::pair<int32_t, int32_t>> vecChannels;
    std::vector<int32_t> vecGroups;
    // Camera key and its group's key.
    std::vector<std::pair<int32_t, int32_t>> vecStreams;
    std::vector<int32_t> vecUsers;
};

// Inserts parents before children, because a channel needs its device's key and a camera needs the
// keys of its group and its channel.
Site BuildSite()
{
    Site site;
    // One transaction covers the whole site, so several hundred inserts cost a single commit.
    CNetSysTransaction transaction;
    for (int d = 0; d < kDevices; ++d)
    {
        tagDeviceData device;
        CopyFixedText(device.Name, "Encoder " + std::to_string(d + 1));
        CopyFixedText(device.Address, "198.51.100." + std::to_string(d + 1));
        CopyFixedText(device.Identifier, "SN" + std::to_string(100000 + d));
        device.InputChanNum = kChannelsPerDevice;
        device.RealChanNum = kChannelsPerDevice;
        device.DVRType = 3;
        // Insert also fills in the new key: device.LSH is read right after it for the channels.
        Require(CDeviceDataProcess::Insert(device), "device");
        for (int c = 0; c < kChannelsPerDevice; ++c)
        {
            tagChannelData channel;
            CopyFixedText(channel.Name, "Camera0" + std::to_string(c + 1));
            channel.DeviceLSH = device.LSH;
            channel.ChannelNo = c + 1;
            Require(CChannelDataProcess::Insert(channel), "channel");
            site.vecChannels.emplace_back(channel.LSH, device.LSH);
        }
    }
    // 200 channels over 5 groups give 40 cameras to each.
    const size_t uPerGroup = site.vecChannels.size() / kGroups;
    for (int g = 0; g < kGroups; ++g)
    {
        tagGroupData group;
        CopyFixedText(group.Name, "Site " + std::to_string(g + 1));
        Require(CGroupDataProcess::Insert(group), "group");
        site.vecGroups.push_back(group.LSH);
        for (size_t s = 0; s < uPerGroup; ++s)
        {
            StreamInfo stream;
            CopyFixedText(stream.Name, "Camera " + std::to_string(g * uPerGroup + s + 1));
            stream.GroupLSH = group.LSH;
            // Each group takes the next run of channels: group 2, camera 3 is channel 2 * 40 + 3 =
            // 83, and its name counts from 1, "Camera 84".
            stream.ChannelLSH = site.vecChannels[g * uPerGroup + s].first;
            stream.Sequence = static_cast<int32_t>(s);
            Require(CStreamDataProcess::Insert(stream), "camera");
            site.vecStreams.emplace_back(stream.LSH, group.LSH);
        }
    }
    for (int u = 0; u < kUsers; ++u)
    {
        USER_DATA user;
        // The first user is the super administrator "admin"; the others become "operator1" and
        // "operator2".
        CopyFixedText(user.Name, u == 0 ? std::string("admin") : "operator" + std::to_string(u));
        user.Type = u == 0 ? USER_DATA::SuperAdmin : 2;
        Require(CUserDataProcess::Insert(user), "user");
        site.vecUsers.push_back(user.LSH);
    }
    Require(transaction.Commit(), "site");
    return site;
}

// The size of the database from its page count and page size. FillLogs takes the difference around
// each fill, so the growth of a table's indexes is included in its bytes per row.
int64_t FileBytes()
{
    int64_t i64Pages = 0;
    int64_t i64PageSize = 0;
    QueryInt("PRAGMA page_count;", {}, i64Pages);
    QueryInt("PRAGMA page_size;", {}, i64PageSize);
    return i64Pages * i64PageSize;
}

// Inserts iRows rows made by fill(row, i) in batches; the rows' times go evenly from i64First up to
// i64Last, oldest first, as the writer stores them.
template <typename Row, typename Fill, typename Insert>
void FillTable(int iRows, int64_t i64First, int64_t i64Last, Fill fill, Insert insert)
{
    // Bounds the size of a transaction: 120,000 rows are committed as 50,000, 50,000 and 20,000.
    constexpr int kBatch = 50000;
    // The loop has no step of its own because the inner loop advances i. With iRows at 0 nothing
    // is written.
    for (int i = 0; i < iRows;)
    {
        CNetSysTransaction transaction;
        for (const int iEnd = std::min(iRows, i + kBatch); i < iEnd; ++i)
        {
            Row row;
            // Multiplying before dividing keeps the spacing exact to the second: with 11 rows over
            // 100 seconds, row 3 falls at 30 and the last row at 100. The lower bound of 1 avoids
            // dividing by zero for a single row, which gets i64First.
            row.HappenTime = i64First + (i64Last - i64First) * i / std::max(1, iRows - 1);
            fill(row, i);
            Require(insert(row), "log row");
        }
        Require(transaction.Commit(), "log rows");
    }
}

// Fills the three tables one after another and returns the bytes per row of each in
// arrBytesPerRow, as alarm, operation, system. The sizes come from the growth of the whole file,
// so nothing else may write to it meanwhile.
void FillLogs(const Site& site, int iAlarms, int iOperations, int iSystem, int64_t i64First, int64_t i64Last,
              int64_t (&arrBytesPerRow)[3])
{
    // Goes with kAlarmTexts by position: both are indexed with i % 8, so they need the same length
    // and order. Motion detection takes three of the eight places and is therefore the commonest.
    static const int32_t kAlarmTypes[] = {3, 3, 3, 0, 2, 6, 901, 905};
    static const char* const kAlarmTexts[] = {
        "Motion Detection Alarm", "Motion Detection Alarm", "Motion Detection Alarm",    "Sensor Alarm",
        "Video Lost Alarm",       "Video Tampering Alarm",  "Cross armed surface alarm", "Loitering alarm"};
    static const int32_t kOperationCodes[] = {1, 201, 203, 301, 801, 1001, 1300, 1400, 1800, 1901};
    int64_t i64Before = FileBytes();
    FillTable<ALARM_LOG_DATA>(
        iAlarms, i64First, i64Last,
        [&](ALARM_LOG_DATA& row, int i)
        {
            // Steps through the channels in a scattered order: 7919 shares no factor with 200, so
            // the pick goes through all channels before it repeats. Row 1 takes channel 119, row 2
            // channel 38. The cast keeps the product from overflowing an int at high row counts.
            const auto& channel =
                site.vecChannels[(static_cast<size_t>(i) * 7919u) % site.vecChannels.size()];
            row.DeviceLSH = channel.second;
            // A tenth are device-wide (disk) alarms.
            row.ChannelLSH = i % 10 == 9 ? -1 : channel.first;
            // The same i % 10 test decides the channel, the type and the text, so a device-wide
            // row is consistent in all three.
            row.LogType = i % 10 == 9 ? 1 : kAlarmTypes[i % 8];
            CopyFixedText(row.Content, i % 10 == 9 ? "HDD Full Alarm" : kAlarmTexts[i % 8]);
            CopyFixedText(row.Details, "Encoder " + std::to_string(channel.second) + " Camera0" +
                                           std::to_string(channel.first % 4 + 1));
            row.CurrentUserLSH = site.vecUsers[static_cast<size_t>(i) % site.vecUsers.size()];
            // Every twentieth row has a snapshot, with file keys counting up from 1: row 0 gets 1,
            // row 20 gets 2, row 40 gets 3. The rest carry -1.
            row.IsSnapshot = i % 20 == 0;
            row.SnapShotFileLSH = row.IsSnapshot ? i / 20 + 1 : -1;
        },
        [](ALARM_LOG_DATA& row) { return CAlarmLogDataProcess::Insert(row); });
    int64_t i64After = FileBytes();
    // The growth is divided by the rows just written; a table left empty reports 0 instead of
    // dividing by zero.
    arrBytesPerRow[0] = iAlarms ? (i64After - i64Before) / iAlarms : 0;
    i64Before = i64After;
    FillTable<tagOperationLogData>(
        iOperations, i64First, i64Last,
        [&](tagOperationLogData& row, int i)
        {
            // The same scattering as for the alarms, with step 131: row 1 picks camera 131, row 2
            // camera 62.
            const auto& stream = site.vecStreams[(static_cast<size_t>(i) * 131u) % site.vecStreams.size()];
            row.LogType = kOperationCodes[i % 10];
            // Half concern a camera of a group, half the client alone.
            const bool bCamera = i % 2 == 0;
            // Both keys come from one pair, so the camera always belongs to the group named; a row
            // about the client alone has -1 in both.
            row.GroupLSH = bCamera ? stream.second : -1;
            row.StreamLSH = bCamera ? stream.first : -1;
            CopyFixedText(row.Content, bCamera ? "Start Preview" : "Local Log Search");
            row.CurrentUserLSH = site.vecUsers[static_cast<size_t>(i) % site.vecUsers.size()];
            // Every fiftieth row has a clip, numbered like the snapshots: row 100 gets key 3.
            row.IsClip = i % 50 == 0;
            row.ClipFileLSH = row.IsClip ? i / 50 + 1 : -1;
        },
        [](const tagOperationLogData& row) { return COperationLogDataProcess::Insert(row); });
    i64After = FileBytes();
    arrBytesPerRow[1] = iOperations ? (i64After - i64Before) / iOperations : 0;
    i64Before = i64After;
    FillTable<tagSystemLogData>(
        iSystem, i64First, i64Last,
        [&](tagSystemLogData& row, int i)
        {
            // The four types 0 to 3 follow one another while the text alternates, so an even type
            // is a login and an odd one a logout.
            row.LogType = i % 4;
            CopyFixedText(row.Content, i % 2 ? "User Logout" : "User Login");
            row.CurrentUserLSH = site.vecUsers[static_cast<size_t>(i) % site.vecUsers.size()];
        },
        [](const tagSystemLogData& row) { return CSystemLogDataProcess::Insert(row); });
    i64After = FileBytes();
    arrBytesPerRow[2] = iSystem ? (i64After - i64Before) / iSystem : 0;
}

// Called after BuildSite has committed, so that the managers find the devices, groups and users
// that the rows refer to.
void LoadModule()
{
    Mgr<CNVRMgr>()->Init();
    Mgr<CDeviceMgr>()->Init();
    Mgr<CSMSMgr>()->Init();
    Mgr<CGroupMgr>()->Init();
    Mgr<CUserMgr>()->Init();
}

// The names the worker shows beside each row.
size_t Names(const ALARM_LOG_DATA& row)
{
    // The lengths are added up only so that the lookups have a result that is used; TimeSearch
    // consumes the sum.
    size_t uBytes = 0;
    if (const CUser* pUser = Mgr<CUserMgr>()->GetUserByLSH(row.CurrentUserLSH))
        uBytes += std::strlen(pUser->GetUserData()->Name);
    const CHandle<CDevice> hDevice = Mgr<CDeviceMgr>()->GetDeviceByLSH(row.DeviceLSH);
    if (!hDevice.IsEmpty())
    {
        uBytes += std::strlen(hDevice->GetInfo()->Name);
        // A device-wide alarm has -1 as its channel; an empty handle then simply adds no channel
        // name.
        const CHandle<CChannel> hChannel = hDevice->GetChannelByLSH(row.ChannelLSH);
        if (!hChannel.IsEmpty())
            uBytes += std::strlen(hChannel->GetInfo()->Name);
    }
    return uBytes;
}

// An operation row costs one lookup, the user's name. TimeSearch picks the overload by its row
// type.
size_t Names(const tagOperationLogData& row)
{
    size_t uBytes = 0;
    if (const CUser* pUser = Mgr<CUserMgr>()->GetUserByLSH(row.CurrentUserLSH))
        uBytes += std::strlen(pUser->GetUserData()->Name);
    return uBytes;
}

size_t Names(const tagSystemLogData& row)
{
    size_t uBytes = 0;
    if (const CUser* pUser = Mgr<CUserMgr>()->GetUserByLSH(row.CurrentUserLSH))
        uBytes += std::strlen(pUser->GetUserData()->Name);
    return uBytes;
}

// dFirstMs runs to the end of the first page and dAllMs to the end of the search, both from the
// same start. i64Count is the capped count, i64Read the rows really fetched.
struct Timing
{
    double dFirstMs = 0.0;
    double dAllMs = 0.0;
    int64_t i64Count = 0;
    int64_t i64Read = 0;
};

// One search as the worker runs it; with bAll the pages go on to the end.
template <typename Row> Timing TimeSearch(const LocalLogCondition& condition, bool bAll)
{
    Timing timing;
    size_t uNames = 0;
    // The clock starts before the search object is made, so its construction counts, as building
    // the SQL text does in TimeBare.
    const Clock::time_point start = Clock::now();
    CLocalLogSearch search(condition);
    timing.i64Count = search.CountRows();
    std::vector<Row> vecRows;
    bool bFirst = true;
    while (search.NextPage(vecRows))
    {
        // Looking up the names belongs to the first batch, so it happens before the first time is
        // taken below.
        for (const Row& row : vecRows)
            uNames += Names(row);
        timing.i64Read += static_cast<int64_t>(vecRows.size());
        if (bFirst)
        {
            timing.dFirstMs = MillisecondsSince(start);
            bFirst = false;
        }
        if (!bAll)
            break;
    }
    // No page came at all: the time to the first batch is then the time it took to learn that
    // there is nothing.
    if (bFirst)
        timing.dFirstMs = MillisecondsSince(start);
    timing.dAllMs = MillisecondsSince(start);
    // Uses the sum so that the compiler cannot drop the name lookups. The names here are all
    // longer than one byte, so the blank is not printed.
    if (uNames == 1)
        std::printf(" ");
    return timing;
}

// The same reads on a plain connection: the capped count and the pages of the time range, every
// column read.
Timing TimeBare(sqlite3* db, const char* pszTable, int64_t i64Start, int64_t i64End, bool bAll)
{
    Timing timing;
    const Clock::time_point start = Clock::now();
    // The column holds the time as text, so both bounds are put into the same text form and the
    // comparison follows the order of time.
    const std::string strStart = FormatDateTime(i64Start);
    const std::string strEnd = FormatDateTime(i64End);
    sqlite3_stmt* stmt = nullptr;
    // The inner query stops one row past the 100,000 cap, so a count of 100,001 says that there
    // are more without counting them.
    const std::string strCount = std::string("SELECT COUNT(*) FROM (SELECT 1 FROM ") + pszTable +
                                 " WHERE HappenTime >= ? AND HappenTime <= ? LIMIT 100001);";
    sqlite3_prepare_v2(db, strCount.c_str(), -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, strStart.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, strEnd.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW)
        timing.i64Count = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    // Each page continues after the last pair of time and key instead of using an offset, so later
    // pages do not walk over earlier rows again. The key settles ties: if a page ends within a
    // second at key 57, the next one goes on with the higher keys of that same second.
    const std::string strPage = std::string("SELECT * FROM ") + pszTable +
                                " WHERE HappenTime >= ? AND HappenTime <= ? AND (HappenTime, LSH) > (?, ?)"
                                " ORDER BY HappenTime, LSH LIMIT 500;";
    std::string strLastTime;
    int64_t i64LastLSH = -1;
    uint64_t u64Sum = 0;
    for (bool bMore = true; bMore;)
    {
        // The statement is prepared anew for each page, so every page carries that cost.
        sqlite3_prepare_v2(db, strPage.c_str(), -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, strStart.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, strEnd.c_str(), -1, SQLITE_TRANSIENT);
        // SQLite has to take its own copy here, because strLastTime is overwritten while this
        // statement is still being stepped.
        sqlite3_bind_text(stmt, 3, strLastTime.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(stmt, 4, i64LastLSH);
        const int iColumns = sqlite3_column_count(stmt);
        int iRows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
        {
            ++iRows;
            // Asking for the byte length makes SQLite fetch each column's value; otherwise
            // stepping alone could leave columns unread.
            for (int c = 0; c < iColumns; ++c)
                u64Sum += static_cast<uint64_t>(sqlite3_column_bytes(stmt, c));
            // Relies on LSH being the first column of the table, since the query selects all
            // columns in their table order.
            i64LastLSH = sqlite3_column_int64(stmt, 0);
            for (int c = 0; c < iColumns; ++c)
            {
                // The time column is found by its name, so its position may differ between the
                // three tables.
                if (!std::strcmp(sqlite3_column_name(stmt, c), "HappenTime"))
                    strLastTime = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            }
        }
        sqlite3_finalize(stmt);
        timing.i64Read += iRows;
        // 0.0 stands for not yet taken, so only the first page sets it.
        if (timing.dFirstMs == 0.0)
            timing.dFirstMs = MillisecondsSince(start);
        // A page of fewer than 500 rows is the last. When the rows are an exact multiple of 500,
        // one more empty page is read to find the end. The reading also stops at 100,000 rows,
        // that is after 200 full pages.
        bMore = bAll && iRows == 500 && timing.i64Read < 100000;
    }
    timing.dAllMs = MillisecondsSince(start);
    // Keeps the sum in use, like the test on uNames in TimeSearch.
    if (u64Sum == 1)
        std::printf(" ");
    return timing;
}

// Each vector gets one value per round, so their medians are taken over the same rounds. last
// keeps the program's own final timing, from which the row counts are printed.
struct Figures
{
    std::vector<double> vecFirst;
    std::vector<double> vecBareFirst;
    std::vector<double> vecAll;
    std::vector<double> vecBareAll;
    Timing last;
};

// Takes the condition by value, so the time range set here does not reach the caller, who passes
// the same condition again for other spans.
template <typename Row>
void Measure(sqlite3* db, const char* pszTable, LocalLogCondition condition, int64_t i64Span, int64_t i64End,
             bool bAll, int iRounds, Figures& figures)
{
    // Both ends are inclusive, hence the + 1: a day covers exactly 86,400 seconds, from i64End -
    // 86,399 to i64End.
    condition.i64Start = i64End - i64Span + 1;
    condition.i64End = i64End;
    // Ours and bare alternate, so both meet the same load.
    for (int r = 0; r < iRounds; ++r)
    {
        figures.last = TimeSearch<Row>(condition, bAll);
        figures.vecFirst.push_back(figures.last.dFirstMs);
        figures.vecAll.push_back(figures.last.dAllMs);
        // Only the time range is handed over. Any group or camera in the condition narrows the
        // program's search but not this one.
        const Timing bare = TimeBare(db, pszTable, condition.i64Start, condition.i64End, bAll);
        figures.vecBareFirst.push_back(bare.dFirstMs);
        figures.vecBareAll.push_back(bare.dAllMs);
    }
}

// A count above the cap is marked, since it then means more than the cap and not an exact number.
// A bare median of 0 prints a ratio of 0 instead of dividing by it.
void PrintFirstBatch(const char* pszLog, const char* pszSpan, const Figures& figures)
{
    const double dOurs = Median(figures.vecFirst);
    const double dBare = Median(figures.vecBareFirst);
    std::printf("%s log, %s: rows=%lld%s first_batch_ms=%.1f (target < 300), bare sqlite3 %.1f ms, "
                "ratio %.2f\n",
                pszLog, pszSpan, static_cast<long long>(figures.last.i64Count),
                figures.last.i64Count > CLocalLogSearch::kMaxRows ? " (over the cap)" : "", dOurs, dBare,
                dBare > 0.0 ? dOurs / dBare : 0.0);
}

// Prints the rows fetched and not the count, because the time covers just the pages really read.
void PrintFullDay(const char* pszLog, const Figures& figures)
{
    const double dOurs = Median(figures.vecAll);
    const double dBare = Median(figures.vecBareAll);
    std::printf("%s log, full day: %lld rows in pages full_day_ms=%.1f, bare sqlite3 %.1f ms, ratio %.2f\n",
                pszLog, static_cast<long long>(figures.last.i64Read), dOurs, dBare,
                dBare > 0.0 ? dOurs / dBare : 0.0);
}

// The comment of one alarm row in the middle of the log, through the table class and bare.
void MeasureComment(sqlite3* db, int iAlarms, int iRounds)
{
    if (iAlarms == 0)
        return;
    // Half the row count serves as the key: 100,000 alarms give row 50,000.
    const int32_t iLSH = iAlarms / 2;
    std::vector<double> vecOurs;
    std::vector<double> vecBare;
    // Each side in a row of its own: a write on one connection makes the other drop its page cache.
    for (int r = 0; r < iRounds * 3; ++r)
    {
        const Clock::time_point start = Clock::now();
        CAlarmLogDataProcess::UpdateComment("checked on round " + std::to_string(r), iLSH);
        vecOurs.push_back(MillisecondsSince(start));
    }
    for (int r = 0; r < iRounds * 3; ++r)
    {
        const std::string strComment = "checked again on round " + std::to_string(r);
        const Clock::time_point start = Clock::now();
        sqlite3_stmt* stmt = nullptr;
        // No transaction is open on this connection, so the step commits by itself and its time
        // includes the write to disk.
        sqlite3_prepare_v2(db, "UPDATE TLog_Alarm SET Comment = ? WHERE (LSH = ?);", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, strComment.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 2, iLSH);
        const int iResult = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        // An UPDATE that matches no row also ends with SQLITE_DONE, so the change count has to
        // confirm that one row was written.
        if (iResult != SQLITE_DONE || sqlite3_changes(db) != 1)
        {
            std::fprintf(stderr, "the bare comment update failed: %s\n", sqlite3_errmsg(db));
            std::exit(1);
        }
        vecBare.push_back(MillisecondsSince(start));
    }
    const double dOurs = Median(vecOurs);
    const double dBare = Median(vecBare);
    std::printf("comment update: comment_ms=%.2f, bare sqlite3 %.2f ms, ratio %.2f\n", dOurs, dBare,
                dBare > 0.0 ? dOurs / dBare : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    int iAlarms = 100000;
    int iOperations = 100000;
    int iSystem = 10000;
    int iDays = 30;
    int iRounds = 3;
    // Each option consumes its value with ++i. A last option without a value fails its length test
    // and falls through to the usage text.
    for (int i = 1; i < argc; ++i)
    {
        if (i + 1 < argc && !std::strcmp(argv[i], "--alarm-rows"))
            iAlarms = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--operation-rows"))
            iOperations = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--system-rows"))
            iSystem = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--days"))
            iDays = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--rounds"))
            iRounds = std::atoi(argv[++i]);
        else
        {
            std::fprintf(stderr,
                         "usage: %s [--alarm-rows N] [--operation-rows N] [--system-rows N] [--days D] "
                         "[--rounds K]\n",
                         argv[0]);
            return 2;
        }
    }
    // atoi turns unreadable text into 0, which is accepted as an empty table but refused for days
    // and rounds. A span of 0 days would put the first time after the last.
    if (iAlarms < 0 || iOperations < 0 || iSystem < 0 || iDays < 1 || iRounds < 1)
    {
        std::fprintf(stderr, "rows must not be negative; days and rounds must be positive\n");
        return 2;
    }

    ScratchFolder folder;
    const std::string path = folder.CopyShippedNetSys("NetSys.db");
    // Connections are released before ApplicationDirectory changes, so that the table classes open
    // the copy in the scratch folder.
    ReleaseDatabaseConnections();
    CSecretStore::Forget();
    ApplicationDirectory = folder.Path().string() + "/";
    std::printf(
        "local log search: %d alarm, %d operation, %d system rows over %d days, %d rounds (load %s)\n",
        iAlarms, iOperations, iSystem, iDays, iRounds, LoadAverage().c_str());

    const Site site = BuildSite();
    // Taken once, so that the newest row and all the searches share the same last second, however
    // long the filling takes.
    const int64_t i64End = static_cast<int64_t>(std::time(nullptr));
    // Inclusive at both ends like the ranges in Measure: 30 days span 2,592,000 seconds.
    const int64_t i64First = i64End - iDays * kDay + 1;
    int64_t arrBytesPerRow[3] = {};
    const Clock::time_point fillStart = Clock::now();
    FillLogs(site, iAlarms, iOperations, iSystem, i64First, i64End, arrBytesPerRow);
    std::printf("filled in %.0f ms; bytes_per_row alarm=%lld operation=%lld system=%lld (with the time "
                "indexes)\n",
                MillisecondsSince(fillStart), static_cast<long long>(arrBytesPerRow[0]),
                static_cast<long long>(arrBytesPerRow[1]), static_cast<long long>(arrBytesPerRow[2]));
    LoadModule();

    sqlite3* db = nullptr;
    // A second connection to the file the program itself has open. Without the create flag a wrong
    // path fails here instead of making an empty database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK)
    {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        return 2;
    }
    // The two connections can meet on a lock, so this one waits up to five seconds before it
    // reports busy.
    sqlite3_busy_timeout(db, 5000);

    struct LogKind
    {
        const char* pszName;
        const char* pszTable;
        // Used twice: as the log type in the search condition and below to choose the row type
        // that goes with it.
        int iType;
    };
    for (const LogKind& kind : {LogKind{"alarm", "TLog_Alarm", 0}, LogKind{"operation", "TLog_Operation", 1},
                                LogKind{"system", "TLog_System", 2}})
    {
        LocalLogCondition condition;
        condition.iLogType = kind.iType;
        Figures day;
        Figures month;
        Figures fullDay;
        // The row type is a template argument and must be fixed at compile time, so each log needs
        // its own calls. The three calls are the first page of a day, the first page of 30 days,
        // and a day to its end.
        switch (kind.iType)
        {
        case 0:
            Measure<ALARM_LOG_DATA>(db, kind.pszTable, condition, kDay, i64End, false, iRounds, day);
            Measure<ALARM_LOG_DATA>(db, kind.pszTable, condition, 30 * kDay, i64End, false, iRounds, month);
            Measure<ALARM_LOG_DATA>(db, kind.pszTable, condition, kDay, i64End, true, iRounds, fullDay);
            break;
        case 1:
            Measure<tagOperationLogData>(db, kind.pszTable, condition, kDay, i64End, false, iRounds, day);
            Measure<tagOperationLogData>(db, kind.pszTable, condition, 30 * kDay, i64End, false, iRounds,
                                         month);
            Measure<tagOperationLogData>(db, kind.pszTable, condition, kDay, i64End, true, iRounds, fullDay);
            break;
        default:
            Measure<tagSystemLogData>(db, kind.pszTable, condition, kDay, i64End, false, iRounds, day);
            Measure<tagSystemLogData>(db, kind.pszTable, condition, 30 * kDay, i64End, false, iRounds, month);
            Measure<tagSystemLogData>(db, kind.pszTable, condition, kDay, i64End, true, iRounds, fullDay);
            break;
        }
        PrintFirstBatch(kind.pszName, "one day", day);
        PrintFirstBatch(kind.pszName, "30 days", month);
        if (kind.iType == 0 && !site.vecStreams.empty())
        {
            // One camera of the site: its rows are few among the rest of the month.
            LocalLogCondition camera = condition;
            // The bare side still reads the alarms of all cameras, so this ratio sets a narrowed
            // search against an unnarrowed one.
            camera.iGroupLSH = site.vecStreams.front().second;
            camera.iStreamLSH = site.vecStreams.front().first;
            Figures oneCamera;
            Measure<ALARM_LOG_DATA>(db, kind.pszTable, camera, 30 * kDay, i64End, false, iRounds, oneCamera);
            PrintFirstBatch(kind.pszName, "one camera, 30 days", oneCamera);
        }
        PrintFullDay(kind.pszName, fullDay);
    }
    // Comes after all the searches because it writes, which would otherwise disturb the cached
    // pages they read.
    MeasureComment(db, iAlarms, iRounds);
    sqlite3_close(db);
    std::printf("(load %s)\n", LoadAverage().c_str());
    // The program's own connections are closed as well before the scratch folder is removed on
    // return.
    ReleaseDatabaseConnections();
    return 0;
}
