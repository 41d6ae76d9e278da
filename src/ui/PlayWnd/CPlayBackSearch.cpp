/*
 * Searches a camera's recordings and labels for one day on a worker thread, and passes the remote
 * playback's notifications on to the GUI. StartSearch stores the request and starts SearchProcess,
 * which runs SearchDay without the lock, swaps the results in under m_mutex and emits
 * SearchFinish; the getters copy from there. On the other path the bridge's callback queues a
 * PlaybackState under m_mtxStates, and OnPlaybackEvent takes one off per signal and emits it
 * again. Both paths share the playback object, so the destructor joins the worker before taking
 * that apart.
 */
#include "CPlayBackSearch.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/CStream.h"
#include "MainViewBusiness.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CStreamPlayer.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"

#include <QDateTime>
#include <QDebug>

#include <ctime>
#include <system_error>

CPlayBackSearch::CPlayBackSearch(int iWndIndex, QObject* pParent)
    : QObject(pParent), m_pPlayback(std::make_unique<Vexmira::CPlaybackRemote>()), m_iWndIndex(iWndIndex)
{
    m_pPlayback->SetStream(Vexmira::CHandle<Vexmira::CStream>());
    // The file, the clip and the camera of a notification are read while it is being raised; later they may
    // already belong to the next one.
    m_pBridge =
        std::make_unique<Vexmira::CObserverBridge>(m_pPlayback.get(),
                                                   [this]
                                                   {
                                                       const int32_t iEvent = m_pPlayback->GetEventType();
                                                       PlaybackState state = ReadPlaybackState(iEvent);
                                                       std::lock_guard<std::mutex> lock(m_mtxStates);
                                                       // A queue rather than a single value, so
                                                       // notifications that pile up before the GUI handles
                                                       // them keep their own data and order.
                                                       m_states.push_back(state);
                                                       return iEvent;
                                                   });
    connect(m_pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this, &CPlayBackSearch::OnPlaybackEvent);
}

CPlayBackSearch::~CPlayBackSearch()
{
    // The worker uses the playback object and the bridge was built on a pointer to it, so the
    // order is worker, bridge, playback.
    StopSearch();
    m_pBridge.reset();
    m_pPlayback.reset();
}

void CPlayBackSearch::JoinWorker()
{
    if (m_worker.joinable())
    {
        m_worker.join();
    }
}

// False for an empty camera handle or when the thread cannot start. While a worker is active the
// request is just stored, and the answer is true at once.
bool CPlayBackSearch::StartSearch(const Vexmira::CHandle<Vexmira::CStream>& hStream, const QDate& day)
{
    if (hStream.IsEmpty())
    {
        return false;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_bActive)
    {
        // The running worker takes the newest request when it is done.
        m_hStream = hStream;
        m_day = day;
        m_bPending = true;
        return true;
    }
    // An idle search may still have a finished or finishing thread. It must be joined, because
    // assigning to a joinable std::thread ends the program, and joined without the lock, because a
    // slot run directly by SearchFinish may call a getter.
    lock.unlock();
    JoinWorker();
    lock.lock();
    m_hStream = hStream;
    m_day = day;
    // The labels are cleared here, but the previous files stay readable until a new search
    // succeeds.
    m_vecLabels.clear();
    m_bActive = true;
    m_bPending = false;
    try
    {
        m_worker = std::thread(&CPlayBackSearch::SearchProcess, this);
    }
    catch (const std::system_error&)
    {
        // Otherwise later requests would be queued for a worker that does not exist.
        m_bActive = false;
        qDebug() << "wun---Start callback search thread fail!";
        return false;
    }
    return true;
}

bool CPlayBackSearch::SearchAgain()
{
    Vexmira::CHandle<Vexmira::CStream> hStream;
    QDate day;
    {
        // Copied in a scope of its own, since StartSearch takes the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bRepeat = true;
        hStream = m_hStream;
        day = m_day;
    }
    return StartSearch(hStream, day);
}

bool CPlayBackSearch::StopSearch()
{
    // Joined before locking, since the worker needs m_mutex to finish. The running search is not
    // interrupted, so this can block for as long as it takes.
    JoinWorker();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bActive = false;
    m_bPending = false;
    return true;
}

