#include "PostrelMails.h"

#include <postrel/PostrelControl.h>

#include <curl/curl.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <random>

namespace
{

using Postrel::TlsMode;
using Postrel::Detail::Attachment;
using Postrel::Detail::Base64;
using Postrel::Detail::Mail;
using Postrel::Detail::Party;

using TraceSink = std::function<void(const std::string&)>;

// A reply may take 5 minutes, the one to the end of the message 10 (RFC 5321 4.5.3.2); a client may
// give up earlier on the other replies. The whole exchange is bounded by the caller's limit.
constexpr long kDefaultConnectMs = 10000;
constexpr long kDefaultReplyMs = 60000;
constexpr long kDefaultAfterDataMs = 600000;
constexpr long kDefaultTotalMs = 660000;

struct Control
{
    std::mutex mtx;
    std::string caFile;
    long connectMs = kDefaultConnectMs;
    long totalMs = kDefaultTotalMs;
    long replyMs = kDefaultReplyMs;
    long afterDataMs = kDefaultAfterDataMs;
    int implicitPort = 465;
    std::shared_ptr<const TraceSink> trace;
};

Control& TheControl()
{
    static Control* control = new Control;
    return *control;
}

struct Settings
{
    std::string caFile;
    long connectMs = 0;
    long totalMs = 0;
    long replyMs = 0;
    long afterDataMs = 0;
    std::shared_ptr<const TraceSink> trace;
};

Settings CurrentSettings()
{
    Control& c = TheControl();
    std::lock_guard lock(c.mtx);
    return {c.caFile, c.connectMs, c.totalMs, c.replyMs, c.afterDataMs, c.trace};
}

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsLoopback(std::string host)
{
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (!host.empty() && host.back() == '.')
        host.pop_back();
    if (::strcasecmp(host.c_str(), "localhost") == 0)
        return true;
    in_addr v4 = {};
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6 = {};
    return ::inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// The host as it goes into the URL: a name of letters, digits, dots and hyphens, an IPv4 address, or
// an IPv6 address in brackets. Empty for anything else, so that no text can reach the URL's other parts.
std::string UrlHost(const char* server)
{
    if (!server)
        return {};
    std::string host(server);
    std::string inner = host;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        inner = host.substr(1, host.size() - 2);
    in6_addr v6 = {};
    if (::inet_pton(AF_INET6, inner.c_str(), &v6) == 1)
        return "[" + inner + "]";
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-')
        return {};
    for (const char ch : host)
    {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 || !(std::isalnum(c) || ch == '.' || ch == '-'))
            return {};
    }
    return host;
}

bool IsPrintableAscii(std::string_view text)
{
    for (const char ch : text)
    {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7F)
            return false;
    }
    return true;
}

