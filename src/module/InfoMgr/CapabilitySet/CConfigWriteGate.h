#pragma once

#include "InfoMgr/UserMgr/RightKind.h"

#include <cstdint>
#include <functional>

namespace Vexmira
{

// Checks the signed-in user's rights before any change reaches a device: every configuration set,
// remote control, reboot, restore and changing device operation asks it first, and a refusal sends
// nothing. The module installs the checks at start; without them (the SDK's own tests) all pass.
class CConfigWriteGate
{
public:
    static constexpr int ERR_NO_PRIVILEGE = 2; // the SDK's own number for a missing privilege

    struct tagChecks
    {
        std::function<bool()> signedIn;
        // A device or client right of the signed-in user, for the device of a login.
        std::function<bool(RightKind, int32_t iUserID)> hasRight;
        // A camera right on a camera bound to that login's channel.
        std::function<bool(RightKind, int32_t iUserID, int32_t iChannel)> hasRightOnCamera;
        // The login is an NVR's: its changes need the NVR-management right instead of the device's.
        std::function<bool(int32_t iUserID)> isNVRLogin;
    };

    static void Install(tagChecks checks);
    static void Remove();
    static bool IsInstalled();

    // Each is true when the change may go; false leaves ERR_NO_PRIVILEGE as the thread's last error.
    static bool MayChangeDevice(int32_t iUserID);
    static bool MayChangeChannel(int32_t iUserID, int32_t iChannel);
    // A configuration block: device or channel by its command; schedules also need the schedule
    // right when their schedule bytes differ from what the device holds now.
    static bool MaySetBlock(int32_t iUserID, uint32_t nCommand, int32_t iChannel, const uint8_t* pBlock,
                            uint32_t nSize);
    static bool MayUseConfigFile(int32_t iUserID);
    // A picture stored on the device: the snapshot right on the camera of that channel.
    static bool MayFetchPicture(int32_t iUserID, int32_t iChannel);
    // Reads are free, but the user table.
    static bool MayRead(int32_t iUserID, uint32_t nCommand);

    // The calling thread's last error of a gated operation: a refusal's 2 or the SDK's error.
    static int LastError();
    static void SetLastError(int iError);
};

} // namespace Vexmira
