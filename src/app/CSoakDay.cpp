/*
 * Puts the client under a long mixed load against simulated devices and prints its measurements as
 * it goes. Start sets up a timer for each kind of load that the options ask for: group switches,
 * alarms, bursts, faults, configuration, playback, wall scenes and mails. The timers' slots run in
 * the GUI thread; bursts and downloads run in threads of their own and report back through
 * counters and flags. Sample prints one line per span, and once the time is up it stops the load,
 * waits for the alarm panel to catch up and ends the process.
 */
#include "CSoakDay.h"

#include "ProgramDriver.h"

#include "Alarm/Core/CAlarmListener.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CEmailParam.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "MainFrame/CMainWindow.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/CPreviewPlayWnd.h"
#include "Pages/Panel/AlarmRowEmail.h"
#include "Pages/Panel/CAlarmEvent.h"
#include "Pages/Panel/CAlarmModel.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/CStreamDownloader.h"
#include "Playback/CStreamDownloaderParam.h"
#include "Public/CGuiStallMeter.h"
#include "Public/CObserver.h"
#include "Public/CSingleton.h"
#include "Public/Video/CVideoSurface.h"

#include <basal/BasalControl.h>
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>
#include <rendo/Rendo.h>
#include <rendo/RendoControl.h>

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <mutex>

// The alarms the alarm centre passes on, as any listener of the program hears them.
class CSoakDay::CAlarmCounter : public Vexmira::CAlarmListener
{
public:
    CAlarmCounter() : CAlarmListener(-1, -1) {}
    void OnAlarm(const Vexmira::CAlarmInfo*) override { ++m_i64Alarms; }
    void OnAlarmEnd(const Vexmira::CAlarmInfo*) override { ++m_i64Ends; }
    qint64 Alarms() const { return m_i64Alarms.load(); }
    qint64 Ends() const { return m_i64Ends.load(); }

private:
    // Atomic, so that alarms may be counted in one thread while Sample reads the counts in
    // another.
    std::atomic<qint64> m_i64Alarms{0};
    std::atomic<qint64> m_i64Ends{0};
};

namespace
{
// This also paces the end of the run: Sample counts its settling in samples, so six of them take
// about a minute.
constexpr int kSampleMs = 10000;
constexpr int kStallTurnMs = 10;
// Motion, video loss and tampering: each starts, repeats and ends by itself when left alone.
constexpr int kAlarmTypes[] = {3, 2, 6};
// The demo wall's scenes, switched by turns.
const char* const kWallScenes[] = {"Night shift", "Day shift"};
// The device log searches the configuration rounds ran.
qint64 s_i64LogSearches = 0;
// The highest output number a decoder of the world has.
constexpr int kMaxDecoderOutput = 64;

// Wakes a waiting thread at each notice of a downloader: a download ends with one.
class CDownloadNotices : public Vexmira::CObserver
{
public:
    explicit CDownloadNotices(Vexmira::CStreamDownloader& downloader) : m_downloader(downloader)
    {
        // Attached in the body, when the mutex and the condition variable already exist, so a
        // notice may come at once.
        Attach(&m_downloader);
    }
    // Detached here because the mutex and the condition variable are destroyed right after this
    // body.
    ~CDownloadNotices() override { DetachAll(); }

    void Update() override
    {
        {
            // Taken and released with nothing inside on purpose. A waiter that has just seen the
            // download running holds the mutex until it sleeps, so the notice below cannot fall
            // between its test and its sleep and be lost.
            const std::lock_guard<std::mutex> lock(m_mtx);
        }
        m_cv.notify_all();
    }
    // True once the download has ended; false when the time ran out first.
    template <class Duration> bool WaitForEnd(Duration wait)
    {
        std::unique_lock<std::mutex> lock(m_mtx);
        // The condition is tested before the first sleep and after each wake: a download already
        // over returns at once, and a notice that is not the end does not stop the wait.
        return m_cv.wait_for(lock, wait, [this] { return !m_downloader.IsDownloading(); });
    }

private:
    Vexmira::CStreamDownloader& m_downloader;
    std::mutex m_mtx;
    std::condition_variable m_cv;
};
} // namespace

// The two vectors hold the last counters seen for each port, from which Sample takes its
// differences.
CSoakDay::CSoakDay(CMainWindow* pMain, const Options& options)
    : QObject(pMain), m_pMain(pMain), m_options(options), m_vecShown(VIDRA_MAX_PORTS, 0),
      m_vecDropped(VIDRA_MAX_PORTS, 0)
{
}

// Both threads use members of this object, so they are joined before anything goes; a std::thread
// destroyed while joinable would also end the program. A download under way can hold the join for
// minutes.
CSoakDay::~CSoakDay()
{
    if (m_burst.joinable())
        m_burst.join();
    if (m_download.joinable())
        m_download.join();
    // The alarm manager holds a plain pointer to the counter, so it is taken off the list before
    // the counter is destroyed. The pointer is null when Start never ran.
    if (m_pAlarms != nullptr)
        Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->RemoveAlarmListener(m_pAlarms.get());
}

