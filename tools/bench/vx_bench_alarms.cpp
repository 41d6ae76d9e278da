// Sends alarm messages from many armed encoders through the simulated SDK at a steady rate and follows
// them through every stage: the SDK's callback, the factory, the alarm centre, a counting listener and
// the local alarm log. Prints the counts per stage, what was lost, the time from sending to OnAlarm,
// the longest callback, the factory queue's high-water mark and the CPU used. With --gui an offscreen
// alarm panel listens too: the sending moves to a thread of its own, the GUI thread runs its event loop
// and the longest stall of that loop is printed as gui_block_max_ms (the GUI thread's own work between
// two turns) beside gui_wall_gap_max_ms (the longest wall-clock gap, which a crowded machine lengthens).
//
// Usage: vx_bench_alarms [--rate N per second] [--seconds S] [--devices D] [--gui]
#include "Alarm/Core/CAlarmCenter.h"
#include "Alarm/Core/CAlarmFactoryV30.h"
#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CAlarmListener.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "BenchModule.h"
#include "BenchSupport.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "ModuleCore/CAlarmAppLog.h"
#include "Pages/Panel/CAlarmEvent.h"
#include "Pages/Panel/CAlarmModel.h"
#include "Public/CGuiStallMeter.h"
#include "Public/ModuleText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <sodium.h>

#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <tuple>

using namespace VxBench;
using namespace Vexmira;

namespace
{

constexpr int kCameras = 16;

using Key = std::tuple<int32_t, int32_t, int32_t>; // device, channel, type

double ProcessCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Counts what the listeners hear and times each new alarm from the send that raised it: a send of a
// key that is neither held nor awaited starts the clock, the key's OnAlarm stops it. Rule alarms are
// never held, so each of their sends is awaited in turn.
class CCountingListener : public CAlarmListener
{
public:
    CCountingListener() : CAlarmListener(-1, -1) {}

    void Sent(const Key& key, bool bRule, Clock::time_point at)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (bRule)
            m_mapRuleSends[key].push_back(at);
        else if (!m_mapHeld.count(key) && !m_mapAwaited.count(key))
            m_mapAwaited[key] = at;
    }

    void OnAlarm(const CAlarmInfo* pAlarm) override
    {
        const Clock::time_point now = Clock::now();
        const Key key{pAlarm->GetDeviceLSH(), pAlarm->GetChannelLSH(), pAlarm->GetType()};
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_iAlarms;
        if (IsVCAAlarmType(pAlarm->GetType()))
        {
            auto& sends = m_mapRuleSends[key];
            if (!sends.empty())
            {
                m_vecRuleLatencyMs.push_back(
                    std::chrono::duration<double, std::milli>(now - sends.front()).count());
                sends.erase(sends.begin());
            }
            return;
        }
        m_mapHeld[key] = true;
        const auto it = m_mapAwaited.find(key);
        if (it != m_mapAwaited.end())
        {
            m_vecLatencyMs.push_back(std::chrono::duration<double, std::milli>(now - it->second).count());
            m_mapAwaited.erase(it);
        }
    }

    void OnAlarmEnd(const CAlarmInfo* pAlarm) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_iEnds;
        m_mapHeld.erase(Key{pAlarm->GetDeviceLSH(), pAlarm->GetChannelLSH(), pAlarm->GetType()});
    }

    int64_t Alarms()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_iAlarms;
    }
    int64_t Ends()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_iEnds;
    }
    // Of the alarms other than rule alarms, and of the rule alarms, which wait for their picture's disk.
    std::vector<double> Latencies()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecLatencyMs;
    }
    std::vector<double> RuleLatencies()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecRuleLatencyMs;
    }

private:
    std::mutex m_mutex;
    std::map<Key, bool> m_mapHeld;
    std::map<Key, Clock::time_point> m_mapAwaited;
    std::map<Key, std::vector<Clock::time_point>> m_mapRuleSends;
    std::vector<double> m_vecLatencyMs;
    std::vector<double> m_vecRuleLatencyMs;
    int64_t m_iAlarms = 0;
    int64_t m_iEnds = 0;
};

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

int64_t AlarmLogRows()
{
    int64_t count = 0;
    QueryRows("SELECT COUNT(*) FROM TLog_Alarm;", {},
              [&count](const CSQLite3Recordset& rs) { count = rs.GetInt(0); });
    return count;
}

// With a panel the GUI thread waits by running its event loop for a few milliseconds at a time.
bool g_bGui = false;

