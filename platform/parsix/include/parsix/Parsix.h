#pragma once
// Stream analysis: a pool of 64 analysers. Each takes a stream head, then data in pieces of any size
// (packets may straddle pieces), and hands out the packets found with their types and times.

#include <cstdint>

enum : int32_t
{
    PARSIX_MAX_HANDLES = 64,
    PARSIX_OK = 0,
    PARSIX_NEED_DATA = 1, // GetPacketEx: no whole packet buffered
    PARSIX_ERROR = -1,
};

struct PARSIX_PACKET
{
    uint32_t type; // 0 padding, 1 key frame (a stored stream may start here), 2 delta, 3 audio, 10 index
    uint32_t flags;
    uint32_t sequence;
    uint32_t stamp; // ms
    uint32_t packedTime;
    uint32_t year, month, day, hour, minute, second; // from the packed time; 0 when it has none
    const uint8_t* data;                             // the whole packet, valid until the next InputData
    uint32_t length;
    uint32_t payloadLength;
};

extern "C"
{
    int32_t ParsixGetSafeHandle();                                     // -1 when all are taken
    int32_t ParsixOpenStreamEx(int32_t handle, const uint8_t* header); // the 40-byte head
    int32_t ParsixInputData(int32_t handle, const uint8_t* data, uint32_t length);
    int32_t ParsixGetPacketEx(int32_t handle, PARSIX_PACKET* packet);
    // The buffered data from the first byte of the last packet handed out, to the end of the input.
    int32_t ParsixGetTail(int32_t handle, const uint8_t** data, uint32_t* length);
    int32_t ParsixClose(int32_t handle);
}
