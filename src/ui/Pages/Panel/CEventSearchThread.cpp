/*
 * Carries one search from the page's request back to the page: a setter stores handle and times,
 * StartSearch starts the thread, and run asks m_pEngine for the files and signals them in blocks.
 * Between blocks run sleeps on m_wakeUp until ContinueSearch or StopSearch is called. m_mutex
 * guards m_bStop and covers the check before the sleep, so no wake-up is lost. The search settings
 * have no lock and must be in place before StartSearch.
 */
#include "CEventSearchThread.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Playback/CPlaybackEvent.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/FormatDateTime.h"
#include "Public/HandOff.h"

#include <algorithm>

using namespace Vexmira;

CEventSearchThread::CEventSearchThread()
{
    MarkThreadEnd(this);
}

CEventSearchThread::~CEventSearchThread()
{
    // The stop has to come first: run may be asleep on m_wakeUp, and a join would then never end.
    StopSearch();
    WaitJoined(this);
}

void CEventSearchThread::SetMotionSearch(const CHandle<CChannel>& hChannel, qint64 i64Start, qint64 i64End)
{
    // The flag alone decides which handle run uses, so an m_hAlarmIn left from an earlier search
    // does no harm.
    m_bMotion = true;
    m_hChannel = hChannel;
    m_i64Start = i64Start;
    m_i64End = i64End;
}

void CEventSearchThread::SetAlarmInSearch(const CHandle<CAlarmIn>& hAlarmIn, qint64 i64Start, qint64 i64End)
{
    m_bMotion = false;
    m_hAlarmIn = hAlarmIn;
    m_i64Start = i64Start;
    m_i64End = i64End;
}

bool CEventSearchThread::StartSearch()
{
    if (isRunning())
        return true;
    // Cleared here and not in run, so that a StopSearch right after the start is not wiped out.
    SetStopped(false);
    start(QThread::InheritPriority);
    return false;
}

void CEventSearchThread::StopSearch()
{
    std::lock_guard lock(m_mutex);
    m_bStop = true;
    m_wakeUp.notify_all();
}

void CEventSearchThread::ContinueSearch()
{
    std::lock_guard lock(m_mutex);
    // No flag changes: the worker wakes and either sends the next block or, after the last one,
    // leaves its loop.
    m_wakeUp.notify_all();
}

bool CEventSearchThread::IsStopped()
{
    std::lock_guard lock(m_mutex);
    return m_bStop;
}

void CEventSearchThread::SetStopped(bool bStop)
{
    std::lock_guard lock(m_mutex);
    m_bStop = bStop;
}

CTreeViewItem* CEventSearchThread::MakeRow(qint64 i64Start, const QString& strType)
{
    auto* pItem = new CTreeViewItem(nullptr);
    pItem->SetData(0, Qt::DisplayRole, QString::fromStdString(FormatDateTime(i64Start)));
    pItem->SetData(1, Qt::DisplayRole, strType);
    return pItem;
}

void CEventSearchThread::run()
{
    m_bFound = false;
    if (m_pEngine == nullptr)
        return;
    // A device gone meanwhile is left for the search to report; a failed login shows as its error.
    if (const auto pDevice = m_hDevice.TryPin(); pDevice && !pDevice->IsLogin())
        pDevice->Login();
    m_bFound = m_bMotion ? m_pEngine->FindEventFiles(m_hChannel, m_i64Start, m_i64End)
                         : m_pEngine->FindEventFiles(m_hAlarmIn, m_i64Start, m_i64End);
    if (!m_bFound)
    {
        emit SignalSearchFail();
        const uint64_t u64Error = m_pEngine->GetErrorCode();
        // The upper 32 bits go in unsigned and the lower 32 signed: 0x00000002FFFFFFFF becomes 2
        // and -1.
        emit SendSearchError(CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
            static_cast<uint32_t>(u64Error >> 32), static_cast<int32_t>(u64Error & 0xFFFFFFFFu)));
        SetStopped(true);
        return;
    }
    const QString strType = m_bMotion ? tr("Motion Detection") : tr("Alarm Input");
    const PlaybackFileList files = m_pEngine->GetFoundFiles();
    const int iTotal = static_cast<int>(files.size());
    int iDelivered = 0;
    QList<CDateTimePair> lstPairs;
    while (!IsStopped())
    {
        if (iTotal == 0)
        {
            SetStopped(true);
            break;
        }
        // With 1200 files the blocks end at 500, 1000 and 1200. lstItems starts afresh for each
        // while lstPairs grows, so the second block brings 500 rows and 1000 spans.
        const int iEnd = std::min(iDelivered + PageRows, iTotal);
        QList<CTreeViewItem*> lstItems;
        for (int i = iDelivered; i < iEnd; ++i)
        {
            // The event as found (without the lead-in a pane plays), in 64-bit seconds throughout.
            const qint64 i64Start = files[static_cast<size_t>(i)]->GetRawStartTime();
            const qint64 i64Stop = files[static_cast<size_t>(i)]->GetRawEndTime();
            lstItems.append(MakeRow(i64Start, strType));
            lstPairs.append(CDateTimePair::FromSecs(i64Start, i64Stop));
        }
        iDelivered = iEnd;
        {
            // Emitted under the lock: the page's ContinueSearch needs it, so its wake-up cannot come
            // before the wait.
            std::unique_lock lock(m_mutex);
            // std::mutex is not recursive, so a slot that runs directly on this thread must not
            // call StopSearch or ContinueSearch.
            emit SetTimeToView(lstPairs);
            emit SetInfoToView(lstItems, iDelivered, iTotal);
            if (!m_bStop)
                m_wakeUp.wait(lock);
        }
        if (iDelivered >= iTotal)
            SetStopped(true);
    }
    emit SendWriteOver();
    SetStopped(false);
}

#include "moc_CEventSearchThread.cpp"
