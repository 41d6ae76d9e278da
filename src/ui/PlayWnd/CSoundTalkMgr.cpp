/*
 * Passes voice-talk requests for one preview window to a single shared intercom and carries the
 * intercom's state changes back. The bridge's reader runs inside the notification and packs the
 * camera's LSH and the state into one int; the connected lambda unpacks it and emits
 * SignalUpdateTalkState, whose slot updates the frame only if it shows that camera. Each instance
 * listens to the same intercom, so that filter is what keeps the windows apart.
 */
#include "CSoundTalkMgr.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/StreamQueries.h"
#include "CBasePreviewPlayFrame.h"
#include "InfoMgr/CStream.h"
#include "PreviewEx/Voice/StreamVoiceIntercom.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"

namespace
{

constexpr int kTalkStateBits = 8;

Vexmira::CStreamVoiceIntercom* Talk()
{
    return Vexmira::CSingleton<Vexmira::CStreamVoiceIntercom>::GetInstance();
}

} // namespace

CSoundTalkMgr::CSoundTalkMgr(CBasePreviewPlayFrame* pFrame) : m_pFrame(pFrame)
{
    // Read inside the talk's notification: the state with the talking camera, packed; -1 without one.
    m_pBridge = std::make_unique<Vexmira::CObserverBridge>(
        Talk(),
        []
        {
            const int32_t iLsh = g_GetStreamLSH(Talk()->GetTalkStream());
            // With LSH 5 and event type 3 this gives 5 * 256 + 3 = 1283; the mask keeps a larger
            // event type from spilling into the LSH bits.
            return iLsh < 0
                       ? -1
                       : (iLsh << kTalkStateBits) | (Talk()->GetEventType() & ((1 << kTalkStateBits) - 1));
        });
    connect(m_pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this,
            [this](int iPacked)
            {
                // Unpacking -1 would yield state 255 for a camera that does not exist, so it is
                // dropped here.
                if (iPacked >= 0)
                {
                    emit SignalUpdateTalkState(iPacked & ((1 << kTalkStateBits) - 1),
                                               static_cast<uint>(iPacked >> kTalkStateBits));
                }
            });
    connect(this, &CSoundTalkMgr::SignalUpdateTalkState, this, &CSoundTalkMgr::OnUpdateTalkState);
}

CSoundTalkMgr::~CSoundTalkMgr() = default;

void CSoundTalkMgr::OnUpdateTalkState(int iState, uint uStreamLsh)
{
    if (m_pFrame == nullptr || static_cast<int32_t>(uStreamLsh) < 0)
    {
        return;
    }
    const Vexmira::CHandle<Vexmira::CStream> hShown = m_pFrame->GetStream();
    if (!hShown.IsEmpty() && g_GetStreamLSH(hShown) == static_cast<int32_t>(uStreamLsh))
    {
        m_pFrame->SetVoiceTalkState(iState, uStreamLsh);
    }
}

bool CSoundTalkMgr::StartTalk(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (hStream.IsEmpty())
    {
        return false;
    }
    if (Talk()->StartVoiceTalk(hStream))
    {
        return true;
    }
    CBusinessInterfaceMgr::Instance()->ShowErrorInformation(Talk()->GetErrorCode(), QString(),
                                                            tr("Start voice talking failed."), m_pFrame);
    return false;
}

bool CSoundTalkMgr::StopTalk(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (hStream.IsEmpty())
    {
        return true;
    }
    // Stopping a camera that is not talking counts as success and leaves another camera's talk
    // running.
    if (!Talk()->IsTalking(hStream))
    {
        return true;
    }
    Talk()->StopVoiceTalk(hStream, false);
    return true;
}

bool CSoundTalkMgr::IsTalking(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    return !hStream.IsEmpty() && Talk()->IsTalking(hStream);
}
