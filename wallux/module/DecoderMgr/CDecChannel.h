#pragma once

#include "CObservableDecChannel.h"

#include <cstdint>

namespace Wallux
{

// One decoding channel of a logged-in decoder: built at login, gone at logout or a rebuild. It carries
// no state of its own beyond its number.
class CDecChannel : public CObservableDecChannel
{
public:
    CDecChannel(int32_t iChannelNo, bool bOnline);
    ~CDecChannel() override = default;
    CDecChannel(const CDecChannel&) = delete;
    CDecChannel& operator=(const CDecChannel&) = delete;

    int32_t GetChannelNo() const { return m_iChannelNo; }
    bool IsOnline() const { return m_bOnline; }

private:
    const int32_t m_iChannelNo;
    const bool m_bOnline;
};

} // namespace Wallux