// To be called once: a second call would connect the slots again and each timeout would then run
// them twice. The clock, the stall meter and the alarm counter come first, because Sample uses
// them without a test.
void CSoakDay::Start()
{
    m_clock.start();
    m_pStalls = std::make_unique<CGuiStallMeter>(kStallTurnMs);
    m_pAlarms = std::make_unique<CAlarmCounter>();
    Vexmira::CAlarmMgr* pAlarmMgr = Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance();
    pAlarmMgr->AddAlarmListener(m_pAlarms.get());
    // Shared, because ArmDevices goes on with the list in later turns of the event loop, after
    // Start has returned.
    auto pDevices = std::make_shared<std::vector<Vexmira::CHandle<Vexmira::CDevice>>>();
    Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(*pDevices);
    for (const Vexmira::CHandle<Vexmira::CDevice>& hDevice : *pDevices)
    {
        // The client's device is matched to the simulated one by address and port. A device
        // without a match is still armed below, but gets no alarms and no faults.
        const int iWorld = QuadrelSim::FindDevice(hDevice->GetLoginAddress(), hDevice->GetInfo()->Port);
        if (iWorld > 0)
            m_vecWorldDevices.push_back(iWorld);
    }
    for (int iWorld : QuadrelSim::DeviceIds())
    {
        QuadrelSim::DeviceSetup setup;
        // A decoder with no decodes set has no picture to lose, so it is left out of the decoder
        // fault.
        if (QuadrelSim::GetDevice(iWorld, &setup) && setup.kind == QuadrelSim::DeviceKind::Decoder &&
            !setup.decodes.empty())
            m_vecWorldDecoders.push_back(iWorld);
    }
    std::vector<Vexmira::CHandle<Vexmira::CNVR>> nvrs;
    Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRs(nvrs);
    for (const Vexmira::CHandle<Vexmira::CNVR>& hNVR : nvrs)
        m_lstNVRs << QString::fromUtf8(hNVR->GetInfo()->Name);
    DriverSay(QStringLiteral("soak: start devices=%1 nvrs=%2 decoders=%3 minutes=%4")
                  .arg(m_vecWorldDevices.size())
                  .arg(m_lstNVRs.size())
                  .arg(m_vecWorldDecoders.size())
                  .arg(m_options.iMinutes));

    Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(PageType::MainView);
    if (CMainViewMulit* pView = Vexmira::CSingleton<CMainViewContainer>::GetInstance()->GetMainView(2))
        pView->SetCutMode(17);
    // The first group shows at once and not only after a full cycle.
    NextGroup();
    connect(&m_cycleTimer, &QTimer::timeout, this, &CSoakDay::NextGroup);
    m_cycleTimer.start(m_options.iCycleSeconds * 1000);

    // Arms the first batch within this call. The alarm and burst timers are started by ArmDevices
    // after its last batch, which with more than 50 devices is after Start has returned.
    ArmDevices(pDevices, 0);
    // The faults pick devices modulo the size of this list, so it must not be empty.
    if (m_options.iFaultEverySeconds > 0 && !m_vecWorldDevices.empty())
    {
        connect(&m_faultTimer, &QTimer::timeout, this, &CSoakDay::StartFault);
        m_faultTimer.start(m_options.iFaultEverySeconds * 1000);
    }
    // Each hook of the options is tested before its timer starts, so the rounds can call it
    // without a test of their own.
    if (m_options.iConfigEverySeconds > 0 && m_options.pressDeviceConfig)
    {
        connect(&m_configTimer, &QTimer::timeout, this, &CSoakDay::ConfigRound);
        m_configTimer.start(m_options.iConfigEverySeconds * 1000);
    }
    if (m_options.iPlaybackEverySeconds > 0 && m_options.playbackRound)
    {
        connect(&m_playbackTimer, &QTimer::timeout, this, &CSoakDay::PlaybackRound);
        m_playbackTimer.start(m_options.iPlaybackEverySeconds * 1000);
        // The panes play all day: started within the warm-up, so that their threads are of its level.
        QTimer::singleShot(5000, this, &CSoakDay::PlaybackRound);
    }
    if (m_options.iMailPort > 0 && m_options.iMailEverySeconds > 0)
    {
        // The client's mail account: the soak's own server on this machine, no login.
        Vexmira::CEmailParam* pEmail =
            Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetEmailParam();
        if (pEmail != nullptr)
        {
            pEmail->SetSMTPAddr("127.0.0.1");
            pEmail->SetSMTPPort(static_cast<uint16_t>(m_options.iMailPort));
            pEmail->SetSSL(false);
            pEmail->SetSMTPUserName("");
            pEmail->SetSMTPPwd("");
            pEmail->SetEmailFrom("soak@vexmira.example");
            pEmail->SetEmailTo("control-room@vexmira.example");
            pEmail->Save();
            connect(&m_mailTimer, &QTimer::timeout, this, &CSoakDay::MailRound);
            m_mailTimer.start(m_options.iMailEverySeconds * 1000);
        }
    }
    if (m_options.iWallEverySeconds > 0 && m_options.switchWallScene)
    {
        connect(&m_wallTimer, &QTimer::timeout, this, &CSoakDay::WallRound);
        m_wallTimer.start(m_options.iWallEverySeconds * 1000);
    }
    connect(&m_sampleTimer, &QTimer::timeout, this, &CSoakDay::Sample);
    m_sampleTimer.start(kSampleMs);
}

