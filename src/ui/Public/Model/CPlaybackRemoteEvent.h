#pragma once

#include "DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/CHandle.h"
#include "Public/CustomEventTypes.h"

#include <QEvent>
#include <QMetaType>

#include <cstdint>

namespace Vexmira
{
class CPlaybackRemote;
class CStream;
} // namespace Vexmira

// What a remote-playback pane learns from one notification of its playback: the code, the
// download's and the player's file records, list positions and progress, the camera, the pane's group
// and camera keys, and the notification's parameter.
class CPlaybackRemoteEvent : public QEvent
{
public:
    CPlaybackRemoteEvent() : QEvent(VxEvent::ModuleEvent) {}
    // Read now, on the notifying thread; a null playback gives the default carrier with the keys.
    CPlaybackRemoteEvent(Vexmira::CPlaybackRemote* pPlayback, int32_t iGroupLSH, int32_t iStreamLSH);
    CPlaybackRemoteEvent(const CPlaybackRemoteEvent& other);
    CPlaybackRemoteEvent& operator=(const CPlaybackRemoteEvent& other);
    ~CPlaybackRemoteEvent() override;

    int32_t GetEventType() const { return m_iEvent; }
    const Vexmira::CLIPFILE_DATA& GetDownloadFile() const { return m_struDownloadFile; }
    const Vexmira::CLIPFILE_DATA& GetPlayerFile() const { return m_struPlayerFile; }
    int32_t GetDownloadingIndex() const { return m_iDownloading; }
    int32_t GetDownloadedIndex() const { return m_iDownloaded; }
    Vexmira::CHandle<Vexmira::CStream> GetStream() const { return m_hStream; }
    int32_t GetGroupLSH() const { return m_iGroupLSH; }
    int32_t GetStreamLSH() const { return m_iStreamLSH; }
    int32_t GetDownloadProgress() const { return m_iProgress; }
    int32_t GetEventParam() const { return m_iParam; }
    // The downloader's last error as the notification left it (why a download broke off).
    uint64_t GetDownloadErrorCode() const { return m_u64DownloadError; }

private:
    void CopyFields(const CPlaybackRemoteEvent& other);

    int32_t m_iEvent = 0;
    Vexmira::CLIPFILE_DATA m_struDownloadFile;
    Vexmira::CLIPFILE_DATA m_struPlayerFile;
    int32_t m_iDownloading = -1;
    int32_t m_iDownloaded = -1;
    Vexmira::CHandle<Vexmira::CStream> m_hStream;
    int32_t m_iGroupLSH = -1;
    int32_t m_iStreamLSH = -1;
    int32_t m_iProgress = -1;
    int32_t m_iParam = -1;
    uint64_t m_u64DownloadError = 0;
};

Q_DECLARE_METATYPE(CPlaybackRemoteEvent)
