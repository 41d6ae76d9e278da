#include "CPlaybackPageData.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/StreamQueries.h"
#include "CPlaybackWnd.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "PlayWnd/CInterfaceSplitManager.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/SynPlaybackRemote.h"
#include "Public/CSingleton.h"
#include "Public/CVolumeButton.h"

#include <QDateTime>
#include <QIcon>
#include <QMutexLocker>

using namespace Vexmira;

namespace
{

// The pane's camera channel; an empty handle when the camera is gone.
CHandle<CChannel> ChannelOf(CPlaybackRemote* p)
{
    const auto pStream = p->GetStream().TryPin();
    return pStream ? pStream->GetChannel() : CHandle<CChannel>();
}

} // namespace

CPlaybackPageData::CPlaybackPageData() : m_tmStart(QDateTime::currentSecsSinceEpoch()), m_tmEnd(m_tmStart) {}

CPlaybackPageData::~CPlaybackPageData() = default;

void CPlaybackPageData::SelectWindow(int i)
{
    if (i < 0 || i >= static_cast<int>(m_vecWnd.size()) || i == m_iCurWnd)
        return;
    if (CPlaybackWnd* pOld = CurrentWindow())
        pOld->SetSelected(0);
    m_vecWnd[static_cast<size_t>(i)]->SetSelected(1);
    m_iCurWnd = i;
    CPlaybackRemote* p = PlaybackOf(i);
    if (p && p->IsPlayerOpen())
    {
        SetVolumeEnabled(i, true);
        return;
    }
    SetVolumeEnabled(i, false);
    UpdateVolumeButton(i, false);
}