// A batch of devices armed per turn: each arming writes its row, and a thousand armed in one turn held
// the GUI thread most of a second. The alarms start once every device is armed, so that all are heard.
void CSoakDay::ArmDevices(const std::shared_ptr<std::vector<Vexmira::CHandle<Vexmira::CDevice>>>& pDevices,
                          size_t uFrom)
{
    // With 120 devices the turns arm 0 to 49, 50 to 99 and 100 to 119, and the last one starts the
    // alarm timers.
    constexpr size_t kArmBatch = 50;
    Vexmira::CAlarmMgr* pAlarmMgr = Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance();
    const size_t uTo = std::min(pDevices->size(), uFrom + kArmBatch);
    for (size_t i = uFrom; i < uTo; ++i)
        pAlarmMgr->ArmDevice((*pDevices)[i]);
    if (uTo < pDevices->size())
    {
        // A delay of zero lets the waiting events be handled between two batches. With this object
        // as the context the call is dropped if the object goes first, and the captured pointer
        // keeps the list alive.
        QTimer::singleShot(0, this, [this, pDevices, uTo] { ArmDevices(pDevices, uTo); });
        return;
    }
    if (m_options.iAlarmsPerSecond > 0 && !m_vecWorldDevices.empty())
    {
        connect(&m_alarmTimer, &QTimer::timeout, this, &CSoakDay::RaiseSteadyAlarms);
        m_alarmTimer.start(1000);
    }
    if (m_options.iBurstEverySeconds > 0 && m_options.iBurstAlarms > 0 && !m_vecWorldDevices.empty())
    {
        connect(&m_burstTimer, &QTimer::timeout, this, &CSoakDay::StartBurst);
        m_burstTimer.start(m_options.iBurstEverySeconds * 1000);
    }
}

// Multiplied before it is divided, so that parts of a minute are not lost: at a scale of 60, 30000
// ms are 30 world minutes.
qint64 CSoakDay::WorldMinutes() const
{
    return m_clock.elapsed() * m_options.iWorldScale / 60000;
}

void CSoakDay::NextGroup()
{
    // Fetched anew at each switch, so groups added or removed during the run are followed.
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> groups;
    Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetAllGroups(groups);
    CMainViewMulit* pView = Vexmira::CSingleton<CMainViewContainer>::GetInstance()->GetMainView(2);
    if (groups.empty() || pView == nullptr)
        return;
    // The position moves on even when the preview fails, so one bad group does not hold up the
    // cycle; m_i64Cycles counts the switches that worked.
    const Vexmira::CHandle<Vexmira::CGroup>& hGroup = groups[m_uGroup++ % groups.size()];
    QElapsedTimer switching;
    switching.start();
    if (pView->PreviewGroup(hGroup, false))
        ++m_i64Cycles;
    // The longest switch since the last sample, which sets it back to zero. It covers the call
    // itself, not what the windows do after it returns.
    m_i64LongestSwitchMs = std::max(m_i64LongestSwitchMs, switching.elapsed());
}

// Spreads the alarms by one running step over types, devices and channels; a channel is kept for
// one pass over the devices. With five devices step 7 takes the second type, the third device and
// channel 7 / 5 = 1. The device list must not be empty, which ArmDevices tests before it starts
// the timer.
void CSoakDay::RaiseSteadyAlarms()
{
    for (int i = 0; i < m_options.iAlarmsPerSecond; ++i)
    {
        const qint64 iStep = m_i64SteadyStep++;
        QuadrelSim::RaisedAlarm alarm;
        alarm.command = 0x4000;
        alarm.type = kAlarmTypes[iStep % std::size(kAlarmTypes)];
        alarm.channels = {static_cast<int>((iStep / static_cast<qint64>(m_vecWorldDevices.size())) % 4)};
        const int iDevice = m_vecWorldDevices[static_cast<size_t>(iStep) % m_vecWorldDevices.size()];
        // An alarm that the simulation passed to nobody is not counted as raised.
        if (QuadrelSim::RaiseAlarm(iDevice, alarm) > 0)
            ++m_i64Raised;
    }
}

void CSoakDay::StartBurst()
{
    // Tests and sets in one step: while a burst still runs, a new one is skipped and not queued.
    if (m_bBurstRunning.exchange(true))
        return;
    // The last burst's thread is finished but still joinable, and assigning over a joinable
    // std::thread would end the program. The wait is short, since the thread clears its flag as
    // its last act.
    if (m_burst.joinable())
        m_burst.join();
    // Stays set until the next sample, so a burst that begins and ends between two samples still
    // marks its line.
    m_bBurstInSpan = true;
    DriverSay(QStringLiteral("soak: burst %1").arg(m_options.iBurstAlarms));
    std::vector<QuadrelSim::AlarmMixEntry> mix;
    for (int iType : kAlarmTypes)
    {
        QuadrelSim::AlarmMixEntry entry;
        entry.alarm.type = iType;
        mix.push_back(entry);
    }
    // The thread works on its own copies of the mix and the device list.
    m_burst = std::thread(
        [this, mix, devices = m_vecWorldDevices, iCount = m_options.iBurstAlarms]
        {
            const int iSent = QuadrelSim::RaiseAlarmBurst(devices, iCount, iCount, mix,
                                                          static_cast<uint32_t>(m_i64Cycles + 1));
            // Added in one sum at the end, so a sample taken during a burst shows more alarms
            // heard than raised.
            m_i64Raised += iSent;
            // Must stay last: StartBurst takes a cleared flag to mean that the thread can be
            // joined without a wait.
            m_bBurstRunning = false;
        });
}

