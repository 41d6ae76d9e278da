#pragma once

#include <QDate>
#include <QWidget>

class CCalendarWidget;

// The pop-up a date editor opens under itself: one calendar, reporting the chosen date, or the date
// to restore when it closes without a choice.
class CCalendarTimePopup : public QWidget
{
    Q_OBJECT

public:
    // Only false is used: with true the pop-up has no calendar and must not be shown.
    explicit CCalendarTimePopup(QWidget* pParent = nullptr, bool bExternalCalendar = false);

    void SetCalendar(CCalendarWidget* pCalendar);
    CCalendarWidget* GetCalendar() const { return m_pCalendar; }
    QDate GetSelectedDate() const;
    void SetDate(const QDate& date);
    void SetCalendarLimits(const QDate& minimum, const QDate& maximum);
    void SetFirstDayOfWeek(Qt::DayOfWeek dayOfWeek);
    bool IsDateChosen() const { return m_bDateChosen; }

signals:
    void activated(QDate date);
    void newDateSelected(QDate date);
    void hidingCalendar(QDate oldDate);
    void resetButton();

public slots:
    void dateSelected(QDate date);
    void dateSelectionChanged();

protected:
    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    CCalendarWidget* m_pCalendar = nullptr;
    QDate m_oldDate;
    bool m_bDateChosen = false;
};
