#pragma once

#include "Public/CErrorCode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vexmira
{

// What a send did: sent, refused, not known, or the step that failed (the e-mail module's codes).
enum MailResult : int
{
    MAIL_PASSWORD_NEEDED = -2, // the stored password asked for with a changed account: nothing sent
    MAIL_REFUSED = -1,         // no right 200; the last error says so
    MAIL_SENT = 0,
    MAIL_CONSTRUCT_FAILED = 1,
    MAIL_ATTACH_FAILED = 2,
    MAIL_SEND_FAILED = 3,
    // The whole message went out but the server's reply did not come: it may have been delivered, so
    // it is neither reported failed nor sent again.
    MAIL_NOT_KNOWN = 4,
    // Sends that failed for a cause the library named.
    MAIL_HOST_NOT_FOUND = 5,
    MAIL_CONNECTION_REFUSED = 6,
    MAIL_TLS_FAILED = 7,
    MAIL_LOGIN_REFUSED = 8,
    MAIL_TIMED_OUT = 9,
};

// A mail account as texts (UTF-8), whole: nothing of it is cut on the way to the library.
struct MailAccount
{
    std::string server;
    uint16_t port = 25;
    std::string userName;
    std::string password;
    std::string from;
    std::string to;
    bool ssl = false;
};

// Sends mails of the client itself. Blocks for the whole SMTP exchange, so it is for worker threads;
// each call uses its own records and leaves its result as this object's last error.
class CMailSender : public CBaseErrorCode
{
public:
    // Attachments of one mail, in all.
    static constexpr uint64_t kMaxAttachmentBytes = 5ull << 20;
    // The longest address a mail path carries.
    static constexpr size_t kMaxAddressBytes = 254;

    // A plain mail address (local@domain, no quoting, no display name) of at most kMaxAddressBytes,
    // without spaces or control characters.
    static bool IsValidAddress(std::string_view address);

    // The result of a send that failed with the library's reason: one of the causes above, else
    // MAIL_SEND_FAILED.
    static int SendFailure(std::string_view reason);

    // With the stored account. Addresses that are not valid or do not fit the library's 63-byte fields
    // fail the construct step. Files must be regular and readable.
    int SendSnapshotMail(const std::string& strSubject, const std::string& strBody,
                         const std::vector<std::string>& files);

    // Whether the stored password may go with the shown account: only to the stored server, port,
    // login and TLS setting (or when no password is stored), so that a changed field cannot carry
    // it elsewhere.
    static bool MayUseStoredPassword(const MailAccount& shown);

    // With the account as the options page shows it, saved or not; the stored password when
    // bStoredPassword (the page never holds it), and then only as MayUseStoredPassword allows. The
    // same checks as above, before any connection.
    int SendTestMail(const MailAccount& account, bool bStoredPassword, const std::string& strSubject,
                     const std::string& strBody);

private:
    int Finish(int iResult);
};

} // namespace Vexmira
