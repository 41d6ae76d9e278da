// Writes alarm-log rows through the local log writer from several threads and, in the same run, the
// same rows through one prepared INSERT committed in batches of the same size, and prints the rows
// per second of each, their ratio, and the longest time a caller spent in AddAlarmLog.
//
// Usage: vx_bench_logwriter [--threads N] [--rows R] [--rounds K]
#include "BenchSupport.h"
#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Public/ModuleText.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <thread>

using namespace VxBench;
using Vexmira::CLocalLogMgr;
using Vexmira::CSingleton;

namespace
{

// Rows i and i + 64 carry the same texts. Both runs index with i % kTexts, so they store the same
// strings, and the unchecked lookups stay within the vectors RowTexts fills to this length.
constexpr int kTexts = 64;

// The texts of the rows: a few dozen alarm texts as devices send them, reused round robin.
struct RowTexts
{
    std::vector<std::string> vecContent;
    std::vector<std::string> vecDetails;

    RowTexts()
    {
        for (int i = 0; i < kTexts; ++i)
        {
            vecContent.push_back("Motion Detection Alarm, camera " + std::to_string(i + 1) +
                                 " of device 192.0.2." + std::to_string(10 + i));
            // Details repeat every 16 entries while the contents all differ: entry 17 pairs camera
            // 18 with "Camera2".
            vecDetails.push_back("Camera" + std::to_string(i % 16 + 1) + ", region 1, sensitivity 3");
        }
    }
};

// What one run reports to main. RunWriter and RunBare both fill it, but the longest call is
// measured only for the writer and stays 0 for the bare run.
struct Outcome
{
    double dMilliseconds = 0.0;
    // CPU of every thread of the process over the same span: less moved by other load on the
    // machine than the wall time, and it shows what the callers cost besides the writer.
    double dCpuMilliseconds = 0.0;
    int64_t i64Commits = 0;
    double dLongestCallMs = 0.0;
    int64_t i64Stored = 0;
};

// The clock also covers threads that have already ended, so a difference taken after the joins
// still includes the callers. A reading of 2 s and 500000000 ns gives 2500 ms.
double ProcessCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// SQLite calls this on whichever thread commits, hence the atomic. It must return 0, because any
// other value turns the commit into a rollback.
int CountCommit(void* counter)
{
    static_cast<std::atomic<int64_t>*>(counter)->fetch_add(1);
    return 0;
}

// Reads the file through a fresh read-only connection, so it sees only what was committed. Returns
// -1 if the file cannot be opened or queried, which can never equal a requested row count. It
// counts the whole table, so main's check for exactly iRows needs a copy that starts without alarm
// rows.
int64_t CountRows(const std::string& path)
{
    sqlite3* db = nullptr;
    int64_t count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM TLog_Alarm;", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return count;
}

// The writer, fed by the threads; timed from the first row queued to the last row committed.
Outcome RunWriter(const ScratchFolder& folder, int iThreads, int iRows, const RowTexts& texts, int64_t i64Now)
{
    const std::string path = folder.CopyShippedNetSys("NetSys.db");
    // The writer and its connections are shared by the whole process while each round has its own
    // folder, so old connections are let go before the directory changes.
    Vexmira::ReleaseDatabaseConnections();
    Vexmira::ApplicationDirectory = folder.Path().string() + "/";
    CLocalLogMgr* pWriter = CSingleton<CLocalLogMgr>::GetInstance();
    pWriter->Init();
    std::atomic<int64_t> commits{0};
    // Installed after Init, so commits made within that call are not counted. The hook belongs to
    // this one connection and holds the address of a local counter, so it has to be removed before
    // this function returns.
    sqlite3_commit_hook(Vexmira::GetNetSysDB()->GetHandle(), &CountCommit, &commits);

    // One slot per thread, sized before any thread starts, so each thread writes its own element
    // without a lock.
    std::vector<double> vecLongest(static_cast<size_t>(iThreads), 0.0);
    std::vector<std::thread> vecThreads;
    const double dCpuStart = ProcessCpuMilliseconds();
    const Clock::time_point start = Clock::now();
    for (int t = 0; t < iThreads; ++t)
    {
        // t is captured by value because the loop goes on changing it. The references stay valid
        // since all threads are joined before the locals go away.
        vecThreads.emplace_back(
            [&, t]
            {
                double dLongest = 0.0;
                // Threads take interleaved rows, so each row is queued exactly once: with 4
                // threads and 10 rows, thread 1 adds rows 1, 5 and 9.
                for (int i = t; i < iRows; i += iThreads)
                {
                    const Clock::time_point callStart = Clock::now();
                    // These values must match the binds in RunBare, or the two runs no longer
                    // store the same rows. Row 1500 gets device 501 and channel 1501 in both.
                    pWriter->AddAlarmLog(1 + i % 1000, 1 + i % 4000, -1, -1, i64Now, 3,
                                         texts.vecContent[static_cast<size_t>(i % kTexts)],
                                         texts.vecDetails[static_cast<size_t>(i % kTexts)], 1, false, -1);
                    dLongest = std::max(dLongest, MillisecondsSince(callStart));
                }
                vecLongest[static_cast<size_t>(t)] = dLongest;
            });
    }
    for (std::thread& thread : vecThreads)
        thread.join();
    // The joins only show that the calls have returned. Release stays inside the timed span so
    // that rows still queued are paid for, and it comes before the count of stored rows.
    pWriter->Release();
    Outcome outcome;
    outcome.dMilliseconds = MillisecondsSince(start);
    outcome.dCpuMilliseconds = ProcessCpuMilliseconds() - dCpuStart;
    sqlite3_commit_hook(Vexmira::GetNetSysDB()->GetHandle(), nullptr, nullptr);
    Vexmira::ReleaseDatabaseConnections();
    outcome.i64Commits = commits.load();
    // Needs at least one element, which main ensures by rejecting a thread count below 1.
    outcome.dLongestCallMs = *std::max_element(vecLongest.begin(), vecLongest.end());
    outcome.i64Stored = CountRows(path);
    return outcome;
}

// The same rows through one prepared INSERT on a plain connection, committed every iPerCommit rows.
Outcome RunBare(const ScratchFolder& folder, int iRows, int64_t i64PerCommit, const RowTexts& texts,
                int64_t i64Now)
{
    const std::string path = folder.CopyShippedNetSys("Bare.db");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK)
    {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        std::exit(2);
    }
    const double dCpuStart = ProcessCpuMilliseconds();
    const Clock::time_point start = Clock::now();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO TLog_Alarm (DeviceLSH, ChannelLSH, NVRLSH, DecoderLSH, HappenTime, LogType, "
        "Content, Details, CurrentUserLSH, Comment, IsSnapshot, SnapShotFileLSH) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        -1, &stmt, nullptr);
    int64_t i64Commits = 0;
    // Without an open transaction SQLite would commit every INSERT on its own. IMMEDIATE takes the
    // write lock here instead of at the first insert.
    sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    for (int i = 0; i < iRows; ++i)
    {
        // The text the writer stores: local time, "%Y-%m-%d %H:%M:%S".
        char happenTime[20] = {};
        // The time is the same for every row but is formatted for each one, so that work is part
        // of the bare figure.
        const std::time_t t = static_cast<std::time_t>(i64Now);
        std::tm local{};
        localtime_r(&t, &local);
        std::strftime(happenTime, sizeof(happenTime), "%Y-%m-%d %H:%M:%S", &local);
        const std::string& content = texts.vecContent[static_cast<size_t>(i % kTexts)];
        const std::string& details = texts.vecDetails[static_cast<size_t>(i % kTexts)];
        sqlite3_bind_int(stmt, 1, 1 + i % 1000);
        sqlite3_bind_int(stmt, 2, 1 + i % 4000);
        sqlite3_bind_int(stmt, 3, -1);
        sqlite3_bind_int(stmt, 4, -1);
        // The format yields 19 characters, and the buffer has one more for the terminator.
        // SQLITE_STATIC makes no copy, so the buffer must live until the step is done; the next
        // row binds again before it steps.
        sqlite3_bind_text(stmt, 5, happenTime, 19, SQLITE_STATIC);
        sqlite3_bind_int(stmt, 6, 3);
        sqlite3_bind_text(stmt, 7, content.data(), static_cast<int>(content.size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 8, details.data(), static_cast<int>(details.size()), SQLITE_STATIC);
        sqlite3_bind_int(stmt, 9, 1);
        sqlite3_bind_text(stmt, 10, "", 0, SQLITE_STATIC);
        sqlite3_bind_int(stmt, 11, 0);
        sqlite3_bind_int(stmt, 12, -1);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
        // Commits after each full batch and after the last row: 10 rows at 4 per commit end
        // transactions after rows 4, 8 and 10. i64PerCommit must not be 0.
        if ((i + 1) % i64PerCommit == 0 || i + 1 == iRows)
        {
            sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
            ++i64Commits;
            // No transaction is opened after the last row, so none is pending when the connection
            // closes.
            if (i + 1 < iRows)
                sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        }
    }
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(stmt);
    Outcome outcome;
    outcome.dMilliseconds = MillisecondsSince(start);
    outcome.dCpuMilliseconds = ProcessCpuMilliseconds() - dCpuStart;
    sqlite3_close(db);
    outcome.i64Commits = i64Commits;
    outcome.i64Stored = CountRows(path);
    return outcome;
}

} // namespace

int main(int argc, char** argv)
{
    int iThreads = 4;
    int iRows = 200000;
    int iRounds = 3;
    // An option consumes the argument after it; one without a value ends in the usage text. atoi
    // turns non-numeric text into 0, which the range check below rejects.
    for (int i = 1; i < argc; ++i)
    {
        if (i + 1 < argc && !std::strcmp(argv[i], "--threads"))
            iThreads = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--rows"))
            iRows = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--rounds"))
            iRounds = std::atoi(argv[++i]);
        else
        {
            std::fprintf(stderr, "usage: %s [--threads N] [--rows R] [--rounds K]\n", argv[0]);
            return 2;
        }
    }
    if (iThreads < 1 || iRows < 1 || iRounds < 1)
    {
        std::fprintf(stderr, "threads, rows and rounds must be positive\n");
        return 2;
    }

    const RowTexts texts;
    const int64_t i64Now = static_cast<int64_t>(std::time(nullptr));
    std::printf("log writer: %d threads, %d alarm rows, %d rounds (load %s)\n", iThreads, iRows, iRounds,
                LoadAverage().c_str());
    std::vector<double> vecOurs;
    std::vector<double> vecBare;
    std::vector<double> vecCpuRatio;
    double dLongest = 0.0;
    bool bAllStored = true;
    for (int round = 0; round < iRounds; ++round)
    {
        ScratchFolder folder;
        // The writer has to run first, because its commit count sets the batch size of the bare
        // run.
        const Outcome ours = RunWriter(folder, iThreads, iRows, texts, i64Now);
        // Division rounded up: 200000 rows in 7 commits give 28572 rows per commit, and again 7
        // commits. Rounding can also give fewer, as 10 rows in 6 commits become 5 batches of 2.
        // The max avoids dividing by zero when no commit was counted.
        const int64_t i64PerCommit =
            (iRows + std::max<int64_t>(ours.i64Commits, 1) - 1) / std::max<int64_t>(ours.i64Commits, 1);
        const Outcome bare = RunBare(folder, iRows, i64PerCommit, texts, i64Now);
        const double dOurs = iRows / (ours.dMilliseconds / 1000.0);
        const double dBare = iRows / (bare.dMilliseconds / 1000.0);
        // Milliseconds per run become microseconds per row: 400 ms over 200000 rows is 2 us.
        const double dOursCpu = ours.dCpuMilliseconds * 1000.0 / iRows;
        const double dBareCpu = bare.dCpuMilliseconds * 1000.0 / iRows;
        std::printf("  round %d: writer %.0f ms, %.0f rows/s, %lld commits, longest call %.3f ms, %lld rows "
                    "stored, CPU %.2f us a row; bare %.0f ms, %.0f rows/s, %lld rows per commit, %lld rows "
                    "stored, CPU %.2f us a row\n",
                    round + 1, ours.dMilliseconds, dOurs, static_cast<long long>(ours.i64Commits),
                    ours.dLongestCallMs, static_cast<long long>(ours.i64Stored), dOursCpu, bare.dMilliseconds,
                    dBare, static_cast<long long>(i64PerCommit), static_cast<long long>(bare.i64Stored),
                    dBareCpu);
        vecOurs.push_back(dOurs);
        vecBare.push_back(dBare);
        // Bare over writer, so a higher value favours the writer, as in the throughput ratio.
        vecCpuRatio.push_back(dBareCpu / dOursCpu);
        dLongest = std::max(dLongest, ours.dLongestCallMs);
        // One short round is enough to fail the whole run, and so is a count of -1.
        bAllStored = bAllStored && ours.i64Stored == iRows && bare.i64Stored == iRows;
    }
    // The throughput ratio is taken between two medians, while the CPU figure is the median of the
    // per-round ratios. The longest call is the maximum over all rounds.
    const double dOurs = Median(vecOurs);
    const double dBare = Median(vecBare);
    std::printf("median: writer %.0f rows/s, bare prepared INSERT %.0f rows/s, ratio %.2f (target >= 0.8); "
                "longest AddAlarmLog call %.3f ms (target < 10); CPU a row, bare over writer with its "
                "callers: %.2f (load %s)\n",
                dOurs, dBare, dOurs / dBare, dLongest, Median(vecCpuRatio), LoadAverage().c_str());
    // Only the row counts decide between exit codes 0 and 1; the printed targets do not affect
    // them. Code 2 stands for bad arguments or a bare database that cannot be opened.
    if (!bAllStored)
    {
        std::printf("FAILED: rows were lost\n");
        return 1;
    }
    return 0;
}
