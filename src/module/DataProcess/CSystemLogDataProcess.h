#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

class CSQLite3Recordset;

// One entry of the system log (TLog_System), fields in column order.
struct tagSystemLogData
{
    int32_t LSH = -1;
    int64_t HappenTime = 0;
    int32_t LogType = -1;
    char Content[257] = {};
    int32_t CurrentUserLSH = -1;
};

// TLog_System: events of the client itself.
class CSystemLogDataProcess
{
public:
    static const std::vector<std::string>& Columns();
    // One row of a SELECT * on the table.
    static void ReadRow(const CSQLite3Recordset& rs, tagSystemLogData& row);

    static bool Insert(const tagSystemLogData& entry);
    // Entries from begin to end (both inclusive), of one type and one user where those are not -1.
    // False when a failure was reported and handled (entries read so far stay in out).
    static bool Select(std::vector<tagSystemLogData>& out, int logType, int userLsh, int64_t begin,
                       int64_t end);
    static bool DeleteBefore(int64_t time);
};

} // namespace Vexmira
