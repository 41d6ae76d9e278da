#include "CEventPlaybackPlayWnd.h"

#include "CPlayWndBottom.h"
#include "CPlayWndGroup.h"
#include "Public/Video/CVideoSurface.h"

#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>

CEventPlaybackPlayWnd::CEventPlaybackPlayWnd(QWidget* pParent)
    : CPlayerFrame(pParent), m_pCaption(new QLabel(this))
{
    m_pCaption->setObjectName("m_pLabelCaption");
    m_pCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    ShowPlaySlider(false);
}

void CEventPlaybackPlayWnd::SetIndex(int iIndex)
{
    m_iIndex = iIndex;
    m_pCaption->setText(tr("Window") + QString::number(iIndex + 1));
    m_pCaption->adjustSize();
}

QString CEventPlaybackPlayWnd::Caption() const
{
    return m_pCaption->text();
}

void CEventPlaybackPlayWnd::mousePressEvent(QMouseEvent* pEvent)
{
    if (m_pGroup != nullptr)
    {
        m_pGroup->SelectWindow(this);
    }
    CPlayerFrame::mousePressEvent(pEvent);
}

void CEventPlaybackPlayWnd::resizeEvent(QResizeEvent* pEvent)
{
    CPlayerFrame::resizeEvent(pEvent);
    m_pSurface->setGeometry(m_iHMargin, m_iVMargin, width() - 2 * m_iHMargin, height() - 2 * m_iVMargin);
    m_pCaption->move(m_iHMargin + 4, m_iVMargin + 2);
    m_pCaption->raise();
    m_pToolBar->raise();
}
