/*
 * Searches recordings, labels and smart files for a run of playback panes and turns what it finds
 * into timeline segments. MakeRequest copies the condition and the panes' earlier results out of
 * the page data, Run works from that request and gathers an Outcome, and Apply writes the outcome
 * back and shows its notices. RunBehindWait chains the last two, with Run behind a wait dialog.
 * Inside Run a CSearchRun takes the kinds in a fixed order, records before smart files and labels,
 * because both of these look at the records found so far.
 */
#include "CPlaybackPaneSearch.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/StreamQueries.h"
#include "CPlaybackWnd.h"
#include "InfoMgr/CStream.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CSingleton.h"
#include "Public/OffGuiThread.h"

#include <QBrush>
#include <QColor>

#include <cstring>
#include <optional>

using namespace Vexmira;

namespace
{

// The card flag matters for types 7 to 9 only: 7 is red with it and green without, while 8 and 9
// are red and green with it and have no colour without. An empty result tells MakeSegment to set
// no brush.
std::optional<QColor> RecordColour(int iType, bool bCard)
{
    const QColor blue(103, 121, 254), red(255, 0, 0), green(141, 239, 41), violet(170, 111, 254);
    switch (iType)
    {
    case 0:
    case 6:
        return blue;
    case 1:
    case 2:
    case 3:
    case 4:
        return red;
    case 5:
        return green;
    case 7:
        return bCard ? red : green;
    case 8:
        return bCard ? std::optional<QColor>(red) : std::nullopt;
    case 9:
        return bCard ? std::optional<QColor>(green) : std::nullopt;
    case 10:
    case 11:
    case 12:
    case 13:
        return violet;
    default:
        return std::nullopt;
    }
}

// The continuous kinds' record type and card flag.
bool ContinuousDetails(const CPlaybackFile& file, int* pType, bool* pCard)
{
    // The casts rely on GetType naming the object's real class. For other types the outputs stay
    // as the caller set them, so the result must be tested before they are used.
    switch (file.GetType())
    {
    case CPlaybackFile::TYPE_DVR_CONTINUOUS:
        *pType = static_cast<const CDVRContinuousFile&>(file).GetLockState();
        *pCard = static_cast<const CDVRContinuousFile&>(file).HasCardNumber();
        return true;
    case CPlaybackFile::TYPE_NAS_CONTINUOUS:
        *pType = static_cast<const CNASContinuousFile&>(file).GetLockState();
        *pCard = static_cast<const CNASContinuousFile&>(file).HasCardNumber();
        return true;
    case CPlaybackFile::TYPE_NVR_CONTINUOUS:
        *pType = static_cast<const CNVRContinuousFile&>(file).GetLockState();
        *pCard = static_cast<const CNVRContinuousFile&>(file).HasCardNumber();
        return true;
    default:
        return false;
    }
}

PlaybackSpans MakeSpans(const PlaybackFileList& files)
{
    // One span per file in list order, so an index means the same item in both lists. The list
    // must hold no null pointer, as each entry is dereferenced.
    PlaybackSpans spans;
    for (const PlaybackFilePtr& file : files)
        spans.append(CPlaybackPaneSearch::MakeSegment(*file));
    return spans;
}

QString PaneName(CPlaybackRemote* p, const QString& strSeparator)
{
    try
    {
        return g_GetGroupStreamName(p->GetStream(), strSeparator);
    }
    catch (const CHandleException&)
    {
        // The pane's camera or its group was deleted meanwhile: the pane has no name to show.
        return QString();
    }
}

QString ErrorText(CPlaybackRemote* p)
{
    // The code packs two numbers: 0x0000000200000007 splits into 2 and 7. The low half is read as
    // signed, so 0xffffffff there becomes -1.
    const uint64_t uError = p->GetErrorCode();
    return CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
        static_cast<uint32_t>(uError >> 32), static_cast<int32_t>(uError & 0xffffffffu));
}

} // namespace

