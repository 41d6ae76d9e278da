/*
 * Shares one fixed pool of preview windows among the main views: opening a view takes windows from
 * the open view that holds the most, and closing one hands its windows to the views still open.
 * Questions about a stream or window are answered by searching the pool and asking the view that
 * holds the window. Build creates the widgets and Release deletes them, while guarded pointers
 * show which ones Qt has deleted meanwhile. Layout, previews and cycles pass through the work
 * state manager, where a window is named by its view and place, so that a later run can restore
 * them.
 */
#include "CMainViewContainer.h"

#include "CKeyboardTarget.h"
#include "CMainViewMulit.h"
#include "CMainviewGroupView.h"
#include "CPreviewPlayWnd.h"

#include "BusinessRelated/StreamQueries.h"
#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "Log/LogService.h"
#include "PTZ/CPTZControlWnd.h"
#include "PTZ/CPTZTarget.h"
#include "PreviewEx/Cycle/PreviewStreamCycle.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CMainviewGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/CStreamItem.h"
#include "Public/StartupMarks.h"
#include "Public/UiUtilities.h"
#include "StreamState/CStreamStateWnd.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStandardItem>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <set>

namespace
{
// The order fixes the view index: a page type's place here is the view's slot in m_vecMainView and
// the number written into the saved state.
const int s_types[CMainViewContainer::VIEW_COUNT] = {PageType::MainView, PageType::MainView2,
                                                     PageType::MainView3, PageType::MainView4};

Vexmira::CWorkStateMgr* StateKeeper()
{
    return Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance();
}

// The parts "v-m" of a cut-mode text; false unless each part is exactly two integers.
bool ParseCutModes(const QString& strText, std::vector<std::pair<int, int>>& vecModes)
{
    // "0-4_1-0_" gives the pairs (0,4) and (1,0); the empty part after the last underscore is
    // skipped. An empty text succeeds with no pairs, so a caller that needs one per view must
    // check the count. After a failure the pairs read so far stay in the vector.
    vecModes.clear();
    for (const QString& strPart : strText.split(QLatin1Char('_'), Qt::SkipEmptyParts))
    {
        const QStringList listValues = strPart.split(QLatin1Char('-'));
        bool bView = false;
        bool bMode = false;
        // QStringList::value gives an empty string for a missing part, which fails the conversion
        // instead of reading past the end.
        const int iView = listValues.value(0).toInt(&bView);
        const int iMode = listValues.value(1).toInt(&bMode);
        if (listValues.size() != 2 || !bView || !bMode)
        {
            return false;
        }
        vecModes.emplace_back(iView, iMode);
    }
    return true;
}
} // namespace

// The number of windows a remaining view is filled up to after another one closed. CloseMainView
// passes the count without the closed view, so going from three open views to two gives 32. Counts
// outside 1 to VIEW_COUNT give 0.
int CMainViewContainer::GetFirstViewShare(int iOpenViews)
{
    static constexpr int s_share[] = {0, 64, 32, 32, 16};
    return iOpenViews >= 1 && iOpenViews <= VIEW_COUNT ? s_share[iOpenViews] : 0;
}

// The number of windows a newly opened view receives, with that view already counted. It differs
// from the other table at three views: the third view takes 16 from one holder of 32, which leaves
// 16, 32 and 16 instead of an even split. The fourth then takes 16 from the view that still has
// 32.
int CMainViewContainer::GetOtherViewShare(int iOpenViews)
{
    static constexpr int s_share[] = {0, 64, 32, 16, 16};
    return iOpenViews >= 1 && iOpenViews <= VIEW_COUNT ? s_share[iOpenViews] : 0;
}

// Returns -1 for a page that is no main view; GetView turns that into null, so the two can be
// chained without a check between them.
int CMainViewContainer::GetMainViewIndex(int iPageType)
{
    for (int i = 0; i < VIEW_COUNT; ++i)
    {
        if (s_types[i] == iPageType)
        {
            return i;
        }
    }
    return -1;
}

CMainViewContainer::CMainViewContainer()
{
    Build();
}

// The widgets went with Release while the application ran; after it nothing of Qt may be touched.
CMainViewContainer::~CMainViewContainer() = default;

void CMainViewContainer::Build()
{
    StartupMark("container start");
    // Both flags block the recording of state, so a rebuilt container must clear them before its
    // views start to work.
    m_bReleased = false;
    m_bStateSaved = false;
    m_pGroupModel = qobject_cast<CMainviewGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::MainviewGroupModelKey));
    for (int i = 0; i < VIEW_COUNT; ++i)
    {
        auto* pView = new CMainViewMulit(*this);
        pView->SetViewIndex(i);
        pView->SetGroupModel(m_pGroupModel);
        m_vecMainView[i] = pView;
    }
    // The pages share the model and its items: one answer per camera whose icon may have changed.
    QObject::disconnect(m_iconConnection);
    if (m_pGroupModel != nullptr)
    {
        // The model is the context object and the lambda holds this container, so Qt drops the
        // connection by itself only when the model goes. Release and a new Build cut it
        // explicitly; otherwise a rebuild would answer each signal twice.
        m_iconConnection =
            QObject::connect(m_pGroupModel, &CGroupModel::SignalUpdateStreamIcon, m_pGroupModel,
                             [this](QStandardItem* pItem) { OnStreamIconChanged(pItem); });
    }
    // One PTZ panel and one stream state window serve all the views. They are created with widgets
    // of view 0 and handed to each view in the loop below.
    m_pPTZControlWnd = new CPTZControlWnd(m_vecMainView[0]->GetPlayArea(), CPTZTarget::MODE_STREAM);
    m_pPTZControlWnd->resize(205, 390);
    m_pPTZControlWnd->hide();
    m_pStreamStateWnd = new CStreamStateWnd(m_vecMainView[0]);
    m_pStreamStateWnd->hide();
    for (const QPointer<CMainViewMulit>& pView : m_vecMainView)
    {
        pView->SetPTZControlWnd(m_pPTZControlWnd);
        pView->SetStreamStateWnd(m_pStreamStateWnd);
    }
    // The number given to a window is its slot in the pool. Position lookups return GetIndex() and
    // pass it to GetPlayWnd, so the two must stay equal.
    for (int i = 0; i < POOL_WINDOWS; ++i)
    {
        auto* pWnd = new CPreviewPlayWnd(i);
        pWnd->hide();
        m_pPlayWnd[i] = pWnd;
        WriteLog(LOG_INF, __FILE__, __LINE__,
                 "[tib][CMainViewContainer]CPreviewPlayWnd [%d] WindowHandle [%d] ", i,
                 static_cast<int>(reinterpret_cast<intptr_t>(pWnd->GetPlayHwnd())));
    }
    StartupMark("container built");
}

