#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <cstdint>
#include <set>

namespace Vexmira
{

// Families of the SDK device-type codes. Reached through CSingleton<CDeviceTypeSet>::GetInstance();
// filled once and read-only afterwards, so the tests need no lock.
class CDeviceTypeSet : private CNoncopyable
{
    friend class CSingleton<CDeviceTypeSet>;

public:
    // Neither a decoder nor an NVR (202).
    bool IsEncoderType(uint16_t deviceType) const;
    // Cameras whose clock the client does not set.
    bool IsLimitedCameraType(uint16_t deviceType) const;
    // Encoders whose network cards can be bonded and whose network flow can be tested.
    bool IsBondingType(int deviceType) const;

private:
    CDeviceTypeSet();

    std::set<uint16_t> m_setFirst;
    std::set<uint16_t> m_setSecond;
    std::set<uint16_t> m_setThird;
    std::set<uint16_t> m_setLimitedCamera;
    std::set<int> m_setBonding;
};

} // namespace Vexmira
