/*
 * Keeps weak references to decoder resource tables and runs lookups, totals and releases over
 * them. Lookups, totals and releases go through Boards(), which drops expired entries and returns
 * strong references, so a table stays alive while it is being worked on. No lock is taken, so
 * calls on one object must not overlap.
 */
#include "DECRCCMatrixDecoderRc.h"

#include <algorithm>

namespace Wallux
{

void DECRCCMatrixDecoderRc::Prune()
{
    std::erase_if(m_vecBoards, [](const std::weak_ptr<DECRCCDecoderRc>& p) { return p.expired(); });
}

std::vector<std::shared_ptr<DECRCCDecoderRc>> DECRCCMatrixDecoderRc::Boards()
{
    Prune();
    std::vector<std::shared_ptr<DECRCCDecoderRc>> vec;
    for (const auto& p : m_vecBoards)
    {
        if (auto pTable = p.lock())
            vec.push_back(std::move(pTable));
    }
    return vec;
}

bool DECRCCMatrixDecoderRc::AddBoardRc(const std::shared_ptr<DECRCCDecoderRc>& pTable)
{
    Prune();
    // Identity is compared, not slot or number: two tables may carry the same slot, and a lookup
    // then returns the one registered first.
    if (pTable == nullptr || std::any_of(m_vecBoards.begin(), m_vecBoards.end(),
                                         [&pTable](const auto& p) { return p.lock() == pTable; }))
        return false;
    m_vecBoards.push_back(pTable);
    return true;
}

bool DECRCCMatrixDecoderRc::FindBoardRcBySlot(int32_t iSlot, std::shared_ptr<DECRCCDecoderRc>& pOut)
{
    for (auto& pTable : Boards())
    {
        if (pTable->Table().Slot == iSlot)
            return pOut = std::move(pTable), true;
    }
    return false;
}

bool DECRCCMatrixDecoderRc::FindBoardRcByLsh(int32_t iDecoderLsh, std::shared_ptr<DECRCCDecoderRc>& pOut)
{
    for (auto& pTable : Boards())
    {
        if (pTable->Table().DecoderLsh == iDecoderLsh)
            return pOut = std::move(pTable), true;
    }
    return false;
}

void DECRCCMatrixDecoderRc::ReleaseRcByDisplayAll(int32_t iSlot, int32_t iDisplay)
{
    for (const auto& pTable : Boards())
        pTable->ReleaseRcByDisplay(iSlot, iDisplay);
}

int32_t DECRCCMatrixDecoderRc::GetTotalRc()
{
    int32_t iTotal = 0;
    // A negative count adds nothing: 4, -1 and 3 give 7.
    for (const auto& pTable : Boards())
        iTotal += std::max(pTable->Table().Count, 0);
    return iTotal;
}

int32_t DECRCCMatrixDecoderRc::GetBoardCount()
{
    return static_cast<int32_t>(Boards().size());
}

} // namespace Wallux
