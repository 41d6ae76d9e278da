/*
 * Stores a channel's number and flag and passes its events to the observable base.
 */
#include "CDecChannel.h"

namespace Vexmira
{

CDecChannel::CDecChannel(int32_t channelNo, bool flag) : m_iChannelNo(channelNo), m_bFlag(flag) {}

bool CDecChannel::Notify(int32_t event)
{
    return CObservableDecChannel::Notify(event);
}

} // namespace Vexmira
