#include "CDeviceTypeSet.h"

namespace Vexmira
{

namespace
{

constexpr uint16_t NVR_TYPE = 202;

void AddRange(std::set<uint16_t>& set, uint16_t first, uint16_t last)
{
    for (uint32_t type = first; type <= last; ++type)
        set.insert(static_cast<uint16_t>(type));
}

} // namespace

CDeviceTypeSet::CDeviceTypeSet()
{
    // Decoders and matrix decoders.
    m_setFirst = {27, 28, 29, 102, 130, 131, 132, 133, 201, 701, 702};
    AddRange(m_setFirst, 309, 313);
    // Older decoders.
    m_setSecond = {4, 20};
    // Newer decoders.
    m_setThird = {703, 704, 706};
    m_setLimitedCamera = {101, 104, 125, 130, 134};
    AddRange(m_setLimitedCamera, 303, 308);
    AddRange(m_setLimitedCamera, 314, 322);
    m_setBonding = {65, 196};
}

bool CDeviceTypeSet::IsEncoderType(uint16_t deviceType) const
{
    return deviceType != NVR_TYPE && !m_setFirst.contains(deviceType) && !m_setSecond.contains(deviceType) &&
           !m_setThird.contains(deviceType);
}

bool CDeviceTypeSet::IsLimitedCameraType(uint16_t deviceType) const
{
    return m_setLimitedCamera.contains(deviceType);
}

bool CDeviceTypeSet::IsBondingType(int deviceType) const
{
    return m_setBonding.contains(deviceType);
}

} // namespace Vexmira
