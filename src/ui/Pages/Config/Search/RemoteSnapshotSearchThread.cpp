/*
 * Runs a picture search on a worker thread and passes the result to the owner in paced batches.
 * The owner calls SetSearchParam, then Start; run copies the parameters under the mutex, blocks in
 * the search object, then builds rows and gives each batch to m_handOff, which holds the thread
 * until the rows are taken. Stop reaches both places where run can wait, the search and the
 * hand-off. A failed search and an empty result go out through the exception signal instead of
 * rows.
 */
#include "RemoteSnapshotSearchThread.h"

#include "Public/FormatDateTime.h"
#include "Public/HandOff.h"
#include "Public/Table/CTreeViewItem.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

namespace
{

uint32_t Read32(const std::array<uint8_t, RemoteSnapshotSearchThread::CONDITION_BYTES>& a, size_t at)
{
    // Copied rather than cast, since the offset need not be aligned; the caller must keep at + 4
    // within the array.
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
    qRegisterMetaType<Vexmira::tagRemotePicture>("CPictureFile");
    Vexmira::MarkThreadEnd(this);
}

RemoteSnapshotSearchThread::~RemoteSnapshotSearchThread()
{
    // Stop must precede the wait: run may be held in the search or in a delivery, and it uses
    // members that die with this object.
    Stop();
    Vexmira::WaitJoined(this);
}

int64_t RemoteSnapshotSearchThread::NetTimeToTime(const QDR_TIME& time)
{
    // timegm would carry 30 February over into March, so impossible dates and times are refused
    // first.
    if (!QDate::isValid(static_cast<int>(time.year), static_cast<int>(time.month),
                        static_cast<int>(time.day)) ||
        !QTime::isValid(static_cast<int>(time.hour), static_cast<int>(time.minute),
                        static_cast<int>(time.second)))
        return -1;
    std::tm fields{};
    fields.tm_year = static_cast<int>(time.year) - 1900;
    fields.tm_mon = static_cast<int>(time.month) - 1;
    fields.tm_mday = static_cast<int>(time.day);
    fields.tm_hour = static_cast<int>(time.hour);
    fields.tm_min = static_cast<int>(time.minute);
    fields.tm_sec = static_cast<int>(time.second);
    // The wall time read as if it were UTC: local times compare by it.
    const int64_t i64Wall = static_cast<int64_t>(::timegm(&fields));
    // Gives the local clock reading at an instant on the same as-if-UTC scale as i64Wall, so the
    // two compare directly.
    const auto wallOf = [](int64_t i64Instant)
    {
        const time_t t = static_cast<time_t>(i64Instant);
        std::tm local{};
        ::localtime_r(&t, &local);
        return static_cast<int64_t>(::timegm(&local));
    };
    std::tm request = fields;
    request.tm_isdst = -1;
    const int64_t i64Time = static_cast<int64_t>(std::mktime(&request));
    // mktime shifts a time inside a spring gap, so its answer counts only if it reads back as the
    // requested wall time.
    if (i64Time != -1 && wallOf(i64Time) == i64Wall)
        return i64Time;
    // No instant shows this wall time: the first one past it is where the clocks jumped. Offsets stay
    // within a day, and one day holds at most one jump.
    int64_t i64Low = i64Wall - 16 * 3600;
    int64_t i64High = i64Wall + 16 * 3600;
    // Bisects for the earliest instant whose local reading is not before the request. Where clocks
    // go from 02:00 to 03:00 at 01:00 UTC, a request for 02:30 finds 01:59:59 just before the jump
    // and 03:00 at it, so the result is 01:00 UTC.
    while (i64Low < i64High)
    {
        const int64_t i64Mid = i64Low + (i64High - i64Low) / 2;
        if (wallOf(i64Mid) >= i64Wall)
            i64High = i64Mid;
        else
            i64Low = i64Mid + 1;
    }
    return i64Low;
}

void RemoteSnapshotSearchThread::SetSearchParam(int32_t lUserID,
                                                const std::array<uint8_t, CONDITION_BYTES>& aCondition)
{
    std::lock_guard<std::mutex> locker(m_mtxParams);
    m_lUserID = lUserID;
    m_iChannel = static_cast<int>(Read32(aCondition, 4));
    m_iType = aCondition[8];
    m_i64Start = NetTimeToTime(TimeAt(aCondition, 52));
    m_i64Stop = NetTimeToTime(TimeAt(aCondition, 76));
}

void RemoteSnapshotSearchThread::Start()
{
    if (isRunning())
        return;
    // Reset comes before start because the new run tests this same hand-off for a stop.
    m_handOff.Reset();
    start(QThread::InheritPriority);
}

void RemoteSnapshotSearchThread::Stop()
{
    if (m_pSearch != nullptr)
        m_pSearch->Stop();
    m_handOff.Stop();
}

void RemoteSnapshotSearchThread::WakeUp()
{
    m_handOff.WakeUp();
}

bool RemoteSnapshotSearchThread::TakeHandOff(const QList<CTreeViewItem*>& lstItems)
{
    return m_handOff.TakeHandOff(lstItems);
}

CTreeViewItem* RemoteSnapshotSearchThread::MakeRow(const Vexmira::tagRemotePicture& picture, int iIndex)
{
    auto* pItem = new CTreeViewItem(nullptr);
    pItem->SetItemText(0, QString::number(iIndex + 1));
    pItem->SetData(0, Qt::CheckStateRole, Qt::Unchecked);
    pItem->SetItemText(1, QString::fromStdString(picture.GetFileName()));
    pItem->SetData(PICTURE_COLUMN, Qt::UserRole, QVariant::fromValue(picture));
    pItem->SetItemText(2, QString::fromStdString(Vexmira::FormatDateTime(picture.GetTime())));
    pItem->SetData(2, Qt::UserRole, static_cast<qint64>(picture.GetTime()));
    // Whole units of 1024 bytes, rounded down but at least 1: 500 bytes show as 1K, 2500 as 2K.
    // The exact size stays under UserRole.
    pItem->SetItemText(3, QStringLiteral("%1K").arg(std::max(1, picture.GetFileSize() >> 10)));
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
        // Copied out so that the lock is not held during the long search.
        std::lock_guard<std::mutex> locker(m_mtxParams);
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
    // A search ended by Stop failed as well: the owner hears of it like any other failure.
    if (!bFound)
    {
        emit SignalSnapshotSearchException(2);
        return;
    }
    // A stop that arrives after a successful search ends the run without a signal.
    if (m_handOff.IsStopped())
        return;
    const int iTotal = static_cast<int>(vecPictures.size());
    if (iTotal == 0)
    {
        emit SignalSnapshotSearchException(0);
        return;
    }
    int iDelivered = 0;
    while (!m_handOff.IsStopped() && iDelivered < iTotal)
    {
        // With 1200 pictures the batches end at 500, 1000 and 1200; row numbers run on across them
        // because MakeRow gets the overall index.
        const int iEnd = std::min(iDelivered + BATCH, iTotal);
        QList<CTreeViewItem*> lstItems;
        lstItems.reserve(iEnd - iDelivered);
        for (int i = iDelivered; i < iEnd; ++i)
            lstItems << MakeRow(*vecPictures[static_cast<size_t>(i)], i);
        // Advanced before the delivery, so the count in the signal includes this batch.
        iDelivered = iEnd;
        m_handOff.Deliver(lstItems, [&] { emit SignalSetSnapshotInfo(lstItems, iDelivered, iTotal); });
    }
}

#include "moc_RemoteSnapshotSearchThread.cpp"
