#pragma once
// A device search read on a worker, one find-next call after another, its rows handed to the GUI thread
// in batches as they come. The calls are given copies of what they need (login, conditions) and keep
// their own find handles; they never touch widgets or pages. Cancel only sets the stop flag: the worker
// stops at its next find-next and closes the search itself, and nothing of the run is delivered any
// more. Destroying the owner cancels the same way, with no wait on the GUI thread.

#include "Public/HandOff.h"
#include "Public/OffGuiThread.h"

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// What one find-next call gave.
enum class FindStep
{
    Row,    // a row was written
    Busy,   // the device is still searching: ask again after a pause
    End,    // no more rows
    Failed, // the search broke off
};

enum class PagedSearchEnd
{
    Done,
    DeviceError, // the search could not be opened or broke off; the error tells why where known
    Cancelled,
};

template <class Row> class CPagedSearchJob
{
public:
    struct Calls
    {
        // Opens the search: false with the device's error when it would not.
        std::function<bool(int& iError)> start;
        std::function<FindStep(Row& row)> next;
        // Closes what start opened; called once after a successful start, on every way out.
        std::function<void()> close;
        // Optional: stops a search the device runs inside start; it only sets a flag.
        std::function<void()> interrupt;
    };
    struct Options
    {
        int iBatch = 50;
        int iBusyPauseMs = 5; // the pause before asking a busy device again
    };
    struct Handlers
    {
        std::function<void()> opened; // the device accepted the search (optional)
        std::function<void(std::vector<Row>)> batch;
        std::function<void(PagedSearchEnd eEnd, int iError)> end;
    };

    CPagedSearchJob() = default;
    ~CPagedSearchJob() { Cancel(); }
    CPagedSearchJob(const CPagedSearchJob&) = delete;
    CPagedSearchJob& operator=(const CPagedSearchJob&) = delete;

    // Starts a run; a run still going is cancelled first.
    void Start(Calls calls, Options options, Handlers handlers,
               QThreadPool* pPool = QThreadPool::globalInstance())
    {
        Cancel();
        auto pShared = std::make_shared<Shared>();
        pShared->handlers = std::move(handlers);
        pShared->interrupt = calls.interrupt;
        m_pShared = pShared;
        m_bWorkerRunning = true;
        m_fnWorkerEnded = nullptr;
        QObject* pReceiver = Vexmira::HandedCallReceiver();
        auto hand = [pShared, pReceiver](std::function<void(Handlers&)> fn, bool bBatch)
        {
            Vexmira::PostHandedEvent(pReceiver, new Vexmira::CHandedCall(pReceiver,
                                                                         [pShared, fn = std::move(fn), bBatch]
                                                                         {
                                                                             if (!pShared->bDropped)
                                                                                 fn(pShared->handlers);
                                                                             if (bBatch)
                                                                                 pShared->Taken();
                                                                         }));
        };
        m_worker = RunInBackground([pShared, calls = std::move(calls), options, hand]() -> Outcome
                                   { return Run(*pShared, calls, options, hand); },
                                   [this, pShared](Outcome outcome)
                                   {
                                       // First: the end's handler may start the next run.
                                       m_bWorkerRunning = false;
                                       if (auto fnEnded = std::exchange(m_fnWorkerEnded, nullptr))
                                           fnEnded();
                                       if (!pShared->bDropped)
                                       {
                                           pShared->bDropped = true;
                                           if (pShared->handlers.end)
                                               pShared->handlers.end(outcome.eEnd, outcome.iError);
                                       }
                                   },
                                   pPool);
    }

    // Returns at once: the worker stops at its next step and closes the search; no delivery of this run
    // comes any more.
    void Cancel()
    {
        if (!m_pShared)
            return;
        m_pShared->bDropped = true;
        m_pShared->Stop();
        m_pShared.reset();
    }

    // From Start until the GUI thread heard the worker end (a cancelled run included): the device's
    // search may still be open.
    bool IsWorkerRunning() const { return m_bWorkerRunning; }
    // fn runs on the GUI thread once this run's worker has ended, cancelled or not, unless the owner went.
    void WhenWorkerEnded(std::function<void()> fn) { m_fnWorkerEnded = std::move(fn); }
    // From Start until the run ended or was cancelled.
    bool IsActive() const { return m_pShared && !m_pShared->bDropped; }

private:
    struct Outcome
    {
        PagedSearchEnd eEnd = PagedSearchEnd::Done;
        int iError = 0;
    };

    struct Shared
    {
        void Stop()
        {
            {
                std::lock_guard lock(mutex);
                bStop = true;
            }
            wake.notify_all();
            if (interrupt)
                interrupt();
        }
        bool Stopped() const { return bStop.load(); }
        // The worker hands a batch over only while fewer than sixteen wait for the GUI thread: a device
        // faster than the page would otherwise queue the whole log, and the GUI thread would take it in one
        // turn.
        void WaitForRoom()
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return bStop.load() || iWaiting < 16; });
            ++iWaiting;
        }
        // On the GUI thread, once a batch was taken.
        void Taken()
        {
            {
                std::lock_guard lock(mutex);
                --iWaiting;
            }
            wake.notify_all();
        }
        // A pause that a stop ends early.
        void Pause(int iMs)
        {
            std::unique_lock lock(mutex);
            wake.wait_for(lock, std::chrono::milliseconds(iMs), [this] { return bStop.load(); });
        }

        std::mutex mutex;
        std::condition_variable wake;
        std::atomic<bool> bStop{false};
        int iWaiting = 0;                // batches handed over and not yet taken, under the mutex
        std::function<void()> interrupt; // set before the worker starts, read on the GUI thread only
        // The GUI thread's own: set by Cancel, by the owner going and by the end.
        bool bDropped = false;
        Handlers handlers; // called on the GUI thread only
    };

    template <class Hand>
    static Outcome Run(Shared& shared, const Calls& calls, const Options& options, Hand& hand)
    {
        int iError = 0;
        if (shared.Stopped())
            return {PagedSearchEnd::Cancelled, 0};
        if (!calls.start(iError))
            return {PagedSearchEnd::DeviceError, iError};
        hand(
            [](Handlers& handlers)
            {
                if (handlers.opened)
                    handlers.opened();
            },
            false);
        Outcome outcome;
        std::vector<Row> vecBatch;
        auto send = [&]
        {
            shared.WaitForRoom();
            hand(
                [rows = std::move(vecBatch)](Handlers& handlers) mutable
                {
                    if (handlers.batch)
                        handlers.batch(std::move(rows));
                },
                true);
            vecBatch = {};
        };
        for (;;)
        {
            if (shared.Stopped())
            {
                outcome.eEnd = PagedSearchEnd::Cancelled;
                break;
            }
            Row row{};
            const FindStep step = calls.next(row);
            if (step == FindStep::Row)
            {
                vecBatch.push_back(std::move(row));
                if (static_cast<int>(vecBatch.size()) >= options.iBatch)
                    send();
            }
            else if (step == FindStep::Busy)
                shared.Pause(options.iBusyPauseMs);
            else
            {
                if (step == FindStep::Failed)
                    outcome.eEnd = PagedSearchEnd::DeviceError;
                break;
            }
        }
        calls.close();
        if (!vecBatch.empty() && outcome.eEnd != PagedSearchEnd::Cancelled)
            send();
        return outcome;
    }

    std::shared_ptr<Shared> m_pShared;
    CBackgroundJob m_worker; // its end delivery, dropped when the owner goes
    bool m_bWorkerRunning = false;
    std::function<void()> m_fnWorkerEnded;
};
