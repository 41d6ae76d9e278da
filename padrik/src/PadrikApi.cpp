// The library's exported C interface. Nothing thrown inside gets past it: every export answers false.

#include <padrik/CZanJoystick.h>
#include <padrik/CZanKeyBoardSerial.h>
#include <padrik/Padrik.h>
#include <padrik/PadrikControl.h>

#include <memory>
#include <mutex>

namespace
{
// Held for the whole of each guarded call, handler start and destruction included, so the slots
// cannot change under a caller. It is not recursive: code run by Guarded must not call Guarded
// again.
std::mutex g_slotMutex;
std::unique_ptr<CZanKeyBoardSerial> g_pKeyboard;
std::unique_ptr<CZanJoystick> g_pJoystick;

// Runs fn under the slot lock and passes on its answer. The lock is taken inside the try, so even
// a failing lock ends as false.
template <typename Fn> bool Guarded(Fn&& fn)
{
    try
    {
        std::lock_guard lock(g_slotMutex);
        return fn();
    }
    catch (...)
    {
        return false;
    }
}

// A reading of the keyboard handler's; 0 without one.
template <typename T, typename Read> T FromKeyboard(Read&& read)
{
    // Declared outside the guarded call, so a read that throws still leaves 0 to return.
    T value = 0;
    Guarded(
        [&]
        {
            value = g_pKeyboard ? static_cast<T>(read(*g_pKeyboard)) : 0;
            return true;
        });
    return value;
}

// The flags keep a null text apart from an empty one: code "" gives hasCode true with an empty
// string, a null code gives hasCode false. A std::string must not be assigned from null, hence the
// checks.
PadrikAction MakeAction(int32_t action, int32_t num, int32_t extra, const char* code, const char* param)
{
    PadrikAction posted;
    posted.action = action;
    posted.num = num;
    posted.extra = extra;
    posted.hasCode = code != nullptr;
    posted.hasParam = param != nullptr;
    if (code)
        posted.code = code;
    if (param)
        posted.param = param;
    return posted;
}
} // namespace

extern "C"
{

    bool KB_InitDLL(int32_t deviceType, KB_MSG_CALLBACK callback, void* user)
    {
        return Guarded(
            [&]
            {
                if (deviceType == KB_DEVICE_KEYBOARD)
                {
                    // One handler per device type: a second init is refused and the existing
                    // handler stays until KB_FreeDLL.
                    if (g_pKeyboard)
                        return false;
                    g_pKeyboard = std::make_unique<CZanKeyBoardSerial>(callback, user);
                    if (!g_pKeyboard->StartThreads())
                    {
                        // Emptying the slot lets a later KB_InitDLL try again instead of being
                        // refused above.
                        g_pKeyboard.reset();
                        return false;
                    }
                    return true;
                }
                if (deviceType == KB_DEVICE_JOYSTICK)
                {
                    if (g_pJoystick)
                        return false;
                    g_pJoystick = std::make_unique<CZanJoystick>(callback, user);
                    if (!g_pJoystick->Start())
                    {
                        g_pJoystick.reset();
                        return false;
                    }
                    return true;
                }
                return false;
            });
    }

    bool KB_OpenCom(int32_t deviceType, const KB_COM_PARAM* param)
    {
        return Guarded(
            [&]
            {
                // The null check has to come before *param is used; below, && keeps OpenPort from
                // running with settings that ValidateParam turned down.
                if (deviceType != KB_DEVICE_KEYBOARD || !g_pKeyboard || !param)
                    return false;
                return g_pKeyboard->ValidateParam(*param) && g_pKeyboard->OpenPort(*param);
            });
    }

    // The handler's destructor runs under the slot lock, so other guarded exports wait for it. An
    // empty slot or an unknown type changes nothing.
    void KB_FreeDLL(int32_t deviceType)
    {
        Guarded(
            [&]
            {
                if (deviceType == KB_DEVICE_KEYBOARD)
                    g_pKeyboard.reset();
                else if (deviceType == KB_DEVICE_JOYSTICK)
                    g_pJoystick.reset();
                return true;
            });
    }

    bool KB_RefreshJoysticks(void)
    {
        return false;
    }

    int32_t KB_GetJoystickNums(void)
    {
        return 0;
    }

    bool KB_UseJoystick(int32_t /*index*/)
    {
        return false;
    }

    bool PadrikSim_Post(int32_t deviceType, int32_t action, int32_t num, int32_t extra, const char* code,
                        const char* param)
    {
        return Guarded(
            [&]
            {
                // Built inside the guard because copying the texts can throw when memory runs out.
                const PadrikAction posted = MakeAction(action, num, extra, code, param);
                if (deviceType == KB_DEVICE_KEYBOARD && g_pKeyboard)
                    return g_pKeyboard->Post(posted);
                if (deviceType == KB_DEVICE_JOYSTICK && g_pJoystick)
                    return g_pJoystick->Post(posted);
                return false;
            });
    }

    void PadrikSim_MapPort(const char* port, const char* path)
    {
        Guarded(
            [&]
            {
                // A static call that needs no handler, so ports can be mapped before KB_InitDLL.
                CSerial::MapPort(port, path);
                return true;
            });
    }

    void PadrikSim_FailThreadStart(int32_t which)
    {
        CSerial::FailNextThreadStart(which);
    }

    // 0 also stands for no keyboard handler, as before KB_InitDLL or after KB_FreeDLL.
    int32_t PadrikSim_LastError(void)
    {
        return FromKeyboard<int32_t>([](const auto& keyboard) { return keyboard.LastError(); });
    }

    int32_t PadrikSim_QueuedFrames(void)
    {
        return FromKeyboard<int32_t>([](const auto& keyboard) { return keyboard.QueuedFrames(); });
    }

    int64_t PadrikSim_DroppedFrames(void)
    {
        return FromKeyboard<int64_t>([](const auto& keyboard) { return keyboard.DroppedFrames(); });
    }

} // extern "C"
