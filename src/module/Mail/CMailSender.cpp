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

#include <memory>

namespace Vexmira
{

namespace
{

constexpr const char* kCaller = "CMailSender::SendSnapshotMail";

// An address goes into its field whole or not at all: a cut one would mail someone else.
template <size_t N> bool CopyAddress(char (&field)[N], const char* pszText)
{
    const size_t length = ::strnlen(pszText, N);
    if (length >= N)
        return false;
    std::memcpy(field, pszText, length);
    std::memset(field + length, 0, N - length);
    return true;
}

bool FillParties(const EMAIL_DATA& settings, MAIL_PARTY& sender, MAIL_PARTY& receiver)
{
    // The name is only shown: cut on a character boundary like any fixed field.
    CopyFixedText(sender.szName, FixedText(settings.SMTPUserName));
    return CopyAddress(sender.szAddress, settings.EmailFrom) &&
           CopyAddress(sender.szMailbox, settings.EmailFrom) &&
           CopyAddress(receiver.szAddress, settings.EmailTo) &&
           CopyAddress(receiver.szMailbox, settings.EmailTo);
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
            WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Not a readable file: %s", kCaller, file.c_str());
            return false;
        }
        total += static_cast<uint64_t>(st.st_size);
    }
    if (total > CMailSender::kMaxAttachmentBytes)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Attachments of %llu bytes exceed %llu.", kCaller,
                 static_cast<unsigned long long>(total),
                 static_cast<unsigned long long>(CMailSender::kMaxAttachmentBytes));
        return false;
    }
    return true;
}

// The steps on one record, released whatever happens.
int BuildAndSend(MAIL_INFO& mail, const EMAIL_DATA& settings, const std::string& strSubject,
                 const std::string& strBody, const std::vector<std::string>& files)
{
    MAIL_PARTY sender = {};
    MAIL_PARTY receiver = {};
    if (!FillParties(settings, sender, receiver))
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]An address is longer than %zu bytes.", kCaller,
                 sizeof(sender.szAddress) - 1);
        return MAIL_CONSTRUCT_FAILED;
    }
    if (construct_mail(&mail, &sender, &receiver, 1, strSubject.c_str(), "3", strBody.c_str(), "UTF-8", 1) <
        0)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Construct mail failed: %s", kCaller, mail.szError);
        return MAIL_CONSTRUCT_FAILED;
    }
    if (!CheckAttachments(files))
        return MAIL_ATTACH_FAILED;
    std::vector<const char*> paths;
    paths.reserve(files.size());
    for (const std::string& file : files)
        paths.push_back(file.c_str());
    if (add_local_file(&mail, paths.data(), static_cast<int32_t>(paths.size())) < 0)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Add accessories failed: %s", kCaller, mail.szError);
        return MAIL_ATTACH_FAILED;
    }
    const char* pszAccount = settings.SMTPUserName[0] ? settings.SMTPUserName : settings.EmailFrom;
    const int32_t result =
        settings.IsSSL
            ? send_mail_SSL(settings.SMTPAddr, settings.SMTPPort, pszAccount, settings.SMTPPwd, &mail)
            : send_mail(settings.SMTPAddr, settings.SMTPPort, pszAccount, settings.SMTPPwd, &mail);
    if (result == -1)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]Send email failed: %s", kCaller, mail.szError);
        return MAIL_SEND_FAILED;
    }
    return MAIL_SENT;
}

} // namespace

int CMailSender::SendSnapshotMail(const std::string& strSubject, const std::string& strBody,
                                  const std::vector<std::string>& files)
{
    if (!MayManage(RIGHT_SEND_EMAIL, kCaller, *this))
        return MAIL_REFUSED;
    const CEmailParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetEmailParam();
    if (!pParam)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]No mail settings loaded.", kCaller);
        SetErrorCode(ERR_MODULE_EMAIL, ERR_SOURCE_SELF, MAIL_CONSTRUCT_FAILED);
        return MAIL_CONSTRUCT_FAILED;
    }
    EMAIL_DATA settings;
    pParam->CopyData(settings);
    // The record is large; it lives on the heap rather than on a worker's stack.
    auto mail = std::make_unique<MAIL_INFO>();
    const int result = BuildAndSend(*mail, settings, strSubject, strBody, files);
    release_attachment(mail.get());
    CSecretStore::Wipe(settings.SMTPPwd);
    if (result == MAIL_SENT)
        SetErrorCode(0, ERR_SOURCE_SELF, 0);
    else
        SetErrorCode(ERR_MODULE_EMAIL, ERR_SOURCE_SELF, static_cast<uint32_t>(result));
    return result;
}

} // namespace Vexmira
