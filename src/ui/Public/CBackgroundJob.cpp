/*
 * Shares one State through a shared pointer: Cancel marks it before letting go, while Detach lets
 * go without the mark.
 */
#include "CBackgroundJob.h"

#include <utility>

CBackgroundJob::CBackgroundJob(std::shared_ptr<State> pState) : m_pState(std::move(pState)) {}

CBackgroundJob& CBackgroundJob::operator=(CBackgroundJob&& other) noexcept
{
    if (this != &other)
    {
        // The job held so far is cancelled first; otherwise its delivery would go on without a
        // holder.
        Cancel();
        m_pState = std::move(other.m_pState);
    }
    return *this;
}

CBackgroundJob::~CBackgroundJob()
{
    Cancel();
}

void CBackgroundJob::Cancel()
{
    if (m_pState)
        m_pState->bCancelled = true;
    m_pState.reset();
}

bool CBackgroundJob::IsPending() const
{
    return m_pState && !m_pState->bDelivered;
}

QFuture<void> CBackgroundJob::Finished() const
{
    return m_pState ? m_pState->finished.future() : QFuture<void>();
}

QFuture<void> CBackgroundJob::Detach()
{
    // The future is taken before the reset, since Finished returns an empty one without a state.
    QFuture<void> future = Finished();
    m_pState.reset();
    return future;
}
