// The SDK's C entry points: argument checks, journal and faults, then the world does the work.

#include "CCameraEffects.h"
#include "CConfigCatalog.h"
#include "CLiveHub.h"
#include "CNetworkEffects.h"
#include "CSimDecoder.h"
#include "CSimWorld.h"
#include "RaidControl.h"
#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

using QuadrelSim::CSimCall;
using QuadrelSim::CSimWorld;
using QuadrelSim::World;

namespace
{

// Exported C calls for setup, login, address lookup, configuration, work state, snapshots and
// device control. The usual path opens a CSimCall, journals the arguments with passwords masked,
// lets Begin refuse, checks initialisation and then the pointers, and leaves the work to the
// world, whose error code ends the call through Finish. QDR_Init has to come before login, and the
// id that QDR_Login_V30 returns is what the device calls take. Calls that move one block of fixed
// size share BlockCall, which reads or writes the world's configuration under a key.
QDR_BOOL Finish(CSimCall& call, uint32_t error)
{
    return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
}

// For journal lines only: a null pointer given to %s is undefined behaviour. The argument checks
// still look at the original pointer.
const char* Text(const char* s)
{
    return s ? s : "(null)";
}

// A name or serial passed with its length; it may or may not be NUL-terminated.
std::string Counted(const char* text, uint16_t length)
{
    if (!text)
        return {};
    // Stops at the first NUL or at length, whichever comes first: four characters without a NUL
    // and length 4 give all four, while "ab" in a field of length 16 gives two.
    return std::string(text, strnlen(text, length));
}

// The blocks that carry camera passwords: the journal names them, never shows them.
const char* SecretsOf(uint32_t command)
{
    switch (command)
    {
    case 1062:
    case 1063:
        return ", passwords=***";
    case 6008:
        return ", oldPassword=***, newPassword=***";
    // The configuration calls append this text to their journal line, so an unlisted command adds
    // nothing.
    default:
        return "";
    }
}

} // namespace

