// The weekly schedule editor: a stored template chosen, a Custom week with a pressed segment and its
// time label, and the day-copy pop-up.
#include "Gallery.h"

#include "Public/Schedule/CGraphicsView.h"
#include "Public/Schedule/ScheduleDayScene.h"
#include "Public/Schedule/ScheduleDaySelect.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidget.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace
{

// Day 0 is Monday: three segments on days 0 to 4, one on Saturday, and Sunday left empty by the
// first loop. The last segment ends at 23:59:59 because QTime cannot hold 24:00.
ScheduleWeek WorkWeek()
{
    ScheduleWeek week;
    for (int iDay = 0; iDay < 7; ++iDay)
        week[iDay] = {};
    for (int iDay = 0; iDay < 5; ++iDay)
        week[iDay] = {ScheduleTimeSegment(QTime(0, 0), QTime(7, 0), 1),
                      ScheduleTimeSegment(QTime(9, 0), QTime(12, 30), 2),
                      ScheduleTimeSegment(QTime(19, 0), QTime(23, 59, 59), 1)};
    week[5] = {ScheduleTimeSegment(QTime(10, 0), QTime(16, 0), 2)};
    return week;
}

QImage ShootSelectMode()
{
    PrepareGallerySite(false);
    ScheduleWidget editor(18, false, nullptr, false);
    ScheduleWeek business;
    for (int iDay = 0; iDay < 7; ++iDay)
        business[iDay] = {};
    for (int iDay = 0; iDay < 5; ++iDay)
        business[iDay] = {ScheduleTimeSegment(QTime(8, 0), QTime(18, 0), 1)};
    editor.SetSchedule(business);
    return GrabWithPopups(&editor);
}

QImage ShootEditSegment()
{
    PrepareGallerySite(false);
    ScheduleWidget editor(18, true, nullptr, false);
    editor.SetSchedule(WorkWeek());
    editor.show();
    Settle();
    // A press on Tuesday's event segment: it is selected and its times show under the day.
    CGraphicsView* pView = editor.Frame()->View(1);
    // The scene has 24 units to the hour, so x = 24 * 10.5 = 252 is 10:30, inside the segment from
    // 9:00 (216) to 12:30 (300).
    const QPoint at = pView->mapFromScene(QPointF(24 * 10.5, 7));
    QMouseEvent press(QEvent::MouseButtonPress, at, pView->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Sent to the viewport, the widget through which a QGraphicsView gets its mouse events.
    QApplication::sendEvent(pView->viewport(), &press);
    // The release carries no pressed buttons, as Qt gives the state after the event.
    QMouseEvent release(QEvent::MouseButtonRelease, at, pView->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pView->viewport(), &release);
    return GrabWithPopups(&editor);
}

QImage ShootDayCopy()
{
    PrepareGallerySite(false);
    ScheduleWidget editor(18, true, nullptr, false);
    editor.SetSchedule(WorkWeek());
    editor.show();
    Settle();
    // Monday is made the current day first, so that the copy button has a day to copy from.
    editor.Frame()->OnBtnClickedDay(0);
    editor.findChild<QPushButton*>(QStringLiteral("m_pBtnCopy"))->click();
    ScheduleDaySelect* pSelect = editor.DaySelect();
    Settle();
    // The pop-up is handed over by name to be drawn into the editor's picture, and hidden before
    // the editor goes out of scope.
    const QImage shot = GrabWithPopups(&editor, {pSelect});
    pSelect->hide();
    return shot;
}

const GalleryRegistrar s_select("schedule", "select-mode", &ShootSelectMode);
const GalleryRegistrar s_edit("schedule", "edit-segment", &ShootEditSegment);
const GalleryRegistrar s_copy("schedule", "day-copy", &ShootDayCopy);

} // namespace
