#pragma once
// The engine of the event search: finds the recordings a device made for motion on a camera or for
// an alarm input, keeps them with an index by channel, plays up to four cameras side by side and
// keeps the panes in step: a pane whose file starts later, or that runs ahead of the slowest, waits.

#include "InfoMgr/CHandle.h"
#include "Public/CBaseThread.h"
#include "Public/CErrorCode.h"
#include "Public/CObserver.h"

#include "CPlaybackFile.h"
#include "CStreamDownloader.h"
#include "CStreamPlayer.h"

#include <kolt/Kolt.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vexmira
{

class CAlarmIn;
class CChannel;
class CDevice;

class CPlaybackEvent : public CObserver, public CBaseThread, public CBaseErrorCode
{
public:
    static constexpr size_t PANES = 4;
    static constexpr uint32_t SYNC_PASS_MS = 500;
    static constexpr uint32_t PAUSED_LOOK_MS = 40;
    static constexpr int64_t AHEAD_LIMIT = 2;
    enum Code : uint32_t
    {
        CODE_BUSY = 0,
        CODE_NO_PLAY_TIME = 8,
        CODE_CHANNEL_UNAVAILABLE = 19,
        CODE_ALARM_IN_UNAVAILABLE = 21,
    };

    CPlaybackEvent();
    ~CPlaybackEvent() override;
    CPlaybackEvent(const CPlaybackEvent&) = delete;
    CPlaybackEvent& operator=(const CPlaybackEvent&) = delete;

    bool FindEventFiles(const CHandle<CChannel>& hChannel, int64_t i64Start, int64_t i64End);
    bool FindEventFiles(const CHandle<CAlarmIn>& hAlarmIn, int64_t i64Start, int64_t i64End);
    bool ClearSearch();
    // The found files and their index by channel number, after a search.
    PlaybackFileList GetFoundFiles();
    std::map<int32_t, PlaybackFileList> GetChannelIndex();

    // One channel, window, camera name and camera key per pane. The camera keys carry the rights:
    // playback (7) per pane, snapshot (3), clips (9) and downloads (8); a refusal is (3, 0, 401).
    bool SetPlayChannels(const std::vector<int32_t>& vecChannels, const std::vector<void*>& vecWindows,
                         const std::vector<std::string>& vecNames, const std::string& strGroupName,
                         const std::vector<int32_t>& vecCameraLSHs);
    bool SwitchChannel(size_t iPane, int32_t iChannel, const std::string& strName, int32_t iCameraLSH);
    // The channel shown in each pane in use, in pane order.
    std::vector<int32_t> GetPaneChannels();

    bool StartPlay(int64_t i64Time);
    void StopPlay();
    bool SetPlayTime(int64_t i64Time);
    bool Pause(bool bPause);
    bool OneByOne();
    bool SetSpeed(int32_t iLevel);
    bool NormalSpeed();
    int64_t GetMinPlayTime();
    bool IsPlaying() const { return m_bPlaying.load(); }

    bool Capture(size_t iPane);
    bool StartClips(size_t iPane);
    void StopClips(size_t iPane);
    bool IsClipping(size_t iPane);
    CStreamPlayer* GetPlayer(size_t iPane);
    CStreamDownloader* GetDownloader(size_t iPane);

    void Update() override;

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    // Runs the search pages of one condition; the caller's start clamps records that begin earlier.
    bool SearchPages(int32_t iUserID, void* pCondition, int64_t i64Start, int32_t iStartChannel);
    void ObserveDevice(const CHandle<CDevice>& hDevice);
    void StopAndResetPanes();
    // Camera row, device login and channel number for a pane's parameter records.
    void SetPaneParams(size_t iPane, const CHandle<CChannel>& hChannel, int32_t iUserID,
                       const std::string& strGroup, const std::string& strName);
    // Whether the signed-in user holds the right on the pane's camera; else (3, 0, 401).
    bool PaneMay(size_t iPane, RightKind iRight, const char* pszCaller);

    CHandle<CDevice> m_hDevice;
    bool m_bObserving = false;
    PlaybackFileList m_vecFound;
    std::map<int32_t, PlaybackFileList> m_mapChannels;
    std::array<std::unique_ptr<CStreamPlayer>, PANES> m_players;
    std::array<std::unique_ptr<CStreamDownloader>, PANES> m_downloaders;
    std::string m_strGroupName;
    std::vector<int32_t> m_vecPaneChannels;
    std::vector<void*> m_vecPaneWindows;
    std::vector<int32_t> m_vecPaneCameras;
    std::atomic<bool> m_bPlaying{false};
    std::atomic<bool> m_bPaused{false};
    KOLT_Mutex m_mutex;
};

} // namespace Vexmira
