/*
 * Keeps the mails under construction in one table for the whole process, each under the 32-bit
 * token that the caller's record carries. construct_mail checks the arguments and enters a mail,
 * add_local_file swaps the entry for a copy with more attachments, and release_attachment erases
 * it. FindMail turns a record's token into a shared pointer to a constant mail, which stays whole
 * while others replace or erase the entry. One mutex guards the table but not the caller's record,
 * so two threads working on the same record must take turns by themselves.
 */
#include "PostrelMails.h"

#include <postrel/PostrelControl.h>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace Postrel::Detail
{

namespace
{

// What one mail may hold in memory, attachments included.
constexpr uint64_t kMaxMailBytes = 64ull << 20;
// Counts the terminator, so the longest path that fits is 259 bytes.
constexpr size_t kPathField = sizeof(MAIL_ATTACHMENT::szPath);

// The mails are held as const: a change means putting a new pointer into the map, so whoever
// fetched the old one goes on reading an unchanged mail. mtx guards both map and next.
struct Mails
{
    std::mutex mtx;
    std::map<uint32_t, std::shared_ptr<const Mail>> map;
    uint32_t next = 1;
};

// Never destroyed: a record may be released from a static destructor.
Mails& TheMails()
{
    static Mails* mails = new Mails;
    return *mails;
}

// Length of the longest prefix of at most maxBytes that does not cut a character. text[length] is
// the first byte left out; while it is a continuation byte (10xxxxxx) the cut lies inside a
// character and moves back. For the bytes 61 C3 A9 and a limit of 2, A9 is a continuation byte, C3
// is not, so the result is 1.
size_t Utf8Prefix(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    size_t length = maxBytes;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

// N comes from the array itself, so this takes real arrays and no pointers. One byte is kept for
// the terminator, and the rest is zeroed so that nothing of a longer earlier text remains.
template <size_t N> void CopyField(char (&field)[N], std::string_view text)
{
    const size_t length = Utf8Prefix(text, N - 1);
    std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, N - length);
}

// c must not be 0, because strchr also finds the terminator of its list. The texts checked here
// come from ReadField, which stops before the first zero byte.
bool IsAtext(unsigned char c)
{
    return std::isalnum(c) || std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr;
}

// dot-atom: runs of allowed characters joined by single dots.
bool IsDotAtom(std::string_view text, bool (*allowed)(unsigned char))
{
    if (text.empty() || text.front() == '.' || text.back() == '.')
        return false;
    // 0 stands for no previous character; the first one is already known not to be a dot.
    char previous = 0;
    for (const char ch : text)
    {
        const auto c = static_cast<unsigned char>(ch);
        // A dot fails only after another dot, any other character only when allowed refuses it:
        // "a..b" fails at its second dot.
        if (ch == '.' ? previous == '.' : !allowed(c))
            return false;
        previous = ch;
    }
    return true;
}

// The limit of 0x80 comes first because isalnum depends on the locale and may accept higher bytes
// as letters.
bool IsDomainChar(unsigned char c)
{
    return c < 0x80 && (std::isalnum(c) || c == '-');
}

// local@domain with a dot-atom on each side: no quoted parts, comments, literals or spaces.
bool IsPlainAddress(std::string_view address)
{
    // Exactly one @ is accepted. An empty side, as in "@host", is left to IsDotAtom, which refuses
    // empty text.
    const size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos)
        return false;
    return IsDotAtom(address.substr(0, at), [](unsigned char c) { return c < 0x80 && IsAtext(c); }) &&
           IsDotAtom(address.substr(at + 1), IsDomainChar);
}

// Compares unsigned bytes, so the bytes of multi-byte UTF-8 characters, all 0x80 or above, pass.
bool HasControl(std::string_view text)
{
    for (const char ch : text)
    {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F)
            return true;
    }
    return false;
}

// The text of a 64-byte field; false when it has no terminator inside the field.
bool ReadField(const char (&field)[64], std::string& out)
{
    // strnlen stops at the end of the field, so an unterminated one is not read past its 64 bytes;
    // the longest text accepted has 63.
    const size_t length = ::strnlen(field, sizeof(field));
    if (length == sizeof(field))
        return false;
    out.assign(field, length);
    return true;
}

