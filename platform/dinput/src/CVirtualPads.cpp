/*
 * Holds the simulated pads of the process together with the failures requested for them. Control
 * calls change a pad's stored state, while devices copy that state out through Read or Peek, so a
 * change shows at the device's next successful read. One mutex guards the pads and the node
 * folder; it is not re-entrant, so methods that take it must not call each other.
 */
#include "CVirtualPads.h"

CVirtualPads& CVirtualPads::Instance()
{
    static CVirtualPads pads;
    return pads;
}

int CVirtualPads::Plug(const DinputSim::PadSetup& setup)
{
    Pad pad;
    pad.name = setup.name;
    // The middle is rounded towards the minimum: -32768 to 32767 gives -32768 + 32767 = -1.
    for (int a = 0; a < 2; ++a)
        pad.raw.axis[a] = {true, setup.axisMin, setup.axisMax,
                           setup.axisMin + (setup.axisMax - setup.axisMin) / 2};
    pad.raw.axis[2] = {setup.hasZ, setup.zMin, setup.zMax, setup.zValue};
    pad.raw.buttonCount = setup.buttons < 0 ? 0 : (setup.buttons > 128 ? 128 : setup.buttons);
    std::lock_guard lock(m_mutex);
    // Ids start at 1 because CDinputDevice uses 0 for an event node. Reset leaves the counter
    // alone, so a device opened before it does not meet a new pad under its old id.
    const int id = m_nextId++;
    m_pads.emplace(id, pad);
    return id;
}

bool CVirtualPads::Unplug(int id)
{
    std::lock_guard lock(m_mutex);
    return m_pads.erase(id) > 0;
}

bool CVirtualPads::SetAxis(int id, int axis, int value)
{
    std::lock_guard lock(m_mutex);
    auto it = m_pads.find(id);
    if (it == m_pads.end() || axis < 0 || axis > 2)
        return false;
    // Stored as given, even outside the axis range; CDinputDevice::Scaled clamps it when the state
    // is read.
    it->second.raw.axis[axis].value = value;
    return true;
}

bool CVirtualPads::SetButton(int id, int button, bool down)
{
    std::lock_guard lock(m_mutex);
    auto it = m_pads.find(id);
    if (it == m_pads.end() || button < 1 || button > it->second.raw.buttonCount)
        return false;
    it->second.raw.buttons[button - 1] = down;
    return true;
}

bool CVirtualPads::LoseInput(int id, int acquisitions)
{
    std::lock_guard lock(m_mutex);
    auto it = m_pads.find(id);
    if (it == m_pads.end())
        return false;
    // With acquisitions = 2 the next poll fails, two calls of Acquire fail and the third clears
    // the flag. With 0 the first Acquire already succeeds.
    it->second.lost = true;
    it->second.failAcquisitions = acquisitions;
    return true;
}

void CVirtualPads::Reset()
{
    std::lock_guard lock(m_mutex);
    m_pads.clear();
    failCreate = false;
    failEnumeration = false;
    m_nodeFolder = "/dev/input";
}

// Returns copies, so the caller can walk the list without holding the lock. The map keeps it in
// order of id.
std::vector<CVirtualPads::Listed> CVirtualPads::List() const
{
    std::lock_guard lock(m_mutex);
    std::vector<Listed> list;
    for (const auto& [id, pad] : m_pads)
        list.push_back({id, pad.name});
    return list;
}

bool CVirtualPads::Read(int id, PadRaw& raw) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_pads.find(id);
    if (it == m_pads.end() || it->second.lost)
        return false;
    raw = it->second.raw;
    return true;
}

bool CVirtualPads::Peek(int id, PadRaw& raw) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_pads.find(id);
    if (it == m_pads.end())
        return false;
    raw = it->second.raw;
    return true;
}

DINP_RESULT CVirtualPads::Acquire(int id)
{
    std::lock_guard lock(m_mutex);
    auto it = m_pads.find(id);
    if (it == m_pads.end())
        return DINP_ERR_INPUTLOST;
    if (it->second.failAcquisitions > 0)
    {
        --it->second.failAcquisitions;
        return DINP_ERR_INPUTLOST;
    }
    it->second.lost = false;
    return DINP_OK;
}

std::string CVirtualPads::NodeFolder() const
{
    std::lock_guard lock(m_mutex);
    return m_nodeFolder;
}

void CVirtualPads::SetNodeFolder(const std::string& folder)
{
    std::lock_guard lock(m_mutex);
    m_nodeFolder = folder;
}
