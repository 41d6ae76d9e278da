/*
 * Builds one row of cells per playback file on a worker thread and hands the rows over one at a
 * time. run emits a row, then waits until OnStartNow has raised m_iTaken past its index;
 * StopFilling lifts that wait, so the remaining rows and SendFinished still go out, without
 * pauses. The signals are emitted with m_mutex held and OnStartNow takes it, so a slot that calls
 * OnStartNow must not run directly on the worker.
 */
#include "CDataDistributionThread.h"

#include "Public/HandOff.h"
#include "Public/UiUtilities.h"

#include <QDateTime>
#include <QStandardItem>

// A row reaches its receiver through Qt's event queue, out of the thread checker's sight: the worker
// marks it when it is complete and whoever takes or frees it takes the mark first.
CDataDistributionThread::Row::~Row()
{
    Vexmira::TsanAcquire(this);
    qDeleteAll(m_items);
}

QList<QStandardItem*> CDataDistributionThread::Row::Adopt()
{
    Vexmira::TsanAcquire(this);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Leaves the list empty, so the destructor has nothing to delete once the cells have changed
    // owner.
    return std::exchange(m_items, {});
}

CDataDistributionThread::CDataDistributionThread(const Vexmira::PlaybackFileList& files, QObject* pParent)
    : QThread(pParent), m_files(files)
{
    qRegisterMetaType<CDataDistributionThread::RowPacket>("CDataDistributionThread::RowPacket");
    Vexmira::MarkThreadEnd(this);
}

CDataDistributionThread::~CDataDistributionThread()
{
    // Must come before the wait: a run still waiting for OnStartNow would otherwise never end.
    StopFilling();
    Vexmira::WaitJoined(this);
}

void CDataDistributionThread::StartFilling()
{
    if (isRunning())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = false;
        // Counted afresh for each run, since run compares it with row indices that start at 0.
        m_iTaken = 0;
    }
    start(QThread::InheritPriority);
}

void CDataDistributionThread::StopFilling()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
    m_wake.notify_all();
}

void CDataDistributionThread::OnStartNow()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_iTaken;
    m_wake.notify_all();
}

QList<QStandardItem*> CDataDistributionThread::MakeCells(int i, uint64_t u64Bytes, const QString& strSecond,
                                                         const QString& strThird)
{
    const auto cell = [](const QString& strText)
    {
        auto* pItem = new QStandardItem(strText);
        pItem->setEditable(false);
        return pItem;
    };
    QStandardItem* pIndex = cell(QString::number(i + 1));
    pIndex->setCheckable(true);
    pIndex->setCheckState(Qt::Unchecked);
    // Keeps the exact byte count, as the size cell holds only formatted text.
    pIndex->setData(QVariant::fromValue<qulonglong>(u64Bytes), kRoleSize);
    return {pIndex, cell(strSecond), cell(strThird), cell(FormatByteSize(u64Bytes)), cell(tr("Wait"))};
}

QString CDataDistributionThread::TimeText(int64_t i64Secs)
{
    return QDateTime::fromSecsSinceEpoch(i64Secs).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QList<QStandardItem*> CDataDistributionThread::MakeRow(int i, const Vexmira::CPlaybackFile& file)
{
    return MakeCells(i, file.GetSize(), TimeText(file.GetRawStartTime()), TimeText(file.GetRawEndTime()));
}

void CDataDistributionThread::run()
{
    const int iCount = static_cast<int>(m_files.size());
    for (int i = 0; i < iCount; ++i)
    {
        auto row = std::make_shared<Row>(MakeRow(i, *m_files[static_cast<size_t>(i)]));
        Vexmira::TsanRelease(row.get());
        // Held from before the emissions until the wait has begun, so no wake is lost.
        std::unique_lock<std::mutex> lock(m_mutex);
        emit SignalProgressChanged(i, iCount);
        emit SignalSendItems(row);
        // Gives up the worker's share before waiting, so the packet's life is up to the receiving
        // side.
        row.reset();
        // Row 0 is passed once the first OnStartNow makes m_iTaken 1, row 1 once it is 2.
        m_wake.wait(lock, [this, i] { return m_bStop || m_iTaken > i; });
    }
    emit SendFinished();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = false;
}
