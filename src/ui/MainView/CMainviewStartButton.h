#pragma once

#include <QToolButton>

// The page's "Start Playing" / "Stop Playing" button: its icon and tool tip follow the page's play
// state, 0 stopped or 1 playing.
class CMainviewStartButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CMainviewStartButton(QWidget* pParent = nullptr);

    // Any state but 0 and 1 changes nothing.
    void SetState(int iState);
    int GetState() const { return m_iState; }

private:
    int m_iState = 0;
};
