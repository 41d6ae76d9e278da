/*
 * Swaps a play button's icon and tool tip together with its stored state.
 */
#include "CMainviewStartButton.h"

CMainviewStartButton::CMainviewStartButton(QWidget* pParent) : QToolButton(pParent) {}

void CMainviewStartButton::SetState(int iState)
{
    if (iState == 0)
    {
        setIcon(QIcon(":/images/MainView/ButtonIcon/StartViewing.png"));
        setToolTip(tr("Start Playing"));
    }
    else if (iState == 1)
    {
        setIcon(QIcon(":/images/MainView/ButtonIcon/StopViewing.png"));
        setToolTip(tr("Stop Playing"));
    }
    else
    {
        // Leaves before m_iState is written, so GetState() still matches the icon last set.
        return;
    }
    m_iState = iState;
}

#include "moc_CMainviewStartButton.cpp"
