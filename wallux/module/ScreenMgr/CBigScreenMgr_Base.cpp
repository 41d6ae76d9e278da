#include "CBigScreenMgr_Base.h"

#include <algorithm>

namespace Wallux
{

bool CBigScreenMgr_Base::SetOwner(int32_t iOwnerLsh)
{
    std::vector<tagBigScreenInfoData> vecStored;
    LoadStored(iOwnerLsh, vecStored);
    std::lock_guard lock(m_mutex);
    m_iOwnerLsh = iOwnerLsh;
    m_vecStored.swap(vecStored);
    return true;
}

int32_t CBigScreenMgr_Base::GetOwner() const
{
    std::lock_guard lock(m_mutex);
    return m_iOwnerLsh;
}

bool CBigScreenMgr_Base::AddBigScreen(const tagBigScreenEntry& entry)
{
    std::lock_guard lock(m_mutex);
    if (std::any_of(m_vecScreens.begin(), m_vecScreens.end(),
                    [&entry](const tagBigScreenEntry& e) { return e.ScreenNo == entry.ScreenNo; }))
        return false;
    m_vecScreens.push_back(entry);
    return true;
}

void CBigScreenMgr_Base::RemoveBigScreen(int32_t iScreenNo)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_vecScreens, [iScreenNo](const tagBigScreenEntry& e) { return e.ScreenNo == iScreenNo; });
}

bool CBigScreenMgr_Base::RemoveScreenInfo(int32_t iScreenNo)
{
    std::lock_guard lock(m_mutex);
    return std::erase_if(m_vecStored, [iScreenNo](const tagBigScreenInfoData& rec)
                         { return rec.BigScreenID == iScreenNo; }) != 0;
}

std::vector<tagBigScreenEntry> CBigScreenMgr_Base::GetBigScreens() const
{
    std::lock_guard lock(m_mutex);
    return m_vecScreens;
}

std::vector<tagBigScreenInfoData> CBigScreenMgr_Base::GetStoredScreens() const
{
    std::lock_guard lock(m_mutex);
    return m_vecStored;
}

} // namespace Wallux
