/*
 * Sets up the storage object and keeps its pictures as files in a folder per key and day. Init
 * fixes the mode and root paths that the later calls rely on; Store and DeleteBefore refuse to
 * work until it has succeeded in picture mode. Store writes a picture and reports its path, and
 * DeleteBefore later finds such files by their name pattern and removes them by age. The three
 * share one mutex, so a deletion never runs during a store.
 */
#include "CStowenStore.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>

#include <cstring>

namespace
{
// Only files of this form are the store's own: the folder may hold the user's snapshots too.
const QRegularExpression kStoredName("^\\d{9}_\\d+\\.jpg$");
} // namespace

bool CStowenStore::Init(const StowenParam* param)
{
    std::lock_guard<std::mutex> lock(m_mtxStore);
    // Cleared first, so a failed repeat of Init leaves the object unusable rather than on its
    // former settings.
    m_bInitialised = false;
    if (!param || (param->iMode != STOWEN_MODE_PICTURE && param->iMode != STOWEN_MODE_RECORD) ||
        param->listFolders.empty())
        return false;
    const StowenPath& first = param->listFolders.front();
    const QString folder =
        QString::fromUtf8(first.szPath, static_cast<qsizetype>(strnlen(first.szPath, sizeof(first.szPath))));
    if (folder.isEmpty())
        return false;
    m_strRoot = QDir::cleanPath(QDir(folder).absolutePath() + "/AlarmPicture");
    m_strVideoRoot = QDir::cleanPath(QDir(folder).absolutePath());
    m_iMode = param->iMode;
    // In MiB, used by the record mode: 256 stays 256, while zero or a negative value gives 1024.
    m_iLimitMiB = param->iReserved3 > 0 ? param->iReserved3 : 1024;
    m_pfnCallback = param->pfnCallback;
    m_bInitialised = true;
    return true;
}

QString CStowenStore::SafeKey(const char* key)
{
    QString safe;
    for (const char* c = key; *c; ++c)
    {
        const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                           *c == '.' || *c == '-' || *c == '_';
        safe += plain ? QChar(*c) : QChar('_');
    }
    // "." and ".." would leave the store's folder.
    if (safe.isEmpty() || safe.count('.') == safe.size())
        safe.prepend('_');
    return safe.left(64);
}

bool CStowenStore::Store(const char* key, const void* data, uint32_t length, char* pathBuffer)
{
    if (!key || !*key || !data || length == 0 || !pathBuffer)
        return false;
    std::lock_guard<std::mutex> lock(m_mtxStore);
    if (!m_bInitialised || m_iMode != STOWEN_MODE_PICTURE)
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    const QString folder = m_strRoot + '/' + SafeKey(key) + '/' + now.toString("yyyyMMdd");
    // Nine clock digits, then the sequence number, which keeps pictures of the same millisecond
    // apart: 14:03:07.052 with number 12 gives 140307052_12.jpg. kStoredName must match this form,
    // or DeleteBefore would pass the files over.
    const QString path =
        folder + '/' + now.toString("HHmmsszzz") + '_' + QString::number(++m_iSequence) + ".jpg";
    const QByteArray native = QFile::encodeName(path);
    // Counted in encoded bytes, not characters: 260 still fit with the NUL, 261 are refused before
    // anything is written.
    if (native.size() >= static_cast<qsizetype>(STOWEN_STORED_PATH_SIZE))
        return false;
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A full disk may only show at the flush; the half-written picture is never put in place.
    if (file.write(static_cast<const char*>(data), length) != length || !file.flush() ||
        file.error() != QFileDevice::NoError)
    {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // Filled after the commit, so a failed call leaves the caller's buffer untouched.
    std::memset(pathBuffer, 0, STOWEN_STORED_PATH_SIZE);
    std::memcpy(pathBuffer, native.constData(), static_cast<size_t>(native.size()));
    return true;
}

bool CStowenStore::DeleteBefore(const StowenTime* time)
{
    if (!time)
        return false;
    const QDate date(time->wYear, time->byMonth, time->byDay);
    const QTime clock(time->byHour, time->byMinute, time->bySecond);
    // A date such as 30 February fails here, before any file is deleted.
    if (time->wYear < 1970 || !date.isValid() || !clock.isValid())
        return false;
    const QDateTime cutoff(date, clock);
    std::lock_guard<std::mutex> lock(m_mtxStore);
    if (!m_bInitialised || m_iMode != STOWEN_MODE_PICTURE)
        return false;
    bool ok = true;
    QDirIterator files(m_strRoot, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
    {
        const QFileInfo info(files.next());
        // Age is the file's modification time, not its name; one exactly at the cutoff stays.
        if (kStoredName.match(info.fileName()).hasMatch() && info.lastModified() < cutoff)
            ok = QFile::remove(info.filePath()) && ok;
    }
    // Day and key folders left empty go too.
    QDirIterator folders(m_strRoot, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList all;
    while (folders.hasNext())
        all << folders.next();
    // A folder's path is longer than its parent's, so the longest first empties a key folder of
    // its days before its own turn.
    std::sort(all.begin(), all.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& folder : all)
        QDir().rmdir(folder); // fails, harmlessly, for folders that still hold files
    return ok;
}
