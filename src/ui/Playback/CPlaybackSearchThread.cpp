/*
 * Runs the wanted searches one after the other on its own thread and stores what they find in the
 * shared page data, pane by pane. Start raises m_bRunning and starts the thread; run() first calls
 * the optional preparation, then the searches whose bits are set in m_iKinds, records ahead of the
 * rest, because the label and smart searches take their end time from the stored records. The
 * flag, guarded by m_mutex, is how OnStopThread asks for an end, and it is looked at between
 * panes. Found files become coloured segments through MakeSegment.
 */
#include "CPlaybackSearchThread.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/StreamQueries.h"
#include "CPlaybackPageData.h"
#include "CPlaybackWnd.h"
#include "InfoMgr/CStream.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CSingleton.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QMutexLocker>

#include <cstring>
#include <optional>

using namespace Vexmira;

namespace
{

// No value means the segment gets no brush. The card flag matters for three types: 7 is red with a
// card and green without, while 8 and 9 have a colour with a card alone.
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
    // The casts rely on GetType naming the real class of the file. For other kinds the outputs
    // stay untouched, so the caller sets them beforehand.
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

// Gives one span per file in the same order; the list must hold no null pointer, as each entry is
// dereferenced.
PlaybackSpans MakeSpans(const PlaybackFileList& files)
{
    PlaybackSpans spans;
    for (const PlaybackFilePtr& file : files)
        spans.append(CPlaybackSearchThread::MakeSegment(*file));
    return spans;
}

QString PaneName(CPlaybackRemote* p, const QString& strSeparator)
{
    // A stream handle that can't be resolved throws. The pane then goes without a name, so that
    // the message it was meant for still appears.
    try
    {
        return g_GetGroupStreamName(p->GetStream(), strSeparator);
    }
    catch (const CHandleException&)
    {
        return QString();
    }
}

QString ErrorText(CPlaybackRemote* p)
{
    // One 64-bit value carries two numbers: the upper half goes in as the unsigned first argument,
    // the lower half as the signed second. 0x0000000200000005 is looked up as 2 and 5.
    const uint64_t uError = p->GetErrorCode();
    return CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
        static_cast<uint32_t>(uError >> 32), static_cast<int32_t>(uError & 0xffffffffu));
}

} // namespace

// The page data is used from run() through this plain pointer, so it must outlive the thread.
CPlaybackSearchThread::CPlaybackSearchThread(CPlaybackPageData* pData, int iKinds)
    : m_pData(pData), m_iKinds(iKinds)
{
}

CPlaybackSearchThread::~CPlaybackSearchThread()
{
    // Blocks until run() has returned, since a QThread must not be destroyed while it runs. It
    // does not ask for a stop: without an earlier OnStopThread the remaining panes are searched
    // first.
    wait();
    // Pairs with the lock at the end of run(): what the thread did is ordered before what follows here.
    QMutexLocker lock(&m_mutex);
}

void CPlaybackSearchThread::Start()
{
    {
        QMutexLocker lock(&m_mutex);
        // The flag alone is not enough: after a stop it is down while run() may still be busy, and
        // isRunning() covers that time. Start then does nothing.
        if (m_bRunning || isRunning())
            return;
        // Raised here and not in run(), so that a stop arriving before the thread gets going is
        // not overwritten.
        m_bRunning = true;
    }
    start(QThread::InheritPriority);
}

void CPlaybackSearchThread::OnStopThread()
{
    QMutexLocker lock(&m_mutex);
    // Does not interrupt a search under way; ForEachPane sees the lowered flag before it takes the
    // next pane.
    m_bRunning = false;
}

bool CPlaybackSearchThread::IsRunning()
{
    QMutexLocker lock(&m_mutex);
    return m_bRunning;
}

