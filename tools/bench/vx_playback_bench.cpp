// The remote playback page on the sixteen-camera playback world: N cameras searched for yesterday and
// each clicked at 10:00 in its row (split 16 beyond nine), a warm-up, then a measured stretch of the
// process CPU time, the pictures each pane showed, the frames the player dropped and the GUI thread's
// longest wall gap between ticks and the peak resident memory; then bare libavcodec decodes as many
// frames of the same recordings, as fast as it goes and then at the streams' pace (the reference); last,
// four panes clicked in step and the spread of their play times.
//   vx_playback_bench [--panes N] [--seconds S] [--warmup S] [--world FILE] [--instructions [--frames F]]
// With --instructions a fixed work is counted in instructions first (see InstructionCount.h): the
// panes' players paused after the warm-up and stepped one frame at a time, every pane decodes, converts
// and paints F frames (default 250: each frame of its clip's loop once, whatever frame it starts at, so
// that runs count the same work) offscreen; then bare libavcodec decodes the very frames each port
// decoded (recorded by the player) and converts them to each pane's size with the player's own scaler
// called directly: the floor. Prints instr_ratio (page / floor), the page over the same frames converted
// by libswscale and over them decoded only, and the GUI thread's share of the page's instructions, then
// the paced figures as without it.
// Prints the program's own threads' CPU over the paced bare decode (own_ratio; the simulated world's
// threads and the unpaced figure apart), "min_fps dropped gui_gap_max_ms peak_rss_mb sync_spread_s" and
// whether the targets are met; it only prints (exit 0) unless the page cannot be set up.
#include "BareDecode.h"
#include "BenchEventLoop.h"
#include "BenchModule.h"
#include "BenchSupport.h"
#include "InstructionCount.h"
#include "PlayerPorts.h"
#include "Public/CGuiStallProbe.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Pages/Playback/CPlayBackWidget.h"
#include "Playback/CPlaybackGroupModel.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "Public/CSingleton.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/InstallVexmiraLook.h"
#include "Public/Model/CModelMgr.h"
#include "Public/UiMetaTypes.h"
#include "Public/Utilities/HeapArenas.h"
#include "Public/Video/CVideoSurface.h"
#include "Resources/VxUiResources.h"

#include <quadrel/SimControl.h>
#include <rendo/Rendo.h>
#include <rendo/RendoControl.h>
#include <vxstream/TestPattern.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sched.h>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

struct Options
{
    int panes = 16;
    int seconds = 20;
    int warmup = 3;
    std::string world = VX_SOURCE_DIR "/tests/fixtures/world16.xml";
    bool instructions = false;
    int frames = 250;
};

