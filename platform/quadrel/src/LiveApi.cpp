// The SDK's live-stream, PTZ and voice-talk entry points: argument checks and journal, then the hub.

#include "CCameraEffects.h"
#include "CLiveHub.h"
#include "CPtzModel.h"
#include "CSimDecoder.h"
#include "CSimWorld.h"
#include <quadrel/Quadrel.h>

using QuadrelSim::CLiveHub;
using QuadrelSim::CPtzModel;
using QuadrelSim::CSimCall;
using QuadrelSim::CSimWorld;

namespace
{

// Exported C calls for live view, key frames, PTZ and voice talk, each run under its own CSimCall.
// An entry point journals its arguments, asks Begin whether to go on, and passes the work to the
// live hub or the PTZ model, whose error code then ends the call through Done or Fail. Normal,
// sub-stream and zero-channel variants share StartPlay, StopPlay and KeyFrame and differ only in
// flags. PTZ calls go through PtzStep, which settles the device and channel before the model is
// asked. No state is kept here: it lives in the singletons behind Hub, Model and the world.
CLiveHub& Hub()
{
    return CLiveHub::Instance();
}

// Zero ends the call through Done with QDR_TRUE, any other code through Fail, so the caller sees
// only the QDR_BOOL and the code itself stays with the call record.
QDR_BOOL FinishLive(CSimCall& call, uint32_t error)
{
    return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
}

// Top bit of linkMode. 0x80000000 and 0x80000001 both select the sub stream, 0x00000001 does not;
// the lower 31 bits are journalled and otherwise ignored here.
constexpr uint32_t SUB_STREAM_BIT = 0x80000000u;

// Returns a handle of 0 or more, or -1. The checks run in a fixed order (Begin, initialisation,
// arguments), so when several things are wrong the earliest decides the error. blocked is only
// journalled.
int32_t StartPlay(const char* function, int32_t userId, const QDR_CLIENTINFO* client,
                  QDR_REALDATA_CALLBACK callback, void* user, QDR_BOOL blocked, bool zeroChannel)
{
    CSimCall call(function, -1, true);
    // Runs before the null check below, so a null client has to be journalled as channel -1 and
    // link mode 0 instead of being read.
    call.Args("userId=%d, channel=%d, linkMode=0x%x, callback=%s, user=%p, blocked=%d", userId,
              client ? client->channel : -1, client ? client->linkMode : 0u, callback ? "set" : "null", user,
              blocked);
    if (!call.Begin(userId))
        return -1;
    if (!CSimWorld::Instance().IsInitialised())
        return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
    if (!client || !callback)
        return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
    uint32_t error = QDR_ERR_NONE;
    // The sign of the handle decides between success and failure; error is read only when the
    // handle is negative. Handle 0 is a valid stream.
    const int32_t handle = Hub().StartPlay(userId, client->channel, (client->linkMode & SUB_STREAM_BIT) != 0,
                                           zeroChannel, callback, user, &error);
    return handle < 0 ? static_cast<int32_t>(call.Fail(error)) : static_cast<int32_t>(call.Done(handle));
}

// Begin gets no login, as the handle is all the caller gives. zeroChannel tells the hub which of
// the two stop calls the handle came through.
QDR_BOOL StopPlay(const char* function, int32_t handle, bool zeroChannel)
{
    CSimCall call(function, QDR_FALSE, true);
    call.Args("realHandle=%d", handle);
    if (!call.Begin())
        return QDR_FALSE;
    return FinishLive(call, Hub().StopPlay(handle, zeroChannel));
}

// The flags come from the export used: (false, false) for the main stream, (true, false) for the
// sub stream and (true, true) for the zero channel.
QDR_BOOL KeyFrame(const char* function, int32_t userId, int32_t channel, bool subStream, bool zeroChannel)
{
    CSimCall call(function, QDR_FALSE, true);
    call.Args("userId=%d, channel=%d", userId, channel);
    if (!call.Begin(userId))
        return QDR_FALSE;
    return FinishLive(call, Hub().MakeKeyFrame(userId, channel, subStream, zeroChannel));
}

int64_t WorldNow()
{
    return CSimWorld::Instance().Clock().Now();
}

CPtzModel& Model()
{
    return CPtzModel::Instance();
}

// Checks the login and the camera's PTZ, then hands the device to the model step.
// The steps read the channel through their capture: on a decoder's login it becomes the channel of
// the camera that the decoding channel shows, as the decoder relays the command there.
template <typename Step> QDR_BOOL PtzStep(CSimCall& call, int32_t userId, int32_t& channel, Step step)
{
    // When Begin refuses, neither the lookups nor the step run.
    if (!call.Begin(userId))
        return QDR_FALSE;
    int deviceId = -1;
    int32_t cameraChannel = channel;
    uint32_t error = QuadrelSim::DecodedCamera(userId, channel, &deviceId, &cameraChannel);
    // QDR_ERR_NOT_SUPPORTED is no failure here: it selects the ordinary path, where the hub checks
    // the PTZ and channel stays as given. Any other result belongs to the decoder path and
    // replaces channel. As channel is a reference to the entry point's own parameter, which the
    // steps also capture by reference, they see the change: if decoding channel 5 shows camera
    // channel 2, the model gets 2. Capturing by value would send it 5.
    if (error == QDR_ERR_NOT_SUPPORTED)
        error = Hub().Ptz(userId, channel, &deviceId);
    else
        channel = cameraChannel;
    // The step runs only on a zero error, so the model never gets a device whose lookup failed.
    if (error)
        return FinishLive(call, error);
    return FinishLive(call, step(deviceId));
}

} // namespace

