/*
 * Puts a calendar together from a date model, a day table, a cell delegate and a handler for typed
 * dates, and keeps them in step. The model holds the selected date, the range, the limits and the
 * shown page; setters and slots here write to it, then refresh the table selection, the labels and
 * the buttons from what it holds. Input arrives as signals of the table, the buttons and the
 * typing handler and leaves as this widget's own signals. The cursor, which is the table's current
 * cell, can move and turn the page without changing the selected date.
 */
#include "CCalendarWidget.h"

#include "CCalendarDelegate.h"
#include "CCalendarModel.h"
#include "CCalendarTextNavigator.h"
#include "CCalendarView.h"
#include "Public/InterfaceLocale.h"
#include "Public/UiUtilities.h"

#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

CCalendarWidget::CCalendarWidget(QWidget* pParent, Qt::WindowFlags flags) : QWidget(pParent, flags)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setObjectName(QStringLiteral("CCalendarWidget"));
    // Set before the labels are first filled, because the month name is taken from this widget's
    // locale. Without an interface locale the widget keeps the one it has.
    if (const std::optional<QLocale> locale = GetInterfaceLocale())
        setLocale(*locale);

    auto* pOuterLayout = new QVBoxLayout(this);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("pFrameBack"));
    auto* pGrid = new QGridLayout(pFrame);

    m_pModel = new CCalendarModel(pFrame);
    QTextCharFormat weekend;
    weekend.setForeground(QBrush(Qt::red));
    m_pModel->WeekdayFormats().insert(Qt::Saturday, weekend);
    m_pModel->WeekdayFormats().insert(Qt::Sunday, weekend);

    m_pView = new CCalendarView(pFrame);
    m_pView->setModel(m_pModel);
    m_pModel->SetView(m_pView);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int i = 0; i < 8; ++i)
        m_pView->horizontalHeader()->resizeSection(i, 25);
    m_pView->horizontalHeader()->setSectionsClickable(false);
    m_pView->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pView->verticalHeader()->setSectionsClickable(false);
    // Fetched after setModel, because Qt gives the view a new selection model there.
    m_pSelectionModel = m_pView->selectionModel();

    // Needs the model, the view and the selection model in place: it reads dates from the model
    // and, through ShowPage, may refresh the table.
    BuildNavigationBar();

    m_pView->setFrameStyle(QFrame::NoFrame);
    m_pDelegate = new CCalendarDelegate(this, this);
    m_pView->setItemDelegate(m_pDelegate);

    RefreshSelection();
    // Needed even though BuildNavigationBar ends with ShowPage, which skips the labels when the
    // model already shows the right page.
    RefreshNavigationLabels();

    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the calendar lands on the table, so key events arrive there. That is why
    // EnableKeyboardEntry puts its event filter on the table.
    setFocusProxy(m_pView);
    m_pView->setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    connect(m_pModel, &CCalendarModel::SignalDateChanged, this, &CCalendarWidget::SignalDateChanged);
    connect(m_pView, &CCalendarView::showDate, this, &CCalendarWidget::OnShowDate);
    connect(m_pView, &CCalendarView::changeDate, this,
            qOverload<QDate, bool, bool>(&CCalendarWidget::OnChangeDate));
    connect(m_pView, &CCalendarView::clicked, this, &CCalendarWidget::clicked);
    connect(m_pView, &CCalendarView::editingFinished, this, &CCalendarWidget::OnEditingFinished);
    connect(m_pView, &CCalendarView::SignalSelectDate, this, &CCalendarWidget::OnSlotSelectDate);
    connect(m_pPrevMonth, &QToolButton::clicked, this, &CCalendarWidget::OnPrevMonthClicked);
    connect(m_pNextMonth, &QToolButton::clicked, this, &CCalendarWidget::OnNextMonthClicked);
    connect(m_pPrevYear, &QToolButton::clicked, this, &CCalendarWidget::OnPrevYearClicked);
    connect(m_pNextYear, &QToolButton::clicked, this, &CCalendarWidget::OnNextYearClicked);

    pGrid->addWidget(m_pView, 0, 0);
    pGrid->setContentsMargins(4, 0, 4, 2);
    pOuterLayout->setContentsMargins(0, 0, 0, 0);
    pOuterLayout->setSpacing(0);
    pOuterLayout->addWidget(m_pNavBarBackground);
    pOuterLayout->addWidget(pFrame);

    // Must exist before SetDateEditEnabled and SetSelectionMode, since both reach
    // EnableKeyboardEntry, which uses it without a null check.
    m_pNavigator = new CCalendarTextNavigator(this);
    SetDateEditEnabled(true);

    SetVerticalHeaderFormat(NoVerticalHeader);
    SetHorizontalHeaderFormat(SingleLetterDayNames);

    setFixedSize(183, 200);
    setMask(TopRoundedRectRegion(QRect(0, 0, 187, 200), 2));
    SetSelectionMode(SingleSelection);
    SetOtherMonthDaysShown(true);
}

