/*
 * Runs one search per thread start: run() copies the condition, counts the matching rows and lets
 * RunPages read them page by page, turn them into table rows and hand them over through Deliver.
 * Deliver then sleeps until the page calls ContinueSearch or someone calls StopSearch. One mutex
 * guards the condition and the stop flag and also orders the signal against the answer.
 * SetSearchCondition has to come before StartSearch, since run() reads the condition once at its
 * beginning.
 */
#include "CLogSearchThread.h"

#include "CAlarmLogSearchData.h"
#include "CLogNameCache.h"
#include "COperatorLogSearchData.h"
#include "CSystemLogSearchData.h"
#include "InfoMgr/LocalLogMgr/CLocalLogSearch.h"
#include "Public/CError.h"
#include "Public/FormatDateTime.h"
#include "Public/HandOff.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

#include <QIcon>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Vexmira;

namespace
{

constexpr int kColumns = 8;
constexpr int kAttachmentColumn = 6;

QVariant Key(int iKey)
{
    // Stored as the unsigned number the keys are compared by: -1 reads 4294967295.
    return QVariant(static_cast<uint>(iKey));
}

// The overload is picked by the row type at compile time, so one RunPages body serves all three
// logs. The caller owns the returned object.
CLogSearchData* MakeData(const ALARM_LOG_DATA& row, int iIndex, CLogNameCache& names)
{
    return new CAlarmLogSearchData(row, iIndex, names);
}

CLogSearchData* MakeData(const tagOperationLogData& row, int iIndex, CLogNameCache& names)
{
    return new COperatorLogSearchData(&row, iIndex, names);
}

CLogSearchData* MakeData(const tagSystemLogData& row, int iIndex, CLogNameCache& names)
{
    return new CSystemLogSearchData(&row, iIndex, names);
}

} // namespace

CLogSearchThread::CLogSearchThread(QObject* pParent) : QThread(pParent)
{
    Vexmira::MarkThreadEnd(this);
}

CLogSearchThread::~CLogSearchThread()
{
    // A worker asleep in Deliver would not end by itself, so the stop has to come before the wait.
    StopSearch();
    Vexmira::WaitJoined(this);
}

void CLogSearchThread::TakeHandOff() const
{
    Vexmira::TsanAcquire(this);
}

void CLogSearchThread::SetSearchCondition(int iLogType, int iMinorType, int iUserLSH, int iGroupLSH,
                                          int iCameraLSH, qint64 i64Start, qint64 i64End)
{
    // A run in progress works on its own copy, so a change made now counts from the next start.
    std::unique_lock<std::mutex> locker(m_mutex);
    m_condition = {iLogType, iMinorType, iUserLSH, iGroupLSH, iCameraLSH, i64Start, i64End};
}

bool CLogSearchThread::StartSearch()
{
    // Tested before the flag is touched: clearing m_bStop during a run would undo a stop that was
    // already asked for.
    if (isRunning())
        return false;
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        // Cleared before start(), so a StopSearch that follows at once is kept; a stop asked for
        // while idle is dropped here.
        m_bStop = false;
    }
    start(QThread::InheritPriority);
    return !isFinished();
}

void CLogSearchThread::StopSearch()
{
    // Only asks for the end and returns at once. A batch still being built is delivered first,
    // then the loop sees the flag.
    std::unique_lock<std::mutex> locker(m_mutex);
    m_bStop = true;
    m_wakeUp.notify_all();
}

void CLogSearchThread::ContinueSearch()
{
    // Leaves no flag behind, so a call while no batch is waiting has no effect.
    std::unique_lock<std::mutex> locker(m_mutex);
    m_wakeUp.notify_all();
}

bool CLogSearchThread::IsStopped()
{
    // Takes the lock itself, and std::mutex is not recursive, so it must not be called with
    // m_mutex held.
    std::unique_lock<std::mutex> locker(m_mutex);
    return m_bStop;
}

void CLogSearchThread::Deliver(const QList<CTreeViewItem*>& lstItems, int iDone, int iTotal)
{
    // Emitted under the lock: the page's ContinueSearch needs the lock, so it cannot come before the
    // wait and no wake-up is lost.
    std::unique_lock<std::mutex> locker(m_mutex);
    Vexmira::TsanRelease(this);
    // The lock is held during the signal, so a slot connected directly would deadlock if it called
    // a method that locks.
    emit SetInfoToView(lstItems, iDone, iTotal);
    // A stop that came earlier has already sent its wake-up, and waiting now would miss it. The
    // wait gives up the mutex while asleep, which lets ContinueSearch and StopSearch in.
    if (!m_bStop)
        m_wakeUp.wait(locker);
}

