/*
 * Holds one simulated device: its setup, its configuration blocks and the answers it makes from
 * them. A block is created from its command's default on first use and may be shared with other
 * devices; ReadBlock serves reads, while Block marks the device changed and gives a private copy
 * to write. Channel numbers are resolved by VideoChannel, on which names, pictures and online
 * states depend. Accounts live both in the user block, which HasRight reads, and in the setup,
 * which CheckUser reads; TakeUsers carries a table into the setup. RefuseUsers compares a new
 * table with the stored one, so it has to run before the table is stored.
 */
#include "CSimDevice.h"

#include "CAbilityDocs.h"
#include "CAbilityListAnswers.h"
#include "CCapabilityProfiles.h"

#include "CConfigCatalog.h"
#include "CDeviceDefaults.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

namespace QuadrelSim
{

void CopyText(char* field, size_t width, const std::string& text, bool fillAll)
{
    std::memset(field, 0, width);
    if (width == 0)
        return;
    // Without fillAll one byte is kept for the terminator; with it a text may fill the field and
    // have none. Two letters and a three-byte character in a field of 5 first give n = 4, which
    // cuts the character, so n steps back to 2 and only the letters are copied.
    size_t n = std::min(text.size(), fillAll ? width : width - 1);
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n; // never cut inside a UTF-8 sequence
    std::memcpy(field, text.data(), n);
}

namespace
{

bool EqualNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

// Entries beyond the field's width are dropped, and bytes past the list keep their value, so the
// field should be zeroed first.
void PutDivisions(uint8_t* out, size_t width, const std::vector<int>& list)
{
    for (size_t i = 0; i < list.size() && i < width; ++i)
        out[i] = static_cast<uint8_t>(list[i]);
}

// Copies the block's raw memory, so T has to be a plain struct without pointers of its own.
template <typename T> void AnswerWith(const T& block, std::vector<uint8_t>* answer)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&block);
    answer->assign(bytes, bytes + sizeof(T));
}

} // namespace

// Runs over the longer text without stopping at the first difference, so the time taken does not
// tell where they part. Missing bytes count as 0; the length check at the start keeps a text from
// equalling itself with zero bytes appended.
bool SameSecret(const std::string& a, const std::string& b)
{
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
    {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= static_cast<unsigned char>(x ^ y);
    }
    return diff == 0;
}

CSimDevice::CSimDevice(int id, DeviceSetup setup) : m_iId(id), m_struSetup(std::move(setup)) {}

int CSimDevice::ChangeClients(int delta)
{
    // One decrease too many leaves 0, so the next client counts as 1 again.
    m_iClientCount = std::max(0, m_iClientCount + delta);
    return m_iClientCount;
}

bool CSimDevice::IsSdkDevice() const
{
    return CDeviceDefaults::IsSdkKind(m_struSetup.kind);
}

bool CSimDevice::HasVideo() const
{
    return CDeviceDefaults::HasVideo(m_struSetup.kind);
}

// The address must match exactly, the host name regardless of case. An empty host matches no
// device, even one without an address.
bool CSimDevice::MatchesHost(const std::string& host) const
{
    return !host.empty() && (host == m_struSetup.address ||
                             (!m_struSetup.hostName.empty() && EqualNoCase(host, m_struSetup.hostName)));
}

bool CSimDevice::CheckUser(const std::string& user, const std::string& password) const
{
    bool ok = false;
    // The loop goes on after a match, and SameSecret stands left of the || so that it runs for
    // each account of that name.
    for (const UserAccount& account : m_struSetup.users)
        if (account.name == user)
            ok = SameSecret(account.password, password) || ok;
    return ok;
}