bool CPlayBackSearch::IsActive() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bActive;
}

bool CPlayBackSearch::GetRecordFiles(Vexmira::PlaybackFileList& files) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    files = m_vecFiles;
    return true;
}

bool CPlayBackSearch::GetRecordLabels(Vexmira::PlaybackFileList& labels) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    labels = m_vecLabels;
    return !labels.empty();
}

int64_t CPlayBackSearch::GetDayBeginTime() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return QDateTime(m_day, QTime(0, 0, 0)).toSecsSinceEpoch();
}

bool CPlayBackSearch::SearchDay(const Vexmira::CHandle<Vexmira::CStream>& hStream, int64_t i64Begin,
                                int64_t i64End, Vexmira::PlaybackFileList& files,
                                Vexmira::PlaybackFileList& labels, bool& bLabels)
{
    bLabels = false;
    if (!m_pPlayback->IsPlayerOpen() && !m_pPlayback->IsDownloading())
    {
        m_pPlayback->SetStream(hStream);
        LoginStreamNVR(hStream);
        if (!m_pPlayback->SearchRecordFiles(&files, i64Begin, i64End, 255, 255, std::string()))
        {
            // The 64-bit code holds two parts, and the upper and lower 32 bits go to the
            // translator separately: 0x0000000200000005 gives 2 and 5.
            const uint64_t uError = m_pPlayback->GetErrorCode();
            CBusinessInterfaceMgr::Instance()->ShowInformation(
                Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
                    static_cast<uint32_t>(uError >> 32), static_cast<int32_t>(uError & 0xFFFFFFFFu)),
                nullptr);
            return false;
        }
        // A day without recordings is still a success, so the empty list replaces the old one.
        if (files.empty())
        {
            qDebug() << "wun---No record file in the day.";
        }
    }
    if (!m_pPlayback->IsDownloading())
    {
        // A failed label search does not fail the day; bLabels is then false and the caller leaves
        // its labels alone.
        bLabels = m_pPlayback->SearchRecordLabels(&labels, i64Begin, i64End, std::string());
    }
    return true;
}

