/*
 * Lets the user choose found files, time periods or tags of one pane and runs them through that
 * pane's CPlaybackRemote. A click passes the folder, right and period checks in OnDownLoad;
 * StartNextDownload then picks files first, periods next and tags last. From there events drive
 * the work: OnPlaybackRemoteEvent locks and unlocks the controls, writes row statuses and, after a
 * finished transfer, starts whatever is still selected. The ticks act as the queue, so finished
 * rows and periods must be unticked for the chain to end. m_iDownloadMode and m_vecRunningStatus
 * tie an event back to its row or period.
 */
#include "CPlaybackDownLoad.h"

#include "CPlaybackPageData.h"
#include "ui_CPlaybackDownloadClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "DataProcess/CUserDataProcess.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CIntValidator.h"
#include "Public/CProgress.h"
#include "Public/CSingleton.h"
#include "Public/Model/CPlaybackRemoteEvent.h"
#include "Public/Model/CStandardItemModel.h"
#include "Public/UiUtilities.h"

#include <QDateTime>
#include <QPersistentModelIndex>
#include <QTimer>

#include <algorithm>
#include <ctime>

using namespace Vexmira;

namespace
{

// Both tables keep Status in this column. Its cell also carries the resume clip under kRoleClip,
// so StartDownloadByList depends on the position as well.
constexpr int kStatusColumn = 4;

QDateTime TodayEnd()
{
    return QDateTime(QDate::currentDate(), QTime(23, 59, 59));
}

// The check state of the first header section stands for the whole table. Without a stored state
// the variant is invalid and toInt gives 0, which is Qt::Unchecked. Callers compare against
// Unchecked, so a partly checked header counts as a selection too.
Qt::CheckState HeaderState(const CStandardItemModel* pModel)
{
    return static_cast<Qt::CheckState>(pModel->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt());
}

} // namespace

