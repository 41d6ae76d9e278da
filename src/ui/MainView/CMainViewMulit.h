#pragma once

#include "Frame/CBaseFrame.h"
#include "InfoMgr/CHandle.h"

#include <QDate>
#include <QList>
#include <QModelIndex>
#include <QPointer>

#include <ctime>
#include <memory>
#include <vector>

class CCheckRemoteFileExistThread;
class CCyclePreviewParams;
class CDisplayPicture;
class CInterfaceSplitManager;
class CMainviewGroupModel;
class CMainviewGroupView;
class ILiveViewHost;
class CPlayBackSearch;
class CPreviewPlayWnd;
class CPTZControlWnd;
class CSelectCutNum;
class CStreamStateWnd;
class QStandardItem;
class QToolButton;

namespace Ui
{
class CMainViewMulitWndClass;
}

namespace Vexmira
{
class CGroup;
class CPreviewStream;
class CPreviewStreamCycle;
class CStream;
} // namespace Vexmira

// One live-view page: the camera tree, the play area with the windows the container lends it laid out
// by one of the 17 split modes, and the bottom bar. The page never owns its windows; what reaches beyond
// it goes to the host it was made with.
class CMainViewMulit : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CMainViewMulit(ILiveViewHost& host, QWidget* pParent = nullptr);
    ~CMainViewMulit() override;

    int GetPageType() override { return m_iPageType; }
    bool CanClose() override;
    bool IsIdle() override { return !IsWorking(); }
    // The main window closes: nothing may run or point at the shared panel afterwards.
    void OnAppClose() override { ReleasePage(); }
    void StopWork() override { StopAll(); }
    void ReleasePage();

    // ---- The container's side ----
    // 0-3 give page types 2, 18, 19, 20; any other value gives 2.
    void SetViewIndex(int iViewIndex);
    int GetViewIndex() const;
    void SetGroupModel(CMainviewGroupModel* pModel);
    void SetPTZControlWnd(CPTZControlWnd* pPanel);
    void SetStreamStateWnd(CStreamStateWnd* pWnd) { m_pStreamStateWnd = pWnd; }
    QWidget* GetPlayArea() const;
    void OpenView() { m_bOpened = true; }
    void CloseView();
    bool IsOpened() const { return m_bOpened; }
    void SetAvaliablePlayWnd(const QList<CPreviewPlayWnd*>& listWnd);
    int GetPlayWndCount() const { return static_cast<int>(m_listPlayWnd.size()); }
    const QList<CPreviewPlayWnd*>& GetPlayWndList() const { return m_listPlayWnd; }
    void GetPlayWnds(int iStart, int iCount, QList<CPreviewPlayWnd*>& listOut) const;
    bool HasPlayWnd(const CPreviewPlayWnd* pWnd) const;
    int GetPlayWndPos(const CPreviewPlayWnd* pWnd) const;
    int GetPlayWndPosByIndex(int iWndIndex) const;
    // Direction 0 previous, 1 up, 2 next, 3 down; a hidden window answers the first window.
    CPreviewPlayWnd* GetNeighbourPlayWnd(CPreviewPlayWnd* pWnd, int iDirection) const;
    void SelectPlayWnd(CPreviewPlayWnd* pWnd, bool bForce);
    CPreviewPlayWnd* GetCurPlayWnd() const { return m_pCurPlayWnd; }
    int GetCutMode() const { return m_typeSplite; }
    int GetShowPlayWndCount() const { return m_iShowPlayWndCount; }
    // Returns the number of windows the mode shows; mode 0 changes nothing.
    int SetCutMode(int iMode);
    // Stops every cycle and every window's preview, the windows side by side on a worker behind the
    // wait dialog, so that unreachable devices cost one connect time-out and the GUI thread joins none.
    void StopAll();

    // ---- The windows' side ----
    ILiveViewHost& Host() const { return m_host; }
    QModelIndex GetStreamIndex(const CPreviewPlayWnd* pWnd) const;
    Vexmira::CHandle<Vexmira::CStream> GetStreamAt(int iGroupRow, int iStreamRow) const;
    Vexmira::CHandle<Vexmira::CGroup> GetGroupAt(int iRow) const;
    bool IsPlayWndMaximized(const CPreviewPlayWnd* pWnd) const;
    bool IsFullScreen() const { return m_bFullScreen; }
    // Tells every window what it would otherwise ask: cycling, maximised, full screen.
    void PushViewState();
    void ToggleFullScreen();
    void LeaveFullScreen();
    void ShowSnapshotNotice(const QString& strPath);
    void UpdateToolBar();
    void UpdateBottomBar(int iMode);
    void SetBottomMode(int iMode);
    void SetPlayWndUpdatesEnabled(bool bEnabled);
    CMainviewGroupView* GetGroupView() const { return m_pGroupView; }
    Ui::CMainViewMulitWndClass* Form() const { return m_pUi.get(); }
    CInterfaceSplitManager* SplitManager() const { return m_pSplitManager.get(); }

    // ---- Group preview, cycling and camera actions ----
    bool IsWorking() const;
    bool IsAnyCycling() const;
    // The page's own group cycle runs.
    bool IsGroupCycling() const;
    bool IsPlayWndInCycle(const CPreviewPlayWnd* pWnd) const;
    // The window cycles on its own or previews; false for null.
    bool IsPlayWndWorking(const CPreviewPlayWnd* pWnd) const;
    // Some camera of the group cycles, or is shown, anywhere in the live view.
    bool IsGroupInCycle(const Vexmira::CHandle<Vexmira::CGroup>& hGroup) const;
    bool IsGroupPreviewing(const Vexmira::CHandle<Vexmira::CGroup>& hGroup) const;
    bool IsStreamInGroupCycle(const Vexmira::CHandle<Vexmira::CStream>& hStream) const;
    QList<CPreviewPlayWnd*> GetPlayWndsOfStream(const Vexmira::CHandle<Vexmira::CStream>& hStream) const;
    void StopGroupCycle();
    void StopAllCycle();
    void StopCyclesOfGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup);
    void StopPlayWnd(CPreviewPlayWnd* pWnd);
    // Stops the group's cameras wherever they are shown, cycles left alone.
    void StopGroupPreview(const Vexmira::CHandle<Vexmira::CGroup>& hGroup);
    // Dwell seconds, group LSH and the window indexes of the cycle; the LSH stays -1 without one.
    void GetGroupCycleInfo(int& iDwell, int& iGroupLsh, std::vector<int>& vecWndIndex) const;
    bool StartGroupCycle(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, int iDwell, bool bAllWindows);
    bool UiStartStreamPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream, CPreviewPlayWnd* pWnd);
    // Starts the group's cameras in the windows in order; with bAutoCut the split first fits the count.
    bool PreviewGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, bool bAutoCut);
    // The group's cameras in the windows of the current split, cycling when they are more.
    bool StartGroupPreview(const Vexmira::CHandle<Vexmira::CGroup>& hGroup);
    // Cycles (when forced or when the cameras outnumber the windows) at the cycle settings' dwell, or
    // starts camera i in window i.
    bool StartCyclePreview(const std::vector<void*>& vecHandles,
                           const std::vector<Vexmira::CPreviewStream*>& vecPreviews,
                           const std::vector<Vexmira::CHandle<Vexmira::CStream>>& vecStreams, int iDwell,
                           bool bForceCycle);
    // The dwell seconds of the cycle settings.
    int GetCycleDwell() const;

    // ---- Instant playback, calendar and side panels ----
    void SetCalendarDate(const QDate& date);
    void SetCurrentTime(time_t tTime);
    // The slider shows the day; a window playing back another day searches this one.
    void RefreshDate(const QDate& date);
    CSelectCutNum* SelectCutNum() const { return m_pSelectCutNum; }
    CCyclePreviewParams* CyclePreviewParams() const { return m_pCyclePreviewParams; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

public slots:
    void OnGroupSelectionChanged(const QModelIndex& index);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int iFirst, int iLast);
    void OnGroupRowsAdd(const QModelIndex& parent, int iFirst, int iLast);
    void OnSnapshotBtnClicked();
    void OnLocalRecordBtnClicked();
    void OnReceiveLocalRecord();
    void OnVolumeChanged(int iValue);
    void OnOpenVoice(bool bOpen);
    void OnFullScreenBtnClicked();
    void OnDoubleClickedPlayWnd(CPreviewPlayWnd* pWnd);
    void OnCutMoreBtnClicked();
    void OnCutBtnNumClicked(int iMode);
    void OnShrinkBtnClicked();
    void OnOpen3DPos();
    void OnOpenEZoom();
    void OnPlayBeStarted(uint uStreamLsh);
    void OnPlayBeStopped(uint uStreamLsh);
    void ClearPopupButton() { m_pPopupButton = nullptr; }

    // Group preview, cycling and camera actions.
    void OnGroupDoubleClicked(const QModelIndex& index);
    void OnGetDropSigFromGroup(int iGroupRow, int iStreamRow, void* pTarget);
    void OnGroupMenuSnapshot(uint uStreamLsh);
    void OnGroupMenuRecord(uint uStreamLsh);
    void OnGroupMenuVoiceTalk(uint uStreamLsh);
    void OnGroupMenuShowState(uint uStreamLsh);
    void OnGroupMenuShowConfig(uint uStreamLsh);
    void OnGroupMenuCheckTime(uint uStreamLsh);
    void OnStartPreviewBtnClicked();
    void OnCycleBtnClicked();
    void OnCyclePreBtnClicked();
    void OnCycleNextBtnClicked();
    void OnCyclePreviewCtrlBtnClicked();
    void OnDragGroupPreview(uint uGroupLsh);

    // Instant playback, calendar and side panels.
    bool OnSearchPlayBackFile();
    void OnCheckRemoteFile();
    void OnResetCheckResoult();
    void OnPlaybackSearchFinish(int iWndIndex);
    void OnCalenderClick(const QDate& date);
    void OnCalcPageChanged(int iYear, int iMonth);
    void OnEnterTimeSliderArea();
    void OnLeaveTimeSliderArea();
    void OnTimeSliderClicked(time_t tTime);
    void OnSlotDelTag(time_t tTime);
    void OnModifyTagName(const QString& strName, time_t tTime);
    void OnRemoteCheckFinish();
    void OnSaveBtnClicked();
    void OnRemoveBtnClicked();
    void OnSendEmailBtnClicked();

