/*
 * Lets the user pick a date in a calendar and a time from a list or from small number tables, and
 * hands back both on confirmation. SetDateTime fills the controls and remembers its argument. A
 * list selection or a table press then changes the time edit alone, and Confirm joins its time
 * with the calendar's date. The two tables are built at first use and are hidden by clicks
 * elsewhere and by the hiding of the pop-up.
 */
#include "CComplexCalendarTimePopup.h"

#include "CTimeEditPopup.h"
#include "PopupPlacement.h"
#include "ui_CComplexCalendarTimePopupClass.h"

#include <QMouseEvent>
#include <QStandardItemModel>

CComplexCalendarTimePopup::CComplexCalendarTimePopup(QWidget* pParent)
    : QWidget(pParent, Qt::Popup), m_pUi(std::make_unique<Ui::CComplexCalendarTimePopupClass>())
{
    m_pUi->setupUi(this);
    // Lets this window take font and palette from its parent widget, which a separate window
    // otherwise does not.
    setAttribute(Qt::WA_WindowPropagation);
    m_pTimeModel = new QStandardItemModel(this);
    m_pUi->m_pListView->setModel(m_pTimeModel);
    connect(m_pUi->m_pCalendarWidget, &CCalendarWidget::CurrentPageChanged, this,
            &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_pUi->m_pCalendarWidget, &CCalendarWidget::clicked, this,
            &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_pUi->m_pListView, &QListView::clicked, this, &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    // Has to follow setModel, which gives the view the selection model connected here.
    connect(m_pUi->m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CComplexCalendarTimePopup::OnSelectionChanged);
    connect(m_pUi->m_pTimeEdit, &CTimeEdit::SignalClicked, this,
            &CComplexCalendarTimePopup::OnClickedTimeEdit);
    connect(m_pUi->m_pConfirmBtn, &QPushButton::clicked, this,
            &CComplexCalendarTimePopup::OnClickedConfirmBtn);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it.
CComplexCalendarTimePopup::~CComplexCalendarTimePopup() = default;

void CComplexCalendarTimePopup::SetDateRange(const QDate& minDate, const QDate& maxDate)
{
    m_pUi->m_pCalendarWidget->SetDateRange(minDate, maxDate);
}

void CComplexCalendarTimePopup::SetDateTime(const QDateTime& dateTime)
{
    // Kept as the value that OnClickedConfirmBtn compares the choice with.
    m_dateTime = dateTime;
    m_pUi->m_pCalendarWidget->SetSelectedDate(dateTime.date());
    m_pTimeModel->clear();
    const QTime time = dateTime.time();
    m_pUi->m_pTimeEdit->setTime(time);

    // The nearest half hour; from 23:45 on it is the next midnight, counted as 00:00.
    const int m = time.minute() + 15;
    // Minutes up to 15 round down, 16 to 44 give the half hour, and 45 on gives the next hour:
    // 10:20 makes m 35 and the result 630, that is 10:30.
    int iHalfHour = time.hour() * 60;
    if (m > 30 && m < 60)
        iHalfHour += 30;
    else if (m >= 60)
        iHalfHour += 60;
    if (iHalfHour >= 24 * 60)
        iHalfHour = 0;
    // Starts three steps earlier so that the rounded time stands in the middle: 10:30 lists 09:00
    // to 12:00. Up to 01:30 the list starts at 00:00 instead.
    int iFirst = iHalfHour <= 90 ? 0 : iHalfHour - 90;
    for (int i = 0; i < 7; ++i)
    {
        // The remainder carries the list past midnight: 23:30 starts at 1320 (22:00), and its last
        // entry, 1500, becomes 60, shown as 01:00.
        const int iMinutes = (iFirst + 30 * i) % (24 * 60);
        auto* pItem =
            new QStandardItem(QTime(iMinutes / 60, iMinutes % 60).toString(QStringLiteral("hh:mm")));
        pItem->setEditable(false);
        m_pTimeModel->appendRow(pItem);
    }
}

void CComplexCalendarTimePopup::OnSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    const QModelIndexList indexes = selected.indexes();
    // A change that merely deselects leaves the time as it is.
    if (indexes.isEmpty())
        return;
    const QTime chosen = QTime::fromString(indexes.first().data().toString(), QStringLiteral("hh:mm"));
    const QTime current = m_pUi->m_pTimeEdit->time();
    // The list has no seconds, so those of the time edit stay.
    m_pUi->m_pTimeEdit->setTime(QTime(chosen.hour(), chosen.minute(), current.second()));
}

// Takes the pointer by reference so that the table made on the first call lands in the member;
// later calls reuse it with its one connection. The frame owns the table.
CTimeEditPopup* CComplexCalendarTimePopup::ShowTable(CTimeEditPopup*& pTable, int iSection)
{
    if (pTable == nullptr)
    {
        pTable = new CTimeEditPopup(iSection, m_pUi->frame);
        // Its bottom-right corner touches the time edit's top-right corner (both in the frame).
        const QPoint editTopRight = m_pUi->m_pTimeEdit->geometry().topRight();
        pTable->move(editTopRight.x() - pTable->width(), editTopRight.y() - pTable->height());
        connect(pTable, &CTimeEditPopup::SignalTimeChanged, m_pUi->m_pTimeEdit, &CTimeEdit::OnChangeTime);
    }
    pTable->raise();
    pTable->show();
    return pTable;
}

void CComplexCalendarTimePopup::OnClickedTimeEdit()
{
    switch (m_pUi->m_pTimeEdit->CursorSection())
    {
    case QDateTimeEdit::HourSection:
        if (m_pMinuteTable != nullptr)
            m_pMinuteTable->hide();
        ShowTable(m_pHourTable, QDateTimeEdit::HourSection);
        break;
    case QDateTimeEdit::MinuteSection:
    case QDateTimeEdit::SecondSection:
        // Seconds share the minute table: CTimeEdit::OnChangeTime puts the number into the section
        // under the cursor, so a press on 55 sets the seconds when the cursor stands there.
        ShowTable(m_pMinuteTable, QDateTimeEdit::MinuteSection);
        if (m_pHourTable != nullptr)
            m_pHourTable->hide();
        break;
    default:
        OnHidePopupTimeWnd();
        break;
    }
}

void CComplexCalendarTimePopup::OnHidePopupTimeWnd()
{
    if (m_pHourTable != nullptr)
        m_pHourTable->hide();
    if (m_pMinuteTable != nullptr)
        m_pMinuteTable->hide();
}

void CComplexCalendarTimePopup::OnClickedConfirmBtn()
{
    // Closes first, so receivers of the signal run with the pop-up already gone. An unchanged date
    // and time is not reported.
    close();
    const QDateTime chosen(m_pUi->m_pCalendarWidget->GetSelectedDate(), m_pUi->m_pTimeEdit->time());
    if (chosen != m_dateTime)
        emit SignalNewDateSelected(chosen);
}

void CComplexCalendarTimePopup::mousePressEvent(QMouseEvent* pEvent)
{
    // Must precede the base handler, which closes a pop-up on a press outside it; the mark would
    // come too late after that.
    KeepPressFromReplay(this, pEvent->globalPosition().toPoint());
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(pEvent);
}

void CComplexCalendarTimePopup::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    // Without an explicit hide, an open table would reappear with its parent at the next show.
    OnHidePopupTimeWnd();
}

#include "moc_CComplexCalendarTimePopup.cpp"
