#include "CVoiceIntercom.h"

#include <quadrel/Quadrel.h>

namespace Vexmira
{

void CVoiceIntercom::StopVoiceTalk(int32_t userID, bool broken)
{
    KOLT_Guard guard(m_mutex);
    if (m_iVoiceHandle == -1 || m_iTalkUserID != userID)
        return;
    QDR_StopVoiceCom(m_iVoiceHandle);
    m_iVoiceHandle = -1;
    if (broken)
        Notify(EVENT_BROKEN);
    Notify(EVENT_STOPPED);
}

bool CVoiceIntercom::IsTalking() const
{
    KOLT_Guard guard(m_mutex);
    return m_iVoiceHandle != -1;
}

int32_t CVoiceIntercom::GetTalkUserID() const
{
    KOLT_Guard guard(m_mutex);
    return m_iTalkUserID;
}

int32_t CVoiceIntercom::GetVoiceHandle() const
{
    KOLT_Guard guard(m_mutex);
    return m_iVoiceHandle;
}

} // namespace Vexmira