// Nothing is deleted by hand: the frame, the bar, its buttons and labels are Qt children and go
// with their parents.
CCalendarWidget::~CCalendarWidget() = default;

// Creates the bar and its children, but leaves adding it to the outer layout and connecting the
// clicks to the constructor.
void CCalendarWidget::BuildNavigationBar()
{
    m_pNavBarBackground = new QWidget(this);
    m_pNavBarBackground->setObjectName(QStringLiteral("qt_calendar_navigationbar"));
    m_pNavBarBackground->setAutoFillBackground(true);
    m_pNavBarBackground->setFixedHeight(26);

    auto makeButton = [this](const char* pszName, const char* pszIcon)
    {
        auto* pButton = new QToolButton(m_pNavBarBackground);
        pButton->setAutoRaise(true);
        pButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
        // The year buttons pass null and stay unnamed, so a style sheet rule by object name can
        // reach only the month buttons.
        if (pszName != nullptr)
            pButton->setObjectName(QString::fromLatin1(pszName));
        pButton->setIcon(QIcon(QString::fromLatin1(pszIcon)));
        return pButton;
    };
    m_pPrevMonth = makeButton("qt_calendar_prevmonth", ":/images/public/Calendar/CalendarPre.png");
    m_pNextMonth = makeButton("qt_calendar_nextmonth", ":/images/public/Calendar/CalendarNext.png");
    m_pPrevYear = makeButton(nullptr, ":/images/public/Calendar/CalendarPre.png");
    m_pNextYear = makeButton(nullptr, ":/images/public/Calendar/CalendarNext.png");

    QFont boldFont = font();
    boldFont.setBold(true);
    m_pMonthLabel = new QLabel(m_pNavBarBackground);
    m_pMonthLabel->setObjectName(QStringLiteral("qt_calendar_m_monthlabel"));
    m_pMonthLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_pMonthLabel->setFont(boldFont);
    m_pYearLabel = new QLabel(m_pNavBarBackground);
    m_pYearLabel->setObjectName(QStringLiteral("qt_calendar_m_yearlabel"));
    m_pYearLabel->setFixedWidth(30);
    m_pYearLabel->setAlignment(Qt::AlignCenter);
    m_pYearLabel->setFont(boldFont);

    auto* pLayout = new QHBoxLayout(m_pNavBarBackground);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pPrevMonth);
    pLayout->addWidget(m_pMonthLabel);
    pLayout->addWidget(m_pNextMonth);
    pLayout->addItem(new QSpacerItem(10, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    pLayout->addWidget(m_pPrevYear);
    pLayout->addWidget(m_pYearLabel);
    pLayout->addWidget(m_pNextYear);

    RefreshNavigationButtons();
    const QDate date = m_pModel->GetDate();
    ShowPage(date.year(), date.month());
}

QDate CCalendarWidget::GetSelectedDate() const
{
    return m_pModel->GetDate();
}

// Selects a date from code and turns to its page. An invalid date is ignored.
void CCalendarWidget::SetSelectedDate(const QDate& date)
{
    // The cursor is compared too: after the user has browsed to another month, setting the same
    // date again still brings its page back.
    if (!date.isValid() || (date == m_pModel->GetDate() && date == GetCursorDate()))
        return;
    m_pModel->SetDate(date);
    // ShowPage refreshes the selection only when the page changes, so this covers a new date on
    // the page already shown.
    RefreshSelection();
    const QDate selected = m_pModel->GetDate();
    ShowPage(selected.year(), selected.month());
    // Typing starts from the date shown.
    m_pNavigator->SetDate(selected);
    emit SelectionChanged();
}

QDate CCalendarWidget::GetMinimumDate() const
{
    return m_pModel->GetMinDate();
}

QDate CCalendarWidget::GetMaximumDate() const
{
    return m_pModel->GetMaxDate();
}

// Shared end of the three limit setters, which must read oldDate before they touch the model. The
// buttons depend on the limits and are refreshed in any case; the rest runs only if the new limits
// moved the selected date.
void CCalendarWidget::AfterLimitChange(const QDate& oldDate)
{
    RefreshNavigationButtons();
    const QDate date = m_pModel->GetDate();
    if (date == oldDate)
        return;
    RefreshSelection();
    ShowPage(date.year(), date.month());
    m_pNavigator->SetDate(date);
    emit SelectionChanged();
}

void CCalendarWidget::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->GetMinDate())
        return;
    const QDate oldDate = m_pModel->GetDate();
    m_pModel->SetMinDate(date);
    AfterLimitChange(oldDate);
}

