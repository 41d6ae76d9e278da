#include "FitRectToScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect FitRectToScreen(const QRect& rect, const QWidget* pWidget)
{
    const QScreen* pScreen = pWidget != nullptr ? pWidget->screen() : QGuiApplication::primaryScreen();
    if (pScreen == nullptr)
    {
        return rect;
    }
    const QRect screen = pScreen->geometry();
    QRect fitted = rect;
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