// Maps a channel number to its kind and its zero-based place in that kind. With start channel 1
// and 4 analog channels, channel 3 is analog index 2; if IP channels begin at 33, channel 34 is IP
// index 1. The analog range is tried first, and on false the outputs are left untouched.
bool CSimDevice::VideoChannel(int channel, bool* isIp, int* index) const
{
    if (!HasVideo())
        return false;
    if (channel >= m_struSetup.startChannel && channel < m_struSetup.startChannel + m_struSetup.analogCount)
    {
        *isIp = false;
        *index = channel - m_struSetup.startChannel;
        return true;
    }
    if (channel >= FirstIpChannel() && channel < FirstIpChannel() + m_struSetup.ipCount)
    {
        *isIp = true;
        *index = channel - FirstIpChannel();
        return true;
    }
    return false;
}

const PictureSetup* CSimDevice::Picture(int channel) const
{
    bool isIp = false;
    int index = 0;
    if (!VideoChannel(channel, &isIp, &index))
        return nullptr;
    for (const PictureSetup& picture : m_struSetup.pictures)
    {
        // The setup counts pictures from 1 within their kind, VideoChannel from 0.
        if (picture.ip == isIp && picture.index == index + 1)
            return &picture;
    }
    return nullptr;
}

bool CSimDevice::IsVideoChannelOnline(int channel)
{
    bool isIp = false;
    int index = 0;
    if (!VideoChannel(channel, &isIp, &index))
        return false;
    // The state comes from the stored IP parameter block, not from the setup, so a client's write
    // that disables a channel shows at the next call.
    const ConfigCommand* command = CConfigCatalog::Find(QDR_GET_IPPARA_CFG, nullptr);
    const auto* ip = reinterpret_cast<const QDR_IPPARA_CFG*>(ReadBlock(*command, 0).data());
    return isIp ? ip->streams[index].enable != 0 : ip->analogEnable[index] != 0;
}

// Device-wide commands have a single block, so any channel given with them leads to index 0.
int32_t CSimDevice::IndexOf(const ConfigCommand& command, int32_t channel) const
{
    return command.scope == ConfigScope::Device ? 0 : channel;
}

bool CSimDevice::IsValidIndex(const ConfigCommand& command, int32_t index) const
{
    switch (command.scope)
    {
    case ConfigScope::Device:
        return true;
    case ConfigScope::VideoChannel:
    {
        bool isIp = false;
        int slot = 0;
        return VideoChannel(index, &isIp, &slot);
    }
    // Alarm inputs of IP devices start at 32: with two of them, 32 and 33 are valid.
    case ConfigScope::AlarmInput:
        return (index >= 0 && index < m_struSetup.alarmInCount) ||
               (index >= 32 && index < 32 + static_cast<int32_t>(m_struSetup.ipAlarmInputs.size()));
    case ConfigScope::ZeroChannel:
        return index >= 1 && index <= m_struSetup.zeroCount;
    // Unlike the inputs, IP alarm outputs have no count here: one IP channel opens the whole range
    // 32 to 95.
    case ConfigScope::AlarmOutput:
        return (index >= 0 && index < m_struSetup.alarmOutCount) ||
               (index >= 32 && index < 96 && m_struSetup.ipCount > 0);
    case ConfigScope::IpChannel:
        return index >= FirstIpChannel() && index < FirstIpChannel() + m_struSetup.ipCount;
    case ConfigScope::FixedOne:
        return index == 1;
    case ConfigScope::Protocol:
        return index >= 1 && index <= 16;
    }
    return false;
}

namespace
{

// The default blocks devices share, the last few different ones of each command: devices of one kind
// and setup mostly have the same defaults, and a new block is compared with these only.
constexpr size_t KEPT_DEFAULTS = 16;

// The list is static and serves all devices, hence the mutex. A new block goes to the front and a
// hit does not move, so the one added earliest drops out after 16. Devices still using it keep it
// alive through their shared pointer. Nobody may write to a returned block while it is marked
// shared.
std::shared_ptr<std::vector<uint8_t>> SharedDefault(uint32_t key, std::vector<uint8_t>&& bytes)
{
    static std::mutex mutex;
    static std::map<uint32_t, std::deque<std::shared_ptr<std::vector<uint8_t>>>> kept;
    std::lock_guard<std::mutex> lock(mutex);
    auto& blocks = kept[key];
    for (const auto& block : blocks)
    {
        if (*block == bytes)
            return block;
    }
    blocks.push_front(std::make_shared<std::vector<uint8_t>>(std::move(bytes)));
    if (blocks.size() > KEPT_DEFAULTS)
        blocks.pop_back();
    return blocks.front();
}

} // namespace