void CCalendarWidget::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->GetMaxDate())
        return;
    const QDate oldDate = m_pModel->GetDate();
    m_pModel->SetMaxDate(date);
    AfterLimitChange(oldDate);
}

// One invalid limit rejects both. Handing the pair to the model in one call means at most one
// SelectionChanged, where two separate setters could give two.
void CCalendarWidget::SetDateRange(const QDate& minDate, const QDate& maxDate)
{
    if (!minDate.isValid() || !maxDate.isValid() ||
        (minDate == m_pModel->GetMinDate() && maxDate == m_pModel->GetMaxDate()))
        return;
    const QDate oldDate = m_pModel->GetDate();
    m_pModel->SetDateLimits(minDate, maxDate);
    AfterLimitChange(oldDate);
}

void CCalendarWidget::GetSelectDateRange(QDate& dtBegin, QDate& dtEnd) const
{
    dtBegin = m_pModel->GetRangeBegin();
    dtEnd = m_pModel->GetRangeEnd();
}

// Sets the range from code and makes its first day the selected date. Neither SelectionChanged nor
// SignalSelectDate is emitted here.
void CCalendarWidget::SetSelectDateRange(const QDate& dtBegin, const QDate& dtEnd)
{
    if (!dtBegin.isValid() || !dtEnd.isValid() ||
        (dtBegin == m_pModel->GetRangeBegin() && dtEnd == m_pModel->GetRangeEnd()))
        return;
    m_pModel->SetSelectRange(dtBegin, dtEnd);
    m_pModel->SetDate(dtBegin);
    RefreshSelection();
    const QDate date = m_pModel->GetDate();
    ShowPage(date.year(), date.month());
}

int CCalendarWidget::GetShownYear() const
{
    return m_pModel->GetShownYear();
}

int CCalendarWidget::GetShownMonth() const
{
    return m_pModel->GetShownMonth();
}

QDate CCalendarWidget::GetCursorDate() const
{
    const QModelIndex index = m_pView->currentIndex();
    return m_pModel->GetCellDate(index.row(), index.column());
}

// Turns to a page and takes the cursor along on the same day of the month; the selected date stays
// as it is. The cursor is read before ShowPage, because the RefreshSelection in there can move the
// current cell to the selected date.
void CCalendarWidget::SetCurrentPage(int iYear, int iMonth)
{
    QDate cursor = GetCursorDate();
    if (!cursor.isValid())
        cursor = m_pModel->GetDate();
    // Shortens the day to fit the new month: a cursor on 31 January going to February 2023 gives
    // min(31, 28) = 28.
    const int iDay = std::min(cursor.day(), QDate(iYear, iMonth, 1).daysInMonth());
    ShowPage(iYear, iMonth);
    int iRow = -1;
    int iColumn = -1;
    m_pModel->GetDateCell(QDate(iYear, iMonth, iDay), iRow, iColumn);
    // NoUpdate moves the current cell without touching which cells are selected. A date without a
    // cell leaves the cursor alone.
    if (iRow >= 0 && iColumn >= 0)
        m_pSelectionModel->setCurrentIndex(m_pModel->index(iRow, iColumn), QItemSelectionModel::NoUpdate);
}

