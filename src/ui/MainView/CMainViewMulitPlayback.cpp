// Instant playback, the calendar, the time line and the side panels of the live-view page.
#include "CDisplayPicture.h"
#include "CDisplayPlayBackVideo.h"
#include "CMainViewMulit.h"
#include "CPreviewPlayWnd.h"
#include "ui_CMainViewMulitWndClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/Permission.h"
#include "Frame/CPageMgr.h"
#include "InfoMgr/CEmailParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "PlayWnd/CCheckRemoteFileExistThread.h"
#include "PlayWnd/CPlayBackSearch.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/CSingleton.h"
#include "Public/CWarningDlg.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/Model/CMainviewGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/UiUtilities.h"

#include <QDateTime>

namespace
{
// The record-day marks of the calendar.
constexpr int RECORD_MARK = 0;
// The system options' page of the mail settings.
constexpr int EMAIL_OPTION_PAGE = 3;
} // namespace

// The label has to change before RefreshDate, whose search reads the day back from it. With the
// label at 3 May and a new date of 4 May, the other order would search 3 May.
void CMainViewMulit::SetCalendarDate(const QDate& date)
{
    m_pUi->m_pDate->setDate(date);
    RefreshDate(date);
}

void CMainViewMulit::SetCurrentTime(time_t tTime)
{
    m_pUi->m_pTimeSlider->SetCurrentTime(tTime);
}

void CMainViewMulit::RefreshDate(const QDate& date)
{
    CPreviewPlayWnd* pWnd = m_pCurPlayWnd;
    if (pWnd == nullptr)
    {
        return;
    }
    m_pUi->m_pTimeSlider->Reset();
    m_pUi->m_pTimeSlider->SetDate(date);
    // A new search needs a window that is previewing, is in playback mode and has a search date
    // other than this day. A window in plain preview gets the empty slider and the day marks, but
    // no search.
    if (pWnd->IsPreviewing() && pWnd->GetSearchDate() != date && pWnd->IsPlaybackMode())
    {
        OnSearchPlayBackFile();
    }
    OnCheckRemoteFile();
}

