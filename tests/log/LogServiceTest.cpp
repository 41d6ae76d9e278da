/*
 * Checks the log service by its return codes and by the files it leaves. The fixture's tests share
 * one process-wide service, so Reset brings it to the same state around each of them; a test then
 * turns the file target on for a temporary folder, writes lines, stops the service so that its
 * writer drains the queue, and compares the files. The queue itself is checked on separate
 * CLogService objects whose WriteFile override holds the writer back.
 */
#include "Log/LogService.h"
#include "Log/CLogService.h"
#include "support/FileSafetyTestSupport.h"
#include "support/ThreadTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Vexmira::CLogService;

namespace
{

// "[YYYY-MM-DD hh:mm:ss.mmm][INF] " is 31 bytes; a 3-character text and "\r\n" make 36.
constexpr uint32_t kShortLine = 36;

// Binary mode keeps the "\r\n" bytes the checks count. A file that cannot be opened gives an empty
// string, not an exception.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> ListNames(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// The text part of each line in a log file, in order.
std::vector<std::string> Texts(const std::string& content)
{
    // The iterator searches, so bytes between two matches are passed over silently. A test that
    // must rule out stray bytes has to check the size or the whole content as well.
    static const std::regex line(
        R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\]\[[A-Z]+\] ([^\r\n]*)\r\n)");
    std::vector<std::string> texts;
    for (std::sregex_iterator it(content.begin(), content.end(), line), end; it != end; ++it)
        texts.push_back((*it)[1]);
    return texts;
}

class TempDir
{
public:
    TempDir()
    {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "vxlogXXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }
    std::string Dir() const { return m_path.string() + "/"; }

private:
    fs::path m_path;
};

class LogServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    // The service outlives a test, so an open target or the refusal left by FiniLogService(true)
    // would reach the next one. InitLogService has to follow the stop, because it is what lets
    // lines in again.
    static void Reset()
    {
        DisableLogTarget(LOG_TARGET_CONSOLE);
        DisableLogTarget(LOG_TARGET_DEBUGGER);
        DisableLogTarget(LOG_TARGET_FILE);
        FiniLogService(false);
        InitLogService();
        SetLogLevel(LOG_INF);
    }

    // Lets the writer drain the queue; the file target is off afterwards, as after any stop.
    static void Flush() { FiniLogService(false); }

    // Going through "%s" keeps a percent sign in the text from being read as a format.
    static int32_t Log(const char* text) { return WriteLog(LOG_INF, __FILE__, __LINE__, "%s", text); }

    TempDir m_dir;
};

TEST_F(LogServiceTest, LineIsFormattedWithLocalTimeLevelAndCrLf)
{
    EnableLogTarget(LOG_TARGET_FILE, m_dir.Dir().c_str(), 0, 0);
    // Just past a second's start, where the coarse time() may still give the second before: the
    // bounds come from the clock the line's stamp comes from.
    const auto realtime = []
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return now;
    };
    timespec next = realtime();
    next.tv_sec += 1;
    next.tv_nsec = 0;
    clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &next, nullptr);
    const time_t before = realtime().tv_sec;
    EXPECT_EQ(0, WriteLog(LOG_ERR, __FILE__, __LINE__, "disk %s at %d%%", "C", 97));
    // Reset set the threshold to LOG_INF, and a debug line passes it: here LOG_INF admits more
    // than LOG_DBG, not less.
    EXPECT_EQ(0, WriteLog(LOG_DBG, __FILE__, __LINE__, "dbg"));
    EXPECT_EQ(0, WriteLog(LOG_INF, __FILE__, __LINE__, "text"));
    const time_t after = realtime().tv_sec;
    Flush();

    const std::string content = ReadFile(m_dir.Path() / "ClientLog_1_W.log");
    const std::regex format(
        R"(\[(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})\.\d{3}\]\[ERR\] disk C at 97%\r\n)"
        R"(\[[-0-9 :.]{23}\]\[DBG\] dbg\r\n)"
        R"(\[[-0-9 :.]{23}\]\[INF\] text\r\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(content, m, format)) << content;

    // The stamp is local time of the moment of the call.
    tm stamp{};
    stamp.tm_year = std::stoi(m[1]) - 1900;
    stamp.tm_mon = std::stoi(m[2]) - 1;
    stamp.tm_mday = std::stoi(m[3]);
    stamp.tm_hour = std::stoi(m[4]);
    stamp.tm_min = std::stoi(m[5]);
    stamp.tm_sec = std::stoi(m[6]);
    // A negative value lets mktime work out whether daylight saving time applied; 0 would shift a
    // summer stamp by an hour.
    stamp.tm_isdst = -1;
    const time_t logged = std::mktime(&stamp);
    EXPECT_GE(logged, before);
    EXPECT_LE(logged, after);
}

