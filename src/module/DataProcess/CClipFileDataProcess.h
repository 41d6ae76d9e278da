#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Vexmira
{

// One clip recorded to local disk (TInfo_ClipFile), fields in column order. Copied whole between
// the file manager, the recorders and the playback code, so its layout is fixed.
struct CLIPFILE_DATA
{
    int32_t LSH = -1;
    int32_t ChannelLSH = -1;
    int32_t StreamLSH = -1;
    int32_t FileType = 0;
    int64_t CreateTime = 0;
    char FileName[257] = {};
    char Picture[257] = {};
    char FilePath[257] = {};
    int64_t FileStartTime = 0;
    int64_t FileStopTime = 0;
    int64_t FileSize = 0;
};

static_assert(std::is_standard_layout_v<CLIPFILE_DATA> && std::is_trivially_copyable_v<CLIPFILE_DATA>);
static_assert(sizeof(CLIPFILE_DATA) == 824);
static_assert(offsetof(CLIPFILE_DATA, CreateTime) == 16 && offsetof(CLIPFILE_DATA, FileName) == 24 &&
              offsetof(CLIPFILE_DATA, Picture) == 281 && offsetof(CLIPFILE_DATA, FilePath) == 538 &&
              offsetof(CLIPFILE_DATA, FileStartTime) == 800 && offsetof(CLIPFILE_DATA, FileStopTime) == 808 &&
              offsetof(CLIPFILE_DATA, FileSize) == 816);

// TInfo_ClipFile: the clips the program recorded to local disk.
class CClipFileDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // False when there is no such row (the record then holds its defaults) or the read failed.
    static bool SelectByLSH(CLIPFILE_DATA& row, int32_t lsh);
    // Every clip of the camera whose recording overlaps the period, both ends included.
    static bool SelectByStream(std::vector<CLIPFILE_DATA>& out, int64_t beginTime, int64_t endTime,
                               int32_t streamLSH);
    // The clips of the listed cameras created in the period; an empty list gives no row.
    static bool SelectByCreateTime(std::vector<CLIPFILE_DATA>& out, int64_t beginTime, int64_t endTime,
                                   const std::vector<int32_t>& streamLSHs);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(CLIPFILE_DATA& row);
    static bool UpdateFileSize(int64_t fileSize, int32_t lsh);
    static bool Delete(int32_t lsh);
    static bool DeleteByPath(const std::string& filePath);
};

} // namespace Vexmira