void CMainViewContainer::Release()
{
    // GetMainView calls this before a rebuild even when the pool was already released, so a second
    // call has to do nothing.
    if (m_bReleased)
    {
        return;
    }
    // Set before the work stops: from here on ScheduleStateRecord and RecordState refuse, so the
    // emptied views are not recorded as the state to come back to.
    m_bReleased = true;
    QObject::disconnect(m_iconConnection);
    StopAllWork();
    // The timer has no parent, so nobody else deletes it. The pointer is null when no record was
    // ever scheduled, and deleting null does nothing.
    delete m_pRecordTimer.data();
    // The views let their windows go first, so that no view keeps a window the pool frees.
    for (const QPointer<CMainViewMulit>& pView : m_vecMainView)
    {
        if (!pView.isNull())
        {
            pView->SetAvaliablePlayWnd({});
        }
    }
    // Each QPointer turns null when its object is deleted, which is also how GetMainView notices
    // that the pool needs a rebuild.
    for (QPointer<CPreviewPlayWnd>& pWnd : m_pPlayWnd)
    {
        delete pWnd.data();
    }
    for (QPointer<CMainViewMulit>& pView : m_vecMainView)
    {
        delete pView.data();
    }
}

CPTZControlWnd* CMainViewContainer::GetPTZControlWnd() const
{
    return m_pPTZControlWnd;
}

CStreamStateWnd* CMainViewContainer::GetStreamStateWnd() const
{
    return m_pStreamStateWnd;
}

// Null for an index out of range and for a view whose widget was deleted, so callers have one case
// to check.
CMainViewMulit* CMainViewContainer::GetView(int iViewIndex) const
{
    return iViewIndex >= 0 && iViewIndex < VIEW_COUNT ? m_vecMainView[iViewIndex].data() : nullptr;
}

CMainViewMulit* CMainViewContainer::GetMainView(int iPageType)
{
    // A test or a second main window after a release gets a fresh pool; so does a pool whose views went
    // with the pages of a closed main window.
    const auto gone = [](const auto& pObject) { return pObject.isNull(); };
    if (m_bReleased || std::any_of(m_vecMainView.cbegin(), m_vecMainView.cend(), gone) ||
        std::any_of(m_pPlayWnd.cbegin(), m_pPlayWnd.cend(), gone))
    {
        // One missing view or window is enough to replace the whole set. Release first removes the
        // survivors, then Build fills the slots again, so view and window pointers taken before
        // this call must not be used after it.
        Release();
        Build();
    }
    return GetView(GetMainViewIndex(iPageType));
}

int CMainViewContainer::GetOpenedViewCount() const
{
    int iCount = 0;
    for (const QPointer<CMainViewMulit>& pView : m_vecMainView)
    {
        // The condition covers the whole && expression, so a deleted view adds 0 and is not asked.
        iCount += !pView.isNull() && pView->IsOpened() ? 1 : 0;
    }
    return iCount;
}

bool CMainViewContainer::IsMainViewOpen(int iPageType) const
{
    const CMainViewMulit* pView = GetView(GetMainViewIndex(iPageType));
    return pView != nullptr && pView->IsOpened();
}

CMainViewMulit* CMainViewContainer::OpenMainView(int iPageType)
{
    CMainViewMulit* pView = GetMainView(iPageType);
    if (pView == nullptr)
    {
        return nullptr;
    }
    qDebug().noquote() << QStringLiteral(
                              "==tib== CMainViewContainer::OpenMainView GetMainViewIndex = %1 Opened = %2")
                              .arg(GetMainViewIndex(iPageType))
                              .arg(pView->IsOpened());
    if (pView->IsOpened())
    {
        return pView;
    }
    // This view is not open yet and so is not in the count; adding one gives the number of views
    // after the opening.
    const int iShare = GetOtherViewShare(GetOpenedViewCount() + 1);
    CMainViewMulit* pDonor = nullptr;
    // The open view with the most windows gives some up. The comparison is strict, so of several
    // with the same count the one with the lowest index is chosen.
    for (const QPointer<CMainViewMulit>& pOther : m_vecMainView)
    {
        if (!pOther.isNull() && pOther->IsOpened() &&
            (pDonor == nullptr || pOther->GetPlayWndCount() > pDonor->GetPlayWndCount()))
        {
            pDonor = pOther;
        }
    }
    QList<CPreviewPlayWnd*> listNew;
    // With no view open, no view has a claim on the windows and the new one gets the whole pool.
    if (pDonor == nullptr)
    {
        for (const QPointer<CPreviewPlayWnd>& pWnd : m_pPlayWnd)
        {
            listNew << pWnd.data();
        }
    }
    else
    {
        // The donor gives from its end: with 64 windows and a share of 32 it keeps places 0 to 31
        // and passes on 32 to 63. The windows it keeps hold their places, and so their position
        // numbers.
        const QList<CPreviewPlayWnd*> listDonor = pDonor->GetPlayWndList();
        const int iKeep = static_cast<int>(listDonor.size()) - iShare;
        listNew = listDonor.mid(iKeep);
        // The donor lets go before the new view receives, so that no window is in two views at
        // once. GetViewOfWindow returns the first view that has the window and relies on this.
        pDonor->SetAvaliablePlayWnd(listDonor.mid(0, iKeep));
    }
    pView->SetAvaliablePlayWnd(listNew);
    pView->OpenView();
    ScheduleStateRecord();
    return pView;
}

