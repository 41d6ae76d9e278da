// Group preview, cycling and the camera tree's actions of the live-view page, and its bottom-bar pop-ups.
#include "CCyclePreviewParams.h"
#include "CMainViewMulit.h"
#include "CMainviewStartButton.h"
#include "CPreviewPlayWnd.h"
#include "CSelectCutNum.h"
#include "ILiveViewHost.h"
#include "ui_CMainViewMulitWndClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/StreamQueries.h"
#include "Frame/CPageMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Log/LogService.h"
#include "PlayWnd/CInterfaceSplitManager.h"
#include "PlayWnd/MainViewBusiness.h"
#include "PreviewEx/Cycle/PreviewStreamCycle.h"
#include "PreviewEx/Voice/StreamVoiceIntercom.h"
#include "Public/CSingleton.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CMainviewGroupModel.h"
#include "Shell/CViewMgr.h"
#include "StreamState/CStreamStateWnd.h"

#include <algorithm>

namespace
{

// The page's group-cycle windows as the cycle engine takes them.
void WindowHandles(const QList<CPreviewPlayWnd*>& listWnd, std::vector<void*>& vecHandles,
                   std::vector<Vexmira::CPreviewStream*>& vecPreviews, const char* pszCaller)
{
    // Handle and preview are appended as a pair, and a null window is skipped for both, so index i
    // means the same window in the two vectors. Nothing is cleared first: callers pass in fresh
    // vectors.
    for (CPreviewPlayWnd* pWnd : listWnd)
    {
        if (pWnd == nullptr)
        {
            continue;
        }
        vecHandles.push_back(pWnd->GetPlayHwnd());
        vecPreviews.push_back(pWnd->Preview());
        WriteLog(LOG_INF, __FILE__, __LINE__, "[tib][%s]CPreviewPlayWnd [%d] WindowHandle [%d] ", pszCaller,
                 pWnd->GetIndex(), static_cast<int>(reinterpret_cast<intptr_t>(pWnd->GetPlayHwnd())));
    }
}
} // namespace

// ---- The bottom bar's pop-ups and start button ----

void CMainViewMulit::CreatePopups()
{
    // This must run before anything opens a pop-up or asks for the dwell, since HidePopups,
    // ShowCutModesUpTo and GetCycleDwell use these pointers unchecked. State 0 on the start button
    // is the one OnStartPreviewBtnClicked answers by starting; any other value makes the click
    // stop.
    m_pSelectCutNum = new CSelectCutNum(m_pUi->m_pBtnCutMore);
    connect(m_pSelectCutNum, &CSelectCutNum::SignalClickedBtn, this, &CMainViewMulit::OnCutBtnNumClicked);
    m_pCyclePreviewParams = new CCyclePreviewParams(m_pUi->m_pBtnCyclePreviewCtrl);
    m_pUi->m_pBtnStartPreview->SetState(0);
}

void CMainViewMulit::HidePopups()
{
    m_pSelectCutNum->hide();
    m_pCyclePreviewParams->hide();
}

void CMainViewMulit::ShowCutModesUpTo(int iCount)
{
    m_pSelectCutNum->ShowModesUpTo(iCount);
}

void CMainViewMulit::SetStartButtonState(int iState)
{
    m_pUi->m_pBtnStartPreview->SetState(iState);
}

int CMainViewMulit::GetCycleDwell() const
{
    // The dwell lives in the pop-up and not in the page, so a cycle started from here takes
    // whatever the pop-up holds at that moment.
    return m_pCyclePreviewParams->GetDwellTime();
}

void CMainViewMulit::OnCutMoreBtnClicked()
{
    // A click on the button while its pop-up is open reaches the pop-up, which closes: the button only
    // ever opens it.
    QToolButton* pButton = m_pUi->m_pBtnCutMore;
    m_pSelectCutNum->setFocusPolicy(Qt::StrongFocus);
    m_pSelectCutNum->ShowAboveButton(0.0);
    // Remembered until ClearPopupButton resets it.
    m_pPopupButton = pButton;
}