TEST_F(LogServiceTest, RefusedCallsReturnTheirCodeAndWriteNothing)
{
    EnableLogTarget(LOG_TARGET_FILE, m_dir.Dir().c_str(), 0, 0);
    SetLogLevel(LOG_DBG);
    const std::string tooLong(CLogService::LINE_BUFFER_SIZE, 'x');
    struct Case
    {
        const char* name;
        int32_t result;
    };
    // The calls run here, in the order listed, and the loop just compares. The first two use
    // LOG_INF, which the LOG_DBG threshold refuses with -3, yet they expect -6: arguments are
    // checked before the level.
    const Case cases[] = {
        {"null file", WriteLog(LOG_INF, nullptr, 1, "x")},
        {"null format", WriteLog(LOG_INF, __FILE__, __LINE__, nullptr)},
        {"level above threshold", WriteLog(LOG_INF, __FILE__, __LINE__, "x")},
        {"line does not fit", WriteLog(LOG_ERR, __FILE__, __LINE__, "%s", tooLong.c_str())},
        {"unknown target on", EnableLogTarget(3, m_dir.Dir().c_str(), 0, 0)},
        {"unknown target off", DisableLogTarget(-1)},
    };
    const int32_t expected[] = {-6, -6, -3, -7, -6, -6};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(expected[i], cases[i].result) << cases[i].name;

    SetLogLevel(LOG_DISABLE);
    EXPECT_EQ(-3, WriteLog(LOG_ERR, __FILE__, __LINE__, "x"));
    Flush();
    EXPECT_FALSE(fs::exists(m_dir.Path() / "ClientLog_1_W.log"));
}

TEST_F(LogServiceTest, NoTargetOnRefusesWithoutStarting)
{
    // Reset has already called InitLogService, yet no writer runs: that call does not start one,
    // and neither does a refused line.
    EXPECT_EQ(-5, Log("x"));
    EXPECT_FALSE(CLogService::GetInstance()->IsStarted());

    // A directory that is too long is refused and the file target stays off.
    const std::string longDir = m_dir.Dir() + std::string(CLogService::MAX_DIR_LENGTH, 'd');
    // EnableLogTarget returns 0 although the folder is refused; the refusal first shows in the -5
    // of the next line.
    EXPECT_EQ(0, EnableLogTarget(LOG_TARGET_FILE, longDir.c_str(), 0, 0));
    EXPECT_EQ(-5, Log("x"));
    EXPECT_FALSE(CLogService::GetInstance()->IsStarted());
}

TEST_F(LogServiceTest, FileFillsToExactlyTheMaximumThenTheNextNumberOpens)
{
    // The maximum is 72 bytes: "aaa" and "bbb" take 36 each and fill file 1 exactly. "ccc" would
    // make 108, so file 1 loses the _W of the file being written and file 2 opens.
    EnableLogTarget(LOG_TARGET_FILE, m_dir.Dir().c_str(), 2 * kShortLine, 0);
    for (const char* text : {"aaa", "bbb", "ccc"})
        ASSERT_EQ(0, Log(text));
    Flush();

    EXPECT_EQ((std::set<std::string>{"ClientLog_1.log", "ClientLog_2_W.log"}), ListNames(m_dir.Path()));
    EXPECT_EQ(2 * kShortLine, fs::file_size(m_dir.Path() / "ClientLog_1.log"));
    EXPECT_EQ((std::vector<std::string>{"aaa", "bbb"}), Texts(ReadFile(m_dir.Path() / "ClientLog_1.log")));
    EXPECT_EQ((std::vector<std::string>{"ccc"}), Texts(ReadFile(m_dir.Path() / "ClientLog_2_W.log")));
}

