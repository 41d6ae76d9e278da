// Start-up of the whole program on a large site as the user sees it: builds a program folder whose
// database and device world hold the devices and cameras asked for, then starts the program there (through
// the driver, which answers the login) on the display's platform and times two stretches from the marks it
// writes to a pipe: process start -> login window painted, password accepted -> main window painted. A
// bare Qt window of the login window's size is started beside it in every run as the reference. One
// warm-up, then the runs; prints only.
//
// With --live-view S it instead starts the program once on that site, shows the live view's 64 windows
// previewing a group, and after S seconds prints the program's peak resident memory.
//
// Usage: vx_startup_bench [--devices N] [--cameras N] [--groups N] [--runs K] [--live-view S]
#include "BenchSupport.h"
#include "SiteFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstring>
#include <fcntl.h>
#include <map>
#include <sstream>
#include <sys/stat.h>

using namespace VxBench;

namespace
{

// The marks one start wrote: the steady-clock time of each, and of each painted window its size and
// the peak memory by then.
struct StartMarks
{
    std::map<std::string, long long> mapNs;
    std::map<std::string, std::string> mapSize;
    std::map<std::string, long long> mapPeakRssKb;
};

long long SteadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Reads what the pipe holds and adds each whole line's mark.
void ReadMarks(int iPipe, std::string& strPending, StartMarks& marks)
{
    char buffer[4096];
    ssize_t iRead = 0;
    while ((iRead = ::read(iPipe, buffer, sizeof(buffer))) > 0)
        strPending.append(buffer, static_cast<size_t>(iRead));
    size_t end = 0;
    while ((end = strPending.find('\n')) != std::string::npos)
    {
        std::istringstream line(strPending.substr(0, end));
        strPending.erase(0, end + 1);
        std::string strWhat, strEvent, strSize;
        long long llNs = 0;
        long long llRss = 0;
        if (!(line >> strWhat >> strEvent >> llNs))
            continue;
        marks.mapNs[strWhat + ' ' + strEvent] = llNs;
        if (line >> strSize >> llRss)
        {
            marks.mapSize[strWhat] = strSize;
            marks.mapPeakRssKb[strWhat] = llRss;
        }
    }
}

// Starts the program with the marks pipe in its environment and waits for the mark "until". The program
// is asked to close then (an orderly close, as a user's); a bare window closes by itself.
bool MarkedStart(const QString& strProgram, const QStringList& lstArgs, const std::filesystem::path& folder,
                 const std::filesystem::path& pipe, int iPipe, const std::string& strUntil, StartMarks& marks,
                 long long& llStartNs)
{
    std::string strPending;
    StartMarks leftover;
    ReadMarks(iPipe, strPending, leftover);
    strPending.clear();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", env.contains("DISPLAY") ? "xcb" : "offscreen");
    env.insert("VX_STARTUP_MARKS", QString::fromStdString(pipe.string()));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QString::fromStdString(folder.string()));
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QString::fromStdString((folder / "last-start.err").string()));
    llStartNs = SteadyNs();
    program.start(strProgram, lstArgs);
    QElapsedTimer timer;
    timer.start();
    bool bFinished = false;
    while (!marks.mapNs.count(strUntil) && !bFinished && timer.elapsed() < 120000)
    {
        bFinished = program.waitForFinished(10) || program.state() == QProcess::NotRunning;
        ReadMarks(iPipe, strPending, marks);
    }
    if (!bFinished)
    {
        program.terminate();
        if (!program.waitForFinished(60000))
            program.kill();
        program.waitForFinished(10000);
    }
    if (!marks.mapNs.count(strUntil))
    {
        QFile errors(QString::fromStdString((folder / "last-start.err").string()));
        errors.open(QIODevice::ReadOnly);
        std::fprintf(stderr, "%s never marked \"%s\" (exit %d): %s\n", strProgram.toUtf8().constData(),
                     strUntil.c_str(), program.exitCode(), errors.readAll().right(2000).constData());
        return false;
    }
    return true;
}

