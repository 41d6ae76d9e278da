#pragma once

#include <QRect>

class QPoint;
class QSize;
class QWidget;

// Moves a pop-up's rectangle (global coordinates) onto the screen that holds the widget: left when it
// runs past the right edge, up when past the bottom, and back in when it starts left of or above
// the screen.
QRect FitRectToScreen(const QRect& rect, const QWidget* pWidget);

// The geometry a top-level window of the size gets when placed at the point: on the screen under the
// point (the nearest one when none is), no larger than that screen's available area, and moved wholly onto
// it.
QRect FitWindowToScreen(const QPoint& ptTopLeft, const QSize& size);

// Places the window at the point as FitWindowToScreen allows; a window of fixed size keeps the smaller size
// fixed.
void PlaceWindowOnScreen(QWidget* pWindow, const QPoint& ptTopLeft);

// Fixes the window at the size chosen for the English texts, wider where the content widget's layout prefers
// more (a language with longer texts), measured with the style sheet's fonts.
void FixSizeWidenedToContent(QWidget* pWindow, const QWidget* pContent, int iWidth, int iHeight);
