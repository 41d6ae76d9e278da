/*
 * Drives one live view page: a tree of groups and cameras beside a play area of windows lent by
 * the host. SetAvaliablePlayWnd hands the page its windows, connects them and lays them out;
 * SetCutMode then decides how many are visible. Window signals and tree changes come back as slots
 * that stop, select or refresh. UpdateToolBar works out the button states anew from the selected
 * window, the cycles and the current tree row, so slots call it after a change. What a window has
 * to know of its page is sent by PushViewState, which must follow any change of split, single
 * window or full screen.
 */
#include "CMainViewMulit.h"

#include "CMainviewGroupView.h"
#include "CPreviewPlayWnd.h"
#include "ILiveViewHost.h"
#include "ui_CMainViewMulitWndClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "PTZ/CPTZControlWnd.h"
#include "PlayWnd/CCheckRemoteFileExistThread.h"
#include "PlayWnd/CInterfaceSplitManager.h"
#include "PlayWnd/CPlayBackSearch.h"
#include "PreviewEx/Cycle/PreviewStreamCycle.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CSingleton.h"
#include "Public/CWarningDlg.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/HandOff.h"
#include "Public/Model/CMainviewGroupModel.h"
#include "Public/OffGuiThread.h"
#include "Public/UiUtilities.h"
#include "Shell/CViewMgr.h"

#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScreen>
#include <QStandardItem>
#include <QThreadPool>

#include <memory>

namespace
{
// The place in this array is the view index: view 0 is page type 2, view 2 is page type 19.
// SetViewIndex and GetViewIndex both read it, so its order is the one mapping between the two.
const int s_pageTypes[4] = {2, 18, 19, 20};
const QString s_strTemplate = QStringLiteral(":/template/Default.xml");

} // namespace

// The host is kept by reference and must outlive the page. No window is taken here: the list stays
// empty until SetAvaliablePlayWnd.
CMainViewMulit::CMainViewMulit(ILiveViewHost& host, QWidget* pParent)
    : CBaseFrame(pParent), m_host(host), m_pUi(std::make_unique<Ui::CMainViewMulitWndClass>()),
      m_pSplitManager(std::make_unique<CInterfaceSplitManager>()),
      m_pCycle(std::make_unique<Vexmira::CPreviewStreamCycle>())
{
    setObjectName(QStringLiteral("CMainViewMulitWndClass"));
    m_pUi->setupUi(this);
    // Points into the form, so setupUi must have run first; the tree belongs to the form's
    // widgets, not to this member.
    m_pGroupView = m_pUi->m_pGroupTree;
    m_pGroupView->SetMainView(this);
    m_pGroupView->SetHost(&m_host);
    // Mode 0 starts with the preview controls alone: the time slider and the snapshot frame are
    // hidden.
    SetBottomMode(0);

    CreatePopups();
    m_pCheckThread = new CCheckRemoteFileExistThread(this);
    m_pCheckThread->StartThread();
    m_pUi->m_pDate->GetCalendar()->SetSelectionMode(CCalendarWidget::NoSelection);

    m_pUi->m_pFramePlayArea->installEventFilter(this);
    m_pUi->m_pFrameBottom->installEventFilter(this);
    m_pUi->m_pLocationViewWidget->SetTargetView(m_pGroupView);

    connect(m_pGroupView, &CMainviewGroupView::doubleClicked, this, &CMainViewMulit::OnGroupDoubleClicked);
    connect(m_pGroupView, &CMainviewGroupView::DropSig, this, &CMainViewMulit::OnGetDropSigFromGroup);
    connect(m_pGroupView, &CMainviewGroupView::SignalMenuSnapshot, this,
            &CMainViewMulit::OnGroupMenuSnapshot);
    connect(m_pGroupView, &CMainviewGroupView::SignalMenuRecord, this, &CMainViewMulit::OnGroupMenuRecord);
    connect(m_pGroupView, &CMainviewGroupView::SignalMenuVoiceTalk, this,
            &CMainViewMulit::OnGroupMenuVoiceTalk);
    connect(m_pGroupView, &CMainviewGroupView::SignalMenuShowState, this,
            &CMainViewMulit::OnGroupMenuShowState);
    connect(m_pGroupView, &CMainviewGroupView::SignalMenuShowConfig, this,
            &CMainViewMulit::OnGroupMenuShowConfig);
    connect(m_pGroupView, &CMainviewGroupView::SignalMenuCheckTime, this,
            &CMainViewMulit::OnGroupMenuCheckTime);
    const Ui::CMainViewMulitWndClass& ui = *m_pUi;
    connect(ui.m_pBtnStartPreview, &QToolButton::clicked, this, &CMainViewMulit::OnStartPreviewBtnClicked);
    connect(ui.m_pBtnSnapshot, &QToolButton::clicked, this, &CMainViewMulit::OnSnapshotBtnClicked);
    connect(ui.m_pBtnLocalRecord, &QToolButton::clicked, this, &CMainViewMulit::OnLocalRecordBtnClicked);
    connect(ui.m_pBtnCycle, &QToolButton::clicked, this, &CMainViewMulit::OnCycleBtnClicked);
    connect(ui.m_pBtnCyclePre, &QToolButton::clicked, this, &CMainViewMulit::OnCyclePreBtnClicked);
    connect(ui.m_pBtnCycleNext, &QToolButton::clicked, this, &CMainViewMulit::OnCycleNextBtnClicked);
    connect(ui.m_pBtnCyclePreviewCtrl, &QToolButton::clicked, this,
            &CMainViewMulit::OnCyclePreviewCtrlBtnClicked);
    connect(ui.m_pBtnFullScreen, &QToolButton::clicked, this, &CMainViewMulit::OnFullScreenBtnClicked);
    connect(ui.m_pBtnCutMore, &QToolButton::clicked, this, &CMainViewMulit::OnCutMoreBtnClicked);
    connect(ui.m_pBtnShrink, &QPushButton::clicked, this, &CMainViewMulit::OnShrinkBtnClicked);
    connect(ui.m_pBtnSave, &QToolButton::clicked, this, &CMainViewMulit::OnSaveBtnClicked);
    connect(ui.m_pBtnRemove, &QToolButton::clicked, this, &CMainViewMulit::OnRemoveBtnClicked);
    connect(ui.m_pBtnSendEmail, &QToolButton::clicked, this, &CMainViewMulit::OnSendEmailBtnClicked);
    connect(ui.m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this,
            &CMainViewMulit::OnVolumeChanged);
    connect(ui.m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CMainViewMulit::OnOpenVoice);
    connect(ui.m_pDate->GetCalendar(), &CCalendarWidget::clicked, this, &CMainViewMulit::OnCalenderClick);
    connect(ui.m_pDate->GetCalendar(), &CCalendarWidget::CurrentPageChanged, this,
            &CMainViewMulit::OnCalcPageChanged);
    connect(ui.m_pTimeSlider, &CTagTimeSlider::MouseEnter, this, &CMainViewMulit::OnEnterTimeSliderArea);
    connect(ui.m_pTimeSlider, &CTagTimeSlider::MouseLeave, this, &CMainViewMulit::OnLeaveTimeSliderArea);
    connect(ui.m_pTimeSlider, qOverload<time_t>(&CTagTimeSlider::MouseClick), this,
            &CMainViewMulit::OnTimeSliderClicked);
    connect(ui.m_pTimeSlider, &CTagTimeSlider::SignalDelTag, this, &CMainViewMulit::OnSlotDelTag);
    connect(ui.m_pTimeSlider, &CTagTimeSlider::SignalSetTagLable, this, &CMainViewMulit::OnModifyTagName);
    connect(m_pCheckThread, &CCheckRemoteFileExistThread::SignalCheckFinish, this,
            &CMainViewMulit::OnRemoteCheckFinish);
}

