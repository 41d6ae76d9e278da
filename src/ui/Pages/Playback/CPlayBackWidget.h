#pragma once
// The remote playback page: a camera tree with ticks, the search condition, sixteen playback panes in a
// split layout with a time line of one row per pane, synchronous play of the first four and full screen.

#include "Frame/CBaseFrame.h"
#include "InfoMgr/CHandle.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QPointer>

#include <ctime>
#include <memory>
#include <vector>

namespace Ui
{
class CPlaybackWidgetClass;
}

namespace Vexmira
{
class CStream;
} // namespace Vexmira

class CCheckRemoteFileExistThread;
class CPlaybackGroupModel;
class CPlaybackPageData;
class CPlaybackWnd;
class QAction;
class QDate;

class CPlayBackWidget : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CPlayBackWidget(QWidget* pParent = nullptr);
    ~CPlayBackWidget() override;

    int GetPageType() override;
    bool CanClose() override;
    bool IsIdle() override;
    // A user change stops the downloads; stopping asked by the user switch stops them and the panes.
    void OnUserSwitch() override;
    void StopWork() override;
    // Program exit: the day check ends, the panes stop and their objects go.
    void OnAppClose() override;

    CPlaybackPageData* PageData() const { return m_pData.get(); }
    CPlaybackWnd* Pane(int i) const;
    bool IsFullScreen() const { return m_bFullScreen; }
    QWidget* AnalysisFrame() const;
    // The calendar's span widened by the searches of the other panes.
    void GetSearchDateRange(QDate& first, QDate& last) const;
    void SetCutMode(int iMode);
    void ResetPage();

public slots:
    void OnItemRightClicked(QModelIndex& index);
    void OnExpandStateChanged();
    void OnSynchronous(bool bOn);
    void OnStartPlayback(int iWnd, qint64 i64Time);
    void OnSelectedPlaybackWnd(int iWnd);
    void OnSearchPlayback();
    void OnSearchSelected(int iWnd);
    void OnStopAllPlayback();
    void StopAllDownLoad();
    void OnSearchFinished();
    void OnVolumeChanged(int iVolume);
    void OnOpenVoice(bool bOpen);
    void OnFullScreenCtrl();
    void OnOneCut();
    void OnFourCut();
    void OnNineCut();
    void OnMoreCut();
    void OnCheckBoxChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnRowsRemoved(const QModelIndex& parent, int iFirst, int iLast);
    void OnClickedCalendar(const QDate& date);
    void OnCheckRemoteFile();
    void OnRemoteCheckFinish();
    void OnDisplayScaleChanged();
    void OnShowToolBar(int iWnd);
    void OnSensitivity(int iLevel);
    void OnShowTagToolBar(int iWnd);
    void OnShowDynamicFrame(int iWnd);
    void OnHideDynamicFrame();
    void OnHideTagToolBar();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void BuildAnalysisFrame();
    void BuildPanes();
    // The page acts on what a pane tells it: its widgets, its time line, its floating frames.
    void ConnectPaneToPage(CPlaybackWnd* pPane);
    void ResetSearchControls();
    void UpdateCardSearchState();
    bool CardNumberMissing();
    // Gives the cameras panes from iFirst on, each a new playback object.
    void AssignCameras(const std::vector<Vexmira::CHandle<Vexmira::CStream>>& vecStreams, int iFirst);
    void ApplySearchSplit(int iSum, int iCameras);
    void StoreSearchCondition();
    void PrepareFilterItems();
    // Logs the searched panes' devices in on the worker, then searches; false when cancelled.
    bool RunSearch();
    void UncheckAllStreams();
    void PlaceFloatingFrame(QWidget* pFrame);
    void EnterFullScreen();
    void ExitFullScreen();
    void ReleasePage();

    QPointer<QWidget> m_pViewWidget;
    std::unique_ptr<CPlaybackPageData> m_pData;
    std::unique_ptr<Ui::CPlaybackWidgetClass> m_pUi;
    CPlaybackGroupModel* m_pGroupModel = nullptr;
    bool m_bFullScreen = false;
    bool m_bReleased = false;
    std::unique_ptr<CCheckRemoteFileExistThread> m_pCheckThread;
    QAction* m_pExpandAction = nullptr;
    QAction* m_pShrinkAction = nullptr;
};
