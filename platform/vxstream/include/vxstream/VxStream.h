#pragma once
// The stream format shared by live streams, recordings, clips and downloads: a 40-byte head, then
// typed, time-stamped packets. Little-endian throughout; every header carries its own CRC-32, so a
// reader that lost its place finds the next sync word with a valid CRC.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vxs
{

constexpr size_t HEAD_SIZE = 40;
constexpr size_t PACKET_HEADER_SIZE = 24;
constexpr uint32_t MAX_PAYLOAD = 1024 * 1024;     // frames and audio
constexpr uint32_t MAX_SMALL_PAYLOAD = 64 * 1024; // padding and index packets
constexpr uint16_t FORMAT_VERSION = 1;
constexpr uint32_t PACKED_TIME_NONE = 0xFFFFFFFFu;

enum PacketType : uint8_t
{
    PACKET_PADDING = 0,
    PACKET_KEY = 1, // SPS + PPS + IDR: a stream may start here
    PACKET_DELTA = 2,
    PACKET_AUDIO = 3,
    PACKET_INDEX = 10, // once a second: where the last key frame lies
};

enum PacketFlags : uint8_t
{
    PACKET_FLAG_DISCONTINUITY = 0x01, // stamps restart here (a loop of the source)
};

enum VideoCodec : uint8_t
{
    VIDEO_H264 = 1, // Annex B
};

enum AudioCodec : uint8_t
{
    AUDIO_NONE = 0,
    AUDIO_G711U = 1, // 8 kHz mono
};

enum StreamKind : uint8_t
{
    KIND_MAIN = 0,
    KIND_SUB = 1,
    KIND_ZERO = 2,
    KIND_FILE = 3,
};

// No time in the head: reconnects of one profile give equal heads.
struct StreamHead
{
    uint8_t videoCodec = VIDEO_H264;
    uint8_t audioCodec = AUDIO_NONE;
    uint8_t kind = KIND_MAIN;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t fps100 = 2500;
    uint16_t gop = 25;
    uint32_t kbps = 0;
    uint32_t sourceTag = 0; // world device id << 16 | channel
    uint32_t profileSerial = 0;
};

struct PacketHeader
{
    uint8_t type = PACKET_PADDING;
    uint8_t flags = 0;
    uint16_t sequence = 0;
    uint32_t stamp = 0;      // ms, monotonic per stream
    uint32_t packedTime = 0; // local date and time, packed
    uint32_t length = 0;     // payload bytes
};

// The index packet's payload.
struct IndexEntry
{
    uint32_t keyStamp = 0;
    uint32_t keyPackedTime = 0;
    uint32_t bytesBack = 0; // from the key frame's first byte to this packet's first byte
};
constexpr size_t INDEX_PAYLOAD_SIZE = 12;

uint32_t Crc32(const void* data, size_t length);

void WriteHead(const StreamHead& head, uint8_t out[HEAD_SIZE]);
std::vector<uint8_t> HeadBytes(const StreamHead& head);
// Checks sync word, version, length and CRC.
bool ReadHead(const uint8_t* data, size_t length, StreamHead* head);

void WritePacketHeader(const PacketHeader& header, uint8_t out[PACKET_HEADER_SIZE]);
// Checks sync word, CRC, the known types and their payload limits.
bool ReadPacketHeader(const uint8_t* data, size_t length, PacketHeader* header);
uint32_t PayloadLimit(uint8_t type);  // 0 for an unknown type
bool IsSyncWord(const uint8_t* data); // "VXS1" or "VXPK", at least 4 bytes readable

void WriteIndexPayload(const IndexEntry& entry, uint8_t out[INDEX_PAYLOAD_SIZE]);
bool ReadIndexPayload(const uint8_t* data, size_t length, IndexEntry* entry);

// Appends one packet; the sequence numbers of one stream are the writer's business.
void AppendPacket(std::vector<uint8_t>& out, const PacketHeader& header, const uint8_t* payload);
// Rewrites stamp and time of a packet in place (header at data) and renews its CRC.
void RestampPacket(uint8_t* data, uint32_t stamp, uint32_t packedTime);

// Packed local time: bits 31-26 year - 2000, 25-22 month, 21-17 day, 16-12 hour, 11-6 minute, 5-0
// second. All bits set means none.
uint32_t PackFields(int year, int month, int day, int hour, int minute, int second);
uint32_t PackLocalTime(int64_t secondsSince1970); // through the local time zone
int64_t UnpackLocalTime(uint32_t packed);         // -1 for none or an impossible date

// The device's caption rides in a padding packet (readers skip padding): "VXCA", then the UTF-8 text,
// its lines split by '\n'.
void AppendCaptionPacket(std::vector<uint8_t>& out, const std::string& text, uint32_t stamp,
                         uint32_t packedTime);
// False when the padding is not a caption.
bool ReadCaptionPayload(const uint8_t* data, size_t length, std::string* text);

// Little-endian helpers.
inline uint16_t Get16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t Get32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void Put16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void Put32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

} // namespace vxs
