#pragma once
// The page benchmarks let the GUI thread run its event loop for a while, or until a condition holds.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace VxBench
{

// Runs the event loop for iMs, or until done() holds (checked every 20 ms); true when it held.
inline bool Run(int iMs, const std::function<bool()>& done = {})
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer check;
    bool bDone = false;
    QObject::connect(&check, &QTimer::timeout, &loop,
                     [&]
                     {
                         bDone = done && done();
                         if (bDone || clock.elapsed() >= iMs)
                             loop.quit();
                     });
    check.start(20);
    loop.exec();
    return bDone;
}

} // namespace VxBench
