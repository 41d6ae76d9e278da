#pragma once
// Keeps several remote-playback panes at the same moment of recorded time: every 500 ms the panes
// that run ahead pause and the slowest go on, so all converge on the earliest time; the page's
// commands go to every pane at once.

#include "Public/CBaseThread.h"
#include "Public/CErrorCode.h"

#include <kolt/Kolt.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace Vexmira
{

class CPlaybackRemote;

class SynPlaybackRemote : public CBaseThread, public CBaseErrorCode
{
public:
    static constexpr uint32_t PASS_MS = 500;
    static constexpr int64_t PAUSE_AHEAD = 3;
    static constexpr int64_t NO_TIME = std::numeric_limits<int64_t>::max();

    SynPlaybackRemote() = default;
    ~SynPlaybackRemote() override;

    bool Add(CPlaybackRemote* pRemote, void* pWindow);
    void Remove(CPlaybackRemote* pRemote);
    void Stop();
    bool SetPlaybackTime(int64_t i64Time);
    bool Pause(bool bPause);
    bool Fast();
    bool Slow();
    bool OneByOne();
    bool NormalSpeed();
    // The smallest play time of the members; NO_TIME when none has one.
    int64_t GetEarliestPlayTime();

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    int64_t EarliestLocked(std::vector<int64_t>* pTimes);

    std::vector<CPlaybackRemote*> m_vecMembers;
    bool m_bHold = false;
    KOLT_Mutex m_mutex;
};

} // namespace Vexmira
