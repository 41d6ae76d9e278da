#pragma once

#include "InfoMgr/CHandle.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"
#include "Public/CNoncopyable.h"
#include "Public/CObserver.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <cstdint>

namespace Vexmira
{

class CStream;

class CObservableStreamVoiceIntercom : public CEventObservable<CObservableStreamVoiceIntercom>
{
};

// The voice talk seen by camera: which camera talks, start and stop by camera (right 10 on the
// camera's device). Events 1 started, 2 stopped, 3 broken (then 2), on the thread that started or
// stopped the talk or that handles the device's exception: observers only queue.
class CStreamVoiceIntercom : public CObservableStreamVoiceIntercom,
                             public CBaseErrorCode,
                             public CObserver,
                             private CNoncopyable
{
    friend class CSingleton<CStreamVoiceIntercom>;

public:
    bool StartVoiceTalk(const CHandle<CStream>& hStream);
    void StopVoiceTalk(const CHandle<CStream>& hStream, bool bBroken);
    bool IsTalking(const CHandle<CStream>& hStream);
    CHandle<CStream> GetTalkStream();
    void Update() override;

private:
    CStreamVoiceIntercom();
    ~CStreamVoiceIntercom() override;

    int32_t m_iTalkHandle = -1;
    CHandle<CStream> m_hStream;
    bool m_bObservingStream = false;
    KOLT_Mutex m_mutex;          // the three fields above, never held while calling out
    KOLT_Mutex m_operationMutex; // one start or stop at a time
};

} // namespace Vexmira