namespace
{

using Notices = std::vector<std::function<void()>>;

// Notices are queued as closures instead of shown, because the search may run on a worker thread
// and windows belong to the GUI thread. The text is captured by value, since the locals it came
// from are gone when Apply calls the closure.
void NoticeCorner(Notices& notices, const QString& strText)
{
    notices.emplace_back(
        [strText]
        { CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(strText, nullptr, false); });
}

void NoticeBox(Notices& notices, const QString& strText)
{
    notices.emplace_back([strText] { CBusinessInterfaceMgr::Instance()->ShowInformation(strText, nullptr); });
}

void NoticeError(Notices& notices, uint64_t uError, const QString& strName, const QString& strText)
{
    notices.emplace_back(
        [uError, strName, strText]
        { CBusinessInterfaceMgr::Instance()->ShowErrorInformation(uError, strName, strText, nullptr); });
}

// One search run: the panes' results as they grow, and what to tell.
class CSearchRun
{
public:
    CSearchRun(const CPlaybackPaneSearch::Request& request, const std::atomic<bool>& bStop)
        : m_request(request), m_bStop(bStop)
    {
    }

    CPlaybackPaneSearch::Outcome Run()
    {
        // Runs before any search, so a notice it adds is shown ahead of the search's own.
        if (m_request.before)
            m_request.before(m_outcome.notices);
        if (m_request.iKinds & CPlaybackPaneSearch::KIND_RECORD_AND_LABEL)
            SearchRecords(true);
        if (m_request.iKinds & CPlaybackPaneSearch::KIND_RECORD)
            SearchRecords(false);
        if (m_request.iKinds & CPlaybackPaneSearch::KIND_SMART)
            SearchSmart();
        if (m_request.iKinds & CPlaybackPaneSearch::KIND_LABEL)
            SearchLabels();
        // The outcome is moved out, so one CSearchRun serves for one Run.
        return std::move(m_outcome);
    }

private:
    // The pane's results so far: what this run found, else what the pane held.
    CPlaybackPageData::Results ResultsOf(const CPlaybackPaneSearch::Pane& pane) const
    {
        // The steps of a run build on each other through this lookup: labels searched after
        // records in the same run join the new records, while a label search alone starts from
        // pane.prior and so keeps the pane's old ones.
        const auto it = m_outcome.results.find(pane.iWnd);
        return it == m_outcome.results.end() ? pane.prior : it->second;
    }
    bool ForEachPane(const std::function<void(const CPlaybackPaneSearch::Pane&)>& search)
    {
        for (const CPlaybackPaneSearch::Pane& pane : m_request.panes)
        {
            // The flag is read between panes only, so a search already under way on a pane is
            // finished first.
            if (m_bStop.load())
                return false;
            search(pane);
        }
        return true;
    }
    void SearchRecords(bool bWithLabels);
    void SearchLabels();
    void SearchSmart();
    // Searches the pane's labels up to i64End into its results; false after a failure (told).
    bool SearchPaneLabels(const CPlaybackPaneSearch::Pane& pane, int64_t i64End);

