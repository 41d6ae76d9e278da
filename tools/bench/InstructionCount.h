#pragma once
// Work counted in instructions rather than CPU seconds: seconds move with the machine's load and idle
// states, a count of the instructions a fixed work executes does not. With --instructions a page
// benchmark runs itself once more under callgrind, which drives the page through a fixed work and dumps
// each thread's count at the marks it sets; this process reads the dumps. The machine has no hardware
// counters, so callgrind is the counter. The counted run's waits for the player are not counted: they
// are a benchmark's, no part of the page.

#include <QtGlobal>

#include <valgrind/valgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace VxBench
{

// True in the run callgrind counts.
inline bool Counting()
{
    return RUNNING_ON_VALGRIND != 0;
}

// Ends a counted part: every thread's count since the last mark goes to a dump of that name. Asked of
// the counter from outside: a dump asked for from within the program holds only the asking thread.
inline void MarkPart(const char* name)
{
    const std::string command =
        "callgrind_control -d " + std::string(name) + " " + std::to_string(getpid()) + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "cannot mark the part %s\n", name);
}

// Sleeps until done() holds, without running the event loop. Its instructions (the sleeping and
// done()) are taken off the calling thread's count when the dumps are read; other threads count on.
__attribute__((noinline)) inline void UncountedWait(const std::function<bool()>& done)
{
    while (!done())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// One counted part: the instructions of the program's own threads, of its GUI (main) thread among them,
// and of the simulated world's threads (not the program's: they stand for the devices).
struct PartCount
{
    uint64_t own = 0;
    uint64_t gui = 0;
    uint64_t world = 0;
    // Calls of the allocator's malloc and of munmap by the program's own threads, and the GUI thread's
    // mallocs among them.
    uint64_t mallocs = 0;
    uint64_t munmaps = 0;
    uint64_t guiMallocs = 0;
};

// What is read back from the counted run; empty when it failed.
using PartCounts = std::map<std::string, PartCount>;

namespace Detail
{

struct DumpFile
{
    std::string part;
    int thread = 0;
    uint64_t total = 0;
    uint64_t mallocs = 0;
    uint64_t munmaps = 0;
    bool world = false;
};

// The header of one per-thread dump, and whether the thread is one of the world's.
inline bool ReadDump(const std::filesystem::path& path, const std::string& worldNamespace, DumpFile* dump)
{
    std::ifstream in(path);
    const std::string trigger = "desc: Trigger: dump ";
    bool haveTotal = false;
    uint64_t uncounted = 0;
    int arcLines = 0;           // after a call of UncountedWait: its "calls=" line, then its inclusive cost
    uint64_t* called = nullptr; // after a call of malloc or munmap: where its "calls=" count goes
    // The allocator's entry points under the names the counter may give them ("'2" for a recursion).
    const auto named = [](const std::string& line, std::initializer_list<const char*> names)
    {
        std::string name = line.substr(4);
        name = name.substr(0, name.find('\''));
        return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
    };
    for (std::string line; std::getline(in, line);)
    {
        if (called && line.rfind("calls=", 0) == 0)
            *called += std::strtoull(line.c_str() + 6, nullptr, 10);
        if (line.rfind("cfn=", 0) == 0)
            called = named(line, {"malloc", "__libc_malloc", "__GI___libc_malloc"}) ? &dump->mallocs
                     : named(line, {"munmap", "__munmap", "__GI___munmap"})         ? &dump->munmaps
                                                                                    : nullptr;
        else if (line.rfind("calls=", 0) == 0)
            called = nullptr;
        if (arcLines == 1)
        {
            const size_t space = line.find(' ');
            if (space != std::string::npos)
                uncounted += std::strtoull(line.c_str() + space + 1, nullptr, 10);
            arcLines = 0;
            continue;
        }
        if (arcLines == 2 && line.rfind("calls=", 0) == 0)
        {
            arcLines = 1;
            continue;
        }
        arcLines = 0;
        if (line.rfind("cfn=", 0) == 0 && line.find("VxBench::UncountedWait") != std::string::npos)
            arcLines = 2;
        else if (line.rfind(trigger, 0) == 0)
            dump->part = line.substr(trigger.size());
        else if (line.rfind("thread: ", 0) == 0)
            dump->thread = std::atoi(line.c_str() + 8);
        else if (line.rfind("summary: ", 0) == 0 || line.rfind("totals: ", 0) == 0)
        {
            dump->total = std::strtoull(line.c_str() + line.find(' ') + 1, nullptr, 10);
            haveTotal = true;
        }
        // The body of a std::thread of the world's namespace.
        else if (!dump->world && line.find("_M_run") != std::string::npos &&
                 line.find(worldNamespace) != std::string::npos)
            dump->world = true;
    }
    dump->total -= std::min(uncounted, dump->total);
    return haveTotal && !dump->part.empty();
}

} // namespace Detail

// Runs this program again under callgrind with the same arguments on an offscreen screen of the given
// size, and reads its dumps; notes gets the lines of the counted run's output that start with
// "counted". The world's threads are the std::threads whose body is of worldNamespace; the main thread
// is the GUI thread.
inline PartCounts CountUnderCallgrind(char** argv, int screenWidth, int screenHeight,
                                      const std::string& worldNamespace, std::vector<std::string>* notes,
                                      std::string* error)
{
    char pattern[] = "/tmp/vx-bench-count-XXXXXX";
    if (!::mkdtemp(pattern))
    {
        *error = "cannot make a folder for the counts";
        return {};
    }
    const std::filesystem::path folder = pattern;
    const std::filesystem::path screens = folder / "screen.json";
    {
        std::ofstream json(screens);
        json << "{ \"synchronousWindowSystemEvents\": true, \"windowFrameMargins\": false, \"screens\": [ "
             << "{ \"name\": \"Screen1\", \"x\": 0, \"y\": 0, \"width\": " << screenWidth
             << ", \"height\": " << screenHeight
             << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
    }
    const std::string platform = "offscreen:configfile=" + screens.string();
    std::vector<std::string> args{
        "valgrind",        "--tool=callgrind",      "--separate-threads=yes",
        "--dump-instr=no", "--compress-strings=no", "--callgrind-out-file=" + (folder / "count").string()};
    std::error_code noSelf;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", noSelf);
    args.push_back(self.string());
    const std::string shim = (self.parent_path() / "libvx_bench_counter_shim.so").string();
    for (char** arg = argv + 1; *arg; ++arg)
        args.emplace_back(*arg);
    const pid_t child = fork();
    if (child == 0)
    {
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        if (access(shim.c_str(), R_OK) == 0)
            setenv("LD_PRELOAD", shim.c_str(), 1);
        // The counted run's own text stays apart from the figures printed here.
        const std::string log = (folder / "run.log").string();
        if (!std::freopen(log.c_str(), "w", stdout) || !std::freopen(log.c_str(), "a", stderr))
            _exit(127);
        std::vector<char*> raw;
        for (std::string& arg : args)
            raw.push_back(arg.data());
        raw.push_back(nullptr);
        execvp("valgrind", raw.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        *error = "the counted run failed; see " + (folder / "run.log").string();
        return {};
    }
    std::ifstream log(folder / "run.log");
    for (std::string line; std::getline(log, line);)
        if (line.rfind("counted", 0) == 0)
            notes->push_back(line);
    std::vector<Detail::DumpFile> dumps;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        Detail::DumpFile dump;
        if (entry.path().filename().string().rfind("count", 0) == 0 &&
            Detail::ReadDump(entry.path(), worldNamespace, &dump))
            dumps.push_back(dump);
    }
    // Each dump of a thread that ran holds its whole call chain, its body among it: that tells the world's
    // apart part by part. A thread's number is given again once it ended (the world's stop before the
    // bare parts start theirs), so it does not tell a thread for the whole run.
    PartCounts counts;
    for (const Detail::DumpFile& dump : dumps)
    {
        PartCount& count = counts[dump.part];
        if (dump.world)
            count.world += dump.total;
        else
        {
            count.own += dump.total;
            count.mallocs += dump.mallocs;
            count.munmaps += dump.munmaps;
        }
        if (dump.thread == 1)
        {
            count.gui += dump.total;
            count.guiMallocs += dump.mallocs;
        }
    }
    // VX_BENCH_KEEP_COUNTS keeps the dumps for a look at the profile (callgrind_annotate).
    std::error_code ignored;
    if (qEnvironmentVariableIsEmpty("VX_BENCH_KEEP_COUNTS"))
        std::filesystem::remove_all(folder, ignored);
    else
        std::printf("counts kept in %s\n", folder.c_str());
    if (counts.empty())
        *error = "the counted run left no counts";
    return counts;
}

// "instr_page=... instr_bare=... instr_ratio=..." and the GUI thread's share of the page's. The floor
// (bare) decodes and shows each frame with the player's own scaler; beside it the page over the same
// frames shown by the codec library's scaler, and over them decoded only.
inline void PrintInstructionCounts(const PartCounts& counts, const char* page, const char* bare,
                                   const char* bareLibrary, const char* decodeOnly, const std::string& work)
{
    const auto of = [&](const char* name)
    {
        const auto it = counts.find(name);
        return it == counts.end() ? PartCount{} : it->second;
    };
    const PartCount p = of(page);
    const PartCount b = of(bare);
    const PartCount l = of(bareLibrary);
    const PartCount d = of(decodeOnly);
    const auto over = [&](const PartCount& base)
    { return static_cast<double>(p.own) / static_cast<double>(std::max<uint64_t>(base.own, 1)); };
    std::printf("instructions: %s\n", work.c_str());
    std::printf("instr_page=%llu instr_bare=%llu instr_bare_library=%llu instr_bare_decode=%llu "
                "instr_world=%llu instr_gui=%llu\n",
                static_cast<unsigned long long>(p.own), static_cast<unsigned long long>(b.own),
                static_cast<unsigned long long>(l.own), static_cast<unsigned long long>(d.own),
                static_cast<unsigned long long>(p.world), static_cast<unsigned long long>(p.gui));
    std::printf("instr_ratio=%.4f gui_share=%.4f instr_ratio_over_library_scaler=%.4f "
                "instr_ratio_over_decode=%.4f\n",
                over(b), static_cast<double>(p.gui) / static_cast<double>(std::max<uint64_t>(p.own, 1)),
                over(l), over(d));
    std::printf("page_malloc_calls=%llu page_munmap_calls=%llu gui_malloc_calls=%llu bare_malloc_calls=%llu "
                "bare_munmap_calls=%llu\n",
                static_cast<unsigned long long>(p.mallocs), static_cast<unsigned long long>(p.munmaps),
                static_cast<unsigned long long>(p.guiMallocs), static_cast<unsigned long long>(b.mallocs),
                static_cast<unsigned long long>(b.munmaps));
    const auto met = [](bool bMet) { return bMet ? "met" : "NOT met"; };
    std::printf("targets instr_ratio<=1.10: %s; gui_share<0.05: %s\n",
                met(static_cast<double>(p.own) <= 1.10 * static_cast<double>(b.own)),
                met(static_cast<double>(p.gui) < 0.05 * static_cast<double>(p.own)));
    std::fflush(stdout);
}

// The counted run of a page benchmark (on a screen of the paced run's size), its figures and notes
// printed; false (with a line on stderr) when it failed.
inline bool CountAndPrint(char** argv, const char* program, const std::string& work)
{
    std::vector<std::string> notes;
    std::string error;
    const PartCounts counts = CountUnderCallgrind(argv, 1280, 1024, "QuadrelSim::", &notes, &error);
    if (counts.empty())
    {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return false;
    }
    PrintInstructionCounts(counts, "page", "bare", "bare-library", "bare-decode", work);
    for (const std::string& note : notes)
        std::printf("%s\n", note.c_str());
    std::fflush(stdout);
    return true;
}

} // namespace VxBench
