#pragma once
// The one sound output of the player library, shared by every play stream and local player of the
// process; the play windows' volume pop-up shows its volume. Observers learn what happened from the
// event: 1 volume changed, 2 sound given to an owner, 3 sound stopped. Notifications run on the
// caller's thread.

#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <cstdint>

namespace Vexmira
{

class CObserver;

class CSoundControler : public CSingleton<CSoundControler>,
                        public CEventObservable<CSoundControler>,
                        public CSimpleErrorCode,
                        private CNoncopyable
{
    friend class CSingleton<CSoundControler>;

public:
    enum Event : int32_t
    {
        EVENT_VOLUME = 1,
        EVENT_PLAY = 2,
        EVENT_STOP = 3,
    };

    // Stops the current owner's sound first, then gives the sound of the port to the owner.
    bool PlaySound(int32_t iPort, CObserver* pOwner);
    // True and nothing else unless the observer owns the sound that plays.
    bool StopSound(CObserver* pOwner);
    // Every observer but the caller hears of a changed volume; 0 to 65535.
    void SetVolume(uint16_t usVolume, CObserver* pCaller = nullptr);
    // Half way until someone sets it; read from any thread without a lock.
    uint16_t GetVolume() const { return m_usVolume.load(std::memory_order_relaxed); }
    int32_t GetPort() const;
    bool IsPlaying() const;
    CObserver* GetOwner() const;

protected:
    // The owner went (or detached) without giving the sound back: the sound stops and nobody owns it.
    void OnObserverDetached(CObserver* pObserver) override;

private:
    CSoundControler() = default;
    ~CSoundControler() override;
    // Under m_mutex: silences the owner's port and forgets it; the owner to tell, null when none.
    CObserver* Silence(bool& bStopped);

    // Guards the fields; never held while observers are told.
    mutable KOLT_Mutex m_mutex;
    // Serialises the operations, so that their notifications keep their order.
    KOLT_Mutex m_mtxOperation;
    CObserver* m_pOwner = nullptr;
    // Detached by the controller itself: no loss of ownership.
    CObserver* m_pSelfDetaching = nullptr;
    int32_t m_iPort = -1;
    bool m_bPlaying = false;
    std::atomic<uint16_t> m_usVolume{0x7FFF};
};

} // namespace Vexmira