void CCalendarWidget::ShowNextMonth()
{
    const int iYear = GetShownYear();
    const int iMonth = GetShownMonth();
    // December rolls over into the next year: 12/2024 becomes 1/2025.
    if (iMonth == 12)
        SetCurrentPage(iYear + 1, 1);
    else
        SetCurrentPage(iYear, iMonth + 1);
}

void CCalendarWidget::ShowPreviousMonth()
{
    const int iYear = GetShownYear();
    const int iMonth = GetShownMonth();
    // January rolls back into the year before: 1/2025 becomes 12/2024.
    if (iMonth == 1)
        SetCurrentPage(iYear - 1, 12);
    else
        SetCurrentPage(iYear, iMonth - 1);
}

// Keeps the month. A cursor on 29 February 2024 lands on 28 February 2025, through the day limit
// in SetCurrentPage.
void CCalendarWidget::ShowNextYear()
{
    SetCurrentPage(GetShownYear() + 1, GetShownMonth());
}

void CCalendarWidget::ShowPreviousYear()
{
    SetCurrentPage(GetShownYear() - 1, GetShownMonth());
}

// Brings back the month of the selected date, but the cursor keeps its own day: with 20 June
// selected and the cursor on 5 March, it goes to 5 June.
void CCalendarWidget::ShowSelectedDate()
{
    const QDate date = GetSelectedDate();
    SetCurrentPage(date.year(), date.month());
}

// Turns to the current month without selecting today; the cursor keeps its day of the month here
// as well.
void CCalendarWidget::ShowToDay()
{
    const QDate date = QDate::currentDate();
    SetCurrentPage(date.year(), date.month());
}

Qt::DayOfWeek CCalendarWidget::GetFirstDayOfWeek() const
{
    return static_cast<Qt::DayOfWeek>(m_pModel->GetFirstWeekDay());
}

void CCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek dayOfWeek)
{
    if (m_pModel->GetFirstWeekDay() == dayOfWeek)
        return;
    m_pModel->SetFirstWeekDay(dayOfWeek);
    // The same date now sits in another column, so its cell has to be selected anew.
    RefreshSelection();
}

bool CCalendarWidget::IsGridVisible() const
{
    return m_pView->showGrid();
}

void CCalendarWidget::SetGridVisible(bool bShow)
{
    m_pView->setShowGrid(bShow);
    RepaintView();
}

// The cells are painted on the viewport, so the update goes there and not to the table itself;
// updateGeometry tells the layout that the size hint may have changed.
void CCalendarWidget::RepaintView()
{
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

CCalendarWidget::SelectionMode CCalendarWidget::GetSelectionMode() const
{
    return static_cast<SelectionMode>(m_pView->selectionMode());
}

void CCalendarWidget::SetSelectionMode(SelectionMode mode)
{
    m_pView->setSelectionMode(static_cast<QAbstractItemView::SelectionMode>(mode));
    // NoSelection switches typing off but leaves m_bDateEditEnabled alone, so going back to
    // SingleSelection switches it on again without another call.
    EnableKeyboardEntry(m_bDateEditEnabled && mode != NoSelection);
    RefreshSelection();
}

CCalendarWidget::HorizontalHeaderFormat CCalendarWidget::GetHorizontalHeaderFormat() const
{
    return static_cast<HorizontalHeaderFormat>(m_pModel->GetHeaderFormat());
}

void CCalendarWidget::SetHorizontalHeaderFormat(HorizontalHeaderFormat format)
{
    if (m_pModel->GetHeaderFormat() == format)
        return;
    m_pModel->SetHeaderFormat(format);
    RepaintView();
}

CCalendarWidget::VerticalHeaderFormat CCalendarWidget::GetVerticalHeaderFormat() const
{
    return m_pModel->IsWeekNumbersShown() ? ISOWeekNumbers : NoVerticalHeader;
}

void CCalendarWidget::SetVerticalHeaderFormat(VerticalHeaderFormat format)
{
    // The model keeps a plain flag, so a value other than ISOWeekNumbers hides the week numbers.
    const bool bShow = format == ISOWeekNumbers;
    if (m_pModel->IsWeekNumbersShown() != bShow)
        m_pModel->SetWeekNumbersShown(bShow);
    RepaintView();
}

void CCalendarWidget::SetOtherMonthDaysShown(bool bShow)
{
    if (m_pModel->IsOtherMonthDaysShown() == bShow)
        return;
    m_pModel->SetOtherMonthDaysShown(bShow);
    m_pView->viewport()->update();
}

QTextCharFormat CCalendarWidget::GetHeaderTextFormat() const
{
    return m_pModel->HeaderFormat();
}

void CCalendarWidget::SetHeaderTextFormat(const QTextCharFormat& format)
{
    // Writes straight into the model's format through the returned reference, so the repaint has
    // to be asked for here.
    m_pModel->HeaderFormat() = format;
    RepaintView();
}

QTextCharFormat CCalendarWidget::GetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek) const
{
    // A day without a format of its own gives a default one, and the lookup adds no entry to the
    // map.
    return m_pModel->WeekdayFormats().value(dayOfWeek);
}