void CMainViewContainer::CloseMainView(int iPageType)
{
    CMainViewMulit* pView = GetView(GetMainViewIndex(iPageType));
    if (pView == nullptr || !pView->IsOpened())
    {
        return;
    }
    // The list is taken before the view is emptied; afterwards nothing would tell which windows
    // became free.
    const QList<CPreviewPlayWnd*> listFreed = pView->GetPlayWndList();
    pView->SetAvaliablePlayWnd({});
    pView->CloseView();
    // Counted after CloseView, so the share is that of the views that remain. Example: views with
    // 16, 32 and 16 windows, and the one with 32 closes; the share for two is 32 and each of the
    // others takes 16. With no view left the loop hands out nothing, and the next opening takes
    // the whole pool.
    const int iPer = GetFirstViewShare(GetOpenedViewCount());
    int iGiven = 0;
    for (const QPointer<CMainViewMulit>& pOther : m_vecMainView)
    {
        if (pOther.isNull() || !pOther->IsOpened())
        {
            continue;
        }
        // Limited by what the view lacks and by what is still undistributed. The result is zero or
        // less for a view that already has its share, and such a view is left alone.
        const int iTake =
            std::min(iPer - pOther->GetPlayWndCount(), static_cast<int>(listFreed.size()) - iGiven);
        if (iTake > 0)
        {
            // Appended at the end, so the windows the view already has keep their places.
            pOther->SetAvaliablePlayWnd(pOther->GetPlayWndList() + listFreed.mid(iGiven, iTake));
            iGiven += iTake;
        }
    }
    ScheduleStateRecord();
}

// A false result has two meanings, told apart by bCycling: false for a page that is no main view,
// true when a running cycle stands in the way. An opened view can be shown again during a cycle,
// because no windows change hands for it.
bool CMainViewContainer::CanOpenMainView(int iPageType, bool& bCycling)
{
    bCycling = false;
    const int iIndex = GetMainViewIndex(iPageType);
    if (iIndex < 0)
    {
        return false;
    }
    const bool bOpened = IsMainViewOpen(iPageType);
    qDebug().noquote() << QStringLiteral(
                              "==tib== CMainViewContainer::CanOpenMainView GetMainViewIndex = %1 Opened = %2")
                              .arg(iIndex)
                              .arg(bOpened);
    if (bOpened || !IsAnyViewCycling())
    {
        return true;
    }
    bCycling = true;
    return false;
}

bool CMainViewContainer::ResolveMainViewToOpen(int& iPageType, QWidget* pParent)
{
    // MainView is a request for whichever main view applies; other page types pass through
    // unchanged and without a question.
    if (iPageType != PageType::MainView)
    {
        return true;
    }
    // The parameter is replaced before the question is asked, so it holds the resolved page even
    // when the user declines.
    iPageType = Vexmira::CSingleton<CPageMgr>::GetInstance()->GetRealMainViewType();
    qDebug().noquote() << QStringLiteral(
                              "==tib== CControlPanelFrame::ItemClicked MAINVIEW GetRealMainViewType = %1")
                              .arg(iPageType);
    bool bCycling = false;
    // Both results are needed: a refusal without a cycle is no reason to ask, and the method then
    // returns true.
    if (!CanOpenMainView(iPageType, bCycling) && bCycling)
    {
        // Any answer other than 1 leaves the cycles running and cancels the opening.
        if (ShowQuestionBox(QCoreApplication::translate("CControlPanelFrame", "Information"),
                            QCoreApplication::translate(
                                "CControlPanelFrame",
                                "This operation will stop all cycle preview, do you want continue?"),
                            pParent) != 1)
        {
            return false;
        }
        StopAllCycle();
    }
    return true;
}

bool CMainViewContainer::IsAnyViewCycling() const
{
    return std::any_of(m_vecMainView.cbegin(), m_vecMainView.cend(),
                       [](const QPointer<CMainViewMulit>& pView)
                       { return !pView.isNull() && pView->IsAnyCycling(); });
}

void CMainViewContainer::StopAllCycle()
{
    for (const QPointer<CMainViewMulit>& pView : m_vecMainView)
    {
        if (!pView.isNull())
        {
            pView->StopAllCycle();
        }
    }
}

void CMainViewContainer::StopAllWork()
{
    for (const QPointer<CMainViewMulit>& pView : m_vecMainView)
    {
        if (!pView.isNull())
        {
            pView->StopWork();
        }
    }
}

// Null for an index out of range and for a window that was deleted, for example along with its
// parent.
CPreviewPlayWnd* CMainViewContainer::GetPlayWnd(int iWndIndex) const
{
    return iWndIndex >= 0 && iWndIndex < POOL_WINDOWS ? m_pPlayWnd[iWndIndex].data() : nullptr;
}

int CMainViewContainer::GetWindowIndex(const CPreviewPlayWnd* pWnd) const
{
    // A null pointer has to be turned away first, because it would compare equal to the slot of a
    // deleted window.
    for (int i = 0; pWnd != nullptr && i < POOL_WINDOWS; ++i)
    {
        if (m_pPlayWnd[i] == pWnd)
        {
            return i;
        }
    }
    return -1;
}

// Returns -1 for an unknown window and also for a pool window that no view holds at the moment. A
// result of 0 or more proves that both the window and the view exist, and callers use them without
// further checks.
int CMainViewContainer::GetViewOfWindow(int iWndIndex) const
{
    CPreviewPlayWnd* pWnd = GetPlayWnd(iWndIndex);
    for (int i = 0; pWnd != nullptr && i < VIEW_COUNT; ++i)
    {
        if (!m_vecMainView[i].isNull() && m_vecMainView[i]->HasPlayWnd(pWnd))
        {
            return i;
        }
    }
    return -1;
}

int CMainViewContainer::GetWindowCutMode(int iWndIndex) const
{
    const int iView = GetViewOfWindow(iWndIndex);
    return iView < 0 ? -1 : m_vecMainView[iView]->GetCutMode();
}

bool CMainViewContainer::IsWindowCycling(int iWndIndex) const
{
    const int iView = GetViewOfWindow(iWndIndex);
    return iView >= 0 && m_vecMainView[iView]->IsPlayWndInCycle(GetPlayWnd(iWndIndex));
}

// The number by which the saved state names a window: place 5 in view 2 is 2005. It depends on the
// current distribution of the pool, unlike the window index, and is -1 for a window outside an
// open view.
int CMainViewContainer::GetPositionID(int iWndIndex) const
{
    const int iView = GetViewOfWindow(iWndIndex);
    if (iView < 0 || !m_vecMainView[iView]->IsOpened())
    {
        return -1;
    }
    return iView * 1000 + m_vecMainView[iView]->GetPlayWndPos(GetPlayWnd(iWndIndex));
}

