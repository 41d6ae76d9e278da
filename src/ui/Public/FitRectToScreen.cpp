/*
 * Keeps pop-ups and top-level windows within a screen. FitRectToScreen only moves a rectangle and
 * measures against the whole screen, while FitWindowToScreen may also shrink it and measures
 * against the available area. PlaceWindowOnScreen applies the latter's result to a real window.
 * FixSizeWidenedToContent chooses a size only and leaves the position alone.
 */
#include "FitRectToScreen.h"

#include "UiUtilities.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect FitRectToScreen(const QRect& rect, const QWidget* pWidget)
{
    const QScreen* pScreen = pWidget != nullptr ? pWidget->screen() : QGuiApplication::primaryScreen();
    if (pScreen == nullptr)
    {
        return rect;
    }
    const QRect screen = pScreen->geometry();
    QRect fitted = rect;
    // QRect::right() is left + width - 1. On a screen 1920 wide starting at 0 it is 1919, so a
    // pop-up 200 wide at 1800 would reach 2000 and moves to 1719.
    if (screen.right() < fitted.x() + fitted.width())
    {
        fitted.moveLeft(screen.right() - fitted.width());
    }
    if (screen.bottom() < fitted.y() + fitted.height())
    {
        fitted.moveTop(screen.bottom() - fitted.height());
    }
    // A pop-up wider or taller than room allows keeps its left and top edges on the screen.
    if (fitted.left() < screen.left())
    {
        fitted.moveLeft(screen.left());
    }
    if (fitted.top() < screen.top())
    {
        fitted.moveTop(screen.top());
    }
    return fitted;
}

QRect FitWindowToScreen(const QPoint& ptTopLeft, const QSize& size)
{
    const QScreen* pScreen = QGuiApplication::screenAt(ClampPointToScreen(ptTopLeft));
    if (pScreen == nullptr)
        pScreen = QGuiApplication::primaryScreen();
    if (pScreen == nullptr)
        return QRect(ptTopLeft, size);
    const QRect available = pScreen->availableGeometry();
    QRect fitted(ptTopLeft, size.boundedTo(available.size()));
    // The size was bounded to the available area above, so the lower limit cannot exceed the upper
    // one, as std::clamp demands. With 1920 pixels from 0 and a width of 800, the left edge stays
    // within 0 to 1120.
    fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() + 1 - fitted.height()));
    return fitted;
}

void PlaceWindowOnScreen(QWidget* pWindow, const QPoint& ptTopLeft)
{
    const QRect fitted = FitWindowToScreen(ptTopLeft, pWindow->size());
    if (fitted.size() != pWindow->size())
    {
        // Equal limits mark a fixed size; resize() would be held to them, so the limits themselves
        // must change.
        if (pWindow->minimumSize() == pWindow->maximumSize())
            pWindow->setFixedSize(fitted.size());
        else
            pWindow->resize(fitted.size());
    }
    pWindow->move(fitted.topLeft());
}

void FixSizeWidenedToContent(QWidget* pWindow, const QWidget* pContent, int iWidth, int iHeight)
{
    pWindow->ensurePolished();
    // The content's own layout, not the window's: a content frame may carry a fixed small minimum. Its
    // preferred width, as captions given a minimum width are held to it in the layout's minimum.
    int iNeeded = pContent->sizeHint().width();
    // Adds the side margins of each layout around the content, the window's own included: a
    // content preferring 400 inside two layouts with margins of 10 on each side needs 440.
    for (const QWidget* pWidget = pContent; pWidget != nullptr && pWidget != pWindow;
         pWidget = pWidget->parentWidget())
    {
        if (const QLayout* pLayout = pWidget->parentWidget() ? pWidget->parentWidget()->layout() : nullptr)
            iNeeded += pLayout->contentsMargins().left() + pLayout->contentsMargins().right();
    }
    pWindow->setFixedSize(std::max(iWidth, iNeeded), iHeight);
}
