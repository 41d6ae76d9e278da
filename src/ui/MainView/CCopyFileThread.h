#pragma once

#include <QStringList>
#include <QThread>

#include <atomic>
#include <cstdint>

// Copies local files to chosen destinations off the GUI thread, one chunk at a time: a stop request
// takes effect between two chunks. A file that was not copied whole is removed and reported failed,
// and an existing destination stays as it was until its new copy is complete.
// Stays a thread: a stop must let the copy remove its partial file, so the stop waits for the chunk in hand.
class CCopyFileThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int64_t CHUNK_BYTES = 1024 * 1024;

    explicit CCopyFileThread(QObject* pParent = nullptr);
    ~CCopyFileThread() override;

    // Lists of different lengths leave both lists empty and the overwrite flag unchanged.
    void SetFiles(const QStringList& sources, const QStringList& destinations, bool bOverwrite);
    // Copies in the calling thread; the sources not copied go to failed.
    bool CopyFiles(QStringList& failed);

signals:
    // From the thread this object lives in, after the copy has ended.
    void SendSaveFinish(bool bResult, const QStringList& failed);
    // After each chunk written, with the bytes of the file so far (tests stop a copy midway).
    void SignalChunkCopied(const QString& strSource, qint64 i64Bytes);

public slots:
    void OnStopCopyFileThread();

protected:
    void run() override;

private:
    bool CopyOne(const QString& strSource, const QString& strDestination);

    QStringList m_listSources;
    QStringList m_listDestinations;
    bool m_bOverwrite = false;
    // Written by the copy, read after its end.
    bool m_bResult = false;
    QStringList m_listFailed;
    std::atomic<bool> m_bStop{false};
};
