/*
 * Gives panes their numbers and a pointer back to the group, and moves the selection from one pane
 * to another. SetWindows replaces the whole set, while SelectWindow announces the chosen pane's
 * number through Clicked. The search lists are just stored for the owner.
 */
#include "CPlayWndGroup.h"

#include "CEventPlaybackPlayWnd.h"
#include "InfoMgr/CStream.h"

CPlayWndGroup::CPlayWndGroup(QObject* pParent) : QObject(pParent) {}

CPlayWndGroup::~CPlayWndGroup()
{
    m_mapIndex.clear();
    m_listChannels.clear();
    m_listStreams.clear();
}

void CPlayWndGroup::SetWindows(const QList<CEventPlaybackPlayWnd*>& listWindows)
{
    Clear();
    for (CEventPlaybackPlayWnd* pWindow : listWindows)
    {
        // The map's size is the next number, so a null entry leaves no gap: A, null, B become A 0
        // and B 1.
        AddWindow(pWindow, static_cast<int>(m_mapIndex.size()));
    }
}

void CPlayWndGroup::AddWindow(CEventPlaybackPlayWnd* pWindow, int iIndex)
{
    if (pWindow == nullptr)
    {
        return;
    }
    m_mapIndex.insert(pWindow, iIndex);
    pWindow->SetGroup(this);
    pWindow->SetIndex(iIndex);
}

int CPlayWndGroup::IndexOf(CEventPlaybackPlayWnd* pWindow) const
{
    return m_mapIndex.value(pWindow, -1);
}

void CPlayWndGroup::SelectWindow(CEventPlaybackPlayWnd* pWindow)
{
    if (pWindow == nullptr || pWindow == m_pSelected)
    {
        return;
    }
    if (m_pSelected != nullptr)
    {
        m_pSelected->SetSelected(0);
    }
    pWindow->SetSelected(1);
    emit Clicked(IndexOf(pWindow));
    m_pSelected = pWindow;
}

void CPlayWndGroup::Clear()
{
    for (auto it = m_mapIndex.cbegin(); it != m_mapIndex.cend(); ++it)
    {
        // Panes that leave the set must not keep pointing at this group.
        it.key()->SetGroup(nullptr);
    }
    m_mapIndex.clear();
}

void CPlayWndGroup::SetSearchData(const QList<int>& listChannels,
                                  const QList<Vexmira::CHandle<Vexmira::CStream>>& listStreams)
{
    m_listChannels = listChannels;
    m_listStreams = listStreams;
}
