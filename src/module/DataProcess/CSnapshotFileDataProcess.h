#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One snapshot picture saved to disk (TInfo_SnapshotFile), fields in column order.
struct SnapshotFileInfo
{
    int32_t LSH = -1;
    int32_t ChannelLSH = -1;
    int32_t StreamLSH = -1;
    int64_t CreateTime = 0;
    char FileName[257] = {};
    char FilePath[257] = {};
    // Bytes.
    int32_t FileSize = 0;
};

// TInfo_SnapshotFile: the index of the snapshots the client saved.
class CSnapshotFileDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // True with the row; false with a default record when there is none or the read failed.
    static bool SelectByLSH(SnapshotFileInfo& out, int lsh);
    // The camera's snapshots taken from begin to end (both inclusive). False when a failure was
    // reported and handled.
    static bool SelectByStream(std::vector<SnapshotFileInfo>& out, int64_t begin, int64_t end, int streamLsh);
    // The same for every camera of the list; an empty list matches nothing.
    static bool SelectByStreams(std::vector<SnapshotFileInfo>& out, int64_t begin, int64_t end,
                                const std::vector<int>& streams);
    // Sets row.LSH to the key of the new row; -1 (and false) when the row could not be written.
    static bool Insert(SnapshotFileInfo& row);
    static bool Delete(int lsh);
};

} // namespace Vexmira
