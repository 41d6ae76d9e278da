#include "CDecoderMgr.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"
#include "module/ResourceData/CDecoderDataProcess.h"
#include "module/ResourceData/CDecoderOutputDataProcess.h"
#include "module/ResourceData/CScreenServerDataProcess.h"

#include <algorithm>
#include <mutex>

namespace Wallux
{

namespace
{

template <typename Match>
bool FindIn(const std::vector<tagDecoderData>& vecDecoders, Match&& match, tagDecoderData& out)
{
    const auto it = std::find_if(vecDecoders.begin(), vecDecoders.end(), match);
    if (it == vecDecoders.end())
        return false;
    out = *it;
    return true;
}

} // namespace

void CDecoderMgr::Load()
{
    std::vector<tagDecoderData> vecRead;
    CDecoderDataProcess::Select(vecRead);
    std::unique_lock lock(m_mtxList);
    m_vecDecoders.swap(vecRead);
    for (tagDecoderData& old : vecRead)
        Vexmira::CSecretStore::Wipe(old.UserPwd);
}

void CDecoderMgr::Clear()
{
    std::vector<tagDecoderData> vecOld;
    {
        std::unique_lock lock(m_mtxList);
        m_vecDecoders.swap(vecOld);
    }
    for (tagDecoderData& old : vecOld)
        Vexmira::CSecretStore::Wipe(old.UserPwd);
}

std::vector<tagDecoderData> CDecoderMgr::GetAllDecoders() const
{
    std::shared_lock lock(m_mtxList);
    return m_vecDecoders;
}

bool CDecoderMgr::FindDecoderBySN(const std::string& strSerial, tagDecoderData& out) const
{
    std::shared_lock lock(m_mtxList);
    return FindIn(
        m_vecDecoders,
        [&strSerial](const tagDecoderData& d) { return Vexmira::FixedText(d.Identifier) == strSerial; }, out);
}

bool CDecoderMgr::FindDecoderByLsh(int32_t iLSH, tagDecoderData& out) const
{
    std::shared_lock lock(m_mtxList);
    return FindIn(
        m_vecDecoders, [iLSH](const tagDecoderData& d) { return d.LSH == iLSH; }, out);
}

bool CDecoderMgr::FindDecoderByName(const std::string& strName, tagDecoderData& out) const
{
    std::shared_lock lock(m_mtxList);
    return FindIn(
        m_vecDecoders, [&strName](const tagDecoderData& d) { return Vexmira::FixedText(d.Name) == strName; },
        out);
}

bool CDecoderMgr::SetGuard(const std::string& strName, bool bOn)
{
    std::unique_lock lock(m_mtxList);
    const auto it =
        std::find_if(m_vecDecoders.begin(), m_vecDecoders.end(),
                     [&strName](const tagDecoderData& d) { return Vexmira::FixedText(d.Name) == strName; });
    if (it == m_vecDecoders.end())
        return false;
    tagDecoderData changed = *it;
    changed.GuardState = bOn ? 1 : 0;
    CDecoderDataProcess::Update(changed);
    *it = changed;
    return true;
}

int32_t CDecoderMgr::AddDecoder(const tagDecoderData& decoder)
{
    tagDecoderData added = decoder;
    added.LSH = -1;
    CDecoderDataProcess::Insert(added);
    if (added.LSH < 0)
        return -1;
    std::unique_lock lock(m_mtxList);
    m_vecDecoders.push_back(added);
    return added.LSH;
}

bool CDecoderMgr::ModifyDecoder(const tagDecoderData& decoder)
{
    std::unique_lock lock(m_mtxList);
    const auto it = std::find_if(m_vecDecoders.begin(), m_vecDecoders.end(),
                                 [&decoder](const tagDecoderData& d) { return d.LSH == decoder.LSH; });
    if (it == m_vecDecoders.end())
        return false;
    tagDecoderData changed = decoder;
    // The matrix and slot of a decoder are fixed when it is stored.
    changed.Lsh_Matrix = it->Lsh_Matrix;
    changed.SlotNum = it->SlotNum;
    CDecoderDataProcess::Update(changed);
    *it = changed;
    return true;
}

bool CDecoderMgr::RemoveDecoder(int32_t iLSH)
{
    tagDecoderData removed;
    {
        std::unique_lock lock(m_mtxList);
        const auto it = std::find_if(m_vecDecoders.begin(), m_vecDecoders.end(),
                                     [iLSH](const tagDecoderData& d) { return d.LSH == iLSH; });
        if (it == m_vecDecoders.end())
            return false;
        removed = *it;
        m_vecDecoders.erase(it);
    }
    if (removed.IsScreenServer == 1)
        CScreenServerDataProcess::Delete(iLSH);
    else
        CDecoderDataProcess::Delete(iLSH);
    CDecoderOutputDataProcess::DeleteByDecoderLSH(iLSH);
    Vexmira::CSecretStore::Wipe(removed.UserPwd);
    return true;
}

} // namespace Wallux