bool ParseOptions(int argc, char** argv, Options* o)
{
    int i = 1;
    for (; i < argc; i += 2)
    {
        const std::string key = argv[i];
        if (key == "--instructions")
        {
            o->instructions = true;
            --i;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const char* value = argv[i + 1];
        if (key == "--frames")
            o->frames = std::atoi(value);
        else if (key == "--panes")
            o->panes = std::atoi(value);
        else if (key == "--seconds")
            o->seconds = std::atoi(value);
        else if (key == "--warmup")
            o->warmup = std::atoi(value);
        else if (key == "--world")
            o->world = value;
        else
            return false;
    }
    return o->panes >= 1 && o->panes <= 16 && o->seconds > 0 && o->warmup >= 0 && o->frames > 0;
}

// The player's dropped and decoded frames over every open port.
struct PlayerCounts
{
    uint64_t dropped = 0;
    uint64_t decoded = 0;
};

PlayerCounts PlayerCountsNow()
{
    PlayerCounts counts;
    for (int32_t port = 0; port < VIDRA_MAX_PORTS; ++port)
    {
        RendoPortCounters c;
        if (RendoControl_GetCounters(port, &c))
        {
            counts.dropped += c.dropped;
            counts.decoded += c.decoded;
        }
    }
    return counts;
}

// The site: the world's four recorders and their sixteen cameras (no zero channel) in one group.
bool AddSite(const std::string& strWorld)
{
    std::string strError;
    if (!QuadrelSim::LoadWorldFile(strWorld, &strError))
    {
        std::fprintf(stderr, "vx_playback_bench: %s\n", strError.c_str());
        return false;
    }
    CGroupMgr* pGroups = CSingleton<CGroupMgr>::GetInstance();
    pGroups->Init();
    const CHandle<CGroup> hGroup = pGroups->AddGroup("site");
    for (const char* pszAddress : {"192.0.2.61", "192.0.2.62", "192.0.2.63", "192.0.2.64"})
    {
        const CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddDeviceByAddress(
            pszAddress, pszAddress, 8000, "admin", "12345", "");
        if (hGroup.IsEmpty() || hDevice.IsEmpty() || (!hDevice->IsLogin() && !hDevice->Login()))
        {
            std::fprintf(stderr, "vx_playback_bench: recorder %s could not be added\n", pszAddress);
            return false;
        }
        std::vector<CHandle<CChannel>> channels;
        hDevice->GetChannels(channels);
        for (const CHandle<CChannel>& hChannel : channels)
        {
            if (hChannel->GetInfo()->ChannelType != CChannel::TYPE_ZERO)
                hGroup->AddStream(hChannel, static_cast<unsigned>(-1));
        }
    }
    return true;
}

// Ticks the first n cameras of the tree and searches yesterday; the search returns when it ended.
void Search(CPlayBackWidget& page, int n, const QDate& day)
{
    CPlaybackGroupModel* pModel = CPlaybackGroupModel::Shared();
    int iTicked = 0;
    for (int g = 0; g < pModel->rowCount() && iTicked < n; ++g)
    {
        const QModelIndex group = pModel->index(g, 0);
        for (int s = 0; s < pModel->rowCount(group) && iTicked < n; ++s, ++iTicked)
            pModel->setData(pModel->index(s, 0, group), Qt::Checked, Qt::CheckStateRole);
    }
    page.findChild<CCalendarWidget*>("m_pCalendarWidget")->SetSelectDateRange(day, day);
    page.findChild<QFrame*>("m_pBottomFrame")->findChild<QPushButton*>("m_pSearchBtn")->click();
}

const CVideoSurface* Surface(CPlayBackWidget& page, int i)
{
    return qobject_cast<const CVideoSurface*>(page.Pane(i)->GetPlaySurface());
}

bool AllPlaying(CPlayBackWidget& page, int n, int64_t i64From)
{
    for (int i = 0; i < n; ++i)
    {
        CPlaybackRemote* pRemote = page.PageData()->PlaybackOf(i);
        if (pRemote == nullptr || pRemote->GetPlayTime() < i64From)
            return false;
    }
    return true;
}

// The clip variant a picture of a frame of source size shows, from the mean colour in the middle of its
// patch; -1 when none is near.
int VariantShown(const QImage& image, const QSize& source)
{
    if (image.isNull() || source.isEmpty())
        return -1;
    const int cx = (vxs::PATCH_X + vxs::PATCH_SIZE / 2) * image.width() / source.width();
    const int cy = (vxs::PATCH_Y + vxs::PATCH_SIZE / 2) * image.height() / source.height();
    int r = 0, g = 0, b = 0, n = 0;
    for (int y = std::max(cy - 2, 0); y <= std::min(cy + 2, image.height() - 1); ++y)
        for (int x = std::max(cx - 2, 0); x <= std::min(cx + 2, image.width() - 1); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    return vxs::NearestVariant(
        {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n)});
}

// The counted run: the panes' players paused and stepped a frame at a time; each step ends when every
// port has shown its frame and decoded the next one ahead, and every pane has painted it.
int CountWork(CPlayBackWidget& page, const Options& o)
{
    const std::vector<int32_t> ports = VxBench::PlayingPorts();
    if (ports.size() != static_cast<size_t>(o.panes))
    {
        std::fprintf(stderr, "vx_playback_bench: %zu ports for %d panes\n", ports.size(), o.panes);
        return 2;
    }
    for (int32_t port : ports)
        Vidra_Pause(port, 1);
    VxBench::SettlePorts(ports);
    VxBench::Run(500);
    std::vector<uint64_t> presented0, decoded0, shown0;
    for (int32_t port : ports)
    {
        const RendoPortCounters c = VxBench::CountersOf(port);
        presented0.push_back(c.presented);
        decoded0.push_back(c.decoded);
    }
    for (int i = 0; i < o.panes; ++i)
        shown0.push_back(Surface(page, i)->PicturesShown());
    VxBench::TraceFrames(ports);
    const PlayerCounts counts0 = PlayerCountsNow();
    VxBench::MarkPart("setup");

    for (uint64_t step = 1; step <= static_cast<uint64_t>(o.frames); ++step)
    {
        for (int32_t port : ports)
            Vidra_OneByOne(port);
        VxBench::UncountedWait(
            [&]
            {
                for (size_t i = 0; i < ports.size(); ++i)
                {
                    const RendoPortCounters c = VxBench::CountersOf(ports[i]);
                    if (c.presented < presented0[i] + step || c.decoded < decoded0[i] + step ||
                        c.stepsPending)
                        return false;
                }
                return true;
            });
        const auto painted = [&]
        {
            for (int i = 0; i < o.panes; ++i)
                if (Surface(page, i)->PicturesShown() < shown0[static_cast<size_t>(i)] + step)
                    return false;
            return true;
        };
        while (!painted())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    VxBench::MarkPart("page");
    const uint64_t uDropped = PlayerCountsNow().dropped - counts0.dropped;

    // The frames each port decoded, bare, from the clip its pane shows and converted to the pane's size;
    // a port's pane is the surface it plays to. The frames it decoded ahead are read as it shows them.
    const auto stepOn = [&]
    {
        std::vector<uint64_t> presented;
        for (int32_t port : ports)
        {
            presented.push_back(VxBench::CountersOf(port).presented);
            Vidra_OneByOne(port);
        }
        VxBench::UncountedWait(
            [&]
            {
                for (size_t i = 0; i < ports.size(); ++i)
                {
                    const RendoPortCounters c = VxBench::CountersOf(ports[i]);
                    if (c.presented <= presented[i] || c.stepsPending)
                        return false;
                }
                return true;
            });
    };
    std::vector<std::vector<size_t>> decoded;
    std::string strError;
    if (!VxBench::TracedClipFrames(ports, stepOn, &decoded, &strError))
    {
        std::fprintf(stderr, "vx_playback_bench: %s\n", strError.c_str());
        return 2;
    }
    VxBench::Run(200); // the last pictures reach their panes
    const std::string strMedia = VxBench::ProgramFolder().string() + "/media/";
    std::vector<std::vector<std::vector<uint8_t>>> clips;
    std::vector<std::vector<bool>> keys;
    for (const char* pszVariant : {"A", "B", "C", "D"})
    {
        keys.emplace_back();
        clips.push_back(VxBench::VideoPackets(strMedia + pszVariant + "_main.vxs", &keys.back()));
    }
    std::vector<VxBench::BareSource> sources(ports.size());
    for (size_t i = 0; i < ports.size(); ++i)
    {
        const uintptr_t surface = VxBench::CountersOf(ports[i]).surface;
        const CVideoSurface* pSurface = nullptr;
        for (int pane = 0; pane < o.panes && !pSurface; ++pane)
            if (Surface(page, pane)->Token() == surface)
                pSurface = Surface(page, pane);
        int32_t width = 0, height = 0;
        const int variant = pSurface && Vidra_GetPictureSize(ports[i], &width, &height)
                                ? VariantShown(pSurface->CurrentImage(), QSize(width, height))
                                : -1;
        if (variant < 0 || clips[static_cast<size_t>(variant)].empty())
        {
            std::fprintf(stderr, "vx_playback_bench: port %d: no pane, or no clip of what it shows in %s\n",
                         ports[i], strMedia.c_str());
            return 2;
        }
        sources[i] = {&clips[static_cast<size_t>(variant)], &keys[static_cast<size_t>(variant)],
                      pSurface->size(), decoded[i]};
    }
    page.OnStopAllPlayback();
    VxBench::Run(500);
    if (!VxBench::CountBare(sources, std::min(VxBench::AllowedCores(), o.panes), &strError))
    {
        std::fprintf(stderr, "vx_playback_bench: %s\n", strError.c_str());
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
    std::printf("counted_work panes=%d frames=%d pane=%dx%d clip_frames=%zu dropped=%llu\n", o.panes,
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
                     "usage: vx_playback_bench [--panes N] [--seconds S] [--warmup S] [--world FILE]\n"
                     "                         [--instructions [--frames F]]\n");
        return 2;
    }
    // The counted run first.
    if (o.instructions && !VxBench::Counting() &&
        !VxBench::CountAndPrint(
            argv, "vx_playback_bench",
            "page: the panes' frames decoded, converted and painted; bare: the frames each "
            "port decoded, decoded by libavcodec and converted to its pane's size by the "
            "player's own scaler"))
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VxInitUiResources();
    InstallVexmiraLook(app);
    RegisterUiMetaTypes();
    CBusinessInterfaceMgr::CreateInstance(&app);
    RendoControl_SetSoundSink(RendoSoundSink::Counting);

    VxBench::ScratchFolder folder;
    if (!VxBench::StartModule(folder))
        return 2;
    CSingleton<CLocalLogMgr>::GetInstance()->Init();
    if (!AddSite(o.world))
        return 2;
    CSingleton<CModelMgr>::GetInstance()->Rebuild();

    auto pPage = std::make_unique<CPlayBackWidget>();
    pPage->resize(1280, 1000);
    pPage->show();
    VxBench::Run(200);
    const int64_t i64Ten = QuadrelSim::WorldLocalTime(-1, 10, 0, 0);
    Search(*pPage, o.panes, QDateTime::fromSecsSinceEpoch(i64Ten).date());
    if (o.panes > 9)
        pPage->OnMoreCut();
    for (int i = 0; i < o.panes; ++i)
        pPage->OnStartPlayback(i, i64Ten);
    // Far slower under the instruction counter.
    VxBench::Run(VxBench::Counting() ? 1800000 : 10000, [&] { return AllPlaying(*pPage, o.panes, i64Ten); });
    if (!AllPlaying(*pPage, o.panes, i64Ten))
    {
        std::fprintf(stderr, "vx_playback_bench: the panes did not start\n");
        return 2;
    }
    VxBench::Run(o.warmup * 1000);
    if (VxBench::Counting() && o.instructions)
    {
        const int iResult = CountWork(*pPage, o);
        pPage.reset();
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        QDR_Cleanup();
        return iResult;
    }

    // The measured stretch.
    std::vector<uint64_t> shownBefore;
    for (int i = 0; i < o.panes; ++i)
        shownBefore.push_back(Surface(*pPage, i)->PicturesShown());
    const PlayerCounts countsBefore = PlayerCountsNow();
    CGuiStallProbe probe;
    const VxBench::Usage usage0 = VxBench::UsageNow();
    const VxBench::ThreadTimes times0 = VxBench::ThreadTimesNow();
    QElapsedTimer wall;
    wall.start();
    VxBench::Run(o.seconds * 1000);
    const VxBench::Usage usage1 = VxBench::UsageNow();
    const VxBench::ThreadTimes times1 = VxBench::ThreadTimesNow();
    const double dPeakMb = VxBench::PeakResidentMegabytes();
    const double dRssMb = VxBench::ResidentMegabytes();
    const int iThreads = VxBench::ThreadCount();
    const double dWall = static_cast<double>(wall.elapsed()) / 1000.0;
    const qint64 iStall = probe.Longest();
    const qint64 iStallBusy = probe.LongestBusy();
    probe.Stop();
    const PlayerCounts countsAfter = PlayerCountsNow();
    double dMinFps = 1e9;
    for (int i = 0; i < o.panes; ++i)
        dMinFps = std::min(dMinFps,
                           static_cast<double>(Surface(*pPage, i)->PicturesShown() - shownBefore[i]) / dWall);
    const uint64_t uDropped = countsAfter.dropped - countsBefore.dropped;
    const uint64_t uDecoded = countsAfter.decoded - countsBefore.decoded;
    const double dCpuPage = usage1.cpu - usage0.cpu;
    const VxBench::CpuSplit split =
        VxBench::SplitCpu(times0, times1, dCpuPage, QuadrelSim::WORLD_THREAD_PREFIX);
    pPage->OnStopAllPlayback();
    VxBench::Run(500);

    // As many frames of the same recordings through bare libavcodec, spread over the allowed cores.
    const std::string strMedia = VxBench::ProgramFolder().string() + "/media/";
    std::vector<std::vector<std::vector<uint8_t>>> clips;
    for (const char* pszVariant : {"A", "B", "C", "D"})
        clips.push_back(VxBench::VideoPackets(strMedia + pszVariant + "_main.vxs"));
    std::vector<std::unique_ptr<VxBench::BareDecoder>> decoders;
    for (int i = 0; i < o.panes; ++i)
    {
        decoders.push_back(
            std::make_unique<VxBench::BareDecoder>(clips[static_cast<size_t>(i) % clips.size()]));
        if (clips[static_cast<size_t>(i) % clips.size()].empty() || !decoders.back()->Ok())
        {
            std::fprintf(stderr, "vx_playback_bench: no clip to decode in %s\n", strMedia.c_str());
            return 2;
        }
    }
    const size_t uFramesPerPane = std::max<size_t>(1, uDecoded / static_cast<size_t>(o.panes));
    const int iWorkers = std::min(VxBench::AllowedCores(), o.panes);
    const VxBench::Usage usage2 = VxBench::UsageNow();
    VxBench::DecodeBare(decoders, uFramesPerPane, iWorkers);
    const double dCpuBare = VxBench::UsageNow().cpu - usage2.cpu;
    // As many frames again, bare, fed at the streams' pace: the reference.
    const double dCpuPaced = VxBench::PacedBareCpu(decoders, uFramesPerPane, uFramesPerPane, iWorkers);
    const double dOwnRatio = split.own / std::max(dCpuPaced, 1e-6);

    // Four panes in step: clicked together at 10:00, their play times compared for a few seconds.
    pPage->OnFourCut();
    pPage->findChild<QCheckBox*>("m_pSynchronousChkBox")->setChecked(true);
    pPage->OnStartPlayback(0, i64Ten);
    const int iSync = std::min(4, o.panes);
    VxBench::Run(10000, [&] { return AllPlaying(*pPage, iSync, i64Ten); });
    VxBench::Run(1000);
    int64_t i64Spread = AllPlaying(*pPage, iSync, i64Ten) ? 0 : -1;
    QElapsedTimer syncClock;
    syncClock.start();
    while (i64Spread >= 0 && syncClock.elapsed() < 5000)
    {
        int64_t i64Min = INT64_MAX;
        int64_t i64Max = INT64_MIN;
        for (int i = 0; i < iSync; ++i)
        {
            const int64_t t = pPage->PageData()->PlaybackOf(i)->GetPlayTime();
            i64Min = std::min(i64Min, t);
            i64Max = std::max(i64Max, t);
        }
        i64Spread = std::max(i64Spread, i64Max - i64Min);
        VxBench::Run(100);
    }
    pPage->OnStopAllPlayback();
    VxBench::Run(500);
    pPage.reset();

    std::printf("panes=%d seconds=%d warmup=%d frames_per_pane=%zu workers=%d cores=%d load=%s\n", o.panes,
                o.seconds, o.warmup, uFramesPerPane, iWorkers, VxBench::AllowedCores(),
                VxBench::LoadAverage().c_str());
    std::printf("cpu_page=%.2fs cpu_bare_paced=%.2fs cpu_bare_unpaced=%.2fs threads=%d\n", dCpuPage,
                dCpuPaced, dCpuBare, iThreads);
    VxBench::PrintCpuSplit(split, RENDO_DECODE_THREAD_NAME, dCpuPaced);
    std::printf("own_ratio=%.3f ratio_unpaced=%.3f paced_over_unpaced=%.3f total_over_paced=%.3f\n",
                dOwnRatio, split.own / std::max(dCpuBare, 1e-6), dCpuPaced / std::max(dCpuBare, 1e-6),
                dCpuPage / std::max(dCpuPaced, 1e-6));
    std::printf(
        "min_fps=%.2f dropped=%llu gui_gap_max_ms=%lld gui_busy_max_ms=%lld peak_rss_mb=%.0f rss_mb=%.0f "
        "sync_spread_s=%lld\n",
        dMinFps, static_cast<unsigned long long>(uDropped), static_cast<long long>(iStall),
        static_cast<long long>(iStallBusy), dPeakMb, dRssMb, static_cast<long long>(i64Spread));
    const auto met = [](bool bMet) { return bMet ? "met" : "NOT met"; };
    std::printf("targets min_fps>=24.5: %s; dropped=0: %s; gui_gap_max_ms<40: %s; own_ratio<=1.35: %s; "
                "peak_rss_mb<=250: %s; sync_spread_s<=2: %s (load %s)\n",
                met(dMinFps >= 24.5), met(uDropped == 0), met(iStall < 40), met(dOwnRatio <= 1.35),
                met(dPeakMb <= 250), met(i64Spread >= 0 && i64Spread <= 2), VxBench::LoadAverage().c_str());
    std::fflush(stdout);
    CSingleton<CLocalLogMgr>::GetInstance()->Release();
    QDR_Cleanup();
    return 0;
}
