/*
 * Exposes the devices through C functions and the virtual pads through the DinputSim functions. A
 * caller creates an interface, enumerates instances, and passes one of them to DINP_CreateDevice;
 * the device handle it gets back leads to a CDinputDevice that does the work. The simulation
 * functions act on the one CVirtualPads object that enumeration and devices also use, so tests can
 * change pads while a reader has them open.
 */
#include "CDinputDevice.h"
#include "CEvdevNode.h"
#include "CVirtualPads.h"

#include <dinput/Dinput.h>
#include <dinput/DinputControl.h>

#include <cstdio>
#include <new>

// Has no state; its address only serves as a non-null handle that the other calls can check.
struct DinputInterface
{
};

struct DinputDevice
{
    explicit DinputDevice(const std::string& path) : device(path) {}
    CDinputDevice device;
};

namespace
{
// Turns an exception into an error code, so that a failed allocation inside fn does not unwind
// into a C caller.
template <typename Fn> DINP_RESULT Guarded(Fn&& fn)
{
    try
    {
        return fn();
    }
    catch (...)
    {
        return DINP_ERR_GENERIC;
    }
}
} // namespace

extern "C"
{

    DINP_RESULT DINP_Create(uint32_t version, DINP_HANDLE* out)
    {
        if (!out)
            return DINP_ERR_INVALIDPARAM;
        *out = nullptr;
        // The output is already null here, so a caller that gets an error does not keep an old
        // handle.
        if (version != DINP_VERSION || CVirtualPads::Instance().failCreate)
            return DINP_ERR_GENERIC;
        *out = new (std::nothrow) DinputInterface;
        return *out ? DINP_OK : DINP_ERR_GENERIC;
    }

    void DINP_Release(DINP_HANDLE input)
    {
        delete input;
    }

    DINP_RESULT DINP_EnumDevices(DINP_HANDLE input, DINP_ENUM_DEVICES_PROC proc, void* context)
    {
        if (!input || !proc)
            return DINP_ERR_INVALIDPARAM;
        return Guarded(
            [&]
            {
                CVirtualPads& pads = CVirtualPads::Instance();
                if (pads.failEnumeration)
                    return DINP_ERR_GENERIC;
                // Counts across both sources: with two virtual pads plugged in, the first event
                // node gets index 2.
                uint32_t index = 0;
                auto offer = [&](const std::string& path, const std::string& name)
                {
                    // Lives only for the duration of the callback, so a callback that wants to
                    // keep the instance must copy it.
                    DINP_DEVICEINSTANCE instance{};
                    instance.dwIndex = index++;
                    std::snprintf(instance.szPath, sizeof(instance.szPath), "%s", path.c_str());
                    std::snprintf(instance.szName, sizeof(instance.szName), "%s", name.c_str());
                    return proc(&instance, context);
                };
                // The list is a copy and the lock is no longer held, so the callback may itself
                // plug or unplug pads without a deadlock. A pad unplugged meanwhile is still
                // offered, and creating a device for it then fails.
                for (const CVirtualPads::Listed& pad : pads.List())
                {
                    // A callback that returns zero has what it wants; stopping early counts as
                    // success and also skips the event nodes.
                    if (!offer(CDinputDevice::VirtualPath(pad.id), pad.name))
                        return DINP_OK;
                }
                for (const std::string& path : CEvdevNode::ListPads(pads.NodeFolder()))
                {
                    // NodeName opens the node anew, so a node that vanished after the listing is
                    // offered with an empty name.
                    if (!offer(path, CEvdevNode::NodeName(path)))
                        return DINP_OK;
                }
                return DINP_OK;
            });
    }

    DINP_RESULT DINP_CreateDevice(DINP_HANDLE input, const DINP_DEVICEINSTANCE* instance, DINP_DEVICE* out)
    {
        if (!input || !instance || !out)
            return DINP_ERR_INVALIDPARAM;
        *out = nullptr;
        return Guarded(
            [&]
            {
                // Only the path identifies the controller; the index and name of the instance are
                // not used.
                auto* device = new DinputDevice(std::string(instance->szPath));
                const DINP_RESULT result = device->device.Create();
                if (result != DINP_OK)
                {
                    // The handle is published only after Create succeeds, so on failure the device
                    // is freed here and the caller's output stays null.
                    delete device;
                    return result;
                }
                *out = device;
                return DINP_OK;
            });
    }

    DINP_RESULT DINP_SetDataFormat(DINP_DEVICE device, int format)
    {
        return device ? device->device.SetDataFormat(format) : DINP_ERR_INVALIDPARAM;
    }

    DINP_RESULT DINP_EnumObjects(DINP_DEVICE device, DINP_ENUM_OBJECTS_PROC proc, void* context)
    {
        return device ? device->device.EnumObjects(proc, context) : DINP_ERR_INVALIDPARAM;
    }

    DINP_RESULT DINP_SetRange(DINP_DEVICE device, uint32_t objectId, int32_t min, int32_t max)
    {
        return device ? device->device.SetRange(objectId, min, max) : DINP_ERR_INVALIDPARAM;
    }

    DINP_RESULT DINP_Acquire(DINP_DEVICE device)
    {
        // Acquire may reopen an event node and rebuild its button table, which allocates and can
        // throw.
        return device ? Guarded([&] { return device->device.Acquire(); }) : DINP_ERR_INVALIDPARAM;
    }

    DINP_RESULT DINP_Unacquire(DINP_DEVICE device)
    {
        return device ? device->device.Unacquire() : DINP_ERR_INVALIDPARAM;
    }

    DINP_RESULT DINP_Poll(DINP_DEVICE device)
    {
        return device ? Guarded([&] { return device->device.Poll(); }) : DINP_ERR_INVALIDPARAM;
    }

    DINP_RESULT DINP_GetDeviceState(DINP_DEVICE device, uint32_t size, void* data)
    {
        return device ? device->device.GetState(size, data) : DINP_ERR_INVALIDPARAM;
    }

    void DINP_ReleaseDevice(DINP_DEVICE device)
    {
        // Also closes the event node, which the device owns. The handle must not be used
        // afterwards; null is accepted.
        delete device;
    }

} // extern "C"

namespace DinputSim
{

int PlugPad(const PadSetup& setup)
{
    return CVirtualPads::Instance().Plug(setup);
}

bool UnplugPad(int id)
{
    return CVirtualPads::Instance().Unplug(id);
}

bool SetAxis(int id, int axis, int value)
{
    return CVirtualPads::Instance().SetAxis(id, axis, value);
}

bool SetButton(int id, int button, bool down)
{
    return CVirtualPads::Instance().SetButton(id, button, down);
}

bool LoseInput(int id, int acquisitions)
{
    return CVirtualPads::Instance().LoseInput(id, acquisitions);
}

void FailCreate(bool fail)
{
    // The flag is atomic, so it is set without the pads' mutex. It stays in force for each
    // DINP_Create until it is cleared here or by Reset.
    CVirtualPads::Instance().failCreate = fail;
}

void FailEnumeration(bool fail)
{
    CVirtualPads::Instance().failEnumeration = fail;
}

void SetNodeFolder(const std::string& folder)
{
    // Takes effect at the next enumeration; devices already created keep their own path.
    CVirtualPads::Instance().SetNodeFolder(folder);
}

void Reset()
{
    // Devices still open on a removed pad get DINP_ERR_INPUTLOST at their next poll, and acquiring
    // them again fails too.
    CVirtualPads::Instance().Reset();
}

} // namespace DinputSim
