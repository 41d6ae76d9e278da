#pragma once

#include "Public/CNoncopyable.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/TvwallCtrl/IMonitorWidgetSink.h"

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
    // A new pool monitor, made in the parent given (the wall that shows it) or alone.
    Monitor* CreatePoolMonitor(QWidget* pParent = nullptr);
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
    // What the wall's model asks of the widgets, answered by the registry.
    class CSink : public IMonitorWidgetSink
    {
    public:
        explicit CSink(CMonitorWidgetMgr& mgr) : m_mgr(mgr) {}
        bool HasMonitorWidget(const MONITORINFO_ID& id) const override { return m_mgr.IsRegistered(id); }
        void RemoveMonitorWidget(const MONITORINFO_ID& id) override { m_mgr.RemoveMonitorWidget(id); }
        void ResetMonitorWidget(const MONITORINFO_ID& id) override;
        void RefreshMonitorWidget(const MONITORINFO_ID& id) override;
        bool SetWindowMode(const MONITORINFO_ID& id, int iWnd, int iMode) override;
        bool GetInnerFrameRect(const MONITORINFO_ID& id, QRect& out) const override;
        bool MakeMonitorWidget(const MONITORINFO_ID& id) override
        {
            return m_mgr.GetMonitorWidget(id) != nullptr;
        }
        int GetCellViewMode() const override;
        bool GetSelectedAreaRect(const MONITORINFO_ID& id, QRect& out) const override;

    private:
        CMonitorWidgetMgr& m_mgr;
    };

    CMonitorWidgetMgr();
    ~CMonitorWidgetMgr();

    static void Detach(Monitor* pMonitor);
    // A detached widget that neither map nor the pool holds any more goes.
    void DropIfUnreferenced(Monitor* pMonitor);

    QList<Monitor*> m_listPool;
    std::map<MONITORINFO_ID, Monitor*> m_mapCreated;
    std::map<MONITORINFO_ID, Monitor*> m_mapNormal;
    CSink m_sink{*this};
};

} // namespace Wallux
