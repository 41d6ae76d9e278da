#pragma once

#include "CZoomArea.h"
#include "Public/Video/CVideoSurface.h"

#include <QPointF>

class QPainter;

// The video surface of the file players. It tracks the rectangle the user drags with the left button
// for digital zoom and draws it on the frame image from the player's draw callback. The rectangle
// lives in one atomic word, since the GUI edits it while the player's thread draws it.
class CPlayWndFrame : public CVideoSurface
{
    Q_OBJECT

public:
    explicit CPlayWndFrame(QWidget* pParent = nullptr);

    void SetZoomCursor(bool bOn);
    // Draws on the player's frame image; any thread.
    void DrawZoomRect(QPainter& painter) const;
    // Fractions of the frame's width and height; (-1, -1) when there is no rectangle.
    QPointF StartPoint() const;
    QPointF EndPoint() const;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    CZoomArea m_area;
};
