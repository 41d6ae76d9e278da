/*
 * Reads up to two device-log searches on a worker thread, an ordinary and a S.M.A.R.T. one, and
 * sends the entries to the owner as table rows in batches. The owner opens the searches, passes
 * their handles in and starts the thread, which closes them. Parameters go across under
 * m_mtxParams and are copied once when run begins. Stopping, waiting between batches and ownership
 * of the rows go through the hand-off object.
 */
#include "RemoteLogSearchThread.h"

#include "CRemoteLogTrans.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "Public/ClientConfigList.h"
#include "Public/HandOff.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/UiUtilities.h"

#include <QTextCodec>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{

constexpr unsigned long kBusySleepMs = 5;

} // namespace

RemoteLogSearchThread::RemoteLogSearchThread(QObject* pParent) : QThread(pParent)
{
    Vexmira::MarkThreadEnd(this);
}

// Stopping first releases a run that waits for its batch to be taken; without it the wait for the
// thread might not end.
RemoteLogSearchThread::~RemoteLogSearchThread()
{
    Stop();
    Vexmira::WaitJoined(this);
}

// Call this or SetFindHandle before each start, since run copies the handles but does not clear
// them. The thread closes both handles, also one the conditions leave unread.
void RemoteLogSearchThread::SetSearchParam(int32_t iNormalHandle, int32_t iSmartHandle, int iMode, int iMajor,
                                           int iMinor)
{
    // Cleared here, before the start, not in run: a stop between start and run would be lost, and
    // the thread would then wait for a batch nobody takes.
    m_handOff.Reset();
    std::lock_guard<std::mutex> locker(m_mtxParams);
    m_iNormalHandle = iNormalHandle;
    m_iSmartHandle = iSmartHandle;
    m_iMode = iMode;
    m_iMajor = iMajor;
    m_iMinor = iMinor;
    // Every new search sorts by time unless SetFindHandle asks otherwise afterwards.
    m_bKeepOrder = false;
    m_pCodec = ClientConfigList::GetLanguageCodec();
}

// For one search shown in the device's own order. Mode 0 includes the S.M.A.R.T. search, but its
// handle of -1 makes ReadSearch return at once.
void RemoteLogSearchThread::SetFindHandle(int32_t iHandle)
{
    SetSearchParam(iHandle, -1, 0, 0, 0);
    // Locked only after SetSearchParam has returned: that call takes the same mutex, which is not
    // recursive, and sets m_bKeepOrder to false.
    std::lock_guard<std::mutex> locker(m_mtxParams);
    m_bKeepOrder = true;
}

// Not touched by SetSearchParam, so the type holds for later searches until it is set again.
void RemoteLogSearchThread::SetDeviceType(int iDeviceType)
{
    std::lock_guard<std::mutex> locker(m_mtxParams);
    m_iDeviceType = iDeviceType;
}

void RemoteLogSearchThread::Stop()
{
    m_handOff.Stop();
}

void RemoteLogSearchThread::WakeUp()
{
    m_handOff.WakeUp();
}

bool RemoteLogSearchThread::TakeHandOff(const QList<CTreeViewItem*>& lstItems)
{
    return m_handOff.TakeHandOff(lstItems);
}

// Reads the parameters without locking; run calls it with m_mtxParams held.
bool RemoteLogSearchThread::IsSmartOnlySearch() const
{
    return (m_iMode == 1 || m_iMode == 3) && m_iMajor == 4 && m_iMinor == SMART_MINOR;
}

// Needs m_mtxParams held by the caller as well. Under mode 1, major 4 with minor 0 gives true and
// major 3 gives false.
bool RemoteLogSearchThread::IncludesSmartSearch() const
{
    return m_iMode == 0 || m_iMode == 2 ||
           ((m_iMajor == 0 || m_iMajor == 4) && (m_iMinor == 0 || m_iMinor == SMART_MINOR));
}

// Keeps only what a row shows, so a long log does not hold full SDK records. The user and host
// fields may fill their width without a zero.
RemoteLogSearchThread::tagLogEntry RemoteLogSearchThread::Compact(const QDR_LOG_V30& record)
{
    tagLogEntry entry;
    const QDR_TIME& t = record.logTime;
    const int32_t aTime[6] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
    std::copy(std::begin(aTime), std::end(aTime), entry.aTime);
    entry.iMajor = static_cast<int32_t>(record.majorType);
    entry.iMinor = static_cast<int32_t>(record.minorType);
    entry.iChannel = static_cast<int32_t>(record.channel);
    std::memcpy(entry.szLocalUser, record.panelUser, sizeof(entry.szLocalUser));
    std::memcpy(entry.szRemoteUser, record.netUser, sizeof(entry.szRemoteUser));
    std::memcpy(entry.szHost, record.remoteHost, sizeof(entry.szHost));
    entry.strInfo.assign(record.info, qstrnlen(record.info, sizeof(record.info)));
    return entry;
}

// Compares year first and second last. Stability matters because run appends the S.M.A.R.T.
// entries after the ordinary ones.
void RemoteLogSearchThread::SortEntries(std::vector<tagLogEntry>& vecEntries)
{
    std::stable_sort(vecEntries.begin(), vecEntries.end(),
                     [](const tagLogEntry& a, const tagLogEntry& b)
                     { return std::lexicographical_compare(a.aTime, a.aTime + 6, b.aTime, b.aTime + 6); });
}

