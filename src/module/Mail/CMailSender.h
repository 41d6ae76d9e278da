#pragma once

#include "Public/CErrorCode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// What SendSnapshotMail did: sent, refused, or the step that failed (the e-mail module's codes).
enum MailResult : int
{
    MAIL_REFUSED = -1, // no right 200; the last error says so
    MAIL_SENT = 0,
    MAIL_CONSTRUCT_FAILED = 1,
    MAIL_ATTACH_FAILED = 2,
    MAIL_SEND_FAILED = 3,
};

// Sends snapshots with the client's stored mail account. Blocks for the whole SMTP exchange, so it is
// for worker threads; each call uses its own records and leaves its result as this object's last error.
class CMailSender : public CBaseErrorCode
{
public:
    // Attachments of one mail, in all.
    static constexpr uint64_t kMaxAttachmentBytes = 5ull << 20;

    // Texts are UTF-8. Addresses that do not fit their 63-byte fields fail the construct step; so do
    // addresses that are not plain ones. Files must be regular and readable.
    int SendSnapshotMail(const std::string& strSubject, const std::string& strBody,
                         const std::vector<std::string>& files);
};

} // namespace Vexmira
