#pragma once

#include <QObject>

// On X11, Qt gives every top-level window a colormap of its own that nobody installs: without a
// compositing manager the server shows such a window through the installed colormap only, and a
// dialog came out as a black rectangle. Windows of the screen's own visual take the screen's default
// colormap, which is always installed. Other platforms are left alone.
class CX11Colormaps : public QObject
{
public:
    explicit CX11Colormaps(QObject* pParent);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
};
