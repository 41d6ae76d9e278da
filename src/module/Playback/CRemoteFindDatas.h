#pragma once
// Searches of a camera's recordings on its device, NVR, PC-NVR or NAS: record files and recording
// days, record labels and smart (motion) hits. Each search pages through long answers itself and
// hands out playback files made from object pools of its own; the files of a search are released
// by the next search on the same object (callers holding them keep them alive).

#include "CPlaybackFile.h"
#include "Public/CErrorCode.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vexmira
{

struct tagDeviceData;

#pragma pack(push, 1)
// A network disk of a device as the record search reads it (type 0: a share the client reads).
struct tagNasDiskRecord
{
    uint8_t byType = 0;
    uint8_t byReserved1[3] = {};
    char szAddress[16] = {};
    uint8_t byReserved2[128] = {};
    char szDirectory[128] = {};
};
#pragma pack(pop)
static_assert(sizeof(tagNasDiskRecord) == 276);
static_assert(offsetof(tagNasDiskRecord, szAddress) == 4);
static_assert(offsetof(tagNasDiskRecord, szDirectory) == 148);

// NAS number (0 to 7) -> the device's record of that disk.
using NasTable = std::map<int, tagNasDiskRecord>;

// The NAS table of a logged-in device, read from its network-disk configuration; false (and the
// SDK's error in *pError) when the device does not answer.
bool ReadNasTable(int iUserId, NasTable* pTable, uint32_t* pError = nullptr);

class CPlaybackFilePools;

class CRemoteFindFileDatas : public virtual CBaseErrorCode
{
public:
    CRemoteFindFileDatas();
    ~CRemoteFindFileDatas();
    CRemoteFindFileDatas(const CRemoteFindFileDatas&) = delete;
    CRemoteFindFileDatas& operator=(const CRemoteFindFileDatas&) = delete;

    bool FindFiles(PlaybackFileList* pOut, int iUserId, int iChannel, const NasTable& nasTable, bool bAsNVR,
                   int64_t i64Start, int64_t i64End, int iFileType, int iLockedFilter,
                   const std::string& strCardNumber);
    bool FindFilesPCNVR(PlaybackFileList* pOut, int iNvrUserId, int iChannel, int64_t i64Start,
                        int64_t i64End, int iFileType, int iLockedFilter, const std::string& strCardNumber,
                        const tagDeviceData& device);
    // Local midnights of the days that have recordings, ascending.
    bool GetRecordDays(std::vector<int64_t>* pDays, int iUserId, int iChannel, int64_t i64From, int64_t i64To,
                       int iFileType, int iLockedFilter, const std::string& strCardNumber);
    bool GetRecordDaysPCNVR(std::vector<int64_t>* pDays, int iUserId, int iChannel, int64_t i64From,
                            int64_t i64To, int iFileType, int iLockedFilter, const std::string& strCardNumber,
                            const tagDeviceData& device);
    // Any recording on the local calendar day of i64Day; an unknown file type throws CError.
    bool IsFilesExisted(int iUserId, int iChannel, int64_t i64Day, int iFileType, int iLockedFilter,
                        const std::string& strCardNumber);

private:
    std::shared_ptr<CPlaybackFilePools> m_pPools;
    PlaybackFileList m_vecFound;
};

class CRemoteFindLabelDatas : public CBaseErrorCode
{
public:
    CRemoteFindLabelDatas();
    ~CRemoteFindLabelDatas();
    CRemoteFindLabelDatas(const CRemoteFindLabelDatas&) = delete;
    CRemoteFindLabelDatas& operator=(const CRemoteFindLabelDatas&) = delete;

    bool FindLabels(PlaybackFileList* pOut, int iUserId, int iChannel, int64_t i64Start, int64_t i64End,
                    const std::string& strLabelName);
    // The label entered into the list (sorted by time), or null.
    PlaybackFilePtr InsertLabel(int64_t i64Time, int iPlayHandle, const std::string& strName);
    bool ModifyLabel(int iUserId, const std::string& strNewName, int64_t i64Time);
    bool DeleteLabel(int iUserId, int64_t i64Time);
    const PlaybackFileList& GetLabels() const { return m_vecFound; }

private:
    std::shared_ptr<CPlaybackFilePools> m_pPools;
    PlaybackFileList m_vecFound;
};

class CRemoteSmartSearchDatas : public CBaseErrorCode
{
public:
    CRemoteSmartSearchDatas();
    ~CRemoteSmartSearchDatas();
    CRemoteSmartSearchDatas(const CRemoteSmartSearchDatas&) = delete;
    CRemoteSmartSearchDatas& operator=(const CRemoteSmartSearchDatas&) = delete;

    // pMotionArea: 64 rows of 96 cells (6144 bytes); level 1 to 3.
    bool Search(PlaybackFileList* pOut, int iUserId, int iChannel, int64_t i64Start, int64_t i64End,
                const uint8_t* pMotionArea, int iLevel);

private:
    std::shared_ptr<CPlaybackFilePools> m_pPools;
    PlaybackFileList m_vecFound;
};

} // namespace Vexmira
