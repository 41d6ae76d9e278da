/*
 * Copies an alarm log row and looks up its display names once, in the constructor.
 */
#include "CAlarmLogSearchData.h"

#include "CLogNameCache.h"

CAlarmLogSearchData::CAlarmLogSearchData(const Vexmira::ALARM_LOG_DATA& row, int iIndex, CLogNameCache& names)
    : CLogSearchData(iIndex), m_row(row)
{
    m_iCount = 1;
    m_strUserName = names.UserName(row.CurrentUserLSH);
    if (row.SnapShotFileLSH != -1)
    {
        m_strPicture = kSnapshotPicture;
        m_iSnapshotId = row.SnapShotFileLSH;
    }
    // A decoder row gets no channel name.
    if (row.DecoderLSH == -1)
    {
        m_strServerName = names.DeviceName(row.DeviceLSH);
        // Without a device name the channel is not looked up.
        if (!m_strServerName.empty())
            m_strChannelName = names.ChannelName(row.DeviceLSH, row.ChannelLSH);
    }
    else
    {
        m_strServerName = names.DecoderName(row.DecoderLSH);
    }
}