void CCalendarWidget::SetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format)
{
    m_pModel->WeekdayFormats()[dayOfWeek] = format;
    RepaintView();
}

QMap<QDate, QTextCharFormat> CCalendarWidget::GetDateTextFormats() const
{
    return m_pModel->DateFormats();
}

QTextCharFormat CCalendarWidget::GetDateTextFormat(const QDate& date) const
{
    return m_pModel->DateFormats().value(date);
}

// A null date removes the formats of all dates. Passing a default format for a real date stores an
// entry for it and does not erase one.
void CCalendarWidget::SetDateTextFormat(const QDate& date, const QTextCharFormat& format)
{
    if (date.isNull())
        m_pModel->DateFormats().clear();
    else
        m_pModel->DateFormats()[date] = format;
    RepaintView();
}

void CCalendarWidget::SetDateEditEnabled(bool bEnable)
{
    if (m_bDateEditEnabled == bEnable)
        return;
    m_bDateEditEnabled = bEnable;
    // In NoSelection mode the wish is only remembered; SetSelectionMode acts on it later.
    EnableKeyboardEntry(bEnable && GetSelectionMode() != NoSelection);
}

int CCalendarWidget::GetDateEditAcceptDelay() const
{
    return m_pNavigator->GetAcceptDelay();
}

void CCalendarWidget::SetDateEditAcceptDelay(int iDelay)
{
    m_pNavigator->SetAcceptDelay(iDelay);
}

void CCalendarWidget::SetNavigationBarVisible(bool bVisible)
{
    m_bNavigationBarVisible = bVisible;
    m_pNavBarBackground->setVisible(bVisible);
    updateGeometry();
}

// Repaints the cell of one date, which is cheaper than the whole table. A date without a cell on
// the shown page needs no work.
void CCalendarWidget::updateCell(const QDate& date)
{
    if (!date.isValid())
    {
        qWarning("CCalendarWidget::updateCell: Invalid date");
        return;
    }
    // A hidden widget is painted in full when it is shown, so nothing is lost by returning.
    if (!isVisible())
        return;
    int iRow = -1;
    int iColumn = -1;
    m_pModel->GetDateCell(date, iRow, iColumn);
    if (iRow < 0 || iColumn < 0)
        return;
    m_pView->viewport()->update(m_pView->visualRect(m_pModel->index(iRow, iColumn)));
}

void CCalendarWidget::UpdateCells()
{
    if (isVisible())
        m_pView->viewport()->update();
}

// Files the date under a kind, creating the list on first use. Duplicates are kept: a date added
// twice under one kind needs two calls of RemoveDateMark.
void CCalendarWidget::AddDateMark(const QDate& date, int iKind)
{
    m_dateMarks[iKind].append(date);
    updateCell(date);
}

