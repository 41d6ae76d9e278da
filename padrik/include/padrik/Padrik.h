#pragma once
/* The keyboard library: a serial control keyboard and a game controller, each reported to the host
   action by action through one callback on the library's own threads. */

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    enum
    {
        KB_DEVICE_KEYBOARD = 1000, /* control keyboard on a serial port */
        KB_DEVICE_JOYSTICK = 1002, /* the first attached game controller */
        KB_MESSAGE = 1324          /* the message of every callback */
    };

    /* message, Action, Num, nExtra, pchCode, pchParam, user. The texts may be null and are valid only
       during the call. The result is ignored. */
    typedef int32_t (*KB_MSG_CALLBACK)(int32_t message, int32_t Action, int32_t Num, int32_t nExtra,
                                       const char* pchCode, const char* pchParam, void* user);

    typedef struct KB_COM_PARAM
    {
        const char* port;    /* "COM1" to "COM4", or a device path */
        uint32_t baud;       /* 110 ... 256000, 57600 excepted */
        uint8_t dataBits;    /* 4 to 8 */
        uint8_t parityCheck; /* 0 off, any other value on */
        uint8_t parity;      /* 0 none, 1 odd, 2 even, 3 mark, 4 space */
        uint8_t stopBits;    /* 0 one, 1 one and a half, 2 two */
    } KB_COM_PARAM;

    bool KB_InitDLL(int32_t deviceType, KB_MSG_CALLBACK callback, void* user);
    bool KB_OpenCom(int32_t deviceType, const KB_COM_PARAM* param);
    void KB_FreeDLL(int32_t deviceType);
    bool KB_RefreshJoysticks(void);
    int32_t KB_GetJoystickNums(void);
    bool KB_UseJoystick(int32_t index);

#ifdef __cplusplus
}

#include <cstddef>
static_assert(sizeof(KB_COM_PARAM) == 16, "the settings record as the host lays it out");
static_assert(offsetof(KB_COM_PARAM, baud) == 8);
static_assert(offsetof(KB_COM_PARAM, dataBits) == 12);
static_assert(offsetof(KB_COM_PARAM, stopBits) == 15);
#endif
