// The month calendar with day marks (one day and a run of days), a typed date, and the date-time
// pop-up with its hour table.
#include "Gallery.h"

#include "Public/CDateTimeEdit.h"
#include "Public/Calendar/CCalendarView.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/Calendar/CComplexCalendarTimePopup.h"
#include "Public/Calendar/CTimeEdit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace
{

// Days of June 2024 that hold recordings, marked as the playback page marks them.
void MarkRecordedDays(CCalendarWidget& calendar)
{
    for (int iDay : {3, 4, 5, 11, 12, 18, 24, 27})
        calendar.AddDateMark(QDate(2024, 6, iDay), 0);
}

QImage ShootSingleMarks()
{
    CCalendarWidget calendar;
    calendar.SetSelectedDate(QDate(2024, 6, 12));
    MarkRecordedDays(calendar);
    return GrabWithPopups(&calendar);
}

QImage ShootRangeMarks()
{
    CCalendarWidget calendar;
    calendar.SetSelectionMode(CCalendarWidget::MultiSelection);
    calendar.SetSelectDateRange(QDate(2024, 6, 10), QDate(2024, 6, 14));
    MarkRecordedDays(calendar);
    return GrabWithPopups(&calendar);
}

QImage ShootKeyboardLabel()
{
    CCalendarWidget calendar;
    calendar.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    calendar.SetSelectedDate(QDate(2024, 6, 12));
    calendar.show();
    Settle();
    // The first digit of a typed day: the label opens in the middle with the day in bold.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QApplication::sendEvent(calendar.View(), &key);
    return GrabWithPopups(&calendar);
}

QImage ShootDateTimePopup()
{
    QWidget host;
    host.resize(260, 36);
    auto* pLayout = new QHBoxLayout(&host);
    pLayout->addWidget(new QLabel(QStringLiteral("Start time:")));
    auto* pEdit = new CDateTimeEdit(QDateTime(QDate(2024, 6, 12), QTime(10, 7, 42)));
    pLayout->addWidget(pEdit);
    host.move(200, 200);
    host.show();
    Settle();
    pEdit->setDateTime(QDateTime(QDate(2024, 6, 12), QTime(10, 7, 42)));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), pEdit->mapToGlobal(QPointF(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pEdit, &press);
    CComplexCalendarTimePopup* pPopup = pEdit->Popup();
    Settle();
    auto* pTimeEdit = pPopup->findChild<CTimeEdit*>(QStringLiteral("m_pTimeEdit"));
    pTimeEdit->setCurrentSection(QDateTimeEdit::HourSection);
    pPopup->OnClickedTimeEdit();
    const QImage shot = GrabWithPopups(&host, {pPopup});
    pPopup->hide();
    return shot;
}

const GalleryRegistrar s_single("calendar", "single-marks", &ShootSingleMarks);
const GalleryRegistrar s_range("calendar", "range-marks", &ShootRangeMarks);
const GalleryRegistrar s_keyboard("calendar", "keyboard-label", &ShootKeyboardLabel);
const GalleryRegistrar s_dateTime("calendar", "datetime-popup", &ShootDateTimePopup);

} // namespace
