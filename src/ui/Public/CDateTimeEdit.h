#pragma once

#include "CDateEdit.h"

#include <QDateTimeEdit>

class CComplexCalendarTimePopup;

// The program's date-time edit ("yyyy-MM-dd hh:mm:ss", starting on today): any press opens the
// date-time pop-up, whose calendar keeps inside the edit's limits. The style sheet addresses it by class.
class CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit CDateTimeEdit(QWidget* pParent = nullptr);
    explicit CDateTimeEdit(const QDateTime& dateTime, QWidget* pParent = nullptr);
    explicit CDateTimeEdit(QDate date, QWidget* pParent = nullptr);
    explicit CDateTimeEdit(QTime time, QWidget* pParent = nullptr);
    CDateTimeEdit(const QVariant& value, QMetaType::Type type, QWidget* pParent = nullptr);

    // The calendar pop-up stays on whatever is asked.
    void setCalendarPopup(bool);
    CComplexCalendarTimePopup* Popup() const { return m_pPopup; }

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    void SetUp();

    CComplexCalendarTimePopup* m_pPopup = nullptr;
};