TEST_F(LogServiceTest, NumberingWrapsAfter100OnlyWhenAsked)
{
    struct Case
    {
        int32_t wrap;
        std::set<std::string> files;
        bool oldFirstFileKept;
    };
    // Numbering goes on from the highest number found, 99, so the first line fills the 36 bytes of
    // file 100. The second needs a new file: with wrap that is number 1 and the old
    // ClientLog_1.log goes, without it 101 and the old file stays.
    const Case cases[] = {
        {1, {"ClientLog_99.log", "ClientLog_100.log", "ClientLog_1_W.log"}, false},
        {0, {"ClientLog_1.log", "ClientLog_99.log", "ClientLog_100.log", "ClientLog_101_W.log"}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.wrap);
        TempDir dir;
        std::ofstream(dir.Path() / "ClientLog_1.log") << "old";
        std::ofstream(dir.Path() / "ClientLog_99.log") << "old";
        EnableLogTarget(LOG_TARGET_FILE, dir.Dir().c_str(), kShortLine, c.wrap);
        ASSERT_EQ(0, Log("100"));
        ASSERT_EQ(0, Log("nxt"));
        Flush();
        EXPECT_EQ(c.files, ListNames(dir.Path()));
        EXPECT_EQ((std::vector<std::string>{"100"}), Texts(ReadFile(dir.Path() / "ClientLog_100.log")));
        EXPECT_EQ("old", ReadFile(dir.Path() / "ClientLog_99.log"));
        if (c.oldFirstFileKept)
        {
            EXPECT_EQ("old", ReadFile(dir.Path() / "ClientLog_1.log"));
        }
        InitLogService();
    }
}

TEST_F(LogServiceTest, SecondRunContinuesAfterTheFirstAndDeletesNothing)
{
    const std::string dir = m_dir.Dir();
    // InitLogService lifts the refusal that FiniLogService(true) left at the end of the run
    // before. A failed ASSERT leaves the lambda, not the test.
    auto run = [&](std::initializer_list<const char*> texts)
    {
        InitLogService();
        EnableLogTarget(LOG_TARGET_FILE, dir.c_str(), 2 * kShortLine, 0);
        for (const char* text : texts)
            ASSERT_EQ(0, Log(text));
        // The target goes off while lines may still be queued; the files compared below must hold
        // them all the same.
        DisableLogTarget(LOG_TARGET_FILE);
        FiniLogService(true);
    };
    run({"r1a", "r1b", "r1c"});
    const std::string firstFile = ReadFile(m_dir.Path() / "ClientLog_1.log");
    run({"r2a", "r2b", "r2c"});

    // A file holds two lines. Run one leaves r1c alone in the open file 2; run two fills that file
    // with r2a and puts r2b and r2c in file 3. File 3 is full as well but keeps its _W, as no
    // further line has asked for a new file.
    EXPECT_EQ((std::set<std::string>{"ClientLog_1.log", "ClientLog_2.log", "ClientLog_3_W.log"}),
              ListNames(m_dir.Path()));
    EXPECT_EQ(firstFile, ReadFile(m_dir.Path() / "ClientLog_1.log"));
    EXPECT_EQ((std::vector<std::string>{"r1c", "r2a"}), Texts(ReadFile(m_dir.Path() / "ClientLog_2.log")));
    EXPECT_EQ((std::vector<std::string>{"r2b", "r2c"}), Texts(ReadFile(m_dir.Path() / "ClientLog_3_W.log")));
}

TEST_F(LogServiceTest, BackslashDirectoryIsUsedWithSlashesAndCreated)
{
    // A backslash is an ordinary character in a Linux file name, so without conversion one oddly
    // named folder would appear instead of sub/Log.
    const std::string dir = m_dir.Path().string() + "\\sub\\Log";
    EnableLogTarget(LOG_TARGET_FILE, dir.c_str(), 0, 0);
    ASSERT_EQ(0, Log("abc"));
    Flush();
    EXPECT_EQ((std::vector<std::string>{"abc"}),
              Texts(ReadFile(m_dir.Path() / "sub" / "Log" / "ClientLog_1_W.log")));
}

