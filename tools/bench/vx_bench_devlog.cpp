// Times a device-log search as the configuration dialog runs it: the paged search job reads every entry
// of a device of the simulated world (the ordinary and the S.M.A.R.T. search) on a worker and hands them
// in batches of 50 to the GUI thread, which makes their rows as they come and sorts them at the end.
// Prints the time to the first batch, to the last, and the process's peak resident memory.
//
// Usage: vx_bench_devlog [--entries N]
#include "BenchSupport.h"
#include "Pages/Config/Search/DeviceLogSearch.h"
#include "Public/Table/CTreeViewItem.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// The peak resident set of the process in MB (VmHWM).
double PeakRssMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return -1.0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int iEntries = 5000;
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "--entries") == 0)
            iEntries = std::atoi(argv[i + 1]);
    }
    QuadrelSim::ResetWorld();
    if (!QDR_Init())
        return 1;
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::Encoder;
    setup.address = "192.0.2.10";
    setup.analogCount = 4;
    setup.users = {{"admin", "Bench-1"}};
    const int iDevice = QuadrelSim::AddDevice(setup);
    QuadrelSim::SetLogVolume(iDevice, iEntries);
    QDR_DEVICEINFO_V30 info{};
    const int32_t iUserID = QDR_Login_V30("192.0.2.10", 8000, "admin", "Bench-1", &info);
    if (iUserID < 0)
        return 1;

    DeviceLogSearch::Conditions conditions;
    conditions.lUserID = iUserID;
    DeviceLogJob job;
    QElapsedTimer clock;
    double dFirstMs = -1.0;
    int iRows = 0;
    std::vector<DeviceLogEntry> vecEntries;
    DeviceLogJob::Handlers handlers;
    handlers.batch = [&](std::vector<DeviceLogEntry> vecBatch)
    {
        if (dFirstMs < 0)
            dFirstMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        for (const DeviceLogEntry& entry : vecBatch)
            delete DeviceLogSearch::MakeRow(entry, ++iRows, 65, nullptr);
        vecEntries.insert(vecEntries.end(), vecBatch.begin(), vecBatch.end());
    };
    handlers.end = [&](PagedSearchEnd, int)
    {
        DeviceLogSearch::SortEntries(vecEntries);
        QCoreApplication::quit();
    };
    clock.start();
    job.Start(DeviceLogSearch::CallsFor(conditions), {}, std::move(handlers));
    app.exec();
    const double dTotalMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("entries=%d rows=%d\n", iEntries, iRows);
    std::printf("first_batch_ms=%.1f\n", dFirstMs);
    std::printf("total_ms=%.1f\n", dTotalMs);
    std::printf("peak_rss_mb=%.1f\n", PeakRssMb());
    std::printf("load=%s\n", VxBench::LoadAverage().c_str());
    QDR_Logout_V30(iUserID);
    QDR_Cleanup();
    return iRows >= iEntries ? 0 : 1;
}
