#include "CCapabilityProfiles.h"

#include "CConfigCatalog.h"

namespace QuadrelSim
{

namespace
{

constexpr uint32_t Abilities(std::initializer_list<int> numbers)
{
    uint32_t bits = 0;
    for (int n : numbers)
        bits |= 1u << n;
    return bits;
}

// Resolution names as the devices send them: "name:index" pairs.
constexpr const char* SD = "CIF:1,4CIF:2,QCIF:3,DCIF:6";
constexpr const char* HD = "720P:19,1080P:27,4CIF:2,VGA:16";
constexpr const char* SUB = "CIF:1,QCIF:3";

const CapabilityProfile ROWS[] = {
    // The Lobby DVR has no list form of the camera parameters: 9 answers 23, 5 is used.
    {65, Abilities({1, 3, 4, 5, 8, 10, 13, 14, 15}), false, false, false, false, false, false, false, 1, SD,
     SUB},
    {196, Abilities({1, 3, 4, 8, 9, 10, 11, 13, 14, 15}), false, false, false, false, false, false, false, 1,
     HD, SUB},
    {199, Abilities({1, 3, 4, 7, 8, 9, 10, 11, 13, 14, 15}), false, false, false, false, false, true, false,
     1, HD, SUB},
    // A recorder with a second FTP server and timed capture, whose pictures are searched remotely.
    {188, Abilities({1, 3, 4, 8, 9, 10, 11, 13, 14, 15}), false, false, false, false, false, false, false, 1,
     HD, SUB},
    {202, Abilities({1, 3, 8, 9, 10, 11, 13, 14, 15}), false, false, false, false, false, false, false, 0, HD,
     SUB},
    {31, Abilities({1, 2, 3, 4, 8, 9, 10, 13, 14, 15}), true, true, true, true, true, false, false, 1, HD,
     SUB},
    {43, Abilities({1, 3, 8, 9, 10, 14, 15}), false, false, false, false, false, false, false, 1, SD, SUB},
    // This camera sets its picture one value at a time ("selfDefine").
    {205, Abilities({1, 3, 4, 8, 9, 10, 13, 14, 15}), false, false, false, false, false, false, true, 1, HD,
     SUB, nullptr, true},
    // The encode server lists its resolutions as quality steps and its frame rates as codes.
    {705, Abilities({8}), false, false, false, false, false, false, false, 1, "QCIF:3,CIF:1,720P:19,1080P:27",
     SUB, "0,1,5,10,14,17"},
    {2301, Abilities({1, 8}), false, false, false, false, false, false, false, 1, HD, SUB},
    // The encode server answers its basic and alarm abilities only.
    {200, Abilities({1, 8, 10}), false, false, false, false, false, false, false, 1, SD, SUB},
    // The ATM recorder: the encoder's abilities.
    {118, Abilities({1, 3, 4, 5, 8, 9, 10, 13, 14, 15}), false, false, false, false, false, false, false, 1,
     SD, SUB},
};

const int TYPES[] = {65, 196, 199, 188, 202, 31, 43, 205, 705, 2301, 200, 118};

const CapabilityProfile ENCODER = {
    -1, Abilities({1, 3, 4, 5, 8, 9, 10, 13, 14, 15}), false, false, false, false, false, false, false, 1, SD,
    SUB};
const CapabilityProfile CAMERA = {
    -1, Abilities({1, 3, 4, 8, 9, 10, 13, 14, 15}), false, false, false, false, false, false, false, 1, HD,
    SUB};
const CapabilityProfile NVR = {
    -1, Abilities({1, 3, 8, 9, 10, 11, 13, 14, 15}), false, false, false, false, false, false, false, 0, HD,
    SUB};
const CapabilityProfile NONE = {};

} // namespace

const CapabilityProfile& ProfileOf(const DeviceSetup& setup)
{
    for (const CapabilityProfile& row : ROWS)
    {
        if (row.deviceType == setup.deviceType)
            return row;
    }
    switch (setup.kind)
    {
    case DeviceKind::Encoder:
        return ENCODER;
    case DeviceKind::Camera:
        return CAMERA;
    case DeviceKind::NVR:
        return NVR;
    default:
        return NONE; // decoders and servers answer no capability document
    }
}

bool HasRaidAdapter(const DeviceSetup& setup)
{
    return ProfileOf(setup).raid || setup.raid != nullptr;
}

bool HasPoe(const DeviceSetup& setup)
{
    return setup.poe >= 0 ? setup.poe > 0 : setup.kind == DeviceKind::NVR;
}

bool LacksCommand(const DeviceSetup& setup, uint32_t key)
{
    const CapabilityProfile& profile = ProfileOf(setup);
    const int type = setup.deviceType;
    switch (key)
    {
    case 128: // daylight saving time: the Lobby DVR has none
        return type == 65;
    case 1710: // a decoder's scheduled restart, as its ability 608 tells
        return setup.kind != DeviceKind::Decoder || !setup.autoReboot;
    case 307: // Wi-Fi and its access points
    case 309:
    case 305:
        return !profile.wifi;
    case 3218: // WPS
    case 3221:
        return !profile.wps;
    case 1134: // RAID adapter and switch, and the adapter's lists
    case 6001:
    case KEY_PD_LIST:
    case KEY_ARRAY_LIST:
    case KEY_VD_LIST:
    case KEY_ARRAY_SPACE:
        return !HasRaidAdapter(setup);
    case QDR_GET_INTELLIGENT_CFG: // intelligent analysis and tracking zoom: the tracking cameras only
    case QDR_GET_TRACK_ZOOM_CFG:
        return type != 43;
    case 1004: // recording schedules and motion detection: the plain cameras (32) have none
    case 1252:
    case 1280:
    case 1282:
    case 6118:
    case 1242: // holiday arming of the detections
    case 1244:
    case 1246:
        return type == 32;
    case 6103: // the second FTP block of one family
        return type != 188 && type != 189 && type != 2004;
    default:
        return false;
    }
}

const int* ProfiledTypes(int* count)
{
    *count = static_cast<int>(sizeof(TYPES) / sizeof(TYPES[0]));
    return TYPES;
}

} // namespace QuadrelSim
