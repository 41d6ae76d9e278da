#include "CPasswordHash.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace Vexmira
{

namespace
{

std::atomic<unsigned long long> s_opsLimit{crypto_pwhash_OPSLIMIT_INTERACTIVE};
std::atomic<size_t> s_memLimit{crypto_pwhash_MEMLIMIT_INTERACTIVE};

// Width of the clear passwords older versions stored.
constexpr size_t kLegacyPasswordLength = 64;

bool SodiumReady()
{
    return sodium_init() >= 0;
}

// A hash of a fixed text made with the current work factor: checked when there is no stored hash
// to check, it costs what a real check costs.
void CheckAgainstDummy(const std::string& password)
{
    static std::mutex s_mutex;
    static std::string s_dummy;
    static unsigned long long s_dummyOps = 0;
    static size_t s_dummyMem = 0;
    std::string dummy;
    {
        std::lock_guard lock(s_mutex);
        if (s_dummy.empty() || s_dummyOps != s_opsLimit.load() || s_dummyMem != s_memLimit.load())
        {
            char text[crypto_pwhash_STRBYTES] = {};
            const char kDummy[] = "no such account";
            if (crypto_pwhash_str(text, kDummy, sizeof(kDummy) - 1, s_opsLimit.load(), s_memLimit.load()) !=
                0)
                return;
            s_dummy = text;
            s_dummyOps = s_opsLimit.load();
            s_dummyMem = s_memLimit.load();
        }
        dummy = s_dummy;
    }
    // The answer is no in any case; only the time spent counts.
    if (crypto_pwhash_str_verify(dummy.c_str(), password.data(), password.size()) == 0)
        return;
}

} // namespace

bool CPasswordHash::Make(const std::string& password, std::string& hash)
{
    hash.clear();
    if (!SodiumReady())
        return false;
    char text[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(text, password.data(), password.size(), s_opsLimit.load(), s_memLimit.load()) != 0)
        return false;
    hash = text;
    return true;
}

bool CPasswordHash::IsHash(const char* stored)
{
    return stored && std::strncmp(stored, crypto_pwhash_STRPREFIX, std::strlen(crypto_pwhash_STRPREFIX)) == 0;
}

bool CPasswordHash::Matches(const char* stored, const std::string& password)
{
    if (!SodiumReady())
        return false;
    if (stored && IsHash(stored))
        return crypto_pwhash_str_verify(stored, password.data(), password.size()) == 0;
    CheckAgainstDummy(password);
    if (!stored || !*stored)
        return false;

    // Both sides zero-padded to one width, so the comparison takes the same time whatever they hold.
    unsigned char storedBytes[kLegacyPasswordLength + 1] = {};
    unsigned char typedBytes[kLegacyPasswordLength + 1] = {};
    std::memcpy(storedBytes, stored, ::strnlen(stored, kLegacyPasswordLength));
    std::memcpy(typedBytes, password.data(), std::min(password.size(), kLegacyPasswordLength));
    const bool same = sodium_memcmp(storedBytes, typedBytes, sizeof(storedBytes)) == 0;
    sodium_memzero(storedBytes, sizeof(storedBytes));
    sodium_memzero(typedBytes, sizeof(typedBytes));
    return same;
}

void CPasswordHash::SetLimits(unsigned long long opsLimit, size_t memLimit)
{
    s_opsLimit = opsLimit;
    s_memLimit = memLimit;
}

void CPasswordHash::ResetLimits()
{
    SetLimits(crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
}

} // namespace Vexmira