// The check thread and the cycle are stopped before members go. Windows placed in the play area
// are Qt children and are destroyed later, by the base class, so each is told first that it has no
// view any more.
CMainViewMulit::~CMainViewMulit()
{
    m_pCheckThread->StopCheck();
    m_pCycle->Stop();
    for (CPreviewPlayWnd* pWnd : m_listPlayWnd)
    {
        pWnd->SetParentView(nullptr);
    }
}

// An index outside 0-3 falls back to the first page type: 3 gives 20, while 7 or -1 gives 2.
void CMainViewMulit::SetViewIndex(int iViewIndex)
{
    m_iPageType = iViewIndex >= 0 && iViewIndex < 4 ? s_pageTypes[iViewIndex] : s_pageTypes[0];
}

// The reverse search of SetViewIndex; a page type that is not in the table counts as view 0.
int CMainViewMulit::GetViewIndex() const
{
    for (int i = 0; i < 4; ++i)
    {
        if (s_pageTypes[i] == m_iPageType)
        {
            return i;
        }
    }
    return 0;
}

// Swaps the model behind the tree. Setting the same model again returns at once, which keeps the
// signals from being connected twice and each slot from running twice.
void CMainViewMulit::SetGroupModel(CMainviewGroupModel* pModel)
{
    if (pModel == m_pGroupModel)
    {
        return;
    }
    if (m_pGroupModel != nullptr)
    {
        disconnect(m_pGroupModel, nullptr, this, nullptr);
        // The selection model has to be let go before setModel, because the tree gets a new one
        // there and the old one could no longer be reached through it.
        if (m_pGroupView->selectionModel() != nullptr)
        {
            disconnect(m_pGroupView->selectionModel(), nullptr, this, nullptr);
        }
    }
    m_pGroupModel = pModel;
    m_pGroupView->setModel(pModel);
    if (pModel == nullptr)
    {
        return;
    }
    m_pGroupView->KeepGroupExpansion(QStringLiteral("MainView"));
    // Done before currentChanged is connected, so choosing the first row here does not run
    // OnGroupSelectionChanged.
    m_pGroupView->setCurrentIndex(pModel->index(0, 0));
    // Must come after setModel: only then does selectionModel() return the object that belongs to
    // this model.
    connect(m_pGroupView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnGroupSelectionChanged(current); });
    // The signal before the removal is used because the slot still has to read the streams out of
    // the rows that are going.
    connect(pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CMainViewMulit::OnGroupRowsAboutToBeRemoved);
    connect(pModel, &QAbstractItemModel::rowsInserted, this, &CMainViewMulit::OnGroupRowsAdd);
}

// Changes this page's panel and its one connection only. Windows already in the list are not told;
// SetAvaliablePlayWnd passes the panel to windows as they join, so set it before handing them
// over.
void CMainViewMulit::SetPTZControlWnd(CPTZControlWnd* pPanel)
{
    if (m_pPTZControlWnd != nullptr)
    {
        disconnect(m_pPTZControlWnd, &CPTZControlWnd::SignalOpen3DPos, this, &CMainViewMulit::OnOpen3DPos);
    }
    m_pPTZControlWnd = pPanel;
    if (pPanel != nullptr)
    {
        connect(pPanel, &CPTZControlWnd::SignalOpen3DPos, this, &CMainViewMulit::OnOpen3DPos);
    }
}

QWidget* CMainViewMulit::GetPlayArea() const
{
    return m_pUi->m_pFramePlayArea;
}

// Drops the selection but keeps the window list; an empty list given to SetAvaliablePlayWnd is
// what takes the windows away.
void CMainViewMulit::CloseView()
{
    m_bOpened = false;
    SelectPlayWnd(nullptr, false);
}