TEST_F(LogServiceTest, FiniWithRefusalStopsLinesUntilInit)
{
    EnableLogTarget(LOG_TARGET_FILE, m_dir.Dir().c_str(), 0, 0);
    ASSERT_EQ(0, Log("one"));
    FiniLogService(true);
    EXPECT_FALSE(CLogService::GetInstance()->IsStarted());
    EXPECT_EQ(-5, Log("off")); // stopping closed the file target

    EnableLogTarget(LOG_TARGET_FILE, m_dir.Dir().c_str(), 0, 0);
    // The target is checked before the refusal: with no target the code was -5, with one on again
    // it is -2.
    EXPECT_EQ(-2, Log("refused"));
    EXPECT_FALSE(CLogService::GetInstance()->IsStarted());

    InitLogService();
    // The target turned on before InitLogService is still on after it, and the new start appends
    // to the same ClientLog_1_W.log.
    EXPECT_EQ(0, Log("two"));
    EXPECT_TRUE(CLogService::GetInstance()->IsStarted());
    Flush();
    EXPECT_EQ((std::vector<std::string>{"one", "two"}), Texts(ReadFile(m_dir.Path() / "ClientLog_1_W.log")));
}

TEST_F(LogServiceTest, LinesFromManyThreadsArriveWhole)
{
    EnableLogTarget(LOG_TARGET_FILE, m_dir.Dir().c_str(), 0, 0);
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [t]
            {
                for (int i = 0; i < kLines; ++i)
                    WriteLog(LOG_INF, __FILE__, __LINE__, "t%d-%03d", t, i);
            });
    for (auto& th : threads)
        th.join();
    Flush();

    const std::string content = ReadFile(m_dir.Path() / "ClientLog_1_W.log");
    const std::vector<std::string> texts = Texts(content);
    ASSERT_EQ(static_cast<size_t>(kThreads * kLines), texts.size());
    // A text such as "t0-000" has 6 characters, 3 more than kShortLine counts, so 800 lines of 39
    // bytes make 31200.
    EXPECT_EQ(texts.size() * kShortLine + texts.size() * 3, content.size()); // nothing between the lines
    std::vector<int> next(kThreads, 0);
    for (const std::string& text : texts)
    {
        // The thread is a single digit at index 1, so kThreads must not go above 10.
        const int t = text[1] - '0';
        EXPECT_EQ(next[t], std::stoi(text.substr(3))) << "lines of one thread stay in order";
        ++next[t];
    }
}

TEST_F(LogServiceTest, EntriesPutInPlaceOfTheLogFileAreNeverWrittenThrough)
{
    enum class Plant
    {
        SymbolicLink,
        HardLink,
        Fifo,
    };
    struct Case
    {
        const char* name;
        Plant plant;
    };
    const Case cases[] = {
        {"link to another file of the user", Plant::SymbolicLink},
        {"second name of another file", Plant::HardLink},
        {"FIFO", Plant::Fifo},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TempDir elsewhere;
        const fs::path victim = elsewhere.Path() / "notes.txt";
        std::ofstream(victim) << "mine";
        // An earlier run's open file would be continued: that is the name to plant.
        const fs::path planted = dir.Path() / "ClientLog_1_W.log";
        if (c.plant == Plant::SymbolicLink)
            fs::create_symlink(victim, planted);
        else if (c.plant == Plant::HardLink)
            fs::create_hard_link(victim, planted);
        else
            ASSERT_EQ(0, ::mkfifo(planted.c_str(), 0600));

        // Opening a FIFO for writing can block until someone reads it, and Flush would then wait
        // on the stuck writer. The limit turns that into a failed check.
        const bool bReturned = VxTest::ReturnsWithin(
            std::chrono::seconds(5),
            [&dir]
            {
                EnableLogTarget(LOG_TARGET_FILE, dir.Dir().c_str(), 0, 0);
                Log("line of the program");
                Flush();
            },
            planted.string());
        EXPECT_TRUE(bReturned) << "the writer waited on the planted entry";
        EXPECT_EQ("mine", ReadFile(victim));
        InitLogService();
    }
}

TEST_F(LogServiceTest, OutsideTextsCannotStartALineOfTheirOwn)
{
    EnableLogTarget(LOG_TARGET_FILE, m_dir.Dir().c_str(), 0, 0);
    // A device name carrying a line of its own making, a terminal escape and a C1 control.
    const std::string name = "cam\r\n[2026-01-01 00:00:00.000][ERR] forged\x1b[2J\xc2\x9b\x7f\tend";
    WriteLog(LOG_INF, __FILE__, __LINE__, "Login device failed, device name: '%s'", name.c_str());
    Log("next");
    Flush();
    const std::string content = ReadFile(m_dir.Path() / "ClientLog_1_W.log");
    // One question mark stands for one control byte: two for CR and LF, one for the escape, then
    // four for the two-byte C1 control, DEL and tab. The forged text stays, but inside the
    // program's own line.
    EXPECT_EQ(
        (std::vector<std::string>{"Login device failed, device name: 'cam??[2026-01-01 00:00:00.000][ERR] "
                                  "forged?[2J????end'",
                                  "next"}),
        Texts(content));
    EXPECT_EQ(2, std::count(content.begin(), content.end(), '\n'));
}

