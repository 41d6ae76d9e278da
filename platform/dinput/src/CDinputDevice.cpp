/*
 * Gives virtual pads and event nodes one set of calls and keeps a private copy of the controller's
 * raw state in m_raw. The path settles the source in the constructor, and Create, Acquire and Poll
 * branch on m_iVirtualId. A reader calls Create, SetDataFormat and Acquire in that order; Poll
 * then refreshes m_raw and GetState scales it into the caller's structure. Lost input found by
 * Poll ends the acquisition, so Acquire must succeed again before reading goes on.
 */
#include "CDinputDevice.h"

#include "CVirtualPads.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
constexpr const char* kVirtualPrefix = "virtual:";
}

CDinputDevice::CDinputDevice(const std::string& path) : m_path(path)
{
    // "virtual:7" gives id 7. Text after the prefix that is not a number gives 0, and Create then
    // takes the whole path for an event node.
    if (path.rfind(kVirtualPrefix, 0) == 0)
        m_iVirtualId = std::atoi(path.c_str() + std::strlen(kVirtualPrefix));
}

std::string CDinputDevice::VirtualPath(int id)
{
    return kVirtualPrefix + std::to_string(id);
}

// Compares thirds by multiplying, in 64 bits so that the products cannot overflow. In the range
// -32768 to 32767 a value of 0 has offset 32768 and span 65535; 98304 lies between 65535 and
// 131070, so the axis rests in the middle. A value of -32768 has offset 0 and does not.
bool CDinputDevice::RestsInMiddle(const PadAxis& axis)
{
    if (!axis.present || axis.max <= axis.min)
        return false;
    const long long span = static_cast<long long>(axis.max) - axis.min;
    const long long offset = static_cast<long long>(axis.value) - axis.min;
    return offset * 3 >= span && offset * 3 <= span * 2;
}

DINP_RESULT CDinputDevice::Create()
{
    if (m_iVirtualId > 0)
    {
        // Peek ignores lost input, so a device can be created while its pad still refuses
        // acquisitions.
        if (!CVirtualPads::Instance().Peek(m_iVirtualId, m_raw))
            return DINP_ERR_NOTFOUND;
    }
    else
    {
        m_pNode = std::make_unique<CEvdevNode>(m_path);
        if (m_pNode->Open() != DINP_OK)
            return DINP_ERR_NOTFOUND;
        m_raw = m_pNode->Raw();
    }
    // Judged on the position at creation and not again in Acquire, so Z does not come or go when
    // input is lost and regained.
    m_bZ = RestsInMiddle(m_raw.axis[2]);
    return DINP_OK;
}

DINP_RESULT CDinputDevice::SetDataFormat(int format)
{
    if (format != DINP_FORMAT_JOYSTATE2)
        return DINP_ERR_INVALIDPARAM;
    m_bFormat = true;
    return DINP_OK;
}

DINP_RESULT CDinputDevice::EnumObjects(DINP_ENUM_OBJECTS_PROC proc, void* context) const
{
    if (!proc)
        return DINP_ERR_INVALIDPARAM;
    static const char* const axisNames[3] = {"X Axis", "Y Axis", "Z Axis"};
    for (int a = 0; a < 3; ++a)
    {
        if (a == 2 && !m_bZ)
            continue;
        DINP_OBJECTINSTANCE object{};
        object.dwType = DINP_OBJ_ABSAXIS;
        object.dwId = static_cast<uint32_t>(a);
        std::snprintf(object.szName, sizeof(object.szName), "%s", axisNames[a]);
        if (!proc(&object, context))
            return DINP_OK;
    }
    for (int b = 0; b < m_raw.buttonCount; ++b)
    {
        DINP_OBJECTINSTANCE object{};
        object.dwType = DINP_OBJ_BUTTON;
        // Button ids start at 0x100, clear of the axis ids 0 to 2 that SetRange accepts.
        object.dwId = 0x100u + static_cast<uint32_t>(b);
        std::snprintf(object.szName, sizeof(object.szName), "Button %d", b + 1);
        if (!proc(&object, context))
            return DINP_OK;
    }
    return DINP_OK;
}