// RFC 2047 words of at most 75 characters; a character is never split between two words. The first
// word may be given fewer bytes, to leave room for the header's name on its line.
std::vector<std::string> EncodedWords(std::string_view text, size_t firstWordBytes = 45)
{
    constexpr size_t kBytesPerWord = 45; // 60 base64 characters
    std::vector<std::string> words;
    while (!text.empty())
    {
        size_t length = std::min(words.empty() ? firstWordBytes : kBytesPerWord, text.size());
        while (length < text.size() && length > 0 &&
               (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
        if (length == 0)
            length = std::min(kBytesPerWord, text.size());
        words.push_back("=?UTF-8?B?" + Base64(text.substr(0, length)) + "?=");
        text.remove_prefix(length);
    }
    return words;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        if (i)
            out += separator;
        out += parts[i];
    }
    return out;
}

std::string QuotedString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text)
    {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Mailbox(const Party& party)
{
    const std::string address = "<" + party.address + ">";
    if (party.name.empty())
        return address;
    if (!IsPrintableAscii(party.name))
        return Join(EncodedWords(party.name), " ") + " " + address;
    return QuotedString(party.name) + " " + address;
}

std::string SubjectHeader(const std::string& subject)
{
    // Plain ASCII that cannot be taken for an encoded word goes as it is.
    if (IsPrintableAscii(subject) && subject.size() <= 900 && subject.find("=?") == std::string::npos)
        return "Subject: " + subject;
    // Each line at most 76 characters: "Subject: " and a word of 52 base64 characters (39 bytes), then
    // a space and a word of 60.
    return "Subject: " + Join(EncodedWords(subject, 39), "\r\n ");
}

std::string DateHeader()
{
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm tm = {};
    ::gmtime_r(&now, &tm);
    char text[64];
    std::snprintf(text, sizeof(text), "Date: %s, %02d %s %04d %02d:%02d:%02d +0000", kDays[tm.tm_wday],
                  tm.tm_mday, kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

std::string MessageIdHeader(const Party& sender)
{
    std::random_device random;
    char id[40];
    std::snprintf(id, sizeof(id), "%08x%08x%08x", random(), random(), random());
    return "Message-ID: <" + std::string(id) + sender.address.substr(sender.address.find('@')) + ">";
}

std::string DispositionHeader(const std::string& name)
{
    if (IsPrintableAscii(name))
    {
        return "Content-Disposition: attachment; filename=" + QuotedString(name);
    }
    // RFC 2231: percent-encoded UTF-8.
    std::string encoded;
    for (const char ch : name)
    {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || std::strchr("!#$&+-.^_`|~", c))
            encoded += ch;
        else
        {
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%%%02X", c);
            encoded += hex;
        }
    }
    return "Content-Disposition: attachment; filename*=UTF-8''" + encoded;
}

struct SList
{
    curl_slist* list = nullptr;
    ~SList() { curl_slist_free_all(list); }
    bool Add(const std::string& text)
    {
        curl_slist* next = curl_slist_append(list, text.c_str());
        if (!next)
            return false;
        list = next;
        return true;
    }
};

// The dialogue as it is traced: login arguments and the lines that answer a login challenge are hidden.
struct Trace
{
    std::shared_ptr<const TraceSink> sink;
    bool inLogin = false;

    void Line(curl_infotype type, std::string line)
    {
        if (type == CURLINFO_HEADER_OUT)
        {
            if (line.size() >= 5 && ::strncasecmp(line.c_str(), "AUTH ", 5) == 0)
            {
                const size_t end = line.find(' ', 5);
                line = line.substr(0, end) + (end == std::string::npos ? "" : " <hidden>");
                inLogin = true;
            }
            else if (inLogin)
                line = "<hidden>";
            line = "> " + line;
        }
        else if (type == CURLINFO_HEADER_IN)
        {
            if (line.rfind("334", 0) != 0)
                inLogin = false;
            line = "< " + line;
        }
        else
            line = "* " + line;
        (*sink)(line);
    }
};

// Where the dialogue stands, from the lines curl sends and receives: whether a reply is awaited and
// since when, and whether the server took the message's end. Written by curl's callbacks, which run
// on the sending thread.
struct Dialogue
{
    using Clock = std::chrono::steady_clock;
    Trace trace;
    long replyMs = 0;
    bool awaiting = true; // the greeting first
    Clock::time_point since = Clock::now();
    bool inData = false;     // 354 came: the message goes out, then its end
    bool finalReply = false; // the reply to the message's end came
    bool replyLate = false;  // a reply other than that one took longer than replyMs
    bool startTls = false;   // the last command asked for TLS

    void Line(curl_infotype type, const std::string& line)
    {
        if (type == CURLINFO_HEADER_OUT)
        {
            awaiting = true;
            since = Clock::now();
            startTls = ::strncasecmp(line.c_str(), "STARTTLS", 8) == 0;
        }
        else if (type == CURLINFO_HEADER_IN && (line.size() == 3 || (line.size() > 3 && line[3] == ' ')))
        {
            // The last line of a reply; the TLS handshake after STARTTLS is waited for like a reply.
            awaiting = startTls && line.rfind("220", 0) == 0;
            since = Clock::now();
            if (inData)
                finalReply = true;
            else if (line.rfind("354", 0) == 0)
                inData = true;
        }
    }
};

int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    auto* dialogue = static_cast<Dialogue*>(user);
    std::string_view text(data, size);
    while (!text.empty())
    {
        const size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
        {
            dialogue->Line(type, line);
            if (dialogue->trace.sink && *dialogue->trace.sink)
                dialogue->trace.Line(type, std::move(line));
        }
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return 0;
}

// Ends the exchange when a reply other than the one after the message takes too long; that one is
// curl's server response time-out.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* dialogue = static_cast<Dialogue*>(user);
    if (dialogue->awaiting &&
        Dialogue::Clock::now() - dialogue->since > std::chrono::milliseconds(dialogue->replyMs))
    {
        dialogue->replyLate = true;
        return 1;
    }
    return 0;
}

// A name the server can check in EHLO: this host's fully qualified name, else the address literal of
// the local address that reaches the server.
std::string EhloName(const std::string& host, int iPort)
{
    char name[256] = {};
    if (::gethostname(name, sizeof(name) - 1) == 0)
    {
        addrinfo hints = {};
        hints.ai_flags = AI_CANONNAME;
        addrinfo* found = nullptr;
        if (::getaddrinfo(name, nullptr, &hints, &found) == 0)
        {
            const std::string canonical = found->ai_canonname ? found->ai_canonname : "";
            ::freeaddrinfo(found);
            if (canonical.find('.') != std::string::npos && canonical.back() != '.' &&
                !UrlHost(canonical.c_str()).empty())
                return canonical;
        }
    }
    std::string inner = host;
    if (inner.size() > 2 && inner.front() == '[')
        inner = inner.substr(1, inner.size() - 2);
    addrinfo hints = {};
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    std::string literal = "[127.0.0.1]";
    if (::getaddrinfo(inner.c_str(), std::to_string(iPort).c_str(), &hints, &found) != 0)
        return literal;
    // Connecting a datagram socket sends nothing; it only picks the route and the local address.
    const int fd = ::socket(found->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_storage local = {};
    socklen_t length = sizeof(local);
    char text[INET6_ADDRSTRLEN] = {};
    if (fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0)
    {
        if (local.ss_family == AF_INET &&
            ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&local)->sin_addr, text, sizeof(text)))
            literal = "[" + std::string(text) + "]";
        else if (local.ss_family == AF_INET6 &&
                 ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&local)->sin6_addr, text,
                             sizeof(text)))
            literal = "[IPv6:" + std::string(text) + "]";
    }
    if (fd >= 0)
        ::close(fd);
    ::freeaddrinfo(found);
    return literal;
}