TEST_F(LogServiceTest, LogFolderAndFilesAreTheUsersAloneWhateverTheUmask)
{
    // A umask of 0 takes nothing off the permissions asked for, so 0700 and 0600 have to come from
    // the service itself.
    const VxTest::CUmask noMask(0);
    struct Case
    {
        const char* name;
        bool earlierRun; // folder and file of an earlier version, readable by everyone
    };
    for (const Case& c : {Case{"new folder", false}, Case{"folder and file of an earlier run", true}})
    {
        SCOPED_TRACE(c.name);
        const fs::path folder = m_dir.Path() / c.name / "Log";
        if (c.earlierRun)
        {
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms(0755));
            // With _W in its name this file is continued, not created, so the service has to
            // narrow its existing mode.
            std::ofstream(folder / "ClientLog_1_W.log") << "old\r\n";
            fs::permissions(folder / "ClientLog_1_W.log", fs::perms(0644));
        }
        EnableLogTarget(LOG_TARGET_FILE, (folder.string() + "/").c_str(), 0, 0);
        ASSERT_EQ(0, Log("abc"));
        Flush();
        EXPECT_EQ(0700, VxTest::Mode(folder.string()));
        EXPECT_EQ(0600, VxTest::Mode((folder / "ClientLog_1_W.log").string()));
        InitLogService();
    }
}

// Lets the writer pass only as many lines as the test allows, so the ring buffer can be watched.
class GatedLogService : public CLogService
{
public:
    // The permits come first, because the writer may be blocked in WriteFile while Stop waits for
    // it. The stop has to happen here, before the gate's members are destroyed.
    ~GatedLogService() override
    {
        Allow(1u << 30);
        Stop(false);
    }
    // The writer uses up one permit per line and releases the gate's lock before the real write,
    // so Allow does not wait for the disk.
    int32_t WriteFile(const char* pData, uint32_t uLength) override
    {
        {
            std::unique_lock<std::mutex> lock(m_gateMutex);
            m_gate.wait(lock, [this] { return m_permits > 0; });
            --m_permits;
        }
        return CLogService::WriteFile(pData, uLength);
    }
    // Permits add up: the test grants 5 and 2^30, the destructor another 2^30, and the sum of just
    // over 2^31 still fits a uint32_t.
    void Allow(uint32_t lines)
    {
        {
            std::lock_guard<std::mutex> lock(m_gateMutex);
            m_permits += lines;
        }
        m_gate.notify_all();
    }
    // Waits until the writer has handed this many lines to the targets.
    bool WaitWritten(uint64_t lines)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;)
        {
            {
                // More lines than expected give false at once, so a writer that slips past the
                // gate is not taken for success.
                KOLT_Guard guard(m_QueueLock);
                if (m_uWrittenCount >= lines)
                    return m_uWrittenCount == lines;
            }
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::yield();
        }
    }
    uint32_t FreeBytes()
    {
        KOLT_Guard guard(m_QueueLock);
        return m_uFreeBytes;
    }

private:
    std::mutex m_gateMutex;
    std::condition_variable m_gate;
    uint32_t m_permits = 0;
};

// Makes an overwritten line recognisable: id 27 with length 10 gives "[27]bbbbbb", as 27 % 26 is
// 1. The length must not be below the tag's, or the line grows.
std::string NumberedLine(int id, size_t length)
{
    std::string line(length, static_cast<char>('a' + id % 26));
    const std::string tag = "[" + std::to_string(id) + "]";
    line.replace(0, tag.size(), tag);
    return line;
}

