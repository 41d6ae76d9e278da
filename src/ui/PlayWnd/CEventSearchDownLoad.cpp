/*
 * Lists the recorded files of one channel, downloads the ticked ones through a downloader it does
 * not own, and shows the progress per row. SetFiles fills the table and hangs a bridge on the
 * downloader, whose thread queues event carriers that the GUI thread takes out and hands to
 * OnStreamDownloaderEvent. OnDownLoad stores which row belongs to which file of the selection, and
 * later events find their row through that mapping. A timer repeats the disk check during a
 * download, and the events for stop, completion and failure end it.
 */
#include "CEventSearchDownLoad.h"

#include "ui_CEventSearchDownLoadClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Playback/CStreamDownloader.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"

#include <QDateTime>
#include <QStandardItemModel>
#include <QTimer>

using Vexmira::CSingleton;
using Vexmira::CStreamDownloader;

namespace
{

// Has to match the position of "Status" in the header labels set by the constructor.
constexpr int kDownloadStatusColumn = 3;

QString DownloadTimeText(qint64 i64Time)
{
    return QDateTime::fromSecsSinceEpoch(i64Time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Items of a standard model are editable by default. Removing that flag does not affect a check
// box, which is a separate flag set on the ID column.
QStandardItem* DownloadReadOnlyItem(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setFlags(pItem->flags() & ~Qt::ItemIsEditable);
    return pItem;
}

} // namespace

// The order matters: setupUi creates the table, the model is attached to it, and SetFiles comes
// last because it fills the model and reads the state of the download button.
CEventSearchDownLoad::CEventSearchDownLoad(const CSwitchChannelCtrl& switchCtrl,
                                           const Vexmira::PlaybackFileList& files,
                                           CStreamDownloader* pDownloader, const QString& strSourceTitle,
                                           QWidget* pParent)
    : CBaseDialog(pParent, Parts()), m_pUi(std::make_unique<Ui::CEventSearchDownLoadClass>()),
      m_switchCtrl(switchCtrl), m_strSourceTitle(strSourceTitle)
{
    // A child of its pane, yet a window of its own.
    setWindowFlags(windowFlags() | Qt::Window);
    SetTitle(tr("Files download") + QLatin1Char('(') + strSourceTitle + QLatin1Char(')'));
    m_pCheckTimer = new QTimer(this);
    connect(m_pCheckTimer, &QTimer::timeout, this, &CEventSearchDownLoad::OnDownLoadCheck);
    SetCloseBtnVisible(true);
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    SetContentWidget(pForm);
    resize(650, 600);
    connect(m_pUi->m_pDownloadBtn, &QPushButton::clicked, this, &CEventSearchDownLoad::OnDownLoad);
    connect(m_pUi->m_pStopBtn, &QPushButton::clicked, this, &CEventSearchDownLoad::OnStop);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QWidget::close);

    // The model is a child of the table view and is deleted with it.
    m_pModel = new QStandardItemModel(0, 4, m_pUi->m_pViewLog);
    m_pModel->setHorizontalHeaderLabels({tr("ID"), tr("Start Time"), tr("End Time"), tr("Status")});
    m_pUi->m_pViewLog->setModel(m_pModel);
    m_pUi->m_pViewLog->SetHeaderCheckState(0, false);
    const int aiWidths[] = {50, 200, 200, 90};
    for (int i = 0; i < 4; ++i)
        m_pUi->m_pViewLog->setColumnWidth(i, aiWidths[i]);
    connect(m_pUi->m_pViewLog, &CTableView::SignalHeaderCheckStateChanged, this,
            &CEventSearchDownLoad::OnHearderCheckStateChanged);
    qRegisterMetaType<CStreamDownloaderEvent>("CStreamDownloaderEvent&");
    // The carrier is passed by reference to a local variable of the emitting lambda, so the slot
    // has to run before emit returns; a direct connection guarantees that.
    connect(this, &CEventSearchDownLoad::SignalStreamDownloaderEvent, this,
            &CEventSearchDownLoad::OnStreamDownloaderEvent, Qt::DirectConnection);
    SetFiles(files, pDownloader);
}

// The downloader outlives the dialog, so it is told to stop first; then the bridge goes, so that
// no event reaches a dialog being destroyed.
CEventSearchDownLoad::~CEventSearchDownLoad()
{
    OnStop();
    m_pBridge.reset();
    m_iGroupLSH = -1;
    m_iStreamLSH = -1;
}

QPushButton* CEventSearchDownLoad::DownloadButton() const
{
    return m_pUi->m_pDownloadBtn;
}

QPushButton* CEventSearchDownLoad::StopButton() const
{
    return m_pUi->m_pStopBtn;
}

// Changes the window title and the name put before the completion and failure notices, not the
// file list.
void CEventSearchDownLoad::SetSourceTitle(const QString& strTitle)
{
    m_strSourceTitle = strTitle;
    SetTitle(tr("Files download") + QLatin1Char('(') + strTitle + QLatin1Char(')'));
}

// The opener sets these keys before showing the dialog: the camera key decides the download right,
// and both go into the log rows.
void CEventSearchDownLoad::SetStreamLSH(int32_t iGroupLSH, int32_t iStreamLSH)
{
    m_iGroupLSH = iGroupLSH;
    m_iStreamLSH = iStreamLSH;
}

// Table row i stands for m_files[i], and OnDownLoad relies on that. Passing the same downloader
// again keeps the existing bridge, so events already under way are not lost.
void CEventSearchDownLoad::SetFiles(const Vexmira::PlaybackFileList& files, CStreamDownloader* pDownloader)
{
    m_files = files;
    if (pDownloader != m_pDownloader)
    {
        // The old bridge is removed before the pointer changes. A new bridge also gets a queue of
        // its own, shared by the two lambdas below, so carriers of two downloaders cannot mix.
        m_pBridge.reset();
        m_pDownloader = pDownloader;
        if (pDownloader != nullptr)
        {
            // The carrier is filled on the downloader's thread, while it notifies; the bridge hands its
            // code to the GUI thread in order, and the carrier waits for it here.
            auto pPending = std::make_shared<std::pair<std::mutex, std::deque<CStreamDownloaderEvent>>>();
            m_pBridge =
                std::make_unique<Vexmira::CObserverBridge>(pDownloader,
                                                           [pDownloader, pPending]
                                                           {
                                                               CStreamDownloaderEvent event(pDownloader);
                                                               std::lock_guard lock(pPending->first);
                                                               pPending->second.push_back(event);
                                                               return event.GetEventType();
                                                           });
            connect(m_pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this,
                    [this, pPending](int)
                    {
                        CStreamDownloaderEvent event;
                        {
                            std::lock_guard lock(pPending->first);
                            if (pPending->second.empty())
                                return;
                            // Copied out so that the lock is free again before the event is
                            // handled; the downloader's thread need not wait while notices are
                            // shown.
                            event = pPending->second.front();
                            pPending->second.pop_front();
                        }
                        emit SignalStreamDownloaderEvent(event);
                    });
        }
    }
    // This can turn the button off but not on: an empty list disables it, while enabling is left
    // to OnHearderCheckStateChanged.
    m_pUi->m_pDownloadBtn->setEnabled(!files.empty() && m_pUi->m_pDownloadBtn->isEnabled());
    // These are plain pointers to items of the model, so they are dropped before removeRows
    // deletes those items.
    m_statusItems.clear();
    m_statusRows.clear();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setRowCount(static_cast<int>(files.size()));
    for (int i = 0; i < static_cast<int>(files.size()); ++i)
    {
        QStandardItem* pId = DownloadReadOnlyItem(QString::number(i + 1));
        pId->setCheckable(true);
        pId->setCheckState(Qt::Unchecked);
        m_pModel->setItem(i, 0, pId);
        m_pModel->setItem(
            i, 1, DownloadReadOnlyItem(DownloadTimeText(files[static_cast<size_t>(i)]->GetStartTime())));
        m_pModel->setItem(
            i, 2, DownloadReadOnlyItem(DownloadTimeText(files[static_cast<size_t>(i)]->GetEndTime())));
        m_pModel->setItem(i, kDownloadStatusColumn, DownloadReadOnlyItem(tr("Wait")));
    }
}

// Used before a download and by the timer while one runs. On a shortage it stops the downloader
// itself, so the timer's slot can ignore the result. The code stays in m_iDiskError for the stop
// event, and a later check that finds room sets it back to zero.
bool CEventSearchDownLoad::CheckDiskSpace()
{
    if (m_pDownloader == nullptr)
        return false;
    m_iDiskError = g_CheckVideoDiskSpace(QString());
    if (m_iDiskError == 0)
        return true;
    OnStop();
    CBusinessInterfaceMgr::Instance()->ShowInformation(
        CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(
            static_cast<uint32_t>(m_iDiskError)),
        this);
    return false;
}

// Checks the disk, the selection and the user's right in that order, and starts the timer once the
// downloader has accepted the files. The controls are not touched here; the started event locks
// them.
void CEventSearchDownLoad::OnDownLoad()
{
    if (!CheckDiskSpace())
        return;
    auto* pNotices = CBusinessInterfaceMgr::Instance();
    m_statusItems.clear();
    m_statusRows.clear();
    Vexmira::PlaybackFileList selection;
    for (int i = 0; i < m_pModel->rowCount() && i < static_cast<int>(m_files.size()); ++i)
    {
        if (m_pModel->item(i, 0)->checkState() == Qt::Unchecked)
            continue;
        selection.push_back(m_files[static_cast<size_t>(i)]);
        // The downloader counts within the selection, not within the table. With rows 1 and 3
        // ticked, m_statusRows becomes {1, 3}, and an event for file 1 changes the status in row
        // 3.
        m_statusItems << m_pModel->item(i, kDownloadStatusColumn);
        m_statusRows << i;
    }
    if (selection.empty())
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Please select download file."), this, false);
        return;
    }
    // The right is checked here as well as when the dialog is opened, because the dialog may stay
    // open while the user's rights change.
    if (!CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(Vexmira::RIGHT_DOWNLOAD_REMOTE_FILE,
                                                                m_iStreamLSH))
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("No remote download privilege."), this, false);
        return;
    }
    if (!m_pDownloader->Download(selection, {}, {}))
    {
        pNotices->ShowErrorInformation(m_pDownloader->GetErrorCode(), QString(),
                                       tr("Start remote download failed!"), this);
        return;
    }
    m_pCheckTimer->start(kCheckIntervalMs);
}

