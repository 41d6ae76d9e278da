// The live view under load: a world of 4 encoders with 16 cameras each (sub stream, CIF, 25 fps) in one
// group, previewed by the program's own main-view container and page in one split mode on the screen;
// after a warm-up the stretch is measured, then bare libavcodec decodes the same packets (4 workers) in
// the same process, once as fast as it goes and once fed at the streams' pace. Prints the program's own
// threads' CPU time over the paced bare decode's (own_ratio; the simulated world's threads, the unpaced
// figure and the X server's share apart), the lowest frame rate a shown tile painted, the frames
// dropped, the longest wall gap between two ticks of the GUI thread and the peak resident memory.
//   vx_liveview_bench [--windows N] [--mode M] [--seconds S] [--warmup S] [--instructions [--frames F]]
// With --instructions a fixed work is counted in instructions first (see InstructionCount.h): the
// world's clock stopped and moved on one frame interval at a time, every shown tile decodes, converts
// and paints F frames (default 250: each frame of its clip's loop once, whatever frame it starts at, so
// that runs count the same work) on an offscreen screen of the X server's size; then bare libavcodec
// decodes the very frames each port decoded (recorded by the player) and converts them to each tile's
// size with the player's own scaler called directly: the floor. Prints instr_ratio (page / floor), the page
// over the same frames converted by libswscale and over them decoded only, and the GUI thread's share of the
// page's instructions, then the paced figures as without it.
//   vx_liveview_bench --shots DIR [--modes 1,2,4,8,17]
// With --shots the screen is photographed in each mode once every shown tile plays, as
// live-<grid>.png, beside live-<grid>.tiles: one line "x y width height variant" per shown tile.
#include "BareDecode.h"
#include "BenchEventLoop.h"
#include "BenchModule.h"
#include "BenchSupport.h"
#include "InstructionCount.h"
#include "PlayerPorts.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/CPreviewPlayWnd.h"
#include "PlayWnd/CInterfaceSplitManager.h"
#include "Public/CGuiStallProbe.h"
#include "Public/InstallVexmiraLook.h"
#include "Public/UiMetaTypes.h"
#include "Public/Utilities/HeapArenas.h"
#include "Public/Video/CVideoSurface.h"
#include "Resources/VxUiResources.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>
#include <rendo/Rendo.h>
#include <rendo/RendoControl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using Vexmira::CHandle;
using Vexmira::CSingleton;

constexpr int DEVICES = 4;
constexpr int CAMERAS_PER_DEVICE = 16;
constexpr int SUB_STREAM = 1;
constexpr int BARE_WORKERS = 4;

struct Options
{
    int windows = 64;
    int mode = 17;
    int seconds = 20;
    int warmup = 3;
    QString shots;
    std::vector<int> modes{1, 2, 4, 8, 17};
    bool instructions = false;
    int frames = 250;
};

bool ParseOptions(int argc, char** argv, Options* o)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string key = argv[i];
        if (key == "--instructions")
        {
            o->instructions = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (key == "--windows")
            o->windows = std::atoi(value);
        else if (key == "--mode")
            o->mode = std::atoi(value);
        else if (key == "--seconds")
            o->seconds = std::atoi(value);
        else if (key == "--warmup")
            o->warmup = std::atoi(value);
        else if (key == "--frames")
            o->frames = std::atoi(value);
        else if (key == "--shots")
            o->shots = QString::fromLocal8Bit(value);
        else if (key == "--modes")
        {
            o->modes.clear();
            std::stringstream list(value);
            for (std::string item; std::getline(list, item, ',');)
                o->modes.push_back(std::atoi(item.c_str()));
        }
        else
            return false;
    }
    const auto validMode = [](int mode) { return mode >= 1 && mode <= 17; };
    return o->windows >= 1 && o->windows <= DEVICES * CAMERAS_PER_DEVICE && validMode(o->mode) &&
           o->seconds > 0 && o->warmup >= 0 && o->frames > 0 &&
           std::all_of(o->modes.begin(), o->modes.end(), validMode);
}