CSimDevice::StoredBlock& CSimDevice::Stored(const ConfigCommand& command, int32_t index)
{
    const auto key = std::make_pair(command.Key(), index);
    auto it = m_mapBlocks.find(key);
    if (it == m_mapBlocks.end())
    {
        // Bytes that fillDefault does not set stay 0. The default is made once, so a later change
        // of the setup does not reach the block until it is erased, as ResetChannelBlocks does.
        std::vector<uint8_t> block(command.size, 0);
        command.fillDefault(*this, index, block.data());
        it = m_mapBlocks.emplace(key, StoredBlock{SharedDefault(key.first, std::move(block)), true}).first;
    }
    return it->second;
}

std::vector<uint8_t>& CSimDevice::Block(const ConfigCommand& command, int32_t index)
{
    m_bChanged = true;
    StoredBlock& stored = Stored(command, index);
    // The first write access copies the shared default; otherwise the write would change the block
    // of each device that shares it. Later calls return the same private copy. A reference taken
    // from ReadBlock before this copy does not follow it and must be fetched again.
    if (stored.shared)
    {
        stored.bytes = std::make_shared<std::vector<uint8_t>>(*stored.bytes);
        stored.shared = false;
    }
    return *stored.bytes;
}

const std::vector<uint8_t>& CSimDevice::ReadBlock(const ConfigCommand& command, int32_t index)
{
    return *Stored(command, index).bytes;
}

// A block that was only read counts too, because reading creates it.
bool CSimDevice::HasBlock(uint32_t key, int32_t index) const
{
    return m_mapBlocks.count({key, index}) != 0;
}

// Erases the blocks whose defaults describe channels and inputs, at every index, so that the next
// access builds them from the present setup. Values clients wrote into these are lost; the other
// blocks stay.
void CSimDevice::ResetChannelBlocks()
{
    m_bChanged = true;
    static const uint32_t describing[] = {QDR_GET_DEVICE_PARAM, QDR_GET_PICTURE_CFG,   QDR_GET_ALARMIN_CFG,
                                          QDR_GET_COMPRESS_CFG, QDR_GET_IPALARMIN_CFG, QDR_GET_IPPARA_CFG,
                                          QDR_GET_ZEROCHAN_CFG, QDR_GET_ZERO_ZOOM};
    for (auto it = m_mapBlocks.begin(); it != m_mapBlocks.end();)
    {
        if (std::find(std::begin(describing), std::end(describing), it->first.first) != std::end(describing))
            it = m_mapBlocks.erase(it);
        else
            ++it;
    }
}

// Lists the different address and port pairs in the order they first appear. The same address on
// two ports makes two devices.
std::vector<std::pair<std::string, uint16_t>> CSimDevice::IpDevices() const
{
    std::vector<std::pair<std::string, uint16_t>> devices;
    for (int j = 0; j < m_struSetup.ipCount && j < static_cast<int>(m_struSetup.ipSources.size()); ++j)
    {
        const auto source = std::make_pair(m_struSetup.ipSources[j].address, m_struSetup.ipSources[j].port);
        if (!source.first.empty() && std::find(devices.begin(), devices.end(), source) == devices.end())
            devices.push_back(source);
    }
    return devices;
}

// Gives each slot the number of its device from 1, or 0 for an empty slot: sources A, empty, B, A
// give 1, 0, 2, 1. The loop must cover the same slots as IpDevices, or a source would not be found
// there.
std::vector<int> CSimDevice::IpDeviceOfSlots() const
{
    const auto devices = IpDevices();
    std::vector<int> deviceOfSlot;
    for (int j = 0; j < m_struSetup.ipCount && j < static_cast<int>(m_struSetup.ipSources.size()); ++j)
    {
        const auto source = std::make_pair(m_struSetup.ipSources[j].address, m_struSetup.ipSources[j].port);
        deviceOfSlot.push_back(
            source.first.empty()
                ? 0
                : static_cast<int>(std::find(devices.begin(), devices.end(), source) - devices.begin()) + 1);
    }
    return deviceOfSlot;
}

