/*
 * Turns presses and drags into slider positions, draws the scale texts beside the groove and shows
 * a tip next to the handle. A press on the groove moves the handle at once, while a press on the
 * handle starts a drag that runs through the move events and ends at the release. Pixel positions
 * pass through PixelPosToValue and, with an active scale, through SnapToScale before a level is
 * reported. The pressed control, the click offset and the value at the press tie the mouse events
 * together, so a release relies on what its press stored.
 */
#include "CSlider.h"

#include "CToolTip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

CSlider::CSlider(QWidget* pParent) : QSlider(Qt::Vertical, pParent) {}

CSlider::CSlider(Qt::Orientation orientation, QWidget* pParent) : QSlider(orientation, pParent) {}

void CSlider::SetScaleTexts(const QStringList& texts)
{
    // TicksBelow keeps room for the texts under a horizontal groove and right of a vertical one.
    setTickPosition(QSlider::TicksBelow);
    m_listScaleTexts = texts;
}

// The multiplication comes before the division, so rounding does not add up and the last step
// lands on the maximum: 0 to 10 with four steps gives 0, 3, 6, 10. Fewer than two steps give an
// empty list, which also keeps n - 1 from being a zero divisor.
QList<int> CSlider::StepPositions(int iMinimum, int iMaximum, int n)
{
    QList<int> positions;
    for (int i = 0; i < n && n > 1; ++i)
    {
        positions << iMinimum + i * (iMaximum - iMinimum) / (n - 1);
    }
    return positions;
}

// Expects the positions in ascending order, because it stops at the first one above the value and
// compares only that one with its predecessor. A value below the first step gives 0, and one at or
// above the last gives n - 1.
int CSlider::NearestStep(const QList<int>& positions, int iValue)
{
    const int n = static_cast<int>(positions.size());
    for (int i = 0; i < n; ++i)
    {
        if (positions[i] > iValue)
        {
            if (i == 0)
            {
                return 0;
            }
            // With steps 0, 3, 6, 10 the value 8 is 2 away from both 6 and 10 and goes to index 3,
            // while 7 is nearer to 6 and goes to index 2.
            return iValue - positions[i - 1] >= positions[i] - iValue ? i : i - 1;
        }
    }
    return n - 1;
}

QList<int> CSlider::ScalePositions() const
{
    if (!IsScaleActive())
    {
        return {};
    }
    return StepPositions(minimum(), maximum(), static_cast<int>(m_listScaleTexts.size()));
}

int CSlider::SnapToScale(int iValue) const
{
    const QList<int> positions = ScalePositions();
    return positions.isEmpty() ? iValue : positions[NearestStep(positions, iValue)];
}

// Finds exact step values only and gives -1 for anything between two steps, so callers snap the
// value first. Where a short range makes steps coincide, the first of them is returned.
int CSlider::ScaleIndexOf(int iValue) const
{
    return static_cast<int>(ScalePositions().indexOf(iValue));
}

QString CSlider::TipText() const
{
    if (!IsScaleActive())
    {
        return QString::number(value());
    }
    // QStringList::value returns an empty text for an index outside the list, so a failed lookup
    // ends in an empty tip rather than an out-of-range access.
    return m_listScaleTexts.value(ScaleIndexOf(SnapToScale(value())));
}

// Takes the position of the handle's leading edge (left or top), not of the pointer. Callers
// therefore subtract the part of the handle that lies before the pointer.
int CSlider::PixelPosToValue(int iPos) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    int iStart = 0;
    int iEnd = 0;
    if (orientation() == Qt::Horizontal)
    {
        iStart = groove.x();
        // The leading edge can travel only the groove's length less the handle's: a groove from 0
        // to 99 with a handle 10 wide ends at 90, and that position stands for the end of the
        // range.
        iEnd = groove.right() - handle.width() + 1;
    }
    else
    {
        iStart = groove.y();
        iEnd = groove.bottom() - handle.height() + 1;
    }
    // The style option's upsideDown carries the direction, so a vertical slider with normal
    // appearance has its maximum at the top.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), iPos - iStart, iEnd - iStart,
                                           opt.upsideDown);
}

QRect CSlider::HandleRect() const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
}