CPlaybackDownLoad::CPlaybackDownLoad(CPlaybackPageData* pData, int iWnd, QWidget* pParent)
    : CBaseDialog(pParent, Parts()), m_pUi(std::make_unique<Ui::CPlaybackDownloadClass>()), m_pData(pData),
      m_iWnd(iWnd)
{
    Ui::CPlaybackDownloadClass& ui = *m_pUi;
    ui.setupUi(m_pContentFrame);
    // The order here sets the segment number shown in notices and the order in which periods are
    // transferred.
    m_periods = {
        Period{ui.m_pFirstPeriodCheckBox, ui.m_pFirstBeginTime, ui.m_pFirstEndTime, ui.m_pFirstProgressBar},
        Period{ui.m_pSecondPeriodCheckBox, ui.m_pSecondBeginTime, ui.m_pSecondEndTime,
               ui.m_pSecondProgressBar},
        Period{ui.m_pThirdPeriodCheckBox, ui.m_pThirdBeginTime, ui.m_pThirdEndTime, ui.m_pThirdProgressBar},
        Period{ui.m_pFourPeriodCheckBox, ui.m_pFourBeginTime, ui.m_pFourEndTime, ui.m_pFourProgressBar}};

    m_pFileModel = new CStandardItemModel(0, 5, ui.m_pFileView);
    m_pFileModel->setHorizontalHeaderLabels(
        {tr("Index"), tr("Start Time"), tr("End Time"), tr("Size"), tr("Status")});
    ui.m_pFileView->setModel(m_pFileModel);
    ui.m_pFileView->SetHeaderCheckState(0, false);
    // Size is kept narrow and Status takes the rest, so its texts fit the dialog without a scroll bar.
    const int aiWidths[] = {60, 160, 160, 80};
    for (int i = 0; i < 4; ++i)
        ui.m_pFileView->setColumnWidth(i, aiWidths[i]);

    m_pTagModel = new CStandardItemModel(0, 5, ui.m_pTagsView);
    m_pTagModel->setHorizontalHeaderLabels(
        {tr("Index"), tr("Tag Name"), tr("Tag Time"), tr("Size"), tr("Status")});
    ui.m_pTagsView->setModel(m_pTagModel);
    ui.m_pTagsView->SetHeaderCheckState(0, false);
    for (int i = 0; i < 4; ++i)
        ui.m_pTagsView->setColumnWidth(i, aiWidths[i]);

    ui.m_pSpeedLineEdit->setValidator(new CIntValidator(0, kMaxSpeedKbps, ui.m_pSpeedLineEdit));
    // Done before the signals are connected, so filling the edits does not yet run the size
    // estimate.
    for (const Period& period : m_periods)
        period.pEnd->setDateTime(TodayEnd());

    SetCloseBtnVisible(true);
    resize(650, 640);

    m_pCheckTimer = new QTimer(this);
    m_pCheckTimer->setInterval(kCheckIntervalMs);
    connect(m_pCheckTimer, &QTimer::timeout, this, &CPlaybackDownLoad::OnDownLoadCheck);
    connect(ui.m_pDownloadBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnDownLoad);
    connect(ui.m_pStopBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnStopDonload);
    connect(ui.m_pSetSpeedBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnSetFlowControl);
    connect(ui.m_pCancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.m_pFileView, &CTableView::SignalHeaderCheckStateChanged, this,
            &CPlaybackDownLoad::OnUpdateDownloadBtnState);
    connect(ui.m_pTagsView, &CTableView::SignalHeaderCheckStateChanged, this,
            &CPlaybackDownLoad::OnUpdateDownloadBtnState);
    // itemChanged follows item data changes of many kinds, so a tick, a new status text or a new
    // row number each refresh the total, the free space and the button.
    connect(m_pFileModel, &QStandardItemModel::itemChanged, this,
            &CPlaybackDownLoad::OnSelectFileSizeChanged);
    connect(m_pTagModel, &QStandardItemModel::itemChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
    for (const Period& period : m_periods)
    {
        // An unticked period has its edits disabled; SetDownloadingState applies the same rule
        // when a transfer ends.
        connect(period.pBox, &QCheckBox::toggled, period.pBegin, &QWidget::setEnabled);
        connect(period.pBox, &QCheckBox::toggled, period.pEnd, &QWidget::setEnabled);
        connect(period.pBox, &QCheckBox::stateChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
        connect(period.pBegin, &QDateTimeEdit::dateTimeChanged, this,
                &CPlaybackDownLoad::OnSelectFileSizeChanged);
        connect(period.pEnd, &QDateTimeEdit::dateTimeChanged, this,
                &CPlaybackDownLoad::OnSelectFileSizeChanged);
    }
}

CPlaybackDownLoad::~CPlaybackDownLoad() = default;

// Looked up on each call and not cached, because the pane may have no playback. Callers test the
// result for null.
CPlaybackRemote* CPlaybackDownLoad::Playback() const
{
    return m_pData != nullptr ? m_pData->PlaybackOf(m_iWnd) : nullptr;
}

PlaybackFileList CPlaybackDownLoad::Records() const
{
    return m_pData != nullptr ? m_pData->ResultsOf(m_iWnd).records : PlaybackFileList();
}

PlaybackFileList CPlaybackDownLoad::Tags() const
{
    return m_pData != nullptr ? m_pData->ResultsOf(m_iWnd).tags : PlaybackFileList();
}

// The bare caption is kept because the completion and exception notices put it in front of their
// text.
void CPlaybackDownLoad::SetDownloadTitle(const QString& strCaption)
{
    m_strCaption = strCaption;
    SetTitle(tr("Files download") + QLatin1Char('(') + strCaption + QLatin1Char(')'));
}

// Reads m_pData without a null check, so call it only once Playback() has returned a playback, as
// InitDownloadData does. A false answer hides flow control and disables the tag tab.
void CPlaybackDownLoad::ApplyDeviceCapability()
{
    // A camera that is gone leaves the controls as they are.
    const std::optional<bool> family = m_pData->IsDownloadFamily(m_iWnd);
    if (!family)
        return;
    Ui::CPlaybackDownloadClass& ui = *m_pUi;
    ui.m_pFlowLabel->setVisible(*family);
    ui.m_pSpeedLineEdit->setVisible(*family);
    ui.m_pSetSpeedBtn->setVisible(*family);
    ui.m_pDownloadTabWidget->setTabEnabled(ui.m_pDownloadTabWidget->indexOf(ui.m_pTagTab), *family);
}

void CPlaybackDownLoad::InitDownloadData()
{
    if (!m_bFirstOpen)
        return;
    m_bFirstOpen = false;
    CPlaybackRemote* pRemote = Playback();
    if (pRemote == nullptr)
        return;
    ApplyDeviceCapability();

    m_pFileModel->removeRows(0, m_pFileModel->rowCount());
    // Without a search the edits keep what they show.
    int64_t i64Start = m_periods[0].pBegin->dateTime().toSecsSinceEpoch();
    int64_t i64End = m_periods[0].pEnd->dateTime().toSecsSinceEpoch();
    int iFileType = 0;
    int iLockFilter = 0;
    std::string strCard;
    pRemote->GetSearchCondition(&i64Start, &i64End, &iFileType, &iLockFilter, &strCard);
    // All periods start out with the same search range. Ticking two of them without editing one
    // makes CheckTimePeriods refuse the download, since equal ranges cross.
    for (const Period& period : m_periods)
    {
        period.pBegin->setDateTime(QDateTime::fromSecsSinceEpoch(i64Start));
        period.pEnd->setDateTime(QDateTime::fromSecsSinceEpoch(i64End));
    }

    {
        CProgress progress(this);
        progress.SetCancelBtnVisible(false);
        // Rows arrive in a handshake: OnRevItems appends one packet and emits SignalFinishedRev,
        // whose direct connection runs OnStartNow inside that emit. Meanwhile progress.exec keeps
        // an event loop running, and SendFinished confirms the dialog to end it. The thread is
        // declared after the dialog, so it is destroyed before the dialog its signals point at.
        CDataDistributionThread thread(Records(), this);
        connect(&thread, &CDataDistributionThread::SignalProgressChanged, &progress,
                qOverload<int, int>(&CProgress::OnProgressChanged), Qt::QueuedConnection);
        connect(this, &CPlaybackDownLoad::SignalFinishedRev, &thread, &CDataDistributionThread::OnStartNow,
                Qt::DirectConnection);
        connect(&thread, &CDataDistributionThread::SendFinished, &progress,
                &CBaseDialog::OnConfirmBtnClicked);
        connect(&thread, &CDataDistributionThread::SignalSendItems, this, &CPlaybackDownLoad::OnRevItems);
        thread.StartFilling();
        progress.exec();

        m_pTagModel->removeRows(0, m_pTagModel->rowCount());
        // Tags are inserted directly, without the thread. Going through them in list order puts
        // tag i on row i, the pairing StartDownloadByList relies on.
        const PlaybackFileList tags = Tags();
        for (size_t i = 0; i < tags.size(); ++i)
            InsertTagRow(static_cast<int>(i), tags[i]);
        OnUpdateDownloadBtnState();
    }
}

// A null packet or one without cells is dropped and gets no acknowledgement. appendRow hands the
// cells to the model, which owns them from then on.
void CPlaybackDownLoad::OnRevItems(const CDataDistributionThread::RowPacket& row)
{
    if (m_pFileModel == nullptr || !row)
        return;
    const QList<QStandardItem*> items = row->Adopt();
    if (items.isEmpty())
        return;
    m_pFileModel->appendRow(items);
    emit SignalFinishedRev();
}

// Makes the next InitDownloadData fill the tables again; the present rows stay until then.
// Unticking a box also disables its edits through the toggled connection.
void CPlaybackDownLoad::ResetDownloadState()
{
    m_bFirstOpen = true;
    ResetProgressBars();
    for (const Period& period : m_periods)
    {
        period.pBox->setChecked(false);
        period.pBegin->setDateTime(QDateTime::currentDateTime());
        period.pEnd->setDateTime(TodayEnd());
    }
    m_pUi->m_pSpeedLineEdit->clear();
}

// A tag that is null or not in the pane's current list adds no row. The list position becomes the
// row, which keeps rows and Tags() aligned for StartDownloadByList.
void CPlaybackDownLoad::AddTag(const PlaybackFilePtr& pTag)
{
    const PlaybackFileList tags = Tags();
    const auto it = std::find(tags.begin(), tags.end(), pTag);
    if (pTag && it != tags.end())
        InsertTagRow(static_cast<int>(it - tags.begin()), pTag);
}

void CPlaybackDownLoad::RemoveTag(int iRow)
{
    if (iRow < 0 || iRow >= m_pTagModel->rowCount())
        return;
    m_pTagModel->removeRow(iRow);
    RenumberFrom(m_pTagModel, 0);
}

void CPlaybackDownLoad::InsertTagRow(int iRow, const PlaybackFilePtr& pTag)
{
    CPlaybackRemote* pRemote = Playback();
    if (pRemote == nullptr || !pTag)
        return;
    // The tag's margins on both sides are part of what is saved.
    const uint64_t u64Estimate = pRemote->EstimateDownloadSize(pTag->GetStartTime(), pTag->GetEndTime());
    // Names are plain text: a view never reads them as markup.
    m_pTagModel->insertRow(
        std::clamp(iRow, 0, m_pTagModel->rowCount()),
        CDataDistributionThread::MakeCells(iRow, u64Estimate, LocalToQString(pTag->GetName().c_str()),
                                           CDataDistributionThread::TimeText(pTag->GetRawStartTime())));
    // The rows below the new one have moved down by one, so their numbers are rewritten as well.
    RenumberFrom(m_pTagModel, iRow);
}

// Column 0 shows the row plus one: row 0 reads 1 and row 4 reads 5. Only the text is written, so
// the check state and byte size held by the same cell survive. A negative start counts as 0.
void CPlaybackDownLoad::RenumberFrom(CStandardItemModel* pModel, int iRow)
{
    for (int i = std::max(0, iRow); i < pModel->rowCount(); ++i)
        pModel->setData(pModel->index(i, 0), QString::number(i + 1), Qt::EditRole);
}

// Adds the sizes stored under kRoleSize in the ticked cells of column 0. A cell without that data
// adds 0.
uint64_t CPlaybackDownLoad::SelectedBytes(const CStandardItemModel* pModel)
{
    uint64_t u64Total = 0;
    for (int i = 0; i < pModel->rowCount(); ++i)
    {
        const QStandardItem* pIndex = pModel->item(i, 0);
        if (pIndex != nullptr && pIndex->checkState() != Qt::Unchecked)
            u64Total += pIndex->data(CDataDistributionThread::kRoleSize).toULongLong();
    }
    return u64Total;
}

// The total is a plain sum of three parts: files of 100 MB, a tag of 20 MB and a period estimated
// at 300 MB give 420 MB. A recording that is ticked and also lies in a ticked period counts twice.
// Without a playback the periods add nothing.
void CPlaybackDownLoad::OnSelectFileSizeChanged()
{
    uint64_t u64Total = SelectedBytes(m_pFileModel) + SelectedBytes(m_pTagModel);
    if (CPlaybackRemote* pRemote = Playback())
    {
        for (const Period& period : m_periods)
            if (period.pBox->isChecked())
                u64Total += pRemote->EstimateDownloadSize(period.pBegin->dateTime().toSecsSinceEpoch(),
                                                          period.pEnd->dateTime().toSecsSinceEpoch());
    }
    m_pUi->m_pAllFileLabel->setText(FormatByteSize(u64Total));
    UpdateFreeSpace();
    OnUpdateDownloadBtnState();
}

void CPlaybackDownLoad::UpdateFreeSpace()
{
    uint64_t u64Total = 0;
    uint64_t u64Free = 0;
    // A drive that cannot be read shows nothing rather than a stale figure.
    m_pUi->m_pHardSpaceLabel->setText(
        g_GetDiskSpace(g_GetVideoPath(), u64Total, u64Free) ? FormatByteSize(u64Free) : QString());
}

// A running transfer keeps the button off whatever is ticked, since only one may run at a time.
// Without a playback the button keeps its state.
void CPlaybackDownLoad::OnUpdateDownloadBtnState()
{
    CPlaybackRemote* pRemote = Playback();
    if (pRemote == nullptr)
        return;
    if (pRemote->IsDownloading())
    {
        m_pUi->m_pDownloadBtn->setEnabled(false);
        return;
    }
    m_pUi->m_pDownloadBtn->setEnabled(HasDownloadSelection());
}

bool CPlaybackDownLoad::HasDownloadSelection() const
{
    return HeaderState(m_pFileModel) != Qt::Unchecked || FirstTickedPeriod() != -1 ||
           HeaderState(m_pTagModel) != Qt::Unchecked;
}

// Returns a zero-based index, or -1 if no box is ticked. During a period transfer the first ticked
// period is the running one: StartDownloadByPeriod unticks empty ones before it, and
// SetDownloadingState locks the boxes. Progress and completion find their period this way.
int CPlaybackDownLoad::FirstTickedPeriod() const
{
    for (int i = 0; i < kPeriodCount; ++i)
        if (m_periods[static_cast<size_t>(i)].pBox->isChecked())
            return i;
    return -1;
}

void CPlaybackDownLoad::ShowNotice(const QString& strText, bool bPath)
{
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strText, this, bPath);
}

void CPlaybackDownLoad::OnDownLoad()
{
    // Downloads go to the video folder: one that cannot take them is named before anything starts.
    if (const QString strRefusal = g_StorageFolderRefusal(true); !strRefusal.isEmpty())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(strRefusal, this);
        return;
    }
    // Passes when nothing is downloading, so an idle start gets beyond this point. It fails
    // without a playback, or when a running transfer has run short of space.
    if (!CheckDownloadDiskSpace())
        return;
    CPlaybackRemote* pRemote = Playback();
    if (pRemote == nullptr)
        return;
    StreamInfo info;
    // The stream is pinned only while its info is read. If it cannot be pinned, info keeps its
    // initial values and the right is checked against those.
    if (const auto pStream = pRemote->GetStream().TryPin())
        pStream->GetInfo(info);
    if (!CSingleton<CUserMgr>::GetInstance()->HasRight(RIGHT_DOWNLOAD_REMOTE_FILE, info.LSH))
    {
        ShowNotice(LocalToQString(info.Name) + QLatin1Char(' ') + tr("No remote download privilege."));
        return;
    }
    if (pRemote->IsDownloading())
        return;
    emit SignalBeginDownLoad();
    ResetProgressBars();
    // True means a period was refused. All ticked periods are checked now, even if files go first,
    // because the done event starts the later transfers without checking again.
    if (CheckTimePeriods())
        return;
    StartNextDownload();
}

