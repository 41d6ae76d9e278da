#include "CDateEdit.h"

#include "Public/Calendar/CCalendarTimePopup.h"
#include "Public/Calendar/PopupPlacement.h"

CDateEdit::CDateEdit(QWidget* pParent) : QDateEdit(pParent)
{
    QDateEdit::setCalendarPopup(true);
}

CDateEdit::CDateEdit(QDate date, QWidget* pParent) : QDateEdit(date, pParent)
{
    QDateEdit::setCalendarPopup(true);
}

void CDateEdit::setCalendarPopup(bool)
{
    QDateEdit::setCalendarPopup(true);
}

void CDateEdit::mousePressEvent(QMouseEvent*)
{
    if (m_pPopup == nullptr)
    {
        m_pPopup = new CCalendarTimePopup(this, false);
        connect(m_pPopup, &CCalendarTimePopup::newDateSelected, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::hidingCalendar, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::activated, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::activated, m_pPopup, &QWidget::close);
        // The edit's private slot puts the arrow's pressed look back.
        connect(m_pPopup, SIGNAL(resetButton()), this, SLOT(_q_resetButton()));
    }
    m_pPopup->SetCalendarLimits(minimumDate(), maximumDate());
    m_pPopup->SetDate(date());
    // Placed like the date-time edit's pop-up, so that it opens above an edit at the screen's bottom.
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    m_pPopup->move(PlacePopupAtAnchor(anchor, m_pPopup->size()));
    m_pPopup->show();
}

#include "moc_CDateEdit.cpp"
