#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CBaseThread.h"
#include "Public/CErrorCode.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace Vexmira
{

class CPreviewStream;
class CStream;

// A group of cameras cycled through a smaller set of windows, one page every interval (at least
// 20 s), with paging by hand. The previews belong to the caller and are started on the cycle's
// thread.
class CPreviewStreamCycle : public CBaseThread, public CBaseErrorCode
{
public:
    static constexpr int MIN_INTERVAL_SECONDS = 20;

    CPreviewStreamCycle() = default;
    ~CPreviewStreamCycle() override;

    bool SetCycleParam(const std::vector<void*>& vecWindows, const std::vector<CPreviewStream*>& vecPreviews,
                       const std::vector<CHandle<CStream>>& vecStreams, int iIntervalSeconds);
    bool Start();
    void Stop();
    bool Previous();
    bool Next();
    bool PreviewInWindow(const CHandle<CStream>& hStream, void* pWindow);
    std::vector<CHandle<CStream>> GetStreams();
    bool HasStream(const CHandle<CStream>& hStream);
    // The dwell seconds the cycle was last given.
    int GetIntervalSeconds() const { return m_iInterval; }
    // Milliseconds of one second of the interval: 1000, shortened by tests so that a page turns
    // without waiting the real interval.
    void SetIntervalSecondMs(int iMs) { m_iSecondMs = iMs > 0 ? iMs : 1000; }

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    void Switch(int iStep);

    std::vector<void*> m_vecWindows;
    std::vector<CPreviewStream*> m_vecPreviews;
    std::vector<CHandle<CStream>> m_vecStreams;
    bool m_bParamSet = false;
    int m_iPosition = 0;
    // Steady milliseconds of the last switch (a 64-bit clock, not the CPU clock); -1 never.
    int64_t m_i64LastSwitch = -1;
    int m_iPendingStep = 0;
    int m_iInterval = MIN_INTERVAL_SECONDS;
    std::atomic<int> m_iSecondMs{1000};
    KOLT_Mutex m_mtxList;
    KOLT_Mutex m_mtxStep;
};

} // namespace Vexmira