int CMainViewContainer::GetWindowOfPosition(int iPositionID) const
{
    // The inverse of GetPositionID: 2005 gives view 2 and place 5.
    const int iView = iPositionID / 1000;
    const int iPlace = iPositionID % 1000;
    // The sign needs its own test, since -1 / 1000 is 0 and would pass as view 0. The view index
    // is checked before it is used, and a place beyond the windows the view has now gives -1.
    if (iPositionID < 0 || iView >= VIEW_COUNT || m_vecMainView[iView].isNull() ||
        iPlace >= m_vecMainView[iView]->GetPlayWndCount())
    {
        return -1;
    }
    return m_vecMainView[iView]->GetPlayWndList().at(iPlace)->GetIndex();
}

void CMainViewContainer::SetDisplayScale(int iScale)
{
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_pPlayWnd)
    {
        if (!pWnd.isNull())
        {
            pWnd->SetDisplayScale(iScale);
        }
    }
}

void CMainViewContainer::ApplyDisplayScale()
{
    const Vexmira::CSystemParam* pParam =
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
    // Without system parameters the windows keep the scale they have.
    if (pParam != nullptr)
    {
        SetDisplayScale(pParam->GetData().DisplayScale);
    }
}

void CMainViewContainer::SetKeyboardWindow(int iWndIndex)
{
    Vexmira::CSingleton<CKeyboardTarget>::GetInstance()->SetWindow(iWndIndex);
}

bool CMainViewContainer::SwapWindowPreview(int iWndA, int iWndB)
{
    const int iViewA = GetViewOfWindow(iWndA);
    const int iViewB = GetViewOfWindow(iWndB);
    // This also covers the pointers below: an index without a window has no view.
    if (iViewA < 0 || iViewB < 0)
    {
        return false;
    }
    CPreviewPlayWnd* pA = GetPlayWnd(iWndA);
    CPreviewPlayWnd* pB = GetPlayWnd(iWndB);
    // Streams and recording flags of both windows are read before anything starts, because the
    // first start replaces what window A shows. A window that is not previewing contributes an
    // empty handle.
    const Vexmira::CHandle<Vexmira::CStream> hStreamA =
        pA->IsPreviewing() ? pA->GetCurrentStream() : Vexmira::CHandle<Vexmira::CStream>();
    const Vexmira::CHandle<Vexmira::CStream> hStreamB =
        pB->IsPreviewing() ? pB->GetCurrentStream() : Vexmira::CHandle<Vexmira::CStream>();
    const bool bRecordA = pA->IsLocalRecording();
    const bool bRecordB = pB->IsLocalRecording();
    const bool bStartA = m_vecMainView[iViewA]->UiStartStreamPreview(hStreamB, pA);
    // Recording follows the camera: if B was recording, its stream goes on being recorded in A,
    // provided the preview started there. The second half does the same the other way round.
    if (bStartA && bRecordB)
    {
        pA->StartLocalRecord(hStreamB);
    }
    const bool bStartB = m_vecMainView[iViewB]->UiStartStreamPreview(hStreamA, pB);
    if (bStartB && bRecordA)
    {
        pB->StartLocalRecord(hStreamA);
    }
    // A window is selected again only if it was its view's current one, so a swap does not move
    // the selection.
    if (m_vecMainView[iViewA]->GetCurPlayWnd() == pA)
    {
        m_vecMainView[iViewA]->SelectPlayWnd(pA, true);
    }
    if (m_vecMainView[iViewB]->GetCurPlayWnd() == pB)
    {
        m_vecMainView[iViewB]->SelectPlayWnd(pB, true);
    }
    return bStartA && bStartB;
}

bool CMainViewContainer::IsStreamPreviewing(const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    // An empty handle is refused at once; otherwise it could match windows that have no stream.
    return !hStream.IsEmpty() && std::any_of(m_pPlayWnd.cbegin(), m_pPlayWnd.cend(),
                                             [&](const QPointer<CPreviewPlayWnd>& pWnd) {
                                                 return !pWnd.isNull() && pWnd->IsPreviewing() &&
                                                        pWnd->GetCurrentStream() == hStream;
                                             });
}

bool CMainViewContainer::IsStreamRecording(const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    return !hStream.IsEmpty() && std::any_of(m_pPlayWnd.cbegin(), m_pPlayWnd.cend(),
                                             [&](const QPointer<CPreviewPlayWnd>& pWnd) {
                                                 return !pWnd.isNull() &&
                                                        pWnd->GetCurrentStream() == hStream &&
                                                        pWnd->IsRecording();
                                             });
}

// Unlike IsStreamPreviewing, this counts a window that merely holds the stream, without asking
// whether it is previewing. Windows that take part in a cycle of their view are left out through
// IsWindowCycling.
bool CMainViewContainer::IsStreamPreviewingOutsideCycle(
    const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    for (int i = 0; !hStream.IsEmpty() && i < POOL_WINDOWS; ++i)
    {
        if (!m_pPlayWnd[i].isNull() && m_pPlayWnd[i]->GetCurrentStream() == hStream && !IsWindowCycling(i))
        {
            return true;
        }
    }
    return false;
}

bool CMainViewContainer::IsStreamCycling(const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    if (hStream.IsEmpty())
    {
        return false;
    }
    // A stream can be in a cycle in two ways: in a group cycle that runs across a view, or in the
    // cycle of a single window. It counts even while another camera has its turn.
    return std::any_of(m_vecMainView.cbegin(), m_vecMainView.cend(),
                       [&](const QPointer<CMainViewMulit>& pView)
                       { return !pView.isNull() && pView->IsStreamInGroupCycle(hStream); }) ||
           std::any_of(m_pPlayWnd.cbegin(), m_pPlayWnd.cend(),
                       [&](const QPointer<CPreviewPlayWnd>& pWnd)
                       { return !pWnd.isNull() && pWnd->IsCycleStream(hStream); });
}

void CMainViewContainer::StopStreamPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                                           bool bStopCycles)
{
    if (hStream.IsEmpty())
    {
        return;
    }
    // Cycles go first, since a running one could bring the camera back into a window that was just
    // stopped. Without bStopCycles a window of a cycle is still stopped if it shows the stream
    // now, which StopStreamPreviewOutsideCycle avoids.
    if (bStopCycles && IsStreamCycling(hStream))
    {
        StopStreamCycles(hStream);
    }
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_pPlayWnd)
    {
        if (!pWnd.isNull() && pWnd->GetCurrentStream() == hStream)
        {
            pWnd->StopPreview();
        }
    }
}

