/*
 * Lists the files handed over with a remote playback in a table and downloads the ticked ones
 * through that CPlaybackRemote. SetDownloadList comes first, as it supplies both the files and the
 * remote. OnDownLoad then checks disk space, selection and user right before it starts the
 * transfer. From there OnDownloadState drives the buttons and the Status column, with an index
 * that counts within the ticked files and is mapped back to table rows. While the download runs, a
 * timer checks the disk space each second and stops the transfer when the check fails.
 */
#include "CRemoteSearchDownLoad.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CPushButton.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTimer>

using namespace Vexmira;

namespace
{

// The codes OnDownloadState understands. 21 to 24 concern the run as a whole and switch the
// controls; 25 and 26 touch only the row of one file.
constexpr int STATE_STARTED = 21;
constexpr int STATE_STOPPED = 22;
constexpr int STATE_FINISHED = 23;
constexpr int STATE_EXCEPTION = 24;
constexpr int STATE_FILE_DOWNLOADING = 25;
constexpr int STATE_FILE_DONE = 26;
constexpr int MAX_SPEED_KBPS = 49152;

} // namespace

CRemoteSearchDownLoad::CRemoteSearchDownLoad(QWidget* pParent, bool bFlowControl)
    : CBaseDialog(pParent, Parts()), m_bFlowControl(bFlowControl)
{
    auto* pContent = new QWidget(this);
    auto* pGrid = new QGridLayout(pContent);
    pGrid->setObjectName(QStringLiteral("pGridLayout"));
    m_pTable = new CTableView(pContent);
    // setModel does not take ownership, so the table is made the model's parent and frees it.
    m_pModel = new QStandardItemModel(0, 4, m_pTable);
    m_pTable->setModel(m_pModel);
    m_pModel->setHorizontalHeaderLabels({tr("ID"), tr("Tag Name"), tr("Tag Time"), tr("Status")});
    m_pTable->SetHeaderCheckState(0, false);
    const int aiWidths[] = {60, 160, 160, 160};
    for (int i = 0; i < 4; ++i)
        m_pTable->setColumnWidth(i, aiWidths[i]);
    pGrid->addWidget(m_pTable, 0, 0);

    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(QStringLiteral("pHLayout"));
    m_pSpeedLabel = new QLabel(tr("Flow Control(kbps):"), pContent);
    m_pSpeedEdit = new QLineEdit(pContent);
    // OnSlotSetSpeedControl asks this validator again, because it does not keep every number above
    // the limit from being typed.
    m_pSpeedEdit->setValidator(new QIntValidator(0, MAX_SPEED_KBPS, m_pSpeedEdit));
    m_pBtnSet = new CPushButton(pContent);
    m_pBtnSet->setText(tr("Set"));
    m_pBtnSet->setFixedWidth(80);
    // Set and Stop stay disabled until STATE_STARTED arrives, and the download button until a row
    // is ticked.
    m_pBtnSet->setEnabled(false);
    m_pBtnDown = new CPushButton(pContent);
    m_pBtnDown->setObjectName(QStringLiteral("m_pBtnDown"));
    m_pBtnDown->setText(tr("DownLoad"));
    m_pBtnDown->setFixedWidth(80);
    m_pBtnDown->setEnabled(false);
    m_pBtnStop = new CPushButton(pContent);
    m_pBtnStop->setObjectName(QStringLiteral("m_pBtnStop"));
    m_pBtnStop->setText(tr("Stop"));
    m_pBtnStop->setFixedWidth(80);
    m_pBtnStop->setEnabled(false);
    m_pBtnCancel = new CPushButton(pContent);
    m_pBtnCancel->setObjectName(QStringLiteral("m_pBtnCancel"));
    m_pBtnCancel->setText(tr("Cancel"));
    m_pBtnCancel->setFixedWidth(80);
    pRow->addWidget(m_pSpeedLabel);
    pRow->addWidget(m_pSpeedEdit);
    pRow->addWidget(m_pBtnSet);
    pRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pRow->addWidget(m_pBtnDown);
    pRow->addWidget(m_pBtnStop);
    pRow->addWidget(m_pBtnCancel);
    pGrid->addLayout(pRow, 1, 0);
    // Without flow control the speed widgets are hidden but still exist, so Restore and
    // OnDownloadState can use the Set button without a null check.
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pSpeedLabel), static_cast<QWidget*>(m_pSpeedEdit),
                             static_cast<QWidget*>(m_pBtnSet)})
        pWidget->setVisible(bFlowControl);
    SetContentWidget(pContent);
    resize(650, 600);

    m_pCheckTimer = new QTimer(this);
    connect(m_pCheckTimer, &QTimer::timeout, this, &CRemoteSearchDownLoad::OnDownLoadCheck);
    connect(m_pBtnDown, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnDownLoad);
    connect(m_pBtnStop, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnStop);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnClickedCloseBtn);
    connect(m_pBtnSet, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnSlotSetSpeedControl);
    connect(m_pTable, &CTableView::SignalHeaderCheckStateChanged, this,
            &CRemoteSearchDownLoad::OnHearderCheckStateChanged);
    SetCloseBtnVisible(true);
    SetAutoClose(false);
    // The dialog's close button and Cancel share one handler.
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CRemoteSearchDownLoad::OnClickedCloseBtn);
}