// Returns true when a period is wrong, after showing a notice. The number in the notice counts
// unticked periods too, so it matches the position on the form.
bool CPlaybackDownLoad::CheckTimePeriods()
{
    std::vector<std::pair<int64_t, int64_t>> periods;
    for (int i = 0; i < kPeriodCount; ++i)
    {
        const Period& period = m_periods[static_cast<size_t>(i)];
        if (!period.pBox->isChecked())
            continue;
        const int64_t i64Begin = period.pBegin->dateTime().toSecsSinceEpoch();
        const int64_t i64End = period.pEnd->dateTime().toSecsSinceEpoch();
        if (i64Begin >= i64End)
        {
            ShowNotice(tr("The segment") + QLatin1Char(' ') + QString::number(i + 1) + QLatin1Char(' ') +
                       tr("the start time should be earlier than end time."));
            return true;
        }
        periods.emplace_back(i64Begin, i64End);
    }
    // Both ends are included, so 10:00 to 11:00 and 11:00 to 12:00 already cross.
    const auto within = [](int64_t t, const std::pair<int64_t, int64_t>& a)
    { return t >= a.first && t <= a.second; };
    // Each pair is tested both ways, because an outer period has neither end inside the inner one.
    // For 3 to 5 and 1 to 10, neither 1 nor 10 lies in the first, but with the roles swapped 3
    // lies in the second.
    for (size_t a = 0; a < periods.size(); ++a)
        for (size_t b = 0; b < periods.size(); ++b)
            if (a != b && (within(periods[b].first, periods[a]) || within(periods[b].second, periods[a])))
            {
                ShowNotice(tr("The time cross."));
                return true;
            }
    return false;
}

