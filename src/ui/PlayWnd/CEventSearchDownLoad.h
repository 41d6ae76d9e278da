#pragma once

#include "CSwitchChannelCtrl.h"

#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Playback/CPlaybackFile.h"
#include "Public/CBaseDialog.h"
#include "Public/Model/CStreamDownloaderEvent.h"

#include <QList>

#include <memory>

namespace Ui
{
class CEventSearchDownLoadClass;
}
namespace Vexmira
{
class CObserverBridge;
class CStreamDownloader;
} // namespace Vexmira
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTimer;

// "Files download" of a playback pane: the event's files of the pane's camera, ticked ones fetched
// through the pane's downloader with a status per file, the video folder's free space checked every
// second while it runs, and the pane's channel switch locked meanwhile. Closing only hides it.
class CEventSearchDownLoad : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kCheckIntervalMs = 1000;

    CEventSearchDownLoad(const CSwitchChannelCtrl& switchCtrl, const Vexmira::PlaybackFileList& files,
                         Vexmira::CStreamDownloader* pDownloader, const QString& strSourceTitle,
                         QWidget* pParent);
    ~CEventSearchDownLoad() override;

    void SetSourceTitle(const QString& strTitle);
    void SetStreamLSH(int32_t iGroupLSH, int32_t iStreamLSH);
    void SetFiles(const Vexmira::PlaybackFileList& files, Vexmira::CStreamDownloader* pDownloader);
    // False (after stopping and a notice) when the video folder lacks room or cannot be read.
    bool CheckDiskSpace();

    QStandardItemModel* Model() const { return m_pModel; }
    QTimer* CheckTimer() const { return m_pCheckTimer; }
    const QList<QStandardItem*>& StatusItems() const { return m_statusItems; }
    QPushButton* DownloadButton() const;
    QPushButton* StopButton() const;

signals:
    void SignalStreamDownloaderEvent(CStreamDownloaderEvent& event);

public slots:
    void OnDownLoad();
    void OnStop();
    void OnDownLoadCheck();
    void OnStreamDownloaderEvent(CStreamDownloaderEvent& event);
    void OnHearderCheckStateChanged();

private:
    void SetIdleControls();
    void SetStatus(int iIndex, const QString& strText);
    void AddLog(Vexmira::OperationLogCode iCode, const QString& strText);

    std::unique_ptr<Ui::CEventSearchDownLoadClass> m_pUi;
    CSwitchChannelCtrl m_switchCtrl;
    QString m_strSourceTitle;
    int32_t m_iGroupLSH = -1;
    int32_t m_iStreamLSH = -1;
    Vexmira::CStreamDownloader* m_pDownloader = nullptr;
    QStandardItemModel* m_pModel;
    QList<QStandardItem*> m_statusItems;
    QList<int> m_statusRows;
    Vexmira::PlaybackFileList m_files;
    QTimer* m_pCheckTimer;
    int m_iDiskError = 0;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
};