void CSlider::ShowTip(const QString& strText)
{
    // Beside the handle, centred on the slider's own row: placed at the pointer, the balloon's drop put
    // it over the row below.
    const QRect handle = HandleRect();
    // Computes the tip's place from its size, so it serves twice: once before the size is known
    // and once after the label has taken the text. It captures by reference and must not outlive
    // this call.
    const auto beside = [&](const QSize& tip)
    {
        const QPoint pt = orientation() == Qt::Horizontal
                              ? QPoint(handle.right() + 1, (height() - tip.height()) / 2)
                              : QPoint(width(), handle.center().y() - tip.height() / 2);
        return mapToGlobal(pt) - CToolLabel::PointerOffset();
    };
    CToolTip::ShowText(beside(QSize()), strText, this);
    // Its size is known once it holds the text.
    CToolLabel* pLabel = CToolLabel::Instance();
    if (!strText.isEmpty() && pLabel != nullptr && pLabel->isVisible())
    {
        pLabel->PlaceTip(beside(pLabel->size()), this);
    }
}

void CSlider::mousePressEvent(QMouseEvent* pEvent)
{
    // The exclusive or leaves the buttons that were already down before this one, so a second
    // button pressed during a drag does not start a new press. A slider with an empty range has
    // nothing to move.
    if (maximum() == minimum() || (pEvent->buttons() ^ pEvent->button()) != Qt::NoButton)
    {
        pEvent->ignore();
        return;
    }
    const int iPageButtons = style()->styleHint(QStyle::SH_Slider_PageSetButtons, nullptr, this);
    if ((pEvent->button() & iPageButtons) == 0)
    {
        // No page stepping: a press with another button does nothing.
        pEvent->ignore();
        return;
    }
    // Kept until the release, which compares against it to tell whether the press changed
    // anything.
    m_iPressValue = value();
    m_bPressTaken = true;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QPoint pt = pEvent->position().toPoint();
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_Slider, &opt, pt, this);
    // Any other part of the slider, such as the tick area, counts as 0, and the release then
    // ignores the event.
    m_iPressedControl =
        (hit == QStyle::SC_SliderGroove || hit == QStyle::SC_SliderHandle) ? static_cast<int>(hit) : 0;
    const QRect handle = HandleRect();
    if (m_iPressedControl == QStyle::SC_SliderGroove)
    {
        // The handle is centred on the press point.
        int iValue = PixelPosToValue(AxisOf(pt - handle.center() + handle.topLeft()));
        // Stays empty when a scale is active and the press snaps to the step already set; ShowTip
        // then hides the tip.
        QString strTip;
        if (!IsScaleActive())
        {
            strTip = QString::number(iValue);
        }
        else
        {
            iValue = SnapToScale(iValue);
            if (iValue != value())
            {
                const int iLevel = ScaleIndexOf(iValue);
                // Sent before setSliderPosition, so a listener that reads value() here still gets
                // the old value and should use the level it is given.
                emit SignalLevelChanged(iLevel);
                strTip = m_listScaleTexts.value(iLevel);
            }
        }
        setSliderPosition(iValue);
        if (m_bShowValueTip)
        {
            // An empty text hides a visible tip.
            ShowTip(strTip);
        }
    }
    else if (m_iPressedControl == QStyle::SC_SliderHandle)
    {
        // SliderNoAction stops any repeated stepping, so during the drag the handle follows the
        // pointer alone.
        setRepeatAction(SliderNoAction, 500, 50);
        // Remembers where the handle was grabbed so that it does not jump: with its edge at 40 and
        // a press at 46 the offset is 6, and moving to 76 puts the edge at 70.
        m_iClickOffset = AxisOf(pt - handle.topLeft());
        update(handle);
        setSliderDown(true);
    }
    pEvent->accept();
}

void CSlider::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_iPressedControl != QStyle::SC_SliderHandle)
    {
        pEvent->ignore();
        return;
    }
    pEvent->accept();
    // The drag runs freely even with an active scale; the handle is put on a step only at the
    // release.
    setSliderPosition(PixelPosToValue(AxisOf(pEvent->position().toPoint()) - m_iClickOffset));
    if (m_bShowValueTip)
    {
        CToolTip::HideText();
        ShowTip(TipText());
    }
}