void CMainViewMulit::OnCyclePreviewCtrlBtnClicked()
{
    // While a cycle runs, the pop-up mirrors its settings and is locked. The selected window's own
    // cycle is looked at first, so its dwell is the one shown even if the page's group cycle runs
    // too. With neither running, the values stay as they were and become editable.
    if (m_pCurPlayWnd != nullptr && m_pCurPlayWnd->IsCycling())
    {
        m_pCyclePreviewParams->SetMoreWindows(false);
        m_pCyclePreviewParams->SetDwellTime(
            static_cast<unsigned int>(m_pCurPlayWnd->Cycle()->GetIntervalSeconds()));
        m_pCyclePreviewParams->SetEditable(false);
    }
    else if (IsGroupCycling())
    {
        m_pCyclePreviewParams->SetMoreWindows(true);
        m_pCyclePreviewParams->SetDwellTime(static_cast<unsigned int>(m_pCycle->GetIntervalSeconds()));
        m_pCyclePreviewParams->SetEditable(false);
    }
    else
    {
        m_pCyclePreviewParams->SetEditable(true);
    }
    m_pCyclePreviewParams->ShowAboveButton(0.5);
    m_pPopupButton = m_pUi->m_pBtnCyclePreviewCtrl;
}

// ---- State queries ----

bool CMainViewMulit::IsGroupCycling() const
{
    // The engine itself is the only record of whether the group cycle runs; the page keeps no flag
    // that could drift from it. The engine must exist before any state query, as it is used
    // unchecked.
    return m_pCycle->IsRunning();
}

bool CMainViewMulit::IsAnyCycling() const
{
    // Plain previews do not count here, unlike in IsWorking. The windows are dereferenced
    // directly, so the list must hold no null entry.
    return IsGroupCycling() || std::any_of(m_listPlayWnd.cbegin(), m_listPlayWnd.cend(),
                                           [](const CPreviewPlayWnd* pWnd) { return pWnd->IsCycling(); });
}

bool CMainViewMulit::IsPlayWndWorking(const CPreviewPlayWnd* pWnd) const
{
    return pWnd != nullptr && (pWnd->IsCycling() || pWnd->IsPreviewing());
}

bool CMainViewMulit::IsWorking() const
{
    // IsIdle is the negation of this, so a single window with an ordinary preview is enough to
    // make the page busy.
    return IsGroupCycling() ||
           std::any_of(m_listPlayWnd.cbegin(), m_listPlayWnd.cend(),
                       [this](const CPreviewPlayWnd* pWnd) { return IsPlayWndWorking(pWnd); });
}

bool CMainViewMulit::IsPlayWndInCycle(const CPreviewPlayWnd* pWnd) const
{
    if (pWnd == nullptr)
    {
        return false;
    }
    // While the group cycle runs, each window of the page counts as part of it, even one the cycle
    // was not given. With 16 windows lent and a cycle over the first 4, the tenth window answers
    // true as well. A window of another page answers only for its own cycle.
    return pWnd->IsCycling() || (HasPlayWnd(pWnd) && IsGroupCycling());
}

bool CMainViewMulit::IsStreamInGroupCycle(const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    return IsGroupCycling() && m_pCycle->HasStream(hStream);
}

bool CMainViewMulit::IsGroupInCycle(const Vexmira::CHandle<Vexmira::CGroup>& hGroup) const
{
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    g_GetGroupStreams(hGroup, vecStreams);
    // The host is asked rather than this page's engine, so a camera cycling on another page counts
    // too. A group that yields no cameras gives false, because any_of over an empty range is
    // false.
    return std::any_of(vecStreams.cbegin(), vecStreams.cend(),
                       [this](const Vexmira::CHandle<Vexmira::CStream>& hStream)
                       { return m_host.IsStreamCycling(hStream); });
}