void CCalendarWidget::ClearDateMarks(int iKind)
{
    m_dateMarks.remove(iKind);
    // The removed dates may lie anywhere on the page, so the whole table is repainted.
    m_pView->viewport()->update();
}

// Takes away one entry at most. QMap runs through its keys in ascending order, so a date marked
// under kinds 1 and 3 loses 1 first and is then reported as 3.
void CCalendarWidget::RemoveDateMark(const QDate& date)
{
    for (auto it = m_dateMarks.begin(); it != m_dateMarks.end(); ++it)
    {
        if (it->removeOne(date))
            break;
    }
    updateCell(date);
}

// Returns the lowest kind that holds the date, or -1 for none. Kind -1 is therefore not usable for
// a mark: PaintCell would take it for an unmarked date.
int CCalendarWidget::GetDateMarkType(const QDate& date) const
{
    for (auto it = m_dateMarks.cbegin(); it != m_dateMarks.cend(); ++it)
    {
        if (it->contains(date))
            return it.key();
    }
    return -1;
}

bool CCalendarWidget::HasDateMark(const QDate& date) const
{
    // Dereferencing a QMap iterator yields the value, so the lambda receives the date lists and
    // not the kinds.
    return std::any_of(m_dateMarks.cbegin(), m_dateMarks.cend(),
                       [&date](const QList<QDate>& dates) { return dates.contains(date); });
}

QColor CCalendarWidget::GetDateMarkColor(int) const
{
    // Only kinds 0 to 3 are named; any other kind is drawn like them rather than invisibly.
    return QColor(250, 90, 55, 255);
}

// The delegate paints first and the triangle goes on top, otherwise the cell's own drawing could
// cover it.
void CCalendarWidget::PaintCell(QPainter* pPainter, const QRect& rect, const QDate& date) const
{
    m_pDelegate->PaintDateCell(pPainter, rect, date);
    const int iKind = GetDateMarkType(date);
    if (iKind == -1)
        return;
    // The triangle's legs are a third of the shorter side, rounded down. A 25 by 20 cell at the
    // origin gives 20 / 3 = 6 and the corner (24, 19), so the points are (24, 19), (24, 13) and
    // (18, 19).
    const int s = std::min(rect.width(), rect.height()) / 3;
    const QPoint corner = rect.bottomRight();
    const QPoint triangle[3] = {corner, corner - QPoint(0, s), corner - QPoint(s, 0)};
    // Saved and restored so that the pen and brush set here do not carry over to whatever the
    // caller paints next.
    pPainter->save();
    pPainter->setPen(Qt::NoPen);
    pPainter->setBrush(QBrush(GetDateMarkColor(iKind)));
    pPainter->drawPolygon(triangle, 3);
    pPainter->restore();
}

void CCalendarWidget::RefreshNavigationLabels()
{
    // The standalone form is the one for a month name without a day beside it; some languages
    // inflect the two differently.
    m_pMonthLabel->setText(locale().standaloneMonthName(m_pModel->GetShownMonth(), QLocale::LongFormat));
    // Plain number formatting keeps group separators out of the year, which a locale-aware
    // conversion could add.
    m_pYearLabel->setText(QString::number(m_pModel->GetShownYear()));
}

void CCalendarWidget::RefreshNavigationButtons()
{
    const int iYear = m_pModel->GetShownYear();
    const int iMonth = m_pModel->GetShownMonth();
    const QDate minDate = m_pModel->GetMinDate();
    const QDate maxDate = m_pModel->GetMaxDate();
    // Both year and month must match, so a year button stays enabled close to a limit. With a
    // minimum of 15 March 2020 and the cursor on 10 April 2020, a step back aims at April 2019 and
    // MoveToDate stops it at 15 March 2020. An unset limit has year 0 and matches no page.
    const bool bAtMin = minDate.year() == iYear && minDate.month() == iMonth;
    const bool bAtMax = maxDate.year() == iYear && maxDate.month() == iMonth;
    m_pPrevMonth->setEnabled(!bAtMin);
    m_pPrevYear->setEnabled(!bAtMin);
    m_pNextMonth->setEnabled(!bAtMax);
    m_pNextYear->setEnabled(!bAtMax);
}

