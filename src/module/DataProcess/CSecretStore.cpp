/*
 * Seals passwords with libsodium's secretbox under one key kept in a file, and opens them again. A
 * sealed value is a prefix and the base64 text of nonce, tag and ciphertext. Each use of the key
 * takes the cache mutex, loads the key through LoadKeyLocked and ends in LockKeyAway, which shuts
 * its memory unless a read batch is open. Only Encrypt can lead to a new key file, and only after
 * the database has counted no sealed values. ResealStoredValues passes older values through
 * Decrypt and Encrypt to bring them to the current form.
 */
#include "CSecretStore.h"

#include "CNetSysTransaction.h"
#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "Public/FileAccess/FileAccess.h"
#include <kolt/Kolt.h>

#include <sodium.h>
#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Vexmira
{

namespace
{

// The digit tells the forms apart. kCountSealed finds both by the pattern sbx[0-9]:, so a further
// form must keep to it.
constexpr const char kSealedPrefix[] = "sbx2:";
// Values of the first form: the clear text sealed without padding.
constexpr const char kUnpaddedPrefix[] = "sbx1:";
// Without the terminating zero: 5 characters. Decrypt cuts either prefix off by this length, hence
// the assertion below.
constexpr size_t kPrefixLength = sizeof(kSealedPrefix) - 1;
static_assert(sizeof(kUnpaddedPrefix) == sizeof(kSealedPrefix));
// Every password the records hold (64 bytes at most) seals to the same length.
constexpr size_t kPadBlock = 128;
constexpr size_t kKeySize = crypto_secretbox_KEYBYTES;

// The columns that hold sealed values. Statement texts stay constants.
struct SealedColumn
{
    const char* pszSelect;
    // The old value is part of the condition, so a password changed since it was read is not
    // overwritten.
    const char* pszUpdate;
};
// kCountSealed must cover the same columns: one left out there could hold sealed values while a
// new key is made.
constexpr SealedColumn kSealedColumns[] = {
    {"SELECT rowid, UserPwd FROM TInfo_Device WHERE (UserPwd IS NOT NULL);",
     "UPDATE TInfo_Device SET UserPwd = ? WHERE (rowid = ? AND UserPwd = ?);"},
    {"SELECT rowid, UserPwd FROM TInfo_NVR WHERE (UserPwd IS NOT NULL);",
     "UPDATE TInfo_NVR SET UserPwd = ? WHERE (rowid = ? AND UserPwd = ?);"},
    {"SELECT rowid, UserPwd FROM TInfo_Decoder WHERE (UserPwd IS NOT NULL);",
     "UPDATE TInfo_Decoder SET UserPwd = ? WHERE (rowid = ? AND UserPwd = ?);"},
    {"SELECT rowid, SMTPPwd FROM TCfg_Email WHERE (SMTPPwd IS NOT NULL);",
     "UPDATE TCfg_Email SET SMTPPwd = ? WHERE (rowid = ? AND SMTPPwd = ?);"},
};
constexpr const char* kCountSealed =
    "SELECT (SELECT COUNT(*) FROM TInfo_Device WHERE (UserPwd GLOB 'sbx[0-9]:*')) + "
    "(SELECT COUNT(*) FROM TInfo_NVR WHERE (UserPwd GLOB 'sbx[0-9]:*')) + "
    "(SELECT COUNT(*) FROM TInfo_Decoder WHERE (UserPwd GLOB 'sbx[0-9]:*')) + "
    "(SELECT COUNT(*) FROM TCfg_Email WHERE (SMTPPwd GLOB 'sbx[0-9]:*'));";

// Missing means only that no file exists (ENOENT), the one state in which a key may be made. Other
// trouble with the file is Unusable and does not lead to a replacement.
enum class KeyState
{
    Ready,
    Missing,
    Unusable,
};

// The key stays in guarded memory, out of reach while unused.
struct CKeyCache
{
    // Guards every member but keyReadOnly, which is atomic and read without it.
    KOLT_Mutex mutex;
    bool loaded = false;
    std::string path;
    unsigned char* key = nullptr;
    // Whether the key's pages are readable now, and how many read batches keep them so.
    bool readable = false;
    int batches = 0;
    // The missing key is reported once per path, not once per value.
    std::string missingReported;
    // Set in a copy that may only use the key the program made.
    std::atomic<bool> keyReadOnly{false};
};

CKeyCache& Cache()
{
    static CKeyCache s_cache;
    return s_cache;
}

struct CUnopenedRows
{
    KOLT_Mutex mutex;
    std::set<std::pair<std::string, int32_t>> rows;
};

CUnopenedRows& Unopened()
{
    static CUnopenedRows s_rows;
    return s_rows;
}

// write may take only part of the data or be interrupted by a signal, so the loop goes on from
// where it stopped; an error or a write of nothing fails.
bool WriteAll(int fd, const unsigned char* data, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, unsigned char* data, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 is the end of the file: a key shorter than expected fails.
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

KeyState ReadKeyFile(const std::string& path, unsigned char* key)
{
    // Neither a link nor a FIFO put in the key's place is followed or waited on.
    int fd = OpenRegularFile(path, true);
    if (fd < 0)
        return errno == ENOENT ? KeyState::Missing : KeyState::Unusable;
    struct stat info
    {
    };
    // Any size but the key's refuses the file. Permission bits for group or others are removed
    // before the key is read, e.g. 0644 becomes 0600, and a failure to do so refuses it too.
    bool ok = ::fstat(fd, &info) == 0 && info.st_size == static_cast<off_t>(kKeySize);
    if (ok && (info.st_mode & 077) != 0)
        ok = ::fchmod(fd, 0600) == 0;
    ok = ok && ReadAll(fd, key, kKeySize);
    ::close(fd);
    return ok ? KeyState::Ready : KeyState::Unusable;
}

// Writes a new key beside the final name and links it in place, so that no reader ever sees a
// partial key and a key written meanwhile by another process wins.
KeyState CreateKeyFile(const std::string& path, unsigned char* key)
{
    crypto_secretbox_keygen(key);
    std::string temporary = path + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return KeyState::Unusable;
    // Flushed to disk before the link, so the final name is not given to a key that is not yet
    // written out.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, key, kKeySize) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // link fails with EEXIST where rename would replace an existing key.
    bool linked = ok && ::link(temporary.c_str(), path.c_str()) == 0;
    // Saved at once, for unlink may change errno.
    int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked)
        return KeyState::Ready;
    // Another process was first: its key is read over the one generated here, so both seal with
    // the same key.
    if (ok && linkError == EEXIST)
        return ReadKeyFile(path, key);
    return KeyState::Unusable;
}

// Called with the cache lock held; the key is readable afterwards only when Ready, and the caller
// locks it away again with sodium_mprotect_noaccess.
KeyState LoadKeyLocked(CKeyCache& cache, bool bCreate)
{
    // Worked out on each call: when the path changes, the cached key no longer counts and the file
    // is read again.
    const std::string path = ApplicationFilePath(CSecretStore::KeyFileName);
    if (path.empty() || sodium_init() < 0)
        return KeyState::Unusable;
    if (!cache.key)
    {
        cache.key = static_cast<unsigned char*>(sodium_malloc(kKeySize));
        if (!cache.key)
            return KeyState::Unusable;
    }
    // The pages must be open even for a cached key, since the caller uses it next.
    if (!cache.readable)
    {
        sodium_mprotect_readwrite(cache.key);
        cache.readable = true;
    }
    if (cache.loaded && cache.path == path)
        return KeyState::Ready;
    cache.loaded = false;
    KeyState state = ReadKeyFile(path, cache.key);
    if (state == KeyState::Missing && bCreate)
        state = CreateKeyFile(path, cache.key);
    if (state != KeyState::Ready)
    {
        // A failed read can leave part of a key behind. The pages are shut here even inside a
        // batch, and readable follows so that the next load opens them.
        sodium_memzero(cache.key, kKeySize);
        sodium_mprotect_noaccess(cache.key);
        cache.readable = false;
        return state;
    }
    cache.path = path;
    cache.loaded = true;
    return KeyState::Ready;
}

void LockKeyAway(CKeyCache& cache)
{
    if (cache.key && cache.readable && cache.batches == 0)
    {
        sodium_mprotect_noaccess(cache.key);
        cache.readable = false;
    }
}

void ReportMissingKey(CKeyCache& cache)
{
    const std::string path = ApplicationFilePath(CSecretStore::KeyFileName);
    if (cache.missingReported == path)
        return;
    cache.missingReported = path;
    WriteLog(LOG_ERR, __FILE__, __LINE__,
             "[qe][CSecretStore]The key file %s is missing while passwords sealed with it are stored. They "
             "are kept unchanged and must be entered again unless the key file is restored.",
             path.c_str());
}

// No key may be made while the database cannot tell.
constexpr int64_t kCannotOpen = -1;
// The query's failure went to the error-handling centre already.
constexpr int64_t kQueryReported = -2;

int64_t CountSealedValues()
{
    try
    {
        // Called only for its exception: a database that cannot be opened gives kCannotOpen. Both
        // failure values are negative, so only a real count of zero lets Encrypt make a key.
        GetNetSysDB();
    }
    catch (const CError&)
    {
        return kCannotOpen;
    }
    int64_t count = 0;
    return QueryInt(kCountSealed, {}, count) ? count : kQueryReported;
}

std::string SealWithKey(const std::string& clear, const unsigned char* key)
{
    // Padded to whole blocks: the sealed length tells nothing of the password's.
    const size_t uPaddedMax = (clear.size() / kPadBlock + 1) * kPadBlock;
    // A 64-byte password pads to (64 / 128 + 1) * 128 = 128 bytes; with nonce and tag that is 24 +
    // 16 + 128 = 168 bytes, or 224 characters of base64. Padding adds at least one byte, so a
    // 128-byte text needs 256.
    std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + uPaddedMax, '\0');
    std::vector<unsigned char> padded(uPaddedMax);
    std::memcpy(padded.data(), clear.data(), clear.size());
    size_t uPadded = 0;
    if (sodium_pad(&uPadded, padded.data(), clear.size(), kPadBlock, padded.size()) != 0)
    {
        sodium_memzero(padded.data(), padded.size());
        return std::string();
    }
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    // A fresh random nonce for each value: equal passwords seal to different texts. It travels in
    // front of the box because opening needs it.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, padded.data(), uPadded, nonce, key);
    sodium_memzero(padded.data(), padded.size());
    const size_t uBoxLength = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + uPadded;
    std::string text(sodium_base64_encoded_len(uBoxLength, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), nonce, uBoxLength, sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts the terminating zero, which must not end up in the stored text.
    text.resize(::strlen(text.c_str()));
    return kSealedPrefix + text;
}

// Opens a value of either sealed form; false when it is damaged or sealed with another key.
bool OpenWithKey(const std::string& box, size_t uBoxLength, bool bPadded, const unsigned char* key,
                 std::string& opened)
{
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.data());
    // uBoxLength must be at least nonce plus tag, as Decrypt checks first; a smaller value would
    // wrap around in these subtractions.
    const size_t uCipherLength = uBoxLength - crypto_secretbox_NONCEBYTES;
    opened.assign(uCipherLength - crypto_secretbox_MACBYTES, '\0');
    auto* out = reinterpret_cast<unsigned char*>(opened.data());
    if (crypto_secretbox_open_easy(out, nonce + crypto_secretbox_NONCEBYTES, uCipherLength, nonce, key) != 0)
        return false;
    if (!bPadded)
        return true;
    size_t uUnpadded = 0;
    if (sodium_unpad(&uUnpadded, out, opened.size(), kPadBlock) != 0)
        return false;
    sodium_memzero(out + uUnpadded, opened.size() - uUnpadded);
    opened.resize(uUnpadded);
    return true;
}

} // namespace

