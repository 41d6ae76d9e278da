// The e-map under an alarm storm: a 6000 x 4000 map at scale 2.0 in a 1600 x 1000 offscreen view with
// many camera markers; alarms raised on a worker thread travel through the e-map's receiver and relay
// to the markers while a 10 ms timer measures how late the GUI thread runs.
// vx_bench_emap [--spots N] [--alarms-per-second N] [--seconds N]
#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CAlarmInfoMemPoolBase.h"
#include "BenchSupport.h"
#include "Emap/CCameraNode.h"
#include "Emap/CEMapAlarm.h"
#include "Emap/CEMapAlarmReceiver.h"
#include "Emap/CEMapBlinkClock.h"
#include "Emap/CEMapNode.h"
#include "Emap/CEMapSceneHarness.h"
#include "Public/UiMetaTypes.h"
#include "Resources/VxUiResources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace
{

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

class CBenchAlarm : public Vexmira::CAlarmInfo, public Vexmira::CAlarmInfoMemPoolBase<CBenchAlarm>
{
public:
    CBenchAlarm(int32_t deviceLSH, int64_t time) : CAlarmInfo(SOURCE_DEVICE, deviceLSH, "dev", time) {}
    int32_t GetType() const override { return 3; }
    int32_t GetChannelLSH() const override { return 0; }
    const char* GetTypeName() const override { return "Motion detection alarm"; }
    CAlarmInfo* Clone() const override { return CloneObject(*this); }
};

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
        pMap->setPos(pMap->pos() + QPointF(-7, -5));
        const auto start = VxBench::Clock::now();
        view.viewport()->repaint();
        times.push_back(VxBench::MillisecondsSince(start));
    }
    return VxBench::Median(times);
}

} // namespace

int main(int argc, char* argv[])
{
    const int iSpots = std::max(1, EmapArg(argc, argv, "--spots", 500));
    const int iRate = std::max(1, EmapArg(argc, argv, "--alarms-per-second", 1000));
    const int iSeconds = std::max(1, EmapArg(argc, argv, "--seconds", 10));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    VxInitUiResources();
    RegisterUiMetaTypes();

    CEMapSceneHarness harness(QSize(6000, 4000), QSize(1600, 1000));
    QGraphicsScene& scene = harness.Scene();
    QGraphicsView& view = harness.View();
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CEMapNode* pMap = harness.Map();
    scene.setSceneRect(0, 0, 1600, 1000);
    pMap->SetZoom(2.0);
    pMap->SetMapPos(false, -2000, -2000);
    std::vector<CCameraNode*> nodes;
    for (int i = 0; i < iSpots; ++i)
    {
        auto* pNode = new CCameraNode(&view, pMap);
        pNode->SetEditMode(false);
        pNode->setPos(1000 + (i % 40) * 45, 1000 + (i / 40) * 45);
        nodes.push_back(pNode);
    }
    view.show();
    QApplication::processEvents();

    const double dNoCache = FrameMs(view, pMap, 5);
    pMap->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    const double dDevCache = FrameMs(view, pMap, 3);
    pMap->setCacheMode(QGraphicsItem::NoCache);

    CEMapAlarm relay;
    std::vector<double> processUs;
    QObject::connect(&relay, &CEMapAlarm::SendAlarmSignal, &relay,
                     [&](const EMAP_AlARM_INFO& info)
                     {
                         QElapsedTimer timer;
                         timer.start();
                         nodes[static_cast<size_t>(info.DeviceLSH) % nodes.size()]->UpdateAlarmList(
                             {info.AlarmText, info.AlarmText, info.AlarmText});
                         processUs.push_back(timer.nsecsElapsed() / 1000.0);
                     });
    std::vector<double> lags;
    QElapsedTimer tick;
    tick.start();
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout,
                     [&]
                     {
                         lags.push_back(std::max(0.0, tick.nsecsElapsed() / 1e6 - 10.0));
                         tick.restart();
                     });
    probe.start(10);
    std::atomic<bool> bStop{false};
    std::thread world(
        [&]
        {
            const auto step = std::chrono::microseconds(1000000 / iRate);
            auto next = VxBench::Clock::now();
            for (int64_t i = 0; !bStop.load(); ++i)
            {
                CBenchAlarm alarm(static_cast<int32_t>(i % iSpots), 1765000000 + i);
                relay.GetReceiver()->OnAlarm(&alarm);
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
    bStop = true;
    world.join();
    probe.stop();
    QApplication::processEvents();

    CEMapBlinkClock* pClock = CEMapBlinkClock::Of(&scene);
    std::vector<double> blinks;
    for (int i = 0; i < 20; ++i)
    {
        emit pClock->Tick();
        const auto start = VxBench::Clock::now();
        view.viewport()->repaint();
        blinks.push_back(VxBench::MillisecondsSince(start));
    }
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
