#pragma once
// The remote playback page's shared state: the search condition and its results, the panes and the
// playback object of each, the selected pane and the page widgets the panes drive.

#include "Playback/CPlaybackFile.h"
#include "Public/Model/CPlaybackRemoteEvent.h"
#include "Public/TimeLine/CDateTimePair.h"

#include <QList>
#include <QMutex>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CMultiTimeSlider;
class CPlaybackTagToolBar;
class CSplitLayout;
class CPlaybackWnd;
class CVolumeButton;
class CSlider;
class CToolButton;
class QCheckBox;
class QFrame;
class QToolButton;
class QWidget;

namespace Vexmira
{
class CPlaybackRemote;
class SynPlaybackRemote;
} // namespace Vexmira

using PlaybackSpans = QList<CDateTimePair>;

class CPlaybackPageData
{
public:
    CPlaybackPageData();
    ~CPlaybackPageData();
    CPlaybackPageData(const CPlaybackPageData&) = delete;
    CPlaybackPageData& operator=(const CPlaybackPageData&) = delete;

    QWidget* m_pPage = nullptr;
    int64_t m_tmStart;
    int64_t m_tmEnd;
    int m_iFileType = 255;
    int m_iLockFilter = 255;
    std::string m_strCardNo;
    CMultiTimeSlider* m_pMultiTimeSlider = nullptr;
    Vexmira::SynPlaybackRemote* m_pSynPlayback = nullptr;
    CVolumeButton* m_pVolumeBtn = nullptr;
    QToolButton* m_pFullScreenBtn = nullptr;
    QCheckBox* m_pSynchronousChkBox = nullptr;
    // The play area's split layout; owned.
    std::unique_ptr<CSplitLayout> m_pSplitLayout;
    std::vector<CPlaybackWnd*> m_vecWnd;
    // Shared with a search in flight, which may outlive the pane's hold on it.
    std::map<int, std::shared_ptr<Vexmira::CPlaybackRemote>> m_mapPlayback;
    int m_iSearchCount = 0;
    QFrame* m_pAnalysisFrame = nullptr;
    CPlaybackTagToolBar* m_pTagToolBar = nullptr;
    std::map<int, int> m_mapToolFrame;
    int m_iSensitivity = 1;
    QToolButton* m_pDrawAreaBtn = nullptr;
    QToolButton* m_pAllAreaBtn = nullptr;
    QToolButton* m_pClearAreaBtn = nullptr;
    CSlider* m_pSensitivitySlider = nullptr;
    QToolButton* m_pAnalysisBtn = nullptr;
    CToolButton* m_pPrevEventBtn = nullptr;
    CToolButton* m_pNextEventBtn = nullptr;
    QToolButton* m_pCloseAnalysisBtn = nullptr;
    int m_iFirstSearchWnd = 0;

    void SelectWindow(int i);
    void UpdateVolumeButton(int i, bool bSoundOpen);
    void SetVolumeEnabled(int i, bool bOn);
    CPlaybackWnd* CurrentWindow() const;
    Vexmira::CPlaybackRemote* CurrentPlayback() const;
    Vexmira::CPlaybackRemote* PlaybackOf(int i) const;
    std::shared_ptr<Vexmira::CPlaybackRemote> SharedPlaybackOf(int i) const;
    int GetCurWnd() const { return m_iCurWnd; }
    int GetFirstSearchWnd() const { return m_iFirstSearchWnd; }
    void SetFirstSearchWnd(int i) { m_iFirstSearchWnd = i; }
    // Stops and frees pane i's old object before p takes its place.
    void SetPlayback(int i, Vexmira::CPlaybackRemote* p);
    // Built on the notifying thread; an empty carrier when pane i has nothing to tell.
    CPlaybackRemoteEvent MakePlaybackEvent(int i, int a, int b);
    bool IsSynPlaying() const;
    bool ResumeSynPlayback();
    bool CanTag(int i) const;
    // Whether pane i's device belongs to the download family (tags, flow control); none when the pane
    // has no camera or it is gone.
    std::optional<bool> IsDownloadFamily(int i) const;
    bool CanSmartSearch(int i) const;
    // The floating frame of pane i: 0 none, 1 analysis frame, 2 tag tool bar.
    int& ToolFrame(int i) { return m_mapToolFrame[i]; }

    // ---- search results: a search swaps them in whole; readers get copies ----
    struct Results
    {
        Vexmira::PlaybackFileList records;
        Vexmira::PlaybackFileList smart;
        Vexmira::PlaybackFileList tags;
        PlaybackSpans recordSpans;
        PlaybackSpans smartSpans;
        PlaybackSpans tagSpans;
    };
    void SetResults(int i, Results results);
    Results ResultsOf(int i) const;
    std::map<int, Results> AllResults() const;
    void ClearResults(int i);
    void Reset();
    void ShowPlaybackError(int i);

private:
    void DeletePlayback(int i, std::shared_ptr<Vexmira::CPlaybackRemote> p);

    std::map<int, Results> m_mapResults;
    mutable QMutex m_resultsMutex;
    int m_iCurWnd = -1;
    QMutex m_mutex;
};
