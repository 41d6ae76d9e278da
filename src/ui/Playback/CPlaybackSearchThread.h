#pragma once
// Searches the recordings, labels or smart hits of the panes of a playback search away from the GUI
// thread and turns them into time-line segments in the page data.

#include "Playback/CPlaybackFile.h"
#include "Public/TimeLine/CDateTimePair.h"

#include <QMutex>
#include <QString>
#include <QThread>

#include <functional>

class CPlaybackPageData;

namespace Vexmira
{
class CPlaybackRemote;
} // namespace Vexmira

class CPlaybackSearchThread : public QThread
{
    Q_OBJECT

public:
    enum Kind : int
    {
        KIND_RECORD = 1,
        KIND_SMART = 2,
        KIND_LABEL = 4,
        KIND_RECORD_AND_LABEL = 8,
    };
    static constexpr int kLabelType = 101;
    static constexpr int kSmartType = 100;

    CPlaybackSearchThread(CPlaybackPageData* pData, int iKinds);
    ~CPlaybackSearchThread() override;

    void Start();
    // Runs on the worker before the searches, e.g. the device logins the search needs.
    void SetBeforeSearch(std::function<void()> before) { m_before = std::move(before); }
    // The time-line segment of one found file, with its type and colour where the kind has them.
    static CDateTimePair MakeSegment(const Vexmira::CPlaybackFile& file);

public slots:
    void OnStopThread();

signals:
    void SignalSearchFail();
    void SendWriteOver();
    void SendSearchError(QString strError);

protected:
    void run() override;

private:
    bool IsRunning();
    // The pane's playback object when it still shows a camera; null otherwise.
    Vexmira::CPlaybackRemote* SearchablePlayback(int i) const;
    // Runs search on each searchable pane of the search; false when stopped on the way.
    bool ForEachPane(const std::function<void(int, Vexmira::CPlaybackRemote*)>& search);
    void SearchRecords(bool bWithLabels);
    void SearchLabels();
    void SearchSmart();
    // Searches pane i's labels up to i64End into its results; false after a failure (reported).
    bool SearchPaneLabels(int i, Vexmira::CPlaybackRemote* p, int64_t i64End);

    CPlaybackPageData* m_pData;
    const int m_iKinds;
    std::function<void()> m_before;
    bool m_bRunning = false;
    QMutex m_mutex;
};
