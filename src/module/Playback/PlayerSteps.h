#pragma once
// Play controls that the local player and the play stream share: speed steps with their B-frame
// rule, the digital zoom from picture fractions, and the share of the sound output.

#include "Public/CErrorCode.h"

#include <cstdint>

namespace Vexmira
{

enum class PlayerStep
{
    Refused,      // at the limit: nothing asked of the player
    PlayerFailed, // the player refused; read its last error
    Done,
};

// One step faster or slower within -3..3; the level changes only when the player took the step.
// Fast steps drop B-frames from level 1 on (two at level 3), slow steps take that back, unless the
// caller chose its own B-frame count (uiBFrames); the caller's count stays as it is.
PlayerStep StepFaster(int32_t iPort, int32_t& iLevel, uint32_t uiBFrames);
PlayerStep StepSlower(int32_t iPort, int32_t& iLevel, uint32_t uiBFrames);

// Zoom onto the picture fractions; left not below right or top not below bottom switches it off.
// False when the player refused.
bool SetPlayerZoom(int32_t iPort, float fLeft, float fTop, float fRight, float fBottom);

class CObserver;

// One player object's share of the process's sound output.
class CSoundShare
{
public:
    bool Owns() const { return m_bOwns; }
    // Gives the port's sound to the owner; false with the controller's error source and code.
    bool Open(int32_t iPort, CObserver* pOwner, int32_t& iSource, uint32_t& uiCode);
    // False unless the owner holds the sound; else the result of stopping it.
    bool Close(CObserver* pOwner);
    // Everyone but the owner hears of the change.
    void SetVolume(uint16_t usVolume, CObserver* pOwner);
    uint16_t GetVolume() const;
    // From the owner's Update: true when the controller has just taken the sound away.
    bool Lost();

    // The owner's side, alike for every player object. Owner is the CObserver holding this share, with
    // SetErrorCode and Notify of its EVENT_SOUND_ON, EVENT_VOLUME and EVENT_SOUND_OFF.
    template <class Owner> bool OpenFor(Owner& owner, int32_t iPort)
    {
        if (m_bOwns)
            return true;
        int32_t iSource = 0;
        uint32_t uiCode = 0;
        if (!Open(iPort, &owner, iSource, uiCode))
        {
            owner.SetErrorCode(ERR_MODULE_PLAYBACK, iSource, uiCode);
            return false;
        }
        owner.Notify(Owner::EVENT_SOUND_ON);
        return true;
    }
    // False (nothing changed) unless the owner's player is open and holds the sound.
    template <class Owner> bool SetVolumeFor(Owner& owner, bool bOpen, uint16_t usVolume)
    {
        if (!bOpen || !m_bOwns)
            return false;
        SetVolume(usVolume, &owner);
        owner.Notify(Owner::EVENT_VOLUME);
        return true;
    }
    template <class Owner> void UpdateFor(Owner& owner)
    {
        if (Lost())
            owner.Notify(Owner::EVENT_SOUND_OFF);
    }

private:
    bool m_bOwns = false;
};

} // namespace Vexmira
