#include <padrik/CFrameAssembler.h>

#include <cstring>

namespace
{
constexpr uint8_t kMarker = 0xA0;
}

bool CFrameAssembler::CheckByteHolds(const uint8_t* frame)
{
    return frame[5] == (frame[0] ^ frame[1] ^ frame[2] ^ frame[3] ^ frame[4]);
}

uint32_t CFrameAssembler::IdleGapMs(const KB_COM_PARAM& param)
{
    // Start bit, data bits, parity bit and stop bits, in half bits so that 1.5 stop bits count.
    uint64_t halfBits = 2 + 2ull * param.dataBits + (param.parity != 0 ? 2 : 0);
    halfBits += param.stopBits == 1 ? 3 : (param.stopBits == 2 ? 4 : 2);
    if (param.baud == 0)
        return 50;
    const uint64_t ms = (20 * halfBits * 1000 / 2 + param.baud - 1) / param.baud;
    return ms < 50 ? 50 : static_cast<uint32_t>(ms);
}

void CFrameAssembler::Feed(const uint8_t* data, size_t size, const FrameFn& onFrame)
{
    for (size_t i = 0; i < size; ++i)
    {
        m_buffer[m_size++] = data[i];
        while (m_size == kFrameLength)
        {
            // In step with the keyboard the marker is enough, so a frame with a bad check byte still
            // reaches the handler, which reports it; out of step both must hold.
            const bool take = m_buffer[2] == kMarker && (m_bAligned || CheckByteHolds(m_buffer));
            if (take)
            {
                onFrame(m_buffer);
                m_size = 0;
                m_bAligned = true;
            }
            else
            {
                std::memmove(m_buffer, m_buffer + 1, kFrameLength - 1);
                --m_size;
                ++m_dropped;
                m_bAligned = false;
            }
        }
    }
}

void CFrameAssembler::Flush()
{
    m_dropped += m_size;
    m_size = 0;
    m_bAligned = true;
}
