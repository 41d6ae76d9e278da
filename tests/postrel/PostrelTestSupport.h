/*
 * Builds the mails the sending tests use: factory functions fill zeroed library structs from
 * strings, with defaults for sender and receiver, and a holder owns the record and releases its
 * attachments when its scope ends.
 */
#pragma once

#include <postrel/Postrel.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// A zeroed mail record, released when it goes.
class CMailRecord
{
public:
    CMailRecord() : m_info(std::make_unique<MAIL_INFO>()) {}
    // The body runs before the member is destroyed, so the record is still there to be released.
    // This also happens for a record that was never constructed.
    ~CMailRecord() { release_attachment(m_info.get()); }
    MAIL_INFO* operator->() { return m_info.get(); }
    MAIL_INFO* get() { return m_info.get(); }

private:
    std::unique_ptr<MAIL_INFO> m_info;
};

inline MAIL_PARTY MakeParty(const std::string& name, const std::string& address)
{
    // Starts all zero, so a text shorter than its field ends in a zero byte; a longer one is cut
    // at the field's size.
    MAIL_PARTY party = {};
    std::memcpy(party.szName, name.data(), std::min(name.size(), sizeof(party.szName)));
    std::memcpy(party.szAddress, address.data(), std::min(address.size(), sizeof(party.szAddress)));
    std::memcpy(party.szMailbox, address.data(), std::min(address.size(), sizeof(party.szMailbox)));
    return party;
}

inline int32_t Construct(MAIL_INFO* mail, const std::string& subject, const std::string& body,
                         const MAIL_PARTY& sender = MakeParty("Camera desk", "desk@example.com"),
                         const MAIL_PARTY& receiver = MakeParty("", "guard@example.com"))
{
    return construct_mail(mail, &sender, &receiver, 1, subject.c_str(), "3", body.c_str(), "UTF-8", 1);
}

inline int32_t AddFiles(MAIL_INFO* mail, const std::vector<std::string>& paths)
{
    // Borrows the strings' own buffers, so paths must outlive the call.
    std::vector<const char*> list;
    for (const std::string& p : paths)
        list.push_back(p.c_str());
    return add_local_file(mail, list.data(), static_cast<int32_t>(list.size()));
}
