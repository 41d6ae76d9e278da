// Group preview, cycling and the camera tree's actions of the live-view page.
#include "CMainViewContainer.h"
#include "CMainViewMulit.h"
#include "CPreviewPlayWnd.h"
#include "ui_CMainViewMulitWndClass.h"

#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "PlayWnd/CInterfaceSplitManager.h"
#include "PreviewEx/Cycle/PreviewStreamCycle.h"
#include "Public/CSingleton.h"

#include <algorithm>

namespace
{
CMainViewContainer* LiveContainer()
{
    return Vexmira::CSingleton<CMainViewContainer>::GetInstance();
}

constexpr int DEFAULT_DWELL = 20;

int GroupLsh(const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    try
    {
        return hGroup->GetInfo()->LSH;
    }
    catch (const Vexmira::CHandleException&)
    {
        return -1;
    }
}
} // namespace

void CMainViewMulit::CreatePopups() {}

void CMainViewMulit::HidePopups() {}

void CMainViewMulit::ShowCutModesUpTo(int /*iCount*/) {}

void CMainViewMulit::SetStartButtonState(int /*iState*/) {}

int CMainViewMulit::GetCycleDwell() const
{
    return DEFAULT_DWELL;
}

void CMainViewMulit::OnCutMoreBtnClicked() {}

bool CMainViewMulit::IsGroupCycling() const
{
    return m_pCycle->IsRunning();
}

bool CMainViewMulit::IsAnyCycling() const
{
    return IsGroupCycling() || std::any_of(m_listPlayWnd.cbegin(), m_listPlayWnd.cend(),
                                           [](const CPreviewPlayWnd* pWnd) { return pWnd->IsCycling(); });
}

bool CMainViewMulit::IsWorking() const
{
    return IsGroupCycling() ||
           std::any_of(m_listPlayWnd.cbegin(), m_listPlayWnd.cend(),
                       [](const CPreviewPlayWnd* pWnd) { return pWnd->IsCycling() || pWnd->IsPreviewing(); });
}

bool CMainViewMulit::IsPlayWndInCycle(const CPreviewPlayWnd* pWnd) const
{
    if (pWnd == nullptr)
    {
        return false;
    }
    return pWnd->IsCycling() || (HasPlayWnd(pWnd) && IsGroupCycling());
}

bool CMainViewMulit::IsStreamInGroupCycle(const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    return IsGroupCycling() && m_pCycle->HasStream(hStream);
}

