/*
 * Keeps the database rows of saved clips and snapshots and deletes the files they name. Adding
 * checks each text against its fixed-size field before a row is inserted, and a search by group
 * collects the keys of the group's streams and queries by them. When a file is to be deleted too,
 * it goes first and the row last, so a file that could not be removed keeps its row. These file
 * deletions pass through DeleteInsideStorageFolders, which takes the permitted folders from the
 * system parameters.
 */
#include "CFileMgr.h"

#include "DataProcess/FixedText.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Log/LogService.h"
#include "Public/FileAccess/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Vexmira
{

namespace
{

namespace fs = std::filesystem;

// Outside lets the caller go on to the other storage folder, while Deleted and Failed end the
// attempt.
enum class DeleteResult
{
    Deleted, // or already gone
    Outside,
    Failed,
};

// The parts of the file's path below the folder, compared as spelled after "." and ".." are taken
// out; empty when the file does not lie below the folder. No link is resolved here: the walk below
// refuses every link on the way.
std::vector<std::string> PartsBelow(const fs::path& folder, const fs::path& file)
{
    // Folder /data/video and file /data/video/a/b.mp4 give "a" and "b.mp4". File
    // /data/video2/b.mp4 gives nothing, because whole parts are compared and not leading
    // characters.
    std::vector<std::string> parts;
    auto itFile = file.begin();
    for (const fs::path& part : folder)
    {
        // A trailing separator of the folder leaves an empty last element.
        if (part.empty())
            continue;
        if (itFile == file.end() || *itFile != part)
            return {};
        ++itFile;
    }
    for (; itFile != file.end(); ++itFile)
    {
        // An empty part comes from a trailing separator, so the path names no file; a ".." could
        // lead back out of the folder.
        if (itFile->empty() || *itFile == "..")
            return {};
        parts.push_back(itFile->string());
    }
    // Also empty when the file path is the folder itself, so the folder is not taken for a file in
    // it.
    return parts;
}

// Works on the text of the path and leaves links alone: /a/b/../c.jpg becomes /a/c.jpg.
fs::path Normal(const std::string& strPath)
{
    std::error_code error;
    const fs::path path = fs::absolute(strPath, error);
    return error ? fs::path() : path.lexically_normal();
}

// Deletes the file when it lies inside the folder. The path below the folder is walked from the
// folder's descriptor without following any link, and the last part is removed from its parent's
// descriptor, so a folder swapped for a link between the check and the deletion leads nowhere.
DeleteResult DeleteInsideFolder(const std::string& strFolder, const std::string& strPath)
{
    // With no folder set, or a protected one, no file may be deleted through this setting.
    if (strFolder.empty() || IsProtectedFolder(strFolder))
        return DeleteResult::Outside;
    const fs::path file = Normal(strPath);
    fs::path folder = Normal(strFolder);
    std::vector<std::string> parts = PartsBelow(folder, file);
    if (parts.empty())
    {
        // Files may have been named through the folder's real path.
        std::error_code error;
        // If the folder is set as /home/u/video, a link to /mnt/video, the file /mnt/video/a.mp4
        // fails the first comparison and passes the second. A folder that does not exist cannot be
        // resolved and ends as Outside.
        folder = fs::canonical(folder, error);
        if (error)
            return DeleteResult::Outside;
        parts = PartsBelow(folder, file);
        if (parts.empty())
            return DeleteResult::Outside;
    }
    // The storage folder itself may be a link, so O_NOFOLLOW is left out here and used only for
    // the parts below it.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // If the folder has gone, the file in it has gone too, which counts as deleted.
    if (fd < 0)
        return errno == ENOENT ? DeleteResult::Deleted : DeleteResult::Failed;
    // Holds unless a step below sets another result; an unlinkat that fails for a reason other
    // than ENOENT leaves it in place.
    DeleteResult result = DeleteResult::Failed;
    // Opens the folders between the storage folder and the file one by one, holding a single
    // descriptor at a time. For a, b and c.mp4 it opens a and then b; the last part is left for
    // the removal.
    for (size_t i = 0; i + 1 < parts.size() && fd >= 0; ++i)
    {
        const int next = ::openat(fd, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        fd = next;
        // A link in the way makes openat fail with ELOOP or, together with O_DIRECTORY, with
        // ENOTDIR; both count as Outside. A missing folder means that the file is gone as well.
        if (fd < 0)
            result = error == ENOENT                      ? DeleteResult::Deleted
                     : error == ELOOP || error == ENOTDIR ? DeleteResult::Outside
                                                          : DeleteResult::Failed;
    }
    if (fd >= 0)
    {
        struct stat info
        {
        };
        // Looks at the entry itself and not at a link's target. If the file disappears between
        // this call and unlinkat, the ENOENT counts as deleted. Without AT_REMOVEDIR unlinkat does
        // not remove a directory, so that ends as Failed.
        if (::fstatat(fd, parts.back().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            result = errno == ENOENT ? DeleteResult::Deleted : DeleteResult::Failed;
        else if (S_ISLNK(info.st_mode))
            result = DeleteResult::Outside;
        else if (::unlinkat(fd, parts.back().c_str(), 0) == 0 || errno == ENOENT)
            result = DeleteResult::Deleted;
        ::close(fd);
    }
    return result;
}

// Only files the client saved itself may be deleted: those inside its video and capture folders.
DeleteResult DeleteInsideStorageFolders(const std::string& strPath)
{
    const CSystemParam* pSystemParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    if (!pSystemParam || strPath.empty())
        return DeleteResult::Outside;
    // One copy serves both attempts, so the two folders come from the same state of the settings.
    const SYSTEM_PARAM_DATA data = pSystemParam->GetDataCopy();
    DeleteResult result = DeleteInsideFolder(FixedText(data.VideoFile), strPath);
    // The capture folder is tried only for a path outside the video folder; a failure inside the
    // video folder is final.
    if (result == DeleteResult::Outside)
        result = DeleteInsideFolder(FixedText(data.CaptureFile), strPath);
    return result;
}

} // namespace

// A cut path would point at another file, or none: such a row is refused whole.
template <size_t N>
bool CFileMgr::FitsRow(const char (&)[N], const std::string& strText, const char* pszCaller)
{
    // The comparison is strict to leave room for the terminating zero: a field of 8 takes at most
    // 7 bytes.
    if (strText.size() < N)
        return true;
    VX_LOG(LOG_ERR, "[qe][CFileMgr::%s]No row: %zu bytes do not fit the %zu of the field: [%s]", pszCaller,
           strText.size(), N - 1, strText.c_str());
    SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_PATH_TOO_LONG);
    return false;
}

// The three texts are checked before any field is filled. If one is too long, the record comes
// back with its default values, no row is inserted and the error code is ERR_PATH_TOO_LONG.
CLIPFILE_DATA CFileMgr::AddClipFile(int32_t iChannelLSH, int32_t iStreamLSH, int32_t iFileType,
                                    int64_t i64CreateTime, const std::string& strFileName,
                                    const std::string& strPicture, const std::string& strFilePath,
                                    int64_t i64FileStartTime, int64_t i64FileStopTime, int64_t i64FileSize)
{
    CLIPFILE_DATA struClip;
    if (!FitsRow(struClip.FilePath, strFilePath, "AddClipFile") ||
        !FitsRow(struClip.FileName, strFileName, "AddClipFile") ||
        !FitsRow(struClip.Picture, strPicture, "AddClipFile"))
        return struClip;
    struClip.ChannelLSH = iChannelLSH;
    struClip.StreamLSH = iStreamLSH;
    struClip.FileType = iFileType;
    struClip.CreateTime = i64CreateTime;
    CopyFixedText(struClip.FileName, strFileName);
    CopyFixedText(struClip.Picture, strPicture);
    CopyFixedText(struClip.FilePath, strFilePath);
    struClip.FileStartTime = i64FileStartTime;
    struClip.FileStopTime = i64FileStopTime;
    struClip.FileSize = i64FileSize;
    CClipFileDataProcess::Insert(struClip);
    return struClip;
}

// Follows the rule of AddClipFile: a path or name that is too long returns a default record and
// inserts nothing.
SnapshotFileInfo CFileMgr::AddSnapshotFile(int32_t iChannelLSH, int32_t iStreamLSH, int64_t i64CreateTime,
                                           const std::string& strFileName, const std::string& strFilePath,
                                           int32_t iFileSize)
{
    SnapshotFileInfo struSnapshot;
    if (!FitsRow(struSnapshot.FilePath, strFilePath, "AddSnapshotFile") ||
        !FitsRow(struSnapshot.FileName, strFileName, "AddSnapshotFile"))
        return struSnapshot;
    struSnapshot.ChannelLSH = iChannelLSH;
    struSnapshot.StreamLSH = iStreamLSH;
    struSnapshot.CreateTime = i64CreateTime;
    CopyFixedText(struSnapshot.FileName, strFileName);
    CopyFixedText(struSnapshot.FilePath, strFilePath);
    struSnapshot.FileSize = iFileSize;
    CSnapshotFileDataProcess::Insert(struSnapshot);
    return struSnapshot;
}

bool CFileMgr::GetClipFileByLSH(CLIPFILE_DATA& struClip, int32_t iLSH)
{
    return CClipFileDataProcess::SelectByLSH(struClip, iLSH);
}

bool CFileMgr::GetSnapshotFileByLSH(SnapshotFileInfo& struSnapshot, int32_t iLSH)
{
    return CSnapshotFileDataProcess::SelectByLSH(struSnapshot, iLSH);
}

void CFileMgr::SearchClipFilesByStream(std::vector<CLIPFILE_DATA>& vecClips, int64_t i64Begin, int64_t i64End,
                                       int32_t iStreamLSH)
{
    // Cleared first, so results of an earlier search in the same vector do not mix with the new
    // ones.
    vecClips.clear();
    CClipFileDataProcess::SelectByStream(vecClips, i64Begin, i64End, iStreamLSH);
}

// The query knows streams and not groups, so the LSH of each stream in the group is collected
// first. An empty handle leaves the result empty.
void CFileMgr::SearchClipFilesByGroup(std::vector<CLIPFILE_DATA>& vecClips, int64_t i64Begin, int64_t i64End,
                                      const CHandle<CGroup>& hGroup)
{
    vecClips.clear();
    if (hGroup.IsEmpty())
        return;
    std::vector<CHandle<CStream>> vecStreams;
    hGroup->GetStreams(vecStreams);
    std::vector<int32_t> vecStreamLSHs;
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        StreamInfo struInfo;
        hStream->GetInfo(struInfo);
        vecStreamLSHs.push_back(struInfo.LSH);
    }
    CClipFileDataProcess::SelectByCreateTime(vecClips, i64Begin, i64End, vecStreamLSHs);
}

void CFileMgr::SearchSnapshotFilesByStream(std::vector<SnapshotFileInfo>& vecSnapshots, int64_t i64Begin,
                                           int64_t i64End, int32_t iStreamLSH)
{
    vecSnapshots.clear();
    CSnapshotFileDataProcess::SelectByStream(vecSnapshots, i64Begin, i64End, iStreamLSH);
}

// Takes the same way from group to stream keys as SearchClipFilesByGroup, but queries the snapshot
// rows.
void CFileMgr::SearchSnapshotFilesByGroup(std::vector<SnapshotFileInfo>& vecSnapshots, int64_t i64Begin,
                                          int64_t i64End, const CHandle<CGroup>& hGroup)
{
    vecSnapshots.clear();
    if (hGroup.IsEmpty())
        return;
    std::vector<CHandle<CStream>> vecStreams;
    hGroup->GetStreams(vecStreams);
    std::vector<int> vecStreamLSHs;
    for (const CHandle<CStream>& hStream : vecStreams)
    {
        StreamInfo struInfo;
        hStream->GetInfo(struInfo);
        vecStreamLSHs.push_back(struInfo.LSH);
    }
    CSnapshotFileDataProcess::SelectByStreams(vecSnapshots, i64Begin, i64End, vecStreamLSHs);
}

// Returns true for a file that is already gone, so a row whose file was removed by other means can
// still be deleted. The caller and kind texts are used for the log alone.
bool CFileMgr::DeleteStoredFile(const std::string& strPath, const char* pszCaller, const char* pszKind)
{
    const DeleteResult result = DeleteInsideStorageFolders(strPath);
    if (result == DeleteResult::Deleted)
        return true;
    if (result == DeleteResult::Outside)
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[qe][CFileMgr::%s]Refused to delete a %s file outside the storage folders: %s.", pszCaller,
                 pszKind, strPath.c_str());
    else
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CFileMgr::%s]Failed to delete %s file: %s.", pszCaller,
                 pszKind, strPath.c_str());
    return false;
}

