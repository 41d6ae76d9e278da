/*
 * Reads and edits a fixed-size configuration block in place, one field at a time, without owning
 * the bytes, so the caller's buffer has to outlive the object. An accessor turns its index into an
 * entry's byte offset through Device or Stream, adds the field's offset and hands the sum to the
 * byte, integer and text helpers, which check it with Fits. A bad index or a block of the wrong
 * size therefore reads as zero or empty text and drops writes. An entry's source type decides
 * which field layout applies, so it has to be known before type-specific fields are used.
 */
#include "CIPParaBlock.h"

#include <algorithm>
#include <cstring>

namespace Vexmira
{

namespace
{

// Bytes cleared by emptying an entry of each type, from offset 4.
constexpr size_t CLEAR_TYPE0 = 36;
// 4 + 492 = 496, the end of the entry; the type-2 and type-5 counts stop after bytes 301 and 219,
// a little past their channel bytes at 290 and 208.
constexpr size_t CLEAR_TYPE1 = 492;
constexpr size_t CLEAR_TYPE2 = 298;
constexpr size_t CLEAR_TYPE5 = 216;

bool IsUnsetAddress(const std::string& strAddress)
{
    return strAddress.empty() || strAddress == "0.0.0.0";
}

} // namespace

CIPParaBlock::CIPParaBlock(std::span<uint8_t> bytes) : m_bytes(bytes) {}

const CIPParaBlock CIPParaBlock::View(std::span<const uint8_t> bytes)
{
    // Only the const accessors are reachable through the returned object.
    return CIPParaBlock(std::span<uint8_t>(const_cast<uint8_t*>(bytes.data()), bytes.size()));
}

size_t CIPParaBlock::Device(int n) const
{
    // A bad index yields BYTES, and since field offsets are only added to it, Fits refuses the
    // access. Entry 63 starts at 84 + 296 * 63 = 18732 and ends at 19028, where the stream entries
    // begin.
    return n >= 0 && n < SLOTS ? DEVICES + DEVICE_SIZE * static_cast<size_t>(n) : BYTES;
}

size_t CIPParaBlock::Stream(int i) const
{
    return i >= 0 && i < SLOTS ? STREAMS + STREAM_SIZE * static_cast<size_t>(i) : BYTES;
}

bool CIPParaBlock::Fits(size_t nAt, size_t nWidth) const
{
    // nAt is compared first so that BYTES - nAt can't wrap below zero. With nAt 50790 and a width
    // of 4, only 2 bytes are left and the access is refused.
    return IsValid() && nAt < BYTES && nWidth <= BYTES - nAt;
}

uint8_t CIPParaBlock::Byte(size_t nAt) const
{
    return Fits(nAt, 1) ? m_bytes[nAt] : 0;
}

void CIPParaBlock::SetByte(size_t nAt, uint8_t byValue)
{
    if (Fits(nAt, 1))
        m_bytes[nAt] = byValue;
}

uint16_t CIPParaBlock::U16(size_t nAt) const
{
    return Fits(nAt, 2) ? static_cast<uint16_t>(m_bytes[nAt] | (m_bytes[nAt + 1] << 8)) : 0;
}

void CIPParaBlock::SetU16(size_t nAt, uint16_t nValue)
{
    if (!Fits(nAt, 2))
        return;
    m_bytes[nAt] = static_cast<uint8_t>(nValue);
    m_bytes[nAt + 1] = static_cast<uint8_t>(nValue >> 8);
}

uint32_t CIPParaBlock::U32(size_t nAt) const
{
    if (!Fits(nAt, 4))
        return 0;
    return static_cast<uint32_t>(m_bytes[nAt]) | (static_cast<uint32_t>(m_bytes[nAt + 1]) << 8) |
           (static_cast<uint32_t>(m_bytes[nAt + 2]) << 16) | (static_cast<uint32_t>(m_bytes[nAt + 3]) << 24);
}

std::string CIPParaBlock::Text(size_t nAt, size_t nWidth) const
{
    if (!Fits(nAt, nWidth))
        return {};
    const auto* pText = reinterpret_cast<const char*>(m_bytes.data() + nAt);
    // strnlen stops at nWidth, so a text that fills its field without a zero doesn't run on into
    // the next field.
    return std::string(pText, ::strnlen(pText, nWidth));
}

std::string CIPParaBlock::FitText(const std::string& strText, size_t nWidth)
{
    if (strText.size() <= nWidth)
        return strText;
    // strText is longer than nWidth here, so strText[nCut] exists. For "abc" plus the two bytes C3
    // A9 and a width of 4, the cut starts on A9, steps back to C3 and leaves "abc".
    size_t nCut = nWidth;
    // Step back over continuation bytes to the start of the character that does not fit whole.
    while (nCut > 0 && (static_cast<uint8_t>(strText[nCut]) & 0xC0) == 0x80)
        --nCut;
    return strText.substr(0, nCut);
}

uint16_t CIPParaBlock::SetText(size_t nAt, size_t nWidth, const std::string& strText)
{
    if (!Fits(nAt, nWidth))
        return 0;
    const std::string strFit = FitText(strText, nWidth);
    std::memset(m_bytes.data() + nAt, 0, nWidth);
    std::memcpy(m_bytes.data() + nAt, strFit.data(), strFit.size());
    // Counts up to the first zero byte, the same length Text will read back, which is less than
    // strFit.size() if the string holds an embedded zero.
    return static_cast<uint16_t>(::strnlen(strFit.c_str(), nWidth));
}

uint32_t CIPParaBlock::AnalogCount() const
{
    return U32(ANALOG_COUNT);
}

uint32_t CIPParaBlock::IPChannelCount() const
{
    return U32(IP_COUNT);
}

uint32_t CIPParaBlock::FirstIPChannel() const
{
    return U32(FIRST_IP);
}

bool CIPParaBlock::DeviceInUse(int n) const
{
    return Byte(Device(n) + DEV_IN_USE) != 0;
}

uint8_t CIPParaBlock::DeviceProtocol(int n) const
{
    return Byte(Device(n) + DEV_PROTOCOL);
}

std::string CIPParaBlock::DeviceUser(int n) const
{
    // The widths are repeated in getter and setter and have to agree. They fill the entry without
    // gaps: user 4 + 32 = 36, password 36 + 16 = 52, domain 52 + 64 = 116, IPv4 116 + 16 = 132,
    // IPv6 132 + 128 = 260, the port.
    return Text(Device(n) + DEV_USER, 32);
}

std::string CIPParaBlock::DevicePassword(int n) const
{
    return Text(Device(n) + DEV_PASSWORD, 16);
}

std::string CIPParaBlock::DeviceDomain(int n) const
{
    return Text(Device(n) + DEV_DOMAIN, 64);
}

std::string CIPParaBlock::DeviceIPv4(int n) const
{
    return Text(Device(n) + DEV_IPV4, 16);
}

std::string CIPParaBlock::DeviceIPv6(int n) const
{
    return Text(Device(n) + DEV_IPV6, 128);
}

uint16_t CIPParaBlock::DevicePort(int n) const
{
    return U16(Device(n) + DEV_PORT);
}

void CIPParaBlock::SetDeviceInUse(int n, bool bInUse)
{
    SetByte(Device(n) + DEV_IN_USE, bInUse ? 1 : 0);
}

void CIPParaBlock::SetDeviceProtocol(int n, uint8_t byProtocol)
{
    SetByte(Device(n) + DEV_PROTOCOL, byProtocol);
    SetByte(Device(n) + DEV_ZERO, 0);
}

void CIPParaBlock::SetDeviceUser(int n, const std::string& strText)
{
    SetText(Device(n) + DEV_USER, 32, strText);
}

void CIPParaBlock::SetDevicePassword(int n, const std::string& strText)
{
    SetText(Device(n) + DEV_PASSWORD, 16, strText);
}

void CIPParaBlock::SetDeviceDomain(int n, const std::string& strText)
{
    SetText(Device(n) + DEV_DOMAIN, 64, strText);
}

void CIPParaBlock::SetDeviceIPv4(int n, const std::string& strText)
{
    SetText(Device(n) + DEV_IPV4, 16, strText);
}

void CIPParaBlock::SetDeviceIPv6(int n, const std::string& strText)
{
    SetText(Device(n) + DEV_IPV6, 128, strText);
}

void CIPParaBlock::SetDevicePort(int n, uint16_t nPort)
{
    SetU16(Device(n) + DEV_PORT, nPort);
}

void CIPParaBlock::ClearDevice(int n)
{
    const size_t nAt = Device(n);
    if (Fits(nAt, DEVICE_SIZE))
        std::memset(m_bytes.data() + nAt, 0, DEVICE_SIZE);
}

int CIPParaBlock::FreeDevice() const
{
    // IsValid is tested because DeviceInUse answers false on a block of the wrong size, which
    // would make entry 0 look free.
    for (int n = 0; n < SLOTS && IsValid(); ++n)
    {
        if (!DeviceInUse(n))
            return n;
    }
    return -1;
}

uint8_t CIPParaBlock::SourceType(int i) const
{
    // A bad index also gives 0, the same as a real type 0, so IsFree and EmptyEntry check the
    // range before they switch on it.
    return Byte(Stream(i) + SRC_TYPE);
}

bool CIPParaBlock::Online(int i) const
{
    return Byte(Stream(i) + SRC_ONLINE) != 0;
}

void CIPParaBlock::SetSourceType(int i, uint8_t byType)
{
    SetByte(Stream(i) + SRC_TYPE, byType);
}

void CIPParaBlock::SetOnline(int i, bool bOnline)
{
    SetByte(Stream(i) + SRC_ONLINE, bOnline ? 1 : 0);
}

uint8_t CIPParaBlock::DeviceNumber(int i) const
{
    return Byte(Stream(i) + T0_DEVICE);
}

uint8_t CIPParaBlock::Channel(int i) const
{
    return Byte(Stream(i) + T0_CHANNEL);
}

void CIPParaBlock::SetDeviceNumber(int i, uint8_t byNumber)
{
    SetByte(Stream(i) + T0_DEVICE, byNumber);
}

void CIPParaBlock::SetChannel(int i, uint8_t byChannel)
{
    SetByte(Stream(i) + T0_CHANNEL, byChannel);
}

bool CIPParaBlock::MediaInUse(int i) const
{
    // Offset 8 is the in-use flag for type 1 but the first server character for types 2 and 5, so
    // the result has meaning only when SourceType is 1.
    return Byte(Stream(i) + T1_IN_USE) != 0;
}

std::string CIPParaBlock::MediaServer(int i) const
{
    return Text(Stream(i) + T1_SERVER, 16);
}

uint16_t CIPParaBlock::MediaServerPort(int i) const
{
    return U16(Stream(i) + T1_SERVER_PORT);
}

std::string CIPParaBlock::MediaDeviceIPv4(int i) const
{
    return Text(Stream(i) + T1_DEVICE_IPV4, 16);
}

std::string CIPParaBlock::MediaDeviceIPv6(int i) const
{
    return Text(Stream(i) + T1_DEVICE_IPV6, 128);
}

void CIPParaBlock::SetMediaSource(int i, const tagMediaSource& source)
{
    // No range check is needed up front: with a bad index nAt is BYTES and each write below is
    // refused on its own. The online byte isn't touched here; SetOnline changes it.
    const size_t nAt = Stream(i);
    SetByte(nAt + SRC_TYPE, 1);
    SetByte(nAt + T1_IN_USE, 1);
    SetText(nAt + T1_SERVER, 16, source.strServer);
    SetU16(nAt + T1_SERVER_PORT, source.nServerPort);
    SetByte(nAt + T1_SERVER_PROTOCOL, source.byServerProtocol);
    SetText(nAt + T1_DEVICE_IPV4, 16, source.strDeviceIPv4);
    SetText(nAt + T1_DEVICE_IPV6, 128, source.strDeviceIPv6);
    SetText(nAt + T1_DOMAIN, 64, source.strDomain);
    SetU16(nAt + T1_DEVICE_PORT, source.nDevicePort);
    SetByte(nAt + T1_CHANNEL, source.byChannel);
    SetByte(nAt + T1_STREAM_PROTOCOL, source.byStreamProtocol);
    SetByte(nAt + T1_STREAM_TYPE, source.byStreamType);
    SetByte(nAt + T1_ZERO, 0);
    SetText(nAt + T1_USER, 32, source.strUser);
    SetText(nAt + T1_PASSWORD, 16, source.strPassword);
}

uint16_t CIPParaBlock::MediaDevicePort(int i) const
{
    return U16(Stream(i) + T1_DEVICE_PORT);
}

uint8_t CIPParaBlock::MediaChannel(int i) const
{
    return Byte(Stream(i) + T1_CHANNEL);
}

std::string CIPParaBlock::MediaDomain(int i) const
{
    return Text(Stream(i) + T1_DOMAIN, 64);
}

std::string CIPParaBlock::MediaUser(int i) const
{
    return Text(Stream(i) + T1_USER, 32);
}

std::string CIPParaBlock::MediaPassword(int i) const
{
    return Text(Stream(i) + T1_PASSWORD, 16);
}

std::string CIPParaBlock::ServerIPv4(int i) const
{
    return Text(Stream(i) + T2_SERVER, 16);
}

uint16_t CIPParaBlock::ServerPort(int i) const
{
    return U16(Stream(i) + T2_PORT);
}

std::string CIPParaBlock::ServerDeviceName(int i) const
{
    return Text(Stream(i) + T2_NAME, 32);
}

uint16_t CIPParaBlock::ServerDeviceNameLength(int i) const
{
    // The number as stored, not measured from the text or limited to 32, so it can differ from the
    // size of ServerDeviceName(i).
    return U16(Stream(i) + T2_NAME_LEN);
}

std::string CIPParaBlock::ServerSerial(int i) const
{
    return Text(Stream(i) + T2_SERIAL, 48);
}

uint16_t CIPParaBlock::ServerSerialLength(int i) const
{
    return U16(Stream(i) + T2_SERIAL_LEN);
}

std::string CIPParaBlock::ServerUser(int i) const
{
    return Text(Stream(i) + T2_USER, 32);
}

std::string CIPParaBlock::ServerPassword(int i) const
{
    return Text(Stream(i) + T2_PASSWORD, 16);
}

uint8_t CIPParaBlock::ServerChannel(int i) const
{
    return Byte(Stream(i) + T2_CHANNEL);
}

void CIPParaBlock::SetServerSource(int i, const std::string& strServer, uint16_t nPort,
                                   const std::string& strName, const std::string& strSerial,
                                   const std::string& strUser, const std::string* pPassword,
                                   uint8_t byChannel)
{
    const size_t nAt = Stream(i);
    SetByte(nAt + SRC_TYPE, 2);
    SetByte(nAt + SRC_ONLINE, 1);
    SetText(nAt + T2_SERVER, 16, strServer);
    SetU16(nAt + T2_PORT, nPort);
    // SetText runs first and returns the length after cutting: a name of 40 ASCII letters is
    // stored as 32 bytes with length 32.
    SetU16(nAt + T2_NAME_LEN, SetText(nAt + T2_NAME, 32, strName));
    SetU16(nAt + T2_SERIAL_LEN, SetText(nAt + T2_SERIAL, 48, strSerial));
    SetText(nAt + T2_USER, 32, strUser);
    // A null pointer keeps the 16 bytes already there, while an empty string zeroes them. The kept
    // bytes are a type-2 password only if the entry was type 2 before.
    if (pPassword != nullptr)
        SetText(nAt + T2_PASSWORD, 16, *pPassword);
    SetByte(nAt + T2_CHANNEL, byChannel);
}

std::string CIPParaBlock::DdnsServer(int i) const
{
    return Text(Stream(i) + T5_SERVER, 64);
}

uint16_t CIPParaBlock::DdnsPort(int i) const
{
    return U16(Stream(i) + T5_PORT);
}

std::string CIPParaBlock::DdnsDomain(int i) const
{
    return Text(Stream(i) + T5_DOMAIN, 32);
}

uint16_t CIPParaBlock::DdnsDomainLength(int i) const
{
    return U16(Stream(i) + T5_DOMAIN_LEN);
}

std::string CIPParaBlock::DdnsUser(int i) const
{
    return Text(Stream(i) + T5_USER, 32);
}

std::string CIPParaBlock::DdnsPassword(int i) const
{
    return Text(Stream(i) + T5_PASSWORD, 16);
}

uint8_t CIPParaBlock::DdnsChannel(int i) const
{
    return Byte(Stream(i) + T5_CHANNEL);
}

std::string CIPParaBlock::DdnsSerial(int i) const
{
    return Text(Stream(i) + T5_SERIAL, 48);
}

void CIPParaBlock::SetDdnsSerial(int i, const std::string& strSerial)
{
    const size_t nAt = Stream(i);
    SetU16(nAt + T5_SERIAL_LEN, SetText(nAt + T5_SERIAL, 48, strSerial));
}

void CIPParaBlock::SetDdnsSource(int i, const std::string& strServer, uint16_t nPort,
                                 const std::string& strDomain, const std::string& strUser,
                                 const std::string* pPassword, uint8_t byChannel)
{
    const size_t nAt = Stream(i);
    SetByte(nAt + SRC_TYPE, 5);
    SetByte(nAt + SRC_ONLINE, 1);
    SetText(nAt + T5_SERVER, 64, strServer);
    SetU16(nAt + T5_PORT, nPort);
    SetU16(nAt + T5_DOMAIN_LEN, SetText(nAt + T5_DOMAIN, 32, strDomain));
    // A zero length and a zero first byte are enough for DdnsSerial to read empty; the later bytes
    // stay. SetDdnsSerial therefore has to come after this call, not before.
    SetU16(nAt + T5_SERIAL_LEN, 0);
    SetByte(nAt + T5_SERIAL, 0);
    SetText(nAt + T5_USER, 32, strUser);
    if (pPassword != nullptr)
        SetText(nAt + T5_PASSWORD, 16, *pPassword);
    SetByte(nAt + T5_CHANNEL, byChannel);
}

void CIPParaBlock::EmptyEntry(int i)
{
    const size_t nAt = Stream(i);
    if (!Fits(nAt, STREAM_SIZE))
        return;
    size_t nClear = 0;
    // The type is read here, before it is overwritten below, because it selects how much to clear.
    // An unlisted type loses only its type byte.
    switch (SourceType(i))
    {
    case 0:
        nClear = CLEAR_TYPE0;
        break;
    case 1:
        nClear = CLEAR_TYPE1;
        break;
    case 2:
        nClear = CLEAR_TYPE2;
        break;
    case 5:
        nClear = CLEAR_TYPE5;
        break;
    default:
        break;
    }
    m_bytes[nAt + SRC_TYPE] = 0;
    // Starts at offset 4, so the online flag and the type-0 device number at 5 go too, and an
    // entry of a listed type then counts as free in IsFree. Bytes 1 to 3 stay as they were.
    std::memset(m_bytes.data() + nAt + 4, 0, nClear);
}

bool CIPParaBlock::IsFree(int i) const
{
    if (!Fits(Stream(i), STREAM_SIZE))
        return false;
    switch (SourceType(i))
    {
    case 0:
        return DeviceNumber(i) == 0;
    case 1:
        return !MediaInUse(i);
    case 2:
        return IsUnsetAddress(ServerIPv4(i));
    case 5:
        return DdnsServer(i).empty();
    default:
        return false;
    }
}

uint8_t CIPParaBlock::LegacyDeviceId(std::span<const uint8_t> legacy, int j)
{
    // The exact size tells the older block from the 64-slot one, which has other data at these
    // offsets. Slot 31 reads byte 9509 + 36 * 31 = 10625, inside the 10660.
    if (legacy.size() != LEGACY_BYTES || j < 0 || j >= LEGACY_SLOTS)
        return 0;
    return legacy[LEGACY_DEVICE_ID + LEGACY_SLOT_SIZE * static_cast<size_t>(j)];
}

} // namespace Vexmira
