/*
 * Runs a picture search on a worker thread and passes the results to the owner as table rows in
 * batches. SetSearchParam comes first, then Start; after each SignalSetSnapshotInfo the thread
 * sleeps until WakeUp or Stop. The search condition, the wake flag and the stop are set under one
 * mutex, and run copies the condition before it searches, so a later change counts for the next
 * run only. A search that fails or finds nothing ends in one SignalSnapshotSearchException instead
 * of rows.
 */
#include "RemoteSnapshotSearchThread.h"

#include "Playback/CRemotePictureSearch.h"
#include "Public/HandOff.h"
#include "Public/Table/CTreeViewItem.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

// Copying the bytes avoids a misaligned read from the byte array. The value is taken in the host's
// byte order, and the caller must keep at + 4 within CONDITION_BYTES.
uint32_t Read32(const std::array<uint8_t, RemoteSnapshotSearchThread::CONDITION_BYTES>& a, size_t at)
{
    uint32_t value = 0;
    std::memcpy(&value, a.data() + at, sizeof(value));
    return value;
}

QDR_TIME TimeAt(const std::array<uint8_t, RemoteSnapshotSearchThread::CONDITION_BYTES>& a, size_t at)
{
    QDR_TIME time{};
    std::memcpy(&time, a.data() + at, sizeof(time));
    return time;
}

} // namespace

RemoteSnapshotSearchThread::RemoteSnapshotSearchThread(Vexmira::CRemotePictureSearch* pSearch,
                                                       QObject* pParent)
    : QThread(pParent), m_pSearch(pSearch)
{
    Vexmira::MarkThreadEnd(this);
}

RemoteSnapshotSearchThread::~RemoteSnapshotSearchThread()
{
    // The stop comes first: a thread asleep in Deliver would otherwise never end, and the join
    // would hang.
    Stop();
    Vexmira::WaitJoined(this);
}

int64_t RemoteSnapshotSearchThread::NetTimeToTime(const QDR_TIME& time)
{
    // The fields are read as local time of this computer. An impossible date or time, such as
    // month 13, gives -1.
    const QDateTime local(
        QDate(static_cast<int>(time.year), static_cast<int>(time.month), static_cast<int>(time.day)),
        QTime(static_cast<int>(time.hour), static_cast<int>(time.minute), static_cast<int>(time.second)));
    return local.isValid() ? local.toSecsSinceEpoch() : -1;
}

void RemoteSnapshotSearchThread::SetSearchParam(int32_t lUserID,
                                                const std::array<uint8_t, CONDITION_BYTES>& aCondition)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_lUserID = lUserID;
    // The condition is taken apart by fixed offsets: channel at 4, type in the single byte at 8,
    // start time at 52 and stop time at 76. A change in the layout of the block has to be followed
    // here.
    m_iChannel = static_cast<int>(Read32(aCondition, 4));
    m_iType = aCondition[8];
    m_i64Start = NetTimeToTime(TimeAt(aCondition, 52));
    m_i64Stop = NetTimeToTime(TimeAt(aCondition, 76));
}

void RemoteSnapshotSearchThread::Start()
{
    if (isRunning())
        return;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        // Both flags are cleared before the thread starts, or a stop from the last search would
        // silence this one.
        m_bStop = false;
        m_bWoken = false;
    }
    start(QThread::InheritPriority);
}

void RemoteSnapshotSearchThread::Stop()
{
    // The search object is told first because run does not look at m_bStop while it is inside
    // Search. The flag then covers the time between batches and the wait in Deliver.
    if (m_pSearch != nullptr)
        m_pSearch->Stop();
    std::lock_guard<std::mutex> locker(m_mutex);
    m_bStop = true;
    m_wakeUp.notify_one();
}

void RemoteSnapshotSearchThread::WakeUp()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_bWoken = true;
    m_wakeUp.notify_one();
}

