/*
 * Turns the type number an alarm carries at run time back into its concrete class, so that a
 * caller holding only a CAlarmInfo pointer reaches the matching static Destroy. The numbers in the
 * switch must equal the template arguments of the class aliases. An alarm still owned by an
 * AlarmInfoPtr must not be released here, as the deleter of that pointer calls Destroy too.
 */
#include "AlarmInfoClasses.h"

namespace Vexmira
{

namespace
{

// The cast is not checked at run time: T must be the class the alarm was created as, or the wrong
// Destroy receives it.
template <typename T> bool DestroyAs(CAlarmInfo* pAlarm)
{
    return T::Destroy(static_cast<T*>(pAlarm));
}

} // namespace

bool ReleaseAlarmInfo(CAlarmInfo* pAlarm)
{
    if (!pAlarm)
        return false;
    // A new alarm class needs its own case here; without one its alarms end in the default branch,
    // as 11 does.
    switch (pAlarm->GetType())
    {
    case 0:
        return DestroyAs<CSemaphoreAlarmInfo>(pAlarm);
    case 1:
        return DestroyAs<CHDDFullAlarmInfo>(pAlarm);
    case 2:
        return DestroyAs<CSignalLossAlarmInfo>(pAlarm);
    case 3:
        return DestroyAs<CMotionDetectionAlarmInfo>(pAlarm);
    case 4:
        return DestroyAs<CHDDNotFormattedAlarmInfo>(pAlarm);
    case 5:
        return DestroyAs<CHDDReadAndWriteFailedAlarmInfo>(pAlarm);
    case 6:
        return DestroyAs<CMaskAlarmAlarmInfo>(pAlarm);
    case 7:
        return DestroyAs<CVideoStandardNotMatchAlarmInfo>(pAlarm);
    case 8:
        return DestroyAs<CIllegalAccessAlarmInfo>(pAlarm);
    case 9:
        return DestroyAs<CVidoSignalExceptedAlarmInfo>(pAlarm);
    case 10:
        return DestroyAs<CRecordExceptedAlarmInfo>(pAlarm);
    case 12:
        return DestroyAs<CRaidExceptedAlarmInfo>(pAlarm);
    case 13:
        return DestroyAs<CResolutionNotMatchAlarmInfo>(pAlarm);
    case 800:
        return DestroyAs<CAUXUnknowAlarmInfo>(pAlarm);
    case 801:
        return DestroyAs<CAUXPirAlarmInfo>(pAlarm);
    case 802:
        return DestroyAs<CAUXWirelessAlarmInfo>(pAlarm);
    case 803:
        return DestroyAs<CAUXCallhelpAlarmInfo>(pAlarm);
    case 901:
        return DestroyAs<CVCATraversePlaneAlarmInfo>(pAlarm);
    case 902:
        return DestroyAs<CVCAEnterAreaAlarmInfo>(pAlarm);
    case 903:
        return DestroyAs<CVCAExitAreaAlarmInfo>(pAlarm);
    case 904:
        return DestroyAs<CVCAIntrusionAlarmInfo>(pAlarm);
    case 905:
        return DestroyAs<CVCALoiterAlarmInfo>(pAlarm);
    case 906:
        return DestroyAs<CVCALeftTakeAlarmInfo>(pAlarm);
    case 907:
        return DestroyAs<CVCAParkingAlarmInfo>(pAlarm);
    case 908:
        return DestroyAs<CVCARunAlarmInfo>(pAlarm);
    case 909:
        return DestroyAs<CVCAHighDensityAlarmInfo>(pAlarm);
    default:
        return false;
    }
}

} // namespace Vexmira
