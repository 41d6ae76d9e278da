/*
 * Builds the events that carry playback, download and player state to a receiver. Each constructor
 * reads the getters of its source object once, so the receiver works on the values of that moment
 * and needs no access to the object. All three classes use the type VxEvent::ModuleEvent, so the
 * type alone does not tell them apart.
 */
#include "CPlaybackRemoteEvent.h"
#include "CStreamDownloaderEvent.h"
#include "CStreamPlayerEvent.h"

#include "InfoMgr/CStream.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CStreamDownloader.h"
#include "Playback/CStreamPlayer.h"

// A null player gives event code 0; iValue is kept either way.
CStreamPlayerEvent::CStreamPlayerEvent(Vexmira::CStreamPlayer* pPlayer, int32_t iValue)
    : QEvent(VxEvent::ModuleEvent), m_iEvent(pPlayer != nullptr ? pPlayer->GetEventType() : 0),
      m_iValue(iValue)
{
}

CStreamDownloaderEvent::CStreamDownloaderEvent(Vexmira::CStreamDownloader* pDownloader)
    : QEvent(VxEvent::ModuleEvent)
{
    // Without a downloader the event is still valid, with its fields left as initialised.
    if (pDownloader == nullptr)
        return;
    m_iEvent = pDownloader->GetEventType();
    m_struFile = pDownloader->GetFinishedClip();
    m_iDownloading = pDownloader->GetCurrentIndex();
    m_iDownloaded = pDownloader->GetFinishedIndex();
    m_u64Error = pDownloader->GetErrorCode();
}

// The two LSH values come from the caller, so they are set even when pPlayback is null and the
// rest stays as initialised.
CPlaybackRemoteEvent::CPlaybackRemoteEvent(Vexmira::CPlaybackRemote* pPlayback, int32_t iGroupLSH,
                                           int32_t iStreamLSH)
    : QEvent(VxEvent::ModuleEvent), m_iGroupLSH(iGroupLSH), m_iStreamLSH(iStreamLSH)
{
    if (pPlayback == nullptr)
        return;
    m_iEvent = pPlayback->GetEventType();
    m_hStream = pPlayback->GetStream();
    m_struDownloadFile = pPlayback->GetFinishedClip();
    m_iDownloading = pPlayback->GetDownloadIndex();
    m_iDownloaded = pPlayback->GetFinishedIndex();
    m_struPlayerFile = pPlayback->GetLastClip();
    m_iProgress = pPlayback->GetDownloadProgress();
    m_iParam = pPlayback->GetEventValue();
    // The one value asked of the playback's downloader rather than of the playback itself.
    m_u64DownloadError = pPlayback->GetDownloader().GetErrorCode();
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(const CPlaybackRemoteEvent& other) : QEvent(other)
{
    CopyFields(other);
}

CPlaybackRemoteEvent& CPlaybackRemoteEvent::operator=(const CPlaybackRemoteEvent& other)
{
    QEvent::operator=(other);
    CopyFields(other);
    return *this;
}

CPlaybackRemoteEvent::~CPlaybackRemoteEvent() = default;

// Shared by the copy constructor and the assignment, which leave only the QEvent part to the base
// class. A new member must be added here too, or a copy would keep its initial value and an
// assigned event its old one.
void CPlaybackRemoteEvent::CopyFields(const CPlaybackRemoteEvent& other)
{
    m_iEvent = other.m_iEvent;
    m_struDownloadFile = other.m_struDownloadFile;
    m_struPlayerFile = other.m_struPlayerFile;
    m_iDownloading = other.m_iDownloading;
    m_iDownloaded = other.m_iDownloaded;
    m_hStream = other.m_hStream;
    m_iGroupLSH = other.m_iGroupLSH;
    m_iStreamLSH = other.m_iStreamLSH;
    m_iProgress = other.m_iProgress;
    m_iParam = other.m_iParam;
    m_u64DownloadError = other.m_u64DownloadError;
}
