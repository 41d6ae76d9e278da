#pragma once

#include <QPointer>

#include <vector>

namespace Wallux
{

class CPTZControlWnd;

// The library's open PTZ panels: a toggle changed on one panel is redrawn on every panel, since two
// may show the same wall window. GUI thread only.
class CPTZMgr
{
public:
    static CPTZMgr& Instance();

    void Register(CPTZControlWnd* pPanel);
    void Unregister(CPTZControlWnd* pPanel);
    void UpdateAllPanels();

private:
    CPTZMgr() = default;

    std::vector<QPointer<CPTZControlWnd>> m_vecPanels;
};

} // namespace Wallux
