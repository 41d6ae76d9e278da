#pragma once

#include "CSearchBatchHandOff.h"

#include <quadrel/Quadrel.h>

#include <QList>
#include <QThread>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class CTreeViewItem;
class QTextCodec;

// Reads every entry of a device-log search (the ordinary one and the S.M.A.R.T. one), sorts them
// oldest first and hands the owner rows in batches of 50, waiting after each until the owner has
// taken it. The owner opens both searches; the thread reads and closes them.
// Stays a thread: it is a long-lived reader that waits for the owner between batches.
class RemoteLogSearchThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int BATCH = 50;
    static constexpr int SMART_MINOR = 0xA2;

    // What the thread keeps of an entry: the fields the rows show, cut to their widths.
    struct tagLogEntry
    {
        int32_t aTime[6] = {}; // year, month, day, hour, minute, second
        int32_t iMajor = 0;
        int32_t iMinor = 0;
        int32_t iChannel = 0;
        char szLocalUser[16] = {};
        char szRemoteUser[16] = {};
        char szHost[16] = {};
        std::string strInfo;
    };

    explicit RemoteLogSearchThread(QObject* pParent = nullptr);
    ~RemoteLogSearchThread() override;

    void SetSearchParam(int32_t iNormalHandle, int32_t iSmartHandle, int iMode, int iMajor, int iMinor);
    // One search the owner opened, read in the order the device gives (the TV-wall library's decoders).
    void SetFindHandle(int32_t iHandle);
    void SetDeviceType(int iDeviceType);
    void Stop();
    void WakeUp();
    bool IsSmartOnlySearch() const;
    bool IncludesSmartSearch() const;
    // A receiver of SetLogInfoToView claims the rows before it reads them (built on this thread):
    // true when they are its own now; false when they were dropped (a new search, or the thread gone).
    bool TakeHandOff(const QList<CTreeViewItem*>& lstItems);

    static tagLogEntry Compact(const QDR_LOG_V30& record);
    // Oldest first by the six time fields; entries of one second keep the order they were read in.
    static void SortEntries(std::vector<tagLogEntry>& vecEntries);
    static CTreeViewItem* MakeRow(const tagLogEntry& entry, int iNumber, int iDeviceType, QTextCodec* pCodec);

signals:
    void SetLogInfoToView(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal);
    void SetLogInfoNullToView();

protected:
    void run() override;

private:
    void ReadSearch(int32_t iHandle, std::vector<tagLogEntry>& vecEntries);

    CSearchBatchHandOff m_handOff;
    std::mutex m_mtxParams;
    // Set by the owner before start.
    int32_t m_iNormalHandle = -1;
    int32_t m_iSmartHandle = -1;
    int m_iDeviceType = -1;
    int m_iMode = -1;
    int m_iMajor = 0;
    int m_iMinor = 0;
    bool m_bKeepOrder = false;
    QTextCodec* m_pCodec = nullptr; // taken on the owner's thread
};
