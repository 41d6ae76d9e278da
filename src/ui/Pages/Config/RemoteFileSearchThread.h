#pragma once

#include <quadrel/Quadrel.h>

#include <QByteArray>
#include <QList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

class CTreeViewItem;

// Reads every record file of a device search the owner opened, closes the search, then hands the
// owner rows in batches of 50, waiting after each until the owner has taken it.
// Stays a thread: it is a long-lived reader that waits for the owner between batches.
class RemoteFileSearchThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int BATCH = 50;
    static constexpr int RECORD_COLUMN = 1; // the found record, under the file name
    static constexpr int VIEW_COLUMN = 6;

    explicit RemoteFileSearchThread(QObject* pParent = nullptr);
    ~RemoteFileSearchThread() override;

    void SetFindHandle(int32_t iHandle);
    // Starts unless running; the stop of an earlier search is cleared.
    void Start();
    void Stop();
    void WakeUp();
    // A receiver of SetFileInfoToView calls this before it reads the rows (built on this thread).
    void TakeHandOff() const;

    static CTreeViewItem* MakeRow(const QDR_FINDDATA_V30& data, int iNumber);
    static QByteArray RecordOf(const QDR_FINDDATA_V30& data);

signals:
    void SetFileInfoToView(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal);
    void SetFileInfoNullToView();

protected:
    void run() override;

private:
    void Deliver(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal);

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::atomic<bool> m_bStop{false};
    bool m_bWoken = false;
    int32_t m_iHandle = -1;
};
