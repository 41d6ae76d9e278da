/*
 * Shows rows of time bars over one shared time axis and turns mouse input into filter popups,
 * drags and click signals. Items for a row pass through the time window, which adds them to that
 * row's series at the row's height in the content. A press either goes to a menu icon or begins a
 * drag; the release ends the move and reports the rows whose band was hit. A popup's place in its
 * list is the row it filters.
 */
#include "CMultiTimeSlider.h"

#include "CAxisSeries.h"
#include "CBackGroundSeries.h"
#include "CImageSeries.h"
#include "CMouseTextSeries.h"
#include "CMultiChartView.h"
#include "CTimeRectSeries.h"
#include "CTimeSliderFilterPopup.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace
{
constexpr int MultiHeaderBand = 28;
constexpr int MultiRowHeight = 24;
// Bars fill 34 to 46 of the first row's band of 28 to 52, which leaves 6 units free above and
// below.
constexpr int MultiBarTop = 34;
constexpr int MultiBarBottom = 46;
constexpr int MenuIconX = 80;
constexpr int MenuIconTop = 35;
} // namespace

// The base constructor runs first and stores the new view in m_pFrame, so the cast back to
// CMultiChartView is valid by the time m_pView is set.
CMultiTimeSlider::CMultiTimeSlider(QWidget* pParent)
    : CTimeLineBase(pParent, new CMultiChartView), m_pView(static_cast<CMultiChartView*>(m_pFrame)),
      m_pGrid(new CBackGroundSeries), m_pMenuIcons(new CImageSeries)
{
    m_iZoomLevel = 9;
    // The content scrolls through a 124-unit window of the vertical axis.
    m_pView->VerticalAxis().SetReversed(false);
    m_pView->VerticalAxis().SetRange(0, 124);

    for (int r = 0; r < RecordRows; ++r)
    {
        auto* pRow = new CTimeRectSeries;
        pRow->m_bMapVertical = true;
        m_rows.append(pRow);
        m_pView->AddSeries(pRow);
    }
    m_pGrid->AddValue(MultiHeaderBand);
    for (int j = 0; j < RecordRows; ++j)
    {
        // The lower edge of each row: 52 for the first, 76 for the second, 412 for the sixteenth.
        m_pGrid->AddValue(MultiHeaderBand + MultiRowHeight + MultiRowHeight * j);
    }
    m_pView->AddSeries(m_pGrid);
    auto* pScale = new CAxisSeries;
    pScale->m_lineColor = QColor(114, 114, 114);
    pScale->m_iTickBase = 44;
    pScale->m_iLabelTop = 10;
    m_pView->AddSeries(pScale);
    auto* pHover = new CMouseTextSeries;
    pHover->m_textColor = Qt::red;
    m_pView->AddSeries(pHover);
    const QPixmap menu(":images/public/Timeslider/Menu.png");
    for (int k = 0; k < RecordRows; ++k)
    {
        m_pMenuIcons->AddImage(MenuIconX, MenuIconTop + MultiRowHeight * k, menu);
    }
    m_pView->AddSeries(m_pMenuIcons);
    // Must come before SetDate and SetZoomLevel, which both write to the scale.
    SetCommonSeries(pScale, pHover);

    SetDate(QDate::currentDate());
    SetZoomLevel(9);
}

CTimeRectSeries* CMultiTimeSlider::Row(int iRow) const
{
    return iRow >= 0 && iRow < RecordRows ? m_rows.at(iRow) : nullptr;
}

void CMultiTimeSlider::SetCurrentDateTime(const QDateTime& t)
{
    // While the user drags or holds a move button, times from the host are dropped so that the
    // strip is not pulled away.
    if (m_bMoving || !t.isValid())
    {
        return;
    }
    // The clamped time is used for the centre text too, so the text stays inside the date range.
    const qint64 v = std::clamp<qint64>(t.toSecsSinceEpoch(), m_window.RangeStart(), m_window.RangeEnd());
    CentreOnTime(v, v);
}

