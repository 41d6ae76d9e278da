#pragma once

#include <QProxyStyle>

// The program's style: the plain "Windows" style, with progress bars and horizontal sliders drawn from
// compiled-in pictures, no focus rectangles or styled-panel frames, item panels only in table views and open
// combo box lists.
class QStyleOptionProgressBar;
class QStyleOptionSlider;

class CVexmiraStyle : public QProxyStyle
{
public:
    CVexmiraStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption, QPainter* pPainter,
                            const QWidget* pWidget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* pOption, SubControl subControl,
                         const QWidget* pWidget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* pOption = nullptr,
                    const QWidget* pWidget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* pOption, const QSize& size,
                           const QWidget* pWidget = nullptr) const override;

    // Whether an item view's cell gets its panel: every cell of a table, the chosen ones of other views.
    static bool DrawsItemPanel(const QStyleOption* pOption, const QWidget* pWidget);

private:
    void DrawProgressBar(const QStyleOptionProgressBar* pOption, QPainter* pPainter) const;
    void DrawSliderTicks(const QStyleOptionSlider* pOption, QPainter* pPainter, const QWidget* pWidget) const;
};