// Starts the search of the selected window for the label's day and returns whether it started.
// True says nothing about records found, since the result comes later.
bool CMainViewMulit::OnSearchPlayBackFile()
{
    CPreviewPlayWnd* pWnd = m_pCurPlayWnd;
    if (pWnd == nullptr)
    {
        return false;
    }
    // No wait for an earlier search: the window's search takes the newest request, and its result
    // reaches the slider through SearchFinish.
    pWnd->StopInstantPlayback();
    // The member is replaced even when the search then fails to start, so from here on the tag
    // slots work on this window's search, or do nothing when it is null.
    m_pPlayBackSearch = pWnd->GetPlayBackSearch();
    if (m_pPlayBackSearch != nullptr &&
        m_pPlayBackSearch->StartSearch(pWnd->GetCurrentStream(), m_pUi->m_pDate->GetDate()))
    {
        return true;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformation(tr("Search failed!"), this);
    return false;
}

// Rebuilds the slider from the results the window's search already holds: reset, day, segments,
// tags. A null window or a window without a search leaves the slider as it is.
void CMainViewMulit::FillTimeSlider(CPreviewPlayWnd* pWnd)
{
    CPlayBackSearch* pSearch = pWnd != nullptr ? pWnd->GetPlayBackSearch() : nullptr;
    if (pSearch == nullptr)
    {
        return;
    }
    // Tag changes go through this member, so it has to follow the search whose tags the slider is
    // about to show.
    m_pPlayBackSearch = pSearch;
    CTagTimeSlider* pSlider = m_pUi->m_pTimeSlider;
    pSlider->Reset();
    Vexmira::PlaybackFileList files;
    pSearch->GetRecordFiles(files);
    QList<CDateTimePair> segments;
    for (const Vexmira::PlaybackFilePtr& pFile : files)
    {
        segments << CDateTimePair::FromSecs(pFile->GetStartTime(), pFile->GetEndTime());
    }
    // The day is taken from the search and not from the calendar label, so it matches the segments
    // even if the label has moved on meanwhile.
    pSlider->SetDate(QDateTime::fromSecsSinceEpoch(pSearch->GetDayBeginTime()).date());
    pSlider->SetRecordSegments(segments);
    Vexmira::PlaybackFileList labels;
    if (pSearch->GetRecordLabels(labels))
    {
        QList<CDateTimePair> tags;
        for (const Vexmira::PlaybackFilePtr& pLabel : labels)
        {
            CDateTimePair tag = CDateTimePair::FromSecs(pLabel->GetStartTime(), pLabel->GetEndTime());
            tag.SetRoleData(TIMELINE_ROLE_TAG_NAME, LocalToQString(pLabel->GetName().c_str()));
            tags << tag;
        }
        pSlider->SetTags(tags);
    }
}

void CMainViewMulit::OnPlaybackSearchFinish(int iWndIndex)
{
    // Only the selected window's results belong on the slider; -1 is a repeated search, whose window
    // the slider already shows.
    if (m_pCurPlayWnd != nullptr && m_pCurPlayWnd->IsPlaybackMode() &&
        (m_pCurPlayWnd->GetIndex() == iWndIndex ||
         (iWndIndex == -1 && m_pCurPlayWnd->GetPlayBackSearch() == m_pPlayBackSearch)))
    {
        FillTimeSlider(m_pCurPlayWnd);
    }
}

void CMainViewMulit::OnCalenderClick(const QDate& date)
{
    // The label shows the chosen day, and the searches take theirs from it.
    m_pUi->m_pDate->setDate(date);
    RefreshDate(date);
}

void CMainViewMulit::OnEnterTimeSliderArea()
{
    m_pUi->m_pTimeSlider->ShowMaxsize();
    m_pUi->m_pFramePreViewCtrl->hide();
}

void CMainViewMulit::OnLeaveTimeSliderArea()
{
    m_pUi->m_pTimeSlider->ShowNormalSize();
    int iKind = -1;
    // iKind counts only after GetItemType has succeeded. With types 0 and 1 the control frame
    // hidden on entering comes back; with another type, no model or a failed lookup it stays
    // hidden.
    if (m_pGroupModel != nullptr && m_pGroupModel->GetItemType(m_pGroupView->currentIndex(), iKind) &&
        (iKind == 0 || iKind == 1))
    {
        m_pUi->m_pFramePreViewCtrl->show();
    }
}

void CMainViewMulit::OnTimeSliderClicked(time_t tTime)
{
    if (m_pCurPlayWnd == nullptr)
    {
        return;
    }
    m_pUi->m_pTimeSlider->SetCurrentTime(tTime);
    m_pCurPlayWnd->StartPlaybackAt(static_cast<int64_t>(tTime));
}

void CMainViewMulit::OnSlotDelTag(time_t tTime)
{
    if (m_pCurPlayWnd == nullptr || m_pPlayBackSearch == nullptr)
    {
        return;
    }
    if (m_pCurPlayWnd->IsDownloadDialogBusy())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Please stop download tag first."), this, false);
        return;
    }
    m_pPlayBackSearch->Playback()->DeleteRecordLabel(static_cast<int64_t>(tTime));
    // The slider is not edited here: the repeated search brings the remaining labels, and
    // OnPlaybackSearchFinish redraws them.
    m_pPlayBackSearch->SearchAgain();
}

void CMainViewMulit::OnModifyTagName(const QString& strName, time_t tTime)
{
    if (m_pPlayBackSearch != nullptr)
    {
        m_pPlayBackSearch->Playback()->ModifyRecordLabel(QStringToStdString(strName),
                                                         static_cast<int64_t>(tTime));
    }
}

void CMainViewMulit::OnRemoteCheckFinish()
{
    QList<QDate> listDates;
    m_pCheckThread->GetExistFileDate(listDates);
    for (const QDate& date : std::as_const(listDates))
    {
        m_pUi->m_pDate->GetCalendar()->AddDateMark(date, RECORD_MARK);
    }
}

