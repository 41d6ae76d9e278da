/*
 * Shows a list of streams in a smaller set of windows, one windowful after another, by interval or
 * on request. Previous and Next only add to a pending step and wake the thread; Run takes the step
 * and lets Switch restart the previews under the list lock. The step has its own mutex, so these
 * two need not wait while previews open. SetCycleParam must succeed before Start and is refused
 * while the thread runs.
 */
#include "PreviewStreamCycle.h"

#include "Log/LogService.h"
#include "PreviewEx/Preview/Preview.h"

#include <algorithm>

namespace Vexmira
{

namespace
{
constexpr uint32_t PASS_MS = 40;
} // namespace

CPreviewStreamCycle::~CPreviewStreamCycle()
{
    Stop();
}

bool CPreviewStreamCycle::SetCycleParam(const std::vector<void*>& vecWindows,
                                        const std::vector<CPreviewStream*>& vecPreviews,
                                        const std::vector<CHandle<CStream>>& vecStreams, int iIntervalSeconds)
{
    if (IsRunning())
        return false;
    KOLT_Guard guard(m_mtxList);
    // A refused set also clears the flag, so Start fails until a valid one comes, even if an
    // earlier set was good.
    m_bParamSet = !vecWindows.empty() && vecPreviews.size() == vecWindows.size() && !vecStreams.empty() &&
                  iIntervalSeconds >= MIN_INTERVAL_SECONDS;
    if (!m_bParamSet)
        return false;
    m_vecWindows = vecWindows;
    m_vecPreviews = vecPreviews;
    m_vecStreams = vecStreams;
    m_iInterval = iIntervalSeconds;
    return true;
}

bool CPreviewStreamCycle::Start()
{
    {
        KOLT_Guard guard(m_mtxList);
        if (!m_bParamSet)
            return false;
        // The position is the last stream shown, so starting at the end makes the first switch
        // begin with stream 0.
        m_iPosition = static_cast<int>(m_vecStreams.size()) - 1;
        m_i64LastSwitch = -1;
    }
    {
        KOLT_Guard guard(m_mtxStep);
        // Steps left from an earlier run must not move the new one.
        m_iPendingStep = 0;
    }
    CBaseThread::Start();
    return IsRunning();
}

void CPreviewStreamCycle::Stop()
{
    if (!IsRunning())
        return;
    // The thread ends first: it needs the list lock for its pass, and a later pass could start the
    // previews again.
    CBaseThread::Stop();
    KOLT_Guard guard(m_mtxList);
    for (CPreviewStream* pPreview : m_vecPreviews)
        pPreview->StopPreview();
}

bool CPreviewStreamCycle::Previous()
{
    if (!IsRunning())
        return false;
    {
        KOLT_Guard guard(m_mtxStep);
        // Steps add up until the next pass: two calls go back two windowfuls, and one Next cancels
        // one Previous.
        --m_iPendingStep;
    }
    WakePause();
    return true;
}

bool CPreviewStreamCycle::Next()
{
    if (!IsRunning())
        return false;
    {
        KOLT_Guard guard(m_mtxStep);
        ++m_iPendingStep;
    }
    WakePause();
    return true;
}

bool CPreviewStreamCycle::PreviewInWindow(const CHandle<CStream>& hStream, void* pWindow)
{
    KOLT_Guard guard(m_mtxList);
    if (!IsRunning() || hStream.IsEmpty())
        return false;
    const auto it = std::find(m_vecWindows.begin(), m_vecWindows.end(), pWindow);
    if (it == m_vecWindows.end())
        return false;
    // Windows and previews pair by index. The cycle position is not moved, so the next switch
    // replaces this picture.
    CPreviewStream* pPreview = m_vecPreviews[static_cast<size_t>(it - m_vecWindows.begin())];
    pPreview->StopPreview();
    pPreview->SetStream(hStream);
    pPreview->StartPreview(pWindow);
    return true;
}

std::vector<CHandle<CStream>> CPreviewStreamCycle::GetStreams()
{
    KOLT_Guard guard(m_mtxList);
    return m_vecStreams;
}

bool CPreviewStreamCycle::HasStream(const CHandle<CStream>& hStream)
{
    KOLT_Guard guard(m_mtxList);
    return std::find(m_vecStreams.begin(), m_vecStreams.end(), hStream) != m_vecStreams.end();
}

bool CPreviewStreamCycle::InitInstance()
{
    VX_LOG(LOG_INF, "[qe][CPreviewStreamCycle::InitInstance]Begin Thread");
    return true;
}

void CPreviewStreamCycle::ExitInstance()
{
    VX_LOG(LOG_INF, "[qe][CPreviewStreamCycle::ExitInstance]End Thread");
}

bool CPreviewStreamCycle::Run()
{
    {
        KOLT_Guard guard(m_mtxList);
        int iStep = 0;
        {
            KOLT_Guard stepGuard(m_mtxStep);
            // Taken and zeroed in one go, so a step that comes during the switch waits for the
            // next pass.
            std::swap(iStep, m_iPendingStep);
        }
        // A requested step goes first and works even when all streams fit in the windows. The
        // timed switch needs more streams than windows, as it would otherwise only restart the
        // same pictures.
        if (iStep != 0)
            Switch(iStep);
        else if (m_i64LastSwitch == -1 || (static_cast<int64_t>(m_iInterval) * m_iSecondMs.load() <
                                               static_cast<int64_t>(KOLT_GetTimeTick64()) - m_i64LastSwitch &&
                                           m_vecStreams.size() > m_vecWindows.size()))
            Switch(1);
    }
    // Outside the block, so the list lock is free during the pause.
    PauseUnlessStopped(PASS_MS);
    return true;
}

void CPreviewStreamCycle::Switch(int iStep)
{
    // With fewer streams than windows, the remaining windows stay stopped.
    const int iWindows = static_cast<int>(std::min(m_vecWindows.size(), m_vecStreams.size()));
    const int iSize = static_cast<int>(m_vecStreams.size());
    for (CPreviewStream* pPreview : m_vecPreviews)
        pPreview->StopPreview();
    // The loop below moves on one windowful itself, hence iStep - 1. With 10 streams, 4 windows
    // and position 7, a step of -1 gives 7 - 8 = -1, wrapped to 9, and the loop shows 0 to 3.
    // Adding iSize is needed because the remainder of a negative number is not positive.
    m_iPosition = ((m_iPosition + (iStep - 1) * iWindows) % iSize + iSize) % iSize;
    for (int i = 0; i < iWindows; ++i)
    {
        m_iPosition = (m_iPosition + 1) % iSize;
        CPreviewStream* pPreview = m_vecPreviews[static_cast<size_t>(i)];
        pPreview->SetStream(m_vecStreams[static_cast<size_t>(m_iPosition)]);
        pPreview->StartPreview(m_vecWindows[static_cast<size_t>(i)]);
    }
    // Taken after the previews were started, so the time spent on that does not shorten the
    // interval.
    m_i64LastSwitch = static_cast<int64_t>(KOLT_GetTimeTick64());
}

} // namespace Vexmira
