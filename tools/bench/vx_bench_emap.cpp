// The e-map under an alarm storm: a 6000 x 4000 map at scale 2.0 in a 1600 x 1000 offscreen view with
// many camera markers; alarms raised on a worker thread travel through the e-map's receiver and relay
// to the markers while a 10 ms timer measures how late the GUI thread runs.
// vx_bench_emap [--spots N] [--alarms-per-second N] [--seconds N]
// With --map WxH it measures the e-map page instead: a picture of that size with N hot spots on it in a
// throw-away program folder; how long the picture takes to appear, the map's display, a zoom step and a
// pan frame.
// vx_bench_emap --map WxH [--spots N]
#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CAlarmInfoMemPoolBase.h"
#include "BenchSupport.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CSecretStore.h"
#include "DataProcess/DataProcessHelper.h"
#include "Emap/CCameraNode.h"
#include "Emap/CEMapAlarm.h"
#include "Emap/CEMapAlarmReceiver.h"
#include "Emap/CEMapBlinkClock.h"
#include "Emap/CEMapNode.h"
#include "Emap/CEMapSceneHarness.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/Emap/CElectronicMap.h"
#include "Public/Model/CModelMgr.h"
#include "Public/ModuleText.h"
#include "Public/UiMetaTypes.h"
#include "Resources/VxUiResources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <sodium.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace
{

// Holds two separate measurements, and main picks one by the presence of --map. RunMapBench has
// PrepareMapSite write a site to disk and then drives the real page over it. The storm instead
// fills a harness scene with markers, raises CBenchAlarm objects on a worker thread and handles
// what the relay signals on the GUI thread, while main pumps events. The markers and the sample
// vectors are touched by the GUI thread alone; the worker shares just the relay and a stop flag.
// EmapArg returns the value after the first matching option, or the default.
int EmapArg(int argc, char* argv[], const char* pszName, int iDefault)
{
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], pszName) == 0)
        {
            return std::atoi(argv[i + 1]);
        }
    }
    return iDefault;
}

// The smallest alarm the receiver can take. The worker makes each one on its stack for a single
// loop turn, so whatever needs it longer must hold a copy, which Clone provides.
class CBenchAlarm : public Vexmira::CAlarmInfo, public Vexmira::CAlarmInfoMemPoolBase<CBenchAlarm>
{
public:
    // Only the device key and the time vary. The key doubles as the marker number, which the
    // signal handler in main uses to find its node.
    CBenchAlarm(int32_t deviceLSH, int64_t time) : CAlarmInfo(SOURCE_DEVICE, deviceLSH, "dev", time) {}
    int32_t GetType() const override { return 3; }
    int32_t GetChannelLSH() const override { return 0; }
    const char* GetTypeName() const override { return "Motion detection alarm"; }
    CAlarmInfo* Clone() const override { return CloneObject(*this); }
};

// Takes the values by copy, so sorting leaves the caller's samples in order. The index is the
// share of the count rounded down: 250 samples at 0.99 give 247. It is held at the last element
// for a share of 1, and an empty list gives 0.
double EmapPercentile(std::vector<double> values, double dShare)
{
    if (values.empty())
    {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(dShare * values.size()))];
}

// Median time of frames that each move the map a little and paint the whole view.
double FrameMs(QGraphicsView& view, CEMapNode* pMap, int iFrames)
{
    std::vector<double> times;
    for (int i = 0; i < iFrames; ++i)
    {
        // The move is made before the clock starts, so only painting is timed; repaint paints at
        // once instead of queueing an update.
        pMap->setPos(pMap->pos() + QPointF(-7, -5));
        const auto start = VxBench::Clock::now();
        view.viewport()->repaint();
        times.push_back(VxBench::MillisecondsSince(start));
    }
    return VxBench::Median(times);
}