void CPlayBackSearch::SearchProcess()
{
    for (;;)
    {
        Vexmira::CHandle<Vexmira::CStream> hStream;
        QDate day;
        {
            // Copied under the lock, since StartSearch may store a newer request while this one is
            // searched.
            std::lock_guard<std::mutex> lock(m_mutex);
            hStream = m_hStream;
            day = m_day;
        }
        // Both ends are local time in whole seconds: an ordinary day spans 86399 seconds from
        // first to last, a day with a clock change more or less.
        const int64_t i64Begin = QDateTime(day, QTime(0, 0, 0)).toSecsSinceEpoch();
        const int64_t i64End = QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch();
        // Filled here and swapped in under the lock, so getters never copy a list being written.
        Vexmira::PlaybackFileList files;
        Vexmira::PlaybackFileList labels;
        bool bLabels = false;
        bool bFound = false;
        try
        {
            bFound = SearchDay(hStream, i64Begin, i64End, files, labels, bLabels);
        }
        catch (const Vexmira::CHandleException&)
        {
            // The camera went during the search: the files found before are kept, as after a failed search.
            bFound = false;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        if (bFound)
        {
            m_vecFiles.swap(files);
            if (bLabels)
            {
                m_vecLabels.swap(labels);
            }
        }
        // The request stored meanwhile is read at the top of the loop; continue destroys the lock
        // first, so the copy there can take it again.
        if (bFound && m_bPending)
        {
            m_bPending = false;
            continue;
        }
        // Every way out leaves the search idle, so a later request (or SearchAgain) runs again.
        const bool bRepeat = m_bRepeat;
        m_bActive = false;
        m_bPending = false;
        m_bRepeat = false;
        // Released before the signal, so a slot run directly on this thread can call the getters.
        lock.unlock();
        // A failed search ends without a signal.
        if (bFound)
        {
            emit SearchFinish(bRepeat ? -1 : m_iWndIndex);
        }
        return;
    }
}

CPlayBackSearch::PlaybackState CPlayBackSearch::ReadPlaybackState(int iEvent)
{
    PlaybackState state;
    state.iEvent = iEvent;
    const Vexmira::CHandle<Vexmira::CStream> hStream = m_pPlayback->GetStream();
    // Without a camera the state is still returned and queued, so the queue keeps one entry per
    // notification; OnPlaybackEvent drops it because bCamera is false.
    if (hStream.IsEmpty())
    {
        return state;
    }
    const auto pStream = hStream.TryPin();
    if (!pStream)
        return state;
    Vexmira::StreamInfo info;
    pStream->GetInfo(info);
    state.bCamera = true;
    state.uStreamLsh = static_cast<uint>(info.LSH);
    REMOTE_PLAYBACK_DATA& data = state.data;
    switch (iEvent)
    {
    case Vexmira::CStreamPlayer::EVENT_CLIP_STARTED:
        // Kept in a member until EVENT_CLIP_SAVED, whose log entry needs both start and end.
        m_i64ClipStart = static_cast<int64_t>(std::time(nullptr));
        break;
    case Vexmira::CStreamPlayer::EVENT_CLIP_SAVED:
        g_AddRecordOperationLogs(true, info.GroupLSH, info.LSH, m_i64ClipStart,
                                 static_cast<int64_t>(std::time(nullptr)),
                                 m_pPlayback->GetClipFileInfo().LSH);
        Vexmira::CopyFixedText(data.szFileName, m_pPlayback->GetClipPath());
        break;
    case Vexmira::CPlaybackRemote::EVENT_DOWNLOAD_STARTED:
        g_AddStreamOperationLog(Vexmira::OPLOG_START_PLAYBACK_DOWNLOAD, hStream);
        break;
    case Vexmira::CPlaybackRemote::EVENT_DOWNLOAD_STOPPED:
        data.iFileIndex = m_pPlayback->GetFinishedIndex();
        Vexmira::CopyFixedText(data.szFileName, m_pPlayback->GetDownloader().GetFinishedPath());
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_PLAYBACK_DOWNLOAD, hStream);
        break;
    case Vexmira::CPlaybackRemote::EVENT_DOWNLOAD_EXCEPTION:
        data.iFileIndex = m_pPlayback->GetFinishedIndex();
        // The text says why, when the cause has words of its own; empty leaves the dialog's own text.
        Vexmira::CopyFixedText(data.szFileName, QStringToStdString(g_DownloadExceptionText(
                                                    m_pPlayback->GetDownloader().GetErrorCode(), QString())));
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_PLAYBACK_DOWNLOAD, hStream);
        break;
    case Vexmira::CPlaybackRemote::EVENT_DOWNLOAD_DONE:
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_PLAYBACK_DOWNLOAD, hStream);
        break;
    case Vexmira::CPlaybackRemote::EVENT_DOWNLOAD_FILE_STARTED:
        // The file's place in the list travels with the notice.
        data.iFileIndex = m_pPlayback->GetEventValue();
        break;
    case 27:
        data.iFileIndex = m_pPlayback->GetDownloadIndex();
        break;
    case Vexmira::CPlaybackRemote::EVENT_DOWNLOAD_FILE_DONE:
        data.iFileIndex = m_pPlayback->GetEventValue();
        Vexmira::CopyFixedText(data.szFileName, m_pPlayback->GetDownloader().GetFinishedPath());
        break;
    // Other events travel with just their number and the camera.
    default:
        break;
    }
    return state;
}

void CPlayBackSearch::OnPlaybackEvent(int)
{
    PlaybackState state;
    {
        // The lock ends before the emits, so a slot that causes a new notification does not block
        // on it.
        std::lock_guard<std::mutex> lock(m_mtxStates);
        if (m_states.empty())
        {
            return;
        }
        state = m_states.front();
        m_states.pop_front();
    }
    if (!state.bCamera)
    {
        return;
    }
    if (state.iEvent == 1 || state.iEvent == 2)
    {
        emit SignalUpdateSwitchFile();
    }
    emit UpdatePlayStateSig(state.iEvent, state.data, state.uStreamLsh);
}
