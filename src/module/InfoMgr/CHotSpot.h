#pragma once

#include "CHandle.h"
#include "DataProcess/CHotSpotDataProcess.h"
#include "Public/CObservable.h"

#include <cstdint>
#include <string>

namespace Vexmira
{

class CStream;

// A camera's mark on an e-map. Owned by its e-map; every change is written to its row at once.
// It never notifies: holders learn of its end through its handle's link.
class CHotSpot : public CObservable
{
public:
    CHotSpot(const tagHotSpotData& struInfo, const CHandle<CStream>& hStream);
    ~CHotSpot() override;
    CHotSpot(const CHotSpot&) = delete;
    CHotSpot& operator=(const CHotSpot&) = delete;

    tagHotSpotData GetInfo() const { return m_struInfo; }
    CHandle<CStream> GetStream() const { return m_hStream; }

    // Each setter needs the signed-in user's e-map right; without it nothing changes (false).
    // False for an empty name.
    bool SetName(const std::string& strName);
    void SetPos(int32_t iX, int32_t iY);
    bool SetColor(int32_t iColor);
    bool SetPicIndex(int32_t iPicIndex);

private:
    tagHotSpotData m_struInfo;
    CHandle<CStream> m_hStream;
};

} // namespace Vexmira
