/*
 * Wraps a calendar in a pop-up window and reports how the user left it. Clicking or activating a
 * date ends in dateSelected, which announces the date and closes; a mere selection change is
 * passed on while the pop-up stays open. m_bDateChosen links these slots to hideEvent, which hands
 * back the date given to SetDate if nothing was chosen.
 */
#include "CCalendarTimePopup.h"

#include "CCalendarWidget.h"
#include "PopupPlacement.h"
#include "Public/UiUtilities.h"
#include "Public/VxAssert.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

CCalendarTimePopup::CCalendarTimePopup(QWidget* pParent, bool bExternalCalendar) : QWidget(pParent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    // Nothing hands a calendar in later, so a pop-up built without one stays empty.
    VX_ASSERT(!bExternalCalendar, (void)0);
    if (!bExternalCalendar)
    {
        SetCalendar(new CCalendarWidget(this));
        setMask(TopRoundedRectRegion(m_pCalendar->rect(), 2));
    }
}

// The layout makes the calendar a child of the pop-up, and the one held before is deleted. The
// argument must be non-null and not the calendar already held.
void CCalendarTimePopup::SetCalendar(CCalendarWidget* pCalendar)
{
    auto* pLayout = qobject_cast<QVBoxLayout*>(layout());
    if (pLayout == nullptr)
    {
        pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
    }
    delete m_pCalendar;
    m_pCalendar = pCalendar;
    pLayout->addWidget(m_pCalendar);
    resize(m_pCalendar->width(), m_pCalendar->height());
    connect(m_pCalendar, &CCalendarWidget::activated, this, &CCalendarTimePopup::dateSelected);
    connect(m_pCalendar, &CCalendarWidget::clicked, this, &CCalendarTimePopup::dateSelected);
    connect(m_pCalendar, &CCalendarWidget::SelectionChanged, this, &CCalendarTimePopup::dateSelectionChanged);
    m_pCalendar->setFocus();
}

QDate CCalendarTimePopup::GetSelectedDate() const
{
    return m_pCalendar != nullptr ? m_pCalendar->GetSelectedDate() : QDate();
}

void CCalendarTimePopup::SetDate(const QDate& date)
{
    m_oldDate = date;
    if (m_pCalendar != nullptr)
        m_pCalendar->SetSelectedDate(date);
}

void CCalendarTimePopup::SetCalendarLimits(const QDate& minimum, const QDate& maximum)
{
    // Without a calendar the limits are dropped, not kept for later.
    if (m_pCalendar == nullptr)
        return;
    m_pCalendar->SetMinimumDate(minimum);
    m_pCalendar->SetMaximumDate(maximum);
}

void CCalendarTimePopup::SetFirstDayOfWeek(Qt::DayOfWeek dayOfWeek)
{
    if (m_pCalendar != nullptr)
        m_pCalendar->SetFirstDayOfWeek(dayOfWeek);
}

void CCalendarTimePopup::dateSelected(QDate date)
{
    // Must be set before close, which hides the pop-up and so runs hideEvent; otherwise the old
    // date would be sent after the chosen one.
    m_bDateChosen = true;
    emit activated(date);
    close();
}

void CCalendarTimePopup::dateSelectionChanged()
{
    m_bDateChosen = true;
    emit newDateSelected(m_pCalendar->GetSelectedDate());
}

bool CCalendarTimePopup::event(QEvent* pEvent)
{
    // Cleared before the base class handles Escape and closes the pop-up, so hideEvent restores
    // the old date even after selection changes.
    if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
        m_bDateChosen = false;
    return QWidget::event(pEvent);
}

void CCalendarTimePopup::mousePressEvent(QMouseEvent* pEvent)
{
    KeepPressFromReplay(this, pEvent->globalPosition().toPoint());
    QWidget::mousePressEvent(pEvent);
}

void CCalendarTimePopup::mouseReleaseEvent(QMouseEvent*)
{
    // hideEvent sends this signal too, so receivers must cope with repeats.
    emit resetButton();
}

void CCalendarTimePopup::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    emit resetButton();
    if (!m_bDateChosen)
        emit hidingCalendar(m_oldDate);
}

#include "moc_CCalendarTimePopup.cpp"
