#pragma once

#include "CPlayerFrame.h"
#include "CSwitchChannelCtrl.h"

#include "InfoMgr/CHandle.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/Model/CStreamPlayerEvent.h"

#include <QMutex>
#include <QPointer>

#include <deque>
#include <memory>

class CEventSearchDownLoad;
class CPlayWndGroup;
class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace Vexmira
{
class CObserverBridge;
class CPlaybackEvent;
class CStream;
class CStreamPlayer;
} // namespace Vexmira

// One of the four panes of the event search page. The page's engine plays into its surface; the pane
// shows who it plays and when, turns the player's notifications into controls, notices and log rows,
// and offers snapshot, clip, sound, download and another channel of the device.
class CEventPlaybackPlayWnd : public CPlayerFrame
{
    Q_OBJECT

public:
    static constexpr int kTitleHeight = 18;
    static constexpr int kTimeWidth = 115;

    explicit CEventPlaybackPlayWnd(QWidget* pParent = nullptr);
    ~CEventPlaybackPlayWnd() override;

    void SetFrameName(const QString& strName);
    // Set by the group: the pane's number and its title prefix " WindowNN:".
    void SetIndex(int iIndex);
    int GetIndex() const { return m_iIndex; }
    void SetGroup(CPlayWndGroup* pGroup) { m_pGroup = pGroup; }
    CPlayWndGroup* GetGroup() const { return m_pGroup; }
    // After SetIndex: watches the engine's player of this pane.
    void SetPlaybackEvent(Vexmira::CPlaybackEvent* pEvent);
    // 1 = 4:3, 2 = 16:9, anything else fills the pane.
    void SetDisplayScale(int iMode);
    void Reset();
    void SetStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    void SetStreamName(const QString& strGroupName, const QString& strStreamName);
    // Negative times are ignored.
    void SetPlayTime(qint64 i64Time);

    QString Caption() const;
    QString TimeText() const;
    const Vexmira::CHandle<Vexmira::CStream>& GetStream() const { return m_hStream; }
    CEventSearchDownLoad* DownloadDialog() const;
    QWidget* PlayFrame() const;
    // The channels the channel menus offer: the group's list less those on screen.
    QList<int> OfferedChannels() const;
    QToolButton* DownloadButton() const { return m_pDownloadBtn; }
    QToolButton* CaptureButton() const { return m_pCaptureBtn; }
    QToolButton* RecordButton() const { return m_pRecordBtn; }
    QToolButton* SoundButton() const { return m_pSoundBtn; }
    QToolButton* SwitchButton() const { return m_switchCtrl.m_pButton; }
    QMenu* ChannelMenu() const { return m_switchCtrl.m_pMenu; }

signals:
    void SignalVoiceEnableChanded(int iIndex, bool bEnable);
    void SignalVoiceStateChanged(int iIndex, bool bOpen);
    void DoubleClicked(int iIndex);
    void FullScreenCtrl();

public slots:
    void OnDownLoad();
    void OnSnapshot();
    void OnRecord();
    void OnSelectChannel();
    void OnOpenVoice();
    void RightMouseResponse(const QPoint& pt);
    void OnSelectAct(QAction* pAction);
    void OnPause();

protected:
    void customEvent(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void SelectSelf();
    // The camera becomes current with the keys the log rows and notifications carry.
    void TakeStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // What a snapshot and a clip ask first: the pane selected, a player and a camera, the right (else
    // its refusal, in the event list too when bRefusalInList), room on the disk and a playing pane.
    bool MayActOnCamera(Vexmira::RightKind iRight, const QString& strRefusal, bool bRefusalInList,
                        int (*pfnDiskCheck)(const QString&), QString& strName);
    void HandlePlayerEvent(const CStreamPlayerEvent& event);
    void OnBridgeEvent(int iEvent);
    void RefreshTitle();
    QString TitleText() const;
    void ClearStatus();
    void PlayStarted();
    void PlayStopped(int32_t iStreamLSH);
    void SetCaptureEnabled(bool bEnabled);
    void SetRecordState(bool bRecording);
    void SetSoundState(bool bOpen);
    void LayoutPicture();
    void FillChannelMenu(QMenu* pMenu) const;
    // The camera's name, or an empty string when it is gone; fills the info record.
    bool ReadInfo(const Vexmira::CHandle<Vexmira::CStream>& hStream, QString& strName, int32_t& iLSH,
                  int32_t& iGroupLSH) const;

    CSwitchChannelCtrl m_switchCtrl;
    CPlayWndGroup* m_pGroup = nullptr;
    QToolButton* m_pDownloadBtn;
    QToolButton* m_pCaptureBtn;
    QToolButton* m_pRecordBtn;
    QToolButton* m_pSoundBtn;
    int m_iIndex = 0;
    Vexmira::CPlaybackEvent* m_pPlaybackEvent = nullptr;
    QPointer<CEventSearchDownLoad> m_pDownload;
    Vexmira::CStreamPlayer* m_pPlayer = nullptr;
    QString m_strTitlePrefix;
    QString m_strGroupName;
    QString m_strStreamName;
    QString m_strStatus;
    QAction* m_pDownloadAct;
    QAction* m_pSnapshotAct;
    QAction* m_pRecordAct;
    QAction* m_pSoundAct;
    QAction* m_pFullScreenAct;
    Vexmira::CHandle<Vexmira::CStream> m_hStream;
    Vexmira::CHandle<Vexmira::CStream> m_hPendingStream;
    QLabel* m_pTitleLabel;
    QLabel* m_pTimeLabel;
    int32_t m_iGroupLSH = -1;
    int32_t m_iStreamLSH = -1;
    bool m_bPauseRequested = false;
    int m_iDisplayScale = 0;
    // Guards the player pointer, the camera key the notifications carry and the carriers not yet
    // handled: the player notifies on its own thread.
    QMutex m_mtxPlayer;
    std::deque<CStreamPlayerEvent> m_pending;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
};
