/*
 * Answers configuration commands with the values a simulated device holds before anything was set.
 * The kCommands table ties a pair of get and set codes to a block size, a scope and a filler. A
 * filler gets the device, an index whose meaning follows from the scope, and a raw block, and
 * writes the fields that differ from zero, so the block must arrive zeroed. What it writes comes
 * from fixed defaults and the device's setup, and some fillers take their values from the network
 * record or the RAID model instead of deriving them again. Find leads from a command code to its
 * row, and All hands out the whole table.
 */
#include "CConfigCatalog.h"

#include "CChannelConfigDefaults.h"
#include "CDeviceConfigDefaults.h"
#include "CSignedCertificate.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include "CStorageEffects.h"

#include <quadrel/QuadrelDecoder.h>
#include <quadrel/RaidModel.h>

#include <cstring>
#include <vector>

namespace QuadrelSim
{

namespace
{

using Channel = CChannelConfigDefaults;

// Lays a command's structure over the raw block without touching it. Unlike Init in the channel
// defaults it does not write the size field, so a filler that uses it sets the size itself. The
// block must have at least sizeof(T) bytes, which is why a row's size and its filler's structure
// have to change together.
template <typename T> T* As(uint8_t* block)
{
    return reinterpret_cast<T*>(block);
}

// Leaves the block as it came. It serves rows that can only be set, such as the time, and rows
// whose default answer is all zeros, such as the array space. A row needs a filler of this
// signature even when there is nothing to write.
void FillZeros(const CSimDevice&, int32_t, uint8_t*) {}

// A device lists the adapter its world file lays out; else the storage recorder comes with its demo
// array and other devices list nothing.
template <std::vector<uint8_t> (CRaidModel::*List)() const>
void FillRaidList(const CSimDevice& device, int32_t, uint8_t* block)
{
    const DeviceSetup& setup = device.Setup();
    // For a device with no adapter the untouched zero block is the empty list. The setup's own
    // adapter goes before the demo one, so a device of type 199 with a laid-out adapter does not
    // show the demo array.
    if (!setup.raid && setup.deviceType != 199)
        return;
    // The catalogue row picks the list method at compile time, so one body serves physical disks,
    // arrays and virtual disks. The model returns finished bytes and their number decides how much
    // is copied: it must stay within the size in the row, 2760, 1544 or 18440 bytes.
    const std::vector<uint8_t> bytes = ((setup.raid ? *setup.raid : CRaidModel::Demo()).*List)();
    std::memcpy(block, bytes.data(), bytes.size());
}

// The camera image block: picture levels in the middle, automatic white balance, 1/25 s exposure,
// automatic day/night switching with normal noise reduction, 50 Hz and the BNC output.
void FillCcdParam(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = As<QDR_CCDPARAM_CFG>(block);
    p->size = sizeof(QDR_CCDPARAM_CFG);
    // The levels that share the value 50 are set through their addresses. A new level field
    // belongs in this list, else it stays at 0, the bottom and not the middle. wdrLevel1 and
    // dnrLevel are set on their own below.
    for (uint8_t* level :
         {&p->brightness, &p->contrast, &p->sharpness, &p->saturation, &p->hue, &p->gain, &p->apertureLevel,
          &p->gammaLevel, &p->wdrLevel2, &p->wdrContrast, &p->dnrSpectral, &p->dnrTemporal})
        *level = 50;
    p->whiteBalanceMode = 1;
    p->whiteBalanceRedGain = p->whiteBalanceBlueGain = 128;
    // In microseconds: 1/25 s is 40000.
    p->exposureTime = 40000;
    p->wdrLevel1 = 8;
    p->dayNightMode = 2;
    p->dayToNight = p->nightToDay = p->filterTime = 1;
    p->backLightLevel = 1;
    p->dnrMode = 1;
    p->dnrLevel = 50;
    p->localOutput = 1;
}

// Brightness, contrast, saturation and hue in the middle of their range.
void FillVideoEffect(const CSimDevice&, int32_t, uint8_t* block)
{
    // Four 32-bit values make the 16 bytes that the catalogue row gives. This block has no size
    // field in front, so the levels start at its first byte.
    const uint32_t middle[4] = {6, 6, 6, 6};
    std::memcpy(block, middle, sizeof(middle));
}

// Device coordinates are twice the 352 x 288 preview's.
constexpr int MOTION_GRID_COLUMNS = 22;
// Spread over 704 x 576 device coordinates, the grid has cells of 32 x 32 (704 / 22 and 576 / 18),
// or 16 x 16 in the preview. Both constants also bound the loops that mark motion cells.
constexpr int MOTION_GRID_ROWS = 18;

// The date at the top left, the name under it, on every channel: texts shown later do not start on top
// of each other. Texts (FillShowString) follow the name.
void FillOsdPlaces(QDR_PICTURE_CFG* p)
{
    // Lines are 48 apart: date at 32, name at 80, and the first text of FillShowString at 128 when
    // the world file gives texts. Moving the name means moving that 128 too, or the texts run into
    // it.
    p->osdX = 32;
    p->osdY = 32;
    p->nameX = 32;
    p->nameY = 80;
}

// Applies what the world file says about a channel's picture on top of the defaults. The date and
// name are placed for every channel but become visible only here, since the show flags are
// otherwise zero. A motion rectangle without width or height leaves detection off and the
// sensitivity at 0.
void FillPictureSetup(const PictureSetup& picture, QDR_PICTURE_CFG* p)
{
    p->showOsd = picture.showDate ? 1 : 0;
    p->showName = picture.showName ? 1 : 0;
    if (picture.motionColumns <= 0 || picture.motionRows <= 0)
        return;
    // The rectangle is given in grid cells and cut off at the bottom and right edges: with
    // motionLeft 20 and 5 columns only columns 20 and 21 are marked. The top and left are used as
    // they come, so they have to be 0 or more.
    for (int r = picture.motionTop; r < picture.motionTop + picture.motionRows && r < MOTION_GRID_ROWS; ++r)
        for (int c = picture.motionLeft;
             c < picture.motionLeft + picture.motionColumns && c < MOTION_GRID_COLUMNS; ++c)
            p->motion.area[r][c] = 1;
    p->motion.sensitivity = static_cast<uint8_t>(picture.sensitivity);
    p->motion.enable = 1;
}

// Builds the picture block in two layers: name and text places for every channel, then the world
// file's picture if the channel has one. The order matters, because the second layer is meant to
// add to the first and may be absent.
void FillPictureCfg(const CSimDevice& device, int32_t channel, uint8_t* block)
{
    auto* p = As<QDR_PICTURE_CFG>(block);
    p->size = sizeof(QDR_PICTURE_CFG);
    CopyText(p->channelName, sizeof(p->channelName), device.ChannelName(channel), true);
    // Every channel has one of the four attributes; 0 is none of them.
    p->osdAttribute = 4;
    FillOsdPlaces(p);
    if (const PictureSetup* picture = device.Picture(channel))
        FillPictureSetup(*picture, p);
}

// Marks a channel to be recorded when the alarm input fires. The index is a place in the block,
// not a channel number: the device's own channels count from 0 and the IP channels from 32. An
// index outside 0 to 63 is dropped without notice.
void Link(QDR_ALARMIN_CFG* p, int index)
{
    if (index >= 0 && index < 64)
        p->recordChannels[index] = 1;
}

// Fills an alarm input's name and the channels it makes record. Numbers below 32 are the device's
// own inputs, described by number in the setup; from 32 on they are the inputs of its IP devices,
// found by their place in a list. An input that matches neither still answers a valid block, with
// handling on but no name and no linked channel.
void FillAlarmIn(const CSimDevice& device, int32_t input, uint8_t* block)
{
    const DeviceSetup& s = device.Setup();
    auto* p = As<QDR_ALARMIN_CFG>(block);
    p->size = sizeof(QDR_ALARMIN_CFG);
    p->handleAlarm = 1;
    if (input < 32)
    {
        bool described = false;
        for (const AlarmInSetup& a : s.alarmInputs)
        {
            // The search does not stop at the first match. If the setup describes an input twice,
            // the links of both entries add up and the later name replaces the earlier one.
            if (a.no != input)
                continue;
            described = true;
            CopyText(p->name, sizeof(p->name), a.name, true);
            // Setup channels carry the device's own numbering, so its first number is taken off:
            // with startChannel 1, channel 5 becomes index 4.
            for (int ch : a.linkedChannels)
                Link(p, ch - s.startChannel);
            // An input described without links falls back to the analog channel of the same index:
            // on a device with four analog channels input 3 records index 3, and input 4 records
            // nothing.
            if (a.linkedChannels.empty() && input < s.analogCount)
                Link(p, input);
        }
        // An input the setup does not mention gets the same pairing but keeps an empty name.
        if (!described && input < s.analogCount)
            Link(p, input);
        return;
    }
    // Input 40 is entry 8 of the IP alarm inputs. The branch above has returned for numbers below
    // 32, so the difference cannot be negative when it is cast.
    const size_t n = static_cast<size_t>(input - 32);
    if (n >= s.ipAlarmInputs.size())
        return;
    const IPAlarmInSetup& a = s.ipAlarmInputs[n];
    CopyText(p->name, sizeof(p->name), a.name, true);
    // An IP device may feed several slots, and each of them is linked. If the slots hold devices
    // 1, 1 and 2, an input of device 1 records indexes 32 and 33.
    const std::vector<int> devices = device.IpDeviceOfSlots();
    for (size_t slot = 0; slot < devices.size(); ++slot)
        if (devices[slot] == a.ipDevice)
            Link(p, 32 + static_cast<int>(slot));
}

void FillNetDisk(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = As<QDR_NETDISK_CFG>(block);
    p->size = sizeof(QDR_NETDISK_CFG);
    const auto& disks = device.Setup().netDisks;
    // The block has room for 16 entries and further disks are left out. Entries past the end of
    // the setup's list stay zero.
    for (size_t i = 0; i < disks.size() && i < 16; ++i)
    {
        p->entries[i].type = disks[i].type == NetDiskType::IpSan ? QDR_NETDISK_IPSAN : QDR_NETDISK_NAS;
        CopyText(p->entries[i].address, sizeof(p->entries[i].address), disks[i].address);
        CopyText(p->entries[i].directory, sizeof(p->entries[i].directory), disks[i].directory, true);
    }
}

void FillCompress(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = As<QDR_COMPRESS_CFG>(block);
    p->size = sizeof(QDR_COMPRESS_CFG);
    // Goes in as the second value of the main stream below. The initialisers are positional, so
    // they follow the field order of the structure; the bitrate code is the fifth value, 25 for
    // the main stream and 15 for the sub stream.
    const auto main = static_cast<uint8_t>(device.Setup().mainResolution);
    // Bitrates and frame rates are codes: 25 is 4096 kbit/s, 15 is 512 kbit/s, frame-rate code 0 is 25 fps.
    p->mainStream = {1, main, 0, 1, 25, 0, 50, 0, 0, 1, 1, 0, {}};
    // Event recording starts out with the same settings as the main stream. The copy has to come
    // after the main stream is complete.
    p->eventStream = p->mainStream;
    p->subStream = {0, 1, 0, 2, 15, 0, 50, 0, 0, 1, 1, 0, {}};
}

// Lists which input of which IP device sits in each slot. The slot itself is the index, so slots
// that are not named stay zero and gaps are kept. FillAlarmIn reads the same setup list by
// position instead, so the two views agree while the list is in slot order without gaps.
void FillIpAlarmIn(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = As<QDR_IPALARMIN_CFG>(block);
    p->size = sizeof(QDR_IPALARMIN_CFG);
    for (const IPAlarmInSetup& a : device.Setup().ipAlarmInputs)
    {
        p->entries[a.slot].ipDevice = static_cast<uint8_t>(a.ipDevice);
        p->entries[a.slot].input = static_cast<uint8_t>(a.input);
    }
}

// Describes the channels of a recorder in three steps: which analog channels are on, which IP
// devices it knows, and which device and channel feeds each IP slot. The slots refer to devices by
// number, so the device list and the stream list have to come from the same setup.
void FillIpPara(const CSimDevice& device, int32_t, uint8_t* block)
{
    const DeviceSetup& s = device.Setup();
    auto* p = As<QDR_IPPARA_CFG>(block);
    p->size = sizeof(QDR_IPPARA_CFG);
    p->analogChannels = static_cast<uint32_t>(s.analogCount);
    p->ipChannels = static_cast<uint32_t>(s.ipCount);
    p->firstIpChannel = static_cast<uint32_t>(device.FirstIpChannel());
    // All analog channels start enabled, and the channels the setup describes then override that.
    // In the reverse order a channel switched off in the setup would be switched on again. Channel
    // numbers count from 1 here: channel 3 is entry 2.
    for (int i = 0; i < s.analogCount; ++i)
        p->analogEnable[i] = 1;
    for (const ChannelSetup& c : s.channels)
        p->analogEnable[c.no - 1] = c.enabled ? 1 : 0;

    const auto ipDevices = device.IpDevices();
    for (size_t d = 0; d < ipDevices.size() && d < 64; ++d)
    {
        QDR_IPDEVICE_INFO& info = p->ipDevices[d];
        info.enable = 1;
        const std::string& address = ipDevices[d].first;
        // A colon tells an IPv6 text from a dotted IPv4 one, and only the matching field is
        // filled. The port is kept separately in the pair, so it does not bring a colon into the
        // address.
        if (address.find(':') != std::string::npos)
            CopyText(info.ipv6, sizeof(info.ipv6), address);
        else
            CopyText(info.ipv4, sizeof(info.ipv4), address);
        info.port = ipDevices[d].second;
        // The recorder logs in to a world camera with the camera's own account.
        if (const CSimDevice* camera = CSimWorld::Instance().AnsweringDevice(address, info.port))
        {
            // A camera without accounts leaves name and password empty. Otherwise the first
            // account is taken, the one that FillUsers gives every right when the setup names
            // none. An address where no world device answers also leaves both fields empty.
            if (!camera->Setup().users.empty())
            {
                CopyText(info.userName, sizeof(info.userName), camera->Setup().users.front().name);
                CopyText(info.password, sizeof(info.password), camera->Setup().users.front().password);
            }
        }
    }
    // One number per IP slot, in the order of ipSources: the loop uses the same j for both lists,
    // so they must stay parallel. 0 is reserved for a slot without a device.
    const std::vector<int> deviceOfSlot = device.IpDeviceOfSlots();
    for (size_t j = 0; j < deviceOfSlot.size() && j < 64; ++j)
    {
        QDR_STREAM_MODE& stream = p->streams[j];
        stream.sourceType = 0;
        if (deviceOfSlot[j] == 0)
            continue; // an empty slot
        // An offline source is only disabled. Its device and channel are still listed, so the slot
        // remains recognisable as assigned and not as empty.
        stream.enable = s.ipSources[j].online ? 1 : 0;
        stream.ipDevice = static_cast<uint8_t>(deviceOfSlot[j]);
        stream.channel = static_cast<uint8_t>(s.ipSources[j].channel);
    }
}

void FillZeroChan(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = As<QDR_ZEROCHAN_CFG>(block);
    p->size = sizeof(QDR_ZEROCHAN_CFG);
    p->enable = 1;
    // Codes, not figures: 19 is 1024 kbps, 0 the full frame rate.
    p->videoBitrate = 19;
    p->frameRate = 0;
}

// The mosaic of every tile, none enlarged.
void FillZeroZoom(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = As<QDR_ZERO_ZOOM_CFG>(block);
    p->size = sizeof(QDR_ZERO_ZOOM_CFG);
    p->zoomFlag = 1;
}

// The size is the only value that is not zero in the default.
void FillIntelligent(const CSimDevice&, int32_t, uint8_t* block)
{
    As<QDR_INTELLIGENT_CFG>(block)->size = sizeof(QDR_INTELLIGENT_CFG);
}

void FillTrackZoom(const CSimDevice&, int32_t, uint8_t* block)
{
    auto* p = As<QDR_TRACK_ZOOM_CFG>(block);
    p->size = sizeof(QDR_TRACK_ZOOM_CFG);
    p->zoomRatio = 5;
}

void FillDisks(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = As<QDR_HDCFG>(block);
    p->size = sizeof(QDR_HDCFG);
    const DeviceSetup& setup = device.Setup();
    // A laid-out adapter decides by itself which disks the device shows, depending on whether RAID
    // is switched on, so the plain disk list of the setup is not used as well.
    if (setup.raid)
    {
        CStorageEffects::ListAdapterDisks(*setup.raid, setup.raidEnabled, block);
        return;
    }
    const auto& disks = setup.disks;
    p->diskCount = static_cast<uint32_t>(disks.size());
    for (size_t i = 0; i < disks.size() && i < 33; ++i)
    {
        // Disks are numbered from 0 in the order of the setup. Capacity and free space pass
        // through in MB without conversion.
        p->disks[i].diskNo = static_cast<uint32_t>(i);
        p->disks[i].capacity = static_cast<uint32_t>(disks[i].capacityMb);
        p->disks[i].freeSpace = static_cast<uint32_t>(disks[i].freeMb);
    }
}

// A bonded device runs its first bond, fault tolerant on LAN1, under the device's own address.
void FillBonding(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = As<QDR_NETWORK_BONDING>(block);
    p->size = sizeof(QDR_NETWORK_BONDING);
    p->enable = device.Setup().bonding > 0 ? 1 : 0;
    p->written = 1;
    // Without a bond the rest stays zero, so no address is reported for a bond that does not run.
    // The written flag is set in both cases.
    if (p->enable == 0)
        return;
    // The network record is built in a zeroed buffer of its own, as its filler expects, and the
    // bond takes its values from there. A change to the defaults of the network record thus
    // reaches the bond without a second edit. The -1 stands in for the channel index, which a
    // device-wide block has no use for.
    std::vector<uint8_t> net(sizeof(QDR_NETCFG_V30), 0);
    CDeviceConfigDefaults::NetCfg(device, -1, net.data());
    const auto* n = reinterpret_cast<const QDR_NETCFG_V30*>(net.data());
    p->bond.state = 1; // applied
    p->bond.ethernet = n->ethernet[0];
    p->bond.gateway = n->gateway;
}

// The cards of the network record, each on its own: LAN1 on the device's address, its ports and
// multicast as the network record has them.
void FillNetworkCards(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = As<QDR_NETCFG_MULTI>(block);
    p->size = sizeof(QDR_NETCFG_MULTI);
    p->cardCount = static_cast<uint8_t>(device.Setup().networkCards);
    // The same detour as in FillBonding: the values are read from a fresh network record, so both
    // commands report the same addresses and ports.
    std::vector<uint8_t> net(sizeof(QDR_NETCFG_V30), 0);
    CDeviceConfigDefaults::NetCfg(device, -1, net.data());
    const auto* n = reinterpret_cast<const QDR_NETCFG_V30*>(net.data());
    // Both cards are copied whatever the card count says; what the second one holds is up to the
    // network record.
    for (int c = 0; c < 2; ++c)
    {
        QDR_NETCARD_CFG& card = p->cards[c];
        const QDR_ETHERNET_V30& e = n->ethernet[c];
        card.address = e.address;
        card.mask = e.mask;
        card.netInterface = e.netInterface;
        card.mtu = e.mtu;
        std::memcpy(card.mac, e.mac, sizeof(card.mac));
    }
    // The record has one gateway and one pair of DNS servers for the whole device. They go to the
    // first card, and the second keeps zeros there.
    p->cards[0].gateway = n->gateway;
    p->cards[0].dns1 = n->dns1;
    p->cards[0].dns2 = n->dns2;
    p->alarmHost = n->alarmHost;
    // The device port is stored per card in the record but once in this block, so LAN1's counts.
    p->devicePort = n->ethernet[0].devicePort;
    p->httpPort = n->httpPort;
    p->multicast = n->multicast;
}

// The accounts of the setup: the first one holds every right, the others parameters-free logs and
// status (2 and 4) unless the setup names their rights.
void FillUsers(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = As<QDR_USER_CFG>(block);
    p->size = sizeof(QDR_USER_CFG);
    const auto& users = device.Setup().users;
    for (size_t i = 0; i < users.size() && i < 32; ++i)
    {
        QDR_USER_INFO& u = p->users[i];
        CopyText(u.name, sizeof(u.name), users[i].name, true);
        CopyText(u.password, sizeof(u.password), users[i].password, true);
        // A copy, because an empty list is filled in below and the setup must stay as it is.
        std::vector<int> rights = users[i].rights;
        // The fallback looks only at an empty list. Even the first account is held to its own
        // rights once the setup names some.
        if (rights.empty() && i == 0)
            for (int r = 0; r < 32; ++r)
                rights.push_back(r);
        else if (rights.empty())
            rights = {2, 4};
        // A right is an index into both the remote and the local table, and numbers outside 0 to
        // 31 are skipped: {3, 40} grants right 3 alone.
        for (int r : rights)
            if (r >= 0 && r < 32)
                u.remoteRight[r] = u.localRight[r] = 1;
        // A negative type means the setup gives none: the first account then becomes 255 and the
        // others 1. A type of 0 counts as given and is kept.
        u.userType = static_cast<uint8_t>(users[i].type >= 0 ? users[i].type : (i == 0 ? 255 : 1));
    }
}

// Every port a transparent channel at 9600 8N1; the encode servers (200) drive a PTZ through theirs.
void FillSerial(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = As<QDR_RS232_CFG>(block);
    p->size = sizeof(QDR_RS232_CFG);
    for (QDR_RS232_PORT& port : p->ports)
    {
        port.baudRate = 7;
        // A code, not a number of bits: 3 stands for eight. Stop bits and parity are the zeros
        // already in the block.
        port.dataBits = 3;
        port.workMode = device.Setup().deviceType == 200 ? 3 : 1;
    }
}

// An audio warning for each exception type the device reports: the encode servers (200) know three.
void FillExceptions(const CSimDevice& device, int32_t, uint8_t* block)
{
    auto* p = As<QDR_EXCEPTION_CFG>(block);
    p->size = sizeof(QDR_EXCEPTION_CFG);
    static const int few[] = {1, 2, 4};
    // The handler's index is the exception type itself. For type 200 handlers 1, 2 and 4 are set,
    // and the zeros in 0, 3 and 5 to 7 show the types it does not know.
    if (device.Setup().deviceType == 200)
    {
        for (int t : few)
            p->handlers[t].handleType = 0x02;
        return;
    }
    for (int t = 0; t < 8; ++t)
        p->handlers[t].handleType = 0x02;
}

using D = CDeviceConfigDefaults;

// One row per block: get code, set code, bytes, scope, a flag, the filler and up to two more
// flags, which take the defaults of ConfigCommand where a row leaves them out. A 0 as get code
// marks a block that can only be set, a 0 as set code one that can only be read. Codes must be
// unique across both columns, because Find stops at the first match and a repeated code would hide
// the later row. Two rows may share a filler, as the FTP blocks 134 and 6103 do.
const ConfigCommand kCommands[] = {
    {QDR_GET_DEVICE_PARAM, QDR_SET_DEVICE_PARAM, sizeof(QDR_DEVICE_PARAM), ConfigScope::Device, true,
     D::DeviceParam},
    {0, QDR_SET_TIME, sizeof(QDR_TIME), ConfigScope::Device, true, FillZeros},
    {QDR_GET_INTELLIGENT_CFG, QDR_SET_INTELLIGENT_CFG, sizeof(QDR_INTELLIGENT_CFG), ConfigScope::Device,
     false, FillIntelligent},
    {QDR_GET_TRACK_ZOOM_CFG, QDR_SET_TRACK_ZOOM_CFG, sizeof(QDR_TRACK_ZOOM_CFG), ConfigScope::VideoChannel,
     false, FillTrackZoom},
    {QDR_GET_PICTURE_CFG, QDR_SET_PICTURE_CFG, sizeof(QDR_PICTURE_CFG), ConfigScope::VideoChannel, false,
     FillPictureCfg},
    {QDR_GET_ALARMIN_CFG, QDR_SET_ALARMIN_CFG, sizeof(QDR_ALARMIN_CFG), ConfigScope::AlarmInput, false,
     FillAlarmIn},
    {QDR_GET_NETDISK_CFG, QDR_SET_NETDISK_CFG, sizeof(QDR_NETDISK_CFG), ConfigScope::Device, false,
     FillNetDisk},
    {QDR_GET_COMPRESS_CFG, QDR_SET_COMPRESS_CFG, sizeof(QDR_COMPRESS_CFG), ConfigScope::VideoChannel, false,
     FillCompress},
    {QDR_GET_IPALARMIN_CFG, 0, sizeof(QDR_IPALARMIN_CFG), ConfigScope::Device, false, FillIpAlarmIn},
    {QDR_GET_HDCFG, 1055, sizeof(QDR_HDCFG), ConfigScope::Device, false, FillDisks},
    {QDR_GET_NETCFG_MULTI, 1162, sizeof(QDR_NETCFG_MULTI), ConfigScope::Device, false, FillNetworkCards},
    {QDR_GET_NETWORK_BONDING, 1255, sizeof(QDR_NETWORK_BONDING), ConfigScope::Device, false, FillBonding},
    {QDR_GET_IPPARA_CFG, QDR_SET_IPPARA_CFG, sizeof(QDR_IPPARA_CFG), ConfigScope::Device, false, FillIpPara},
    {QDR_GET_ZEROCHAN_CFG, QDR_SET_ZEROCHAN_CFG, sizeof(QDR_ZEROCHAN_CFG), ConfigScope::ZeroChannel, false,
     FillZeroChan},
    {QDR_GET_ZERO_ZOOM, QDR_SET_ZERO_ZOOM, sizeof(QDR_ZERO_ZOOM_CFG), ConfigScope::ZeroChannel, false,
     FillZeroZoom},
    // Blocks of the calls of their own.
    {KEY_GET_RTSP, KEY_SET_RTSP, sizeof(QDR_RTSPCFG), ConfigScope::Device, false, D::Rtsp},
    {KEY_GET_SCALE, KEY_SET_SCALE, sizeof(QDR_SCALECFG), ConfigScope::Device, false, D::Scale},
    // Decoders list the protocols of the cameras they can decode.
    {KEY_IPC_PROTOCOLS, 0, sizeof(QDR_IPC_PROTO_LIST), ConfigScope::Device, true, D::IpcProtocols},
    {KEY_UPNP_NAT, 0, 3992, ConfigScope::Device, false, D::SizeOnly<3992>},
    {KEY_GET_ATM_FRAME, KEY_SET_ATM_FRAME, sizeof(QDR_ATM_FRAME_FORMAT), ConfigScope::Device, false,
     D::AtmFrame},
    {KEY_ATM_PROTOCOL, 0, sizeof(QDR_ATM_PROTOCOL), ConfigScope::Device, false, D::AtmProtocols},
    {KEY_PD_LIST, 0, 2760, ConfigScope::Device, false, FillRaidList<&CRaidModel::PhysicalDiskList>, true},
    {KEY_ARRAY_LIST, 0, 1544, ConfigScope::Device, false, FillRaidList<&CRaidModel::ArrayList>, true},
    {KEY_VD_LIST, 0, 18440, ConfigScope::Device, false, FillRaidList<&CRaidModel::VirtualDiskList>, true},
    {KEY_ARRAY_SPACE, 0, 2052, ConfigScope::Device, false, FillZeros},
    {KEY_PTZ_PROTOCOLS, 0, sizeof(QDR_PTZ_PROTOCOL_LIST), ConfigScope::Device, false, D::PtzProtocols},
    {KEY_PTZ_PROTOCOLS_EX, 0, sizeof(QDR_PTZ_PROTOCOL_LIST), ConfigScope::VideoChannel, false,
     D::PtzProtocols},
    {KEY_GET_VIDEO_EFFECT, KEY_SET_VIDEO_EFFECT, 16, ConfigScope::VideoChannel, false, FillVideoEffect},
    // Blocks of the configuration dialogs.
    {1100, 1101, sizeof(QDR_DEVICECFG_V40), ConfigScope::Device, false, D::DeviceCfgV40, false, false},
    {1000, 1001, sizeof(QDR_NETCFG_V30), ConfigScope::Device, false, D::NetCfg, false, false},
    {1010, 1011, sizeof(QDR_DDNSCFG), ConfigScope::Device, false, D::Ddns, false, false},
    {224, 225, sizeof(QDR_NTPCFG), ConfigScope::Device, false, D::Ntp, false, false},
    {128, 129, sizeof(QDR_ZONE_DST_CFG), ConfigScope::Device, false, D::ZoneDst, false, false},
    {1012, 1013, sizeof(QDR_EMAILCFG), ConfigScope::Device, false, D::Email, false, true},
    {134, 135, sizeof(QDR_FTPCFG), ConfigScope::Device, false, D::Ftp, false, false},
    {6103, 6104, sizeof(QDR_FTPCFG), ConfigScope::Device, false, D::Ftp, false, false},
    {1114, 1115, sizeof(QDR_SNMPCFG), ConfigScope::Device, false, D::Snmp, false, false},
    {6111, 6112, sizeof(QDR_UPNPCFG), ConfigScope::Device, false, D::Upnp, false, false},
    {6114, 6115, sizeof(QDR_POECFG), ConfigScope::Device, false, D::Poe, false, false},
    {6130, 6131, sizeof(QDR_BONJOUR_CFG), ConfigScope::Device, false, D::Bonjour, false, true},
    {6132, 6133, sizeof(QDR_QOS_CFG), ConfigScope::Device, false, D::Qos, false, true},
    {6134, 6135, sizeof(QDR_HTTPS_CFG), ConfigScope::Device, false, D::Https, false, true},
    {6136, 6137, sizeof(QDR_HTTPS_CERT_CFG), ConfigScope::Device, false, D::HttpsCertificates, false, true},
    {KEY_SIGNED_CERTIFICATE, 0, CSignedCertificate::BLOCK_BYTES, ConfigScope::Device, false, FillZeros},
    {307, 306, sizeof(QDR_WIFICFG), ConfigScope::Device, false, D::Wifi, false, true},
    {309, 308, sizeof(QDR_WIFI_WORKMODE), ConfigScope::Device, false, D::SizeOnly<sizeof(QDR_WIFI_WORKMODE)>,
     false, true},
    {305, 0, sizeof(QDR_WIFI_APLIST), ConfigScope::Device, false, D::WifiAccessPoints, false, false},
    {3218, 3219, sizeof(QDR_WPSCFG), ConfigScope::Device, false, D::SizeOnly<sizeof(QDR_WPSCFG)>, false,
     false},
    {3221, 0, sizeof(QDR_WPS_PIN), ConfigScope::Device, false, D::WpsPin, false, false},
    {155649, 155650, sizeof(QDR_MENU_OUTPUT_CFG), ConfigScope::Device, false, D::MenuOutput, false, false},
    {6005, 6006, sizeof(QDR_SYNC_IPC_CFG), ConfigScope::Device, false, D::SizeOnly<sizeof(QDR_SYNC_IPC_CFG)>,
     false, false},
    {6009, 0, sizeof(QDR_NET_USING_INFO), ConfigScope::Device, false, D::NetUsing, false, false},
    {1006, 1007, sizeof(QDR_USER_CFG), ConfigScope::Device, false, FillUsers, false, false},
    {1034, 1035, sizeof(QDR_EXCEPTION_CFG), ConfigScope::Device, false, FillExceptions, false, false},
    {1036, 1037, sizeof(QDR_RS232_CFG), ConfigScope::Device, false, FillSerial, false, false},
    {1056, 1057, sizeof(QDR_HDGROUP_CFG), ConfigScope::Device, false, D::HdGroups, false, false},
    {6109, 6110, sizeof(QDR_DRAW_FRAME_CFG), ConfigScope::Device, false,
     D::SizeOnly<sizeof(QDR_DRAW_FRAME_CFG)>, false, false},
    {6120, 6121, sizeof(QDR_ESATA_MINISAS_CFG), ConfigScope::Device, false,
     D::SizeOnly<sizeof(QDR_ESATA_MINISAS_CFG)>, false, false},
    {1134, 1135, sizeof(QDR_RAID_ADAPTER_INFO), ConfigScope::Device, false, D::RaidAdapter, true, false},
    {6001, 6002, sizeof(QDR_RAID_SWITCH_CFG), ConfigScope::Device, false, D::RaidSwitch, true, false},
    {1060, 0, sizeof(QDR_IPPARA_CFG_V30), ConfigScope::Device, false, D::IpParaV30, false, false},
    // A decoder's scheduled restart: off, Monday 00:00.
    {1710, 1711, sizeof(QDR_AUTO_REBOOT_CFG), ConfigScope::Device, true,
     D::SizeOnly<sizeof(QDR_AUTO_REBOOT_CFG)>, false, false},
    {0, 6008, sizeof(QDR_IPC_PASSWORD), ConfigScope::IpChannel, false, FillZeros, false, false},
    {0, 6012, sizeof(QDR_IPC_NETCFG), ConfigScope::IpChannel, false, FillZeros, false, false},
    {1104, 1105, sizeof(QDR_ZERO_PREVIEW_CFG), ConfigScope::Device, false, D::ZeroPreview, false, false},
    {3209, 3210, sizeof(QDR_AUX_ALARM_CFG), ConfigScope::FixedOne, false, D::AuxAlarms, false, false},
    {1028, 0, sizeof(QDR_VIDEOOUT_CFG), ConfigScope::Device, false, D::VideoOut, false, false},
    {1052, 0, sizeof(QDR_IPALARMOUT_CFG), ConfigScope::Device, false, D::SizeOnly<sizeof(QDR_IPALARMOUT_CFG)>,
     false, false},
    {6116, 6117, sizeof(QDR_CUSTOM_PROTOCOL), ConfigScope::Protocol, false, D::CustomProtocol, false, false},
    {1067, 1068, sizeof(QDR_CCDPARAM_CFG), ConfigScope::Device, false, FillCcdParam, true, false},
    {QDR_GET_ALARMIN_HOLIDAY_CFG, QDR_SET_ALARMIN_HOLIDAY_CFG, sizeof(QDR_HOLIDAY_SCHED_CFG),
     ConfigScope::AlarmInput, false, Channel::FillHolidaySchedule, false, false},
    {QDR_GET_ALARMOUT_CFG, QDR_SET_ALARMOUT_CFG, sizeof(QDR_ALARMOUT_CFG), ConfigScope::AlarmOutput, false,
     Channel::FillAlarmOut, false, false},
    {QDR_GET_ALARMOUT_HOLIDAY_CFG, QDR_SET_ALARMOUT_HOLIDAY_CFG, sizeof(QDR_HOLIDAY_SCHED_CFG),
     ConfigScope::AlarmOutput, false, Channel::FillAlarmOutHoliday, false, false},
    {QDR_GET_EFFECT_MODE_CFG, QDR_SET_EFFECT_MODE_CFG, sizeof(QDR_EFFECT_MODE_CFG), ConfigScope::VideoChannel,
     false, Channel::FillEffectMode, false, false},
    {QDR_GET_ACCESS_CAMERA_CFG, 0, sizeof(QDR_ACCESS_CAMERA_CFG), ConfigScope::VideoChannel, false,
     Channel::FillAccessCamera, true, false},
    {QDR_GET_AUDIO_ENCODE_CFG, QDR_SET_AUDIO_ENCODE_CFG, sizeof(QDR_AUDIO_ENCODE_CFG),
     ConfigScope::VideoChannel, false, Channel::FillAudioEncode, false, false},
    {QDR_GET_AUDIO_IN_CFG, QDR_SET_AUDIO_IN_CFG, sizeof(QDR_AUDIO_IN_CFG), ConfigScope::VideoChannel, false,
     Channel::FillAudioIn, false, false},
    {QDR_GET_RECORD_CFG, QDR_SET_RECORD_CFG, sizeof(QDR_RECORD_CFG), ConfigScope::VideoChannel, false,
     Channel::FillRecord, false, true},
    {QDR_GET_HOLIDAY_RECORD_CFG, QDR_SET_HOLIDAY_RECORD_CFG, sizeof(QDR_HOLIDAY_RECORD_CFG),
     ConfigScope::VideoChannel, false, Channel::FillHolidayRecord, false, true},
    {QDR_GET_SNAPSHOT_SCHED_CFG, QDR_SET_SNAPSHOT_SCHED_CFG, sizeof(QDR_SNAPSHOT_SCHED_CFG),
     ConfigScope::VideoChannel, false, Channel::FillSnapshotSchedule, false, true},
    {QDR_GET_CAPTURE_CFG, QDR_SET_CAPTURE_CFG, sizeof(QDR_CAPTURE_CFG), ConfigScope::VideoChannel, false,
     Channel::FillCapture, false, true},
    {QDR_GET_STREAM_CABAC_CFG, QDR_SET_STREAM_CABAC_CFG, sizeof(QDR_STREAM_CABAC_CFG),
     ConfigScope::VideoChannel, false, Channel::FillStreamCabac, false, true},
    {QDR_GET_SHOWSTRING_CFG, QDR_SET_SHOWSTRING_CFG, sizeof(QDR_SHOWSTRING_CFG), ConfigScope::VideoChannel,
     false, Channel::FillShowString, false, false},
    {QDR_GET_PTZ_DECODER_CFG, QDR_SET_PTZ_DECODER_CFG, sizeof(QDR_PTZ_DECODER_CFG), ConfigScope::VideoChannel,
     false, Channel::FillPtzDecoder, false, false},
    {QDR_GET_DISK_QUOTA_CFG, QDR_SET_DISK_QUOTA_CFG, sizeof(QDR_DISK_QUOTA_CFG), ConfigScope::VideoChannel,
     false, Channel::FillDiskQuota, false, false},
    {QDR_GET_CHAN_NIC_CFG, QDR_SET_CHAN_NIC_CFG, sizeof(QDR_CHAN_NIC_CFG), ConfigScope::VideoChannel, false,
     Channel::FillChannelNic, false, false},
    {QDR_GET_MOTION_HOLIDAY_CFG, QDR_SET_MOTION_HOLIDAY_CFG, sizeof(QDR_HOLIDAY_SCHED_CFG),
     ConfigScope::VideoChannel, false, Channel::FillHolidaySchedule, false, true},
    {QDR_GET_VIDEOLOSS_HOLIDAY_CFG, QDR_SET_VIDEOLOSS_HOLIDAY_CFG, sizeof(QDR_HOLIDAY_SCHED_CFG),
     ConfigScope::VideoChannel, false, Channel::FillHolidaySchedule, false, true},
    {QDR_GET_TAMPER_HOLIDAY_CFG, QDR_SET_TAMPER_HOLIDAY_CFG, sizeof(QDR_HOLIDAY_SCHED_CFG),
     ConfigScope::VideoChannel, false, Channel::FillHolidaySchedule, false, true},
    {QDR_GET_HOLIDAY_CFG, QDR_SET_HOLIDAY_CFG, sizeof(QDR_HOLIDAY_CFG), ConfigScope::Device, false,
     Channel::FillHolidays, false, false},
};

} // namespace

// Returns the rows in table order. The vector is new on each call, but its pointers lead into the
// constant table: they stay valid for the whole run and must not be deleted.
std::vector<const ConfigCommand*> CConfigCatalog::All()
{
    std::vector<const ConfigCommand*> all;
    for (const ConfigCommand& c : kCommands)
        all.push_back(&c);
    return all;
}

// Looks a command up by either of its codes and returns its row, or null when no row has it. For
// example, 1011 finds the row of 1010 and reports a set.
const ConfigCommand* CConfigCatalog::Find(uint32_t command, bool* isSet)
{
    // 0 fills the place of a missing get or set code. Without this test a search for 0 would match
    // the first row that lacks one of them.
    if (command == 0)
        return nullptr;
    for (const ConfigCommand& c : kCommands)
    {
        if (c.getCommand == command || c.setCommand == command)
        {
            // The caller may pass null when the direction does not matter. The flag is written
            // only on a match, so after a null result it still holds the caller's value.
            if (isSet)
                *isSet = c.setCommand == command;
            return &c;
        }
    }
    return nullptr;
}

} // namespace QuadrelSim
