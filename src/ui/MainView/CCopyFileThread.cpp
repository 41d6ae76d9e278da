#include "CCopyFileThread.h"

#include "Public/HandOff.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <vector>

CCopyFileThread::CCopyFileThread(QObject* pParent) : QThread(pParent)
{
    Vexmira::MarkThreadEnd(this);
    // The result goes out from this object's thread once the copy has ended: receivers read the failed list
    // the copy built, and a copy made by Qt's queue would share its data out of the thread checker's sight.
    connect(
        this, &QThread::finished, this,
        [this]
        {
            Vexmira::TsanAcquire(this);
            emit SendSaveFinish(m_bResult, m_listFailed);
        },
        Qt::QueuedConnection);
}

CCopyFileThread::~CCopyFileThread()
{
    // The file lists go with this object: the copy must have let go of them, seen by the thread checker too.
    Vexmira::WaitJoined(this);
}

void CCopyFileThread::SetFiles(const QStringList& sources, const QStringList& destinations, bool bOverwrite)
{
    if (sources.size() != destinations.size())
    {
        m_listSources.clear();
        m_listDestinations.clear();
        return;
    }
    m_listSources = sources;
    m_listDestinations = destinations;
    m_bOverwrite = bOverwrite;
}

void CCopyFileThread::OnStopCopyFileThread()
{
    m_bStop = true;
}

void CCopyFileThread::run()
{
    m_listFailed.clear();
    m_bResult = CopyFiles(m_listFailed);
}

bool CCopyFileThread::CopyFiles(QStringList& failed)
{
    if (m_listSources.size() != m_listDestinations.size())
    {
        return false;
    }
    bool bResult = true;
    for (qsizetype i = 0; i < m_listSources.size(); ++i)
    {
        if (m_bStop)
        {
            failed += m_listSources.mid(i);
            return false;
        }
        if (!CopyOne(m_listSources[i], m_listDestinations[i]))
        {
            failed << m_listSources[i];
            bResult = false;
        }
    }
    return bResult;
}

bool CCopyFileThread::CopyOne(const QString& strSource, const QString& strDestination)
{
    QFile source(strSource);
    if (!QFileInfo(source).isFile() || !source.open(QIODevice::ReadOnly))
    {
        return false;
    }
    if (!m_bOverwrite && QFileInfo::exists(strDestination))
    {
        return false;
    }
    // Written beside the destination and renamed over it once whole: a stopped or failed copy leaves
    // no part file and no damaged older file behind.
    QSaveFile destination(strDestination);
    if (!destination.open(QIODevice::WriteOnly))
    {
        return false;
    }
    std::vector<char> buffer(static_cast<size_t>(CHUNK_BYTES));
    qint64 i64Copied = 0;
    for (;;)
    {
        if (m_bStop)
        {
            destination.cancelWriting();
            destination.commit();
            return false;
        }
        const qint64 i64Read = source.read(buffer.data(), CHUNK_BYTES);
        if (i64Read < 0)
        {
            destination.cancelWriting();
            destination.commit();
            return false;
        }
        if (i64Read == 0)
        {
            break;
        }
        if (destination.write(buffer.data(), i64Read) != i64Read)
        {
            destination.cancelWriting();
            destination.commit();
            return false;
        }
        i64Copied += i64Read;
        emit SignalChunkCopied(strSource, i64Copied);
    }
    return destination.commit();
}

#include "moc_CCopyFileThread.cpp"
