#pragma once

#include "CSearchBatchHandOff.h"

#include <quadrel/Quadrel.h>

#include <QList>
#include <QMetaType>
#include <QThread>

#include <atomic>
#include <cstdint>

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
    // A receiver of SetFileInfoToView claims the rows before it reads them (built on this thread):
    // true when they are its own now; false when they were dropped (a new search, or the thread gone).
    bool TakeHandOff(const QList<CTreeViewItem*>& lstItems);
    // Rows are numbered without a check box (a list that backs nothing up).
    void SetCheckable(bool bCheckable);

    static CTreeViewItem* MakeRow(const QDR_FINDDATA_V30& data, int iNumber, bool bCheckable = true);
    // The found record a row carries (a zeroed record for a row without one).
    static QDR_FINDDATA_V30 RecordOf(const CTreeViewItem& item);
    static QDR_FINDDATA_V30 RecordOf(const QVariant& value);

signals:
    void SetFileInfoToView(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal);
    void SetFileInfoNullToView();

protected:
    void run() override;

private:
    CSearchBatchHandOff m_handOff;
    std::atomic<int32_t> m_iHandle{-1}; // taken by the run that starts next
    std::atomic<bool> m_bCheckable{true};
};

Q_DECLARE_METATYPE(QDR_FINDDATA_V30)