// Ties a window's signals to this page or cuts them. Connect once per stay in the list: a second
// call with true would run every slot twice per signal.
void CMainViewMulit::ConnectPlayWnd(CPreviewPlayWnd* pWnd, bool bConnect)
{
    CPlayBackSearch* pSearch = pWnd->GetPlayBackSearch();
    if (!bConnect)
    {
        // With no signal and no slot named, this removes every connection from the window to this
        // page, the lambdas included, since they were connected with this page as their context.
        disconnect(pWnd, nullptr, this, nullptr);
        if (pSearch != nullptr)
        {
            disconnect(pSearch, nullptr, this, nullptr);
        }
        return;
    }
    if (pSearch != nullptr)
    {
        connect(pSearch, &CPlayBackSearch::SearchFinish, this, &CMainViewMulit::OnPlaybackSearchFinish);
    }
    connect(pWnd, &CPreviewPlayWnd::PreviewStopSig, this, &CMainViewMulit::OnPlayBeStopped);
    connect(pWnd, &CPreviewPlayWnd::LocalRecordSignal, this, &CMainViewMulit::OnReceiveLocalRecord);
    // The lambda adds the window itself, which OnDoubleClickedPlayWnd needs to tell which one to
    // enlarge.
    connect(pWnd, &CPreviewPlayWnd::DoubleClickedSignal, this,
            [this, pWnd] { OnDoubleClickedPlayWnd(pWnd); });
    connect(pWnd, &CPreviewPlayWnd::SwitchToPlayBack, this, &CMainViewMulit::OnSearchPlayBackFile);
    connect(pWnd, &CPreviewPlayWnd::SignalOpenEZoom, this, &CMainViewMulit::OnOpenEZoom);
    connect(pWnd, &CPreviewPlayWnd::SignalStartCheckRemoteFile, this, &CMainViewMulit::OnCheckRemoteFile);
    connect(pWnd, &CPreviewPlayWnd::SignalResetCalenderStatus, this, &CMainViewMulit::OnResetCheckResoult);
    connect(pWnd, &CPreviewPlayWnd::PreviewStartSig, this, &CMainViewMulit::OnPlayBeStarted);
    connect(pWnd, &CPreviewPlayWnd::SignalDragGroupPreview, this, &CMainViewMulit::OnDragGroupPreview);
    connect(pWnd, &CPreviewPlayWnd::SignalToggleFullScreen, this, &CMainViewMulit::ToggleFullScreen);
    connect(pWnd, &CPreviewPlayWnd::SignalLiveStateChanged, this, [this] { m_host.ScheduleStateRecord(); });
}

// Replaces the page's windows in a fixed order: deselect the old ones, release those that leave,
// connect those that join, then lay out the whole list. Windows in both lists keep their
// connections. An empty list leaves the page without windows.
void CMainViewMulit::SetAvaliablePlayWnd(const QList<CPreviewPlayWnd*>& listWnd)
{
    for (CPreviewPlayWnd* pWnd : m_listPlayWnd)
    {
        pWnd->SetSelected(0);
    }
    // Forgotten here so that the selection at the end starts afresh and does not refer to a window
    // that has left.
    m_pCurPlayWnd = nullptr;
    for (CPreviewPlayWnd* pWnd : m_listPlayWnd)
    {
        if (!listWnd.contains(pWnd))
        {
            ConnectPlayWnd(pWnd, false);
            // The window may have been given to another view already; only a window that still
            // names this page is cleared, or the new owner's entry would be wiped.
            if (pWnd->ParentView() == this)
            {
                pWnd->SetParentView(nullptr);
            }
        }
    }
    // The old list is needed once more below, to tell joining windows from those that stay.
    const QList<CPreviewPlayWnd*> listOld = m_listPlayWnd;
    m_listPlayWnd.clear();
    // The split mode and shown count are left as they are, so a page that gets windows again later
    // returns to its former split if there are enough of them.
    if (listWnd.isEmpty())
    {
        return;
    }
    for (CPreviewPlayWnd* pWnd : listWnd)
    {
        if (listOld.contains(pWnd))
        {
            continue;
        }
        ConnectPlayWnd(pWnd, true);
        pWnd->SetParentView(this);
        pWnd->SetPTZWnd(m_pPTZControlWnd);
        pWnd->setParent(m_pUi->m_pFramePlayArea);
    }
    m_listPlayWnd = listWnd;
    ShowCutModesUpTo(GetPlayWndCount());
    // The current split is kept unless none was chosen yet (0) or it shows more windows than the
    // page now has. A page showing 9 windows that is left with 8 falls back to mode 2.
    int iMode = m_typeSplite == 0 ? 2 : m_typeSplite;
    if (m_iShowPlayWndCount > GetPlayWndCount())
    {
        iMode = 2;
    }
    QList<QWidget*> listWidgets;
    for (CPreviewPlayWnd* pWnd : m_listPlayWnd)
    {
        listWidgets << pWnd;
    }
    // The manager gets the whole list, not just the visible part, so that a later SetCutMode can
    // bring up more windows without a new Setup.
    m_pSplitManager->Setup({s_strTemplate, m_pUi->m_pFramePlayArea, listWidgets, iMode});
    m_typeSplite = iMode;
    m_iShowPlayWndCount = CInterfaceSplitManager::GetWndCount(iMode);
    // Windows beyond the mode stay out of sight until a larger mode shows them.
    for (int i = m_iShowPlayWndCount; i < GetPlayWndCount(); ++i)
    {
        m_listPlayWnd[i]->hide();
    }
    // first() needs a list with something in it, which the early return above ensures.
    SelectPlayWnd(m_listPlayWnd.first(), true);
    // Comes last because the maximised flag is worked out from the new list and the new split
    // mode.
    PushViewState();
    qDebug().noquote() << "==tib== CMainViewMulit::SetAvaliablePlayWnd m_typeSplite = " +
                              QString::number(iMode) +
                              " m_iPlayWndCount = " + QString::number(GetPlayWndCount()) +
                              " m_iShowPlayWndCount = " + QString::number(m_iShowPlayWndCount);
}

