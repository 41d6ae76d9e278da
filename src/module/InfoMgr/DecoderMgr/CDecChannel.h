#pragma once

#include "CObservableDecChannel.h"

#include <cstdint>

namespace Vexmira
{

// One decoding channel of a logged-in decoder; created at login and removed at logout.
class CDecChannel : public CObservableDecChannel
{
public:
    CDecChannel(int32_t channelNo, bool flag);
    ~CDecChannel() override = default;
    CDecChannel(const CDecChannel&) = delete;
    CDecChannel& operator=(const CDecChannel&) = delete;

    bool Notify(int32_t event) override;

    int32_t GetChannelNo() const { return m_iChannelNo; }
    bool GetFlag() const { return m_bFlag; }

private:
    int32_t m_iChannelNo;
    bool m_bFlag;
};

} // namespace Vexmira