void CMainViewContainer::StopStreamPreviewOutsideCycle(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    for (int i = 0; !hStream.IsEmpty() && i < POOL_WINDOWS; ++i)
    {
        if (!m_pPlayWnd[i].isNull() && m_pPlayWnd[i]->GetCurrentStream() == hStream && !IsWindowCycling(i))
        {
            m_pPlayWnd[i]->StopPreview();
        }
    }
}

// Ends each cycle that contains the stream as a whole, not just the stream's turn in it. The
// handle is not checked here; StopStreamPreview has turned away an empty one before.
void CMainViewContainer::StopStreamCycles(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    for (const QPointer<CMainViewMulit>& pView : m_vecMainView)
    {
        if (!pView.isNull() && pView->IsStreamInGroupCycle(hStream))
        {
            pView->StopGroupCycle();
        }
    }
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_pPlayWnd)
    {
        if (!pWnd.isNull() && pWnd->IsCycleStream(hStream))
        {
            pWnd->StopCycle();
        }
    }
}

// Picks one window for the recording and prefers one outside a cycle, since a cycling window moves
// on to other cameras. If windows 3 (cycling) and 7 (not cycling) show the stream, 7 records; if 3
// and 9 both cycle, the last match, 9, is taken. Windows that already record are passed over.
void CMainViewContainer::StartStreamRecord(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    CPreviewPlayWnd* pChosen = nullptr;
    for (int i = 0; !hStream.IsEmpty() && i < POOL_WINDOWS; ++i)
    {
        CPreviewPlayWnd* pWnd = m_pPlayWnd[i];
        if (pWnd == nullptr || pWnd->GetCurrentStream() != hStream || pWnd->IsRecording())
        {
            continue;
        }
        pChosen = pWnd;
        if (!IsWindowCycling(i))
        {
            break;
        }
    }
    if (pChosen != nullptr)
    {
        pChosen->StartLocalRecord(hStream);
    }
}

void CMainViewContainer::StopStreamRecord(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    // Here every recording window of the stream is stopped, while StartStreamRecord starts just
    // one.
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_pPlayWnd)
    {
        if (!hStream.IsEmpty() && !pWnd.isNull() && pWnd->GetCurrentStream() == hStream &&
            pWnd->IsRecording())
        {
            pWnd->StopLocalRecord();
        }
    }
}

void CMainViewContainer::SnapshotStream(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_pPlayWnd)
    {
        if (!hStream.IsEmpty() && !pWnd.isNull() && pWnd->GetCurrentStream() == hStream)
        {
            pWnd->Snapshot();
            // One picture is enough, so the first window with the stream ends the search.
            return;
        }
    }
}

// Null when there is no model, the handle is empty or the model does not list the stream.
QStandardItem* CMainViewContainer::GetStreamItem(const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    if (m_pGroupModel == nullptr || hStream.IsEmpty())
    {
        return nullptr;
    }
    const QModelIndex index = m_pGroupModel->IndexOfStream(hStream);
    return index.isValid() ? m_pGroupModel->itemFromIndex(index) : nullptr;
}

QStandardItem* CMainViewContainer::UpdateStreamIcon(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    QStandardItem* pItem = GetStreamItem(hStream);
    if (pItem == nullptr || hStream.IsEmpty())
    {
        return pItem;
    }
    const auto pStream = hStream.TryPin();
    // If the stream cannot be pinned its state is unknown, and the item keeps the icon it has.
    if (!pStream)
        return pItem;
    const bool bOnline = pStream->IsOnline();
    // Offline outranks everything else, so this icon stays even if a window still holds the
    // stream. For an online camera preview is asked first and recording second: the recording icon
    // appears only while the stream is also previewing.
    QString strIcon = QStringLiteral(":/images/public/TreeView/camera_dis.png");
    if (bOnline)
    {
        strIcon = !IsStreamPreviewing(hStream) ? QStringLiteral(":/images/public/TreeView/camera.png")
                  : IsStreamRecording(hStream)
                      ? QStringLiteral(":/images/public/TreeView/camera_recording.png")
                      : QStringLiteral(":/images/public/TreeView/camera_playing.png");
    }
    if (auto* pStreamItem = dynamic_cast<CStreamItem*>(pItem))
    {
        pStreamItem->ShowIcon(strIcon);
    }
    else
    {
        pItem->setIcon(QIcon(GetCachedPixmap(strIcon)));
    }
    return pItem;
}

void CMainViewContainer::OnStreamIconChanged(QStandardItem* pItem)
{
    // An item that is not in a model has an invalid index and leads to no stream.
    if (pItem != nullptr && m_pGroupModel != nullptr && pItem->index().isValid())
    {
        UpdateStreamIcon(m_pGroupModel->GetStreamByIndex(pItem->index()));
    }
}

void CMainViewContainer::SetStreamMenuEnabled(int iStreamLsh, bool bEnabled)
{
    bool bWorking = false;
    for (const QPointer<CMainViewMulit>& pView : m_vecMainView)
    {
        if (pView.isNull())
        {
            continue;
        }
        if (bEnabled)
        {
            pView->GetGroupView()->EnablePreviewActions(static_cast<uint32_t>(iStreamLsh));
        }
        else
        {
            pView->GetGroupView()->DisablePreviewActions(static_cast<uint32_t>(iStreamLsh));
        }
        // Collected over all the views, because the PTZ panel is shared.
        bWorking = bWorking || pView->IsWorking();
    }
    // The panel closes only on disabling and only when no view works any more; a view still at
    // work may need it.
    if (!bEnabled && !bWorking && m_pPTZControlWnd != nullptr)
    {
        m_pPTZControlWnd->ClosePanel();
    }
}

void CMainViewContainer::SetStreamTalkState(bool bTalking, int iStreamLsh)
{
    for (const QPointer<CMainViewMulit>& pView : m_vecMainView)
    {
        if (!pView.isNull())
        {
            pView->GetGroupView()->SetTalkState(bTalking, static_cast<uint32_t>(iStreamLsh));
        }
    }
}

