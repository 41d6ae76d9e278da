#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class CGuiStallMeter;
class CMainWindow;
class QDialog;

namespace Vexmira
{
class CDevice;
template <class T> class CHandle;
} // namespace Vexmira

// An operator's day played on the running program for the soak: the live view's 64 windows cycling
// through the groups, alarms at a steady rate with bursts. Every 10 s it says what the program itself
// measures, one line "soak: key=value ...": the heap's split, the GUI thread's longest stall, the frames
// shown and dropped, the alarms raised and heard by the centre and by the panel. The process's own figures
// (resident memory, threads, files, databases) are read from outside by the soak tool. Ends the program
// after the day with "soak: end".
class CSoakDay : public QObject
{
public:
    struct Options
    {
        int iMinutes = 60;
        // World time per real time: 24 world hours in 60 real minutes.
        int iWorldScale = 24;
        int iCycleSeconds = 20;
        int iAlarmsPerSecond = 20;
        int iBurstAlarms = 10000;
        // Real seconds between bursts; 0: none.
        int iBurstEverySeconds = 300;
        // Real seconds between faults (devices dropping off the network and coming back, a slow device);
        // 0: none.
        int iFaultEverySeconds = 240;
        // Real seconds between rounds of the device configuration (10 world minutes); 0: none.
        int iConfigEverySeconds = 25;
        // Real seconds between switches of the TV wall's scene (a few world minutes); 0: none.
        int iWallEverySeconds = 60;
        // The local test mail server's port (0: no alarm mail), and the real seconds between mails of the
        // alarm panel's newest alarm.
        int iMailPort = 0;
        int iMailEverySeconds = 20;
        // Real seconds between playback rounds (a seek of the four panes and a clip downloaded); 0: none.
        int iPlaybackEverySeconds = 60;
        // Brings the playback page in front: the first round ticks four cameras, searches yesterday and
        // plays them in step, later rounds seek.
        std::function<void(qint64)> playbackRound;
        // Presses Config on the named device's row of the device page, as the operator does.
        std::function<void(const QString&)> pressDeviceConfig;
        // The same on the NVR page's row of the named NVR.
        std::function<void(const QString&)> pressNVRConfig;
        // Opens the TV-wall page and double-clicks the named scene once the page is usable.
        std::function<void(const QString&)> switchWallScene;
    };

    CSoakDay(CMainWindow* pMain, const Options& options);
    ~CSoakDay() override;

    void Start();
    // The configuration dialog a round opened (a device's or an NVR's): a page changed and saved, the
    // device log searched, and the dialog closed.
    static void PlayConfigDialog(QDialog* pDialog);

private:
    class CAlarmCounter;

    // Arms the devices from uFrom on, a batch per turn, then starts the alarms.
    void ArmDevices(const std::shared_ptr<std::vector<Vexmira::CHandle<Vexmira::CDevice>>>& pDevices,
                    size_t uFrom);
    void NextGroup();
    void RaiseSteadyAlarms();
    void StartBurst();
    void StartFault();
    void ConfigRound();
    void WallRound();
    void PlaybackRound();
    // The alarm panel's newest alarm mailed, as the operator mails a row.
    void MailRound();
    // A clip of yesterday downloaded from a device by the program's downloader on a thread of its own,
    // then checked against what the device sends for it.
    void StartDownload();
    // The fault of that turn: devices off line, a slow device, a recorder rebooting, a decoder off line
    // while it decodes, the mail server down, the download folder full.
    void StartDeviceFault(int iFault, std::vector<int>& vecDevices, int& iEndMs);
    // Windows of the world's decoders that show a camera now.
    int WallWindowsShowing() const;
    void Sample();
    // World minutes since the day began.
    qint64 WorldMinutes() const;

    CMainWindow* m_pMain;
    Options m_options;
    QElapsedTimer m_clock;
    QTimer m_sampleTimer;
    QTimer m_cycleTimer;
    QTimer m_alarmTimer;
    QTimer m_burstTimer;
    QTimer m_faultTimer;
    QTimer m_configTimer;
    QTimer m_wallTimer;
    QTimer m_playbackTimer;
    QTimer m_mailTimer;
    qint64 m_i64MailsAsked = 0;
    qint64 m_i64PlaybackRounds = 0;
    std::thread m_download;
    std::atomic<bool> m_bDownloading{false};
    // The disk-space figures of the video folder are those of a full disk.
    std::atomic<bool> m_bFolderFull{false};
    std::atomic<qint64> m_i64Downloads{0};
    std::atomic<qint64> m_i64DownloadsFailed{0};
    std::atomic<qint64> m_i64DownloadsIdentical{0};
    std::atomic<qint64> m_i64DownloadsDiffering{0};
    std::atomic<qint64> m_i64DownloadKb{0};
    qint64 m_i64ConfigRounds = 0;
    qint64 m_i64NVRRounds = 0;
    qint64 m_i64WallRounds = 0;
    // The world's decoders and the NVRs' names, found at the start.
    std::vector<int> m_vecWorldDecoders;
    QStringList m_lstNVRs;
    std::unique_ptr<CGuiStallMeter> m_pStalls;
    std::unique_ptr<CAlarmCounter> m_pAlarms;
    std::vector<int> m_vecWorldDevices;
    size_t m_uGroup = 0;
    qint64 m_i64Cycles = 0;
    // The longest switch of the live view to the next group in the sample's span, wall clock.
    qint64 m_i64LongestSwitchMs = 0;
    qint64 m_i64SteadyStep = 0;
    std::atomic<qint64> m_i64Raised{0};
    // A burst runs on a thread of its own: the world sends it at its pace, the GUI thread is measured.
    std::thread m_burst;
    std::atomic<bool> m_bBurstRunning{false};
    // Whether a burst ran during the sample's span: its stalls are told apart.
    bool m_bBurstInSpan = false;
    // Whether a fault was on during the sample's span, and how many have been.
    bool m_bFaultInSpan = false;
    bool m_bFaultOn = false;
    int m_iFaults = 0;
    // Samples taken since the day ended, while what was raised is still coming in.
    int m_iSettleSamples = 0;
    qint64 m_i64SettlePanelRows = -1;
    // The frames of each player port at the last sample.
    std::vector<quint64> m_vecShown;
    std::vector<quint64> m_vecDropped;
};
