/*
 * Keeps a ready-drawn picture of one date. A new date or size leads to Redraw, which renders the
 * tile into m_drawnImage, and paintEvent merely copies that image to the screen. The calendar
 * reports back through signals: a changed date goes to setDate, a click is passed on as this
 * label's own, and leaving hides it. The constructor connects the timer without starting it; the
 * first updateDate call does that, and each timeout arms it again.
 */
#include "CCalendarLabel.h"

#include "CCalendarWidget.h"
#include "Public/InterfaceLocale.h"

#include <QPainter>
#include <QTimer>

CCalendarLabel::CCalendarLabel(QWidget* pParent)
    : QFrame(pParent), m_date(QDate::currentDate()), m_pTimer(new QTimer(this)), m_pCalendar(nullptr)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    // Without an interface locale the widget keeps the one it has; Redraw takes the month and
    // weekday names from it.
    if (const std::optional<QLocale> locale = GetInterfaceLocale())
        setLocale(*locale);
    connect(m_pTimer, &QTimer::timeout, this, &CCalendarLabel::updateDate);
    m_background.load(QStringLiteral(":/images/public/calendar-background.png"));
    setFixedSize(100, 50);
    // A pop-up from the start: made a window later, every part with a style sheet is polished again.
    m_pCalendar = new CCalendarWidget(this, Qt::Popup | Qt::FramelessWindowHint);
    m_pCalendar->hide();
    connect(m_pCalendar, &CCalendarWidget::LeaveCalendar, this, &CCalendarLabel::HideCalender);
    connect(m_pCalendar, &CCalendarWidget::SignalDateChanged, this, &CCalendarLabel::setDate);
    connect(m_pCalendar, &CCalendarWidget::clicked, this, &CCalendarLabel::clicked);
}

CCalendarLabel::~CCalendarLabel()
{
    m_pTimer->stop();
}

void CCalendarLabel::setDate(QDate date)
{
    m_date = date;
    Redraw();
}

void CCalendarLabel::HideCalender()
{
    m_pCalendar->hide();
}

// At 23:00:00 on an ordinary evening this gives 3600000 + 2000 = 3602000 ms.
qint64 CCalendarLabel::NextUpdateInterval(const QDateTime& now)
{
    // Measured to the next day's first moment, not to 23:59:59 of a 24-hour clock: days with a daylight
    // saving change are an hour longer or shorter.
    return now.msecsTo(now.date().addDays(1).startOfDay(now.timeSpec())) + 2000;
}

void CCalendarLabel::updateDate()
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    // Even a 25-hour day is about 90 million milliseconds, well within an int.
    m_pTimer->start(static_cast<int>(NextUpdateInterval(QDateTime::currentDateTime())));
    Redraw();
}

void CCalendarLabel::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    // At 100 x 50, w = 85 / 3 = 28 and h = 38 / 6 = 6. The month gets 56 x 18 at (5, 12), the
    // weekday the same size at (5, 30), the day 28 x 24 at (66, 9) and the year 28 x 12 at (66,
    // 33).
    const int w = (width() - 15) / 3;
    const int h = (height() - 12) / 6;
    m_monthRect = QRect(5, 12, 2 * w, 3 * h);
    m_weekdayRect = QRect(5, 9 + 3 * h + 3, 2 * w, 3 * h);
    m_dayRect = QRect(2 * w + 10, 9, w, 4 * h);
    m_yearRect = QRect(2 * w + 10, 9 + 4 * h, w, 2 * h);
    Redraw();
}

void CCalendarLabel::Redraw()
{
    // Made anew each time so that the image always matches the widget's size; the fill shows
    // through wherever the background picture is transparent.
    m_drawnImage = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_drawnImage.fill(QColor(52, 51, 52));
    QPainter painter(&m_drawnImage);
    painter.setFont(font());
    painter.drawPixmap(rect(), m_background);
    painter.save();
    QFont bold = font();
    bold.setBold(true);

    bold.setPointSize(14);
    painter.setFont(bold);
    painter.setPen(QPen(QBrush(QColor(72, 96, 21)), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawText(m_monthRect, Qt::AlignCenter,
                     locale().standaloneMonthName(m_date.month(), QLocale::ShortFormat));

    bold.setPointSize(12);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(m_weekdayRect, Qt::AlignCenter,
                     locale().standaloneDayName(m_date.dayOfWeek(), QLocale::ShortFormat));

    bold.setPointSize(10);
    painter.setFont(bold);
    painter.drawText(m_yearRect, Qt::AlignCenter, QString::number(m_date.year()));

    bold.setPointSize(20);
    painter.setFont(bold);
    painter.drawText(m_dayRect, Qt::AlignCenter, QString::number(m_date.day()));
    painter.restore();
    // Painting on the image ends before the repaint is requested.
    painter.end();
    update();
}

void CCalendarLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_drawnImage);
}

void CCalendarLabel::enterEvent(QEnterEvent* pEvent)
{
    QFrame::enterEvent(pEvent);
    if (!m_bCalendarOnEnter)
        return;
    const QPoint bottomLeft = mapToGlobal(rect().bottomLeft());
    // Lines up the bottom edges, so the calendar covers the label and extends upwards: with the
    // label's bottom left at (200, 700) and a calendar 180 high, it goes to (199, 521) and its
    // last row is 700.
    m_pCalendar->move(bottomLeft.x() - 1, bottomLeft.y() - m_pCalendar->height() + 1);
    m_pCalendar->show();
}

#include "moc_CCalendarLabel.cpp"