// While set, Encrypt still seals with an existing key but makes no new one.
void CSecretStore::SetKeyReadOnly(bool bReadOnly)
{
    Cache().keyReadOnly.store(bReadOnly);
}

// Tries the existing key first, and only when its file is missing counts the sealed values and
// tries again. On failure stored keeps its old contents.
bool CSecretStore::Encrypt(const std::string& clear, std::string& stored)
{
    CKeyCache& cache = Cache();
    std::string sealed;
    KeyState state = KeyState::Unusable;
    int64_t iSealed = 0;
    {
        KOLT_Guard guard(cache.mutex);
        state = LoadKeyLocked(cache, false);
        if (state == KeyState::Ready)
            sealed = SealWithKey(clear, cache.key);
        LockKeyAway(cache);
    }
    if (state == KeyState::Missing && !cache.keyReadOnly.load())
    {
        // Asked without the key lock: the query may wait for a batch of another thread that is
        // itself opening secrets.
        iSealed = CountSealedValues();
        KOLT_Guard guard(cache.mutex);
        // Looks for the file again, because another thread or process may have made it while no
        // lock was held; a key found now is used whatever the count said.
        state = LoadKeyLocked(cache, iSealed == 0);
        if (state == KeyState::Ready)
            sealed = SealWithKey(clear, cache.key);
        else if (state == KeyState::Missing && iSealed > 0)
            ReportMissingKey(cache);
        LockKeyAway(cache);
    }
    // The query has reported its failure itself, so it is not reported twice.
    if (sealed.empty() && iSealed == kQueryReported)
        return false;
    if (sealed.empty())
    {
        const std::string path = ApplicationFilePath(KeyFileName);
        return ReportSQLiteFailure(SQLITE_CANTOPEN,
                                   state == KeyState::Missing && cache.keyReadOnly.load()
                                       ? "the secret key file " + path + " is missing; the program makes it"
                                   : state == KeyState::Missing
                                       ? "the secret key file " + path +
                                             " is missing while passwords sealed with it are stored; "
                                             "restore it (nothing was replaced)"
                                       : "the secret key file cannot be read or created: " +
                                             (path.empty() ? std::string("no application folder") : path));
    }
    stored = std::move(sealed);
    return true;
}