// All or nothing: a range that runs past the end gives an empty list rather than a shortened one.
// With 16 windows, start 12 and count 4 gives places 12-15, but count 5 gives none.
void CMainViewMulit::GetPlayWnds(int iStart, int iCount, QList<CPreviewPlayWnd*>& listOut) const
{
    listOut.clear();
    if (iStart < 0 || iCount < 0 || iStart + iCount > GetPlayWndCount())
    {
        return;
    }
    listOut = m_listPlayWnd.mid(iStart, iCount);
}

bool CMainViewMulit::HasPlayWnd(const CPreviewPlayWnd* pWnd) const
{
    // The list holds non-const pointers, hence the cast; the window is only compared, not changed.
    return pWnd != nullptr && m_listPlayWnd.contains(const_cast<CPreviewPlayWnd*>(pWnd));
}

int CMainViewMulit::GetPlayWndPos(const CPreviewPlayWnd* pWnd) const
{
    return pWnd == nullptr ? -1 : static_cast<int>(m_listPlayWnd.indexOf(const_cast<CPreviewPlayWnd*>(pWnd)));
}

// Turns a pool index (0-63) into a place in this page's list. If the list begins with pool windows
// 40, 41 and 42, index 41 gives place 1; an index held by another view gives -1.
int CMainViewMulit::GetPlayWndPosByIndex(int iWndIndex) const
{
    if (iWndIndex < 0 || iWndIndex >= ILiveViewHost::POOL_WINDOWS)
    {
        return -1;
    }
    for (int i = 0; i < GetPlayWndCount(); ++i)
    {
        if (m_listPlayWnd[i]->GetIndex() == iWndIndex)
        {
            return i;
        }
    }
    return -1;
}

// Only a visible window has a place in the layout to start from. For a null or hidden one the
// first window of the list is returned, and null if the list is empty.
CPreviewPlayWnd* CMainViewMulit::GetNeighbourPlayWnd(CPreviewPlayWnd* pWnd, int iDirection) const
{
    if (pWnd != nullptr && pWnd->isVisible())
    {
        return qobject_cast<CPreviewPlayWnd*>(m_pSplitManager->GetNeighbourWindow(pWnd, iDirection));
    }
    return m_listPlayWnd.isEmpty() ? nullptr : m_listPlayWnd.first();
}

// Makes a window the target of the toolbar and the tree follow its stream. Null only clears the
// selection, without a toolbar refresh. bForce repeats the work for the window that is already
// selected.
void CMainViewMulit::SelectPlayWnd(CPreviewPlayWnd* pWnd, bool bForce)
{
    if (pWnd != nullptr)
    {
        // Comes before the early return: the four views share one keyboard window, so a click on
        // this page's selected window must claim it back even when nothing changes here.
        m_host.SetKeyboardWindow(pWnd->GetIndex());
    }
    if (pWnd == m_pCurPlayWnd && !bForce)
    {
        return;
    }
    // The earlier window may have left this page; its mark is then no longer this page's to clear.
    if (m_pCurPlayWnd != nullptr && m_pCurPlayWnd != pWnd && HasPlayWnd(m_pCurPlayWnd))
    {
        m_pCurPlayWnd->SetSelected(0);
    }
    m_pCurPlayWnd = pWnd;
    if (pWnd == nullptr)
    {
        return;
    }
    pWnd->SetSelected(1);
    const QModelIndex index = GetStreamIndex(pWnd);
    if (index.isValid())
    {
        // Moving to another row fires currentChanged and so OnGroupSelectionChanged, which can
        // change the page shown and the toolbar.
        m_pGroupView->setCurrentIndex(index);
    }
    // Still needed after the tree step, which does nothing when the window has no stream or its
    // row is current already.
    UpdateToolBar();
    ClearDateMarks();
}

// Shows the first windows of the list, as many as the mode has, and returns that number. Mode 0 or
// a mode without windows changes nothing and returns the size of the list. A mode for 9 on a page
// of 16 shows places 0-8 and hides 9-15.
int CMainViewMulit::SetCutMode(int iMode)
{
    const int iCount = CInterfaceSplitManager::GetWndCount(iMode);
    if (iMode == 0 || iCount <= 0)
    {
        return GetPlayWndCount();
    }
    m_iShowPlayWndCount = iCount;
    for (int i = 0; i < GetPlayWndCount(); ++i)
    {
        m_listPlayWnd[i]->setVisible(i < iCount);
    }
    m_pSplitManager->SetMode(iMode);
    m_typeSplite = iMode;
    // Must follow the new m_typeSplite, from which IsPlayWndMaximized tells a one-window split.
    PushViewState();
    m_host.ScheduleStateRecord();
    CPreviewPlayWnd* pActive = m_pCurPlayWnd;
    // A selection that the new split hides moves to the first window: with place 10 selected and 9
    // windows shown, place 0 takes over. The selection stays put when it is still visible.
    if (pActive == nullptr || GetPlayWndPos(pActive) < 0 || GetPlayWndPos(pActive) >= iCount)
    {
        pActive = m_listPlayWnd.value(0, nullptr);
    }
    if (pActive != nullptr)
    {
        SelectPlayWnd(pActive, false);
        pActive->ActivateWindow();
    }
    return iCount;
}

