/*
 * Fills an operation entry from its database row, resolving user, camera and device names through
 * the shared cache. The device id is read as a decoder or as a device depending on the operation
 * code.
 */
#include "COperatorLogSearchData.h"

#include "CLogNameCache.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"

namespace
{

// Operations on decoders: their DeviceLSH names a decoder. The stored code is read as stored: 11 to 14
// are written by the TV-wall library, which names them there.
bool IsDecoderOperation(int iCode)
{
    switch (iCode)
    {
    case Vexmira::LogCodeNumber(Vexmira::OPLOG_DECODER_ARMED):
    case Vexmira::LogCodeNumber(Vexmira::OPLOG_DECODER_DISARMED):
    case 11:
    case 12:
    case 13:
    case 14:
        return true;
    default:
        return false;
    }
}

} // namespace

COperatorLogSearchData::COperatorLogSearchData(const Vexmira::tagOperationLogData* pRow, int iIndex,
                                               CLogNameCache& names)
    : CLogSearchData(iIndex), m_pRow(pRow)
{
    m_iDeviceId = pRow->DeviceLSH;
    m_iCameraId = pRow->StreamLSH;
    m_iGroupId = pRow->GroupLSH;
    m_iClipId = pRow->ClipFileLSH;
    m_iSnapshotId = pRow->SnapShotFileLSH;
    // The clip comes first: a row marked as both clip and snapshot shows the clip icon.
    if (pRow->IsClip)
        m_strPicture = kClipPicture;
    else if (pRow->IsSnapshot)
        m_strPicture = kSnapshotPicture;
    m_strUserName = names.UserName(pRow->CurrentUserLSH);
    // Stays valid during the DeviceName call below, which changes a different map of the cache.
    const auto& streamNames = names.StreamNames(pRow->StreamLSH);
    m_strChannelName = streamNames.first;
    if (IsDecoderOperation(pRow->LogType))
    {
        // With -1 the server name stays empty; decoder operations do not fall back to the camera's
        // device.
        if (pRow->DeviceLSH != -1)
            m_strServerName = names.DecoderName(pRow->DeviceLSH);
    }
    else
    {
        // Without a device id the device that owns the camera is named. An id that is set but not
        // found gives an empty name, not this fallback.
        m_strServerName = pRow->DeviceLSH != -1 ? names.DeviceName(pRow->DeviceLSH) : streamNames.second;
    }
}
