#pragma once

#include "InfoMgr/CHandle.h"
#include "Playback/CPlaybackFile.h"
#include "Public/RemotePlaybackData.h"

#include <QDate>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Vexmira
{
class CObserverBridge;
class CPlaybackRemote;
class CStream;
} // namespace Vexmira

// The record files and labels of one camera for one day, searched on a worker for a live window's
// instant playback; the newest request wins. It also carries the remote playback's states to the GUI.
// Stays a thread of its own: it is a long-lived worker that lives with its window and takes requests.
class CPlayBackSearch : public QObject
{
    Q_OBJECT

public:
    explicit CPlayBackSearch(int iWndIndex, QObject* pParent = nullptr);
    ~CPlayBackSearch() override;

    bool StartSearch(const Vexmira::CHandle<Vexmira::CStream>& hStream, const QDate& day);
    bool SearchAgain();
    // Waits for the worker; always true.
    bool StopSearch();
    bool GetRecordFiles(Vexmira::PlaybackFileList& files) const;
    bool GetRecordLabels(Vexmira::PlaybackFileList& labels) const;
    // 00:00:00 local time of the requested day, in seconds since 1970.
    int64_t GetDayBeginTime() const;
    Vexmira::CPlaybackRemote* Playback() const { return m_pPlayback.get(); }
    bool IsActive() const;

signals:
    // The window index, or -1 after SearchAgain.
    void SearchFinish(int iWndIndex);
    void UpdatePlayStateSig(int iState, const REMOTE_PLAYBACK_DATA& data, uint uStreamLsh);
    void SignalUpdateSwitchFile();

protected:
    // One day's searches on the worker; false when the record search failed. The labels are searched only
    // while nothing downloads (bLabels tells whether they were).
    virtual bool SearchDay(const Vexmira::CHandle<Vexmira::CStream>& hStream, int64_t i64Begin,
                           int64_t i64End, Vexmira::PlaybackFileList& files,
                           Vexmira::PlaybackFileList& labels, bool& bLabels);

private:
    // What one notification of the remote playback carries to the GUI.
    struct PlaybackState
    {
        int iEvent = 0;
        bool bCamera = false;
        REMOTE_PLAYBACK_DATA data;
        uint uStreamLsh = 0;
    };

    void SearchProcess();
    // Runs on the notifying thread: reads the notification's file or clip and writes its log rows.
    PlaybackState ReadPlaybackState(int iEvent);
    void OnPlaybackEvent(int iEvent);
    void JoinWorker();

    std::unique_ptr<Vexmira::CPlaybackRemote> m_pPlayback;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
    mutable std::mutex m_mutex;
    bool m_bActive = false;
    bool m_bPending = false;
    std::thread m_worker;
    Vexmira::PlaybackFileList m_vecFiles;
    Vexmira::PlaybackFileList m_vecLabels;
    Vexmira::CHandle<Vexmira::CStream> m_hStream;
    QDate m_day;
    std::atomic<int64_t> m_i64ClipStart{0};
    std::mutex m_mtxStates;
    std::deque<PlaybackState> m_states;
    const int m_iWndIndex;
    bool m_bRepeat = false;
};
