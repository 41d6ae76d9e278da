#include "StreamVoiceIntercom.h"

#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "PreviewEx/PTZ/PTZCtrl.h"
#include "PreviewEx/PreviewCodes.h"

namespace Vexmira
{

namespace
{

using namespace PreviewCodes;

CVoiceIntercom* DeviceTalk()
{
    return CSingleton<CVoiceIntercom>::GetInstance();
}

// The login id of the camera's device; false when a handle on the way is empty.
bool LoginOf(const CHandle<CStream>& hStream, int32_t& iUserID)
{
    try
    {
        iUserID = hStream->GetChannel()->GetUserID();
        return true;
    }
    catch (const CHandleException&)
    {
        // The camera or its channel went meanwhile: there is no device to talk to.
        return false;
    }
}

} // namespace

CStreamVoiceIntercom::CStreamVoiceIntercom()
{
    CObserver::Attach(DeviceTalk());
}

CStreamVoiceIntercom::~CStreamVoiceIntercom()
{
    DetachAll();
}

bool CStreamVoiceIntercom::StartVoiceTalk(const CHandle<CStream>& hStream)
{
    int32_t iUserID = -1;
    if (!LoginOf(hStream, iUserID))
        return false;
    if (!HasRightOnCamera(RIGHT_VOICE_TALK, hStream))
    {
        SetErrorCode(CVoiceIntercom::MODULE_VOICE_TALK, SOURCE_SELF, CODE_NO_RIGHT);
        return false;
    }
    // The field lock is never held while calling the device talk or a link: both notify under
    // their own locks into Update, which takes the field lock.
    KOLT_Guard operation(m_operationMutex);
    if (DeviceTalk()->IsTalking())
    {
        if (DeviceTalk()->GetTalkUserID() == iUserID)
            Notify(CVoiceIntercom::EVENT_STOPPED); // the talk moves to the new camera
        else
            DeviceTalk()->StopVoiceTalk(DeviceTalk()->GetTalkUserID(), false);
        KOLT_Guard guard(m_mutex);
        m_iTalkHandle = -1;
    }
    DeviceTalk()->StartVoiceTalk(iUserID);
    if (DeviceTalk()->IsTalking())
    {
        CHandle<CStream> hObserved;
        bool bObserving = false;
        {
            KOLT_Guard guard(m_mutex);
            hObserved = m_hStream;
            bObserving = m_bObservingStream;
        }
        if (bObserving)
            CObserver::Detach(hObserved.GetLink());
        CObserver::Attach(hStream.GetLink());
        {
            KOLT_Guard guard(m_mutex);
            m_hStream = hStream;
            m_bObservingStream = true;
        }
        Notify(CVoiceIntercom::EVENT_STARTED);
    }
    else
    {
        const uint64_t u64Error = DeviceTalk()->GetErrorCode();
        const uint32_t uiHigh = static_cast<uint32_t>(u64Error >> 32);
        SetErrorCode(uiHigh >> 16, static_cast<int32_t>(uiHigh & 0xFFFF), static_cast<uint32_t>(u64Error));
    }
    const int32_t iHandle = DeviceTalk()->GetVoiceHandle();
    KOLT_Guard guard(m_mutex);
    m_iTalkHandle = iHandle;
    return m_iTalkHandle >= 0 && m_hStream == hStream;
}

void CStreamVoiceIntercom::StopVoiceTalk(const CHandle<CStream>& hStream, bool bBroken)
{
    int32_t iUserID = -1;
    if (!LoginOf(hStream, iUserID))
        return;
    // Checked under the operation lock, so a start on another thread cannot slip in between.
    KOLT_Guard operation(m_operationMutex);
    {
        KOLT_Guard guard(m_mutex);
        if (!(m_hStream == hStream))
            return;
    }
    if (!DeviceTalk()->IsTalking())
        return;
    DeviceTalk()->StopVoiceTalk(iUserID, bBroken);
    KOLT_Guard guard(m_mutex);
    m_iTalkHandle = -1;
}

bool CStreamVoiceIntercom::IsTalking(const CHandle<CStream>& hStream)
{
    KOLT_Guard guard(m_mutex);
    return m_iTalkHandle >= 0 && m_hStream == hStream;
}

CHandle<CStream> CStreamVoiceIntercom::GetTalkStream()
{
    KOLT_Guard guard(m_mutex);
    return m_hStream;
}

void CStreamVoiceIntercom::Update()
{
    const int32_t iEvent = DeviceTalk()->GetEventType();
    if (iEvent != CVoiceIntercom::EVENT_STOPPED && iEvent != CVoiceIntercom::EVENT_BROKEN)
        return; // the camera's own notifications carry no talk event
    CHandle<CStream> hStream;
    {
        KOLT_Guard guard(m_mutex);
        hStream = m_hStream;
    }
    int32_t iUserID = -1;
    if (hStream.IsEmpty() || !LoginOf(hStream, iUserID) || DeviceTalk()->GetTalkUserID() != iUserID)
        return;
    if (iEvent == CVoiceIntercom::EVENT_BROKEN)
        Notify(CVoiceIntercom::EVENT_BROKEN);
    Notify(CVoiceIntercom::EVENT_STOPPED);
    KOLT_Guard guard(m_mutex);
    m_iTalkHandle = -1;
}

} // namespace Vexmira
