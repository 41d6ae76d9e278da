/*
 * Builds a mail from an account and sends it in one blocking exchange, with either the stored
 * settings or those the options page shows. Both entry points check the user's right first, gather
 * a MailAccount and pass it to BuildAndSend, which validates the addresses, constructs the record,
 * attaches the files and sends, stopping at the first step that fails. The resulting code goes
 * through Finish, which also records it as the object's last error. Passwords are copied out of
 * the settings for one call, so each wipe has to come after the last use of that copy and before
 * the return.
 */
#include "CMailSender.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/CEmailParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"

#include <postrel/Postrel.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Vexmira
{

namespace
{

constexpr const char* kSnapshotCaller = "CMailSender::SendSnapshotMail";
constexpr const char* kTestCaller = "CMailSender::SendTestMail";

// ASCII only, whatever the locale says of other bytes.
bool IsAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAtext(char c)
{
    // strchr also finds the terminating zero of its list, so without the extra test a zero byte
    // inside an address would count as an allowed character.
    return IsAlnum(c) || (c != '\0' && std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr);
}

bool IsDomainLabel(std::string_view label)
{
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
        return false;
    return std::all_of(label.begin(), label.end(), [](char c) { return IsAlnum(c) || c == '-'; });
}

// Parts split at '.', each passing the test; an empty part (leading, trailing or double dot) fails.
template <typename PartTest> bool AllDotParts(std::string_view text, PartTest test)
{
    for (;;)
    {
        // Without a further dot the position is npos, and substr then yields the whole rest as the
        // last part. "a..b" is tested as "a", "" and "b", and "a." as "a" and "", so a test that
        // refuses empty parts refuses both.
        const size_t dot = text.find('.');
        if (!test(text.substr(0, dot)))
            return false;
        if (dot == std::string_view::npos)
            return true;
        text.remove_prefix(dot + 1);
    }
}

// An address goes into its field whole or not at all: a cut one would mail someone else.
template <size_t N> bool CopyAddress(char (&field)[N], const std::string& text)
{
    // A text of exactly N bytes is refused too, because the field needs room for its terminating
    // zero: 64 bytes hold at most 63 characters.
    if (text.size() >= N)
        return false;
    std::memcpy(field, text.data(), text.size());
    std::memset(field + text.size(), 0, N - text.size());
    return true;
}

bool FillParties(const MailAccount& account, MAIL_PARTY& sender, MAIL_PARTY& receiver, const char* pszCaller)
{
    if (!CMailSender::IsValidAddress(account.from) || !CMailSender::IsValidAddress(account.to))
    {
        // The address itself may hold line breaks: it stays out of the log.
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]The %s address is not a valid one.", pszCaller,
                 CMailSender::IsValidAddress(account.from) ? "receiver" : "sender");
        return false;
    }
    // The name is only shown: cut on a character boundary like any fixed field.
    CopyFixedText(sender.szName, account.userName);
    // The same text fills the address and the mailbox of each party. The first one that does not
    // fit ends the chain, and the caller then gives up both records.
    if (CopyAddress(sender.szAddress, account.from) && CopyAddress(sender.szMailbox, account.from) &&
        CopyAddress(receiver.szAddress, account.to) && CopyAddress(receiver.szMailbox, account.to))
    {
        return true;
    }
    WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]An address is longer than %zu bytes.", pszCaller,
             sizeof(sender.szAddress) - 1);
    return false;
}

// Regular readable files of at most kMaxAttachmentBytes in all; false with one log line otherwise.
bool CheckAttachments(const std::vector<std::string>& files)
{
    uint64_t total = 0;
    for (const std::string& file : files)
    {
        struct stat st = {};
        if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(file.c_str(), R_OK) != 0)
        {
            // Only snapshot mails carry files; a test mail passes an empty list and never gets
            // here, so the caller name can be fixed.
            WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Not a readable file: %s", kSnapshotCaller,
                     file.c_str());
            return false;
        }
        total += static_cast<uint64_t>(st.st_size);
    }
    // The sum is compared after the loop, in 64 bits. Exactly 5242880 bytes still pass, one more
    // is refused, and an empty list gives 0 and passes.
    if (total > CMailSender::kMaxAttachmentBytes)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Attachments of %llu bytes exceed %llu.",
                 kSnapshotCaller, static_cast<unsigned long long>(total),
                 static_cast<unsigned long long>(CMailSender::kMaxAttachmentBytes));
        return false;
    }
    return true;
}

