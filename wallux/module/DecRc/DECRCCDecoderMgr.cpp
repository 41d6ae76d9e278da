#include "DECRCCDecoderMgr.h"

namespace Wallux
{

DECRCCDecoderMgr& DECRCCDecoderMgr::GetInstance()
{
    static DECRCCDecoderMgr s_mgr;
    return s_mgr;
}

bool DECRCCDecoderMgr::AddDecoderRc(std::unique_ptr<DECRCCDecoder>& pRc)
{
    if (pRc == nullptr)
        return false;
    std::lock_guard lock(m_mutex);
    const int32_t iKey = pRc->GetDecoderLsh();
    if (m_mapDecoders.count(iKey) != 0)
        return false;
    m_mapDecoders.emplace(iKey, std::move(pRc));
    return true;
}

bool DECRCCDecoderMgr::FindDecoderRc(int32_t iDecoderLsh, DECRCCDecoder*& pOut) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_mapDecoders.find(iDecoderLsh);
    if (it == m_mapDecoders.end())
        return false;
    pOut = it->second.get();
    return true;
}

bool DECRCCDecoderMgr::RemoveDecoderRc(int32_t iDecoderLsh)
{
    std::unique_ptr<DECRCCDecoder> pGone;
    std::lock_guard lock(m_mutex);
    const auto it = m_mapDecoders.find(iDecoderLsh);
    if (it == m_mapDecoders.end())
        return false;
    pGone = std::move(it->second);
    m_mapDecoders.erase(it);
    return true;
}

bool DECRCCDecoderMgr::AddMatrixRc(std::unique_ptr<DECRCCMatrix>& pRc)
{
    if (pRc == nullptr)
        return false;
    std::lock_guard lock(m_mutex);
    const int32_t iKey = pRc->GetMatrixLsh();
    if (m_mapMatrices.count(iKey) != 0)
        return false;
    m_mapMatrices.emplace(iKey, std::move(pRc));
    return true;
}

bool DECRCCDecoderMgr::FindMatrixRc(int32_t iMatrixLsh, DECRCCMatrix*& pOut) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_mapMatrices.find(iMatrixLsh);
    if (it == m_mapMatrices.end())
        return false;
    pOut = it->second.get();
    return true;
}

bool DECRCCDecoderMgr::RemoveMatrixRc(int32_t iMatrixLsh)
{
    std::unique_ptr<DECRCCMatrix> pGone;
    std::lock_guard lock(m_mutex);
    const auto it = m_mapMatrices.find(iMatrixLsh);
    if (it == m_mapMatrices.end())
        return false;
    pGone = std::move(it->second);
    m_mapMatrices.erase(it);
    return true;
}

void DECRCCDecoderMgr::RemoveAll()
{
    std::map<int32_t, std::unique_ptr<DECRCCDecoder>> mapDecoders;
    std::map<int32_t, std::unique_ptr<DECRCCMatrix>> mapMatrices;
    std::lock_guard lock(m_mutex);
    mapDecoders.swap(m_mapDecoders);
    mapMatrices.swap(m_mapMatrices);
}

} // namespace Wallux