// Starts one kind of selection per call and is called again after each finished transfer. A file
// header that is still checked at that point would start the file list again before the periods
// get their turn.
void CPlaybackDownLoad::StartNextDownload()
{
    if (HeaderState(m_pFileModel) != Qt::Unchecked)
        StartDownloadByList(MODE_FILE, m_pFileModel, Records());
    else if (FirstTickedPeriod() != -1)
        StartDownloadByPeriod();
    else if (HeaderState(m_pTagModel) != Qt::Unchecked)
        StartDownloadByList(MODE_TAG, m_pTagModel, Tags());
}

// Hands the ticked rows over as one transfer; row i must stand for list[i]. selection and
// m_vecRunningStatus grow together, because events name a file by its position in the selection,
// not by its table row. The mode and the status cells are set before StartDownload, so they are
// ready for its first event.
void CPlaybackDownLoad::StartDownloadByList(int iMode, CStandardItemModel* pModel,
                                            const PlaybackFileList& list)
{
    m_iDownloadMode = iMode;
    m_vecRunningStatus.clear();
    PlaybackFileList selection;
    std::vector<int32_t> resumePositions;
    std::vector<int32_t> resumeClips;
    for (int i = 0; i < pModel->rowCount() && i < static_cast<int>(list.size()); ++i)
    {
        const QStandardItem* pIndex = pModel->item(i, 0);
        if (pIndex == nullptr || pIndex->checkState() == Qt::Unchecked)
            continue;
        QStandardItem* pStatus = pModel->item(i, kStatusColumn);
        const QVariant clip =
            pStatus != nullptr ? pStatus->data(CDataDistributionThread::kRoleClip) : QVariant();
        bool bOk = false;
        const qlonglong llClip = clip.toLongLong(&bOk);
        // A stored -1 means no resume point, since as 32 unsigned bits it equals UINT32_MAX. A
        // cell that never got a clip fails the conversion and is passed over too.
        if (bOk && static_cast<uint32_t>(llClip) != UINT32_MAX)
        {
            // The position is taken before the file is pushed. With rows 0, 2 and 5 ticked and
            // clip 3 stored on row 5, two files are already selected, so position 2 goes with clip
            // 3.
            resumePositions.push_back(static_cast<int32_t>(selection.size()));
            resumeClips.push_back(static_cast<int32_t>(llClip));
        }
        selection.push_back(list[static_cast<size_t>(i)]);
        m_vecRunningStatus.emplace_back(pStatus != nullptr ? pStatus->index() : QModelIndex());
    }
    CPlaybackRemote* pRemote = Playback();
    if (pRemote == nullptr)
        return;
    if (pRemote->StartDownload(selection, resumePositions, resumeClips))
        m_pCheckTimer->start();
    else
        CBusinessInterfaceMgr::Instance()->ShowObjectError(pRemote, tr("Start remote download failed!"),
                                                           QString(), this);
}

