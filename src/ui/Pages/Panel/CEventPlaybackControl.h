#pragma once

#include "InfoMgr/CHandle.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"

#include <QList>
#include <QObject>
#include <QPointer>

class CEventPlaybackPlayWnd;
class CIntervalSlider;
class CPlayWndGroup;
class CTimeSlider;
class CVolumeButton;
class QAbstractButton;
class QAbstractItemView;
class QModelIndex;
class QTimer;
class QWidget;

namespace Vexmira
{
class CDevice;
class CGroup;
class CPlaybackEvent;
} // namespace Vexmira

// The playback half of the event search page: hands the result channels to the four panes, plays
// them together from a time, and drives pause, single steps, speed, stop, the time shown, the
// selected pane's sound, one pane alone and full screen of the play area. The page owns the widgets
// and the engine; this object wires them at construction and the page calls the operations below.
class CEventPlaybackControl : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 500;
    static constexpr int kNormalSpeedStep = 3;
    // The page's event for a notice about the disk while clips are saved; the text under role 32.
    static constexpr int kDiskNoticeEvent = 1107;
    static constexpr int kDiskNoticeRole = 32;

    // The page's widgets the playback uses; none may be null.
    struct Widgets
    {
        QWidget* pPage = nullptr;
        int iPageType = 4;
        QAbstractButton* pBtnPlay = nullptr;
        QAbstractButton* pBtnPause = nullptr;
        QAbstractButton* pBtnStop = nullptr;
        QAbstractButton* pBtnStepPlay = nullptr;
        QAbstractButton* pBtnFullScreen = nullptr;
        CIntervalSlider* pSlider = nullptr;
        CVolumeButton* pVolumeBtn = nullptr;
        CTimeSlider* pTimeSlider = nullptr;
        QWidget* pFramePlayArea = nullptr;
        QWidget* pFrameBtn = nullptr;
        QAbstractItemView* pTableEvent = nullptr;
        QList<CEventPlaybackPlayWnd*> panes;
    };

    // Numbers the panes in a group, selects the first, gives each the display scale and the engine,
    // and connects the controls, panes, time line and refresh timer.
    CEventPlaybackControl(const Widgets& widgets, Vexmira::CPlaybackEvent* pEvent,
                          QObject* pParent = nullptr);
    ~CEventPlaybackControl() override;

    // The keys the operation-log rows carry: the searched group and camera (-1 for none).
    void SetLogKeys(int32_t iGroupLSH, int32_t iStreamLSH);
    // After a successful search: the result channels to the panes, players prepared, Play enabled.
    // strGroupText is the group box's current text.
    void PreparePlayWnds(const Vexmira::CHandle<Vexmira::CGroup>& hGroup,
                         const Vexmira::CHandle<Vexmira::CDevice>& hDevice, const QString& strGroupText);
    // The controls after the search result was cleared (the page has stopped the playback first).
    void ClearState();
    void SetStopState();
    void StopPlayback();
    void StopAllDownload();
    bool IsFullScreen() const { return m_bFullScreen; }
    void EnterFullScreen();
    void ExitFullScreen();

    CPlayWndGroup* Group() const { return m_pGroup; }
    int CurrentPane() const { return m_iCurrentPane; }
    const QList<int>& PaneChannels() const { return m_listPaneChannels; }
    const QList<int>& PermittedChannels() const { return m_listPermitted; }
    bool HasResultChannel() const { return m_bResultChannel; }
    QTimer* RefreshTimer() const { return m_pRefreshTimer; }

public slots:
    void OnStartPlayback(qint64 i64Time);
    void OnDoubleClicked(const QModelIndex& index);
    void OnPlay();
    void OnPause();
    void OnStepPlay();
    void OnStopAll();
    void OnMultiple(int iStep);
    void OnUpdateTime();
    void OnClickPlayWnd(int iIndex);
    void OnVoiceEnableChanded(int iIndex, bool bEnable);
    void OnVoiceStateChanged(int iIndex, bool bOpen);
    void OnOpenVoice(bool bOpen);
    void OnVolumeChanged(int iValue);
    void OnDoubleClicked(int iIndex);
    void OnFullScreenCtrl();
    void EnterTimeSliderArea();
    void LeaveTimeSliderArea();
    void OnDisplayScaleChanged();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    enum class Step
    {
        Cleared,
        Prepared,
        StartRequested,
        Resumed,
        Paused,
        Stepped,
        Stopped,
    };
    // The enabled state of the five controls after a step.
    void ApplyControls(Step step);
    void ShowPlaybackError();
    void AddLog(Vexmira::OperationLogCode iCode, const QString& strText);

    Widgets m_w;
    Vexmira::CPlaybackEvent* m_pEvent;
    CPlayWndGroup* m_pGroup;
    QTimer* m_pRefreshTimer;
    int m_iCurrentPane = 0;
    bool m_bResultChannel = false;
    QList<int> m_listPaneChannels;
    QList<int> m_listPermitted;
    int32_t m_iGroupLSH = -1;
    int32_t m_iStreamLSH = -1;
    bool m_bFullScreen = false;
    QPointer<QWidget> m_pHiddenView;
};