CDateTimePair CPlaybackSearchThread::MakeSegment(const CPlaybackFile& file)
{
    CDateTimePair segment = CDateTimePair::FromSecs(file.GetRawStartTime(), file.GetRawEndTime());
    int iType = 0;
    bool bCard = false;
    if (ContinuousDetails(file, &iType, &bCard))
    {
        segment.SetRoleData(TIMELINE_ROLE_RECORD_TYPE, iType);
        // The type is set even where there is no colour: type 8 without a card gets its record
        // type but no brush.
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

void CPlaybackSearchThread::run()
{
    // Done on the worker, so slow preparation does not hold up the thread that called Start.
    if (m_before)
        m_before();
    // The bits are tested one by one, so kinds can be combined: 3 searches records, then smart
    // hits in the first pane.
    if (m_iKinds & KIND_RECORD_AND_LABEL)
        SearchRecords(true);
    if (m_iKinds & KIND_RECORD)
        SearchRecords(false);
    if (m_iKinds & KIND_SMART)
        SearchSmart();
    if (m_iKinds & KIND_LABEL)
        SearchLabels();
    // Also sent after a stop, so it tells that the thread is through, not that the panes were
    // completed.
    emit SendWriteOver();
    QMutexLocker lock(&m_mutex);
    m_bRunning = false;
}

CPlaybackRemote* CPlaybackSearchThread::SearchablePlayback(int i) const
{
    CPlaybackRemote* p = m_pData->PlaybackOf(i);
    if (!p)
        return nullptr;
    // A handle that throws counts as a pane without a camera, which keeps the exception from
    // leaving the thread.
    try
    {
        return p->GetStream().IsEmpty() ? nullptr : p;
    }
    catch (const CHandleException&)
    {
        return nullptr;
    }
}

bool CPlaybackSearchThread::ForEachPane(const std::function<void(int, CPlaybackRemote*)>& search)
{
    const int iFirst = m_pData->GetFirstSearchWnd();
    // With first pane 4 and a count of 3 this visits panes 4, 5 and 6.
    for (int i = iFirst; i < iFirst + m_pData->m_iSearchCount; ++i)
    {
        // Checked before a pane is begun: a stop during the last pane still counts as a complete
        // run.
        if (!IsRunning())
            return false;
        // A pane that no longer shows a camera keeps its earlier results.
        if (CPlaybackRemote* p = SearchablePlayback(i))
            search(i, p);
    }
    return true;
}

void CPlaybackSearchThread::SearchRecords(bool bWithLabels)
{
    QString strFailures;
    const bool bDone = ForEachPane(
        [&](int i, CPlaybackRemote* p)
        {
            // Starts empty, so storing it also drops the pane's earlier labels and smart hits,
            // which belonged to the former records.
            CPlaybackPageData::Results results;
            if (!p->SearchRecordFiles(&results.records, m_pData->m_tmStart, m_pData->m_tmEnd,
                                      m_pData->m_iFileType, m_pData->m_iLockFilter, m_pData->m_strCardNo))
            {
                // A failed search may leave a partial list; the pane gets an empty one, and the
                // failure joins a single message for the whole run.
                results.records.clear();
                strFailures += PaneName(p, QStringLiteral(": ")) + QStringLiteral(" ") + ErrorText(p) +
                               QStringLiteral("\n");
            }
            results.recordSpans = MakeSpans(results.records);
            m_pData->SetResults(i, results);
            // Labels are searched up to the end of the last record in the list, so without records
            // there is nothing to search.
            if (bWithLabels && !results.records.empty() && m_pData->CanTag(i))
                SearchPaneLabels(i, p, results.records.back()->GetRawEndTime());
        });
    // A stopped run stays silent, even when some panes had failed by then.
    if (!bDone)
        return;
    if (strFailures.isEmpty())
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Searching completed."),
                                                                              nullptr, false);
    else
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Failed to find file camera(s) are:") + QStringLiteral("\n") + strFailures, nullptr);
}

bool CPlaybackSearchThread::SearchPaneLabels(int i, CPlaybackRemote* p, int64_t i64End)
{
    // Works on the pane's present results and replaces the labels alone, so records and smart hits
    // survive.
    CPlaybackPageData::Results results = m_pData->ResultsOf(i);
    results.tags.clear();
    results.tagSpans.clear();
    const bool bFound = p->SearchRecordLabels(&results.tags, m_pData->m_tmStart, i64End, std::string());
    if (!bFound)
    {
        results.tags.clear();
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
            p->GetErrorCode(), PaneName(p, QStringLiteral(" ")), tr("Search for label files failed."),
            nullptr);
    }
    results.tagSpans = MakeSpans(results.tags);
    m_pData->SetResults(i, std::move(results));
    return bFound;
}

void CPlaybackSearchThread::SearchLabels()
{
    ForEachPane(
        [this](int i, CPlaybackRemote* p)
        {
            const PlaybackFileList records = m_pData->ResultsOf(i).records;
            // Records ending at 18:30 in a search up to midnight limit the labels to 18:30;
            // without records the full period applies.
            SearchPaneLabels(i, p, records.empty() ? m_pData->m_tmEnd : records.back()->GetRawEndTime());
        });
}

void CPlaybackSearchThread::SearchSmart()
{
    // Smart hits are searched in the first pane of the range, whatever the count.
    const int i = m_pData->GetFirstSearchWnd();
    if (!IsRunning())
        return;
    CPlaybackRemote* p = SearchablePlayback(i);
    // The index is checked here because m_vecWnd is indexed directly further down.
    if (!p || i < 0 || i >= static_cast<int>(m_pData->m_vecWnd.size()))
        return;
    CPlaybackPageData::Results results = m_pData->ResultsOf(i);
    if (results.records.empty())
        return;
    results.smart.clear();
    results.smartSpans.clear();
    // The condition block: the motion area, then the sensitivity as a 32-bit number.
    const std::vector<uint8_t>& scope = m_pData->m_vecWnd[static_cast<size_t>(i)]->MotionScope();
    std::vector<uint8_t> block(scope);
    const int32_t iLevel = m_pData->m_iSensitivity;
    // A scope of 100 bytes gives a block of 104 with the sensitivity at offset 100. It is copied
    // bytewise, as that offset need not be aligned for a 32-bit number.
    block.resize(scope.size() + sizeof(iLevel));
    std::memcpy(block.data() + scope.size(), &iLevel, sizeof(iLevel));
    const bool bFound =
        p->SearchSmartFiles(&results.smart, m_pData->m_tmStart, results.records.back()->GetRawEndTime(),
                            block.data(), static_cast<int>(block.size()));
    if (!bFound)
        results.smart.clear();
    results.smartSpans = MakeSpans(results.smart);
    // Stored before the message, so the page data is up to date whichever of the three outcomes is
    // reported.
    m_pData->SetResults(i, results);
    if (!bFound)
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
            p->GetErrorCode(), PaneName(p, QStringLiteral(" ")), QString(), nullptr);
    else if (!results.smart.empty())
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Searching completed."),
                                                                              nullptr, false);
    else
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            PaneName(p, QStringLiteral(" ")) + QStringLiteral(" ") + tr("no smart file."), nullptr);
}
