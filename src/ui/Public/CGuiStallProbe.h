#pragma once
// The GUI thread's longest stall while something runs beside it: for the widget tests and the
// benchmarks of the pages.

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <vector>

// A 10-ms timer on the GUI thread that measures the longest time it was kept from running: on the wall
// clock, and as the GUI thread's own processor time between two ticks, which a busy machine that merely
// leaves the thread waiting does not add to. A virtual machine that reports no stolen time charges the
// host's preemptions of a processor to the thread that ran on it, so a rare long tick can be the host's:
// BusyTicksOver counts them.
class CGuiStallProbe
{
public:
    CGuiStallProbe()
    {
        m_probe.setInterval(10);
        QObject::connect(&m_probe, &QTimer::timeout,
                         [this]
                         {
                             m_iLongest = std::max(m_iLongest, m_clock.elapsed() - m_iLast);
                             m_iLast = m_clock.elapsed();
                             const qint64 iCpu = ThreadCpuMs();
                             m_busy.push_back(iCpu - m_iCpuLast);
                             m_iCpuLast = iCpu;
                         });
        m_clock.start();
        m_iCpuLast = ThreadCpuMs();
        m_probe.start();
    }
    void Stop() { m_probe.stop(); }
    // Forgets what was measured so far: the measuring starts now.
    void Reset()
    {
        m_iLongest = 0;
        m_iLast = m_clock.elapsed();
        m_busy.clear();
        m_iCpuLast = ThreadCpuMs();
    }
    qint64 Longest() const { return m_iLongest; }
    qint64 LongestBusy() const
    {
        return m_busy.empty() ? 0 : *std::max_element(m_busy.begin(), m_busy.end());
    }
    // How many ticks found the GUI thread busy for longer than iMs.
    int BusyTicksOver(qint64 iMs) const
    {
        return static_cast<int>(
            std::count_if(m_busy.begin(), m_busy.end(), [iMs](qint64 i) { return i > iMs; }));
    }
    qint64 SinceLastTick() const { return m_clock.elapsed() - m_iLast; }

private:
    static qint64 ThreadCpuMs()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<qint64>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }

    QElapsedTimer m_clock;
    QTimer m_probe;
    qint64 m_iLast = 0;
    qint64 m_iLongest = 0;
    qint64 m_iCpuLast = 0;
    std::vector<qint64> m_busy; // the GUI thread's own time between each two ticks
};
