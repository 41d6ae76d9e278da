/*
 * Runs the event search page: it checks the form, resolves the chosen camera or alarm input into
 * handles, lets a worker search through the playback engine and shows the rows and time spans that
 * come back. OnSearchEvent leads each run, and a found result goes to the playback control through
 * PreparePlayWnds. m_iSearchKind (0 none, 1 motion, 2 alarm input) and m_bDropResults decide
 * whether later callbacks still act on a result. ClearSearchResult brings the page back to empty.
 * The worker's conditions may be rewritten only once its previous run has been joined.
 */
#include "CEventSearch.h"

#include "CAlarmInputModel.h"
#include "CEventPlaybackControl.h"
#include "LocalLogEvent.h"
#include "ui_CEventSearchClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "PlayWnd/CEventPlaybackPlayWnd.h"
#include "Public/CCustomEvent.h"
#include "Public/CObserverBridge.h"
#include "Public/CWarningDlg.h"
#include "Public/CustomEventTypes.h"
#include "Public/HandOff.h"
#include "Public/Model/CDeviceEvent.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/GroupComboModel.h"
#include "Public/Model/StreamComboModel.h"
#include "Public/OffGuiThread.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDialog>
#include <QMetaType>
#include <QTimer>

using namespace Vexmira;

// The order matters: the list models come before ShowSearchType, which fills them, and the
// playback control comes before InitSearchCondition, which stops playback through it. The form's
// signals are connected last, so the initial settings do not run the handlers.
CEventSearch::CEventSearch(QWidget* pParent)
    : CBaseFrame(pParent), m_ui(std::make_unique<Ui::CEventSearchClass>())
{
    m_ui->setupUi(this);
    m_pGroupModel =
        qobject_cast<CGroupModel*>(CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));

    m_ui->m_pVolumeBtn->setEnabled(false);
    m_ui->frameTimeSlider->ShowNormalSize();

    m_pGroupList = new GroupComboModel(false);
    m_pGroupList->setParent(this);
    m_pGroupList->SetSourceModel(m_pGroupModel);
    m_ui->m_pCmbGroup->setModel(m_pGroupList);
    m_pStreamList = new StreamComboModel(false);
    m_pStreamList->setParent(this);
    m_pStreamList->SetSourceModel(m_pGroupModel, 0);
    m_ui->m_pCmbStream->setModel(m_pStreamList);
    m_pAlarmInputModel = new CAlarmInputModel(this);
    m_ui->m_pCmbIO->setModel(m_pAlarmInputModel);

    // Safe this early because it touches only the form's end time, not the playback control, which
    // does not exist yet.
    OnStartTimeChanged(m_ui->m_pTimeStart->dateTime());
    m_ui->m_pTableEvent->SetHeaderLabels({tr("Time"), tr("Type")});
    m_ui->m_pTableEvent->setColumnWidth(0, 140);
    ShowSearchType(1);

    // The control receives the panes in this order and numbers them by it, so reordering the list
    // changes which pane an index means.
    m_vecPlayWnds = {m_ui->framePlayArea1, m_ui->framePlayArea2, m_ui->framePlayArea3, m_ui->framePlayArea4};
    CEventPlaybackControl::Widgets widgets;
    widgets.pPage = this;
    widgets.iPageType = PageType::EventSearch;
    widgets.pBtnPlay = m_ui->m_pBtnPlay;
    widgets.pBtnPause = m_ui->m_pBtnPause;
    widgets.pBtnStop = m_ui->m_pBtnStop;
    widgets.pBtnStepPlay = m_ui->m_pBtnStepPlay;
    widgets.pBtnFullScreen = m_ui->m_pBtnFullScreen;
    widgets.pSlider = m_ui->m_pSlider;
    widgets.pVolumeBtn = m_ui->m_pVolumeBtn;
    widgets.pTimeSlider = m_ui->frameTimeSlider;
    widgets.pFramePlayArea = m_ui->framePlayArea;
    widgets.pFrameBtn = m_ui->m_pFrameBtn;
    widgets.pTableEvent = m_ui->m_pTableEvent;
    for (CEventPlaybackPlayWnd* pWnd : m_vecPlayWnds)
    {
        pWnd->SetFrameName(pWnd->objectName());
        widgets.panes.append(pWnd);
    }
    // The engine is a member of the page and the control only points to it, so the control has to
    // be deleted before the page's members go.
    m_pPlayback = new CEventPlaybackControl(widgets, &m_playbackEvent, this);

    m_searchThread.SetPlaybackEvent(&m_playbackEvent);
    InitSearchCondition();

    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    qRegisterMetaType<QList<CDateTimePair>>("QList<CDateTimePair>");
    // Changing the choice makes both radio buttons emit toggled, one with false. Only the button
    // that became checked acts, so the lists are refilled once per change.
    connect(m_ui->m_pRBtnMotion, &QRadioButton::toggled, this,
            [this](bool bChecked)
            {
                if (bChecked)
                    ShowSearchType(1);
            });
    connect(m_ui->m_pRBtnInput, &QRadioButton::toggled, this,
            [this](bool bChecked)
            {
                if (bChecked)
                    ShowSearchType(2);
            });
    connect(m_ui->m_pCmbGroup, &QComboBox::currentIndexChanged, this, &CEventSearch::GroupComboSelected);
    connect(m_ui->m_pSearchBtn, &QPushButton::clicked, this, &CEventSearch::OnSearchEvent);
    // The three run on the worker and hand what they carry to the GUI thread themselves, complete and
    // marked for the thread checker (a queued connection copies the arguments out of its sight).
    connect(&m_searchThread, &CEventSearchThread::SetInfoToView, this, &CEventSearch::OnSetInfoToView,
            Qt::DirectConnection);
    connect(&m_searchThread, &CEventSearchThread::SetTimeToView, this, &CEventSearch::OnSetTimeToView,
            Qt::DirectConnection);
    connect(&m_searchThread, &CEventSearchThread::SendSearchError, this, &CEventSearch::OnSearchError,
            Qt::DirectConnection);
    // The model is looked up by key and cast, so it may be null. The page then still opens,
    // without this watch on removed cameras.
    if (m_pGroupModel != nullptr)
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CEventSearch::OnRowsRemoved);
    connect(m_pAlarmInputModel, &CAlarmInputModel::SignalAlarmRemoved, this, &CEventSearch::OnAlarmRemoved);
}

