/*
 * Turns stream heads, packets, index entries and captions into bytes and back, and packs local
 * time into 32 bits. Writers put each field at a fixed offset and the checksum last; the readers
 * of heads and packet headers check sync word, checksum and limits before they hand out a field.
 * Nothing is shared between calls, so a reader depends only on the bytes it is given.
 */
#include "vxstream/VxStream.h"

#include <zlib.h>

#include <cstring>
#include <ctime>

namespace vxs
{

namespace
{
constexpr uint8_t HEAD_SYNC[4] = {'V', 'X', 'S', '1'};
constexpr uint8_t PACKET_SYNC[4] = {'V', 'X', 'P', 'K'};
constexpr uint8_t CAPTION_TAG[4] = {'V', 'X', 'C', 'A'};
} // namespace

uint32_t Crc32(const void* data, size_t length)
{
    return static_cast<uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), static_cast<const Bytef*>(data), static_cast<uInt>(length)));
}

void WriteHead(const StreamHead& head, uint8_t out[HEAD_SIZE])
{
    // Bytes 11 and 32 to 35 have no field of their own but are under the checksum, so they must be
    // zero and not whatever the buffer held.
    std::memset(out, 0, HEAD_SIZE);
    std::memcpy(out, HEAD_SYNC, 4);
    Put16(out + 4, FORMAT_VERSION);
    Put16(out + 6, static_cast<uint16_t>(HEAD_SIZE));
    out[8] = head.videoCodec;
    out[9] = head.audioCodec;
    out[10] = head.kind;
    Put16(out + 12, head.width);
    Put16(out + 14, head.height);
    Put16(out + 16, head.fps100);
    Put16(out + 18, head.gop);
    Put32(out + 20, head.kbps);
    Put32(out + 24, head.sourceTag);
    Put32(out + 28, head.profileSerial);
    // Covers bytes 0 to 35, so it has to follow every other write.
    Put32(out + 36, Crc32(out, 36));
}

std::vector<uint8_t> HeadBytes(const StreamHead& head)
{
    std::vector<uint8_t> bytes(HEAD_SIZE);
    WriteHead(head, bytes.data());
    return bytes;
}

// The length is tested before any byte is read. On failure the target stays untouched; with a null
// target the call only validates.
bool ReadHead(const uint8_t* data, size_t length, StreamHead* head)
{
    if (!data || length < HEAD_SIZE || std::memcmp(data, HEAD_SYNC, 4) != 0)
        return false;
    if (Get16(data + 4) != FORMAT_VERSION || Get16(data + 6) != HEAD_SIZE ||
        Get32(data + 36) != Crc32(data, 36))
        return false;
    if (head)
    {
        head->videoCodec = data[8];
        head->audioCodec = data[9];
        head->kind = data[10];
        head->width = Get16(data + 12);
        head->height = Get16(data + 14);
        head->fps100 = Get16(data + 16);
        head->gop = Get16(data + 18);
        head->kbps = Get32(data + 20);
        head->sourceTag = Get32(data + 24);
        head->profileSerial = Get32(data + 28);
    }
    return true;
}

// Zero also means "unknown type": ReadPacketHeader refuses such a packet, so a new type must be
// listed here before it can be read.
uint32_t PayloadLimit(uint8_t type)
{
    switch (type)
    {
    case PACKET_KEY:
    case PACKET_DELTA:
    case PACKET_AUDIO:
        return MAX_PAYLOAD;
    case PACKET_PADDING:
    case PACKET_INDEX:
        return MAX_SMALL_PAYLOAD;
    default:
        return 0;
    }
}

void WritePacketHeader(const PacketHeader& header, uint8_t out[PACKET_HEADER_SIZE])
{
    std::memcpy(out, PACKET_SYNC, 4);
    out[4] = header.type;
    out[5] = header.flags;
    Put16(out + 6, header.sequence);
    Put32(out + 8, header.stamp);
    Put32(out + 12, header.packedTime);
    Put32(out + 16, header.length);
    Put32(out + 20, Crc32(out, 20));
}

// The checksum covers the 20 header bytes before it, not the payload, and true does not say that
// the payload is already in the buffer.
bool ReadPacketHeader(const uint8_t* data, size_t length, PacketHeader* header)
{
    if (!data || length < PACKET_HEADER_SIZE || std::memcmp(data, PACKET_SYNC, 4) != 0)
        return false;
    if (Get32(data + 20) != Crc32(data, 20))
        return false;
    const uint32_t payload = Get32(data + 16);
    const uint32_t limit = PayloadLimit(data[4]);
    if (limit == 0 || payload > limit)
        return false;
    if (header)
    {
        header->type = data[4];
        header->flags = data[5];
        header->sequence = Get16(data + 6);
        header->stamp = Get32(data + 8);
        header->packedTime = Get32(data + 12);
        header->length = payload;
    }
    return true;
}

// Reads four bytes without a length test, so the caller must have them.
bool IsSyncWord(const uint8_t* data)
{
    return std::memcmp(data, PACKET_SYNC, 4) == 0 || std::memcmp(data, HEAD_SYNC, 4) == 0;
}

