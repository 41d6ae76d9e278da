#pragma once

#include "CBasePlayFrame.h"

class CPlayWndBottom;

// A playback pane: the frame base with a tool bar along its lower edge, shown while the pointer is
// over the pane when the system option allows tool bars.
class CPlayerFrame : public CBasePlayFrame
{
    Q_OBJECT

public:
    explicit CPlayerFrame(QWidget* pParent = nullptr);

    void ShowPlaySlider(bool bShow);
    bool CanShowToolBar() const;
    void SetShowToolBarOnHover(bool bOn) { m_bShowOnHover = bOn; }
    CPlayWndBottom* ToolBar() const { return m_pToolBar; }

signals:
    void SignalShow();
    void SignalHide();

protected:
    virtual void OnToolBarShow() {}
    virtual void OnToolBarHide() {}
    bool event(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

    CPlayWndBottom* m_pToolBar;
    int m_iToolBarHeight = 28;
    bool m_bShowOnHover = true;
};
