#pragma once

#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <cstdint>
#include <mutex>

namespace Vexmira
{
class CDevice;
template <typename T> class CHandle;
} // namespace Vexmira

// The PC microphone's broadcast to devices through the device SDK: one capture, to which devices are
// added and from which they are removed. Every call runs under one lock, so the GUI and a header
// pass's worker never interleave. The last error is per thread (module 8).
class CBroadCastCtrl : public Vexmira::CThreadErrorCode<CBroadCastCtrl>, private Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CBroadCastCtrl>;

public:
    // The right to broadcast to a device.
    static constexpr Vexmira::RightKind BroadcastRight = Vexmira::RIGHT_BROADCAST;
    // Module of the broadcast's errors.
    static constexpr uint32_t ErrorModule = 8;
    // A refusal for want of the right (source 0).
    static constexpr uint32_t NoRightCode = 401;

    bool IsStarted() const;
    bool Start();
    void Stop();
    // The broadcast handle, or -1 with the reason as last error. Logs the device in first when needed.
    int AddDevice(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, int iVoiceChannel);
    bool RemoveDevice(int iHandle);

    // The last error as the translator reads it.
    uint32_t GetErrorHigh() const { return static_cast<uint32_t>(GetErrorCode() >> 32); }
    int32_t GetErrorLow() const { return static_cast<int32_t>(static_cast<uint32_t>(GetErrorCode())); }

private:
    CBroadCastCtrl() = default;
    ~CBroadCastCtrl();

    void SetSdkError();

    mutable std::recursive_mutex m_mtx;
    bool m_bStarted = false;
};