void CMainViewContainer::SetStreamRecordState(bool bRecording, int iStreamLsh)
{
    Vexmira::CHandle<Vexmira::CGroup> hGroup;
    Vexmira::CHandle<Vexmira::CStream> hStream;
    // The icon is updated once, since the views share the model, while each view is told the
    // record state separately. A stream that is no longer found costs the icon update but not the
    // messages to the views.
    if (Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->FindStream(hGroup, hStream, iStreamLsh))
    {
        UpdateStreamIcon(hStream);
    }
    for (const QPointer<CMainViewMulit>& pView : m_vecMainView)
    {
        if (!pView.isNull())
        {
            pView->GetGroupView()->SetRecordState(bRecording, static_cast<uint32_t>(iStreamLsh));
        }
    }
}

void CMainViewContainer::SetCalendarDate(const QDate& date)
{
    m_date = date;
    for (const QPointer<CMainViewMulit>& pView : m_vecMainView)
    {
        if (!pView.isNull())
        {
            pView->SetCalendarDate(date);
        }
    }
}

QPoint CMainViewContainer::GetPTZPanelPos(CMainViewMulit* pView)
{
    if (pView == nullptr || m_pPTZControlWnd == nullptr)
    {
        return {};
    }
    // A panel already visible for this view stays where it is, so asking again does not pull it
    // back to its starting place.
    if (pView == m_pPTZAnchorView && m_pPTZControlWnd->isVisible())
    {
        return m_pPTZControlWnd->mapToGlobal(QPoint(0, 0));
    }
    m_pPTZAnchorView = pView;
    const QWidget* pState = pView->findChild<QWidget*>(QStringLiteral("m_pFramePlayState"));
    const QPoint topLeft =
        pState != nullptr ? pState->mapToGlobal(QPoint(0, 0)) : pView->mapToGlobal(QPoint(0, 0));
    // The panel sits on top of the play state frame, two pixels to the right: with the frame at
    // (100, 700) and a panel height of 390 the result is (102, 310). With the frame at y = 300 it
    // would be -90, which the limits below correct.
    QPoint pos(topLeft.x() + 2, topLeft.y() - m_pPTZControlWnd->height());
    // A view near the screen's top edge would put the panel's buttons out of reach.
    const QScreen* pScreen = QGuiApplication::screenAt(topLeft);
    // screenAt finds nothing for a point outside all screens; the primary screen then sets the
    // limits.
    if (pScreen == nullptr)
    {
        pScreen = QGuiApplication::primaryScreen();
    }
    if (pScreen != nullptr)
    {
        const QRect area = pScreen->availableGeometry();
        // QRect::right() is left + width - 1, hence the + 1: on an area from 0 with width 1920, a
        // panel 205 wide may start at 1715 at most. The inner max keeps the upper limit from
        // falling below the lower one when the panel is larger than the screen, a case std::clamp
        // does not allow. The vertical limit works the same way.
        pos.setX(std::clamp(pos.x(), area.left(),
                            std::max(area.left(), area.right() - m_pPTZControlWnd->width() + 1)));
        pos.setY(std::clamp(pos.y(), area.top(),
                            std::max(area.top(), area.bottom() - m_pPTZControlWnd->height() + 1)));
    }
    return pos;
}

QPoint CMainViewContainer::GetStreamStateWndPos(QWidget* pWidget)
{
    if (pWidget == nullptr || m_pStreamStateWnd == nullptr)
    {
        return {};
    }
    // As with the PTZ panel, a window visible for the same widget keeps its place; a different
    // widget or a hidden window gets a new position.
    if (pWidget == m_pStateAnchorWidget && m_pStreamStateWnd->isVisible())
    {
        return m_pStreamStateWnd->mapToGlobal(QPoint(0, 0));
    }
    m_pStateAnchorWidget = pWidget;
    // Centred over the widget: a width of 800 and a window of 300 give an offset of 250. The
    // offset is negative when the window is the larger one.
    return pWidget->mapToGlobal(QPoint((pWidget->width() - m_pStreamStateWnd->width()) / 2,
                                       (pWidget->height() - m_pStreamStateWnd->height()) / 2));
}

void CMainViewContainer::PreviewWndPTZControl(int iWndIndex, int iCommand, int iStop, int iSpeed)
{
    if (CPreviewPlayWnd* pWnd = GetPlayWnd(iWndIndex))
    {
        pWnd->PreviewWndPTZControl(iCommand, iStop, iSpeed);
    }
}

int CMainViewContainer::SelectNeighbourWindow(int iWndIndex, int iCode)
{
    const int iView = GetViewOfWindow(iWndIndex);
    if (iView < 0)
    {
        return -1;
    }
    // Code 1 becomes direction 3, code 2 becomes 0 and code 3 becomes 2. Any other value becomes
    // 1, so an unexpected code still moves the selection.
    const int iDirection = iCode == 1 ? 3 : iCode == 2 ? 0 : iCode == 3 ? 2 : 1;
    CMainViewMulit* pView = m_vecMainView[iView];
    CPreviewPlayWnd* pNeighbour = pView->GetNeighbourPlayWnd(GetPlayWnd(iWndIndex), iDirection);
    const int iNew = GetWindowIndex(pNeighbour);
    // Without a neighbour the index is already -1. A neighbour held by another view is refused
    // too, so the selection stays inside the view it started in.
    if (iNew < 0 || GetViewOfWindow(iNew) != iView)
    {
        return -1;
    }
    pView->SelectPlayWnd(pNeighbour, false);
    return iNew;
}

void CMainViewContainer::SaveCutModes()
{
    QString strText;
    for (int i = 0; i < VIEW_COUNT; ++i)
    {
        // Each view writes a part, a missing one with mode 0, for example "0-4_1-0_2-0_3-0_".
        // CheckSavedState rejects a text with any other number of parts and takes mode 0 to mean a
        // view that is not open.
        strText += QStringLiteral("%1-%2_").arg(i).arg(
            m_vecMainView[i].isNull() ? 0 : m_vecMainView[i]->GetCutMode());
    }
    StateKeeper()->SetLayoutText(strText.toStdString());
}