void RemoteSnapshotSearchThread::TakeHandOff() const
{
    // The counterpart of TsanRelease in Deliver, on the same address; a receiver calls it before
    // it reads rows that were built on the worker.
    Vexmira::TsanAcquire(this);
}

CTreeViewItem* RemoteSnapshotSearchThread::MakeRow(const Vexmira::tagRemotePicture& picture, int iIndex)
{
    auto* pItem = new CTreeViewItem(nullptr);
    pItem->SetItemText(0, QString::number(iIndex + 1));
    pItem->SetData(0, Qt::CheckStateRole, Qt::Unchecked);
    pItem->SetItemText(1, QString::fromStdString(picture.GetFileName()));
    // The stored index counts from 0 and is the picture's place in the search result, while the
    // number shown starts at 1.
    pItem->SetData(INDEX_COLUMN, Qt::UserRole, iIndex);
    pItem->SetItemText(2, QDateTime::fromSecsSinceEpoch(picture.GetTime()).toString("yyyy-MM-dd HH:mm:ss"));
    // The raw seconds, and below them the raw size, are kept beside the text, which is formatted
    // and rounded.
    pItem->SetData(2, Qt::UserRole, static_cast<qint64>(picture.GetTime()));
    // Whole KiB with 1 as the least: 10240 bytes show as 10K, 500 bytes as 1K.
    pItem->SetItemText(3, QStringLiteral("%1K").arg(std::max(1, picture.GetFileSize() / 1024)));
    pItem->SetData(3, Qt::UserRole, picture.GetFileSize());
    return pItem;
}

void RemoteSnapshotSearchThread::run()
{
    int32_t lUserID = -1;
    int iChannel = 0;
    int iType = 255;
    int64_t i64Start = 0;
    int64_t i64Stop = 0;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        lUserID = m_lUserID;
        iChannel = m_iChannel;
        iType = m_iType;
        i64Start = m_i64Start;
        i64Stop = m_i64Stop;
    }
    if (m_pSearch == nullptr)
        return;
    std::vector<Vexmira::tagRemotePicture*> vecPictures;
    m_pSearch->SetDevice(lUserID, iChannel);
    const bool bFound = m_pSearch->Search(&vecPictures, i64Start, i64Stop, iType, std::string());
    // Checked before the result, so that a search ended by Stop is not reported as failed.
    if (m_bStop)
        return;
    if (!bFound)
    {
        // Code 2 says that the search failed, code 0 below that it ran but found no picture.
        emit SignalSnapshotSearchException(2);
        return;
    }
    const int iTotal = static_cast<int>(vecPictures.size());
    if (iTotal == 0)
    {
        emit SignalSnapshotSearchException(0);
        return;
    }
    int iDelivered = 0;
    while (!m_bStop && iDelivered < iTotal)
    {
        // With 70 pictures and a BATCH of 50 this would give 50, then 70, the last list holding 20
        // rows.
        const int iEnd = std::min(iDelivered + BATCH, iTotal);
        QList<CTreeViewItem*> lstItems;
        lstItems.reserve(iEnd - iDelivered);
        for (int i = iDelivered; i < iEnd; ++i)
            lstItems << MakeRow(*vecPictures[static_cast<size_t>(i)], i);
        iDelivered = iEnd;
        Deliver(lstItems, iDelivered, iTotal);
    }
}

void RemoteSnapshotSearchThread::Deliver(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
{
    std::unique_lock<std::mutex> locker(m_mutex);
    // Cleared for each batch, or the wake-up for the previous one would let this wait pass at
    // once.
    m_bWoken = false;
    Vexmira::TsanRelease(this);
    // Emitting under the lock makes a WakeUp on the receiver's thread wait until this thread
    // sleeps, so it is not lost. A slot called directly on this thread would deadlock there.
    emit SignalSetSnapshotInfo(lstItems, iDelivered, iTotal);
    m_wakeUp.wait(locker, [this] { return m_bStop || m_bWoken; });
}

#include "moc_RemoteSnapshotSearchThread.cpp"