bool CMainViewMulit::IsGroupPreviewing(const Vexmira::CHandle<Vexmira::CGroup>& hGroup) const
{
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    g_GetGroupStreams(hGroup, vecStreams);
    return std::any_of(vecStreams.cbegin(), vecStreams.cend(),
                       [this](const Vexmira::CHandle<Vexmira::CStream>& hStream)
                       { return m_host.IsStreamPreviewing(hStream); });
}

void CMainViewMulit::GetGroupCycleInfo(int& iDwell, int& iGroupLsh, std::vector<int>& vecWndIndex) const
{
    vecWndIndex.clear();
    // Set before the early returns, so -1 tells the caller that there is no cycle. The dwell is
    // written only on success and keeps the caller's value otherwise.
    iGroupLsh = -1;
    if (!IsGroupCycling() || m_iShowPlayWndCount <= 0)
    {
        return;
    }
    const std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams = m_pCycle->GetStreams();
    if (vecStreams.empty())
    {
        return;
    }
    iGroupLsh = g_GetStreamsGroupLsh(vecStreams);
    iDwell = m_pCycle->GetIntervalSeconds();
    // Both limits are needed: a split that shows 9 windows when only 4 were lent must end at i =
    // 4, not read past the list. What is stored is the window's own index, which need not equal i.
    for (int i = 0; i < m_iShowPlayWndCount && i < GetPlayWndCount(); ++i)
    {
        if (m_listPlayWnd[i] != nullptr)
        {
            vecWndIndex.push_back(m_listPlayWnd[i]->GetIndex());
        }
    }
}

QList<CPreviewPlayWnd*> CMainViewMulit::GetPlayWndsOfStream(
    const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    QList<CPreviewPlayWnd*> listWnd;
    // Turned away early, so that an empty handle is never compared with what a window without a
    // camera reports.
    if (hStream.IsEmpty())
    {
        return listWnd;
    }
    for (CPreviewPlayWnd* pWnd : m_listPlayWnd)
    {
        if (pWnd->GetCurrentStream() == hStream)
        {
            listWnd << pWnd;
        }
    }
    return listWnd;
}

// ---- Stopping ----

void CMainViewMulit::StopGroupCycle()
{
    // With no cycle running this does nothing, so callers need not ask first. The engine stops
    // before PushViewState because that call tells the windows whether they are cycling, and they
    // would otherwise be told the old state.
    if (IsGroupCycling())
    {
        m_pCycle->Stop();
        PushViewState();
        SetPlayWndUpdatesEnabled(true);
        m_host.ScheduleStateRecord();
    }
}

void CMainViewMulit::StopAllCycle()
{
    StopGroupCycle();
    for (CPreviewPlayWnd* pWnd : m_listPlayWnd)
    {
        pWnd->StopCycle();
    }
}

void CMainViewMulit::StopPlayWnd(CPreviewPlayWnd* pWnd)
{
    if (pWnd == nullptr)
    {
        return;
    }
    // A window with its own cycle is stopped through that cycle, and StopPreview is for the rest.
    // The page's group cycle is not ended here; StopGroupCycle does that.
    if (pWnd->IsCycling())
    {
        pWnd->StopCycle();
    }
    else
    {
        pWnd->StopPreview();
    }
}

void CMainViewMulit::StopCyclesOfGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    g_GetGroupStreams(hGroup, vecStreams);
    for (const Vexmira::CHandle<Vexmira::CStream>& hStream : vecStreams)
    {
        // Going through the host reaches cycles outside this page as well, matching the host query
        // in IsGroupInCycle.
        m_host.StopStreamCycles(hStream);
    }
}