void CMainViewContainer::SavePreviewState()
{
    Vexmira::CWorkStateMgr* pKeeper = StateKeeper();
    // The lists are built anew from what runs now, so previews that ended since the last record
    // drop out.
    pKeeper->Clear();
    for (int iView = 0; iView < VIEW_COUNT; ++iView)
    {
        CMainViewMulit* pView = m_vecMainView[iView];
        if (pView == nullptr || !pView->IsOpened() || pView->GetPlayWndCount() == 0)
        {
            continue;
        }
        // A group cycle describes the view as a whole, so its windows are not also recorded one by
        // one.
        if (pView->IsGroupCycling())
        {
            int iDwell = 0;
            int iGroup = -1;
            std::vector<int> vecWnd;
            pView->GetGroupCycleInfo(iDwell, iGroup, vecWnd);
            if (iGroup == -1)
            {
                // Its cameras or group are gone: nothing is left to cycle over.
                pView->StopGroupCycle();
            }
            else if (!vecWnd.empty())
            {
                // The dwell comes first and the positions follow: 10 seconds on places 0 and 1 of
                // view 1 is {10, 1000, 1001}. The length carries meaning, since two entries are
                // read back as the cycle of a single window and three or more as one across the
                // view.
                std::vector<int32_t> vecCycle{iDwell};
                for (int iWnd : vecWnd)
                {
                    vecCycle.push_back(GetPositionID(iWnd));
                }
                pKeeper->AddGroupCycle(iGroup, vecCycle);
                qDebug().noquote() << "==tib== CMainViewContainer::SavePreviewState MainView : " +
                                          QString::number(iView) +
                                          " AddGroupCycling Group : " + QString::number(iGroup) +
                                          " Cycle Time : " + QString::number(iDwell) +
                                          " Play Windows : " + QString::number(vecWnd.front()) +
                                          " Window count : " + QString::number(vecWnd.size());
            }
            continue;
        }
        if (!pView->IsWorking())
        {
            continue;
        }
        for (CPreviewPlayWnd* pWnd : pView->GetPlayWndList())
        {
            // Cycling is asked before previewing; otherwise a cycling window could be recorded as
            // a plain preview of the camera whose turn it is.
            if (pWnd->IsCycling())
            {
                const int iGroup = pWnd->GetCycleGroupLsh();
                if (iGroup == -1)
                {
                    // Its cameras or group are gone: nothing is left to cycle over.
                    pWnd->StopCycle();
                }
                else
                {
                    pKeeper->AddGroupCycle(
                        iGroup, {pWnd->Cycle()->GetIntervalSeconds(), GetPositionID(pWnd->GetIndex())});
                    qDebug().noquote()
                        << "==tib== CMainViewContainer::SavePreviewState MainView : " +
                               QString::number(iView) +
                               " AddGroupCycling Group : " + QString::number(iGroup) +
                               " Cycle Time : " + QString::number(pWnd->Cycle()->GetIntervalSeconds()) +
                               " Play Windows : " + QString::number(pWnd->GetIndex()) + " Window count : 1";
                }
            }
            else if (pWnd->IsPreviewing())
            {
                const Vexmira::CHandle<Vexmira::CStream> hStream = pWnd->GetCurrentStream();
                if (hStream.IsEmpty())
                {
                    continue;
                }
                pKeeper->AddWindowStream(hStream, GetPositionID(pWnd->GetIndex()));
                qDebug().noquote() << "==tib== CMainViewContainer::SavePreviewState MainView : " +
                                          QString::number(iView) +
                                          " AddStreamPreview Stream : " + g_GetStreamName(hStream) +
                                          " Play Windows : " + QString::number(pWnd->GetIndex());
            }
        }
    }
}

void CMainViewContainer::SaveWorkState()
{
    // Marks the final save: later changes, such as views closing at exit, no longer overwrite it,
    // because ScheduleStateRecord and RecordState stop at this flag. Only Build clears it.
    m_bStateSaved = true;
    SaveCutModes();
    SavePreviewState();
    StateKeeper()->Persist();
}

// Asks for a record of the current state once control is back in the event loop. Several calls
// before that, such as those of a view opening and closing, end in one record, because starting a
// pending timer merely restarts it.
void CMainViewContainer::ScheduleStateRecord()
{
    if (m_bStateSaved || m_bReleased)
    {
        return;
    }
    if (m_pRecordTimer.isNull())
    {
        m_pRecordTimer = new QTimer();
        m_pRecordTimer->setSingleShot(true);
        // An interval of zero fires after the running handler has returned, when the views have
        // finished their change.
        m_pRecordTimer->setInterval(0);
        QObject::connect(m_pRecordTimer, &QTimer::timeout, [this] { RecordState(); });
    }
    m_pRecordTimer->start();
}

void CMainViewContainer::RecordState()
{
    // Checked again, because the final save may have come between the scheduling and the timeout.
    if (m_bStateSaved || m_bReleased)
    {
        return;
    }
    SaveCutModes();
    SavePreviewState();
    StateKeeper()->Persist();
}

// Tells whether the saved state fits the views as they are now, without changing anything. A false
// result makes RestorePreviewState drop the whole restore, while single entries whose window
// cannot be found are tolerated here and skipped there.
bool CMainViewContainer::CheckSavedState() const
{
    std::vector<std::pair<int, int>> vecModes;
    // An empty or shortened text parses without an error, so the number of parts is checked as
    // well.
    if (!ParseCutModes(QString::fromStdString(StateKeeper()->GetLayoutText()), vecModes) ||
        vecModes.size() != VIEW_COUNT)
    {
        return false;
    }
    for (const auto& [iView, iMode] : vecModes)
    {
        // A view gone with the window that held it (the pool was released) has nothing to restore into.
        if (iView < 0 || iView >= VIEW_COUNT || m_vecMainView[iView].isNull() ||
            (iMode != 0) != m_vecMainView[iView]->IsOpened())
        {
            return false;
        }
    }
    // Views with a cycle across them, and windows with a cycle of their own. Once a view is in the
    // first set, any later cycle in it makes the state invalid, and so does a second cycle for the
    // same window.
    std::set<int> setViews;
    std::set<int> setWindows;
    for (const Vexmira::CWorkStateMgr::GroupCycle& cycle : StateKeeper()->GetGroupCycles())
    {
        // An entry needs the dwell and at least one position.
        if (cycle.second.size() < 2)
        {
            continue;
        }
        const int iWnd = GetWindowOfPosition(cycle.second[1]);
        const int iView = GetViewOfWindow(iWnd);
        if (iWnd < 0 || iView < 0)
        {
            continue;
        }
        if (setViews.count(iView) != 0)
        {
            return false;
        }
        // Exactly two values remain here, so this is the cycle of a single window; insert reports
        // false if the window already had one.
        if (cycle.second.size() < 3)
        {
            if (!setWindows.insert(iWnd).second)
            {
                return false;
            }
        }
        else
        {
            setViews.insert(iView);
        }
    }
    return true;
}

