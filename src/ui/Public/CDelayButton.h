#pragma once

#include "CPushButton.h"

#include <QTimer>

// Reports a release only after 2 s in which the button was not toggled on.
class CDelayButton : public CPushButton
{
    Q_OBJECT

public:
    using CPushButton::CPushButton;

    static constexpr int DelayMs = 2000;
    // The pending delay: tests drive it (start(0) ends it now) instead of waiting real time.
    QTimer& DelayTimer() { return m_delayTimer; }

signals:
    void SignalDelayRelease();

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    void OnDelayElapsed();

    QTimer m_delayTimer;
    QMetaObject::Connection m_delayElapsed =
        connect(&m_delayTimer, &QTimer::timeout, this, &CDelayButton::OnDelayElapsed);
};
