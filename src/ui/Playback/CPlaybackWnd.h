#pragma once
// One pane of the remote playback page: a player frame that binds one camera's playback object, shows
// its title and passes the object's notifications to the GUI thread.

#include "InfoMgr/CHandle.h"
#include "PlayWnd/CPlayerFrame.h"
#include "Public/Model/CPlaybackRemoteEvent.h"

#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace Vexmira
{
class CObserverBridge;
class CPlaybackRemote;
class CStream;
} // namespace Vexmira

class CPlaybackEditTag;
class CPlaybackPageData;
class QLabel;

class CPlaybackWnd : public CPlayerFrame
{
    Q_OBJECT

public:
    CPlaybackWnd(CPlaybackPageData* pData, QWidget* pParent = nullptr);
    ~CPlaybackWnd() override;

    // The object name; the pane is drawn unselected.
    void SetName(const QString& strName);
    // The pane number and the title prefix " Window01:" built from it.
    void SetIndex(int iIndex);
    int GetIndex() const { return m_iIndex; }
    // Binds the camera to the pane's playback object, or unbinds it with an empty handle; nothing when
    // the pane has no playback object.
    void SetStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // Back to the unbound pane: no tool frame, no tag list, no camera.
    void Reset();
    QString GetTitle() const;
    QString GetTitlePrefix() const { return m_strTitlePrefix; }
    int32_t GetStreamLSH() const { return m_iStreamLSH.load(); }
    int32_t GetGroupLSH() const { return m_iGroupLSH.load(); }
    // The video surface the player draws on.
    QWidget* GetPlaySurface() const;
    void SetToolBarEnabled(bool bEnabled) { SetShowToolBarOnHover(bEnabled); }

    // The smart search's motion area: 64 rows of 96 cells, one byte each.
    static constexpr int kScopeRows = 64;
    static constexpr int kScopeColumns = 96;
    std::vector<uint8_t>& MotionScope() { return m_vecMotionScope; }

    // The observer part. The carrier is built on the notifying thread (under the page data's lock) and
    // arrives here queued. Detach waits for a notification in progress, so it runs outside that lock.
    void AttachPlayback(Vexmira::CPlaybackRemote* pPlayback);
    void DetachPlayback();

    // The pane's tag list, created on first use and shown without blocking.
    CPlaybackEditTag* OnEditTag();

signals:
    void SignalPlaybackRemoteEvent(const CPlaybackRemoteEvent& event);
    void SignalPlaybackDownLoadEvent(const CPlaybackRemoteEvent& event);
    void SignalSetPlaybackTime(int iWnd, qint64 i64Time);

protected:
    void OnToolBarHide() override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void OnBridgeEvent();
    void UpdateTitle();

    CPlaybackPageData* m_pData;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
    std::mutex m_pendingMutex;
    std::deque<CPlaybackRemoteEvent> m_pending;
    std::vector<uint8_t> m_vecMotionScope = std::vector<uint8_t>(kScopeRows * kScopeColumns, 0);
    QPointer<CPlaybackEditTag> m_pEditTag;
    QLabel* m_pTitleLabel;
    QLabel* m_pTimeLabel;
    QLabel* m_pSpeedLabel;
    int m_iIndex = -1;
    QString m_strTitlePrefix;
    QString m_strGroupName;
    QString m_strStreamName;
    QString m_strStateText;
    // Read by the notifying thread when it builds a carrier.
    std::atomic<int32_t> m_iStreamLSH{-1};
    std::atomic<int32_t> m_iGroupLSH{-1};
};
