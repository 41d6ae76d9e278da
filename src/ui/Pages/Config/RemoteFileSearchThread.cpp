/*
 * Drains an open device search on a worker thread, closes it, and passes the results to the owner
 * as table rows, one batch at a time. The owner sets the find handle, then calls Start; for each
 * batch signal it claims the rows with TakeHandOff and then calls WakeUp for the next. The mutex
 * guards the handle, the wake flag and the pending rows, which belong to this object until they
 * are claimed. Rows nobody claims are deleted here, so a receiver whose claim fails must not touch
 * them.
 */
#include "RemoteFileSearchThread.h"

#include "Public/HandOff.h"
#include "Public/Table/CTreeViewItem.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr unsigned long kFileBusySleepMs = 5;

QString TimeText(const QDR_TIME& t)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                             t.second);
}

} // namespace

RemoteFileSearchThread::RemoteFileSearchThread(QObject* pParent) : QThread(pParent)
{
    // Both types travel in signals or variants; a signal queued to another thread can only carry
    // registered types.
    qRegisterMetaType<QDR_FINDDATA_V30>("QDR_FINDDATA_V30");
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    Vexmira::MarkThreadEnd(this);
}

RemoteFileSearchThread::~RemoteFileSearchThread()
{
    // The thread must have ended before the pending rows are deleted, since Deliver could still
    // add to them.
    Stop();
    Vexmira::WaitJoined(this);
    std::lock_guard<std::mutex> locker(m_mutex);
    DropPending();
}

void RemoteFileSearchThread::SetCheckable(bool bCheckable)
{
    // The flag is read for each row as it is built, so a change during a search affects only the
    // rows still to come.
    m_bCheckable = bCheckable;
}

// The caller must hold m_mutex.
void RemoteFileSearchThread::DropPending()
{
    qDeleteAll(m_lstPending);
    m_lstPending.clear();
}

void RemoteFileSearchThread::SetFindHandle(int32_t iHandle)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_iHandle = iHandle;
}

void RemoteFileSearchThread::Start()
{
    if (isRunning())
        return;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        // A stop left from the last search would end run before it read a file.
        m_bStop = false;
        m_bWoken = false;
        DropPending();
    }
    start(QThread::InheritPriority);
}

void RemoteFileSearchThread::Stop()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // Set under the lock so that the notification cannot fall between Deliver's check of the flag
    // and its sleep. Stop does not wait: a device call in progress finishes first.
    m_bStop = true;
    m_wakeUp.notify_one();
}

void RemoteFileSearchThread::WakeUp()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_bWoken = true;
    m_wakeUp.notify_one();
}

bool RemoteFileSearchThread::TakeHandOff(const QList<CTreeViewItem*>& lstItems)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    Vexmira::TsanAcquire(this);
    // A queued signal can arrive after its batch was dropped. Comparing the pointers, without
    // following them, shows whether these rows are still the pending ones; on true they belong to
    // the caller.
    if (lstItems.isEmpty() || m_lstPending != lstItems)
        return false;
    m_lstPending.clear();
    return true;
}

QDR_FINDDATA_V30 RemoteFileSearchThread::RecordOf(const QVariant& value)
{
    // A variant that holds something else yields an all-zero record.
    return value.canConvert<QDR_FINDDATA_V30>() ? value.value<QDR_FINDDATA_V30>() : QDR_FINDDATA_V30{};
}

QDR_FINDDATA_V30 RemoteFileSearchThread::RecordOf(const CTreeViewItem& item)
{
    return RecordOf(item.Data(RECORD_COLUMN, Qt::UserRole));
}

CTreeViewItem* RemoteFileSearchThread::MakeRow(const QDR_FINDDATA_V30& data, int iNumber, bool bCheckable)
{
    auto* pItem = new CTreeViewItem(nullptr);
    pItem->SetItemText(0, QString::number(iNumber));
    if (bCheckable)
        pItem->SetData(0, Qt::CheckStateRole, Qt::Unchecked);
    // The name is read within its field: a device may fill all of it without a zero.
    pItem->SetItemText(1, QString::fromLocal8Bit(data.fileName, static_cast<qsizetype>(::strnlen(
                                                                    data.fileName, sizeof(data.fileName)))));
    // Bytes become whole MiB, with 1 as the least: 5242880 gives 5M, and 300000 would give 0 but
    // shows 1M.
    pItem->SetItemText(2, QStringLiteral("%1M").arg(std::max<uint32_t>(1, data.fileSize >> 20)));
    pItem->SetItemText(3, TimeText(data.start));
    pItem->SetItemText(4, TimeText(data.stop));
    pItem->SetItemText(5, data.locked != 0 ? tr("Locked") : tr("Unlocked"));
    pItem->SetData(RECORD_COLUMN, Qt::UserRole, QVariant::fromValue(data));
    return pItem;
}

void RemoteFileSearchThread::run()
{
    int32_t iHandle = -1;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        iHandle = m_iHandle;
        // The handle is taken out because it is closed below; another Start without a new one
        // finds -1 and reports an empty result.
        m_iHandle = -1;
    }
    std::vector<QDR_FINDDATA_V30> vecFiles;
    if (iHandle >= 0)
    {
        QDR_FINDDATA_V30 data{};
        while (!m_bStop)
        {
            std::memset(&data, 0, sizeof(data));
            const int32_t iResult = QDR_FindNextFile_V30(iHandle, &data);
            if (iResult == QDR_FIND_FOUND)
                vecFiles.push_back(data);
            else if (iResult == QDR_FIND_BUSY)
                // A busy device gives nothing to wait on: it is asked again after a short pause.
                QThread::msleep(kFileBusySleepMs);
            else
                break;
        }
        // Reached after a stop as well as after the last file, so a handle that was taken is
        // closed either way.
        QDR_FindClose_V30(iHandle);
    }
    if (m_bStop)
        return;
    const int iTotal = static_cast<int>(vecFiles.size());
    if (iTotal == 0)
    {
        emit SetFileInfoNullToView();
        return;
    }
    int iDelivered = 0;
    while (!m_bStop && iDelivered < iTotal)
    {
        // 120 files go out as 50, 50 and 20 rows, with iDelivered at 50, 100 and 120.
        const int iEnd = std::min(iDelivered + BATCH, iTotal);
        QList<CTreeViewItem*> lstItems;
        lstItems.reserve(iEnd - iDelivered);
        for (int i = iDelivered; i < iEnd; ++i)
            lstItems << MakeRow(vecFiles[static_cast<size_t>(i)], i + 1, m_bCheckable);
        iDelivered = iEnd;
        Deliver(lstItems, iDelivered, iTotal);
    }
}

void RemoteFileSearchThread::Deliver(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
{
    // Emitted under the lock: WakeUp needs the lock, so it cannot come before the wait.
    std::unique_lock<std::mutex> locker(m_mutex);
    m_bWoken = false;
    // A batch woken past without a claim is nobody's: its rows go before the next one is sent.
    DropPending();
    m_lstPending = lstItems;
    Vexmira::TsanRelease(this);
    // The receiver must run on another thread through a queued connection: called directly, its
    // TakeHandOff or WakeUp would block on the mutex held here. The wait below releases it.
    emit SetFileInfoToView(lstItems, iDelivered, iTotal);
    m_wakeUp.wait(locker, [this] { return m_bStop || m_bWoken; });
}

#include "moc_RemoteFileSearchThread.cpp"
