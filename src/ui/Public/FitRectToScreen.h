#pragma once

#include <QRect>

class QWidget;

// Moves a pop-up's rectangle (global coordinates) onto the screen that holds the widget: left when it
// runs past the right edge, up when past the bottom, and back in when it starts left of or above
// the screen.
QRect FitRectToScreen(const QRect& rect, const QWidget* pWidget);
