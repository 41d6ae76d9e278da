#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

class CSQLite3Recordset;

// One entry of the operation log (TLog_Operation), fields in column order.
struct tagOperationLogData
{
    int32_t LSH = -1;
    int32_t DeviceLSH = -1;
    // -1: the entry is not tied to a group.
    int32_t GroupLSH = -1;
    int32_t StreamLSH = -1;
    int64_t HappenTime = 0;
    // The operation code.
    int32_t LogType = 0;
    char Content[257] = {};
    int32_t CurrentUserLSH = -1;
    bool IsSnapshot = false;
    int32_t SnapShotFileLSH = -1;
    bool IsClip = false;
    int32_t ClipFileLSH = -1;
};

// TLog_Operation: what the users did. Written by the local-log writer, searched by the log pages.
class COperationLogDataProcess
{
public:
    static const std::vector<std::string>& Columns();
    // One row of a SELECT * on the table.
    static void ReadRow(const CSQLite3Recordset& rs, tagOperationLogData& row);
    // The first and last operation code (both inclusive) of a search category; false for a category
    // without codes.
    static bool CategoryRange(int category, int& first, int& last);

    static bool Insert(const tagOperationLogData& entry);
    // Entries from begin to end (both inclusive) of one category of operation codes (-1: all) and,
    // where not -1, of one user and one group; the stream filter applies only together with a group.
    // An unknown category throws CError kind 2 before anything is queried. False when a failure was
    // reported and handled (entries read so far stay in out).
    static bool Select(std::vector<tagOperationLogData>& out, int category, int userLsh, int groupLsh,
                       int streamLsh, int64_t begin, int64_t end);
    // The same search restricted to entries logged without a group.
    static bool SelectWithoutGroup(std::vector<tagOperationLogData>& out, int category, int userLsh,
                                   int64_t begin, int64_t end);
    // Removes the entries older than the time.
    static bool DeleteBefore(int64_t time);
};

} // namespace Vexmira
