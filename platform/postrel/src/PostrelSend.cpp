#include "PostrelMails.h"

#include <postrel/PostrelControl.h>

#include <curl/curl.h>

#include <arpa/inet.h>
#include <strings.h>

#include <cctype>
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

struct Control
{
    std::mutex mtx;
    std::string caFile;
    long connectMs = 10000;
    long totalMs = 30000;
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
    std::shared_ptr<const TraceSink> trace;
};

Settings CurrentSettings()
{
    Control& c = TheControl();
    std::lock_guard lock(c.mtx);
    return {c.caFile, c.connectMs, c.totalMs, c.trace};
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

// RFC 2047 words of at most 75 characters; a character is never split between two words.
std::vector<std::string> EncodedWords(std::string_view text)
{
    constexpr size_t kBytesPerWord = 45; // 60 base64 characters
    std::vector<std::string> words;
    while (!text.empty())
    {
        size_t length = std::min(kBytesPerWord, text.size());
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
    return "Subject: " + Join(EncodedWords(subject), "\r\n ");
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

int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    auto* trace = static_cast<Trace*>(user);
    std::string_view text(data, size);
    while (!text.empty())
    {
        const size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            trace->Line(type, std::move(line));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return 0;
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
    const std::string url =
        std::string(mode == TlsMode::Implicit ? "smtps://" : "smtp://") + host + ":" + std::to_string(iPort);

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
    Trace trace{settings.trace};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings.totalMs);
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
    if (trace.sink && *trace.sink)
    {
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, OnDebug);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &trace);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    }
    const CURLcode result = curl_easy_perform(curl);
    // curl keeps its own copy of the password until the handle goes.
    Wipe(password);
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
    c.connectMs = 10000;
    c.totalMs = 30000;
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