    // Both references must outlive the run. The closure in RunBehindWait owns the request and a
    // share of the flag for that reason.
    const CPlaybackPaneSearch::Request& m_request;
    const std::atomic<bool>& m_bStop;
    CPlaybackPaneSearch::Outcome m_outcome;
};

void CSearchRun::SearchRecords(bool bWithLabels)
{
    QString strFailures;
    const bool bDone = ForEachPane(
        [&](const CPlaybackPaneSearch::Pane& pane)
        {
            CPlaybackRemote* p = pane.pRemote.get();
            // Starts empty rather than from ResultsOf, so a new record search also drops the
            // pane's earlier labels and smart files.
            CPlaybackPageData::Results results;
            if (!p->SearchRecordFiles(&results.records, m_request.tmStart, m_request.tmEnd,
                                      m_request.iFileType, m_request.iLockFilter, m_request.strCardNo))
            {
                // With the list empty, a failed pane gets no spans and skips the label search
                // below.
                results.records.clear();
                strFailures += PaneName(p, QStringLiteral(": ")) + QStringLiteral(" ") + ErrorText(p) +
                               QStringLiteral("\n");
            }
            results.recordSpans = MakeSpans(results.records);
            // This flag and the end time are taken before results is moved away. The move in turn
            // must precede SearchPaneLabels, which reads the records back through ResultsOf and
            // would otherwise join the labels to the old ones.
            const bool bTags = bWithLabels && !results.records.empty() && pane.bCanTag;
            const int64_t i64End = results.records.empty() ? 0 : results.records.back()->GetRawEndTime();
            m_outcome.results[pane.iWnd] = std::move(results);
            if (bTags)
                SearchPaneLabels(pane, i64End);
        });
    // A stopped run queues no summary, as its list of failures would be incomplete.
    if (!bDone)
        return;
    if (strFailures.isEmpty())
        NoticeCorner(m_outcome.notices, CPlaybackPaneSearch::tr("Searching completed."));
    else
        NoticeBox(m_outcome.notices, CPlaybackPaneSearch::tr("Failed to find file camera(s) are:") +
                                         QStringLiteral("\n") + strFailures);
}

bool CSearchRun::SearchPaneLabels(const CPlaybackPaneSearch::Pane& pane, int64_t i64End)
{
    CPlaybackRemote* p = pane.pRemote.get();
    // Works on a copy of the whole set and replaces only the labels, so records and smart files
    // survive the write back.
    CPlaybackPageData::Results results = ResultsOf(pane);
    results.tags.clear();
    results.tagSpans.clear();
    const bool bFound = p->SearchRecordLabels(&results.tags, m_request.tmStart, i64End, std::string());
    if (!bFound)
    {
        results.tags.clear();
        NoticeError(m_outcome.notices, p->GetErrorCode(), PaneName(p, QStringLiteral(" ")),
                    CPlaybackPaneSearch::tr("Search for label files failed."));
    }
    results.tagSpans = MakeSpans(results.tags);
    // Stored after a failure too, with the labels empty, so the pane does not go on showing labels
    // from an earlier search.
    m_outcome.results[pane.iWnd] = std::move(results);
    return bFound;
}

void CSearchRun::SearchLabels()
{
    ForEachPane(
        [this](const CPlaybackPaneSearch::Pane& pane)
        {
            // With a condition ending at 9000 and a last record ending at 5000, labels are
            // searched up to 5000; without records the search runs to 9000.
            const Vexmira::PlaybackFileList records = ResultsOf(pane).records;
            SearchPaneLabels(pane, records.empty() ? m_request.tmEnd : records.back()->GetRawEndTime());
        });
}

void CSearchRun::SearchSmart()
{
    // Smart search looks at the first pane of the search only.
    if (m_bStop.load() || m_request.panes.empty())
        return;
    const CPlaybackPaneSearch::Pane& pane = m_request.panes.front();
    CPlaybackRemote* p = pane.pRemote.get();
    CPlaybackPageData::Results results = ResultsOf(pane);
    // Without records there is no end time to search up to, so the pane's results stay as they are
    // and no notice is queued.
    if (results.records.empty())
        return;
    results.smart.clear();
    results.smartSpans.clear();
    // The condition block: the motion area, then the sensitivity as a 32-bit number.
    std::vector<uint8_t> block(pane.motionScope);
    const int32_t iLevel = m_request.iSensitivity;
    // A motion area of 96 bytes gives a block of 100, with the level in bytes 96 to 99 in the
    // machine's own byte order. An empty area leaves just the four bytes of the level.
    block.resize(pane.motionScope.size() + sizeof(iLevel));
    std::memcpy(block.data() + pane.motionScope.size(), &iLevel, sizeof(iLevel));
    const bool bFound =
        p->SearchSmartFiles(&results.smart, m_request.tmStart, results.records.back()->GetRawEndTime(),
                            block.data(), static_cast<int>(block.size()));
    if (!bFound)
        results.smart.clear();
    results.smartSpans = MakeSpans(results.smart);
    // Noted now because results is moved from on the next line.
    const bool bAny = !results.smart.empty();
    m_outcome.results[pane.iWnd] = std::move(results);
    if (!bFound)
        NoticeError(m_outcome.notices, p->GetErrorCode(), PaneName(p, QStringLiteral(" ")), QString());
    else if (bAny)
        NoticeCorner(m_outcome.notices, CPlaybackPaneSearch::tr("Searching completed."));
    else
        NoticeBox(m_outcome.notices, PaneName(p, QStringLiteral(" ")) + QStringLiteral(" ") +
                                         CPlaybackPaneSearch::tr("no smart file."));
}

} // namespace

