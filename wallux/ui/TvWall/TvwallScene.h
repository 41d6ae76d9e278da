#pragma once

#include "module/MonitorInfo/MONITORINFO_ID.h"
#include "ui/Monitor/Monitor.h"

#include <QScrollArea>

#include <vector>

namespace Wallux
{

class TvwallSceneReal;

// The wall scene view of the TV-wall frame and the screen configuration: a scroll area over the wall
// canvas. The frames clear it, add the monitors to show (a monitor inside a big screen with the big
// screen's widget as parent) and set the operate mode; the canvas's signals come out here.
class TvwallScene : public QScrollArea
{
    Q_OBJECT

public:
    explicit TvwallScene(QWidget* pParent = nullptr);

    // Clears the selection and gives every registered widget the empty monitor.
    void ClearScene();
    void ClearSelection() { ClearScene(); }
    // Places and wires one monitor widget; the parent defaults to the canvas. False for a null widget.
    bool AddMonitor(const MONITORINFO_ID& id, QWidget* pWidget, QWidget* pParent = nullptr);
    // A new monitor of the shared pool, made in the canvas and wired to it: built where it shows, it is
    // styled once instead of again when a scene adopts it. The scene's clearing detaches it as any other.
    Monitor* NewPoolCell();
    // The monitor the selection's current widget shows; {-1, 1} without one.
    MONITORINFO_ID GetCurrentMonitorID() const;
    MONITORINFO_ID GetCurrentMonitor() const { return GetCurrentMonitorID(); }
    QWidget* GetCurrentMonitorWidget() const;
    void UnSelectAll();
    // Mode 0 turns the monitors' menus and the rubber band off.
    void SetOperateMode(int iMode, bool bShowClose);
    bool SetMonitorOperateMode(const MONITORINFO_ID& id, int iMode, bool bShowClose);
    void ResetCellWidgets(int iMode, bool bShowClose) { SetOperateMode(iMode, bShowClose); }
    bool ResetMonitorWidget(const MONITORINFO_ID& id, int iMode, bool bShowClose)
    {
        return SetMonitorOperateMode(id, iMode, bShowClose);
    }
    void RefreshMonitorName(const MONITORINFO_ID& id);
    void UpdateMonitorName(const MONITORINFO_ID& id) { RefreshMonitorName(id); }
    void UpdateScene();
    // The visible selected monitors in selection order.
    void GetSelectedMonitors(std::vector<MONITORINFO_ID>& vecOut) const;
    // 0: 3890, 1: 5835, anything else 7780 pixels square.
    void SetDisplayScale(int iScale);

    TvwallSceneReal* GetCanvas() const { return m_pCanvas; }

signals:
    void MonitorDropSignal(int iGroup, int iStream, Wallux::MONITORINFO_ID id, int iReserved);
    void OperatorSceneMonitorAreaClick(Wallux::MONITORINFO_ID id, int iWnd);
    void MonitorRegionRightMenuClick(Wallux::MONITORINFO_ID id, Wallux::Monitor::RightMenuType type);
    void UnSelect();
    void SigSelectRubberBand();

private:
    QWidget* m_pContainer = nullptr;
    TvwallSceneReal* m_pCanvas = nullptr;
};

} // namespace Wallux