// Starts the first ticked period that has recordings; later ones stay ticked and get their turn
// from the done event.
void CPlaybackDownLoad::StartDownloadByPeriod()
{
    CPlaybackRemote* pRemote = Playback();
    if (pRemote == nullptr)
        return;
    m_iDownloadMode = MODE_TIME;
    for (const Period& period : m_periods)
    {
        if (!period.pBox->isChecked())
            continue;
        const int64_t i64Begin = period.pBegin->dateTime().toSecsSinceEpoch();
        const int64_t i64End = period.pEnd->dateTime().toSecsSinceEpoch();
        if (!PeriodHasRecords(i64Begin, i64End))
        {
            // Unticking an empty period keeps the first ticked one equal to the one being
            // transferred. With the first and third ticked and no recordings in the first, its box
            // is cleared and the third runs, so FirstTickedPeriod returns 2.
            period.pBox->setChecked(false);
            continue;
        }
        if (pRemote->StartDownloadByTime(i64Begin, i64End))
            m_pCheckTimer->start();
        else
            CBusinessInterfaceMgr::Instance()->ShowObjectError(pRemote, tr("Start remote download failed!"),
                                                               QString(), this);
        return;
    }
}

bool CPlaybackDownLoad::PeriodHasRecords(int64_t i64Begin, int64_t i64End) const
{
    for (const PlaybackFilePtr& pFile : Records())
    {
        if (!pFile)
            continue;
        const int64_t i64Start = pFile->GetRawStartTime();
        const int64_t i64Stop = pFile->GetRawEndTime();
        const auto inside = [&](int64_t t) { return t >= i64Start && t <= i64Stop; };
        // The last test catches a period that spans a whole recording: for a recording from 10:00
        // to 11:00 and a period from 09:00 to 12:00, neither end of the period lies inside.
        // Touching at a single second is enough.
        if (inside(i64Begin) || inside(i64End) || (i64Begin <= i64Start && i64End >= i64Stop))
            return true;
    }
    return false;
}

