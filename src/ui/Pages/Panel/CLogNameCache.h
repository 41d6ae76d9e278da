#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

// The names a log search shows, looked up once per key and search: a large result names few users,
// devices and cameras. Names are 8-bit texts in the client codec; empty when nothing has the key.
class CLogNameCache
{
public:
    std::string UserName(int32_t iUserLSH);
    std::string DeviceName(int32_t iDeviceLSH);
    std::string ChannelName(int32_t iDeviceLSH, int32_t iChannelLSH);
    std::string DecoderName(int32_t iDecoderLSH);
    // The camera's channel name and the name of the device that owns the channel.
    const std::pair<std::string, std::string>& StreamNames(int32_t iStreamLSH);

private:
    std::unordered_map<int32_t, std::string> m_mapUsers;
    std::unordered_map<int32_t, std::string> m_mapDevices;
    std::unordered_map<int64_t, std::string> m_mapChannels;
    std::unordered_map<int32_t, std::string> m_mapDecoders;
    std::unordered_map<int32_t, std::pair<std::string, std::string>> m_mapStreams;
};