DINP_RESULT CDinputDevice::SetRange(uint32_t objectId, int32_t min, int32_t max)
{
    if (objectId > 2 || (objectId == 2 && !m_bZ) || min >= max)
        return DINP_ERR_INVALIDPARAM;
    m_rangeMin[objectId] = min;
    m_rangeMax[objectId] = max;
    return DINP_OK;
}

DINP_RESULT CDinputDevice::Acquire()
{
    if (!m_bFormat)
        return DINP_ERR_INVALIDPARAM;
    if (m_iVirtualId > 0)
    {
        // Has to come before Read, which fails until a successful acquisition clears the pad's
        // lost flag.
        const DINP_RESULT result = CVirtualPads::Instance().Acquire(m_iVirtualId);
        if (result != DINP_OK)
            return result;
        if (!CVirtualPads::Instance().Read(m_iVirtualId, m_raw))
            return DINP_ERR_INPUTLOST;
    }
    else if (!m_pNode->IsOpen())
    {
        // The node went away: reopening the stored path finds it again once it is back.
        const DINP_RESULT result = m_pNode->Open();
        if (result != DINP_OK)
            return result;
        m_raw = m_pNode->Raw();
    }
    m_bAcquired = true;
    return DINP_OK;
}

DINP_RESULT CDinputDevice::Unacquire()
{
    m_bAcquired = false;
    return DINP_OK;
}

DINP_RESULT CDinputDevice::Poll()
{
    if (!m_bAcquired)
        return DINP_ERR_NOTACQUIRED;
    if (m_iVirtualId > 0)
    {
        if (!CVirtualPads::Instance().Read(m_iVirtualId, m_raw))
        {
            m_bAcquired = false;
            return DINP_ERR_INPUTLOST;
        }
        return DINP_OK;
    }
    const DINP_RESULT result = m_pNode->Drain();
    if (result != DINP_OK)
    {
        m_bAcquired = false;
        return DINP_ERR_INPUTLOST;
    }
    m_raw = m_pNode->Raw();
    return DINP_OK;
}

// Turns the raw value into a fraction of its raw range, clamps it to 0..1 and spreads it over the
// range set for the axis. A raw -1 in -32768 to 32767 is 32767/65535 of the way, which gives 32767
// in the default range 0 to 65535. An absent axis, or a Z that was ruled out, reads 0.
int32_t CDinputDevice::Scaled(int axis) const
{
    const PadAxis& raw = m_raw.axis[axis];
    if (!raw.present || raw.max <= raw.min || (axis == 2 && !m_bZ))
        return 0;
    const double fraction =
        (static_cast<double>(raw.value) - raw.min) / (static_cast<double>(raw.max) - raw.min);
    const double clamped = fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction);
    return static_cast<int32_t>(
        std::lround(m_rangeMin[axis] + clamped * (static_cast<double>(m_rangeMax[axis]) - m_rangeMin[axis])));
}

DINP_RESULT CDinputDevice::GetState(uint32_t size, void* data) const
{
    if (!data || size != sizeof(DINP_JOYSTATE2) || !m_bFormat)
        return DINP_ERR_INVALIDPARAM;
    if (!m_bAcquired)
        return DINP_ERR_NOTACQUIRED;
    DINP_JOYSTATE2 state{};
    state.lX = Scaled(0);
    state.lY = Scaled(1);
    state.lZ = Scaled(2);
    for (int b = 0; b < m_raw.buttonCount; ++b)
        state.rgbButtons[b] = m_raw.buttons[b] ? 0x80 : 0;
    std::memcpy(data, &state, sizeof(state));
    return DINP_OK;
}
