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

// The host's device and channel lookups; stubs answer "not found" until the host sets them, and a
// null function puts the stub back.
class CDeviceChannelCallBack : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CDeviceChannelCallBack>;

public:
    void SetFindDeviceAndChannelCallBack(FindDeviceAndChannelCallBack pFn);
    void SetFindStreamByDevCallBack(FindStreamByDevCallBack pFn);
    FindDeviceAndChannelCallBack GetFindDeviceAndChannelCallBack() const
    {
        return m_pFindDeviceAndChannelCallBack.load();
    }
    FindStreamByDevCallBack GetFindStreamByDevCallBack() const { return m_pFindStreamByDevCallBack.load(); }

private:
    CDeviceChannelCallBack();

    std::atomic<FindDeviceAndChannelCallBack> m_pFindDeviceAndChannelCallBack;
    std::atomic<FindStreamByDevCallBack> m_pFindStreamByDevCallBack;
};

} // namespace Wallux
