#pragma once
// The playback page's camera tree view: a click on a camera row ticks or unticks it; with Shift the
// whole selection is ticked, or unticked when all of it is.

#include "Public/Model/CGroupTreeView.h"

class CPlaybackGroupView : public CGroupTreeView
{
    Q_OBJECT

public:
    explicit CPlaybackGroupView(QWidget* pParent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
};
