#pragma once

#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/CBaseDialog.h"

#include <QTime>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include <quadrel/Quadrel.h>

class QPainter;
class QTimer;

namespace Ui
{
class CRemotePlayWndClass;
}

namespace Vexmira
{
class CObserverBridge;
class CPlaybackFile;
class CStreamPlayer;
} // namespace Vexmira

// Plays one record file straight from its device, with the local player's controls (no open button, no
// drops, no snapshot button). Its controls follow the stream player's notifications.
class CRemotePlayWnd : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CRemotePlayWnd(QWidget* pParent = nullptr);
    ~CRemotePlayWnd() override;

    bool SetPlayParam(int iLoginId, const std::string& strName, int iDeviceLSH, int iSourceNo, int iChannel);
    // False while playing, and for a record whose times are not real dates or do not run forward.
    bool SetPlayFile(const QDR_FINDDATA_V30& data);
    // The device time a slider value (clamped to 0-99) stands for in a file of that start and length.
    static int64_t SeekTarget(int64_t i64Start, uint32_t uLength, int iValue);
    // Local time of a device time; -1 for fields outside the calendar.
    static int64_t ToLocalTime(const QDR_TIME& time);
    uint32_t Length() const { return m_uLength; }
    Vexmira::CStreamPlayer& Player() const { return *m_pPlayer; }

    static void DrawZoomCallback(int32_t iPort, QPainter* pPainter, void* pUser);

signals:
    void SignalStateStopPlay();
    int SignalFilePlayEnd();
    int SignalStateOpenSound();
    int SignalStateCloseSound();

public slots:
    int OnStartPlay();
    int OnStopPlay();
    int OnSlow();
    int OnFast();
    int OnFrame();
    int OnNormal();
    int OnPause();
    int OnSnapshot();
    int OnTimer();
    int OnMousePressSlider(int iPos);
    int OnSliderChanged(int iPos);
    int OnEnableZoom();
    void OnStateStopPlayEvent();
    void OnStateOpenSound();
    void OnStateCloseSound();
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
    void UpdatePlayTime(bool bSlider, bool bLabel);
    void AddLog(Vexmira::OperationLogCode iCode);
    void LeaveZoom();

    std::unique_ptr<Ui::CRemotePlayWndClass> m_pUi;
    std::unique_ptr<Vexmira::CStreamPlayer> m_pPlayer;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
    std::string m_strName;
    int m_iDeviceLSH = -1;
    int m_iSourceNo = -1;
    int m_iChannel = -1;
    std::shared_ptr<Vexmira::CPlaybackFile> m_pFile;
    uint32_t m_uLength = 0;
    QTimer* m_pTimer = nullptr;
    QTime m_totalTime;
    bool m_bDragging = false;
    // Read by the player's draw hook on its own thread.
    std::atomic<bool> m_bZoom{false};
    bool m_bStepping = false;
    int64_t m_i64FirstPicture = -1;
};
