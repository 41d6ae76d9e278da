/*
 * Gives the table code one way to read an entry, whichever log it comes from. A derived
 * constructor fills the protected ids and names once, and CLogSearchThread::MakeRow then reads
 * them through the getters. Fields a log has no value for keep their defaults, -1 for ids and
 * empty for texts.
 */
#pragma once

#include <cstdint>
#include <string>

// One entry of a local log search with the names its table row shows, resolved once when it is made.
class CLogSearchData
{
public:
    // The index counts from 0, while the number shown in the row counts from 1.
    explicit CLogSearchData(int iIndex) : m_iIndex(iIndex) {}
    // Entries are handled through the base class, where a copy would lose the derived part.
    CLogSearchData(const CLogSearchData&) = delete;
    CLogSearchData& operator=(const CLogSearchData&) = delete;
    // Virtual because the search thread deletes entries through a base pointer.
    virtual ~CLogSearchData() = default;

    int GetCount() const { return m_iCount; }
    int GetIndex() const { return m_iIndex; }
    // Seconds since 1970.
    virtual int64_t GetTime() const = 0;
    virtual std::string GetContent() const = 0;
    virtual int GetUserLSH() const = 0;
    virtual int GetDeviceLSH() const { return m_iDeviceId; }
    virtual int GetChannelLSH() const { return -1; }
    virtual int GetStreamLSH() const { return m_iCameraId; }
    virtual int GetGroupLSH() const { return m_iGroupId; }
    virtual int GetClipLSH() const { return m_iClipId; }
    virtual int GetCaptureLSH() const { return m_iSnapshotId; }
    const std::string& GetUserName() const { return m_strUserName; }
    const std::string& GetServerName() const { return m_strServerName; }
    const std::string& GetChannelName() const { return m_strChannelName; }
    // Resource path of the attachment's icon; empty without an attachment.
    const std::string& GetPixmap() const { return m_strPicture; }
    // In the operation and system entries this is the code stored in the row, not the 0 to 2 that
    // selects a log in the search.
    virtual int GetLogType() const = 0;
    virtual std::string GetNotation() const { return {}; }

    static constexpr const char* kSnapshotPicture = ":images/MainView/Preview/snapshot.png";
    static constexpr const char* kClipPicture = ":/images/MenuBar/Video.png";

protected:
    int m_iCount = 0;
    int m_iIndex;
    int m_iDeviceId = -1;
    int m_iCameraId = -1;
    int m_iGroupId = -1;
    int m_iClipId = -1;
    int m_iSnapshotId = -1;
    std::string m_strChannelName;
    std::string m_strUserName;
    std::string m_strServerName;
    std::string m_strPicture;
};
