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
    // Start and stop run one at a time; the state lock is never held while observers run, since
    // they take their own locks and ask this object again.
    KOLT_Guard operation(m_operationMutex);
    if (IsTalking() && GetTalkUserID() == userID)
        return true;
    StopVoiceTalk(GetTalkUserID(), false);
    const int32_t iHandle = QDR_StartVoiceCom_V30(userID, 1, 1, &CALLBACK_VoiceData, this);
    if (iHandle == -1)
    {
        SetErrorCode(MODULE_VOICE_TALK, 1, QDR_GetLastError());
        return false;
    }
    {
        KOLT_Guard guard(m_mutex);
        m_iVoiceHandle = iHandle;
        m_iTalkUserID = userID;
    }
    Notify(EVENT_STARTED);
    return true;
}

void CVoiceIntercom::StopVoiceTalk(int32_t userID, bool broken)
{
    KOLT_Guard operation(m_operationMutex);
    int32_t iHandle = -1;
    {
        KOLT_Guard guard(m_mutex);
        if (m_iVoiceHandle == -1 || m_iTalkUserID != userID)
            return;
        iHandle = m_iVoiceHandle;
        m_iVoiceHandle = -1;
    }
    QDR_StopVoiceCom(iHandle);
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