// Ends the cycles and previews of this page and returns only when the streams have stopped. Call
// it on the GUI thread, since it touches widgets and opens a dialog.
void CMainViewMulit::StopAll()
{
    // The cycles go first, as a running one could start another stream in a window that has just
    // been stopped.
    StopAllCycle();
    // The screen-side work first (recordings, sound, playback, looks), then the streams themselves side
    // by side: a device that no longer answers makes each stop wait out its connection.
    std::vector<Vexmira::CPreviewStream*> vecPreviews;
    for (CPreviewPlayWnd* pWnd : m_listPlayWnd)
    {
        if (pWnd->IsPreviewing())
        {
            pWnd->StopAllWork();
            // The pointer is borrowed from the window, so no window may be destroyed before the
            // pool has finished.
            vecPreviews.push_back(pWnd->Preview());
        }
    }
    if (!vecPreviews.empty())
    {
        // The stops start at once, one pool thread each; the wait for them runs behind the wait dialog,
        // which cannot be cancelled: the windows own the previews and must outlive their stops, while
        // the GUI thread's loop goes on.
        auto pStops = std::make_shared<QThreadPool>();
        // One thread per stop. At the pool's default size the stops would queue: 16 of them on 4
        // threads would need at least four rounds, each as long as its slowest device.
        pStops->setMaxThreadCount(static_cast<int>(vecPreviews.size()));
        for (Vexmira::CPreviewStream* pPreview : vecPreviews)
        {
            Vexmira::StartOnPool(pStops.get(), [pPreview] { pPreview->StopPreview(); });
        }
        // The lambda shares ownership of the pool, so the pool still exists for the waiting code
        // even if the dialog returns early.
        RunBehindWaitDialog(this, {tr("Stopping...")}, [pStops] { pStops->waitForDone(); });
        // At once but for a wait dialog ended from outside: the windows must not go before their stops.
        pStops->waitForDone();
    }
    // Runs without any preview too, because ended cycles change the buttons as well.
    UpdateToolBar();
}

// More than a question: when it returns true after asking, the work has been stopped already. An
// idle page agrees without a dialog, and any answer but 1 leaves everything running.
bool CMainViewMulit::CanClose()
{
    if (IsIdle())
    {
        return true;
    }
    if (ShowQuestionBox(tr("Information"), tr("This operation will stop preview, do you want continue?"),
                        this) != 1)
    {
        return false;
    }
    StopWork();
    return true;
}

// Detaches the page before it goes. The streams are stopped while the windows are still connected,
// so their stop signals can reach OnPlayBeStopped; only then are the panel and the connections
// taken away. The window list itself is kept.
void CMainViewMulit::ReleasePage()
{
    m_pCheckThread->StopCheck();
    StopAll();
    SetPTZControlWnd(nullptr);
    for (CPreviewPlayWnd* pWnd : m_listPlayWnd)
    {
        pWnd->SetPTZWnd(nullptr);
        ConnectPlayWnd(pWnd, false);
    }
    SelectPlayWnd(nullptr, false);
}

// Gives an invalid index for a null window, a missing model or a window without a stream; callers
// test isValid() before using it.
QModelIndex CMainViewMulit::GetStreamIndex(const CPreviewPlayWnd* pWnd) const
{
    if (pWnd == nullptr || m_pGroupModel == nullptr)
    {
        return {};
    }
    const Vexmira::CHandle<Vexmira::CStream> hStream = pWnd->GetCurrentStream();
    return hStream.IsEmpty() ? QModelIndex() : m_pGroupModel->IndexOfStream(hStream);
}

// Groups are the top rows of the tree and streams their children, so the stream's index is built
// from the group's index as its parent.
Vexmira::CHandle<Vexmira::CStream> CMainViewMulit::GetStreamAt(int iGroupRow, int iStreamRow) const
{
    if (m_pGroupModel == nullptr)
    {
        return {};
    }
    return m_pGroupModel->GetStreamByIndex(
        m_pGroupModel->index(iStreamRow, 0, m_pGroupModel->index(iGroupRow, 0)));
}

// A negative row gives an empty handle here; a row beyond the last group is left to the model.
Vexmira::CHandle<Vexmira::CGroup> CMainViewMulit::GetGroupAt(int iRow) const
{
    return m_pGroupModel == nullptr || iRow < 0 ? Vexmira::CHandle<Vexmira::CGroup>()
                                                : m_pGroupModel->GetGroup(iRow);
}

// In a one-window split only place 0 counts, as the other windows of the list are hidden.
bool CMainViewMulit::IsPlayWndMaximized(const CPreviewPlayWnd* pWnd) const
{
    // Said by the layout, not by the geometry, which follows only once the layout has run: shown
    // alone, or the one window of a one-window split.
    return pWnd != nullptr &&
           (pWnd == m_pSplitManager->GetSingleWindow() ||
            (CInterfaceSplitManager::GetGridSize(m_typeSplite) == 1 && GetPlayWndPos(pWnd) == 0));
}

// Gives each window, hidden ones too, a fresh copy of the page's state: whether a group cycles,
// whether this window is maximised, whether the page is in full screen. Windows do not learn of a
// change until this is called.
void CMainViewMulit::PushViewState()
{
    const bool bGroupCycling = IsGroupCycling();
    for (CPreviewPlayWnd* pWnd : m_listPlayWnd)
    {
        pWnd->SetViewState({bGroupCycling, IsPlayWndMaximized(pWnd), m_bFullScreen});
    }
}

void CMainViewMulit::ShowSnapshotNotice(const QString& strPath)
{
    CBusinessInterfaceMgr::Instance()->ShowSnapshotAtScreenRightBottom(strPath, this);
}

