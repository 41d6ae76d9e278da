/*
 * Draws by exception: each override handles the few elements it changes and passes the rest to the
 * base style. A progress bar is painted whole in its groove step, so its contents step does
 * nothing. A horizontal slider takes its rects from subControlRect and its handle length from
 * pixelMetric, then is painted as groove, filled part, handle and ticks, so its drawing and
 * geometry have to change together.
 */
#include "CVexmiraStyle.h"

#include "UiUtilities.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <limits>

namespace
{
const char* const s_szGrooveLeft = ":images/public/ProgressBar/ProgressBarLeft.png";
const char* const s_szGroove = ":images/public/ProgressBar/ProgressBar.png";
const char* const s_szGrooveRight = ":images/public/ProgressBar/ProgressBarRight.png";
const char* const s_szBarLeft = ":images/public/ProgressBar/ProgressBarLeftChunk.png";
const char* const s_szBar = ":images/public/ProgressBar/ProgressBarChunk.png";
const char* const s_szBarRight = ":images/public/ProgressBar/ProgressBarRightChunk.png";
const char* const s_szSliderHandle = ":/images/public/Slider/RadiobtnOff.png";
const char* const s_szSliderFilled = ":/images/public/Slider/LeftSlider.png";
const char* const s_szSliderGroove = ":/images/public/Slider/RightSlider.png";
} // namespace

CVexmiraStyle::CVexmiraStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

bool CVexmiraStyle::DrawsItemPanel(const QStyleOption* pOption, const QWidget* pWidget)
{
    // Without a widget the kind of view is unknown, so even a selected item gets no panel.
    if (pWidget == nullptr)
    {
        return false;
    }
    // Tables draw every cell's panel. Other views (lists, trees, the list of an open combo box) draw
    // only the chosen item's: the one selection colour, without which their rows read white on white.
    return pWidget->inherits("QTableView") || (pOption != nullptr && (pOption->state & State_Selected));
}

void CVexmiraStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                                  const QWidget* pWidget) const
{
    if (element == PE_FrameFocusRect)
    {
        return;
    }
    if (element == PE_PanelItemViewItem && !DrawsItemPanel(pOption, pWidget))
    {
        return;
    }
    QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
}

