/*
 * Polls one game controller on a thread of its own and reports stick, zoom and button changes
 * through the sink. Start creates the input object, makes a first search and starts the thread.
 * Each pass of the loop delivers the posted actions, then either polls the controller and maps its
 * state or, without one, searches again at intervals. Mapping compares with the last reported
 * values, so a steady state sends nothing. The mutex covers the stop flag and the posted actions,
 * and the callback runs outside it.
 */
#include <padrik/CJoystick.h>

#include <cmath>
#include <cstdlib>

namespace
{
// One per library: how many re-acquisitions in a row found the controller's input lost.
std::atomic<int> g_reacquire{0};

constexpr int kPollPeriodMs = 20;
constexpr uint64_t kRescanMs = 1000;
constexpr int32_t kStop = 3041;
// Tangents of 22.5 and 67.5 degrees, the borders that divide the stick's circle into eight sectors
// of 45 degrees.
constexpr float kTan22 = 0.4142f;
constexpr float kTan67 = 2.4142f;

// Enumeration hands its callback a single pointer, so this bundles what the axis callback needs.
// ok points to a local of EnumDevicesCallback and is valid only during that enumeration.
struct ObjectContext
{
    DINP_DEVICE device;
    bool* ok;
    CJoystick* joystick;
};
} // namespace

CJoystick::CJoystick(KB_MSG_CALLBACK callback, void* user) : m_sink(callback, user) {}

CJoystick::~CJoystick()
{
    // The poll thread uses both the device and the input object, so it has to end before either is
    // released.
    StopThread();
    if (m_pInput)
        DINP_Release(m_pInput);
    m_pInput = nullptr;
}

void CJoystick::Debug(const char* text)
{
    if (m_debugLog.Allow())
        KOLT_OutputDebug("%s", text);
}

bool CJoystick::Start()
{
    {
        // A stop flag left set by an earlier StopThread would end the new loop before its first
        // pass.
        std::lock_guard lock(m_mutex);
        m_bStop = false;
    }
    // Finding no usable controller is not judged here: Enumerate looks only at the result of the
    // enumeration call, and the loop goes on searching while m_pDevice is null.
    if (!Initialise())
        return false;
    if (!m_hThread)
        m_hThread = KOLT_Thread_Create(&CJoystick::PollThread, this, 0);
    return m_hThread != nullptr;
}

bool CJoystick::Initialise()
{
    if (!m_pInput && DINP_Create(DINP_VERSION, &m_pInput) != DINP_OK)
    {
        Debug("Create 失败 - in CJoystick::Init");
        return false;
    }
    return Enumerate();
}

bool CJoystick::Enumerate()
{
    // Set before the search, so that a failed one also waits the full interval.
    m_nextScanMs = KOLT_GetTimeTick64() + kRescanMs;
    if (DINP_EnumDevices(m_pInput, &CJoystick::EnumDevicesCallback, this) != DINP_OK)
    {
        Debug("枚举设备失败 - in CJoystick::Initialise");
        return false;
    }
    return true;
}

// Keeps the first device that accepts the data format and the axis ranges. A device that fails a
// step is released and true goes on to the next; false ends the search.
bool CJoystick::EnumDevicesCallback(const DINP_DEVICEINSTANCE* instance, void* self)
{
    auto* joystick = static_cast<CJoystick*>(self);
    DINP_DEVICE device = nullptr;
    if (DINP_CreateDevice(joystick->m_pInput, instance, &device) != DINP_OK)
        return true;
    if (DINP_SetDataFormat(device, DINP_FORMAT_JOYSTATE2) != DINP_OK)
    {
        joystick->Debug("设置数据格式失败 - in CDIJoystick::Initialise");
        DINP_ReleaseDevice(device);
        return true;
    }
    // A range that cannot be set is noticed inside the axis callback, so it comes back through
    // this flag, beside the result of the enumeration itself.
    bool rangesSet = true;
    ObjectContext context{device, &rangesSet, joystick};
    if (DINP_EnumObjects(device, &CJoystick::EnumObjectsCallback, &context) != DINP_OK || !rangesSet)
    {
        joystick->Debug("枚举对象失败 - in CDIJoystick::Initialise");
        DINP_ReleaseDevice(device);
        return true;
    }
    joystick->m_pDevice = device;
    return false;
}

