#pragma once
// Smart-analysis configuration library: draws its own configuration panel into a window of the host and
// reaches the camera itself, through the device SDK, with the account the host gives it. One
// configuration at a time per process; every call comes from the host's GUI thread.

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

#pragma pack(push, 1)

    // Where the panel goes: the window is a token of TessviaHost_Register, the rectangle in its pixels.
    typedef struct TESSVIA_WINDOW
    {
        uint32_t uWindow;
        int32_t iLeft;
        int32_t iTop;
        int32_t iRight;
        int32_t iBottom;
        uint8_t byRes[40];
    } TESSVIA_WINDOW;

    // The camera to configure. Texts are zero-padded and need no terminator when they fill their field.
    typedef struct TESSVIA_CHANNEL
    {
        char szAddress[16];
        uint32_t uPort;
        uint8_t byChannel;
        char szUserName[32];
        char szPassword[16];
        uint8_t byRes1[3];
        uint32_t uRes2; // 0
        uint32_t uRes3; // 0
        uint8_t byRes4[128];
    } TESSVIA_CHANNEL;

#pragma pack(pop)

    // Puts the panel into the window: non-zero, or 0 for an unknown window, an empty rectangle, or a
    // configuration still open.
    int32_t TessviaInit(const TESSVIA_WINDOW* pWindow);
    // Logs in to the camera's device with the record's account and shows the channel and its rules:
    // non-zero, or 0 before TessviaInit, for an index other than 0, or when the device refuses the
    // login. The library keeps no copy of the password.
    int32_t TessviaSetChanTessvia(int32_t iIndex, const TESSVIA_CHANNEL* pChannel);
    // Which stream the rules are drawn on: 0 main, 1 sub. 0 when taken, else 1 (no channel yet, or
    // another source).
    int32_t TessviaSetStreamSource(int32_t iSource);
    // Logs out and takes the panel away; nothing when no configuration is open.
    void TessviaDestroy(void);

#ifdef __cplusplus
} // extern "C"

#include <cstddef>

static_assert(sizeof(TESSVIA_WINDOW) == 60);
static_assert(offsetof(TESSVIA_WINDOW, uWindow) == 0);
static_assert(offsetof(TESSVIA_WINDOW, iLeft) == 4);
static_assert(offsetof(TESSVIA_WINDOW, iTop) == 8);
static_assert(offsetof(TESSVIA_WINDOW, iRight) == 12);
static_assert(offsetof(TESSVIA_WINDOW, iBottom) == 16);
static_assert(offsetof(TESSVIA_WINDOW, byRes) == 20);

static_assert(sizeof(TESSVIA_CHANNEL) == 208);
static_assert(offsetof(TESSVIA_CHANNEL, szAddress) == 0);
static_assert(offsetof(TESSVIA_CHANNEL, uPort) == 16);
static_assert(offsetof(TESSVIA_CHANNEL, byChannel) == 20);
static_assert(offsetof(TESSVIA_CHANNEL, szUserName) == 21);
static_assert(offsetof(TESSVIA_CHANNEL, szPassword) == 53);
static_assert(offsetof(TESSVIA_CHANNEL, uRes2) == 72);
static_assert(offsetof(TESSVIA_CHANNEL, uRes3) == 76);
#endif
