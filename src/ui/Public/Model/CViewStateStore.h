#pragma once

#include <QMap>
#include <QSet>
#include <QString>

// What the pages leave behind for the next start besides their windows: the group whose map the
// e-map page shows and the groups each camera tree has collapsed. The restore file reads and writes
// it; the trees and the e-map page keep it current. GUI thread only.
class CViewStateStore
{
public:
    static CViewStateStore* Instance();

    // What the restore file held; the current state starts from it.
    void SetRestored(int iShownMapGroup, const QMap<QString, QSet<int>>& mapCollapsed);
    // The map to open on, once: -1 when none was read or it was taken already.
    int TakeRestoredMapGroup();
    bool IsRestoredCollapsed(const QString& strTree, int iGroupLSH) const;

    // The current state, written at close. -1 when no map was shown.
    int ShownMapGroup() const { return m_iShownMapGroup; }
    void SetShownMapGroup(int iGroupLSH) { m_iShownMapGroup = iGroupLSH; }
    bool IsCollapsed(const QString& strTree, int iGroupLSH) const;
    void SetCollapsed(const QString& strTree, int iGroupLSH, bool bCollapsed);
    const QMap<QString, QSet<int>>& CollapsedGroups() const { return m_mapCollapsed; }

    void Clear();

private:
    int m_iRestoredMapGroup = -1;
    QMap<QString, QSet<int>> m_mapRestoredCollapsed;
    int m_iShownMapGroup = -1;
    QMap<QString, QSet<int>> m_mapCollapsed;
};