void CMainViewMulit::StopGroupPreview(const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    g_GetGroupStreams(hGroup, vecStreams);
    for (const Vexmira::CHandle<Vexmira::CStream>& hStream : vecStreams)
    {
        if (m_host.IsStreamPreviewing(hStream))
        {
            m_host.StopStreamPreview(hStream, false);
        }
    }
}

// ---- Starting ----

bool CMainViewMulit::UiStartStreamPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                                          CPreviewPlayWnd* pWnd)
{
    // The tests run left to right, so the permission is asked only for a real camera and an
    // existing window.
    if (pWnd == nullptr || hStream.IsEmpty() || !g_CheckPreviewPermission(hStream, this))
    {
        return false;
    }
    // A negative index means the host does not know the window. This is settled before the next
    // step, so nothing has been stopped when the call gives up here.
    const int iIndex = m_host.GetWindowIndex(pWnd);
    if (iIndex < 0)
    {
        return false;
    }
    // The camera's ordinary previews end first, so it moves to the new window instead of being
    // shown twice. Cycles that contain it go on.
    m_host.StopStreamPreviewOutsideCycle(hStream);
    bool bStarted = false;
    // A free window starts the preview itself. A window in a cycle is driven by an engine, so the
    // camera has to be placed through that engine, which finds the window by its handle. The
    // result stays false if the host reports a cycle but neither engine is there to take the
    // camera.
    if (!m_host.IsWindowCycling(iIndex))
    {
        bStarted = pWnd->StartPreview(hStream);
    }
    else if (IsGroupCycling())
    {
        bStarted = m_pCycle->PreviewInWindow(hStream, pWnd->GetPlayHwnd());
    }
    else if (pWnd->Cycle() != nullptr)
    {
        bStarted = pWnd->Cycle()->PreviewInWindow(hStream, pWnd->GetPlayHwnd());
    }
    WriteLog(LOG_INF, __FILE__, __LINE__,
             "[tib][UiStartStreamPreview]CPreviewPlayWnd [%d] WindowHandle [%d] ", iIndex,
             static_cast<int>(reinterpret_cast<intptr_t>(pWnd->GetPlayHwnd())));
    return bStarted;
}

bool CMainViewMulit::PreviewGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, bool bAutoCut)
{
    if (hGroup.IsEmpty() || !g_CheckGroupPreviewPermission(hGroup, this))
    {
        return false;
    }
    if (IsGroupInCycle(hGroup))
    {
        // Only the answer 1 goes on. Nothing has been changed up to here, so declining leaves all
        // cycles and previews as they were.
        if (ShowQuestionBox(tr("Information"),
                            tr("This operation will stop current group cycle, do you want continue?"),
                            this) != 1)
        {
            return false;
        }
        StopCyclesOfGroup(hGroup);
    }
    // Asked after the cycles have ended, so that it sees what is still shown once they are gone.
    if (IsGroupPreviewing(hGroup))
    {
        StopGroupPreview(hGroup);
    }
    if (!bAutoCut)
    {
        return StartGroupPreview(hGroup);
    }
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    if (!g_GetGroupStreams(hGroup, vecStreams) || vecStreams.empty())
    {
        return false;
    }
    const int iWindows = GetPlayWndCount();
    // The split is fitted to the cameras but never asks for more windows than were lent: 6 cameras
    // with 16 windows want 6, while 40 cameras want 16, and the start below then cycles because
    // they outnumber the windows.
    const int iWanted = std::min(static_cast<int>(vecStreams.size()), iWindows);
    // Has to come before StartGroupPreview, which takes its number of windows from the current
    // mode.
    SetCutMode(CInterfaceSplitManager::GetModeByWndCount(iWanted, iWindows));
    return StartGroupPreview(hGroup);
}