bool CJoystick::EnumObjectsCallback(const DINP_OBJECTINSTANCE* object, void* context)
{
    auto* c = static_cast<ObjectContext*>(context);
    // Only axes get a range. It is symmetric, so MapState can take zero as the centre.
    if (!(object->dwType & (DINP_OBJ_ABSAXIS | DINP_OBJ_RELAXIS)))
        return true;
    if (DINP_SetRange(c->device, object->dwId, -kAxisRange, kAxisRange) != DINP_OK)
    {
        c->joystick->Debug("设置轴范围失败 - in CDIJoystick::EnumObjectsCallback");
        *c->ok = false;
        return false;
    }
    return true;
}

bool CJoystick::Post(const PadrikAction& action)
{
    {
        std::lock_guard lock(m_mutex);
        m_posted.push_back(action);
    }
    // Ends the loop's wait early, so the action does not sit out the poll period.
    m_cond.notify_one();
    return true;
}

void CJoystick::StopThread()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_cond.notify_all();
    if (m_hThread)
        KOLT_Thread_Wait(m_hThread);
    m_hThread = nullptr;
    // With the thread ended nothing else uses the device. It is let go directly, without the stop
    // and button actions that ReleaseDevice sends.
    if (m_pDevice)
    {
        DINP_Unacquire(m_pDevice);
        DINP_ReleaseDevice(m_pDevice);
        m_pDevice = nullptr;
    }
    // Done after the join, so the sink does not lose its callback in the middle of a send.
    m_sink.Clear();
}

void* CJoystick::PollThread(void* self)
{
    static_cast<CJoystick*>(self)->PollLoop();
    return nullptr;
}

void CJoystick::PollLoop()
{
    std::unique_lock lock(m_mutex);
    while (!m_bStop)
    {
        std::deque<PadrikAction> posted;
        // Taking the whole batch lets the callback run without the lock, so a callback that posts
        // another action does not deadlock.
        posted.swap(m_posted);
        lock.unlock();
        for (const PadrikAction& action : posted)
            m_sink.Send(action);
        if (m_pDevice)
        {
            DINP_JOYSTATE2 state{};
            if (PollDevice(state) == PollResult::Mapped)
                MapState(state);
        }
        else if (KOLT_GetTimeTick64() >= m_nextScanMs)
        {
            // Looking for a controller opens every input node: once a second is often enough.
            if (m_pInput || DINP_Create(DINP_VERSION, &m_pInput) == DINP_OK)
                Enumerate();
            else
            {
                m_nextScanMs = KOLT_GetTimeTick64() + kRescanMs;
                Debug("Create 失败 - in CJoystick::Init");
            }
        }
        lock.lock();
        m_cond.wait_for(lock, std::chrono::milliseconds(kPollPeriodMs),
                        [this] { return m_bStop || !m_posted.empty(); });
    }
}

// Mapped means that state holds a fresh reading, Skipped that this pass has none but the device is
// kept, and Released that the device is gone and the loop must search again.
CJoystick::PollResult CJoystick::PollDevice(DINP_JOYSTATE2& state)
{
    if (!m_pDevice)
        return PollResult::Released;
    if (DINP_Poll(m_pDevice) == DINP_OK)
    {
        if (DINP_GetDeviceState(m_pDevice, sizeof(state), &state) == DINP_OK)
            return PollResult::Mapped;
        ReleaseDevice();
        return PollResult::Released;
    }
    DINP_RESULT result = DINP_Acquire(m_pDevice);
    if (result == DINP_OK)
        g_reacquire = 0;
    // Only lost input is tried again within the same pass, up to the limit. Any other error leaves
    // the loop and keeps the device for the next pass.
    while (result == DINP_ERR_INPUTLOST)
    {
        if (g_reacquire > kMaxReacquire)
        {
            Debug("丢失设备，轮循失败 - in CJoystick::PollDevice");
            ReleaseDevice();
            return PollResult::Released;
        }
        ++g_reacquire;
        result = DINP_Acquire(m_pDevice);
        if (result == DINP_OK)
            g_reacquire = 0;
    }
    // A pass that had to acquire the controller has no state of its own: mapping zeros here would
    // report a held stick as centred and held buttons as let go, then again as pressed.
    return PollResult::Skipped;
}