void CMultiTimeSlider::Reset()
{
    ClearAllRows();
    SetDate(QDate::currentDate());
    // SetZoomLevel applies a level without storing it, so the member is set as well; otherwise the
    // next zoom step would start from the old level.
    m_iZoomLevel = 9;
    SetZoomLevel(9);
    PostRepaint();
}

void CMultiTimeSlider::SetRowCount(int iRows)
{
    m_pView->SetRowCount(iRows);
    for (int i = 0; i < iRows; ++i)
    {
        auto* pPopup = new CTimeSliderFilterPopup(this);
        // Read before the append, so it equals the index at which Popup() will find this popup.
        const int iRow = static_cast<int>(m_popups.size());
        // Each popup carries its row.
        connect(pPopup, &CTimeSliderFilterPopup::SignalFilter, this,
                [this, iRow](const QList<int>& types) { OnTriggered(iRow, types); });
        m_popups.append(pPopup);
    }
}

void CMultiTimeSlider::AddRowLabel(const QString& strLabel)
{
    m_pGrid->AddRowLabel(strLabel);
}

void CMultiTimeSlider::AddFilterItem(int iRow, const QIcon& icon, const QString& strText, int iType)
{
    if (CTimeSliderFilterPopup* pPopup = Popup(iRow))
    {
        pPopup->AddFilter(icon, strText, iType);
    }
}

void CMultiTimeSlider::ClearFilterItems(int iRow)
{
    if (CTimeSliderFilterPopup* pPopup = Popup(iRow))
    {
        pPopup->ClearFilters();
    }
}

void CMultiTimeSlider::ClearAllFilterItems()
{
    // Covers all sixteen rows even when fewer popups exist, because Popup() answers null past the
    // end of its list.
    for (int r = 0; r < RecordRows; ++r)
    {
        ClearFilterItems(r);
    }
}

void CMultiTimeSlider::OnTriggered(int iRow, const QList<int>& types)
{
    // Row() gives null for a number outside 0 to 15, and the filter is then ignored.
    if (CTimeRectSeries* pRow = Row(iRow))
    {
        pRow->SetTypeFilter(types);
        PostRepaint();
    }
}

void CMultiTimeSlider::AddRowItems(const QList<CDateTimePair>& items, int iRow)
{
    // One brush for every item without its own.
    static const QBrush s_defaultBrush(QColor(113, 160, 250));
    // Each row lies 24 units below the one before: row 2 gets bars from 34 + 48 = 82 to 94. The
    // index is not checked here, so callers must pass a row from 0 to 15.
    m_window.AddBars(m_rows.at(iRow), items, MultiBarTop + MultiRowHeight * iRow,
                     MultiBarBottom + MultiRowHeight * iRow, s_defaultBrush);
}

void CMultiTimeSlider::SetRowSegments(const QList<CDateTimePair>& items, int iRow)
{
    if (Row(iRow) == nullptr)
    {
        return;
    }
    AddRowItems(items, iRow);
    PostRepaint();
}

void CMultiTimeSlider::SetAllRowSegments(const QMap<int, QList<CDateTimePair>>& rows)
{
    // QMap runs in ascending key order, so every valid row has been added by the time a key of 16
    // or more turns up.
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
    {
        // A row past the last ends the hand-over, unpainted.
        if (it.key() >= RecordRows)
        {
            return;
        }
        if (it.key() >= 0)
        {
            AddRowItems(it.value(), it.key());
        }
    }
    PostRepaint();
}

void CMultiTimeSlider::RemoveRowType(int iType, int iRow)
{
    if (CTimeRectSeries* pRow = Row(iRow))
    {
        pRow->RemoveType(iType);
        PostRepaint();
    }
}

void CMultiTimeSlider::ClearRow(int iRow)
{
    if (CTimeRectSeries* pRow = Row(iRow))
    {
        pRow->Clear();
        PostRepaint();
    }
}