CEventSearch::~CEventSearch()
{
    // The device watch goes first, so that no device event reaches CheckSearchedSource while the
    // page is being taken apart. InitSearchCondition follows while the form and the playback
    // control both still exist.
    m_pDeviceBridge.reset();
    InitSearchCondition();
    // Before the form's widgets, which it watches.
    delete m_pPlayback;
    m_pPlayback = nullptr;
    // The worker's destructor stops it and waits for it; it searches through the engine, so it goes
    // first.
    m_searchThread.StopSearch();
    WaitJoined(&m_searchThread);
}

int CEventSearch::GetPageType()
{
    return PageType::EventSearch;
}

// Tests the order first, then the length, so reversed times get their own message. Equal times
// pass the first test, because only a start later than the end is refused.
CEventSearch::RangeCheck CEventSearch::CheckRange(const QDateTime& start, const QDateTime& end)
{
    if (start > end)
        return StartAfterEnd;
    if (!IsWithinLocalDays(start, end, 1))
        return LongerThanADay;
    return RangeOk;
}

// Asks only while something plays, and any answer but Accepted keeps the page open with its result
// untouched. Otherwise the form and the engine's search are both reset, so a page that stays alive
// after closing starts empty.
bool CEventSearch::CanClose()
{
    if (m_playbackEvent.IsPlaying() &&
        ShowQuestionBox(tr("Information"), tr("Do you want to stop playback?"), this) != QDialog::Accepted)
        return false;
    InitSearchCondition();
    m_playbackEvent.ClearSearch();
    m_ui->m_pBtnPlay->setEnabled(false);
    return true;
}

// Only playback counts as being busy; a search still running in the worker does not.
bool CEventSearch::IsIdle()
{
    return !m_playbackEvent.IsPlaying();
}

// Hands the channels out again for a result on the page, so that the panes follow the new user's
// rights without another search. With kind 0 there is no result to hand out.
void CEventSearch::OnUserSwitch()
{
    // The remote playback right is the new user's.
    m_pPlayback->StopAllDownload();
    if (m_iSearchKind != 0)
        PreparePlayWnds();
}

void CEventSearch::OnAppClose()
{
    OnStopAll();
}

void CEventSearch::StopWork()
{
    m_pPlayback->StopAllDownload();
    m_pPlayback->StopPlayback();
}