CDateTimePair CPlaybackPaneSearch::MakeSegment(const CPlaybackFile& file)
{
    // A file of a kind not handled below keeps just these times, without a type or a brush.
    CDateTimePair segment = CDateTimePair::FromSecs(file.GetRawStartTime(), file.GetRawEndTime());
    int iType = 0;
    bool bCard = false;
    if (ContinuousDetails(file, &iType, &bCard))
    {
        // The type is stored even when RecordColour has no colour for it.
        segment.SetRoleData(TIMELINE_ROLE_RECORD_TYPE, iType);
        if (const std::optional<QColor> colour = RecordColour(iType, bCard))
            segment.SetRoleData(TIMELINE_ROLE_BRUSH, QBrush(*colour));
    }
    else if (file.GetType() == CPlaybackFile::TYPE_DVR_LABEL)
    {
        segment.SetRoleData(TIMELINE_ROLE_RECORD_TYPE, kLabelType);
        segment.SetRoleData(TIMELINE_ROLE_BRUSH, QBrush(QColor(255, 239, 11)));
    }
    else if (file.GetType() == CPlaybackFile::TYPE_DVR_SMART)
    {
        segment.SetRoleData(TIMELINE_ROLE_RECORD_TYPE, kSmartType);
        segment.SetRoleData(TIMELINE_ROLE_BRUSH, QBrush(QColor(255, 0, 0)));
    }
    return segment;
}

CPlaybackPaneSearch::Request CPlaybackPaneSearch::MakeRequest(const CPlaybackPageData& data, int iKinds)
{
    Request request;
    request.iKinds = iKinds;
    request.tmStart = data.m_tmStart;
    request.tmEnd = data.m_tmEnd;
    request.iFileType = data.m_iFileType;
    request.iLockFilter = data.m_iLockFilter;
    request.strCardNo = data.m_strCardNo;
    request.iSensitivity = data.m_iSensitivity;
    const int iFirst = data.GetFirstSearchWnd();
    // A first pane of 4 and a count of 3 visit panes 4, 5 and 6. Skipped panes leave no gap in
    // request.panes, so its front can be a later pane than iFirst, which the smart search check
    // below depends on.
    for (int i = iFirst; i < iFirst + data.m_iSearchCount; ++i)
    {
        std::shared_ptr<CPlaybackRemote> pRemote = data.SharedPlaybackOf(i);
        if (!pRemote)
            continue;
        // A pane that no longer shows a camera keeps its earlier results.
        if (pRemote->GetStream().IsEmpty())
            continue;
        Pane pane;
        pane.iWnd = i;
        // The shared hold keeps the playback object alive during the search even if the pane is
        // given another one meanwhile.
        pane.pRemote = std::move(pRemote);
        pane.bCanTag = data.CanTag(i);
        pane.prior = data.ResultsOf(i);
        // The area is copied from the pane's widget here, so that the search itself need not touch
        // a widget.
        if ((iKinds & KIND_SMART) && i < static_cast<int>(data.m_vecWnd.size()))
            pane.motionScope = data.m_vecWnd[static_cast<size_t>(i)]->MotionScope();
        request.panes.push_back(std::move(pane));
    }
    // Smart search looks at the first pane of the search only, and only while it shows a camera.
    if ((iKinds & KIND_SMART) && !request.panes.empty() && request.panes.front().iWnd != iFirst)
        request.panes.clear();
    return request;
}

CPlaybackPaneSearch::Outcome CPlaybackPaneSearch::Run(const Request& request, const std::atomic<bool>& bStop)
{
    return CSearchRun(request, bStop).Run();
}

void CPlaybackPaneSearch::Apply(CPlaybackPageData& data, Outcome outcome)
{
    // Results are stored before any notice is shown, so whatever runs while a message is open
    // already finds the new ones.
    for (auto& [i, results] : outcome.results)
        data.SetResults(i, std::move(results));
    for (const std::function<void()>& notice : outcome.notices)
        notice();
}

bool CPlaybackPaneSearch::RunBehindWait(QWidget* pParent, CPlaybackPageData& data, Request request)
{
    // The flag is shared because a cancelled worker can outlive this call and still reads it
    // before each pane.
    auto pStop = std::make_shared<std::atomic<bool>>(false);
    WaitDialogOptions options{tr("Search...")};
    options.bCancelAllowed = true;
    std::optional<Outcome> outcome = RunBehindWaitDialog(
        pParent, options, [pStop, request = std::move(request)] { return Run(request, *pStop); });
    if (!outcome)
    {
        // The worker ends on its own after the pane in hand; what it finds is dropped.
        pStop->store(true);
        return false;
    }
    // Reached only with a finished outcome, so the page data is never left with part of a search.
    Apply(data, std::move(*outcome));
    return true;
}