void CMultiTimeSlider::ClearAllRows()
{
    // Posts no repaint itself; Reset posts one after the date and zoom are back in place.
    for (CTimeRectSeries* pRow : m_rows)
    {
        pRow->Clear();
    }
}

void CMultiTimeSlider::ShowPopup(CTimeSliderFilterPopup* pPopup, const QPoint& ptGlobal)
{
    const QRect anchor(ptGlobal, QSize(2, 2));
    if (pPopup->layout() != nullptr)
    {
        // Brings the layout up to date with the current filters before the size is taken from it.
        pPopup->layout()->activate();
    }
    pPopup->adjustSize();
    const QSize size = pPopup->size();
    const QScreen* pScreen = QGuiApplication::screenAt(anchor.center());
    // With no screen at that point, an area twice the popup's size stands in, starting at the
    // anchor, so the popup opens below it.
    const QRect screen = pScreen != nullptr ? pScreen->geometry() : QRect(anchor.topLeft(), size * 2);
    int y = anchor.bottom();
    // Opens upwards only if the popup does not fit below and does fit above. On a screen of rows 0
    // to 1079, a press at 1000 with a popup 200 high gives 1201 > 1079, so y becomes 800.
    if (screen.bottom() < anchor.bottom() + size.height() && anchor.top() - size.height() >= screen.top())
    {
        y = anchor.top() - size.height();
    }
    int x = std::max(anchor.left(), screen.left());
    // Pulls the popup back from the right edge: with a right edge of 1919, a popup 150 wide at
    // 1900 moves to 1769.
    if (screen.right() < x + size.width())
    {
        x = screen.right() - size.width();
    }
    pPopup->move(x, y);
    pPopup->show();
}

void CMultiTimeSlider::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
    {
        return;
    }
    const QPoint pt = EventPoint(pEvent);
    int iIndex = 0;
    if (m_pMenuIcons->HitTest(pt, iIndex))
    {
        CTimeSliderFilterPopup* pPopup = Popup(iIndex);
        if (pPopup != nullptr && !pPopup->HasNoFilters())
        {
            ShowPopup(pPopup, pEvent->globalPosition().toPoint());
        }
        // A press on an icon ends here even if its row has no filters, so it does not begin a
        // drag.
        return;
    }
    BeginDrag(pt);
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Cleared before the checks below, so a release outside the plot or of another button ends the
    // move too.
    m_bMoving = false;
    QRect plot;
    const QPoint pt = EventPoint(pEvent);
    if (pEvent->button() != Qt::LeftButton || !PlotAt(plot) || !plot.contains(pt))
    {
        return;
    }
    if (m_pView->underMouse() && HasOpenHand())
    {
        m_pView->unsetCursor();
        HoverSeries()->Clear();
    }
    const qint64 i64Offset = static_cast<qint64>(CTimeWindow::PositionAt(m_pView->TimeAxis(), plot, pt.x()));
    for (int r = 0; r < RecordRows; ++r)
    {
        // The test looks only at the vertical band last painted, so a click in the gap between two
        // bars of a row still reports that row.
        if (m_rows.at(r)->HitTest(pt))
        {
            // Whole seconds since the epoch: no 32-bit sum.
            emit MouseClick(r, static_cast<time_t>(m_window.RangeStart() + i64Offset));
        }
    }
}

void CMultiTimeSlider::enterEvent(QEnterEvent* pEvent)
{
    CTimeLineBase::enterEvent(pEvent);
    emit MouseEnter();
    // Runs only while the mouse is inside; leaveEvent stops it.
    m_pHoverTimer->start();
}

void CMultiTimeSlider::leaveEvent(QEvent* pEvent)
{
    CTimeLineBase::leaveEvent(pEvent);
    HoverSeries()->Clear();
    m_pHoverTimer->stop();
    emit MouseLeave();
    if (HasOpenHand())
    {
        m_pView->unsetCursor();
    }
    PostRepaint();
}
