// Record mode of the storage object: one file at a time per key, cut at key frames.

#include "CStowenStore.h"
#include <stowen/StowenControl.h>
#include <vxstream/VxStream.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr uint64_t MIB = 1024 * 1024;
constexpr int64_t CUT_AFTER_MS = 10 * 60 * 1000;
constexpr uint64_t MIN_FREE_BYTES = 2ull * 1024 * 1024 * 1024;
std::atomic<uint64_t> g_cutBytes{0};
std::atomic<uint64_t> g_freeBytes{0};

int64_t SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The clock part of a file name: never one given before, so that a file cut in the millisecond its
// predecessor was opened gets a name of its own.
int64_t FileClock()
{
    static std::atomic<int64_t> last{0};
    int64_t previous = last.load();
    int64_t next;
    do
        next = std::max(SteadyMs(), previous + 1);
    while (!last.compare_exchange_weak(previous, next));
    return next;
}

// A key as one file-name part: letters, digits, '.', '-', '_' and '#' (IPv6 keys); others become '_'.
QString KeyPart(const char* key)
{
    QString safe;
    for (const char* c = key; *c; ++c)
    {
        const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                           *c == '.' || *c == '-' || *c == '_' || *c == '#';
        safe += plain ? QChar(*c) : QChar('_');
    }
    if (safe.isEmpty() || safe.startsWith('.'))
        safe.prepend('_');
    return safe.left(128);
}

// Recordings are the user's alone: each missing folder of the path is made 0700 (the module's
// private-folder function lies in a layer above this library).
void MakeOwnerFolder(const QByteArray& folder)
{
    for (qsizetype i = 1; i < folder.size(); ++i)
    {
        if (folder[i] == '/' && folder[i - 1] != '/')
            ::mkdir(folder.left(i).constData(), 0700);
    }
    ::mkdir(folder.constData(), 0700);
}

constexpr size_t NO_CUT = SIZE_MAX;

// Where a write may start a new file: at its first key frame, or at the padding packets right in
// front of it (a device's caption goes with the key frame it precedes). Packets are read from the
// write's start; one that starts inside a packet offers no place. NO_CUT for none.
size_t KeyFrameCut(const uint8_t* data, size_t size)
{
    size_t padding = NO_CUT; // where the run of padding before the current packet began
    for (size_t at = 0; at < size;)
    {
        vxs::PacketHeader header;
        if (!vxs::ReadPacketHeader(data + at, size - at, &header))
            return NO_CUT;
        if (header.type == vxs::PACKET_KEY)
            return padding == NO_CUT ? at : padding;
        if (header.type != vxs::PACKET_PADDING)
            padding = NO_CUT;
        else if (padding == NO_CUT)
            padding = at;
        at += vxs::PACKET_HEADER_SIZE + header.length;
    }
    return NO_CUT;
}
} // namespace

void Stowen_SetRecordCutBytes(uint64_t bytes)
{
    g_cutBytes = bytes;
}

void Stowen_SetFreeBytes(uint64_t bytes)
{
    g_freeBytes = bytes;
}

CStowenStore::~CStowenStore()
{
    {
        std::lock_guard<std::mutex> lock(m_mtxStore);
        for (auto& entry : m_mapRecords)
            FinishFile(entry.second);
        m_mapRecords.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_mtxMessages);
        m_bStopMessages = true;
    }
    m_cvMessages.notify_all();
    if (m_messageThread.joinable())
        m_messageThread.join();
}

int32_t CStowenStore::GetLastError()
{
    return m_iLastError;
}

bool CStowenStore::OpenRecord(const char* key, void* user, const StowenOptions*)
{
    std::lock_guard<std::mutex> lock(m_mtxStore);
    if (!m_bInitialised || m_iMode != STOWEN_MODE_RECORD)
        return Refuse(STOWEN_ERR_NOT_INIT);
    if (!key || !*key)
        return Refuse(STOWEN_ERR_PARAMETER);
    if (m_mapRecords.count(key))
        return Refuse(STOWEN_ERR_KEY_IN_USE);
    Record& record = m_mapRecords[key];
    record.user = user;
    record.keyPart = KeyPart(key);
    return true;
}