void CEventSearch::OnDisplayScaleChanged()
{
    m_pPlayback->OnDisplayScaleChanged();
}

// Kind 1 shows the camera box; any other value shows the alarm input box. The refill at the end
// goes by the motion radio button rather than by iKind, so the two must agree when this is called.
void CEventSearch::ShowSearchType(int iKind)
{
    const bool bMotion = iKind == 1;
    m_ui->m_pLabelIO->setVisible(!bMotion);
    m_ui->m_pCmbIO->setVisible(!bMotion);
    m_ui->m_pLabelStream->setVisible(bMotion);
    m_ui->m_pCmbStream->setVisible(bMotion);
    GroupComboSelected(m_ui->m_pCmbGroup->currentIndex());
}

// Fills only the list of the search type now chosen. The other list may still belong to an earlier
// group, which is why ShowSearchType calls this again on a switch.
void CEventSearch::GroupComboSelected(int iRow)
{
    if (m_ui->m_pRBtnMotion->isChecked())
    {
        m_pStreamList->SetSourceModel(m_pGroupModel, iRow);
        m_ui->m_pCmbStream->setModel(m_pStreamList);
    }
    else
    {
        m_pAlarmInputModel->SetSourceModel(m_pGroupModel, iRow);
        m_ui->m_pCmbIO->setModel(m_pAlarmInputModel);
    }
}

// Moves the end to the last second of the start's day, which keeps the default range inside the
// one day CheckRange allows. A start of 3 May 08:15 gives an end of 3 May 23:59:59.
void CEventSearch::OnStartTimeChanged(const QDateTime& start)
{
    m_ui->m_pTimeStop->setDateTime(QDateTime(start.date(), QTime(23, 59, 59)));
}

// Clears the old result before the form changes, then sets motion search, the first group and
// today from 00:00:00 to 23:59:59. It needs the playback control, so it cannot run before that is
// created or after it is deleted.
void CEventSearch::InitSearchCondition()
{
    ClearSearchResult();
    m_ui->m_pRBtnMotion->setChecked(true);
    m_ui->m_pCmbGroup->setCurrentIndex(0);
    m_ui->m_pTimeStart->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    OnStartTimeChanged(m_ui->m_pTimeStart->dateTime());
}

// Can be called repeatedly and with no result present. The group, camera and device handles and
// the device watch are kept; they are replaced by the next search, and kind 0 makes
// CheckSearchedSource ignore device events until then.
void CEventSearch::ClearSearchResult()
{
    // Playback has to stop before the panes are reset and before ClearState, which expects it to
    // be stopped already.
    OnStopAll();
    m_iGroupLSH = -1;
    m_iStreamLSH = -1;
    m_ui->m_pTableEvent->Clear();
    m_ui->frameTimeSlider->Reset();
    m_ui->frameTimeSlider->SetDate(m_ui->m_pTimeStart->date());
    m_ui->m_pSlider->Reset();
    for (CEventPlaybackPlayWnd* pWnd : m_vecPlayWnds)
        pWnd->Reset();
    m_pPlayback->ClearState();
    m_pSearchedStreamItem = nullptr;
    m_iSearchKind = 0;
}

// Drops the watch before the handle, so the page never watches a device it no longer holds.
void CEventSearch::DetachDevice()
{
    m_pDeviceBridge.reset();
    m_hDevice = CHandle<CDevice>();
}

