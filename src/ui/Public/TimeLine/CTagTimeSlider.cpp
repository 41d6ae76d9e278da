/*
 * Adds tags to the time slider and puts their icons ahead of its normal mouse handling. Tags are
 * held as seconds from the start of the date range, and signals carry that offset plus the range
 * start. A right click on an icon stores the tag as selected for as long as the menu runs, and the
 * edit and delete slots read it from there. Presses and releases that miss an icon go on to the
 * base slider.
 */
#include "CTagTimeSlider.h"

#include "CChartView.h"
#include "CLineEditDialog.h"
#include "CTagSeries.h"
#include "Public/CWarningDlg.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace
{
constexpr int TagTop = 29;
constexpr int TagBottom = 36;
} // namespace

CTagTimeSlider::CTagTimeSlider(QWidget* pParent)
    : CTimeSlider(pParent), m_pEditAction(new QAction(tr("Edit tag"), this)),
      m_pDeleteAction(new QAction(tr("Delete tag"), this))
{
    // A virtual call made during the base constructor cannot reach this override, so the tag
    // series is created here.
    CreateExtraSeries();
    m_pView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pView, &QWidget::customContextMenuRequested, this, &CTagTimeSlider::RightMouseResponse);
    connect(m_pEditAction, &QAction::triggered, this, &CTagTimeSlider::OnSlotEdit);
    connect(m_pDeleteAction, &QAction::triggered, this, &CTagTimeSlider::OnSlotDel);
}

void CTagTimeSlider::CreateExtraSeries()
{
    // Keeps a second call from inserting another series.
    if (m_pTagSeries != nullptr)
    {
        return;
    }
    // Between the scale and the hover text.
    m_pTagSeries = new CTagSeries(QPixmap(":/images/public/Timeslider/Tag.png"));
    m_pView->InsertSeries(3, m_pTagSeries);
}

void CTagTimeSlider::Reset()
{
    m_pTagSeries->Clear();
    CTimeSlider::Reset();
}

void CTagTimeSlider::SetTags(const QList<CDateTimePair>& tags)
{
    // An empty list leaves the tags already held untouched; Reset is what clears them.
    if (tags.isEmpty())
    {
        return;
    }
    for (const CDateTimePair& tag : tags)
    {
        int x1 = 0;
        int x2 = 0;
        // Clip turns the tag's times into axis positions; a tag it rejects is not added.
        if (m_window.Clip(tag, x1, x2))
        {
            m_pTagSeries->AddTag(QPoint(x1, TagTop), QPoint(x2, TagBottom),
                                 tag.GetRoleData(TIMELINE_ROLE_TAG_NAME).toString());
        }
    }
    PostRepaint();
}

void CTagTimeSlider::mousePressEvent(QMouseEvent* pEvent)
{
    int iTime = 0;
    // A press on an icon stops here, so it does not start a drag.
    if (m_pTagSeries->HitTest(EventPoint(pEvent), iTime))
    {
        return;
    }
    CTimeSlider::mousePressEvent(pEvent);
}

void CTagTimeSlider::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // The move and the hand cursor end before any return below, wherever the mouse is released.
    m_bMoving = false;
    if (HasOpenHand())
    {
        m_pView->unsetCursor();
    }
    const QPoint pt = EventPoint(pEvent);
    QRect plot;
    if (!PlotAt(plot) || !plot.contains(pt))
    {
        return;
    }
    int iTime = 0;
    if (m_pTagSeries->HitTest(pt, iTime))
    {
        if (pEvent->button() == Qt::LeftButton)
        {
            emit MouseClick(static_cast<time_t>(m_window.RangeStart() + iTime));
        }
        // Other buttons released over an icon end here too, without reaching the base slider.
        return;
    }
    CTimeSlider::mouseReleaseEvent(pEvent);
}

void CTagTimeSlider::RightMouseResponse(const QPoint& pt)
{
    int iTime = 0;
    if (!m_pTagSeries->HitTest(pt, iTime))
    {
        return;
    }
    // Must be set before the menu runs: the action slots are called inside exec() and read it. It
    // goes back to -1 only afterwards.
    m_iSelectedTag = iTime;
    // The play cursor stops following the host and a pending leave notice waits.
    m_bMenuOpen = true;
    QMenu menu(this);
    menu.addAction(m_pEditAction);
    menu.addAction(m_pDeleteAction);
    menu.exec(QCursor::pos());
    m_iSelectedTag = -1;
    m_bMenuOpen = false;
    // Makes underMouse() true for the view again without waiting for a new enter event.
    m_pView->setAttribute(Qt::WA_UnderMouse);
    PostRepaint();
}

void CTagTimeSlider::OnSlotEdit()
{
    emit SignalBeginEditTag();
    CLineEditDialog dialog(this);
    dialog.SetTagTime(CTimeWindow::TimeText(SelectedTime()));
    dialog.SetTagName(m_pTagSeries->TagName(m_iSelectedTag));
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CTagTimeSlider::OnSlotSaveTag);
    // Blocks until the dialog closes, so a save arrives while the selected tag is still set.
    dialog.exec();
    emit SignalEndEditTag();
}

void CTagTimeSlider::OnSlotSaveTag(const QString& strName)
{
    emit SignalSetTagLable(strName, SelectedTime());
}

void CTagTimeSlider::OnSlotDel()
{
    if (ShowQuestionBox(tr("Information"), tr("Are you sure you want to delete the tag?"), this) != 1)
    {
        return;
    }
    // The series knows the tag by its offset, while the signal carries the full time.
    m_pTagSeries->RemoveTag(m_iSelectedTag);
    emit SignalDelTag(SelectedTime());
    PostRepaint();
}
