#pragma once
// What a live-view page, its camera tree and its windows, the page frames and the control keyboard ask of
// the owner of the live view: the state of the cameras and windows across all pages, the stops and
// recordings that reach beyond one page, where the shared panels show, the live-view pages a frame opens
// and closes, and the keyboard's moves. The container implements it and hands it down; a test can hand down
// its own. GUI thread only.

#include "InfoMgr/CHandle.h"

#include <QPoint>

class CMainViewMulit;
class QDate;
class CPreviewPlayWnd;
class QWidget;

namespace Vexmira
{
class CStream;
}

class ILiveViewHost
{
public:
    using StreamHandle = Vexmira::CHandle<Vexmira::CStream>;
    // The live windows the pages share.
    static constexpr int POOL_WINDOWS = 64;

    virtual ~ILiveViewHost() = default;

    // ---- windows ----
    // The window's place in the pool; -1 for one the pool does not hold.
    virtual int GetWindowIndex(const CPreviewPlayWnd* pWnd) const = 0;
    virtual bool IsWindowCycling(int iWndIndex) const = 0;
    // View index x 1000 + place in the view's list; -1 for a window no open view holds.
    virtual int GetPositionID(int iWndIndex) const = 0;
    virtual void SetKeyboardWindow(int iWndIndex) = 0;

    // ---- cameras across every page ----
    virtual bool IsStreamPreviewing(const StreamHandle& hStream) const = 0;
    virtual bool IsStreamRecording(const StreamHandle& hStream) const = 0;
    virtual bool IsStreamPreviewingOutsideCycle(const StreamHandle& hStream) const = 0;
    virtual bool IsStreamCycling(const StreamHandle& hStream) const = 0;
    virtual void StopStreamPreview(const StreamHandle& hStream, bool bStopCycles) = 0;
    virtual void StopStreamPreviewOutsideCycle(const StreamHandle& hStream) = 0;
    virtual void StopStreamCycles(const StreamHandle& hStream) = 0;
    virtual void StartStreamRecord(const StreamHandle& hStream) = 0;
    virtual void StopStreamRecord(const StreamHandle& hStream) = 0;
    virtual void SnapshotStream(const StreamHandle& hStream) = 0;
    virtual void SetStreamMenuEnabled(int iStreamLsh, bool bEnabled) = 0;

    // ---- the saved state and the shared panels ----
    // True once the state was saved for the close: later stops must not erase it.
    virtual bool IsStateSaved() const = 0;
    // The live state changed: the saved state follows soon.
    virtual void ScheduleStateRecord() = 0;
    virtual QPoint GetPTZPanelPos(CMainViewMulit* pView) = 0;
    virtual QPoint GetStreamStateWndPos(QWidget* pWidget) = 0;

    // ---- the live-view pages of the page frames ----
    // Null for a page type that is no live view or when no view is free.
    virtual CMainViewMulit* OpenMainView(int iPageType) = 0;
    virtual void CloseMainView(int iPageType) = 0;
    // "Main View" from a menu: type 2 becomes the view to open, the operator asked first when that would
    // stop a preview cycle. False when the operator declined.
    virtual bool ResolveMainViewToOpen(int& iPageType, QWidget* pParent) = 0;
    virtual void SetCalendarDate(const QDate& date) = 0;
    virtual void SetMemNotEnoughStopPlay() = 0;

    // ---- the control keyboard ----
    // Direction code 1 down, 2 previous, 3 next, anything else up; the new window index or -1.
    virtual int SelectNeighbourWindow(int iWndIndex, int iCode) = 0;
    virtual void PreviewWndPTZControl(int iWndIndex, int iCommand, int iStop, int iSpeed) = 0;
};