void CStowenStore::CloseRecord(const char* key, const StowenOptions*)
{
    uint64_t last = 0;
    {
        std::lock_guard<std::mutex> lock(m_mtxStore);
        if (!key)
            return;
        auto it = m_mapRecords.find(key);
        if (it == m_mapRecords.end())
            return;
        FinishFile(it->second);
        m_mapRecords.erase(it);
        std::lock_guard<std::mutex> messages(m_mtxMessages);
        last = m_u64Posted;
    }
    // The key's user data may go once this returns: every message for it has been delivered.
    if (std::this_thread::get_id() == m_messageThread.get_id())
        return;
    std::unique_lock<std::mutex> messages(m_mtxMessages);
    m_cvDelivered.wait(messages, [this, last] { return m_u64Delivered >= last || m_bStopMessages; });
}

bool CStowenStore::WriteRecord(const char* key, int32_t type, const void* data, uint32_t size,
                               const StowenOptions*)
{
    std::lock_guard<std::mutex> lock(m_mtxStore);
    if (!key || !data || size == 0)
        return Refuse(STOWEN_ERR_PARAMETER);
    auto it = m_mapRecords.find(key);
    if (it == m_mapRecords.end())
        return Refuse(STOWEN_ERR_PARAMETER);
    Record& record = it->second;
    if (record.failed)
        return Refuse(STOWEN_ERR_CREATE_FILE);
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (type == STOWEN_BLOCK_HEAD && size >= vxs::HEAD_SIZE)
    {
        const bool changed =
            record.head.empty() || std::memcmp(record.head.data(), bytes, vxs::HEAD_SIZE) != 0;
        record.head.assign(bytes, bytes + vxs::HEAD_SIZE);
        if (!record.file || changed)
        {
            // A new head starts a new file with it.
            FinishFile(record);
            return OpenFile(record);
        }
        return true; // the head of an open file is in it already
    }
    if (!record.file)
    {
        if (record.head.empty())
            return true; // nothing is playable before a head
        if (!OpenFile(record))
            return false;
    }
    const uint64_t limit = g_cutBytes ? g_cutBytes.load() : static_cast<uint64_t>(m_iLimitMiB) * MIB;
    if (record.bytes >= limit || SteadyMs() - record.startMs >= CUT_AFTER_MS)
    {
        // What comes before the cut still ends the old file.
        const size_t cut = KeyFrameCut(bytes, size);
        if (cut != NO_CUT)
        {
            if (cut > 0 && !WriteBytes(record, bytes, cut))
                return false;
            FinishFile(record);
            if (!OpenFile(record))
                return false;
            bytes += cut;
            size -= static_cast<uint32_t>(cut);
        }
    }
    return WriteBytes(record, bytes, size);
}

bool CStowenStore::WriteBytes(Record& record, const uint8_t* bytes, size_t size)
{
    if (std::fwrite(bytes, 1, size, record.file) != size || std::fflush(record.file) != 0)
        return FailFile(record);
    record.bytes += size;
    return true;
}

bool CStowenStore::Refuse(int32_t error)
{
    m_iLastError = error;
    return false;
}

