/*
 * Offers a calendar as one widget whose properties, setters and slots pass their values on to a
 * separate model and table. Three things move independently: the selected date, the cursor and the
 * shown page, so browsing does not select. User input enters through the protected slots and comes
 * out as the public signals, while the private refresh methods bring the table and the bar back in
 * line with the model.
 */
#pragma once

#include <QAbstractItemView>
#include <QDate>
#include <QList>
#include <QMap>
#include <QTextCharFormat>
#include <QWidget>

// Only pointers to these types are used here, so code that calls into Model(), View() or
// Navigator() has to include their headers itself.
class CCalendarDelegate;
class CCalendarModel;
class CCalendarTextNavigator;
class CCalendarView;
class QItemSelectionModel;
class QLabel;
class QToolButton;

// The program's month calendar: a dark bar that steps months and years over a grey panel with the day
// table. Holds one selected date (or, in range mode, a span) inside optional limits, takes typed dates
// and draws a small triangle into the corner of every marked date.
class CCalendarWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QDate SelectedDate READ GetSelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate MinimumDate READ GetMinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate MaximumDate READ GetMaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek FirstDayOfWeek READ GetFirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(bool gridVisible READ IsGridVisible WRITE SetGridVisible)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(HorizontalHeaderFormat GetHorizontalHeaderFormat READ GetHorizontalHeaderFormat WRITE
                   SetHorizontalHeaderFormat)
    Q_PROPERTY(VerticalHeaderFormat GetVerticalHeaderFormat READ GetVerticalHeaderFormat WRITE
                   SetVerticalHeaderFormat)
    Q_PROPERTY(
        bool headerVisible READ IsNavigationBarVisible WRITE SetHeaderVisible STORED false DESIGNABLE false)
    Q_PROPERTY(bool navigationBarVisible READ IsNavigationBarVisible WRITE SetNavigationBarVisible)
    Q_PROPERTY(bool dateEditEnabled READ IsDateEditEnabled WRITE SetDateEditEnabled)
    Q_PROPERTY(int DateEditAcceptDelay READ GetDateEditAcceptDelay WRITE SetDateEditAcceptDelay)

public:
    // Cast to and from the model's header format, so the numbers must stay in line with it.
    enum HorizontalHeaderFormat
    {
        NoHorizontalHeader = 0,
        SingleLetterDayNames = 1,
        ShortDayNames = 2,
        LongDayNames = 3
    };
    Q_ENUM(HorizontalHeaderFormat)

    enum VerticalHeaderFormat
    {
        NoVerticalHeader = 0,
        ISOWeekNumbers = 1
    };
    Q_ENUM(VerticalHeaderFormat)

    enum SelectionMode
    {
        // The values are Qt's own, because the mode is cast straight to and from that of the
        // table. A further mode would also need a branch in RefreshSelection, which ignores modes
        // it does not list.
        NoSelection = QAbstractItemView::NoSelection,
        SingleSelection = QAbstractItemView::SingleSelection,
        MultiSelection = QAbstractItemView::MultiSelection
    };
    Q_ENUM(SelectionMode)

    explicit CCalendarWidget(QWidget* pParent = nullptr, Qt::WindowFlags flags = {});
    ~CCalendarWidget() override;

    QDate GetSelectedDate() const;
    QDate GetMinimumDate() const;
    void SetMinimumDate(const QDate& date);
    QDate GetMaximumDate() const;
    void SetMaximumDate(const QDate& date);
    void GetSelectDateRange(QDate& dtBegin, QDate& dtEnd) const;
    void SetSelectDateRange(const QDate& dtBegin, const QDate& dtEnd);
    int GetShownYear() const;
    int GetShownMonth() const;
    Qt::DayOfWeek GetFirstDayOfWeek() const;
    void SetFirstDayOfWeek(Qt::DayOfWeek dayOfWeek);
    bool IsGridVisible() const;
    SelectionMode GetSelectionMode() const;
    void SetSelectionMode(SelectionMode mode);
    HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    void SetHorizontalHeaderFormat(HorizontalHeaderFormat format);
    VerticalHeaderFormat GetVerticalHeaderFormat() const;
    void SetVerticalHeaderFormat(VerticalHeaderFormat format);
    void SetOtherMonthDaysShown(bool bShow);
    QTextCharFormat GetHeaderTextFormat() const;
    void SetHeaderTextFormat(const QTextCharFormat& format);
    QTextCharFormat GetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek) const;
    void SetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format);
    QMap<QDate, QTextCharFormat> GetDateTextFormats() const;
    QTextCharFormat GetDateTextFormat(const QDate& date) const;
    void SetDateTextFormat(const QDate& date, const QTextCharFormat& format);
    // Tells what was asked for, not whether typing works at the moment: in NoSelection mode it can
    // be true while typing is off.
    bool IsDateEditEnabled() const { return m_bDateEditEnabled; }
    void SetDateEditEnabled(bool bEnable);
    int GetDateEditAcceptDelay() const;
    void SetDateEditAcceptDelay(int iDelay);
    bool IsNavigationBarVisible() const { return m_bNavigationBarVisible; }
    void SetHeaderVisible(bool bVisible) { SetNavigationBarVisible(bVisible); }

    void updateCell(const QDate& date);
    void UpdateCells();
    void AddDateMark(const QDate& date, int iKind);
    void ClearDateMarks(int iKind);
    void RemoveDateMark(const QDate& date);
    int GetDateMarkType(const QDate& date) const;
    bool HasDateMark(const QDate& date) const;
    QColor GetDateMarkColor(int iKind) const;

    // Virtual, so a derived calendar can draw more into a cell; calling this version first keeps
    // the date and its mark.
    virtual void PaintCell(QPainter* pPainter, const QRect& rect, const QDate& date) const;

    // For the cell delegate and for tests.
    CCalendarModel* Model() const { return m_pModel; }
    // The calendar keeps ownership of what these accessors return. Changes made directly on the
    // model do not refresh the labels, the buttons or the selection.
    CCalendarView* View() const { return m_pView; }
    CCalendarTextNavigator* Navigator() const { return m_pNavigator; }
    QToolButton* PrevMonthButton() const { return m_pPrevMonth; }
    QToolButton* NextMonthButton() const { return m_pNextMonth; }
    QToolButton* PrevYearButton() const { return m_pPrevYear; }
    QToolButton* NextYearButton() const { return m_pNextYear; }
    QLabel* MonthLabel() const { return m_pMonthLabel; }
    QLabel* YearLabel() const { return m_pYearLabel; }
    // The date under the table's current cell, which can differ from the selected date.
    // SetCurrentPage allows for an invalid result and then uses the selected date.
    QDate GetCursorDate() const;