CTreeViewItem* CLogSearchThread::MakeRow(const CLogSearchData& data, int iNumber)
{
    // The row has no parent yet and belongs to whoever receives it.
    auto* pItem = new CTreeViewItem(nullptr);
    pItem->SetData(0, Qt::DisplayRole, QString::number(iNumber));
    pItem->SetData(1, Qt::DisplayRole, QString::fromStdString(FormatDateTime(data.GetTime())));
    pItem->SetData(2, Qt::DisplayRole, LocalToQString(data.GetContent().c_str()));
    pItem->SetData(3, Qt::DisplayRole, LocalToQString(data.GetUserName().c_str()));
    pItem->SetData(4, Qt::DisplayRole, LocalToQString(data.GetServerName().c_str()));
    pItem->SetData(5, Qt::DisplayRole, LocalToQString(data.GetChannelName().c_str()));
    // Without an attachment column 6 gets no data at all, and AttachIcons skips the row because
    // its path is empty.
    if (!data.GetPixmap().empty())
    {
        pItem->SetData(kAttachmentColumn, VxRole::ButtonRole, true);
        pItem->SetData(kAttachmentColumn, VxRole::PixmapPathRole, QString::fromStdString(data.GetPixmap()));
        pItem->SetData(kAttachmentColumn, VxRole::DeviceKeyRole, Key(data.GetDeviceLSH()));
        pItem->SetData(kAttachmentColumn, VxRole::GroupKeyRole, Key(data.GetGroupLSH()));
        pItem->SetData(kAttachmentColumn, VxRole::StreamKeyRole, Key(data.GetStreamLSH()));
        pItem->SetData(kAttachmentColumn, VxRole::ClipKeyRole, Key(data.GetClipLSH()));
        pItem->SetData(kAttachmentColumn, VxRole::CaptureKeyRole, Key(data.GetCaptureLSH()));
    }
    pItem->SetData(7, Qt::DisplayRole, LocalToQString(data.GetNotation().c_str()));
    return pItem;
}

void CLogSearchThread::AttachIcons(const QList<CTreeViewItem*>& lstItems)
{
    for (CTreeViewItem* pItem : lstItems)
    {
        const QString strPath = pItem->Data(kAttachmentColumn, VxRole::PixmapPathRole).toString();
        if (!strPath.isEmpty())
            pItem->SetData(kAttachmentColumn, Qt::DecorationRole, QIcon(strPath));
    }
}

// With 1200 rows in pages of 500 the batches report 500, 1000 and 1200 of 1200. The last batch
// waits for the page as well, so the run ends only after that answer or a stop.
template <typename Row> void CLogSearchThread::RunPages(CLocalLogSearch& search, int iTotal)
{
    // Made anew for each run, so a later search sees names that changed in between.
    CLogNameCache names;
    std::vector<Row> vecRows;
    int iDone = 0;
    while (!IsStopped())
    {
        QList<CTreeViewItem*> lstItems;
        if (iDone < iTotal && search.NextPage(vecRows))
        {
            // A page may reach past the total, through the row limit or rows added since the
            // count: with 900 of 1000 done, a page of 500 gives only 100.
            const size_t uTake = std::min(vecRows.size(), static_cast<size_t>(iTotal - iDone));
            lstItems.reserve(static_cast<int>(uTake));
            for (size_t i = 0; i < uTake; ++i)
            {
                // The entry may point into vecRows, so it lives only for this pass and is gone
                // before NextPage fills the vector again.
                const std::unique_ptr<CLogSearchData> pData(MakeData(vecRows[i], iDone, names));
                ++iDone;
                lstItems.append(MakeRow(*pData, iDone));
            }
        }
        else
        {
            // Rows purged since they were counted: what was shown is all there is.
            iTotal = iDone;
        }
        // Also sent when no rows were left: the empty batch with done equal to total tells the
        // page that the search is complete.
        Deliver(lstItems, iDone, iTotal);
        if (iDone >= iTotal)
            break;
    }
}

void CLogSearchThread::run()
{
    LocalLogCondition condition;
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        condition = m_condition;
    }
    m_bCapped = false;
    // Any other log type ends the run without a batch.
    if (condition.iLogType >= 0 && condition.iLogType <= 2)
    {
        try
        {
            CLocalLogSearch search(condition);
            const int64_t i64Count = search.CountRows();
            m_bCapped = i64Count > CLocalLogSearch::kMaxRows;
            // Clamped while still 64 bits wide, so a huge count cannot overflow the int: 250,000
            // rows become 100,000 and m_bCapped is set.
            const int iTotal = static_cast<int>(std::clamp<int64_t>(i64Count, 0, CLocalLogSearch::kMaxRows));
            if (iTotal == 0)
            {
                if (!IsStopped())
                {
                    std::unique_lock<std::mutex> locker(m_mutex);
                    // An empty result is reported as 1 of 1, so it reads as complete without a
                    // total of zero. It bypasses Deliver, so no answer from the page is awaited.
                    emit SetInfoToView({}, 1, 1);
                }
            }
            else if (condition.iLogType == 0)
            {
                RunPages<ALARM_LOG_DATA>(search, iTotal);
            }
            else if (condition.iLogType == 1)
            {
                RunPages<tagOperationLogData>(search, iTotal);
            }
            else
            {
                RunPages<tagSystemLogData>(search, iTotal);
            }
        }
        catch (const CError&)
        {
            // A category without codes: the page offers none, so there is nothing to show.
        }
    }
    // A stop request ends with the run it was meant for.
    std::unique_lock<std::mutex> locker(m_mutex);
    m_bStop = false;
}

#include "moc_CLogSearchThread.cpp"
