#pragma once

#include <QDateEdit>
#include <QDateTimeEdit>

// The program's date-time edit: the style sheet addresses it by class, and it opens its calendar.
class CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit CDateTimeEdit(QWidget* pParent = nullptr) : QDateTimeEdit(pParent) { setCalendarPopup(true); }
};

// The program's date edit, calendar pop-up on.
class CDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit CDateEdit(QWidget* pParent = nullptr) : QDateEdit(pParent) { setCalendarPopup(true); }
};