signals:
    // Follows a new selected date from code, from the user or from tighter limits. SetSelectedDate
    // also emits it when only the cursor was elsewhere.
    void SelectionChanged();
    void clicked(QDate date);
    void activated(QDate date);
    // Passed on directly from the model, so it can arrive before the table and the labels have
    // caught up.
    void SignalDateChanged(QDate dt);
    // Reports ranges coming from the table; SetSelectDateRange does not emit it.
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);
    // Sent only when the page really changes, not for a request to show the current one.
    void CurrentPageChanged(int iYear, int iMonth);
    // Means that the pointer is outside at the time of the check. It can come shortly after
    // showing, without the pointer ever having been inside.
    void LeaveCalendar();

public slots:
    void SetSelectedDate(const QDate& date);
    void SetDateRange(const QDate& minDate, const QDate& maxDate);
    void SetCurrentPage(int iYear, int iMonth);
    void SetGridVisible(bool bShow);
    void SetNavigationBarVisible(bool bVisible);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();
    void ShowSelectedDate();
    void ShowToDay();
    void OnCallJudgePos();

protected:
    bool event(QEvent* pEvent) override;

protected slots:
    void OnShowDate(QDate date);
    // Connecting to one of these three needs qOverload, since the bare name is ambiguous.
    void OnChangeDate(QDate date);
    void OnChangeDate(QDate date, bool bChangeMonth);
    void OnChangeDate(QDate date, bool bChangeMonth, bool bChangeDate);
    void OnSlotSelectDate(QDate dtBegin, QDate dtEnd);
    void OnEditingFinished();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();

private:
    void BuildNavigationBar();
    void RefreshNavigationLabels();
    void RefreshNavigationButtons();
    void RefreshSelection();
    void ShowPage(int iYear, int iMonth);
    void MoveToDate(const QDate& date);
    void EnableKeyboardEntry(bool bEnable);
    void AfterLimitChange(const QDate& oldDate);
    void RepaintView();

    // Maps a mark's kind to its dates. The lists are unsorted and may repeat a date, also across
    // kinds; lookups go from the lowest kind upwards.
    QMap<int, QList<QDate>> m_dateMarks;
    // The single store for dates, limits, page and formats. This class keeps no copies, so there
    // is nothing to synchronise beyond the display.
    CCalendarModel* m_pModel = nullptr;
    CCalendarView* m_pView = nullptr;
    CCalendarDelegate* m_pDelegate = nullptr;
    // Belongs to the table. Giving the table another model would replace it, and this pointer
    // would have to be fetched again.
    QItemSelectionModel* m_pSelectionModel = nullptr;
    CCalendarTextNavigator* m_pNavigator = nullptr;
    // Starts as false so that the constructor's SetDateEditEnabled(true) gets past its check for
    // an unchanged value.
    bool m_bDateEditEnabled = false;
    QToolButton* m_pNextMonth = nullptr;
    QToolButton* m_pPrevMonth = nullptr;
    QLabel* m_pMonthLabel = nullptr;
    QToolButton* m_pNextYear = nullptr;
    QToolButton* m_pPrevYear = nullptr;
    QLabel* m_pYearLabel = nullptr;
    QWidget* m_pNavBarBackground = nullptr;
    // Kept separately because Qt reports the bar as not visible as long as the calendar itself is
    // hidden.
    bool m_bNavigationBarVisible = true;
};
