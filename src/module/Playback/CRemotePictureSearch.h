#pragma once
// Finds the pictures a device stored for one channel in a time range, and fetches single pictures on
// demand into a cache folder of its own ("PictureCache/<login>_<channel>/" in the application folder).

#include "Public/CErrorCode.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vexmira
{

struct tagRemotePicture
{
    std::string strFileName; // the device's name of the picture
    int64_t i64Time = -1;
    int iSize = 0; // as the device lists it
    int iType = 255;
    std::string strCardNumber;

    const std::string& GetFileName() const { return strFileName; }
    int64_t GetTime() const { return i64Time; }
    int GetFileSize() const { return iSize; }
    const std::string& GetCardNum() const { return strCardNumber; }
};

class CRemotePictureSearch : public CBaseErrorCode
{
public:
    // Pictures longer than this are cut: the device's listed size is not trusted further.
    static constexpr uint32_t MAX_PICTURE_BYTES = 32u << 20;

    CRemotePictureSearch() = default;
    ~CRemotePictureSearch();
    CRemotePictureSearch(const CRemotePictureSearch&) = delete;
    CRemotePictureSearch& operator=(const CRemotePictureSearch&) = delete;

    // Clears everything (the cache of the previous device too), then takes the login and channel.
    void SetDevice(int iLoginId, int iChannel);
    // pOut receives the records, owned by this object until the next search or Clear.
    bool Search(std::vector<tagRemotePicture*>* pOut, int64_t i64Start, int64_t i64End, int iType,
                const std::string& strCardNumber);
    // The number of records of the last search.
    int GetPictureCount();
    // The local path of picture iIndex, fetched from the device the first time.
    bool GetPicture(std::string* pPath, int iIndex);
    // Ends a running search at its next step, or at once while the device answers "busy"; called
    // without the lock.
    void Stop();
    void Clear();
    const std::string& GetCacheFolder() const { return m_strCacheFolder; }

    // A device-supplied name as a file name of the cache: its base name, no "/", "\", NUL, control
    // characters or dot names, at most 64 bytes cut on a character boundary; empty when nothing usable
    // is left. A name that lost characters or had to be cut ends in "~" and a hash of the whole name,
    // so two names alike in what is left never share a file.
    static std::string SafePictureName(const std::string& strDeviceName);

private:
    void ClearLocked();
    // The pause before the device is asked again; false when a stop cut it short.
    bool PauseUnlessStopped(uint32_t uMilliseconds);

    int m_iLoginId = -1;
    int m_iChannel = -1;
    std::atomic<bool> m_bStop{false};
    std::mutex m_mtxStop;
    std::condition_variable m_cvStop;
    std::vector<std::unique_ptr<tagRemotePicture>> m_vecPictures;
    std::vector<std::string> m_vecLocalPaths;
    std::string m_strCacheFolder;
    KOLT_Mutex m_mutex;
};

} // namespace Vexmira
