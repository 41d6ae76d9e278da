#pragma once
// Turns a pane's found files into the download dialog's file rows on its own thread: one row at a
// time, waiting for the GUI to take each, so a list of any length neither floods the GUI's queue nor
// makes it wait.
// Stays a thread: it is a long-lived feeder that waits for the GUI row by row.

#include "Playback/CPlaybackFile.h"

#include <QList>
#include <QMetaType>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

class QStandardItem;

class CDataDistributionThread : public QThread
{
    Q_OBJECT

public:
    // The cells of one row. They die with the packet unless a model adopted them, so rows sent after a
    // stop, or to a receiver already gone, are freed instead of lost.
    class Row
    {
    public:
        explicit Row(QList<QStandardItem*> items) : m_items(std::move(items)) {}
        ~Row();
        Row(const Row&) = delete;
        Row& operator=(const Row&) = delete;
        // The cells are the caller's from now on; a second call gets none.
        QList<QStandardItem*> Adopt();

    private:
        std::mutex m_mutex;
        QList<QStandardItem*> m_items;
    };
    using RowPacket = std::shared_ptr<Row>;

    // Roles of the Index cell and the Status cell.
    static constexpr int kRoleClip = 143;
    static constexpr int kRoleSize = 144;

    CDataDistributionThread(const Vexmira::PlaybackFileList& files, QObject* pParent = nullptr);
    // Stops the handshake and waits until the run has ended.
    ~CDataDistributionThread() override;

    // Starts the run when it is not running.
    void StartFilling();
    // From now on the run no longer waits for the receiver.
    void StopFilling();
    // The five cells of the row of file i (numbered from 1) as the dialog shows them.
    static QList<QStandardItem*> MakeRow(int i, const Vexmira::CPlaybackFile& file);
    // A row of the download lists: Index i + 1 (ticked off, holding the bytes), two texts, the size and
    // "Wait"; no cell is editable.
    static QList<QStandardItem*> MakeCells(int i, uint64_t u64Bytes, const QString& strSecond,
                                           const QString& strThird);
    static QString TimeText(int64_t i64Secs);

signals:
    void SignalSendItems(const CDataDistributionThread::RowPacket& row);
    void SignalProgressChanged(int iIndex, int iCount);
    void SendFinished();

public slots:
    // The receiver took the last row: build the next.
    void OnStartNow();

protected:
    void run() override;

private:
    // Standard locks, so that the thread checker sees the handshake.
    std::condition_variable m_wake;
    bool m_bStop = false;
    std::mutex m_mutex;
    // Rows the receiver has taken in this run: a wake that comes early or spuriously is never lost.
    int m_iTaken = 0;
    const Vexmira::PlaybackFileList m_files;
};

Q_DECLARE_METATYPE(CDataDistributionThread::RowPacket)
