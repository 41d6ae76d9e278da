#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

class CSQLite3Recordset;

// One row of the local alarm log (TLog_Alarm), fields in column order. Texts hold at most 256 bytes.
struct ALARM_LOG_DATA
{
    int32_t LSH = -1;
    int32_t DeviceLSH = -1;
    int32_t ChannelLSH = -1;
    int32_t NVRLSH = -1;
    int32_t DecoderLSH = -1;
    int64_t HappenTime = 0;
    int32_t LogType = -1;
    char Content[257] = {};
    char Details[257] = {};
    int32_t CurrentUserLSH = -1;
    char Comment[257] = {};
    bool IsSnapshot = false;
    int32_t SnapShotFileLSH = -1;
};

// What the alarm log writes of an alarm itself: the fields by which a later note finds the alarm's rows.
struct ALARM_LOG_KEY
{
    int32_t DeviceLSH = -1;
    int32_t ChannelLSH = -1;
    int32_t NVRLSH = -1;
    int32_t DecoderLSH = -1;
    int64_t HappenTime = 0;
    int32_t LogType = -1;
    // The alarm's source text as the alarm log received it; compared as the row keeps it.
    std::string Details;
};

// TLog_Alarm: one row per alarm received from a device, NVR or decoder.
class CAlarmLogDataProcess
{
public:
    static const std::vector<std::string>& Columns();
    // One row of a SELECT * on the table.
    static void ReadRow(const CSQLite3Recordset& rs, ALARM_LOG_DATA& row);

    // A record with an LSH of -1 takes the next key handed out (the table's own while none is), and the
    // record's LSH is set to the key of the new row (unchanged when the insert failed).
    static bool Insert(ALARM_LOG_DATA& row);
    // Keys handed out ahead of the insert, so that an alarm knows its row before the row is written.
    // Seeding starts them after every key the table holds or ever held; false, and none handed out,
    // when the table cannot be read. Only one writer inserts while keys are handed out.
    static bool SeedKeys();
    static void ForgetKeys();
    // The next key; -1 while the keys are not seeded.
    static int32_t ReserveKey();
    // The comment of the one row with this key, stored whole.
    static bool UpdateComment(const std::string& comment, int32_t lsh);
    // The comment of every row of the alarm, whoever was signed in when it was logged.
    static bool UpdateComment(const std::string& comment, const ALARM_LOG_KEY& key);
    // Removes the rows older than the given second; the rows of that second stay.
    static bool DeleteBefore(int64_t time);
    // Clears out, then the rows of the period (both ends included) of the listed devices whose
    // channel is listed or -1. -1 for LogType or CurrentUserLSH means any. An empty device or
    // channel list gives no row.
    static bool Select(std::vector<ALARM_LOG_DATA>& out, int32_t logType, int32_t currentUserLSH,
                       const std::vector<int32_t>& deviceLSHs, const std::vector<int32_t>& channelLSHs,
                       int64_t beginTime, int64_t endTime);
    // Appends (out is not cleared) every decoder alarm of the period, whatever its type, when
    // logType is -1 or 8; any other type appends nothing.
    static bool Select(std::vector<ALARM_LOG_DATA>& out, int32_t logType, int32_t currentUserLSH,
                       int64_t beginTime, int64_t endTime);
};

} // namespace Vexmira
