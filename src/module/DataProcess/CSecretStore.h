#pragma once

#include <string>

namespace Vexmira
{

// Secrets at rest (device, NVR and decoder passwords, the mail password): the table classes store
// the sealed text and keep the clear value in memory only. A sealed value is "sbx1:" followed by the
// base64 of a random nonce and the secretbox of the clear text, made with a per-installation key kept
// in the key file of the application directory (owner-only, created on first use).
class CSecretStore
{
public:
    static constexpr const char* KeyFileName = "NetSys.key";

    // False when the key file can neither be read nor created; that failure is offered to the
    // error-handling centre as CError kind 3 (thrown when no handler takes it), and nothing may be
    // stored then.
    static bool Encrypt(const std::string& clear, std::string& stored);
    // A value without the sealed form is taken as a clear value written before secrets were sealed
    // (it is sealed on its next write). False, with an empty clear text, when the value cannot be
    // opened (another key, damaged text); the failure is logged without the value.
    static bool Decrypt(const std::string& stored, std::string& clear);
    // Drops the key held in memory; the next use reads the key file of the current application
    // directory again.
    static void Forget();
};

} // namespace Vexmira