// Turns the selected camera into a handle, its log key, its device and the worker's conditions.
// False means no search can start; only the zero channel gets a notice, the other cases end
// silently. The worker must be joined before this is called, because SetMotionSearch rewrites what
// it reads.
bool CEventSearch::ResolveMotionSearch(qint64 i64Start, qint64 i64End)
{
    const int iStreamRow = m_ui->m_pCmbStream->currentIndex();
    {
        // The inner block limits the pin on the group to this one lookup.
        const auto pGroup = m_hGroup.TryPin();
        if (!pGroup)
            return false;
        // With no camera selected the row is -1, which as unsigned would become 4294967295. It is
        // raised to 0 for the lookup, and the test of iStreamRow further down still refuses the
        // search.
        m_hStream = pGroup->GetStreamAt(static_cast<unsigned>(std::max(iStreamRow, 0)));
    }
    if (m_pGroupModel != nullptr)
    {
        const QModelIndex groupIndex = m_pGroupModel->index(m_ui->m_pCmbGroup->currentIndex(), 0);
        // Remembered so that OnRowsRemoved can recognise this camera's row. The box rows are used
        // directly as model rows, so both boxes must list groups and cameras in the model's order.
        m_pSearchedStreamItem = m_pGroupModel->itemFromIndex(m_pGroupModel->index(iStreamRow, 0, groupIndex));
    }
    if (iStreamRow < 0 || m_hStream.IsEmpty())
        return false;
    try
    {
        StreamInfo info;
        m_hStream->GetInfo(info);
        m_iStreamLSH = info.LSH;
        const CHandle<CChannel> hChannel = m_hStream->GetChannel();
        if (hChannel->GetInfo()->ChannelType == CChannel::TYPE_ZERO)
        {
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                tr("Zero channel does not support this function."), this, false);
            return false;
        }
        m_hDevice = CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
        if (m_hDevice.IsEmpty())
            return false;
        m_searchThread.SetMotionSearch(hChannel, i64Start, i64End);
    }
    catch (const CHandleException&)
    {
        // The camera or its channel was deleted meanwhile: there is nothing to search.
        return false;
    }
    return true;
}

// Finds the device by its key and then the input by its number, both read from the selected row.
// m_iStreamLSH is left at -1, so the log row for this search names no camera.
bool CEventSearch::ResolveAlarmInSearch(qint64 i64Start, qint64 i64End)
{
    const QModelIndex index = m_pAlarmInputModel->index(m_ui->m_pCmbIO->currentIndex(), 0);
    if (!index.isValid())
        return false;
    const uint32_t uDeviceLSH = index.data(VxRole::DeviceKeyRole).toUInt();
    const uint32_t uNumber = index.data(VxRole::AlarmInNumberRole).toUInt();
    m_hDevice = CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByLSH(static_cast<int32_t>(uDeviceLSH));
    if (m_hDevice.IsEmpty())
        return false;
    // Emptied first, so that an input found by an earlier search is not searched again when this
    // number has no match.
    m_hAlarmIn = CHandle<CAlarmIn>();
    try
    {
        std::vector<CHandle<CAlarmIn>> vecAlarmIns;
        m_hDevice->GetAlarmIns(vecAlarmIns);
        for (const CHandle<CAlarmIn>& hAlarmIn : vecAlarmIns)
            if (static_cast<uint32_t>(hAlarmIn->GetNumber()) == uNumber)
            {
                m_hAlarmIn = hAlarmIn;
                break;
            }
    }
    catch (const CHandleException&)
    {
        // The device or one of its inputs was deleted meanwhile: there is nothing to search.
        return false;
    }
    // No input of that number any more (the device changed meanwhile): the search goes out with an
    // empty handle and fails with the engine's "alarm input unavailable" and its notice.
    m_searchThread.SetAlarmInSearch(m_hAlarmIn, i64Start, i64End);
    return true;
}

