#pragma once

#include "module/MonitorInfo/CMonitorInfoMgr.h"

#include <QRect>

namespace Wallux
{

// What the model asks of the monitor widgets; the widget registry sets itself as the sink. Without a
// sink the model behaves as if no monitor had a widget.
class IMonitorWidgetSink
{
public:
    virtual ~IMonitorWidgetSink() = default;

    virtual bool HasMonitorWidget(const MONITORINFO_ID& id) const = 0;
    virtual void RemoveMonitorWidget(const MONITORINFO_ID& id) = 0;
    // All sixteen windows back to mode 1, the title refreshed and one window shown.
    virtual void ResetMonitorWidget(const MONITORINFO_ID& id) = 0;
    // Reloads geometry and title from the monitor information.
    virtual void RefreshMonitorWidget(const MONITORINFO_ID& id) = 0;
    virtual bool SetWindowMode(const MONITORINFO_ID& id, int iWnd, int iMode) = 0;
    // The widget's inner frame, in scene units; false without a widget.
    virtual bool GetInnerFrameRect(const MONITORINFO_ID& id, QRect& out) const = 0;
    // Makes the widget of a new big screen, screen-control screen or rove window; false when none is made.
    virtual bool MakeMonitorWidget(const MONITORINFO_ID& /*id*/) { return false; }
    // The view mode of the first cell widget: 1 while the TV-wall frame shows the wall, 0 while the screen
    // configuration does; -1 while no cell widget exists.
    virtual int GetCellViewMode() const { return 1; }
    // The selected window of the monitor's widget, in the widget's coordinates; false without a widget or
    // a selected window.
    virtual bool GetSelectedAreaRect(const MONITORINFO_ID& /*id*/, QRect& /*out*/) const { return false; }

    static void SetSink(IMonitorWidgetSink* pSink);
    static IMonitorWidgetSink* GetSink();
};

} // namespace Wallux
