// Prints every action the keyboard library reports from a real serial keyboard or game controller.
// Reading /dev/ttyS* and /dev/ttyUSB* needs the group dialout, /dev/input/event* the group input.
//
//   vx_padrik_probe [--port COM1|/dev/ttyUSB0] [--baud N] [--joystick] [--seconds N]

#include <padrik/Padrik.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace
{
// Carries the stop request from the signal handler to the wait loop in main, which polls it about
// every 100 ms.
std::atomic<bool> g_stop{false};

void OnSignal(int)
{
    // Only the flag is set here: printing or closing devices is not allowed inside a signal
    // handler, so main does the closing after its loop.
    g_stop = true;
}

// One callback serves both devices; the user pointer is the tag given to KB_InitDLL and opens each
// printed line, which tells keyboard from joystick.
int32_t Print(int32_t message, int32_t action, int32_t num, int32_t extra, const char* code,
              const char* param, void* user)
{
    // Passing a null pointer to %s is undefined, so a null code or param is printed as "(null)".
    std::printf("%s message %d action %d num %d extra %d code %s param %s\n", static_cast<const char*>(user),
                message, action, num, extra, code ? code : "(null)", param ? param : "(null)");
    // Standard output into a pipe or file is buffered in blocks; without the flush, actions would
    // show up late.
    std::fflush(stdout);
    return 1;
}

int Usage()
{
    std::fprintf(stderr, "usage: vx_padrik_probe [--port NAME] [--baud N] [--joystick] [--seconds N]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::string port;
    unsigned long baud = 9600;
    bool joystick = false;
    long seconds = 0;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--joystick")
            joystick = true;
        else if ((arg == "--port" || arg == "--baud" || arg == "--seconds") && i + 1 < argc)
        {
            const char* value = argv[++i];
            if (arg == "--port")
                port = value;
            else if (arg == "--baud")
                baud = std::strtoul(value, nullptr, 10);
            else
                seconds = std::strtol(value, nullptr, 10);
        }
        else
            return Usage();
    }
    if (port.empty() && !joystick)
        return Usage();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    static char keyboardTag[] = "keyboard";
    static char joystickTag[] = "joystick";
    bool keyboardOpen = false;
    if (!port.empty())
    {
        // The structure borrows the characters of port, so port must stay unchanged while param is
        // in use.
        KB_COM_PARAM param{port.c_str(), static_cast<uint32_t>(baud), 8, 1, 0, 0};
        if (!KB_InitDLL(KB_DEVICE_KEYBOARD, &Print, keyboardTag))
        {
            std::fprintf(stderr, "the keyboard handler did not start\n");
            return 1;
        }
        // The handler is started before the port is opened, so a failed open has to free it again
        // before leaving.
        if (!KB_OpenCom(KB_DEVICE_KEYBOARD, &param))
        {
            std::fprintf(stderr, "cannot open %s (missing, busy, not a terminal, or not in group dialout)\n",
                         port.c_str());
            KB_FreeDLL(KB_DEVICE_KEYBOARD);
            return 1;
        }
        keyboardOpen = true;
    }
    if (joystick && !KB_InitDLL(KB_DEVICE_JOYSTICK, &Print, joystickTag))
    {
        std::fprintf(stderr, "the joystick reader did not start\n");
        joystick = false;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // With --seconds at 0, the default, or below, the time limit is ignored and only a signal ends
    // the wait.
    while (!g_stop && (seconds <= 0 || std::chrono::steady_clock::now() < end))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (keyboardOpen)
        KB_FreeDLL(KB_DEVICE_KEYBOARD);
    if (joystick)
        KB_FreeDLL(KB_DEVICE_JOYSTICK);
    return 0;
}