private:
    void ConnectPlayWnd(CPreviewPlayWnd* pWnd, bool bConnect);
    void ShowPlayArea();
    // The popups of the split and cycle buttons and the start button's look.
    void CreatePopups();
    void HidePopups();
    void ShowCutModesUpTo(int iCount);
    void SetStartButtonState(int iState);
    // The side panels and the time line of the selected window.
    void ShowPicturePanel(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, int iGroupRow);
    void ShowVideoPanel(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, int iGroupRow);
    void ShowFilesPanel(CDisplayPicture* pPanel, const Vexmira::CHandle<Vexmira::CGroup>& hGroup,
                        int iGroupRow);
    CDisplayPicture* VisibleFilesPanel() const;
    void FillTimeSlider(CPreviewPlayWnd* pWnd);
    void ClearDateMarks();
    // Clears the record-day marks and asks the check for the selected window's camera in the month.
    void CheckRecordDays(int iYear, int iMonth);
    // One step of the running cycle: the page's group cycle, else the selected window's.
    void StepCycle(bool bNext);

    ILiveViewHost& m_host;

    std::unique_ptr<Ui::CMainViewMulitWndClass> m_pUi;
    bool m_bOpened = false;
    int m_iPageType = 2;
    int m_iShowPlayWndCount = 0;
    bool m_bFullScreen = false;
    bool m_bShrunk = false;
    CMainviewGroupView* m_pGroupView = nullptr;
    // The model registry owns it; a test's model may go first.
    QPointer<CMainviewGroupModel> m_pGroupModel;
    QList<CPreviewPlayWnd*> m_listPlayWnd;
    CPreviewPlayWnd* m_pCurPlayWnd = nullptr;
    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    std::unique_ptr<CInterfaceSplitManager> m_pSplitManager;
    int m_typeSplite = 0;
    QPointer<QWidget> m_pViewFrame;
    QToolButton* m_pPopupButton = nullptr;
    CCheckRemoteFileExistThread* m_pCheckThread = nullptr;
    std::unique_ptr<Vexmira::CPreviewStreamCycle> m_pCycle;
    CStreamStateWnd* m_pStreamStateWnd = nullptr;
    CSelectCutNum* m_pSelectCutNum = nullptr;
    CCyclePreviewParams* m_pCyclePreviewParams = nullptr;
    // The search whose results the slider shows; each window owns its own.
    CPlayBackSearch* m_pPlayBackSearch = nullptr;
};
