#pragma once
// What the playback tests share: waiting for a condition, and an observer that records a player's
// events.

#include "Public/CObserver.h"
#include "support/ThreadTestSupport.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

inline bool WaitFor(const std::function<bool()>& condition, int ms = 5000)
{
    return PollUntil(condition, std::chrono::milliseconds(ms));
}

// Events come on the player's threads while the test reads them: both under one lock.
template <typename TPlayer> class CEventLog : public Vexmira::CObserver
{
public:
    explicit CEventLog(TPlayer& player) : m_player(player) { Attach(&player); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(m_player.GetEventType());
    }
    std::vector<int32_t> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    TPlayer& m_player;
    std::mutex m_mutex;
    std::vector<int32_t> m_events;
};