void CPlaybackPageData::UpdateVolumeButton(int i, bool bSoundOpen)
{
    if (i != m_iCurWnd || !m_pVolumeBtn)
        return;
    m_pVolumeBtn->SetEnabled(bSoundOpen);
    m_pVolumeBtn->setIcon(QIcon(bSoundOpen ? QStringLiteral(":/images/public/Volume/BigOpenSound.png")
                                           : QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
}

void CPlaybackPageData::SetVolumeEnabled(int i, bool bOn)
{
    if (i == m_iCurWnd && m_pVolumeBtn)
        m_pVolumeBtn->setEnabled(bOn);
}

CPlaybackWnd* CPlaybackPageData::CurrentWindow() const
{
    if (m_iCurWnd < 0 || m_iCurWnd >= static_cast<int>(m_vecWnd.size()))
        return nullptr;
    return m_vecWnd[static_cast<size_t>(m_iCurWnd)];
}

CPlaybackRemote* CPlaybackPageData::CurrentPlayback() const
{
    return PlaybackOf(m_iCurWnd);
}

CPlaybackRemote* CPlaybackPageData::PlaybackOf(int i) const
{
    return SharedPlaybackOf(i).get();
}

std::shared_ptr<CPlaybackRemote> CPlaybackPageData::SharedPlaybackOf(int i) const
{
    const auto it = m_mapPlayback.find(i);
    return it == m_mapPlayback.end() ? nullptr : it->second;
}

void CPlaybackPageData::DeletePlayback(int i, std::shared_ptr<CPlaybackRemote> p)
{
    if (i < static_cast<int>(m_vecWnd.size()))
        m_vecWnd[static_cast<size_t>(i)]->DetachPlayback();
    if (i < 4 && m_pSynPlayback)
        m_pSynPlayback->Remove(p.get());
    // Detached outside m_mutex: an observer may be waiting for it in MakePlaybackEvent. Once out of the
    // map under the lock no carrier can be built from it, so it is deleted after: its own lock (taken by
    // its notifications before they reach MakePlaybackEvent) is never taken under m_mutex. A search
    // still running on it (cancelled, its answer late) frees it when it lets go.
    {
        QMutexLocker lock(&m_mutex);
        m_mapPlayback.erase(i);
    }
    p.reset();
}

void CPlaybackPageData::SetPlayback(int i, CPlaybackRemote* p)
{
    if (std::shared_ptr<CPlaybackRemote> pOld = SharedPlaybackOf(i))
    {
        pOld->StopPlayback();
        pOld->StopDownload();
        ClearResults(i);
        // Out of the pane before the pane is reset: a cancelled search may still hold the old object's
        // search lock, and the reset must not wait for its answer.
        DeletePlayback(i, std::move(pOld));
        if (i < static_cast<int>(m_vecWnd.size()))
            m_vecWnd[static_cast<size_t>(i)]->Reset();
    }
    {
        QMutexLocker lock(&m_mutex);
        if (p)
            m_mapPlayback[i] = std::shared_ptr<CPlaybackRemote>(p);
    }
    if (p && i < static_cast<int>(m_vecWnd.size()))
        m_vecWnd[static_cast<size_t>(i)]->AttachPlayback(p);
}

CPlaybackRemoteEvent CPlaybackPageData::MakePlaybackEvent(int i, int a, int b)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_mapPlayback.find(i);
    if (it == m_mapPlayback.end() || it->second->GetEventType() == 0)
        return CPlaybackRemoteEvent();
    return CPlaybackRemoteEvent(it->second.get(), a, b);
}

bool CPlaybackPageData::IsSynPlaying() const
{
    return m_pSynPlayback && m_pSynPlayback->IsRunning();
}

bool CPlaybackPageData::ResumeSynPlayback()
{
    return m_pSynPlayback && m_pSynPlayback->NormalSpeed();
}

bool CPlaybackPageData::CanTag(int i) const
{
    return IsDownloadFamily(i).value_or(false);
}

std::optional<bool> CPlaybackPageData::IsDownloadFamily(int i) const
{
    CPlaybackRemote* p = PlaybackOf(i);
    if (!p)
        return std::nullopt;
    const auto pChannel = ChannelOf(p).TryPin();
    if (!pChannel)
        return std::nullopt;
    const auto pDevice = pChannel->GetDeviceData();
    if (!pDevice)
        return std::nullopt;
    return CSingleton<CDeviceTypeSet>::GetInstance()->IsPlaybackDownloadType(pDevice->DVRType);
}

bool CPlaybackPageData::CanSmartSearch(int i) const
{
    CPlaybackRemote* p = PlaybackOf(i);
    if (!p)
        return false;
    const auto pChannel = ChannelOf(p).TryPin();
    return pChannel && (pChannel->GetDeviceCapability() & 0x01) != 0;
}

void CPlaybackPageData::SetResults(int i, Results results)
{
    QMutexLocker lock(&m_resultsMutex);
    m_mapResults[i] = std::move(results);
}

CPlaybackPageData::Results CPlaybackPageData::ResultsOf(int i) const
{
    QMutexLocker lock(&m_resultsMutex);
    const auto it = m_mapResults.find(i);
    return it == m_mapResults.end() ? Results() : it->second;
}

std::map<int, CPlaybackPageData::Results> CPlaybackPageData::AllResults() const
{
    QMutexLocker lock(&m_resultsMutex);
    return m_mapResults;
}

void CPlaybackPageData::ClearResults(int i)
{
    QMutexLocker lock(&m_resultsMutex);
    m_mapResults.erase(i);
}

void CPlaybackPageData::Reset()
{
    // The objects leave the panes first, as in SetPlayback: resetting the panes then waits for no search.
    std::map<int, std::shared_ptr<CPlaybackRemote>> mapGone;
    {
        QMutexLocker lock(&m_mutex);
        mapGone.swap(m_mapPlayback);
    }
    for (const auto& [i, p] : mapGone)
    {
        p->StopDownload();
        if (i < 4 && m_pSynPlayback)
            m_pSynPlayback->Remove(p.get());
    }
    for (size_t i = 0; i < m_vecWnd.size(); ++i)
    {
        m_vecWnd[i]->DetachPlayback();
        m_vecWnd[i]->Reset();
    }
    m_iSearchCount = 0;
    m_mapToolFrame.clear();
    m_tmStart = QDateTime::currentSecsSinceEpoch();
    m_tmEnd = m_tmStart;
    {
        QMutexLocker lock(&m_resultsMutex);
        m_mapResults.clear();
    }
    mapGone.clear();
}

void CPlaybackPageData::ShowPlaybackError(int i)
{
    CPlaybackRemote* p = PlaybackOf(i);
    if (!p)
        return;
    QString strName;
    try
    {
        strName = g_GetGroupStreamName(p->GetStream(), QStringLiteral(" "));
    }
    catch (const CHandleException&)
    {
        // The camera went meanwhile: the error shows without its name.
    }
    CBusinessInterfaceMgr::Instance()->ShowObjectError(p, strName, QString(), m_pPage);
}
