#pragma once

#include "CEvdevNode.h"
#include "PadRaw.h"

#include <dinput/Dinput.h>

#include <memory>
#include <string>

// One controller: an event node or a virtual pad, scaled to the ranges the reader asked for.
class CDinputDevice
{
public:
    // path: an event node, or "virtual:<id>".
    explicit CDinputDevice(const std::string& path);

    DINP_RESULT Create();
    DINP_RESULT SetDataFormat(int format);
    DINP_RESULT EnumObjects(DINP_ENUM_OBJECTS_PROC proc, void* context) const;
    DINP_RESULT SetRange(uint32_t objectId, int32_t min, int32_t max);
    DINP_RESULT Acquire();
    DINP_RESULT Unacquire();
    DINP_RESULT Poll();
    DINP_RESULT GetState(uint32_t size, void* data) const;

    static std::string VirtualPath(int id);

private:
    // A Z axis that does not rest in the middle third of its range is a trigger, not a zoom lever.
    static bool RestsInMiddle(const PadAxis& axis);
    int32_t Scaled(int axis) const;

    std::string m_path;
    int m_iVirtualId = 0; // 0 for an event node
    std::unique_ptr<CEvdevNode> m_pNode;
    PadRaw m_raw;
    bool m_bZ = false;
    bool m_bFormat = false;
    bool m_bAcquired = false;
    int32_t m_rangeMin[3] = {0, 0, 0};
    int32_t m_rangeMax[3] = {65535, 65535, 65535};
};