// OnStop runs whether or not a download is under way, so a remote that is set gets a StopDownload
// call in either case.
CRemoteSearchDownLoad::~CRemoteSearchDownLoad()
{
    OnStop();
}

void CRemoteSearchDownLoad::SetDownloadList(const PlaybackFileList& tags, CPlaybackRemote* pRemote)
{
    m_pRemote = pRemote;
    m_tags = tags;
    // Without a remote the old rows stay in the table, but OnDownLoad then starts nothing.
    if (!pRemote)
        return;
    // The status items belong to the model, and removeRows deletes them. The pointers to them are
    // therefore dropped first.
    m_statusItems.clear();
    m_statusRows.clear();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setRowCount(static_cast<int>(tags.size()));
    for (int i = 0; i < static_cast<int>(tags.size()); ++i)
    {
        auto* pId = new QStandardItem(QString::number(i + 1));
        // Leaving out the editable flag keeps the cells read-only; only this first column can be
        // ticked.
        pId->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        pId->setCheckState(Qt::Unchecked);
        m_pModel->setItem(i, 0, pId);
        // Texts for columns 1 to 3, hence the c - 1 below. The time is read as seconds since 1970
        // and shown in local time.
        const QString cells[] = {LocalToQString(tags[i]->GetName().c_str()),
                                 QDateTime::fromSecsSinceEpoch(tags[i]->GetRawEndTime())
                                     .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                 tr("Wait")};
        for (int c = 1; c < 4; ++c)
        {
            auto* pItem = new QStandardItem(cells[c - 1]);
            pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_pModel->setItem(i, c, pItem);
        }
    }
    // The new rows are all unticked, so the header is reset to match. The handler is called
    // directly so that the download button follows even if the header sends no signal.
    m_pTable->SetHeaderCheckState(0, false);
    OnHearderCheckStateChanged();
}

// During a download the button is left as it is; Restore looks at the ticks again when the run
// ends.
void CRemoteSearchDownLoad::OnHearderCheckStateChanged()
{
    if (m_pRemote && m_pRemote->IsDownloading())
        return;
    m_pBtnDown->setEnabled(AnyTicked());
}

// Relies on every row having an item in column 0, which SetDownloadList provides.
bool CRemoteSearchDownLoad::AnyTicked() const
{
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        if (m_pModel->item(i, 0)->checkState() == Qt::Checked)
            return true;
    return false;
}

void CRemoteSearchDownLoad::OnDownLoad()
{
    auto* pNotices = CBusinessInterfaceMgr::Instance();
    // Anything but 0 is an error code that the translator turns into the text shown.
    const int iDisk = g_CheckVideoDiskSpace(QString());
    if (iDisk != 0)
    {
        pNotices->ShowInformation(
            CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(static_cast<uint32_t>(iDisk)),
            this);
        return;
    }
    // selection, m_statusItems and m_statusRows run in parallel: with rows 0, 2 and 5 ticked,
    // index 1 means row 2 in all three. They are complete before StartDownload, so a state that
    // arrives during that call already finds its row.
    m_statusItems.clear();
    m_statusRows.clear();
    PlaybackFileList selection;
    for (int i = 0; i < m_pModel->rowCount() && i < static_cast<int>(m_tags.size()); ++i)
    {
        if (m_pModel->item(i, 0)->checkState() != Qt::Checked)
            continue;
        selection.push_back(m_tags[i]);
        m_statusItems.push_back(m_pModel->item(i, 3));
        m_statusRows.push_back(i);
    }
    if (selection.empty() || !m_pRemote)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Please select download file."), this, false);
        return;
    }
    StreamInfo info;
    // Stays -1 when the stream, its channel or the device cannot be reached, and HasRight is then
    // asked with -1.
    int32_t iDeviceLSH = -1;
    // A camera or channel gone meanwhile leaves the right to be asked without a device.
    if (const auto pStream = m_pRemote->GetStream().TryPin())
    {
        pStream->GetInfo(info);
        const auto pChannel = pStream->GetChannel().TryPin();
        if (const auto pDevice = pChannel ? pChannel->GetDeviceData() : nullptr)
            iDeviceLSH = pDevice->LSH;
    }
    if (!CSingleton<CUserMgr>::GetInstance()->HasRight(RIGHT_DOWNLOAD_REMOTE_FILE, iDeviceLSH))
    {
        pNotices->ShowInformationAtScreenRightBottom(
            LocalToQString(info.Name) + QLatin1Char(' ') + tr("No remote download privilege."), this, false);
        return;
    }
    if (!m_pRemote->StartDownload(selection, {}, {}))
    {
        pNotices->ShowErrorInformation(m_pRemote->GetErrorCode(), QString(),
                                       tr("Start remote download failed!"), this);
        return;
    }
    // Started only after the download has begun. The buttons are not touched here; they change
    // when STATE_STARTED arrives.
    m_pCheckTimer->start(1000);
}

