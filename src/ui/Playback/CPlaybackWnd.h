#pragma once
// One pane of the remote playback page: a player frame that shows one camera's playback object and
// passes that object's notifications to the GUI thread.

#include "PlayWnd/CPlayerFrame.h"
#include "Public/Model/CPlaybackRemoteEvent.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace Vexmira
{
class CObserverBridge;
class CPlaybackRemote;
} // namespace Vexmira

class CPlaybackPageData;

class CPlaybackWnd : public CPlayerFrame
{
    Q_OBJECT

public:
    CPlaybackWnd(CPlaybackPageData* pData, QWidget* pParent = nullptr);
    ~CPlaybackWnd() override;

    void SetName(const QString& strName);
    QString GetName() const { return m_strName; }
    void SetIndex(int iIndex) { m_iIndex = iIndex; }
    int GetIndex() const { return m_iIndex; }
    // Back to the empty pane: no name, no time.
    void Reset();
    // The observer part. Its notifications are read on the notifying thread (the carrier is built
    // there, under the page data's lock) and arrive here queued. Detach waits for a notification in
    // progress, so it runs outside the page data's lock.
    // The smart search's motion area: 64 rows of 96 cells, one byte each.
    static constexpr int kScopeRows = 64;
    static constexpr int kScopeColumns = 96;
    std::vector<uint8_t>& MotionScope() { return m_vecMotionScope; }

    void AttachPlayback(Vexmira::CPlaybackRemote* pPlayback);
    void DetachPlayback();

signals:
    void SignalPlaybackEvent(const CPlaybackRemoteEvent& event);
    void SignalSetPlaybackTime(qint64 i64Time);

private:
    void OnBridgeEvent();

    CPlaybackPageData* m_pData;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
    std::mutex m_pendingMutex;
    std::deque<CPlaybackRemoteEvent> m_pending;
    std::vector<uint8_t> m_vecMotionScope = std::vector<uint8_t>(kScopeRows * kScopeColumns, 0);
    QString m_strName;
    int m_iIndex = -1;
};
