// The SDK's client-audio broadcast: argument checks and journal, then the broadcast hub.

#include "CBroadcastHub.h"
#include "CSimWorld.h"
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

using QuadrelSim::CBroadcastHub;
using QuadrelSim::CSimCall;
using QuadrelSim::CSimWorld;

namespace
{
// Turns the hub's error code into the client's result: 0 is success, any other value is passed to
// Fail as the reason.
QDR_BOOL FinishBroadcast(CSimCall& call, uint32_t error)
{
    return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
}
} // namespace

extern "C"
{

    QDR_BOOL QDR_ClientAudioStart_V30(QDR_VOICEDATA_CALLBACK callback, void* user)
    {
        CSimCall call("QDR_ClientAudioStart_V30", QDR_FALSE, true);
        call.Args("callback=%s, user=%p", callback ? "set" : "null", user);
        if (!call.Begin())
            return QDR_FALSE;
        // Initialisation is tested before the hub is touched, so a start refused here leaves the
        // hub as it was.
        if (!CSimWorld::Instance().IsInitialised())
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_NOT_INIT));
        return FinishBroadcast(call, CBroadcastHub::Instance().Start());
    }

    QDR_BOOL QDR_ClientAudioStop()
    {
        CSimCall call("QDR_ClientAudioStop", QDR_FALSE, true);
        if (!call.Begin())
            return QDR_FALSE;
        return FinishBroadcast(call, CBroadcastHub::Instance().Stop());
    }

    int32_t QDR_AddDVR_V30(int32_t userId, uint32_t voiceChannel)
    {
        CSimCall call("QDR_AddDVR_V30", -1, true);
        call.Args("userId=%d, voiceChannel=%u", userId, voiceChannel);
        if (!call.Begin(userId))
            return -1;
        if (!CSimWorld::Instance().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        // Filled by the hub and read when the handle is negative. A handle of 0 or more goes to
        // the client, who gives it back to QDR_DelDVR_V30 to take the device out.
        uint32_t error = QDR_ERR_NONE;
        // The channel is unsigned in the SDK's signature and signed in the hub; values up to
        // 2147483647 keep their number in the cast.
        const int32_t handle =
            CBroadcastHub::Instance().AddDevice(userId, static_cast<int32_t>(voiceChannel), &error);
        return handle < 0 ? static_cast<int32_t>(call.Fail(error)) : static_cast<int32_t>(call.Done(handle));
    }

    QDR_BOOL QDR_DelDVR_V30(int32_t voiceHandle)
    {
        CSimCall call("QDR_DelDVR_V30", QDR_FALSE, true);
        call.Args("voiceHandle=%d", voiceHandle);
        if (!call.Begin())
            return QDR_FALSE;
        return FinishBroadcast(call, CBroadcastHub::Instance().RemoveDevice(voiceHandle));
    }

} // extern "C"

namespace QuadrelSim
{

// This and the two functions below are the world's controls, not SDK entry points: they go
// straight to the hub and open no CSimCall.
void SetWorldMicrophone(bool present)
{
    CBroadcastHub::Instance().SetMicrophone(present);
}

bool IsClientAudioRunning()
{
    return CBroadcastHub::Instance().IsCapturing();
}

int BroadcastDeviceCount()
{
    return CBroadcastHub::Instance().DeviceCount();
}

} // namespace QuadrelSim
