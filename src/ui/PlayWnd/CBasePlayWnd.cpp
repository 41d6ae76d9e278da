#include "CBasePlayWnd.h"

#include "Playback/CPlaybackLocal.h"
#include "Public/CFileDialog.h"
#include "Public/CPushButton.h"
#include "Public/Video/CVideoSurface.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

CBasePlayWnd::CBasePlayWnd(QWidget* pParent, bool bWithOpenButton)
    : CBaseDialog(pParent, false, false, false, false, true),
      m_pPlayback(std::make_unique<Vexmira::CPlaybackLocal>())
{
    SetTitle(tr("Local Playback"));
    SetCloseBtnVisible(true);
    setModal(false);
    auto* pContent = new QWidget;
    auto* pLayout = new QVBoxLayout(pContent);
    pLayout->setContentsMargins(8, 8, 8, 8);
    m_pSurface = new CVideoSurface(pContent);
    m_pSurface->setMinimumSize(352, 288);
    pLayout->addWidget(m_pSurface, 1);
    auto* pButtons = new QHBoxLayout;
    m_pOpenBtn = new CPushButton(pContent);
    m_pOpenBtn->setText(tr("Open File"));
    m_pOpenBtn->setVisible(bWithOpenButton);
    m_pPauseBtn = new CPushButton(pContent);
    m_pPauseBtn->setText(tr("Pause"));
    m_pStopBtn = new CPushButton(pContent);
    m_pStopBtn->setText(tr("Stop"));
    m_pStatusLabel = new QLabel(pContent);
    pButtons->addWidget(m_pOpenBtn);
    pButtons->addWidget(m_pPauseBtn);
    pButtons->addWidget(m_pStopBtn);
    pButtons->addWidget(m_pStatusLabel, 1);
    pLayout->addLayout(pButtons);
    SetContentWidget(pContent);
    resize(640, 520);
    connect(m_pOpenBtn, &QPushButton::clicked, this, &CBasePlayWnd::OnOpenFile);
    connect(m_pPauseBtn, &QPushButton::clicked, this, &CBasePlayWnd::OnPause);
    connect(m_pStopBtn, &QPushButton::clicked, this, &CBasePlayWnd::OnStop);
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(500);
    connect(m_pTimer, &QTimer::timeout, this, &CBasePlayWnd::ShowPosition);
    ShowPosition();
}

CBasePlayWnd::~CBasePlayWnd()
{
    m_pPlayback->Stop();
}

bool CBasePlayWnd::PlayFile(const QString& strPath)
{
    m_pPlayback->Stop();
    m_strFile = strPath;
    if (!m_pPlayback->PlayFile(QFileInfo(strPath).absoluteFilePath().toStdString(),
                               m_pSurface->WindowHandle()))
    {
        m_pTimer->stop();
        m_pStatusLabel->setText(tr("Cannot play %1.").arg(QFileInfo(strPath).fileName()));
        return false;
    }
    m_pPauseBtn->setText(tr("Pause"));
    m_pTimer->start();
    ShowPosition();
    return true;
}

void CBasePlayWnd::StopPlay()
{
    m_pPlayback->Stop();
    m_pTimer->stop();
    m_pSurface->Clear();
    ShowPosition();
}

bool CBasePlayWnd::IsPlaying() const
{
    return m_pPlayback->IsOpen();
}

QString CBasePlayWnd::StatusText() const
{
    return m_pStatusLabel->text();
}

void CBasePlayWnd::OnOpenFile()
{
    const QString strPath = CFileDialog::GetOpenFileName(
        this, tr("Open File"), QString(), tr("Video Files") + " (*.mp4 *.vxs);;*", nullptr, {});
    if (!strPath.isEmpty())
        PlayFile(strPath);
}

void CBasePlayWnd::OnPause()
{
    if (!m_pPlayback->IsOpen())
        return;
    const bool bPause = !m_pPlayback->IsPaused();
    if (m_pPlayback->Pause(bPause))
        m_pPauseBtn->setText(bPause ? tr("Resume") : tr("Pause"));
}

void CBasePlayWnd::OnStop()
{
    StopPlay();
}

void CBasePlayWnd::ShowPosition()
{
    if (!m_pPlayback->IsOpen())
    {
        if (m_pStatusLabel->text().isEmpty() || m_pTimer->isActive())
            m_pStatusLabel->setText(tr("No file is playing."));
        m_pTimer->stop();
        return;
    }
    const int iSeconds = m_pPlayback->GetPlayedTime();
    m_pStatusLabel->setText(QStringLiteral("%1  %2:%3 / %4 %")
                                .arg(QFileInfo(m_strFile).fileName())
                                .arg(iSeconds / 60, 2, 10, QLatin1Char('0'))
                                .arg(iSeconds % 60, 2, 10, QLatin1Char('0'))
                                .arg(m_pPlayback->GetPlayPos()));
}

#include "moc_CBasePlayWnd.cpp"
