#pragma once
// The 26 alarm-info classes by their type numbers, and the release of an alarm through its own pool.

#include "CChannelAlarmInfo.h"
#include "CPlainAlarmInfo.h"
#include "CVCAAlarmInfo.h"

#include <memory>

namespace Vexmira
{

using CSemaphoreAlarmInfo = CChannelAlarmInfo<0>;
using CHDDFullAlarmInfo = CPlainAlarmInfo<1>;
using CSignalLossAlarmInfo = CChannelAlarmInfo<2>;
using CMotionDetectionAlarmInfo = CChannelAlarmInfo<3>;
using CHDDNotFormattedAlarmInfo = CPlainAlarmInfo<4>;
using CHDDReadAndWriteFailedAlarmInfo = CPlainAlarmInfo<5>;
using CMaskAlarmAlarmInfo = CChannelAlarmInfo<6>;
using CVideoStandardNotMatchAlarmInfo = CPlainAlarmInfo<7>;
using CIllegalAccessAlarmInfo = CPlainAlarmInfo<8>;
using CVidoSignalExceptedAlarmInfo = CChannelAlarmInfo<9>;
using CRecordExceptedAlarmInfo = CChannelAlarmInfo<10>;
using CRaidExceptedAlarmInfo = CPlainAlarmInfo<12>;
using CResolutionNotMatchAlarmInfo = CChannelAlarmInfo<13>;
using CAUXUnknowAlarmInfo = CChannelAlarmInfo<800>;
using CAUXPirAlarmInfo = CChannelAlarmInfo<801>;
using CAUXWirelessAlarmInfo = CChannelAlarmInfo<802>;
using CAUXCallhelpAlarmInfo = CChannelAlarmInfo<803>;
using CVCATraversePlaneAlarmInfo = CVCAAlarmInfo<901>;
using CVCAEnterAreaAlarmInfo = CVCAAlarmInfo<902>;
using CVCAExitAreaAlarmInfo = CVCAAlarmInfo<903>;
using CVCAIntrusionAlarmInfo = CVCAAlarmInfo<904>;
using CVCALoiterAlarmInfo = CVCAAlarmInfo<905>;
using CVCALeftTakeAlarmInfo = CVCAAlarmInfo<906>;
using CVCAParkingAlarmInfo = CVCAAlarmInfo<907>;
using CVCARunAlarmInfo = CVCAAlarmInfo<908>;
using CVCAHighDensityAlarmInfo = CVCAAlarmInfo<909>;

// A new alarm of class T from T's pool, shared with T's Destroy as deleter.
template <typename T, typename... Args> AlarmInfoPtr MakeAlarmInfo(Args&&... args)
{
    std::shared_ptr<T> p(T::Create(std::forward<Args>(args)...), &T::Destroy);
    return p;
}

// Gives an alarm back to the pool of its type (a Clone the caller kept); false for null or an unknown
// type, which releases nothing.
bool ReleaseAlarmInfo(CAlarmInfo* pAlarm);

} // namespace Vexmira
