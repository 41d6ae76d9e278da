#pragma once
// The client-audio broadcast of the world: one capture on the PC's microphone, and the device logins
// it is sent to, each under its own handle.

#include <cstdint>
#include <map>
#include <mutex>

namespace QuadrelSim
{

class CBroadcastHub
{
public:
    static CBroadcastHub& Instance();

    // QDR_ERR_AUDIO_CAPTURE without a microphone, QDR_ERR_ORDER when already capturing.
    uint32_t Start();
    // QDR_ERR_ORDER when nothing captures; the devices leave with it.
    uint32_t Stop();
    // A handle >= 0, or -1 and the error: QDR_ERR_ORDER before Start, the voice-talk source's errors
    // (QDR_ERR_USER_NOT_EXIST, QDR_ERR_NOT_SUPPORTED for a device without audio), QDR_ERR_CHANNEL.
    int32_t AddDevice(int32_t userId, int32_t voiceChannel, uint32_t* error);
    uint32_t RemoveDevice(int32_t handle);

    void SetMicrophone(bool present);
    bool IsCapturing() const;
    int DeviceCount() const;
    void Reset();

private:
    mutable std::mutex m_mtx;
    bool m_bMicrophone = true;
    bool m_bCapturing = false;
    int32_t m_iNextHandle = 0;
    std::map<int32_t, int32_t> m_mapDevices; // handle -> login
};

} // namespace QuadrelSim