// Counts the paints of every video surface: the pictures the operator saw.
class CPaintCounter : public QObject
{
public:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
        {
            if (auto* pSurface = qobject_cast<CVideoSurface*>(pObject))
                ++m_mapPaints[pSurface];
        }
        return false;
    }
    void Reset() { m_mapPaints.clear(); }
    int Paints(CVideoSurface* pSurface) const
    {
        const auto it = m_mapPaints.find(pSurface);
        return it == m_mapPaints.end() ? 0 : it->second;
    }

private:
    std::map<CVideoSurface*, int> m_mapPaints;
};

// A tile of the page that shows a camera.
struct ShownTile
{
    CVideoSurface* pSurface = nullptr;
    CHandle<Vexmira::CStream> hStream;
};

void ApplyMode(CMainViewMulit* pView, int iMode)
{
    pView->SetCutMode(iMode);
}

// The windows the mode shows, in their order, that preview a camera.
std::vector<ShownTile> ShownTiles(CMainViewMulit* pView)
{
    std::vector<ShownTile> tiles;
    const QList<CPreviewPlayWnd*>& windows = pView->GetPlayWndList();
    for (int i = 0; i < std::min(pView->GetShowPlayWndCount(), static_cast<int>(windows.size())); ++i)
    {
        CPreviewPlayWnd* pWnd = windows[i];
        const CHandle<Vexmira::CStream> hStream = pWnd->GetCurrentStream();
        if (pWnd->isVisible() && pWnd->IsPreviewing() && !hStream.IsEmpty())
            tiles.push_back({pWnd->PreviewSurface(), hStream});
    }
    return tiles;
}

// The clip variant a camera shows: channel n plays variant (n - 1) mod 4.
int ChannelOf(const CHandle<Vexmira::CStream>& hStream)
{
    return hStream->GetChannel()->GetInfo()->ChannelNo;
}

bool EveryTilePlays(const std::vector<ShownTile>& tiles, size_t uWanted)
{
    return tiles.size() >= uWanted &&
           std::all_of(tiles.begin(), tiles.end(),
                       [](const ShownTile& tile) { return !tile.pSurface->CurrentImage().isNull(); });
}

// The frames every open player port dropped so far.
uint64_t DroppedFrames()
{
    uint64_t uDropped = 0;
    for (int32_t port = 0; port < VIDRA_MAX_PORTS; ++port)
    {
        RendoPortCounters counters;
        if (RendoControl_GetCounters(port, &counters))
            uDropped += counters.dropped;
    }
    return uDropped;
}

// The X server of this display (an Xvfb started for it); -1 when there is none to be found.
pid_t XServerPid()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return -1;
    const QStringList processes = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& strPid : processes)
    {
        bool bNumber = false;
        const pid_t pid = strPid.toInt(&bNumber);
        QFile file("/proc/" + strPid + "/cmdline");
        if (!bNumber || !file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> args = file.readAll().split('\0');
        if (!args.isEmpty() && args[0].endsWith("Xvfb") && args.contains(display))
            return pid;
    }
    return -1;
}

