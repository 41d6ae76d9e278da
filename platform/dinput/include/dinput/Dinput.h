#pragma once
// Game-controller input: an interface object enumerates the attached controllers, a device object
// reads one of them. Results are 32-bit codes, 0 for success and negative for failures.

#include <cstddef>
#include <cstdint>

using DINP_RESULT = int32_t;

constexpr DINP_RESULT DINP_OK = 0;
constexpr DINP_RESULT DINP_ERR_GENERIC = static_cast<int32_t>(0x80004005);
constexpr DINP_RESULT DINP_ERR_INVALIDPARAM = static_cast<int32_t>(0x80070057);
constexpr DINP_RESULT DINP_ERR_NOTACQUIRED = static_cast<int32_t>(0x8007000C);
constexpr DINP_RESULT DINP_ERR_INPUTLOST = static_cast<int32_t>(0x8007001E);
constexpr DINP_RESULT DINP_ERR_NOTFOUND = static_cast<int32_t>(0x80070002);

constexpr uint32_t DINP_VERSION = 0x0800;

// The one data format: the extended joystick state with 128 buttons.
constexpr int DINP_FORMAT_JOYSTATE2 = 2;

struct DINP_JOYSTATE2
{
    int32_t lX;
    int32_t lY;
    int32_t lZ;
    int32_t lRx;
    int32_t lRy;
    int32_t lRz;
    int32_t rglSlider[2];
    uint32_t rgdwPOV[4];
    uint8_t rgbButtons[128]; // 0x80 while pressed
    int32_t rglMore[24];     // velocities, accelerations and forces: always 0 here
};
static_assert(sizeof(DINP_JOYSTATE2) == 272);
static_assert(offsetof(DINP_JOYSTATE2, lX) == 0);
static_assert(offsetof(DINP_JOYSTATE2, lY) == 4);
static_assert(offsetof(DINP_JOYSTATE2, lZ) == 8);
static_assert(offsetof(DINP_JOYSTATE2, rgbButtons) == 48);

struct DINP_DEVICEINSTANCE
{
    uint32_t dwIndex; // position in this enumeration
    char szPath[256]; // the node the device is read from
    char szName[128];
};

enum : uint32_t
{
    DINP_OBJ_ABSAXIS = 0x1,
    DINP_OBJ_RELAXIS = 0x2,
    DINP_OBJ_BUTTON = 0x4,
};

struct DINP_OBJECTINSTANCE
{
    uint32_t dwType; // one of DINP_OBJ_...
    uint32_t dwId;   // axes 0 (X), 1 (Y), 2 (Z); buttons 0x100 + index
    char szName[32];
};

using DINP_HANDLE = struct DinputInterface*;
using DINP_DEVICE = struct DinputDevice*;

// true goes on with the next item, false stops the enumeration.
using DINP_ENUM_DEVICES_PROC = bool (*)(const DINP_DEVICEINSTANCE* instance, void* context);
using DINP_ENUM_OBJECTS_PROC = bool (*)(const DINP_OBJECTINSTANCE* object, void* context);

extern "C"
{
    DINP_RESULT DINP_Create(uint32_t version, DINP_HANDLE* out);
    void DINP_Release(DINP_HANDLE input);
    // The attached game controllers, in the order of their nodes.
    DINP_RESULT DINP_EnumDevices(DINP_HANDLE input, DINP_ENUM_DEVICES_PROC proc, void* context);
    DINP_RESULT DINP_CreateDevice(DINP_HANDLE input, const DINP_DEVICEINSTANCE* instance, DINP_DEVICE* out);

    DINP_RESULT DINP_SetDataFormat(DINP_DEVICE device, int format);
    DINP_RESULT DINP_EnumObjects(DINP_DEVICE device, DINP_ENUM_OBJECTS_PROC proc, void* context);
    DINP_RESULT DINP_SetRange(DINP_DEVICE device, uint32_t objectId, int32_t min, int32_t max);
    DINP_RESULT DINP_Acquire(DINP_DEVICE device);
    DINP_RESULT DINP_Unacquire(DINP_DEVICE device);
    // Takes in what the controller reported since the last poll; the device must be acquired.
    DINP_RESULT DINP_Poll(DINP_DEVICE device);
    DINP_RESULT DINP_GetDeviceState(DINP_DEVICE device, uint32_t size, void* data);
    void DINP_ReleaseDevice(DINP_DEVICE device);
}