// Serves the stop button, the disk check and the destructor. The controls are set back by the stop
// event, not here.
void CEventSearchDownLoad::OnStop()
{
    if (m_pDownloader != nullptr)
        m_pDownloader->StopDownload(false);
    m_pCheckTimer->stop();
}

void CEventSearchDownLoad::OnDownLoadCheck()
{
    CheckDiskSpace();
}

// Ignored during a download, since the button has to stay disabled until it ends. Otherwise a
// fully or partly ticked header enables it.
void CEventSearchDownLoad::OnHearderCheckStateChanged()
{
    if (m_pDownloader != nullptr && m_pDownloader->IsDownloading())
        return;
    m_pUi->m_pDownloadBtn->setEnabled(m_pModel->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() !=
                                      Qt::Unchecked);
}

void CEventSearchDownLoad::SetIdleControls()
{
    m_pUi->m_pViewLog->setEnabled(true);
    m_pUi->m_pStopBtn->setEnabled(false);
    m_switchCtrl.SetEnabled(true);
    // The button is not simply enabled: it depends on the ticks, so after a finished download with
    // nothing left ticked it stays off.
    OnHearderCheckStateChanged();
}

// The index refers to the selection of the last OnDownLoad. A value outside it, such as -1 for no
// file, is ignored.
void CEventSearchDownLoad::SetStatus(int iIndex, const QString& strText)
{
    if (iIndex >= 0 && iIndex < m_statusItems.size())
        m_statusItems[iIndex]->setText(strText);
}

