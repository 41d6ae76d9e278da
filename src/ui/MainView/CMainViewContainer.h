#pragma once

#include "ILiveViewHost.h"
#include "InfoMgr/CHandle.h"
#include "Public/CSingleton.h"

#include <QDate>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>

#include <array>

class CMainViewMulit;
class CMainviewGroupModel;
class CPreviewPlayWnd;
class CPTZControlWnd;
class CStreamStateWnd;
class QStandardItem;
class QTimer;
class QWidget;

namespace Vexmira
{
class CStream;
}

// The owner of the live view: the four main views (page types 2, 18, 19, 20), the pool of 64 live
// windows they share, one PTZ panel and one stream-state window. The open views' window lists are
// disjoint and hold all 64 windows between them; it is the host the pages, trees and windows ask.
// GUI thread only.
class CMainViewContainer : public ILiveViewHost
{
    friend class Vexmira::CSingleton<CMainViewContainer>;

public:
    static constexpr int VIEW_COUNT = 4;

    // Windows a view holds when n views are open: the first view after a close, a newly opened one.
    static int GetFirstViewShare(int iOpenViews);
    static int GetOtherViewShare(int iOpenViews);
    // 0-3 for page types 2, 18, 19, 20; -1 otherwise.
    static int GetMainViewIndex(int iPageType);

    CMainViewMulit* GetMainView(int iPageType);
    CMainViewMulit* GetView(int iViewIndex) const;
    int GetOpenedViewCount() const;
    CMainViewMulit* OpenMainView(int iPageType) override;
    void CloseMainView(int iPageType) override;
    bool IsMainViewOpen(int iPageType) const;
    // True when the view is open already or no view cycles; else sets the flag and returns false.
    bool CanOpenMainView(int iPageType, bool& bCycling);
    bool ResolveMainViewToOpen(int& iPageType, QWidget* pParent) override;
    bool IsAnyViewCycling() const;
    void StopAllCycle();
    void StopAllWork();

    CPreviewPlayWnd* GetPlayWnd(int iWndIndex) const;
    int GetWindowIndex(const CPreviewPlayWnd* pWnd) const override;
    int GetViewOfWindow(int iWndIndex) const;
    int GetWindowCutMode(int iWndIndex) const;
    bool IsWindowCycling(int iWndIndex) const override;
    // View index x 1000 + place in the view's list; -1 for a window no open view holds.
    int GetPositionID(int iWndIndex) const override;
    int GetWindowOfPosition(int iPositionID) const;
    // 0 full screen, 1 4:3, 2 16:9 for every live window.
    void SetDisplayScale(int iScale);
    void ApplyDisplayScale();
    void SetKeyboardWindow(int iWndIndex) override;
    bool SwapWindowPreview(int iWndA, int iWndB);

    bool IsStreamPreviewing(const Vexmira::CHandle<Vexmira::CStream>& hStream) const override;
    bool IsStreamRecording(const Vexmira::CHandle<Vexmira::CStream>& hStream) const override;
    bool IsStreamPreviewingOutsideCycle(const Vexmira::CHandle<Vexmira::CStream>& hStream) const override;
    bool IsStreamCycling(const Vexmira::CHandle<Vexmira::CStream>& hStream) const override;
    void StopStreamPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream, bool bStopCycles) override;
    void StopStreamPreviewOutsideCycle(const Vexmira::CHandle<Vexmira::CStream>& hStream) override;
    void StopStreamCycles(const Vexmira::CHandle<Vexmira::CStream>& hStream) override;
    void StartStreamRecord(const Vexmira::CHandle<Vexmira::CStream>& hStream) override;
    void StopStreamRecord(const Vexmira::CHandle<Vexmira::CStream>& hStream) override;
    void SnapshotStream(const Vexmira::CHandle<Vexmira::CStream>& hStream) override;

    QStandardItem* GetStreamItem(const Vexmira::CHandle<Vexmira::CStream>& hStream) const;
    QStandardItem* UpdateStreamIcon(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    void SetStreamMenuEnabled(int iStreamLsh, bool bEnabled) override;
    void SetStreamTalkState(bool bTalking, int iStreamLsh);
    void SetStreamRecordState(bool bRecording, int iStreamLsh);
    void SetCalendarDate(const QDate& date) override;
    QDate GetCalendarDate() const { return m_date; }

    CPTZControlWnd* GetPTZControlWnd() const;
    CStreamStateWnd* GetStreamStateWnd() const;
    QPoint GetPTZPanelPos(CMainViewMulit* pView) override;
    QPoint GetStreamStateWndPos(QWidget* pWidget) override;

    void PreviewWndPTZControl(int iWndIndex, int iCommand, int iStop, int iSpeed) override;
    int SelectNeighbourWindow(int iWndIndex, int iCode) override;

    void SaveWorkState();
    bool IsStateSaved() const override { return m_bStateSaved; }
    void RestorePreviewState();
    void SavePreviewStateToLog();
    void SetMemNotEnoughStopPlay() override;
    // The live state changed (a preview, a cycle, a split or windows moved): the saved state follows
    // soon, so that a crash restores the same places.
    void ScheduleStateRecord() override;
    // Stops everything and frees the views and windows while the application still runs.
    void Release();

private:
    CMainViewContainer();
    ~CMainViewContainer();
    void Build();
    void OnStreamIconChanged(QStandardItem* pItem);
    void SaveCutModes();
    void SavePreviewState();
    void RecordState();
    bool CheckSavedState() const;

    std::array<QPointer<CMainViewMulit>, VIEW_COUNT> m_vecMainView;
    std::array<QPointer<CPreviewPlayWnd>, POOL_WINDOWS> m_pPlayWnd;
    // Children of view 0, which may go with the pages of a closed main window.
    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    QPointer<CStreamStateWnd> m_pStreamStateWnd;
    CMainviewGroupModel* m_pGroupModel = nullptr;
    QPointer<CMainViewMulit> m_pPTZAnchorView;
    QPointer<QWidget> m_pStateAnchorWidget;
    bool m_bStateSaved = false;
    bool m_bReleased = false;
    QPointer<QTimer> m_pRecordTimer;
    QMetaObject::Connection m_iconConnection;
    QDate m_date;
};
