#pragma once

#include "Public/CNoncopyable.h"
#include "module/ScreenMgr/CMonitorInfoMgr.h"

#include <QList>

#include <map>

class QWidget;

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

class Monitor;

// The monitor widgets of the wall scenes: big-screen and rove monitors created on first request, a pool
// of plain monitors for the output cells, and the pool widgets the scene registered under the cells'
// ids. Maps are keyed by the id alone. GUI thread only.
class CMonitorWidgetMgr : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CMonitorWidgetMgr>;

public:
    Monitor* GetMonitorWidget(const MONITORINFO_ID& id);
    Monitor* CreatePoolMonitor();
    void EnsurePoolSize(int iCount);
    bool GetPoolMonitor(int iIndex, Monitor*& pMonitor) const;
    bool IsValidPoolIndex(int iIndex) const;
    int GetPoolSize() const { return static_cast<int>(m_listPool.size()); }
    void RegisterNormalMonitor(const MONITORINFO_ID& id, Monitor* pMonitor);
    bool IsRegistered(const MONITORINFO_ID& id) const;
    bool FindMonitorWidget(const MONITORINFO_ID& id, Monitor*& pMonitor) const;
    bool ContainsWidget(const QWidget* pWidget) const;
    bool RefreshMonitorTitle(const MONITORINFO_ID& id);
    // The widget goes at the next turn of the event loop: a drag or handler on it may still be running.
    bool RemoveMonitorWidget(const MONITORINFO_ID& id);
    void GetAllMonitorWidgets(std::map<MONITORINFO_ID, Monitor*>& out) const;
    void SetDisplayScale(int iScale);
    void ResetAll();
    void ResetRoveMonitors();

private:
    CMonitorWidgetMgr() = default;
    ~CMonitorWidgetMgr() = default;

    static void Detach(Monitor* pMonitor);
    // A detached widget that neither map nor the pool holds any more goes.
    void DropIfUnreferenced(Monitor* pMonitor);

    QList<Monitor*> m_listPool;
    std::map<MONITORINFO_ID, Monitor*> m_mapCreated;
    std::map<MONITORINFO_ID, Monitor*> m_mapNormal;
};

} // namespace Wallux