void CEventSearchDownLoad::AddLog(Vexmira::OperationLogCode iCode, const QString& strText)
{
    g_AddOperationLog(m_iGroupLSH, m_iStreamLSH, iCode, strText);
}

void CEventSearchDownLoad::OnStreamDownloaderEvent(CStreamDownloaderEvent& event)
{
    auto* pNotices = CBusinessInterfaceMgr::Instance();
    const QString strPath = LocalToQString(event.GetDownloadFile().FilePath);
    switch (event.GetEventType())
    {
    case CStreamDownloader::EVENT_STARTED:
        // Switching the channel would delete this dialog and so stop the download, so it is
        // blocked meanwhile. The table is locked too, which keeps the ticks as they were at the
        // start.
        m_switchCtrl.SetEnabled(false);
        m_pUi->m_pViewLog->setEnabled(false);
        m_pUi->m_pDownloadBtn->setEnabled(false);
        m_pUi->m_pStopBtn->setEnabled(true);
        AddLog(Vexmira::OPLOG_START_PLAYBACK_DOWNLOAD, tr("Start Remote Files Download"));
        break;
    case CStreamDownloader::EVENT_STOPPED:
    {
        // Every way a download ends stops the disk check: with nothing running it has nothing to guard.
        m_pCheckTimer->stop();
        SetIdleControls();
        AddLog(Vexmira::OPLOG_STOP_PLAYBACK_DOWNLOAD, tr("Stop Remote Files Download"));
        const int iIndex = event.GetDownloadedIndex();
        if (iIndex >= 0 && iIndex < m_statusItems.size())
        {
            SetStatus(iIndex, tr("Manual Stop"));
            pNotices->ShowInformationAtScreenRightBottom(strPath, this, true);
        }
        // A stop can come from a full disk as well as from the user. The reason is shown and then
        // cleared, so that a later stop by hand does not report it again.
        if (m_iDiskError != 0)
        {
            pNotices->ShowInformation(CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(
                                          static_cast<uint32_t>(m_iDiskError)),
                                      this);
            m_iDiskError = 0;
        }
        break;
    }
    // The rows need no change here: they were marked one by one as their files finished.
    case CStreamDownloader::EVENT_ALL_DONE:
        m_pCheckTimer->stop();
        SetIdleControls();
        AddLog(Vexmira::OPLOG_STOP_PLAYBACK_DOWNLOAD, tr("Stop Remote Files Download"));
        pNotices->ShowInformationAtScreenRightBottom(m_strSourceTitle + tr("Download Completed."), this,
                                                     false);
        break;
    case CStreamDownloader::EVENT_EXCEPTION:
    {
        m_pCheckTimer->stop();
        SetIdleControls();
        AddLog(Vexmira::OPLOG_STOP_PLAYBACK_DOWNLOAD, tr("Stop Remote Files Download"));
        // The same text goes into the notice and into the row of the file that failed.
        const QString strWhy = g_DownloadExceptionText(event.GetErrorCode(), tr("Download Exception"));
        pNotices->ShowInformationAtScreenRightBottom(m_strSourceTitle + strWhy, this, false);
        SetStatus(event.GetDownloadedIndex(), strWhy);
        break;
    }
    case CStreamDownloader::EVENT_FILE_STARTED:
        SetStatus(event.GetDownloadingIndex(), tr("Downloading"));
        break;
    case CStreamDownloader::EVENT_FILE_DONE:
    {
        const int iIndex = event.GetDownloadingIndex();
        if (iIndex >= 0 && iIndex < m_statusItems.size())
        {
            SetStatus(iIndex, tr("Download Completed"));
            // The finished file is unticked, so the next download does not fetch it again.
            // m_statusRows leads from the selection index back to the table row.
            m_pModel->item(m_statusRows[iIndex], 0)->setCheckState(Qt::Unchecked);
            pNotices->ShowInformationAtScreenRightBottom(strPath, this, true);
        }
        break;
    }
    default:
        break;
    }
}