void CFileMgr::DeleteClipPicture(const std::string& strClipPath)
{
    // Keeps the subtraction below from wrapping around for a path of fewer than three characters.
    if (strClipPath.size() < 3)
        return;
    // Replaces the last three characters: clip.mp4 becomes clip.jpg. The result is ignored, so a
    // picture that is missing or cannot be removed does not stop the deletion of the clip's row.
    DeleteInsideStorageFolders(strClipPath.substr(0, strClipPath.size() - 3) + "jpg");
}

// Without bDeleteFile only the row goes. Otherwise the order is file, picture, row: if the file
// cannot be deleted, the row stays, so the same LSH can be used to try again.
bool CFileMgr::DelClipFile(int32_t iLSH, bool bDeleteFile)
{
    if (!bDeleteFile)
    {
        CClipFileDataProcess::Delete(iLSH);
        return true;
    }
    CLIPFILE_DATA struClip;
    // Without a row there is no path to delete, and the call counts as successful.
    if (!CClipFileDataProcess::SelectByLSH(struClip, iLSH))
        return true;
    const std::string strPath = FixedText(struClip.FilePath);
    if (!DeleteStoredFile(strPath, "DelClipFile", "clip"))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_DELETE_CLIP);
        return false;
    }
    DeleteClipPicture(strPath);
    CClipFileDataProcess::Delete(iLSH);
    return true;
}

