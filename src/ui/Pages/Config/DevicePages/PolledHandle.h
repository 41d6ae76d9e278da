#pragma once

#include "Public/OffGuiThread.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

// The handle of a long device job (an upgrade, a format) shared by the GUI thread and the workers that
// start and poll it: closed once, on a worker, and never while a query uses it.
class CPolledHandle
{
public:
    // Runs on a worker; it may do more than close the handle (put settings back).
    using Close = std::function<void(int32_t lHandle)>;

    explicit CPolledHandle(Close close) : m_close(std::move(close)) {}
    CPolledHandle(const CPolledHandle&) = delete;
    CPolledHandle& operator=(const CPolledHandle&) = delete;

    // On a worker: the handle of the job just started; closed at once when the job was given up meanwhile.
    void Adopt(int32_t lHandle)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_bAbandoned)
            {
                m_lHandle = lHandle;
                return;
            }
        }
        m_close(lHandle);
    }

    // On a worker: query(handle), nothing when the job was given up. The handle is closed here when
    // ended(result) says the job is over, or when the job was given up while the query ran.
    template <class Query, class Ended>
    std::optional<std::invoke_result_t<Query&, int32_t>> Poll(Query query, Ended ended)
    {
        int32_t lHandle = -1;
        {
            std::lock_guard lock(m_mutex);
            if (m_bAbandoned || m_lHandle < 0)
                return std::nullopt;
            m_bQuerying = true;
            lHandle = m_lHandle;
        }
        auto result = query(lHandle);
        bool bClose = false;
        {
            std::lock_guard lock(m_mutex);
            m_bQuerying = false;
            bClose = m_bAbandoned || ended(result);
            if (bClose)
                m_lHandle = -1;
        }
        if (bClose)
            m_close(lHandle);
        return result;
    }

    // On the GUI thread: the job is given up; its handle is closed on a worker once no query uses it.
    static void Abandon(const std::shared_ptr<CPolledHandle>& pHandle)
    {
        int32_t lHandle = -1;
        {
            std::lock_guard lock(pHandle->m_mutex);
            pHandle->m_bAbandoned = true;
            if (pHandle->m_bQuerying || pHandle->m_lHandle < 0)
                return;
            lHandle = std::exchange(pHandle->m_lHandle, -1);
        }
        RunInBackground([close = pHandle->m_close, lHandle] { close(lHandle); }, [] {}).Detach();
    }

private:
    const Close m_close;
    std::mutex m_mutex;
    int32_t m_lHandle = -1;
    bool m_bQuerying = false;
    bool m_bAbandoned = false;
};