// Every early return comes before SignalSearchStarted is scheduled, so a refused search emits
// neither the started nor the ended signal. Once past that point, success, failure and cancelling
// all reach SignalSearchEnded.
void CEventSearch::OnSearchEvent()
{
    const QDateTime start = m_ui->m_pTimeStart->dateTime();
    const QDateTime stop = m_ui->m_pTimeStop->dateTime();
    CBusinessInterfaceMgr& notices = *CBusinessInterfaceMgr::Instance();
    switch (CheckRange(start, stop))
    {
    case StartAfterEnd:
        notices.ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "The start time should be earlier than end time."), this,
            false);
        return;
    case LongerThanADay:
        notices.ShowInformationAtScreenRightBottom(
            QCoreApplication::translate(
                "QObject", "Only support the Remote Recording Files query within one day period."),
            this, false);
        return;
    case RangeOk:
        break;
    }
    if (m_playbackEvent.IsPlaying() &&
        ShowQuestionBox(tr("Information"), tr("Do you want to stop playback and go on?"), this) !=
            QDialog::Accepted)
        return;
    // The old result goes before the new source is resolved, so a search that cannot start leaves
    // an empty page. It also resets the log keys to -1, which the Resolve step and the group
    // lookup then fill.
    ClearSearchResult();

    const uint32_t uGroupLSH = m_ui->m_pCmbGroup->currentData(Qt::UserRole).toUInt();
    m_hGroup = CSingleton<CGroupMgr>::GetInstance()->GetGroupByLSH(static_cast<int>(uGroupLSH));
    if (m_hGroup.IsEmpty())
        return;
    const qint64 i64Start = start.toSecsSinceEpoch();
    const qint64 i64Stop = stop.toSecsSinceEpoch();
    if (m_searchThread.isRunning())
        return; // the abandoned search has not come back yet
    // An abandoned search that ended was never joined: joined now, before its conditions are rewritten.
    WaitJoined(&m_searchThread);
    DetachDevice();
    const int iKind = m_ui->m_pRBtnMotion->isChecked() ? 1 : 2;
    const bool bResolved =
        iKind == 1 ? ResolveMotionSearch(i64Start, i64Stop) : ResolveAlarmInSearch(i64Start, i64Stop);
    if (!bResolved)
        return;
    // The watch captures its own copy of the handle, so it keeps reading the device it was made
    // for even after m_hDevice is replaced.
    const CHandle<CDevice> hDevice = m_hDevice;
    m_pDeviceBridge = std::make_unique<CObserverBridge>(hDevice.GetLink(), [hDevice]
                                                        { return CDeviceEvent::ReadEvent(hDevice); });
    connect(m_pDeviceBridge.get(), &CObserverBridge::SignalEvent, this, &CEventSearch::CheckSearchedSource);
    // A device that is not logged in is logged in by the worker: an unreachable one must not hold the
    // GUI for the connect time-out.
    m_searchThread.SetDevice(m_hDevice);
    const auto pGroup = m_hGroup.TryPin();
    if (!pGroup)
        return;
    m_iGroupLSH = pGroup->GetInfo()->LSH;
    g_AddOperationLog(m_iGroupLSH, m_iStreamLSH, OPLOG_START_REMOTE_PLAYBACK,
                      tr("Remote Recording Files Query"));

    // Reset only here, after the earlier worker was joined, so a cancelled search has its rows and
    // spans dropped for as long as it runs.
    m_bDropResults = false;
    m_iSearchKind = iKind;
    // The zero timer sends the signal from the event loop instead of from inside this function,
    // when the wait below is already under way.
    QTimer::singleShot(0, this, &CEventSearch::SignalSearchStarted);
    // The worker pages its rows over while the dialog shows; it ends once they are all taken or the
    // search failed.
    const bool bEnded = WaitBehindDialog(this, {tr("Search..."), true}, m_searchThread,
                                         [this] { m_searchThread.StartSearch(); });
    if (bEnded)
        WaitJoined(&m_searchThread);
    else
        OnCancelEventSearch();
    // IsFound is read only after the join, when the worker can no longer change it. A cancelled
    // search counts as not accepted whatever the worker finds later.
    const bool bAccepted = bEnded && m_searchThread.IsFound();
    if (bAccepted)
    {
        // A search can succeed and still yield no channel; the panes are then left alone and the
        // user is told that nothing was found.
        if (!m_playbackEvent.GetChannelIndex().empty())
            PreparePlayWnds();
        else
            notices.ShowInformationAtScreenRightBottom(tr("No files to find."), this, false);
    }
    emit SignalSearchEnded(bAccepted);
}

