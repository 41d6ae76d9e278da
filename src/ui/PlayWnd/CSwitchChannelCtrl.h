#pragma once

class QMenu;
class QToolButton;
class QWidget;

// A pane's way to another channel: its button and its channel menu. A download of the pane's camera
// locks both while it runs.
struct CSwitchChannelCtrl
{
    QWidget* m_pOwner = nullptr;
    QToolButton* m_pButton = nullptr;
    QMenu* m_pMenu = nullptr;

    void SetEnabled(bool bEnabled) const;
};