bool CMainViewMulit::StartGroupPreview(const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    if (hGroup.IsEmpty())
    {
        return false;
    }
    const int iShown = CInterfaceSplitManager::GetWndCount(m_typeSplite);
    std::vector<void*> vecHandles;
    std::vector<Vexmira::CPreviewStream*> vecPreviews;
    // The lower bound of 0 matters because QList::mid with a negative length returns the rest of
    // the list, which would hand over every window. A count above the list's size is cut to it by
    // mid.
    WindowHandles(m_listPlayWnd.mid(0, std::max(iShown, 0)), vecHandles, vecPreviews, "StartGroupPreview");
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    if (!g_GetGroupStreams(hGroup, vecStreams))
    {
        return false;
    }
    return StartCyclePreview(vecHandles, vecPreviews, vecStreams, GetCycleDwell(), false);
}

bool CMainViewMulit::StartCyclePreview(const std::vector<void*>& vecHandles,
                                       const std::vector<Vexmira::CPreviewStream*>& vecPreviews,
                                       const std::vector<Vexmira::CHandle<Vexmira::CStream>>& vecStreams,
                                       int /*iDwell*/, bool bForceCycle)
{
    // With 4 windows and 9 cameras the page cycles; with 9 windows and 4 cameras, or equal counts,
    // each camera gets its own window below. A forced call cycles whatever the counts are.
    if (bForceCycle || vecHandles.size() < vecStreams.size())
    {
        // The parameters must be accepted before Start is tried; if either step fails, the windows
        // are told nothing and no state is recorded.
        if (!m_pCycle->SetCycleParam(vecHandles, vecPreviews, vecStreams, GetCycleDwell()) ||
            !m_pCycle->Start())
        {
            return false;
        }
        // Comes after Start, since the windows are told here that they are cycling.
        PushViewState();
        m_host.ScheduleStateRecord();
        return IsGroupCycling();
    }
    // Camera i goes to window i, and cameras or windows left over are ignored. The window is
    // looked up by its handle because the vectors carry no window pointers.
    for (size_t i = 0; i < vecStreams.size() && i < vecPreviews.size(); ++i)
    {
        // The windows start through their own path so that their looks, tools and run state follow; a
        // failed start leaves the others going.
        const auto it =
            std::find_if(m_listPlayWnd.cbegin(), m_listPlayWnd.cend(),
                         [&](const CPreviewPlayWnd* pWnd) { return pWnd->GetPlayHwnd() == vecHandles[i]; });
        if (it != m_listPlayWnd.cend())
        {
            (*it)->StartPreview(vecStreams[i]);
        }
    }
    // True means the round was made, not that each camera shows: single results are not collected.
    return true;
}

bool CMainViewMulit::StartGroupCycle(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, int iDwell,
                                     bool bAllWindows)
{
    if (hGroup.IsEmpty() || !g_CheckGroupPreviewPermission(hGroup, this))
    {
        return false;
    }
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    if (!g_GetGroupStreams(hGroup, vecStreams))
    {
        return false;
    }
    QList<CPreviewPlayWnd*> listWnd;
    if (bAllWindows)
    {
        // No more windows than cameras are used, and no more than the split shows: 4 cameras with
        // 9 shown windows take 4, and 9 cameras with 4 shown windows also take 4. Without
        // bAllWindows the selected window alone steps through the whole group.
        listWnd = m_listPlayWnd.mid(0, std::min(static_cast<int>(vecStreams.size()), m_iShowPlayWndCount));
    }
    else if (m_pCurPlayWnd != nullptr)
    {
        listWnd << m_pCurPlayWnd;
    }
    // Reached when no window is selected, when the group has no cameras or when the split shows
    // none.
    if (listWnd.isEmpty())
    {
        return false;
    }
    std::vector<void*> vecHandles;
    std::vector<Vexmira::CPreviewStream*> vecPreviews;
    WindowHandles(listWnd, vecHandles, vecPreviews, "StartGroupCycle");
    // The last argument forces the cycle; without it, a group that fits into the windows would
    // simply be previewed.
    return StartCyclePreview(vecHandles, vecPreviews, vecStreams, iDwell, true);
}