// By turns: ten devices drop off the network for 30 s and come back, one device answers slowly for a
// minute, a recorder reboots, a decoder goes off line for 30 s while it decodes, the mail server is down
// for ten world minutes, the download folder full for a minute. A short run shortens them
// to half the time between faults, so that samples without a fault remain.
void CSoakDay::StartFault()
{
    // A fault due while another lasts is dropped and does not use up its turn, as m_iFaults is not
    // advanced.
    if (m_bFaultOn)
        return;
    m_bFaultOn = true;
    m_bFaultInSpan = true;
    std::vector<int> vecDevices;
    int iEndMs = 30000;
    StartDeviceFault(m_iFaults++, vecDevices, iEndMs);
    // Half the interval in milliseconds: with a fault every 20 s, one of 30000 ms is cut to 10000.
    iEndMs = std::min(iEndMs, m_options.iFaultEverySeconds * 500);
    QTimer::singleShot(iEndMs, this,
                       [this, vecDevices]
                       {
                           // Both settings are put back whatever the fault was, so this end need
                           // not know its kind. For faults that change no simulated device the
                           // list is empty.
                           for (int iDevice : vecDevices)
                           {
                               QuadrelSim::SetReachable(iDevice, true);
                               QuadrelSim::SetLatency(iDevice, 0);
                           }
                           // The path space is reset only if this fault had filled the folder, and
                           // only once.
                           if (m_bFolderFull.exchange(false))
                               Basal::ResetPathSpace();
                           DriverSay(QStringLiteral("soak: fault over"));
                           m_bFaultOn = false;
                       });
}

// Starts the fault whose turn it is. The caller learns through vecDevices which devices to put
// back and through iEndMs how long to wait; a kind that does not set iEndMs keeps the caller's 30
// s.
void CSoakDay::StartDeviceFault(int iFault, std::vector<int>& vecDevices, int& iEndMs)
{
    // Fault 8 gives 8 % 6 = 2, the recorder's reboot.
    int iKind = iFault % 6;
    std::vector<Vexmira::CHandle<Vexmira::CNVR>> nvrs;
    Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRs(nvrs);
    const auto recorder =
        std::find_if(nvrs.begin(), nvrs.end(),
                     [](const Vexmira::CHandle<Vexmira::CNVR>& hNVR) { return hNVR->GetUserID() >= 0; });
    // A kind that lacks what it needs becomes the plain network fault, so that the turn is not
    // lost. That one needs only a simulated device, which Start made sure of.
    if ((iKind == 2 && recorder == nvrs.end()) || (iKind == 3 && m_vecWorldDecoders.empty()) ||
        (iKind == 4 && m_options.iMailPort <= 0))
        iKind = 0;
    if (iKind == 5)
    {
        // The disk-space stand-in reports the video folder full; a download is tried meanwhile.
        DriverSay(QStringLiteral("soak: fault download folder full"));
        Basal::SetPathSpace(g_GetVideoPath().toStdString(), 500ull << 30, 0);
        iEndMs = 60000;
        // Tells the end of the fault in StartFault to reset the path space.
        m_bFolderFull = true;
        // If a download is already running this call does nothing; the running one then meets the
        // full folder in its own check.
        QTimer::singleShot(1000, this, &CSoakDay::StartDownload);
        return;
    }
    if (iKind == 4)
    {
        // The soak tool closes its mail server on this line and opens it again at the fault's end: ten
        // world minutes.
        DriverSay(QStringLiteral("soak: fault mail server down"));
        // At a scale of 60 this is 10000 ms. A scale of zero counts as one, so that nothing is
        // divided by zero.
        iEndMs = 10 * 60000 / std::max(1, m_options.iWorldScale);
        return;
    }
    if (iKind == 2)
    {
        // The device itself restarts: its logins break and come back once it is up.
        const bool bRebooting = QDR_RebootDVR((*recorder)->GetUserID()) != QDR_FALSE;
        DriverSay(QStringLiteral("soak: fault a recorder rebooting: %1 %2")
                      .arg(QString::fromUtf8((*recorder)->GetInfo()->Name))
                      .arg(bRebooting ? "rebooting" : "refused"));
        // No device is noted to be put back, since the recorder comes up again by itself.
        iEndMs = 40000;
        return;
    }
    if (iKind == 3)
    {
        // The division counts the full rounds of faults, so each round takes the next decoder:
        // fault 3 the first, fault 9 the second.
        const int iDecoder = m_vecWorldDecoders[static_cast<size_t>(iFault / 6) % m_vecWorldDecoders.size()];
        // The windows are counted before the decoder goes, while its own still show.
        DriverSay(QStringLiteral("soak: fault a decoder off line while decoding: %1 windows showing")
                      .arg(WallWindowsShowing()));
        QuadrelSim::SetReachable(iDecoder, false);
        vecDevices.push_back(iDecoder);
        return;
    }
    // Takes up to ten neighbours in the list, from a start that moves with the fault and wraps at
    // the end. With 100 devices fault 6 starts at 222 % 100 = 22 and takes 22 to 31; with fewer
    // than ten, each device is taken once.
    for (size_t i = 0; i < 10 && i < m_vecWorldDevices.size(); ++i)
        vecDevices.push_back(
            m_vecWorldDevices[(static_cast<size_t>(iFault) * 37 + i) % m_vecWorldDevices.size()]);
    if (iKind == 0)
    {
        DriverSay(QStringLiteral("soak: fault %1 devices off line").arg(vecDevices.size()));
        for (int iDevice : vecDevices)
            QuadrelSim::SetReachable(iDevice, false);
        return;
    }
    // Only the slow device is left here: the other kinds have returned. One of the chosen devices
    // is kept.
    vecDevices.resize(1);
    iEndMs = 60000;
    DriverSay(QStringLiteral("soak: fault a slow device"));
    QuadrelSim::SetLatency(vecDevices.front(), 1500);
}