// A name from the setup wins; otherwise the place within its kind is used, so the first IP channel
// is "IPCamera 01" whatever its channel number.
std::string CSimDevice::ChannelName(int channel) const
{
    bool isIp = false;
    int index = 0;
    if (!VideoChannel(channel, &isIp, &index))
        return {};
    char name[32];
    if (isIp)
    {
        if (!m_struSetup.ipSources[index].name.empty())
            return m_struSetup.ipSources[index].name;
        std::snprintf(name, sizeof(name), "IPCamera %02d", index + 1);
        return name;
    }
    // The setup's number is the place from 1, not the channel number: with start channel 0,
    // channel 0 takes the name of entry 1.
    for (const ChannelSetup& c : m_struSetup.channels)
        if (c.no == index + 1 && !c.name.empty())
            return c.name;
    std::snprintf(name, sizeof(name), "Camera %02d", index + 1);
    return name;
}

void CSimDevice::FillDeviceInfo(QDR_DEVICEINFO_V30& info) const
{
    FillOwnDeviceInfo(info);
    const std::vector<uint8_t>& bytes = m_struSetup.loginReplyBytes;
    // The setup's bytes replace the front of the finished reply: two bytes change only the first
    // two, and any beyond the struct are ignored.
    if (!bytes.empty())
        std::memcpy(&info, bytes.data(), std::min(sizeof(info), bytes.size()));
}

// Overwrites the front of an answer already filled, without changing its length, so it has to come
// after the answer is built.
void CSimDevice::LayHostileBytes(std::vector<uint8_t>* answer) const
{
    const std::vector<uint8_t>& bytes = m_struSetup.abilityBytes;
    std::copy_n(bytes.begin(), std::min(bytes.size(), answer->size()), answer->begin());
}

void CSimDevice::FillOwnDeviceInfo(QDR_DEVICEINFO_V30& info) const
{
    std::memset(&info, 0, sizeof(info));
    CopyText(reinterpret_cast<char*>(info.serialNumber), sizeof(info.serialNumber), m_struSetup.serial, true);
    info.alarmInCount = static_cast<uint8_t>(m_struSetup.alarmInCount);
    info.alarmOutCount = static_cast<uint8_t>(m_struSetup.alarmOutCount);
    info.diskCount = static_cast<uint8_t>(m_struSetup.diskCount);
    // A type above 255 does not fit this byte: 706 gives 255 here and 706 in the wider deviceType
    // field.
    info.deviceTypeByte = static_cast<uint8_t>(m_struSetup.deviceType <= 255 ? m_struSetup.deviceType : 255);
    info.startChannel = static_cast<uint8_t>(m_struSetup.startChannel);
    info.deviceType = static_cast<uint16_t>(m_struSetup.deviceType);
    info.support = m_struSetup.smartSearch ? 0x01 : 0x00;
    // A decoder reports its decoding channels in the analog field and leaves early, so its IP and
    // zero channel counts stay 0.
    if (m_struSetup.kind == DeviceKind::Decoder)
    {
        info.analogChannels = static_cast<uint8_t>(m_struSetup.decodeChannels);
        info.audioChannels = DecoderProfileOf(m_struSetup.deviceType).audio ? 1 : 0;
        // Splice decoders do not fit their type into the login's word.
        if (m_struSetup.deviceType == 701)
            info.deviceType = 255;
        return;
    }
    info.analogChannels = static_cast<uint8_t>(m_struSetup.analogCount);
    info.audioChannels = m_struSetup.analogCount > 0 ? 1 : 0;
    info.ipChannels = static_cast<uint8_t>(m_struSetup.ipCount);
    info.zeroChannels = static_cast<uint8_t>(m_struSetup.zeroCount);
    info.firstIpChannel = static_cast<uint8_t>(FirstIpChannel());
}

