#pragma once

#include "module/ResourceData/CBigScreenInfoDataProcess.h"

#include <kolt/Kolt.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Wallux
{

// A joined screen as its device reports it.
struct tagJoinScreenData
{
    bool InUse = false;
    int32_t MatrixLsh = 0;
    int32_t DecoderLsh = 0;
    int32_t ScreenNo = 0; // from 0
    int32_t MainValue = 0;
    int32_t MainOutput = 0;
    std::array<uint8_t, 1232> Config{};
};

// The big screens of one decoder or matrix: those saved in TInfo_BigScreenInfo and the join
// configurations its device reports. Each owner has one; every list operation holds the manager's
// re-entrant lock. The refresh and the load read the device and the table without it and swap their
// list in under it: the reads pass through the owners' managers, which hold their own locks while they
// make an owner and its manager.
class CBigScreenMgr_Base
{
public:
    virtual ~CBigScreenMgr_Base() = default;

    virtual bool Init(int32_t iOwner);
    // Rebuilds the join-screen list from the device; false, with an empty list, when the owner cannot be
    // asked.
    virtual bool RefreshFromDevice() = 0;
    // Marks in use the join screens that have a saved row with the same number.
    virtual bool MatchSavedScreens();
    virtual bool LoadFromDb() = 0;

    int32_t GetOwner() const;
    bool GetBigScreens(std::vector<tagBigScreenInfoData>& out) const;
    bool AddBigScreen(const tagBigScreenInfoData& rec);
    bool RemoveBigScreen(int32_t iBigScreenID);
    bool UpdateBigScreen(const tagBigScreenInfoData& rec);
    bool FindBigScreen(int32_t iBigScreenID, tagBigScreenInfoData& out) const;
    bool GetJoinScreens(std::vector<tagJoinScreenData>& out) const;
    bool AddJoinScreen(const tagJoinScreenData& rec);
    bool RemoveJoinScreen(int32_t iScreenNo);
    bool UpdateJoinScreen(const tagJoinScreenData& rec);
    bool FindJoinScreen(int32_t iScreenNo, tagJoinScreenData& out) const;
    bool SetJoinScreenInUse(int32_t iScreenNo, bool bInUse);

    // The names the wall pages use for the same operations.
    bool GetAllBigScreens(std::vector<tagJoinScreenData>& out) const { return GetJoinScreens(out); }
    bool FindBigScreenInfo(int32_t iScreenNo, tagJoinScreenData& out) const
    {
        return FindJoinScreen(iScreenNo, out);
    }
    bool SetBigScreenUsed(int32_t iScreenNo, bool bUsed) { return SetJoinScreenInUse(iScreenNo, bUsed); }

protected:
    // Keeps the configurations of screens 0 .. iCount - 1 that fetch reads and that are complete; clears
    // the incomplete ones on the device. fnFetch, fnComplete and fnClear are the variant's.
    template <typename Fetch, typename Make, typename Clear>
    void CollectJoinScreens(int32_t iCount, Fetch fnFetch, Make fnMake, Clear fnClear);
    void SetStored(std::vector<tagBigScreenInfoData> vec);
    void SetJoinScreens(std::vector<tagJoinScreenData> vec);

    mutable KOLT_Mutex m_mutex;

private:
    int32_t m_iOwner = 0;
    std::vector<tagBigScreenInfoData> m_vecBigScreens;
    std::vector<tagJoinScreenData> m_vecJoinScreens;
};

template <typename Fetch, typename Make, typename Clear>
void CBigScreenMgr_Base::CollectJoinScreens(int32_t iCount, Fetch fnFetch, Make fnMake, Clear fnClear)
{
    std::vector<tagJoinScreenData> vecRead;
    for (int32_t i = 0; i < iCount; ++i)
    {
        tagJoinScreenData rec;
        if (!fnFetch(i, rec.Config) || rec.Config[4] == 0 || rec.Config[4] == 255)
            continue;
        if (fnMake(i, rec))
            vecRead.push_back(rec);
        else
            fnClear(i);
    }
    SetJoinScreens(std::move(vecRead));
}

} // namespace Wallux