// The steps on one record, released whatever happens.
int BuildAndSend(const MailAccount& account, const std::string& strSubject, const std::string& strBody,
                 const std::vector<std::string>& files, const char* pszCaller)
{
    MAIL_PARTY sender = {};
    MAIL_PARTY receiver = {};
    if (!FillParties(account, sender, receiver, pszCaller))
        return MAIL_CONSTRUCT_FAILED;
    // The record is large; it lives on the heap rather than on a worker's stack.
    auto mail = std::make_unique<MAIL_INFO>();
    // Declared after the record's pointer, so it is destroyed first: the attachments are released
    // while the record still exists, on each return below, including the one after a failed
    // construct.
    struct Release
    {
        MAIL_INFO* pMail;
        ~Release() { release_attachment(pMail); }
    } release{mail.get()};
    if (construct_mail(mail.get(), &sender, &receiver, 1, strSubject.c_str(), "3", strBody.c_str(), "UTF-8",
                       1) < 0)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Construct mail failed: %s", pszCaller, mail->szError);
        return MAIL_CONSTRUCT_FAILED;
    }
    if (!CheckAttachments(files))
        return MAIL_ATTACH_FAILED;
    // These pointers borrow the strings in files, which must stay unchanged until add_local_file
    // returns.
    std::vector<const char*> paths;
    paths.reserve(files.size());
    for (const std::string& file : files)
        paths.push_back(file.c_str());
    if (add_local_file(mail.get(), paths.data(), static_cast<int32_t>(paths.size())) < 0)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Add accessories failed: %s", pszCaller, mail->szError);
        return MAIL_ATTACH_FAILED;
    }
    // The account that logs in is the user name when one is set, else the sender.
    const std::string& login = account.userName.empty() ? account.from : account.userName;
    const int32_t result = account.ssl ? send_mail_SSL(account.server.c_str(), account.port, login.c_str(),
                                                       account.password.c_str(), mail.get())
                                       : send_mail(account.server.c_str(), account.port, login.c_str(),
                                                   account.password.c_str(), mail.get());
    // Tested before the general failure check, since this code is nonzero as well and would
    // otherwise be reported as a failed send, inviting a second delivery of the same mail.
    if (result == MAIL_SEND_NOT_KNOWN)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Send email %s", pszCaller, mail->szError);
        return MAIL_NOT_KNOWN;
    }
    if (result != 0)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Send email failed: %s", pszCaller, mail->szError);
        return CMailSender::SendFailure(mail->szError);
    }
    return MAIL_SENT;
}

// The settings stay the manager's; callers copy what they need and release nothing. Null means
// none are loaded, which is logged here so that callers need not do it.
const CEmailParam* StoredAccount(const char* pszCaller)
{
    const CEmailParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetEmailParam();
    if (!pParam)
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]No mail settings loaded.", pszCaller);
    return pParam;
}

} // namespace

bool CMailSender::IsValidAddress(std::string_view address)
{
    const size_t at = address.find('@');
    // The split is at the first '@', so its position is the length of the local part, 64 at most.
    // An '@' at position 0 leaves an empty part, and a second '@' ends up in the domain, where no
    // label allows it; both fail below.
    if (address.size() > kMaxAddressBytes || at == std::string_view::npos || at > 64)
        return false;
    const std::string_view domain = address.substr(at + 1);
    return AllDotParts(address.substr(0, at), [](std::string_view part)
                       { return !part.empty() && std::all_of(part.begin(), part.end(), IsAtext); }) &&
           domain.size() <= 253 && AllDotParts(domain, IsDomainLabel);
}

int CMailSender::SendFailure(std::string_view reason)
{
    // The library's reasons start with the transfer library's own wording of the failure.
    struct Cause
    {
        std::string_view text;
        int iResult;
    };
    // The first match wins, so the order decides when a reason fits several entries: "SSL
    // connection timeout" contains both "timeout" and "ssl" and yields MAIL_TIMED_OUT. The texts
    // must be in lower case, because the reason is lowered before the search.
    static constexpr Cause s_causes[] = {
        {"resolve host", MAIL_HOST_NOT_FOUND},
        {"not a host name", MAIL_HOST_NOT_FOUND},
        {"connect to server", MAIL_CONNECTION_REFUSED},
        {"timeout", MAIL_TIMED_OUT},
        {"timed out", MAIL_TIMED_OUT},
        {"login denied", MAIL_LOGIN_REFUSED},
        {"ssl", MAIL_TLS_FAILED},
        {"tls", MAIL_TLS_FAILED},
        {"certificate", MAIL_TLS_FAILED},
    };
    std::string lower(reason);
    // The parameter is an unsigned char because tolower is undefined for negative values, which
    // bytes above 127 would give where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Cause& cause : s_causes)
    {
        if (lower.find(cause.text) != std::string::npos)
            return cause.iResult;
    }
    return MAIL_SEND_FAILED;
}

