/*
 * Places a child video surface at the frame's margins and mirrors the selected flag into a dynamic
 * property, so that a style sheet can draw the selection border.
 */
#include "CBasePlayFrame.h"

#include "Public/Video/CVideoSurface.h"

#include "Public/UiUtilities.h"

CBasePlayFrame::CBasePlayFrame(QWidget* pParent) : QFrame(pParent), m_pSurface(new CVideoSurface(this))
{
    m_pSurface->setFocusPolicy(Qt::StrongFocus);
    m_pSurface->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pSurface->move(m_iHMargin, m_iVMargin);
    setProperty("selected", false);
}

void CBasePlayFrame::SetSelected(int iSelected)
{
    m_bSelected = iSelected != 0;
    SetStyleState(this, "selected", m_bSelected);
}

void* CBasePlayFrame::GetPlayHwnd() const
{
    return m_pSurface->WindowHandle();
}