// The URL's path is the name curl sends in EHLO.
std::string PercentEncoded(const std::string& text)
{
    std::string out;
    for (const char ch : text)
    {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || ch == '.' || ch == '-')
            out += ch;
        else
        {
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

struct Easy
{
    CURL* curl = curl_easy_init();
    curl_mime* mime = nullptr;
    ~Easy()
    {
        curl_mime_free(mime);
        curl_easy_cleanup(curl);
    }
};

constexpr const char* kNotKnownText = "not known (the server did not answer after the message)";

// After the message went out: no reply in time, or the connection lost, rather than a message that
// stopped going out (too slow) or a refusal.
bool IsLostReply(CURLcode result, const char* errorText)
{
    if (result == CURLE_RECV_ERROR || result == CURLE_GOT_NOTHING)
        return true;
    return result == CURLE_OPERATION_TIMEDOUT && std::strstr(errorText, "too slow") == nullptr;
}

int32_t Fail(MAIL_INFO* pMail, std::string_view text)
{
    if (pMail)
        Postrel::Detail::SetError(pMail, text);
    return -1;
}

bool AddAttachment(curl_mime* mime, const Attachment& attachment)
{
    curl_mimepart* part = curl_mime_addpart(mime);
    if (!part || curl_mime_data(part, attachment.data.data(), attachment.data.size()) != CURLE_OK ||
        curl_mime_type(part, attachment.type.c_str()) != CURLE_OK ||
        curl_mime_encoder(part, "base64") != CURLE_OK)
        return false;
    curl_slist* headers = curl_slist_append(nullptr, DispositionHeader(attachment.name).c_str());
    if (!headers)
        return false;
    if (curl_mime_headers(part, headers, 1) != CURLE_OK)
    {
        curl_slist_free_all(headers);
        return false;
    }
    return true;
}

void Wipe(std::string& secret)
{
    volatile char* p = secret.data();
    for (size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

int32_t Send(bool bSsl, const char* pszServer, int32_t iPort, const char* pszAccount, const char* pszPassword,
             MAIL_INFO* pMail)
{
    if (!pMail)
        return -1;
    const std::shared_ptr<const Mail> mail = Postrel::Detail::FindMail(pMail);
    if (!mail)
        return Fail(pMail, "no mail was built in this record");
    const std::string host = UrlHost(pszServer);
    if (host.empty())
        return Fail(pMail, "the server is not a host name or address");
    if (iPort < 1 || iPort > 65535)
        return Fail(pMail, "the port lies outside 1 to 65535");
    const bool bPassword = pszPassword && pszPassword[0];
    const std::string account = pszAccount ? pszAccount : "";
    if (bPassword && account.empty())
        return Fail(pMail, "a password needs an account");

    const Settings settings = CurrentSettings();
    const TlsMode mode = Postrel::ChooseTlsMode(bSsl, iPort, bPassword, host);
    const std::string url = std::string(mode == TlsMode::Implicit ? "smtps://" : "smtp://") + host + ":" +
                            std::to_string(iPort) + "/" + PercentEncoded(EhloName(host, iPort));

    InitCurlOnce();
    Easy easy;
    if (!easy.curl)
        return Fail(pMail, "out of memory");
    CURL* curl = easy.curl;
    SList receivers;
    SList headers;
    bool ok = true;
    for (const Party& receiver : mail->receivers)
        ok = ok && receivers.Add("<" + receiver.mailbox + ">");
    std::vector<std::string> to;
    for (const Party& receiver : mail->receivers)
        to.push_back(Mailbox(receiver));
    ok = ok && headers.Add(DateHeader()) && headers.Add("From: " + Mailbox(mail->sender)) &&
         headers.Add("To: " + Join(to, ",\r\n ")) && headers.Add(SubjectHeader(mail->subject)) &&
         headers.Add(MessageIdHeader(mail->sender));
    if (!mail->priority.empty())
        ok = ok && headers.Add("X-Priority: " + mail->priority);

    easy.mime = curl_mime_init(curl);
    curl_mimepart* text = easy.mime ? curl_mime_addpart(easy.mime) : nullptr;
    ok = ok && text && curl_mime_data(text, mail->body.data(), mail->body.size()) == CURLE_OK &&
         curl_mime_type(text, "text/plain; charset=UTF-8") == CURLE_OK &&
         curl_mime_encoder(text, "quoted-printable") == CURLE_OK;
    for (const Attachment& attachment : mail->attachments)
        ok = ok && AddAttachment(easy.mime, attachment);
    if (!ok)
        return Fail(pMail, "out of memory");

    char errorText[CURL_ERROR_SIZE] = {};
    Dialogue dialogue;
    dialogue.trace.sink = settings.trace;
    dialogue.replyMs = std::min(settings.replyMs, settings.totalMs);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings.totalMs);
    // Whole seconds only; at least one.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     std::max(1L, (std::min(settings.afterDataMs, settings.totalMs) + 999) / 1000));
    // A message that stops going out fails like a reply that does not come.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, (dialogue.replyMs + 999) / 1000));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &dialogue);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     mode == TlsMode::Opportunistic ? static_cast<long>(CURLUSESSL_TRY)
                                                    : static_cast<long>(CURLUSESSL_ALL));
    std::string password = bPassword ? pszPassword : "";
    if (bPassword)
    {
        curl_easy_setopt(curl, CURLOPT_USERNAME, account.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    }
    const std::string from = "<" + mail->sender.mailbox + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, receivers.list);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, easy.mime);
    // The dialogue is followed whether or not it is traced.
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, OnDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &dialogue);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    const CURLcode result = curl_easy_perform(curl);
    // curl keeps its own copy of the password until the handle goes.
    Wipe(password);
    if (result != CURLE_OK && dialogue.inData && !dialogue.finalReply && !dialogue.replyLate &&
        IsLostReply(result, errorText))
    {
        // The server may have taken the message: sending it again could deliver it twice.
        Postrel::Detail::SetError(pMail, kNotKnownText);
        return MAIL_SEND_NOT_KNOWN;
    }
    if (dialogue.replyLate)
        return Fail(pMail, std::string(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)) +
                               ": the server did not answer in time");
    if (result != CURLE_OK)
        return Fail(pMail, std::string(curl_easy_strerror(result)) + (errorText[0] ? ": " : "") + errorText);
    std::memset(pMail->szError, 0, sizeof(pMail->szError));
    return 0;
}

} // namespace

