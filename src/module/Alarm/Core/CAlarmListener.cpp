/*
 * Gives listeners their defaults: end notices are ignored and no alarm type is refused.
 */
#include "CAlarmListener.h"

#include "CAlarmCenter.h"
#include "Public/CSingleton.h"

namespace Vexmira
{

CAlarmListener::CAlarmListener(int32_t deviceFilter, int32_t channelFilter)
    : m_iDeviceFilter(deviceFilter), m_iChannelFilter(channelFilter)
{
}

CAlarmListener::~CAlarmListener()
{
    // The centre clears this flag on removal, so a listener taken out earlier does not go there
    // again.
    if (m_bRegistered.load())
        CSingleton<CAlarmCenter>::GetInstance()->RemoveListener(this);
}

void CAlarmListener::OnAlarmEnd(const CAlarmInfo* pAlarm)
{
    (void)pAlarm;
}

bool CAlarmListener::IsTypeFiltered(int32_t type) const
{
    (void)type;
    return false;
}

} // namespace Vexmira
