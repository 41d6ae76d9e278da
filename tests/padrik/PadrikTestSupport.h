/*
 * Collects what the keyboard library hands to its callback, so that a test can compare it or wait
 * for it. Callback turns each call into a RecordedAction under the mutex, wakes waiting tests and
 * then runs an optional hook. The reading and waiting methods take the same mutex, so a test
 * thread sees complete records while further calls may still arrive. KeyFrame builds input frames,
 * and WaitUntil covers conditions that nothing signals.
 */
#pragma once
// What the keyboard library's tests share: a callback that records every action, and frame building.

#include "support/ThreadTestSupport.h"
#include <padrik/Padrik.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct RecordedAction
{
    int32_t message = 0;
    int32_t action = 0;
    int32_t num = 0;
    int32_t extra = 0;
    // Tells a null text from an empty one, since both are stored as an empty string.
    bool hasCode = false;
    bool hasParam = false;
    std::string code;
    std::string param;
    std::thread::id thread;
};

class ActionRecorder
{
public:
    static int32_t Callback(int32_t message, int32_t action, int32_t num, int32_t extra, const char* code,
                            const char* param, void* user)
    {
        auto* self = static_cast<ActionRecorder*>(user);
        RecordedAction recorded{message,
                                action,
                                num,
                                extra,
                                code != nullptr,
                                param != nullptr,
                                code ? code : "",
                                param ? param : "",
                                std::this_thread::get_id()};
        // Copied under the lock but called after its release: a hook that stalls must not block
        // the test's reads, and one that reads this recorder would otherwise lock the same mutex
        // twice.
        std::function<void()> hook;
        {
            std::lock_guard lock(self->m_mutex);
            self->m_actions.push_back(recorded);
            hook = self->m_hook;
        }
        self->m_cond.notify_all();
        if (hook)
            hook();
        return 1;
    }

    // Runs on the library's thread after each recorded call (e.g. to stall it).
    void SetHook(std::function<void()> hook)
    {
        std::lock_guard lock(m_mutex);
        m_hook = std::move(hook);
    }

    std::vector<RecordedAction> Actions() const
    {
        std::lock_guard lock(m_mutex);
        return m_actions;
    }

    // action and Num of each call, for comparing with a table.
    std::vector<std::pair<int32_t, int32_t>> Pairs() const
    {
        std::vector<std::pair<int32_t, int32_t>> pairs;
        // Actions returns a copy that lives for the whole loop, so no lock is held while the pairs
        // are built.
        for (const RecordedAction& a : Actions())
            pairs.emplace_back(a.action, a.num);
        return pairs;
    }

    size_t Count() const
    {
        std::lock_guard lock(m_mutex);
        return m_actions.size();
    }

    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_actions.clear();
    }

    bool WaitForCount(size_t count, std::chrono::milliseconds limit) const
    {
        std::unique_lock lock(m_mutex);
        return m_cond.wait_for(lock, limit, [&] { return m_actions.size() >= count; });
    }

    // The condition runs with the mutex held, so it must judge by the vector it is given and not
    // call Count or Actions.
    bool WaitFor(const std::function<bool(const std::vector<RecordedAction>&)>& done,
                 std::chrono::milliseconds limit) const
    {
        std::unique_lock lock(m_mutex);
        return m_cond.wait_for(lock, limit, [&] { return done(m_actions); });
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cond;
    std::vector<RecordedAction> m_actions;
    std::function<void()> m_hook;
};

using Frame = std::array<uint8_t, 6>;

inline Frame KeyFrame(uint8_t key, uint8_t state)
{
    Frame frame = {0x00, 0x01, 0xA0, key, state, 0};
    // XOR of the five bytes before it: key 0x01 with state 0x00 gives 0x01 ^ 0xA0 ^ 0x01 = 0xA0.
    frame[5] = frame[0] ^ frame[1] ^ frame[2] ^ frame[3] ^ frame[4];
    return frame;
}

// Polls a condition that has no notification of its own, up to a limit.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    return PollUntil(done, limit, std::chrono::milliseconds(1));
}
