#pragma once

#include "DataProcess/CIPParaBlock.h"
#include "InfoMgr/CHandle.h"

#include <cstdint>
#include <string>

namespace Vexmira
{
class CChannel;
class CStream;
} // namespace Vexmira

// What an NVR's IP channel must name to carry a camera of the program: the camera device's address,
// port, serial number and way of login, and the channel's number.
struct NVRCameraKey
{
    std::string strAddress;
    uint16_t nPort = 0;
    std::string strSerial;
    int iLoginType = 0; // 0 IP address, 1 host name, 2 IP server, 3 DDNS
    int iChannelNo = -1;
    int iChannelType = 0; // 2: a zero channel
    bool bValid = false;

    static NVRCameraKey Of(const Vexmira::CHandle<Vexmira::CChannel>& hChannel);
    static NVRCameraKey Of(const Vexmira::CHandle<Vexmira::CStream>& hStream);
};

enum class NVRMatchRule
{
    LinkPass, // the save's link pass: direct sources by the device's way of login
    Groups,   // the groups of a channel
    Table,    // the cameras offered for adding: IP server and DDNS sources by that way of login only
};

// Whether stream-source entry i of the block carries the camera.
bool NVREntryCarries(const Vexmira::CIPParaBlock& block, int i, const NVRCameraKey& key, NVRMatchRule rule);
// The first IP-channel entry the free-entry search and the lists start at: the first IP channel's index,
// never below 0 (an NVR reporting first channel 0 starts at entry 0).
int NVRFirstEntry(const Vexmira::CIPParaBlock& block);
