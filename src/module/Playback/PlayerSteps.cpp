/*
 * Steps a port's speed, turns zoom fractions into a pixel rectangle and tracks who holds the
 * sound. The speed level belongs to the caller and is passed by reference. Sound goes through one
 * shared controller, and a share's flag is set by Open and cleared by Lost.
 */
#include "PlayerSteps.h"

#include "Alarm/Core/CSoundControler.h"
#include "Public/CSingleton.h"

#include <rendo/Rendo.h>

namespace Vexmira
{

namespace
{
constexpr int32_t MAX_LEVEL = 3;

CSoundControler& Sound()
{
    return *CSingleton<CSoundControler>::GetInstance();
}
} // namespace

PlayerStep StepFaster(int32_t iPort, int32_t& iLevel, uint32_t uiBFrames)
{
    if (iLevel >= MAX_LEVEL)
        return PlayerStep::Refused;
    if (!Vidra_Fast(iPort))
        return PlayerStep::PlayerFailed;
    ++iLevel;
    // With a caller's count of 0, levels 1, 2 and 3 drop 1, 1 and 2 B-frames; with 1, only level 3
    // changes anything.
    if (iLevel == MAX_LEVEL && uiBFrames < 2)
        Vidra_ThrowBFrameNum(iPort, 2);
    else if (iLevel == 1 && uiBFrames == 0)
        Vidra_ThrowBFrameNum(iPort, 1);
    return PlayerStep::Done;
}

PlayerStep StepSlower(int32_t iPort, int32_t& iLevel, uint32_t uiBFrames)
{
    if (iLevel <= -MAX_LEVEL)
        return PlayerStep::Refused;
    if (!Vidra_Slow(iPort))
        return PlayerStep::PlayerFailed;
    --iLevel;
    // Tested after the decrement: 3 to 2 goes back to one dropped B-frame, 1 to 0 to none.
    if (iLevel == 2 && uiBFrames < 2)
        Vidra_ThrowBFrameNum(iPort, 1);
    else if (iLevel == 0 && uiBFrames == 0)
        Vidra_ThrowBFrameNum(iPort, 0);
    return PlayerStep::Done;
}

bool SetPlayerZoom(int32_t iPort, float fLeft, float fTop, float fRight, float fBottom)
{
    // Comes before the size query, so switching off needs no picture size.
    if (fLeft >= fRight || fTop >= fBottom)
        return Vidra_SetDisplayRegion(iPort, 0, nullptr, nullptr, 1) != 0;
    int32_t iWidth = 0, iHeight = 0;
    if (!Vidra_GetPictureSize(iPort, &iWidth, &iHeight))
        return false;
    // Adding 0.5 rounds to the nearest pixel: width 705 at 0.25 gives 176, at 0.75 gives 529.
    const VIDRA_RECT rect{
        static_cast<int32_t>(iWidth * fLeft + 0.5f), static_cast<int32_t>(iHeight * fTop + 0.5f),
        static_cast<int32_t>(iWidth * fRight + 0.5f), static_cast<int32_t>(iHeight * fBottom + 0.5f)};
    return Vidra_SetDisplayRegion(iPort, 0, &rect, nullptr, 1) != 0;
}

bool CSoundShare::Open(int32_t iPort, CObserver* pOwner, int32_t& iSource, uint32_t& uiCode)
{
    if (m_bOwns)
        return true;
    if (!Sound().PlaySound(iPort, pOwner))
    {
        iSource = Sound().GetErrorSource();
        uiCode = static_cast<uint32_t>(Sound().GetErrorCode());
        return false;
    }
    m_bOwns = true;
    return true;
}

bool CSoundShare::Close(CObserver* pOwner)
{
    // Ownership stays set here; Lost clears it on the controller's stop event.
    return m_bOwns && Sound().StopSound(pOwner);
}

void CSoundShare::SetVolume(uint16_t usVolume, CObserver* pOwner)
{
    Sound().SetVolume(usVolume, pOwner);
}

uint16_t CSoundShare::GetVolume() const
{
    return Sound().GetVolume();
}

bool CSoundShare::Lost()
{
    if (!m_bOwns || Sound().GetEventType() != CSoundControler::EVENT_STOP)
        return false;
    m_bOwns = false;
    return true;
}

} // namespace Vexmira
