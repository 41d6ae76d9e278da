/*
 * Drains a device's record-file search on a worker thread and then gives the owner table rows in
 * batches. The owner sets the find handle, calls Start, claims each batch with TakeHandOff and
 * calls WakeUp for the next. The handle passes through an atomic, while stop, waiting and row
 * ownership lie with the hand-off object. The total is known before the first batch goes out,
 * since the whole search is read first.
 */
#include "RemoteFileSearchThread.h"

#include "Public/HandOff.h"
#include "Public/Table/CTreeViewItem.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

constexpr unsigned long kFileBusySleepMs = 5;

// Pads with zeros to a fixed width, for example 2024-03-05 07:08:09.
QString TimeText(const QDR_TIME& t)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                             t.second);
}

} // namespace

RemoteFileSearchThread::RemoteFileSearchThread(QObject* pParent) : QThread(pParent)
{
    qRegisterMetaType<QDR_FINDDATA_V30>("QDR_FINDDATA_V30");
    Vexmira::MarkThreadEnd(this);
}

// The stop must come before the wait: run may be waiting for a batch to be taken, and the hand-off
// it uses must outlive it.
RemoteFileSearchThread::~RemoteFileSearchThread()
{
    Stop();
    Vexmira::WaitJoined(this);
}

// Read again for every row, so a change during a run applies to the rows not yet built.
void RemoteFileSearchThread::SetCheckable(bool bCheckable)
{
    m_bCheckable = bCheckable;
}

// The thread takes over the handle: the next run reads it and closes it.
void RemoteFileSearchThread::SetFindHandle(int32_t iHandle)
{
    m_iHandle = iHandle;
}

void RemoteFileSearchThread::Start()
{
    if (isRunning())
        return;
    // Must come before start: a reset made later could wipe out a stop asked for in between.
    m_handOff.Reset();
    start(QThread::InheritPriority);
}

void RemoteFileSearchThread::Stop()
{
    m_handOff.Stop();
}

void RemoteFileSearchThread::WakeUp()
{
    m_handOff.WakeUp();
}

bool RemoteFileSearchThread::TakeHandOff(const QList<CTreeViewItem*>& lstItems)
{
    return m_handOff.TakeHandOff(lstItems);
}

QDR_FINDDATA_V30 RemoteFileSearchThread::RecordOf(const QVariant& value)
{
    return value.canConvert<QDR_FINDDATA_V30>() ? value.value<QDR_FINDDATA_V30>() : QDR_FINDDATA_V30{};
}

// Column and role must match the ones MakeRow stores the record under.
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
    // Whole mebibytes, rounded down but at least 1: 3,500,000 bytes show as 3M, 200 bytes as 1M.
    pItem->SetItemText(2, QStringLiteral("%1M").arg(std::max<uint32_t>(1, data.fileSize >> 20)));
    pItem->SetItemText(3, TimeText(data.start));
    pItem->SetItemText(4, TimeText(data.stop));
    pItem->SetItemText(5, data.locked != 0 ? tr("Locked") : tr("Unlocked"));
    pItem->SetData(RECORD_COLUMN, Qt::UserRole, QVariant::fromValue(data));
    return pItem;
}

void RemoteFileSearchThread::run()
{
    // Taking the handle leaves -1 behind, so a start without a new handle does not read or close
    // the old one again; it reports an empty result.
    const int32_t iHandle = m_iHandle.exchange(-1);
    std::vector<QDR_FINDDATA_V30> vecFiles;
    if (iHandle >= 0)
    {
        QDR_FINDDATA_V30 data{};
        while (!m_handOff.IsStopped())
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
        // Reached after a stop too, and before any row is handed out, so the device's search is
        // not held open while the owner takes batches.
        QDR_FindClose_V30(iHandle);
    }
    // A stopped run sends neither rows nor the empty signal.
    if (m_handOff.IsStopped())
        return;
    const int iTotal = static_cast<int>(vecFiles.size());
    if (iTotal == 0)
    {
        emit SetFileInfoNullToView();
        return;
    }
    int iDelivered = 0;
    while (!m_handOff.IsStopped() && iDelivered < iTotal)
    {
        // With 120 files the batches end at 50, 100 and 120, and row numbers run on across them.
        const int iEnd = std::min(iDelivered + BATCH, iTotal);
        QList<CTreeViewItem*> lstItems;
        lstItems.reserve(iEnd - iDelivered);
        for (int i = iDelivered; i < iEnd; ++i)
            lstItems << MakeRow(vecFiles[static_cast<size_t>(i)], i + 1, m_bCheckable);
        iDelivered = iEnd;
        m_handOff.Deliver(lstItems, [&] { emit SetFileInfoToView(lstItems, iDelivered, iTotal); });
    }
}

#include "moc_RemoteFileSearchThread.cpp"
