#pragma once

#include "CPushButton.h"

#include <QBasicTimer>

// Reports a release only after 2 s in which the button was not toggled on.
class CDelayButton : public CPushButton
{
    Q_OBJECT

public:
    using CPushButton::CPushButton;

    static constexpr int DelayMs = 2000;
    // Tests shorten the delay.
    void SetDelayMs(int iMs) { m_iDelayMs = iMs; }

signals:
    void SignalDelayRelease();

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    QBasicTimer m_delayTimer;
    int m_iDelayMs = DelayMs;
};
