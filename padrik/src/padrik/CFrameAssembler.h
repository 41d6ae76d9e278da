#pragma once

#include <padrik/Padrik.h>

#include <cstddef>
#include <cstdint>
#include <functional>

// Cuts the keyboard's byte stream into 6-byte frames. A frame may arrive in pieces; after a bad byte
// the stream is searched for the next frame whose marker and check byte both hold.
class CFrameAssembler
{
public:
    static constexpr size_t kFrameLength = 6;
    using FrameFn = std::function<void(const uint8_t* frame)>;

    void Feed(const uint8_t* data, size_t size, const FrameFn& onFrame);
    // The port was quiet for the idle gap: a partial frame is dropped and the next byte starts a frame.
    void Flush();
    size_t Pending() const { return m_size; }
    uint64_t DroppedBytes() const { return m_dropped; }

    static bool CheckByteHolds(const uint8_t* frame);
    // The quiet time after which a partial frame is given up: 20 characters, at least 50 ms.
    static uint32_t IdleGapMs(const KB_COM_PARAM& param);

private:
    uint8_t m_buffer[kFrameLength] = {};
    size_t m_size = 0;
    bool m_bAligned = true;
    uint64_t m_dropped = 0;
};