// The common way to turn the page; it does nothing if that page is already shown. The model goes
// first, because everything after it reads the new page from there.
void CCalendarWidget::ShowPage(int iYear, int iMonth)
{
    if (iYear == m_pModel->GetShownYear() && iMonth == m_pModel->GetShownMonth())
        return;
    m_pModel->SetShownPage(iYear, iMonth);
    RefreshNavigationLabels();
    // Receivers see the new page and labels, but the table selection and the buttons are refreshed
    // only after they return.
    emit CurrentPageChanged(iYear, iMonth);
    m_pView->RefreshGeometry();
    RefreshSelection();
    RefreshNavigationButtons();
}

// Moves the cursor to a date, turning the page if needed, and selects nothing. Unlike
// SetCurrentPage it first pulls the date inside the limits.
void CCalendarWidget::MoveToDate(const QDate& date)
{
    QDate target = date;
    // An invalid limit counts as no limit on that side.
    if (m_pModel->GetMinDate().isValid() && target < m_pModel->GetMinDate())
        target = m_pModel->GetMinDate();
    if (m_pModel->GetMaxDate().isValid() && target > m_pModel->GetMaxDate())
        target = m_pModel->GetMaxDate();
    if (!target.isValid())
        return;
    ShowPage(target.year(), target.month());
    int iRow = -1;
    int iColumn = -1;
    m_pModel->GetDateCell(target, iRow, iColumn);
    if (iRow >= 0 && iColumn >= 0)
        m_pSelectionModel->setCurrentIndex(m_pModel->index(iRow, iColumn), QItemSelectionModel::NoUpdate);
}

// Rebuilds the table's selection from the model. Call it whenever the date, the range, the page or
// the column order changes, since cells then stand for other dates.
void CCalendarWidget::RefreshSelection()
{
    if (m_pSelectionModel == nullptr)
        return;
    switch (m_pView->selectionMode())
    {
    // The view's mode governs user input, not direct calls on the selection model, so both modes
    // can share this branch.
    case QAbstractItemView::NoSelection:
    case QAbstractItemView::SingleSelection:
    {
        // Select only adds cells, so the old ones must go first. If the selected date has no cell
        // on this page, nothing is selected afterwards.
        m_pSelectionModel->clearSelection();
        int iRow = -1;
        int iColumn = -1;
        m_pModel->GetDateCell(m_pModel->GetDate(), iRow, iColumn);
        if (iRow >= 0 && iColumn >= 0)
            m_pSelectionModel->setCurrentIndex(m_pModel->index(iRow, iColumn),
                                               QItemSelectionModel::Select | QItemSelectionModel::Current);
        break;
    }
    case QAbstractItemView::MultiSelection:
    {
        m_pSelectionModel->clearSelection();
        const QDate end = m_pModel->GetRangeEnd();
        // Both ends are included: 3 to 5 May takes three passes. Days without a cell are skipped,
        // and the current cell ends on the last day that has one. An invalid first day or one
        // after the end selects nothing.
        for (QDate day = m_pModel->GetRangeBegin(); day.isValid() && day <= end; day = day.addDays(1))
        {
            int iRow = -1;
            int iColumn = -1;
            m_pModel->GetDateCell(day, iRow, iColumn);
            if (iRow >= 0 && iColumn >= 0)
                m_pSelectionModel->setCurrentIndex(m_pModel->index(iRow, iColumn),
                                                   QItemSelectionModel::Select);
        }
        break;
    }
    default:
        break;
    }
}

void CCalendarWidget::OnShowDate(QDate date)
{
    MoveToDate(date);
}

// Takes typed dates, whose signal carries just the date, and lets the page follow.
void CCalendarWidget::OnChangeDate(QDate date)
{
    OnChangeDate(date, true, false);
}

void CCalendarWidget::OnChangeDate(QDate date, bool bChangeMonth)
{
    OnChangeDate(date, bChangeMonth, false);
}

