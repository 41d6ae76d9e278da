#pragma once
// The library's table of mails, shared by the building and the sending calls.

#include <postrel/Postrel.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Postrel::Detail
{

struct Party
{
    std::string name;
    std::string address; // the header's
    std::string mailbox; // the envelope's
};

struct Attachment
{
    std::string name;
    std::string type;
    std::string data;
};

struct Mail
{
    Party sender;
    std::vector<Party> receivers;
    std::string subject;
    std::string priority;
    std::string body;
    std::vector<Attachment> attachments;
};

// The mail of the record as it stands; null when the record holds none.
std::shared_ptr<const Mail> FindMail(const MAIL_INFO* pMail);
// The reason of the last failure, cut to the record's field on a character boundary.
void SetError(MAIL_INFO* pMail, std::string_view text);
std::string Base64(std::string_view bytes);

} // namespace Postrel::Detail
