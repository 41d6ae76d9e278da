/*
 * Keeps two host lookup pointers callable at all times: the constructor and both setters store a
 * local stub wherever no host function is given, so callers need no null test.
 */
#include "CDeviceChannelCallBack.h"

namespace Wallux
{

namespace
{

bool StubFindDeviceAndChannel(int32_t, tagDeviceData*, tagChannelData*)
{
    // The output records stay unwritten, so check the result before reading them.
    return false;
}

bool StubFindStreamByDev(const char*, uint16_t, uint8_t, tagStreamData*)
{
    return false;
}

} // namespace

CDeviceChannelCallBack::CDeviceChannelCallBack()
    : m_pFindDeviceAndChannelCallBack(StubFindDeviceAndChannel),
      m_pFindStreamByDevCallBack(StubFindStreamByDev)
{
}

void CDeviceChannelCallBack::SetFindDeviceAndChannelCallBack(FindDeviceAndChannelCallBack pFn)
{
    m_pFindDeviceAndChannelCallBack = pFn != nullptr ? pFn : StubFindDeviceAndChannel;
}

void CDeviceChannelCallBack::SetFindStreamByDevCallBack(FindStreamByDevCallBack pFn)
{
    m_pFindStreamByDevCallBack = pFn != nullptr ? pFn : StubFindStreamByDev;
}

} // namespace Wallux