// A throw-away program folder with the factory database, a signed-in Super User and a group of iSpots
// cameras whose map is a picture of the size asked for, every camera on it.
bool PrepareMapSite(const VxBench::ScratchFolder& scratch, const QSize& size, int iSpots)
{
    using Vexmira::CSingleton;
    const std::filesystem::path& folder = scratch.Path();
    scratch.CopyShippedNetSys("NetSys.db");
    // Connections are released before ApplicationDirectory changes, so that the managers below
    // work on the database copied into the scratch folder.
    Vexmira::ReleaseDatabaseConnections();
    Vexmira::CSecretStore::Forget();
    Vexmira::ApplicationDirectory = folder.string() + "/";
    // The lowest limits libsodium accepts keep the password hash cheap. They have to be set before
    // the user below is registered.
    Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->Init();
    Vexmira::CUserMgr& users = *CSingleton<Vexmira::CUserMgr>::GetInstance();
    users.Init();
    if (users.RegisterSuperUser("admin", "Bench-pass-1") == nullptr)
        return false;
    const QString strPicture = QString::fromStdString((folder / "map.png").string());
    {
        QImage picture(size, QImage::Format_RGB32);
        // A size with a zero side, as from a malformed --map value, or one too large to allocate
        // gives a null image.
        if (picture.isNull())
            return false;
        QPainter painter(&picture);
        // The floor picture is at most 4000 on a side and drawn from the top left corner, so a
        // 6000x3000 map gets a 4000x3000 picture.
        painter.drawPixmap(0, 0,
                           CEMapSceneHarness::FloorPicture(
                               QSize(std::min(size.width(), 4000), std::min(size.height(), 4000))));
        painter.end();
        // PNG is lossless, so the quality of 90 only asks for little compression, which makes
        // saving faster.
        if (!picture.save(strPicture, "PNG", 90))
            return false;
    }
    auto* pDevices = CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    const auto hGroup = CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("Bench");
    // The devices, cameras, map and spots written below share one transaction, which ends with the
    // Commit after the last spot.
    Vexmira::CNetSysTransaction transaction;
    // Each device carries up to 64 cameras: 500 spots make eight devices, seven full ones with 448
    // cameras and a last one with 52.
    for (int iDevice = 0; iDevice * 64 < iSpots; ++iDevice)
    {
        // All devices share one address, so the name and the port tell them apart.
        const auto hDevice = pDevices->AddCompanyDevice("dev" + std::to_string(iDevice), "198.51.100.20",
                                                        static_cast<uint16_t>(9000 + iDevice), "admin", "pw",
                                                        3, std::min(64, iSpots - iDevice * 64));
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
        if (!hDevice.IsEmpty())
            hDevice->GetChannels(channels);
        for (const auto& hChannel : channels)
            hGroup->AddStream(hChannel, static_cast<unsigned>(-1));
    }
    auto* pMaps = CSingleton<Vexmira::CEmapMgr>::GetInstance();
    pMaps->Init();
    const auto hMap = pMaps->AddEmap(hGroup, QFile::encodeName(strPicture).toStdString());
    if (hMap.IsEmpty())
        return false;
    hMap->SetScale(1.0);
    hMap->SetLockScale(true);
    std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras;
    hGroup->GetStreams(cameras);
    for (size_t i = 0; i < cameras.size(); ++i)
    {
        const auto hSpot = hMap->AddHotSpot(cameras[i]);
        // Spots form a grid of 25 to a row, 60 apart, starting at 100: spot 30 is in column 5 of
        // row 1, at (400, 160).
        if (!hSpot.IsEmpty())
            hSpot->SetPos(static_cast<int>(100 + (i % 25) * 60), static_cast<int>(100 + (i / 25) * 60));
    }
    transaction.Commit();
    CSingleton<CModelMgr>::GetInstance()->Rebuild();
    return true;
}

