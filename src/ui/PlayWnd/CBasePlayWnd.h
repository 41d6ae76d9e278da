#pragma once

#include "Public/CBaseDialog.h"

#include <QTime>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class CVideoSurface;
class QAbstractButton;
class QMimeData;
class QPainter;
class QTimer;

namespace Ui
{
class CBasePlayWndClass;
}

namespace Vexmira
{
class CObserverBridge;
class CPlaybackLocal;
} // namespace Vexmira

// Device, channel, group and camera keys of a local file (-1 where the opener has none): they label the
// log rows and snapshot records of its playback.
struct LocalFileIds
{
    int32_t iDeviceLSH = -1;
    int32_t iChannelLSH = -1;
    int32_t iGroupLSH = -1;
    int32_t iStreamLSH = -1;
};

// The local file player: a small frameless dialog over one local playback, with play, pause, speed
// steps, single frames, seeking, sound, snapshot, digital zoom and two picture sizes. Its controls follow
// the player's notifications only, so they always show the player's real state.
class CBasePlayWnd : public CBaseDialog
{
    Q_OBJECT

public:
    CBasePlayWnd(QWidget* pParent, bool bWithOpenButton);
    ~CBasePlayWnd() override;

    void SetFileIds(const LocalFileIds& ids) { m_ids = ids; }
    const LocalFileIds& GetFileIds() const { return m_ids; }
    // An empty path, or one of 256 bytes or more, leaves the stored one.
    void SetFileName(const std::string& strPath);
    void SetFileName(const QString& strPath);
    const std::string& FileName() const { return m_strFileName; }

    // Stores the path and starts it; false, with the reason shown in the window, when it cannot play.
    bool PlayFile(const QString& strPath);
    void StopPlay();
    bool IsPlaying() const;
    QString StatusText() const;
    CVideoSurface* Surface() const;
    QAbstractButton* OpenButton() const;
    Ui::CBasePlayWndClass* Form() const { return m_pUi.get(); }
    Vexmira::CPlaybackLocal& Player() const { return *m_pPlayback; }
    bool IsZoomOn() const { return m_bZoom; }

    // The player's draw hook: the zoom rectangle over each picture while zoom is on.
    static void DrawZoomCallback(int32_t iPort, QPainter* pPainter, void* pUser);
    static bool IsMp4FileDrop(const QMimeData* pData);

signals:
    void StateStopPlaySignal();
    int SignalFilePlayEnd();

public slots:
    int OnStartPlay();
    int OnStopPlay();
    int OnPause();
    int OnNormal();
    int OnFast();
    int OnSlow();
    int OnFrame();
    int OnSnapshot();
    int OnTimer();
    int OnMousePressSlider(int iPos);
    int SliderChanged(int iPos);
    int OnEnableZoom();
    void OpenFile();
    void OnOpenFile() { OpenFile(); }
    void OnStateStopPlayEvent();
    void OnCifBtnClicked();
    void On4CifBtnClicked();
    void OnVolumeChanged(int iValue);
    void OnOpenVoiceClicked(bool bOpen);
    void OnCloseVoiceClicked(bool bClose);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void HandleEvent(int iEvent);
    void ShowPlayingControls();
    void ShowPausedControls();
    void ShowSpeed();
    void ShowPlayedTime();
    void LeaveZoom();
    void SetZoomLook(bool bOn);

    std::unique_ptr<Ui::CBasePlayWndClass> m_pUi;
    std::unique_ptr<Vexmira::CPlaybackLocal> m_pPlayback;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
    LocalFileIds m_ids;
    std::string m_strFileName;
    QTimer* m_pTimer = nullptr;
    bool m_bDragging = false;
    QTime m_totalTime;
    // Read by the player's draw hook on its own thread.
    std::atomic<bool> m_bZoom{false};
    QString m_strFailure;
};