// ---- The camera tree and the bottom bar ----

void CMainViewMulit::OnGroupDoubleClicked(const QModelIndex& index)
{
    // The model pointer is a QPointer and turns null when the model is destroyed, so it is tested
    // before use.
    if (!index.isValid() || m_pGroupModel == nullptr)
    {
        return;
    }
    if (!index.parent().isValid())
    {
        // A row without a parent is a group. The page is emptied first, so the question
        // PreviewGroup may ask is then about cycles running elsewhere, not about this page's own.
        StopAll();
        if (PreviewGroup(m_pGroupModel->GetGroup(index.row()), true))
        {
            SetStartButtonState(1);
        }
        UpdateToolBar();
        return;
    }
    int iKind = -1;
    // Only rows of kind 1 are taken as cameras; anything else under a group is ignored.
    if (!m_pGroupModel->GetItemType(index, iKind) || iKind != 1)
    {
        return;
    }
    const Vexmira::CHandle<Vexmira::CStream> hStream =
        m_pGroupModel->GetStream(index.parent().row(), index.row());
    // May be null; the else branch is then taken and UiStartStreamPreview refuses. If the selected
    // window is in a cycle, a repeated double click does not stop it but places the camera through
    // the cycle's engine.
    CPreviewPlayWnd* pWnd = m_pCurPlayWnd;
    // A second double click on the camera in its own window stops it.
    if (pWnd != nullptr && m_host.IsStreamPreviewingOutsideCycle(hStream) &&
        pWnd->GetCurrentStream() == hStream && !m_host.IsWindowCycling(pWnd->GetIndex()))
    {
        StopPlayWnd(pWnd);
    }
    else
    {
        UiStartStreamPreview(hStream, pWnd);
    }
    UpdateToolBar();
}

void CMainViewMulit::OnStartPreviewBtnClicked()
{
    if (m_pUi->m_pBtnStartPreview->GetState() != 0)
    {
        StopWork();
        return;
    }
    QModelIndex index = m_pGroupView->currentIndex();
    // A selected camera stands for its group, so the button starts the whole group either way.
    // With nothing selected the index is invalid and only the tool bar is refreshed.
    if (index.parent().isValid())
    {
        index = index.parent();
    }
    if (index.isValid() && m_pGroupModel != nullptr &&
        PreviewGroup(m_pGroupModel->GetGroup(index.row()), true))
    {
        SetStartButtonState(1);
    }
    UpdateToolBar();
}

void CMainViewMulit::OnGetDropSigFromGroup(int iGroupRow, int iStreamRow, void* pTarget)
{
    // The sender must have stored a QObject pointer in the void pointer, because the cast back is
    // only defined for that type. qobject_cast then checks that it is a play window, and
    // HasPlayWnd that it belongs to this page.
    auto* pWnd = qobject_cast<CPreviewPlayWnd*>(static_cast<QObject*>(pTarget));
    if (pWnd == nullptr || !HasPlayWnd(pWnd) || m_pGroupModel == nullptr)
    {
        return;
    }
    UiStartStreamPreview(m_pGroupModel->GetStream(iGroupRow, iStreamRow), pWnd);
    UpdateToolBar();
}

void CMainViewMulit::OnDragGroupPreview(uint uGroupLsh)
{
    StopAll();
    // The drag names the group by its LSH and not by a tree row, so the group manager is asked
    // instead of the model. The rest follows the double click on a group.
    if (PreviewGroup(Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupByLSH(
                         static_cast<int>(uGroupLsh)),
                     true))
    {
        SetStartButtonState(1);
    }
    UpdateToolBar();
}

