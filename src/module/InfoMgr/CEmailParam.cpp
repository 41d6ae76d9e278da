/*
 * Keeps the mail settings in memory, checks the user's right before a change and writes them to
 * the database on Save or at destruction. The setters go through Store or StoreText, which change
 * the record under the mutex and set the modified flag; Save clears that flag once the write has
 * succeeded. The thread that makes the changes reads the record without the lock, while other
 * threads use CopyData or IsUnconfigured.
 */
#include "CEmailParam.h"

#include "DataProcess/FixedText.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgrText.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"

namespace Vexmira
{

CEmailParam::CEmailParam(const EMAIL_DATA& data) : m_struData(data) {}

CEmailParam::~CEmailParam()
{
    // No error may leave a destructor; a failed write was reported where it happened.
    try
    {
        Save();
    }
    catch (const std::exception&)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CEmailParam]Unsaved settings dropped");
    }
}

void CEmailParam::CopyData(EMAIL_DATA& out) const
{
    std::lock_guard lock(m_mtxData);
    out = m_struData;
}

bool CEmailParam::IsUnconfigured() const
{
    const EMAIL_DATA defaults;
    std::lock_guard lock(m_mtxData);
    return m_struData.SMTPAddr[0] == '\0' && m_struData.SMTPPort == defaults.SMTPPort &&
           m_struData.SMTPUserName[0] == '\0' && m_struData.SMTPPwd[0] == '\0' &&
           m_struData.EmailFrom[0] == '\0' && m_struData.EmailTo[0] == '\0' &&
           m_struData.IsSSL == defaults.IsSSL;
}

bool CEmailParam::MayChange() const
{
    if (CSingleton<CUserMgr>::GetInstance()->HasRight(RIGHT_LOCAL_PARAMETERS, -1))
        return true;
    WriteLog(LOG_DBG, __FILE__, __LINE__,
             "[qe][CEmailParam::MayChange]No local parameters settings privilege.");
    return false;
}

template <typename T> void CEmailParam::Store(T& field, T value)
{
    // Setting the value already held needs no right and marks nothing as modified. The comparison
    // reads without the lock, which holds as long as one thread makes all changes.
    if (field == value || !MayChange())
        return;
    std::lock_guard lock(m_mtxData);
    field = value;
    m_bModified = true;
}

template <size_t N> bool CEmailParam::StoreText(char (&field)[N], const std::string& value)
{
    // Here the right is asked first, so without it even an unchanged text gives false. True means
    // accepted, whether or not the text differed.
    if (!MayChange())
        return false;
    if (!SameFixedText(field, value))
    {
        std::lock_guard lock(m_mtxData);
        CopyFixedText(field, value);
        m_bModified = true;
    }
    return true;
}

bool CEmailParam::SetSMTPAddr(const std::string& text)
{
    return StoreText(m_struData.SMTPAddr, text);
}

bool CEmailParam::SetEmailFrom(const std::string& text)
{
    return StoreText(m_struData.EmailFrom, text);
}

bool CEmailParam::SetEmailTo(const std::string& text)
{
    return StoreText(m_struData.EmailTo, text);
}

bool CEmailParam::SetSMTPUserName(const std::string& text)
{
    return StoreText(m_struData.SMTPUserName, text);
}

bool CEmailParam::SetSMTPPwd(const std::string& text)
{
    return StoreText(m_struData.SMTPPwd, text);
}

void CEmailParam::SetSMTPPort(uint16_t port)
{
    Store(m_struData.SMTPPort, port);
}

void CEmailParam::SetSSL(bool ssl)
{
    Store(m_struData.IsSSL, ssl);
}

bool CEmailParam::Save()
{
    if (!m_bModified)
        return true;
    // A failed write (a full disk) keeps the change to be saved again.
    if (!CEmailDataProcess::Save(m_struData))
        return false;
    m_bModified = false;
    return true;
}

void CEmailParam::RestoreDefault()
{
    if (!MayChange())
        return;
    CEmailDataProcess::DeleteAll();
    std::lock_guard lock(m_mtxData);
    m_struData = EMAIL_DATA();
    // Nothing is left to save: with the flag still set, the destructor would write the defaults
    // back after the stored settings were deleted.
    m_bModified = false;
}

} // namespace Vexmira