// The scratch folder has to outlive every page and manager that reads from it, so it is the first
// local here. Returns 1 when the site cannot be made.
int RunMapBench(const QSize& size, int iSpots)
{
    VxBench::ScratchFolder folder;
    if (!PrepareMapSite(folder, size, iSpots))
    {
        std::printf("map bench: the site could not be made\n");
        return 1;
    }
    std::vector<double> ready;
    std::vector<double> showMap;
    std::vector<double> zoom;
    std::vector<double> pan;
    int iShown = 0;
    // Each round opens a new page, so showing the map is measured afresh. Three rounds give 3
    // samples for show and picture, 18 for zoom and 60 for pan.
    for (int iRound = 0; iRound < 3; ++iRound)
    {
        CElectronicMap page;
        page.resize(1600, 1000);
        const auto start = VxBench::Clock::now();
        // The first show picks the group and shows its map.
        page.show();
        // This covers the show call alone. The ready time below counts from the same start, so it
        // includes this one.
        showMap.push_back(VxBench::MillisecondsSince(start));
        QElapsedTimer wait;
        wait.start();
        // The picture can only arrive while events are processed. After 60 seconds the wait gives
        // up and the round goes on with that time as its sample.
        while (!page.IsPictureReady() && wait.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        ready.push_back(VxBench::MillisecondsSince(start));
        // The count is taken from the page, so the report shows the markers really on the map and
        // not the number asked for.
        iShown = static_cast<int>(page.CameraNodes().size());
        // Handles what the loading left in the queue, so that it is not charged to the first zoom
        // step.
        QApplication::processEvents();
        // The widgets are looked up by object name, so this name and the two button names below
        // must match those the page sets; findChild returns null for an unknown one.
        QWidget* pViewport = page.findChild<QGraphicsView*>("m_pViewMap")->viewport();
        for (int i = 0; i < 6; ++i)
        {
            // Even steps enlarge and odd ones reduce, so each pair undoes itself. click runs the
            // page's handler directly, which puts the zoom work inside the measured time.
            const auto step = VxBench::Clock::now();
            (i % 2 == 0 ? page.findChild<QPushButton*>("m_pBtnMapEnlarge")
                        : page.findChild<QPushButton*>("m_pBtnMapReduce"))
                ->click();
            pViewport->repaint();
            zoom.push_back(VxBench::MillisecondsSince(step));
        }
        for (int i = 0; i < 20; ++i)
        {
            const auto frame = VxBench::Clock::now();
            // Moves by (-37, -23) and back in turn, so the map ends the 20 frames where it began.
            // Unlike in FrameMs, the move itself is timed too.
            page.MapNode()->setPos(page.MapNode()->pos() + QPointF(i % 2 ? 37 : -37, i % 2 ? 23 : -23));
            pViewport->repaint();
            pan.push_back(VxBench::MillisecondsSince(frame));
        }
    }
    std::printf("map=%dx%d spots=%d load=%s\n", size.width(), size.height(), iShown,
                VxBench::LoadAverage().c_str());
    std::printf("picture_ready_ms=%.1f\nshowmap_ms=%.1f\nzoom_step_ms=%.2f\npan_frame_ms=%.2f\n",
                VxBench::Median(ready), VxBench::Median(showMap), VxBench::Median(zoom),
                VxBench::Median(pan));
    // The managers let go of their data while the scratch folder still exists; it is removed when
    // this function returns.
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
    Vexmira::CSingleton<Vexmira::CEmapMgr>::GetInstance()->Release();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // The lower bounds matter for the arithmetic later: the spot count is used as a modulus and
    // the rate as a divisor.
    const int iSpots = std::max(1, EmapArg(argc, argv, "--spots", 500));
    const int iRate = std::max(1, EmapArg(argc, argv, "--alarms-per-second", 1000));
    const int iSeconds = std::max(1, EmapArg(argc, argv, "--seconds", 10));
    // QApplication reads the platform when it is constructed, so the default must be set before
    // that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    VxInitUiResources();
    RegisterUiMetaTypes();
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "--map") == 0)
        {
            // "6000x4000" splits into 6000 and 4000. A missing or unreadable part becomes 0, which
            // PrepareMapSite refuses through the null image.
            const QStringList wh = QString::fromLatin1(argv[i + 1]).split('x');
            return RunMapBench(QSize(wh.value(0).toInt(), wh.value(1).toInt()), iSpots);
        }
    }

    CEMapSceneHarness harness(QSize(6000, 4000), QSize(1600, 1000));
    QGraphicsScene& scene = harness.Scene();
    QGraphicsView& view = harness.View();
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CEMapNode* pMap = harness.Map();
    // A scene as large as the view, with the scroll bars off, keeps the view still, so moving the
    // map item is what changes the picture.
    scene.setSceneRect(0, 0, 1600, 1000);
    pMap->SetZoom(2.0);
    pMap->SetMapPos(false, -2000, -2000);
    std::vector<CCameraNode*> nodes;
    for (int i = 0; i < iSpots; ++i)
    {
        auto* pNode = new CCameraNode(&view, pMap);
        pNode->SetEditMode(false);
        // Markers stand 40 to a row, 45 apart, from 1000: marker 85 is in column 5 of row 2, at
        // (1225, 1090). Their place in nodes is the key the alarms use.
        pNode->setPos(1000 + (i % 40) * 45, 1000 + (i / 40) * 45);
        nodes.push_back(pNode);
    }
    view.show();
    QApplication::processEvents();

    const double dNoCache = FrameMs(view, pMap, 5);
    pMap->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    const double dDevCache = FrameMs(view, pMap, 3);
    // The cache is turned off again, so the storm and the blink frames are measured in the same
    // mode as dNoCache.
    pMap->setCacheMode(QGraphicsItem::NoCache);

    CEMapAlarm relay;
    std::vector<double> processUs;
    // With relay as the context object Qt runs the handler on the relay's thread, the GUI thread,
    // even when the signal is emitted on the worker. That is why nodes and processUs need no lock.
    QObject::connect(&relay, &CEMapAlarm::SendAlarmSignal, &relay,
                     [&](const EMAP_AlARM_INFO& info)
                     {
                         QElapsedTimer timer;
                         timer.start();
                         // The worker uses keys from 0 to iSpots - 1, one for each marker; the
                         // modulo keeps the index inside the vector.
                         nodes[static_cast<size_t>(info.DeviceLSH) % nodes.size()]->UpdateAlarmList(
                             {info.AlarmText, info.AlarmText, info.AlarmText});
                         processUs.push_back(timer.nsecsElapsed() / 1000.0);
                     });
    std::vector<double> lags;
    QElapsedTimer tick;
    tick.start();
    QTimer probe;
    // A coarse timer, Qt's default, may shift its ticks on purpose, and that would be counted as
    // lag.
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout,
                     [&]
                     {
                         // The lag is the gap since the last tick less the 10 ms asked for: a gap
                         // of 23.5 ms counts as 13.5, an early tick as 0. Restarting the clock
                         // keeps one stall from being counted again in the next sample.
                         lags.push_back(std::max(0.0, tick.nsecsElapsed() / 1e6 - 10.0));
                         tick.restart();
                     });
    probe.start(10);
    std::atomic<bool> bStop{false};
    // The lambda holds main's locals by reference, so the thread must be joined before any of them
    // goes away.
    std::thread world(
        [&]
        {
            // Whole microseconds: 1000 alarms a second give 1000, 3000 give 333. A rate above a
            // million gives 0, which means no pause at all.
            const auto step = std::chrono::microseconds(1000000 / iRate);
            auto next = VxBench::Clock::now();
            for (int64_t i = 0; !bStop.load(); ++i)
            {
                CBenchAlarm alarm(static_cast<int32_t>(i % iSpots), 1765000000 + i);
                relay.GetReceiver()->OnAlarm(&alarm);
                // The next time is counted from the planned one and not from now, so a late turn
                // is made up and the average rate holds.
                next += step;
                std::this_thread::sleep_until(next);
            }
        });
    QElapsedTimer run;
    run.start();
    while (run.elapsed() < iSeconds * 1000)
    {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // The order matters: the worker ends first so that no new alarms come, then the probe stops so
    // that draining adds no lag samples, and the last processEvents delivers the alarms still
    // queued.
    bStop = true;
    world.join();
    probe.stop();
    QApplication::processEvents();

    CEMapBlinkClock* pClock = CEMapBlinkClock::Of(&scene);
    std::vector<double> blinks;
    for (int i = 0; i < 20; ++i)
    {
        // Emitting the tick by hand changes the blink phase without waiting for the clock's own
        // interval; only the repaint after it is timed.
        emit pClock->Tick();
        const auto start = VxBench::Clock::now();
        view.viewport()->repaint();
        blinks.push_back(VxBench::MillisecondsSince(start));
    }
    // The cost of an alarm is reported as a mean, unlike the medians beside it, so rare slow
    // updates show in the figure.
    double dProcess = 0;
    for (const double d : processUs)
    {
        dProcess += d;
    }
    std::printf("spots=%d alarms=%zu seconds=%d load=%s\n", iSpots, processUs.size(), iSeconds,
                VxBench::LoadAverage().c_str());
    std::printf("frame_ms_nocache=%.2f\nframe_ms_devcache=%.2f\nblink_frame_ms=%.2f\ngui_lag_p99_ms=%.2f\n"
                "process_alarm_us=%.2f\n",
                dNoCache, dDevCache, VxBench::Median(blinks), EmapPercentile(lags, 0.99),
                processUs.empty() ? 0.0 : dProcess / processUs.size());
    return 0;
}