// On false, out may be partly filled and error holds the reason. Only the name needs HasControl,
// since the address check lets no control character through.
bool ReadParty(const MAIL_PARTY& record, Party& out, std::string& error)
{
    if (!ReadField(record.szName, out.name) || !ReadField(record.szAddress, out.address) ||
        !ReadField(record.szMailbox, out.mailbox))
    {
        error = "a field of a party has no terminator";
        return false;
    }
    if (HasControl(out.name))
    {
        error = "the name of a party holds a control character";
        return false;
    }
    // The envelope's address is optional and falls back to the header's. This must come before the
    // check below, which would refuse an empty mailbox.
    if (out.mailbox.empty())
        out.mailbox = out.address;
    if (!IsPlainAddress(out.address) || !IsPlainAddress(out.mailbox))
    {
        error = "\"" + out.address + "\" is not a plain mail address";
        return false;
    }
    return true;
}

// Other control characters stay in the text; the sending side puts a subject that is not printable
// ASCII into encoded words.
std::string WithoutLineBreaks(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// Text lines end in CRLF in a mail, whatever the caller used.
std::string WithCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i)
    {
        // The CR of a CRLF pair is skipped and its LF writes both characters, so the pair gives
        // one line break, as a lone CR or LF does. "a\r\nb\rc" becomes "a\r\nb\r\nc".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n' || text[i] == '\r')
            out += "\r\n";
        else
            out += text[i];
    }
    return out;
}

bool IsUtf8Name(const char* charset)
{
    return charset && (::strcasecmp(charset, "UTF-8") == 0 || ::strcasecmp(charset, "UTF8") == 0);
}

// Goes by the text after the last dot, ignoring case: "Scan.JPG" gives image/jpeg. A name without
// a dot, or ending in one, has an empty extension and gets the general type at the end.
std::string TypeOf(std::string_view name)
{
    const size_t dot = name.rfind('.');
    std::string ext = dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "jpg" || ext == "jpeg")
        return "image/jpeg";
    if (ext == "png")
        return "image/png";
    if (ext == "bmp")
        return "image/bmp";
    if (ext == "txt")
        return "text/plain";
    return "application/octet-stream";
}

// The whole of a regular file; false with the reason otherwise. Opened without waiting, so that a
// FIFO or device cannot hold the caller.
bool ReadRegularFile(const char* path, uint64_t room, std::string& data, std::string& error)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
    {
        error = std::string("cannot open \"") + path + "\": " + std::strerror(errno);
        return false;
    }
    struct stat st = {};
    // Checks the open descriptor and not the path, so the file examined is the one read even if
    // the path is replaced meanwhile. A directory can be opened for reading and is turned away
    // here.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok)
        error = std::string("\"") + path + "\" is not a regular file";
    else if (static_cast<uint64_t>(st.st_size) > room)
    {
        error = std::string("\"") + path + "\" makes the mail too large";
        ok = false;
    }
    if (ok)
    {
        // The size is taken once: bytes appended later are not read, and a file that shrinks makes
        // read return 0 before the end, which counts as a failure. An empty file skips the loop
        // and succeeds.
        data.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (ok && done < data.size())
        {
            // read may deliver less than asked for, so done moves on by what came; a call
            // interrupted by a signal is repeated.
            const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
            {
                error = std::string("cannot read \"") + path + "\"";
                ok = false;
            }
            else
                done += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return ok;
}

// Returns -1 in every case, so that a caller can store the reason and leave in one statement.
int32_t Fail(MAIL_INFO* pMail, std::string_view text)
{
    if (pMail)
        SetError(pMail, text);
    return -1;
}

} // namespace

// The lock covers only the lookup. The pointer returned keeps the mail alive after a release, and
// a record copied before the release finds nothing because its token has left the table.
std::shared_ptr<const Mail> FindMail(const MAIL_INFO* pMail)
{
    if (!pMail || pMail->uToken == 0)
        return nullptr;
    Mails& mails = TheMails();
    std::lock_guard lock(mails.mtx);
    const auto it = mails.map.find(pMail->uToken);
    return it == mails.map.end() ? nullptr : it->second;
}

// pMail must not be null; Fail checks that before calling.
void SetError(MAIL_INFO* pMail, std::string_view text)
{
    CopyField(pMail->szError, text);
}