bool CSecretStore::Decrypt(const std::string& stored, std::string& clear)
{
    const bool bPadded = stored.compare(0, kPrefixLength, kSealedPrefix) == 0;
    // A text without either prefix is taken as clear and handed back as it is, with no key needed.
    if (!bPadded && stored.compare(0, kPrefixLength, kUnpaddedPrefix) != 0)
    {
        clear = stored;
        return true;
    }
    std::string box(stored.size(), '\0');
    size_t uBoxLength = 0;
    bool ok = sodium_base642bin(reinterpret_cast<unsigned char*>(box.data()), box.size(),
                                stored.data() + kPrefixLength, stored.size() - kPrefixLength, nullptr,
                                &uBoxLength, nullptr, sodium_base64_VARIANT_ORIGINAL) == 0 &&
              uBoxLength >= crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    std::string opened;
    if (ok)
    {
        CKeyCache& cache = Cache();
        KOLT_Guard guard(cache.mutex);
        // A sealed value is at hand, so a missing key file is a lost key: never made anew here.
        const KeyState state = LoadKeyLocked(cache, false);
        ok = state == KeyState::Ready && OpenWithKey(box, uBoxLength, bPadded, cache.key, opened);
        if (state == KeyState::Missing)
            ReportMissingKey(cache);
        LockKeyAway(cache);
    }
    if (!ok)
    {
        // opened may hold clear text when only the unpadding failed.
        Wipe(opened);
        clear.clear();
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CSecretStore::Decrypt]A stored secret cannot be opened.");
        return false;
    }
    Wipe(clear);
    clear = std::move(opened);
    return true;
}

