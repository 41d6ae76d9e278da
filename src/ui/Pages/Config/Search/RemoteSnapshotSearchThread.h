#pragma once

#include "CSearchBatchHandOff.h"
#include "Playback/CRemotePictureSearch.h"

#include <quadrel/Quadrel.h>

#include <QMetaType>

#include <QList>
#include <QThread>

#include <array>
#include <cstdint>
#include <mutex>

class CTreeViewItem;

namespace Vexmira
{
class CRemotePictureSearch;
} // namespace Vexmira

// Runs a device's picture search on its search object (which keeps the pictures for the picture
// window), then hands the owner rows in batches of 500, waiting after each until the owner took it.
// Stays a thread: it is a long-lived reader that waits for the owner between batches.
class RemoteSnapshotSearchThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int BATCH = 500;
    static constexpr int VIEW_COLUMN = 4;
    // The picture itself, by value, under the file name: the next search frees the search's own.
    static constexpr int PICTURE_COLUMN = 1;
    static constexpr size_t CONDITION_BYTES = 140;

    explicit RemoteSnapshotSearchThread(Vexmira::CRemotePictureSearch* pSearch, QObject* pParent = nullptr);
    ~RemoteSnapshotSearchThread() override;

    // The login and the 140-byte condition: channel at 4, picture type at 8, start at 52, stop at 76.
    void SetSearchParam(int32_t lUserID, const std::array<uint8_t, CONDITION_BYTES>& aCondition);
    void Start();
    void Stop();
    void WakeUp();
    // As the file search's: true when the rows are the receiver's now.
    bool TakeHandOff(const QList<CTreeViewItem*>& lstItems);

    // Local device time to seconds since 1970; a time inside a spring gap is the instant the clocks
    // jumped, so a span that starts or ends in the gap still holds; -1 for no valid time.
    static int64_t NetTimeToTime(const QDR_TIME& time);
    static CTreeViewItem* MakeRow(const Vexmira::tagRemotePicture& picture, int iIndex);

signals:
    void SignalSetSnapshotInfo(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal);
    // 0 nothing found, 2 the search failed.
    void SignalSnapshotSearchException(int iCode);

protected:
    void run() override;

private:
    Vexmira::CRemotePictureSearch* m_pSearch;
    CSearchBatchHandOff m_handOff;
    std::mutex m_mtxParams; // the search's parameters, set by the owner between runs
    int32_t m_lUserID = -1;
    int m_iChannel = 0;
    int m_iType = 255;
    int64_t m_i64Start = 0;
    int64_t m_i64Stop = 0;
};

Q_DECLARE_METATYPE(Vexmira::tagRemotePicture)
