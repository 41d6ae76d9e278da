#pragma once

#include "DataProcess/CHotZoneDataProcess.h"
#include "Public/CObservable.h"

#include <cstdint>
#include <string>

namespace Vexmira
{

// A mark on an e-map that leads to another e-map. Owned by the map it lies on; every change is
// written to its row at once. It never notifies: holders learn of its end through its handle's link.
class CHotZone : public CObservable
{
public:
    explicit CHotZone(const tagHotZoneData& struInfo);
    ~CHotZone() override;
    CHotZone(const CHotZone&) = delete;
    CHotZone& operator=(const CHotZone&) = delete;

    tagHotZoneData GetInfo() const { return m_struInfo; }

    // False for an empty name.
    bool SetName(const std::string& strName);
    // Moving needs the signed-in user's e-map right; without it the zone stays.
    void SetPos(int32_t iX, int32_t iY);
    bool SetColor(int32_t iColor);
    bool SetPicIndex(int32_t iPicIndex);

private:
    tagHotZoneData m_struInfo;
};

} // namespace Vexmira
