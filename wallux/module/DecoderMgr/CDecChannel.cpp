/*
 * Stores a channel's number and online flag, fixed at construction.
 */
#include "CDecChannel.h"

namespace Wallux
{

CDecChannel::CDecChannel(int32_t iChannelNo, bool bOnline) : m_iChannelNo(iChannelNo), m_bOnline(bOnline) {}

} // namespace Wallux
