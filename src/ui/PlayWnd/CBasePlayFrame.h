#pragma once

#include <QFrame>

class CVideoSurface;

// The frame of a playback pane: the video surface the player draws on, inset by the margins, and the
// selection border (the "selected" property, styled by the application's style sheet).
class CBasePlayFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CBasePlayFrame(QWidget* pParent = nullptr);

    // 0 unselects, 1 selects.
    void SetSelected(int iSelected);
    bool IsSelected() const { return m_bSelected; }
    // The surface's token, handed to the player as its window.
    void* GetPlayHwnd() const;
    CVideoSurface* Surface() const { return m_pSurface; }

protected:
    CVideoSurface* m_pSurface;
    int m_iHMargin = 1;
    int m_iVMargin = 1;
    bool m_bSelected = false;
};
