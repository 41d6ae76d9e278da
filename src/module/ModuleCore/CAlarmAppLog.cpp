/*
 * Turns each alarm it is told of into one row of the local alarm log, under the user who is logged
 * in at that moment. OnAlarm sorts the source numbers into the columns for device, NVR or decoder,
 * looks for a linked picture, and passes it all to CLocalLogMgr. It keeps no state between alarms.
 */
#include "CAlarmAppLog.h"

#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CVCAAlarmInfoBase.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"

namespace Vexmira
{

CAlarmAppLog::CAlarmAppLog() : CAlarmListener(-1, -1) {}

CAlarmAppLog::~CAlarmAppLog() = default;

void CAlarmAppLog::OnAlarm(const CAlarmInfo* pAlarm)
{
    if (!pAlarm)
        return;
    USER_DATA struUser;
    // The row needs a user number, so with nobody logged in the alarm is not recorded.
    if (!CSingleton<CUserMgr>::GetInstance()->GetCurrentUser(struUser))
        return;

    // -1 marks a column that does not apply. An alarm from channel 3 of NVR 7 gives device -1,
    // channel 3, NVR 7 and decoder -1.
    int32_t iDeviceLSH = -1;
    int32_t iChannelLSH = -1;
    int32_t iNVRLSH = -1;
    int32_t iDecoderLSH = -1;
    switch (pAlarm->GetSourceType())
    {
    case CAlarmInfo::SOURCE_DEVICE:
        iDeviceLSH = pAlarm->GetDeviceLSH();
        iChannelLSH = pAlarm->GetChannelLSH();
        break;
    case CAlarmInfo::SOURCE_NVR:
        iNVRLSH = pAlarm->GetDeviceLSH();
        iChannelLSH = pAlarm->GetChannelLSH();
        break;
    case CAlarmInfo::SOURCE_DECODER:
        iDecoderLSH = pAlarm->GetDeviceLSH();
        iChannelLSH = pAlarm->GetChannelLSH();
        break;
    default:
        break;
    }

    // Only the smart-analysis rule alarms link to a stored picture.
    bool bIsSnapshot = false;
    int32_t iSnapShotFileLSH = -1;
    const int32_t iType = pAlarm->GetType();
    if (IsVCAAlarmType(iType))
    {
        const auto* pVCAAlarm = dynamic_cast<const CVCAAlarmInfoBase*>(pAlarm);
        // The cast gives null when the object is not of the class its type number suggests; such
        // an alarm is still logged, just without a picture.
        if (pVCAAlarm && pVCAAlarm->GetPictureLSH() != -1)
        {
            bIsSnapshot = true;
            iSnapShotFileLSH = pVCAAlarm->GetPictureLSH();
        }
    }

    const char* pTypeName = pAlarm->GetTypeName();
    CSingleton<CLocalLogMgr>::GetInstance()->AddAlarmLog(
        iDeviceLSH, iChannelLSH, iNVRLSH, iDecoderLSH, pAlarm->GetTime(), iType, pTypeName ? pTypeName : "",
        pAlarm->GetSourceText(), struUser.LSH, bIsSnapshot, iSnapShotFileLSH, pAlarm->GetLogLSH());
}

} // namespace Vexmira