// Reads the present state and keeps none of its own, so it can be called after any change and as
// often as needed.
void CMainViewMulit::UpdateToolBar()
{
    const Ui::CMainViewMulitWndClass& ui = *m_pUi;
    CPreviewPlayWnd* pWnd = m_pCurPlayWnd;
    if (pWnd != nullptr)
    {
        ui.m_pBtnCycle->setToolTip(m_host.IsWindowCycling(pWnd->GetIndex()) ? tr("Stop Cycling")
                                                                            : tr("Start Cycling"));
    }
    SetStartButtonState(IsWorking() ? 1 : 0);
    ui.m_pBtnCutMore->setEnabled(!IsGroupCycling());
    ui.m_pBtnCyclePre->setEnabled(IsAnyCycling());
    ui.m_pBtnCycleNext->setEnabled(IsAnyCycling());
    // False whenever no window is selected, which is what lets the two lines below use pWnd
    // without a test of their own.
    const bool bWorks =
        pWnd != nullptr && (pWnd->IsPreviewing() || pWnd->IsCycling() || IsPlayWndInCycle(pWnd));
    ui.m_pBtnSnapshot->setEnabled(bWorks && pWnd->IsSnapshotEnabled());
    ui.m_pBtnLocalRecord->setEnabled(bWorks && pWnd->IsRecordEnabled());
    const bool bPreviews = pWnd != nullptr && pWnd->IsPreviewing();
    // 0 for a window without preview, 1 for live video, 2 for playback. UpdateBottomBar may still
    // take the snapshot button away, so it has to run after the enabling above.
    UpdateBottomBar(!bPreviews ? 0 : (pWnd->IsPlaybackMode() ? 2 : 1));
    if (pWnd == nullptr)
    {
        return;
    }
    const Vexmira::CHandle<Vexmira::CStream> hStream = pWnd->GetCurrentStream();
    const bool bPlayback = pWnd->IsPlaybackMode();
    // Sound needs something that plays: an open file in playback mode, a running preview
    // otherwise. A window that previews but is in playback mode with no file open has its button
    // off, as does a zero-channel stream.
    const bool bVolumeOff = (bPlayback && !pWnd->IsPlaybackOpen()) || (!bPlayback && !bPreviews) ||
                            hStream.IsEmpty() || g_IsZeroChannelStream(hStream);
    ui.m_pVolumeBtn->setEnabled(!bVolumeOff);
    const bool bSound = pWnd->IsSoundOpened();
    // Not Qt's setEnabled of two lines above: that one says whether the button can be used, this
    // one passes on whether sound is open.
    ui.m_pVolumeBtn->SetEnabled(bSound);
    ui.m_pVolumeBtn->SetIcon(QIcon(bSound ? QStringLiteral(":/images/public/Volume/BigOpenSound.png")
                                          : QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
}

// Picks the controls under the play area. The mode says what the selected window does, but the
// current tree row has the last word: on a row of kind 2 or 3 the snapshot frame replaces the
// preview controls, date and slider.
void CMainViewMulit::UpdateBottomBar(int iMode)
{
    const Ui::CMainViewMulitWndClass& ui = *m_pUi;
    int iKind = -1;
    const bool bClipsOrSnapshots = m_pGroupModel != nullptr &&
                                   m_pGroupModel->GetItemType(m_pGroupView->currentIndex(), iKind) &&
                                   (iKind == 2 || iKind == 3);
    if (iMode == 1 && m_pCurPlayWnd != nullptr)
    {
        // This can only switch the button off; the enabled state was set by UpdateToolBar just
        // before.
        if (g_IsZeroChannelStream(m_pCurPlayWnd->GetCurrentStream()) && ui.m_pBtnSnapshot->isEnabled())
        {
            ui.m_pBtnSnapshot->setEnabled(false);
        }
        ui.m_pBtnLocalRecord->setToolTip(m_pCurPlayWnd->IsLocalRecording() ? tr("Stop Recording")
                                                                           : tr("Start Recording"));
    }
    else if (iMode == 2 && m_pCurPlayWnd != nullptr)
    {
        FillTimeSlider(m_pCurPlayWnd);
        ui.m_pBtnLocalRecord->setToolTip(m_pCurPlayWnd->IsRecording() ? tr("Stop Recording")
                                                                      : tr("Start Recording"));
    }
    if (bClipsOrSnapshots)
    {
        ui.m_pTimeSlider->hide();
        ui.m_pFramePreViewCtrl->hide();
        ui.m_pDate->hide();
        ui.m_pFrameSnapshot->show();
        return;
    }
    ui.m_pFramePreViewCtrl->show();
    ui.m_pDate->show();
    ui.m_pFrameSnapshot->hide();
    ui.m_pTimeSlider->setVisible(iMode == 2);
}

// Sets the frames by mode alone, without looking at the tree or the date field: 2 adds the time
// slider, 3 swaps the preview controls for the snapshot frame.
void CMainViewMulit::SetBottomMode(int iMode)
{
    m_pUi->m_pFramePreViewCtrl->setVisible(iMode != 3);
    m_pUi->m_pTimeSlider->setVisible(iMode == 2);
    m_pUi->m_pFrameSnapshot->setVisible(iMode == 3);
}

// Emits the windows' own signal on their behalf, with 1 or 0, so whatever is connected to it in
// each window reacts.
void CMainViewMulit::SetPlayWndUpdatesEnabled(bool bEnabled)
{
    for (CPreviewPlayWnd* pWnd : m_listPlayWnd)
    {
        emit pWnd->SignalPreviewWndEnableUpdate(bEnabled ? 1 : 0);
    }
}

// Only the play area goes to full screen: it becomes a window of its own and the frame around the
// page is hidden until LeaveFullScreen brings it back.
void CMainViewMulit::OnFullScreenBtnClicked()
{
    // Read before anything is hidden, since the steps below can take the panel off the screen
    // together with the page.
    const bool bPanelShown = m_pPTZControlWnd != nullptr && m_pPTZControlWnd->isVisible();
    QWidget* pView = GetViewMgr()->FindViewWidgetByPage(m_iPageType);
    // Nothing has been changed up to here, so without a frame the page simply stays as it is.
    if (pView == nullptr)
    {
        return;
    }
    // Kept for the way back; LeaveFullScreen also takes a set pointer as the sign that there is
    // something to leave.
    m_pViewFrame = pView;
    QFrame* pArea = m_pUi->m_pFramePlayArea;
    QScreen* pScreen = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = pScreen->geometry();
    // Changing the flags turns the child into a top-level window and hides it, so it has to be
    // shown again below.
    pArea->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Without a window manager a maximised window keeps its size: the geometry says it first.
    pArea->setGeometry(screenRect);
    pArea->showFullScreen();
    pView->hide();
    SetCutMode(m_typeSplite);
    m_bFullScreen = true;
    // SetCutMode has already sent the state, but with the full-screen flag still unset; the
    // windows need it again.
    PushViewState();
    if (bPanelShown)
    {
        m_pPTZControlWnd->show();
        m_pPTZControlWnd->raise();
    }
}

// Does nothing unless full screen was entered, so Escape may call it at any time.
void CMainViewMulit::LeaveFullScreen()
{
    if (m_pViewFrame.isNull())
    {
        return;
    }
    QFrame* pArea = m_pUi->m_pFramePlayArea;
    // The reverse of entering: the area becomes a child again, goes back to its cell in the grid
    // and must be shown, because the change of flags hid it.
    pArea->setWindowFlags(Qt::SubWindow);
    m_pUi->gridLayout_2->addWidget(pArea, 0, 0);
    pArea->showNormal();
    // Brings back the split, also when one window was shown alone.
    m_pSplitManager->RestoreLayout();
    m_pViewFrame->show();
    m_pViewFrame.clear();
    m_bFullScreen = false;
    PushViewState();
}

void CMainViewMulit::ToggleFullScreen()
{
    if (m_bFullScreen)
    {
        LeaveFullScreen();
    }
    else
    {
        OnFullScreenBtnClicked();
    }
}

bool CMainViewMulit::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pUi->m_pFramePlayArea)
    {
        // Escape is swallowed on the play area whether or not it is in full screen, so it goes no
        // further.
        if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
        {
            LeaveFullScreen();
            return true;
        }
        // Also arrives when the change of window flags hides the area on the way into or out of
        // full screen. The event is then passed on as usual.
        if (pEvent->type() == QEvent::Hide)
        {
            HidePopups();
        }
    }
    return CBaseFrame::eventFilter(pWatched, pEvent);
}