// Packs three bytes into 24 bits and writes them as four digits of 6 bits, with = for digits that
// no input byte reaches. "M" is 77, so v is 77 << 16, the digits are 19 and 16, and the result is
// "TQ==".
std::string Base64(std::string_view bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The exact length of the result: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3)
    {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        // Without the cast to unsigned, a byte from 0x80 up could be sign-extended and spoil the
        // other bits of v.
        uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        if (n > 1)
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (n > 2)
            v |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += n > 1 ? kDigits[(v >> 6) & 63] : '=';
        out += n > 2 ? kDigits[v & 63] : '=';
    }
    return out;
}

} // namespace Postrel::Detail

namespace Postrel
{

// Adding files replaces an entry and leaves the count as it is. A mail released during its sending
// is no longer counted, though the sender still holds it.
int LiveMailCount()
{
    Detail::Mails& mails = Detail::TheMails();
    std::lock_guard lock(mails.mtx);
    return static_cast<int>(mails.map.size());
}

} // namespace Postrel

using namespace Postrel::Detail;

// All checks and the building of the mail come before the table and the record's fields are
// touched, so a refused call changes nothing but szError.
int32_t construct_mail(MAIL_INFO* pMail, const MAIL_PARTY* pSender, const MAIL_PARTY* pReceivers,
                       int32_t iReceiverCount, const char* pszSubject, const char* pszPriority,
                       const char* pszBody, const char* pszCharset, int32_t iSenderCount)
{
    if (!pMail)
        return -1;
    // A record that still holds a mail may be a copy of one in use elsewhere: never take it over.
    if (pMail->uToken != 0)
        return Fail(pMail, "the record holds a mail; release it first");
    if (!pSender || iSenderCount != 1)
        return Fail(pMail, "a mail has one sender");
    if (!pReceivers || iReceiverCount < 1 || iReceiverCount > MAIL_MAX_RECEIVERS)
        return Fail(pMail, "a mail has one to three receivers");
    if (!IsUtf8Name(pszCharset))
        return Fail(pMail, std::string("character set \"") + (pszCharset ? pszCharset : "") +
                               "\" is not supported; texts are UTF-8");
    // A null or empty priority is accepted and means that the mail goes out without a priority
    // header.
    std::string priority = pszPriority ? pszPriority : "";
    if (!priority.empty() && (priority.size() != 1 || priority[0] < '1' || priority[0] > '5'))
        return Fail(pMail, "the priority is a digit from 1 to 5");

    auto mail = std::make_shared<Mail>();
    std::string error;
    if (!ReadParty(*pSender, mail->sender, error))
        return Fail(pMail, "sender: " + error);
    for (int32_t i = 0; i < iReceiverCount; ++i)
    {
        Party party;
        if (!ReadParty(pReceivers[i], party, error))
            return Fail(pMail, "receiver: " + error);
        mail->receivers.push_back(std::move(party));
    }
    mail->subject = WithoutLineBreaks(pszSubject ? pszSubject : "");
    mail->priority = std::move(priority);
    mail->body = WithCrLf(pszBody ? pszBody : "");

    Mails& mails = TheMails();
    uint32_t token = 0;
    {
        std::lock_guard lock(mails.mtx);
        // The counter wraps to 0 after 2^32 - 1. 0 is passed over because it marks a record
        // without a mail, and so are tokens whose mails are still in the table.
        do
        {
            token = mails.next++;
        } while (token == 0 || mails.map.count(token));
        mails.map.emplace(token, std::move(mail));
    }
    std::memmove(&pMail->struSender, pSender, sizeof(MAIL_PARTY));
    std::memset(pMail->struReceivers, 0, sizeof(pMail->struReceivers));
    std::memmove(pMail->struReceivers, pReceivers, sizeof(MAIL_PARTY) * static_cast<size_t>(iReceiverCount));
    pMail->iReceiverCount = iReceiverCount;
    pMail->uToken = token;
    std::memset(pMail->szError, 0, sizeof(pMail->szError));
    for (MAIL_ATTACHMENT& slot : pMail->struAttachments)
    {
        std::memset(&slot, 0, sizeof(slot));
        slot.iFree = 1;
    }
    pMail->iAttachmentCount = 0;
    return 0;
}

