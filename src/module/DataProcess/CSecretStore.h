#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vexmira
{

// Secrets at rest (device, NVR and decoder passwords, the mail password): the table classes store
// the sealed text and keep the clear value in memory only. A sealed value is "sbx2:" followed by the
// base64 of a random nonce and the secretbox of the clear text padded to a whole block, so that its
// length tells nothing of the password's; values of the older unpadded form ("sbx1:") still open.
// The per-installation key lives in the key file of the application directory (owner-only, created
// on first use while no sealed value is stored) and in guarded memory while the program runs.
class CSecretStore
{
public:
    static constexpr const char* KeyFileName = "NetSys.key";

    // False when there is no usable key; that failure is offered to the error-handling centre as
    // CError kind 3 (thrown when no handler takes it), and nothing may be stored then. A missing key
    // file is made anew only while no sealed value is stored: otherwise the key is lost, not new.
    static bool Encrypt(const std::string& clear, std::string& stored);
    // A value without the sealed form is taken as a clear value written before secrets were sealed
    // (it is sealed at the next start). False, with an empty clear text, when the value cannot be
    // opened (another key, damaged text, the key file missing); the failure is logged without the
    // value.
    static bool Decrypt(const std::string& stored, std::string& clear);
    // Whether the value is in the form Encrypt writes now.
    static bool IsCurrentForm(const std::string& stored);
    // Seals, in the current form, every stored secret that is clear or of an older form. Values that
    // cannot be opened stay as they are. The number of values sealed anew.
    static int ResealStoredValues();
    // With true the key file is only read, never made (the TV-wall library's copy: the program owns
    // the key).
    static void SetKeyReadOnly(bool bReadOnly);
    // Drops the key held in memory; the next use reads the key file of the current application
    // directory again.
    static void Forget();

    // Rows whose stored secret could not be opened hold an empty password in their record; writing
    // such a record keeps the sealed text until a new password is given, and the password reads as
    // one to enter again.
    static void SetUnopened(const char* pszTable, int32_t iKey, bool bUnopened);
    static bool IsUnopened(const char* pszTable, int32_t iKey);
    // Forgets every row marked above (the database was closed or replaced).
    static void ForgetUnopened();

    // Keeps the key readable until the object is gone, so that a read of one table opens its rows
    // without locking the key away and back for each row (two page-protection changes a row). Only
    // around the read of one table: the key is out of reach again when the last batch ends.
    class CReadBatch
    {
    public:
        CReadBatch();
        ~CReadBatch();
        CReadBatch(const CReadBatch&) = delete;
        CReadBatch& operator=(const CReadBatch&) = delete;
    };

    // Clears a clear-text copy before it is dropped.
    static void Wipe(void* pData, size_t uSize);
    static void Wipe(std::string& text);
    template <size_t N> static void Wipe(char (&field)[N]) { Wipe(field, N); }
};

} // namespace Vexmira