void CMainViewMulit::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
    {
        m_pUi->retranslateUi(this);
        // retranslateUi puts the form's own texts back, which would leave a tooltip such as Stop
        // Cycling wrong for the current state.
        UpdateToolBar();
    }
    CBaseFrame::changeEvent(pEvent);
}

// Empty on purpose of the override: hiding the page stops no preview and changes no state here.
void CMainViewMulit::hideEvent(QHideEvent* /*pEvent*/) {}

void CMainViewMulit::OnDoubleClickedPlayWnd(CPreviewPlayWnd* pWnd)
{
    if (pWnd == nullptr)
    {
        return;
    }
    // In a one-window split the first window always counts as maximised, so the grid test sends it
    // here instead of to RestoreLayout. A window without a preview is not enlarged.
    if (!IsPlayWndMaximized(pWnd) || CInterfaceSplitManager::GetGridSize(m_typeSplite) == 1)
    {
        if (pWnd->IsPreviewing())
        {
            m_pSplitManager->ShowSingleWindow(pWnd);
            PushViewState();
        }
        return;
    }
    m_pSplitManager->RestoreLayout();
    PushViewState();
}

void CMainViewMulit::OnCutBtnNumClicked(int iMode)
{
    SetCutMode(iMode);
}

void CMainViewMulit::OnShrinkBtnClicked()
{
    m_bShrunk = !m_bShrunk;
    SetStyleState(m_pUi->m_pBtnShrink, "shrunk", m_bShrunk);
    m_pUi->m_pFrameGroup->setVisible(!m_bShrunk);
}

void CMainViewMulit::ShowPlayArea()
{
    m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPagePlayArea);
}

// Chooses what the right side shows for a tree row: kind 2 the group's video panel, kind 3 its
// picture panel, any other kind the play area.
void CMainViewMulit::OnGroupSelectionChanged(const QModelIndex& index)
{
    int iKind = -1;
    if (!index.isValid() || m_pGroupModel == nullptr || !m_pGroupModel->GetItemType(index, iKind))
    {
        return;
    }
    // A row below a group stands for its parent, a top row for itself: the kind 2 row under the
    // group at row 3 opens the panel of group 3.
    const QModelIndex groupIndex = index.parent().isValid() ? index.parent() : index;
    if (iKind == 2)
    {
        ShowVideoPanel(m_pGroupModel->GetGroup(groupIndex.row()), groupIndex.row());
    }
    else if (iKind == 3)
    {
        ShowPicturePanel(m_pGroupModel->GetGroup(groupIndex.row()), groupIndex.row());
    }
    else
    {
        ShowPlayArea();
        // The bottom bar depends on the tree's current row, so leaving a kind 2 or 3 row has to
        // restore the preview controls.
        UpdateToolBar();
    }
}