void CJoystick::ReleaseDevice()
{
    if (m_pDevice)
    {
        DINP_Unacquire(m_pDevice);
        DINP_ReleaseDevice(m_pDevice);
        m_pDevice = nullptr;
    }
    // Whatever the controller held is let go once, so that no camera keeps moving and no button
    // stays down at the host.
    const bool stickMoving = m_iLastStickAction != 0 && m_iLastStickAction != kStop;
    const bool zoomMoving = m_iLastZoomAction != 0 && m_iLastZoomAction != kStop;
    // One stop serves both the stick and the zoom.
    if (stickMoving || zoomMoving)
        m_sink.Send(kStop, 0);
    // The remembered values become those of a centred stick, so a controller that comes back at
    // rest repeats no stop. Zero is left as it is.
    if (m_iLastStickAction != 0)
    {
        m_iLastStickAction = kStop;
        m_iLastStickSpeed = 0;
    }
    if (m_iLastZoomAction != 0)
    {
        m_iLastZoomAction = kStop;
        m_iLastZoomFlag = 0;
    }
    for (int b = 0; b < 128; ++b)
    {
        if (m_previousButtons[b] & 0x80)
            m_sink.Send(2011, b + 1);
        m_previousButtons[b] = 0;
    }
}

void CJoystick::MapState(const DINP_JOYSTATE2& state)
{
    const int32_t x = state.lX;
    const int32_t y = state.lY;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const int magnitude = static_cast<int>(std::sqrt(fx * fx + fy * fy));
    int32_t action = kStop;
    int32_t speed = 0;
    // Below 100 the stick counts as centred. Example: x 300 and y -400 give magnitude 500, speed 5
    // and ratio -1.33, which lies between the sector borders in size, so with x positive and the
    // ratio negative the action is 3026.
    if (magnitude >= 100)
    {
        // A vertical stick has no ratio; the x == 0 tests below settle it before the ratio
        // matters.
        const float r = x == 0 ? 0.0f : fy / fx;
        const float a = std::fabs(r);
        if (y < 0 && (x == 0 || a >= kTan67))
            action = 4021;
        else if (y > 0 && (x == 0 || a >= kTan67))
            action = 4022;
        else if (x > 0 && (y == 0 || a <= kTan22))
            action = 4024;
        else if (x < 0 && (y == 0 || a <= kTan22))
            action = 4023;
        else if (x > 0)
            action = (r > kTan22 && r < kTan67) ? 3028 : 3026;
        else
            action = (r > kTan22 && r < kTan67) ? 3025 : 3027;
        // Between 1 and 7, since the magnitude is at least 100 here.
        speed = magnitude / 100 > 7 ? 7 : magnitude / 100;
    }
    // Speed steps of 100 absorb small movements: magnitudes 500 to 599 in one direction send a
    // single action.
    if (action != m_iLastStickAction || speed != m_iLastStickSpeed)
    {
        m_sink.Send(action, speed);
        m_iLastStickAction = action;
        m_iLastStickSpeed = speed;
    }

    int32_t zoomFlag = 0;
    int32_t zoomAction = kStop;
    if (std::abs(state.lZ) >= 100)
    {
        zoomFlag = 1;
        zoomAction = state.lZ > 0 ? 3011 : 3012;
    }
    if (zoomFlag != m_iLastZoomFlag || zoomAction != m_iLastZoomAction)
    {
        m_sink.Send(zoomAction, zoomFlag);
        m_iLastZoomFlag = zoomFlag;
        m_iLastZoomAction = zoomAction;
    }

    for (int b = 0; b < 128; ++b)
    {
        const uint8_t byte = state.rgbButtons[b];
        // Bit 0x80 means pressed, and the host counts buttons from 1, so entry 0 is reported as
        // button 1.
        if (byte == m_previousButtons[b])
            continue;
        m_previousButtons[b] = byte;
        m_sink.Send((byte & 0x80) ? 2012 : 2011, b + 1);
    }
}
