#include "CSoundControler.h"

#include "Public/CObserver.h"

#include <rendo/Rendo.h>

namespace Vexmira
{

namespace
{
constexpr int32_t SOURCE_PLAYER_LIBRARY = 5;
} // namespace

bool CSoundControler::PlaySound(int32_t iPort, CObserver* pOwner)
{
    KOLT_Guard guard(m_mutex);
    if (iPort < 0 || !pOwner)
    {
        SetErrorCode(ERR_SOURCE_SELF, 0);
        return false;
    }
    if (m_pOwner)
        StopSound(m_pOwner);
    if (!Vidra_PlaySound(iPort))
    {
        SetErrorCode(SOURCE_PLAYER_LIBRARY, Vidra_GetLastError(iPort));
        return false;
    }
    Vidra_SetVolume(iPort, GetVolume());
    m_pOwner = pOwner;
    pOwner->Attach(this);
    m_iPort = iPort;
    m_bPlaying = true;
    Notify(EVENT_PLAY);
    return true;
}

bool CSoundControler::StopSound(CObserver* pOwner)
{
    KOLT_Guard guard(m_mutex);
    if (!pOwner || pOwner != m_pOwner || !m_bPlaying)
        return true;
    const bool bResult = Vidra_StopSound() != 0;
    m_bPlaying = false;
    // The owner still hears this one: it learns it lost the sound.
    Notify(EVENT_STOP);
    pOwner->Detach(this);
    m_pOwner = nullptr;
    m_iPort = -1;
    return bResult;
}

void CSoundControler::SetVolume(uint16_t usVolume, CObserver* pCaller)
{
    KOLT_Guard guard(m_mutex);
    const bool bWasAttached = pCaller && HasObserver(pCaller);
    if (bWasAttached)
        pCaller->Detach(this);
    if (usVolume != GetVolume())
    {
        m_usVolume.store(usVolume, std::memory_order_relaxed);
        if (m_iPort >= 0)
            Vidra_SetVolume(m_iPort, usVolume);
        Notify(EVENT_VOLUME);
    }
    if (bWasAttached)
        pCaller->Attach(this);
}

int32_t CSoundControler::GetPort() const
{
    KOLT_Guard guard(m_mutex);
    return m_iPort;
}

bool CSoundControler::IsPlaying() const
{
    KOLT_Guard guard(m_mutex);
    return m_bPlaying;
}

CObserver* CSoundControler::GetOwner() const
{
    KOLT_Guard guard(m_mutex);
    return m_pOwner;
}

} // namespace Vexmira