// The process's CPU seconds from /proc/<pid>/stat.
double ProcessCpu(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t uEnd = text.rfind(')');
    if (uEnd == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(uEnd + 2));
    std::string field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    // After the name: state is field 3, utime field 14, stime field 15.
    for (int i = 3; i <= 15 && fields >> field; ++i)
    {
        if (i == 14)
            user = std::stoull(field);
        else if (i == 15)
            system = std::stoull(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Four encoders of 16 cameras in the world and the device list, the first `windows` cameras on the
// sub stream in one group, in device and channel order.
CHandle<Vexmira::CGroup> BuildSite(int windows)
{
    Vexmira::CGroupMgr* pGroups = CSingleton<Vexmira::CGroupMgr>::GetInstance();
    const CHandle<Vexmira::CGroup> hGroup = pGroups->AddGroup("bench");
    int iAdded = 0;
    for (int d = 0; d < DEVICES && !hGroup.IsEmpty(); ++d)
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::Encoder;
        setup.name = "bench " + std::to_string(d);
        setup.address = "192.0.2." + std::to_string(200 + d);
        setup.serial = "LIVE-" + std::to_string(d);
        setup.users.push_back({"admin", "12345"});
        setup.analogCount = CAMERAS_PER_DEVICE;
        setup.ipCount = 0;
        setup.zeroCount = 0;
        const CHandle<Vexmira::CDevice> hDevice =
            QuadrelSim::AddDevice(setup) < 0
                ? CHandle<Vexmira::CDevice>()
                : CSingleton<Vexmira::CDeviceMgr>::GetInstance()->AddDeviceByAddress(
                      "Encoder " + std::to_string(d + 1), setup.address, 8000, "admin", "12345", "");
        if (hDevice.IsEmpty() || (!hDevice->IsLogin() && !hDevice->Login()))
            return {};
        for (int no = 1; no <= CAMERAS_PER_DEVICE && iAdded < windows; ++no)
        {
            const CHandle<Vexmira::CStream> hStream =
                hGroup->AddStream(hDevice->GetChannelByNo(no), static_cast<unsigned>(iAdded));
            if (hStream.IsEmpty() || !hStream->SetStreamType(SUB_STREAM))
                return {};
            ++iAdded;
        }
    }
    return iAdded == windows ? hGroup : CHandle<Vexmira::CGroup>();
}

// "live-8x8" for mode 17.
QString ShotName(int iMode)
{
    return "live-" + CInterfaceSplitManager::GetTemplateName(iMode).section('-', 0, 0);
}

int TakeShots(CMainViewMulit* pView, const Options& o)
{
    QDir().mkpath(o.shots);
    // The pointer away from the windows: no tool bar covers a picture.
    QCursor::setPos(pView->screen()->geometry().bottomRight());
    for (int iMode : o.modes)
    {
        ApplyMode(pView, iMode);
        const size_t uWanted =
            static_cast<size_t>(std::min(CInterfaceSplitManager::GetWndCount(iMode), o.windows));
        // Every tile plays, and has played for a moment in its new place.
        if (!VxBench::Run(20000, [&] { return EveryTilePlays(ShownTiles(pView), uWanted); }))
        {
            std::fprintf(stderr, "vx_liveview_bench: mode %d: not every tile plays\n", iMode);
            return 2;
        }
        VxBench::Run(500);
        const QString strBase = QDir(o.shots).filePath(ShotName(iMode));
        const QPixmap shot = pView->screen()->grabWindow(0);
        QFile tiles(strBase + ".tiles");
        if (shot.isNull() || !shot.save(strBase + ".png") || !tiles.open(QIODevice::WriteOnly))
        {
            std::fprintf(stderr, "vx_liveview_bench: cannot write %s\n", qPrintable(strBase));
            return 2;
        }
        for (const ShownTile& tile : ShownTiles(pView))
        {
            const QPoint at =
                tile.pSurface->mapToGlobal(QPoint(0, 0)) - pView->screen()->geometry().topLeft();
            tiles.write(QStringLiteral("%1 %2 %3 %4 %5\n")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(tile.pSurface->width())
                            .arg(tile.pSurface->height())
                            .arg((ChannelOf(tile.hStream) - 1) % 4)
                            .toUtf8());
        }
        std::printf("shot: %s.png\n", qPrintable(strBase));
    }
    return 0;
}

int Measure(CMainViewMulit* pView, const Options& o)
{
    const size_t uWanted =
        static_cast<size_t>(std::min(CInterfaceSplitManager::GetWndCount(o.mode), o.windows));
    if (!VxBench::Run(30000, [&] { return EveryTilePlays(ShownTiles(pView), uWanted); }))
    {
        std::fprintf(stderr, "vx_liveview_bench: not every tile plays\n");
        return 2;
    }
    VxBench::Run(o.warmup * 1000);

    CPaintCounter paints;
    qApp->installEventFilter(&paints);
    const pid_t xserver = XServerPid();
    const double xserver0 = xserver > 0 ? ProcessCpu(xserver) : 0;
    const uint64_t uDropped0 = DroppedFrames();
    const VxBench::Usage usage0 = VxBench::UsageNow();
    const VxBench::ThreadTimes times0 = VxBench::ThreadTimesNow();
    QElapsedTimer wall;
    wall.start();
    CGuiStallProbe probe;
    VxBench::Run(o.seconds * 1000);
    const double dWall = static_cast<double>(wall.elapsed()) / 1000.0;
    // The stretch's own stalls: what follows (reading the clips, the stops behind their wait dialog)
    // runs on the GUI thread and is no part of live play.
    const qint64 iGap = std::max(probe.Longest(), probe.SinceLastTick());
    const qint64 iBusy = probe.LongestBusy();
    probe.Stop();
    const VxBench::Usage usage1 = VxBench::UsageNow();
    const VxBench::ThreadTimes times1 = VxBench::ThreadTimesNow();
    const double xserverCpu = xserver > 0 ? ProcessCpu(xserver) - xserver0 : 0;
    const uint64_t uDropped = DroppedFrames() - uDropped0;
    const double rssMb = VxBench::ResidentMegabytes();
    const double peakMb = VxBench::PeakResidentMegabytes();
    const int iThreads = VxBench::ThreadCount();
    qApp->removeEventFilter(&paints);
    const std::vector<ShownTile> tiles = ShownTiles(pView);
    double minFps = 1e9;
    for (const ShownTile& tile : tiles)
        minFps = std::min(minFps, paints.Paints(tile.pSurface) / dWall);
    const double cpuLive = usage1.cpu - usage0.cpu;
    const VxBench::CpuSplit split =
        VxBench::SplitCpu(times0, times1, cpuLive, QuadrelSim::WORLD_THREAD_PREFIX);

    // The same cameras' packets, as many frames as the live stretch showed, bare: first as fast as they
    // go, then as many again at the streams' pace (the reference: what a live client must do).
    std::vector<std::vector<std::vector<uint8_t>>> clips;
    for (const ShownTile& tile : tiles)
        clips.push_back(VxBench::VideoPackets(QuadrelSim::MediaClipPath(ChannelOf(tile.hStream), true)));
    pView->StopAll();
    std::vector<std::unique_ptr<VxBench::BareDecoder>> decoders;
    for (const auto& clip : clips)
    {
        decoders.push_back(std::make_unique<VxBench::BareDecoder>(clip));
        if (clip.empty() || !decoders.back()->Ok())
        {
            std::fprintf(stderr, "vx_liveview_bench: cannot decode the clips\n");
            return 2;
        }
    }
    const size_t uFrames = static_cast<size_t>(dWall * 25.0 + 0.5);
    const int iWorkers = std::min(BARE_WORKERS, static_cast<int>(decoders.size()));
    const VxBench::Usage usage2 = VxBench::UsageNow();
    VxBench::DecodeBare(decoders, uFrames, iWorkers);
    const VxBench::Usage usage3 = VxBench::UsageNow();
    const double cpuBare = usage3.cpu - usage2.cpu;
    const double cpuPaced = VxBench::PacedBareCpu(decoders, uFrames, uFrames, iWorkers);
    const double ownRatio = split.own / std::max(cpuPaced, 1e-6);

    std::printf("windows=%d mode=%d (%s) seconds=%d platform=%s cores=%d load=%s\n", o.windows, o.mode,
                qPrintable(CInterfaceSplitManager::GetTemplateName(o.mode)), o.seconds,
                qPrintable(QGuiApplication::platformName()), VxBench::AllowedCores(),
                VxBench::LoadAverage().c_str());
    std::printf("cpu_live=%.2fs cpu_bare_paced=%.2fs cpu_bare_unpaced=%.2fs shown_tiles=%zu threads=%d\n",
                cpuLive, cpuPaced, cpuBare, tiles.size(), iThreads);
    VxBench::PrintCpuSplit(split, RENDO_DECODE_THREAD_NAME, cpuPaced);
    std::printf("own_ratio=%.3f ratio_unpaced=%.3f paced_over_unpaced=%.3f total_over_paced=%.3f\n", ownRatio,
                split.own / std::max(cpuBare, 1e-6), cpuPaced / std::max(cpuBare, 1e-6),
                cpuLive / std::max(cpuPaced, 1e-6));
    std::printf(
        "min_fps=%.2f dropped=%llu gui_gap_max_ms=%lld gui_busy_max_ms=%lld peak_rss_mb=%.0f rss_mb=%.0f "
        "xserver_cpu=%.2fs\n",
        minFps, static_cast<unsigned long long>(uDropped), static_cast<long long>(iGap),
        static_cast<long long>(iBusy), peakMb, rssMb, xserverCpu);
    const auto met = [](bool bMet) { return bMet ? "met" : "NOT met"; };
    std::printf("targets min_fps>=24.5: %s; dropped=0: %s; gui_gap_max_ms<40: %s; own_ratio<=1.35: %s; "
                "peak_rss_mb<=300: %s (load %s)\n",
                met(minFps >= 24.5), met(uDropped == 0), met(iGap < 40), met(ownRatio <= 1.35),
                met(peakMb <= 300), VxBench::LoadAverage().c_str());
    std::fflush(stdout);
    return 0;
}

// The counted run: the world's clock stands still and moves on one frame interval at a time, so every
// camera sends one frame; each step ends when every port has shown it and every tile has painted it.
int CountWork(CMainViewMulit* pView, const Options& o)
{
    const size_t uWanted =
        static_cast<size_t>(std::min(CInterfaceSplitManager::GetWndCount(o.mode), o.windows));
    // Under the instruction counter on a busy machine the tiles may take many minutes to start.
    if (!VxBench::Run(1800000, [&] { return EveryTilePlays(ShownTiles(pView), uWanted); }))
    {
        std::fprintf(stderr, "vx_liveview_bench: not every tile plays\n");
        return 2;
    }
    QuadrelSim::PauseClock();
    const std::vector<int32_t> ports = VxBench::PlayingPorts();
    VxBench::SettlePorts(ports);
    VxBench::Run(500);
    const std::vector<ShownTile> tiles = ShownTiles(pView);
    if (tiles.size() != ports.size())
    {
        std::fprintf(stderr, "vx_liveview_bench: %zu tiles but %zu ports\n", tiles.size(), ports.size());
        return 2;
    }
    std::vector<uint64_t> presented0, shown0;
    for (int32_t port : ports)
        presented0.push_back(VxBench::CountersOf(port).presented);
    for (const ShownTile& tile : tiles)
        shown0.push_back(tile.pSurface->PicturesShown());
    VxBench::TraceFrames(ports);
    const uint64_t uDropped0 = DroppedFrames();
    VxBench::MarkPart("setup");

    const auto frame = std::chrono::milliseconds(40);
    for (uint64_t step = 1; step <= static_cast<uint64_t>(o.frames); ++step)
    {
        QuadrelSim::AdvanceClock(frame.count());
        VxBench::UncountedWait(
            [&]
            {
                for (size_t i = 0; i < ports.size(); ++i)
                    if (VxBench::CountersOf(ports[i]).presented < presented0[i] + step)
                        return false;
                return true;
            });
        const auto painted = [&]
        {
            for (size_t i = 0; i < tiles.size(); ++i)
                if (tiles[i].pSurface->PicturesShown() < shown0[i] + step)
                    return false;
            return true;
        };
        while (!painted())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    VxBench::MarkPart("page");
    const uint64_t uDropped = DroppedFrames() - uDropped0;

    // The frames each port decoded, bare, from its camera's clip and converted to its tile's size; a
    // port's tile is the surface it plays to.
    std::vector<std::vector<size_t>> decoded;
    std::string strError;
    if (!VxBench::TracedClipFrames(ports, nullptr, &decoded, &strError))
    {
        std::fprintf(stderr, "vx_liveview_bench: %s\n", strError.c_str());
        return 2;
    }
    std::vector<std::vector<std::vector<uint8_t>>> clips(ports.size());
    std::vector<std::vector<bool>> keys(ports.size());
    std::vector<VxBench::BareSource> sources(ports.size());
    for (size_t i = 0; i < ports.size(); ++i)
    {
        const uintptr_t surface = VxBench::CountersOf(ports[i]).surface;
        const auto tile = std::find_if(tiles.begin(), tiles.end(),
                                       [&](const ShownTile& t) { return t.pSurface->Token() == surface; });
        if (tile == tiles.end())
        {
            std::fprintf(stderr, "vx_liveview_bench: port %d plays to no shown tile\n", ports[i]);
            return 2;
        }
        clips[i] = VxBench::VideoPackets(QuadrelSim::MediaClipPath(ChannelOf(tile->hStream), true), &keys[i]);
        sources[i] = {&clips[i], &keys[i], tile->pSurface->size(), decoded[i]};
    }
    pView->StopAll();
    if (!VxBench::CountBare(sources, BARE_WORKERS, &strError))
    {
        std::fprintf(stderr, "vx_liveview_bench: %s\n", strError.c_str());
        return 2;
    }
    std::string strFirsts;
    size_t uFrames = 0;
    for (const std::vector<size_t>& frames : decoded)
    {
        strFirsts += (strFirsts.empty() ? "" : ",") + std::to_string(frames.front());
        uFrames += frames.size();
    }
    std::printf("counted_from clip frames %s; frames decoded %zu\n", strFirsts.c_str(), uFrames);
    std::printf("counted_work tiles=%zu frames=%d tile=%dx%d clip_frames=%zu dropped=%llu\n", tiles.size(),
                o.frames, sources.front().size.width(), sources.front().size.height(), clips.front().size(),
                static_cast<unsigned long long>(uDropped));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does: the same heap, so that the memory compared is the program's.
    Vexmira::BoundHeapArenas();
    Options o;
    if (!ParseOptions(argc, argv, &o))
    {
        std::fprintf(stderr,
                     "usage: vx_liveview_bench [--windows N] [--mode 1-17] [--seconds S] [--warmup S]\n"
                     "                         [--instructions [--frames F]]\n"
                     "       vx_liveview_bench --shots DIR [--modes 1,2,4,8,17]\n");
        return 2;
    }
    // The counted run first.
    if (o.instructions && !VxBench::Counting() &&
        !VxBench::CountAndPrint(argv, "vx_liveview_bench",
                                "page: the shown tiles' frames decoded, converted and painted; bare: the "
                                "frames each port decoded, decoded by libavcodec and converted to its tile's "
                                "size by the player's own scaler"))
        return 2;
    // Pictures go to a real X server when there is one, as the operator's would.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    // The figures only: the program's debug lines stay out of them.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    VxInitUiResources();
    InstallVexmiraLook(app);
    RegisterUiMetaTypes();

    VxBench::ScratchFolder folder;
    if (!VxBench::StartModule(folder))
        return 2;
    CBusinessInterfaceMgr::CreateInstance(&app);
    CSingleton<Vexmira::CGroupMgr>::GetInstance()->Init();
    const CHandle<Vexmira::CGroup> hGroup = BuildSite(o.windows);
    if (hGroup.IsEmpty())
    {
        std::fprintf(stderr, "vx_liveview_bench: the site could not be set up\n");
        return 2;
    }

    CMainViewMulit* pView = CSingleton<CMainViewContainer>::GetInstance()->OpenMainView(PageType::MainView);
    if (pView == nullptr)
        return 2;
    // No window manager under a bare X server: the page takes the screen itself.
    pView->setGeometry(pView->screen()->geometry());
    pView->showFullScreen();
    // For the photographs every window plays first; the modes then show the first ones.
    ApplyMode(pView, o.shots.isEmpty() ? o.mode : 17);
    if (!pView->PreviewGroup(hGroup, false))
    {
        std::fprintf(stderr, "vx_liveview_bench: the group did not start\n");
        return 2;
    }
    const int iResult = VxBench::Counting() && o.instructions ? CountWork(pView, o)
                        : o.shots.isEmpty()                   ? Measure(pView, o)
                                                              : TakeShots(pView, o);
    // The windows go while the application still runs.
    CSingleton<CMainViewContainer>::GetInstance()->Release();
    QDR_Cleanup();
    return iResult;
}
