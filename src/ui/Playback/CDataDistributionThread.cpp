#include "CDataDistributionThread.h"

#include "Public/UiUtilities.h"

#include <QDateTime>
#include <QStandardItem>

CDataDistributionThread::Row::~Row()
{
    qDeleteAll(m_items);
}

QList<QStandardItem*> CDataDistributionThread::Row::Adopt()
{
    QMutexLocker lock(&m_mutex);
    return std::exchange(m_items, {});
}

CDataDistributionThread::CDataDistributionThread(const Vexmira::PlaybackFileList& files, QObject* pParent)
    : QThread(pParent), m_files(files)
{
    qRegisterMetaType<CDataDistributionThread::RowPacket>("CDataDistributionThread::RowPacket");
}

CDataDistributionThread::~CDataDistributionThread()
{
    StopFilling();
    wait();
}

void CDataDistributionThread::StartFilling()
{
    if (isRunning())
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = false;
    }
    start(QThread::InheritPriority);
}

void CDataDistributionThread::StopFilling()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    m_wake.wakeAll();
}

void CDataDistributionThread::OnStartNow()
{
    QMutexLocker lock(&m_mutex);
    m_wake.wakeAll();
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
        // Held from before the emissions until the wait has begun, so no wake is lost.
        QMutexLocker lock(&m_mutex);
        emit SignalProgressChanged(i, iCount);
        emit SignalSendItems(row);
        row.reset();
        if (!m_bStop)
            m_wake.wait(&m_mutex);
    }
    emit SendFinished();
    QMutexLocker lock(&m_mutex);
    m_bStop = false;
}
