#pragma once

#include "Public/CBaseThread.h"

#include <kolt/Kolt.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Vexmira
{

class CAlarmMessage;

// The factory's second worker: rule alarms wait for their picture to be written and recorded, so they
// are built here, and the other alarms never queue behind a disk.
class CRuleAlarmWorker : public CBaseThread
{
public:
    // handle builds, passes on and releases one message.
    explicit CRuleAlarmWorker(std::function<void(CAlarmMessage*)> handle);
    ~CRuleAlarmWorker() override;

    void Post(CAlarmMessage* pMessage);
    // Handles what is queued, also what arrives meanwhile; how many.
    std::size_t Drain();
    std::size_t QueuedCount() const;
    // The messages still queued, taken out (for the owner to release).
    std::deque<CAlarmMessage*> TakeAll();

    bool Run() override;

private:
    std::function<void(CAlarmMessage*)> m_handle;
    std::deque<CAlarmMessage*> m_dqQueue;
    mutable std::mutex m_mutex;
    std::condition_variable m_cvPosted;
};

} // namespace Vexmira