int CSoakDay::WallWindowsShowing() const
{
    int iShowing = 0;
    for (int iDecoder : m_vecWorldDecoders)
    {
        for (int iOutput = 0; iOutput <= kMaxDecoderOutput; ++iOutput)
        {
            // A window counts as showing unless its text is one of the two failure messages; an
            // output without texts adds nothing.
            for (const std::string& strText : QuadrelSim::DecoderOutputTexts(iDecoder, iOutput))
                iShowing += strText != "no source" && strText != "connect failed" ? 1 : 0;
        }
    }
    return iShowing;
}

// Mails the panel's first row, cell by cell as text. Without a panel or a row the round is skipped
// and not counted.
void CSoakDay::MailRound()
{
    CAlarmEvent* pPanel = m_pMain->GetAlarmPanel();
    const QAbstractItemModel* pModel = pPanel != nullptr ? pPanel->GetAlarmModel() : nullptr;
    if (pModel == nullptr || pModel->rowCount() == 0)
        return;
    QStringList lstCells;
    for (int c = 0; c < pModel->columnCount(); ++c)
        lstCells << pModel->index(0, c).data().toString();
    // Counts the mails asked for; whether one was delivered is not looked at.
    ++m_i64MailsAsked;
    g_SendAlarmRowEmail(lstCells, m_pMain);
}

void CSoakDay::PlaybackRound()
{
    DriverSay(QStringLiteral("soak: playback round %1").arg(m_i64PlaybackRounds));
    // The hook gets the number before the increment and StartDownload reads the one after it: in
    // the first round 0 and 1.
    m_options.playbackRound(m_i64PlaybackRounds++);
    StartDownload();
    // The live view in front again once the panes have played a while.
    QTimer::singleShot(8000, this,
                       [] { Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(PageType::MainView); });
}