void CMainViewContainer::RestorePreviewState()
{
    // On a mismatch nothing is touched, not even the saved lists.
    if (!CheckSavedState())
    {
        return;
    }
    ApplyDisplayScale();
    std::vector<std::pair<int, int>> vecModes;
    ParseCutModes(QString::fromStdString(StateKeeper()->GetLayoutText()), vecModes);
    for (const auto& [iView, iMode] : vecModes)
    {
        if (iView >= 0 && iView < VIEW_COUNT && !m_vecMainView[iView].isNull() &&
            m_vecMainView[iView]->IsOpened())
        {
            // The layout comes back even when resuming previews is switched off; that setting
            // governs only the starts below.
            m_vecMainView[iView]->SetCutMode(iMode);
        }
    }
    const Vexmira::CSystemParam* pParam =
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
    // Read before anything starts: each start adds to the keeper's lists.
    const std::list<Vexmira::CWorkStateMgr::WindowStream> listStreams = StateKeeper()->GetWindowStreams();
    const std::list<Vexmira::CWorkStateMgr::GroupCycle> listCycles = StateKeeper()->GetGroupCycles();
    if (pParam != nullptr && pParam->GetData().IsResumePreview)
    {
        Vexmira::CGroupMgr* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
        for (const auto& [iStreamLsh, iPosition] : listStreams)
        {
            Vexmira::CHandle<Vexmira::CGroup> hGroup;
            Vexmira::CHandle<Vexmira::CStream> hStream;
            const int iWnd = GetWindowOfPosition(iPosition);
            const int iView = GetViewOfWindow(iWnd);
            // A camera removed since the save is not found and is skipped. Testing the view is
            // enough for the window too, because a position that leads to no window gives -1,
            // which in turn has no view.
            if (pGroups->FindStream(hGroup, hStream, iStreamLsh) && iView >= 0)
            {
                m_vecMainView[iView]->UiStartStreamPreview(hStream, GetPlayWnd(iWnd));
            }
        }
        for (const auto& [iGroupLsh, vecCycle] : listCycles)
        {
            const Vexmira::CHandle<Vexmira::CGroup> hGroup = pGroups->GetGroupByLSH(iGroupLsh);
            if (vecCycle.size() < 2)
            {
                continue;
            }
            // The first position is enough to find the view, also for a cycle that covers several
            // windows.
            const int iWnd = GetWindowOfPosition(vecCycle[1]);
            const int iView = GetViewOfWindow(iWnd);
            if (iWnd < 0 || iView < 0)
            {
                continue;
            }
            // The saved dwell is used for a single window. A cycle across the view runs with the
            // view's own GetCycleDwell, and its saved positions serve only to find that view.
            if (vecCycle.size() == 2)
            {
                GetPlayWnd(iWnd)->StartGroupCycle(hGroup, vecCycle[0]);
            }
            else
            {
                m_vecMainView[iView]->StartGroupCycle(hGroup, m_vecMainView[iView]->GetCycleDwell(), true);
            }
        }
    }
    // Drops the restored entries together with those the starts have just added, so the record
    // scheduled next is built from the running windows alone. With resuming switched off the old
    // entries go here as well.
    StateKeeper()->Clear();
    // What runs now is the state a crash should come back to.
    ScheduleStateRecord();
}

// Writes what each open view is showing to the log, choosing views in the same way as
// SavePreviewState. It stops no cycle and leaves the saved state alone, so it can be called at any
// moment.
void CMainViewContainer::SavePreviewStateToLog()
{
    const char* pszPrefix = "[tib][CMainViewContainer][SavePreviewStateToLog]";
    for (int iView = 0; iView < VIEW_COUNT; ++iView)
    {
        CMainViewMulit* pView = m_vecMainView[iView];
        if (pView == nullptr || !pView->IsOpened())
        {
            continue;
        }
        if (pView->IsGroupCycling())
        {
            WriteLog(LOG_INF, __FILE__, __LINE__, "%sMainview [%d] MultiWindows Cycle", pszPrefix, iView);
            int iDwell = 0;
            int iGroup = -1;
            std::vector<int> vecWnd;
            pView->GetGroupCycleInfo(iDwell, iGroup, vecWnd);
            for (int iWnd : vecWnd)
            {
                const Vexmira::CHandle<Vexmira::CStream> hStream = GetPlayWnd(iWnd)->GetCurrentStream();
                if (!hStream.IsEmpty())
                {
                    WriteLog(LOG_INF, __FILE__, __LINE__,
                             "%sPlay Window ID [%d] Position ID [%d] Stream Name [%s] ", pszPrefix, iWnd,
                             GetPositionID(iWnd), g_GetStreamName(hStream).toUtf8().constData());
                }
            }
            // The windows of a group cycle are already listed above; going on would log them a
            // second time.
            continue;
        }
        if (!pView->IsWorking())
        {
            continue;
        }
        for (CPreviewPlayWnd* pWnd : pView->GetPlayWndList())
        {
            const Vexmira::CHandle<Vexmira::CStream> hStream = pWnd->GetCurrentStream();
            // Holding a stream is not enough: a window that neither cycles nor previews is left
            // out.
            if (hStream.IsEmpty() || (!pWnd->IsCycling() && !pWnd->IsPreviewing()))
            {
                continue;
            }
            WriteLog(LOG_INF, __FILE__, __LINE__,
                     "%sMainview [%d] Play Window ID [%d] Position ID [%d] %s Stream Name [%s] ", pszPrefix,
                     iView, pWnd->GetIndex(), GetPositionID(pWnd->GetIndex()),
                     pWnd->IsCycling() ? "Single Window Cycle" : "Normal Preview",
                     g_GetStreamName(hStream).toUtf8().constData());
        }
    }
}

void CMainViewContainer::SetMemNotEnoughStopPlay()
{
    WriteLog(LOG_ERR, __FILE__, __LINE__,
             "[tib][CMainViewContainer::SetMemNotEnoughStopPlay]Not enough memory, StopAllWorking.");
    // Logged before the stop, because afterwards the views no longer work and there would be
    // nothing to list.
    SavePreviewStateToLog();
    StopAllWork();
}
