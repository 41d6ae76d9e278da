/*
 * Turns a partly filled device description into a complete one and refuses values out of range. A
 * field with a default counts as left open when its number is negative or its text or list is
 * empty. Complete drives the work in a fixed order: general fields, device type, serial number,
 * discovery, network, then the video, decoder or remaining fields of the device's kind. Later
 * steps read what earlier ones settled, such as the type for the serial and the serial for the
 * hardware address. The setup is changed in place, and the first failure stops the work with the
 * fields filled so far left as they are.
 */
#include "CDeviceDefaults.h"

#include "CSimDecoder.h"
#include "CTestPicture.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

namespace QuadrelSim
{

namespace
{

// The rows of VideoDefaultsFor are written as plain brace lists in this member order, so moving a
// member silently shifts the numbers of each row.
struct VideoDefaults
{
    int analog;
    int ip;
    int zero;
    int alarmIn;
    int alarmOut;
    int disks;
    std::vector<int> pictureSizes;
    int mainResolution;
};

// The type decides first and the kind is the fallback. Type 196 yields 4 analog and 4 IP channels
// whatever the kind says, while a camera of a type without a row gets the Camera row.
VideoDefaults VideoDefaultsFor(DeviceKind kind, int type)
{
    switch (type)
    {
    case 65: // DVR
        return {8, 0, 1, 8, 4, 2, {0, 2}, 1};
    case 196: // hybrid recorder: analog inputs and IP channels
        return {4, 4, 1, 4, 2, 1, {0, 2}, 1};
    case 31: // IP camera
        return {1, 0, 0, 1, 1, 0, {5, 9}, 19};
    case 202: // NVR: 64 IP slots, cameras in the first 16
        return {0, 64, 0, 4, 1, 4, {0, 5, 9}, 19};
    default:
        break;
    }
    // An encoder left without a type never gets here, because DefaultType has made it 65. The
    // Encoder row serves encoders given another type and differs from the row of 65: 4 inputs
    // instead of 8 and no zero channel.
    switch (kind)
    {
    case DeviceKind::Camera:
        return {1, 0, 0, 1, 1, 0, {5, 9}, 19};
    case DeviceKind::NVR:
        return {0, 64, 0, 4, 1, 4, {0, 5, 9}, 19};
    case DeviceKind::Encoder:
        return {4, 0, 0, 4, 1, 1, {0, 2}, 1};
    default:
        return {0, 0, 0, 0, 0, 0, {}, 0};
    }
}

int DefaultType(DeviceKind kind)
{
    switch (kind)
    {
    case DeviceKind::Encoder:
        return 65;
    case DeviceKind::Camera:
        return 31;
    case DeviceKind::NVR:
        return 202;
    case DeviceKind::Decoder:
        return 27;
    default:
        return 0;
    }
}

// Zero is a real value and stays, so a caller can ask for no channels at all; a negative number
// alone means the default.
void Take(int& field, int value)
{
    if (field < 0)
        field = value;
}

// An empty list reads as left open, so a caller cannot ask for an empty one where the default has
// entries.
void TakeList(std::vector<int>& field, std::vector<int> value)
{
    if (field.empty())
        field = std::move(value);
}

// Returns false in each case so that a check can end with "return Fail(...)"; a null error drops
// the text but still fails.
bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// An empty list passes, since it breaks neither the length nor the 1-255 limit.
bool DivisionsOk(const std::vector<int>& list, size_t maxCount)
{
    return list.size() <= maxCount &&
           std::all_of(list.begin(), list.end(), [](int v) { return InRange(v, 1, 255); });
}

// Built from type, address and port, so the same setup gets the same serial on each run. Type 31
// at host "cam-a" with port 8000 gives "SIM31-cama-8000". The type must be settled before the
// call.
std::string MadeUpSerial(const DeviceSetup& setup)
{
    // Splice decoders report type 255 and tell themselves apart by "64" at the serial's index 3.
    std::string serial = setup.deviceType == 701 ? "SPL64-" : "SIM" + std::to_string(setup.deviceType) + "-";
    for (char c : setup.address)
        if (std::isalnum(static_cast<unsigned char>(c)))
            serial += c;
    serial += "-" + std::to_string(setup.port);
    // The cut keeps a made-up serial within the 48 characters Complete accepts; with a very long
    // address it is the port at the end that gets lost.
    return serial.substr(0, 48);
}

// The network cards and the bonding switch every SDK device answers with.
bool CompleteNetwork(DeviceSetup& setup, std::string* error)
{
    const bool hybrid = setup.deviceType == 196;
    Take(setup.networkCards, hybrid ? 2 : 1);
    Take(setup.bonding, hybrid ? 1 : 0);
    if (!InRange(setup.networkCards, 1, 8) || !InRange(setup.bonding, 0, 1))
        return Fail(error, "network cards out of range 1-8 or bonding not 0 or 1");
    return true;
}

// Disks come either as a bare count or as a list. On success both agree: diskCount equals the size
// of disks.
bool CompleteDisks(DeviceSetup& setup, int defaultCount, std::string* error)
{
    if (setup.disks.empty())
    {
        Take(setup.diskCount, defaultCount);
        if (!InRange(setup.diskCount, 0, 33))
            return Fail(error, "disk count out of range 0-33");
        // The count becomes that many default-constructed disks. The range check above has to come
        // first, as a negative count cast to size_t would ask for a huge list.
        setup.disks.resize(static_cast<size_t>(setup.diskCount));
        return true;
    }
    if (setup.disks.size() > 33)
        return Fail(error, "more than 33 disks");
    // A negative count is no contradiction here; it is simply taken from the list. A count of 2
    // beside three listed disks is refused.
    if (setup.diskCount >= 0 && setup.diskCount != static_cast<int>(setup.disks.size()))
        return Fail(error, "the disk count differs from the disks listed");
    setup.diskCount = static_cast<int>(setup.disks.size());
    for (const DiskSetup& disk : setup.disks)
        if (disk.capacityMb < 0 || !InRange(disk.freeMb, 0, disk.capacityMb))
            return Fail(error, "a disk needs a capacity of 0 or more and free space up to its capacity");
    return true;
}

// Fills first and checks afterwards, so defaults and the caller's values pass the same limits. The
// kind and type must already be settled, because the default row depends on both.
bool CompleteVideo(DeviceSetup& setup, std::string* error)
{
    const VideoDefaults d = VideoDefaultsFor(setup.kind, setup.deviceType);
    Take(setup.analogCount, d.analog);
    Take(setup.ipCount, d.ip);
    Take(setup.zeroCount, d.zero);
    Take(setup.alarmInCount, d.alarmIn);
    Take(setup.alarmOutCount, d.alarmOut);
    if (!CompleteDisks(setup, d.disks, error))
        return false;
    TakeList(setup.pictureSizes, d.pictureSizes);
    Take(setup.mainResolution, d.mainResolution);

    // Analog channels take numbers start .. start + 31 and IP channels start + 32 on.
    Take(setup.firstIpChannel, setup.startChannel + 32);
    // Start channel 1 gives a first IP channel of 33. This check precedes the one on the start
    // channel, so a start of 224 with no IP start given yields 256 and is reported as a wrong
    // first IP channel.
    if (!InRange(setup.firstIpChannel, 1, 255))
        return Fail(error, "the first IP channel is out of range");
    if (!InRange(setup.startChannel, 1, 64))
        return Fail(error, "start channel out of range 1-64");
    if (!InRange(setup.analogCount, 0, 32) || !InRange(setup.ipCount, 0, 64) ||
        !InRange(setup.zeroCount, 0, 16))
        return Fail(error, "channel counts out of range (analog 0-32, ip 0-64, zero 0-16)");
    if (!InRange(setup.alarmInCount, 0, 32) || !InRange(setup.alarmOutCount, 0, 96) ||
        !InRange(setup.diskCount, 0, 33))
        return Fail(error, "alarm or disk counts out of range (alarm in 0-32, alarm out 0-96, disks 0-33)");
    if (!InRange(setup.mainResolution, 0, 255))
        return Fail(error, "main resolution out of range 0-255");
    // The null pointers ask just whether the size code is known; the dimensions themselves are not
    // needed.
    for (int size : setup.pictureSizes)
        if (!CTestPicture::Dimensions(size, nullptr, nullptr))
            return Fail(error, "unknown picture size " + std::to_string(size));
    if (setup.pictureSizes.size() > 64)
        return Fail(error, "more than 64 picture sizes");

    // The set catches duplicates, as insert reports false for a number already there. Channel
    // numbers count from 1 to analogCount whatever the start channel is, so with no analog
    // channels any listed entry fails.
    std::set<int> seen;
    for (const ChannelSetup& c : setup.channels)
        if (!InRange(c.no, 1, setup.analogCount) || !seen.insert(c.no).second)
            return Fail(error, "channel " + std::to_string(c.no) + " is not a distinct analog channel");
    seen.clear();
    // Links use the device's channel numbers, not the 1-based ones above: a start channel of 1
    // allows links to 1-64, a start of 10 to 10-73. Alarm inputs themselves count from 0, and the
    // set is cleared because they form a separate number space.
    const int lastChannel = setup.startChannel + 63;
    for (const AlarmInSetup& a : setup.alarmInputs)
    {
        if (!InRange(a.no, 0, setup.alarmInCount - 1) || !seen.insert(a.no).second)
            return Fail(error,
                        "alarm input " + std::to_string(a.no) + " is not a distinct local alarm input");
        for (int ch : a.linkedChannels)
            if (!InRange(ch, setup.startChannel, lastChannel))
                return Fail(error,
                            "alarm input " + std::to_string(a.no) + " links channel " + std::to_string(ch));
    }

    if (static_cast<int>(setup.ipSources.size()) > setup.ipCount)
        return Fail(error, "more IP channel sources than IP channels");
    // A source with an empty address is a slot without a camera, so its port and channel go
    // unchecked.
    for (const IPChannelSetup& s : setup.ipSources)
        if (!s.address.empty() && (s.port == 0 || !InRange(s.channel, 1, 255)))
            return Fail(error, "IP channel source needs an address, a port and a channel 1-255");
    // An NVR's factory cameras fill its first 16 slots; the others stay empty for the operator's cameras.
    const int madeUp = setup.kind == DeviceKind::NVR ? std::min(setup.ipCount, 16) : setup.ipCount;
    // Listed sources keep the first slots and the loop fills up to ipCount, so list and count
    // agree afterwards. An NVR with 64 slots and two sources gets made-up cameras in slots 2-15,
    // with last address parts 162 to 175, and empty entries in 16-63. With at most 64 slots the
    // last part reaches 223 at most.
    for (int j = static_cast<int>(setup.ipSources.size()); j < setup.ipCount; ++j)
    {
        IPChannelSetup made;
        if (j < madeUp)
            made.address = "192.0.2." + std::to_string(160 + j);
        setup.ipSources.push_back(made);
    }

    if (setup.ipAlarmInputs.size() > 128)
        return Fail(error, "more than 128 IP alarm inputs");
    // Slots are given out in two passes. The first reserves the slots named by the caller, so that
    // the second cannot hand one of them to an earlier entry that left its slot open.
    std::set<int> usedSlots;
    for (const IPAlarmInSetup& a : setup.ipAlarmInputs)
        if (a.slot >= 0 && (!InRange(a.slot, 0, 127) || !usedSlots.insert(a.slot).second))
            return Fail(error,
                        "IP alarm input slot " + std::to_string(a.slot) + " is not a distinct slot 0-127");
    int next = 0;
    for (IPAlarmInSetup& a : setup.ipAlarmInputs)
    {
        if (!InRange(a.ipDevice, 1, 64) || !InRange(a.input, 1, 255))
            return Fail(error, "IP alarm input needs an IP device 1-64 and an input 1-255");
        if (a.slot < 0)
        {
            // Takes the lowest free slot: requested slots -1, 0, -1 become 1, 0, 2. With at most
            // 128 entries and distinct named slots, a free one below 128 is left for each open
            // entry.
            while (usedSlots.count(next))
                ++next;
            a.slot = next;
            usedSlots.insert(next);
        }
    }
    // The list leaves in slot order, which may differ from the order the caller gave.
    std::stable_sort(setup.ipAlarmInputs.begin(), setup.ipAlarmInputs.end(),
                     [](const IPAlarmInSetup& a, const IPAlarmInSetup& b) { return a.slot < b.slot; });
    return true;
}

// Video counts default to 0 and any other value is refused. Output counts come from the slots, a
// fixed rule or the type's profile, and values set by the caller win over all three.
bool CompleteDecoder(DeviceSetup& setup, std::string* error)
{
    Take(setup.analogCount, 0);
    Take(setup.ipCount, 0);
    Take(setup.firstIpChannel, setup.startChannel + 32);
    Take(setup.zeroCount, 0);
    Take(setup.alarmInCount, 0);
    Take(setup.alarmOutCount, 0);
    if (!setup.disks.empty())
        return Fail(error, "only recorders hold disks");
    Take(setup.diskCount, 0);
    Take(setup.mainResolution, 0);
    if (setup.analogCount || setup.ipCount || setup.zeroCount)
        return Fail(error, "a decoder has no video channels");
    if (!InRange(setup.startChannel, 1, 255))
        return Fail(error, "start channel out of range 1-255");

    if (setup.deviceType == 201)
    {
        if (setup.decoderSlots.empty())
        {
            // The -1 and the empty list leave interfaces and resolutions open for the loop further
            // down. Together these two slots give 6 decode channels, 4 BNC outputs and 2 VGA
            // outputs.
            setup.decoderSlots.push_back({0, 4, 4, 1, {1, 4}, -1, {}});
            setup.decoderSlots.push_back({2, 2, 2, 5, {1, 4, 9}, -1, {}});
        }
        if (setup.decoderSlots.size() > 6)
            return Fail(error, "more than 6 decoder slots");
        int channels = 0, bnc = 0, hd = 0;
        for (const DecoderSlotSetup& s : setup.decoderSlots)
        {
            if (!InRange(s.kind, 0, 2) || !InRange(s.channels, 0, 255) || !InRange(s.outputs, 0, 8) ||
                !InRange(s.firstOutput, 0, 255) || !DivisionsOk(s.divisions, 8))
                return Fail(error, "decoder slot out of range (kind 0-2, outputs 0-8, divisions 1-255)");
            // Outputs of slots of kind 2 are added up as VGA, those of the other kinds as BNC. The
            // sums may exceed the device's limits here; the range check near the end catches that.
            channels += s.channels;
            (s.kind == 2 ? hd : bnc) += s.outputs;
        }
        Take(setup.decodeChannels, channels);
        Take(setup.bncOutputs, bnc);
        Take(setup.vgaOutputs, hd);
        Take(setup.hdmiOutputs, 0);
        Take(setup.dviOutputs, 0);
    }
    else if (setup.deviceType == 20 || setup.deviceType == 4)
    {
        // Decoders without an ability answer: one BNC output per channel.
        Take(setup.decodeChannels, 4);
        // Follows the channel count even when the caller set it: 8 channels give 8 BNC outputs.
        // Above 16 the range check fails unless the BNC count is given too.
        Take(setup.bncOutputs, setup.decodeChannels);
        Take(setup.vgaOutputs, 0);
        Take(setup.hdmiOutputs, 0);
        Take(setup.dviOutputs, 0);
    }
    else
    {
        const DecoderProfile profile = DecoderProfileOf(setup.deviceType);
        Take(setup.decodeChannels, profile.channels);
        Take(setup.vgaOutputs, profile.vga);
        Take(setup.bncOutputs, profile.bnc);
        Take(setup.hdmiOutputs, profile.hdmi);
        Take(setup.dviOutputs, profile.dvi);
    }
    Take(setup.bigScreens, DecoderProfileOf(setup.deviceType).bigScreens);
    // The first numbers leave room for the largest count of each output type: VGA 1-8, BNC 9-24,
    // HDMI 25-28, DVI 29-32. Raising a limit below without moving these would make default numbers
    // overlap.
    Take(setup.vgaFirst, 1);
    Take(setup.bncFirst, 9);
    Take(setup.hdmiFirst, 25);
    Take(setup.dviFirst, 29);
    TakeList(setup.vgaResolutions, {67207228, 84017212, 125967420});
    TakeList(setup.hdmiResolutions, {125967420, 125967410, 83978300});
    TakeList(setup.dviResolutions, {67207228, 125967420});
    for (DecoderSlotSetup& slot : setup.decoderSlots)
    {
        Take(slot.interfaces, slot.kind == 2 ? 4 | 8 : 1);
        TakeList(slot.resolutions, {67207228, 125967420});
    }
    if (setup.vgaResolutions.size() > 32 || setup.hdmiResolutions.size() > 32 ||
        setup.dviResolutions.size() > 32 ||
        std::any_of(setup.decoderSlots.begin(), setup.decoderSlots.end(),
                    [](const DecoderSlotSetup& slot) { return slot.resolutions.size() > 32; }))
        return Fail(error, "at most 32 resolution codes per output type");
    TakeList(setup.vgaDivisions, {1, 4, 9, 16});
    TakeList(setup.bncDivisions, {1, 4});
    TakeList(setup.hdmiDivisions, {1, 4, 9, 16});
    TakeList(setup.dviDivisions, {1, 4});
    // slotBase and abilityExt get no default in this function, so a negative value in either fails
    // here.
    if (!InRange(setup.decodeChannels, 0, 255) || !InRange(setup.vgaOutputs, 0, 8) ||
        !InRange(setup.bncOutputs, 0, 16) || !InRange(setup.hdmiOutputs, 0, 4) ||
        !InRange(setup.dviOutputs, 0, 4) || !InRange(setup.slotBase, 0, 255) ||
        !InRange(setup.bigScreens, 0, 255) || !InRange(setup.abilityExt, 0, 255))
        return Fail(error, "decoder counts out of range (vga 0-8, bnc 0-16, hdmi 0-4, dvi 0-4)");
    if (!DivisionsOk(setup.vgaDivisions, 12) || !DivisionsOk(setup.bncDivisions, 4) ||
        !DivisionsOk(setup.hdmiDivisions, 8) || !DivisionsOk(setup.dviDivisions, 8))
        return Fail(error, "decoder division lists too long or out of range 1-255");
    return true;
}

// A locally administered address made from the serial number, so it stays the same run after run.
std::string MadeUpMac(const DeviceSetup& setup)
{
    // This is the 32-bit FNV-1a hash; the multiplication is meant to wrap. The cast to unsigned
    // char keeps the result the same where plain char is signed.
    uint32_t hash = 2166136261u;
    for (char c : setup.serial + "/" + setup.address)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // Six pairs of digits and five colons make 17 characters plus the terminator. The second pair
    // is the low byte of the port, so port 8000 (0x1F40) gives "40", and the last four pairs are
    // the hash.
    char text[18];
    std::snprintf(text, sizeof(text), "02:%02x:%02x:%02x:%02x:%02x", setup.port & 0xFF, (hash >> 24) & 0xFF,
                  (hash >> 16) & 0xFF, (hash >> 8) & 0xFF, hash & 0xFF);
    return text;
}

// Needs address, port, serial and software version in their final form, since the hardware address
// and the version text are derived from them.
bool CompleteDiscovery(DeviceSetup& setup, std::string* error)
{
    DiscoverySetup& d = setup.discovery;
    if (d.mac.empty())
        d.mac = MadeUpMac(setup);
    if (d.typeCode < 0)
    {
        switch (setup.kind)
        {
        case DeviceKind::Camera:
            d.typeCode = 0x201F;
            break;
        case DeviceKind::NVR:
            d.typeCode = 0x9F00;
            break;
        case DeviceKind::Decoder:
            d.typeCode = 0x4905;
            break;
        default:
            d.typeCode = 0x2041;
            break;
        }
    }
    if (d.description.empty())
    {
        static const char* const names[] = {"DVR", "IP Camera", "NVR", "Decoder", "", ""};
        // Indexed by the numeric value of DeviceKind, so the entries must follow the order of that
        // enumeration and a new kind needs one of its own.
        d.description = names[static_cast<int>(setup.kind)];
    }
    if (d.startTime.empty())
        d.startTime = "2026-12-01 08:00:00";
    if (d.version.empty())
    {
        // The top byte, the next byte and the low 16 bits become the three parts: 0x05020003 reads
        // "V5.2.3".
        char text[32];
        std::snprintf(text, sizeof(text), "V%u.%u.%u", setup.softwareVersion >> 24,
                      (setup.softwareVersion >> 16) & 0xFF, setup.softwareVersion & 0xFFFF);
        d.version = text;
    }
    // The lengths matter just to devices that answer discovery. For them the serial limit is
    // tighter than in Complete, 47 characters instead of 48, because the terminator needs its
    // place.
    if (!d.discoverable)
        return true;
    // The discovery report holds each text with its terminating zero in a slot of fixed size.
    if (setup.address.size() > 15 || setup.serial.size() > 47 || d.mac.size() > 19 || d.mask.size() > 15 ||
        d.description.size() > 23 || d.startTime.size() > 47 || d.version.size() > 47)
        return Fail(error, "a discovery text is too long for its report field");
    if (d.factoryPassword.size() > 16 || d.resetCode.size() > 32)
        return Fail(error, "factory password (16) or reset code (32) too long");
    return true;
}

} // namespace

bool CDeviceDefaults::IsSdkKind(DeviceKind kind)
{
    return kind == DeviceKind::Encoder || kind == DeviceKind::Camera || kind == DeviceKind::NVR ||
           kind == DeviceKind::Decoder;
}

// Complete sends these kinds through CompleteVideo; the decoder is the one SDK kind left out.
bool CDeviceDefaults::HasVideo(DeviceKind kind)
{
    return kind == DeviceKind::Encoder || kind == DeviceKind::Camera || kind == DeviceKind::NVR;
}

bool CDeviceDefaults::Complete(DeviceSetup& setup, std::string* error)
{
    // Decoders keep their open values here, because CompleteDecoder derives them from slots or
    // profile and would take a 0 as the caller's choice.
    if (setup.kind != DeviceKind::Decoder)
    {
        Take(setup.decodeChannels, 0);
        Take(setup.vgaOutputs, 0);
        Take(setup.bncOutputs, 0);
        Take(setup.hdmiOutputs, 0);
        Take(setup.dviOutputs, 0);
    }
    if (setup.address.empty())
        return Fail(error, "a device needs an address");
    if (setup.port == 0)
        return Fail(error, "a device needs a port");
    if (setup.latencyMs < 0)
        return Fail(error, "latency must not be negative");
    if (setup.name.empty())
        setup.name = setup.address;
    // Must precede the serial, which contains the type, and the network and video steps, which
    // choose defaults by it.
    Take(setup.deviceType, DefaultType(setup.kind));
    if (!InRange(setup.deviceType, 0, 65535))
        return Fail(error, "device type out of range 0-65535");
    if (setup.serial.empty())
        setup.serial = MadeUpSerial(setup);
    if (setup.serial.size() > 48)
        return Fail(error, "serial number longer than 48 characters");
    for (const Registration& r : setup.registrations)
        if (r.server.empty() || r.port == 0 || r.name.empty())
            return Fail(error, "a registration needs a server, a port and a name");
    for (const UserAccount& u : setup.users)
        if (u.name.empty())
            return Fail(error, "a user needs a name");
    if (!CompleteDiscovery(setup, error) || !CompleteNetwork(setup, error))
        return false;

    if (HasVideo(setup.kind))
        return CompleteVideo(setup, error);
    if (setup.kind == DeviceKind::Decoder)
        return CompleteDecoder(setup, error);
    // The pool needs at least two different bounds; equal ports fail as well.
    if (setup.kind == DeviceKind::StreamServer &&
        (setup.privatePort == 0 || setup.lowerPort >= setup.upperPort))
        return Fail(error, "a stream-media server needs a private port and a port pool lower < upper");
    // Remaining kinds have no video, so open counts become 0.
    Take(setup.analogCount, 0);
    Take(setup.ipCount, 0);
    Take(setup.firstIpChannel, setup.startChannel + 32);
    Take(setup.zeroCount, 0);
    Take(setup.alarmInCount, 0);
    Take(setup.alarmOutCount, 0);
    if (!setup.disks.empty())
        return Fail(error, "only recorders hold disks");
    Take(setup.diskCount, 0);
    Take(setup.mainResolution, 0);
    return true;
}

} // namespace QuadrelSim
