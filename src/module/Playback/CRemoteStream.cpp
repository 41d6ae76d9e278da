/*
 * Runs one playback stream at a time behind a single handle, where -1 means nothing runs. Both
 * start calls first stop what is running, then open a stream at the device SDK or, for a NAS file
 * whose share could be mapped, at the file library. The kind of the held file together with
 * m_bNASMapped later decides which library gets the stop and position calls, so handle, file and
 * flag have to change together. SetDataCallback has to come before a start, because the device
 * path passes the callback on at that moment.
 */
#include "CRemoteStream.h"

#include "Log/LogService.h"
#include "Public/CError.h"

#include "CNetworkDriveMapper.h"
#include "SdkTime.h"

#include <mirsk/Mirsk.h>
#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>

namespace Vexmira
{

namespace
{
constexpr int32_t MIRSK_BUFFER_COUNT = 16;

MIRSK_TIME ToFileTime(int64_t i64Time)
{
    const QDR_TIME t = ToSdkTime(i64Time);
    return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

// Copies a text into a fixed field, zero-padded; all of the field may be used (no terminator then).
template <size_t N> void PutField(char (&field)[N], const std::string& text)
{
    // Zeroing first supplies the padding: "abc" in an 8-byte field leaves five zero bytes, while a
    // 10-byte text keeps its first 8 bytes and gets no terminator.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}
} // namespace

void CRemoteStream::SetDataCallback(DataCallback pCallback, void* pUser)
{
    m_pfnCallback = pCallback;
    m_pUser = pUser;
}

void CRemoteStream::ThrowUnknownKind()
{
    throw CError(CError::UnknownEnumValue, "未知的流数据来源类型", 0);
}

// The file library gets this function with the stream object as user pointer, so the callback pair
// is looked up for each block. A block is dropped when either the callback or its user pointer is
// null.
void CRemoteStream::FileSdkCallback(int32_t iHandle, uint32_t uiDataType, uint8_t* pBuffer, uint32_t uiSize,
                                    void* pUser)
{
    auto* self = static_cast<CRemoteStream*>(pUser);
    if (self && self->m_pUser && self->m_pfnCallback)
        self->m_pfnCallback(iHandle, uiDataType, pBuffer, uiSize, self->m_pUser);
}

// Opens the stream by time on the device, both for the ordinary kinds and as the fallback for an
// unmapped NAS file; bAfterNAS changes nothing but the log text. m_iHandle is set on success
// alone, so a failed open leaves the object stopped.
bool CRemoteStream::PlayFromDevice(const PlaybackFilePtr& file, int32_t iUserID, int32_t iChannelNo,
                                   bool bAfterNAS)
{
    const QDR_TIME start = ToSdkTime(file->GetStartTime());
    const QDR_TIME end = ToSdkTime(file->GetEndTime());
    const int32_t handle = QDR_PlayBackByTime(iUserID, iChannelNo, &start, &end, 0);
    if (handle < 0)
    {
        const uint32_t error = QDR_GetLastError();
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SDK, error);
        if (bAfterNAS)
            VX_LOG(LOG_ERR,
                   "[qe][CRemoteStream::StartByTime]failed to NAS mapping, and QDR_PlayBackByTime failure, "
                   "error "
                   "code: [%d]",
                   static_cast<int>(error));
        else
            VX_LOG(LOG_ERR, "[qe][CRemoteStream::StartByTime]QDR_PlayBackByTime failure, error code: [%d]",
                   static_cast<int>(error));
        return false;
    }
    // The receiver is registered before QDR_PLAYSTART so that the first block, the stream head,
    // already has somewhere to go.
    QDR_SetPlayDataCallBack(handle, m_pfnCallback, m_pUser);
    QDR_PlayBackControl(handle, QDR_PLAYSTART, 0, nullptr);
    m_iHandle = handle;
    return true;
}

bool CRemoteStream::StartByTime(const PlaybackFilePtr& file, int32_t iUserID, int32_t iChannelNo)
{
    // Stopping first frees the old handle and drive mapping, which the assignments below would
    // otherwise overwrite.
    Stop();
    if (!file)
        return false;
    switch (file->GetType())
    {
    case CPlaybackFile::TYPE_SIMPLE:
    case CPlaybackFile::TYPE_DVR_CONTINUOUS:
    case CPlaybackFile::TYPE_DVR_EVENT:
    case CPlaybackFile::TYPE_DVR_LABEL:
    case CPlaybackFile::TYPE_NVR_CONTINUOUS:
        m_bNASMapped = false;
        if (!PlayFromDevice(file, iUserID, iChannelNo, false))
            return false;
        break;
    case CPlaybackFile::TYPE_NAS_CONTINUOUS:
    {
        const auto* nas = static_cast<const CNASContinuousFile*>(file.get());
        const std::string drive = CNetworkDriveMapper::CreateNetworkDrive(nas->GetNasPath());
        // An empty drive name means the share could not be mapped; the flag stays false so that
        // Stop and GetStreamPos use the device SDK although the file is of the NAS kind.
        if (drive.empty())
        {
            m_bNASMapped = false;
            VX_LOG(LOG_INF,
                   "[vok][CRemoteStream::StartByTime]NAS mapping failed, call QDR_PlayBackByTime to get "
                   "stream from "
                   "device! Device iUserID = %d, uChannelNo = %d!",
                   iUserID, iChannelNo);
            if (!PlayFromDevice(file, iUserID, iChannelNo, true))
                return false;
            break;
        }
        m_bNASMapped = true;
        MIRSK_PATH path{};
        path.path = drive.c_str();
        const MIRSK_TIME start = ToFileTime(file->GetStartTime());
        const MIRSK_TIME end = ToFileTime(file->GetEndTime());
        // Passing this instead of m_pUser lets FileSdkCallback find the current callback pair; the
        // object must outlive the stream.
        const int32_t handle = MIRSK_GetStreamByTimeEx(&path, &start, &end, iChannelNo, MIRSK_BUFFER_COUNT,
                                                       &FileSdkCallback, this);
        if (handle < 0)
        {
            const uint32_t error = MIRSK_GetLastError();
            SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_PLAYER, error);
            VX_LOG(LOG_ERR,
                   "[qe][CRemoteStream::StartByTime]MIRSK_GetStreamByTimeEx failure, error code: [%d]",
                   static_cast<int>(error));
            // The drive is not used after all.
            CNetworkDriveMapper::Release(nas->GetNasPath());
            m_bNASMapped = false;
            return false;
        }
        m_iHandle = handle;
        break;
    }
    default:
        return false;
    }
    // The file is kept once a stream runs, because Stop and GetStreamPos read its kind and Stop
    // needs its NAS path for the release.
    m_pFile = file;
    return true;
}

// Asks the PC-NVR for the recording of a device named by address, port and serial number. The file
// supplies the time range, and its kind is not checked here.
bool CRemoteStream::StartByTimePCNVR(const PlaybackFilePtr& file, int32_t iNVRUserID, int32_t iChannelNo,
                                     const PCNVR_DEVICE_ADDRESS& device)
{
    Stop();
    if (!file)
        return false;
    QDR_PLAYCOND_PCNVR condition{};
    condition.size = sizeof(condition);
    PutField(condition.address, device.strAddress);
    condition.port = static_cast<uint16_t>(device.iPort);
    PutField(condition.serial, device.strSerialNo);
    condition.channel = iChannelNo;
    condition.start = ToSdkTime(file->GetStartTime());
    condition.end = ToSdkTime(file->GetEndTime());
    const int32_t handle = QDR_PlayBackByTime_PCNVR(iNVRUserID, &condition);
    if (handle < 0)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SDK, QDR_GetLastError());
        return false;
    }
    QDR_SetPlayDataCallBack(handle, m_pfnCallback, m_pUser);
    QDR_PlayBackControl(handle, QDR_PLAYSTART, 0, nullptr);
    m_iHandle = handle;
    m_bNASMapped = false;
    m_pFile = file;
    return true;
}

