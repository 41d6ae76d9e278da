#pragma once

#include <quadrel/Quadrel.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vexmira
{

#pragma pack(push, 1)
// One address of the advanced network block: IPv4 and IPv6 as text.
struct tagNetIPAddress
{
    char szIPv4[16];
    char szIPv6[128];
};

// The advanced network block the advanced network dialog edits: DNS servers and the alarm host.
struct tagNetAdvanceParam
{
    tagNetIPAddress struDNS1;
    tagNetIPAddress struDNS2;
    tagNetIPAddress struAlarmHost;
    uint16_t wAlarmHostPort;

    tagNetAdvanceParam();
};
#pragma pack(pop)

static_assert(sizeof(tagNetIPAddress) == 144);
static_assert(offsetof(tagNetAdvanceParam, struDNS2) == 144);
static_assert(offsetof(tagNetAdvanceParam, struAlarmHost) == 288);
static_assert(offsetof(tagNetAdvanceParam, wAlarmHostPort) == 432);

// The local time of an instant in the SDK's time record, the year in full and the month from 1; all
// zero for a negative time or one the C library cannot convert.
QDR_TIME TimeToNetTime(int64_t i64Time);

// The default name of an alarm input: "A<-" and its number.
std::string MakeAlarmInName(int iNumber);

} // namespace Vexmira
