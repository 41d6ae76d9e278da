#pragma once

#include "CObservableVoiceIntercom.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <cstdint>

namespace Vexmira
{

// The one two-way audio talk with a device. Reached through CSingleton<CVoiceIntercom>::GetInstance().
class CVoiceIntercom : public CObservableVoiceIntercom,
                       public CThreadErrorCode<CVoiceIntercom>,
                       private CNoncopyable
{
    friend class CSingleton<CVoiceIntercom>;

public:
    enum
    {
        EVENT_STARTED = 1,
        EVENT_STOPPED = 2,
        EVENT_BROKEN = 3, // stopped by a device exception; always followed by EVENT_STOPPED
    };

    static constexpr uint32_t MODULE_VOICE_TALK = 10;

    // Opens the device's voice talk, ending a talk with another device first; false with the SDK's
    // error (10, 1, code). Notifications run on the calling thread.
    bool StartVoiceTalk(int32_t userID);
    // Ends the talk when it runs with that login; broken tells observers why.
    void StopVoiceTalk(int32_t userID, bool broken);
    bool IsTalking() const;
    int32_t GetTalkUserID() const;
    int32_t GetVoiceHandle() const;

private:
    CVoiceIntercom() = default;
    ~CVoiceIntercom() override = default;

    int32_t m_iVoiceHandle = -1;
    int32_t m_iTalkUserID = -1;  // kept after the talk ends
    mutable KOLT_Mutex m_mutex;  // the two fields above
    KOLT_Mutex m_operationMutex; // one start or stop at a time, held while observers run
};

} // namespace Vexmira