// Stops cycles and windows that use what is about to vanish from the tree. A valid parent means
// streams leave one group; otherwise whole groups go, and each camera row below them is handled.
void CMainViewMulit::OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int iFirst, int iLast)
{
    if (m_pGroupModel == nullptr)
    {
        return;
    }
    if (parent.isValid())
    {
        const Vexmira::CHandle<Vexmira::CGroup> hGroup = m_pGroupModel->GetGroup(parent.row());
        for (int i = iFirst; i <= iLast; ++i)
        {
            StopCyclesOfGroup(hGroup);
            for (CPreviewPlayWnd* pWnd :
                 GetPlayWndsOfStream(m_pGroupModel->GetStreamByIndex(m_pGroupModel->index(i, 0, parent))))
            {
                StopPlayWnd(pWnd);
            }
        }
    }
    else
    {
        for (int i = iFirst; i <= iLast; ++i)
        {
            StopCyclesOfGroup(m_pGroupModel->GetGroup(i));
            const QModelIndex groupIndex = m_pGroupModel->index(i, 0);
            // The last two rows of a group are not cameras. A group with 5 rows has cameras at
            // rows 0-2; one with only those two gives 0 and the loop is skipped.
            const int iCameras = m_pGroupModel->rowCount(groupIndex) - 2;
            for (int j = 0; j < iCameras; ++j)
            {
                for (CPreviewPlayWnd* pWnd : GetPlayWndsOfStream(
                         m_pGroupModel->GetStreamByIndex(m_pGroupModel->index(j, 0, groupIndex))))
                {
                    StopPlayWnd(pWnd);
                }
            }
        }
    }
    m_pGroupView->setCurrentIndex(m_pGroupModel->index(0, 0));
    // Called directly as well, because setCurrentIndex sends no signal when the first row was
    // current already.
    OnGroupSelectionChanged(m_pGroupModel->index(0, 0));
}

// A stream added to a group ends that group's cycles, as a removal does. Added groups matter only
// when the tree was empty before.
void CMainViewMulit::OnGroupRowsAdd(const QModelIndex& parent, int /*iFirst*/, int /*iLast*/)
{
    if (m_pGroupModel == nullptr)
    {
        return;
    }
    if (parent.isValid())
    {
        // For new streams the parent row is the group itself.
        StopCyclesOfGroup(m_pGroupModel->GetGroup(parent.row()));
    }
    else if (m_pGroupModel->rowCount() == 1)
    {
        // With an empty model SetGroupModel had no row to select, so the first group to arrive is
        // selected here.
        m_pGroupView->setCurrentIndex(m_pGroupModel->index(0, 0));
        OnGroupSelectionChanged(m_pGroupModel->index(0, 0));
    }
}

void CMainViewMulit::OnPlayBeStarted(uint uStreamLsh)
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = g_FindStreamByLSH(static_cast<int32_t>(uStreamLsh));
    // The menu entry is enabled only for a stream that still exists and has a row in this page's
    // tree.
    if (!hStream.IsEmpty() && m_pGroupModel != nullptr && m_pGroupModel->IndexOfStream(hStream).isValid())
    {
        m_host.SetStreamMenuEnabled(static_cast<int>(uStreamLsh), true);
    }
    // A window's preview comes up after the start was asked for (restored at start, a drop, the keyboard,
    // the tree): the start button must offer to stop it and the selected window's tools follow its state.
    UpdateToolBar();
}

void CMainViewMulit::OnPlayBeStopped(uint uStreamLsh)
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = g_FindStreamByLSH(static_cast<int32_t>(uStreamLsh));
    if (hStream.IsEmpty())
    {
        return;
    }
    // The start button belongs to the whole page and goes back to start only when nothing on it
    // works any more.
    if (!IsWorking())
    {
        SetStartButtonState(0);
    }
    // The host is asked because another view may still show the stream; its menu entry stays
    // enabled until the last preview has ended.
    if (!m_host.IsStreamPreviewing(hStream))
    {
        m_host.SetStreamMenuEnabled(static_cast<int>(uStreamLsh), false);
    }
}

void CMainViewMulit::OnReceiveLocalRecord()
{
    UpdateToolBar();
}

void CMainViewMulit::OnSnapshotBtnClicked()
{
    if (m_pCurPlayWnd != nullptr)
    {
        m_pCurPlayWnd->Snapshot();
    }
}

void CMainViewMulit::OnLocalRecordBtnClicked()
{
    if (m_pCurPlayWnd != nullptr)
    {
        m_pCurPlayWnd->ToggleRecord();
    }
}

void CMainViewMulit::OnOpenVoice(bool bOpen)
{
    if (m_pCurPlayWnd == nullptr)
    {
        return;
    }
    if (bOpen)
    {
        m_pCurPlayWnd->OpenSound();
    }
    else
    {
        m_pCurPlayWnd->CloseSound();
    }
}

void CMainViewMulit::OnVolumeChanged(int iValue)
{
    const auto usVolume = static_cast<uint16_t>(iValue);
    // A value the window has already is not set again, so a signal that merely repeats the
    // window's own volume has no effect.
    if (m_pCurPlayWnd != nullptr && m_pCurPlayWnd->GetVolume() != usVolume)
    {
        m_pCurPlayWnd->SetVolume(usVolume);
    }
}

// 3D positioning and electronic zoom exclude each other in the selected window: opening the first
// turns the zoom off, and OnOpenEZoom stops the panel's running actions in return.
void CMainViewMulit::OnOpen3DPos()
{
    if (m_pCurPlayWnd != nullptr)
    {
        m_pCurPlayWnd->SetEZoomOff();
        m_pCurPlayWnd->ResetPTZButtonStyle();
    }
}

void CMainViewMulit::OnOpenEZoom()
{
    if (m_pPTZControlWnd != nullptr && m_pPTZControlWnd->isVisible())
    {
        m_pPTZControlWnd->StopRunningActions(false, false, true);
    }
}

void CMainViewMulit::ClearDateMarks()
{
    m_pUi->m_pDate->GetCalendar()->ClearDateMarks(0);
}

#include "moc_CMainViewMulit.cpp"