// Runs on the worker thread, so it must not touch widgets; customEvent takes the items over on the
// GUI thread.
void CEventSearch::OnSetInfoToView(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
{
    PostHandedEvent(this, new LocalLogEvent(lstItems, iDelivered, iTotal));
}

void CEventSearch::OnSetTimeToView(const QList<CDateTimePair>& lstPairs)
{
    InvokeHanded(this,
                 [this, lstPairs]
                 {
                     // Tested when the call runs on the GUI thread, not when the worker sent it,
                     // so spans already on their way at a cancel are dropped too.
                     if (m_bDropResults)
                         return;
                     // Each hand-over carries every span so far: it replaces what is drawn. The spans take
                     // the playback time line's colour, which stands out from the groove as grey does not.
                     static const QBrush s_span(QColor(113, 160, 250));
                     // The captured list is const inside the lambda, so the brush is set on a
                     // copy.
                     QList<CDateTimePair> lstSpans = lstPairs;
                     for (CDateTimePair& span : lstSpans)
                         span.SetRoleData(TIMELINE_ROLE_BRUSH, s_span); // the span's brush
                     m_ui->frameTimeSlider->Reset();
                     m_ui->frameTimeSlider->SetRecordSegments(lstSpans);
                 });
}

void CEventSearch::OnSearchError(const QString& strText)
{
    InvokeHanded(this,
                 [this, strText] { CBusinessInterfaceMgr::Instance()->ShowInformation(strText, this); });
}

void CEventSearch::OnCancelEventSearch()
{
    // The worker may be inside a device login or search that takes its time-out: it is told to stop
    // and left to end on its own; what it still sends is dropped. Only the destructor waits for it.
    m_bDropResults = true;
    m_searchThread.StopSearch();
}

// Runs on each event of the searched device. A motion result is cleared once its camera is gone or
// offline, an alarm input result once the input is no longer listed; both ways also stop playback.
void CEventSearch::CheckSearchedSource()
{
    if (m_iSearchKind == 1)
    {
        const auto pStream = m_hStream.TryPin();
        if (!pStream || !pStream->IsOnline())
            ClearSearchResult();
    }
    else if (m_iSearchKind == 2)
    {
        OnAlarmRemoved();
    }
}

// Handles two event types, the disk notice and a page of result rows; other types are ignored.
void CEventSearch::customEvent(QEvent* pEvent)
{
    // Rows come from the worker.
    TakeHandedEvent(pEvent);
    const int iType = static_cast<int>(pEvent->type());
    if (iType == CEventPlaybackControl::kDiskNoticeEvent)
    {
        if (auto* pNotice = dynamic_cast<CCustomEvent*>(pEvent))
            CBusinessInterfaceMgr::Instance()->ShowInformation(
                pNotice->GetData(CEventPlaybackControl::kDiskNoticeRole).toString(), this);
        return;
    }
    if (iType == VxEvent::LocalLogRows)
    {
        auto* pRows = static_cast<LocalLogEvent*>(pEvent);
        const QList<CTreeViewItem*> lstItems = pRows->TakeItems();
        // Dropped rows never reach the table, so they have to be deleted here or they would leak.
        if (m_bDropResults)
            qDeleteAll(lstItems);
        else
            m_ui->m_pTableEvent->AppendItems(lstItems);
        // Called for dropped pages as well: the worker ends only when its rows are taken, and a
        // cancelled one must still be able to finish.
        m_searchThread.ContinueSearch();
    }
}

// Connected to the signal sent before the removal, so the items can still be looked up and
// compared. It concerns motion results only.
void CEventSearch::OnRowsRemoved(const QModelIndex& parent, int iFirst, int iLast)
{
    if (m_iSearchKind != 1)
        return;
    // If the camera can no longer be found in the model, the result is cleared without looking at
    // the rows.
    bool bClear = m_pSearchedStreamItem == nullptr || m_hStream.IsEmpty() || m_pGroupModel == nullptr ||
                  !m_pGroupModel->IndexOfStream(m_hStream).isValid();
    // Both ends are included: first 2 and last 4 check rows 2, 3 and 4. The loop stops at the
    // first match.
    for (int i = iFirst; !bClear && i <= iLast; ++i)
        bClear = m_pGroupModel->itemFromIndex(m_pGroupModel->index(i, 0, parent)) == m_pSearchedStreamItem;
    if (bClear)
        ClearSearchResult();
}

// Does not say which input was removed, so it checks whether the searched one is still listed. An
// empty handle, left when the number matched no input, counts as removed.
void CEventSearch::OnAlarmRemoved()
{
    if (m_iSearchKind == 1)
        return;
    if (m_hAlarmIn.IsEmpty() || !m_pAlarmInputModel->Contains(m_hAlarmIn))
        ClearSearchResult();
}

// The log keys go first, so that the operations logged from here on carry the searched group and
// camera. Used after a successful search and again after a user switch, with the handles kept from
// that search.
void CEventSearch::PreparePlayWnds()
{
    m_pPlayback->SetLogKeys(m_iGroupLSH, m_iStreamLSH);
    m_pPlayback->PreparePlayWnds(m_hGroup, m_hDevice, m_ui->m_pCmbGroup->currentText());
}

// Needs a live playback control, so whatever leads here, ClearSearchResult included, must run
// between its creation in the constructor and its deletion in the destructor.
void CEventSearch::OnStopAll()
{
    m_pPlayback->OnStopAll();
}

#include "moc_CEventSearch.cpp"
