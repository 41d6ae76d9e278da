#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Vexmira
{

// A recorder's IP-channel block held as its bytes: the IP devices it knows and, for each IP channel,
// where the channel's video comes from. Fields are read and written one by one, little-endian, never by
// casting the bytes to a struct; every byte no accessor names goes back as it came. Texts are fixed
// byte fields padded with zeros: a text as wide as its field has no terminating zero, and a longer one
// is cut at the last whole UTF-8 character that fits.
//
// Two forms exist: the 64-slot block (50,792 bytes) and the older 32-slot one (10,660 bytes), of which
// only the IP device id of each slot is read.
class CIPParaBlock
{
public:
    static constexpr size_t BYTES = 50792;
    static constexpr size_t LEGACY_BYTES = 10660;
    static constexpr int SLOTS = 64;
    static constexpr int LEGACY_SLOTS = 32;

    // Header.
    static constexpr size_t ANALOG_COUNT = 8;
    static constexpr size_t IP_COUNT = 12;
    static constexpr size_t FIRST_IP = 16;
    static constexpr size_t ANALOG_ENABLE = 20;
    static constexpr size_t DEVICES = 84;
    static constexpr size_t DEVICE_SIZE = 296;
    static constexpr size_t STREAMS = 19028;
    static constexpr size_t STREAM_SIZE = 496;

    // IP device entry.
    static constexpr size_t DEV_IN_USE = 0;
    static constexpr size_t DEV_PROTOCOL = 1;
    static constexpr size_t DEV_ZERO = 2;
    static constexpr size_t DEV_USER = 4;
    static constexpr size_t DEV_PASSWORD = 36;
    static constexpr size_t DEV_DOMAIN = 52;
    static constexpr size_t DEV_IPV4 = 116;
    static constexpr size_t DEV_IPV6 = 132;
    static constexpr size_t DEV_PORT = 260;

    // Stream-source entry: common bytes.
    static constexpr size_t SRC_TYPE = 0;
    static constexpr size_t SRC_ONLINE = 4;
    // Type 0: directly from an IP device entry.
    static constexpr size_t T0_DEVICE = 5;
    static constexpr size_t T0_CHANNEL = 6;
    // Type 1: through a stream-media server.
    static constexpr size_t T1_IN_USE = 8;
    static constexpr size_t T1_SERVER = 12;
    static constexpr size_t T1_SERVER_PORT = 156;
    static constexpr size_t T1_SERVER_PROTOCOL = 158;
    static constexpr size_t T1_DEVICE_IPV4 = 228;
    static constexpr size_t T1_DEVICE_IPV6 = 244;
    static constexpr size_t T1_DEVICE_PORT = 372;
    static constexpr size_t T1_CHANNEL = 374;
    static constexpr size_t T1_STREAM_PROTOCOL = 375;
    static constexpr size_t T1_STREAM_TYPE = 376;
    static constexpr size_t T1_ZERO = 377;
    static constexpr size_t T1_DOMAIN = 384;
    static constexpr size_t T1_USER = 448;
    static constexpr size_t T1_PASSWORD = 480;
    // Type 2: through an IP server.
    static constexpr size_t T2_SERVER = 8;
    static constexpr size_t T2_PORT = 152;
    static constexpr size_t T2_NAME_LEN = 154;
    static constexpr size_t T2_NAME = 156;
    static constexpr size_t T2_SERIAL_LEN = 188;
    static constexpr size_t T2_SERIAL = 194;
    static constexpr size_t T2_USER = 242;
    static constexpr size_t T2_PASSWORD = 274;
    static constexpr size_t T2_CHANNEL = 290;
    // Type 5: through the DDNS service.
    static constexpr size_t T5_SERVER = 8;
    static constexpr size_t T5_PORT = 72;
    static constexpr size_t T5_DOMAIN_LEN = 74;
    static constexpr size_t T5_DOMAIN = 76;
    static constexpr size_t T5_SERIAL_LEN = 108;
    static constexpr size_t T5_SERIAL = 112;
    static constexpr size_t T5_USER = 160;
    static constexpr size_t T5_PASSWORD = 192;
    static constexpr size_t T5_CHANNEL = 208;

    // Older block: the IP device id of slot j.
    static constexpr size_t LEGACY_DEVICE_ID = 9509;
    static constexpr size_t LEGACY_SLOT_SIZE = 36;

    static_assert(DEVICES + DEVICE_SIZE * SLOTS == STREAMS);
    static_assert(STREAMS + STREAM_SIZE * SLOTS + 20 == BYTES);
    static_assert(DEV_PORT + 2 <= DEVICE_SIZE && DEV_IPV6 + 128 == DEV_PORT);
    static_assert(T1_PASSWORD + 16 == STREAM_SIZE && T2_CHANNEL < STREAM_SIZE && T5_CHANNEL < STREAM_SIZE);
    static_assert(LEGACY_DEVICE_ID + LEGACY_SLOT_SIZE * (LEGACY_SLOTS - 1) < LEGACY_BYTES);

    // A view over a caller's 50,792 bytes; a block of another size reads as empty and takes no writes.
    explicit CIPParaBlock(std::span<uint8_t> bytes);
    // A read-only view.
    static const CIPParaBlock View(std::span<const uint8_t> bytes);

    bool IsValid() const { return m_bytes.size() == BYTES; }

    uint32_t AnalogCount() const;
    uint32_t IPChannelCount() const;
    uint32_t FirstIPChannel() const;

    // IP device entry n (0-63) is the IP device with number n + 1.
    bool DeviceInUse(int n) const;
    uint8_t DeviceProtocol(int n) const;
    std::string DeviceUser(int n) const;
    std::string DevicePassword(int n) const;
    std::string DeviceDomain(int n) const;
    std::string DeviceIPv4(int n) const;
    std::string DeviceIPv6(int n) const;
    uint16_t DevicePort(int n) const;
    void SetDeviceInUse(int n, bool bInUse);
    void SetDeviceProtocol(int n, uint8_t byProtocol);
    void SetDeviceUser(int n, const std::string& strText);
    void SetDevicePassword(int n, const std::string& strText);
    void SetDeviceDomain(int n, const std::string& strText);
    void SetDeviceIPv4(int n, const std::string& strText);
    void SetDeviceIPv6(int n, const std::string& strText);
    void SetDevicePort(int n, uint16_t nPort);
    // Frees entry n: every byte of it zero.
    void ClearDevice(int n);
    // The first entry not in use, or -1.
    int FreeDevice() const;

    // Stream-source entry i (0-63), the IP channel with index i.
    uint8_t SourceType(int i) const;
    bool Online(int i) const;
    void SetSourceType(int i, uint8_t byType);
    void SetOnline(int i, bool bOnline);
    // Type 0.
    uint8_t DeviceNumber(int i) const;
    uint8_t Channel(int i) const;
    void SetDeviceNumber(int i, uint8_t byNumber);
    void SetChannel(int i, uint8_t byChannel);
    // Type 1.
    bool MediaInUse(int i) const;
    std::string MediaServer(int i) const;
    uint16_t MediaServerPort(int i) const;
    std::string MediaDeviceIPv4(int i) const;
    std::string MediaDeviceIPv6(int i) const;
    uint16_t MediaDevicePort(int i) const;
    uint8_t MediaChannel(int i) const;
    std::string MediaDomain(int i) const;
    std::string MediaUser(int i) const;
    std::string MediaPassword(int i) const;
    // Writes the whole type-1 entry: type 1, in use, the server and the device behind it.
    struct tagMediaSource
    {
        std::string strServer;
        uint16_t nServerPort = 0;
        uint8_t byServerProtocol = 0;
        std::string strDeviceIPv4;
        std::string strDeviceIPv6;
        std::string strDomain;
        uint16_t nDevicePort = 0;
        uint8_t byChannel = 0;
        uint8_t byStreamProtocol = 0;
        uint8_t byStreamType = 0;
        std::string strUser;
        std::string strPassword;
    };
    void SetMediaSource(int i, const tagMediaSource& source);
    // Type 2.
    std::string ServerIPv4(int i) const;
    uint16_t ServerPort(int i) const;
    std::string ServerDeviceName(int i) const;
    uint16_t ServerDeviceNameLength(int i) const;
    std::string ServerSerial(int i) const;
    uint16_t ServerSerialLength(int i) const;
    std::string ServerUser(int i) const;
    std::string ServerPassword(int i) const;
    uint8_t ServerChannel(int i) const;
    // Writes the whole type-2 entry: type 2, enabled, the texts with their lengths.
    void SetServerSource(int i, const std::string& strServer, uint16_t nPort, const std::string& strName,
                         const std::string& strSerial, const std::string& strUser,
                         const std::string* pPassword, uint8_t byChannel);
    // Type 5.
    std::string DdnsServer(int i) const;
    uint16_t DdnsPort(int i) const;
    std::string DdnsDomain(int i) const;
    uint16_t DdnsDomainLength(int i) const;
    std::string DdnsUser(int i) const;
    std::string DdnsPassword(int i) const;
    uint8_t DdnsChannel(int i) const;
    std::string DdnsSerial(int i) const;
    // The serial number of a type-5 entry, with its length.
    void SetDdnsSerial(int i, const std::string& strSerial);
    // Writes the whole type-5 entry: type 5, enabled, the domain with its length, no serial.
    void SetDdnsSource(int i, const std::string& strServer, uint16_t nPort, const std::string& strDomain,
                       const std::string& strUser, const std::string* pPassword, uint8_t byChannel);

    // Sets the type to 0 and clears the bytes of the entry's type (other types keep theirs).
    void EmptyEntry(int i);
    // Whether a new channel may take entry i: type 0 without a device, type 1 not in use, type 2 without
    // a server, type 5 without a server. Every other type comes from the recorder and counts as taken.
    bool IsFree(int i) const;
    bool IsOccupied(int i) const { return !IsFree(i); }

    // The IP device id of slot j of the older block (0 free), 0 for a slot or block out of range.
    static uint8_t LegacyDeviceId(std::span<const uint8_t> legacy, int j);

    // The bytes of a text as they go into a field of nWidth: cut at the last whole UTF-8 character.
    static std::string FitText(const std::string& strText, size_t nWidth);

private:
    size_t Device(int n) const;
    size_t Stream(int i) const;
    bool Fits(size_t nAt, size_t nWidth) const;
    uint8_t Byte(size_t nAt) const;
    void SetByte(size_t nAt, uint8_t byValue);
    uint16_t U16(size_t nAt) const;
    void SetU16(size_t nAt, uint16_t nValue);
    uint32_t U32(size_t nAt) const;
    std::string Text(size_t nAt, size_t nWidth) const;
    // Writes the text and returns its stored length.
    uint16_t SetText(size_t nAt, size_t nWidth, const std::string& strText);

    std::span<uint8_t> m_bytes;
};

} // namespace Vexmira
