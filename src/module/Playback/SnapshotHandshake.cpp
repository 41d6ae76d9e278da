/*
 * Hands a path from the calling thread to the display thread and brings back whether the picture
 * was written. Request publishes the path under the mutex and sleeps without it, so OnFrame can
 * get in. The semaphore only wakes the caller; the answer is read from the generation and the done
 * flag.
 */
#include "SnapshotHandshake.h"

#include <rendo/Rendo.h>

#include <chrono>

namespace Vexmira
{

CSnapshotHandshake::Result CSnapshotHandshake::Request(const std::string& strPath, uint32_t uiWaitMs)
{
    uint32_t uiGeneration = 0;
    {
        KOLT_Guard guard(m_mutex);
        uiGeneration = ++m_uiGeneration;
        m_strPath = strPath;
        m_bDone = false;
        m_bRequested = true;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(uiWaitMs);
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const bool bPosted =
            left.count() > 0 && m_sema.TimedWait(static_cast<unsigned int>(left.count())) == 0;
        KOLT_Guard guard(m_mutex);
        // Checked before the timeout, so a frame answered between the end of the wait and the lock
        // still counts.
        if (m_uiDoneGeneration == uiGeneration)
            return m_bDone ? Result::Written : Result::NotWritten;
        if (!bPosted)
        {
            m_bRequested = false; // a late frame finds no request
            return Result::NoFrame;
        }
        // A post left by an earlier, timed-out request: wait on.
    }
}

void CSnapshotHandshake::OnFrame(char* pBuffer, int32_t iSize, int32_t iWidth, int32_t iHeight, int32_t iType)
{
    KOLT_Guard guard(m_mutex);
    if (!m_bRequested)
        return;
    // Written under the mutex, so a caller whose time runs out meanwhile gets the real result,
    // only later.
    m_bDone = Vidra_ConvertToJpegFile(pBuffer, iSize, iWidth, iHeight, iType, m_strPath.c_str()) != 0;
    m_bRequested = false;
    m_uiDoneGeneration = m_uiGeneration;
    m_sema.Post();
}

} // namespace Vexmira