// The program on the site with 64 live windows for iSeconds; prints its own account of its memory.
int LiveViewMemory(const QString& strDriver, const QStringList& lstDriverArgs,
                   const std::filesystem::path& folder, int iSeconds)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", env.contains("DISPLAY") ? "xcb" : "offscreen");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QString::fromStdString(folder.string()));
    program.setStandardErrorFile(QString::fromStdString((folder / "live-view.err").string()));
    program.start(strDriver, lstDriverArgs +
                                 QStringList{"--live-view", "64", "--quit-after", QString::number(iSeconds)});
    if (!program.waitForFinished((iSeconds + 180) * 1000))
    {
        program.kill();
        program.waitForFinished(10000);
    }
    const QList<QByteArray> lines = program.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines)
    {
        if (!line.startsWith("memory: "))
            continue;
        // "memory: VmHWM: N kB VmRSS: N kB Threads: N playing: N"
        const QList<QByteArray> words = line.simplified().split(' ');
        const auto after = [&](const char* pszKey)
        {
            const qsizetype i = words.indexOf(QByteArray(pszKey));
            return i >= 0 && i + 1 < words.size() ? words[i + 1].toLongLong() : -1;
        };
        const double dPeak = static_cast<double>(after("VmHWM:")) / 1024.0;
        std::printf("live_view windows_playing=%lld players=%lld decoding=%lld threads=%lld peak_rss_mb=%.0f "
                    "rss_mb=%.0f "
                    "after %d s "
                    "(target peak <= 350: %s; load %s)\n",
                    after("playing:"), after("players:"), after("decoding:"), after("Threads:"), dPeak,
                    static_cast<double>(after("VmRSS:")) / 1024.0, iSeconds, dPeak <= 350 ? "met" : "NOT met",
                    LoadAverage().c_str());
        return 0;
    }
    std::printf("FAILED: the program said nothing of its memory (exit %d)\n", program.exitCode());
    return 1;
}

double MsBetween(long long llFromNs, long long llToNs)
{
    return static_cast<double>(llToNs - llFromNs) / 1e6;
}

