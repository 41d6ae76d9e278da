/*
 * Ties a page's listing in the page manager to its construction and destruction.
 */
#include "CBaseFrame.h"

#include "CPageMgr.h"
#include "Public/CSingleton.h"

CBaseFrame::CBaseFrame(QWidget* pParent) : QFrame(pParent)
{
    // Stores the bare pointer; GetPageType is still pure virtual here and must not be called.
    Vexmira::CSingleton<CPageMgr>::GetInstance()->RegisterPage(this);
}

CBaseFrame::~CBaseFrame()
{
    Vexmira::CSingleton<CPageMgr>::GetInstance()->UnregisterPage(this);
}

#include "moc_CBaseFrame.cpp"
