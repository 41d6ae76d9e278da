#pragma once

#include <cstddef>
#include <string>

namespace Vexmira
{

// Local user passwords at rest: salted Argon2id hash strings, checked in constant time. The whole
// typed text is hashed; nothing is cut.
class CPasswordHash
{
public:
    // False, with hash left empty, when the hash could not be computed (out of memory).
    static bool Make(const std::string& password, std::string& hash);
    // Whether password is the one stored. A stored text that is not a hash string is a clear password
    // written by an older version: it is compared, in constant time, over its first 64 bytes as it was
    // then. An empty or missing stored text matches nothing. Every answer costs one hash check, so
    // that its time tells nothing of what is stored; pass null for a name without an account.
    static bool Matches(const char* stored, const std::string& password);
    // Whether the stored text is a hash string of this class.
    static bool IsHash(const char* stored);

    // The work factor of new hashes; tests lower it to stay fast. The program keeps the interactive
    // limits.
    static void SetLimits(unsigned long long opsLimit, size_t memLimit);
    static void ResetLimits();
};

} // namespace Vexmira
