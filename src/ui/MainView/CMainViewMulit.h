#pragma once

#include "Frame/CBaseFrame.h"
#include "InfoMgr/CHandle.h"

#include <memory>
#include <string>
#include <vector>

class CVideoSurface;
class QGridLayout;

namespace Vexmira
{
class CGroup;
class CPreviewStream;
class CStream;
} // namespace Vexmira

// One main view: a square grid of play windows, each a video surface with the live preview of one
// camera. The container decides how many windows the view may use.
class CMainViewMulit : public CBaseFrame
{
    Q_OBJECT

public:
    CMainViewMulit(int iPageType, QWidget* pParent = nullptr);
    ~CMainViewMulit() override;

    int GetPageType() override { return m_iPageType; }
    bool IsIdle() override { return PreviewCount() == 0; }
    void OnAppClose() override;
    void StopWork() override;

    // Starts the group's cameras in the windows in order; with bFit the grid first grows or shrinks to
    // the number of cameras. False for an empty handle or a group without cameras.
    bool PreviewGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, bool bFit);
    void StopAllPreview();
    int PreviewCount() const;

    // Windows per side: 1 to 8, kept within the view's share of the pool.
    void SetSplit(int iSide);
    int GetSplit() const { return m_iSplit; }
    void SetWindowShare(int iWindows);
    int GetWindowShare() const { return m_iShare; }
    // Set while the live view's group cycle runs in this view.
    void SetCycling(bool bCycling) { m_bCycling = bCycling; }
    bool IsCycling() const { return m_bCycling; }
    void StopCycle() { m_bCycling = false; }
    // The window that holds the view fills the screen or goes back to its normal size.
    void ToggleFullScreen();
    bool IsFullScreen() const;
    void SetClosing(bool bClosing) { m_bClosing = bClosing; }
    bool IsClosing() const { return m_bClosing; }
    // A bottom-bar pop-up hid itself: no pop-up is open any more.
    void ClearPopupButton() { m_pPopupButton = nullptr; }

    CVideoSurface* Tile(int iIndex) const;
    int TileCount() const { return static_cast<int>(m_vecTiles.size()); }
    // The camera shown in a window; empty when none.
    Vexmira::CHandle<Vexmira::CStream> TileStream(int iIndex) const;

private:
    struct CTile;

    void Rebuild(int iSide);
    void StopTile(CTile& tile);

    int m_iPageType;
    int m_iSplit = 2;
    int m_iShare = 64;
    bool m_bCycling = false;
    bool m_bClosing = false;
    QWidget* m_pPopupButton = nullptr;
    QGridLayout* m_pGrid;
    std::vector<std::unique_ptr<CTile>> m_vecTiles;
};
