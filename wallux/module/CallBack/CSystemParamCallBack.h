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

// The host's system parameters; a stub answers "none" until the host sets one, and a null function
// puts the stub back.
class CSystemParamCallBack : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CSystemParamCallBack>;

public:
    void SetGetSystemParamDataCallBack(GetSystemParamDataCallBack pFn);
    GetSystemParamDataCallBack GetGetSystemParamDataCallBack() const
    {
        return m_pGetSystemParamDataCallBack.load();
    }

private:
    CSystemParamCallBack();

    std::atomic<GetSystemParamDataCallBack> m_pGetSystemParamDataCallBack;
};

} // namespace Wallux
