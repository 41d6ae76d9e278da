#pragma once
// Fetches the stream of one recorded file by time and hands every block to one data callback: from
// the device or NVR through the device SDK, from a PC-NVR by the device's identity, or straight from
// a NAS share through the file library once the share is mapped to a drive (from the device when it
// cannot be). Reports how far delivery got and can cap its speed. Its owner serialises the calls.

#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"

#include "CPlaybackFile.h"

#include <cstdint>
#include <string>

namespace Vexmira
{

class CRemoteStream;
using CObservableRemoteStream = CEventObservable<CRemoteStream>;

// The device a PC-NVR kept recordings of.
struct PCNVR_DEVICE_ADDRESS
{
    int32_t iPort = 0;
    std::string strAddress;
    std::string strSerialNo;
};

class CRemoteStream : public CObservableRemoteStream, public CBaseErrorCode
{
public:
    // Data types: 1 the stream head, 2 stream data.
    using DataCallback = void (*)(int32_t iHandle, uint32_t uiDataType, uint8_t* pBuffer, uint32_t uiSize,
                                  void* pUser);
    static constexpr int32_t POS_DONE = 100;
    static constexpr int32_t POS_FAILED = 200;

    CRemoteStream() = default;
    ~CRemoteStream() override = default;
    CRemoteStream(const CRemoteStream&) = delete;
    CRemoteStream& operator=(const CRemoteStream&) = delete;

    void SetDataCallback(DataCallback pCallback, void* pUser);
    bool StartByTime(const PlaybackFilePtr& file, int32_t iUserID, int32_t iChannelNo);
    bool StartByTimePCNVR(const PlaybackFilePtr& file, int32_t iNVRUserID, int32_t iChannelNo,
                          const PCNVR_DEVICE_ADDRESS& device);
    void Stop();
    // 0..100 delivered, 200 when the query failed; 0 when nothing runs.
    int32_t GetStreamPos();
    bool SetDownloadSpeed(int32_t iSpeed);
    bool IsStarted() const { return m_iHandle != -1; }
    int32_t GetHandle() const { return m_iHandle; }
    bool IsNASMapped() const { return m_bNASMapped; }
    const PlaybackFilePtr& GetCurrentFile() const { return m_pFile; }

private:
    bool PlayFromDevice(const PlaybackFilePtr& file, int32_t iUserID, int32_t iChannelNo, bool bAfterNAS);
    // A kind no source serves: a programming error, raised as CError.
    static void ThrowUnknownKind();
    static void FileSdkCallback(int32_t iHandle, uint32_t uiDataType, uint8_t* pBuffer, uint32_t uiSize,
                                void* pUser);

    int32_t m_iHandle = -1;
    PlaybackFilePtr m_pFile;
    DataCallback m_pfnCallback = nullptr;
    void* m_pUser = nullptr;
    bool m_bNASMapped = false;
};

} // namespace Vexmira