bool CSecretStore::IsCurrentForm(const std::string& stored)
{
    return stored.compare(0, kPrefixLength, kSealedPrefix) == 0;
}

// Clear texts and the unpadded form both count as older, so passwords still stored in clear are
// sealed here too. Each column has a transaction object of its own.
int CSecretStore::ResealStoredValues()
{
    int iResealed = 0;
    for (const SealedColumn& column : kSealedColumns)
    {
        // Collected before the first update, so that the table is not changed beneath an open
        // query.
        std::vector<std::pair<int64_t, std::string>> older;
        QueryRows(column.pszSelect, {},
                  [&older](const CSQLite3Recordset& rs)
                  {
                      std::string stored = rs.GetString(1);
                      if (!IsCurrentForm(stored))
                          older.emplace_back(rs.GetInt64(0), std::move(stored));
                  });
        if (older.empty())
            continue;
        CNetSysTransaction transaction;
        int iColumnResealed = 0;
        for (auto& [rowid, stored] : older)
        {
            std::string clear;
            std::string sealed;
            // A value that cannot be opened stays as it is, for its key may come back.
            if (Decrypt(stored, clear) && Encrypt(clear, sealed) &&
                ExecuteSQL(column.pszUpdate, {sealed, rowid, stored}))
                ++iColumnResealed;
            Wipe(clear);
            Wipe(stored);
        }
        // With an active transaction the column counts only after its commit, so the result leaves
        // out updates that did not last.
        if (!transaction.IsActive() || transaction.Commit())
            iResealed += iColumnResealed;
    }
    if (iResealed > 0)
        WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CSecretStore]%d stored passwords sealed anew.",
                 iResealed);
    return iResealed;
}

