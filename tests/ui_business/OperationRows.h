#pragma once
// The operation log as written: what the UI queued, flushed and read back row by row.

#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Public/CSingleton.h"

#include <string>
#include <vector>

struct OperationRow
{
    int iDevice = 0;
    int iGroup = 0;
    int iStream = 0;
    int iType = 0;
    std::string strContent;
    int iUser = 0;
    int iSnapshot = 0;
    int iSnapshotFile = 0;
    int iClip = 0;
    int iClipFile = 0;
};

// Writes what is queued and reads every operation row back, oldest first.
inline std::vector<OperationRow> ReadOperationRows()
{
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
    std::vector<OperationRow> rows;
    Vexmira::QueryRows("SELECT DeviceLSH, GroupLSH, StreamLSH, LogType, Content, CurrentUserLSH, IsSnapshot, "
                       "SnapShotFileLSH, IsClip, ClipFileLSH FROM TLog_Operation ORDER BY LSH;",
                       {},
                       [&rows](const Vexmira::CSQLite3Recordset& r)
                       {
                           rows.push_back({r.GetInt(0), r.GetInt(1), r.GetInt(2), r.GetInt(3), r.GetString(4),
                                           r.GetInt(5), r.GetInt(6), r.GetInt(7), r.GetInt(8), r.GetInt(9)});
                       });
    return rows;
}