void WriteIndexPayload(const IndexEntry& entry, uint8_t out[INDEX_PAYLOAD_SIZE])
{
    Put32(out, entry.keyStamp);
    Put32(out + 4, entry.keyPackedTime);
    Put32(out + 8, entry.bytesBack);
}

bool ReadIndexPayload(const uint8_t* data, size_t length, IndexEntry* entry)
{
    if (!data || length < INDEX_PAYLOAD_SIZE)
        return false;
    entry->keyStamp = Get32(data);
    entry->keyPackedTime = Get32(data + 4);
    entry->bytesBack = Get32(data + 8);
    return true;
}

void AppendPacket(std::vector<uint8_t>& out, const PacketHeader& header, const uint8_t* payload)
{
    // An offset and not a pointer, since the resize may move the buffer. For the same reason the
    // payload must not lie inside it.
    const size_t at = out.size();
    out.resize(at + PACKET_HEADER_SIZE + header.length);
    WritePacketHeader(header, out.data() + at);
    if (header.length)
        std::memcpy(out.data() + at + PACKET_HEADER_SIZE, payload, header.length);
}

void AppendCaptionPacket(std::vector<uint8_t>& out, const std::string& text, uint32_t stamp,
                         uint32_t packedTime)
{
    std::string payload(reinterpret_cast<const char*>(CAPTION_TAG), sizeof(CAPTION_TAG));
    // Cut at 256 bytes, so with the tag a caption's payload is at most 260 bytes.
    payload += text.substr(0, 256);
    PacketHeader header;
    header.type = PACKET_PADDING;
    header.stamp = stamp;
    header.packedTime = packedTime;
    header.length = static_cast<uint32_t>(payload.size());
    AppendPacket(out, header, reinterpret_cast<const uint8_t*>(payload.data()));
}

// The tag tells a caption from other padding packets. A payload of just the tag is a valid, empty
// caption.
bool ReadCaptionPayload(const uint8_t* data, size_t length, std::string* text)
{
    if (!data || length < sizeof(CAPTION_TAG) || std::memcmp(data, CAPTION_TAG, sizeof(CAPTION_TAG)) != 0)
        return false;
    if (text)
        text->assign(reinterpret_cast<const char*>(data) + sizeof(CAPTION_TAG), length - sizeof(CAPTION_TAG));
    return true;
}

void RestampPacket(uint8_t* data, uint32_t stamp, uint32_t packedTime)
{
    Put32(data + 8, stamp);
    Put32(data + 12, packedTime);
    // Stamp and time lie under the header's checksum; without a new one ReadPacketHeader would
    // refuse the packet.
    Put32(data + 20, Crc32(data, 20));
}

// The year sits in the top bits, so packed values sort by time from 2000 to 2063. 2024-03-05
// 14:30:07 gives 24, 3, 5, 14, 30 and 7, packed as 0x60CAE787.
uint32_t PackFields(int year, int month, int day, int hour, int minute, int second)
{
    return (static_cast<uint32_t>(year - 2000) & 0x3F) << 26 | (static_cast<uint32_t>(month) & 0xF) << 22 |
           (static_cast<uint32_t>(day) & 0x1F) << 17 | (static_cast<uint32_t>(hour) & 0x1F) << 12 |
           (static_cast<uint32_t>(minute) & 0x3F) << 6 | (static_cast<uint32_t>(second) & 0x3F);
}

uint32_t PackLocalTime(int64_t secondsSince1970)
{
    const time_t t = static_cast<time_t>(secondsSince1970);
    std::tm tm = {};
    // tm_year counts from 1900: 100 to 163 is 2000 to 2063, all that six bits hold.
    if (!localtime_r(&t, &tm) || tm.tm_year < 100 || tm.tm_year > 163)
        return PACKED_TIME_NONE;
    return PackFields(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

namespace
{

// mktime would roll a day past the month's end into the next month.
int DaysInMonth(int year, int month0)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The table is indexed unchecked, so the caller tests the month first. February has 29 days in
    // 2000 and 2024, 28 in 2023.
    return month0 == 1 && leap ? 29 : kDays[month0];
}

} // namespace

int64_t UnpackLocalTime(uint32_t packed)
{
    if (packed == PACKED_TIME_NONE)
        return -1;
    std::tm tm = {};
    tm.tm_year = static_cast<int>(packed >> 26) + 100;
    tm.tm_mon = static_cast<int>((packed >> 22) & 0xF) - 1;
    tm.tm_mday = static_cast<int>((packed >> 17) & 0x1F);
    tm.tm_hour = static_cast<int>((packed >> 12) & 0x1F);
    tm.tm_min = static_cast<int>((packed >> 6) & 0x3F);
    tm.tm_sec = static_cast<int>(packed & 0x3F);
    // The packed value does not say whether summer time held, so mktime works it out.
    tm.tm_isdst = -1;
    // The bit fields can hold month 15 or minute 63. The month is tested before DaysInMonth uses
    // it.
    if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 ||
        tm.tm_mday > DaysInMonth(tm.tm_year + 1900, tm.tm_mon) || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 59)
        return -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

} // namespace vxs
