/*
 * Fills the frame edge to edge with one video surface and turns the pointer's enter and leave
 * events into signals, after which the base class still handles the event.
 */
#include "CPreviewPlayFrame.h"

#include "Public/Video/CVideoSurface.h"

#include <QEvent>
#include <QGridLayout>

CPreviewPlayFrame::CPreviewPlayFrame(QWidget* pParent) : CBasePreviewPlayFrame(pParent)
{
    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSurface = new CVideoSurface(this);
    m_pSurface->setObjectName("m_pSurface");
    pLayout->addWidget(m_pSurface, 0, 0);
}

bool CPreviewPlayFrame::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Enter)
    {
        emit MouseEnterSig();
    }
    else if (pEvent->type() == QEvent::Leave)
    {
        emit MouseLeaveSig();
    }
    return CBasePreviewPlayFrame::event(pEvent);
}
