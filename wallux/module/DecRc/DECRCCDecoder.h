#pragma once

#include <wallux/WalluxApi.h>

#include <cstdint>

namespace Wallux
{

// The wall's resource object of one decoder: which decoding channels serve which windows of its
// outputs. Each decoder model gets its own kind; this is the common part.
class DECRCCDecoder
{
public:
    explicit DECRCCDecoder(const tagDecoderData& rec) : m_iDecoderLsh(rec.LSH), m_usSubSysType(rec.SubSysType)
    {
    }
    virtual ~DECRCCDecoder() = default;
    DECRCCDecoder(const DECRCCDecoder&) = delete;
    DECRCCDecoder& operator=(const DECRCCDecoder&) = delete;

    int32_t GetDecoderLsh() const { return m_iDecoderLsh; }
    uint16_t GetSubSysType() const { return m_usSubSysType; }

private:
    const int32_t m_iDecoderLsh;
    const uint16_t m_usSubSysType;
};

} // namespace Wallux