// The controls are not unlocked here but when EVENT_DOWNLOAD_STOPPED arrives. The ticks stay, so
// the same selection can be started again.
void CPlaybackDownLoad::OnStopDonload()
{
    if (CPlaybackRemote* pRemote = Playback())
        pRemote->StopDownload();
    m_pCheckTimer->stop();
}

// Runs on each timer tick. The disk check may stop the transfer, which is why UpdatePeriodProgress
// asks again whether one is running.
void CPlaybackDownLoad::OnDownLoadCheck()
{
    CheckDownloadDiskSpace();
    UpdatePeriodProgress(-1);
    UpdateFreeSpace();
}

// True means work may go on, which includes having no transfer at all. The error code is stored
// before the stop, so that the stopped event can read it and then reset it.
bool CPlaybackDownLoad::CheckDownloadDiskSpace()
{
    CPlaybackRemote* pRemote = Playback();
    if (pRemote == nullptr)
        return false;
    if (!pRemote->IsDownloading())
        return true;
    m_iDiskError = g_CheckVideoDiskSpace(QString());
    if (m_iDiskError == DISK_SPACE_ENOUGH)
        return true;
    OnStopDonload();
    CBusinessInterfaceMgr::Instance()->ShowInformation(
        CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(
            static_cast<uint32_t>(m_iDiskError)),
        this);
    return false;
}

