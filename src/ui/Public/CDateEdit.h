#pragma once

#include <QDateEdit>

class CCalendarTimePopup;

// The program's date edit: any press opens the calendar pop-up under it (above it where the screen
// has no room below). The style sheet addresses it by class.
class CDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit CDateEdit(QWidget* pParent = nullptr);
    explicit CDateEdit(QDate date, QWidget* pParent = nullptr);

    // The calendar pop-up stays on whatever is asked.
    void setCalendarPopup(bool);
    CCalendarTimePopup* Popup() const { return m_pPopup; }

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    CCalendarTimePopup* m_pPopup = nullptr;
};
