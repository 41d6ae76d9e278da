#pragma once

#include "CEventSearchThread.h"

#include "Frame/CBaseFrame.h"
#include "InfoMgr/CHandle.h"
#include "Playback/CPlaybackEvent.h"
#include "Public/TimeLine/CDateTimePair.h"

#include <QDateTime>
#include <QList>

#include <memory>
#include <vector>

class CAlarmInputModel;
class CEventPlaybackControl;
class CEventPlaybackPlayWnd;
class CGroupModel;
class CTreeViewItem;
class GroupComboModel;
class QStandardItem;
class StreamComboModel;

namespace Ui
{
class CEventSearchClass;
} // namespace Ui

namespace Vexmira
{
class CAlarmIn;
class CDevice;
class CGroup;
class CObserverBridge;
class CStream;
} // namespace Vexmira

// The event search page: finds on one device the recordings made for motion on a camera or for one
// alarm input over at most one calendar day, lists them, marks them on the time line and hands the
// result channels to the four playback panes.
class CEventSearch : public CBaseFrame
{
    Q_OBJECT

public:
    enum RangeCheck
    {
        RangeOk,
        StartAfterEnd,
        LongerThanADay,
    };

    explicit CEventSearch(QWidget* pParent = nullptr);
    ~CEventSearch() override;

    int GetPageType() override;
    bool CanClose() override;
    bool IsIdle() override;
    void OnUserSwitch() override;
    void OnAppClose() override;
    void StopWork() override;

    // One calendar day in local time: the end lies no later than the start plus one day less a second,
    // so the 23 and 25-hour days of a clock change are one day too.
    static RangeCheck CheckRange(const QDateTime& start, const QDateTime& end);

    Vexmira::CPlaybackEvent& PlaybackEvent() { return m_playbackEvent; }
    CEventSearchThread& SearchThread() { return m_searchThread; }
    CAlarmInputModel* AlarmInputModel() const { return m_pAlarmInputModel; }
    CEventPlaybackControl* PlaybackControl() const { return m_pPlayback; }
    int SearchKind() const { return m_iSearchKind; }

public slots:
    void OnDisplayScaleChanged();
    void GroupComboSelected(int iRow);
    void OnStartTimeChanged(const QDateTime& start);
    void OnSearchEvent();
    // These three run on the search worker.
    void OnSetInfoToView(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal);
    void OnSetTimeToView(const QList<CDateTimePair>& lstPairs);
    void OnSearchError(const QString& strText);
    void OnCancelEventSearch();
    void OnRowsRemoved(const QModelIndex& parent, int iFirst, int iLast);
    void OnAlarmRemoved();
    void OnStopAll();

signals:
    // The search's wait dialog has been opened (tests and the driver act on it).
    void SignalSearchStarted();
    // A search (accepted, failed or cancelled) has come back to the page.
    void SignalSearchEnded(bool bAccepted);

protected:
    void customEvent(QEvent* pEvent) override;

private:
    void ShowSearchType(int iKind);
    void InitSearchCondition();
    void ClearSearchResult();
    // Hands the result channels of the last search to the panes.
    void PreparePlayWnds();
    void DetachDevice();
    // After a notification of the searched device: drops the results when what was searched is gone.
    void CheckSearchedSource();
    bool ResolveMotionSearch(qint64 i64Start, qint64 i64End);
    bool ResolveAlarmInSearch(qint64 i64Start, qint64 i64End);

    std::unique_ptr<Ui::CEventSearchClass> m_ui;
    CGroupModel* m_pGroupModel = nullptr;
    GroupComboModel* m_pGroupList = nullptr;
    StreamComboModel* m_pStreamList = nullptr;
    CAlarmInputModel* m_pAlarmInputModel = nullptr;
    // The engine outlives the worker that searches through it.
    Vexmira::CPlaybackEvent m_playbackEvent;
    CEventSearchThread m_searchThread;
    std::vector<CEventPlaybackPlayWnd*> m_vecPlayWnds;
    // The playback half: panes, their group, the play controls, the time line's clicks and full screen.
    CEventPlaybackControl* m_pPlayback = nullptr;
    int m_iSearchKind = 0;
    QStandardItem* m_pSearchedStreamItem = nullptr;
    int m_iGroupLSH = -1;
    int m_iStreamLSH = -1;
    Vexmira::CHandle<Vexmira::CStream> m_hStream;
    Vexmira::CHandle<Vexmira::CAlarmIn> m_hAlarmIn;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    Vexmira::CHandle<Vexmira::CGroup> m_hGroup;
    std::unique_ptr<Vexmira::CObserverBridge> m_pDeviceBridge;
    // Set by Cancel: rows of the abandoned search that still arrive are dropped.
    bool m_bDropResults = false;
};