void CMainViewMulit::OnCycleBtnClicked()
{
    // One click ends one cycle: the selected window's own first, otherwise the page's group cycle.
    // Only when neither runs does the click go on to start something.
    if (m_pCurPlayWnd != nullptr && m_pCurPlayWnd->IsCycling())
    {
        m_pCurPlayWnd->StopCycle();
        UpdateToolBar();
        return;
    }
    if (IsGroupCycling())
    {
        StopGroupCycle();
        UpdateToolBar();
        return;
    }
    QModelIndex index = m_pGroupView->currentIndex();
    if (index.parent().isValid())
    {
        index = index.parent();
    }
    // Without a selected row or a model the handle stays empty, and the camera lookup below is
    // left to end the call.
    const Vexmira::CHandle<Vexmira::CGroup> hGroup = index.isValid() && m_pGroupModel != nullptr
                                                         ? m_pGroupModel->GetGroup(index.row())
                                                         : Vexmira::CHandle<Vexmira::CGroup>();
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    if (!g_GetGroupStreams(hGroup, vecStreams) || vecStreams.empty())
    {
        return;
    }
    if (IsGroupInCycle(hGroup))
    {
        // Asked before anything is stopped, so that declining changes nothing. The cameras may be
        // cycling on another page.
        if (ShowQuestionBox(tr("Information"), tr("This group is cycle previewing. Are you sure to stop?"),
                            this) != 1)
        {
            return;
        }
        StopCyclesOfGroup(hGroup);
    }
    const int iCount = static_cast<int>(vecStreams.size());
    // Over several windows, 9 cameras with 4 shown windows start the page's group cycle, while 4
    // cameras with 9 shown windows need no cycle and go to PreviewGroup, which also refits the
    // split.
    if (m_pCyclePreviewParams->IsMoreWindows())
    {
        if (IsWorking())
        {
            StopAll();
        }
        if (m_iShowPlayWndCount < iCount)
        {
            StartGroupCycle(hGroup, GetCycleDwell(), true);
        }
        else
        {
            PreviewGroup(hGroup, true);
        }
    }
    else if (iCount > 1)
    {
        if (m_pCurPlayWnd != nullptr)
        {
            // This is the window's own cycle, separate from the page's engine, so the other
            // windows are not touched. A group with a single camera has nothing to step through
            // and is previewed plainly in the branch below.
            m_pCurPlayWnd->StartGroupCycle(hGroup, GetCycleDwell());
        }
    }
    else
    {
        UiStartStreamPreview(vecStreams.front(), m_pCurPlayWnd);
    }
    UpdateToolBar();
}

void CMainViewMulit::OnCyclePreBtnClicked()
{
    StepCycle(false);
}

void CMainViewMulit::OnCycleNextBtnClicked()
{
    StepCycle(true);
}

void CMainViewMulit::StepCycle(bool bNext)
{
    if (m_pCurPlayWnd == nullptr)
    {
        return;
    }
    // The page's cycle comes first here, whereas OnCycleBtnClicked looks at the selected window's
    // cycle first. If both run, the step goes to the page's.
    if (IsGroupCycling())
    {
        bNext ? m_pCycle->Next() : m_pCycle->Previous();
    }
    else
    {
        bNext ? m_pCurPlayWnd->CycleNext() : m_pCurPlayWnd->CyclePrevious();
    }
}

// ---- The camera menu of the tree ----

void CMainViewMulit::OnGroupMenuSnapshot(uint uStreamLsh)
{
    // The menu passes the camera's LSH and the camera is looked up at the click, so one that can
    // no longer be found gives an empty handle and the action is dropped. The other menu actions
    // do the same.
    const Vexmira::CHandle<Vexmira::CStream> hStream = g_FindStreamByLSH(static_cast<int32_t>(uStreamLsh));
    if (!hStream.IsEmpty())
    {
        m_host.SnapshotStream(hStream);
    }
}