extern "C"
{

    QDR_BOOL QDR_Init(void)
    {
        CSimCall call("QDR_Init", QDR_FALSE, true);
        if (!call.Begin())
            return QDR_FALSE;
        return Finish(call, World().Init());
    }

    QDR_BOOL QDR_Cleanup(void)
    {
        CSimCall call("QDR_Cleanup", QDR_FALSE, true);
        if (!call.Begin())
            return QDR_FALSE;
        return Finish(call, World().Cleanup());
    }

    QDR_BOOL QDR_SetConnectTime(uint32_t waitTimeMs, uint32_t tryTimes)
    {
        CSimCall call("QDR_SetConnectTime", QDR_FALSE, true);
        call.Args("waitTimeMs=%u, tryTimes=%u", waitTimeMs, tryTimes);
        if (!call.Begin())
            return QDR_FALSE;
        // A wait of 0 is refused; tryTimes is passed on unchecked, 0 included.
        if (waitTimeMs == 0)
            return Finish(call, QDR_ERR_PARAMETER);
        World().SetConnectTime(waitTimeMs, tryTimes);
        return Finish(call, QDR_ERR_NONE);
    }

    QDR_BOOL QDR_SetExceptionCallBack_V30(uint32_t message, void* window, QDR_EXCEPTION_CALLBACK callback,
                                          void* user)
    {
        CSimCall call("QDR_SetExceptionCallBack_V30", QDR_FALSE, true);
        call.Args("message=%u, window=%p, callback=%s, user=%p", message, window, callback ? "set" : "null",
                  user);
        if (!call.Begin())
            return QDR_FALSE;
        // Only the callback and its user pointer are kept; message and window end in the journal.
        // A null callback is passed on like any other.
        World().SetExceptionCallback(callback, user);
        return Finish(call, QDR_ERR_NONE);
    }

    // Opens no CSimCall, so asking for the error is not itself a call that gets journalled.
    uint32_t QDR_GetLastError(void)
    {
        return CSimWorld::ThreadLastError();
    }

    // Describes the same error that QDR_GetLastError returns. The texts are string literals: they
    // stay valid for the whole run and the caller must neither free nor change them. errorNo may
    // be null.
    const char* QDR_GetErrorMsg(int32_t* errorNo)
    {
        // Read once, so that the number handed out and the text belong to the same error.
        const uint32_t error = CSimWorld::ThreadLastError();
        if (errorNo)
            *errorNo = static_cast<int32_t>(error);
        switch (error)
        {
        case QDR_ERR_NONE:
            return "No error.";
        case QDR_ERR_PASSWORD:
            return "The user name or password is wrong.";
        case QDR_ERR_NOT_INIT:
            return "The SDK is not initialised.";
        case QDR_ERR_CHANNEL:
            return "The device has no such channel.";
        case QDR_ERR_CONNECT:
            return "Cannot connect to the device.";
        case QDR_ERR_TIMEOUT:
            return "The device did not answer in time.";
        case QDR_ERR_ORDER:
            return "The calls were made in the wrong order.";
        case QDR_ERR_ALARM_PORT:
            return "The device has no such alarm input.";
        case QDR_ERR_PARAMETER:
            return "An argument is invalid.";
        case QDR_ERR_CHANNEL_STATE:
            return "The channel is disabled or off line.";
        case QDR_ERR_NOT_SUPPORTED:
            return "The device does not support this function.";
        case QDR_ERR_FORMATTING:
            return "A disk of the device is being formatted.";
        case QDR_ERR_OPERATION:
            return "The device could not carry out the operation.";
        case QDR_ERR_CREATE_FILE:
            return "The file cannot be created.";
        case QDR_ERR_NOT_FINISHED:
            return "The device's last operation is not finished.";
        case QDR_ERR_FILE_FORMAT:
            return "The file is not what the device takes.";
        case QDR_ERR_BUFFER_TOO_SMALL:
            return "The buffer is too small for the answer.";
        case QDR_ERR_USER_NOT_EXIST:
            return "The login does not exist.";
        case QDR_ERR_MODEL_MISMATCH:
            return "The configuration file is of another device model.";
        case QDR_ERR_NOT_REGISTERED:
            return "The device is not registered at the IP server.";
        case QDR_ERR_NOT_EXIST:
            return "What the call names does not exist on the device.";
        default:
            return "Unknown error.";
        }
    }

    // Returns the login id that the device calls take, or -1 on failure.
    int32_t QDR_Login_V30(const char* address, uint16_t port, const char* userName, const char* password,
                          QDR_DEVICEINFO_V30* deviceInfo)
    {
        CSimCall call("QDR_Login_V30", -1, true);
        // The password is masked whatever it holds, so the journal does not even show that it was
        // null.
        call.Args("address=%s, port=%u, user=%s, password=***", Text(address), port, Text(userName));
        if (!call.Begin())
            return -1;
        if (!World().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        // An empty address is refused here, but an empty user name or password is left for the
        // world to judge.
        if (!address || !*address || !userName || !password || !deviceInfo)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        int32_t userId = -1;
        if (const uint32_t error = World().Login(address, port, userName, password, deviceInfo, &userId))
            return static_cast<int32_t>(call.Fail(error));
        return static_cast<int32_t>(call.Done(userId));
    }

    QDR_BOOL QDR_Logout_V30(int32_t userId)
    {
        CSimCall call("QDR_Logout_V30", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        return Finish(call, World().Logout(userId));
    }

    // Shared by both lookup calls. The CSimCall belongs to the exported function, so the journal
    // carries the name that was really called. port may be null, address may not.
    static QDR_BOOL Resolve(CSimCall& call, const char* serverAddress, uint16_t serverPort,
                            const char* deviceName, uint16_t nameLength, const char* serialNumber,
                            uint16_t serialLength, char* address, uint32_t* port)
    {
        // Copied into strings before Args, because the caller's text need not end in the NUL that
        // %s relies on.
        const std::string name = Counted(deviceName, nameLength);
        const std::string serial = Counted(serialNumber, serialLength);
        call.Args("server=%s, port=%u, name=%s, serial=%s", Text(serverAddress), serverPort, name.c_str(),
                  serial.c_str());
        if (!call.Begin())
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        // A name or a serial is enough; only when both are empty is there nothing to look for. A
        // null pointer counts as empty, as Counted turns it into an empty string.
        if (!serverAddress || !*serverAddress || !address || (name.empty() && serial.empty()))
            return Finish(call, QDR_ERR_PARAMETER);
        std::string found;
        uint32_t foundPort = 0;
        if (const uint32_t error =
                World().Resolve(serverAddress, serverPort, name, serial, &found, &foundPort))
            return Finish(call, error);
        // The caller's buffer must hold 65 bytes, 64 characters and a NUL. All 65 are cleared
        // before at most 64 are copied, so the text stays terminated: an address of 70 characters
        // would be cut to 64. Nothing is written when the lookup fails.
        std::memset(address, 0, 65);
        std::memcpy(address, found.data(), std::min<size_t>(found.size(), 64));
        if (port)
            *port = foundPort;
        return Finish(call, QDR_ERR_NONE);
    }

    QDR_BOOL QDR_GetDVRIPByResolveSvr(const char* serverAddress, uint16_t serverPort, const char* deviceName,
                                      uint16_t nameLength, const char* serialNumber, uint16_t serialLength,
                                      char* address)
    {
        CSimCall call("QDR_GetDVRIPByResolveSvr", QDR_FALSE, true);
        // With a null port, Resolve drops the port it found.
        return Resolve(call, serverAddress, serverPort, deviceName, nameLength, serialNumber, serialLength,
                       address, nullptr);
    }

    QDR_BOOL QDR_GetDVRIPByResolveSvr_EX(const char* serverAddress, uint16_t serverPort,
                                         const char* deviceName, uint16_t nameLength,
                                         const char* serialNumber, uint16_t serialLength, char* address,
                                         uint32_t* port)
    {
        CSimCall call("QDR_GetDVRIPByResolveSvr_EX", QDR_FALSE, true);
        if (!port)
        {
            call.Args("port=(null)");
            return Finish(call, QDR_ERR_PARAMETER);
        }
        return Resolve(call, serverAddress, serverPort, deviceName, nameLength, serialNumber, serialLength,
                       address, port);
    }

    QDR_BOOL QDR_GetDVRConfig(int32_t userId, uint32_t command, int32_t channel, void* buffer,
                              uint32_t bufferSize, uint32_t* bytesReturned)
    {
        CSimCall call("QDR_GetDVRConfig", QDR_FALSE, true);
        call.Args("userId=%d, command=%u, channel=%d, size=%u%s", userId, command, channel, bufferSize,
                  SecretsOf(command));
        // Begin gets the command besides the login, as one exported function serves many commands
        // here.
        if (!call.Begin(userId, command))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        if (!buffer)
            return Finish(call, QDR_ERR_PARAMETER);
        // Only the buffer pointer is checked here; whether bufferSize suits the command is left to
        // the world, as is a null bytesReturned.
        return Finish(call, World().GetConfig(userId, command, channel, buffer, bufferSize, bytesReturned));
    }

    QDR_BOOL QDR_SetDVRConfig(int32_t userId, uint32_t command, int32_t channel, const void* buffer,
                              uint32_t bufferSize)
    {
        CSimCall call("QDR_SetDVRConfig", QDR_FALSE, true);
        call.Args("userId=%d, command=%u, channel=%d, size=%u%s", userId, command, channel, bufferSize,
                  SecretsOf(command));
        if (!call.Begin(userId, command))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        if (!buffer)
            return Finish(call, QDR_ERR_PARAMETER);
        // The mirror of QDR_GetDVRConfig, with the checks in the same order, so the same mistake
        // gives the same error in both directions.
        return Finish(call, World().SetConfig(userId, command, channel, buffer, bufferSize));
    }

    QDR_BOOL QDR_GetDVRWorkState_V30(int32_t userId, QDR_WORKSTATE_V30* workState)
    {
        CSimCall call("QDR_GetDVRWorkState_V30", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        if (!workState)
            return Finish(call, QDR_ERR_PARAMETER);
        const uint32_t error = World().WorkState(userId, workState);
        // The hub lays the live state over the world's answer, so it must run second, and only on
        // success: after an error there is no filled block to add to.
        if (!error)
            QuadrelSim::CLiveHub::Instance().OverlayWorkState(World().DeviceOfSession(userId), workState);
        return Finish(call, error);
    }

    QDR_BOOL QDR_GetDeviceAbility(int32_t userId, uint32_t abilityType, const void* input,
                                  uint32_t inputLength, void* output, uint32_t outputLength)
    {
        CSimCall call("QDR_GetDeviceAbility", QDR_FALSE, true);
        // The request's first 256 bytes, printable characters only, so tests can see what was asked.
        std::string request;
        // Testing input in the loop condition gives a null request an empty text, whatever
        // inputLength says. A line feed or a non-ASCII byte shows as a dot, so a request of "a",
        // line feed, "b" is journalled as "a.b". Only the journal copy is cut and changed; the
        // world gets the original.
        for (uint32_t i = 0; input && i < inputLength && i < 256; ++i)
        {
            const char c = static_cast<const char*>(input)[i];
            request += (c >= 0x20 && c < 0x7F) ? c : '.';
        }
        call.Args("userId=%d, ability=%u, inputLength=%u, outputLength=%u, request=%s", userId, abilityType,
                  inputLength, outputLength, request.c_str());
        if (!call.Begin(userId, abilityType))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        // Only the output is required; a null input is passed on to the world.
        if (!output)
            return Finish(call, QDR_ERR_PARAMETER);
        return Finish(call, World().Ability(userId, abilityType, input, inputLength, output, outputLength));
    }

    QDR_BOOL QDR_CaptureJPEGPicture(int32_t userId, int32_t channel, const QDR_JPEGPARA* jpegParam,
                                    const char* fileName)
    {
        CSimCall call("QDR_CaptureJPEGPicture", QDR_FALSE, true);
        call.Args("userId=%d, channel=%d, size=%d, quality=%d, file=%s", userId, channel,
                  jpegParam ? jpegParam->pictureSize : -1, jpegParam ? jpegParam->pictureQuality : -1,
                  Text(fileName));
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        // Qualities 0 to 2 pass and 3 is refused. pictureSize is not checked here but goes to the
        // world inside the structure.
        if (!jpegParam || !fileName || !*fileName || jpegParam->pictureQuality > 2)
            return Finish(call, QDR_ERR_PARAMETER);
        return Finish(call, World().Capture(userId, channel, *jpegParam, fileName));
    }

    QDR_BOOL QDR_StopVoiceCom(int32_t voiceHandle)
    {
        CSimCall call("QDR_StopVoiceCom", QDR_FALSE, true);
        call.Args("voiceHandle=%d", voiceHandle);
        if (!call.Begin())
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        // Ends a talk that QDR_StartVoiceCom_V30 opened; both use the hub, so this handle has
        // nothing to do with login ids.
        return Finish(call, QuadrelSim::CLiveHub::Instance().StopVoice(voiceHandle));
    }

} // extern "C"

namespace
{

// A one-block call over the device's byte store.
QDR_BOOL BlockCall(const char* function, int32_t userId, uint32_t key, int32_t channel, bool set,
                   const void* in, void* out, uint32_t size)
{
    // function is the exported name, so the journal shows the call the user made and not this
    // helper.
    CSimCall call(function, QDR_FALSE, true);
    call.Args("userId=%d, channel=%d, size=%u", userId, channel, size);
    if (!call.Begin(userId))
        return QDR_FALSE;
    if (!World().IsInitialised())
        return Finish(call, QDR_ERR_NOT_INIT);
    // Only the pointer for the chosen direction is required; the callers leave the other one null.
    if (set ? !in : !out)
        return Finish(call, QDR_ERR_PARAMETER);
    // No returned length is asked for, since the size is fixed by each caller.
    return Finish(call, set ? World().SetConfig(userId, key, channel, in, size)
                            : World().GetConfig(userId, key, channel, out, size, nullptr));
}

} // namespace

extern "C"
{
    // The unnamed integer is accepted and ignored; the block is fetched with channel -1. The
    // untyped pointer carries no size, so the caller's buffer must hold the 60 bytes named here.
    // The same goes for the other block calls with their own sizes.
    QDR_BOOL QDR_GetRtspConfig(int32_t userId, int32_t, void* config)
    {
        return BlockCall("QDR_GetRtspConfig", userId, QuadrelSim::KEY_GET_RTSP, -1, false, nullptr, config,
                         60);
    }
    QDR_BOOL QDR_SetRtspConfig(int32_t userId, int32_t, const void* config)
    {
        return BlockCall("QDR_SetRtspConfig", userId, QuadrelSim::KEY_SET_RTSP, -1, true, config, nullptr,
                         60);
    }
    QDR_BOOL QDR_GetScaleCFG_V30(int32_t userId, void* config)
    {
        return BlockCall("QDR_GetScaleCFG_V30", userId, QuadrelSim::KEY_GET_SCALE, -1, false, nullptr, config,
                         20);
    }
    // Sends the same 20 bytes that the matching get call delivers, under a key of its own.
    QDR_BOOL QDR_SetScaleCFG_V30(int32_t userId, const void* config)
    {
        return BlockCall("QDR_SetScaleCFG_V30", userId, QuadrelSim::KEY_SET_SCALE, -1, true, config, nullptr,
                         20);
    }
    QDR_BOOL QDR_GetIPCProtoList(int32_t userId, void* list)
    {
        return BlockCall("QDR_GetIPCProtoList", userId, QuadrelSim::KEY_IPC_PROTOCOLS, -1, false, nullptr,
                         list, 1016);
    }
    QDR_BOOL QDR_GetUpnpNatState(int32_t userId, void* state)
    {
        return BlockCall("QDR_GetUpnpNatState", userId, QuadrelSim::KEY_UPNP_NAT, -1, false, nullptr, state,
                         3992);
    }
    // The second parameter is ignored here as well, and in the set call that follows.
    QDR_BOOL QDR_GetAtmFrameFormat_V30(int32_t userId, int32_t, void* format)
    {
        return BlockCall("QDR_GetAtmFrameFormat_V30", userId, QuadrelSim::KEY_GET_ATM_FRAME, -1, false,
                         nullptr, format, 2084);
    }
    QDR_BOOL QDR_SetAtmFrameFormat_V30(int32_t userId, int32_t, const void* format)
    {
        return BlockCall("QDR_SetAtmFrameFormat_V30", userId, QuadrelSim::KEY_SET_ATM_FRAME, -1, true, format,
                         nullptr, 2084);
    }
    QDR_BOOL QDR_GetAtmProtocol(int32_t userId, void* protocol)
    {
        return BlockCall("QDR_GetAtmProtocol", userId, QuadrelSim::KEY_ATM_PROTOCOL, -1, false, nullptr,
                         protocol, 36920);
    }
    QDR_BOOL QDR_GetPDList(int32_t userId, void* list)
    {
        // Has to run before BlockCall, which copies out the stored list; the other way round, the
        // caller would get the state of the refresh before. The next two lists keep the same
        // order.
        QuadrelSim::RefreshRaid(userId); // running tasks move on
        return BlockCall("QDR_GetPDList", userId, QuadrelSim::KEY_PD_LIST, -1, false, nullptr, list, 2760);
    }
    QDR_BOOL QDR_GetArrayList(int32_t userId, void* list)
    {
        QuadrelSim::RefreshRaid(userId); // running tasks move on
        return BlockCall("QDR_GetArrayList", userId, QuadrelSim::KEY_ARRAY_LIST, -1, false, nullptr, list,
                         1544);
    }
    QDR_BOOL QDR_GetVDList(int32_t userId, void* list)
    {
        QuadrelSim::RefreshRaid(userId); // running tasks move on
        return BlockCall("QDR_GetVDList", userId, QuadrelSim::KEY_VD_LIST, -1, false, nullptr, list, 18440);
    }
    QDR_BOOL QDR_GetPTZProtocol(int32_t userId, void* protocols)
    {
        return BlockCall("QDR_GetPTZProtocol", userId, QuadrelSim::KEY_PTZ_PROTOCOLS, -1, false, nullptr,
                         protocols, 4016);
    }
    // Passes the caller's channel under a key of its own, whereas QDR_GetPTZProtocol asks with
    // channel -1.
    QDR_BOOL QDR_GetPTZProtocol_Ex(int32_t userId, int32_t channel, void* protocols)
    {
        return BlockCall("QDR_GetPTZProtocol_Ex", userId, QuadrelSim::KEY_PTZ_PROTOCOLS_EX, channel, false,
                         nullptr, protocols, 4016);
    }

    QDR_BOOL QDR_GetVideoEffect(int32_t userId, int32_t channel, uint32_t* brightness, uint32_t* contrast,
                                uint32_t* saturation, uint32_t* hue)
    {
        uint32_t values[4] = {};
        // If one of the four pointers is missing, BlockCall runs with a null output. The refusal
        // is then journalled like other calls and ends in QDR_ERR_PARAMETER, unless Begin or the
        // initialisation check stops it earlier.
        if (!brightness || !contrast || !saturation || !hue)
            return BlockCall("QDR_GetVideoEffect", userId, QuadrelSim::KEY_GET_VIDEO_EFFECT, channel, false,
                             nullptr, nullptr, sizeof(values));
        // Read into a local array first, so a failed call leaves all four of the caller's values
        // as they were.
        if (!BlockCall("QDR_GetVideoEffect", userId, QuadrelSim::KEY_GET_VIDEO_EFFECT, channel, false,
                       nullptr, values, sizeof(values)))
            return QDR_FALSE;
        *brightness = values[0];
        *contrast = values[1];
        *saturation = values[2];
        *hue = values[3];
        return QDR_TRUE;
    }

    QDR_BOOL QDR_SetVideoEffect(int32_t userId, int32_t channel, uint32_t brightness, uint32_t contrast,
                                uint32_t saturation, uint32_t hue)
    {
        // The order must match the one in which QDR_GetVideoEffect unpacks the block: brightness,
        // contrast, saturation, hue, four bytes each and 16 in all.
        const uint32_t values[4] = {brightness, contrast, saturation, hue};
        return BlockCall("QDR_SetVideoEffect", userId, QuadrelSim::KEY_SET_VIDEO_EFFECT, channel, true,
                         values, nullptr, sizeof(values));
    }

    QDR_BOOL QDR_GetDeviceConfig(int32_t userId, uint32_t command, uint32_t count, const void* condition,
                                 uint32_t conditionSize, void* status, void* result, uint32_t resultSize)
    {
        CSimCall call("QDR_GetDeviceConfig", QDR_FALSE, true);
        call.Args("userId=%d, command=%u, count=%u, conditionSize=%u, resultSize=%u", userId, command, count,
                  conditionSize, resultSize);
        if (!call.Begin(userId, command))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        // Decoder commands leave here with their raw arguments, so the count and size rules below
        // do not apply to them.
        if (QuadrelSim::IsDecoderDeviceCommand(command))
            return Finish(call,
                          QuadrelSim::DecoderDeviceConfig(userId, command, count, condition, conditionSize,
                                                          status, nullptr, result, resultSize));
        constexpr uint32_t SINGLE_VIDEO_EFFECT = QDR_GET_SINGLE_VIDEO_EFFECT;
        if (command != SINGLE_VIDEO_EFFECT)
            return Finish(call, QDR_ERR_NOT_SUPPORTED);
        // The sizes must fit the count exactly: 3 entries need 132 bytes of conditions and 108 of
        // results. count is limited before the products are formed, so 44 * count is at most 2816
        // and cannot wrap round to a size that happens to match. status has no size argument and
        // must hold 4 bytes an entry.
        if (count == 0 || count > 64 || !condition || !status || !result || conditionSize != 44 * count ||
            resultSize != 36 * count)
            return Finish(call, QDR_ERR_PARAMETER);
        // Asked before anything is written, so a device out of reach leaves status and result
        // untouched.
        if (const uint32_t error = World().Reach(userId))
            return Finish(call, error);
        // Every entry answers with a zero status and its mode's defaults.
        std::memset(status, 0, 4 * count);
        // Entries are packed without gaps: the third one (i = 2) is read at byte 88 and answered
        // at byte 72.
        for (uint32_t i = 0; i < count; ++i)
            QuadrelSim::CCameraEffects::EffectDefaults(static_cast<const uint8_t*>(condition) + 44 * i,
                                                       static_cast<uint8_t*>(result) + 36 * i);
        return Finish(call, QDR_ERR_NONE);
    }

    QDR_BOOL QDR_RemoteControl(int32_t userId, uint32_t command, void* block, uint32_t size)
    {
        CSimCall call("QDR_RemoteControl", QDR_FALSE, true);
        // The bytes of a short block go into the journal: the records of the commands hold no secret.
        std::string bytes;
        // A null block or one over 40 bytes is left out of the journal altogether, not shortened.
        for (uint32_t i = 0; block && size <= 40 && i < size; ++i)
        {
            // Room for a space, two hex digits and the NUL. Reading through uint8_t keeps each
            // byte to two digits, so the bytes 1 and 255 appear as "01 ff".
            char hex[4];
            std::snprintf(hex, sizeof(hex), i ? " %02x" : "%02x", static_cast<const uint8_t*>(block)[i]);
            bytes += hex;
        }
        call.Args("userId=%d, command=%u, size=%u, bytes=%s", userId, command, size, bytes.c_str());
        if (!call.Begin(userId, command))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        // What a command demands of its block: the exact size, and whether the first four bytes
        // must repeat that size. A size of 0 means that the command takes no block.
        struct Rule
        {
            uint32_t command;
            uint32_t size;
            bool sizeWord;
        };
        static constexpr Rule RULES[] = {{QDR_REMOTE_CONTROL_ARM, 40, true},
                                         {QDR_REMOTE_CONTROL_DISARM, 40, true},
                                         {QDR_REMOTE_CONTROL_STUDY, 24, true},
                                         {QDR_DOOR_DETECTOR_STUDY, 24, true},
                                         {QDR_WPS_CONNECT, 80, false},
                                         {QDR_UPDATE_WPS_PIN, 0, false},
                                         {QDR_SET_SINGLE_VIDEO_EFFECT, 24, false},
                                         {QDR_DELETE_INVALID_DISK, 40, false}};
        // The matching rule always ends in a return, so the code after the loop is reached only by
        // a command that is not in the table.
        for (const Rule& rule : RULES)
        {
            if (rule.command != command)
                continue;
            // The size must be equal, not merely large enough. With a size of 0 the pointer is not
            // looked at, so QDR_UPDATE_WPS_PIN may come with a null block.
            if (size != rule.size || (rule.size != 0 && !block))
                return Finish(call, QDR_ERR_PARAMETER);
            uint32_t word = 0;
            // Reading four bytes is covered by the check above: the rules with a size word have
            // sizes of 24 or 40, so block is non-null here. A new rule with sizeWord set needs a
            // size of at least 4.
            if (rule.sizeWord)
                std::memcpy(&word, block, sizeof(word));
            if (rule.sizeWord && word != rule.size)
                return Finish(call, QDR_ERR_PARAMETER);
            // For the commands not picked out below, this is the whole result: a well-formed block
            // and a reachable device give success, and nothing else is done with the block here.
            const uint32_t reached = World().Reach(userId);
            if (reached == QDR_ERR_NONE && (command == QDR_WPS_CONNECT || command == QDR_UPDATE_WPS_PIN))
                return Finish(call, World().OnLoginDevice(
                                        userId, 3,
                                        [&](QuadrelSim::CSimDevice& device)
                                        {
                                            // For QDR_UPDATE_WPS_PIN block can be null, as its
                                            // rule has size 0, so only the connect command may
                                            // count on the 80 bytes.
                                            return QuadrelSim::CNetworkEffects::RemoteControl(
                                                World(), device, command, static_cast<const uint8_t*>(block));
                                        }));
            // The rule has already fixed the block at 24 bytes, which matters because only a bare
            // pointer is passed on, without a length.
            if (reached == QDR_ERR_NONE && command == QDR_SET_SINGLE_VIDEO_EFFECT)
                return Finish(call, QuadrelSim::CCameraEffects::SetSingleEffect(
                                        userId, static_cast<const uint8_t*>(block)));
            return Finish(call, reached);
        }
        return Finish(call, QDR_ERR_NOT_SUPPORTED);
    }

    QDR_BOOL QDR_RebootDVR(int32_t userId)
    {
        CSimCall call("QDR_RebootDVR", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        return Finish(call, World().Reboot(userId));
    }

    QDR_BOOL QDR_RestoreConfig(int32_t userId)
    {
        CSimCall call("QDR_RestoreConfig", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Finish(call, QDR_ERR_NOT_INIT);
        return Finish(call, World().RestoreConfig(userId));
    }

} // extern "C"