// Marks the days of one month in two steps: the old marks go at once, and the new ones come
// through OnRemoteCheckFinish when the thread reports.
void CMainViewMulit::CheckRecordDays(int iYear, int iMonth)
{
    // Clearing comes before the tests, so a month that cannot be checked, or a window without a
    // stream, shows no marks instead of those of an earlier check.
    ClearDateMarks();
    if (m_pCurPlayWnd == nullptr || m_pCheckThread == nullptr || iYear < 0 || iYear > 9999 || iMonth < 1 ||
        iMonth > 12)
    {
        return;
    }
    const Vexmira::CHandle<Vexmira::CStream> hStream = m_pCurPlayWnd->GetCurrentStream();
    if (hStream.IsEmpty())
    {
        return;
    }
    // The month the calendar shows is asked for: the marks come when the check reports.
    CCheckRemoteFileExistThread::CheckTask task;
    task.begin = QDate(iYear, iMonth, 1);
    // One month forward and one day back gives the last day whatever the length: for February 2024
    // that is 1 March less a day, 29 February, and for December it crosses into January and back
    // to the 31st.
    task.end = task.begin.addMonths(1).addDays(-1);
    task.hStream = hStream;
    m_pCheckThread->StartCheck(task);
}

void CMainViewMulit::OnCheckRemoteFile()
{
    const CCalendarWidget* pCalendar = m_pUi->m_pDate->GetCalendar();
    CheckRecordDays(pCalendar->GetShownYear(), pCalendar->GetShownMonth());
}

void CMainViewMulit::OnCalcPageChanged(int iYear, int iMonth)
{
    CheckRecordDays(iYear, iMonth);
}

void CMainViewMulit::OnResetCheckResoult()
{
    ClearDateMarks();
}

// ---- The side panels ----

void CMainViewMulit::ShowFilesPanel(CDisplayPicture* pPanel, const Vexmira::CHandle<Vexmira::CGroup>& hGroup,
                                    int iGroupRow)
{
    const Ui::CMainViewMulitWndClass& ui = *m_pUi;
    auto* pGroups = Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey);
    if (pGroups != nullptr)
    {
        pPanel->SetComboGroup(pGroups->index(iGroupRow, 0));
    }
    ui.m_pStackedWidget->setCurrentWidget(ui.m_pPagePicture);
    // One comparison per panel shows the wanted one and hides the other. VisibleFilesPanel later
    // reads this visibility to direct the save, remove and email buttons.
    ui.m_pDisplayPic->setVisible(pPanel == ui.m_pDisplayPic);
    ui.m_pDisplayVideo->setVisible(pPanel == ui.m_pDisplayVideo);
    ui.m_pTimeSlider->hide();
    ui.m_pFramePreViewCtrl->hide();
    ui.m_pDate->hide();
    ui.m_pFrameSnapshot->show();
    pPanel->resize(ui.m_pStackedWidget->size());
    pPanel->SetGroup(hGroup);
    pPanel->setFocus();
}

void CMainViewMulit::ShowPicturePanel(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, int iGroupRow)
{
    ShowFilesPanel(m_pUi->m_pDisplayPic, hGroup, iGroupRow);
}

void CMainViewMulit::ShowVideoPanel(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, int iGroupRow)
{
    ShowFilesPanel(m_pUi->m_pDisplayVideo, hGroup, iGroupRow);
}

CDisplayPicture* CMainViewMulit::VisibleFilesPanel() const
{
    // Qt reports a widget as visible only when its parents are shown too, so while the picture
    // page is hidden this yields the video panel.
    return m_pUi->m_pDisplayPic->isVisible() ? static_cast<CDisplayPicture*>(m_pUi->m_pDisplayPic)
                                             : m_pUi->m_pDisplayVideo;
}

void CMainViewMulit::OnSaveBtnClicked()
{
    VisibleFilesPanel()->SaveFiles();
}

void CMainViewMulit::OnRemoveBtnClicked()
{
    VisibleFilesPanel()->RemoveFiles();
}

void CMainViewMulit::OnSendEmailBtnClicked()
{
    if (!g_HasPermission(Vexmira::RIGHT_SEND_EMAIL))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("No email privilege."), this,
                                                                              false);
        return;
    }
    const Vexmira::CEmailParam* pEmail =
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetEmailParam();
    // The mail settings are tested after the permission, so a user without it is not asked to
    // configure email.
    if (pEmail == nullptr || pEmail->IsUnconfigured())
    {
        // Only the answer 1 opens the options page. Either way this click sends nothing; the user
        // has to press the button again after configuring.
        if (ShowQuestionBox(tr("Information"), tr("Do you want to configure email?"), this) == 1)
        {
            Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenSystemOption(EMAIL_OPTION_PAGE);
        }
        return;
    }
    VisibleFilesPanel()->SendEmail();
}