void CSimDevice::FillWorkState(QDR_WORKSTATE_V30& state)
{
    std::memset(&state, 0, sizeof(state));
    for (size_t d = 0; d < m_struSetup.disks.size() && d < 33; ++d)
        state.disks[d] = {static_cast<uint32_t>(m_struSetup.disks[d].capacityMb),
                          static_cast<uint32_t>(m_struSetup.disks[d].freeMb), 0};
    if (!HasVideo())
        return;
    // Entries are counted from the start channel for both kinds: with start channel 1 and IP
    // channels from 33, the first IP channel fills entry 32. Channels past the 64 entries are left
    // out.
    auto fill = [&](int channel)
    {
        const int index = channel - m_struSetup.startChannel;
        if (index < 0 || index >= 64)
            return;
        QDR_CHANNEL_STATE_V30& c = state.channels[index];
        const bool online = IsVideoChannelOnline(channel);
        c.signalStatus = online ? 0 : 1;
        c.bitRate = online ? 4096u * 1024u : 0u;
    };
    for (int i = 0; i < m_struSetup.analogCount; ++i)
        fill(m_struSetup.startChannel + i);
    for (int j = 0; j < m_struSetup.ipCount; ++j)
        fill(FirstIpChannel() + j);
}

// The number is copied out because the input need not be aligned. It is written to channel even
// when the result is QDR_ERR_CHANNEL.
uint32_t CSimDevice::InputChannel(const void* input, uint32_t inputLength, int32_t* channel) const
{
    if (!input || inputLength < sizeof(int32_t))
        return QDR_ERR_PARAMETER;
    std::memcpy(channel, input, sizeof(*channel));
    bool isIp = false;
    int index = 0;
    return VideoChannel(*channel, &isIp, &index) ? QDR_ERR_NONE : QDR_ERR_CHANNEL;
}

