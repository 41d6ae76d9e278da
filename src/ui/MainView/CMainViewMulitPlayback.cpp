// Instant playback, the calendar, the time line and the side panels of the live-view page.
#include "CMainViewMulit.h"
#include "ui_CMainViewMulitWndClass.h"

void CMainViewMulit::SetCalendarDate(const QDate& /*date*/) {}

void CMainViewMulit::SetCurrentTime(time_t /*tTime*/) {}

void CMainViewMulit::FillTimeSlider(CPreviewPlayWnd* /*pWnd*/) {}

void CMainViewMulit::ShowPicturePanel(const Vexmira::CHandle<Vexmira::CGroup>& /*hGroup*/, int /*iGroupRow*/)
{
    m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPagePicture);
    SetBottomMode(3);
}

void CMainViewMulit::ShowVideoPanel(const Vexmira::CHandle<Vexmira::CGroup>& /*hGroup*/, int /*iGroupRow*/)
{
    m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPagePicture);
    SetBottomMode(3);
}

void CMainViewMulit::OnSearchPlayBackFile() {}

void CMainViewMulit::OnCheckRemoteFile() {}

void CMainViewMulit::OnResetCheckResoult() {}

void CMainViewMulit::OnPlaybackSearchFinish(int /*iWndIndex*/) {}

void CMainViewMulit::OnCalenderClick(const QDate& /*date*/) {}

void CMainViewMulit::OnCalcPageChanged(int /*iYear*/, int /*iMonth*/) {}

void CMainViewMulit::OnEnterTimeSliderArea() {}

void CMainViewMulit::OnLeaveTimeSliderArea() {}

void CMainViewMulit::OnTimeSliderClicked(time_t /*tTime*/) {}

void CMainViewMulit::OnSlotDelTag(time_t /*tTime*/) {}

void CMainViewMulit::OnModifyTagName(const QString& /*strName*/, time_t /*tTime*/) {}

void CMainViewMulit::OnRemoteCheckFinish() {}

void CMainViewMulit::OnSaveBtnClicked() {}

void CMainViewMulit::OnRemoveBtnClicked() {}

void CMainViewMulit::OnSendEmailBtnClicked() {}