void CRemoteStream::Stop()
{
    if (m_iHandle == -1)
        return;
    const int32_t kind = m_pFile ? m_pFile->GetType() : CPlaybackFile::TYPE_SIMPLE;
    // TYPE_NVR_CONTINUOUS is taken as the highest known kind, so a kind added above it throws here
    // until this test is changed.
    if (kind > CPlaybackFile::TYPE_NVR_CONTINUOUS)
        ThrowUnknownKind();
    // Both conditions count: a NAS file played through the device has the NAS kind but a handle of
    // the device SDK.
    if (kind == CPlaybackFile::TYPE_NAS_CONTINUOUS && m_bNASMapped)
    {
        MIRSK_Stop(m_iHandle);
        CNetworkDriveMapper::Release(static_cast<const CNASContinuousFile*>(m_pFile.get())->GetNasPath());
    }
    else
        QDR_StopPlayBack(m_iHandle);
    m_iHandle = -1;
    m_bNASMapped = false;
    m_pFile.reset();
}

int32_t CRemoteStream::GetStreamPos()
{
    if (m_iHandle == -1)
        return 0;
    const int32_t kind = m_pFile ? m_pFile->GetType() : CPlaybackFile::TYPE_SIMPLE;
    if (kind > CPlaybackFile::TYPE_NVR_CONTINUOUS)
        ThrowUnknownKind();
    if (kind == CPlaybackFile::TYPE_NAS_CONTINUOUS && m_bNASMapped)
        return MIRSK_GetPos(m_iHandle);
    uint32_t position = 0;
    if (!QDR_PlayBackControl_V40(m_iHandle, QDR_PLAYGETPOS, nullptr, 0, &position, nullptr))
    {
        VX_LOG(LOG_ERR, "[qe]QDR_PlayBackControl_V40 error, return 200, error code: [%d]",
               static_cast<int>(QDR_GetLastError()));
        // 200 lies outside the range 0 to 100, so a caller can tell a failed query from real
        // progress.
        return POS_FAILED;
    }
    return static_cast<int32_t>(position);
}

bool CRemoteStream::SetDownloadSpeed(int32_t iSpeed)
{
    if (m_iHandle == -1)
    {
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 0);
        return false;
    }
    const uint32_t speed = static_cast<uint32_t>(iSpeed);
    if (!QDR_PlayBackControl_V40(m_iHandle, QDR_PLAYSETSPEED, &speed, sizeof(speed), nullptr, nullptr))
    {
        int32_t error = 0;
        // QDR_GetErrorMsg fills in the code as well as the text, so the log and SetErrorCode both
        // take it from this one call.
        const char* reason = QDR_GetErrorMsg(&error);
        VX_LOG(LOG_ERR, "[qe]CRemoteStream::SetDownloadSpeed设置下载速度失败，错误码%d：，原因：%s", error,
               reason ? reason : "");
        SetErrorCode(ERR_MODULE_PLAYBACK, ERR_SOURCE_SDK, static_cast<uint32_t>(error));
        return false;
    }
    return true;
}

} // namespace Vexmira
