/*
 * Declares a group that maps pane pointers to numbers without owning the panes, and remembers one
 * pane as selected. A pane's number is whatever AddWindow last stored for it. SetSearchData
 * replaces both search lists together.
 */
#pragma once

#include "InfoMgr/CHandle.h"

#include <QList>
#include <QMap>
#include <QObject>

class CEventPlaybackPlayWnd;

namespace Vexmira
{
class CStream;
}

// Numbers a set of playback panes and keeps one of them selected; it also keeps the owner's search data.
class CPlayWndGroup : public QObject
{
    Q_OBJECT

public:
    explicit CPlayWndGroup(QObject* pParent = nullptr);
    ~CPlayWndGroup() override;

    void SetWindows(const QList<CEventPlaybackPlayWnd*>& listWindows);
    void AddWindow(CEventPlaybackPlayWnd* pWindow, int iIndex);
    // Gives -1 for a pane that is not in the map.
    int IndexOf(CEventPlaybackPlayWnd* pWindow) const;
    // Also -1 while nothing is selected, since AddWindow never puts a null pane in the map.
    int GetSelectedIndex() const { return IndexOf(m_pSelected); }
    CEventPlaybackPlayWnd* GetSelectedWindow() const { return m_pSelected; }
    void SelectWindow(CEventPlaybackPlayWnd* pWindow);
    void Clear();
    void SetSearchData(const QList<int>& listChannels,
                       const QList<Vexmira::CHandle<Vexmira::CStream>>& listStreams);
    const QList<int>& SearchChannels() const { return m_listChannels; }
    const QList<Vexmira::CHandle<Vexmira::CStream>>& SearchStreams() const { return m_listStreams; }

signals:
    void Clicked(int iIndex);

private:
    QMap<CEventPlaybackPlayWnd*, int> m_mapIndex;
    CEventPlaybackPlayWnd* m_pSelected = nullptr;
    QList<int> m_listChannels;
    QList<Vexmira::CHandle<Vexmira::CStream>> m_listStreams;
};
