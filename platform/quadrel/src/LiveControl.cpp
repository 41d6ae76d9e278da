// SimControl and the companion view of the live streams: thin calls into the hub.

#include "CCameraEffects.h"
#include "CLiveHub.h"
#include "CPtzModel.h"
#include "CSimWorld.h"
#include <quadrel/SimControl.h>
#include <quadrel/SimWorld.h>

namespace QuadrelSim
{

// Steers and inspects the simulated live streams from outside the SDK's C interface. Stream,
// viewer and voice-talk matters go to the live hub singleton, PTZ state comes from the PTZ model,
// and accounts are looked up in the world. No state is held here.
void SilenceLive(int64_t ms)
{
    CLiveHub::Instance().Silence(ms);
}

bool ChangeLiveHead(int deviceId)
{
    return CLiveHub::Instance().ChangeHead(deviceId);
}

void SetLiveSplit(int pieces)
{
    CLiveHub::Instance().SetSplit(pieces);
}

void StallLive(bool stalled)
{
    CLiveHub::Instance().Stall(stalled);
}

int LiveProducerCount()
{
    return CLiveHub::Instance().Producers();
}

int LiveViewerCount()
{
    return CLiveHub::Instance().Viewers();
}

bool SetPtzSupported(int deviceId, bool supported)
{
    return CLiveHub::Instance().SetPtzSupported(deviceId, supported);
}

PtzState GetPtzState(int deviceId, int channel)
{
    // Uses the same world clock that stamps the PTZ commands, so state and movements share one
    // time base.
    return CPtzModel::Instance().State(deviceId, channel, CSimWorld::Instance().Clock().Now());
}

bool SetChannelWork(int deviceId, int channel, bool signalLost, int64_t bitRate)
{
    // The camera effects hear of the signal only after the hub has accepted the change; a refusal
    // leaves them untouched.
    if (!CLiveHub::Instance().SetChannelWork(deviceId, channel, signalLost, bitRate))
        return false;
    CCameraEffects::SignalChanged(deviceId, channel, signalLost);
    return true;
}

int VoiceTalkCount()
{
    return CLiveHub::Instance().VoiceTalks();
}

int FindDeviceAccount(const std::string& address, uint16_t port, const std::string& user,
                      const std::string& password, uint32_t* error)
{
    int id = -1;
    const uint32_t result = CSimWorld::Instance().DeviceAccount(address, port, user, password, &id);
    if (error)
        *error = result;
    // The id counts only together with QDR_ERR_NONE; whatever a failed lookup left in it is
    // replaced by -1.
    return result == QDR_ERR_NONE ? id : -1;
}

int32_t AttachLive(int deviceId, int channel, bool subStream, bool zeroChannel, LiveSink sink, void* user,
                   uint32_t* error)
{
    // A local receives the code, so error may be null; when given, it is written on success too.
    uint32_t result = QDR_ERR_NONE;
    const int32_t token =
        CLiveHub::Instance().Attach(deviceId, channel, subStream, zeroChannel, sink, user, &result);
    if (error)
        *error = result;
    return token;
}

void DetachLive(int32_t token)
{
    CLiveHub::Instance().Detach(token);
}

} // namespace QuadrelSim