// Called by the playback rounds and by the full-folder fault. One download runs at a time, and a
// call during another returns without a trace in the counters.
void CSoakDay::StartDownload()
{
    if (m_bDownloading.exchange(true))
        return;
    if (m_download.joinable())
        m_download.join();
    std::vector<Vexmira::CHandle<Vexmira::CDevice>> devices;
    Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(devices);
    // The round chooses both device and time. Round 13 starts at hour 8 + 13 % 12 = 9 and minute
    // 91 % 50 = 41, so 09:41. Minutes stay below 50, so the ten seconds never cross the hour.
    const qint64 iRound = m_i64PlaybackRounds;
    int32_t iUserID = -1;
    // Takes the first logged-in device from a start that moves by seven each round; those with a
    // negative user id are passed over. With ten devices round 3 begins at 21 % 10 = 1. An empty
    // list leaves the id at -1.
    for (size_t i = 0; i < devices.size() && iUserID < 0; ++i)
        iUserID = devices[(static_cast<size_t>(iRound) * 7 + i) % devices.size()]->GetUserID();
    if (iUserID < 0)
    {
        // The flag has to be given back on each way out, or no later download would start.
        m_bDownloading = false;
        return;
    }
    // Ten seconds of yesterday's recording, another stretch of the day each round.
    const int64_t i64Start = QuadrelSim::WorldLocalTime(-1, static_cast<int>(8 + iRound % 12),
                                                        static_cast<int>(iRound * 7 % 50), 0);
    ++m_i64Downloads;
    // The transfer, its waits and the comparison take up to minutes, so they run outside the GUI
    // thread. Device and start time are copied in, as later rounds change the members they come
    // from.
    m_download = std::thread(
        [this, iUserID, i64Start]
        {
            constexpr int64_t kClipSeconds = 10;
            constexpr int kWaitMs = 120000;
            const Vexmira::PlaybackFilePtr file = std::make_shared<Vexmira::CDVRContinuousFile>(
                "soak", 65536u * kClipSeconds, i64Start, i64Start + kClipSeconds, 0, false);
            // Stays empty unless the download ended by itself with room left; refused, stopped and
            // failed ones all show by that below.
            std::string strPath;
            uint64_t uError = 0;
            {
                // The block ends the downloader before its file is read back.
                Vexmira::CStreamDownloader downloader;
                downloader.SetParam(std::make_unique<Vexmira::CStreamDownloaderParam>(
                    std::map<int32_t, int32_t>{{1, iUserID}}, std::map<int32_t, int32_t>{{1, 1}}, -1, -1,
                    "soak", "clip"));
                // As the download dialog: no start without room in the video folder, and a download that
                // runs out of room is stopped.
                if (g_CheckVideoDiskSpace(QString()) != DISK_SPACE_ENOUGH)
                    DriverSay(QStringLiteral("soak: download refused: the video folder is full"));
                else
                {
                    // Attached before the download starts, so that a quick end is not missed.
                    // Declared after the downloader, it goes first and detaches from an object
                    // that still exists.
                    CDownloadNotices notices(downloader);
                    if (downloader.Download({file}, {}, {}))
                    {
                        QElapsedTimer waited;
                        waited.start();
                        bool bFull = false;
                        // The end wakes the wait at once; the disk-space check has no notice of its own
                        // when the folder fills, so it is made every 50 ms, as the download dialog's
                        // timer makes it.
                        while (!notices.WaitForEnd(std::chrono::milliseconds(50)) &&
                               waited.elapsed() < kWaitMs && !bFull)
                            bFull = g_CheckVideoDiskSpace(QString()) != DISK_SPACE_ENOUGH;
                        // Still running here means that the 120 s ran out or the folder filled.
                        // The path is then left empty and the download counts as failed.
                        if (downloader.IsDownloading())
                            downloader.StopDownload();
                        else if (!bFull)
                            strPath = downloader.GetFinishedPath();
                    }
                }
                // Read inside the block, while the downloader still exists.
                uError = downloader.GetErrorCode();
            }
            if (strPath.empty())
            {
                ++m_i64DownloadsFailed;
                // The error code is printed in base 16.
                DriverSay(QStringLiteral("soak: download reported failed: error %1").arg(uError, 0, 16));
                m_bDownloading = false;
                return;
            }
            std::ifstream in(strPath, std::ios::binary);
            const std::vector<uint8_t> written{std::istreambuf_iterator<char>(in), {}};
            bool bComplete = false;
            const std::vector<uint8_t> source = QuadrelSim::PlaybackBytes(
                iUserID, 1, file->GetStartTime(), file->GetEndTime(), kWaitMs, &bComplete);
            // If the source could not be read in full there is nothing sound to compare with, so
            // the download counts as differing even if the bytes at hand agree.
            const bool bSame = bComplete && source == written;
            ++(bSame ? m_i64DownloadsIdentical : m_i64DownloadsDiffering);
            m_i64DownloadKb += static_cast<qint64>(written.size() / 1024);
            DriverSay(QStringLiteral("soak: download %1 bytes %2 the source's %3")
                          .arg(written.size())
                          .arg(bSame ? "identical to" : "differing from")
                          .arg(source.size()));
            // Cleared after the counters are written, so that the next StartDownload can join this
            // thread almost at once.
            m_bDownloading = false;
        });
}

void CSoakDay::WallRound()
{
    // The count picks the scene: even rounds take the first, odd rounds the second.
    const QString strScene = QString::fromLatin1(kWallScenes[m_i64WallRounds++ % std::size(kWallScenes)]);
    DriverSay(QStringLiteral("soak: wall scene %1").arg(strScene));
    m_options.switchWallScene(strScene);
    // The live view in front again once the switch has settled.
    QTimer::singleShot(6000, this,
                       [] { Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(PageType::MainView); });
}

// Opens the configuration of one device and, half a period later, of one NVR, each by turns. The
// names are looked up now and passed on by value, so the later steps do not depend on the lists.
void CSoakDay::ConfigRound()
{
    std::vector<Vexmira::CHandle<Vexmira::CDevice>> devices;
    Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(devices);
    if (devices.empty())
        return;
    const QString strDevice = QString::fromUtf8(
        devices[static_cast<size_t>(m_i64ConfigRounds++) % devices.size()]->GetInfo()->Name);
    Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(PageType::DeviceManagement);
    // The page lists its rows once it shows.
    QTimer::singleShot(500, this, [this, strDevice] { m_options.pressDeviceConfig(strDevice); });
    // Without an NVR or its hook the round ends with the device.
    if (m_lstNVRs.isEmpty() || !m_options.pressNVRConfig)
        return;
    // The NVR's configuration likewise, once the device's dialog has closed (it is modal).
    const QString strNVR = m_lstNVRs[static_cast<qsizetype>(m_i64NVRRounds++ % m_lstNVRs.size())];
    // Half the period in milliseconds: with a round every 60 s the NVR follows after 30 s, midway
    // to the next device.
    QTimer::singleShot(m_options.iConfigEverySeconds * 500, this,
                       [this, strNVR]
                       {
                           Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(PageType::NVRManagement);
                           QTimer::singleShot(500, this,
                                              [this, strNVR] { m_options.pressNVRConfig(strNVR); });
                       });
}

