#pragma once
// The GUI thread's longest stall while a test runs: a fine timer on the GUI thread notes the longest time
// between its ticks, so a call that blocks the thread shows as one long gap. Read it after waiting on the
// condition the test needs; a gap measured under a checker includes the checker's own slowdown.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

class CGuiGapProbe
{
public:
    explicit CGuiGapProbe(int iTickMs = 5)
    {
        m_clock.start();
        QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker,
                         [this]
                         {
                             const qint64 i64Now = m_clock.elapsed();
                             m_i64Longest = std::max(m_i64Longest, i64Now - m_i64Last);
                             m_i64Last = i64Now;
                         });
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.start(iTickMs);
    }

    // Counts from now: what came before (building the window, say) is left out.
    void Restart()
    {
        m_i64Last = m_clock.elapsed();
        m_i64Longest = 0;
    }
    // The longest gap so far, the time since the last tick included.
    qint64 LongestGapMs() const { return std::max(m_i64Longest, m_clock.elapsed() - m_i64Last); }

private:
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_i64Last = 0;
    qint64 m_i64Longest = 0;
};
