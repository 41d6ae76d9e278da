#include "CFileMgr.h"

#include "DataProcess/FixedText.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Log/LogService.h"

#include <kolt/Kolt.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Vexmira
{

namespace
{

// Resolves links, "." and ".." so that a path cannot leave a folder by its spelling.
std::filesystem::path Resolved(const std::string& strPath)
{
    std::error_code error;
    std::filesystem::path path =
        std::filesystem::weakly_canonical(std::filesystem::absolute(strPath, error), error);
    if (error)
        return std::filesystem::path();
    return path;
}

bool IsInsideFolder(const std::filesystem::path& file, const std::string& strFolder)
{
    if (strFolder.empty() || file.empty())
        return false;
    const std::filesystem::path folder = Resolved(strFolder);
    if (folder.empty())
        return false;
    auto itFile = file.begin();
    for (auto itFolder = folder.begin(); itFolder != folder.end(); ++itFolder)
    {
        // A trailing separator of the folder leaves an empty last element.
        if (itFolder->empty())
            continue;
        if (itFile == file.end() || *itFile != *itFolder)
            return false;
        ++itFile;
    }
    // The file itself, not the folder.
    return itFile != file.end();
}

// Only files the client saved itself may be deleted: those inside its video and capture folders.
bool IsInsideStorageFolders(const std::string& strPath)
{
    const CSystemParam* pSystemParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    if (!pSystemParam || strPath.empty())
        return false;
    const std::filesystem::path file = Resolved(strPath);
    const SYSTEM_PARAM_DATA& data = pSystemParam->GetData();
    return IsInsideFolder(file, FixedText(data.VideoFile)) ||
           IsInsideFolder(file, FixedText(data.CaptureFile));
}

} // namespace

CLIPFILE_DATA CFileMgr::AddClipFile(int32_t iChannelLSH, int32_t iStreamLSH, int32_t iFileType,
                                    int64_t i64CreateTime, const std::string& strFileName,
                                    const std::string& strPicture, const std::string& strFilePath,
                                    int64_t i64FileStartTime, int64_t i64FileStopTime, int64_t i64FileSize)
{
    CLIPFILE_DATA struClip;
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

SnapshotFileInfo CFileMgr::AddSnapshotFile(int32_t iChannelLSH, int32_t iStreamLSH, int64_t i64CreateTime,
                                           const std::string& strFileName, const std::string& strFilePath,
                                           int32_t iFileSize)
{
    SnapshotFileInfo struSnapshot;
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
    vecClips.clear();
    CClipFileDataProcess::SelectByStream(vecClips, i64Begin, i64End, iStreamLSH);
}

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

bool CFileMgr::DeleteStoredFile(const std::string& strPath, const char* pszCaller, const char* pszKind)
{
    if (!IsInsideStorageFolders(strPath))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[qe][CFileMgr::%s]Refused to delete a %s file outside the storage folders: %s.", pszCaller,
                 pszKind, strPath.c_str());
        return false;
    }
    if (KOLT_DeleteFile(strPath.c_str()) == 0 || KOLT_AccessFile(strPath.c_str(), 0) != 0)
        return true;
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CFileMgr::%s]Failed to delete %s file: %s.", pszCaller,
             pszKind, strPath.c_str());
    return false;
}

void CFileMgr::DeleteClipPicture(const std::string& strClipPath)
{
    if (strClipPath.size() < 3)
        return;
    const std::string strPicture = strClipPath.substr(0, strClipPath.size() - 3) + "jpg";
    if (IsInsideStorageFolders(strPicture))
        KOLT_DeleteFile(strPicture.c_str());
}

bool CFileMgr::DelClipFile(int32_t iLSH, bool bDeleteFile)
{
    if (!bDeleteFile)
    {
        CClipFileDataProcess::Delete(iLSH);
        return true;
    }
    CLIPFILE_DATA struClip;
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
