/*
 * Holds two lists for one owner under one re-entrant lock: the saved big screens, keyed by
 * BigScreenID, and the join screens its device reports, keyed by ScreenNo. Derived classes read
 * the table and the device, then replace a whole list through SetStored or SetJoinScreens.
 * MatchSavedScreens links the two by number and so has to run after both are filled. Callers get
 * copies, so a change reaches the manager only through the add, update and remove calls.
 */
#include "CBigScreenMgr_Base.h"

#include <quadrel/Quadrel.h>

#include <algorithm>

namespace Wallux
{

namespace
{

// Config carries the raw QDR_JOIN_CFG bytes, so a library header with another structure size must
// stop the build.
static_assert(std::tuple_size_v<decltype(tagJoinScreenData::Config)> == sizeof(QDR_JOIN_CFG));

// The key is a predicate, not a value; without a match the result is end(), which callers must
// test before using it.
template <typename T, typename Key> auto FindKey(std::vector<T>& vec, Key key)
{
    return std::find_if(vec.begin(), vec.end(), key);
}

} // namespace

bool CBigScreenMgr_Base::Init(int32_t iOwner)
{
    {
        // The inner block releases the lock before LoadFromDb, which goes through managers with
        // locks of their own; holding both could deadlock.
        KOLT_Guard guard(m_mutex);
        m_iOwner = iOwner;
    }
    return LoadFromDb();
}

int32_t CBigScreenMgr_Base::GetOwner() const
{
    KOLT_Guard guard(m_mutex);
    return m_iOwner;
}

void CBigScreenMgr_Base::SetStored(std::vector<tagBigScreenInfoData> vec)
{
    KOLT_Guard guard(m_mutex);
    m_vecBigScreens = std::move(vec);
}

// Replaces the InUse flags along with the records, so marks set earlier are lost until
// MatchSavedScreens runs again.
void CBigScreenMgr_Base::SetJoinScreens(std::vector<tagJoinScreenData> vec)
{
    KOLT_Guard guard(m_mutex);
    m_vecJoinScreens = std::move(vec);
}

// With saved screens 2 and 5 and join screens 0 and 2, only join screen 2 is marked. Flags are
// only set here, never cleared, so a join screen whose saved row has gone keeps its mark until the
// list is replaced or the flag is reset.
bool CBigScreenMgr_Base::MatchSavedScreens()
{
    KOLT_Guard guard(m_mutex);
    // The loop walks copies, while SetJoinScreenInUse changes the member list and takes the same
    // lock again.
    const std::vector<tagBigScreenInfoData> vecSaved = m_vecBigScreens;
    const std::vector<tagJoinScreenData> vecJoins = m_vecJoinScreens;
    for (const tagBigScreenInfoData& saved : vecSaved)
    {
        if (std::any_of(vecJoins.begin(), vecJoins.end(),
                        [&saved](const tagJoinScreenData& j) { return j.ScreenNo == saved.BigScreenID; }))
            SetJoinScreenInUse(saved.BigScreenID, true);
    }
    return true;
}

bool CBigScreenMgr_Base::GetBigScreens(std::vector<tagBigScreenInfoData>& out) const
{
    KOLT_Guard guard(m_mutex);
    out = m_vecBigScreens;
    return true;
}

// The lookup and the append share one hold of the lock, so two threads cannot both add the same
// BigScreenID. FindBigScreen locks again inside, which needs the re-entrant mutex.
bool CBigScreenMgr_Base::AddBigScreen(const tagBigScreenInfoData& rec)
{
    KOLT_Guard guard(m_mutex);
    tagBigScreenInfoData found;
    if (FindBigScreen(rec.BigScreenID, found))
        return false;
    m_vecBigScreens.push_back(rec);
    return true;
}

bool CBigScreenMgr_Base::RemoveBigScreen(int32_t iBigScreenID)
{
    KOLT_Guard guard(m_mutex);
    const auto it = FindKey(m_vecBigScreens, [iBigScreenID](const tagBigScreenInfoData& r)
                            { return r.BigScreenID == iBigScreenID; });
    if (it == m_vecBigScreens.end())
        return false;
    m_vecBigScreens.erase(it);
    return true;
}

// Overwrites the whole record in place, so its position in the list stays; an unknown BigScreenID
// is refused, not added.
bool CBigScreenMgr_Base::UpdateBigScreen(const tagBigScreenInfoData& rec)
{
    KOLT_Guard guard(m_mutex);
    const auto it = FindKey(m_vecBigScreens, [&rec](const tagBigScreenInfoData& r)
                            { return r.BigScreenID == rec.BigScreenID; });
    if (it == m_vecBigScreens.end())
        return false;
    *it = rec;
    return true;
}

// On false the caller's record is left untouched, not cleared.
bool CBigScreenMgr_Base::FindBigScreen(int32_t iBigScreenID, tagBigScreenInfoData& out) const
{
    KOLT_Guard guard(m_mutex);
    const auto it = std::find_if(m_vecBigScreens.begin(), m_vecBigScreens.end(),
                                 [iBigScreenID](const auto& r) { return r.BigScreenID == iBigScreenID; });
    if (it == m_vecBigScreens.end())
        return false;
    out = *it;
    return true;
}

bool CBigScreenMgr_Base::GetJoinScreens(std::vector<tagJoinScreenData>& out) const
{
    KOLT_Guard guard(m_mutex);
    out = m_vecJoinScreens;
    return true;
}

bool CBigScreenMgr_Base::AddJoinScreen(const tagJoinScreenData& rec)
{
    KOLT_Guard guard(m_mutex);
    tagJoinScreenData found;
    if (FindJoinScreen(rec.ScreenNo, found))
        return false;
    m_vecJoinScreens.push_back(rec);
    return true;
}

bool CBigScreenMgr_Base::RemoveJoinScreen(int32_t iScreenNo)
{
    KOLT_Guard guard(m_mutex);
    const auto it = FindKey(m_vecJoinScreens,
                            [iScreenNo](const tagJoinScreenData& r) { return r.ScreenNo == iScreenNo; });
    if (it == m_vecJoinScreens.end())
        return false;
    m_vecJoinScreens.erase(it);
    return true;
}

// InUse and Config are replaced too, so a caller should start from the record FindJoinScreen
// returned.
bool CBigScreenMgr_Base::UpdateJoinScreen(const tagJoinScreenData& rec)
{
    KOLT_Guard guard(m_mutex);
    const auto it =
        FindKey(m_vecJoinScreens, [&rec](const tagJoinScreenData& r) { return r.ScreenNo == rec.ScreenNo; });
    if (it == m_vecJoinScreens.end())
        return false;
    *it = rec;
    return true;
}

bool CBigScreenMgr_Base::FindJoinScreen(int32_t iScreenNo, tagJoinScreenData& out) const
{
    KOLT_Guard guard(m_mutex);
    const auto it = std::find_if(m_vecJoinScreens.begin(), m_vecJoinScreens.end(),
                                 [iScreenNo](const tagJoinScreenData& r) { return r.ScreenNo == iScreenNo; });
    if (it == m_vecJoinScreens.end())
        return false;
    out = *it;
    return true;
}

// Returns true even when no join screen has the number, so the result does not tell whether a flag
// was changed.
bool CBigScreenMgr_Base::SetJoinScreenInUse(int32_t iScreenNo, bool bInUse)
{
    KOLT_Guard guard(m_mutex);
    const auto it = FindKey(m_vecJoinScreens,
                            [iScreenNo](const tagJoinScreenData& r) { return r.ScreenNo == iScreenNo; });
    if (it != m_vecJoinScreens.end())
        it->InUse = bInUse;
    return true;
}

} // namespace Wallux