// -1 asks the playback for its live progress and does nothing once no transfer runs. Other values
// come from an event and are clamped, so 120 shows as 100.
void CPlaybackDownLoad::UpdatePeriodProgress(int iPos)
{
    if (m_iDownloadMode != MODE_TIME)
        return;
    if (iPos == -1)
    {
        CPlaybackRemote* pRemote = Playback();
        if (pRemote == nullptr || !pRemote->IsDownloading())
            return;
        iPos = pRemote->GetDownloadProgress();
    }
    const int iPeriod = FirstTickedPeriod();
    if (iPeriod != -1)
        m_periods[static_cast<size_t>(iPeriod)].pBar->setValue(std::clamp(iPos, 0, 100));
}

void CPlaybackDownLoad::ResetProgressBars()
{
    for (const Period& period : m_periods)
        period.pBar->setValue(0);
}

void CPlaybackDownLoad::OnSetFlowControl()
{
    CPlaybackRemote* pRemote = Playback();
    if (pRemote == nullptr)
        return;
    if (!pRemote->IsDownloading())
    {
        ShowNotice(tr("Flow control set when downloading."));
        return;
    }
    const QString strText = m_pUi->m_pSpeedLineEdit->text();
    bool bOk = false;
    int iKbps = strText.toInt(&bOk, 10);
    // Text that is not a number is sent as 0, which passes the range test. 49152 is still
    // accepted, while 49153 is refused before the playback is asked.
    if (!bOk)
        iKbps = 0;
    // A speed outside the range never reaches the device, whatever text the edit was given.
    if (iKbps < 0 || iKbps > kMaxSpeedKbps || !pRemote->SetDownloadSpeed(iKbps))
    {
        ShowNotice(tr("Flow control set failed."));
        return;
    }
    ShowNotice(tr("Flow control set successful."));
}

// Locks the selection during a transfer, so that the ticks keep describing the queue. On
// unlocking, only ticked periods get their edits back. The download button is left to
// OnUpdateDownloadBtnState, which the event handler calls next.
void CPlaybackDownLoad::SetDownloadingState(bool bOn)
{
    Ui::CPlaybackDownloadClass& ui = *m_pUi;
    ui.m_pFileView->setEnabled(!bOn);
    ui.m_pTagsView->setEnabled(!bOn);
    for (const Period& period : m_periods)
    {
        period.pBox->setEnabled(!bOn);
        period.pBegin->setEnabled(!bOn && period.pBox->isChecked());
        period.pEnd->setEnabled(!bOn && period.pBox->isChecked());
    }
    ui.m_pStopBtn->setEnabled(bOn);
    ui.m_pSetSpeedBtn->setEnabled(bOn);
}

// The entry carries the current user and this machine's clock, not the time of the recording.
void CPlaybackDownLoad::AddOperationLog(const CPlaybackRemoteEvent& event, Vexmira::OperationLogCode iCode,
                                        const QString& strText)
{
    USER_DATA user;
    CSingleton<CUserMgr>::GetInstance()->GetCurrentUser(user);
    CSingleton<CLocalLogMgr>::GetInstance()->AddOperationLog(
        -1, event.GetGroupLSH(), event.GetStreamLSH(), static_cast<int64_t>(std::time(nullptr)), iCode,
        QStringToStdString(strText), user.LSH, false, -1, false, -1);
}

// iIndex is the position in the running selection. An invalid clip leaves the stored resume point
// as it was, -1 clears it, and another value is kept for the next start.
void CPlaybackDownLoad::SetRowStatus(int iIndex, const QString& strText, const QVariant& clip)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(m_vecRunningStatus.size()))
        return;
    // A row removed since the start (a deleted tag, a rebuilt list) is left alone.
    const QPersistentModelIndex& status = m_vecRunningStatus[static_cast<size_t>(iIndex)];
    if (!status.isValid())
        return;
    // The cast holds because m_vecRunningStatus takes its indexes only from the file and tag
    // models, both of type CStandardItemModel.
    auto* pModel = static_cast<CStandardItemModel*>(const_cast<QAbstractItemModel*>(status.model()));
    QStandardItem* pItem = pModel->itemFromIndex(status);
    pItem->setText(strText);
    if (clip.isValid())
        pItem->setData(clip, CDataDistributionThread::kRoleClip);
}

