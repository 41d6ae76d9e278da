/*
 * Holds a group of remote playbacks together by comparing their play times on a thread and pausing
 * or resuming them. The thread's pass and the page's commands share the member list and the hold
 * flag under one mutex. While the hold is set, passes leave the members alone, so a user's pause
 * or single step is not undone. Members are borrowed, never deleted here, and must be removed
 * before they are destroyed.
 */
#include "SynPlaybackRemote.h"

#include "Log/LogService.h"

#include "CPlaybackRemote.h"

#include <algorithm>
#include <cstdlib>

namespace Vexmira
{

SynPlaybackRemote::~SynPlaybackRemote()
{
    Stop();
    KOLT_Guard guard(m_mutex);
    m_vecMembers.clear();
}

int64_t SynPlaybackRemote::EarliestLocked(std::vector<int64_t>* pTimes)
{
    // The largest value stands for no time, so a real time always replaces it. Times of 100, -1
    // and 97 give 97; the -1 is still pushed, which keeps pTimes index for index with the members.
    int64_t i64Earliest = NO_TIME;
    for (CPlaybackRemote* pMember : m_vecMembers)
    {
        const int64_t t = pMember->GetPlayTime();
        if (pTimes)
            pTimes->push_back(t);
        if (t != -1 && t < i64Earliest)
            i64Earliest = t;
    }
    return i64Earliest;
}

bool SynPlaybackRemote::Add(CPlaybackRemote* pRemote, void* pWindow)
{
    KOLT_Guard guard(m_mutex);
    if (!pRemote || std::find(m_vecMembers.begin(), m_vecMembers.end(), pRemote) != m_vecMembers.end())
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 0);
        return false;
    }
    m_vecMembers.push_back(pRemote);
    // The new member is already in the list, so its own time counts too if it is playing.
    int64_t t = EarliestLocked(nullptr);
    if (t == NO_TIME)
        t = 0;
    // A lone member has nothing to align with and is left as it is.
    if (IsRunning() && m_vecMembers.size() >= 2)
    {
        if (pRemote->IsPlayerOpen())
            pRemote->SetPlaybackTime(t);
        else
            pRemote->StartPlayback(pWindow, t);
        // The first member's speed is the group's speed.
        const int32_t iSpeed = m_vecMembers.front()->GetPlaySpeed();
        if (pRemote->GetPlaySpeed() != iSpeed)
            pRemote->SetPlaySpeed(iSpeed);
    }
    return true;
}

void SynPlaybackRemote::Remove(CPlaybackRemote* pRemote)
{
    if (!pRemote)
        return;
    KOLT_Guard guard(m_mutex);
    m_vecMembers.erase(std::remove(m_vecMembers.begin(), m_vecMembers.end(), pRemote), m_vecMembers.end());
}

void SynPlaybackRemote::Stop()
{
    // The thread is stopped before the mutex is taken, because Run needs that mutex to finish a
    // pass.
    CBaseThread::Stop();
    KOLT_Guard guard(m_mutex);
    // A pass may have paused members that ran ahead; without the thread nothing would resume them.
    for (CPlaybackRemote* pMember : m_vecMembers)
        pMember->Pause(false);
}

bool SynPlaybackRemote::SetPlaybackTime(int64_t i64Time)
{
    if (!IsRunning())
        return false;
    KOLT_Guard guard(m_mutex);
    for (CPlaybackRemote* pMember : m_vecMembers)
        pMember->SetPlaybackTime(i64Time);
    // Jumping to a new time ends a hold, so the passes align the group again.
    m_bHold = false;
    return true;
}

bool SynPlaybackRemote::Pause(bool bPause)
{
    KOLT_Guard guard(m_mutex);
    bool bAll = true;
    for (CPlaybackRemote* pMember : m_vecMembers)
        if (pMember->IsPlayerOpen() && !pMember->Pause(bPause))
            bAll = false;
    // Set even when a member failed, so the passes follow the command and not its result.
    m_bHold = bPause;
    return bAll;
}

bool SynPlaybackRemote::Fast()
{
    KOLT_Guard guard(m_mutex);
    bool bAll = true;
    for (CPlaybackRemote* pMember : m_vecMembers)
        if (pMember->IsPlayerOpen() && !pMember->Fast())
            bAll = false;
    return bAll;
}

bool SynPlaybackRemote::Slow()
{
    KOLT_Guard guard(m_mutex);
    bool bAll = true;
    for (CPlaybackRemote* pMember : m_vecMembers)
        if (pMember->IsPlayerOpen() && !pMember->Slow())
            bAll = false;
    return bAll;
}

bool SynPlaybackRemote::OneByOne()
{
    KOLT_Guard guard(m_mutex);
    std::vector<int64_t> times;
    const int64_t m = EarliestLocked(&times);
    bool bAll = true;
    for (size_t i = 0; i < m_vecMembers.size(); ++i)
    {
        CPlaybackRemote* pMember = m_vecMembers[i];
        // Only members within a second of the earliest step; the others wait for them. With 100,
        // 101 and 104, the first two step and the third pauses.
        if (times[i] != -1 && m != NO_TIME && std::llabs(times[i] - m) <= 1)
        {
            if (pMember->IsPlayerOpen() && !pMember->OneByOne())
                bAll = false;
        }
        else
            pMember->Pause(true);
    }
    // Without the hold, the next pass would resume the earliest member and turn the step into
    // playback.
    m_bHold = true;
    return bAll;
}

bool SynPlaybackRemote::NormalSpeed()
{
    KOLT_Guard guard(m_mutex);
    bool bAll = true;
    for (CPlaybackRemote* pMember : m_vecMembers)
        if (pMember->IsPlayerOpen() && !pMember->NormalSpeed())
            bAll = false;
    m_bHold = false;
    return bAll;
}

int64_t SynPlaybackRemote::GetEarliestPlayTime()
{
    KOLT_Guard guard(m_mutex);
    return EarliestLocked(nullptr);
}

bool SynPlaybackRemote::InitInstance()
{
    VX_LOG(LOG_INF, "[qe][SynPlaybackRemote::InitInstance]开始线程");
    return true;
}

void SynPlaybackRemote::ExitInstance()
{
    VX_LOG(LOG_INF, "[qe][SynPlaybackRemote::ExitInstance]结束线程");
}

bool SynPlaybackRemote::Run()
{
    KOLT_Guard guard(m_mutex);
    if (!m_bHold)
    {
        std::vector<int64_t> times;
        const int64_t m = EarliestLocked(&times);
        for (size_t i = 0; i < m_vecMembers.size() && m != NO_TIME; ++i)
        {
            if (times[i] == -1)
                continue;
            const int64_t d = times[i] - m;
            // A lead of 1 or 2 changes nothing, which avoids constant toggling. With 100, 102 and
            // 103, the first resumes, the second is left alone and the third pauses until the
            // earliest time reaches its own.
            if (d >= PAUSE_AHEAD)
                m_vecMembers[i]->Pause(true);
            else if (d == 0)
                m_vecMembers[i]->Pause(false);
        }
    }
    // Released before the pause, or commands would wait up to half a second for the mutex.
    guard.Release();
    PauseUnlessStopped(PASS_MS);
    return true;
}

} // namespace Vexmira