void CVexmiraStyle::drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                                const QWidget* pWidget) const
{
    if (element == CE_ProgressBarGroove)
    {
        if (const auto* pBar = qstyleoption_cast<const QStyleOptionProgressBar*>(pOption))
        {
            DrawProgressBar(pBar, pPainter);
            return;
        }
    }
    else if (element == CE_ProgressBarContents)
    {
        // DrawProgressBar has already painted the filled part with the groove; the base would draw
        // its own chunks over it.
        return;
    }
    else if (element == CE_ShapedFrame)
    {
        if (const auto* pFrame = qstyleoption_cast<const QStyleOptionFrame*>(pOption))
        {
            if (pFrame->frameShape == QFrame::StyledPanel)
            {
                // The option is const, so a copy carries the removed frame; other frame shapes
                // keep theirs.
                QStyleOptionFrame frame(*pFrame);
                frame.frameShape = QFrame::NoFrame;
                frame.lineWidth = 0;
                QProxyStyle::drawControl(element, &frame, pPainter, pWidget);
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
}

void CVexmiraStyle::DrawProgressBar(const QStyleOptionProgressBar* pOption, QPainter* pPainter) const
{
    const QRect r = pOption->rect;
    const QPixmap grooveLeft = GetCachedPixmap(s_szGrooveLeft);
    const QPixmap groove = GetCachedPixmap(s_szGroove);
    const QPixmap grooveRight = GetCachedPixmap(s_szGrooveRight);
    pPainter->drawPixmap(r.topLeft(), grooveLeft);
    // The middle picture is stretched between the end caps: with a width of 208 and caps of 4 it
    // covers 200 pixels.
    pPainter->drawPixmap(QRect(r.x() + grooveLeft.width(), r.y(),
                               r.width() - grooveRight.width() - grooveLeft.width(), groove.height()),
                         groove);
    pPainter->drawPixmap(QPoint(r.x() + r.width() - grooveRight.width(), r.y()), grooveRight);

    // 64-bit values keep the range and the product below from overflowing: a span of 200 times a
    // progress of 20000000 is already 4000000000, beyond a 32-bit int.
    const qint64 iMin = pOption->minimum;
    const qint64 iMax = pOption->maximum;
    const qint64 iProgress = pOption->progress;
    // An equal minimum and maximum, the busy state of a progress bar, leaves the bare groove and
    // would otherwise divide by zero below. A progress at or below the minimum also draws no fill.
    if (iMax < iMin || iProgress - iMin <= 0 || iMax == iMin ||
        proxy()->pixelMetric(PM_ProgressBarChunkWidth, pOption, nullptr) == 0)
    {
        return;
    }
    const QPixmap barLeft = GetCachedPixmap(s_szBarLeft);
    const QPixmap bar = GetCachedPixmap(s_szBar);
    const int iSpan = r.width() - barLeft.width() - grooveRight.width();
    // With a span of 200 and 30 done in a range of 0 to 100, the fill is 200 * 30 / 100 = 60
    // pixels wide; the division rounds down.
    const int iBar = static_cast<int>(iSpan * (iProgress - iMin) / (iMax - iMin));
    pPainter->drawPixmap(r.topLeft(), barLeft);
    pPainter->drawPixmap(QRect(r.x() + grooveLeft.width(), r.y(), iBar, groove.height()), bar);
    if (iProgress == iMax)
    {
        // Left cap plus span equals the full width less the groove's right cap, so this picture
        // starts exactly where that cap does, and only at full progress.
        pPainter->drawPixmap(QPoint(r.x() + barLeft.width() + iSpan, r.y()), GetCachedPixmap(s_szBarRight));
    }
}

void CVexmiraStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption,
                                       QPainter* pPainter, const QWidget* pWidget) const
{
    const auto* pSlider = qstyleoption_cast<const QStyleOptionSlider*>(pOption);
    if (control != CC_Slider || pSlider == nullptr || pSlider->orientation == Qt::Vertical)
    {
        QProxyStyle::drawComplexControl(control, pOption, pPainter, pWidget);
        return;
    }
    const QRect groove = subControlRect(CC_Slider, pSlider, SC_SliderGroove, pWidget);
    const QRect handle = subControlRect(CC_Slider, pSlider, SC_SliderHandle, pWidget);
    if (groove.isValid() && (pSlider->subControls & SC_SliderGroove))
    {
        pPainter->drawPixmap(QRect(groove.x() + 3, groove.y(), groove.width() - 6, groove.height()),
                             GetCachedPixmap(s_szSliderGroove));
        // The filled part lies over the empty groove, and its width is the handle's left edge.
        // With the groove at x 0 and the handle at 50 it covers 3 to 52 and so ends under the
        // handle, which is painted next.
        pPainter->drawPixmap(QRect(groove.x() + 3, groove.y(), handle.left(), groove.height()),
                             GetCachedPixmap(s_szSliderFilled));
    }
    if (handle.isValid() && (pSlider->subControls & SC_SliderHandle))
    {
        pPainter->drawPixmap(handle.topLeft(), GetCachedPixmap(s_szSliderHandle));
    }
    if (pSlider->subControls & SC_SliderTickmarks)
    {
        DrawSliderTicks(pSlider, pPainter, pWidget);
    }
}

void CVexmiraStyle::DrawSliderTicks(const QStyleOptionSlider* pOption, QPainter* pPainter,
                                    const QWidget* pWidget) const
{
    const int iOffset = proxy()->pixelMetric(PM_SliderTickmarkOffset, pOption, pWidget);
    const int iThickness = proxy()->pixelMetric(PM_SliderControlThickness, pOption, pWidget);
    const int iLength = proxy()->pixelMetric(PM_SliderLength, pOption, pWidget);
    const int iAvailable = proxy()->pixelMetric(PM_SliderSpaceAvailable, pOption, pWidget);
    int iInterval = pOption->tickInterval;
    if (iInterval <= 0)
    {
        iInterval = pOption->singleStep;
        // Single steps closer than 3 pixels give way to page steps. In a range of 0 to 100 over
        // 200 pixels, steps of 1 are 2 pixels apart, so a page step of 10 is used, 20 pixels
        // apart.
        if (sliderPositionFromValue(pOption->minimum, pOption->maximum, iInterval, iAvailable) -
                sliderPositionFromValue(pOption->minimum, pOption->maximum, 0, iAvailable) <
            3)
        {
            iInterval = pOption->pageStep;
        }
    }
    if (iInterval == 0)
    {
        // A zero interval would never advance the loop.
        iInterval = 1;
    }
    // Tick positions are relative to the rect's corner; save and restore keep the shift and the
    // pen from reaching the caller.
    pPainter->save();
    pPainter->translate(pOption->rect.topLeft());
    pPainter->setPen(pOption->palette.windowText().color());
    int v = pOption->minimum;
    while (v <= pOption->maximum + 1)
    {
        // Running to maximum + 1 lets a step just past the end be clamped onto the maximum: 0 to
        // 99 by 10 reaches 100 and marks 99. With an interval of 1 the maximum has had its turn
        // already.
        if (v == pOption->maximum + 1 && iInterval == 1)
        {
            break;
        }
        int iPos = sliderPositionFromValue(pOption->minimum + 1, pOption->maximum,
                                           std::min(v, pOption->maximum), iAvailable);
        if (iPos != 0)
        {
            // Positions refer to the handle's left edge; half the length, 13 / 2 = 6 with the
            // value from pixelMetric, moves the tick to its centre.
            iPos += iLength / 2;
            if (pOption->tickPosition & QSlider::TicksAbove)
            {
                pPainter->drawLine(iPos, 10, iPos, iOffset);
            }
            if (pOption->tickPosition & QSlider::TicksBelow)
            {
                pPainter->drawLine(iPos, iOffset + iThickness - 4, iPos, iOffset + iThickness + 1);
            }
        }
        // Adding near the top of the int range would overflow, so the loop ends first.
        if (v > std::numeric_limits<int>::max() - iInterval)
        {
            break;
        }
        v += iInterval;
    }
    pPainter->restore();
}

QRect CVexmiraStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* pOption,
                                    SubControl subControl, const QWidget* pWidget) const
{
    QRect r = QProxyStyle::subControlRect(control, pOption, subControl, pWidget);
    const auto* pSlider = qstyleoption_cast<const QStyleOptionSlider*>(pOption);
    if (control == CC_Slider && pSlider != nullptr && pSlider->orientation == Qt::Horizontal)
    {
        if (subControl == SC_SliderHandle)
        {
            // The new top comes from the base rect's height, so it is set before the height
            // changes: a height of 20 puts the handle at 6 and the groove at 8.
            r.moveTop(r.height() / 2 - 4);
            r.setHeight(10);
        }
        else if (subControl == SC_SliderGroove)
        {
            r.moveTop(r.height() / 2 - 2);
            r.setHeight(4);
        }
    }
    return r;
}

int CVexmiraStyle::pixelMetric(PixelMetric metric, const QStyleOption* pOption, const QWidget* pWidget) const
{
    // Only the horizontal slider is drawn from pictures; vertical ones stay as the plain style has them.
    const auto* pSlider = qstyleoption_cast<const QStyleOptionSlider*>(pOption);
    // A query without a slider option counts as horizontal.
    if (metric == PM_SliderLength && (pSlider == nullptr || pSlider->orientation != Qt::Vertical))
    {
        return 13;
    }
    if (metric == PM_MenuButtonIndicator)
    {
        return 0;
    }
    return QProxyStyle::pixelMetric(metric, pOption, pWidget);
}

QSize CVexmiraStyle::sizeFromContents(ContentsType type, const QStyleOption* pOption, const QSize& size,
                                      const QWidget* pWidget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, pOption, size, pWidget);
    if (type == CT_RadioButton)
    {
        s.rwidth() += 20;
    }
    else if (type == CT_Slider)
    {
        // The same 10 pixels that subControlRect gives the handle.
        s.setHeight(10);
    }
    return s;
}
