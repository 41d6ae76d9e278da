#pragma once

#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>

// Copies local files to chosen destinations, one chunk at a time: a stop takes effect between two
// chunks. A file that was not copied whole is removed and reported failed, and an existing destination
// stays as it was until its new copy is complete.
class CFileCopier
{
public:
    static constexpr int64_t CHUNK_BYTES = 1024 * 1024;

    // Lists of different lengths leave both lists empty and the overwrite flag unchanged.
    void SetFiles(const QStringList& sources, const QStringList& destinations, bool bOverwrite);
    // Copies in the calling thread; the sources not copied go to failed.
    bool CopyFiles(QStringList& failed);
    // From any thread.
    void Stop() { m_bStop = true; }
    // Called on the copying thread after each chunk written, with the bytes of the file so far (tests
    // stop a copy midway). Set before the copy starts.
    std::function<void(const QString& strSource, qint64 i64Bytes)> fnChunkCopied;

private:
    bool CopyOne(const QString& strSource, const QString& strDestination);

    QStringList m_listSources;
    QStringList m_listDestinations;
    bool m_bOverwrite = false;
    std::atomic<bool> m_bStop{false};
};