void PrintSpread(const char* pszName, const std::vector<double>& values, const char* pszFormat,
                 const std::string& strTarget)
{
    if (values.empty())
        return;
    const auto [itMin, itMax] = std::minmax_element(values.begin(), values.end());
    std::printf("%-12s min ", pszName);
    std::printf(pszFormat, *itMin);
    std::printf(" median ");
    std::printf(pszFormat, Median(values));
    std::printf(" max ");
    std::printf(pszFormat, *itMax);
    std::printf("%s\n", strTarget.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int iDevices = 1000;
    int iCameras = 4000;
    int iGroups = 40;
    int iRuns = 5;
    int iLiveView = 0;
    for (int i = 1; i < argc; ++i)
    {
        int* pValue = nullptr;
        if (!std::strcmp(argv[i], "--devices"))
            pValue = &iDevices;
        else if (!std::strcmp(argv[i], "--cameras"))
            pValue = &iCameras;
        else if (!std::strcmp(argv[i], "--groups"))
            pValue = &iGroups;
        else if (!std::strcmp(argv[i], "--runs"))
            pValue = &iRuns;
        else if (!std::strcmp(argv[i], "--live-view"))
            pValue = &iLiveView;
        if (pValue == nullptr || i + 1 >= argc || (*pValue = std::atoi(argv[++i])) < 1)
        {
            std::fprintf(stderr,
                         "usage: %s [--devices N] [--cameras N] [--groups N] [--runs K] [--live-view S]\n",
                         argv[0]);
            return 2;
        }
    }
    if (iCameras < iDevices)
    {
        std::fprintf(stderr, "every device needs at least one camera\n");
        return 2;
    }
    ScratchFolder scratch;
    const std::filesystem::path folder = scratch.Path();
    const std::filesystem::path bin = ProgramFolder();
    bool bCopied = CopyInto(bin / "vx_shell_driver", folder / "vx_shell_driver");
    for (const char* pszName : {"Setup.xml", "Module.xml", "maintain", "media", "translations"})
        bCopied = CopyInto(bin / pszName, folder / pszName) && bCopied;
    if (!bCopied)
    {
        std::fprintf(stderr, "cannot fill the program folder\n");
        return 2;
    }
    QProcess build;
    build.start(QString::fromStdString((bin / "vx_bench_startup").string()),
                {"--cameras", QString::number(iCameras), "--devices", QString::number(iDevices), "--groups",
                 QString::number(iGroups), "--keep", QString::fromStdString(folder.string())});
    if (!build.waitForFinished(600000) || build.exitCode() != 0 ||
        !WriteWorld(folder / "QuadrelSim.xml", iDevices, iCameras / iDevices))
    {
        std::fprintf(stderr, "building the site failed: %s\n", build.readAllStandardError().constData());
        return 2;
    }
    const QString strDriver = QString::fromStdString((folder / "vx_shell_driver").string());
    const QStringList lstDriverArgs = {"--user", "admin", "--password", "Bench-12345"};
    if (iLiveView > 0)
    {
        std::printf("site: %d devices, %d cameras in %d groups (load %s)\n", iDevices, iCameras, iGroups,
                    LoadAverage().c_str());
        return LiveViewMemory(strDriver, lstDriverArgs, folder, iLiveView);
    }
    const std::filesystem::path pipe = folder / "marks";
    const int iPipe =
        ::mkfifo(pipe.c_str(), 0600) == 0 ? ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (iPipe < 0)
    {
        std::perror("marks pipe");
        return 2;
    }
    const QString strBare = QString::fromStdString((bin / "vx_bare_window").string());
    std::printf("site: %d devices, %d cameras in %d groups (load %s)\n", iDevices, iCameras, iGroups,
                LoadAverage().c_str());
    // The warm-up: the files and libraries in the page cache, and the login window's size for the bare one.
    StartMarks warmUp;
    long long llStartNs = 0;
    if (!MarkedStart(strDriver, lstDriverArgs, folder, pipe, iPipe, "main painted", warmUp, llStartNs))
    {
        std::printf("FAILED: the program never painted its main window\n");
        return 1;
    }
    const QStringList lstBareArgs = {"--size", QString::fromStdString(warmUp.mapSize["login"])};
    StartMarks bareWarmUp;
    if (!MarkedStart(strBare, lstBareArgs, folder, pipe, iPipe, "window painted", bareWarmUp, llStartNs))
    {
        std::printf("FAILED: the bare window never painted\n");
        return 1;
    }
    std::printf(
        "platform %s, login window %s\n",
        qEnvironmentVariable("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("DISPLAY") ? "xcb" : "offscreen")
            .toUtf8()
            .constData(),
        warmUp.mapSize["login"].c_str());
    std::vector<double> vecBare, vecLogin, vecRatio, vecMain, vecRss, vecContainer;
    // Each run starts the bare window and then the program, so both see the same load.
    for (int run = 0; run < iRuns; ++run)
    {
        StartMarks bare;
        StartMarks start;
        long long llBareStartNs = 0;
        if (!MarkedStart(strBare, lstBareArgs, folder, pipe, iPipe, "window painted", bare, llBareStartNs) ||
            !MarkedStart(strDriver, lstDriverArgs, folder, pipe, iPipe, "main painted", start, llStartNs) ||
            !start.mapNs.count("login painted") || !start.mapNs.count("password accepted"))
        {
            std::printf("  run %d: failed\n", run + 1);
            continue;
        }
        const double dBare = MsBetween(llBareStartNs, bare.mapNs["window painted"]);
        const double dLogin = MsBetween(llStartNs, start.mapNs["login painted"]);
        const double dMain = MsBetween(start.mapNs["password accepted"], start.mapNs["main painted"]);
        const double dRss = static_cast<double>(start.mapPeakRssKb["main"]) / 1024.0;
        vecBare.push_back(dBare);
        vecLogin.push_back(dLogin);
        vecRatio.push_back(dLogin / std::max(dBare, 1.0));
        vecMain.push_back(dMain);
        vecRss.push_back(dRss);
        // The live view's pool of windows and its pages, built while the main window opens.
        if (start.mapNs.count("container start") && start.mapNs.count("container built"))
            vecContainer.push_back(MsBetween(start.mapNs["container start"], start.mapNs["container built"]));
        std::printf("  run %d: bare %.0f ms, login %.0f ms, main %.0f ms, peak %.0f MB\n", run + 1, dBare,
                    dLogin, dMain, dRss);
    }
    if (vecMain.empty())
    {
        std::printf("FAILED: no run painted the main window\n");
        return 1;
    }
    const double dMainTarget = iCameras <= 40 ? 300.0 : 800.0;
    const auto met = [](bool bMet) { return bMet ? "met" : "NOT met"; };
    PrintSpread("bare_ms", vecBare, "%.0f", "");
    PrintSpread("login_ms", vecLogin, "%.0f", "");
    PrintSpread("login_ratio", vecRatio, "%.2f",
                std::string(" (target median <= 4: ") + met(Median(vecRatio) <= 4.0) + ")");
    PrintSpread("main_ms", vecMain, "%.0f",
                " (target median < " + std::to_string(static_cast<int>(dMainTarget)) +
                    " ms: " + met(Median(vecMain) < dMainTarget) + ")");
    PrintSpread("rss_mb", vecRss, "%.0f", " (peak at the painted main window)");
    if (!vecContainer.empty())
        PrintSpread("container_ms", vecContainer, "%.0f", " (the live view's 64 windows and 4 pages)");
    std::printf("over %zu runs after one warm-up (load %s)\n", vecMain.size(), LoadAverage().c_str());
    ::close(iPipe);
    return 0;
}
