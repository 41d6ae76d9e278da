#include "CSecretStore.h"

#include "DataProcessHelper.h"
#include "Log/LogService.h"
#include "Public/ModuleText.h"
#include <kolt/Kolt.h>

#include <sodium.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vexmira
{

namespace
{

constexpr const char kSealedPrefix[] = "sbx1:";
constexpr size_t kSealedPrefixLength = sizeof(kSealedPrefix) - 1;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

struct CKeyCache
{
    KOLT_Mutex mutex;
    bool loaded = false;
    std::string path;
    Key key{};
};

CKeyCache& Cache()
{
    static CKeyCache s_cache;
    return s_cache;
}

bool ReadAll(int fd, unsigned char* data, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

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

// 1: read, 0: no such file, -1: unusable.
int ReadKeyFile(const std::string& path, Key& key)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno == ENOENT ? 0 : -1;
    struct stat info
    {
    };
    bool ok =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(key.size());
    if (ok && (info.st_mode & 077) != 0)
        ok = ::fchmod(fd, 0600) == 0;
    ok = ok && ReadAll(fd, key.data(), key.size());
    ::close(fd);
    return ok ? 1 : -1;
}

// Writes a new key beside the final name and links it in place, so that no reader ever sees a
// partial key and a key written meanwhile by another process wins.
bool CreateKeyFile(const std::string& path, Key& key)
{
    crypto_secretbox_keygen(key.data());
    std::string temporary = path + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, key.data(), key.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    bool linked = ok && ::link(temporary.c_str(), path.c_str()) == 0;
    int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked)
        return true;
    if (ok && linkError == EEXIST)
        return ReadKeyFile(path, key) == 1;
    return false;
}

// Called with the cache lock held.
bool LoadKey(CKeyCache& cache)
{
    const std::string path = ApplicationDirectory + CSecretStore::KeyFileName;
    if (cache.loaded && cache.path == path)
        return true;
    cache.loaded = false;
    if (sodium_init() < 0)
        return false;
    int read = ReadKeyFile(path, cache.key);
    if (read == 0 && !CreateKeyFile(path, cache.key))
        read = -1;
    if (read < 0)
    {
        sodium_memzero(cache.key.data(), cache.key.size());
        return false;
    }
    cache.path = path;
    cache.loaded = true;
    return true;
}

} // namespace

bool CSecretStore::Encrypt(const std::string& clear, std::string& stored)
{
    CKeyCache& cache = Cache();
    std::string sealed;
    {
        KOLT_Guard guard(cache.mutex);
        if (LoadKey(cache))
        {
            std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size(), '\0');
            auto* nonce = reinterpret_cast<unsigned char*>(box.data());
            randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
            crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                                  reinterpret_cast<const unsigned char*>(clear.data()), clear.size(), nonce,
                                  cache.key.data());
            std::string text(sodium_base64_encoded_len(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
            sodium_bin2base64(text.data(), text.size(), nonce, box.size(), sodium_base64_VARIANT_ORIGINAL);
            text.resize(::strlen(text.c_str()));
            sealed = kSealedPrefix + text;
        }
    }
    if (sealed.empty())
        return ReportSQLiteFailure(SQLITE_CANTOPEN, "the secret key file cannot be read or created: " +
                                                        ApplicationDirectory + KeyFileName);
    stored = std::move(sealed);
    return true;
}

bool CSecretStore::Decrypt(const std::string& stored, std::string& clear)
{
    if (stored.compare(0, kSealedPrefixLength, kSealedPrefix) != 0)
    {
        clear = stored;
        return true;
    }
    std::string box(stored.size(), '\0');
    size_t boxLength = 0;
    bool ok = sodium_base642bin(reinterpret_cast<unsigned char*>(box.data()), box.size(),
                                stored.data() + kSealedPrefixLength, stored.size() - kSealedPrefixLength,
                                nullptr, &boxLength, nullptr, sodium_base64_VARIANT_ORIGINAL) == 0 &&
              boxLength >= crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    std::string opened;
    if (ok)
    {
        CKeyCache& cache = Cache();
        KOLT_Guard guard(cache.mutex);
        ok = LoadKey(cache);
        if (ok)
        {
            const auto* nonce = reinterpret_cast<const unsigned char*>(box.data());
            const size_t cipherLength = boxLength - crypto_secretbox_NONCEBYTES;
            opened.assign(cipherLength - crypto_secretbox_MACBYTES, '\0');
            ok = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(opened.data()),
                                            nonce + crypto_secretbox_NONCEBYTES, cipherLength, nonce,
                                            cache.key.data()) == 0;
        }
    }
    if (!ok)
    {
        clear.clear();
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CSecretStore::Decrypt]A stored secret cannot be opened.");
        return false;
    }
    clear = std::move(opened);
    return true;
}

void CSecretStore::Forget()
{
    CKeyCache& cache = Cache();
    KOLT_Guard guard(cache.mutex);
    sodium_memzero(cache.key.data(), cache.key.size());
    cache.loaded = false;
    cache.path.clear();
}

} // namespace Vexmira
