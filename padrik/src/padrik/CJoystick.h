#pragma once

#include <padrik/CActionSink.h>
#include <padrik/CLogThrottle.h>

#include <dinput/Dinput.h>
#include <kolt/Kolt.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

// The game controller: finds the first attached one, reads it every 20 ms on a thread of its own and
// reports the stick's direction and speed, the zoom lever and the buttons as they change.
class CJoystick
{
public:
    enum class PollResult
    {
        Mapped,   // the state buffer holds the controller's state
        Skipped,  // the controller was re-acquired in this pass: nothing to map
        Released, // the controller is gone; it is searched for again
    };
    static constexpr int32_t kAxisRange = 800;
    static constexpr int kMaxReacquire = 30;

    CJoystick(KB_MSG_CALLBACK callback, void* user);
    virtual ~CJoystick();
    CJoystick(const CJoystick&) = delete;
    CJoystick& operator=(const CJoystick&) = delete;

    // Initialise, then the poll thread.
    bool Start();
    void StopThread();
    bool Initialise();
    bool Post(const PadrikAction& action);

    PollResult PollDevice(DINP_JOYSTATE2& state);
    void MapState(const DINP_JOYSTATE2& state);
    bool HasDevice() const { return m_pDevice != nullptr; }

private:
    static bool EnumDevicesCallback(const DINP_DEVICEINSTANCE* instance, void* self);
    static bool EnumObjectsCallback(const DINP_OBJECTINSTANCE* object, void* device);
    static void* PollThread(void* self);
    void PollLoop();
    bool Enumerate();
    // Reports what the controller held as let go, then forgets the controller.
    void ReleaseDevice();
    void Debug(const char* text);

    CActionSink m_sink;
    DINP_HANDLE m_pInput = nullptr;
    DINP_DEVICE m_pDevice = nullptr;
    KOLT_HANDLE m_hThread = nullptr;

    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_bStop = false;
    std::deque<PadrikAction> m_posted;

    uint64_t m_nextScanMs = 0;
    CLogThrottle m_debugLog{10000};

    int32_t m_iLastStickAction = 0;
    int32_t m_iLastStickSpeed = 0;
    int32_t m_iLastZoomFlag = 0;
    int32_t m_iLastZoomAction = 0;
    uint8_t m_previousButtons[128] = {};
};