void CSoakDay::PlayConfigDialog(QDialog* pDialog)
{
    // Turns null when the dialog is destroyed, so the steps can test whether it is still there.
    QPointer<QDialog> guard(pDialog);
    const auto close = [guard]
    {
        if (guard.isNull())
            return;
        // Rejected and not accepted: what was to be saved has been saved by the button.
        guard->reject();
        Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenPage(PageType::MainView);
    };
    // The Log page in front and its search run, as the operator presses Search; the search's wait dialog
    // holds the press until the rows are in.
    const auto searchLog = [guard, close]
    {
        if (guard.isNull())
            return;
        // The list is found by its object name, so renaming it in the dialog breaks this step. A
        // missing list is handled like a missing Log entry: the dialog is closed and the run goes
        // on.
        auto* pList = guard->findChild<QListWidget*>("m_pListWidget");
        const QList<QListWidgetItem*> found = pList != nullptr
                                                  ? pList->findItems(QStringLiteral("Log"), Qt::MatchExactly)
                                                  : QList<QListWidgetItem*>{};
        if (found.isEmpty())
        {
            DriverSay(QStringLiteral("soak: no log page"));
            close();
            return;
        }
        pList->setCurrentItem(found.front());
        QTimer::singleShot(1000, guard.data(),
                           [guard, close]
                           {
                               // A dialog without the search button is asked by method name
                               // instead.
                               if (auto* pSearch = guard->findChild<QAbstractButton*>("m_pLogSearchBtn"))
                                   pSearch->click();
                               else
                                   QMetaObject::invokeMethod(guard.data(), "QueryRemoteLog");
                               ++s_i64LogSearches;
                               DriverSay(QStringLiteral("soak: log searched"));
                               // Tested again because the press can run the event loop for a
                               // while, and the dialog may have gone meanwhile.
                               if (!guard.isNull())
                                   QTimer::singleShot(1000, guard.data(), close);
                           });
    };
    // Once the first page has read the device: the next page in front, saved, then the log searched, the
    // dialog closed and the live view in front again.
    QTimer::singleShot(
        1500, pDialog,
        [guard, searchLog]
        {
            auto* pList = guard->findChild<QListWidget*>("m_pListWidget");
            // A dialog with a single page stays on it, and that one is saved.
            if (pList != nullptr && pList->count() > 1)
                pList->setCurrentRow(1);
            QTimer::singleShot(
                1000, guard.data(),
                [guard, searchLog]
                {
                    if (auto* pSave = guard->findChild<QAbstractButton*>("m_pSaveBtn"))
                        pSave->click();
                    DriverSay(
                        QStringLiteral("soak: configuration saved %1").arg(guard->metaObject()->className()));
                    QTimer::singleShot(1000, guard.data(), searchLog);
                });
        });
}

