/*
 * Answers each mouse press by opening a date-time pop-up that is built on the first press and
 * reused after it. The pop-up gets the edit's limits and value before it shows, and its choice
 * comes back through setDateTime. Every constructor ends in SetUp.
 */
#include "CDateTimeEdit.h"

#include "Public/Calendar/CComplexCalendarTimePopup.h"
#include "Public/Calendar/PopupPlacement.h"

#include <QLayout>
#include <QLineEdit>

CDateTimeEdit::CDateTimeEdit(QWidget* pParent) : QDateTimeEdit(pParent)
{
    SetUp();
}

CDateTimeEdit::CDateTimeEdit(const QDateTime& dateTime, QWidget* pParent) : QDateTimeEdit(dateTime, pParent)
{
    SetUp();
}

CDateTimeEdit::CDateTimeEdit(QDate date, QWidget* pParent) : QDateTimeEdit(date, pParent)
{
    SetUp();
}

CDateTimeEdit::CDateTimeEdit(QTime time, QWidget* pParent) : QDateTimeEdit(time, pParent)
{
    SetUp();
}

CDateTimeEdit::CDateTimeEdit(const QVariant& value, QMetaType::Type type, QWidget* pParent)
    : QDateTimeEdit(pParent)
{
    // The type picks both the conversion and the setter; whatever is neither date nor time is read
    // as a date-time.
    if (type == QMetaType::QDate)
        setDate(value.toDate());
    else if (type == QMetaType::QTime)
        setTime(value.toTime());
    else
        setDateTime(value.toDateTime());
    SetUp();
}

void CDateTimeEdit::SetUp()
{
    m_pPopup = nullptr;
    QDateTimeEdit::setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    setDate(QDate::currentDate());
}

void CDateTimeEdit::setCalendarPopup(bool)
{
    QDateTimeEdit::setCalendarPopup(true);
}

void CDateTimeEdit::mousePressEvent(QMouseEvent*)
{
    if (calendarPopup())
        lineEdit()->setCursorPosition(0);
    // The connection is made together with the pop-up, so later presses don't add a second one.
    if (m_pPopup == nullptr)
    {
        m_pPopup = new CComplexCalendarTimePopup(this);
        connect(m_pPopup, &CComplexCalendarTimePopup::SignalNewDateSelected, this,
                &QDateTimeEdit::setDateTime);
    }
    // Passed on each press, because the edit's limits and value may have changed since the last
    // opening.
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDateTime(dateTime());
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    // Settles a pending layout first, as the placement below reckons with the pop-up's size.
    if (m_pPopup->layout() != nullptr)
        m_pPopup->layout()->activate();
    m_pPopup->move(PlacePopupAtAnchor(anchor, m_pPopup->size()));
    m_pPopup->show();
}

#include "moc_CDateTimeEdit.cpp"
