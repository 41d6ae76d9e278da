/*
 * Shows and hides the tool bar as the pointer enters and leaves the pane, and keeps the bar fitted
 * to the lower edge on resize. Each change goes out as a signal first and then through a virtual
 * hook for subclasses. The switches are tested for showing but not for hiding.
 */
#include "CPlayerFrame.h"

#include "BusinessRelated/StreamQueries.h"
#include "CPlayWndBottom.h"

#include <QEvent>
#include <QResizeEvent>

CPlayerFrame::CPlayerFrame(QWidget* pParent) : CBasePlayFrame(pParent), m_pToolBar(new CPlayWndBottom(this))
{
    m_pToolBar->setMouseTracking(true);
    m_pToolBar->hide();
}

void CPlayerFrame::ShowPlaySlider(bool bShow)
{
    if (QWidget* pSlider = m_pToolBar->findChild<QWidget*>("m_pSliderPlay"))
    {
        pSlider->setVisible(bShow);
    }
}

bool CPlayerFrame::CanShowToolBar() const
{
    return m_bShowOnHover && g_IsEnableToolBar();
}

// A Leave is passed over while the pointer is on the bar's extension window, or the bar would
// vanish during its use.
bool CPlayerFrame::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Enter && CanShowToolBar())
    {
        m_pToolBar->show();
        emit SignalShow();
        OnToolBarShow();
    }
    else if (pEvent->type() == QEvent::Leave && !m_pToolBar->IsMouseOverExtendWnd())
    {
        // Hidden whatever the switch, so a bar left over from before the option changed goes too.
        m_pToolBar->hide();
        emit SignalHide();
        OnToolBarHide();
    }
    return CBasePlayFrame::event(pEvent);
}

void CPlayerFrame::resizeEvent(QResizeEvent* pEvent)
{
    const QSize size = pEvent->size();
    // With margins of 2, a 400 by 300 pane gets its bar at x 2, y 270, 396 wide.
    m_pToolBar->setGeometry(m_iHMargin, size.height() - m_iVMargin - m_iToolBarHeight,
                            size.width() - 2 * m_iHMargin, m_iToolBarHeight);
    CBasePlayFrame::resizeEvent(pEvent);
}