// Collects the figures of the span since the last sample, prints them as one line, starts a new
// span and, once the run's time is over, sees to its end.
void CSoakDay::Sample()
{
    // Both maxima are read before the reset, so each line shows the worst stall of its own span.
    const double dStallCpuMs = m_pStalls->MaxCpuMs();
    const double dStallWallMs = m_pStalls->MaxWallMs();
    m_pStalls->ResetMax();
    const struct mallinfo2 heap = mallinfo2();
    quint64 uShown = 0;
    quint64 uDropped = 0;
    quint64 uWorstDropped = 0;
    int iPorts = 0;
    for (int32_t port = 0; port < VIDRA_MAX_PORTS; ++port)
    {
        RendoPortCounters counters;
        const size_t i = static_cast<size_t>(port);
        // A port without counters is forgotten, so that it starts from zero when it opens again.
        if (!RendoControl_GetCounters(port, &counters))
        {
            m_vecShown[i] = 0;
            m_vecDropped[i] = 0;
            continue;
        }
        // A port opened again since the last sample counts from zero.
        const quint64 uPortShown =
            counters.presented >= m_vecShown[i] ? counters.presented - m_vecShown[i] : counters.presented;
        // If the last sample saw 500 and the counter is now 620, the span had 120. If it is now 40
        // the port was opened anew, and all 40 belong to the span. The shown frames are worked out
        // likewise.
        const quint64 uPortDropped =
            counters.dropped >= m_vecDropped[i] ? counters.dropped - m_vecDropped[i] : counters.dropped;
        m_vecShown[i] = counters.presented;
        m_vecDropped[i] = counters.dropped;
        uShown += uPortShown;
        uDropped += uPortDropped;
        uWorstDropped = std::max(uWorstDropped, uPortDropped);
        // A port counts as showing only if it presented a frame within this span.
        iPorts += uPortShown > 0 ? 1 : 0;
    }
    int iPlaying = 0;
    if (CMainViewMulit* pView = Vexmira::CSingleton<CMainViewContainer>::GetInstance()->GetMainView(2))
    {
        // A preview that has no picture yet does not count as playing.
        for (CPreviewPlayWnd* pWnd : pView->GetPlayWndList())
            iPlaying += pWnd->IsPreviewing() && !pWnd->PreviewSurface()->PictureSize().isEmpty() ? 1 : 0;
    }
    CAlarmEvent* pPanel = m_pMain->GetAlarmPanel();
    // Without a panel this is -1, which never reaches the alarms heard, so the settling below then
    // runs to its sixth sample.
    const qint64 i64PanelRows = pPanel != nullptr ? pPanel->GetAlarmModel()->BuiltRows() : -1;
    // Each arg fills the lowest marker still open, so the order of the calls must match the
    // numbers. The second text is filled on its own before it is joined, which is why it starts at
    // %1 again.
    DriverSay(
        QStringLiteral(
            "soak: real_s=%1 world_min=%2 heap_used_kb=%3 heap_free_kb=%4 heap_mmap_kb=%5 "
            "stall_cpu_ms=%6 stall_wall_ms=%7 burst=%8 windows_playing=%9 ports_showing=%10 "
            "frames_shown=%11 frames_dropped=%12 worst_window_dropped=%13 cycles=%14 "
            "alarms_raised=%15 alarms_heard=%16 alarm_ends=%17 panel_rows=%18 fault=%19 config_rounds=%20")
            .arg(m_clock.elapsed() / 1000)
            .arg(WorldMinutes())
            .arg(heap.uordblks / 1024)
            .arg(heap.fordblks / 1024)
            .arg(heap.hblkhd / 1024)
            .arg(dStallCpuMs, 0, 'f', 1)
            .arg(dStallWallMs, 0, 'f', 1)
            .arg(m_bBurstInSpan || m_bBurstRunning ? 1 : 0)
            .arg(iPlaying)
            .arg(iPorts)
            .arg(uShown)
            .arg(uDropped)
            .arg(uWorstDropped)
            .arg(m_i64Cycles)
            .arg(m_i64Raised.load())
            .arg(m_pAlarms->Alarms())
            .arg(m_pAlarms->Ends())
            .arg(i64PanelRows)
            .arg(m_bFaultInSpan || m_bFaultOn ? 1 : 0)
            .arg(m_i64ConfigRounds) +
        QStringLiteral(" switch_ms=%1 nvr_rounds=%2 log_searches=%3 wall_rounds=%4 wall_showing=%5"
                       " playback_rounds=%6 downloads=%7 downloads_failed=%8 downloads_identical=%9"
                       " downloads_differing=%10 download_kb=%11 mails_asked=%12")
            .arg(m_i64LongestSwitchMs)
            .arg(m_i64NVRRounds)
            .arg(s_i64LogSearches)
            .arg(m_i64WallRounds)
            .arg(WallWindowsShowing())
            .arg(m_i64PlaybackRounds)
            .arg(m_i64Downloads.load())
            .arg(m_i64DownloadsFailed.load())
            .arg(m_i64DownloadsIdentical.load())
            .arg(m_i64DownloadsDiffering.load())
            .arg(m_i64DownloadKb.load())
            .arg(m_i64MailsAsked));
    m_i64LongestSwitchMs = 0;
    // Takes over what is still running, so a burst or fault that lasts into the next span marks
    // that line too.
    m_bBurstInSpan = m_bBurstRunning;
    m_bFaultInSpan = m_bFaultOn;
    // Widened before the multiplication, so that a long run does not overflow an int.
    if (m_clock.elapsed() < qint64{m_options.iMinutes} * 60000)
        return;
    // Done once, in the first sample after the time is up.
    if (m_iSettleSamples == 0)
    {
        // The day is over: nothing more is raised, what was raised is waited for a few samples.
        m_cycleTimer.stop();
        m_alarmTimer.stop();
        m_burstTimer.stop();
        m_faultTimer.stop();
        m_configTimer.stop();
        m_wallTimer.stop();
        m_playbackTimer.stop();
        m_mailTimer.stop();
        // The timers are stopped first, so that none of them starts a new thread after the joins.
        // The sample timer goes on, as it drives the settling.
        if (m_burst.joinable())
            m_burst.join();
        if (m_download.joinable())
            m_download.join();
        DriverSay(QStringLiteral("soak: settling"));
    }
    // On a busy machine the panel may still be building the last burst's rows when the day ends: it is
    // waited for while it moves, and given up on only once it stands still short of what was heard.
    const bool bCaughtUp = i64PanelRows >= m_pAlarms->Alarms() + m_pAlarms->Ends();
    // Compared with the rows of the sample before, so it must be worked out before the next line
    // stores the new number.
    const bool bPanelMoving = i64PanelRows > m_i64SettlePanelRows;
    m_i64SettlePanelRows = i64PanelRows;
    // One row is expected for each alarm heard and each end. A panel that has them all ends the
    // run at the second sample, one that stands still short of them at the sixth; while rows still
    // come there is no limit.
    if (++m_iSettleSamples < 2 || (!bCaughtUp && (bPanelMoving || m_iSettleSamples < 6)))
        return;
    // Stopped before the signal, so that no further sample follows the end line.
    m_sampleTimer.stop();
    DriverSay(QStringLiteral("soak: end"));
    std::raise(SIGTERM);
}
