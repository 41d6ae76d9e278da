// Start-up time of the whole program on a large site: builds a program folder whose database and
// device world hold the devices and cameras asked for, then starts the driver there again and again and
// times each start from the process start to the main window shown. Prints only.
//
// Usage: vx_startup_bench [--devices N] [--cameras N] [--groups N] [--runs K]
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstring>

using namespace VxBench;

namespace
{

bool CopyInto(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    if (!std::filesystem::exists(from))
        return true;
    std::filesystem::copy(
        from, to,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

// The devices BuildSite writes, at the same addresses, each with its channels.
bool WriteWorld(const std::filesystem::path& file, int iDevices, int iChannels)
{
    QFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuadrelSim>\n");
    for (int d = 0; d < iDevices; ++d)
    {
        const QString strAddress = QStringLiteral("198.51.%1.%2").arg(100 + d / 250).arg(d % 250 + 1);
        out.write(
            QStringLiteral(
                "  <Device kind=\"encoder\" name=\"Encoder %1\" type=\"3\" address=\"%2\" port=\"8000\" "
                "serial=\"SN%3\" analog=\"%4\"><User name=\"admin\" password=\"12345\"/></Device>\n")
                .arg(d + 1)
                .arg(strAddress)
                .arg(100000 + d)
                .arg(iChannels)
                .toUtf8());
    }
    out.write("</QuadrelSim>\n");
    return true;
}

// Milliseconds from the start of the process to its "main window shown" line; -1 when it never came.
double TimedStart(const std::filesystem::path& folder)
{
    QProcess driver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    driver.setProcessEnvironment(env);
    driver.setWorkingDirectory(QString::fromStdString(folder.string()));
    QElapsedTimer timer;
    timer.start();
    driver.start(QString::fromStdString((folder / "vx_shell_driver").string()),
                 {"--user", "admin", "--password", "Bench-12345", "--quit-after", "0"});
    double dMs = -1;
    while (driver.state() != QProcess::NotRunning || driver.canReadLine())
    {
        driver.waitForReadyRead(100);
        while (driver.canReadLine())
        {
            const QByteArray line = driver.readLine();
            if (dMs < 0 && line.startsWith("main window shown"))
                dMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        }
        if (timer.elapsed() > 120000)
        {
            driver.kill();
            break;
        }
    }
    driver.waitForFinished(30000);
    if (dMs < 0 || driver.exitCode() != 0)
        std::fprintf(stderr, "the driver did not start cleanly (exit %d): %s\n", driver.exitCode(),
                     driver.readAllStandardError().constData());
    return dMs;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int iDevices = 1000;
    int iCameras = 4000;
    int iGroups = 40;
    int iRuns = 5;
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
        if (pValue == nullptr || i + 1 >= argc || (*pValue = std::atoi(argv[++i])) < 1)
        {
            std::fprintf(stderr, "usage: %s [--devices N] [--cameras N] [--groups N] [--runs K]\n", argv[0]);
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
    std::printf("site: %d devices, %d cameras in %d groups (load %s)\n", iDevices, iCameras, iGroups,
                LoadAverage().c_str());
    std::vector<double> vecStarts;
    for (int run = 0; run < iRuns; ++run)
    {
        const double dMs = TimedStart(folder);
        std::printf("  run %d: %.0f ms\n", run + 1, dMs);
        if (dMs >= 0)
            vecStarts.push_back(dMs);
    }
    if (vecStarts.empty())
    {
        std::printf("FAILED: the program never showed its main window\n");
        return 1;
    }
    std::printf("startup_ms median %.0f max %.0f over %zu runs (target < 2000 ms) (load %s)\n",
                Median(vecStarts), *std::max_element(vecStarts.begin(), vecStarts.end()), vecStarts.size(),
                LoadAverage().c_str());
    return 0;
}
