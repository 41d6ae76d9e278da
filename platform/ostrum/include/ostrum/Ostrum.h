#pragma once
// Stream-media client: management of a stream-media server through its private port.
// Calls return 0 on success and non-zero on failure, with the reason in the error out-parameter.

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    typedef uint32_t MF_HANDLE; // 0 is never a client

    // Error values written through the error out-parameters.
    enum
    {
        MF_ERR_SERVER = 80,    // the server refused the request
        MF_ERR_PARAMETER = 91, // an argument is invalid
        MF_ERR_SESSION = 100,  // no such client (destroyed, or never opened)
        MF_ERR_NETWORK = 210,  // the server cannot be reached any more
    };

    // The stream client's life time: 0, or -1 when it cannot start. Every start needs one finish.
    int32_t InitStreamClientLib(void);
    int32_t FiniStreamClientLib(void);

    // Opens a client to the server at that address (or host name) on its private port; 0 when no server
    // answers there.
    MF_HANDLE MF_ClientInit(const char* address, uint16_t port);
    // Sets the RTSP listen port, the private port and the port pool of the server.
    int32_t MF_ClientRemoteConfig(MF_HANDLE client, uint16_t listenPort, uint16_t privatePort,
                                  uint16_t upperPort, uint16_t lowerPort, int32_t* error);
    // Reads the server's state: its open clients and relayed streams, the port pool and the RTSP listen port.
    int32_t MF_StateQuery(MF_HANDLE client, int32_t* clientCount, int32_t* streamCount, uint16_t* lowerPort,
                          uint16_t* upperPort, uint16_t* listenPort, int32_t* error);
    int32_t MF_ClientDestroy(MF_HANDLE client);

    // ---- stream client: live streams relayed by a stream-media server ---------------------------
    // Data types of the data callback: 0 the stream head, 1 stream data.
    enum
    {
        ZANS_DATA_HEAD = 0,
        ZANS_DATA_STREAM = 1,
    };
    typedef int32_t (*ZANS_MSG_CALLBACK)(int32_t player, int32_t message, void* param, void* user);
    // Runs on the world's producer thread; the buffer is valid during the call only.
    typedef int32_t (*ZANS_DATA_CALLBACK)(int32_t player, void* user, int32_t type, uint8_t* buffer,
                                          uint32_t size);
    // A player id >= 0, or -1.
    int32_t ZANS_CreatePlayerEx(int32_t reserved1, int32_t reserved2, ZANS_MSG_CALLBACK message,
                                ZANS_DATA_CALLBACK data, int32_t reserved3);
    // rtsp://server:port/device:port:ZAN-KX4410:channel:stream:user:password/av_stream (an address
    // without "." in brackets; channel 1000 the zero channel, else the device's channel - 1). Checks the
    // server and the device account; 0, or -1. The address is never journaled or kept.
    int32_t ZANS_OpenURLEx(int32_t player, const char* url, void* user);
    int32_t ZANS_Play(int32_t player); // 0, or -1
    // Stops and frees the player; after it returns no data callback of the player runs.
    int32_t ZANS_Stop(int32_t player);
    int32_t ZANS_Destroy(int32_t player); // frees a player that never played

#ifdef __cplusplus
} // extern "C"
#endif