QList<CPreviewPlayWnd*> CMainViewMulit::GetPlayWndsOfStream(
    const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    QList<CPreviewPlayWnd*> listWnd;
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

void CMainViewMulit::StopGroupCycle()
{
    if (IsGroupCycling())
    {
        m_pCycle->Stop();
        SetPlayWndUpdatesEnabled(true);
        LiveContainer()->ScheduleStateRecord();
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

void CMainViewMulit::StopCyclesOfGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup)
{
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    if (!g_GetGroupStreams(hGroup, vecStreams))
    {
        return;
    }
    for (const Vexmira::CHandle<Vexmira::CStream>& hStream : vecStreams)
    {
        LiveContainer()->StopStreamCycles(hStream);
    }
}

void CMainViewMulit::StopPlayWnd(CPreviewPlayWnd* pWnd)
{
    if (pWnd == nullptr)
    {
        return;
    }
    if (pWnd->IsCycling())
    {
        pWnd->StopCycle();
    }
    else
    {
        pWnd->StopPreview();
    }
}

void CMainViewMulit::GetGroupCycleInfo(int& iDwell, int& iGroupLsh, std::vector<int>& vecWndIndex) const
{
    vecWndIndex.clear();
    iGroupLsh = -1;
    if (!IsGroupCycling() || m_iShowPlayWndCount <= 0)
    {
        return;
    }
    iGroupLsh = GroupLsh(m_hCycleGroup);
    iDwell = m_iCycleDwell;
    for (int i = 0; i < m_iShowPlayWndCount && i < GetPlayWndCount(); ++i)
    {
        vecWndIndex.push_back(m_listPlayWnd[i]->GetIndex());
    }
}

bool CMainViewMulit::StartGroupCycle(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, int iDwell,
                                     bool bAllWindows)
{
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    if (!g_GetGroupStreams(hGroup, vecStreams) || vecStreams.empty())
    {
        return false;
    }
    QList<CPreviewPlayWnd*> listWnd;
    if (bAllWindows)
    {
        listWnd =
            m_listPlayWnd.mid(0, std::min<int>(static_cast<int>(vecStreams.size()), m_iShowPlayWndCount));
    }
    else if (m_pCurPlayWnd != nullptr)
    {
        listWnd << m_pCurPlayWnd;
    }
    if (listWnd.isEmpty())
    {
        return false;
    }
    std::vector<void*> vecHandles;
    std::vector<Vexmira::CPreviewStream*> vecPreviews;
    for (CPreviewPlayWnd* pWnd : listWnd)
    {
        vecHandles.push_back(pWnd->GetPlayHwnd());
        vecPreviews.push_back(pWnd->Preview());
    }
    if (!m_pCycle->SetCycleParam(vecHandles, vecPreviews, vecStreams, iDwell) || !m_pCycle->Start())
    {
        return false;
    }
    m_hCycleGroup = hGroup;
    m_iCycleDwell = iDwell;
    LiveContainer()->ScheduleStateRecord();
    UpdateToolBar();
    return true;
}

bool CMainViewMulit::UiStartStreamPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                                          CPreviewPlayWnd* pWnd)
{
    if (pWnd == nullptr || hStream.IsEmpty() || LiveContainer()->GetWindowIndex(pWnd) < 0)
    {
        return false;
    }
    LiveContainer()->StopStreamPreviewOutsideCycle(hStream);
    return pWnd->StartPreview(hStream);
}

bool CMainViewMulit::PreviewGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, bool bAutoCut)
{
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    if (!g_GetGroupStreams(hGroup, vecStreams) || vecStreams.empty() || m_listPlayWnd.isEmpty())
    {
        return false;
    }
    const int iCount = static_cast<int>(vecStreams.size());
    if (bAutoCut)
    {
        SetCutMode(CInterfaceSplitManager::GetModeByWndCount(std::min(iCount, GetPlayWndCount()),
                                                             GetPlayWndCount()));
    }
    if (iCount > m_iShowPlayWndCount)
    {
        return StartGroupCycle(hGroup, GetCycleDwell(), true);
    }
    for (int i = 0; i < iCount; ++i)
    {
        UiStartStreamPreview(vecStreams[i], m_listPlayWnd[i]);
    }
    UpdateToolBar();
    return true;
}

void CMainViewMulit::OnGroupDoubleClicked(const QModelIndex& /*index*/) {}

void CMainViewMulit::OnGetDropSigFromGroup(int /*iGroupRow*/, int /*iStreamRow*/, void* /*pTarget*/) {}

void CMainViewMulit::OnGroupMenuSnapshot(uint /*uStreamLsh*/) {}

void CMainViewMulit::OnGroupMenuRecord(uint /*uStreamLsh*/) {}

void CMainViewMulit::OnGroupMenuVoiceTalk(uint /*uStreamLsh*/) {}

void CMainViewMulit::OnGroupMenuShowState(uint /*uStreamLsh*/) {}

void CMainViewMulit::OnGroupMenuShowConfig(uint /*uStreamLsh*/) {}

void CMainViewMulit::OnGroupMenuCheckTime(uint /*uStreamLsh*/) {}

void CMainViewMulit::OnStartPreviewBtnClicked() {}

void CMainViewMulit::OnCycleBtnClicked() {}

void CMainViewMulit::OnCyclePreBtnClicked() {}

void CMainViewMulit::OnCycleNextBtnClicked() {}

void CMainViewMulit::OnCyclePreviewCtrlBtnClicked() {}

void CMainViewMulit::OnDragGroupPreview(uint /*uGroupLsh*/) {}
