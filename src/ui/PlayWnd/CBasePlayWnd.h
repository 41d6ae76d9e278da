#pragma once

#include "Public/CBaseDialog.h"

#include <memory>

class CVideoSurface;
class QLabel;
class QTimer;

namespace Vexmira
{
class CPlaybackLocal;
}

// The local file player: a video area over the local playback of one recorded file, with pause and
// stop, and (when asked for) a button that picks the file. Shown without waiting.
class CBasePlayWnd : public CBaseDialog
{
    Q_OBJECT

public:
    CBasePlayWnd(QWidget* pParent, bool bWithOpenButton);
    ~CBasePlayWnd() override;

    // Starts the file at once; false, with the reason shown in the window, when it cannot be played.
    bool PlayFile(const QString& strPath);
    void StopPlay();
    bool IsPlaying() const;
    QString StatusText() const;
    CVideoSurface* Surface() const { return m_pSurface; }
    QPushButton* OpenButton() const { return m_pOpenBtn; }

public slots:
    void OnOpenFile();
    void OnPause();
    void OnStop();

private:
    void ShowPosition();

    std::unique_ptr<Vexmira::CPlaybackLocal> m_pPlayback;
    CVideoSurface* m_pSurface;
    QPushButton* m_pOpenBtn;
    QPushButton* m_pPauseBtn;
    QPushButton* m_pStopBtn;
    QLabel* m_pStatusLabel;
    QTimer* m_pTimer;
    QString m_strFile;
};