// Gives a row without a parent. iNumber is the number shown, counted from 1 by run.
CTreeViewItem* RemoteLogSearchThread::MakeRow(const tagLogEntry& entry, int iNumber, int iDeviceType,
                                              QTextCodec* pCodec)
{
    Vexmira::CRemoteLogTrans trans;
    auto* pItem = new CTreeViewItem(nullptr);
    pItem->SetItemText(0, QString::number(iNumber));
    pItem->SetItemText(1, trans.GetTimeText(entry.aTime[0], entry.aTime[1], entry.aTime[2], entry.aTime[3],
                                            entry.aTime[4], entry.aTime[5]));
    pItem->SetItemText(2, trans.GetMajorTypeText(entry.iMajor));
    pItem->SetItemText(3, trans.GetMinorTypeText(entry.iMajor, entry.iMinor));
    pItem->SetItemText(4, DeviceTextToQString(entry.szRemoteUser, sizeof(entry.szRemoteUser), pCodec));
    pItem->SetItemText(5, DeviceTextToQString(entry.szLocalUser, sizeof(entry.szLocalUser), pCodec));
    pItem->SetItemText(6, DeviceTextToQString(entry.szHost, sizeof(entry.szHost), pCodec));
    pItem->SetItemText(7, entry.iChannel != 0 ? tr("Camera ") + QString::asprintf("%02d", entry.iChannel)
                                              : QString());
    // A camera recorder's row leaves both the text and its tool tip empty.
    const QString strInfo = Vexmira::CDeviceTypeSet::IsCameraRecorder(iDeviceType)
                                ? QString()
                                : DeviceTextToQString(entry.strInfo.c_str(), entry.strInfo.size(), pCodec);
    pItem->SetItemText(8, strInfo);
    pItem->SetItemToolTip(8, strInfo);
    return pItem;
}

// Appends to what vecEntries already holds, so two searches can fill one list.
void RemoteLogSearchThread::ReadSearch(int32_t iHandle, std::vector<tagLogEntry>& vecEntries)
{
    if (iHandle < 0)
        return;
    const Vexmira::CDeviceOperationApp operations;
    // One record buffer for the whole search: only the compact entries are kept.
    auto pRecord = std::make_unique<QDR_LOG_V30>();
    while (!m_handOff.IsStopped())
    {
        std::memset(pRecord.get(), 0, sizeof(QDR_LOG_V30));
        const int32_t iResult = operations.FindNextLog(iHandle, pRecord.get());
        if (iResult == QDR_FIND_FOUND)
            vecEntries.push_back(Compact(*pRecord));
        else if (iResult == QDR_FIND_BUSY)
            // A busy device gives nothing to wait on: it is asked again after a short pause.
            QThread::msleep(kBusySleepMs);
        else
            break;
    }
    // Also reached when a stop came before the first read, so a handle passed in here is closed
    // either way.
    operations.FindLogClose(iHandle);
}

void RemoteLogSearchThread::run()
{
    int32_t iNormal = -1;
    int32_t iSmart = -1;
    int iDeviceType = -1;
    QTextCodec* pCodec = nullptr;
    bool bSmartOnly = false;
    bool bWithSmart = false;
    bool bKeepOrder = false;
    {
        // Held only for the copying: the reads below can take long, and a setter called meanwhile
        // would block.
        std::lock_guard<std::mutex> locker(m_mtxParams);
        iNormal = m_iNormalHandle;
        iSmart = m_iSmartHandle;
        iDeviceType = m_iDeviceType;
        pCodec = m_pCodec;
        bSmartOnly = IsSmartOnlySearch();
        bWithSmart = IncludesSmartSearch();
        bKeepOrder = m_bKeepOrder;
    }
    const Vexmira::CDeviceOperationApp operations;
    std::vector<tagLogEntry> vecEntries;
    if (bSmartOnly)
    {
        // The owner may have opened the ordinary search too; it is closed unread.
        if (iNormal >= 0)
            operations.FindLogClose(iNormal);
    }
    else
        ReadSearch(iNormal, vecEntries);
    // The S.M.A.R.T. entries come after the ordinary ones, so of one second the ordinary come first.
    if (bWithSmart)
        ReadSearch(iSmart, vecEntries);
    else if (iSmart >= 0)
        operations.FindLogClose(iSmart);
    // Checked before the empty case, so a stopped search is not reported as one that found
    // nothing.
    if (m_handOff.IsStopped())
        return;
    if (!bKeepOrder)
        SortEntries(vecEntries);

    const int iTotal = static_cast<int>(vecEntries.size());
    if (iTotal == 0)
    {
        emit SetLogInfoNullToView();
        return;
    }
    int iDelivered = 0;
    while (!m_handOff.IsStopped() && iDelivered < iTotal)
    {
        // The last batch may be short: 70 entries go out as rows 1 to 50, then 51 to 70.
        const int iEnd = std::min(iDelivered + BATCH, iTotal);
        QList<CTreeViewItem*> lstItems;
        lstItems.reserve(iEnd - iDelivered);
        for (int i = iDelivered; i < iEnd; ++i)
            lstItems << MakeRow(vecEntries[static_cast<size_t>(i)], i + 1, iDeviceType, pCodec);
        // Moved on before the signal, so the count sent includes the batch it goes with.
        iDelivered = iEnd;
        m_handOff.Deliver(lstItems, [&] { emit SetLogInfoToView(lstItems, iDelivered, iTotal); });
    }
}

#include "moc_RemoteLogSearchThread.cpp"
