#pragma once
// Helpers of the time-line tests: mouse and wheel events sent straight to a slider (the view passes
// its mouse to the slider), segments of local times, and a render that runs the posted updates now.

#include "Public/TimeLine/CChartFrame.h"
#include "Public/TimeLine/CDateTimePair.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

// An ordinary day.
inline const QDate Day(2024, 5, 14);

inline void SendMouse(QWidget* pWidget, QEvent::Type type, const QPoint& pt,
                      Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pt), QPointF(pWidget->mapToGlobal(pt)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

inline void SendMove(QWidget* pWidget, const QPoint& pt, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(pt), QPointF(pWidget->mapToGlobal(pt)), Qt::NoButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

inline void SendWheel(QWidget* pWidget, int iDelta)
{
    const QPointF pt(10, 10);
    QWheelEvent event(pt, pWidget->mapToGlobal(pt), QPoint(), QPoint(0, iDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &event);
}

// Renders what is pending on the view now.
inline void Flush(CChartFrame* pView)
{
    QCoreApplication::sendPostedEvents(pView, 0);
}

inline QDateTime Local(const QDate& day, int h, int m = 0, int s = 0)
{
    return QDateTime(day, QTime(h, m, s));
}

inline CDateTimePair Segment(const QDateTime& begin, const QDateTime& end, int iType = -1)
{
    CDateTimePair pair(begin, end);
    if (iType >= 0)
    {
        pair.SetRoleData(TIMELINE_ROLE_RECORD_TYPE, iType);
    }
    return pair;
}

inline double WindowFirst(const CChartFrame* pView)
{
    double dFirst = 0;
    double dLast = 0;
    pView->TimeAxis().GetRange(dFirst, dLast);
    return dFirst;
}

inline double WindowWidth(const CChartFrame* pView)
{
    double dFirst = 0;
    double dLast = 0;
    pView->TimeAxis().GetRange(dFirst, dLast);
    return dLast - dFirst;
}
