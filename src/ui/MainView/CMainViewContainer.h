#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CSingleton.h"

#include <QDate>
#include <QPointer>

#include <array>

class CMainViewMulit;
class QWidget;

namespace Vexmira
{
class CStream;
}

// Owns the four main views (page types 2, 18, 19, 20) and shares the 64 play windows among the open
// ones: 64 for one, 32 for two, 16 for three or four. GUI thread only.
class CMainViewContainer
{
    friend class Vexmira::CSingleton<CMainViewContainer>;

public:
    static constexpr int POOL_WINDOWS = 64;

    // The view of a main-view type (built on first use); null for any other type.
    CMainViewMulit* GetMainView(int iPageType);
    CMainViewMulit* OpenMainView(int iPageType);
    void CloseMainView(int iPageType);
    bool IsMainViewOpen(int iPageType) const;
    // True when the view is open already or no view cycles; else sets the flag and returns false.
    bool CanOpenMainView(int iPageType, bool& bCycling);
    void StopAllCycle();
    // "Main View" from a menu or the control panel: type 2 becomes the main view to open; when that
    // would stop a preview cycle the operator is asked first. False when the operator declined.
    bool ResolveMainViewToOpen(int& iPageType, QWidget* pParent);
    void OnDateChange(const QDate& date);
    void SetMemNotEnoughStopPlay();
    // Split modes saved at the last close come back when the same views are open.
    void RestoreRunState();
    void SaveRunState();
    bool IsClosing() const { return m_bClosing; }
    QDate GetCurrentDate() const { return m_date; }
    // Whether a window of an open view shows the camera, and whether such a window records it.
    bool IsStreamPreviewing(const Vexmira::CHandle<Vexmira::CStream>& hStream) const;
    bool IsStreamRecording(const Vexmira::CHandle<Vexmira::CStream>& hStream) const;
    // 0 full screen, 1 4:3, 2 16:9 for every live window. The windows still fill their area whatever
    // the scale, so there is nothing to set on them yet.
    void SetDisplayScale(int iScale);

    // The window a view selected becomes the target of the control keyboard and the joysticks.
    void SetKeyboardWindow(int iWindow);
    // The keyboard's PTZ command for the camera of window 0-63; other indexes are ignored.
    void PreviewWndPTZControl(int iWindow, int iCommand, int iStop, int iSpeed);
    // Selects the window's neighbour (code 0 up, 1 down, 2 previous, 3 next) and returns its index;
    // -1 when there is none.
    int SelectNeighbourWindow(int iWindow, int iCode);

private:
    CMainViewContainer() = default;
    ~CMainViewContainer() = default;
    static int Slot(int iPageType);
    void ShareWindows();

    std::array<QPointer<CMainViewMulit>, 4> m_arrViews;
    std::array<bool, 4> m_arrOpen{};
    bool m_bClosing = false;
    QDate m_date;
};