// The branches are tried in turn, and one whose device conditions do not hold falls through to the
// next, ending in QDR_ERR_NOT_SUPPORTED. The struct answers are sent as raw memory, the types 1 to
// 15 as text.
uint32_t CSimDevice::Ability(uint32_t type, const void* input, uint32_t inputLength,
                             std::vector<uint8_t>* answer)
{
    const bool decoder = m_struSetup.kind == DeviceKind::Decoder;
    const int t = m_struSetup.deviceType;
    if (decoder &&
        (type == QDR_ABILITY_DECODER_V41 || type == QDR_ABILITY_CARD_DECODER || type == QDR_ABILITY_MATRIX))
    {
        const uint32_t error = DecoderAbility(m_struSetup, type, answer);
        if (error == QDR_ERR_NONE)
            LayHostileBytes(answer);
        return error;
    }
    if (type == QDR_ABILITY_DECODER && decoder && t != 201 && t != 20 && t != 4)
    {
        QDR_DECODER_ABILITY a{};
        a.size = sizeof(a);
        a.decodeChannels = static_cast<uint8_t>(m_struSetup.decodeChannels);
        a.startChannel = static_cast<uint8_t>(m_struSetup.startChannel);
        a.vgaCount = static_cast<uint8_t>(m_struSetup.vgaOutputs);
        a.bncCount = static_cast<uint8_t>(m_struSetup.bncOutputs);
        a.hdmiCount = static_cast<uint8_t>(m_struSetup.hdmiOutputs);
        a.dviCount = static_cast<uint8_t>(m_struSetup.dviOutputs);
        for (int i = 0; i < m_struSetup.vgaOutputs; ++i)
            PutDivisions(a.vgaDivisions[i], sizeof(a.vgaDivisions[i]), m_struSetup.vgaDivisions);
        // All BNC outputs share one division list, while the other kinds have one for each output.
        PutDivisions(a.bncDivisions, sizeof(a.bncDivisions), m_struSetup.bncDivisions);
        for (int i = 0; i < m_struSetup.hdmiOutputs; ++i)
            PutDivisions(a.hdmiDivisions[i], sizeof(a.hdmiDivisions[i]), m_struSetup.hdmiDivisions);
        for (int i = 0; i < m_struSetup.dviOutputs; ++i)
            PutDivisions(a.dviDivisions[i], sizeof(a.dviDivisions[i]), m_struSetup.dviDivisions);
        AnswerWith(a, answer);
        LayHostileBytes(answer);
        return QDR_ERR_NONE;
    }
    if (type == QDR_ABILITY_SLOT_DECODER && decoder && t == 201)
    {
        QDR_SLOT_DECODER_ABILITY a{};
        a.size = sizeof(a);
        a.entryCount = static_cast<uint8_t>(m_struSetup.decoderSlots.size());
        a.outputBase = static_cast<uint8_t>(m_struSetup.slotBase);
        int firstChannel = 0;
        for (size_t e = 0; e < m_struSetup.decoderSlots.size(); ++e)
        {
            const DecoderSlotSetup& slot = m_struSetup.decoderSlots[e];
            QDR_SLOT_DECODER_ENTRY& entry = a.entries[e];
            entry.kind = static_cast<uint8_t>(slot.kind);
            entry.decodeChannels = static_cast<uint8_t>(slot.channels);
            // The cards' channels follow each other from the base, as the decoder numbers them.
            entry.firstChannel = static_cast<uint8_t>(firstChannel);
            // Two cards with 4 and 2 channels report first channels 0 and 4, both relative to the
            // base.
            firstChannel += slot.channels;
            entry.outputCount = static_cast<uint8_t>(slot.outputs);
            entry.firstOutput = static_cast<uint8_t>(slot.firstOutput);
            for (int j = 0; j < slot.outputs; ++j)
                PutDivisions(entry.divisions[j], sizeof(entry.divisions[j]), slot.divisions);
        }
        AnswerWith(a, answer);
        LayHostileBytes(answer);
        return QDR_ERR_NONE;
    }
    int32_t channel = 0;
    if (type == QDR_ABILITY_PICTURE_SIZE && HasVideo() && m_struSetup.pictureAbility)
    {
        if (const uint32_t error = InputChannel(input, inputLength, &channel))
            return error;
        auto a = std::make_unique<QDR_PICTURE_ABILITY>();
        PictureSizes(m_struSetup.pictureSizes, a.get());
        AnswerWith(*a, answer);
        return QDR_ERR_NONE;
    }
    if (type == QDR_ABILITY_COMPRESS_LIMITS && HasVideo())
    {
        auto a = std::make_unique<QDR_COMPRESSION_ABILITY>();
        // This has to accept the request first, since CompressLimitsChannel reads the same input
        // without being told its length.
        if (const uint32_t error = CompressLimits(input, inputLength, a.get()))
            return error;
        const int32_t asked = CompressLimitsChannel(input);
        if (const uint32_t error = InputChannel(&asked, sizeof(asked), &channel))
            return error;
        AnswerWith(*a, answer);
        return QDR_ERR_NONE;
    }
    if (type == QDR_ABILITY_COMPRESSION && HasVideo() && ProfileOf(m_struSetup).compressionBlock)
    {
        if (const uint32_t error = InputChannel(input, inputLength, &channel))
            return error;
        auto a = std::make_unique<QDR_COMPRESSION_ABILITY>();
        std::memset(a.get(), 0, sizeof(*a));
        a->size = sizeof(QDR_COMPRESSION_ABILITY);
        const CapabilityProfile& profile = ProfileOf(m_struSetup);
        // "name:code" pairs as the profile lists them; the event stream offers the main stream's sizes
        // and one bitrate (2048 kbit/s) of its own.
        const auto fill = [&a](int32_t type, const std::string& pairs)
        {
            QDR_COMPRESSION_LIST& list = a->lists[a->listCount++];
            list.type = type;
            size_t from = 0;
            while (from < pairs.size() && list.nodeCount < 256)
            {
                size_t comma = pairs.find(',', from);
                if (comma == std::string::npos)
                    comma = pairs.size();
                const std::string pair = pairs.substr(from, comma - from);
                // "2048K:23" gives the text "2048K" and the value 23. Without a colon, npos + 1
                // wraps to 0, so the whole piece serves as both text and number.
                const size_t colon = pair.find(':');
                QDR_COMPRESSION_NODE& node = list.nodes[list.nodeCount++];
                node.value = std::atoi(pair.substr(colon + 1).c_str());
                CopyText(node.text, sizeof(node.text), pair.substr(0, colon).c_str());
                from = comma + 1;
            }
        };
        fill(1, profile.mainResolutions);
        fill(2, profile.subResolutions);
        fill(3, profile.mainResolutions);
        fill(6, "2048K:23");
        AnswerWith(*a, answer);
        return QDR_ERR_NONE;
    }
    if (type >= 1 && type <= 15)
    {
        std::string text;
        const auto raw = m_mapAbilityAnswers.find(type);
        // An answer set for this type replaces the generated document; an empty one counts as not
        // set.
        if (raw != m_mapAbilityAnswers.end() && !raw->second.empty())
        {
            text = raw->second;
        }
        else
        {
            // The length bounds the request, so it needs no terminator, and a null input becomes
            // an empty text.
            const std::string request(input ? static_cast<const char*>(input) : "", input ? inputLength : 0);
            if (const uint32_t error = AbilityDocument(m_struSetup, type, request, &text))
                return error;
        }
        const auto padding = m_mapAbilityPadding.find(type);
        const size_t spaces = padding != m_mapAbilityPadding.end() ? padding->second : 0;
        // A zero-terminated text: the terminator must fit the caller's buffer too. The padding is filled
        // in place: tests ask for megabytes of it a hundred times over.
        answer->reserve(text.size() + spaces + 1);
        answer->assign(reinterpret_cast<const uint8_t*>(text.data()),
                       reinterpret_cast<const uint8_t*>(text.data()) + text.size());
        // A text of 100 bytes with 20 of padding makes 121 bytes: the text, the spaces, then the
        // terminator.
        answer->resize(text.size() + spaces, ' ');
        answer->push_back(0);
        return QDR_ERR_NONE;
    }
    return QDR_ERR_NOT_SUPPORTED;
}

} // namespace QuadrelSim

