#pragma once

#include "Public/CNoncopyable.h"

#include <wallux/WalluxApi.h>

#include <atomic>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// The host's stream-media server lookup; a stub answers "not found" until the host sets one, and a
// null function puts the stub back.
class CSMSCallBack : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CSMSCallBack>;

public:
    void SetFindSMSCallBack(FindSMSCallBack pFn);
    FindSMSCallBack GetFindSMSCallBack() const { return m_pFindSMSCallBack.load(); }

private:
    CSMSCallBack();

    std::atomic<FindSMSCallBack> m_pFindSMSCallBack;
};

} // namespace Wallux