// Deletes by the given path without reading a row first. An empty path returns false without
// setting an error code.
bool CFileMgr::DelClipFileByPath(const std::string& strPath, bool bDeleteFile)
{
    if (strPath.empty())
        return false;
    if (bDeleteFile)
    {
        if (!DeleteStoredFile(strPath, "DelClipFileByPath", "clip"))
        {
            SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_DELETE_CLIP);
            return false;
        }
        DeleteClipPicture(strPath);
    }
    CClipFileDataProcess::DeleteByPath(strPath);
    return true;
}

// Follows the order of DelClipFile, file before row, but has no accompanying picture to remove.
bool CFileMgr::DelSnapshotFile(int32_t iLSH, bool bDeleteFile)
{
    if (!bDeleteFile)
    {
        CSnapshotFileDataProcess::Delete(iLSH);
        return true;
    }
    SnapshotFileInfo struSnapshot;
    if (!CSnapshotFileDataProcess::SelectByLSH(struSnapshot, iLSH))
        return true;
    if (!DeleteStoredFile(FixedText(struSnapshot.FilePath), "DelSnapshotFile", "snapshot"))
    {
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_DELETE_SNAPSHOT);
        return false;
    }
    CSnapshotFileDataProcess::Delete(iLSH);
    return true;
}

} // namespace Vexmira
