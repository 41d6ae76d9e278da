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

#ifdef __cplusplus
} // extern "C"
#endif