// The first load inside a batch opens the pages and LockKeyAway leaves them open until the last
// batch ends, which saves changing the memory protection for each value. Batches of several
// threads share the count.
CSecretStore::CReadBatch::CReadBatch()
{
    CKeyCache& cache = Cache();
    KOLT_Guard guard(cache.mutex);
    ++cache.batches;
}

CSecretStore::CReadBatch::~CReadBatch()
{
    CKeyCache& cache = Cache();
    KOLT_Guard guard(cache.mutex);
    --cache.batches;
    LockKeyAway(cache);
}

void CSecretStore::Forget()
{
    CKeyCache& cache = Cache();
    KOLT_Guard guard(cache.mutex);
    if (cache.key)
    {
        // The pages may be shut, and writing to them then would crash the process. The buffer
        // stays allocated; the next load reads the key file again.
        sodium_mprotect_readwrite(cache.key);
        sodium_memzero(cache.key, kKeySize);
        sodium_mprotect_noaccess(cache.key);
        cache.readable = false;
    }
    cache.loaded = false;
    cache.path.clear();
    cache.missingReported.clear();
}

// Marks live in memory only, one per table and key; setting one twice or clearing an absent one
// changes nothing.
void CSecretStore::SetUnopened(const char* pszTable, int32_t iKey, bool bUnopened)
{
    CUnopenedRows& unopened = Unopened();
    KOLT_Guard guard(unopened.mutex);
    if (bUnopened)
        unopened.rows.emplace(pszTable, iKey);
    else
        unopened.rows.erase({pszTable, iKey});
}

bool CSecretStore::IsUnopened(const char* pszTable, int32_t iKey)
{
    CUnopenedRows& unopened = Unopened();
    KOLT_Guard guard(unopened.mutex);
    return unopened.rows.count({pszTable, iKey}) != 0;
}

void CSecretStore::ForgetUnopened()
{
    CUnopenedRows& unopened = Unopened();
    KOLT_Guard guard(unopened.mutex);
    unopened.rows.clear();
}

void CSecretStore::Wipe(void* pData, size_t uSize)
{
    // sodium_memzero is not optimized away, as a plain memset on memory about to be freed can be.
    if (pData && uSize > 0)
        sodium_memzero(pData, uSize);
}

void CSecretStore::Wipe(std::string& text)
{
    // The whole allocation: bytes beyond the current length may hold an earlier, longer value.
    text.resize(text.capacity());
    // Growing to the capacity does not reallocate, so these are the bytes that held the secret.
    Wipe(text.data(), text.size());
    text.clear();
}

} // namespace Vexmira
