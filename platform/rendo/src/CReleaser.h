#pragma once
// Frees what closed ports held, on a thread of its own. A decoder gives most of its memory back to the
// system as it goes (unmapping page by page), and a caller closing many ports at once, a live view
// changing its group, would wait for all of it. What is handed over belongs to no port any more, so a
// port opened again at once builds its decoder anew and never meets the old one.
// Once a batch has been freed and no more comes for a moment, the heap's free pages go back to the system:
// the decoders' pictures come and go in the C library's arenas, which otherwise keep the pages of every
// group's players, filling with holes for the first half hour of a cycling live view. At most once a
// minute, though: the next group's players fault every trimmed page back in on the GUI thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace rendo
{

class CReleaser
{
public:
    static CReleaser& Instance();

    // Runs free on the releaser's thread, in the order handed over; on the caller's thread when no
    // thread could be started.
    void Later(std::function<void()> free);
    // Until everything handed over before the call has been freed and the heap trimmed (not while held); a
    // trim due waits for no spacing then.
    void WaitIdle();
    // Until everything handed over before the call has been freed; a trim may still be due.
    void WaitFreed();
    // The least time between two trims.
    void SetTrimSpacing(std::chrono::milliseconds spacing);
    int TrimCount();
    // For tests: while held, nothing handed over is freed.
    void Hold(bool hold);

private:
    CReleaser() = default;
    bool StartThread(); // lock held
    void ThreadMain();

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::deque<std::function<void()>> m_jobs;
    bool m_started = false;
    bool m_busy = false;
    bool m_held = false;
    bool m_trimDue = false;   // freed since the heap was last trimmed
    bool m_trimAsked = false; // a waiter wants the trim without the spacing
    int m_trims = 0;
    std::chrono::milliseconds m_trimSpacing{std::chrono::minutes(1)};
    std::chrono::steady_clock::time_point m_lastFreed;
    std::chrono::steady_clock::time_point m_lastTrim;
};

} // namespace rendo
