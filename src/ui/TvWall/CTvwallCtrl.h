#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CNoncopyable.h"

#include <mutex>
#include <vector>

namespace Vexmira
{
class CDecoder;
template <typename T> class CSingleton;
} // namespace Vexmira

// The program's TV-wall control, reached through Vexmira::CSingleton<CTvwallCtrl>::GetInstance().
// It holds the decoders the wall works with: the decoder manager's list when it was created.
class CTvwallCtrl : private Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CTvwallCtrl>;

public:
    void GetAllDecoders(std::vector<Vexmira::CHandle<Vexmira::CDecoder>>& vecDecoders) const;
    // Takes the decoder manager's list anew, for a module loaded afresh.
    void Reload();

private:
    CTvwallCtrl();
    ~CTvwallCtrl() = default;

    mutable std::mutex m_mutex;
    std::vector<Vexmira::CHandle<Vexmira::CDecoder>> m_vecDecoders;
};
