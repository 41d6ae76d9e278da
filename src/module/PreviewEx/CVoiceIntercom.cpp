#include "CVoiceIntercom.h"

#include <quadrel/Quadrel.h>

namespace Vexmira
{

namespace
{
// The PC side of the talk sends nothing yet; the device's audio is taken and dropped.
void CALLBACK_VoiceData(int32_t, char*, uint32_t, uint8_t, void*) {}
} // namespace

bool CVoiceIntercom::StartVoiceTalk(int32_t userID)
{
    if (userID < 0)
        return false;
    if (IsTalking() && GetTalkUserID() == userID)
        return true;
    StopVoiceTalk(GetTalkUserID(), false);
    KOLT_Guard guard(m_mutex);
    m_iVoiceHandle = QDR_StartVoiceCom_V30(userID, 1, 1, &CALLBACK_VoiceData, this);
    if (m_iVoiceHandle != -1)
    {
        m_iTalkUserID = userID;
        Notify(EVENT_STARTED);
    }
    else
        SetErrorCode(MODULE_VOICE_TALK, 1, QDR_GetLastError());
    return m_iVoiceHandle != -1;
}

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
