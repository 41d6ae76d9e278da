/*
 * Gives the single sound output to one owner at a time and tells observers of each play, stop and
 * volume change made through its operations. The owner is attached as an observer while it has the
 * sound, which is how OnObserverDetached learns that it left. m_mtxOperation spans a whole
 * operation, while m_mutex covers just the field changes and player calls, because attaching,
 * detaching and notifying can call back into this class.
 */
#include "CSoundControler.h"

#include "Public/CObserver.h"

#include <rendo/Rendo.h>

namespace Vexmira
{

namespace
{
constexpr int32_t SOURCE_PLAYER_LIBRARY = 5;
} // namespace

CSoundControler::~CSoundControler()
{
    StopSound(GetOwner());
}

CObserver* CSoundControler::Silence(bool& bStopped)
{
    // The owner and port are forgotten even when the library reports failure; bStopped carries
    // that result.
    bStopped = Vidra_StopSound() != 0;
    CObserver* pOwner = m_pOwner;
    m_bPlaying = false;
    m_pOwner = nullptr;
    m_iPort = -1;
    return pOwner;
}

bool CSoundControler::PlaySound(int32_t iPort, CObserver* pOwner)
{
    KOLT_Guard operation(m_mtxOperation);
    if (iPort < 0 || !pOwner)
    {
        SetErrorCode(ERR_SOURCE_SELF, 0);
        return false;
    }
    // StopSound locks m_mtxOperation again, so this relies on the mutex letting its holder
    // re-enter. The former owner loses the sound even if the new port then fails to play.
    StopSound(GetOwner());
    {
        KOLT_Guard guard(m_mutex);
        if (!Vidra_PlaySound(iPort))
        {
            SetErrorCode(SOURCE_PLAYER_LIBRARY, Vidra_GetLastError(iPort));
            return false;
        }
        // A volume set while nothing played was just stored, so it is applied to the port now.
        Vidra_SetVolume(iPort, GetVolume());
        m_pOwner = pOwner;
        m_iPort = iPort;
        m_bPlaying = true;
    }
    // Attached before the event is sent, so the new owner hears its own EVENT_PLAY.
    pOwner->Attach(this);
    Notify(EVENT_PLAY);
    return true;
}

bool CSoundControler::StopSound(CObserver* pOwner)
{
    KOLT_Guard operation(m_mtxOperation);
    bool bResult = true;
    {
        KOLT_Guard guard(m_mutex);
        if (!pOwner || pOwner != m_pOwner || !m_bPlaying)
            return true;
        Silence(bResult);
    }
    // The owner still hears this one: it learns it lost the sound.
    Notify(EVENT_STOP);
    {
        KOLT_Guard guard(m_mutex);
        m_pSelfDetaching = pOwner;
    }
    pOwner->Detach(this);
    KOLT_Guard guard(m_mutex);
    m_pSelfDetaching = nullptr;
    return bResult;
}

void CSoundControler::SetVolume(uint16_t usVolume, CObserver* pCaller)
{
    KOLT_Guard operation(m_mtxOperation);
    const bool bWasAttached = pCaller && HasObserver(pCaller);
    // The caller is detached for the time of the notification so that it does not hear its own
    // change. It may also own the sound, and m_pSelfDetaching keeps OnObserverDetached from
    // silencing it for that.
    if (bWasAttached)
    {
        {
            KOLT_Guard guard(m_mutex);
            m_pSelfDetaching = pCaller;
        }
        pCaller->Detach(this);
        KOLT_Guard guard(m_mutex);
        m_pSelfDetaching = nullptr;
    }
    bool bChanged = false;
    {
        KOLT_Guard guard(m_mutex);
        // An equal value sends no event: the initial 0x7FFF is 32767, so setting 32767 first
        // changes nothing.
        if (usVolume != GetVolume())
        {
            m_usVolume.store(usVolume, std::memory_order_relaxed);
            if (m_iPort >= 0)
                Vidra_SetVolume(m_iPort, usVolume);
            bChanged = true;
        }
    }
    if (bChanged)
        Notify(EVENT_VOLUME);
    if (bWasAttached)
        pCaller->Attach(this);
}

void CSoundControler::OnObserverDetached(CObserver* pObserver)
{
    KOLT_Guard guard(m_mutex);
    if (!pObserver || pObserver != m_pOwner || pObserver == m_pSelfDetaching)
        return;
    bool bStopped = false;
    Silence(bStopped);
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
