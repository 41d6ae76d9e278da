#pragma once

#include <QFuture>
#include <QPromise>

#include <memory>

// What RunInBackground returns, held by the object the result is for. While it lives, the result is
// delivered on the GUI thread; its destruction or Cancel drops a delivery still to come (the work
// itself runs to its end). GUI thread only.
class CBackgroundJob
{
public:
    struct State
    {
        bool bCancelled = false;
        bool bDelivered = false;
        QPromise<void> finished;
    };

    CBackgroundJob() = default;
    explicit CBackgroundJob(std::shared_ptr<State> pState);
    CBackgroundJob(CBackgroundJob&& other) noexcept = default;
    CBackgroundJob& operator=(CBackgroundJob&& other) noexcept;
    CBackgroundJob(const CBackgroundJob&) = delete;
    CBackgroundJob& operator=(const CBackgroundJob&) = delete;
    ~CBackgroundJob();

    void Cancel();
    // True from the start until the result was delivered or dropped.
    bool IsPending() const;
    // Finishes on the GUI thread once the delivery ran or was dropped.
    QFuture<void> Finished() const;
    // Lets the delivery run without a holder; what is delivered must then check its own targets.
    QFuture<void> Detach();

private:
    std::shared_ptr<State> m_pState;
};