// Serves the Stop button, the failed disk check and the destructor. The controls are not restored
// here but in the STATE_STOPPED case.
void CRemoteSearchDownLoad::OnStop()
{
    if (m_pRemote)
        m_pRemote->StopDownload();
    m_pCheckTimer->stop();
}

void CRemoteSearchDownLoad::OnDownLoadCheck()
{
    // Kept in a member so that the STATE_STOPPED case can tell a stop forced by the disk check
    // from one made by the user, and show the reason.
    m_iDiskCheck = g_CheckVideoDiskSpace(QString());
    if (m_iDiskCheck != 0)
        OnStop();
}

void CRemoteSearchDownLoad::OnClickedCloseBtn()
{
    // Only hides the dialog: a running download and its disk check go on, and the list is kept.
    hide();
}

void CRemoteSearchDownLoad::OnSlotSetSpeedControl()
{
    auto* pNotices = CBusinessInterfaceMgr::Instance();
    // Only a complete value is sent: the validator lets through intermediate text such as "60000".
    QString strText = m_pSpeedEdit->text();
    int iPos = 0;
    // Empty text is let through separately, since the validator rates it as incomplete; it is sent
    // as 0 below.
    const bool bAcceptable =
        strText.isEmpty() || m_pSpeedEdit->validator()->validate(strText, iPos) == QValidator::Acceptable;
    // Evaluated left to right, so an unacceptable text or a missing remote never reaches
    // SetDownloadSpeed.
    if (!bAcceptable || !m_pRemote || !m_pRemote->SetDownloadSpeed(strText.isEmpty() ? 0 : strText.toInt()))
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Flow control set failed."), this, false);
        return;
    }
    pNotices->ShowInformationAtScreenRightBottom(tr("Flow control set successful."), this, false);
}

// Shared by the three states that end a run. The timer is stopped here too, because a finished or
// failed run does not pass through OnStop. Finished files have lost their ticks, so the download
// button comes back only if some row is still ticked, for instance after a stop halfway.
void CRemoteSearchDownLoad::Restore()
{
    m_pTable->setEnabled(true);
    m_pBtnStop->setEnabled(false);
    m_pBtnSet->setEnabled(false);
    m_pCheckTimer->stop();
    m_pBtnDown->setEnabled(AnyTicked());
}

// iIndex counts within the last selection, not the table rows, and must be in range;
// OnDownloadState checks it beforehand.
void CRemoteSearchDownLoad::SetStatus(int iIndex, const QString& strText)
{
    m_statusItems[iIndex]->setText(strText);
}

void CRemoteSearchDownLoad::OnDownloadState(int iState, int iIndex, const QString& strWhy)
{
    // An index outside the selection, such as -1, still switches the controls but leaves the row
    // texts alone.
    const bool bValid = iIndex >= 0 && iIndex < m_statusItems.size();
    switch (iState)
    {
    case STATE_STARTED:
        // Locks the ticks while the files are transferred.
        m_pTable->setEnabled(false);
        m_pBtnDown->setEnabled(false);
        m_pBtnStop->setEnabled(true);
        m_pBtnSet->setEnabled(true);
        break;
    case STATE_STOPPED:
        Restore();
        if (bValid)
        {
            SetStatus(iIndex, tr("Manual Stop"));
            if (m_iDiskCheck != 0)
            {
                CBusinessInterfaceMgr::Instance()->ShowInformation(
                    CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(
                        static_cast<uint32_t>(m_iDiskCheck)),
                    this);
                // Cleared once shown, so that a later stop by the user does not bring up the disk
                // message again.
                m_iDiskCheck = 0;
            }
        }
        break;
    case STATE_FINISHED:
        Restore();
        break;
    case STATE_EXCEPTION:
        Restore();
        if (bValid)
            SetStatus(iIndex, strWhy.isEmpty() ? tr("Download Exception") : strWhy);
        break;
    case STATE_FILE_DOWNLOADING:
        if (bValid)
            SetStatus(iIndex, tr("Downloading"));
        break;
    case STATE_FILE_DONE:
        if (bValid)
        {
            SetStatus(iIndex, tr("Download Completed"));
            // The tick sits in column 0 of the table row, so the index goes through m_statusRows.
            // Without its tick the file is not fetched again by the next download.
            m_pModel->item(m_statusRows[iIndex], 0)->setCheckState(Qt::Unchecked);
        }
        break;
    default:
        break;
    }
}
