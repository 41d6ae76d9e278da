/*
 * Writes time-stamped lines to the file named in the environment, for single moments and for a
 * window's first paint. StartupMark writes at once, while MarkFirstPaint goes through
 * OnFirstPaint, which hangs one watcher on the window and runs the queued functions after the
 * paint. A property on the window records that the paint has been seen, so later requests need no
 * watcher. OnFirstPaint works whether or not marks are wanted.
 */
#include "StartupMarks.h"

#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr char kPaintedProperty[] = "vxFirstPainted";

// Opened once; non-blocking, so a reader that went away never holds the program up.
int MarkFile()
{
    // The outcome holds for the whole process. A pipe that nobody reads yet fails to open under
    // O_NONBLOCK, which gives -1 and leaves marks off for good. O_CLOEXEC keeps the descriptor
    // from programs started later.
    static const int s_iFile = []
    {
        const char* pszPath = std::getenv("VX_STARTUP_MARKS");
        if (pszPath == nullptr || *pszPath == '\0')
            return -1;
        return ::open(pszPath, O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    }();
    return s_iFile;
}

void WriteMark(const QByteArray& line)
{
    // A line goes out in a single write and its result is dropped: a mark that does not fit in the
    // pipe is lost, not waited for.
    if (MarkFile() >= 0) [[maybe_unused]]
        const ssize_t written = ::write(MarkFile(), line.constData(), line.size());
}

QByteArray Now()
{
    return QByteArray::number(static_cast<qint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                      std::chrono::steady_clock::now().time_since_epoch())
                                                      .count()));
}

// The process's peak resident memory in kB; 0 when it cannot be read.
qint64 PeakRssKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report size 0, so the loop runs until readLine returns nothing. "VmHWM:
    // 51234 kB" loses its six-character label, is trimmed to "51234 kB" and yields 51234.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
    {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Waits for the window's first paint event; the paint is complete (and flushed) once the event loop
// turns again. One per window: what was asked for runs in the order it was asked for (an event
// filter installed later would see the paint first).
class CFirstPaintWatcher : public QObject
{
public:
    static CFirstPaintWatcher* Of(QWidget* pWindow)
    {
        for (QObject* pChild : pWindow->children())
        {
            // The class has no Q_OBJECT, so qobject_cast cannot find it.
            if (auto* pWatcher = dynamic_cast<CFirstPaintWatcher*>(pChild))
                return pWatcher;
        }
        return new CFirstPaintWatcher(pWindow);
    }
    void Add(std::function<void()> fn) { m_fns.push_back(std::move(fn)); }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && pObject == parent())
        {
            // The filter comes off and the property is set before anything is queued, so a request
            // made from here on takes the timer path in OnFirstPaint and runs after these.
            pObject->removeEventFilter(this);
            pObject->setProperty(kPaintedProperty, true);
            // The functions move into the timer's closure because the watcher is about to go. With
            // the window as context, they are dropped if it is destroyed first.
            QTimer::singleShot(0, parent(),
                               [fns = std::move(m_fns)]
                               {
                                   for (const std::function<void()>& fn : fns)
                                   {
                                       if (fn)
                                           fn();
                                   }
                               });
            deleteLater();
        }
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    explicit CFirstPaintWatcher(QWidget* pWindow) : QObject(pWindow) { pWindow->installEventFilter(this); }

    std::vector<std::function<void()>> m_fns;
};

} // namespace

bool StartupMarksWanted()
{
    return MarkFile() >= 0;
}

void StartupMark(const char* pszName)
{
    WriteMark(QByteArray(pszName) + ' ' + Now() + '\n');
}

void OnFirstPaint(QWidget* pWindow, std::function<void()> fn)
{
    // Only a watcher sets the property. A window that painted before anyone asked therefore waits
    // for its next paint.
    if (pWindow->property(kPaintedProperty).toBool())
        QTimer::singleShot(0, pWindow, std::move(fn));
    else
        CFirstPaintWatcher::Of(pWindow)->Add(std::move(fn));
}

void MarkFirstPaint(QWidget* pWindow, const char* pszName)
{
    if (!StartupMarksWanted())
        return;
    // The window may be gone when the mark is written, for instance through a function queued
    // earlier; the size is then 0x0. The name is copied because the caller's string need not live
    // that long.
    const QPointer<QWidget> guard(pWindow);
    const QByteArray name(pszName);
    OnFirstPaint(pWindow,
                 [guard, name]
                 {
                     // The time is taken first, so that reading /proc does not count towards it.
                     const QByteArray now = Now();
                     const QByteArray size = guard.isNull() ? QByteArray("0x0")
                                                            : QByteArray::number(guard->width()) + 'x' +
                                                                  QByteArray::number(guard->height());
                     WriteMark(name + " painted " + now + ' ' + size + ' ' + QByteArray::number(PeakRssKb()) +
                               '\n');
                 });
}
