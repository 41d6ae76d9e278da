// A real event node made through /dev/uinput, read by the joystick reader. Skipped where the machine
// offers no writable /dev/uinput.

#include "PadrikTestSupport.h"

#include <dinput/DinputControl.h>
#include <padrik/Padrik.h>

#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/uinput.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace
{
using namespace std::chrono_literals;

// Owns a uinput descriptor and the virtual pad made through it. Create must succeed before Emit is
// used, and the kernel device lives until Destroy or the destructor.
class UinputPad
{
public:
    bool Create()
    {
        m_fd = ::open("/dev/uinput", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0)
            return false;
        // Event types, keys and axes have to be declared before UI_DEV_CREATE, because the kernel
        // drops events a device did not declare.
        ioctl(m_fd, UI_SET_EVBIT, EV_KEY);
        ioctl(m_fd, UI_SET_EVBIT, EV_ABS);
        // The key codes are consecutive, so this declares ten buttons, with BTN_THUMB as the
        // second.
        for (int key = BTN_TRIGGER; key <= BTN_BASE4; ++key)
            ioctl(m_fd, UI_SET_KEYBIT, key);
        for (int axis : {ABS_X, ABS_Y, ABS_Z})
        {
            uinput_abs_setup abs{};
            abs.code = static_cast<uint16_t>(axis);
            abs.absinfo.minimum = 0;
            abs.absinfo.maximum = 255;
            // The axis rests near the middle of 0 to 255, so the later move to 255 is a real
            // change; the kernel does not pass on an unchanged axis value.
            abs.absinfo.value = 128;
            ioctl(m_fd, UI_SET_ABSBIT, axis);
            ioctl(m_fd, UI_ABS_SETUP, &abs);
        }
        uinput_setup setup{};
        setup.id.bustype = BUS_USB;
        setup.id.vendor = 0x1234;
        setup.id.product = 0x5678;
        std::snprintf(setup.name, sizeof(setup.name), "padrik test pad");
        // The setup must be accepted before the device is created. On failure the descriptor stays
        // open and is closed by Destroy.
        return ioctl(m_fd, UI_DEV_SETUP, &setup) == 0 && ioctl(m_fd, UI_DEV_CREATE) == 0;
    }
    ~UinputPad() { Destroy(); }
    void Destroy()
    {
        if (m_fd >= 0)
        {
            ioctl(m_fd, UI_DEV_DESTROY);
            ::close(m_fd);
        }
        // Marks the pad as gone, so the destructor does nothing after the test has already called
        // Destroy.
        m_fd = -1;
    }
    void Emit(uint16_t type, uint16_t code, int32_t value)
    {
        input_event ev{};
        ev.type = type;
        ev.code = code;
        ev.value = value;
        [[maybe_unused]] ssize_t a = ::write(m_fd, &ev, sizeof(ev));
        // A SYN_REPORT ends the group of events; without it the reader would not be given the
        // event written above.
        ev.type = EV_SYN;
        ev.code = SYN_REPORT;
        ev.value = 0;
        [[maybe_unused]] ssize_t b = ::write(m_fd, &ev, sizeof(ev));
    }

private:
    int m_fd = -1;
};

TEST(PadrikEvdevUinput, ARealNodeIsReadAndLetGoWhenItGoes)
{
    if (::access("/dev/uinput", W_OK) != 0)
        GTEST_SKIP() << "/dev/uinput is not writable here";
    DinputSim::Reset(); // virtual pads none, event nodes from /dev/input
    UinputPad pad;
    if (!pad.Create())
        GTEST_SKIP() << "/dev/uinput refuses to make a device here";
    ActionRecorder recorder;
    // Searches all the actions recorded so far, not just the newest, since others may arrive in
    // between, and waits up to the time limit for a match.
    auto seen = [&](int32_t action, int32_t num)
    {
        return recorder.WaitFor(
            [&](const std::vector<RecordedAction>& all)
            {
                return std::any_of(all.begin(), all.end(),
                                   [&](const RecordedAction& a)
                                   { return a.action == action && a.num == num; });
            },
            TimeLimit(3000ms));
    };
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    // Must be seen before anything is emitted: an event node delivers to a reader only what
    // happens after it was opened.
    ASSERT_TRUE(seen(3041, 0)) << "the node was not found (is /dev/input/event* readable?)";
    pad.Emit(EV_ABS, ABS_X, 255);
    EXPECT_TRUE(seen(4024, 7));
    pad.Emit(EV_KEY, BTN_THUMB, 1); // the second joystick key is button 2
    EXPECT_TRUE(seen(2012, 2));
    // The button is still held when the device goes, and its release must be reported all the
    // same, or the receiver would go on treating button 2 as pressed.
    pad.Destroy();
    EXPECT_TRUE(seen(2011, 2));
    // Frees the handler while the recorder, whose address it holds, still exists.
    KB_FreeDLL(KB_DEVICE_JOYSTICK);
}

} // namespace
