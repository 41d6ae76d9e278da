#pragma once

#include "DataProcess/CClipFileDataProcess.h"
#include "DataProcess/CSnapshotFileDataProcess.h"
#include "InfoMgr/CHandle.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

class CGroup;

// Records and removes the clips and snapshots the client saves on the local disk. Files are deleted
// only inside the video and capture folders of the system options, and always before their row, so
// that a file that could not be deleted keeps its row.
class CFileMgr : public CSingleton<CFileMgr>, private CNoncopyable, public CThreadErrorCode<CFileMgr>
{
    friend class CSingleton<CFileMgr>;

public:
    enum
    {
        ERR_DELETE_SNAPSHOT = 0x90101,
        ERR_DELETE_CLIP = 0x90102,
        ERR_PATH_TOO_LONG = 0x90103,
    };

    // The new row with its key. A text longer than its field's 256 bytes is refused with
    // ERR_PATH_TOO_LONG: no row, the key -1.
    CLIPFILE_DATA AddClipFile(int32_t iChannelLSH, int32_t iStreamLSH, int32_t iFileType,
                              int64_t i64CreateTime, const std::string& strFileName,
                              const std::string& strPicture, const std::string& strFilePath,
                              int64_t i64FileStartTime, int64_t i64FileStopTime, int64_t i64FileSize);
    SnapshotFileInfo AddSnapshotFile(int32_t iChannelLSH, int32_t iStreamLSH, int64_t i64CreateTime,
                                     const std::string& strFileName, const std::string& strFilePath,
                                     int32_t iFileSize);

    // False, with a default record, when there is no such row.
    bool GetClipFileByLSH(CLIPFILE_DATA& struClip, int32_t iLSH);
    bool GetSnapshotFileByLSH(SnapshotFileInfo& struSnapshot, int32_t iLSH);

    // Clips of the camera whose recording overlaps the period.
    void SearchClipFilesByStream(std::vector<CLIPFILE_DATA>& vecClips, int64_t i64Begin, int64_t i64End,
                                 int32_t iStreamLSH);
    // Clips of the group's cameras created in the period; nothing for an empty handle.
    void SearchClipFilesByGroup(std::vector<CLIPFILE_DATA>& vecClips, int64_t i64Begin, int64_t i64End,
                                const CHandle<CGroup>& hGroup);
    void SearchSnapshotFilesByStream(std::vector<SnapshotFileInfo>& vecSnapshots, int64_t i64Begin,
                                     int64_t i64End, int32_t iStreamLSH);
    void SearchSnapshotFilesByGroup(std::vector<SnapshotFileInfo>& vecSnapshots, int64_t i64Begin,
                                    int64_t i64End, const CHandle<CGroup>& hGroup);

    // Without bDeleteFile only the row goes. With it the file (and a clip's picture) is deleted
    // first; a file already missing counts as deleted. When the file stays, or lies outside the
    // storage folders, the row stays too and the answer is false with ERR_DELETE_CLIP or
    // ERR_DELETE_SNAPSHOT stored. A key without a row is true.
    bool DelClipFile(int32_t iLSH, bool bDeleteFile);
    // False for an empty path.
    bool DelClipFileByPath(const std::string& strPath, bool bDeleteFile);
    bool DelSnapshotFile(int32_t iLSH, bool bDeleteFile);

private:
    CFileMgr() = default;
    ~CFileMgr() = default;

    // True when the file is gone afterwards; never touches a path outside the storage folders.
    static bool DeleteStoredFile(const std::string& strPath, const char* pszCaller, const char* pszKind);
    // The clip's picture: its path with the last three characters replaced by "jpg".
    static void DeleteClipPicture(const std::string& strClipPath);
    // Whether the text fits the field whole; logs and stores ERR_PATH_TOO_LONG when not.
    template <size_t N>
    bool FitsRow(const char (&field)[N], const std::string& strText, const char* pszCaller);
};

} // namespace Vexmira