// Reads the files without holding the lock, so slow disks do not hold up other mails, and enters
// them in one step at the end. The contents are kept in memory, so later changes to the files do
// not reach the mail.
int32_t add_local_file(MAIL_INFO* pMail, const char* const* ppFiles, int32_t iCount)
{
    if (!pMail)
        return -1;
    const std::shared_ptr<const Mail> current = FindMail(pMail);
    if (!current)
        return Fail(pMail, "no mail was built in this record");
    if (iCount < 0 || (iCount > 0 && !ppFiles))
        return Fail(pMail, "no list of files");
    if (iCount == 0)
        return 0;
    const size_t held = current->attachments.size();
    // iCount is known not to be negative here; otherwise the cast would turn it into a huge
    // number.
    if (held + static_cast<size_t>(iCount) > MAIL_MAX_ATTACHMENTS)
        return Fail(pMail, "a mail holds at most 97 attachments");

    uint64_t size = current->body.size();
    for (const Attachment& a : current->attachments)
        size += a.data.size();
    std::vector<Attachment> added;
    std::vector<std::string> paths;
    for (int32_t i = 0; i < iCount; ++i)
    {
        const char* path = ppFiles[i];
        if (!path || !path[0])
            return Fail(pMail, "an attachment has no file name");
        // Refused here because CopyField would silently shorten the path in the record.
        if (std::strlen(path) >= kPathField)
            return Fail(pMail, std::string("the path of an attachment is longer than ") +
                                   std::to_string(kPathField - 1) + " bytes");
        Attachment attachment;
        std::string error;
        if (!ReadRegularFile(path, kMaxMailBytes - size, attachment.data, error))
            return Fail(pMail, error);
        size += attachment.data.size();
        const std::string_view whole(path);
        const size_t slash = whole.rfind('/');
        // The receiver sees only the part after the last slash: "/tmp/a.txt" is attached as
        // "a.txt".
        attachment.name = std::string(slash == std::string_view::npos ? whole : whole.substr(slash + 1));
        if (attachment.name.empty())
            return Fail(pMail, std::string("\"") + path + "\" names no file");
        attachment.type = TypeOf(attachment.name);
        added.push_back(std::move(attachment));
        paths.emplace_back(path);
    }

    // The current mail may be in use by a sender and is const, so the new attachments go into a
    // copy of it.
    auto next = std::make_shared<Mail>(*current);
    Mails& mails = TheMails();
    {
        std::lock_guard lock(mails.mtx);
        const auto it = mails.map.find(pMail->uToken);
        // Another call may have released or extended the mail while the files were read. Comparing
        // pointers is enough: current still holds the old mail, so no new one can have its
        // address.
        if (it == mails.map.end() || it->second != current)
            return Fail(pMail, "the mail changed while files were added");
        // Copied and not moved, because the loop below still needs the sizes and names in added.
        next->attachments.insert(next->attachments.end(), added.begin(), added.end());
        it->second = next;
    }
    for (size_t i = 0; i < added.size(); ++i)
    {
        // Slots follow the order of the mail's own attachments; the check of the count above keeps
        // the index inside the array.
        MAIL_ATTACHMENT& slot = pMail->struAttachments[held + i];
        slot.iFree = 0;
        const uint64_t bytes = added[i].data.size();
        // The size is split into two 32-bit halves: 2^32 + 5 bytes would give 5 in the low and 1
        // in the high one.
        slot.uSizeLow = static_cast<uint32_t>(bytes);
        slot.uSizeHigh = static_cast<uint32_t>(bytes >> 32);
        CopyField(slot.szEncoding, "base64");
        CopyField(slot.szPath, paths[i]);
        CopyField(slot.szName, added[i].name);
    }
    pMail->iAttachmentCount = static_cast<int32_t>(held + added.size());
    return 0;
}

// Erasing drops only the table's reference; a send in progress keeps the mail until it ends.
void release_attachment(MAIL_INFO* pMail)
{
    if (!pMail || pMail->uToken == 0)
        return;
    Mails& mails = TheMails();
    {
        std::lock_guard lock(mails.mtx);
        mails.map.erase(pMail->uToken);
    }
    // With the token at 0 a second release does nothing, and construct_mail accepts the record
    // again. The parties and szError keep their contents.
    pMail->uToken = 0;
    std::memset(pMail->struAttachments, 0, sizeof(pMail->struAttachments));
    pMail->iAttachmentCount = 0;
}
