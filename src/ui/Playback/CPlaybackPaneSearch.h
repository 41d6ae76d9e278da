#pragma once
// Searches the recordings, labels or smart hits of the panes of a playback search and turns them into
// time-line segments. The request is taken from the page on the GUI thread, the search runs on a
// worker behind the wait dialog and hands back what it found by value; the page takes it in only when
// the search was not cancelled, so a late answer changes nothing.

#include "CPlaybackPageData.h"
#include "Playback/CPlaybackFile.h"
#include "Public/TimeLine/CDateTimePair.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace Vexmira
{
class CPlaybackRemote;
} // namespace Vexmira

class CPlaybackPaneSearch
{
    Q_DECLARE_TR_FUNCTIONS(CPlaybackPaneSearch)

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

    struct Pane
    {
        int iWnd = 0;
        // Shared with the page: a pane closed while a cancelled search still runs on it stays alive
        // until the search lets go.
        std::shared_ptr<Vexmira::CPlaybackRemote> pRemote;
        bool bCanTag = false;
        // What the pane holds now: labels and smart hits are searched up to the end of its records.
        CPlaybackPageData::Results prior;
        std::vector<uint8_t> motionScope;
    };
    struct Request
    {
        int iKinds = 0;
        int64_t tmStart = 0;
        int64_t tmEnd = 0;
        int iFileType = 255;
        int iLockFilter = 255;
        std::string strCardNo;
        int32_t iSensitivity = 1;
        std::vector<Pane> panes;
        // Runs on the worker before the searches, e.g. the device logins the search needs; what it
        // has to tell goes into the notices.
        std::function<void(std::vector<std::function<void()>>& notices)> before;
    };
    struct Outcome
    {
        std::map<int, CPlaybackPageData::Results> results;
        // What the search tells the user, shown on the GUI thread once the results are in.
        std::vector<std::function<void()>> notices;
    };

    // The request for the page's search panes (those that show a camera), taken on the GUI thread.
    static Request MakeRequest(const CPlaybackPageData& data, int iKinds);
    // The search itself, on the worker: it reads only the request; a set bStop ends it between panes.
    static Outcome Run(const Request& request, const std::atomic<bool>& bStop);
    // On the GUI thread: the results go into the page data, then the notices show.
    static void Apply(CPlaybackPageData& data, Outcome outcome);
    // Runs the request behind the wait dialog and applies its outcome; false when the user cancelled,
    // which returns at once and leaves the page as it was.
    static bool RunBehindWait(QWidget* pParent, CPlaybackPageData& data, Request request);
    // The time-line segment of one found file, with its type and colour where the kind has them.
    static CDateTimePair MakeSegment(const Vexmira::CPlaybackFile& file);
};
