/*
 * Copies a batch of files in the caller's thread, carrying on after a single failure and
 * collecting the sources that did not arrive. SetFiles comes first and pairs the two lists by
 * index; CopyFiles walks the pairs and hands them to CopyOne. Both loops check the atomic stop
 * flag, which another thread may set.
 */
#include "CFileCopier.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <vector>

void CFileCopier::SetFiles(const QStringList& sources, const QStringList& destinations, bool bOverwrite)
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

bool CFileCopier::CopyFiles(QStringList& failed)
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
            // Includes the file at i, which has not been started: a stop seen at index 2 of 5
            // reports the last three. A file interrupted midway was already added by the branch
            // below.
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

bool CFileCopier::CopyOne(const QString& strSource, const QString& strDestination)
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
        // Checked before the read that finds the end, so a stop set during the last chunk's
        // callback still discards the copy.
        if (m_bStop)
        {
            // After cancelWriting, commit drops the temporary file instead of renaming it.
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
        if (fnChunkCopied)
            fnChunkCopied(strSource, i64Copied);
    }
    return destination.commit();
}
