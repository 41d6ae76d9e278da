#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// The SMTP account used to mail snapshots: the one row of TCfg_Email, fields in column order. The
// password is held in the clear here and stored sealed.
struct EMAIL_DATA
{
    char SMTPAddr[257] = {};
    uint16_t SMTPPort = 25;
    char SMTPUserName[65] = {};
    char SMTPPwd[65] = {};
    char EmailFrom[257] = {};
    char EmailTo[257] = {};
    bool IsSSL = false;
};

// TCfg_Email: one row without a key.
class CEmailDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // True with the first row; false with a default record when there is none or the read failed.
    // A stored password that cannot be opened reads as empty.
    static bool Select(EMAIL_DATA& out);
    // Updates every row when one exists, inserts one otherwise. False, with nothing written, when the
    // password cannot be sealed or a statement failed (reported and handled).
    static bool Save(const EMAIL_DATA& in);
    static bool DeleteAll();
};

} // namespace Vexmira
