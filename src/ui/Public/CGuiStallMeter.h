#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>

// The GUI thread's longest stall: the most CPU time it spent between two turns of a short timer, so that
// time a crowded machine gave to other processes does not count; the longest wall-clock gap beyond the
// turn is kept beside it. Made on the GUI thread, it measures from then on.
class CGuiStallMeter
{
public:
    explicit CGuiStallMeter(int iTurnMs) : m_iTurnMs(iTurnMs)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             const double dCpuMs = ThreadCpuMs();
                             m_dCpuMaxMs = std::max(m_dCpuMaxMs, dCpuMs - m_dLastCpuMs);
                             m_dLastCpuMs = dCpuMs;
                             m_dWallMaxMs = std::max(
                                 m_dWallMaxMs, static_cast<double>(m_wall.nsecsElapsed()) / 1e6 - m_iTurnMs);
                             m_wall.restart();
                         });
        m_dLastCpuMs = ThreadCpuMs();
        m_wall.start();
        m_timer.start(m_iTurnMs);
    }

    double MaxCpuMs() const { return m_dCpuMaxMs; }
    double MaxWallMs() const { return std::max(0.0, m_dWallMaxMs); }
    // Starts the longest stalls afresh (for a measure per span).
    void ResetMax()
    {
        m_dCpuMaxMs = 0.0;
        m_dWallMaxMs = 0.0;
    }

private:
    static double ThreadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    const int m_iTurnMs;
    QTimer m_timer;
    QElapsedTimer m_wall;
    double m_dLastCpuMs = 0.0;
    double m_dCpuMaxMs = 0.0;
    double m_dWallMaxMs = 0.0;
};