// Hands its argument back so that callers can record and return in one statement. The codes that
// reach it are zero or positive; the negative results are returned without passing through it, so
// the cast keeps the value.
int CMailSender::Finish(int iResult)
{
    if (iResult == MAIL_SENT)
        SetErrorCode(0, ERR_SOURCE_SELF, 0);
    else
        SetErrorCode(ERR_MODULE_EMAIL, ERR_SOURCE_SELF, static_cast<uint32_t>(iResult));
    return iResult;
}

int CMailSender::SendSnapshotMail(const std::string& strSubject, const std::string& strBody,
                                  const std::vector<std::string>& files)
{
    // Returns without Finish, which would overwrite the last error that the refused check left on
    // this object.
    if (!MayManage(RIGHT_SEND_EMAIL, kSnapshotCaller, *this))
        return MAIL_REFUSED;
    const CEmailParam* pParam = StoredAccount(kSnapshotCaller);
    if (!pParam)
        return Finish(MAIL_CONSTRUCT_FAILED);
    EMAIL_DATA settings;
    pParam->CopyData(settings);
    MailAccount account{FixedText(settings.SMTPAddr),
                        settings.SMTPPort,
                        FixedText(settings.SMTPUserName),
                        FixedText(settings.SMTPPwd),
                        FixedText(settings.EmailFrom),
                        FixedText(settings.EmailTo),
                        settings.IsSSL};
    // The account now has its own copy of the password, so this one can go before the long
    // exchange starts; the account's copy must last until BuildAndSend returns.
    CSecretStore::Wipe(settings.SMTPPwd);
    const int result = BuildAndSend(account, strSubject, strBody, files, kSnapshotCaller);
    CSecretStore::Wipe(account.password);
    return Finish(result);
}

bool CMailSender::MayUseStoredPassword(const MailAccount& shown)
{
    const CEmailParam* pParam = StoredAccount(kTestCaller);
    // With no settings there is no password to protect. SendTestMail then fails at its own lookup
    // with MAIL_CONSTRUCT_FAILED instead of asking for a password.
    if (!pParam)
        return true;
    EMAIL_DATA settings;
    pParam->CopyData(settings);
    const bool bNoPassword = settings.SMTPPwd[0] == '\0';
    CSecretStore::Wipe(settings.SMTPPwd);
    const std::string storedUser = FixedText(settings.SMTPUserName);
    const std::string storedLogin = storedUser.empty() ? FixedText(settings.EmailFrom) : storedUser;
    const std::string& shownLogin = shown.userName.empty() ? shown.from : shown.userName;
    return bNoPassword || (shown.server == FixedText(settings.SMTPAddr) && shown.port == settings.SMTPPort &&
                           shownLogin == storedLogin && shown.ssl == static_cast<bool>(settings.IsSSL));
}

int CMailSender::SendTestMail(const MailAccount& shown, bool bStoredPassword, const std::string& strSubject,
                              const std::string& strBody)
{
    if (!MayManage(RIGHT_SEND_EMAIL, kTestCaller, *this))
        return MAIL_REFUSED;
    MailAccount account = shown;
    if (bStoredPassword)
    {
        if (!MayUseStoredPassword(shown))
        {
            WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Account changed, the stored password stays.",
                     kTestCaller);
            // The two results differ on purpose: the last error records a failed construct step,
            // while the caller gets the code that tells it the password must be typed in again.
            Finish(MAIL_CONSTRUCT_FAILED);
            return MAIL_PASSWORD_NEEDED;
        }
        const CEmailParam* pParam = StoredAccount(kTestCaller);
        if (!pParam)
            return Finish(MAIL_CONSTRUCT_FAILED);
        EMAIL_DATA settings;
        pParam->CopyData(settings);
        // Replaces whatever password the shown account carried; the caller's own object is not
        // touched, since account is a copy.
        account.password = FixedText(settings.SMTPPwd);
        CSecretStore::Wipe(settings.SMTPPwd);
    }
    const int result = BuildAndSend(account, strSubject, strBody, {}, kTestCaller);
    CSecretStore::Wipe(account.password);
    return Finish(result);
}

} // namespace Vexmira