void CPlaybackDownLoad::OnPlaybackRemoteEvent(const CPlaybackRemoteEvent& event)
{
    // A period transfer does not refill m_vecRunningStatus, which may still hold the rows of an
    // earlier file transfer. This flag keeps its file events from writing to those rows.
    const bool bList = m_iDownloadMode == MODE_FILE || m_iDownloadMode == MODE_TAG;
    switch (event.GetEventType())
    {
    case CPlaybackRemote::EVENT_DOWNLOAD_STARTED:
        SetDownloadingState(true);
        OnUpdateDownloadBtnState();
        AddOperationLog(event, Vexmira::OPLOG_START_PLAYBACK_DOWNLOAD, tr("Start Remote Files Download"));
        break;
    // A stop ends the chain: no further transfer is started, even if ticks remain. The row loses
    // its resume point through the -1.
    case CPlaybackRemote::EVENT_DOWNLOAD_STOPPED:
        m_pCheckTimer->stop();
        SetDownloadingState(false);
        OnUpdateDownloadBtnState();
        if (m_iDownloadMode == MODE_TIME)
            UpdatePeriodProgress(event.GetDownloadProgress());
        else
            SetRowStatus(event.GetDownloadedIndex(), tr("Manual Stop"), -1);
        ShowNotice(LocalToQString(event.GetDownloadFile().FilePath), true);
        AddOperationLog(event, Vexmira::OPLOG_STOP_PLAYBACK_DOWNLOAD, tr("Stop Remote Files Download"));
        if (m_iDiskError != DISK_SPACE_ENOUGH)
        {
            CBusinessInterfaceMgr::Instance()->ShowInformation(
                CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(
                    static_cast<uint32_t>(m_iDiskError)),
                this);
            m_iDiskError = DISK_SPACE_ENOUGH;
        }
        break;
    case CPlaybackRemote::EVENT_DOWNLOAD_DONE:
        m_pCheckTimer->stop();
        SetDownloadingState(false);
        OnUpdateDownloadBtnState();
        AddOperationLog(event, Vexmira::OPLOG_STOP_PLAYBACK_DOWNLOAD, tr("Stop Remote Files Download"));
        if (m_iDownloadMode == MODE_TIME)
        {
            // The bar is set before the box is cleared, because UpdatePeriodProgress finds the bar
            // through the first ticked box.
            UpdatePeriodProgress(event.GetDownloadProgress());
            const int iPeriod = FirstTickedPeriod();
            if (iPeriod != -1)
                m_periods[static_cast<size_t>(iPeriod)].pBox->setChecked(false);
        }
        if (HasDownloadSelection())
            StartNextDownload();
        else
            ShowNotice(m_strCaption + tr("Download Completed."));
        break;
    // An exception ends the chain too. The row stays ticked and stores the event's parameter as
    // its resume clip for the next start. A parameter of -1 becomes 4294967295, which
    // StartDownloadByList reads as no resume point.
    case CPlaybackRemote::EVENT_DOWNLOAD_EXCEPTION:
        m_pCheckTimer->stop();
        SetDownloadingState(false);
        OnUpdateDownloadBtnState();
        ShowNotice(m_strCaption +
                   g_DownloadExceptionText(event.GetDownloadErrorCode(), tr("Download Exception.")));
        if (m_iDownloadMode == MODE_TIME)
            UpdatePeriodProgress(event.GetDownloadProgress());
        else
            SetRowStatus(event.GetDownloadedIndex(),
                         g_DownloadExceptionText(event.GetDownloadErrorCode(), tr("Download Exception")),
                         QVariant::fromValue<qulonglong>(static_cast<uint32_t>(event.GetEventParam())));
        break;
    case CPlaybackRemote::EVENT_DOWNLOAD_FILE_STARTED:
        if (bList)
            SetRowStatus(event.GetEventParam(), tr("Downloading"), QVariant());
        break;
    case CPlaybackRemote::EVENT_DOWNLOAD_FILE_DONE:
        if (bList)
        {
            const int iIndex = event.GetEventParam();
            SetRowStatus(iIndex, tr("Download Completed"), -1);
            if (iIndex >= 0 && iIndex < static_cast<int>(m_vecRunningStatus.size()))
            {
                const QPersistentModelIndex& status = m_vecRunningStatus[static_cast<size_t>(iIndex)];
                // Unticking the finished row takes it out of the queue and, through itemChanged,
                // out of the shown total.
                if (status.isValid())
                    const_cast<QAbstractItemModel*>(status.model())
                        ->setData(status.sibling(status.row(), 0), Qt::Unchecked, Qt::CheckStateRole);
            }
        }
        ShowNotice(LocalToQString(event.GetDownloadFile().FilePath), true);
        break;
    default:
        break;
    }
}
