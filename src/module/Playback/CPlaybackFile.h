#pragma once
// One found recording: a stretch of recorded video on one source (device file, NVR or PC-NVR file,
// NAS file, event, label, smart-search hit), shared in start-ordered lists by searches, players,
// downloaders and event search; and the parameter records that tell a stream player which camera
// it plays.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vexmira
{

class CPlaybackFile
{
public:
    enum Type : int
    {
        TYPE_SIMPLE = 0,
        TYPE_DVR_CONTINUOUS = 1,
        TYPE_DVR_EVENT = 2,
        TYPE_DVR_LABEL = 3,
        TYPE_NAS_CONTINUOUS = 4,
        TYPE_NVR_CONTINUOUS = 5,
        TYPE_DVR_SMART = 6,
    };

    virtual ~CPlaybackFile() = default;
    virtual int GetType() const = 0;
    // The range to play and to locate in; the raw range unless a kind widens it.
    virtual int64_t GetStartTime() const { return m_i64Start; }
    virtual int64_t GetEndTime() const { return m_i64End; }
    // A new object of the same kind over [start, end]; end -1 keeps this file's end. Plain new.
    virtual CPlaybackFile* Clone(int64_t i64Start, int64_t i64End) const = 0;

    const std::string& GetName() const { return m_strName; }
    uint32_t GetSize() const { return m_uiSize; }
    int64_t GetRawStartTime() const { return m_i64Start; }
    int64_t GetRawEndTime() const { return m_i64End; }

protected:
    CPlaybackFile(std::string strName, uint32_t uiSize, int64_t i64Start, int64_t i64End)
        : m_strName(std::move(strName)), m_uiSize(uiSize), m_i64Start(i64Start), m_i64End(i64End)
    {
    }
    CPlaybackFile(const CPlaybackFile&) = default;
    CPlaybackFile& operator=(const CPlaybackFile&) = default;

    // The end a clone takes: the given one, or this file's when it is -1.
    int64_t CloneEnd(int64_t i64End) const { return i64End == -1 ? m_i64End : i64End; }

    std::string m_strName;
    uint32_t m_uiSize;
    int64_t m_i64Start;
    int64_t m_i64End;
};

using PlaybackFilePtr = std::shared_ptr<CPlaybackFile>;
using PlaybackFileList = std::vector<PlaybackFilePtr>;

class CSimplePlaybackFile : public CPlaybackFile
{
public:
    CSimplePlaybackFile(std::string strName, uint32_t uiSize, int64_t i64Start, int64_t i64End)
        : CPlaybackFile(std::move(strName), uiSize, i64Start, i64End)
    {
    }
    int GetType() const override { return TYPE_SIMPLE; }
    CPlaybackFile* Clone(int64_t i64Start, int64_t i64End) const override;
};

class CDVRContinuousFile : public CPlaybackFile
{
public:
    CDVRContinuousFile(std::string strName, uint32_t uiSize, int64_t i64Start, int64_t i64End, int iLockState,
                       bool bHasCardNumber)
        : CPlaybackFile(std::move(strName), uiSize, i64Start, i64End), m_iLockState(iLockState),
          m_bHasCardNumber(bHasCardNumber)
    {
    }
    int GetType() const override { return TYPE_DVR_CONTINUOUS; }
    CPlaybackFile* Clone(int64_t i64Start, int64_t i64End) const override;
    int GetLockState() const { return m_iLockState; }
    bool HasCardNumber() const { return m_bHasCardNumber; }

private:
    int m_iLockState;
    bool m_bHasCardNumber;
};

// Played from 30 s before to 30 s after the event, or from an explicit start.
class CDVREventFile : public CPlaybackFile
{
public:
    CDVREventFile(int64_t i64Start, int64_t i64End) : CPlaybackFile(std::string(), 0, i64Start, i64End) {}
    int GetType() const override { return TYPE_DVR_EVENT; }
    int64_t GetStartTime() const override;
    int64_t GetEndTime() const override { return m_i64End + 30; }
    CPlaybackFile* Clone(int64_t i64Start, int64_t i64End) const override;
    void SetExplicitStartTime(int64_t i64Start) { m_i64ExplicitStart = i64Start; }
    int64_t GetExplicitStartTime() const { return m_i64ExplicitStart; }

private:
    int64_t m_i64ExplicitStart = -1;
};

// A named mark at one time; played from 30 s before to 30 s after it.
class CDVRLabelFile : public CPlaybackFile
{
public:
    CDVRLabelFile(std::string strLabelName, std::string strLabelId, int64_t i64Time)
        : CPlaybackFile(std::move(strLabelName), 0, i64Time, i64Time + 1), m_strLabelId(std::move(strLabelId))
    {
    }
    int GetType() const override { return TYPE_DVR_LABEL; }
    int64_t GetStartTime() const override { return m_i64Start - 30; }
    int64_t GetEndTime() const override { return m_i64End + 30; }
    CPlaybackFile* Clone(int64_t i64Start, int64_t i64End) const override;
    const std::string& GetLabelId() const { return m_strLabelId; }
    void SetName(const std::string& strName) { m_strName = strName; }

private:
    std::string m_strLabelId;
};

// A device file that lies on a network disk and is read through its share.
class CNASContinuousFile : public CPlaybackFile
{
public:
    CNASContinuousFile(std::string strName, uint32_t uiSize, std::string strNasPath, int64_t i64Start,
                       int64_t i64End, int iLockState, bool bHasCardNumber);
    int GetType() const override { return TYPE_NAS_CONTINUOUS; }
    CPlaybackFile* Clone(int64_t i64Start, int64_t i64End) const override;
    const std::string& GetNasPath() const { return m_strNasPath; }
    // Characters 3 and 4 of the name as a decimal number, -1 when they are not one.
    int GetDiskNumber() const { return m_iDiskNumber; }
    int GetLockState() const { return m_iLockState; }
    bool HasCardNumber() const { return m_bHasCardNumber; }

private:
    std::string m_strNasPath;
    int m_iDiskNumber = -1;
    int m_iLockState;
    bool m_bHasCardNumber;
};

class CNVRContinuousFile : public CPlaybackFile
{
public:
    CNVRContinuousFile(std::string strName, uint32_t uiSize, int64_t i64Start, int64_t i64End, int iLockState,
                       bool bHasCardNumber, bool bPCNVR)
        : CPlaybackFile(std::move(strName), uiSize, i64Start, i64End), m_iLockState(iLockState),
          m_bHasCardNumber(bHasCardNumber), m_bPCNVR(bPCNVR)
    {
    }
    int GetType() const override { return TYPE_NVR_CONTINUOUS; }
    CPlaybackFile* Clone(int64_t i64Start, int64_t i64End) const override;
    int GetLockState() const { return m_iLockState; }
    bool HasCardNumber() const { return m_bHasCardNumber; }
    bool IsPCNVR() const { return m_bPCNVR; }

private:
    int m_iLockState;
    bool m_bHasCardNumber;
    bool m_bPCNVR;
};

// A smart-search hit; spans at least one second.
class CDVRSmartFile : public CPlaybackFile
{
public:
    CDVRSmartFile(int64_t i64Start, int64_t i64End) : CPlaybackFile(std::string(), 0, i64Start, i64End) {}
    int GetType() const override { return TYPE_DVR_SMART; }
    int64_t GetEndTime() const override { return m_i64End + 1; }
    CPlaybackFile* Clone(int64_t i64Start, int64_t i64End) const override;
};

// The device SDK's fixed-width name fields: a name that fills the whole field has no terminating zero,
// so it ends at the field's width.
constexpr size_t kFixedNameLength = 100;
std::string FixedNameToString(const char* pField, size_t width = kFixedNameLength);

// ---- algorithms over start-ordered lists (raw times) ----
// raw start <= t <= raw end
bool Contains(const CPlaybackFile& file, int64_t t);
// {index, time}: the first file whose raw end is after t; t when it contains t, else its raw start;
// {-1, -1} when there is none.
std::pair<int, int64_t> LocateFile(const PlaybackFileList& files, int64_t t);
// The same within files[first, last) (indexes clamped to the list).
std::pair<int, int64_t> LocateFile(const PlaybackFileList& files, int first, int last, int64_t t);
bool LessByStart(const PlaybackFilePtr& a, const PlaybackFilePtr& b);
// Bytes the listed recordings hold between two times, each share rounded to the nearest byte.
uint64_t EstimateBytes(const PlaybackFileList& files, int64_t i64Start, int64_t i64End);

// ---- which camera a stream player plays ----
class CStreamPlayerParam
{
public:
    enum Type : int
    {
        TYPE_DEVICE = 0,
        TYPE_MIX = 1,
        TYPE_MIX_EX = 3,
    };

    CStreamPlayerParam(void* pWindow, int iUserId, int iChannel, int iCameraLsh, int iChannelLsh,
                       std::string strGroupName, std::string strCameraName)
        : m_pWindow(pWindow), m_iUserId(iUserId), m_iChannel(iChannel), m_iCameraLsh(iCameraLsh),
          m_iChannelLsh(iChannelLsh), m_strGroupName(std::move(strGroupName)),
          m_strCameraName(std::move(strCameraName))
    {
    }
    // Held through base pointers: the destructor is virtual.
    virtual ~CStreamPlayerParam() = default;
    virtual int GetType() const { return TYPE_DEVICE; }

    void* GetWindow() const { return m_pWindow; }
    int GetUserId() const { return m_iUserId; }
    int GetChannel() const { return m_iChannel; }
    int GetCameraLsh() const { return m_iCameraLsh; }
    int GetChannelLsh() const { return m_iChannelLsh; }
    const std::string& GetGroupName() const { return m_strGroupName; }
    const std::string& GetCameraName() const { return m_strCameraName; }

private:
    void* m_pWindow;
    int m_iUserId;
    int m_iChannel;
    int m_iCameraLsh;
    int m_iChannelLsh;
    std::string m_strGroupName;
    std::string m_strCameraName;
};

class CMixStreamPlayerParam : public CStreamPlayerParam
{
public:
    CMixStreamPlayerParam(void* pWindow, int iUserId, int iChannel, int iCameraLsh, int iChannelLsh,
                          std::string strGroupName, std::string strCameraName, int iNvrUserId,
                          int iNvrChannel, bool bPCNVR)
        : CStreamPlayerParam(pWindow, iUserId, iChannel, iCameraLsh, iChannelLsh, std::move(strGroupName),
                             std::move(strCameraName)),
          m_iNvrUserId(iNvrUserId), m_iNvrChannel(iNvrChannel), m_bPCNVR(bPCNVR)
    {
    }
    int GetType() const override { return TYPE_MIX; }
    int GetNvrUserId() const { return m_iNvrUserId; }
    int GetNvrChannel() const { return m_iNvrChannel; }
    bool IsPCNVR() const { return m_bPCNVR; }

private:
    int m_iNvrUserId;
    int m_iNvrChannel;
    bool m_bPCNVR;
};

class CMixStreamPlayerParamEx : public CMixStreamPlayerParam
{
public:
    CMixStreamPlayerParamEx(void* pWindow, int iUserId, int iChannel, int iCameraLsh, int iChannelLsh,
                            std::string strGroupName, std::string strCameraName, int iNvrUserId,
                            int iNvrChannel, bool bPCNVR, int iDevicePort, std::string strDeviceAddress,
                            std::string strDeviceId)
        : CMixStreamPlayerParam(pWindow, iUserId, iChannel, iCameraLsh, iChannelLsh, std::move(strGroupName),
                                std::move(strCameraName), iNvrUserId, iNvrChannel, bPCNVR),
          m_iDevicePort(iDevicePort), m_strDeviceAddress(std::move(strDeviceAddress)),
          m_strDeviceId(std::move(strDeviceId))
    {
    }
    int GetType() const override { return TYPE_MIX_EX; }
    int GetDevicePort() const { return m_iDevicePort; }
    const std::string& GetDeviceAddress() const { return m_strDeviceAddress; }
    const std::string& GetDeviceId() const { return m_strDeviceId; }

private:
    int m_iDevicePort;
    std::string m_strDeviceAddress;
    std::string m_strDeviceId;
};

} // namespace Vexmira
