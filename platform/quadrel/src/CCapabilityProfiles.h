#pragma once
// What each device type says it can do: one row per type that the capability documents are made from.

#include <quadrel/SimControl.h>

#include <cstdint>

namespace QuadrelSim
{

struct CapabilityProfile
{
    int deviceType = -1;    // -1: the row of a kind
    uint32_t abilities = 0; // bit n set: ability n is answered (1-15)
    bool wifi = false;      // network-setting ability, Wi-Fi flag
    bool wps = false;
    bool pir = false; // auxiliary alarms of the alarm ability
    bool wireless = false;
    bool callHelp = false;
    bool raid = false;
    bool compressionBlock = false; // answers the binary compression ability (1024)
    int audioIn = 1;               // audio inputs per video channel device
    const char* mainResolutions = "";
    const char* subResolutions = "";
    const char* mainFrameRates = nullptr; // frame-rate codes the main stream lists, when it lists them
    bool pictureModes = false;            // the picture ability lists effect modes, "selfDefine" among them
};

// The row of the device's type, else the row of its kind.
const CapabilityProfile& ProfileOf(const DeviceSetup& setup);
// Whether the device lacks a configuration command (the key of its catalog row): such calls answer 23.
bool LacksCommand(const DeviceSetup& setup, uint32_t key);
// A RAID adapter: the type's profile has one, or the world file laid one out.
bool HasRaidAdapter(const DeviceSetup& setup);
// PoE ports with an internal network of their own: as the setup says, else the NVRs.
bool HasPoe(const DeviceSetup& setup);
// Every type that has a row of its own, in row order.
const int* ProfiledTypes(int* count);

} // namespace QuadrelSim