namespace QuadrelSim
{

bool CSimDevice::HasRight(const std::string& account, int right)
{
    // With effects off, every account has every right, even an unknown one.
    if (!m_bEffects)
        return true;
    bool isSet = false;
    const ConfigCommand* users = CConfigCatalog::Find(1006, &isSet);
    if (!users || right < 0 || right >= 32)
        return false;
    QDR_USER_CFG table;
    // Rights come from the stored user block, so a newly written table counts at once. The first
    // entry with the name decides, and an account not in the table has no rights.
    std::memcpy(&table, ReadBlock(*users, 0).data(), sizeof(table));
    for (const QDR_USER_INFO& user : table.users)
    {
        if (user.name[0] != 0 && std::string(user.name, strnlen(user.name, sizeof(user.name))) == account)
            return user.remoteRight[right] != 0;
    }
    return false;
}

namespace
{

std::string NameOf(const QDR_USER_INFO& user)
{
    return std::string(user.name, strnlen(user.name, sizeof(user.name)));
}

// Type 2, or the built-in account of the first entry.
bool IsAdministrator(const QDR_USER_INFO& user, size_t entry)
{
    return user.name[0] != 0 && (user.userType == 2 || (user.userType == 255 && entry == 0));
}

// The entry as its own account may change it: password and bound address left out.
QDR_USER_INFO WithoutOwnFields(QDR_USER_INFO user)
{
    std::memset(user.password, 0, sizeof(user.password));
    std::memset(user.boundIpv4, 0, sizeof(user.boundIpv4));
    std::memset(user.boundMac, 0, sizeof(user.boundMac));
    return user;
}

} // namespace

// Judges a new user table before it is stored: first whether this account may make the changes,
// then whether the table itself is acceptable. The bytes must hold a full QDR_USER_CFG, as no
// length is passed.
uint32_t CSimDevice::RefuseUsers(const std::string& account, const uint8_t* bytes)
{
    bool isSet = false;
    const ConfigCommand* users = CConfigCatalog::Find(1006, &isSet);
    if (!users)
        return QDR_ERR_NONE;
    QDR_USER_CFG stored;
    QDR_USER_CFG table;
    std::memcpy(&stored, ReadBlock(*users, 0).data(), sizeof(stored));
    std::memcpy(&table, bytes, sizeof(table));
    std::string administrator;
    // The first administrator in table order is taken. If there is none, the name stays empty, and
    // the last check then accepts only a table without an administrator.
    for (size_t i = 0; i < std::size(stored.users) && administrator.empty(); ++i)
        if (IsAdministrator(stored.users[i], i))
            administrator = NameOf(stored.users[i]);
    // Anyone but the administrator may change only the password and bound addresses of the own
    // entry. Entries are compared by position and byte for byte, so moving an unchanged account to
    // another row is refused as well.
    if (account != administrator)
    {
        const uint32_t noRight =
            m_struSetup.kind == DeviceKind::Decoder ? QDR_ERR_DECODER_RIGHT : QDR_ERR_NOPRIVILEGE;
        for (size_t i = 0; i < std::size(table.users); ++i)
        {
            const QDR_USER_INFO was = WithoutOwnFields(stored.users[i]);
            const QDR_USER_INFO now = WithoutOwnFields(table.users[i]);
            // Ownership is judged by the stored name; the name is part of the comparison, so an
            // account cannot rename itself.
            const bool own = stored.users[i].name[0] != 0 && NameOf(stored.users[i]) == account;
            if (std::memcmp(own ? &was : &stored.users[i], own ? &now : &table.users[i], sizeof(was)) != 0)
                return noRight;
        }
    }
    std::vector<std::string> names;
    int administrators = 0;
    std::string kept;
    for (size_t i = 0; i < std::size(table.users); ++i)
    {
        const QDR_USER_INFO& user = table.users[i];
        if (user.name[0] == 0)
            continue;
        const std::string name = NameOf(user);
        const size_t passwordLength = strnlen(user.password, sizeof(user.password));
        // A name may occur once, and each named entry needs a password without a single quote.
        if (std::find(names.begin(), names.end(), name) != names.end() || passwordLength == 0 ||
            std::memchr(user.password, '\'', passwordLength) != nullptr)
            return QDR_ERR_PARAMETER;
        names.push_back(name);
        if (IsAdministrator(user, i))
        {
            ++administrators;
            kept = name;
        }
    }
    // The table must keep the same administrator and add no second: renaming, demoting or removing
    // that account is refused even when the administrator asks for it.
    return administrators > 1 || kept != administrator ? QDR_ERR_PARAMETER : QDR_ERR_NONE;
}

void CSimDevice::TakeUsers(const std::vector<uint8_t>& bytes)
{
    m_bChanged = true;
    // A block of another size leaves the accounts as they were, though the device is already
    // marked changed.
    if (bytes.size() != sizeof(QDR_USER_CFG))
        return;
    QDR_USER_CFG table;
    std::memcpy(&table, bytes.data(), sizeof(table));
    std::vector<UserAccount> accounts;
    for (const QDR_USER_INFO& user : table.users)
    {
        if (user.name[0] == 0)
            continue;
        UserAccount account;
        account.name.assign(user.name, strnlen(user.name, sizeof(user.name)));
        account.password.assign(user.password, strnlen(user.password, sizeof(user.password)));
        account.type = user.userType;
        // The flags become a list of their positions: flags 0 and 3 set give the rights 0 and 3.
        for (int r = 0; r < 32; ++r)
            if (user.remoteRight[r])
                account.rights.push_back(r);
        accounts.push_back(std::move(account));
    }
    // The list is replaced as a whole, so an account missing from the table can no longer pass
    // CheckUser.
    m_struSetup.users = std::move(accounts);
}

} // namespace QuadrelSim