void Pause()
{
    if (!g_bGui || QThread::currentThread() != QCoreApplication::instance()->thread())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Done> bool WaitFor(Done done, int iSeconds)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(iSeconds);
    while (!done())
    {
        if (Clock::now() > deadline)
            return false;
        Pause();
    }
    return true;
}

struct Device
{
    int iWorldId = -1;
    int32_t iLSH = -1;
    std::vector<int32_t> vecChannelLSH; // by channel index
};

} // namespace

int main(int argc, char** argv)
{
    int iRate = 1000;
    double dSeconds = 2.0;
    int iDevices = 50;
    for (int i = 1; i < argc; ++i)
    {
        if (std::string(argv[i]) == "--gui")
            g_bGui = true;
    }
    if (g_bGui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QApplication> pApp;
    if (g_bGui)
        pApp = std::make_unique<QApplication>(argc, argv);
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string strArg = argv[i];
        if (strArg == "--gui")
        {
            --i;
            continue;
        }
        if (strArg == "--rate")
            iRate = std::max(1, std::atoi(argv[i + 1]));
        else if (strArg == "--seconds")
            dSeconds = std::max(0.1, std::atof(argv[i + 1]));
        else if (strArg == "--devices")
            iDevices = std::clamp(std::atoi(argv[i + 1]), 1, 250);
    }

    ScratchFolder folder;
    if (!VxBench::StartModule(folder))
        return 2;
    CGroupMgr* pGroups = CSingleton<CGroupMgr>::GetInstance();
    pGroups->Init();
    const CHandle<CGroup> hGroup = pGroups->AddGroup("all");

    std::vector<Device> vecDevices;
    for (int d = 0; d < iDevices; ++d)
    {
        QuadrelSim::DeviceSetup setup;
        setup.name = "bench " + std::to_string(d);
        setup.address = "10.1." + std::to_string(d / 200) + "." + std::to_string(d % 200 + 1);
        setup.serial = "BENCH-" + std::to_string(d);
        setup.users.push_back({"admin", "12345"});
        setup.analogCount = kCameras;
        setup.ipCount = 0;
        setup.zeroCount = 0;
        Device device;
        device.iWorldId = QuadrelSim::AddDevice(setup);
        const CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddDeviceByAddress(
            "DVR " + std::to_string(d), setup.address, 8000, "admin", "12345", "");
        if (device.iWorldId < 0 || hDevice.IsEmpty() || (!hDevice->IsLogin() && !hDevice->Login()))
        {
            std::fprintf(stderr, "device %d could not be set up\n", d);
            return 2;
        }
        device.iLSH = hDevice->GetInfo()->LSH;
        for (int no = 1; no <= kCameras; ++no)
        {
            const CHandle<CChannel> hChannel = hDevice->GetChannelByNo(no);
            device.vecChannelLSH.push_back(hChannel.IsEmpty() ? -1 : hChannel->GetInfo()->LSH);
            if (!hChannel.IsEmpty())
                hGroup->AddStream(hChannel, static_cast<unsigned>(-1));
        }
        vecDevices.push_back(device);
    }

    CSingleton<CLocalLogMgr>::GetInstance()->Init();
    CAlarmMgr* pAlarms = CSingleton<CAlarmMgr>::GetInstance();
    pAlarms->Init();
    std::vector<CHandle<CDevice>> vecHandles;
    CSingleton<CDeviceMgr>::GetInstance()->GetAllDevices(vecHandles);
    for (const CHandle<CDevice>& hDevice : vecHandles)
        pAlarms->ArmDevice(hDevice);
    CAlarmAppLog appLog;
    CCountingListener counter;
    pAlarms->AddAlarmListener(&appLog);
    pAlarms->AddAlarmListener(&counter);
    ExecuteSQL("DELETE FROM TLog_Alarm;");
    std::unique_ptr<CAlarmEvent> pPanel;
    std::unique_ptr<CGuiStallMeter> pStalls;
    if (g_bGui)
    {
        pPanel = std::make_unique<CAlarmEvent>();
        pPanel->resize(1280, CAlarmEvent::RAISED_HEIGHT);
        pPanel->show();
        pPanel->on_btnShowHideContent_clicked();
        QCoreApplication::processEvents();
        pStalls = std::make_unique<CGuiStallMeter>(5);
    }

    // The mix: 60 % motion (a third of it on a few cameras that repeat every 2 s), 20 % sensor, 10 %
    // auxiliary, 10 % rule alarms with a 20 KB picture.
    const std::vector<uint8_t> vecPicture(20 * 1024, 0xA5);
    std::mt19937 random(7);
    const int64_t i64Count = static_cast<int64_t>(iRate * dSeconds);
    int64_t i64Delivered = 0;
    const double dCpuStart = ProcessCpuMilliseconds();
    const Clock::time_point start = Clock::now();
    std::atomic<bool> bSent{false};
    double dSendMs = 0.0;
    CAlarmFactoryV30& factory = pAlarms->GetFactory();
    const auto send = [&]
    {
        for (int64_t i = 0; i < i64Count; ++i)
        {
            std::this_thread::sleep_until(start + std::chrono::microseconds(i * 1000000 / iRate));
            const Device& device = vecDevices[static_cast<size_t>(i) % vecDevices.size()];
            int iChannel = static_cast<int>(random() % kCameras);
            QuadrelSim::RaisedAlarm alarm;
            int32_t iType = 3;
            const int iKind = static_cast<int>(i % 10);
            if (iKind < 6)
            {
                alarm.command = QDR_COMM_ALARM_V30;
                alarm.type = 3;
                if (iKind < 2)
                    iChannel = 0; // the repeating cameras: camera 1 of each device, every 2 s at 1000/s and
                                  // 50 devices
                alarm.channels = {iChannel};
            }
            else if (iKind < 8)
            {
                alarm.command = QDR_COMM_ALARM;
                alarm.type = 0;
                alarm.input = iChannel;
                alarm.relatedChannels = {iChannel};
                iType = 0;
            }
            else if (iKind < 9)
            {
                alarm.command = QDR_COMM_IPC_AUXALARM;
                alarm.type = 1;
                alarm.channelNo = iChannel + 1;
                iType = 801;
            }
            else
            {
                alarm.command = QDR_COMM_ALARM_RULE;
                alarm.type = 8;
                alarm.channelNo = iChannel + 1;
                alarm.picture = vecPicture;
                iType = 904;
            }
            counter.Sent(Key{device.iLSH, device.vecChannelLSH[static_cast<size_t>(iChannel)], iType},
                         iType == 904, Clock::now());
            i64Delivered += QuadrelSim::RaiseAlarm(device.iWorldId, alarm) > 0 ? 1 : 0;
        }
        dSendMs = MillisecondsSince(start);
        // Blocking waits stay off the GUI thread: the panel's stalls are what is measured there.
        QuadrelSim::SettleAlarms();
        WaitFor(
            [&]
            {
                return factory.GetStats().m_u64Handled >=
                       factory.GetStats().m_u64Received - factory.GetStats().m_u64TooShort -
                           factory.GetStats().m_u64Overflow - factory.GetStats().m_u64Lost;
            },
            120);
        bSent = true;
    };
    if (g_bGui)
    {
        std::thread sender(send);
        WaitFor([&] { return bSent.load(); }, 600);
        sender.join();
    }
    else
        send();
    const double dCpuMs = ProcessCpuMilliseconds() - dCpuStart;
    // The panel's share ends when it has turned every alarm of the storm into rows; what follows
    // (ending the held alarms, counting log rows) is the benchmark's own work on the GUI thread.
    double dGuiBlockMaxMs = 0.0;
    double dGuiWallGapMs = 0.0;
    if (pPanel)
    {
        const CAlarmModel* pModel = pPanel->GetAlarmModel();
        WaitFor([&] { return pModel->BuiltRows() >= counter.Alarms() + counter.Ends(); }, 60);
        dGuiBlockMaxMs = pStalls->MaxCpuMs();
        dGuiWallGapMs = pStalls->MaxWallMs();
    }
    // End what is still held, so that every new alarm has its end.
    pAlarms->ClearAlarms();
    WaitFor([&] { return AlarmLogRows() >= counter.Alarms(); }, 60);

    int64_t i64GuiLost = 0;
    if (pPanel)
    {
        const CAlarmModel* pModel = pPanel->GetAlarmModel();
        WaitFor([&] { return pModel->BuiltRows() >= counter.Alarms() + counter.Ends(); }, 60);
        i64GuiLost = std::max<int64_t>(0, counter.Alarms() + counter.Ends() - pModel->BuiltRows());
    }
    const CAlarmFactoryStats factoryStats = factory.GetStats();
    const CAlarmCenterStats centerStats = CSingleton<CAlarmCenter>::GetInstance()->GetStats();
    const int64_t i64Rows = AlarmLogRows();
    const int64_t i64Heard = counter.Alarms();
    const int64_t i64Intake = i64Delivered - static_cast<int64_t>(factoryStats.m_u64Handled);
    const int64_t i64Centre =
        static_cast<int64_t>(factoryStats.m_u64Alarms) - static_cast<int64_t>(centerStats.m_u64Given);
    const int64_t i64Sorted =
        static_cast<int64_t>(centerStats.m_u64Given) -
        static_cast<int64_t>(centerStats.m_u64Dropped + centerStats.m_u64Refreshed + centerStats.m_u64New);
    const int64_t i64Told = static_cast<int64_t>(centerStats.m_u64New) - i64Heard;
    const int64_t i64Logged = i64Heard - i64Rows;
    const int64_t i64Lost = std::max<int64_t>(0, i64Intake) + std::max<int64_t>(0, i64Centre) +
                            std::max<int64_t>(0, i64Sorted) + std::max<int64_t>(0, i64Told) +
                            std::max<int64_t>(0, i64Logged) + static_cast<int64_t>(centerStats.m_u64Dropped) +
                            i64GuiLost;
    const std::vector<double> vecLatency = counter.Latencies();
    const std::vector<double> vecRuleLatency = counter.RuleLatencies();
    const std::vector<double> vecAllSorted = [&]
    {
        std::vector<double> all = vecLatency;
        all.insert(all.end(), vecRuleLatency.begin(), vecRuleLatency.end());
        return all;
    }();

    std::printf("vx_bench_alarms: %d devices x %d cameras, %d/s for %.1f s (sending took %.0f ms), load %s\n",
                iDevices, kCameras, iRate, dSeconds, dSendMs, LoadAverage().c_str());
    std::printf("sent=%lld delivered=%lld received=%llu short=%llu overflow=%llu handled=%llu built=%llu "
                "dropped=%llu refreshed=%llu OnAlarm=%lld OnAlarmEnd=%lld TLog_Alarm=%lld expected=%lld\n",
                static_cast<long long>(i64Count), static_cast<long long>(i64Delivered),
                static_cast<unsigned long long>(factoryStats.m_u64Received),
                static_cast<unsigned long long>(factoryStats.m_u64TooShort),
                static_cast<unsigned long long>(factoryStats.m_u64Overflow),
                static_cast<unsigned long long>(factoryStats.m_u64Handled),
                static_cast<unsigned long long>(factoryStats.m_u64Alarms),
                static_cast<unsigned long long>(centerStats.m_u64Dropped),
                static_cast<unsigned long long>(centerStats.m_u64Refreshed), static_cast<long long>(i64Heard),
                static_cast<long long>(counter.Ends()), static_cast<long long>(i64Rows),
                static_cast<long long>(centerStats.m_u64New));
    std::printf("lost=%lld\n", static_cast<long long>(i64Lost));
    if (pPanel)
        std::printf("gui_rows=%lld gui_lost=%lld gui_block_max_ms=%.1f gui_wall_gap_max_ms=%.1f\n",
                    static_cast<long long>(pPanel->GetAlarmModel()->BuiltRows()),
                    static_cast<long long>(i64GuiLost), dGuiBlockMaxMs, dGuiWallGapMs);
    for (const auto& [pszWhat, values] : {std::pair{"all", &vecAllSorted},
                                          {"without rule alarms", &vecLatency},
                                          {"rule alarms", &vecRuleLatency}})
        std::printf("send-to-OnAlarm ms, %s: p50=%.2f p99=%.2f max=%.2f (%zu timed)\n", pszWhat,
                    Percentile(*values, 0.5), Percentile(*values, 0.99), Percentile(*values, 1.0),
                    values->size());
    std::printf("longest SDK callback=%.3f ms, queue high-water=%zu, CPU=%.0f ms (%.0f %% of one core)\n",
                static_cast<double>(QuadrelSim::LongestAlarmCallbackUs()) / 1000.0, factoryStats.m_uHighWater,
                dCpuMs, dSendMs > 0 ? 100.0 * dCpuMs / dSendMs : 0.0);

    pStalls.reset();
    pPanel.reset();
    pAlarms->RemoveAlarmListener(&counter);
    pAlarms->RemoveAlarmListener(&appLog);
    pAlarms->Fini();
    CSingleton<CLocalLogMgr>::GetInstance()->Release();
    QDR_Cleanup();
    return 0;
}