TEST(LogRingBuffer, FullBufferDropsLinesAndQueuedLinesAreWrittenWhole)
{
    TempDir dir;
    GatedLogService service;
    service.SetFileTarget(true, dir.Dir().c_str(), 0xFFFFFFFFu, false);
    ASSERT_EQ(0, service.Start());

    std::string expected;
    int id = 0;
    // The pushed length counts the zero byte, which does not reach the file. A refused line
    // neither enters expected nor uses up its id.
    auto push = [&](size_t length)
    {
        const std::string line = NumberedLine(id, length);
        const int32_t result = service.PushMessage(line.c_str(), static_cast<uint32_t>(length + 1));
        if (result == 0)
        {
            expected += line;
            ++id;
        }
        return result;
    };
    auto pushUntilFull = [&](size_t length)
    {
        int accepted = 0;
        int32_t result;
        while ((result = push(length)) == 0)
            ++accepted;
        EXPECT_EQ(-4, result);
        return accepted;
    };

    constexpr uint32_t kBig = 10000; // bytes in the buffer, with the zero byte
    constexpr uint32_t kSmall = 1000;
    constexpr uint32_t kSkipped = CLogService::BUFFER_SIZE % kBig;
    EXPECT_EQ(static_cast<int>(CLogService::BUFFER_SIZE / kBig), pushUntilFull(kBig - 1));

    // Five lines written give their space at the front back; the sixth is taken but not yet written.
    service.Allow(5);
    ASSERT_TRUE(service.WaitWritten(5));
    // The first fill left kSkipped bytes over, and the sixth line, held at the gate, still counts
    // as used.
    EXPECT_EQ(kSkipped + 5 * kBig, service.FreeBytes());

    // A big line no longer fits behind the last one and goes to the front; the end it skipped stays
    // in use until the writer has passed it, so the small lines after it must stop short of line 6.
    EXPECT_EQ(0, push(kBig - 1));
    EXPECT_EQ(static_cast<int>(4 * kBig / kSmall), pushUntilFull(kSmall - 1));
    EXPECT_EQ(0u, service.FreeBytes());

    service.Allow(1u << 30);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The full size comes back once the writer has passed the skipped end too, not just the lines.
    while (service.FreeBytes() != CLogService::BUFFER_SIZE && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(CLogService::BUFFER_SIZE, service.FreeBytes());
    service.Stop(true);

    // Comparing outside the macro keeps a failure from printing two texts of about the buffer's
    // size.
    EXPECT_TRUE(ReadFile(dir.Path() / "ClientLog_1_W.log") == expected) << "queued lines were overwritten";
    EXPECT_EQ(-2, service.PushMessage("x", 2));
}

} // namespace

// The writer sleeps until a line comes and tells a waiting Flush of each line written: a line pushed to an
// idle writer is taken, and Flush returns once the lines queued before it are written, not before.
TEST(LogServiceWriter, AnIdleWriterTakesALineAndFlushWaitsForTheLinesBeforeIt)
{
    // Counts a line before the gate and again after it, so the test can tell a line taken from a
    // line written. The writer and the test thread share the counters, hence the atomics.
    class CHeldWriter : public CLogService
    {
    public:
        int32_t WriteFile(const char* /*pData*/, uint32_t /*uLength*/) override
        {
            ++m_iEntered;
            m_gate.WaitOpen();
            ++m_iWritten;
            return 0;
        }
        CTestGate m_gate;
        std::atomic<int> m_iEntered{0};
        std::atomic<int> m_iWritten{0};
    } service;
    ASSERT_EQ(0, service.Start());
    const char line[] = "abc\r\n";
    ASSERT_EQ(0, service.PushMessage(line, sizeof(line)));
    // Once the first line has entered, the writer is held, so the two lines pushed next stay
    // queued and Flush has three to wait for.
    ASSERT_TRUE(
        PollUntil([&service] { return service.m_iEntered.load() == 1; }, TimeLimit(std::chrono::seconds(5))));
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(0, service.PushMessage(line, sizeof(line)));
    std::atomic<bool> bFlushed{false};
    std::thread flusher(
        [&]
        {
            service.Flush();
            bFlushed = true;
        });
    EXPECT_TRUE(StaysFalseWithin([&bFlushed] { return bFlushed.load(); }, std::chrono::milliseconds(50)));
    service.m_gate.Open();
    EXPECT_TRUE(PollUntil([&bFlushed] { return bFlushed.load(); }, TimeLimit(std::chrono::seconds(5))));
    flusher.join();
    // Flush has returned, so the held line and the two behind it must be written.
    EXPECT_EQ(3, service.m_iWritten.load());
    EXPECT_EQ(0, service.Stop(true));
}