void CSlider::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Only a press this slider took has an end to report.
    if (m_bPressTaken && value() != m_iPressValue)
    {
        emit SignalSliderChangedReleased(value());
    }
    if (m_iPressedControl == 0 || pEvent->buttons() != Qt::NoButton)
    {
        pEvent->ignore();
        m_iPressValue = -1;
        m_bPressTaken = false;
        return;
    }
    pEvent->accept();
    // The member is cleared before the repaint requested below, because paintEvent draws a pressed
    // control as sunken for as long as it is set. The copy still tells which part to finish and
    // repaint.
    const int iPressed = m_iPressedControl;
    m_iPressedControl = 0;
    if (iPressed == QStyle::SC_SliderHandle)
    {
        setSliderDown(false);
        if (IsScaleActive())
        {
            // Recomputed from the release point with the same grab offset as during the drag, then
            // compared with the value at the press, so a drag that returns to its starting step
            // reports no level.
            const int iValue =
                SnapToScale(PixelPosToValue(AxisOf(pEvent->position().toPoint()) - m_iClickOffset));
            if (iValue != m_iPressValue)
            {
                emit SignalLevelChanged(ScaleIndexOf(iValue));
            }
            setSliderPosition(iValue);
        }
    }
    if (m_bShowValueTip)
    {
        ShowTip(TipText());
    }
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    update(style()->subControlRect(QStyle::CC_Slider, &opt, static_cast<QStyle::SubControl>(iPressed), this));
    m_iPressValue = -1;
    m_bPressTaken = false;
}

void CSlider::enterEvent(QEnterEvent* pEvent)
{
    if (m_bShowValueTip)
    {
        ShowTip(TipText());
    }
    QSlider::enterEvent(pEvent);
}

void CSlider::paintEvent(QPaintEvent* /*pEvent*/)
{
    QPainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    if (IsScaleActive())
    {
        painter.save();
        painter.setPen(QColor(119, 119, 119));
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        const int n = static_cast<int>(m_listScaleTexts.size());
        for (int i = 0; i < n; ++i)
        {
            QRect rect;
            QString strText;
            if (orientation() == Qt::Horizontal)
            {
                // Whole pixels, with the remainder left over at the end: a groove 200 wide with
                // four texts gives steps of 66, so the last one would stand at 198. An active
                // scale has at least three texts, so the divisor is at least 2.
                const int iStep = groove.width() / (n - 1);
                strText = m_listScaleTexts[i];
                // The 15 by 8 rectangle only gives the starting corner; boundingRect returns the
                // size the text really needs, and the shifts below work on that.
                rect = painter.boundingRect(QRect(groove.left() + iStep * i, groove.bottom(), 15, 8),
                                            Qt::AlignLeft, strText);
                if (i == 0)
                {
                    rect.translate(2, 0);
                }
                else if (i == n - 1)
                {
                    // The last text is aligned to the groove's right end instead of being centred
                    // on its step, so it does not run past the groove.
                    rect.moveRight(groove.right());
                    rect.translate(-4, 0);
                }
                else
                {
                    rect.moveCenter(QPoint(groove.left() + iStep * i - 1, rect.center().y()));
                }
            }
            else
            {
                // Highest text first, from the top of the groove down.
                const int iStep = groove.height() / (n - 1);
                strText = m_listScaleTexts[n - 1 - i];
                // i counts rows from the top, while the step counts up from the groove's bottom.
                // With four texts, row 0 shows text 3 and starts three steps above the bottom.
                const QRect start(groove.right(), groove.bottom() - (n - 1 - i) * iStep - 8, 15, 8);
                rect = painter.boundingRect(start, Qt::AlignLeft, strText);
                if (i == n - 1)
                {
                    rect.moveBottom(groove.bottom());
                }
                else if (i != 0)
                {
                    // Passing the rectangle's own vertical centre moves it sideways only, onto the
                    // groove's right edge.
                    rect.moveCenter(QPoint(groove.right(), rect.center().y()));
                }
            }
            if (m_bShowScaleText)
            {
                painter.drawText(QRectF(rect), strText, QTextOption());
            }
        }
        painter.restore();
    }
    // Groove and handle only: the scale's tick marks are not drawn.
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (m_iPressedControl != 0)
    {
        opt.activeSubControls = static_cast<QStyle::SubControl>(m_iPressedControl);
        opt.state |= QStyle::State_Sunken;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
}

#include "moc_CSlider.cpp"