extern "C"
{

    int32_t QDR_RealPlay_V30(int32_t userId, const QDR_CLIENTINFO* client, QDR_REALDATA_CALLBACK callback,
                             void* user, QDR_BOOL blocked)
    {
        return StartPlay("QDR_RealPlay_V30", userId, client, callback, user, blocked, false);
    }

    QDR_BOOL QDR_StopRealPlay(int32_t realHandle)
    {
        return StopPlay("QDR_StopRealPlay", realHandle, false);
    }

    int32_t QDR_ZeroStartPlay(int32_t userId, const QDR_CLIENTINFO* client, QDR_REALDATA_CALLBACK callback,
                              void* user, QDR_BOOL blocked)
    {
        return StartPlay("QDR_ZeroStartPlay", userId, client, callback, user, blocked, true);
    }

    QDR_BOOL QDR_ZeroStopPlay(int32_t realHandle)
    {
        return StopPlay("QDR_ZeroStopPlay", realHandle, true);
    }

    QDR_BOOL QDR_MakeKeyFrame(int32_t userId, int32_t channel)
    {
        return KeyFrame("QDR_MakeKeyFrame", userId, channel, false, false);
    }

    QDR_BOOL QDR_MakeKeyFrameSub(int32_t userId, int32_t channel)
    {
        return KeyFrame("QDR_MakeKeyFrameSub", userId, channel, true, false);
    }

    // Sets subStream as well as zeroChannel, whereas QDR_ZeroStartPlay takes the sub-stream choice
    // from linkMode.
    QDR_BOOL QDR_ZeroMakeKeyFrame(int32_t userId, int32_t channel)
    {
        return KeyFrame("QDR_ZeroMakeKeyFrame", userId, channel, true, true);
    }

    QDR_BOOL QDR_PTZControlWithSpeed_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t stop,
                                           uint32_t speed)
    {
        CSimCall call("QDR_PTZControlWithSpeed_Other", QDR_FALSE, true);
        call.Args("userId=%d, channel=%d, command=%u, stop=%u, speed=%u", userId, channel, command, stop,
                  speed);
        // Speeds 1 to 7 pass; 0 and 8 are refused before any device lookup. Begin still runs
        // first, so its refusal takes precedence over the parameter error.
        if (speed < 1 || speed > 7)
            return call.Begin(userId) ? FinishLive(call, QDR_ERR_PARAMETER) : QDR_FALSE;
        return PtzStep(call, userId, channel,
                       [&](int deviceId)
                       {
                           // A decoder line other than the unit's: the command goes out, nothing moves.
                           if (!QuadrelSim::CCameraEffects::PtzLineMatches(deviceId, channel))
                               return static_cast<uint32_t>(QDR_ERR_NONE);
                           // channel is the value PtzStep left behind, the same one the line check
                           // has just used.
                           return Model().Control(deviceId, channel, command, stop, speed, WorldNow());
                       });
    }

    QDR_BOOL QDR_PTZControl_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t stop)
    {
        CSimCall call("QDR_PTZControl_Other", QDR_FALSE, true);
        call.Args("userId=%d, channel=%d, command=%u, stop=%u", userId, channel, command, stop);
        // Without a speed the head moves at its middle speed.
        return PtzStep(call, userId, channel,
                       [&](int deviceId)
                       {
                           if (!QuadrelSim::CCameraEffects::PtzLineMatches(deviceId, channel))
                               return static_cast<uint32_t>(QDR_ERR_NONE);
                           // 4 is the midpoint of the 1 to 7 that QDR_PTZControlWithSpeed_Other
                           // accepts.
                           return Model().Control(deviceId, channel, command, stop, 4, WorldNow());
                       });
    }

    QDR_BOOL QDR_PTZCruise_Other(int32_t userId, int32_t channel, uint32_t command, uint8_t route,
                                 uint8_t point, uint16_t value)
    {
        CSimCall call("QDR_PTZCruise_Other", QDR_FALSE, true);
        call.Args("userId=%d, channel=%d, command=%u, route=%u, point=%u, value=%u", userId, channel, command,
                  route, point, value);
        // Goes to the model without the line check of the two control calls, as do tracks,
        // presets, area zoom and lens reset.
        return PtzStep(call, userId, channel,
                       [&](int deviceId) {
                           return Model().Cruise(deviceId, channel, command, route, point, value, WorldNow());
                       });
    }

    QDR_BOOL QDR_PTZTrack_Other(int32_t userId, int32_t channel, uint32_t command)
    {
        CSimCall call("QDR_PTZTrack_Other", QDR_FALSE, true);
        call.Args("userId=%d, channel=%d, command=%u", userId, channel, command);
        return PtzStep(call, userId, channel,
                       [&](int deviceId) { return Model().Track(deviceId, channel, command, WorldNow()); });
    }

    QDR_BOOL QDR_PTZPreset_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t preset)
    {
        CSimCall call("QDR_PTZPreset_Other", QDR_FALSE, true);
        call.Args("userId=%d, channel=%d, command=%u, preset=%u", userId, channel, command, preset);
        return PtzStep(call, userId, channel,
                       [&](int deviceId)
                       { return Model().Preset(deviceId, channel, command, preset, WorldNow()); });
    }

    QDR_BOOL QDR_GetPTZCruise(int32_t userId, int32_t channel, int32_t route, QDR_CRUISE_RET* cruise)
    {
        CSimCall call("QDR_GetPTZCruise", QDR_FALSE, true);
        call.Args("userId=%d, channel=%d, route=%d", userId, channel, route);
        // Refused before PtzStep, because the step hands cruise straight to the model to be
        // filled.
        if (!cruise)
            return call.Begin(userId) ? FinishLive(call, QDR_ERR_PARAMETER) : QDR_FALSE;
        // A read, not a movement, so unlike the other model steps it passes no clock time.
        return PtzStep(call, userId, channel,
                       [&](int deviceId) { return Model().GetCruise(deviceId, channel, route, cruise); });
    }

    QDR_BOOL QDR_PTZSelZoomIn_EX(int32_t userId, int32_t channel, const QDR_POINT_FRAME* frame)
    {
        CSimCall call("QDR_PTZSelZoomIn_EX", QDR_FALSE, true);
        call.Args("userId=%d, channel=%d, frame=%d,%d,%d,%d", userId, channel, frame ? frame->xTop : -1,
                  frame ? frame->yTop : -1, frame ? frame->xBottom : -1, frame ? frame->yBottom : -1);
        // This check is what allows the step below to dereference frame; the journal line above
        // shows a null frame as four times -1.
        if (!frame)
            return call.Begin(userId) ? FinishLive(call, QDR_ERR_PARAMETER) : QDR_FALSE;
        return PtzStep(call, userId, channel,
                       [&](int deviceId)
                       { return Model().SelZoomIn(deviceId, channel, *frame, WorldNow()); });
    }

    QDR_BOOL QDR_FocusOnePush(int32_t userId, int32_t channel)
    {
        CSimCall call("QDR_FocusOnePush", QDR_FALSE, true);
        call.Args("userId=%d, channel=%d", userId, channel);
        // The step only reports success, so the outcome rests on Begin and on PtzStep's lookups,
        // and the PTZ model is not touched.
        return PtzStep(call, userId, channel, [](int) { return uint32_t{QDR_ERR_NONE}; });
    }

    QDR_BOOL QDR_ResetLens(int32_t userId, int32_t channel)
    {
        CSimCall call("QDR_ResetLens", QDR_FALSE, true);
        call.Args("userId=%d, channel=%d", userId, channel);
        return PtzStep(call, userId, channel,
                       [&](int deviceId) { return Model().ResetLens(deviceId, channel, WorldNow()); });
    }

    int32_t QDR_StartVoiceCom_V30(int32_t userId, uint32_t voiceChannel, QDR_BOOL needClientData,
                                  QDR_VOICEDATA_CALLBACK callback, void* user)
    {
        CSimCall call("QDR_StartVoiceCom_V30", -1, true);
        // voiceChannel and needClientData go no further than this journal line; the hub gets the
        // login, callback and user pointer.
        call.Args("userId=%d, voiceChannel=%u, needClientData=%d, callback=%s, user=%p", userId, voiceChannel,
                  needClientData, callback ? "set" : "null", user);
        if (!call.Begin(userId))
            return -1;
        if (!CSimWorld::Instance().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        uint32_t error = QDR_ERR_NONE;
        // A null callback is not refused here but passed on, so the hub's answer decides. As in
        // StartPlay, a negative handle means that error holds the reason.
        const int32_t handle = Hub().StartVoice(userId, callback, user, &error);
        return handle < 0 ? static_cast<int32_t>(call.Fail(error)) : static_cast<int32_t>(call.Done(handle));
    }

} // extern "C"
