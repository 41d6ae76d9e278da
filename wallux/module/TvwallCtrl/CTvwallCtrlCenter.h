#pragma once
// SCAFFOLD until the control interface lands.
#include "module/ScreenMgr/CMonitorInfoMgr.h"
namespace Vexmira
{
template <typename T> class CSingleton;
}
namespace Wallux
{
class CTvwallCtrlCenter
{
    friend class Vexmira::CSingleton<CTvwallCtrlCenter>;

public:
    bool MoveRoveWindow(const MONITORINFO_ID&) { return m_bMoveResult; }
    bool m_bMoveResult = true;

private:
    CTvwallCtrlCenter() = default;
};
} // namespace Wallux
