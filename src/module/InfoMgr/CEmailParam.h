#pragma once

#include "DataProcess/CEmailDataProcess.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace Vexmira
{

// The outgoing-mail settings in memory; the same rules as CSystemParam (changes need right 401, only
// Save writes). Empty texts are accepted.
class CEmailParam : public CBaseErrorCode, private CNoncopyable
{
public:
    explicit CEmailParam(const EMAIL_DATA& data);
    // Saves what was changed and never saved.
    ~CEmailParam();

    // For the thread that changes the settings (the GUI thread).
    const EMAIL_DATA& GetData() const { return m_struData; }
    // For any other thread: a copy taken while no change is under way.
    void CopyData(EMAIL_DATA& out) const;

    bool SetSMTPAddr(const std::string& text);
    bool SetEmailFrom(const std::string& text);
    bool SetEmailTo(const std::string& text);
    bool SetSMTPUserName(const std::string& text);
    bool SetSMTPPwd(const std::string& text);
    void SetSMTPPort(uint16_t port);
    void SetSSL(bool ssl);

    // False when the write failed (reported to the error-handling centre); the change stays then.
    bool Save();
    // Deletes the stored settings and returns to the record defaults (port 25) without writing them.
    void RestoreDefault();

    bool IsModified() const { return m_bModified; }
    // Every setting at its default (no server, port 25, no login, addresses or SSL): nothing could be
    // sent, so a caller offers to configure the mail first. Any thread.
    bool IsUnconfigured() const;

private:
    bool MayChange() const;
    template <typename T> void Store(T& field, T value);
    template <size_t N> bool StoreText(char (&field)[N], const std::string& value);

    // Guards the writes of m_struData and the reads of other threads.
    mutable std::mutex m_mtxData;
    EMAIL_DATA m_struData;
    bool m_bModified = false;
};

} // namespace Vexmira
