#pragma once

// The state of the User page: the device's users of CDeviceConfig; its slots are defined in
// CDeviceConfigUser.cpp.
struct DeviceConfigUserState
{
    bool bAdminLogin = true;    // the login account administers the table, or is not in it
    int iLoginUserIndex = -1;   // entry of the login account when it is not an administrator
    bool bGuestUserCap = false; // the device reports the GuestUser capability
};