void CMainViewMulit::OnGroupMenuRecord(uint uStreamLsh)
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = g_FindStreamByLSH(static_cast<int32_t>(uStreamLsh));
    if (hStream.IsEmpty())
    {
        return;
    }
    // One menu entry serves both ways, and the state is asked from the host at the click instead
    // of being remembered here.
    if (m_host.IsStreamRecording(hStream))
    {
        m_host.StopStreamRecord(hStream);
    }
    else
    {
        m_host.StartStreamRecord(hStream);
    }
}

void CMainViewMulit::OnGroupMenuVoiceTalk(uint uStreamLsh)
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = g_FindStreamByLSH(static_cast<int32_t>(uStreamLsh));
    // The right is needed for ending a talk as well as for starting one, since the check comes
    // before the talk's state is known.
    if (hStream.IsEmpty() || !g_CheckStreamPermission(Vexmira::RIGHT_VOICE_TALK, hStream, this, NOTIFY_SHOW))
    {
        return;
    }
    auto* pTalk = Vexmira::CSingleton<Vexmira::CStreamVoiceIntercom>::GetInstance();
    if (pTalk->IsTalking(hStream))
    {
        pTalk->StopVoiceTalk(hStream, false);
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_VOICE_TALK, hStream);
        return;
    }
    if (!pTalk->StartVoiceTalk(hStream))
    {
        // A talk that never started is not logged as started.
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(pTalk->GetErrorCode(), QString(),
                                                                tr("Start voice talking failed."), this);
        return;
    }
    g_AddStreamOperationLog(Vexmira::OPLOG_START_VOICE_TALK, hStream);
}

void CMainViewMulit::OnGroupMenuShowState(uint uStreamLsh)
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = g_FindStreamByLSH(static_cast<int32_t>(uStreamLsh));
    CStreamStateWnd* pState = m_pStreamStateWnd;
    if (hStream.IsEmpty() || pState == nullptr)
    {
        return;
    }
    const QPoint pos = m_host.GetStreamStateWndPos(this);
    // The camera has to be set before Refresh, which fetches the state for it.
    pState->SetStream(hStream);
    // A failed refresh is reported with the device's two-part error code, but the window is still
    // shown afterwards.
    if (!pState->Refresh())
    {
        int iHigh = 0;
        int iLow = 0;
        pState->GetDeviceErrorCode(iHigh, iLow);
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(static_cast<uint32_t>(iHigh),
                                                                static_cast<uint32_t>(iLow), QString(),
                                                                tr("Get stream state failed."), this);
    }
    // Moved before it is shown, so that it does not appear at its old place first.
    pState->move(pos);
    pState->raise();
    pState->show();
}

void CMainViewMulit::OnGroupMenuShowConfig(uint uStreamLsh)
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = g_FindStreamByLSH(static_cast<int32_t>(uStreamLsh));
    if (hStream.IsEmpty() ||
        !g_CheckStreamPermission(Vexmira::RIGHT_CAMERA_CONFIGURATION, hStream, this, NOTIFY_SHOW))
    {
        return;
    }
    CPreviewPlayWnd::OpenStreamConfig(hStream);
    const int iConfigView = GetViewMgr()->FindViewIndexByPage(14);
    const int iOwnView = GetViewMgr()->FindViewIndexByPage(m_iPageType);
    // A negative index for the configuration page is treated as view 0. With -1 for it and 0 for
    // this page the views count as the same; with -1 and 2 they do not. Full screen is left only
    // in the first case.
    const bool bSameView = iConfigView == iOwnView || (iConfigView < 0 && iOwnView == 0);
    if (bSameView && IsFullScreen())
    {
        ToggleFullScreen();
    }
}

void CMainViewMulit::OnGroupMenuCheckTime(uint uStreamLsh)
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = g_FindStreamByLSH(static_cast<int32_t>(uStreamLsh));
    // The time is set only if the camera was found, and the notice appears only on success; a
    // failure shows nothing from here.
    if (!hStream.IsEmpty() && SyncStreamDeviceTime(hStream, this))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Synchronize time successful."), this, false);
    }
}
