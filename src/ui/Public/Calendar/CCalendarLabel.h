#pragma once

#include <QDate>
#include <QFrame>
#include <QImage>
#include <QPixmap>

class CCalendarWidget;
class QTimer;

// A 100 x 50 tile like a tear-off calendar page: month, weekday, day and year of one date. Owns a
// calendar that can pop up over it.
class CCalendarLabel : public QFrame
{
    Q_OBJECT

public:
    explicit CCalendarLabel(QWidget* pParent = nullptr);
    ~CCalendarLabel() override;

    CCalendarWidget* GetCalendar() const { return m_pCalendar; }
    QDate GetDate() const { return m_date; }
    void SetCalendarOnEnter(bool bOn) { m_bCalendarOnEnter = bOn; }

    QRect MonthRect() const { return m_monthRect; }
    QRect WeekdayRect() const { return m_weekdayRect; }
    QRect DayRect() const { return m_dayRect; }
    QRect YearRect() const { return m_yearRect; }
    QTimer* Timer() const { return m_pTimer; }
    // Milliseconds from now until two seconds into the next day, whatever length today has.
    static qint64 NextUpdateInterval(const QDateTime& now);

signals:
    void mouseEnter();
    void clicked(QDate date);

public slots:
    void updateDate();
    void HideCalender();
    void setDate(QDate date);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;

private:
    void Redraw();

    QDate m_date;
    QImage m_drawnImage;
    QPixmap m_background;
    QTimer* m_pTimer;
    QRect m_monthRect;
    QRect m_weekdayRect;
    QRect m_dayRect;
    QRect m_yearRect;
    CCalendarWidget* m_pCalendar;
    bool m_bCalendarOnEnter = false;
};