// Applies a date chosen by the user. bChangeMonth lets the page follow; bChangeDate forces the
// refresh and SelectionChanged even if the date is the same as before.
void CCalendarWidget::OnChangeDate(QDate date, bool bChangeMonth, bool bChangeDate)
{
    // A cursor key on a blank cell sends an invalid date: the selection stays where it is.
    if (!date.isValid())
        return;
    const QDate oldDate = m_pModel->GetDate();
    m_pModel->SetDate(date);
    // Read back, so that the page, the typing handler and the comparison below use what the model
    // holds and not the argument.
    const QDate newDate = m_pModel->GetDate();
    if (bChangeMonth)
        ShowPage(newDate.year(), newDate.month());
    if (newDate != oldDate || bChangeDate)
    {
        RefreshSelection();
        m_pNavigator->SetDate(newDate);
        emit SelectionChanged();
    }
}

// Stores a dragged range without touching the selected date. Receivers of the signal can already
// read the range, but its cells are selected only afterwards.
void CCalendarWidget::OnSlotSelectDate(QDate dtBegin, QDate dtEnd)
{
    m_pModel->SetSelectRange(dtBegin, dtEnd);
    emit SignalSelectDate(dtBegin, dtEnd);
    RefreshSelection();
}

// Reached from both the table and the typing handler, so either way of finishing ends in the same
// signal.
void CCalendarWidget::OnEditingFinished()
{
    emit activated(m_pModel->GetDate());
}

// Steps from the cursor, not from the selected date. Qt shortens the day where needed: 31 March
// 2023 goes to 28 February, and the next click to 28 January.
void CCalendarWidget::OnPrevMonthClicked()
{
    MoveToDate(GetCursorDate().addMonths(-1));
}

void CCalendarWidget::OnNextMonthClicked()
{
    MoveToDate(GetCursorDate().addMonths(1));
}

// From 29 February 2024 this gives 28 February 2023.
void CCalendarWidget::OnPrevYearClicked()
{
    MoveToDate(GetCursorDate().addYears(-1));
}

void CCalendarWidget::OnNextYearClicked()
{
    MoveToDate(GetCursorDate().addYears(1));
}

void CCalendarWidget::EnableKeyboardEntry(bool bEnable)
{
    // The handler's widget doubles as the on/off state. Without this check a repeated call would
    // connect the signals twice, and each typed date would run OnChangeDate twice.
    if ((m_pNavigator->GetWidget() != nullptr) == bEnable)
        return;
    if (bEnable)
    {
        m_pNavigator->SetWidget(this);
        connect(m_pNavigator, &CCalendarTextNavigator::dateChanged, this,
                qOverload<QDate>(&CCalendarWidget::OnChangeDate));
        connect(m_pNavigator, &CCalendarTextNavigator::editingFinished, this,
                &CCalendarWidget::OnEditingFinished);
        m_pView->installEventFilter(m_pNavigator);
    }
    else
    {
        m_pNavigator->SetWidget(nullptr);
        // Has to name the same overload as the connect above, or the connection would stay.
        disconnect(m_pNavigator, &CCalendarTextNavigator::dateChanged, this,
                   qOverload<QDate>(&CCalendarWidget::OnChangeDate));
        disconnect(m_pNavigator, &CCalendarTextNavigator::editingFinished, this,
                   &CCalendarWidget::OnEditingFinished);
        m_pView->removeEventFilter(m_pNavigator);
    }
}

// Asks for the real pointer position, so a Leave event with the pointer still inside reports
// nothing. At the fixed size of 183 by 200, x = 182 is inside and x = 183 is outside.
void CCalendarWidget::OnCallJudgePos()
{
    const QPoint pos = mapFromGlobal(QCursor::pos());
    if (!rect().contains(pos))
        emit LeaveCalendar();
}

bool CCalendarWidget::event(QEvent* pEvent)
{
    // A pointer that was never over the calendar causes no Leave event, so showing it starts a
    // check of its own 100 ms later. Having this widget as context cancels that check if the
    // calendar is destroyed first.
    if (pEvent->type() == QEvent::Leave)
        OnCallJudgePos();
    else if (pEvent->type() == QEvent::Show)
        QTimer::singleShot(100, this, &CCalendarWidget::OnCallJudgePos);
    return QWidget::event(pEvent);
}

#include "moc_CCalendarWidget.cpp"