namespace Postrel
{

void SetCaFile(const std::string& path)
{
    Control& c = TheControl();
    std::lock_guard lock(c.mtx);
    c.caFile = path;
}

void SetTimeouts(long connectMs, long totalMs)
{
    Control& c = TheControl();
    std::lock_guard lock(c.mtx);
    c.connectMs = connectMs;
    c.totalMs = totalMs;
}

void SetReplyTimeouts(long replyMs, long afterDataMs)
{
    Control& c = TheControl();
    std::lock_guard lock(c.mtx);
    c.replyMs = replyMs;
    c.afterDataMs = afterDataMs;
}

void SetTraceSink(std::function<void(const std::string&)> sink)
{
    Control& c = TheControl();
    std::lock_guard lock(c.mtx);
    c.trace = sink ? std::make_shared<const TraceSink>(std::move(sink)) : nullptr;
}

void SetImplicitTlsPort(int iPort)
{
    Control& c = TheControl();
    std::lock_guard lock(c.mtx);
    c.implicitPort = iPort;
}

void ResetControl()
{
    Control& c = TheControl();
    std::lock_guard lock(c.mtx);
    c.caFile.clear();
    c.implicitPort = 465;
    c.connectMs = kDefaultConnectMs;
    c.totalMs = kDefaultTotalMs;
    c.replyMs = kDefaultReplyMs;
    c.afterDataMs = kDefaultAfterDataMs;
    c.trace.reset();
}

TlsMode ChooseTlsMode(bool bSsl, int iPort, bool bPassword, const std::string& host)
{
    int implicitPort = 0;
    {
        Control& c = TheControl();
        std::lock_guard lock(c.mtx);
        implicitPort = c.implicitPort;
    }
    if (bSsl)
        return iPort == implicitPort ? TlsMode::Implicit : TlsMode::Required;
    return bPassword && !IsLoopback(host) ? TlsMode::Required : TlsMode::Opportunistic;
}

} // namespace Postrel

int32_t send_mail(const char* pszServer, int32_t iPort, const char* pszAccount, const char* pszPassword,
                  MAIL_INFO* pMail)
{
    return Send(false, pszServer, iPort, pszAccount, pszPassword, pMail);
}

int32_t send_mail_SSL(const char* pszServer, int32_t iPort, const char* pszAccount, const char* pszPassword,
                      MAIL_INFO* pMail)
{
    return Send(true, pszServer, iPort, pszAccount, pszPassword, pMail);
}