bool CStowenStore::OpenFile(Record& record)
{
    DropOldestWhileShort();
    const QDateTime now = QDateTime::currentDateTime();
    const QString folder = m_strVideoRoot + '/' + now.toString("yyyyMMdd");
    MakeOwnerFolder(QFile::encodeName(folder));
    record.path = folder + '/' + record.keyPart + '_' + now.toString("yyyyMMddHHmmss") + '_' +
                  QString::number(FileClock()) + ".mp4";
    if (QFile::encodeName(record.path).size() >= PATH_MAX)
    {
        Post(STOWEN_MSG_WRITE_FAILED, std::string(), record.user);
        return Refuse(STOWEN_ERR_CREATE_FILE);
    }
    // A new file of the owner's from the start: never one put in its place, nor a link.
    const int fd = ::open(QFile::encodeName(record.path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    record.file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (!record.file)
    {
        if (fd >= 0)
            ::close(fd);
        return FailFile(record);
    }
    record.startMs = SteadyMs();
    record.bytes = 0;
    if (std::fwrite(record.head.data(), 1, record.head.size(), record.file) != record.head.size() ||
        std::fflush(record.file) != 0)
        return FailFile(record);
    record.bytes = record.head.size();
    m_lstOwnFiles.push_back(record.path);
    return true;
}

void CStowenStore::FinishFile(Record& record)
{
    if (!record.file)
        return;
    std::fclose(record.file);
    record.file = nullptr;
    Post(STOWEN_MSG_FILE_DONE, QFile::encodeName(record.path).toStdString(), record.user);
}

bool CStowenStore::FailFile(Record& record)
{
    if (record.file)
    {
        std::fclose(record.file);
        record.file = nullptr;
        const QByteArray native = QFile::encodeName(record.path);
        if (record.bytes > record.head.size() &&
            ::truncate(native.constData(), static_cast<off_t>(record.bytes)) == 0)
        {
            Post(STOWEN_MSG_FILE_DONE, record.path.toStdString(), record.user);
        }
        else
        {
            ::unlink(native.constData());
            m_lstOwnFiles.erase(std::remove(m_lstOwnFiles.begin(), m_lstOwnFiles.end(), record.path),
                                m_lstOwnFiles.end());
        }
    }
    if (!record.failed)
    {
        record.failed = true;
        Post(STOWEN_MSG_WRITE_FAILED, std::string(), record.user);
    }
    return Refuse(STOWEN_ERR_CREATE_FILE);
}

void CStowenStore::DropOldestWhileShort()
{
    for (;;)
    {
        uint64_t free = g_freeBytes;
        if (free == 0)
        {
            struct statvfs st = {};
            if (::statvfs(m_strVideoRoot.toLocal8Bit().constData(), &st) != 0)
                return;
            free = static_cast<uint64_t>(st.f_bavail) * st.f_frsize;
        }
        if (free >= MIN_FREE_BYTES)
            return;
        // The oldest finished file of this store: a file still written stays in the list (a record
        // being cut still names the file it has just closed, which is finished).
        const auto finished =
            std::find_if(m_lstOwnFiles.begin(), m_lstOwnFiles.end(),
                         [this](const QString& path)
                         {
                             return std::none_of(m_mapRecords.begin(), m_mapRecords.end(),
                                                 [&path](const auto& entry)
                                                 { return entry.second.file && entry.second.path == path; });
                         });
        if (finished == m_lstOwnFiles.end())
            return;
        const QString oldest = *finished;
        m_lstOwnFiles.erase(finished);
        if (!QDir::cleanPath(oldest).startsWith(m_strVideoRoot + '/'))
            continue;
        if (QFile::remove(oldest))
            Post(STOWEN_MSG_FILE_DROPPED, QFile::encodeName(oldest).toStdString(), nullptr);
        if (g_freeBytes)
            return; // a pinned figure does not grow: one file per new file
    }
}

void CStowenStore::Post(int32_t message, const std::string& path, void* user)
{
    {
        std::lock_guard<std::mutex> lock(m_mtxMessages);
        m_queMessages.push_back({message, path, user});
        ++m_u64Posted;
        if (!m_messageThread.joinable())
            m_messageThread = std::thread([this] { RunMessages(); });
    }
    m_cvMessages.notify_all();
}

void CStowenStore::RunMessages()
{
    std::unique_lock<std::mutex> lock(m_mtxMessages);
    for (;;)
    {
        m_cvMessages.wait(lock, [this] { return m_bStopMessages || !m_queMessages.empty(); });
        if (m_queMessages.empty())
            return;
        Message message = std::move(m_queMessages.front());
        m_queMessages.pop_front();
        lock.unlock();
        if (m_pfnCallback)
        {
            // Paths go whole: made below PATH_MAX, they fit.
            std::vector<char> text(STOWEN_DONE_PATH_OFFSET + PATH_MAX, '\0');
            char* target =
                message.message == STOWEN_MSG_FILE_DONE ? text.data() + STOWEN_DONE_PATH_OFFSET : text.data();
            const size_t length = std::min<size_t>(message.path.size(), PATH_MAX - 1);
            std::memcpy(target, message.path.data(), length);
            m_pfnCallback(message.message, text.data(), static_cast<int32_t>(length), message.user);
        }
        lock.lock();
        ++m_u64Delivered;
        m_cvDelivered.notify_all();
    }
}
