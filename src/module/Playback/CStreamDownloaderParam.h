#pragma once
// What a downloader needs to reach the files of a camera: the login and channel per file kind (kind 5,
// NVR files, has its own; every other kind uses key 1), the camera's rows and names. Held through a
// base pointer, so the destructor is virtual.

#include <cstdint>
#include <map>
#include <string>

namespace Vexmira
{

class CStreamDownloaderParam
{
public:
    static constexpr int32_t KIND_DEVICE = 1;
    static constexpr int32_t KIND_NVR = 5;

    CStreamDownloaderParam(std::map<int32_t, int32_t> mapUserIDs, std::map<int32_t, int32_t> mapChannels,
                           int32_t iStreamLSH, int32_t iChannelLSH, std::string strGroupName,
                           std::string strCameraName)
        : m_mapUserIDs(std::move(mapUserIDs)), m_mapChannels(std::move(mapChannels)),
          m_iStreamLSH(iStreamLSH), m_iChannelLSH(iChannelLSH), m_strGroupName(std::move(strGroupName)),
          m_strCameraName(std::move(strCameraName))
    {
    }
    virtual ~CStreamDownloaderParam() = default;
    virtual int32_t GetType() const { return 0; }

    // -1 when the map has no entry for the kind's key.
    int32_t GetUserId(int32_t iFileKind) const { return Lookup(m_mapUserIDs, iFileKind); }
    int32_t GetChannel(int32_t iFileKind) const { return Lookup(m_mapChannels, iFileKind); }
    int32_t GetCameraLsh() const { return m_iStreamLSH; }
    int32_t GetChannelLsh() const { return m_iChannelLSH; }
    const std::string& GetGroupName() const { return m_strGroupName; }
    const std::string& GetCameraName() const { return m_strCameraName; }

private:
    static int32_t Lookup(const std::map<int32_t, int32_t>& map, int32_t iFileKind)
    {
        const auto it = map.find(iFileKind == KIND_NVR ? KIND_NVR : KIND_DEVICE);
        return it == map.end() ? -1 : it->second;
    }

    std::map<int32_t, int32_t> m_mapUserIDs;
    std::map<int32_t, int32_t> m_mapChannels;
    int32_t m_iStreamLSH;
    int32_t m_iChannelLSH;
    std::string m_strGroupName;
    std::string m_strCameraName;
};

class CStreamDownloaderParamEx : public CStreamDownloaderParam
{
public:
    CStreamDownloaderParamEx(std::map<int32_t, int32_t> mapUserIDs, std::map<int32_t, int32_t> mapChannels,
                             int32_t iStreamLSH, int32_t iChannelLSH, std::string strGroupName,
                             std::string strCameraName, int32_t iPort, std::string strAddress,
                             std::string strIdentifier)
        : CStreamDownloaderParam(std::move(mapUserIDs), std::move(mapChannels), iStreamLSH, iChannelLSH,
                                 std::move(strGroupName), std::move(strCameraName)),
          m_iPort(iPort), m_strAddress(std::move(strAddress)), m_strIdentifier(std::move(strIdentifier))
    {
    }
    int32_t GetType() const override { return 1; }

    int32_t GetDevicePort() const { return m_iPort; }
    const std::string& GetDeviceAddress() const { return m_strAddress; }
    const std::string& GetDeviceId() const { return m_strIdentifier; }

private:
    int32_t m_iPort;
    std::string m_strAddress;
    std::string m_strIdentifier;
};

} // namespace Vexmira
