/*
 * Gives every call of the host interface a neutral reply, so code under test can run without a
 * container behind it. Lookups find nothing, state queries say no, and commands are dropped
 * without a trace.
 */
#pragma once
// A live-view host that answers nothing and does nothing: tests derive the fake they need and record
// only the calls they look at.

#include "MainView/ILiveViewHost.h"

#include <QDate>

// Nothing is stored here, so a query does not reflect an earlier command: after StartStreamRecord,
// IsStreamRecording is still false unless the derived fake overrides both.
class CNullLiveHost : public ILiveViewHost
{
public:
    int GetWindowIndex(const CPreviewPlayWnd*) const override { return -1; }
    bool IsWindowCycling(int) const override { return false; }
    int GetPositionID(int) const override { return -1; }
    void SetKeyboardWindow(int) override {}
    bool IsStreamPreviewing(const StreamHandle&) const override { return false; }
    bool IsStreamRecording(const StreamHandle&) const override { return false; }
    bool IsStreamPreviewingOutsideCycle(const StreamHandle&) const override { return false; }
    bool IsStreamCycling(const StreamHandle&) const override { return false; }
    void StopStreamPreview(const StreamHandle&, bool) override {}
    void StopStreamPreviewOutsideCycle(const StreamHandle&) override {}
    void StopStreamCycles(const StreamHandle&) override {}
    void StartStreamRecord(const StreamHandle&) override {}
    void StopStreamRecord(const StreamHandle&) override {}
    void SnapshotStream(const StreamHandle&) override {}
    void SetStreamMenuEnabled(int, bool) override {}
    bool IsStateSaved() const override { return false; }
    void ScheduleStateRecord() override {}
    QPoint GetPTZPanelPos(CMainViewMulit*) override { return {}; }
    QPoint GetStreamStateWndPos(QWidget*) override { return {}; }
    // Code that goes on to use the opened page needs a fake that overrides this.
    CMainViewMulit* OpenMainView(int) override { return nullptr; }
    void CloseMainView(int) override {}
    // The one query that agrees: the view asked for is left unchanged in the reference.
    bool ResolveMainViewToOpen(int&, QWidget*) override { return true; }
    void SetCalendarDate(const QDate&) override {}
    void SetMemNotEnoughStopPlay() override {}
    int SelectNeighbourWindow(int, int) override { return -1; }
    void PreviewWndPTZControl(int, int, int, int) override {}
};
